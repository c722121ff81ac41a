/*
 * Appends pieces to one string and returns the object for chaining; only addEscaped encodes, and
 * then the value, not the name.
 */
#include "games/lexmoor/ParameterText.h"

#include "games/lexmoor/RequestEncoding.h"

namespace lexmoor {

ParameterText& ParameterText::add(std::string_view name, std::string_view value) {
  text_ += '&';
  text_ += name;
  text_ += '=';
  text_ += value;
  return *this;
}

ParameterText& ParameterText::addEscaped(std::string_view name, std::string_view value) {
  return add(name, RequestEncoding::escape(value));
}

}  // namespace lexmoor
