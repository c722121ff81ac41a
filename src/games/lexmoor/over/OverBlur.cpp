/*
 * Covers the game with a blurred picture of it, a start or continue button and a bar of links.
 * recreate() supplies the picture and the type, and showing() runs when the overlay reaches the
 * stage, stops the clock and builds the button for that type. A tap goes through tapped(),
 * blackHeld() and leave(), each started by the end of the previous fade, so the scene changes
 * while black hides it. The information dialog sits above its own black layer, and its server
 * answers switch the button's mark.
 */
#include "games/lexmoor/over/OverBlur.h"

#include <array>
#include <string>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/FacebookLDark.h"
#include "common/ui/buttons/FacebookLight.h"
#include "common/ui/buttons/ResultButton.h"
#include "common/ui/buttons/TapButton.h"
#include "common/ui/buttons/TwitterDark.h"
#include "common/ui/buttons/TwitterLight.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/MP3Player.h"
#include "donation/DonationScreen.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/over/InfoDialog.h"
#include "games/lexmoor/over/InfoLight.h"
#include "games/lexmoor/over/MainMenuButton.h"
#include "games/lexmoor/over/RedCrossLight.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "runtime/art/Symbols.h"
#include "runtime/config/Config.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/net/NavigateToURL.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor {

namespace {

// Indexed en, de, es, fr, it, pt, ru.
const std::array<const char*, 7> texts1{"Start", "Start", "Comenzar", "Commencer", "Iniziare", "Iniciar", "Начать"};
const std::array<const char*, 7> texts2{"Continue", "Fortsetzen", "Continuar", "Continuer", "Continuare", "Continuar",
                                        "Продолжить"};

// The result indexes texts1 and texts2, so all three arrays must keep the same order. An unknown
// code gives 0, English.
std::size_t textIndex(const std::string& code) {
  static const std::array<const char*, 7> order{"en", "de", "es", "fr", "it", "pt", "ru"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (code == order[i]) return i;
  }
  return 0;
}

// The big button's plate shows the theme through it in some themes more than in others.
double plateAlpha(const std::string& theme) {
  // The theme's number is the index: "1" gives 0.9. A number outside 0 to 12, or a name that is no
  // number, gives a fully opaque plate.
  static const std::array<double, 13> alphas{0.6, 0.9, 1, 1, 0.6, 0.6, 0.6, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7};
  try {
    int index = std::stoi(theme);
    if (index >= 0 && index < static_cast<int>(alphas.size())) return alphas[static_cast<std::size_t>(index)];
  } catch (const std::exception&) {
  }
  return 1;
}

// A 10 by 10 bitmap stretched to size needs far fewer pixels than a full one; a width of 800
// becomes a scale of 80.
std::shared_ptr<rt::Bitmap> blackLayer(double width, double height) {
  auto layer = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(10, 10, false, 0xFF000000));
  layer->setScaleX(width / 10);
  layer->setScaleY(height / 10);
  return layer;
}

}  // namespace

