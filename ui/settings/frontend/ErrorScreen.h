#pragma once

#include <QWidget>

class QPushButton;

namespace pomi::settings {

// Covers the whole window after a UI error: black at 80 % opacity, white centred text and
// a "Retry" button.
class ErrorScreen final : public QWidget {
public:
    explicit ErrorScreen(QWidget* parent);
    QPushButton& retryButton() const { return *m_retry; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* m_retry;
};

}  // namespace pomi::settings
