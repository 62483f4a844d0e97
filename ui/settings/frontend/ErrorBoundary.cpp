/*
 * Swaps a window's content for an error screen at the first failure. Exceptions from the content
 * factory and errors reported through the handlers both end in capture(), which logs them, drops
 * the content and shows the screen; pressing Retry announces that the screen is going and then
 * calls the retry callback.
 */
#include "settings/frontend/ErrorBoundary.h"

#include <QPushButton>
#include <exception>

#include "settings/frontend/ErrorScreen.h"
#include "settings/frontend/FillParent.h"

namespace pomi::settings {

ErrorBoundary::ErrorBoundary(engine::Console& console, std::function<void()> retry,
                             std::function<void(bool shown)> errorScreenShown, QWidget* parent)
    : QWidget(parent),
      m_console(console),
      m_retry(std::move(retry)),
      m_errorScreenShown(std::move(errorScreenShown)) {
    setObjectName(QStringLiteral("ErrorBoundary"));
    new FillParent(*this);
}

void ErrorBoundary::build(const ContentFactory& makeContent) {
    QWidget* content = nullptr;
    try {
        content = makeContent(*this);
    } catch (const std::exception& error) {
        capture(error.what(), "AppRoot");
    } catch (...) {
        capture("unknown error", "AppRoot");
    }
    // Null after an exception too; capture() has already put up the error screen by then.
    if (content == nullptr) {
        return;
    }
    if (showsError()) {  // a view failed while the content was being built
        content->hide();
        content->deleteLater();
        return;
    }
    m_content = content;
    new FillParent(*content);
    content->show();
}

ViewErrorHandler ErrorBoundary::handlerFor(std::string viewTrace) {
    // The handler may outlive the boundary, so it holds a guarded pointer and does nothing once
    // the boundary is gone.
    return [self = QPointer<ErrorBoundary>(this),
            viewTrace = std::move(viewTrace)](const std::string& error) {
        if (self) {
            self->capture(error, viewTrace);
        }
    };
}

void ErrorBoundary::capture(const std::string& error, const std::string& viewTrace) {
    m_console.error("UI error captured by ErrorBoundary: " + error + " (view: " + viewTrace + ")");
    // Later errors are logged but add no second screen.
    if (showsError()) {
        return;
    }
    // The failing view may be on the call stack right now: remove it later, hide it now.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
        // deleteLater() leaves the pointer set until the event loop runs; clearing it makes
        // content() return null at once.
        m_content = nullptr;
    }
    m_errorScreen = new ErrorScreen(this);
    new FillParent(*m_errorScreen);
    connect(&m_errorScreen->retryButton(), &QPushButton::clicked, this, [this] {
        m_errorScreenShown(false);
        m_retry();
    });
    m_errorScreen->show();
    m_errorScreen->raise();
    m_errorScreenShown(true);
}

}  // namespace pomi::settings
