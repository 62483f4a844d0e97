/*
 * Reads a pack into memory as a set of named files, or refuses all of it with a reason. readPack
 * looks at what the path is and passes a folder to readFolder, an XML file straight to the result,
 * and any other file to readArchive. Both readers treat an entry in the same order: count it,
 * check its name, refuse links, skip what is not kept, read it within its allowance, and book its
 * size in the Budget.
 */
#include "petimport/PackReading.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

#include <memory>

#include "files/ReadWholeFile.h"
#include "petimport/EntryName.h"

namespace pomi::petimport {

namespace {

namespace fs = std::filesystem;

using ArchivePointer = std::unique_ptr<archive, decltype(&archive_read_free)>;

// libarchive gives no text for some failures.
std::string errorText(archive* reader) {
    const char* text = archive_error_string(reader);
    return text != nullptr ? text : "it is damaged or not an archive Pomi reads";
}

std::string limitText(std::uintmax_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

// Counts what a pack holds against the limits, entry by entry.
class Budget {
public:
    explicit Budget(const ImportLimits& limits) : m_limits(limits) {}

    Status entry() {
        // Counts entries of any kind, folders and files that are not kept included, so a pack of
        // countless tiny entries is refused too.
        if (++m_entries > m_limits.entries)
            return Status::failure("it holds more than " + std::to_string(m_limits.entries) +
                                   " files");
        return Status::success();
    }

    // The most a kept file may still hold.
    std::uintmax_t fileAllowance(std::string_view path) const {
        const std::uintmax_t own =
            lowerAscii(path).ends_with(".xml") ? m_limits.xmlBytes : m_limits.pictureBytes;
        // Cannot wrap below zero: reading ends once keep fails, so m_total is at most totalBytes
        // here. With 90 of 100 bytes used and 50 allowed for a picture, the allowance is 10.
        return std::min(own, m_limits.totalBytes - m_total);
    }

    Status keep(std::string_view path, std::uintmax_t bytes) {
        const std::uintmax_t own =
            lowerAscii(path).ends_with(".xml") ? m_limits.xmlBytes : m_limits.pictureBytes;
        // The file's own limit is checked first, so the message names the file when it alone is
        // too large; otherwise the total is blamed.
        if (bytes > own)
            return Status::failure("\"" + std::string(path) + "\" is larger than " +
                                   limitText(own));
        m_total += bytes;
        if (m_total > m_limits.totalBytes)
            return Status::failure("its pictures and XML files hold more than " +
                                   limitText(m_limits.totalBytes));
        return Status::success();
    }

private:
    const ImportLimits& m_limits;
    std::size_t m_entries = 0;
    std::uintmax_t m_total = 0;
};

// libarchive turns names marked UTF-8 into the current locale's text, and fails for what
// that cannot hold (all but ASCII under "C"): read them under a UTF-8 locale on this thread
// alone. Unmarked names come through as stored, whatever the locale. Windows has no
// per-thread locales: there names go through the system's code page.
#ifdef _WIN32
class Utf8Names {};
#else
class Utf8Names {
public:
    // If the system has no such locale, newlocale gives null and the thread keeps the locale it
    // has.
    Utf8Names() : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {
        if (m_utf8 != nullptr)
            m_previous = uselocale(m_utf8);
    }
    ~Utf8Names() {
        if (m_utf8 != nullptr) {
            // The old locale goes back first, because a locale must not be freed while a thread
            // uses it.
            uselocale(m_previous);
            freelocale(m_utf8);
        }
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t m_utf8;
    locale_t m_previous = nullptr;
};
#endif

Result<PackFiles> refused(const std::string& why) {
    return Result<PackFiles>::failure(why);
}

}  // namespace

bool isKeptFile(std::string_view path) {
    const std::string lowered = lowerAscii(path);
    return lowered.ends_with(".png") || lowered.ends_with(".xml");
}

Result<PackFiles> readArchive(const fs::path& archivePath, const ImportLimits& limits) {
    // Needs a name to last to the end of the function: a temporary would put the old locale back
    // before the first entry is read. On Windows the class is empty, hence the attribute.
    [[maybe_unused]] const Utf8Names utf8Names;
    ArchivePointer reader(archive_read_new(), &archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_zip(reader.get());
    archive_read_support_format_7zip(reader.get());
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    archive_read_support_format_tar(reader.get());
#ifdef _WIN32
    const int opened = archive_read_open_filename_w(reader.get(), archivePath.c_str(), 64 * 1024);
#else
    const int opened = archive_read_open_filename(reader.get(), archivePath.c_str(), 64 * 1024);
#endif
    if (opened != ARCHIVE_OK)
        return refused(std::string("it cannot be opened as an archive: ") +
                       errorText(reader.get()));
    PackFiles files;
    Budget budget(limits);
    archive_entry* entry = nullptr;
    while (true) {
        const int next = archive_read_next_header(reader.get(), &entry);
        if (next == ARCHIVE_EOF)
            break;
        if (next != ARCHIVE_OK && next != ARCHIVE_WARN)
            return refused(std::string("it cannot be read: ") + errorText(reader.get()));
        if (Status counted = budget.entry(); !counted)
            return refused(counted.error());
        const char* stored = archive_entry_pathname(entry);
        Result<std::string> path = packPath(stored ? stored : "");
        if (!path)
            return refused("it holds a file whose name " +
                           path.error().substr(path.error().find('"')));
        // Links are refused before the test for kept files, so a link of any name refuses the
        // pack. A hard link has to be asked for separately, as its type need not say so.
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr)
            return refused("it holds a link, \"" + path.value() + "\"");
        if (type != AE_IFREG || !isKeptFile(path.value()))
            continue;
        const std::uintmax_t allowance = budget.fileAllowance(path.value());
        // A stated size above the allowance refuses the entry before it is unpacked. keep gives
        // the message, and it does fail here: the size is above the file's own limit or above what
        // is left of the total.
        if (archive_entry_size_is_set(entry) &&
            static_cast<std::uintmax_t>(archive_entry_size(entry)) > allowance) {
            if (Status kept = budget.keep(path.value(),
                                          static_cast<std::uintmax_t>(archive_entry_size(entry)));
                !kept)
                return refused(kept.error());
        }
        // The stored size may lie: read no more than the allowance and one byte.
        std::string bytes;
        char block[64 * 1024];
        // The check follows each block, so at most one block, 64 KiB, is held beyond the
        // allowance; keep then refuses the file.
        while (true) {
            const la_ssize_t got = archive_read_data(reader.get(), block, sizeof block);
            if (got < 0)
                return refused("\"" + path.value() +
                               "\" cannot be read: " + errorText(reader.get()));
            if (got == 0)
                break;
            bytes.append(block, static_cast<std::size_t>(got));
            if (bytes.size() > allowance)
                break;
        }
        if (Status kept = budget.keep(path.value(), bytes.size()); !kept)
            return refused(kept.error());
        files.add(std::move(path).value(), std::move(bytes));
    }
    return files;
}

Result<PackFiles> readFolder(const fs::path& folder, const ImportLimits& limits) {
    PackFiles files;
    Budget budget(limits);
    std::error_code error;
    // With these options the walk does not go into linked folders; the link itself turns up as an
    // entry and is refused.
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, error);
    if (error)
        return refused("it cannot be read: " + error.message());
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error)
            return refused("it cannot be read: " + error.message());
        if (Status counted = budget.entry(); !counted)
            return refused(counted.error());
        const fs::path relative = walk->path().lexically_relative(folder);
        // generic_string separates with '/' on every platform, so names look as they do in an
        // archive.
        Result<std::string> path = packPath(relative.generic_string());
        if (!path)
            return refused("it holds a file whose name " +
                           path.error().substr(path.error().find('"')));
        // symlink_status looks at the link itself, where status would describe its target.
        const fs::file_status status = walk->symlink_status(error);
        if (fs::is_symlink(status))
            return refused("it holds a link, \"" + path.value() + "\"");
        if (!fs::is_regular_file(status) || !isKeptFile(path.value()))
            continue;
        Result<std::string> bytes =
            files::readWholeFile(walk->path(), budget.fileAllowance(path.value()));
        if (!bytes)
            return refused(bytes.error());
        if (Status kept = budget.keep(path.value(), bytes.value().size()); !kept)
            return refused(kept.error());
        files.add(std::move(path).value(), std::move(bytes).value());
    }
    return files;
}

Result<PackFiles> readPack(const fs::path& pack, const ImportLimits& limits) {
    std::error_code error;
    // Does not follow links, so a pack that is itself a link is refused below as neither a folder
    // nor a file.
    const fs::file_status status = fs::symlink_status(pack, error);
    if (error || !fs::exists(status))
        return refused("it cannot be found");
    if (fs::is_directory(status))
        return readFolder(pack, limits);
    if (!fs::is_regular_file(status))
        return refused("it is neither a folder nor a file");
    if (lowerAscii(pack.filename().string()).ends_with(".xml")) {
        Result<std::string> bytes = files::readWholeFile(pack, limits.xmlBytes);
        if (!bytes)
            return refused(bytes.error());
        PackFiles files;
        // Only this name is brought to lower case: "Animations.XML" becomes "animations.xml",
        // while "Cat.XML" stays.
        files.add(lowerAscii(pack.filename().string()) == "animations.xml"
                      ? "animations.xml"
                      : pack.filename().string(),
                  std::move(bytes).value());
        return files;
    }
    // No suffix is asked for: libarchive tells the format from the content.
    return readArchive(pack, limits);
}

}  // namespace pomi::petimport
