/*
 * Makes the packs that the import tests feed in and reads back the frames that come out.
 * zipArchive lays out a zip byte by byte, while writeArchive leaves other formats to libarchive.
 * packPicture paints a marker whose red value encodes the picture's number, and pictureShown
 * searches for that marker to recover it, so the two must agree on the colour formula. The file
 * helpers treat contents as raw bytes throughout.
 */
#include "TestPacks.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <unistd.h>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "art/KeyPoses.h"
#include "art/Palette.h"
#include "art/PetPictures.h"

namespace pomi::petimport::testing {

namespace {

// Zip stores numbers low byte first: 0x0800 is written as 00 08.
void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, unsigned long value) {
    put16(out, static_cast<unsigned>(value & 0xffff));
    put16(out, static_cast<unsigned>((value >> 16) & 0xffff));
}

// Numbers not named here, such as 1 or the wall pictures 12 to 14, fall through to standing.
art::Pose poseFor(int number) {
    if (number == 4)
        return art::fallingPose();
    if (number == 11 || (number >= 15 && number <= 17) || (number >= 26 && number <= 33))
        return art::sittingPose();
    if (number == 21)  // lying down for good: Pomi's sleep
        return art::sleepingPose();
    if (number >= 18 && number <= 20)
        return art::lyingPose();
    // The two walking pictures are half a cycle apart, at 0.25 and 0.75.
    if (number == 2 || number == 3)
        return art::walkingPose(number == 2 ? 0.25 : 0.75);
    return art::standingPose();
}

}  // namespace

// Fills two strings side by side: local headers with their data, and the central directory that
// describes them again. The directory goes behind the data at the end, followed by the closing
// record.
std::string zipArchive(const std::vector<ZipEntry>& entries) {
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                        static_cast<uInt>(entry.bytes.size()));
        const unsigned flags = entry.utf8Flag ? 0x0800 : 0;
        // Taken before the local header is written, because the directory must point at that
        // header's first byte.
        const unsigned long offset = archive.size();
        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, flags);
        put16(archive, 0);  // stored
        put16(archive, 0);
        put16(archive, 0);
        put32(archive, crc);
        // Written twice, as compressed and uncompressed size; stored data has the same length for
        // both.
        put32(archive, entry.bytes.size());
        put32(archive, entry.bytes.size());
        put16(archive, static_cast<unsigned>(entry.name.size()));
        put16(archive, 0);
        archive += entry.name;
        archive += entry.bytes;

        put32(directory, 0x02014b50);
        put16(directory, (3u << 8) | 20);  // made on Unix: the mode below counts
        put16(directory, 20);
        put16(directory, flags);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, crc);
        put32(directory, entry.bytes.size());
        put32(directory, entry.bytes.size());
        put16(directory, static_cast<unsigned>(entry.name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        // The Unix mode belongs in the upper 16 bits: 0120777 is a symbolic link, 0100644 an
        // ordinary file.
        put32(directory, static_cast<unsigned long>(entry.link ? 0120777 : 0100644) << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    // Has to be read before the directory is appended, or it would point past the directory's
    // start.
    const unsigned long directoryOffset = archive.size();
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    // The entry count is written for this disk and for the whole archive. It has 16 bits, so up to
    // 65535 entries fit.
    put16(archive, static_cast<unsigned>(entries.size()));
    put16(archive, static_cast<unsigned>(entries.size()));
    put32(archive, directory.size());
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

void writeArchive(const std::filesystem::path& path, const std::string& format,
                  const std::vector<ZipEntry>& entries) {
    archive* writer = archive_write_new();
    archive_write_set_format_by_name(writer, format.c_str());
#ifdef _WIN32
    const int opened = archive_write_open_filename_w(writer, path.c_str());
#else
    const int opened = archive_write_open_filename(writer, path.c_str());
#endif
    // A path that cannot be opened throws, so the test stops here rather than later on a missing
    // archive.
    if (opened != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(writer));
    for (const ZipEntry& entry : entries) {
        archive_entry* item = archive_entry_new();
        archive_entry_set_pathname(item, entry.name.c_str());
        archive_entry_set_filetype(item, AE_IFREG);
        archive_entry_set_perm(item, 0644);
        // The size must be known before the header is written, as libarchive takes the data
        // against it.
        archive_entry_set_size(item, static_cast<la_int64_t>(entry.bytes.size()));
        archive_write_header(writer, item);
        archive_write_data(writer, entry.bytes.data(), entry.bytes.size());
        archive_entry_free(item);
    }
    // Closing finishes the archive on disk, so it has to happen before the file is read.
    archive_write_close(writer);
    archive_write_free(writer);
}

unsigned markerColour(int number) {
    // Picture 21 gives red 105, so its colour is 0x69C84D. Red is five times the number and must
    // stay within one byte, which holds up to 51; the last picture, 46, gives 230.
    return (static_cast<unsigned>(number) * 5u << 16) | (200u << 8) | 77u;
}

std::string packPicture(int number, int edge, bool blue) {
    art::Creature creature = art::builtInCreatures().front();
    if (blue)
        creature.palette = art::pipPalette();
    // Drawn as large as Pomi's own frames, then made the pack's size.
    art::Picture picture{creature, {}, {}, QSize(256, 256), poseFor(number)};
    // Our poses face right; a pack's pictures face left.
    QImage image = art::drawPicture(picture)
                       .mirrored(true, false)
                       .scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    // The marker is painted after scaling, because smooth scaling would blend its colour and
    // pictureShown needs an exact match.
    QPainter painter(&image);
    // Wall pictures move towards the wall: the marker sits where the body stays in frame.
    const int markerX = number >= 12 && number <= 14 ? 68 : 60;
    // The position grows with the edge but the marker stays 4 x 4: at 192 pixels, 60 becomes 90.
    painter.fillRect(QRect(markerX * edge / 128, 60 * edge / 128, 4, 4),
                     QColor::fromRgb(static_cast<QRgb>(markerColour(number))));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

int pictureShown(const std::string& png) {
    QImage image;
    // Bytes that are no PNG leave the image empty, so the loops do not run and the answer is 0.
    image.loadFromData(QByteArray::fromStdString(png), "PNG");
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Undoes markerColour: red 105 gives 21. Only fully opaque pixels count, and the first
            // match from the top left wins.
            if (qAlpha(pixel) == 255 && qGreen(pixel) == 200 && qBlue(pixel) == 77 &&
                qRed(pixel) % 5 == 0 && qRed(pixel) > 0)
                return qRed(pixel) / 5;
        }
    }
    return 0;
}

int pictureShown(const std::filesystem::path& frame) {
    return pictureShown(readFile(frame));
}

std::vector<ZipEntry> standardPictures(const std::string& folder, const std::string& suffix,
                                       bool blue) {
    std::vector<ZipEntry> pictures;
    // Picture n ends up at index n - 1, which tests rely on when they pick an entry.
    for (int n = 1; n <= 46; ++n)
        pictures.push_back(
            {folder + "/shime" + std::to_string(n) + suffix, packPicture(n, 128, blue)});
    return pictures;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends and PNG bytes unchanged. The temporary stream closes at the end
    // of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::filesystem::path& path) {
    // A missing file gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::filesystem::path freshFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pomi-petimport-" + name + "-" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run may have the same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace pomi::petimport::testing
