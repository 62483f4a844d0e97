#pragma once

#include <QWidget>

namespace pomi::settings {

// The content column's header: the selected page's label in small bold white letters over
// a faint line.
class PageHeader final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 33;

    explicit PageHeader(QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}  // namespace pomi::settings
