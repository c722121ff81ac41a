/*
 * Declares the panel that owns the tool bar's parts and gives the puzzle view access to them. The
 * part types are only forward-declared, so code that uses what an accessor returns includes that
 * part's own header.
 */
#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace lexmoor {

class Info;
class Lexmoor;
class StopWatchWrapper;
namespace tools {
class BulbWrapper;
class Menu;
class NewGame;
}  // namespace tools

// The tool bar of the puzzle view: stopwatch, new-game, menu and hint buttons and the bubble.
class ToolPanel : public rt::Sprite {
 public:
  explicit ToolPanel(Lexmoor& controller);
  ~ToolPanel() override;

  const std::shared_ptr<StopWatchWrapper>& timer() const { return timer_; }
  // The full text last set, even while the bubble shows it shortened or is hidden.
  const std::string& infoMessy() const;
  // noheb set to true leaves out the larger Hebrew type.
  void setInfoMessy(const std::string& text, bool noheb = false);
  const std::shared_ptr<Info>& info() const { return info_; }

  const std::shared_ptr<tools::NewGame>& newGameButton() const { return newGame_; }
  const std::shared_ptr<tools::Menu>& menuButton() const { return menu_; }
  const std::shared_ptr<tools::BulbWrapper>& hintButton() const { return bulb_; }

 private:
  void layout();

  // Not owned; has to outlive the panel.
  Lexmoor& controller_;
  std::shared_ptr<StopWatchWrapper> timer_;
  std::shared_ptr<tools::NewGame> newGame_;
  std::shared_ptr<tools::Menu> menu_;
  std::shared_ptr<tools::BulbWrapper> bulb_;
  std::shared_ptr<Info> info_;
};

}  // namespace lexmoor
