#pragma once
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "runtime/display/Point.h"
#include "runtime/display/Stage.h"

namespace rt {

// What the program's start-up sees of whichever host runs it: the stage and a place to say what
// state it exposes to scenario scripts.
class Host {
 public:
  Host(int width, int height);
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePointer() const { return stage_; }

  void setDumpProvider(std::function<nlohmann::json()> provider) { dump_ = std::move(provider); }
  nlohmann::json dump() const;  // null without a provider

  // Design coordinates are those of the root (the stage's first child), which the game scales.
  Point designToStage(Point p) const;

 protected:
  std::shared_ptr<Stage> stage_;

 private:
  std::function<nlohmann::json()> dump_;
};

}  // namespace rt
