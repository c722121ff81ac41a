/*
 * Shows a still picture chosen by screen type and closes it on a tap. The tap starts close, whose
 * slide ends in removeit, which detaches the picture and then notifies listeners.
 */
#include "games/lexmoor/context/Explanation.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/context/Slide.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"

namespace lexmoor {

namespace {
int frameForScreenClass() {
  if (LexmoorMain::isIPHONE5) return 1;
  return ThemeInstance::oldScreen ? 2 : 3;
}
}  // namespace

Explanation::Explanation(Lexmoor& sp) : sp_(sp) {
  setName("explanation");
  art_ = rt::Symbols::create("Explanation");
  art_->gotoAndStop(frameForScreenClass());
  addChild(art_);
  onTap_ = addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { close(e); });
}

Explanation::~Explanation() = default;

int Explanation::shownFrame() const { return art_->currentFrame(); }

void Explanation::close(rt::Event&) {
  // Dropped before the slide starts, so a second tap cannot start another one.
  removeEventListener(onTap_);
  Slide::y(shared_from_this(), rt::Easing::None, 0, sp_.height(), 0.2, [this] {
    rt::Event done("motionFinish");
    removeit(done);
  });
}

void Explanation::removeit(rt::Event&) {
  // Leaving the parent may release the last other owner; this reference keeps the object alive for
  // the dispatch.
  auto keep = shared_from_this();
  if (auto* p = parent()) p->removeChild(this);
  dispatchEvent("interaction");
}

}  // namespace lexmoor
