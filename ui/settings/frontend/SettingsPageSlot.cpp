/*
 * Fills the widget with a loading placeholder and queues the build of the real page, so the
 * constructor returns before the page factory runs. When the factory throws, the message goes to
 * the error handler and the placeholder stays up.
 */
#include "settings/frontend/SettingsPageSlot.h"

#include <QTimer>
#include <exception>

#include "settings/frontend/FillParent.h"
#include "settings/frontend/LoadingPlaceholder.h"

namespace pomi::settings {

SettingsPageSlot::SettingsPageSlot(PageContext& page, SettingsPageFactory makePage,
                                   ViewErrorHandler onError, QWidget* parent)
    : QWidget(parent),
      m_page(page),
      m_makePage(std::move(makePage)),
      m_onError(std::move(onError)) {
    setObjectName(QStringLiteral("SettingsPageSlot"));
    new FillParent(*this);
    m_placeholder = new LoadingPlaceholder(page.localStorage, this);
    new FillParent(*m_placeholder);
    // With this as the timer's context object, the queued build is dropped if the slot is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { buildPage(); });
}

void SettingsPageSlot::buildPage() {
    try {
        m_pageView = m_makePage(m_page, this, m_onError);
    } catch (const std::exception& error) {
        m_onError(error.what());
        return;
    } catch (...) {
        m_onError("unknown error");
        return;
    }
    if (m_pageView) {
        new FillParent(*m_pageView);
        m_pageView->show();
    }
    // The QPointer turns null once its widget is deleted, so placeholder() gives nullptr from here
    // on.
    delete m_placeholder.data();
}

}  // namespace pomi::settings
