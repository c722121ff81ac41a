#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundLibrary.h"

namespace {

// A theme's success sound has a recipe as soon as the theme is built, is shorter than a second,
// audible, and neither clips nor clicks.
TEST(ThemeSounds, EveryThemesSuccessSoundIsShortAudibleAndClean) {
  for (const auto& theme : lexmoor::themeCatalogue()) {
    auto instance = theme.make();
    const std::string name = instance->successSoundName;
    SCOPED_TRACE(name);
    ASSERT_TRUE(instance->successSound->hasRecipe());
    EXPECT_GT(rt::SoundLibrary::lengthMs(name), 200);
    EXPECT_LT(rt::SoundLibrary::lengthMs(name), 1000);
    auto buffer = rt::SoundLibrary::render(name, 44100, 1);
    ASSERT_TRUE(buffer);
    int peak = 0;
    std::size_t atLimit = 0;
    for (auto s : buffer->samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      if (std::abs(static_cast<int>(s)) >= 32767) ++atLimit;
    }
    EXPECT_GT(peak, 6000);
    EXPECT_EQ(atLimit, 0u);
    // No click at either end.
    EXPECT_LT(std::abs(buffer->samples.front()), 200);
    EXPECT_LT(std::abs(buffer->samples.back()), 200);
  }
}

}  // namespace
