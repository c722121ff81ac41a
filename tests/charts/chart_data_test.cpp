/*
 * Checks the data side of the charts without drawing anything: the defaults and derived colours of
 * a sequence, sorting, and how a collection stores and finds its sequences. Where the wording of
 * an error matters, the test catches it and compares the text, which EXPECT_THROW cannot do.
 */
#include <gtest/gtest.h>

#include "charts/ChartDataCollection.h"
#include "charts/ChartError.h"
#include "charts/ChartFixture.h"

namespace {
using namespace lexmoor;
using lexmoor::test::sequenceOf;

TEST(ChartData, AverageColourLiesBetweenTheColourAndItsPartner) {
  struct Case {
    std::uint32_t color;
    std::optional<std::uint32_t> additional;
    std::uint32_t average;
  };
  // The average lies a third of the way towards the partner: from 0x00 to 0x36 that is 0x12 per
  // channel. White without a partner is expected as 0xFE per channel, not 0xFF.
  const Case cases[] = {{0x000000, 0x363636, 0x121212}, {0xFFFFFF, {}, 0xFEFEFE}, {0x000000, {}, 0x000000}};
  for (const auto& c : cases) {
    auto s = sequenceOf({1}, c.color);
    if (c.additional) s->additionalParameters()["additionalColor"] = *c.additional;
    EXPECT_EQ(s->averageColor(), c.average) << std::hex << c.color;
  }
}

TEST(ChartData, FreshSequenceDefaultsAndErrors) {
  auto s = sequenceOf({1, 2}, 0x123456);
  EXPECT_DOUBLE_EQ(s->fillingAlpha(), 0.4);
  EXPECT_DOUBLE_EQ(s->thickness(), 2);
  EXPECT_DOUBLE_EQ(s->pointsRadius(), 3);
  EXPECT_EQ(s->additionalColor(), 0x123456u);
  try {
    DataSequence empty(std::make_shared<DataPoints>(), 0, "x");
    // Reached only if nothing was thrown. FAIL returns from the test and does not throw, so the
    // handler below cannot swallow it.
    FAIL();
  } catch (const ChartError& e) {
    EXPECT_STREQ(e.what(), "Entries for DataSequence invalid!");
  }
  EXPECT_THROW(DataSequence(nullptr, 0, "x"), ChartError);
}

// The sequence works on the shared list itself, so sorting changes the order the caller sees.
TEST(ChartData, SortReordersTheCallersOwnList) {
  auto points = std::make_shared<DataPoints>();
  for (double x : {3.0, 1.0, 2.0}) points->push_back(std::make_shared<DataPoint>(std::initializer_list<double>{x, 0}));
  DataSequence s(points, 0, "s");
  s.sort();
  EXPECT_EQ((*points)[0]->x(), 1);
  EXPECT_EQ((*points)[1]->x(), 2);
  EXPECT_EQ((*points)[2]->x(), 3);
}

TEST(ChartData, CollectionTitleNamesAndIndexes) {
  ChartDataCollection c;
  c.setTitle("", 5);
  EXPECT_FALSE(c.title());
  c.setTitle("Times", 0xFF);
  // An empty title is ignored together with its colour, so both earlier values stay.
  c.setTitle("", 5);
  EXPECT_EQ(c.title(), "Times");
  EXPECT_EQ(c.titleColor(), 0xFFu);

  auto first = sequenceOf({1}, 0, "a"), second = sequenceOf({2}, 0, "a");
  EXPECT_EQ(c.addDataSequence(first), 0);
  EXPECT_EQ(c.addDataSequence(second), 1);
  // Names need not be unique. Both sequences are kept, and a lookup by name finds the one added
  // last.
  EXPECT_EQ(c.getIndexByName("a"), 1);
  EXPECT_EQ(c.getDataSequenceByIndex(0), first);
  EXPECT_EQ(c.getDataSequenceByName("a"), second);
  // The nearest indexes outside a collection of two, one on each side.
  for (int bad : {-1, 2}) {
    try {
      c.getDataSequenceByIndex(bad);
      FAIL();
    } catch (const ChartError& e) {
      EXPECT_STREQ(e.what(), "You tried to access a data sequence which index does not exist!");
    }
  }
  try {
    c.getIndexByName("b");
    FAIL();
  } catch (const ChartError& e) {
    EXPECT_STREQ(e.what(), "Data sequence with name:b not found!!");
  }
  EXPECT_THROW(c.getDataSequenceByName("b"), ChartError);
}

}  // namespace
