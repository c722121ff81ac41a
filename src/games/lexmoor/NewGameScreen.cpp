#include "games/lexmoor/NewGameScreen.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/over/StopwatchAccess.h"

namespace lexmoor {

namespace {
const std::map<std::string, QuestionDialog::Texts> dialogTexts{
    {"de",
     {"Neues Spiel", "Willst Du wirklich ein neues Spiel starten? (Das aktuelle Spiel wird damit abgebrochen)", "Nein",
      "Ja"}},
    {"en", {"New Game", "Do you really like to start a new game? (The present one will be cancelled)", "No", "Yes"}},
    {"es",
     {"Nuevo juego", "¿Realmente quieres empezar un nuevo juego? (El actual se cancelará) ", "No", "Sí"}},
    {"it",
     {"Nuovo gioco", "Vuoi davvero iniziare una nuova partita? (Quella in corso sarà annullata)", "No", "Sì"}},
    {"fr",
     {"Nouveau Jeu", "Souhaites-tu vraiment commencer un nouveau jeu? (La partie en cours sera annulée)", "Non",
      "Oui"}},
    {"pt",
     {"Novo jogo", "Você realmente gostaria de começar um novo jogo? (O atual será cancelado)", "Não", "Sim"}},
    {"ru",
     {"Новая игра", "Ты действительно хочешь начать новую игру? (Текущая игра будет отменена)", "Нет", "Да"}},
};
}  // namespace

NewGameScreen::NewGameScreen(Lexmoor& sp) : QuestionDialog(sp, "NewGameScreen", dialogTexts, "newgameScreen") {
  setName("newGameScreen");
}

void NewGameScreen::accept() {
  // A second tap while the dialog fades must not build a second puzzle.
  if (answered_) return;
  answered_ = true;
  sp_.replay();
  fadeOut();
}

void NewGameScreen::left() { StopwatchAccess::resume(sp_); }

void NewGameScreen::closed() {
  // After Yes the new puzzle's state stands; leave it and the dimmer to the controller.
  if (Lexmoor::menuStatus == "newgameScreen") sp_.mainScreen();
}

}  // namespace lexmoor
