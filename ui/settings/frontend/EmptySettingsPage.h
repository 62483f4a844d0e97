#pragma once

#include <QWidget>

namespace pomi::settings {

// The settings window's page until its controls exist: its background and nothing else.
class EmptySettingsPage final : public QWidget {
public:
    explicit EmptySettingsPage(QWidget* parent);
};

}  // namespace pomi::settings
