// The statistics screen: its art flattened into bitmaps, its buttons, its two views.
#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "games/lexmoor/statistics/StasiElement.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace lexmoor {
namespace {
using nlohmann::json;
constexpr double kScale = 1.5;
constexpr double kRowWidth = 700;
// The list runs from 160 below the art's top to 10 above its bottom.
constexpr double kListTop = 160, kListBottomMargin = 200;

// The field's own format from the art (its alignment), in the screen's face, size and colour.
rt::TextFormat format(const rt::TextField& field, double size, std::uint32_t color) {
  rt::TextFormat f = field.defaultTextFormat();
  f.font = "Arial Unicode MS";
  f.size = size;
  f.color = color;
  return f;
}

// A button standing where the art's placeholder stands, at the placeholder's scale.
template <typename Button>
std::shared_ptr<Button> buttonAt(rt::DisplayObjectContainer& parent, const std::shared_ptr<rt::DisplayObject>& place) {
  auto button = std::make_shared<Button>();
  if (place) {
    button->setX(place->x());
    button->setY(place->y());
    button->setScaleX(place->scaleX());
    button->setScaleY(place->scaleY());
    button->setName(place->name());
  }
  parent.addChild(button);
  return button;
}
}  // namespace

const json& Statistics::texts() {
  static const json table = {
      {"en", {"Statistics", "Difficulty", "Average time", "Best time", "Number of words found", "Puzzles started",
              "Puzzles finished", "Completion", "Recent times", "Words weekly", "Finished puzzles weekly",
              "Average best time", "Words daily", "Solved puzzles daily"}},
      {"de", {"Statistik", "Schwierigkeitsgrad", "Durchschnittszeit", "Bestzeit", "Anzahl gefundener Wörter",
              "Puzzles begonnen", "Puzzles beendet", "Vollendungsrate", "Kürzliche Zeiten",
              "Anzahl Wörter (wöchentlich)", "Puzzles beendet (wöchentlich)", "Durchschnittliche Bestzeit",
              "Täglich gefundene Wörter", "Puzzles beendet (täglich)"}},
      {"fr", {"Statistiques", "Difficulté", "Durée moyenne", "Meilleur temps", "Nombre de mots trouvés",
              "Puzzle commencé", "Puzzle terminé", "Taux d'achèvement", "Derniers temps",
              "Nombre de mots hebdomadaire", "Puzzle hebdomadaire terminé", "Meilleur temps moyen",
              "Mots quotidiennement trouvés", "Puzzle du jour terminé"}},
      {"es", {"Estadística", "Dificultad", "Tiempo promedio", "Mejor tiempo", "Número de palabras encontradas",
              "Rompecabezas comenzados", "Rompecabezas completados", "Tasa de finalización ", "Tiempos recientes",
              "Número semanal de las palabras", "Rompecabezas terminado semanalmente", "Mejor tiempo promedio",
              "Palabras diarias encontradas", "Rompecabezas terminados diariamente"}},
      {"it", {"Statistica", "Difficoltà", "Tempo medio", "Miglior tempo", "Numero di parole trovate",
              "Rompicapo iniziato", "Rompicapo completato", "Percentuale di completamento ", "Tempi recenti",
              "Numero settimanale di parole", "Rompicapi settimanali completati", "Miglior tempo medio",
              "Parole giornaliere trovate", "Rompicapi quotidiani completati"}},
      {"pt", {"Estatísticas", "Dificuldade", "Média de tempo", "Melhor tempo", "Número de palavras encontradas",
              "Quebra-cabeças iniciados", "Quebra-cabeças concluídos", "Taxa de conclusão", "Resultados recentes",
              "Número semanal de palavras", "Quebra-cabeças concluídos semanalmente", "Média de melhor tempo",
              "Palavras encontradas diariamente", "Quebra-cabeças concluídos diariamente"}},
      {"ru", {"Статистика", "Cложности", "Среднее время", "Лучшее время", "Количество найденных слов",
              "Игра началась", "Игра завершена", "Скорость завершения", "Наименьшее время",
              "Еженедельное количество слов", "Еженедельное количество завершенных игр", "Среднее лучшее время",
              "Слова, найденные за день", "Игры, завершенные за день"}},
  };
  return table;
}

