/*
 * Holds the sample records as JSON text, parses them once and compares other records with the
 * result. Both functions use the same parsed array, so what is handed out as a sample and what is
 * recognised as one cannot drift apart. Changing the text also changes what counts as untouched: a
 * record written from the earlier text would no longer match.
 */
#include "settingkeys/SamplePets.h"

#include <algorithm>
#include <string_view>

namespace pomi::settingkeys {

namespace {

// Examples of the sprite-sheet form for users who write their own list; the program
// ships none of these pictures. Saffi starts with "stand" where the others have "idle".
constexpr std::string_view kSamplePets = R"([
  {
    "name": "Kestrel",
    "width": 1664,
    "height": 1152,
    "frameSize": 128,
    "highestFrameMax": 13,
    "totalSpriteLine": 9,
    "imageSrc": "media/Kestrel-xll.png",
    "states": {
      "idle": {"spriteLine": 1, "frameMax": 1},
      "walk": {"spriteLine": 2, "frameMax": 4},
      "sit": {"spriteLine": 3, "frameMax": 13},
      "greet": {"spriteLine": 4, "frameMax": 4},
      "crawl": {"spriteLine": 8, "frameMax": 8},
      "climb": {"spriteLine": 9, "frameMax": 8},
      "jump": {"spriteLine": 5, "frameMax": 1},
      "fall": {"spriteLine": 6, "frameMax": 3},
      "drag": {"spriteLine": 7, "frameMax": 1}
    }
  },
  {
    "name": "Juniper",
    "frameSize": 128,
    "imageSrc": "media/Juniper sheet.png",
    "states": {
      "idle": {"spriteLine": 1, "frameMax": 1},
      "walk": {"spriteLine": 2, "frameMax": 4},
      "sit": {"spriteLine": 3, "frameMax": 1},
      "greet": {"spriteLine": 4, "frameMax": 4},
      "crawl": {"spriteLine": 8, "frameMax": 8},
      "climb": {"spriteLine": 9, "frameMax": 8},
      "jump": {"spriteLine": 5, "frameMax": 1},
      "fall": {"spriteLine": 6, "frameMax": 3},
      "drag": {"spriteLine": 7, "frameMax": 1}
    }
  },
  {
    "name": "Saffi",
    "frameSize": 128,
    "imageSrc": "media/Saffi.png",
    "states": {
      "stand": {"spriteLine": 1, "frameMax": 1},
      "walk": {"spriteLine": 2, "frameMax": 4},
      "sit": {"spriteLine": 3, "frameMax": 1},
      "greet": {"spriteLine": 4, "frameMax": 4},
      "crawl": {"spriteLine": 8, "frameMax": 8},
      "climb": {"spriteLine": 9, "frameMax": 8},
      "jump": {"spriteLine": 5, "frameMax": 1},
      "fall": {"spriteLine": 6, "frameMax": 3},
      "drag": {"spriteLine": 7, "frameMax": 1}
    }
  }
])";

}  // namespace

const nlohmann::ordered_json& samplePets() {
    // Parsed on the first call and kept until the program ends, so callers may hold on to the
    // reference; C++ runs this initialisation once even when threads race for it. The text must
    // stay valid JSON, because parse throws on a syntax error.
    static const nlohmann::ordered_json pets = nlohmann::ordered_json::parse(kSamplePets);
    return pets;
}

bool isSamplePet(const nlohmann::ordered_json& record) {
    const nlohmann::ordered_json& samples = samplePets();
    // The whole record must be equal, so changing a frameSize from 128 to 64 is enough to stop the
    // match. ordered_json keeps an object's members as a sequence, so the same members in another
    // order do not match either.
    return std::find(samples.begin(), samples.end(), record) != samples.end();
}

}  // namespace pomi::settingkeys
