#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "settings/widgets/FocusRing.h"

namespace pomi::settings {

class SmallButton;

// One cell of the pets card: the pet's picture, its name over a small status line, in a
// rounded border. The active pet's cell has a solid border; the others can be chosen with
// a click or Space and say so with `chosen`. A pet that cannot be shown is dimmed to 60 %
// with a dashed border and takes no clicks; its status (the reason) is wrapped over as many
// lines as it needs, the cell growing to hold it, and is the tooltip too. A pet's cell may also
// offer a small "+" at its right that adds one more of it beside the pets on the desktop.
class PetCell final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { active, choice, unavailable, addPet };
    static constexpr double kUnavailableOpacity = 0.6;

    PetCell(Kind kind, const QString& name, const QString& status, const QImage& picture,
            QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    const QString& status() const { return m_status; }
    Kind kind() const { return m_kind; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // Shows the "+" (enabled or not, with its tooltip); nullptr until offered.
    void offerAddBeside(bool enabled, const QString& toolTip);
    SmallButton* addBesideButton() const { return m_addBeside; }

    // A picture that came later (decoded off the UI thread).
    void setPicture(const QImage& picture);
    // Called once, the first time the cell is drawn without a picture: only cells that
    // come into view cost a decode.
    void whenPictureWanted(std::function<void()> wanted);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void chosen();
    void addBesideClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool choosable() const { return m_kind == Kind::choice || m_kind == Kind::addPet; }
    bool wrapsStatus() const { return m_kind == Kind::unavailable; }
    int textLeft() const;
    int textWidth(int cellWidth) const;
    // The status as drawn: paths may break after each separator.
    QString wrappableStatus() const;

    Kind m_kind;
    QString m_name;
    QString m_status;
    QImage m_picture;
    FocusRing m_focusRing;
    SmallButton* m_addBeside = nullptr;
    std::function<void()> m_pictureWanted;
};

}  // namespace pomi::settings
