/*
 * Checks an address, then hands it to xdg-open as a single argument. navigateToURL asks
 * isOpenableAddress first; an address that passes goes to the installed launcher or, when that is
 * empty, to spawnDetached. The launcher is one static object, so a replacement holds for the whole
 * process.
 */
#include "runtime/net/NavigateToURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "runtime/trace/Trace.h"

extern char** environ;

namespace rt {
namespace {

bool spawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the vector by this null. The other pointers borrow argv's
  // strings, which outlive the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reap the opener when it ends, so no zombie is left behind.
  std::thread([pid] {
    int status = 0;
    // Blocks until the opener ends, hence the thread of its own.
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

BrowserLauncher& launcher() {
  static BrowserLauncher l;
  return l;
}

std::string schemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}
}  // namespace

bool isOpenableAddress(const std::string& url) {
  if (url.empty() || url.size() > 8192) return false;
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  std::string scheme = schemeOf(url);
  // "mailto:" alone is 7 characters, so something must follow it.
  if (scheme == "mailto") return url.size() > 7;
  return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
         url.size() > scheme.size() + 3;
}

void setBrowserLauncher(BrowserLauncher l) { launcher() = std::move(l); }

bool navigateToURL(const std::string& url, const std::string& /*window*/) {
  if (!isOpenableAddress(url)) {
    trace("navigateToURL: refused an address with scheme \"", schemeOf(url), "\"");
    return false;
  }
  std::vector<std::string> argv{"xdg-open", url};
  bool started = launcher() ? launcher()(argv) : spawnDetached(argv);
  if (!started) trace("navigateToURL: could not start xdg-open");
  return started;
}

}  // namespace rt
