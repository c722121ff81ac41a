/*
 * Shows the result of a finished puzzle in one of two panels, each built once per language: one
 * with score and name entry, or one with time and hint count. Arriving on the stage runs
 * showing(), which reads the stopwatch and the table, records the statistics and picks the panel.
 * A timer then polls the name field and enables saving once it holds text. Saving and replaying
 * both leave through fadeOut(), and the removal from the display makes leaving() dispatch
 * RESULTS_DONE. dispose() unhooks the dialog from the game and its buttons.
 */
#include "games/lexmoor/results/ResultsDialog.h"

#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/RateScreen.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

namespace {
// The window is drawn this much larger than its layout size and scaled back when shown.
constexpr double kWindowScale = 1.4;
constexpr double kTwelveHoursMs = 12.0 * 60 * 60 * 1000;

// Gives null when the panel has no clip of that name, so callers must test each button before
// using it.
std::shared_ptr<SubmitButton> placeButton(rt::MovieClip& panel, const char* name) {
  auto place = EditorArt::clip(panel, name);
  return place ? PlacedLook::become<SubmitButton>(place, "SubmitButton") : nullptr;
}

}  // namespace

// Renews the stored time only when it is missing, malformed or more than twelve hours old: a stamp
// from 11 hours ago stays as it is, one from 13 hours ago is replaced by the present time.
void ResultsDialog::stampShownInterstitial() {
  auto stamp = rt::SharedObject::getLocal("showninterstitial");
  const double now = static_cast<double>(rt::Scheduler::instance().clock().wallMs());
  const auto& state = stamp->state();
  const bool stale = !state.is_array() || state.empty() || !state[0].is_number() ||
                     now > state[0].get<double>() + kTwelveHoursMs;
  if (!stale) return;
  stamp->setState(nlohmann::json::array({now}));
}

const std::array<const char*, 7> ResultsDialog::kLanguages = {"de", "en", "es", "it", "fr", "pt", "ru"};

const nlohmann::json ResultsDialog::dialogTexts = {
    {"de", {"Spiele", "Score", "Nochmal Spielen", {"Sekunde", "Sekunden"},
            nlohmann::json::array({nlohmann::json::array({"", " Mal benutzt"}), nlohmann::json::array({"", " Mal benutzt"})}), "Unbekannt", "Punkte"}},
    {"en", {"Play", "Score", "Play Again", {"second", "seconds"},
            nlohmann::json::array({nlohmann::json::array({"Used ", " time"}), nlohmann::json::array({"Used ", " times"})}), "Not measured", "points"}},
    {"es", {"Jugar", "Puntuar", "Volver a jugar", {"segundo", "segundos"},
            nlohmann::json::array({nlohmann::json::array({"Utilizada ", " vez"}), nlohmann::json::array({"Utilizada ", " veces"})}), "No hay", "puntos"}},
    {"it", {"Gioca", "Punteggio", "Gioca ancora", {"secondo", "secondi"},
            nlohmann::json::array({nlohmann::json::array({"Utilizzata ", " volta"}), nlohmann::json::array({"Utilizzata ", " volte"})}), "No", "punti"}},
    {"fr", {"Jouer", "Score", "Rejouer", {"seconde", "secondes"},
            nlohmann::json::array({nlohmann::json::array({"Utilisée ", " fois"}), nlohmann::json::array({"Utilisée  ", " fois"})}), "Pas...", "points"}},
    {"pt", {"Jogar", "Pontuação", "Jogar de novo", {"segundo", "segundos"},
            nlohmann::json::array({nlohmann::json::array({"Usado ", " vez"}), nlohmann::json::array({"Usado ", " vezes"})}), "Não medido", "pontos"}},
    {"ru", {"Играть", "Баллы", "Играть снова", {"секунда", "секунды"},
            nlohmann::json::array({nlohmann::json::array({"Использована ", " раз"}), nlohmann::json::array({"Использована ", " раз"})}), "Не измерено", "баллов"}},
};

