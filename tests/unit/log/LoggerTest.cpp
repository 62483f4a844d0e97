/*
 * Checks how the logger turns a record into one line and hands that line to each of its sinks, in
 * the order they share. The clock is passed in and stands still, so whole lines can be compared.
 * One test repeats records that may appear once per start; the last lets eight threads write to a
 * real file and two lists together, then reads the file back as the reference for both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/log/LogFile.h"
#include "app/log/Logger.h"

namespace pomi::log {
namespace {

using namespace std::chrono;

TEST(LoggerTest, WritesOneFormattedLineToEverySink) {
    Logger logger([] { return sys_days{2024y / 5 / 1} + 9h + 3min + 7s; });
    std::vector<std::pair<Level, std::string>> first;
    std::vector<std::pair<Level, std::string>> second;
    logger.addSink([&](Level level, const std::string& line) { first.emplace_back(level, line); });
    logger.addSink([&](Level level, const std::string& line) { second.emplace_back(level, line); });

    logger.info("Pomi::app::conf", "Create default config file: settings.json");
    logger.error("Pomi::app::conf", "Error reading settings.json: x");
    logger.write(Level::Debug, "settings", "loaded");

    const std::vector<std::pair<Level, std::string>> expected{
        {Level::Info,
         "[2024-05-01][09:03:07][Pomi::app::conf][INFO] Create default config file: settings.json"},
        {Level::Error,
         "[2024-05-01][09:03:07][Pomi::app::conf][ERROR] Error reading settings.json: x"},
        {Level::Debug, "[2024-05-01][09:03:07][settings][DEBUG] loaded"},
    };
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
}

// Both windows and every reload meet the same fault in the user's files; it is told once.
TEST(LoggerTest, AOncePerStartLineIsWrittenOnceWhateverTheTarget) {
    Logger logger([] { return sys_days{2024y / 5 / 1} + 9h + 3min + 7s; });
    std::vector<std::string> lines;
    logger.addSink([&](Level, const std::string& line) { lines.push_back(line); });

    for (int load = 0; load < 3; ++load) {
        // What counts as a repeat is level and message, without the target. The second call is
        // therefore dropped although another window sends it, and the line keeps the target of the
        // first.
        logger.writeOncePerStart(Level::Error, "Pomi::ui::main", "Pet \"Fox\" is not offered: x");
        logger.writeOncePerStart(Level::Error, "Pomi::ui::setting",
                                 "Pet \"Fox\" is not offered: x");
        logger.writeOncePerStart(Level::Error, "Pomi::ui::setting",
                                 "Pet \"Owl\" is not offered: y");
        // The same text at another level is a record of its own and is written once more.
        logger.writeOncePerStart(Level::Info, "Pomi::ui::main", "Pet \"Fox\" is not offered: x");
        // An ordinary record is not limited. Three rounds of five calls thus leave six lines:
        // three written once and this one three times.
        logger.error("Pomi::ui::main", "Settings is undefined");
    }

    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "[2024-05-01][09:03:07][Pomi::ui::main][ERROR] Pet \"Fox\" is not offered: x",
                  "[2024-05-01][09:03:07][Pomi::ui::setting][ERROR] Pet \"Owl\" is not offered: y",
                  "[2024-05-01][09:03:07][Pomi::ui::main][INFO] Pet \"Fox\" is not offered: x",
                  "[2024-05-01][09:03:07][Pomi::ui::main][ERROR] Settings is undefined",
                  "[2024-05-01][09:03:07][Pomi::ui::main][ERROR] Settings is undefined",
                  "[2024-05-01][09:03:07][Pomi::ui::main][ERROR] Settings is undefined",
              }));
}

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    // Binary mode keeps a carriage return, if there is one, in the line, where the comparison with
    // the sinks' lines would show it.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(LoggerTest, ManyThreadsGiveWholeLinesInTheSameOrderEverywhere) {
    constexpr int kThreads = 8;
    constexpr int kRecords = 200;
    std::random_device seed;
    // A random name keeps test runs at the same time out of each other's folder. Nothing here
    // creates it, so opening the log file has to.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pomi-logger-test-" + std::to_string(seed()) + std::to_string(seed()));
    const std::filesystem::path path = folder / "Pomi.log";

    std::vector<std::string> first;
    std::vector<std::string> second;
    {
        // A clock fixed at the epoch gives all records the same prefix, which can then be cut off
        // by its length.
        Logger logger([] { return system_clock::time_point{}; });
        auto file = LogFile::open(path);
        ASSERT_TRUE(file) << file.error();
        // The sink keeps its own copy of the handle, so it does not depend on the local variable.
        logger.addSink([sink = file.value()](Level level, const std::string& line) {
            sink->write(level, line);
        });
        // The lists have no lock of their own: this relies on the logger calling its sinks for one
        // record at a time.
        logger.addSink([&](Level, const std::string& line) { first.push_back(line); });
        logger.addSink([&](Level, const std::string& line) { second.push_back(line); });

        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The number is captured by value because the loop changes it while threads run; the
            // logger can be a reference because the threads are joined before it goes.
            threads.emplace_back([&logger, t] {
                // Long messages make a torn write likely if lines were not kept whole.
                const std::string padding(300, static_cast<char>('a' + t));
                for (int i = 0; i < kRecords; ++i) {
                    logger.info("Pomi",
                                std::to_string(t) + " " + std::to_string(i) + " " + padding);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    const std::vector<std::string> inFile = linesOf(path);
    // The logger and its file handle are gone by now, which matters where an open file cannot be
    // deleted. Removing the folder before the checks leaves nothing behind when one fails.
    std::filesystem::remove_all(folder);

    ASSERT_EQ(inFile.size(), static_cast<std::size_t>(kThreads * kRecords));
    // Equal lists mean equal order too: the threads may interleave in any way, but each sink must
    // see the same way.
    EXPECT_EQ(first, inFile);
    EXPECT_EQ(second, inFile);

    // Each line is exactly one record, and each thread's records keep their order.
    const std::string prefix = "[1970-01-01][00:00:00][Pomi][INFO] ";
    std::map<int, int> nextRecord;
    for (const std::string& line : inFile) {
        // Stops the test on a mismatch, since cutting the prefix off a shorter line would throw.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        std::istringstream fields(line.substr(prefix.size()));
        int thread = -1;
        int record = -1;
        std::string padding;
        fields >> thread >> record >> padding;
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
        // A thread's count starts at 0 on first sight and grows by one per line, so a lost,
        // doubled or swapped record shows at once. After "3 16 ddd..." the next line of thread 3
        // has to carry 17, whatever other threads wrote between.
        EXPECT_EQ(record, nextRecord[thread]++) << line;
        EXPECT_EQ(padding, std::string(300, static_cast<char>('a' + thread))) << line;
        // Anything after the padding would be part of another record run into this line.
        EXPECT_TRUE(fields.eof() || fields.peek() == EOF) << line;
    }
}

}  // namespace
}  // namespace pomi::log
