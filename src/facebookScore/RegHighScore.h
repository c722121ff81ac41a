#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "facebookScore/ScoreRequests.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class SharedObject;
class Timer;
class URLVariables;
}  // namespace rt

namespace lexmoor {

class HiscoreElement;
class HiscoreElementMarked;
class Lexmoor;
class NewHighScore;
class ScoreServerRequest;
class ScrollBox;

// One high-score page of the dialog, one per difficulty: the stored local list, the score
// server's list of the last 24 hours with the handshake all its requests rest on, the score
// writes, the shared list of rows and the banner with the player's own entry.
class RegHighScore : public rt::Sprite {
 public:
  // The identifier the handshake yields; none until a handshake (or a saved one) gave it.
  static inline std::optional<std::string> ip;
  // The handshake code; none while no handshake holds (never sent itself).
  static inline std::optional<std::string> tt;
  static inline nlohmann::json lastDD;  // [code, identifier] last taken over or received
  static inline bool reset = false;     // this run takes no saved handshake over
  static inline std::shared_ptr<ScrollBox> scrollBox;
  static inline std::vector<std::shared_ptr<HiscoreElement>> rows;

  static constexpr const char* kEdition = "lexmoorVantor";
  static constexpr int kMarkerVersion = 5;
  static constexpr std::size_t kKeptLocal = 100;
  static constexpr int kRows = 42;
  // A server that keeps refusing the handshake is asked again after growing pauses, and after
  // kMaxRetries pauses in a row only when the dialog is shown again.
  static constexpr double kFirstRetryMs = 1000, kLongestRetryMs = 300000;
  static constexpr int kMaxRetries = 10;
  static constexpr std::size_t kMaxPending = 20;

  // Between the first and the second "o" of the handshake code, or after the only one.
  static std::optional<std::string> identifierOf(const std::string& code);
  static std::string listProof(const std::string& code, const std::string& objname);
  static std::string writeProof(const std::string& code, const std::string& score, const std::string& objname);
  // Highest score first; of equal scores the one nearest the front is taken first.
  static void sortList(nlohmann::json& list);
  // Entries [name, score, 0, time(, country)] from cant, altName/name, score, time and ip + i;
  // the own position, not-a-number when the answer has none.
  struct ListAnswer {
    nlohmann::json entries = nlohmann::json::array();
    double position = 0;
  };
  static ListAnswer parseList(const rt::URLVariables& vars, const char* namePrefix = "altName");
  // The top N the score-share prompt names for a 0-based place.
  static double roundedPlace(double place);
  // Whether a list answer examines its score for sharing; first places do not pass.
  static bool shareGate(double position, bool addedIt, bool storyRepeated);
  static bool opensSharePrompt(double rounded, double oldplace, bool profileKnown, std::size_t listSize);
  static double retryDelayMs(int failures);
  // The statics as a new run finds them.
  static void resetRun();
  // The lines a list shows without scrolling: 13 in the tall class, else 11.
  static int firstScreenRows();
  // 1 for "Normal", 2 for "Hard", else 0.
  static int difficultyIndex(const std::string& difficultyName);

