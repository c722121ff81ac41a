/*
 * Writes each line to stderr unless quiet and, when a path is set, appends it to a file. One mutex
 * covers the settings and the writing, so lines from different threads do not mix.
 */
#include "runtime/trace/Trace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace rt {
namespace {
constexpr std::uintmax_t kTraceFileCap = 1 << 20;

struct TraceSink {
  std::mutex mutex;
  std::string path;
  bool quiet = false;
};

TraceSink& sink() {
  static TraceSink s;
  return s;
}
}  // namespace

void setTraceFile(const std::string& path) {
  std::lock_guard lock(sink().mutex);
  sink().path = path;
}

void setTraceQuiet(bool quiet) {
  std::lock_guard lock(sink().mutex);
  sink().quiet = quiet;
}

void traceLine(std::string_view line) {
  auto& s = sink();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) std::cerr << line << '\n';
  if (s.path.empty()) return;
  std::error_code ec;
  // On failure file_size returns the largest value, so a file that does not exist yet passes the
  // comparison and only the check of ec prevents the rename.
  if (std::filesystem::file_size(s.path, ec) > kTraceFileCap && !ec) {
    // Replaces the previous ".1", so at most two files remain.
    std::filesystem::rename(s.path, s.path + ".1", ec);
  }
  std::ofstream file(s.path, std::ios::app);
  if (file) file << line << '\n';
}

}  // namespace rt
