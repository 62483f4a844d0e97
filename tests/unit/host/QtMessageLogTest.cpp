/*
 * Checks that Qt's own messages are written to the application's log, with their level and
 * category, for as long as a QtMessageLog object lives.
 */
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "app/utils/QtMessageLog.h"

namespace pomi::test {
namespace {

Q_LOGGING_CATEGORY(lcPomiTest, "pomi.test")

TEST(QtMessageLog, FrameworkMessagesReachTheLogWithTheirLevelAndCategory) {
    LogCapture log;
    {
        // The inner scope ends the forwarding, so the later warning must be missing from the log.
        // Messages without a category appear under Qt.
        const app::QtMessageLog forwarding(log.logger);
        qWarning("a warning from the framework");
        qCritical("a critical one");
        qInfo("some information");
        qCWarning(lcPomiTest) << "from a category";
    }
    qWarning("after it is gone");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Qt][WARN] a warning from the framework",
                               "[Qt][ERROR] a critical one",
                               "[Qt][INFO] some information",
                               "[pomi.test][WARN] from a category",
                           }));
}

}  // namespace
}  // namespace pomi::test
