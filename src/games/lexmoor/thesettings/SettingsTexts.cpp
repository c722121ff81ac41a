/*
 * Holds the wording of the settings dialog in seven interface languages as one constant table,
 * keyed by two-letter code. Each value is a JSON array whose entries are told apart only by
 * position, so all seven must keep the same 22 places in the same order: dropping one entry in one
 * language shifts the later texts there. The language names are one shared list, copied into each
 * array. The table is built on the first call and handed out by reference from then on.
 */
#include "games/lexmoor/thesettings/SettingsTexts.h"

namespace lexmoor {
namespace {

using nlohmann::json;

// Each language is named in itself, so the same list, at position 12, serves under each code. Its
// order is not the map's: the map sorts its keys, which puts fr before it, while here Italiano (3)
// comes before Français (4). A position in this list therefore cannot serve as a position in the
// map.
const json kLanguageNames = {"Deutsch", "English", "Español", "Italiano", "Français", "Português", "Русский"};

}  // namespace

// The map is const, so a code is looked up with find or at; operator[] does not compile on it. at
// throws std::out_of_range for a code without texts, such as "la".
const std::map<std::string, json>& settingsDialogTexts() {
  // Positions count from 0. Groups 5, 20 and 21 open with their heading, so their options start at
  // 1: in English [5][2] is "Normal". Groups 2, 12, 15 and 19 have no heading: [15][1] is "Music".
  // Texts 4, 7, 8 and 17 end in a space that is part of the text. nlohmann::json reads a brace
  // list as an object when every element is itself a two-element list starting with a string; the
  // plain strings in each list here keep them arrays.
  static const std::map<std::string, json> texts{
      {"en",
       {"Settings", "Basics", {"Previous", "Next", "Cancel", "Okay"}, "Difficulty Level", "Current Level: ",
        {"Difficulty Level Selection", "Easy", "Normal", "Hard"}, "Word List", "Selected: ", "Word List ", "Advanced",
        "Language", "Language Selection", kLanguageNames, "Timer", "Audio", {"Sound Effects", "Music"}, "Theme",
        "Current Theme: ", "Select a Theme",
        {"Oktoberfest", "Coral Reef", "Christmas", "Jungle", "Winter", "Maya", "Space", "Soccer", "Ice Hockey",
         "Chalkboard", "Swimming", "Parchment", "Beach"},
        {"Font Style", "Default", "Sans", "Serif", "Monospace"}, {"Highlighting", "Monochrome", "Colorful"}}},
      {"de",
       {"Einstellungen", "Grundlegend", {"Zurück", "Weiter", "Abbrechen", "Okay"}, "Schwierigkeitsgrad",
        "Schwierigkeitsgrad: ", {"Schwierigkeitswahl", "Einfach", "Normal", "Schwer"}, "Wortliste", "Ausgewählt: ",
        "Wähle Wortliste ", "Fortgeschritten", "Sprache", "Sprachwahl", kLanguageNames, "Stoppuhr", "Audio",
        {"Soundeffekte", "Musik"}, "Motiv", "Aktuelles Motiv: ", "Motiv auswählen",
        {"Oktoberfest", "Korallenriff", "Weihnachten", "Urwald", "Winter", "Maya", "Weltraum", "Fußball", "Eishockey",
         "Tafel", "Pool", "Schriftrolle", "Strand"},
        {"Schriftart", "Default", "Sans", "Serif", "Monospace"}, {"Markierungen", "Monochrom", "Farbig"}}},
      {"es",
       {"Ajustes", "Lo esencial", {"Atrás", "Adelante", "Cancelar", "Ok"}, "Dificultad", "Dificultad: ",
        {"Grado de dificultad", "Fácil", "Normal", "Difícil"}, "Lista de palabra", "Seleccionado: ",
        "Lista de palabra ", "Avanzado", "Idioma", "Selección de idioma", kLanguageNames, "Cronómetro", "Audio",
        {"Tonos", "Música"}, "Motivo", "Motivo actual: ", "Elegir motivo",
        {"Oktoberfest", "Arrecifes de coral", "Navidad", "Selva", "Invierno", "Maya", "Espacio", "Fútbol", "Hockey",
         "Pizarra", "Natación", "Pergamino", "Playa"},
        {"Fuente", "Predeterminado", "Sans", "Serif", "Monospace"}, {"Resaltados", "Monocromo", "En color"}}},
      {"it",
       {"Impostazioni", "Essenziali", {"Indietro", "Avanti", "Esci", "Conferma"}, "Difficoltà", "Difficoltà: ",
        {"Livello di difficoltà", "Semplice", "Normale", "Difficile"}, "Elenco di parole", "Selezionati: ",
        "Elenco di parole ", "Avanzato", "Lingua", "Selezione lingua", kLanguageNames, "Cronometro", "Audio",
        {"Effetti sonori", "Musica"}, "Disegno", "Disegno attuale: ", "Scegli il disegno",
        {"Oktoberfest", "Barriera corallina", "Natale", "Giungla", "Inverno", "Maya", "Spazio", "Calcio", "Hockey",
         "Tavola", "Nuoto", "Pergamena", "Spiaggia"},
        {"Tipo di carattere", "Default", "Sans", "Serif", "Monospace"},
        {"Evidenziazione", "Monocromatica", "A colori"}}},
      {"fr",
       {"Réglages", "Essentiels", {"Précédent", "Suivant", "Annuler", "Okay"}, "Niveau de difficulté",
        "Sélectionnée: ", {"Niveau de difficulté", "Facile", "Normal", "Difficile"}, "Liste de mots",
        "Sélectionnée: ", "Choix des mots ", "Avancées", "La langue", "Choix de langue", kLanguageNames, "Chrono",
        "Audio", {"Effets sonores", "Musique"}, "Fond d’écran", "Sélectionnée: ", "Fond d’écran",
        {"Oktoberfest", "Récifs coralliens", "Noël", "Jungle", "Hiver", "Maya", "L'espace", "Football", "Hockey",
         "Tableau", "Piscine", "Parchemin", "Plage"},
        {"Police", "Par défaut", "Sans", "Serif", "Monospace"}, {"Soulignant", "Monochromes", "En couleur"}}},
      {"pt",
       {"Configurações", "Essenciais", {"Anterior", "Próximo", "Cancelar", "OK"}, "Nível de dificuldade",
        "Nível atual: ", {"Seleção do nível", "Fácil", "Normal", "Difícil"}, "Lista de palavras", "Selecionado: ",
        "Lista de palavras ", "Avançado", "Idioma", "Escolha do idioma", kLanguageNames, "Cronômetro", "Áudio",
        {"Efeitos sonoros", "Música"}, "Desenho", "Desenho atual: ", "Escolha um desenho",
        {"Oktoberfest", "Recife de corais", "Natal", "Selva", "Winter", "Maia", "Espaço", "Futebol", "Hóquei",
         "Quadro", "Natação", "Pergaminho", "Praia"},
        {"Fontes", "Padrão", "Sans", "Serif", "Monospace"}, {"Marcadores", "Monocromático", "Colorido"}}},
      {"ru",
       {"Настройки", "Основы", {"Назад", "Вперед", "Отмена", "Хорошо"}, "Уровень сложности", "Текущий уровень: ",
        {"Выбор уровня сложности", "Простой", "Нормальный", "Сложный"}, "Список слов", "Выбрано: ", "Список слов ",
        "Расширенный", "Язык", "Выбор языка", kLanguageNames, "Таймер", "Аудио", {"звуча́ние", "Музыка"}, "Тема",
        "Текущая тема: ", "Выберите тему",
        {"Октоберфест", "Коралловый риф", "Рождество", "Джунгли", "Зима", "Майя", "Космос", "Футбол", "Хоккей",
         "Классная доска", "Плавание", "Пергамент", "Пляж"},
        {"Шрифт", "По умолчанию", "Sans", "Serif", "Monospace"}, {"Маркеры", "Монохромные", "Цветные"}}},
  };
  // The static lives until the program ends, so callers may keep the reference.
  return texts;
}

}  // namespace lexmoor