// More words raise the score and more seconds lower it. With 30 words in 25 seconds, 6930000 *
// 26.5 / (11 * 11) rounds to 1517727. The added 6 keeps the denominator above zero even for a time
// of 0.
double ResultsDialog::score(double words, double seconds) {
  // This order of operations decides the last bit before rounding.
  const double numerator = (0.7 * 9900000) * (words / 3 + 16.5);
  const double denominator = 11 * (std::sqrt(seconds) + 6);
  return std::floor(numerator / denominator + 0.5);
}

// The player sees a fiftieth of the score, rounded: 1517727 is shown as 30355. The high score
// board and the tournament panel are given the full value.
long long ResultsDialog::shownPoints(double score) { return static_cast<long long>(std::floor(score / 50 + 0.5)); }

std::string ResultsDialog::pointsText(const nlohmann::json& texts, double score) {
  return std::to_string(shownPoints(score)) + " " + texts[6].get<std::string>();
}

// Rounds to the nearest tenth, so 83.46 becomes 83.5; statistics, score and shown time all start
// from this rounded value.
double ResultsDialog::finishTime(double stopwatchTime) { return std::floor(stopwatchTime * 10 + 0.5) / 10; }

std::string ResultsDialog::timeText(const nlohmann::json& texts, double seconds) {
  const auto whole = static_cast<long long>(std::floor(seconds));
  const auto tenth = static_cast<long long>(std::floor(seconds * 10)) % 10;
  // Singular is used for exactly 1.0 only; 0.0 and 1.5 take the plural.
  const auto& unit = texts[3][whole == 1 && tenth == 0 ? 0 : 1];
  return std::to_string(whole) + "." + std::to_string(tenth) + " " + unit.get<std::string>();
}

std::string ResultsDialog::hintText(const nlohmann::json& texts, int hints) {
  // Zero takes the plural form, as in "Used 0 times".
  const auto& phrase = texts[4][hints == 1 ? 0 : 1];
  return phrase[0].get<std::string>() + std::to_string(hints) + phrase[1].get<std::string>();
}

std::string ResultsDialog::tournamentTime(double seconds) {
  // Above 1000 seconds the tenths are rounded away, so 1234.5 is sent as 1235, while 83.5 keeps
  // its fraction.
  return rt::shortestDecimal(seconds > 1000 ? std::floor(seconds + 0.5) : seconds);
}

std::string ResultsDialog::cleanName(const std::string& name) {
  // Works on code points, not bytes, so the cut can't split a multi-byte character. Control
  // characters and line separators go first and therefore don't use up the length limit.
  std::u32string chars = rt::decodeUtf8(name);
  std::erase_if(chars, [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; });
  if (chars.size() > kMaxNameLength) chars.resize(kMaxNameLength);
  return rt::encodeUtf8(chars);
}

