#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace pomi::settings {

// Makes a widget take files and folders dropped on it from the file manager: each local
// one dropped is reported with its path; anything else is not taken.
class PackDrop final : public QObject {
    Q_OBJECT

public:
    explicit PackDrop(QWidget& target);

signals:
    void dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pomi::settings
