/*
 * Shows donation figures that come first from the local store and then from the score server.
 * Construction reads the store, lays out the art for the screen class, sends a request and draws
 * the texts; adding the screen to a parent sends a further request and slides it in. A usable
 * answer updates the figures, the bar and the store, while a failure starts a timer that asks
 * again. A second timer fits the body text, one font size per step, and carries the size between
 * steps in the static TextHandler::donateText.
 */
#include "donation/DonationScreen.h"

#include <cmath>
#include <cstdlib>

#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/Rounding.h"
#include "common/ui/TextHandler.h"
#include "common/ui/buttons/TapButton.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "donation/CloseButton.h"
#include "donation/Thermometer.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/RequestEncoding.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/Slide.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Timer.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

namespace {

// A figure from the server or the store: a finite number, or nothing.
std::optional<double> finiteNumber(const std::string& text) {
  // strtod needs a terminated string and reports through end where it stopped, so "1250\n" gives
  // 1250 once the trailing newline is passed over.
  const char* begin = text.c_str();
  char* end = nullptr;
  double v = std::strtod(begin, &end);
  while (end && (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')) ++end;
  // An empty text leaves end at begin, "12abc" leaves end on a letter, and "inf" or "nan" parse
  // but are not finite; all of these give nothing.
  if (end == begin || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> finiteNumber(const nlohmann::json& v) {
  // A figure stored as a JSON string or null is refused here rather than making get() throw.
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Takes the place of the editor's clip among its parent's children.
template <typename T>
std::shared_ptr<T> takePlace(rt::MovieClip& screen, const char* name) {
  // The parent and index are read before T is built, because its constructor receives the clip and
  // may move it. Inserting at the old index keeps the stacking order among the siblings. A missing
  // clip gives null, which the callers have to check.
  auto place = EditorArt::clip(screen, name);
  if (!place) return nullptr;
  auto* parent = place->parent();
  int index = parent->getChildIndex(place.get());
  auto object = std::make_shared<T>(place);
  parent->addChildAt(object, index);
  return object;
}

}  // namespace

// The position in each array is the contract: refreshTexts() reads 0 as title, fitStep() reads 1
// as body, and percentText() reads 2 and 3. The constructor has to call this before
// refreshTexts(), which looks the language up in the map.
void DonationScreen::fillTexts() {
  dialogTexts = {
      {"de",
       {"Lernen und verbessern",
        "Hilf der Menschheit, indem Du dieses Spiel spielst. Für jeden Tag, den Du spielst, spenden wir einen Teil der "
        "Einnahmen für Maßnahmen, die Leben retten und das Leiden von Menschen in akuten Krisensituationen "
        "erleichtern. Wir unterstützen medizinische Notfallversorgung, wo sie am meisten gebraucht wird und setzen "
        "uns für erschwingliche, hochwertige Medikamente für die ärmsten Menschen der Welt ein.",
        "von", "Lade Daten..."}},
      {"en",
       {"Learn and improve",
        "Help humanity by playing this game. For every day you play, we will donate a portion of the revenues to "
        "action that saves the lives and eases the suffering of people caught in acute crisis. We support emergency "
        "medical care where it is needed the most and advocate for affordable, high-quality medicines for the "
        "world’s poorest people.",
        "of", "Loading..."}},
      {"es",
       {"Aprende y mejora",
        "Ayuda a la humanidad jugando este juego. Por cada día que juegas donamos una parte de los ingresos para "
        "tomar medidas que ayuden a salvar vidas y aliviar el sufrimiento de personas en situaciones agudas de "
        "crisis. Apoyamos la atención médica de emergencia donde más se necesita y ayudamos a proporcionar "
        "medicamentos asequibles y de alta calidad a las personas más pobres del mundo.",
        "de", "Carga datos..."}},
      {"it",
       {"Impara e migliora",
        "Aiuta il prossimo con questo gioco. Per ogni giorno di gioco, doniamo una parte del ricavato per interventi "
        "che salvano vite umane e alleviano la sofferenza di chi si trova in situazioni di emergenza. Sosteniamo "
        "l'assistenza medica di emergenza dove serve di più e ci impegniamo per la fornitura di medicinali di alta "
        "qualità a prezzi accessibili alle persone più povere del mondo.",
        "di", "Carica i dati"}},
      {"fr",
       {"Apprendre et s'améliorer",
        "Aide l'humanité en jouant à ce jeu. Chaque jour où tu joues, nous donnons une partie du chiffre d'affaires "
        "à des initiatives qui sauvent des vies et soulagent les souffrances des personnes en situation d'urgence. "
        "Nous soutenons les soins médicaux d'urgence où ils sont le plus nécessaires et nous investissons dans des "
        "médicaments de haute qualité à prix abordables pour les personnes les plus pauvres du monde.",
        "de", "Chargement des données"}},
      {"pt",
       {"Vivendo e aprendendo",
        "Ao jogar este jogo, você age em prol de um mundo melhor. Para cada dia que você joga, nós doamos uma parte "
        "da receita para programas que salvam vidas e aliviam o sofrimento de pessoas em situações de emergência. "
        "Financiamos programas de atendimentos médicos emergenciais, nos lugares onde eles fazem mais falta e nos "
        "empenhamos para que as pessoas mais pobres do mundo tenham acesso a medicamentos de alta qualidade.",
        "de", "Carregue dados..."}},
      {"ru",
       {"Учись и совершенствуйся",
        "Играя в эту игру, ты помогаешь людям. Каждый день, когда ты играешь, мы жертвуем часть доходов в поддержку "
        "мероприятий по спасению жизни и облегчению страданий людей в чрезвычайных ситуациях. Мы оказываем "
        "поддержку службам неотложной медицинской помощи, там, где это требуется больше всего, а также помогаем "
        "обеспечивать недорогими высококачественными лекарственными препаратами наиболее нуждающихся людей по "
        "всему миру.",
        "из", "Загрузка данных "}},
  };
}

// The layouts are function statics, so the reference kept in layout_ stays valid for the screen's
// whole life. The isIPHONE5 test comes first and wins over oldScreen. The choice is made once per
// screen, at construction.
const DonationScreen::ClassLayout& DonationScreen::layoutOfScreenClass() {
  static const ClassLayout tall{2, "close_mc2", "thermometer_mc2", 61, 36, 490, 448};
  static const ClassLayout small{1, "close_mc", "thermometer_mc", 39, 34, 470, 396};
  static const ClassLayout medium{3, "close_mc3", "thermometer_mc3", 40, 36, 465, 397};
  if (LexmoorMain::isIPHONE5) return tall;
  return ThemeInstance::oldScreen ? small : medium;
}

DonationScreen::DonationScreen(Lexmoor& sp)
    : sp_(sp), layout_(layoutOfScreenClass()), spAlive_(sp.aliveToken()) {
  setName("donationScreen");
  // Both timers run for a single step and are restarted by hand with reset() and start(), so a fit
  // or a retry goes on just as long as its handler asks for it.
  fitTimer_ = std::make_unique<rt::Timer>(kFitStepMs, 1);
  fitTimer_->addEventListener(rt::Timer::TIMER_COMPLETE, [this](rt::Event&) { fitStep(); });
  retryTimer_ = std::make_unique<rt::Timer>(kRetryMs, 1);
  retryTimer_->addEventListener(rt::Timer::TIMER_COMPLETE, [this](rt::Event&) { sendRequest(); });

  store_ = rt::SharedObject::getLocal(STORE_NAME);
  // Only a pair of finite figures with a target above 0 is taken: a damaged store shows nothing.
  if (auto it = store_->data.find("state"); it != store_->data.end() && it->is_array() && it->size() >= 2) {
    // If either entry is unusable, both figures keep their initial -1, which percentText() takes
    // as "nothing loaded yet".
    auto collected = finiteNumber((*it)[0]), total = finiteNumber((*it)[1]);
    if (collected && total && *total > 0) collectedMoney_ = *collected, totalMoney_ = *total;
  }

  fillTexts();
  auto art = rt::Symbols::create("DonationScreen");
  // The frame is set while art still holds its children. The loop then moves the first child over
  // again and again, which keeps their order and empties art, so it ends.
  art->gotoAndStop(layout_.frame);
  while (art->numChildren() > 0) addChild(art->getChildAt(0));
  // Either pointer is null when the frame's named clip is not found, hence the checks before each
  // later use.
  thermometer_ = takePlace<Thermometer>(*this, layout_.thermometer);
  closeButton_ = takePlace<CloseButton>(*this, layout_.close);
  // The other frames' art is not needed again.
  for (int i = numChildren() - 1; i >= 0; --i)
    if (!getChildAt(i)->visible()) removeChildAt(i);

  // The target check keeps the adding of a child, such as a new title bitmap, from counting as the
  // screen itself being shown.
  addEventListener("added", [this](rt::Event& e) {
    if (e.target == this) showing();
  });
  // Gives back the menu status that showing() saved, whoever removes the screen.
  addEventListener("removed", [this](rt::Event& e) {
    if (e.target == this) Lexmoor::menuStatus = oldstatus_;
  });
  if (thermometer_) thermometer_->setMyPercent(0.5);
  if (closeButton_) closeButton_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  sendRequest();
  refreshTexts();
  onNewLanguage_ = sp_.addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { refreshTexts(); });
}

// The screen and its controller may go in either order. The token tells whether sp_ still refers
// to a live object before the listener is taken off it. Requests are closed because their
// callbacks hold a plain pointer to this screen.
DonationScreen::~DonationScreen() {
  if (onNewLanguage_ && *spAlive_) sp_.removeEventListener(onNewLanguage_);
  for (auto& r : requests_) r->close();
  for (const auto& bitmap : {title_, text_})
    if (bitmap) bitmap->disposePixels();
}

// Takes a bitmap off the screen and frees its pixels, leaving the pointer null. Null is accepted,
// so a redraw can call this first without checking; a non-null bitmap must already be a child of
// this screen.
void DonationScreen::disposeBitmap(std::shared_ptr<rt::Bitmap>& bitmap) {
  if (!bitmap) return;
  removeChild(bitmap.get());
  bitmap->disposePixels();
  bitmap.reset();
}

double DonationScreen::screenWidth() const { return width(); }

// A negative collected figure selects the loading text. Otherwise the total is above 0, since both
// places that set it check that, so the division is sound. With 250 of 1000 in English the result
// is "25% of 100%"; a figure beyond the target gives more than 100.
std::string DonationScreen::percentText() const {
  if (collectedMoney_ < 0) return dialog_[3];
  return std::to_string(roundHalfUp(100 * collectedMoney_ / totalMoney_)) + "% " + dialog_[2] + " 100%";
}

bool DonationScreen::retryPending() const { return retryTimer_->running(); }

// Rebuilds the texts for the chosen language, at construction and on each language change. The
// title is ready at once, while the body follows from fitStep() after the timer's first step.
void DonationScreen::refreshTexts() {
  dialog_ = inLanguage(dialogTexts, Settings::chosenLanguage);
  if (thermometer_) thermometer_->setText(percentText());
  disposeBitmap(title_);
  // title_ is null at this point, so after a font error the screen has no title instead of one in
  // the previous language.
  try {
    title_ = TextHandler::createHeaderText(dialog_[0], TextHandler::mainFont, TextHandler::donateCapital);
  } catch (const TextHandler::FontError& e) {
    rt::trace("charity: title not shown: ", e.what());
  }
  if (title_) {
    addChild(title_);
    title_->setX((screenWidth() - title_->width()) / 2);
    title_->setY(layout_.titleY);
  }
  disposeBitmap(text_);
  // The size lives in a static style that earlier fittings have lowered, so it goes back to the
  // layout's first size. Resetting the timer also drops a fitting still under way for the old
  // language.
  TextHandler::donateText.size = layout_.firstBodySize;
  fitTimer_->reset();
  fitTimer_->start();
}

// Makes one attempt at the body text per timer step, which spreads the costly text drawing over
// time. From 36 points down to 12 there are at most 25 attempts, 80 ms apart, so about two
// seconds.
void DonationScreen::fitStep() {
  disposeBitmap(text_);
  // The size of this attempt is kept apart, because the shared style is lowered below before the
  // test for the smallest size.
  const double size = TextHandler::donateText.size;
  try {
    text_ = TextHandler::createTextArea(dialog_[1], 565, TextHandler::mainFont, TextHandler::donateText, "center");
  } catch (const TextHandler::FontError& e) {
    rt::trace("charity: body not shown: ", e.what());
    // The timer is not restarted, so the fitting ends here with text_ null until refreshTexts()
    // runs again.
    return;
  }
  TextHandler::donateText.size = size - 1;
  if (text_->height() > layout_.bodyHeightLimit && size > kSmallestBodySize) {
    // Not shown until it fits: the next try, one point smaller, comes after the next step.
    text_->disposePixels();
    // disposeBitmap() does not fit here, as it removes the bitmap from the screen and this one was
    // not added.
    text_.reset();
    fitTimer_->reset();
    fitTimer_->start();
    return;
  }
  addChild(text_);
  text_->setX((screenWidth() - text_->width()) / 2);
  // The body is centred on a fixed line, so short and long texts share a middle: with centre 448
  // and a height of 400 the top is at 248.
  text_->setY(layout_.bodyCentreY - text_->height() / 2);
  if (title_) title_->setY(layout_.titleY);
}

// Starts one request and keeps it in requests_ until an outcome drops it. Several may be in
// flight, since construction, showing and the retry timer each call this.
void DonationScreen::sendRequest() {
  ParameterText plain;
  plain.add("pass", RequestEncoding::requestPassword());
  auto request = std::make_shared<ScoreServerRequest>("readdonations", plain.text(), RequestEncoding::key_check());
  // The callbacks capture a plain pointer because a shared one would make the request own itself
  // and never be freed.
  auto* raw = request.get();
  request->onOutcome([this, raw] { answered(*raw); }, [this, raw] { forget(*raw); }, [this, raw] { failed(*raw); });
  // Listed before sending, so that an outcome arriving during send() still finds the request to
  // forget.
  requests_.push_back(request);
  try {
    request->send();
  } catch (const std::exception& e) {
    rt::trace("charity: request not sent: ", e.what());
    // Without this the unsent request would stay in the list and be counted by requestsInFlight().
    forget(*raw);
  }
}

// Takes the figures from a reply, shows them and stores them. Fields that are absent become empty
// text, which finiteNumber() refuses.
void DonationScreen::answered(ScoreServerRequest& request) {
  const auto& vars = request.answer();
  auto donation = finiteNumber(vars.get("donation").value_or(""));
  auto total = finiteNumber(vars.get("total").value_or(""));
  // An answer without usable figures changes nothing, so no figure that is not a number is kept.
  if (donation && total && *total > 0) {
    // The donation comes in hundredths of the unit used for the total. For "123456" and "2000" it
    // becomes 1235, the bar shows 0.6175 and the text says 62%.
    collectedMoney_ = roundHalfUp(*donation / 100);
    totalMoney_ = *total;
    if (thermometer_) thermometer_->setMyPercent(collectedMoney_ / totalMoney_);
    // The order, collected then total, is the one the constructor reads back at the next start.
    store_->setState(nlohmann::json::array({collectedMoney_, totalMoney_}));
    if (thermometer_) thermometer_->setText(percentText());
  } else {
    rt::trace("charity: the answer carries no figures");
  }
  // This has to come last: it drops the list's hold on the request, and both request and vars
  // refer into that object.
  forget(request);
}

// Arranges another try after ten minutes. A timer already running is left alone, so two failed
// requests lead to one retry and a later failure does not push it back.
void DonationScreen::failed(ScoreServerRequest& request) {
  if (!retryTimer_->running()) {
    retryTimer_->reset();
    retryTimer_->start();
  }
  forget(request);
}

// Safe inside the request's own dispatch: dispatchers stop once their object is gone.
void DonationScreen::forget(ScoreServerRequest& request) {
  // Requests are matched by address, and one that is no longer listed changes nothing.
  std::erase_if(requests_, [&](const auto& r) { return r.get() == &request; });
}

// Asks for fresh figures and slides the screen from its present y to 0. After an earlier close()
// that y is the controller's height, so the screen comes up from the bottom again.
void DonationScreen::showing() {
  sendRequest();
  Slide::y(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()), rt::Easing::None, y(), 0, 0.32);
  if (AudioDialog::donate) AudioDialog::donate->playSound();
  // Saved before it is overwritten, for the "removed" listener to restore.
  oldstatus_ = Lexmoor::menuStatus;
  Lexmoor::menuStatus = "donation";
}

// Slides the screen down by the controller's height and then takes it off its parent, which fires
// "removed" and so restores the menu status. The callback holds a weak pointer, so a screen
// destroyed during the slide is left alone.
void DonationScreen::close() {
  std::weak_ptr<rt::DisplayObject> weak = shared_from_this();
  Slide::y(weak.lock(), rt::Easing::None, y(), sp_.height(), 0.2, [weak] {
    if (auto self = weak.lock())
      if (auto* p = self->parent()) p->removeChild(self.get());
  });
}

}  // namespace lexmoor