ResultsDialog::ResultsDialog(Lexmoor& sp) : sp_(sp), spAlive_(sp.aliveToken()), art_(rt::Symbols::create("ResultsDialog")) {
  setName("resultsDialog");
  addChild(art_);
  // Only the dialog's own arrival counts; an event whose target is a child must not run showing()
  // again. The same test guards the removal below.
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) showing();
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target == this) leaving();
  });
  setAlpha(0);
  // This listener sits on the game object, which can outlive the dialog, so its id is kept for
  // dispose() to remove.
  languageListener_ = sp_.addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { selectLanguage(); });
  nameCheck_ = std::make_unique<rt::Timer>(250);
  nameCheck_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { checkName(); });

  auto stored = rt::SharedObject::getLocal("resultsName");
  std::string storedName;
  // The stored name is cleaned again on reading, as the store may hold something other than what
  // save() wrote.
  if (stored->state().is_string()) storedName = cleanName(stored->state().get<std::string>());
  for (const char* code : kLanguages) {
    // A clip absent from the art leaves its pointer null, and later code checks each one before
    // use.
    Panels p;
    p.best = EditorArt::clip(*art_, std::string(code) + "_bestFinish_mc");
    p.hint = EditorArt::clip(*art_, std::string(code) + "_hintFinish_mc");
    if (p.best) {
      p.play = placeButton(*p.best, "play_mc");
      p.save = placeButton(*p.best, "save_mc");
      p.input = EditorArt::text(*p.best, "input_txt");
      p.name = EditorArt::text(*p.best, "name_txt");
    }
    if (p.hint) p.playAgain = placeButton(*p.hint, "playAgain_mc");
    for (const auto& b : {p.play, p.playAgain})
      if (b) b->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { play(); });
    if (p.save) p.save->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { save(); });
    if (p.input) {
      p.input->setMaxChars(static_cast<int>(kMaxNameLength));
      // Held weakly because the field owns these listeners; a shared pointer here would make the
      // field keep itself alive.
      std::weak_ptr<rt::TextField> field = p.input;
      p.input->addEventListener(rt::Stage::FOCUS_IN, [this, field](rt::Event&) {
        auto f = field.lock();
        if (!f) return;
        // Entering the field empties it for typing, and leaving it still empty brings the old name
        // back.
        rememberedName_ = f->text();
        f->setText("");
      });
      p.input->addEventListener(rt::Stage::FOCUS_OUT, [this, field](rt::Event&) {
        auto f = field.lock();
        if (f && f->text().empty()) f->setText(rememberedName_);
      });
      if (!storedName.empty()) p.input->setText(storedName);
    }
    panels_[code] = p;
  }
  // A tap beside the name field takes the focus away from it, as on the phone.
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
    const Panels* p = current();
    auto* st = stage();
    if (!st || (p && p->input && e.target == p->input.get())) return;
    st->setFocus(shared_from_this());
  });
  selectLanguage();

  if (auto window = EditorArt::clip(*art_, "window_mc")) {
    const rt::Rectangle box = window->getBounds(art_.get());
    // Ten spare pixels on each side keep smoothed edges from being cut off: a window 300 wide gets
    // a picture of 300 * 1.4 + 20 = 440 pixels.
    const int w = std::max(1, static_cast<int>(std::ceil(box.width * kWindowScale + 20)));
    const int h = std::max(1, static_cast<int>(std::ceil(box.height * kWindowScale + 20)));
    windowPixels_ = std::make_shared<rt::BitmapData>(w, h, true, 0);
    rt::Matrix m = window->transformMatrix();
    // The steps apply in order: bring the window's corner to the origin, enlarge, then move in by
    // the margin. The margin is therefore in enlarged pixels, which is why the position below
    // subtracts 10 / kWindowScale.
    m.translate(-box.x, -box.y).scale(kWindowScale, kWindowScale).translate(10, 10);
    windowPixels_->draw(*window, m, nullptr, rt::StageQuality::Best);
    window_ = std::make_shared<rt::Bitmap>(windowPixels_, true);
    window_->setScaleX(1 / kWindowScale);
    window_->setScaleY(1 / kWindowScale);
    window_->setX(box.x - 10 / kWindowScale);
    window_->setY(box.y - 10 / kWindowScale);
    art_->removeChild(window.get());
    // Index 0 puts the picture beneath everything else in the art, so the panels stay in front.
    art_->addChildAt(window_, 0);
  }
}

ResultsDialog::~ResultsDialog() = default;

// Null for a language without panels, so each caller has to test it. The pointer leads into
// panels_, which is filled only in the constructor.
const ResultsDialog::Panels* ResultsDialog::current() const {
  auto it = panels_.find(Settings::chosenLanguage);
  return it == panels_.end() ? nullptr : &it->second;
}

