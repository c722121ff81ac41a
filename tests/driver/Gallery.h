#pragma once
#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace lexmoor::scenario {

// Every button family in its normal and its pressed look, the switch, tick and language clip.
std::shared_ptr<rt::DisplayObjectContainer> buildGallery(int width, int height);
// The audio dialog over its dimmer, as the settings screen shows it.
std::shared_ptr<rt::DisplayObjectContainer> buildAudioDialogScene(int width, int height);
// The poem over a puzzle-coloured screen, started (its first showing on the scenario's store).
std::shared_ptr<rt::DisplayObjectContainer> buildPoemScene(int width, int height);
// A banner provider fed by the page double on 127.0.0.1, run up to its first shown picture.
std::shared_ptr<rt::DisplayObjectContainer> buildBannerScene(int width, int height);
// The classic list widgets and scroll bar, which no screen builds.
std::shared_ptr<rt::DisplayObjectContainer> buildClassicWidgets(int width, int height);

}  // namespace lexmoor::scenario
