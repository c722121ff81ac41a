#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/URLLoader.h"

namespace rt {

// Stand-in for a web view that is never shown: fetches a page as a browser would (browser user
// agent, redirects followed) and reports where it ended up. It runs no scripts.
// "complete" after a load; "error" ({"text": reason}) when the page could not be reached.
class HiddenWebView : public EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ERROR = "error";
  static constexpr const char* kBrowserUserAgent =
      "Mozilla/5.0 (Linux; Android 10; Mobile) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/120.0.0.0 Mobile Safari/537.36";

  HiddenWebView();
  void loadURL(const std::string& url);
  // The address asked for while a load is under way, the final one after it.
  const std::string& location() const { return location_; }
  const std::string& text() const { return loader_.data(); }
  void dispose();

 private:
  URLLoader loader_;
  std::string location_;
};

}  // namespace rt
