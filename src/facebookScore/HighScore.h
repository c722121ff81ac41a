/*
 * Declares a dialog that shows one difficulty's results, either those kept on the device or those
 * the server gives. Entries are JSON arrays whose positions carry the meaning, and null stands for
 * a list or result that isn't there. The handshake values are static, so one dialog's handshake
 * serves the next.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ui/StageKeys.h"
#include "facebookScore/ScoreRequests.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
class SharedObject;
class Timer;
}  // namespace rt

namespace lexmoor {

class BackButton;
class Lexmoor;
class ScoreServerRequest;
class SubmitButton;

// A high-score dialog of one difficulty on one page: Local and the last 24 hours online, at
// most 11 lines (13 in the tall class), with its own list and its own handshake state.
class HighScore : public rt::MovieClip {
 public:
  static constexpr const char* HISCORE_DONE = "hiscoredone";
  // Its handshake, apart from the high-score pages'.
  static inline std::optional<std::string> tt, ip;
  static inline nlohmann::json lastDD;
  static inline bool reset = false;
  // Set by the first dialog built in a run, which then loads at once.
  static inline bool inited = false;
  static const nlohmann::json texts;
  static void resetRun();

  explicit HighScore(Lexmoor& sp, const std::string& difficultyName = "Dogs");
  ~HighScore() override;

  void add(const std::string& name, double score, double path, double time);
  void close();
  void clearData();
  void dispose();
  void loadDayLeaders();
  void showLocal();
  void showOnline();

  int indi = 0;
  std::string objname;
  // Rows of [name, score, path, time], stored under objname.
  nlohmann::json list = nlohmann::json::array();
  // Null until an answer is read and again at each appearance, which keeps the Online button off.
  nlohmann::json onlineList;
  // [name, score, time, place from 0 or -1, country code], null while none is stored.
  nlohmann::json lastHighscore;
  bool online = false;
  std::shared_ptr<SubmitButton> localButton, onlineButton;
  std::shared_ptr<BackButton> backButton;
  std::shared_ptr<rt::DisplayObject> banner;
  std::size_t requestsInFlight() const { return requests_.inFlight(); }

 private:
  void sendHandshake();
  void sendList();
  void sendWrite(const nlohmann::json& entry);
  void loseHandshake();
  void fillLines();
  void drawContent();
  void shown();
  std::shared_ptr<ScoreServerRequest> request(const char* path, const std::string& text);

  Lexmoor& sp_;
  std::string suffix_;
  std::shared_ptr<rt::MovieClip> content_;
  std::shared_ptr<rt::BitmapData> backgroundPixels_, contentPixels_;
  std::shared_ptr<rt::Bitmap> background_, contentBitmap_;
  std::shared_ptr<rt::SharedObject> lastScore_;
  std::vector<std::shared_ptr<rt::MovieClip>> flags_;
  ScoreRequests requests_;
  // Results finished before the handshake; sendList sends them ahead of its read.
  std::vector<nlohmann::json> pending_;
  std::unique_ptr<rt::Timer> retry_;
  StageKeys keys_;
  bool closing_ = false;
  // Static like the handshake whose retries it counts.
  static inline int failures_ = 0;
};

}  // namespace lexmoor
