/*
 * Collects the skins it finds by name and switches between them, with no skin chosen until the
 * first show or showVisible.
 */
#include "common/ui/combo/SkinSet.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace lexmoor {

SkinSet::SkinSet(rt::DisplayObjectContainer& art, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (auto skin = art.getChildByName(name)) {
      skin->setX(0);
      skin->setY(0);
      skins_.push_back(skin);
    }
}

void SkinSet::show(const std::string& name) {
  // Keeps the name asked for even if no skin bears it; in that case all skins are hidden.
  shown_ = name;
  for (auto& skin : skins_) skin->setAlpha(skin->name() == name ? 1 : 0);
}

void SkinSet::showVisible(const std::string& name) {
  shown_ = name;
  for (auto& skin : skins_) skin->setVisible(skin->name() == name);
}

void SkinSet::setWidth(double width) {
  for (auto& skin : skins_) skin->setWidth(width);
}

}  // namespace lexmoor