Statistics::Statistics(Lexmoor& controller) : controller_(controller) {
  setName("statistics");
  instance_ = this;
  StasiElement::stasi = this;
  auto art = rt::Symbols::create("Statistics");
  art->gotoAndStop(LexmoorMain::isIPHONE5 ? 2 : 1);
  // Both frames' children exist; those of the frame not shown are hidden.
  const auto first = art->getChildByName("mycontent");
  const std::string suffix = first && first->visible() ? "" : "2";
  content_ = EditorArt::clip(*art, "mycontent" + suffix);
  auto place = [&](const char* name) { return art->getChildByName(name + suffix); };
  const auto prevPlace = place("prev_mc"), nextPlace = place("next_mc"), backPlace = place("back_mc"),
             globalPlace = place("global_mc"), localPlace = place("local_mc");
  flatten(*art);
  prev_ = buttonAt<NewButton>(*this, prevPlace);
  next_ = buttonAt<NewButton>(*this, nextPlace);
  global_ = buttonAt<NewButton>(*this, globalPlace);
  local_ = buttonAt<NewButton>(*this, localPlace);
  back_ = buttonAt<BackButton>(*this, backPlace);
  prev_->setConfiguration(false, NewButton::PreviousPage);
  next_->setConfiguration(false, NewButton::NextPage);
  global_->setConfiguration(false, NewButton::GlobalList);
  local_->setConfiguration(false, NewButton::LocalList);
  global_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showGlobal(); });
  local_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showLocal(); });
  global_->deactivate();
  local_->deactivate();
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });

  statDialogTexts = texts().contains(Settings::chosenLanguage) ? texts()[Settings::chosenLanguage] : texts()["en"];
  setTexts();
  addEventListener("addedToStage", [this](rt::Event&) { shown(); });
  addEventListener("removedFromStage", [this](rt::Event&) { StopwatchAccess::resume(controller_); });
  setAlpha(0);
  next_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(1); });
  prev_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(-1); });

  indi = std::clamp(std::atoi(Settings::difficulty.c_str()), 0, 2);
  loadShared(std::to_string(indi));
  row_ = std::make_shared<StasiElement>(controller_, kRowWidth);
  const double listHeight = std::max(100.0, background_->height() - kListBottomMargin);
  list_ = std::make_shared<ScrollBox>(ScrollRenderer::Rows{row_}, 1, kRowWidth, listHeight * kScale, false);
  list_->setScaleX(1 / kScale);
  list_->setScaleY(1 / kScale);
  list_->setX(background_->x() + 10 + 23);
  list_->setY(background_->y() + 10 + kListTop);
  addChildAt(list_, 1);
  showStatistics();
  lastGlobalLoad_ = dayKey();
  getOnlineStats();
}

Statistics::~Statistics() {
  if (instance_ == this) instance_ = nullptr;
  if (StasiElement::stasi == this) StasiElement::stasi = nullptr;
}

