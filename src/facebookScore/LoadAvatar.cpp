/*
 * Turns a user id into a cached picture in two steps: a graph request for the picture's address,
 * then an image load from that address. The pending map covers both steps, first with an empty
 * entry and then with the loader itself. Success moves the picture into the cache and dispatches
 * the event; failure puts the id in the missing set. Cache, missing set and pending map are all
 * consulted before a load starts, so an id already held by one of them is not requested again.
 */
#include "facebookScore/LoadAvatar.h"

#include "facebookScore/FacebookScrollScreen.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/Loader.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

namespace {
// The flag is accepted as a JSON boolean or as the text "true"; other values count as a real
// picture.
bool isSilhouette(const nlohmann::json& v) {
  return (v.is_boolean() && v.get<bool>()) || (v.is_string() && v.get<std::string>() == "true");
}
bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

rt::EventDispatcher& LoadAvatar::events() {
  // Never destroyed: rows of the run's pool stop listening during the program's exit.
  static auto* dispatcher = new rt::EventDispatcher;
  return *dispatcher;
}

std::set<std::string>& LoadAvatar::missing() {
  static auto* ids = new std::set<std::string>;
  return *ids;
}

std::map<std::string, std::shared_ptr<rt::Loader>>& LoadAvatar::loading() {
  static auto* loads = new std::map<std::string, std::shared_ptr<rt::Loader>>;
  return *loads;
}

// Loaders are closed before the map releases them. An entry still waiting for its graph answer is
// null and is just dropped, which that answer then notices.
void LoadAvatar::forgetAll() {
  for (auto& [id, loader] : loading())
    if (loader) loader->close();
  loading().clear();
  missing().clear();
}

void LoadAvatar::fail(const std::string& id, const std::string& why) {
  rt::trace("avatar: no picture for a friend: ", why);
  missing().insert(id);
  loading().erase(id);
}

void LoadAvatar::load(const std::string& id) {
  auto network = rt::SocialNetwork::instance();
  if (!network || id.empty() || FacebookScrollScreen::icons.count(id) || missing().count(id) || loading().count(id))
    return;
  // The empty entry marks the id as pending before the request goes out, so a callback that runs
  // at once finds it and a second call returns early.
  loading()[id] = nullptr;
  try {
    network->graphRequest("/" + id + "/picture", {{"height", 100}, {"width", 100}, {"redirect", false}}, "GET", "",
                          [id](bool ok, const nlohmann::json& answer) {
                            if (!loading().count(id)) return;  // forgotten meanwhile
                            if (!ok || !answer.is_object() || !answer.contains("data") ||
                                !answer["data"].is_object())
                              return fail(id, "the graph request failed");
                            const auto& data = answer["data"];
                            if (data.contains("is_silhouette") && isSilhouette(data["is_silhouette"]))
                              return fail(id, "a silhouette");
                            std::string url = data.contains("url") && data["url"].is_string()
                                                  ? data["url"].get<std::string>()
                                                  : std::string();
                            if (!isWebAddress(url)) return fail(id, "the address is not http or https");
                            auto loader = std::make_shared<rt::Loader>();
                            loader->setMaxPixels(kMaxPixels);
                            // The listener belongs to the loader, so it captures a plain pointer;
                            // a shared one would make the loader keep itself alive.
                            rt::Loader* l = loader.get();
                            loader->addEventListener(rt::Loader::COMPLETE, [id, l](rt::Event&) {
                              auto keep = loading()[id];  // lives until this handler returns
                              auto surface = l->content();
                              if (!surface) return fail(id, "the answer is no picture of a fitting size");
                              auto& icons = FacebookScrollScreen::icons;
                              if (auto old = icons.find(id); old != icons.end() && old->second) old->second->dispose();
                              icons[id] = rt::BitmapData::fromSurface(cairo_surface_reference(surface.get()));
                              loading().erase(id);
                              // Cache and pending map are already up to date here, so a listener
                              // can read the picture at once.
                              events().dispatchEvent("interaction", {{"id", id}});
                            });
                            for (const char* type : {rt::URLLoader::IO_ERROR, rt::URLLoader::SECURITY_ERROR})
                              loader->addEventListener(type, [id](rt::Event&) {
                                // fail erases the map entry, so this copy keeps the loader from
                                // being destroyed inside its own handler.
                                auto keep = loading()[id];
                                fail(id, "the picture did not load");
                              });
                            // Stored before the load starts, because the handlers look the loader
                            // up by id.
                            loading()[id] = loader;
                            loader->load(rt::URLRequest(url));
                          });
  } catch (const std::exception& e) {
    fail(id, e.what());
  }
}

}  // namespace lexmoor
