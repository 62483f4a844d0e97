#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pomi::petimport::testing {

// One entry of a zip archive written by hand, so that a test can store what no archiver
// would: names that leave the archive, names in Shift-JIS, links.
struct ZipEntry {
    std::string name;  // stored bytes, as they are
    std::string bytes;
    bool utf8Flag = true;  // marks the name as UTF-8
    bool link = false;     // a symbolic link to `bytes`
};

// A zip archive of stored (uncompressed) entries.
std::string zipArchive(const std::vector<ZipEntry>& entries);

// Writes the entries as an archive of libarchive's `format` ("7zip", "zip").
void writeArchive(const std::filesystem::path& path, const std::string& format,
                  const std::vector<ZipEntry>& entries);

// Picture `number` of a character's 46, drawn by the art tool (Pomi's shapes) facing left
// as pack pictures do, `edge` pixels square, with a 4 x 4 marker of `markerColour(number)`
// at (60, 60) (for the wall pictures 12 to 14, at (68, 60)) so that a test can tell which
// picture a frame was made from.
// `blue` draws it in Pip's slate blue instead of Pomi's orange, to tell the two apart on
// the screen.
std::string packPicture(int number, int edge = 128, bool blue = false);
unsigned markerColour(int number);  // 0xRRGGBB

// Which marked picture a PNG frame shows, 0 when none.
int pictureShown(const std::string& png);
int pictureShown(const std::filesystem::path& frame);

// The 46 standard pictures under `folder` ("Pack/img/Kuro"), named "shime<n><suffix>".
std::vector<ZipEntry> standardPictures(const std::string& folder,
                                       const std::string& suffix = ".png", bool blue = false);

void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

// A fresh empty folder for one test, removed by the caller's fixture.
std::filesystem::path freshFolder(const std::string& name);

}  // namespace pomi::petimport::testing
