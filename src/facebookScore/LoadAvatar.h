#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class BitmapData;
class Loader;
}  // namespace rt

namespace lexmoor {

// Fetches a user's picture through the social network's graph into the picture cache of the
// tournament lists. A silhouette, an address that is not http or https, a picture too large
// or one that fails is remembered for the run, so rows that show that user again ask nothing.
class LoadAvatar {
 public:
  // Pictures of more pixels are not decoded (the network sends 100 x 100).
  static constexpr std::size_t kMaxPixels = 400 * 400;
  // Dispatches "interaction" with {"id": id} once that user's picture is in the cache.
  static rt::EventDispatcher& events();

  // Starts a load unless the picture is cached, known to be missing or already on its way.
  static void load(const std::string& id);
  // Some picture is still on its way.
  static bool busy() { return !loading().empty(); }
  static bool knownMissing(const std::string& id) { return missing().count(id) > 0; }
  // Forgets every load and every missing picture (a new run in tests).
  static void forgetAll();

 private:
  static std::set<std::string>& missing();
  static std::map<std::string, std::shared_ptr<rt::Loader>>& loading();
  static void fail(const std::string& id, const std::string& why);
};

}  // namespace lexmoor
