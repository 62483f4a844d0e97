/*
 * These tests drive a JSON key-value store kept in one file, checking both what its calls return
 * and the exact bytes left on disk. The first call that needs the content reads the file, changes
 * then stay in memory, and save writes them out as a whole. Calls report failure through their
 * result, so the tests check a result before relying on its value or error. A missing file counts
 * as empty, whereas a damaged one blocks reads, changes and saves until it is repaired or cleared.
 * The last tests cover threads sharing a store, a registry that hands out one store per file, and
 * saves made to fail on request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FailingSaveSteps.h"
#include "ScratchFolder.h"
#include "app/conf/FileStore.h"
#include "app/conf/FileStoreRegistry.h"

namespace pomi::app::conf {
namespace {

using Json = FileStore::Json;

class FileStoreTest : public testing::Test {
protected:
    ScratchFolder m_scratch;
    // Members are initialised in declaration order, so m_scratch has to stay above this one, whose
    // initialiser calls its path().
    std::filesystem::path m_file = m_scratch.path() / "store.json";
};

TEST_F(FileStoreTest, AMissingFileIsAnEmptyObject) {
    FileStore store(m_file);
    EXPECT_EQ(store.length().value(), 0u);
    EXPECT_FALSE(store.has("app").value());
    EXPECT_EQ(store.get("app").value(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(m_file)) << "reading must not create the file";
}

TEST_F(FileStoreTest, KeepsKeysInInsertionOrder) {
    FileStore store(m_file);
    ASSERT_TRUE(store.set("zeta", 1));
    ASSERT_TRUE(store.set("alpha", "two"));
    ASSERT_TRUE(store.set("mid", Json::array({3})));
    ASSERT_TRUE(store.set("zeta", 10));  // replacing keeps the place

    EXPECT_EQ(store.keys().value(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(store.values().value(), (std::vector<Json>{10, "two", Json::array({3})}));
    EXPECT_EQ(
        store.entries().value(),
        (std::vector<FileStore::Entry>{{"zeta", 10}, {"alpha", "two"}, {"mid", Json::array({3})}}));
    EXPECT_EQ(store.get("alpha").value(), Json("two"));
    EXPECT_EQ(store.length().value(), 3u);
}

TEST_F(FileStoreTest, RemoveClearAndReset) {
    // The second argument holds the defaults. They appear only after reset: the key check below
    // finds just "b", so a missing file does not bring "theme" in by itself.
    FileStore store(m_file, Json{{"theme", "dark"}});
    ASSERT_TRUE(store.set("a", 1));
    ASSERT_TRUE(store.set("b", 2));

    EXPECT_TRUE(store.remove("a").value());
    // Removing an absent key is a success that carries false, not an error, which is why value()
    // can be called on it.
    EXPECT_FALSE(store.remove("a").value());
    EXPECT_EQ(store.keys().value(), std::vector<std::string>{"b"});

    ASSERT_TRUE(store.clear());
    EXPECT_EQ(store.length().value(), 0u);

    ASSERT_TRUE(store.reset());
    EXPECT_EQ(store.entries().value(), (std::vector<FileStore::Entry>{{"theme", "dark"}}));
}

TEST_F(FileStoreTest, SavesCompactlyIntoNewFolders) {
    // Neither "a" nor "b" exists yet, so save has to create both parent folders.
    const std::filesystem::path nested = m_scratch.path() / "a" / "b" / "settings.json";
    FileStore store(nested);
    ASSERT_TRUE(
        store.set("app", Json{{"petScale", 0.6}, {"theme", "dark"}, {"m", Json::object()}}));
    ASSERT_TRUE(store.set("n", 128));

    const Status saved = store.save();
    ASSERT_TRUE(saved) << saved.error();
    // The whole text is compared, which pins down the absence of spaces, the key order inside
    // nested objects, and that 128 stays an integer.
    EXPECT_EQ(readBytes(nested), R"({"app":{"petScale":0.6,"theme":"dark","m":{}},"n":128})");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(nested.parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file may be left beside the saved one";
}

TEST_F(FileStoreTest, SaveReplacesTheWholeFile) {
    writeBytes(m_file, R"({ "kept": true, "gone": 1 })");
    FileStore store(m_file);
    // This first call makes the store read the file, so "kept" comes from disk and survives
    // although the test never sets it.
    ASSERT_TRUE(store.remove("gone").value());
    ASSERT_TRUE(store.set("added", "x"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readBytes(m_file), R"({"kept":true,"added":"x"})");
}

TEST_F(FileStoreTest, LoadDropsUnsavedChanges) {
    writeBytes(m_file, R"({"a":1})");
    FileStore store(m_file);
    ASSERT_TRUE(store.set("a", 2));
    // An explicit load reads the file again even though the store already holds content, so the 2
    // set above gives way to the 1 on disk.
    ASSERT_TRUE(store.load());
    EXPECT_EQ(store.get("a").value(), Json(1));
}

TEST_F(FileStoreTest, SaveFailureNamesThePath) {
    // A plain file stands where the parent folder would have to be, so the folder cannot be made.
    // The set below still succeeds; the failure shows only at save.
    writeBytes(m_scratch.path() / "file", "not a folder");
    const std::filesystem::path blocked = m_scratch.path() / "file" / "store.json";
    FileStore store(blocked);
    ASSERT_TRUE(store.set("a", 1));
    const Status saved = store.save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find(blocked.string()), std::string::npos) << saved.error();
}

TEST_F(FileStoreTest, ATextThatIsNotUtf8IsNotSaved) {
    writeBytes(m_file, R"({"a":1})");
    FileStore store(m_file);
    // The bytes FF and FE never occur in UTF-8. The store accepts the string in memory and refuses
    // it when saving, before the old file is touched.
    ASSERT_TRUE(store.set("name", std::string("\xFF\xFE")));
    const Status saved = store.save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find(m_file.string()), std::string::npos) << saved.error();
    EXPECT_EQ(readBytes(m_file), R"({"a":1})");
}

// One file content that must not be taken for a store. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct DamagedCase {
    std::string name;
    std::string bytes;
    std::string reason;  // part of the error
};

class DamagedFileTest : public testing::TestWithParam<DamagedCase> {
protected:
    ScratchFolder m_scratch;
    std::filesystem::path m_file = m_scratch.path() / "settings.json";
};

TEST_P(DamagedFileTest, IsReportedAndNeverOverwrittenByOtherKeys) {
    writeBytes(m_file, GetParam().bytes);
    FileStore store(m_file);

    const auto read = store.get("app");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(m_file.string()), std::string::npos) << read.error();
    EXPECT_NE(read.error().find(GetParam().reason), std::string::npos) << read.error();
    EXPECT_FALSE(store.keys());
    // If set worked on content that could not be read, the next save would replace the damaged
    // file with this one key and lose the rest.
    EXPECT_FALSE(store.set("theme", "light"));
    const Status saved = store.save();
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find(m_file.string()), std::string::npos) << saved.error();
    EXPECT_EQ(readBytes(m_file), GetParam().bytes);
}

TEST_P(DamagedFileTest, ClearDiscardsItOnPurpose) {
    writeBytes(m_file, GetParam().bytes);
    FileStore store(m_file);
    // Unlike set, clear does not need the old content to be readable. It leaves an empty object
    // behind, so the later set and save go through.
    ASSERT_TRUE(store.clear());
    ASSERT_TRUE(store.set("theme", "light"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readBytes(m_file), R"({"theme":"light"})");
}

// Some cases do not parse, while "[1,2]" and "42" are sound JSON that is not an object. An empty
// file is an error, unlike a missing one. 1e999 lies beyond the largest double, about 1.8e308, and
// 100000 nested arrays go far past the limit of 256 levels.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(
        DamagedCase{"Empty", "", "parse"},
        DamagedCase{"Truncated", R"({"app":{"theme":"da)", "parse"},
        DamagedCase{"Array", "[1,2]", "JSON object"}, DamagedCase{"Number", "42", "JSON object"},
        DamagedCase{"NumberTooLargeForADouble", R"({"app":{"petScale":1e999}})", "number overflow"},
        DamagedCase{"NestedTooDeep",
                    R"({"app":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
                    "nested deeper than 256 levels"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST_F(FileStoreTest, AFixedFileLoadsOnTheNextCall) {
    writeBytes(m_file, "{");
    FileStore store(m_file);
    ASSERT_FALSE(store.length());
    writeBytes(m_file, R"({"a":1})");
    // The failed read is not remembered: the store tries the file again without a call to load.
    EXPECT_EQ(store.length().value(), 1u);
}

TEST_F(FileStoreTest, AFolderInPlaceOfTheFileIsAnError) {
    std::filesystem::create_directories(m_file);
    FileStore store(m_file);
    // A folder at the path is not the same as no file, so has must fail instead of answering
    // false.
    EXPECT_FALSE(store.has("a"));
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(std::filesystem::is_directory(m_file));
}

// Each thread writes its own key, so its last value must be 24. A save that wrote an older
// snapshot over a newer one could leave a smaller number or drop a key.
TEST_F(FileStoreTest, ConcurrentSetsAndSavesKeepEveryLastValue) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 25;
    FileStore store(m_file);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The store is shared by reference, but t is copied because the loop changes it while the
        // threads run.
        threads.emplace_back([&store, t] {
            for (int round = 0; round < kRounds; ++round) {
                EXPECT_TRUE(store.set("key" + std::to_string(t), round));
                EXPECT_TRUE(store.save());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    const Json saved = Json::parse(readBytes(m_file));
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(kThreads));
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(saved["key" + std::to_string(t)], kRounds - 1) << "key" << t;
    }
}

TEST(FileStoreRegistryTest, OneStorePerFile) {
    ScratchFolder scratch;
    FileStoreRegistry registry;
    const auto store = registry.storeFor(scratch.path() / "settings.json");
    EXPECT_EQ(registry.storeFor(scratch.path() / "." / "settings.json"), store);
    // The test creates no folder "x", so the match must not depend on that folder being there.
    EXPECT_EQ(registry.storeFor(scratch.path() / "x" / ".." / "settings.json"), store);
    EXPECT_NE(registry.storeFor(scratch.path() / "pets.json"), store);

    ASSERT_TRUE(store->set("a", 1));
    // The value was never saved, so it can be found only if the registry returns the same store in
    // memory.
    EXPECT_EQ(registry.storeFor(scratch.path() / "settings.json")->get("a").value(), Json(1));
}

TEST_F(FileStoreTest, ASaveWhoseFlushFailsLeavesTheFileAndTheNextSaveWritesTheChanges) {
    const std::string before = R"({"app":{"petScale":0.6}})";
    writeBytes(m_file, before);
    // The first two saves fail at the flush step and the third goes through.
    FileStore store(m_file, Json::object(), failingSaves(SaveStep::Flush, 2));
    ASSERT_TRUE(store.set("app", Json{{"petScale", 0.7}}));

    const Status first = store.save();
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error(), "cannot write " + m_file.string() + ": No space left on device");
    EXPECT_EQ(readBytes(m_file), before);

    ASSERT_TRUE(store.set("theme", "light"));
    EXPECT_FALSE(store.save());
    EXPECT_EQ(readBytes(m_file), before);

    ASSERT_TRUE(store.save());
    // The 0.7 set before the first failure and the theme set between the failures both arrive, so
    // a failed save must keep its changes pending.
    EXPECT_EQ(readBytes(m_file), R"({"app":{"petScale":0.7},"theme":"light"})");
}

}  // namespace
}  // namespace pomi::app::conf
