/*
 * Works out from picture sizes alone whether a pet's frames fit their sheet and stay within the
 * limits. A pet with a sheet goes through its geometry, then the number of frames cut, then the
 * bytes of the frames played; a pet with separate pictures goes through their number, then their
 * bytes. The first problem found is returned as text, and the order matters, because the later
 * sheet steps divide by sizes the earlier ones have checked.
 */
#include "settings/state/PetFrameCost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/AnimationRegistry.h"
#include "settingkeys/SettingsTable.h"

namespace pomi::settings {

namespace {

constexpr double kLargestScale = settingkeys::setting::kPetScaleLargest;

// Premultiplied ARGB at the largest scale, before transparent margins are cropped: the
// most the frame can take.
std::uint64_t frameBytes(double width, double height) {
    // Each edge is rounded up and is at least one pixel, so a picture of size 0 still counts as 1
    // x 1 x 4 = 4 bytes.
    const auto scaled = [](double edge) {
        return static_cast<std::uint64_t>(std::max(1.0, std::ceil(edge * kLargestScale)));
    };
    return scaled(width) * scaled(height) * 4;
}

// Switches to GB from 1024 MB on: 64 << 20 bytes give "64 MB" and 1536 MB give "1.5 GB". Anything
// under 1 MB is shown as "1 MB", so a cost is never written as zero.
std::string megabytes(std::uint64_t bytes) {
    const double mb = static_cast<double>(bytes) / (1 << 20);
    char text[32];
    std::snprintf(text, sizeof text, mb >= 1024 ? "%.1f GB" : "%.0f MB",
                  mb >= 1024 ? mb / 1024 : std::max(1.0, mb));
    return text;
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

std::string costProblem(std::uint64_t bytes) {
    // The limit itself is still allowed; one byte more is a problem.
    if (bytes <= kPetFrameBytesLimit)
        return {};
    return "its frames would take " + megabytes(bytes) + " at scale " +
           std::to_string(static_cast<int>(kLargestScale)) + ", more than the " +
           megabytes(kPetFrameBytesLimit) + " a pet may take";
}

std::string sheetProblem(const engine::PetDefinition& pet, PictureSize sheet) {
    const auto [frameWidth, frameHeight] = engine::AnimationRegistry::getFrameSize(pet);
    // A size below 1 would become 0 in the integer divisions below.
    if (frameWidth < 1 || frameHeight < 1)
        return "a frame of " + std::to_string(frameWidth) + " x " + std::to_string(frameHeight) +
               " pixels is too small";
    if (frameWidth > sheet.width || frameHeight > sheet.height)
        return "a frame of " +
               sizeText(static_cast<int>(frameWidth), static_cast<int>(frameHeight)) +
               " is larger than the sheet, " + sizeText(sheet.width, sheet.height);
    // Only whole frames count: a sheet 100 pixels wide with frames of 32 has 3 columns, and the
    // last 4 pixels are ignored. The test above ensures at least one column and one row.
    const auto columns = static_cast<std::uint64_t>(sheet.width / static_cast<int>(frameWidth));
    const auto rows = static_cast<std::uint64_t>(sheet.height / static_cast<int>(frameHeight));
    const std::string holds = "the sheet, " + sizeText(sheet.width, sheet.height) + ", holds " +
                              std::to_string(rows) + (rows == 1 ? " row" : " rows") + " of " +
                              std::to_string(static_cast<int>(frameHeight)) + " pixels";
    // A totalSpriteLine of 0 means it was not given, so there is nothing to compare.
    if (pet.totalSpriteLine > 0 && static_cast<std::uint64_t>(pet.totalSpriteLine) > rows)
        return "totalSpriteLine is " + std::to_string(static_cast<int>(pet.totalSpriteLine)) +
               ", but " + holds;
    for (const auto& [name, state] : pet.states) {
        // A state with a start number plays a range of frames, so its row is not looked at.
        if (state.start == 0 && state.spriteLine > 0 &&
            static_cast<std::uint64_t>(state.spriteLine) > rows)
            return "state \"" + name + "\" is on row " + std::to_string(state.spriteLine) +
                   ", but " + holds;
    }
    if (columns * rows > kSheetFrameLimit)
        return "its sheet would be cut into " + std::to_string(columns * rows) +
               " frames, more than the " + std::to_string(kSheetFrameLimit) + " a pet may have";
    // Only the frames the states play are prepared; numbers past the sheet are left out.
    const auto frames = static_cast<std::int64_t>(columns * rows);
    std::uint64_t used = 0;
    for (const auto& [first, last] : engine::AnimationRegistry::sheetFrameRanges(pet)) {
        // Ranges include both ends and count from 0. With 10 frames, a range from 8 to 12 adds
        // min(12, 9) - 8 + 1 = 2. A range that begins past the sheet must be skipped, since its
        // negative count would turn into a huge unsigned number.
        if (first < frames)
            used +=
                static_cast<std::uint64_t>(std::min<std::int64_t>(last, frames - 1) - first + 1);
    }
    return costProblem(used * frameBytes(frameWidth, frameHeight));
}

}  // namespace

std::string petPictureProblem(const engine::PetDefinition& pet,
                              const std::function<PictureSize(const std::string& path)>& sizeOf) {
    if (!pet.useIndividualFrames)
        return sheetProblem(pet, sizeOf(pet.imageSrc));
    std::uint64_t frames = 0;
    std::uint64_t bytes = 0;
    // The loader prepares a picture that several frames show once, for all of them.
    std::set<std::string> prepared;
    for (const auto& [name, state] : pet.states) {
        for (const std::string& picture : state.frames.value_or(std::vector<std::string>{})) {
            // Counts each listing, repeats included, while the bytes count a path once: one
            // picture listed ten times gives 10 frames and the bytes of one.
            ++frames;
            if (!prepared.insert(picture).second)
                continue;
            const PictureSize size = sizeOf(picture);
            bytes += frameBytes(size.width, size.height);
        }
    }
    if (frames > kSheetFrameLimit)
        return "it lists " + std::to_string(frames) + " pictures, more than the " +
               std::to_string(kSheetFrameLimit) + " a pet may have";
    return costProblem(bytes);
}

}  // namespace pomi::settings
