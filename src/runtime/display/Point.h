#pragma once

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

}  // namespace rt
