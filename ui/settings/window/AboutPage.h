#pragma once

#include "settings/window/PageScroller.h"

class QLabel;

namespace pomi::settings {

// The "about" page: "Pomi" in large bold white letters and "Version " with the version.
class AboutPage final : public PageScroller {
    Q_OBJECT

public:
    explicit AboutPage(QWidget* parent = nullptr);

    void showVersion(const QString& version);
    QString versionText() const;

private:
    QLabel* m_version;
};

}  // namespace pomi::settings