OverBlur::OverBlur(Lexmoor& sp) : sp_(sp) {
  setName("overBlur");
  auto art = rt::Symbols::create("OverBlur");
  // Looked up before the loop moves the children over to this sprite, after which art no longer
  // holds it.
  scratch_ = art->getChildByName("scratch");
  while (art->numChildren() > 0) addChild(art->getChildAt(0));

  light_ = makeBar<FacebookLight, TwitterLight>("socialLight", "FacebookLight", "TwitterLight");
  dark_ = makeBar<FacebookLDark, TwitterDark>("socialDark", "FacebookLDark", "TwitterDark");
  socLight_ = light_.clip;
  socDark_ = dark_.clip;
  alloverFirstStart_ = rt::SharedObject::getLocal("firstOver9");
  contextFirst_ = rt::SharedObject::getLocal("contextFirst14");

  if (auto place = EditorArt::clip(*socLight_, "redcross_mc")) {
    redcross_ = PlacedLook::become<RedCrossLight>(place, "RedCrossLight");
    donation_ = std::make_shared<DonationScreen>(sp_);
    // Parks the donation screen one full height down, just below the visible area.
    donation_->setY(sp_.height());
    redcross_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { addChild(donation_); });
  }
  if (auto place = EditorArt::clip(*socLight_, "info_mc")) {
    info_ = PlacedLook::become<InfoLight>(place, "InfoLight");
    info_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openInfo(); });
  }

  double w = sp_.width(), h = sp_.height();
  blurPixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(w), static_cast<int>(h), false, 0xFFFFFFFF);
  blur_ = std::make_shared<rt::Bitmap>(blurPixels_, true);
  fader_ = blackLayer(w, h);
  if (scratch_) scratch_->setHeight(h);

  // Index 0 puts the blurred picture behind everything taken from the symbol.
  addChildAt(blur_, 0);
  for (const auto& bar : {socLight_, socDark_}) {
    addChild(bar);
    bar->setX(w / 2);
    // On a height of 1000 a bar 200 high gets y = 1000 - 200 + 44 = 844.
    bar->setY(h - bar->height() + 44);
  }
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) showing();
  });

  fader2_ = std::make_shared<rt::Sprite>();
  fader2_->addChild(blackLayer(w + 100, h + 100));
  // The mark stays hidden until an answer reports a challenge through infoActive(). The button has
  // to exist before the dialog starts loading.
  if (info_) info_->showExclamation(false);
  infoDialog_ = std::make_shared<InfoDialog>(sp_, *this);
  infoDialog_->loadData();
  infoDialog_->addEventListener(InfoDialog::INTERACTION, [this](rt::Event&) {
    std::weak_ptr<rt::Sprite> layer = fader2_;
    AlphaFade::to(fader2_, 0, 0.3, [this, layer] {
      // The callback acts only if the layer still exists and still belongs to this overlay.
      if (auto l = layer.lock(); l && l->parent() == this) removeChild(l);
    });
  });
}

void OverBlur::infoActive(bool active) {
  if (info_) info_->showExclamation(active);
}

void OverBlur::openInfo() {
  // A fade-out still running from the last closing would remove the black layer under the newly
  // opened dialog.
  AlphaFade::stop(*fader2_);
  if (infoDialog_->parent() == this) return;
  fader2_->setAlpha(0);
  // Added before the dialog, so that it darkens the overlay but not the dialog.
  addChild(fader2_);
  AlphaFade::to(fader2_, 0.78, 0.3);
  infoDialog_->setScaleX(1.3);
  infoDialog_->setScaleY(1.3);
  infoDialog_->setX(sp_.width() / 2);
  infoDialog_->setY(sp_.height() / 2);
  addChild(infoDialog_);
}

OverBlur::~OverBlur() {
  // The button's bitmaps are released explicitly, as showing() does for each button it replaces.
  if (lastButt_) lastButt_->dispose();
}

// Both bars share the same tap actions and differ in the button classes put on the placed clips. A
// clip missing from the symbol just leaves its button out.
template <typename Page, typename Profile>
OverBlur::Bar OverBlur::makeBar(const char* symbol, const char* page, const char* profile) {
  Bar bar;
  bar.clip = rt::Symbols::create(symbol);
  if (auto place = EditorArt::clip(*bar.clip, "facebook_mc")) {
    auto button = PlacedLook::become<Page>(place, page);
    button->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openMakerPage(); });
    bar.buttons.push_back(button);
  }
  if (auto place = EditorArt::clip(*bar.clip, "twitter_mc")) {
    auto button = PlacedLook::become<Profile>(place, profile);
    button->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openMakerProfile(); });
    bar.buttons.push_back(button);
  }
  return bar;
}

void OverBlur::recreate(const std::shared_ptr<rt::DisplayObject>& blurLayer, int type, bool) {
  // showing() picks the button's wording from this, so recreate() has to run before the overlay is
  // added to the stage.
  type_ = type;
  if (blurLayer) blurPixels_->draw(*blurLayer);
  rt::BlurFilter(13, 13, 3).apply(blurPixels_->surface());
  // The filter works directly on the surface, so the bitmap data is told afterwards that its
  // pixels changed.
  blurPixels_->changed();
  blur_->setSmoothing(true);
  // Music pauses for type 1, and for any type until the overlay has been shown once.
  if ((type == 1 || firstTime_) && AudioDialog::mp3Player) AudioDialog::mp3Player->pause();
}

