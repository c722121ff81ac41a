/*
 * Asks for a store rating and remembers the answer in a local shared object. The answer is a
 * static JSON array common to all instances: initCheck() loads it, isRated() looks at its first
 * element, and accept() sets that element and stores the array. Dismissing stores nothing, and
 * both answers end in closed(), which goes to the main screen.
 */
#include "games/lexmoor/RateScreen.h"

#include "games/lexmoor/Lexmoor.h"
#include "runtime/config/Config.h"
#include "runtime/net/NavigateToURL.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor {

namespace {
constexpr const char* kStoreName = "isRating";

// At namespace scope because the base class keeps a reference to it. The four strings follow the
// order of Texts; swapping the last two would mislabel the buttons.
const std::map<std::string, QuestionDialog::Texts> dialogTexts{
    {"de",
     {"Rating der App",
      "Bitte bewerte dieses Spiel in Google Play Store. Danach wird diese Meldung nicht mehr angezeigt werden. Vielen "
      "Dank!",
      "Abbruch", "Bewerten"}},
    {"en",
     {"Rating of the App",
      "Please rate this game on Google Play. After you did so this message will no longer show up. Thanks so much!",
      "Cancel", "Rate"}},
    {"es",
     {"Puntuación de la aplicación",
      "Por favor, califica este juego en Google Play.. A partir de entonces, ya no se mostrará este mensaje. ¡Muchas "
      "gracias!",
      "Cancelar", "Puntuar"}},
    {"it",
     {"Valutazione dell’applicazione",
      "Valuta questo gioco su Google Play. Successivamente questo messaggio non sarà più visualizzato. Molte grazie!",
      "Esci", "Valutazione"}},
    {"fr",
     {"Rating de l’App",
      "S'il te plaît note ce jeu sur Google Play. Par la suite, ce message n'apparaîtra plus. Merci !", "Ignorer",
      "Evaluer"}},
    {"pt",
     {"Avaliação do aplicativo",
      "Por favor, avalie o jogo no Google Play. Depois disso, esta mensagem não aparecerá mais. Muito obrigado!",
      "Cancelar", "Avaliar"}},
    {"ru",
     {"Рейтинг приложения",
      "Пожалуйста, оцени эту игру на Google Play. И это сообщение перестанет появляться на экране. Большое спасибо!",
      "Отмена", "Оценить"}},
};
}  // namespace

RateScreen::RateScreen(Lexmoor& sp) : QuestionDialog(sp, "RateScreen", dialogTexts, "rateScreen") {
  setName("rateScreen");
}

// A missing or non-array state falls back to [false], meaning not rated.
void RateScreen::initCheck() {
  auto store = rt::SharedObject::getLocal(kStoreName);
  auto it = store->data.find("state");
  rated_ = it != store->data.end() && it->is_array() ? *it : nlohmann::json::array({false});
}

// Tolerates odd stored content: [] and ["yes"] both count as not rated, [true] as rated.
bool RateScreen::isRated() {
  if (rated_.empty()) return false;
  const auto& first = rated_[0];
  return first.is_boolean() && first.get<bool>();
}

// Opening the page already counts as rated; no result comes back from the store.
void RateScreen::accept() {
  rt::navigateToURL(rt::Config::instance().get("ratingPage"), "_blank");
  // A stored [] passes initCheck(), so the array can be empty here.
  if (rated_.empty()) rated_.push_back(true);
  rated_[0] = true;
  auto store = rt::SharedObject::getLocal(kStoreName);
  store->setState(rated_);
  fadeOut();
}

void RateScreen::closed() { sp_.mainScreen(); }

}  // namespace lexmoor
