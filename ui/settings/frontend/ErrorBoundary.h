#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "engine/host/Console.h"
#include "settings/frontend/ViewFactories.h"

namespace pomi::settings {

class ErrorScreen;

// Holds the views of a window. An exception thrown while they are built, or reported by a
// view from its drawing, is written to the console and replaces them by the error screen,
// whose "Retry" reloads the page.
class ErrorBoundary final : public QWidget {
public:
    using ContentFactory = std::function<QWidget*(ErrorBoundary& boundary)>;

    // `errorScreenShown` hears when the error screen appears (true) and when Retry is
    // pressed (false), before `retry` runs.
    ErrorBoundary(engine::Console& console, std::function<void()> retry,
                  std::function<void(bool shown)> errorScreenShown, QWidget* parent);

    // Builds the views inside; an exception on the way is captured.
    void build(const ContentFactory& makeContent);
    // For a view to report its errors; `viewTrace` names where it sits, e.g. "AppRoot > overlay
    // view".
    ViewErrorHandler handlerFor(std::string viewTrace);
    void capture(const std::string& error, const std::string& viewTrace);

    bool showsError() const { return m_errorScreen != nullptr; }
    QWidget* content() const { return m_content; }
    ErrorScreen* errorScreen() const { return m_errorScreen; }

private:
    engine::Console& m_console;
    std::function<void()> m_retry;
    std::function<void(bool shown)> m_errorScreenShown;
    QPointer<QWidget> m_content;
    ErrorScreen* m_errorScreen = nullptr;
};

}  // namespace pomi::settings
