/*
 * Runs the contact sheet program and checks the PNG files it writes, one per theme and screen
 * class, for their size and for enough colours. A file that is missing or unreadable counts as
 * zero size with no colours, so it fails the expectations under its own name and the remaining
 * files are still checked.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "support/TestSupport.h"

namespace {

// Distinct colours on a coarse sample of the picture: a blank or single-colour sheet has one.
std::size_t sampledColours(const std::filesystem::path& png, int& width, int& height) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  std::set<std::uint32_t> colours;
  width = height = 0;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Rows are stride bytes apart, which can be more than width * 4. The mask drops the top byte,
    // so only red, green and blue count. A 640 by 960 sheet gives 92 * 138 = 12696 samples.
    for (int y = 0; y < height; y += 7)
      for (int x = 0; x < width; x += 7) colours.insert(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
  }
  cairo_surface_destroy(s);
  return colours.size();
}

TEST(ContactSheet, WritesEveryThemeInEveryScreenClassAsAPicture) {
  auto out = lexmoor::test::makeTempFolder("contact-sheet");
  std::string command = std::string("\"") + LEXMOOR_CONTACT_SHEET + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const std::pair<const char*, int> classes[] = {{"1136", 1136}, {"960", 960}, {"1067", 1067}};
  auto themes = lexmoor::themeCatalogue();
  ASSERT_EQ(themes.size(), 13u);
  for (std::size_t i = 0; i < themes.size(); ++i) {
    for (const auto& [name, designHeight] : classes) {
      char file[96];
      // The name has to match what the program writes: the catalogue index from 00, the theme's
      // key and the screen class.
      std::snprintf(file, sizeof file, "%02zu-%s-%s.png", i, themes[i].keyName, name);
      SCOPED_TRACE(file);
      int width = 0, height = 0;
      EXPECT_GT(sampledColours(out / file, width, height), 50u);
      EXPECT_EQ(width, 640);
      EXPECT_EQ(height, designHeight);
    }
  }
  std::filesystem::remove_all(out);
}

}  // namespace