bool OverBlur::isWait() const {
  auto it = alloverFirstStart_->data.find("state");
  // A missing entry or one that is no boolean counts as false, and the type test keeps get<bool>()
  // from throwing.
  return it != alloverFirstStart_->data.end() && it->is_boolean() && it->get<bool>();
}

void OverBlur::showing() {
  Lexmoor::menuStatus = "overblur";
  StopwatchAccess::pause(sp_);
  leaving_ = false;
  // The button's text is rendered into a bitmap, so a new type or language needs a new button. The
  // old one is taken off the display and loses its listener before its bitmaps go.
  if (lastButt_) {
    if (contains(lastButt_.get())) removeChild(lastButt_);
    lastButt_->removeEventListener(onButton_);
    lastButt_->dispose();
  }
  std::size_t index = textIndex(Settings::chosenLanguage);
  lastButt_ = std::make_shared<MainMenuButton>(type_ == 1 ? texts2[index] : texts1[index], 0);
  lastButt_->setButtAlpha(plateAlpha(Settings::theme));
  onButton_ = lastButt_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { tapped(); });
  addChild(lastButt_);
  lastButt_->setX(sp_.width() / 2 - lastButt_->width() / 2);
  lastButt_->setY(sp_.height() / 2 - lastButt_->buttonHeight() / 2);

  setScene(true);
  if (redcross_) redcross_->setLangNew();
  if (info_) info_->setLangNew();
  infoDialog_->loadData();
  sp_.hideTopFader();
  firstTime_ = false;
}

// fader_ is not touched here, so blackHeld() can hide all this while the black layer stays up.
void OverBlur::setScene(bool shown) {
  blur_->setVisible(shown);
  if (scratch_) scratch_->setVisible(shown);
  if (lastButt_) lastButt_->setVisible(shown);
  // No theme asks for the dark bar.
  socLight_->setVisible(shown);
  socDark_->setVisible(false);
}

void OverBlur::tapped() {
  // Further taps are ignored until showing() clears the flag; otherwise a second one would start
  // the chain of fades again.
  if (leaving_) return;
  leaving_ = true;
  addChild(fader_);
  fader_->setAlpha(1);
  // Fading from 1 to 1 changes nothing visible and serves as a pause of 0.1 with the screen black.
  AlphaFade::to(fader_, 1, 0.1, [this] { blackHeld(); });
}

void OverBlur::blackHeld() {
  setScene(false);
  // No stored state means the first start: the context information opens over the darkened game,
  // and black eases only to 0.8 before leave() removes it. Later starts fade it out fully.
  bool tutorial = !contextFirst_->data.contains("state");
  if (tutorial) {
    sp_.showContextInfo();
    if (sp_.fader) {
      sp_.fader->setVisible(true);
      sp_.fader->setAlpha(0.7);
    }
    AlphaFade::to(fader_, 0.8, 0.1, [this] { leave(true); });
  } else {
    AlphaFade::to(fader_, 0, 0.1, [this] { leave(false); });
  }
}

void OverBlur::leave(bool tutorial) {
  // Leaving the parent may drop the last other reference to this overlay, and members are still
  // used below.
  auto keep = shared_from_this();
  if (contains(fader_.get())) removeChild(fader_);
  if (auto* p = parent()) p->removeChild(this);
  // After the tutorial branch the clock, the menu status and the music are left as they are; only
  // a direct start resumes the game here.
  if (!tutorial) {
    StopwatchAccess::resume(sp_);
    Lexmoor::menuStatus = "inGame";
    if (AudioDialog::mp3Player) AudioDialog::mp3Player->resume();
  }
  // Written on both paths, and only after blackHeld() has made its choice from it.
  contextFirst_->setState(nlohmann::json::array({true}));
}

void OverBlur::openMakerPage() {
  auto network = rt::SocialNetwork::instance();
  // Without a social network extension the tap has no effect.
  if (!network) return;
  try {
    network->showPage(rt::Config::instance().get("facebookPageId"));
  } catch (const std::exception&) {
    // What the extension shows for the page is its own affair.
  }
}

void OverBlur::openMakerProfile() { rt::navigateToURL(rt::Config::instance().get("makerProfilePage"), "_blank"); }

}  // namespace lexmoor
