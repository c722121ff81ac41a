/*
 * Shows challenges and statistics for one of three difficulties, chosen by indi. loadData() sends
 * the player's id to the score server, and the answer is split into one list per difficulty; the
 * overlay is told whether any list holds a challenge. The list row reads its challenges back
 * through InfoElement::info and onlineData(). Whenever indi changes, setTexts() has to load that
 * difficulty's statistics before the list is refreshed, because the row draws from the shared
 * statistics.
 */
#include "games/lexmoor/over/InfoDialog.h"

#include <algorithm>
#include <cstdlib>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/over/InfoElement.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/lexmoor/statistics/TwoFrameDialogArt.h"
#include "runtime/display/Stage.h"

namespace lexmoor {
namespace {
using nlohmann::json;
const char* const kMark = "\u2584";  // between two challenges
const char* const kNone = "\u00f6";   // no challenge

// Splits at each mark: two values with one mark between them give two items, and text without a
// mark gives one. The result holds at least one item even for empty text, which lets
// readChallenges() look at front() without a check.
std::vector<std::string> itemsOf(const std::string& text) {
  if (text == kNone) return {"-"};
  std::vector<std::string> items;
  std::size_t from = 0;
  const std::string mark = kMark;
  for (std::size_t at; (at = text.find(mark, from)) != std::string::npos; from = at + mark.size())
    items.push_back(text.substr(from, at - from));
  items.push_back(text.substr(from));
  return items;
}
}  // namespace

const json& InfoDialog::dialogTexts() {
  // Each outer entry is a pair that starts with a string, so nlohmann::json builds an object keyed
  // by language; the inner lists become arrays, read by position.
  static const json table = {
      {"de", {"Info", "Schwierigkeitsgrad", "Facebook Herausforderungen"}},
      {"en", {"Info", "Difficulty", "Facebook challenges"}},
      {"es", {"Información", "Dificultad", "Desafíos de Facebook"}},
      {"it", {"Info", "Difficoltà", "Sfide Facebook"}},
      {"fr", {"Info", "Difficulté", "Défis Facebook"}},
      {"pt", {"Info", "Dificuldade", "Desafios Facebook"}},
      {"ru", {"Информация", "Cложности", "Facebook вызовы"}},
  };
  return table;
}

const json& InfoDialog::shownTexts() {
  return inLanguage(dialogTexts(), Settings::chosenLanguage);
}

InfoDialog::InfoDialog(Lexmoor&, OverBlur& overlay) : overlay_(overlay) {
  setName("infoDialog");
  // The row finds its challenges through this pointer, so it is set, and the lists are filled,
  // before the row and the list are created.
  InfoElement::info = this;
  resetLists();
  art_ = std::make_unique<TwoFrameDialogArt>(*this, "InfoDialog", std::vector<std::string>{"prev_mc", "next_mc", "back_mc"});
  prev_ = art_->button<NewButton>(*this, "prev_mc");
  next_ = art_->button<NewButton>(*this, "next_mc");
  back_ = art_->button<BackButton>(*this, "back_mc");
  prev_->setConfiguration(false, NewButton::PreviousPage);
  next_->setConfiguration(false, NewButton::NextPage);
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  setTexts();
  addEventListener("addedToStage", [this](rt::Event& e) {
    // Only the dialog's own arrival on the stage counts, not an event aimed at another object.
    if (e.target == this) shown();
  });
  setAlpha(0);
  next_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(1); });
  prev_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(-1); });
  indi = Settings::difficultyIndex();
  row_ = std::make_shared<InfoElement>(TwoFrameDialogArt::kRowWidth);
  list_ = art_->list(*this, row_);
  showStatistics();
}

InfoDialog::~InfoDialog() {
  // Another dialog may have registered itself in the meantime; its pointer must stay.
  if (InfoElement::info == this) InfoElement::info = nullptr;
}

void InfoDialog::resetLists() {
  for (auto& list : lists_) list = {"-"};
}

