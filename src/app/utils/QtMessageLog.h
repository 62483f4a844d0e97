#pragma once

#include <QtGlobal>

#include "app/log/Logger.h"

namespace pomi::app {

// Writes the framework's own messages (its warnings, for example) into the host log, at
// their level, with their category as the target ("Qt" when they have none). While it
// lives it replaces the framework's message handler; the previous one returns after it.
// One at a time.
class QtMessageLog {
public:
    explicit QtMessageLog(log::Logger& logger);
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

private:
    QtMessageHandler m_previous = nullptr;
};

}  // namespace pomi::app
