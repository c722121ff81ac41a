#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/net/URLVariables.h"

namespace rt {
class BitmapData;
class SharedObject;
}  // namespace rt

namespace lexmoor {

class FacebookElement;
class ScoreServerRequest;
class ScrollBox;
class TournamentOwner;

// One list of the weekly tournament: the player's and the friends' standings in one
// difficulty, this week or last week. It writes the player's scores (or keeps one until the
// player and the friends are known), reads and sorts the standings and reports a new podium
// place of last week. Events: "scoreDone" after a write was answered or failed, "loaded" after
// a readable answer was applied.
class FacebookScrollScreen : public rt::Sprite {
 public:
  static constexpr const char* SCORE_DONE = "scoreDone";
  static constexpr const char* LOADED = "loaded";
  static constexpr const char* objname = "lexmoorVantorMax";
  // Between the friends' ids of a written score.
  static constexpr const char* kFriendSeparator = "\xCB\xBD";  // U+02FD

  struct Entry {
    std::string score;     // raw, as the server gave it; "0" for none
    std::string facebook;  // the social-network id
    std::string name;      // from the profile or the friends, never from the server
    std::string time;      // "83.4s", or "-" for none
  };
  struct Pending {
    double score = 0;
    std::string time;
  };

  // Loaded pictures by user id, for the run.
  static inline std::map<std::string, std::shared_ptr<rt::BitmapData>> icons;
  // The one touch list of all tournament lists and its pool of rows; built by the first list
  // that is shown.
  static std::shared_ptr<ScrollBox> widget();
  static const std::vector<std::shared_ptr<FacebookElement>>& rows();
  // Drops the widget, its rows and the pictures (a new run in tests).
  static void forgetShared();

  FacebookScrollScreen(TournamentOwner* owner, double width, double height, int difficulty);
  ~FacebookScrollScreen() override;

  // Sends the score, or keeps it as this difficulty's pending score while the player or the
  // friends are not known yet (a newer one replaces it).
  void addScore(double score, const std::string& time);
  // Sends the pending score; it stays stored until the write is answered.
  bool submitPending();
  void loadScores(bool lastWeek = false);
  // Applies a read answer: everyone's entry, sorted, and last week's place.
  void applyAnswer(const rt::URLVariables& answer);
  void markNotLoaded() { loaded_ = false; }
  void setOwner(TournamentOwner* owner) { owner_ = owner; }
  void setArea(double width, double height) { width_ = width, height_ = height; }

  const std::vector<Entry>& list() const { return list_; }
  bool loaded() const { return loaded_; }
  int diffi() const { return diffi_; }
  int maxPuzzles() const { return static_cast<int>(list_.size()); }
  std::optional<Pending> pending() const;

  // The parameter texts of the two requests, as they would go now.
  static std::string writeText(int difficulty, double score, const std::string& time);
  static std::string readText(int difficulty, bool lastWeek);
  // Descending by score; of equal highest scores the one at the lowest position comes first.
  static void sortEntries(std::vector<Entry>& entries);
  // "83.4s" from "83.4", whole seconds from 1000 on; "-" when it is no number.
  static std::string timeText(const std::string& seconds);
  // The 1-based place of the player in a sorted last-week list that counts for the prompt:
  // first or second with a score, a first place only with a scoring rival.
  static std::optional<int> podiumPlace(const std::vector<Entry>& sorted, const std::string& ownId);

 private:
  struct Write;
  void attach();
  void send(double score, const std::string& time, bool fromPending);
  void failRead();

  TournamentOwner* owner_;
  int diffi_;
  double width_, height_;
  std::vector<Entry> list_;
  bool loaded_ = false;
  std::shared_ptr<rt::SharedObject> facebookscorewaiting_;
  std::shared_ptr<rt::SharedObject> lastTournaments_;
  std::vector<std::shared_ptr<Write>> writes_;
  std::shared_ptr<ScoreServerRequest> read_;
  std::shared_ptr<ScoreServerRequest> retiredRead_;  // a replaced read may still be dispatching
};

}  // namespace lexmoor
