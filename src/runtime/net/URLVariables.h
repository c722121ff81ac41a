#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// name=value pairs joined by "&", both sides percent-coded, in the order they were added.
// Parsing undoes %XX only; "+" is kept as it stands.
class URLVariables {
 public:
  URLVariables() = default;

  // Empty when the text is not a list of name=value pairs (a piece without "=" or without a
  // name). An empty text is an empty list.
  static std::optional<URLVariables> parse(std::string_view text);

  void set(std::string name, std::string value);  // replaces the first pair of that name
  void add(std::string name, std::string value);  // appends, even when the name exists
  std::optional<std::string> get(std::string_view name) const;
  bool has(std::string_view name) const { return get(name).has_value(); }
  bool empty() const { return pairs_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

  // The form text; values are escaped with UrlCoding::escape.
  std::string toString() const;

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace rt
