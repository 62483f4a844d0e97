/*
 * Sends commands by name through the real CommandSurface of HostFixture and checks the reply, the
 * log lines and the effect on the fake desktop. Replies arrive through the event loop, so the
 * tests either use the fixture's call, which waits, or invoke a command and pump the loop
 * themselves. Some tests add a command of their own to observe the thread it runs on, an exception
 * it throws or the arguments that reach it. Expected errors and log lines are compared as whole
 * texts, so a changed wording fails here.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostFixture.h"

namespace pomi::test {
namespace {

using app::Json;

// One rejected call: the name becomes part of the test's name, so it may hold only letters, digits
// and underscores and must be unique in the suite.
struct ArgumentCase {
    const char* name;
    const char* command;
    Json args;
    std::string error;
};

// Inherits the fixture and the parameter interface separately because HostFixture is already a
// testing::Test; TestWithParam would bring in a second one.
class CommandArguments : public HostFixture, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(CommandArguments, RejectsWithTheExactText) {
    const ArgumentCase& c = GetParam();
    const app::CommandResult reply = call(c.command, c.args);
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), c.error);
}

// Arguments that are not an object are treated like an object without keys, so the array gives the
// same kind of error as a missing key. Command names are matched with their case.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandArguments,
    ::testing::Values(
        ArgumentCase{"MissingKey", "convert_path", Json::object(),
                     "invalid args `path_str` for command `convert_path`: command convert_path "
                     "missing required key path_str"},
        ArgumentCase{"WrongType", "combine_config_path", Json{{"config_name", 7}},
                     "invalid args `config_name` for command `combine_config_path`: "
                     "[json.exception.type_error.302] type must be string, but is number"},
        ArgumentCase{"ArgumentsNotAnObject", "open_folder", Json::array(),
                     "invalid args `path` for command `open_folder`: command open_folder missing "
                     "required key path"},
        ArgumentCase{"NameCaseDiffers", "Get_Mouse_Position", Json::object(),
                     "command Get_Mouse_Position not found"},
        ArgumentCase{"UnknownName", "fly_away", Json::object(), "command fly_away not found"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostFixture, ReplyComesLaterNeverInsideTheCall) {
    bool replied = false;
    commands.invoke("get_user_idle_ms", Json::object(),
                    [&](const app::CommandResult&) { replied = true; });
    // Checked before the event loop has had a chance to run, so a reply made inside invoke would
    // be caught here.
    EXPECT_FALSE(replied);
    EXPECT_TRUE(pumpUntil([&] { return replied; }));

    bool errorReplied = false;
    // An unknown command follows the same rule, although its failure is known at once; callers can
    // rely on one order of events for success and failure.
    commands.invoke("nope", Json::object(),
                    [&](const app::CommandResult&) { errorReplied = true; });
    EXPECT_FALSE(errorReplied);
    EXPECT_TRUE(pumpUntil([&] { return errorReplied; }));
}

TEST_F(HostFixture, ExtraKeysAreIgnored) {
    const app::CommandResult reply = call("get_user_idle_ms", Json{{"anything", 1}, {"else", "x"}});
    ASSERT_TRUE(reply.ok());
    EXPECT_EQ(reply.value(), 0);
}

TEST_F(HostFixture, FailedArgumentsHaveNoEffect) {
    ASSERT_FALSE(call("open_folder", Json{{"path", false}}).ok());
    // The wrong type is found before the handler starts: the desktop was not asked to open
    // anything, and the handler's own log line is absent too.
    EXPECT_TRUE(desktop.openedPaths.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(HostFixture, AsynchronousCommandsRunOnThePoolAndReplyOnTheUiThread) {
    // Atomic because the pool thread writes it and the test's thread reads it. The variables set
    // in the reply below can be plain, as the reply runs on the UI thread.
    std::atomic<QThread*> ranOn = nullptr;
    commands.add("slow_job",
                 app::CommandSpec{{}, app::RunsOn::WorkerPool, [&](const app::CommandCall&) {
                                      ranOn = QThread::currentThread();
                                      return app::CommandResult(Json("done"));
                                  }});
    QThread* repliedOn = nullptr;
    std::optional<app::CommandResult> reply;
    commands.invoke("slow_job", Json::object(), [&](const app::CommandResult& r) {
        repliedOn = QThread::currentThread();
        reply = r;
    });
    // The reply needs this thread's event loop, so blocking here instead of pumping would wait in
    // vain.
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->value(), "done");
    EXPECT_NE(ranOn.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(repliedOn, QCoreApplication::instance()->thread());
}

class ThrowingHandler : public HostFixture, public ::testing::WithParamInterface<app::RunsOn> {};

TEST_P(ThrowingHandler, FailsOnlyItsOwnCallWithAnErrorLine) {
    // The same handler runs on both kinds of thread. On a pool thread an exception that got out of
    // the task would end the whole process, so the surface has to turn it into a failed reply.
    commands.add(
        "break_down",
        app::CommandSpec{{}, GetParam(), [](const app::CommandCall&) -> app::CommandResult {
                             throw std::runtime_error("the gears jammed");
                         }});
    const app::CommandResult reply = call("break_down");
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), "command break_down failed: the gears jammed");
    // Comparing the full list also proves that the failure is logged once, not once by each layer
    // it passes.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[Pomi::app::cmd][ERROR] command break_down failed: the gears jammed"}));
    // A second call after the exception shows that the failure stayed with the call that caused
    // it.
    EXPECT_TRUE(call("get_user_idle_ms").ok()) << "the surface keeps serving";
}

INSTANTIATE_TEST_SUITE_P(Threads, ThrowingHandler,
                         ::testing::Values(app::RunsOn::UiThread, app::RunsOn::WorkerPool),
                         [](const auto& info) {
                             return std::string(info.param == app::RunsOn::UiThread ? "UiThread"
                                                                                    : "WorkerPool");
                         });

// Arrays inside each other, `depth` levels, built without recursion (and never copied:
// a copy recurses).
Json nestedArrays(std::size_t depth) {
    // This empty array is already the first level, so the loop starts at 1: a depth of 3 gives
    // [[[]]]. A depth of 0 gives one level as well.
    Json value = Json::array();
    for (std::size_t level = 1; level < depth; ++level) {
        Json outer = Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// Takes the value by value and moves it on, so a deeply nested temporary reaches the object
// without a copy.
Json argumentsWith(const std::string& key, Json value) {
    Json args = Json::object();
    args[key] = std::move(value);
    return args;
}

TEST_F(HostFixture, ArgumentsNestedTooDeepAreRefusedBeforeTheHandlerRuns) {
    int runs = 0;
    commands.add("echo", app::CommandSpec{{{"value", app::ArgType::Any}},
                                          app::RunsOn::UiThread,
                                          [&](const app::CommandCall& c) {
                                              ++runs;
                                              return app::CommandResult(c.args.at("value"));
                                          }});
    // Exactly 256 arrays are still accepted. The object that holds the arguments is not counted,
    // or this value would already be one level too deep.
    EXPECT_TRUE(call("echo", argumentsWith("value", nestedArrays(256))).ok());
    const app::CommandResult refused = call("echo", argumentsWith("value", nestedArrays(100000)));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "invalid args `value` for command `echo`: JSON nested deeper than 256 levels");
    // The accepted call ran the handler; the refused one did not get that far.
    EXPECT_EQ(runs, 1);

    // The deep member goes in last: growing an object copies the members it holds.
    Json ignored = argumentsWith("value", 1);
    ignored["extra"] = nestedArrays(100000);
    // Moved, because passing the variable itself would copy the 100000 levels and recurse that
    // deep.
    EXPECT_TRUE(call("echo", std::move(ignored)).ok())
        << "a key the command does not declare is not read";
    EXPECT_EQ(runs, 2);
}

// The fixture's exit callback just counts, so the command can run without ending the test process.
TEST_F(HostFixture, QuitAppRunsTheApplicationExit) {
    (void)call("quit_app");
    EXPECT_EQ(exitRequests, 1);
}

// One path with the result expected on either system: path itself on Linux, windowsPath on
// Windows.
struct PathCase {
    const char* name;
    std::string path;
    std::string windowsPath;  // what Windows makes of it: its own separators
};

class ConvertPath : public HostFixture, public ::testing::WithParamInterface<PathCase> {};

// Linux paths keep their separators: the command hands them back unchanged.
TEST_P(ConvertPath, GivesThePathWithTheSystemsSeparators) {
    const app::CommandResult reply = call("convert_path", Json{{"path_str", GetParam().path}});
    ASSERT_TRUE(reply.ok());
#ifdef _WIN32
    EXPECT_EQ(reply.value(), GetParam().windowsPath);
#else
    EXPECT_EQ(reply.value(), GetParam().path);
#endif
}

// The last two cases have no separator to change: a bare name and an empty path come back as they
// are on both systems.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConvertPath,
    ::testing::Values(PathCase{"DriveLetter", "C:/Users/me/Pictures/cat.png",
                               R"(C:\Users\me\Pictures\cat.png)"},
                      PathCase{"Share", "//server/share/x", R"(\\server\share\x)"},
                      PathCase{"NoSlash", "plain-name.json", "plain-name.json"},
                      PathCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostFixture, CombineConfigPathJoinsTheFolderAndName) {
#ifdef _WIN32
    const std::string separator = "\\";
#else
    const std::string separator = "/";
#endif
    EXPECT_EQ(call("combine_config_path", Json{{"config_name", "settings.json"}}).value(),
              folder.text() + separator + "settings.json");
    // A slash inside the name is converted as well, so on Windows the result does not mix both
    // separators.
    EXPECT_EQ(call("combine_config_path", Json{{"config_name", "pets/extra.json"}}).value(),
              folder.text() + separator + "pets" + separator + "extra.json");
}

TEST_F(HostFixture, OpenFolderLogsSuccessOrTheSystemsReasonAndRejectsAFailure) {
    // Quotes, spaces and an ampersand would be changed or split if the path went through a shell
    // or were escaped on the way; it must reach the desktop and the log as it is.
    const std::string tricky = "/tmp/a \"quoted\" & odd folder";
    // Success carries no data, so the reply is JSON null.
    EXPECT_EQ(call("open_folder", Json{{"path", tricky}}).value(), nullptr);
    desktop.openPathResult = Status::failure("No such file or directory");
    const auto failed = call("open_folder", Json{{"path", "/missing"}});
    ASSERT_FALSE(failed.ok());
    // The caller gets the system's reason alone, while the log line below adds the path that
    // failed.
    EXPECT_EQ(failed.error(), "No such file or directory");

    // The failed path is listed too: the desktop was asked, and its answer made the command fail.
    EXPECT_EQ(desktop.openedPaths, (std::vector<std::string>{tricky, "/missing"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[Pomi::app::cmd][INFO] Open folder: " + tricky,
                  "[Pomi::app::cmd][ERROR] An error occurred when opening '/missing': No such "
                  "file or directory"}));
}

}  // namespace
}  // namespace pomi::test
