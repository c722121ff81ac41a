#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Stage;
class Timer;
}  // namespace rt

namespace lexmoor {

class Lexmoor;
class MenuRow;
class ScoreServerRequest;

// The word list under the grid: one row per hidden word in justified columns; found words are
// struck, a tapped word is marked and its translation asked for.
class Menu : public rt::Sprite {
 public:
  static inline double myWidth = 480;
  static inline int maxRows = 4;

  explicit Menu(Lexmoor& controller);
  ~Menu() override;

  void addWord(const std::string& w, const std::string& tableW);
  void removeWord(const std::string& w);
  const std::vector<std::string>& mySolvedWords() const { return solvedWords_; }
  void clear();
  void refresh();
  bool ishighlighted() const;
  double listWidth() const { return myWidth + 2; }
  const std::vector<std::shared_ptr<MenuRow>>& rows() const { return rows_; }
  // The term of the last translation request.
  const std::string& aktTerm() const { return aktTerm_; }

  int found = -1;

 private:
  void placePlain();
  void checkHighLight(rt::Event& event);
  void killevtlHighlight(rt::Event& event);
  int rowAt(double x, double y) const;
  void requestTranslation(const std::string& term);
  void answered(ScoreServerRequest& request);
  void failed(ScoreServerRequest& request);
  void notATranslation(ScoreServerRequest& request);
  void forget(ScoreServerRequest& request);
  void dotsTick();

  Lexmoor& controller_;
  std::shared_ptr<rt::Sprite> rowsLayer_;
  std::vector<std::shared_ptr<MenuRow>> rows_;
  std::vector<std::string> solvedWords_;
  int cols_ = 3;
  std::string points_;
  std::string aktTerm_;
  std::unique_ptr<rt::Timer> dots_;
  std::vector<std::shared_ptr<ScoreServerRequest>> requests_;
  const ScoreServerRequest* latest_ = nullptr;  // the one the dots wait for, while it runs
  rt::Stage* upStage_ = nullptr;
  std::uint64_t upListener_ = 0;
};

}  // namespace lexmoor
