// Renders every theme in every screen class with a sample puzzle, for people to review the art:
//   theme-contact-sheet OUTDIR [--pressed]
// writes OUTDIR/<index>-<theme>-<class>.png and one overview per class.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ContactSheet.h"
#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/trace/Trace.h"

// A PNG that cannot be written is counted and the run goes on, ending with status 1. Status 2 is
// kept for wrong usage.
int main(int argc, char** argv) {
  std::filesystem::path out;
  bool pressed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("usage: %s OUTDIR [--pressed]\n", argv[0]);
      return 0;
    }
    if (arg == "--pressed") {
      pressed = true;
    } else if (arg.starts_with("-") || !out.empty()) {
      out.clear();  // an unknown option, or a second folder: refuse rather than write somewhere odd
      break;
    } else {
      out = arg;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: %s OUTDIR [--pressed]\n", argv[0]);
    return 2;
  }
  std::error_code ec;
  // Passing `ec` keeps this from throwing; a folder that cannot be made shows up below as failed
  // writes.
  std::filesystem::create_directories(out, ec);
  rt::setTraceQuiet(true);

  using lexmoor::ContactSheet;
  auto themes = lexmoor::themeCatalogue();
  constexpr int kColumns = 7;
  constexpr double kScale = 0.25;
  int failures = 0;
  for (const auto& screen : ContactSheet::kClasses) {
    int tileH = static_cast<int>(screen.height * kScale);
    // Rounds up, so a part-filled last row gets its space: 15 themes give (15 + 6) / 7 = 3 rows.
    int rows = (static_cast<int>(themes.size()) + kColumns - 1) / kColumns;
    // A picture 640 wide shrinks to 160, and 164 adds a margin of 2 on each side. Changing kScale
    // means changing 164 here and in the placement below.
    rt::BitmapData overview(kColumns * 164, rows * (tileH + 4), false, 0xFF202020);
    for (std::size_t i = 0; i < themes.size(); ++i) {
      auto picture = ContactSheet::render(themes[i], screen, pressed);
      char name[96];
      // The index comes first so that the files sort in catalogue order; a name too long for the
      // buffer is cut, not overrun.
      std::snprintf(name, sizeof name, "%02zu-%s-%s.png", i, themes[i].keyName, screen.name);
      if (!ContactSheet::writePng(*picture, (out / name).string())) {
        std::fprintf(stderr, "cannot write %s\n", (out / name).c_str());
        ++failures;
      }
      // Theme 9 lands in column 2, row 1, so its tile starts at x = 2 * 164 + 2 = 330.
      int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      overview.drawBitmap(*picture, rt::Matrix(kScale, 0, 0, kScale, col * 164 + 2, row * (tileH + 4) + 2), true);
    }
    // Written once per class, after all its themes are drawn in; a failure counts towards the exit
    // status like any other.
    if (!ContactSheet::writePng(overview, (out / ("overview-" + std::string(screen.name) + ".png")).string())) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
