#pragma once

#include <QWidget>

namespace pomi::settings {

// One cell of the pets card: a name over a small status line, in a rounded border. The
// active pet's cell has a solid border; a placeholder cell a dashed one and is dimmed to
// 60 %. Cells take no clicks.
class PetCell final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { active, placeholder };
    static constexpr double kPlaceholderOpacity = 0.6;

    PetCell(Kind kind, const QString& name, const QString& status, QWidget* parent = nullptr);

    void setName(const QString& name);
    const QString& name() const { return m_name; }
    const QString& status() const { return m_status; }
    Kind kind() const { return m_kind; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QString m_name;
    QString m_status;
};

}  // namespace pomi::settings
