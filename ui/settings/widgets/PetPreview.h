#pragma once

#include <QImage>
#include <QWidget>

namespace pomi::settings {

// The pet card's 80 x 80 rounded square. It shows a picture centred, scaled to at most
// 90 % of the square with its proportions kept and with hard pixel edges; without a
// picture the square stays empty. The alternative text is the pet's name.
class PetPreview final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 80;
    static constexpr double kPictureShare = 0.9;

    explicit PetPreview(QWidget* parent = nullptr);

    void setPicture(const QImage& picture, const QString& alternativeText);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Where the picture is drawn; empty without a picture.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

}  // namespace pomi::settings
