/*
 * Starts the game: parses the arguments, sets up the process-wide services, then opens the window
 * and runs its loop. Trace file, settings, store folder and device are in place before startUp
 * runs. The exit code is 2 for bad arguments, 0 after the help text, 1 after an exception from the
 * host or start-up, and otherwise what the loop returns.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "launch/CommandLine.h"
#include "launch/StartUp.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/config/Config.h"
#include "runtime/device/DesktopDevice.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/host/SdlHost.h"
#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"

namespace {
// $XDG_STATE_HOME/lexmoor/trace.log, or ~/.local/state/lexmoor/trace.log.
void openTraceFile() {
  // An empty variable counts as unset. With neither variable set, or when the folder cannot be
  // created, no trace file is set and the game starts all the same.
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
    dir = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    dir = std::filesystem::path(home) / ".local/state";
  else
    return;
  dir /= "lexmoor";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec) rt::setTraceFile((dir / "trace.log").string());
}
}  // namespace

int main(int argc, char** argv) {
  // The program name is left out, so parse and setArguments see only the real arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = lexmoor::CommandLine::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "lexmoor: %s\n%s", error.c_str(), lexmoor::CommandLine::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(lexmoor::CommandLine::usage(), stdout);
    return 0;
  }
  openTraceFile();
  rt::Config::instance().loadFile(options->configFile.empty() ? rt::Config::defaultPath() : options->configFile);
  if (!options->storeFolder.empty()) rt::SharedObject::setStoreFolder(options->storeFolder);
  rt::NativeApplication::instance().setArguments(args);
  rt::DesktopDevice::install(lexmoor::MyAD::kExtensionId, rt::DeviceLocale::current());
  try {
    rt::SdlHost host(options->width, options->height, "Lexmoor");
    lexmoor::startUp(host);
    int code = host.run();
    rt::SharedObject::closeStore();
    return code;
  } catch (const std::exception& e) {
    rt::trace("lexmoor: ", e.what());
    return 1;
  }
}
