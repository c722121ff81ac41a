#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class Shape;
class TextField;
}  // namespace rt

namespace lexmoor {

class Lexmoor;

// One letter of the grid, rendered into its own bitmap. Its static size is the grid's unit.
class TableCell : public rt::Sprite {
 public:
  static inline int awidth = 25;
  static inline int aheight = 35;

  TableCell(int column, int row, Lexmoor& controller);
  ~TableCell() override;

  // Reads the cell's letter from the controller's table and renders it in the current theme.
  void init();

  int myj() const { return myj_; }
  int myi() const { return myi_; }
  const std::string& tex() const { return tex_; }
  // The rendered letter; empty (0 x 0) when the letter has no glyph.
  const std::shared_ptr<rt::BitmapData>& bitmapData() const { return bitmapData_; }

 private:
  void redraw();

  Lexmoor& controller_;
  int myj_, myi_;
  std::string tex_;
  std::shared_ptr<rt::Sprite> myGraph_;
  std::shared_ptr<rt::TextField> char_;
  std::shared_ptr<rt::Shape> background_;
  std::shared_ptr<rt::BitmapData> bitmapData_;
  std::shared_ptr<rt::Bitmap> myBitmap_;
};

}  // namespace lexmoor