// The art lies around the origin: everything but the buttons and the texts is drawn once into
// one background bitmap, the texts into their own, both shown scaled back.
void Statistics::flatten(rt::MovieClip& art) {
  auto holder = std::make_shared<rt::Sprite>();
  std::vector<std::shared_ptr<rt::DisplayObject>> children(art.children().begin(), art.children().end());
  for (const auto& child : children) {
    const auto& n = child->name();
    const bool button = n.starts_with("prev_mc") || n.starts_with("next_mc") || n.starts_with("back_mc") ||
                        n.starts_with("global_mc") || n.starts_with("local_mc");
    art.removeChild(child);
    if (!button && child != content_ && child->visible()) holder->addChild(child);
  }
  const auto box = holder->getBounds(holder.get());
  auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * box.width + 40)),
                                                 static_cast<int>(std::ceil(kScale * box.height + 40)), true, 0);
  pixels->draw(*holder, rt::Matrix(kScale, 0, 0, kScale, kScale * (10 - box.x), kScale * (10 - box.y)), nullptr,
               rt::StageQuality::Best);
  background_ = std::make_shared<rt::Bitmap>(pixels, true);
  background_->setScaleX(1 / kScale);
  background_->setScaleY(1 / kScale);
  background_->setX(box.x - 10);
  background_->setY(box.y - 10);
  addChildAt(background_, 0);

  const auto contentBox = content_->getBounds(content_.get());
  contentPixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * contentBox.width + 25)),
                                                    static_cast<int>(std::ceil(kScale * contentBox.height + 20)), true, 0);
  contentBitmap_ = std::make_shared<rt::Bitmap>(contentPixels_, true);
  contentBitmap_->setScaleX(1 / kScale);
  contentBitmap_->setScaleY(1 / kScale);
  contentX_ = content_->x() + contentBox.x - 10;
  contentY_ = content_->y() + contentBox.y - 10;
  contentBitmap_->setX(contentX_);
  contentBitmap_->setY(contentY_);
  addChild(contentBitmap_);
}

void Statistics::setTexts() {
  const auto& t = statDialogTexts;
  if (auto title = EditorArt::text(*content_, "title_txt")) {
    title->setDefaultTextFormat(format(*title, 33, 0xFFFFFF));
    title->setText(t[0].get<std::string>());
  }
  if (auto difficulty = EditorArt::text(*content_, "difficulty_txt")) {
    difficulty->setDefaultTextFormat(format(*difficulty, 29, 0x000000));
    difficulty->setText(t[1].get<std::string>() + ": " + NewHighScore::difficultyName(Settings::chosenLanguage, indi));
  }
  const auto box = content_->getBounds(content_.get());
  contentPixels_->fillRect({0, 0, double(contentPixels_->width()), double(contentPixels_->height())}, 0);
  contentPixels_->draw(*content_, rt::Matrix(kScale, 0, 0, kScale, kScale * (10 - box.x), kScale * (10 - box.y)),
                       nullptr, rt::StageQuality::Best);
  contentBitmap_->invalidate();
}

void Statistics::showStatistics() {
  setTexts();
  if (list_) list_->refresh();
}

void Statistics::shown() {
  // Stopping the stopwatch is asked for and does nothing: a running puzzle's time goes on.
  if (auto* s = stage()) s->setFocus(shared_from_this());
  if (dayKey() != lastGlobalLoad_) {
    global_->deactivate();
    online = false;
    onlineLoaded = false;
    getOnlineStats();
  } else if (!onlineLoaded) {
    getOnlineStats();
  }
  indi = std::clamp(std::atoi(Settings::difficulty.c_str()), 0, 2);
  loadShared(std::to_string(indi));
  showStatistics();
  Lexmoor::menuStatus = "statistics";
  AlphaFade::to(shared_from_this(), 1, 0.1);
}

void Statistics::step(int by) {
  indi = (indi + by + 3) % 3;
  loadShared(std::to_string(indi));
  list_->overrideScollY(0);
  showStatistics();
}

void Statistics::showGlobal() {
  online = true;
  list_->overrideScollY(0);
  showStatistics();
  local_->activate();
  global_->deactivate();
}

void Statistics::showLocal() {
  online = false;
  indi = std::clamp(std::atoi(Settings::difficulty.c_str()), 0, 2);
  loadShared(std::to_string(indi));
  list_->overrideScollY(0);
  showStatistics();
  local_->deactivate();
  if (onlineLoaded) global_->activate();
}

void Statistics::close() {
  std::weak_ptr<rt::DisplayObject> weak = shared_from_this();
  AlphaFade::to(shared_from_this(), 0, 0.1, [this, weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto* p = parent()) p->removeChild(this);
    controller_.mainScreen();
  });
}

}  // namespace lexmoor
