/*
 * Looks up a builder by scene name and puts the screen it builds on the host's stage in place of
 * what was there. Showing and listing read the same table, so an entry added to it is at once
 * showable and listed.
 */
#include "driver/Scenes.h"

#include <functional>
#include <map>
#include <memory>

#include "driver/Gallery.h"
#include "driver/SocialScenes.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/host/Host.h"

namespace lexmoor::scenario {
namespace {
using Builder = std::function<std::shared_ptr<rt::DisplayObjectContainer>(int width, int height)>;

const std::map<std::string, Builder>& scenes() {
  static const std::map<std::string, Builder> table = {
      {"gallery", buildGallery},
      {"audio-dialog", buildAudioDialogScene},
      {"poem", buildPoemScene},
      {"banner", buildBannerScene},
      {"classic-widgets", buildClassicWidgets},
      {"single-high-score", buildSingleHighScoreScene},
      {"tournament", buildTournamentScene},
      {"tournament-last-week", buildLastWeekScene},
      {"challenge", buildChallengeScene},
      {"score-story", buildScoreStoryScene},
      {"tournament-story", buildTournamentStoryScene},
  };
  return table;
}
}  // namespace

bool showScene(rt::Host& host, const std::string& name) {
  auto it = scenes().find(name);
  // An unknown name leaves before the stage is touched, so the current screen stays up.
  if (it == scenes().end()) return false;
  auto& stage = host.stage();
  // The script's press command measures against the stage's child 0, so the old screen must go
  // before the new root is added.
  stage.removeChildren();
  auto root = it->second(stage.stageWidth(), stage.stageHeight());
  root->setName("root");
  stage.addChild(root);
  host.setDumpProvider({});
  return true;
}

// Names come out in the map's sorted order, not as written in the table: audio-dialog is first,
// though gallery heads the list.
std::vector<std::string> sceneNames() {
  std::vector<std::string> out;
  for (const auto& [name, builder] : scenes()) out.push_back(name);
  return out;
}

}  // namespace lexmoor::scenario
