/*
 * Supplies two fixed word lists to tests that need vocabulary without loading a real one. Both
 * functions build and return a new vector, so a caller may change its copy freely. The golden
 * puzzle tests hash the words in list order and feed them to the generator, so adding, removing or
 * reordering an entry can change the recorded fingerprints.
 */
#pragma once
#include <string>
#include <vector>

namespace lexmoor::test {

// Small real word sources until the word lists land; upper case as the word lists hand them out.
// The main list mixes lengths 2 to 12, plurals of other entries, a repeat and a German "ß".
inline std::vector<std::string> englishWords() {
  // CAT stands twice, near the start and as the last entry, and is also contained in SCAT and
  // CATS. The entries with "ß" have more bytes than characters in UTF-8: STRAßE is 6 characters
  // but 7 bytes, so code that counts bytes gets a different length.
  return {
      "AX",        "OX",         "GO",        "NO",        "UP",         "IT",        "AT",
      "BE",        "DO",        "WE",         "US",        "OR",        "IF",         "ON",
      "CAT",       "CATS",       "SCAT",      "DOG",       "DOGS",      "SUN",        "MOON",
      "STAR",      "STARS",      "TREE",      "TREES",     "RIVER",     "OCEAN",      "ISLAND",
      "FOREST",    "GARDEN",     "WINDOW",    "DOOR",      "HOUSE",     "HOUSES",     "CASTLE",
      "BRIDGE",    "TOWER",      "VALLEY",    "MOUNTAIN",  "DESERT",    "PLANET",     "COMET",
      "ORANGE",    "APPLE",      "APPLES",    "BANANA",    "CHERRY",    "LEMON",      "MELON",
      "GRAPE",     "PEACH",      "PLUM",      "BREAD",     "BUTTER",    "CHEESE",     "HONEY",
      "SUGAR",     "PEPPER",     "SALT",      "COFFEE",    "TEA",       "WATER",      "MILK",
      "TIGER",     "LION",       "ZEBRA",     "GIRAFFE",   "MONKEY",    "DONKEY",     "RABBIT",
      "TURTLE",    "DOLPHIN",    "WHALE",     "SHARK",     "EAGLE",     "FALCON",     "PARROT",
      "PENGUIN",   "SPIDER",     "BEETLE",    "BUTTERFLY", "MOSQUITO",  "KANGAROO",   "ELEPHANT",
      "PIANO",     "GUITAR",     "VIOLIN",    "TRUMPET",   "DRUM",      "FLUTE",      "HARP",
      "RED",       "BLUE",       "GREEN",     "YELLOW",    "PURPLE",    "SILVER",     "GOLDEN",
      "TRAIN",     "PLANE",      "ROCKET",    "BICYCLE",   "TRACTOR",   "SUBMARINE",  "CANOE",
      "DOCTOR",    "TEACHER",    "FARMER",    "PAINTER",   "SAILOR",    "SOLDIER",    "BAKER",
      "WINTER",    "SPRING",     "SUMMER",    "AUTUMN",    "MORNING",   "EVENING",    "MIDNIGHT",
      "KITCHEN",   "BEDROOM",    "CELLAR",    "ATTIC",     "CHIMNEY",   "BALCONY",    "STAIRCASE",
      "NOTEBOOK",  "PENCIL",     "ERASER",    "LIBRARY",   "MUSEUM",    "THEATRE",    "HOSPITAL",
      "BASKETBALL", "FOOTBALL",  "CHAMPIONSHIP", "STRAßE",   "FUßBALLER", "GROßVATER", "CAT",
  };
}

// Fewer than fifty words, so two-letter words are allowed earlier.
inline std::vector<std::string> shortEnglishWords() {
  // These are 40 words, 14 of them with two letters, and they are also found in the longer list.
  // Unlike that list, this one has no repeat and no letter outside ASCII.
  return {"AX",    "OX",     "GO",     "NO",     "UP",     "IT",     "AT",     "BE",     "DO",     "WE",
          "US",    "OR",     "IF",     "ON",     "CAT",    "DOG",    "SUN",    "MOON",   "STAR",   "TREE",
          "RIVER", "OCEAN",  "ISLAND", "FOREST", "GARDEN", "WINDOW", "CASTLE", "BRIDGE", "TOWER",  "VALLEY",
          "LEMON", "MELON",  "GRAPE",  "PEACH",  "BREAD",  "HONEY",  "TIGER",  "ZEBRA",  "WHALE",  "EAGLE"};
}

}  // namespace lexmoor::test
