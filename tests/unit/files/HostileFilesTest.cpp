#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QImage>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "HostileFile.h"
#include "LogCapture.h"
#include "MinisignTool.h"
#include "app/conf/ConfigFolder.h"
#include "app/conf/FileStore.h"
#include "app/conf/HostSettings.h"
#include "app/log/LogFile.h"
#include "app/update/MinisignVerifier.h"
#include "files/ReadWholeFile.h"
#include "files/SizeLimits.h"
#include "settings/PictureFile.h"
#include "settings/state/FileLocalStorage.h"

namespace pomi {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::chrono::seconds kHangLimit = 120s;

// Two random numbers in the name keep tests that run at the same time out of each other's folders.
fs::path freshFolder() {
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() /
                            ("pomi-hostile-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(folder);
    return folder;
}

// A package signed once for the update's two signature forms; the readers below verify
// a hostile file against it.
struct SignedPackage {
    std::string publicKey;
    std::string signature;
    std::string legacySignature;
};

// The static is filled on the first call and shared from then on, so the process makes one key and
// two signatures. Its initialisation is thread-safe, which matters because the update readers also
// call this from the thread of finishedWithin.
const SignedPackage& signedPackage() {
    static const SignedPackage package = [] {
        const fs::path folder = freshFolder();
        const update::test::MinisignTool tool(folder);
        const auto key = tool.generateKey("pomi");
        const fs::path file = folder / "package.bin";
        update::test::writeFile(file, "the real package");
        SignedPackage made{
            update::test::base64Of(update::test::readFile(key.publicKey)),
            update::test::base64Of(update::test::readFile(tool.sign(key, file))),
            update::test::base64Of(update::test::readFile(tool.sign(key, file, true)))};
        // The key and signatures are already held as text, so their files are no longer needed.
        fs::remove_all(folder);
        return made;
    }();
    return package;
}

std::string verifyPackage(const fs::path& file, bool legacy) {
    const SignedPackage& package = signedPackage();
    const auto verifier = update::MinisignVerifier::fromPublicKey(package.publicKey);
    if (!verifier) {
        return "WRONG: no verifier: " + verifier.error();
    }
    const auto verified =
        verifier.value().verifyFile(file, legacy ? package.legacySignature : package.signature);
    return verified ? "WRONG: verified" : verified.error();
}

// One reader of a file from outside: the name the file has, and a read that returns what
// the reader reported, or a text starting with WRONG when it did not fall back as described.
struct Reader {
    std::string name;
    std::string fileName;
    std::function<std::string(const fs::path& file)> read;
};

const std::vector<Reader>& readers() {
    // Tests refer to readers by index, and the list is static, so references into it stay valid
    // while tests run.
    static const std::vector<Reader> all{
        {"WholeFile", "settings.json",
         [](const fs::path& file) {
             const Result<std::string> bytes = files::readWholeFile(file, files::kJsonFileLimit);
             return bytes ? "WRONG: read " + std::to_string(bytes.value().size()) + " bytes"
                          : bytes.error();
         }},
        {"HostSettings", "settings.json",
         [](const fs::path& file) {
             test::LogCapture log;
             // This reader is given the folder and finds the file by itself, so fileName above has
             // to match the name it looks for.
             const app::conf::HostSettings settings = app::conf::readHostSettings(
                 app::conf::ConfigFolder(file.parent_path().string()), log.logger);
             const std::vector<std::string> lines = log.lines();
             // Dark theme and allowed interaction are the fallback values; the single log line is
             // what the test searches for the path.
             if (settings.theme != "dark" || !settings.allowPetInteraction || lines.size() != 1) {
                 return std::string("WRONG: no fallback or not one error line");
             }
             return lines.front();
         }},
        {"SettingsStore", "settings.json",
         [](const fs::path& file) {
             app::conf::FileStore store(file);
             const Status loaded = store.load();
             // save() is reached only when load() failed, and has to fail as well: a store that
             // could not read the file must not replace it.
             if (loaded || store.save()) {
                 return std::string("WRONG: loaded or saved over it");
             }
             return loaded.error();
         }},
        {"LocalStorage", "local-storage.json",
         [](const fs::path& file) {
             std::vector<std::string> complaints;
             const settings::FileLocalStorage storage(
                 file, [&](const std::string& problem) { complaints.push_back(problem); });
             // Two items are asked for, so a complaint made per access would show up as a second
             // entry. Making no complaint passes here, but then the report lacks the path and the
             // test body fails it.
             if (storage.item("theme") || storage.item("language") || complaints.size() > 1) {
                 return std::string("WRONG: an item, or the same complaint twice");
             }
             return complaints.empty() ? std::string() : complaints.front();
         }},
        {"Picture", "frame.png",
         [](const fs::path& file) {
             const Result<QImage> picture = settings::readPictureFile(file.string());
             return picture ? std::string("WRONG: decoded") : picture.error();
         }},
        {"UpdatePackage", "package.bin",
         [](const fs::path& file) { return verifyPackage(file, false); }},
        {"UpdatePackageLegacySignature", "package.bin",
         [](const fs::path& file) { return verifyPackage(file, true); }},
    };
    return all;
}

class HostileFilesTest : public testing::TestWithParam<std::tuple<std::size_t, Hostile>> {
protected:
    // Gives the owner full rights on the folder again before deleting it. The error_code overloads
    // keep file system errors from throwing out of the destructor, which would end the program.
    ~HostileFilesTest() override {
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_all, ignored);
        fs::remove_all(m_folder, ignored);
    }
    fs::path m_folder = freshFolder();
};

TEST_P(HostileFilesTest, FallsBackAtOnceAndNamesTheFile) {
    const auto& [readerIndex, kind] = GetParam();
    const Reader& reader = readers()[readerIndex];
#ifndef _WIN32
    if (kind == Hostile::Unreadable && ::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
#endif
    const fs::path file = m_folder / reader.fileName;
    ASSERT_NO_THROW(makeHostile(kind, file));
    signedPackage();  // made before the clock starts: minisign is slow under load

    // A reader that hangs never finishes; the limit is generous because hashing a large
    // update package is slow on a busy machine, and that is not a hang.
    const std::optional<std::string> reported =
        finishedWithin(kHangLimit, [read = reader.read, file] { return read(file); });

    ASSERT_TRUE(reported) << "still reading after " << kHangLimit.count() << " s";
    EXPECT_FALSE(reported->starts_with("WRONG")) << *reported;
    EXPECT_NE(reported->find(file.string()), std::string::npos)
        << "the report does not name the file: " << *reported;
}

// The test parameters are indexes taken from the size of the list, so a reader added there is
// tested without a change here.
std::vector<std::size_t> readerIndexes() {
    std::vector<std::size_t> indexes(readers().size());
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        indexes[i] = i;
    }
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HostileFilesTest,
                         testing::Combine(testing::ValuesIn(readerIndexes()),
                                          testing::ValuesIn(hostileKinds())),
                         [](const auto& info) {
                             return readers()[std::get<0>(info.param)].name + "_" +
                                    hostileName(std::get<1>(info.param));
                         });

// Restores no permissions before removal, because the suite below leaves out the unreadable kind.
class HostileLogFileTest : public testing::TestWithParam<Hostile> {
protected:
    ~HostileLogFileTest() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    fs::path m_folder = freshFolder();
};

// The log is opened before any window exists: a FIFO there once held the start for good.
TEST_P(HostileLogFileTest, IsRefusedAtOnceWithItsName) {
    const fs::path file = m_folder / "Pomi.log";
    ASSERT_NO_THROW(makeHostile(GetParam(), file));

    const std::optional<std::string> reported = finishedWithin(kHangLimit, [file] {
        const auto opened = log::LogFile::open(file);
        return opened ? std::string("WRONG: opened") : opened.error();
    });

    ASSERT_TRUE(reported) << "still opening after " << kHangLimit.count() << " s";
    EXPECT_FALSE(reported->starts_with("WRONG")) << *reported;
    EXPECT_NE(reported->find(file.string()), std::string::npos) << *reported;
}

INSTANTIATE_TEST_SUITE_P(NotARegularFile, HostileLogFileTest,
                         testing::ValuesIn(notRegularFileKinds()),
                         [](const auto& info) { return hostileName(info.param); });

}  // namespace
}  // namespace pomi