std::shared_ptr<rt::MovieClip> ResultsDialog::scorePanel() const { return current() ? current()->best : nullptr; }
std::shared_ptr<rt::MovieClip> ResultsDialog::finishPanel() const { return current() ? current()->hint : nullptr; }
std::shared_ptr<rt::TextField> ResultsDialog::nameField() const { return current() ? current()->input : nullptr; }
std::shared_ptr<SubmitButton> ResultsDialog::playButton() const { return current() ? current()->play : nullptr; }
std::shared_ptr<SubmitButton> ResultsDialog::saveButton() const { return current() ? current()->save : nullptr; }
std::shared_ptr<SubmitButton> ResultsDialog::playAgainButton() const {
  return current() ? current()->playAgain : nullptr;
}
bool ResultsDialog::scorePanelShown() const { return scorePanel() && scorePanel()->visible(); }

void ResultsDialog::selectLanguage() {
  setVisible(false);
  for (auto& [code, p] : panels_)
    for (const auto& panel : {p.best, p.hint})
      if (panel) panel->setVisible(false);
  if (const Panels* p = current()) {
    for (const auto& panel : {p->best, p->hint})
      if (panel) panel->setVisible(true);
    // This const lookup needs an existing key; a non-null current() ensures it, since each code in
    // kLanguages also has an entry in dialogTexts.
    const auto& texts = dialogTexts[Settings::chosenLanguage];
    if (p->play) p->play->mytext(texts[0].get<std::string>());
    if (p->save) p->save->mytext(texts[1].get<std::string>());
    if (p->playAgain) p->playAgain->mytext(texts[2].get<std::string>());
  }
  setVisible(true);
}

void ResultsDialog::showing() {
  const auto& texts = inLanguage(dialogTexts, Settings::chosenLanguage);
  Lexmoor::menuStatus = "resultsScreen";
  if (auto* st = stage()) st->setFocus(shared_from_this());
  if (RateScreen::isRated()) stampShownInterstitial();
  // An earlier fade is stopped first so that two fades don't set the alpha against each other.
  AlphaFade::stop(*this);
  AlphaFade::to(shared_from_this(), 1, 1);

  const auto watch = sp_.myTools() ? sp_.myTools()->timer() : nullptr;
  // Without a stopwatch the time counts as 0, and without a table the words, hints and moves do
  // too.
  const double t = finishTime(watch ? watch->time() : 0);
  const auto table = sp_.searchTable();
  const std::vector<int> figures = table ? table->statistics() : std::vector<int>{0, 0};
  const int words = figures.size() > 0 ? figures[0] : 0;
  const int hints = figures.size() > 1 ? figures[1] : 0;
  const double moves = table ? table->playerClicks() : 0;
  const std::string diff = table ? table->diff() : Settings::difficulty;
  // Recorded before a panel is chosen, so the game counts even if the early returns below leave
  // nothing to show.
  Statistics::addStatistics(t, hints > 0, diff, &sp_);

  const std::string timeLine = timeText(texts, t);
  // A negative score means there is nothing to save; save() refuses it, and it stays so when the
  // hint panel is chosen.
  score_ = -1;
  const Panels* p = current();
  if (!p) return;
  for (const auto& panel : {p->best, p->hint})
    if (panel) panel->setVisible(false);
  // Kept for save(), which runs later, when the player taps the button.
  time_ = t, moves_ = moves;
  if (!showsScorePanel(hints, Settings::timer)) {
    if (!p->hint) return;
    p->hint->setVisible(true);
    if (auto field = EditorArt::text(*p->hint, "time_txt"))
      field->setText(Settings::timer ? timeLine : texts[5].get<std::string>());
    if (auto field = EditorArt::text(*p->hint, "hint_txt")) field->setText(hintText(texts, hints));
    return;
  }
  if (!p->best) return;
  p->best->setVisible(true);
  if (auto field = EditorArt::text(*p->best, "time_txt")) field->setText(timeLine);
  score_ = score(words, t);
  if (auto field = EditorArt::text(*p->best, "score_txt")) field->setText(pointsText(texts, score_));
  if (p->input) {
    p->input->setType(rt::TextFieldType::Input);
    p->input->setSelectable(true);
    p->input->setMouseEnabled(true);
    p->input->setAlpha(1);
  }
  // Saving stays off until the first poll finds a name, at most about a quarter of a second later
  // if one is already filled in.
  if (p->save) p->save->deactivate();
  nameCheck_->reset();
  nameCheck_->start();
  // The tournament panel takes the score at once, saved or not; without a social network
  // there is no panel.
  int difficulty = diff == "1" ? 1 : diff == "2" ? 2 : 0;
  if (auto board = sp_.finhighScore()) {
    if (auto panel = board->facebookScr) panel->addScore(difficulty, score_, tournamentTime(t));
  }
}

