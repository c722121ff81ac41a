#pragma once
#include "runtime/display/MovieClip.h"

namespace lexmoor {

class Lexmoor;

// The tutorial's full-screen picture, one frame per screen class. A tap slides it down out of
// sight; then it leaves and says "interaction".
class Explanation : public rt::MovieClip {
 public:
  explicit Explanation(Lexmoor& sp);
  ~Explanation() override;

  void close(rt::Event& event);
  void removeit(rt::Event& event);
  int shownFrame() const;

 private:
  Lexmoor& sp_;
  std::shared_ptr<rt::MovieClip> art_;
  rt::ListenerId onTap_ = 0;
};

}  // namespace lexmoor
