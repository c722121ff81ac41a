#pragma once

namespace rt {

enum class MouseCursor { Auto, Button, Hand };

// The pointer's look that the game asks for; the window host shows it, headless it is only kept.
class Mouse {
 public:
  static MouseCursor cursor() { return cursor_; }
  static void setCursor(MouseCursor cursor) { cursor_ = cursor; }

 private:
  static inline MouseCursor cursor_ = MouseCursor::Auto;
};

}  // namespace rt
