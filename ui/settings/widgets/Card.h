#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace pomi::settings {

// A rounded box with a faint light border and a translucent dark grey fill; its content
// is laid out top to bottom inside a 16 px padding.
class Card final : public QWidget {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);

    QVBoxLayout& content() { return *m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_content;
};

}  // namespace pomi::settings
