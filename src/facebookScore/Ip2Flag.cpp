/*
 * Turns a country code into a frame number by its position in one fixed table, then uses that
 * number to set a flag clip's frame and visibility.
 */
#include "facebookScore/Ip2Flag.h"

#include "runtime/display/MovieClip.h"

namespace lexmoor {

// Order is the data here: inserting or removing an entry shifts the frame of every later code. A
// list shorter than the declared size would leave null pointers, which the string comparison in
// frameOf must not meet.
const std::array<const char*, 242> Ip2Flag::posInCode = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "ar", "as", "at", "au", "aw", "ax", "az",
    "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt", "bv",
    "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr",
    "cs", "cu", "cv", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh",
    "er", "es", "et", "fam", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gh",
    "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr",
    "ht", "hu", "id", "ie", "il", "in", "io", "iq", "ir", "is", "it", "jm", "jo", "jp", "ke", "kg",
    "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls",
    "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp",
    "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni",
    "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn",
    "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se",
    "sg", "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "st", "sv", "sy", "sz", "tc", "td",
    "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug",
    "um", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za",
    "zm", "zw",
};

std::optional<int> Ip2Flag::frameOf(const std::string& code) {
  std::string lower;
  // Folds ASCII letters only, independent of locale; other bytes pass unchanged.
  for (char c : code) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  // Whole strings must match, so an empty code finds nothing. "AE" becomes "ae", index 1, frame 2.
  for (std::size_t i = 0; i < posInCode.size(); ++i)
    if (lower == posInCode[i]) return static_cast<int>(i) + 1;
  return std::nullopt;
}

void Ip2Flag::adjustFlag(const std::string& code, rt::MovieClip& flag) {
  const auto frame = frameOf(code);
  // Set both ways, so a clip hidden by an unknown code reappears with the next known one.
  flag.setVisible(frame.has_value());
  if (frame) flag.gotoAndStop(*frame);
}

}  // namespace lexmoor