  // A handshake state: the code, its identifier, the pair last taken over or received, and
  // whether this run takes no saved handshake over.
  struct Handshake {
    std::optional<std::string>& code;
    std::optional<std::string>& id;
    nlohmann::json& pair;
    bool& reset;
  };
  // Writes the version marker and, unless it was just made or lengthened, takes the saved pair over.
  static void takeOverSaved(const Handshake& h);
  // The parameter text of a handshake, with a fresh nonce.
  static std::string handshakeText();
  // The code and its identifier from a handshake answer; none without both.
  static std::optional<std::pair<std::string, std::string>> readHandshake(const rt::URLVariables& answer);
  // Takes a handshake answer into code, identifier and lastDD and keeps it as "lastSecret";
  // false, and nothing changes, when it holds no identifier. Both high-score dialogs use it.
  static bool takeHandshake(const rt::URLVariables& answer, std::optional<std::string>& code,
                            std::optional<std::string>& identifier, nlohmann::json& lastDD);
  // One more failed handshake: the retry timer starts after its growing pause, at most
  // kMaxRetries times in a row.
  static void scheduleRetry(int& failures, rt::Timer& retry);
  // The stored local list's usable entries, sorted.
  static nlohmann::json loadList(const std::string& name);
  // A number in its shortest decimal form, a text as it is.
  static std::string valueText(const nlohmann::json& value);
  // The parameter texts of the list request (looking for the own entry when there is one) and
  // of a score write [name, score, moves, time]; every value escaped.
  static std::string listText(const std::string& id, const std::string& code, const std::string& objname,
                              const nlohmann::json& own);
  static std::string writeText(const std::string& id, const std::string& code, const std::string& objname,
                               const nlohmann::json& entry);
  // The own entry as a write's answer names it, [name, score, time, -1, country]; none without all three.
  static std::optional<nlohmann::json> writtenEntry(const rt::URLVariables& answer);
  // Takes a write's answer into the own entry; false when it was refused for the handshake, not
  // for the score, and the entry waits in pending for the next one.
  static bool takeWriteAnswer(const rt::URLVariables& answer, const nlohmann::json& entry,
                              std::vector<nlohmann::json>& pending, nlohmann::json& own);
  // A header clip drawn into a bitmap of its own at 1.5 times its size with a margin of 10,
  // shown scaled back in the clip's place; drawHeaderInto draws it afresh.
  static std::shared_ptr<rt::Bitmap> headerBitmap(const rt::DisplayObject& clip, std::shared_ptr<rt::BitmapData>& pixels);
  static void drawHeaderInto(rt::BitmapData& pixels, rt::DisplayObject& clip);
  // Sorts, keeps the best kKeptLocal, appends the entry and sorts again; the entry's new index.
  static std::size_t addToList(nlohmann::json& list, const nlohmann::json& entry);

  RegHighScore(Lexmoor& sp, const std::string& difficultyName, NewHighScore& owner);
  ~RegHighScore() override;

  void loadDayLeaders();
  void add(const std::string& name, double score, double path, double time);
  void showLocal();
  void showOnline();
  void checkBanner();
  void refreshLanguage();
  void setBannerCorr(HiscoreElement* row) { bannerCorr_ = row; }
  HiscoreElement* getBannerCorr() const { return bannerCorr_; }
  const nlohmann::json& myList() const;
  nlohmann::json myLastHighscore() const;
  void clearData();

  int indi = 0;
  std::string objname;
  nlohmann::json list = nlohmann::json::array();
  nlohmann::json onlineList;
  nlohmann::json lastLocalHighscore, lastHighscore;
  bool addedIt = false;
  int myday = -1;
  double oldplace = -1;
  const std::shared_ptr<HiscoreElementMarked>& banner() const { return banner_; }
  std::size_t pendingScores() const { return pending_.size(); }
  // Requests sent and not yet answered.
  std::size_t requestsInFlight() const { return requests_.inFlight(); }

 private:
  void sendHandshake();
  void sendList();
  void sendWrite(const nlohmann::json& entry);
  void loseHandshake();
  void handshakeFailed();
  void answeredList(const rt::URLVariables& vars);
  void shareCheck(double position);
  void showing();
  void fill();
  void bannerToBottomEdge();
  void followBanner();
  void drawHeader();

  Lexmoor& sp_;
  NewHighScore& owner_;
  std::string name_;
  std::shared_ptr<rt::SharedObject> lastStory_, lastScore_, lastLocalScore_;
  std::shared_ptr<rt::BitmapData> headerPixels_;
  std::shared_ptr<rt::Bitmap> header_;
  std::shared_ptr<HiscoreElementMarked> banner_;
  HiscoreElement* bannerCorr_ = nullptr;
  ScoreRequests requests_;
  rt::ListenerId frameListener_ = 0;
  std::uint64_t generation_ = 0;
  std::vector<nlohmann::json> pending_;  // scores still to write once a handshake holds
  std::unique_ptr<rt::Timer> retry_;
  static inline int failures_ = 0;
};

}  // namespace lexmoor
