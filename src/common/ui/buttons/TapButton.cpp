/*
 * Turns pointer events on the button into calls to the subclass's over, out and clicked, and runs
 * the fades between its states. installHandlers starts the listening; removeHandlers drops the
 * listeners and the release watch together.
 */
#include "common/ui/buttons/TapButton.h"

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/display/MouseEvent.h"

namespace lexmoor {
namespace {
constexpr double kFadeSeconds = 0.3;
constexpr double kDeactivatedAlpha = 0.37;
}  // namespace

TapButton::TapButton(std::shared_ptr<rt::MovieClip> art) : art_(std::move(art)) {
  EditorArt::adopt(*this, art_);
  // Pointer events then have the button itself as their target, not a piece of the art inside it.
  setMouseChildren(false);
  setAlpha(1);
}

TapButton::~TapButton() = default;

void TapButton::installHandlers(bool onPointerOver) {
  auto overHandler = [this](rt::Event& e) { over(&e); };
  if (onPointerOver) handlers_.push_back(addEventListener(rt::MouseEvent::MOUSE_OVER, overHandler));
  handlers_.push_back(addEventListener(rt::MouseEvent::MOUSE_DOWN, overHandler));
  handlers_.push_back(addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event& e) { out(&e); }));
  handlers_.push_back(addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { clicked(&e); }));
  release_ = std::make_unique<ReleaseWatch>(*this, [this](rt::Event& e) { out(&e); });
}

void TapButton::removeHandlers() {
  for (auto id : handlers_) removeEventListener(id);
  handlers_.clear();
  release_.reset();
}

void TapButton::play(const std::shared_ptr<SoundObject>& sound) {
  if (sound) sound->playSound();
}

void TapButton::interaction() { dispatchEvent(INTERACTION); }

void TapButton::deactivate() {
  // Runs before the flag is set, so an override of out that tests deactivated_ still finds an
  // active button.
  out();
  deactivated_ = true;
  AlphaFade::to(shared_from_this(), kDeactivatedAlpha, kFadeSeconds);
}

void TapButton::activate() {
  deactivated_ = false;
  AlphaFade::to(shared_from_this(), 1, kFadeSeconds);
  afterActivate();
}

void TapButton::hide() {
  // The callback holds a weak reference: it does not keep the button alive, and does nothing if
  // the button is gone when the fade ends.
  std::weak_ptr<rt::DisplayObject> weak = shared_from_this();
  AlphaFade::to(shared_from_this(), 0, kFadeSeconds, [weak] {
    if (auto self = weak.lock()) self->setVisible(false);
  });
}

}  // namespace lexmoor
