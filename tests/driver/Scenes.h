#pragma once
#include <string>
#include <vector>

namespace rt {
class Host;
}

namespace lexmoor::scenario {

// Stand-alone screens a scenario can show in place of the program (`scene NAME`), for looking
// at widgets and dialogs on their own. False for an unknown name.
bool showScene(rt::Host& host, const std::string& name);
std::vector<std::string> sceneNames();

}  // namespace lexmoor::scenario
