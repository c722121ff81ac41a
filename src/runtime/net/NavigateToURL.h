#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

// Starts a program from an argument vector, without a shell; true when it started.
using BrowserLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Opens an http, https or mailto address in the system browser (xdg-open). Any other scheme,
// and any address with spaces or control characters, is refused and traced. The window name
// is accepted for the callers' sake; the browser decides where the page opens.
bool navigateToURL(const std::string& url, const std::string& window = "_blank");

// Tests install a recorder; an empty function brings back the real xdg-open.
void setBrowserLauncher(BrowserLauncher launcher);

bool isOpenableAddress(const std::string& url);

}  // namespace rt
