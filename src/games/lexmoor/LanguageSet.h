#pragma once
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace lexmoor {

// Art that differs by interface language, one frame per language. The frame is picked once, when
// the clip is built; screens that change language build their art again.
class LanguageSet : public rt::MovieClip {
 public:
  // Takes over the placed art and stops it on the frame of Settings::chosenLanguage.
  explicit LanguageSet(std::shared_ptr<rt::MovieClip> art);

  // en 1, de 2, es 3, fr 4, it 5, pt 6, ru 7 (English first); an unknown code gives 1.
  static int frameFor(const std::string& languageCode);

  const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

 private:
  std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace lexmoor
