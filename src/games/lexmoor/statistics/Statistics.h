#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"

namespace lexmoor {

class Lexmoor;

// The player's own figures per difficulty, kept in four stored objects each and written at once
// on every change. The one instance is the statistics screen; the figures are static.
class Statistics : public rt::Sprite {
 public:
  // The figures of the difficulty loaded last; each is the payload of its stored object.
  static inline nlohmann::json stasiGen;
  static inline nlohmann::json stasiPuzzlesStarted;
  static inline nlohmann::json stasiWords;
  static inline nlohmann::json graphData;
  static inline nlohmann::json statDialogTexts;

  explicit Statistics(Lexmoor& controller);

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

 private:
  Lexmoor& controller_;
};

}  // namespace lexmoor
