#include "facebookScore/NewHighScore.h"

namespace lexmoor {

const nlohmann::json NewHighScore::dialogTexts = {
    {"de",
     {"High Scores", {"Lokal", "Online"}, {"Spieler", "Score", "Zeit"}, "Lokal", "Online 24Std",
      {"Einfach", "Normal", "Schwer"},
      {"Wettbewerb", "Tag", "Tage", "Min", "Gewinner der letzten Woche"},
      {"Nicht genügend Facebookrechte erlaubt.", "Facebook nicht verfügbar", "Lade Daten..."}}},
    {"en",
     {"High Scores", {"Local", "Online"}, {"Player", "Score", "Time"}, "Local", "Online 24hrs",
      {"Easy", "Normal", "Hard"},
      {"Tournament", "day", "days", "min", "Winners of last week"},
      {"The required permissions are not granted.", "No connection to Facebook", "Loading..."}}},
    {"es",
     {"Puntuaciones", {"Local", "Online"}, {"Jugador", "Score", "Tiempo"}, "Local", "Online 24hrs",
      {"Fácil", "Normal", "Difícil"},
      {"Torneo", "día", "días", "min", "Ganadores de la semana pasada"},
      {"No se conceden los permisos necesarios.", "No hay conexión a Facebook", "Cargando..."}}},
    {"it",
     {"Punteggi", {"Locale", "Online"}, {"Giocatore", "Score", "Tempo"}, "Locale", "Online 24 ore",
      {"Semplice", "Normale", "Difficile"},
      {"Torneo", "giorno", "giorni", "min", "Vincitori della scorsa settimana"},
      {"Le autorizzazioni richieste non sono concesse", "Nessuna connessione Facebook", "Caricamento dati"}}},
    {"fr",
     {"High Scores", {"Local", "Online"}, {"Joueurs", "Score", "Temps"}, "Local", "Online 24h",
      {"Facile", "Normal", "Difficile"},
      {"Tournoi", "jour", "jours", "min", "Gagnants de la semaine dernière"},
      {"Les autorisations requises ne sont pas accordées.", "Aucune connexion Facebook", "Chargement des données"}}},
    {"pt",
     {"Pontuações", {"Local", "On-line"}, {"Jogador", "Escore", "Tempo"}, "Local", "24 horas on-line",
      {"Fácil", "Normal", "Difícil"},
      {"Torneio", "dia", "dias", "min", "Vencedores da semana passada"},
      {"As permissões necessárias não foram concedidas", "O Facebook não está conectado", "Carregamento de dados"}}},
    {"ru",
     {"Результаты", {"Местные", "Онлайн"}, {"Игрок", "Счёт", "Время"}, "Местные", "Онлайн 24 часа",
      {"Простой", "Нормальный", "Сложный"},
      {"Турнир", "день", "дни", "мин", "Победители на прошлой неделе"},
      {"Необходимые разрешения не предоставлены", "Facebook не подключен", "Загрузка данных"}}},
};

std::string NewHighScore::difficultyName(const std::string& language, int difficulty) {
  const auto& texts = dialogTexts.contains(language) ? dialogTexts[language] : dialogTexts["en"];
  return difficulty >= 0 && difficulty < difficulties ? texts[5][difficulty].get<std::string>() : std::string();
}

NewHighScore::NewHighScore(Lexmoor& controller) : controller_(controller) { setName("highScore"); }

// Last week's tournament list is loaded by the tournament panel, which is not here yet.
void NewHighScore::loadOldIfPossible() {}

void NewHighScore::add(const std::string&, double, double, double) {}

}  // namespace lexmoor
