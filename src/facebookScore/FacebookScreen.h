#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"
#include "runtime/net/URLLoader.h"
#include "runtime/time/Timer.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
}  // namespace rt

namespace lexmoor {

class FacebookScrollScreen;
class TournamentOwner;

// The weekly friends' tournament panel: this week with its countdown, or last week's winners,
// one list per difficulty. Its statics hold the player's social identity for the whole run.
// Event "allScrollsLoaded" each time a list is loaded while all three are.
class FacebookScreen : public rt::Sprite {
 public:
  static constexpr const char* ALL_SCROLLS_LOADED = "allScrollsLoaded";
  // The lists sit this far below the panel's origin, under its header.
  static constexpr double kListTop = 56;

  // The logged-in player [id, name], null while no profile is known.
  static inline nlohmann::json me;
  // The id and the name of me; empty while no profile is known.
  static std::string myId();
  static std::string myName();
  // [id, name] per friend, null until the first friends answer of the run.
  static inline nlohmann::json friends;
  // Whole minutes until this week's tournament ends; -2 no value yet, -1 just run out.
  static inline int timeLeft = -2;
  // Until the first friends answer of the run, which asks for the profile.
  static inline bool firstRun = true;

  explicit FacebookScreen(bool old = false);
  ~FacebookScreen() override;

  void init(double width, double height, TournamentOwner* owner);
  void refreshLanguage();
  // Asks the score server how long this week's tournament runs; a running ask is dropped.
  void refreshTimer();
  // The countdown, the friends, the profile, waiting scores and the three lists.
  void loadAllData();
  // A finished puzzle's score for this week's list of that difficulty.
  void addScore(int difficulty, double score, const std::string& time);
  // Attaches the list of the difficulty shown, or of the next one that is loaded.
  bool showScoresNew();
  void reset();
  // One countdown step (the 60 s timer runs it).
  void countdownStep();

  bool old() const { return old_; }
  FacebookScrollScreen& list(int difficulty) { return *lists_.at(difficulty); }
  // What the countdown field shows now.
  std::string countdownLabel() const;
  // The editor texts, off the display: the bitmap shows them.
  const rt::MovieClip& art() const { return *art_; }

  // "2 days 0 min"; "-" for -1 and below.
  static std::string countdownText(int minutesLeft, const std::string& language);
  // An entry of the score screens' text table in the interface language.
  static std::string text(int entry, int index = -1);
  // The profile kept from an earlier run: only an id and a name are taken, and kept.
  static void loadProfile();
  static void storeProfile(const std::string& id, const std::string& name);

 private:
  void profileArrived(const nlohmann::json& answer);
  void submitPendingThenLoad();
  void loadLists();
  void failFriends();
  void message(std::optional<std::string> text);

  void redraw();
  void stopListeningForActivation();

  bool old_;
  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::BitmapData> pixels_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  bool initialised_ = false;
  TournamentOwner* owner_ = nullptr;
  std::array<std::shared_ptr<FacebookScrollScreen>, 3> lists_;
  bool shown_ = false;
  rt::URLLoader timeRequest_;
  rt::Timer countdown_{60000, 0};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int loadGeneration_ = 0;
  rt::ListenerId activation_ = 0;
};

}  // namespace lexmoor
