#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

// Diagnostics go to stderr and to a size-capped trace file; never shown to the player.
void traceLine(std::string_view line);
void setTraceFile(const std::string& path);  // empty: stderr only
void setTraceQuiet(bool quiet);              // tests silence stderr

template <typename... Args>
void trace(const Args&... args) {
  std::ostringstream out;
  ((out << args), ...);
  traceLine(out.str());
}

}  // namespace rt
