/*
 * Finds picture sizes for a list of paths while reading as little as it can. Each file's first 64
 * KiB go to Qt's reader, and only when these are not enough is the file read whole and tried
 * again. Limits on file size and on edge length are applied on the way, and a failure becomes an
 * error entry for its path, so one bad picture does not spoil the list.
 */
#include "app/cmd/PictureHeaders.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <map>
#include <string>

#include "files/PathText.h"
#include "files/ReadWholeFile.h"
#include "files/RegularFile.h"
#include "files/SizeLimits.h"

namespace pomi::app {

namespace {

// Enough for the header of every format Qt reads, except a JPEG with a large block of
// camera data before its size, which is read whole.
constexpr std::size_t kHeaderBytes = 64 * 1024;

Result<std::string> firstBytes(const std::filesystem::path& path) {
    Result<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) {
        return Result<std::string>::failure(file.error());
    }
    // The size is checked before any byte is read, so an oversized file costs only its opening.
    if (file.value().size() > files::kPictureFileLimit) {
        return Result<std::string>::failure("cannot read " + files::pathForMessage(path) + ": " +
                                            std::to_string(file.value().size()) +
                                            " bytes, more than a picture may hold (" +
                                            std::to_string(files::kPictureFileLimit) + ")");
    }
    std::string bytes(kHeaderBytes, '\0');
    std::size_t filled = 0;
    files::RegularFile opened = std::move(file).value();
    // One read may return less than was asked, so reading goes on until the buffer is full or a
    // read gives 0, the end of the file: 40000 bytes and then 25536 fill the 65536.
    while (filled < bytes.size()) {
        const Result<std::size_t> read = opened.read(bytes.data() + filled, bytes.size() - filled);
        if (!read) {
            return Result<std::string>::failure(read.error());
        }
        if (read.value() == 0) {
            break;
        }
        filled += read.value();
    }
    // Cuts off the unused zero bytes; the resulting length also tells readPictureHeader whether
    // the file may go on.
    bytes.resize(filled);
    return bytes;
}

QSize sizeIn(const std::string& bytes, QByteArray& format) {
    // fromRawData does not copy, so `bytes` must stay alive and unchanged while the reader works;
    // the size returned is a plain value and holds no reference to it.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is handed back even when no size is found, which lets the caller tell a damaged
    // picture from a file that is none.
    format = reader.format();
    return reader.canRead() ? reader.size() : QSize();
}

}  // namespace

Result<PictureHeader> readPictureHeader(const std::string& text) {
    const std::filesystem::path path = files::pathFromText(text);
    Result<std::string> bytes = firstBytes(path);
    if (!bytes) {
        return Result<PictureHeader>::failure(bytes.error());
    }
    QByteArray format;
    QSize size = sizeIn(bytes.value(), format);
    // A full buffer means there may be more to read. A shorter one was already the whole file, so
    // a second attempt would see the same bytes.
    if (!size.isValid() && bytes.value().size() == kHeaderBytes) {
        bytes = files::readWholeFile(path, files::kPictureFileLimit);
        if (!bytes) {
            return Result<PictureHeader>::failure(bytes.error());
        }
        size = sizeIn(bytes.value(), format);
    }
    // isValid accepts a side of 0, so isEmpty is needed as well: 0 x 10 is valid but refused here.
    if (!size.isValid() || size.isEmpty()) {
        return Result<PictureHeader>::failure(
            "cannot read " + text + ": " +
            (format.isEmpty() ? std::string("not a picture Pomi can read")
                              : "a damaged " + format.toUpper().toStdString() + " picture"));
    }
    // Each side is tested by itself; a side exactly at the limit passes.
    if (size.width() > files::kPictureEdgeLimit || size.height() > files::kPictureEdgeLimit) {
        return Result<PictureHeader>::failure(
            "cannot read " + text + ": " + std::to_string(size.width()) + " x " +
            std::to_string(size.height()) + " pixels, more than " +
            std::to_string(files::kPictureEdgeLimit) + " on a side");
    }
    return PictureHeader{size.width(), size.height()};
}

nlohmann::ordered_json pictureHeaders(const nlohmann::ordered_json& paths) {
    std::map<std::string, nlohmann::ordered_json> read;
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const auto& entry : paths) {
        // An entry that is not a string is treated as an empty path instead of being skipped, so
        // the answers keep the same length and order as the request.
        const std::string path = entry.is_string() ? entry.get<std::string>() : std::string();
        auto found = read.find(path);
        if (found == read.end()) {
            const Result<PictureHeader> header = readPictureHeader(path);
            // Failures are remembered too. For a, b, a the files are read twice in all and three
            // answers are given; the map lasts for this call only, so a later request sees changed
            // files.
            found = read.emplace(path,
                                 header ? nlohmann::ordered_json{{"width", header.value().width},
                                                                 {"height", header.value().height}}
                                        : nlohmann::ordered_json{{"error", header.error()}})
                        .first;
        }
        answers.push_back(found->second);
    }
    return answers;
}

}  // namespace pomi::app