// Runs on each tick and looks the panel up afresh, so after a language change it serves the new
// panel's field and button.
void ResultsDialog::checkName() {
  const Panels* p = current();
  if (!p || !p->input) return;
  const bool named = p->input->length() > 0;
  if (p->save) p->save->setActive(named);
  if (p->name) {
    rt::TextFormat format = p->name->getTextFormat();
    format.font = "Arial";
    format.size = 28;
    format.color = named ? 0xFEFEFE : 0xDDDDDD;
    p->name->setTextFormat(format);
  }
}

void ResultsDialog::save() {
  const Panels* p = current();
  // Checked again here instead of relying on the button's state: a score, a field and some text
  // are all required.
  if (!p || !p->input || score_ < 0 || p->input->length() == 0) return;
  const std::string name = cleanName(p->input->text());
  // The entry goes in before the high scores open, so that it is already on the board when they
  // show.
  if (auto board = sp_.finhighScore()) board->add(name, score_, moves_, time_);
  auto stored = rt::SharedObject::getLocal("resultsName");
  stored->setState(name);
  close();
  sp_.showHighScore();
}

void ResultsDialog::play() {
  sp_.mainScreen();
  // The replay waits for the fade of 0.4 seconds. The game may be gone by then, so its token is
  // captured and checked before sp_ is touched.
  fadeOut([this, alive = spAlive_] {
    if (!*alive) return;
    Lexmoor::menuStatus = "inGame";
    sp_.replay();
  });
}

void ResultsDialog::close() { fadeOut({}); }

// Leaving the display ends the dialog; it lasts until `then` has run.
void ResultsDialog::fadeOut(std::function<void()> then) {
  AlphaFade::stop(*this);
  AlphaFade::to(shared_from_this(), 0, 0.4, [this, then = std::move(then)] {
    // Removal from the parent may drop the last outside reference, so this one holds the dialog
    // until the callback ends. Removal also triggers leaving(), so RESULTS_DONE goes out before
    // `then` runs.
    auto keep = shared_from_this();
    if (auto* parent = this->parent()) parent->removeChild(this);
    if (then) then();
  });
}

// Runs on any removal from the stage, whether by fadeOut() or directly by the owner, so the
// polling stops in both cases.
void ResultsDialog::leaving() {
  nameCheck_->stop();
  dispatchEvent(RESULTS_DONE);
}

void ResultsDialog::dispose() {
  // sp_ is a plain reference, so the token must confirm that the game still exists before the
  // listener is removed from it.
  if (*spAlive_) sp_.removeEventListener(languageListener_);
  nameCheck_->stop();
  for (auto& [code, p] : panels_)
    for (const auto& b : {p.play, p.save, p.playAgain})
      if (b) {
        // The listeners capture this dialog, so they are dropped before the button is disposed of.
        b->removeEventListeners(TapButton::INTERACTION);
        b->dispose();
      }
  if (windowPixels_) windowPixels_->dispose();
  removeChildren();
  if (art_) art_->removeChildren();
}

}  // namespace lexmoor
