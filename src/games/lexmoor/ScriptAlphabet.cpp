#include "games/lexmoor/ScriptAlphabet.h"

#include "games/lexmoor/Utf8.h"

namespace lexmoor {

ScriptAlphabet::ScriptAlphabet(std::string script, bool rightToLeft, std::initializer_list<Range> ranges)
    : script_(std::move(script)), rightToLeft_(rightToLeft), ranges_(ranges) {}

// Gaps among the lower-case letters are deliberate: what reaches the grid depends on this set.
const ScriptAlphabet& ScriptAlphabet::latin() {
  static const ScriptAlphabet a("", false,
                                {{0x26, 0x26},     {0x30, 0x39},     {0x41, 0x5A},     {0x61, 0x61},
                                 {0x63, 0x65},     {0x67, 0x6C},     {0x6E, 0x6F},     {0x72, 0x75},
                                 {0x77, 0x77},     {0x79, 0x7A},     {0xC0, 0xD6},     {0xD8, 0xF6},
                                 {0xF8, 0x113},    {0x116, 0x127},   {0x12A, 0x12B},   {0x12E, 0x131},
                                 {0x134, 0x137},   {0x139, 0x13B},   {0x13D, 0x13E},   {0x141, 0x148},
                                 {0x14C, 0x14D},   {0x150, 0x165},   {0x16A, 0x17E},   {0x1A0, 0x1A1},
                                 {0x1AF, 0x1B0}});
  return a;
}

// U+03A2 is in: the word lists write an upper-case final sigma there.
const ScriptAlphabet& ScriptAlphabet::greek() {
  static const ScriptAlphabet a("greek", false, {{0x386, 0x386}, {0x388, 0x38A}, {0x38C, 0x38C}, {0x38E, 0x3CE}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::cyrillic() {
  static const ScriptAlphabet a("russian", false, {{0x401, 0x401}, {0x410, 0x44F}, {0x451, 0x451}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::hebrew() {
  static const ScriptAlphabet a("hebrew", true, {{0x5BC, 0x5BC}, {0x5C1, 0x5C2}, {0x5D0, 0x5EA}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::arabic() {
  static const ScriptAlphabet a("arabic", true,
                                {{0x621, 0x63A}, {0x640, 0x64A}, {0x6A4, 0x6A4}, {0x6CC, 0x6CC}, {0x6F0, 0x6F9}});
  return a;
}

bool ScriptAlphabet::contains(char32_t c) const {
  for (const auto& r : ranges_) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

std::string ScriptAlphabet::text() const {
  std::string out;
  for (const auto& r : ranges_) {
    for (char32_t c = r.first; c <= r.last; ++c) utf8::append(out, c);
  }
  return out;
}

}  // namespace lexmoor
