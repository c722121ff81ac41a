#pragma once
#include <string>
#include <string_view>

namespace lexmoor {

// The plain parameter text of a score-server request: "&name=value" pieces in order, so it
// always starts with "&". Free-text values go through addEscaped.
class ParameterText {
 public:
  ParameterText& add(std::string_view name, std::string_view value);
  ParameterText& addEscaped(std::string_view name, std::string_view value);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace lexmoor
