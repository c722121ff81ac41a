// The statistics screen: its art flattened into bitmaps, its buttons, its two views.
#include <algorithm>
#include <cstdlib>

#include "common/ui/AlphaFade.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "games/lexmoor/statistics/StasiElement.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/lexmoor/statistics/TwoFrameDialogArt.h"
#include "runtime/display/Stage.h"

namespace lexmoor {
using nlohmann::json;

// The json initializer becomes an object because each entry is a pair that starts with a string,
// while a language's list of plain strings stays an array. The texts are read by position
// (setTexts() takes 0 and 1), so a new text must go to the same index in every language.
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

// The order matters: art_ comes first because it holds the places the buttons are put at, the
// texts come before setTexts(), and the row before the list made around it. instance_ is set
// before getOnlineStats(), whose answer finds the dialog through it.
Statistics::Statistics(Lexmoor& controller) : controller_(controller) {
  setName("statistics");
  instance_ = this;
  StasiElement::stasi = this;
  art_ = std::make_unique<TwoFrameDialogArt>(*this, "Statistics",
                                             std::vector<std::string>{"prev_mc", "next_mc", "back_mc", "global_mc", "local_mc"});
  prev_ = art_->button<NewButton>(*this, "prev_mc");
  next_ = art_->button<NewButton>(*this, "next_mc");
  global_ = art_->button<NewButton>(*this, "global_mc");
  local_ = art_->button<NewButton>(*this, "local_mc");
  back_ = art_->button<BackButton>(*this, "back_mc");
  prev_->setConfiguration(false, NewButton::PreviousPage);
  next_->setConfiguration(false, NewButton::NextPage);
  global_->setConfiguration(false, NewButton::GlobalList);
  local_->setConfiguration(false, NewButton::LocalList);
  global_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showGlobal(); });
  local_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showLocal(); });
  // The local view is the first one shown, so its button has nothing to do yet; the global button
  // waits until an answer has brought the global figures.
  global_->deactivate();
  local_->deactivate();
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });

  statDialogTexts = inLanguage(texts(), Settings::chosenLanguage);
  setTexts();
  addEventListener("addedToStage", [this](rt::Event&) { shown(); });
  // Bound to leaving the stage and not to the back button, so removal by another way resumes too.
  addEventListener("removedFromStage", [this](rt::Event&) { StopwatchAccess::resume(controller_); });
  setAlpha(0);
  next_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(1); });
  prev_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { step(-1); });

  // The preferred difficulty is read only now, so showStatistics() below writes the header a
  // second time.
  loadPreferredDifficulty();
  row_ = std::make_shared<StasiElement>(TwoFrameDialogArt::kRowWidth);
  list_ = art_->list(*this, row_);
  showStatistics();
  lastGlobalLoad_ = dayKey();
  getOnlineStats();
}

// A later dialog may have taken over these pointers, so each is cleared only while it still points
// here.
Statistics::~Statistics() {
  if (instance_ == this) instance_ = nullptr;
  if (StasiElement::stasi == this) StasiElement::stasi = nullptr;
}

void Statistics::setTexts() {
  const auto& t = statDialogTexts;
  art_->setHeader(t[0].get<std::string>(),
                  t[1].get<std::string>() + ": " + NewHighScore::difficultyName(Settings::chosenLanguage, indi));
}

// Puts indi back to the difficulty in the settings, dropping any paging done with step(), and
// loads the figures under that index as text, such as "1".
void Statistics::loadPreferredDifficulty() {
  indi = Settings::difficultyIndex();
  loadShared(std::to_string(indi));
}

// Shows what is already loaded, so indi and its figures must be set before the call.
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
    // No answer has come so far, so the figures are asked for again; whichever answer arrives
    // fills the same records.
    getOnlineStats();
  }
  loadPreferredDifficulty();
  showStatistics();
  Lexmoor::menuStatus = "statistics";
  AlphaFade::to(shared_from_this(), 1, 0.1);
}

// Adding 3 keeps the remainder from going negative: from 0, a step of -1 gives (0 - 1 + 3) % 3 =
// 2, and from 2, a step of 1 gives 6 % 3 = 0. The view, local or global, stays as it is.
void Statistics::step(int by) {
  indi = (indi + by + 3) % 3;
  loadShared(std::to_string(indi));
  list_->overrideScollY(0);
  showStatistics();
}

// Keeps the difficulty being looked at and loads nothing, as one answer brings the global records
// of all three difficulties.
void Statistics::showGlobal() {
  online = true;
  list_->overrideScollY(0);
  showStatistics();
  local_->activate();
  global_->deactivate();
}

// Unlike showGlobal(), this goes back to the preferred difficulty, so a page turned in the global
// view is not kept.
void Statistics::showLocal() {
  online = false;
  loadPreferredDifficulty();
  list_->overrideScollY(0);
  showStatistics();
  local_->deactivate();
  // Without loaded figures the global button stays off; the answer to getOnlineStats() turns it
  // on.
  if (onlineLoaded) global_->activate();
}

void Statistics::close() {
  AlphaFade::away(shared_from_this(), 0.1, [this] { controller_.mainScreen(); });
}

}  // namespace lexmoor
