#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace lexmoor {

// The looks of a classic widget: editor skins of which exactly one shows at a time.
class SkinSet {
 public:
  // Finds the named skins in the art; a missing one is skipped.
  SkinSet(rt::DisplayObjectContainer& art, std::initializer_list<const char*> names);
  // Shows the named skin by alpha (or by visibility), hides the others.
  void show(const std::string& name);
  void showVisible(const std::string& name);
  const std::string& shown() const { return shown_; }
  void setWidth(double width);
  const std::vector<std::shared_ptr<rt::DisplayObject>>& skins() const { return skins_; }

 private:
  std::vector<std::shared_ptr<rt::DisplayObject>> skins_;
  std::string shown_;
};

}  // namespace lexmoor
