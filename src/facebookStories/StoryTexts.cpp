/*
 * Holds the wording of both share prompts as one row of six strings per language code. StoryPrompt
 * picks a row by the interface language and reads it by position, joining [1], the number and [2]
 * into the message and putting [4] and [5] on the buttons. A new language therefore needs a row in
 * both tables, a matching window in the art and an entry in StoryPrompt's language list. The maps
 * are filled during static initialisation, so no prompt may be built from another file's static
 * initialiser.
 */
#include "facebookStories/StoryPrompt.h"

namespace lexmoor {

// The pieces are joined without any separator, so the spaces at their inner ends belong to the
// sentence: "global top " + "10.1k" + "." reads "global top 10.1k.". The number arrives already
// formatted by makeMoneyString().
const StoryPrompt::Texts ScoreStory::dialogTexts = {
    {"de",
     {"Erfolg!", "Du hast eine hohe Punktzahl erreicht und hast es somit in die globalen top ", " geschafft.",
      "Möchtest Du diese super Errungenschaft auf Facebook teilen?", "Ja", "Nein"}},
    {"en",
     {"Success!", "You achieved a high score and made it into the global top ", ".",
      "Do you like to share this great story on Facebook?", "Yes", "No"}},
    {"es",
     {"¡Éxito!", "Has alcanzado una puntuación alta y con ello te situaste entre los mejores ", " del mundo. ",
      "¿Quieres compartir este superlogro en Facebook?", "Sí", "No"}},
    {"it",
     {"Evviva!", "Hai raggiunto un punteggio alto e quindi sei entrato nella classifica top ", " globale.",
      "Desideri condividere questo grande risultato su Facebook?", "Sì", "No"}},
    {"fr",
     {"Bonne chance! ", "Tu as atteint un score élevé qui t’ a permis de compter parmi le top ", " mondial.",
      "Souhaites-tu partager cette grande réalisation sur Facebook? ", "Oui", "Non"}},
    {"pt",
     {"Sucesso!", "Você alcançou uma pontuação alta e, desta forma conseguiu entrar para os top ", " do mundo",
      "Quer compartilhar esta grande conquista no Facebook?", "Sim", "Não"}},
    {"ru",
     {"Поздравляем! ", "Ты набрал/а высокий балл и вошел/ла в число ", " лучших игроков мира.",
      "Хочешь поделиться своим достижением на Facebook?", "Да", "Нет"}},
};

// The number here is a bare 1, 2 or 3, and the ordinal sign is part of the text after it. That is
// why the Italian, Portuguese, Spanish, French and Russian endings start without a space: "Sei
// arrivato al " + "2" + "° posto" gives "2° posto".
const StoryPrompt::Texts TournamentStory::dialogTexts = {
    {"de",
     {"Erfolg!", "Du hast es auf Platz ", "  im letzten wöchentlichen Wettbewerb geschafft.",
      "Möchtest Du diese super Errungenschaft auf Facebook teilen?", "Ja", "Nein"}},
    {"en",
     {"Success!", "You made it to # ", " in the last weekly tournament.",
      "Do you like to share this great story on Facebook?", "Yes", "No"}},
    {"es",
     {"¡Éxito!", "Has llegado al ", ". puesto en la competencia semanal.",
      "¿Quieres compartir este superlogro en Facebook?", "Sí", "No"}},
    {"it",
     {"Evviva!", "Sei arrivato al ", "° posto nella competizione settimanale.",
      "Desideri condividere questo grande risultato su Facebook?", "Sì", "No"}},
    {"fr",
     {"Bonne chance!", "Tu as atteint la ", ". place du concours hebdomadaire.",
      "Souhaites-tu partager cette grande réalisation sur Facebook?", "Oui", "Non"}},
    {"pt",
     {"Sucesso!", "Você chegou ao ", "º lugar na competição semanal.",
      "Quer partilhar esta grande conquista no Facebook?", "Sim", "Não"}},
    {"ru",
     {"Поздравляем!", "Ты занял/а ", "-е место в еженедельном конкурсе.",
      "Хочешь поделиться своим достижением на Facebook?", "Да", "Нет"}},
};

}  // namespace lexmoor
