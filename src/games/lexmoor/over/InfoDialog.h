#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"

namespace lexmoor {

class BackButton;
class InfoElement;
class Lexmoor;
class NewButton;
class OverBlur;
class ScrollBox;
class TwoFrameDialogArt;

// Behind the overlay's information button: the challenges the score server holds for the
// player of the social network, and a digest of the player's own figures, one difficulty at a
// time. Says "interaction" once it has faded out and left the display.
class InfoDialog : public rt::Sprite {
 public:
  static constexpr const char* INTERACTION = "interaction";
  static constexpr const char* kEdition = "lexmoorVantorMax";

  InfoDialog(Lexmoor& controller, OverBlur& overlay);
  ~InfoDialog() override;

  static const nlohmann::json& dialogTexts();  // [0] title, [1] difficulty label, [2] challenges heading
  // The texts of the interface language, English when it has none.
  static const nlohmann::json& shownTexts();
  // Asks the score server for the challenges of the player known to the social network; resets
  // them when none is known.
  void loadData();
  void getChallenges(const std::string& edition, const std::string& socialId, const std::string& platform = "ios");
  // The challenges of the shown difficulty; ["-"] means none.
  const std::vector<std::string>& onlineData() const { return lists_[static_cast<std::size_t>(indi)]; }
  // Reads a challenges answer into the three lists; answers whether any difficulty has one.
  bool readChallenges(const std::string& zero, const std::string& one, const std::string& two);
  void showStatistics();

  int indi = 0;
  const std::shared_ptr<ScrollBox>& list() const { return list_; }
  const std::shared_ptr<InfoElement>& row() const { return row_; }

 private:
  void resetLists();
  void setTexts();
  void shown();
  void step(int by);
  void close();

  OverBlur& overlay_;
  std::array<std::vector<std::string>, 3> lists_;
  std::unique_ptr<TwoFrameDialogArt> art_;
  std::shared_ptr<NewButton> prev_, next_;
  std::shared_ptr<BackButton> back_;
  std::shared_ptr<ScrollBox> list_;
  std::shared_ptr<InfoElement> row_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace lexmoor
