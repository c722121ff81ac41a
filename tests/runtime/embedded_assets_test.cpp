/*
 * Looks up compiled-in files by their path below the assets folder and expects an empty optional
 * for a README and an unknown name.
 */
#include <gtest/gtest.h>

#include "runtime/assets/EmbeddedAssets.h"

TEST(EmbeddedAssets, FilesUnderAssetsAreCompiledInByRelativePath) {
  auto dot = rt::findAsset("art/test/TestDot.svg");
  ASSERT_TRUE(dot.has_value());
  EXPECT_NE(dot->find("dot_mc"), std::string_view::npos);
  EXPECT_EQ(dot->front(), '<');
  EXPECT_FALSE(rt::findAsset("art/README.md").has_value());
  EXPECT_FALSE(rt::findAsset("art/NoSuchSymbol.svg").has_value());
}
