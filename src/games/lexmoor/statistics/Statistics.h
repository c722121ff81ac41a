#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"
#include "runtime/net/URLVariables.h"

namespace lexmoor {

class Lexmoor;
class StasiElement;
class TwoFrameDialogArt;
class NewButton;
class BackButton;
class ScrollBox;

// The global figures of one difficulty, as the score server sums them for all players. A
// figure the answer lacked is not a number.
struct OnlineRecord {
  double averageTime = 0, averageTimeHints = 0, averageBest = 0, averageBestHints = 0, words = 0;
  std::vector<double> wordsDaily;
  double started = 0, finished = 0, finishedHints = 0;
  std::vector<double> finishedDaily;
};

// The player's own figures per difficulty, kept in four stored objects each and written at once
// on every change; their upload after a finish and the global figures of all players. The one
// instance is the statistics screen: a local and a global view of one difficulty at a time.
class Statistics : public rt::Sprite {
 public:
  // The figures of the difficulty loaded last; each is the payload of its stored object.
  static inline nlohmann::json stasiGen;
  static inline nlohmann::json stasiPuzzlesStarted;
  static inline nlohmann::json stasiWords;
  static inline nlohmann::json graphData;
  static inline nlohmann::json statDialogTexts;
  // The screen's texts by interface language, fourteen each.
  static const nlohmann::json& texts();

  explicit Statistics(Lexmoor& controller);
  ~Statistics() override;

  static void loadShared(const std::string& diff);
  static void addOnePuzzle(const std::string& diff);
  static void addOneWord(const std::string& diff);
  static void addStatistics(double gameTime, bool isHints, const std::string& diff, Lexmoor* sp = nullptr);
  // Weeks start on Monday; 1 to 54, counted from the Monday on or before the last 31 December.
  static int getWeekNo();
  // The current week counted from the week of 5 January 1970 (week 1): weeks turn as
  // getWeekNo's do, and the count runs on across the new year.
  static std::int64_t weekSerial();
  static std::int64_t firstWeekSerialOfYear();
  // Counts one in a weekly series whose last entry belongs to week `week` (a week serial, or a
  // week of the current year as earlier versions stored it).
  static void countInWeek(nlohmann::json& series, nlohmann::json& week, std::int64_t current);

  // The upload of one difficulty's figures ("registerStats"), sent once the handshake gave an
  // identifier; its parameter text, for tests.
  static void registerStats(const std::string& diff, std::size_t wordsThisPuzzle);
  static std::string registerStatsText(const std::string& diff, std::size_t wordsThisPuzzle);
  // Asks for the global figures ("getStats"); the answer fills onlineStat.
  static void getOnlineStats();
  // One difficulty's record from a "getStats" answer.
  static OnlineRecord onlineRecord(const rt::URLVariables& answer, int difficulty);
  static inline std::array<OnlineRecord, 3> onlineStat;
  static inline bool onlineLoaded = false;
  // The day key: the day of the week (0 Sunday) plus 7 x the week number.
  static int dayKey();

  // The screen.
  const OnlineRecord& onlineData() const { return onlineStat[static_cast<std::size_t>(indi)]; }
  void showStatistics();
  int indi = 0;
  bool online = false;
  const std::shared_ptr<NewButton>& globalButton() const { return global_; }
  const std::shared_ptr<NewButton>& localButton() const { return local_; }
  const std::shared_ptr<ScrollBox>& list() const { return list_; }
  const std::shared_ptr<StasiElement>& row() const { return row_; }

 private:
  void setTexts();
  // The difficulty the settings prefer, loaded.
  void loadPreferredDifficulty();
  void shown();
  void step(int by);
  void showGlobal();
  void showLocal();
  void close();

  Lexmoor& controller_;
  static inline Statistics* instance_ = nullptr;
  int lastGlobalLoad_ = 0;
  std::unique_ptr<TwoFrameDialogArt> art_;
  std::shared_ptr<NewButton> prev_, next_, global_, local_;
  std::shared_ptr<BackButton> back_;
  std::shared_ptr<ScrollBox> list_;
  std::shared_ptr<StasiElement> row_;
};

}  // namespace lexmoor
