#include "app/utils/QtMessageLog.h"

#include <QString>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace pomi::app {

namespace {

std::atomic<log::Logger*> g_logger = nullptr;
// A message raised while a line is being written (by a sink, say) must not enter the log
// again: its lock is held on this thread.
thread_local bool t_writing = false;

log::Level levelOf(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return log::Level::Debug;
        case QtInfoMsg:
            return log::Level::Info;
        case QtWarningMsg:
            return log::Level::Warn;
        case QtCriticalMsg:
        case QtFatalMsg:
            return log::Level::Error;
    }
    return log::Level::Error;
}

void forward(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    log::Logger* logger = g_logger.load();
    const QByteArray text = message.toUtf8();
    if (logger == nullptr || t_writing) {
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    const bool named = context.category != nullptr && std::strcmp(context.category, "default") != 0;
    t_writing = true;
    logger->write(levelOf(type), named ? context.category : "Qt", text.toStdString());
    t_writing = false;
}

}  // namespace

QtMessageLog::QtMessageLog(log::Logger& logger) {
    g_logger = &logger;
    m_previous = qInstallMessageHandler(forward);
}

QtMessageLog::~QtMessageLog() {
    qInstallMessageHandler(m_previous);
    g_logger = nullptr;
}

}  // namespace pomi::app
