/*
 * Builds chart input from plain numbers, so that the tests need not assemble points and sequences
 * by hand.
 */
#pragma once
#include <memory>
#include <vector>

#include "charts/ChartDataCollection.h"
#include "charts/DataSequence.h"
#include "support/TestSupport.h"

namespace lexmoor::test {

// Sequences from plain values: x = 1, 2, 3, ... unless the points are given as pairs.
inline std::shared_ptr<DataSequence> sequenceOf(const std::vector<double>& ys, std::uint32_t color = 0,
                                                const std::string& name = "s") {
  auto points = std::make_shared<DataPoints>();
  for (std::size_t i = 0; i < ys.size(); ++i)
    points->push_back(std::make_shared<DataPoint>(std::initializer_list<double>{double(i + 1), ys[i]}));
  // An empty list gets this far and then throws, since DataSequence refuses to be built without
  // entries.
  return std::make_shared<DataSequence>(points, color, name);
}

// Takes x as given, so a test can repeat or skip values.
inline std::shared_ptr<DataSequence> pointsOf(const std::vector<std::pair<double, double>>& xy,
                                              const std::string& name = "s") {
  auto points = std::make_shared<DataPoints>();
  for (auto [x, y] : xy) points->push_back(std::make_shared<DataPoint>(std::initializer_list<double>{x, y}));
  return std::make_shared<DataSequence>(points, 0, name);
}

// Indexes follow the order of the list. The sequences are shared, not copied, so a test can read
// what a chart writes into them.
inline std::shared_ptr<ChartDataCollection> collectionOf(std::vector<std::shared_ptr<DataSequence>> sequences) {
  auto c = std::make_shared<ChartDataCollection>(true);
  for (auto& s : sequences) c->addDataSequence(s);
  return c;
}

}  // namespace lexmoor::test