void InfoDialog::loadData() {
  const json& me = FacebookScreen::me;
  // The player counts as known only if the first entry is a string. Otherwise no request goes out
  // and every list falls back to "-".
  if (me.is_array() && !me.empty() && me[0].is_string()) {
    getChallenges(kEdition, me[0].get<std::string>());
    return;
  }
  resetLists();
}

void InfoDialog::getChallenges(const std::string&, const std::string& socialId, const std::string& platform) {
  ParameterText text;
  text.add("pass", RequestEncoding::requestPassword())
      .addEscaped("ip", RegHighScore::ip.value_or("null"))
      .add("id", kEdition)
      .addEscaped("facebook", socialId)
      .addEscaped("platform", platform);
  auto request = std::make_shared<ScoreServerRequest>("getChallenges", text.text(), RequestEncoding::key_check());
  // The answer can arrive after the dialog is gone. alive_ dies with the dialog, so the callbacks
  // test this weak pointer before they touch any member.
  std::weak_ptr<const bool> alive = alive_;
  ScoreServerRequest::sendDetached(
      std::move(request),
      [this, alive](const rt::URLVariables& a) {
        if (alive.expired()) return;
        // A difficulty missing from the answer is read as having no challenge.
        const bool any = readChallenges(a.get("challenges0").value_or(kNone), a.get("challenges1").value_or(kNone),
                                        a.get("challenges2").value_or(kNone));
        overlay_.infoActive(any);
      },
      {},  // an answer that is no URL variables changes nothing
      [this, alive] {
        if (!alive.expired()) resetLists();
      });
}

bool InfoDialog::readChallenges(const std::string& zero, const std::string& one, const std::string& two) {
  lists_ = {itemsOf(zero), itemsOf(one), itemsOf(two)};
  // "-" stands in front when there is no challenge, so the first item decides. With kNone for two
  // difficulties and "12" for the third, the result is true.
  return std::any_of(lists_.begin(), lists_.end(), [](const auto& l) { return l.front() != "-"; });
}

void InfoDialog::setTexts() {
  const json& t = shownTexts();
  auto set = [&](const char* name, const std::string& text, double size, std::uint32_t color) {
    auto field = EditorArt::text(*art_->content(), name);
    if (!field) return;
    rt::TextFormat f = field->defaultTextFormat();
    f.font = "Arial Unicode MS";
    f.size = size;
    f.color = color;
    // The default format applies to text set afterwards, so it has to come before setText().
    field->setDefaultTextFormat(f);
    field->setText(text);
  };
  set("title_txt", t[0].get<std::string>(), 33, 0xFFFFFF);
  set("difficulty_txt", t[1].get<std::string>() + ": " + NewHighScore::difficultyName(Settings::chosenLanguage, indi),
      29, 0x000000);
  // Replaces the shared figures that InfoElement draws from; callers refresh the list after this.
  Statistics::loadShared(std::to_string(indi));
  art_->redrawContent();
}

void InfoDialog::showStatistics() {
  art_->redrawContent();
  if (list_) list_->refresh();
}

void InfoDialog::shown() {
  if (auto* s = stage()) s->setFocus(shared_from_this());
  // The difficulty may have changed since the dialog was built or last paged, so each showing
  // starts again from the current setting.
  indi = Settings::difficultyIndex();
  // Setting the texts loads that difficulty's statistics and redraws the header.
  setTexts();
  list_->refresh();
  Lexmoor::menuStatus = "info";
  AlphaFade::to(shared_from_this(), 1, 0.1);
}

void InfoDialog::step(int by) {
  // Adding 3 keeps the remainder from going negative: from 0 a step of -1 gives 2, and from 2 a
  // step of 1 gives 0. onlineData() uses indi as an index, so it must stay within 0 to 2.
  indi = (indi + by + 3) % 3;
  setTexts();
  list_->refresh();
}

void InfoDialog::close() {
  // The event goes out only when the fade is over; OverBlur then fades the black layer behind the
  // dialog.
  AlphaFade::away(shared_from_this(), 0.1, [this] { dispatchEvent(INTERACTION); });
}

}  // namespace lexmoor
