/*
 * Builds the promotion picture with its close control and remembers whether it was ever tapped.
 * Either control takes the object off its parent, but only a tap on the picture opens the link and
 * sets the stored flag that makes noclick() false.
 */
#include "games/lexmoor/Interstitial.h"

#include <cmath>
#include <map>
#include <string>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "runtime/config/Config.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/NavigateToURL.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor {

namespace {

// A stored flag written by an older build may be any value; read it the forgiving way.
bool countsAsTrue(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    double d = v.get<double>();
    return d != 0 && !std::isnan(d);
  }
  // Any non-empty string counts, even "0" or "false". Objects and arrays count when empty too,
  // while null does not.
  if (v.is_string()) return !v.get<std::string>().empty();
  return v.is_object() || v.is_array();
}

int frameForLanguage(const std::string& code) {
  static const std::map<std::string, int> frames{{"de", 1}, {"en", 2}, {"es", 3}, {"it", 4}};
  auto it = frames.find(code);
  // Codes without a frame of their own get the English one, so "fr" shows frame 2.
  return it == frames.end() ? 2 : it->second;
}

}  // namespace

Interstitial::Interstitial() {
  setName("interstitial");
  tapped_ = rt::SharedObject::getLocal("crosswerbung");
  if (countsAsTrue(tapped_->state())) nocl_ = false;

  closeControl_ = rt::Symbols::create("closeInter");
  closeControl_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  // On other screens the close control exists but is never added, and picture_ stays null, so
  // callers of picture() must check it.
  if (!LexmoorMain::isIPHONE5) return;

  picture_ = rt::Symbols::create("iphoneInter");
  picture_->gotoAndStop(frameForLanguage(Settings::chosenLanguage));
  picture_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { followLink(); });
  addChild(picture_);
  addChild(closeControl_);
  // Placed 25 units in from the right edge, once the language frame is chosen: a picture 600 wide
  // and a control 50 wide give x = 525.
  closeControl_->setX(picture_->width() - closeControl_->width() - 25);
  closeControl_->setY(25);
}

Interstitial::~Interstitial() = default;

void Interstitial::close() {
  if (auto* p = parent()) p->removeChild(this);
}

void Interstitial::followLink() {
  close();
  rt::navigateToURL(rt::Config::instance().get("crossPromotionLink"), "_blank");
  tapped_->setState(true);
  nocl_ = false;
}

}  // namespace lexmoor
