#pragma once

#include <QColor>
#include <QFont>

// The settings window's colours and type, shared by its painted widgets.
namespace pomi::settings::kit {

inline QColor pageBackground() {
    return QColor(0x14, 0x14, 0x15);
}
inline QColor navigationBackground() {
    return QColor(0x1a, 0x1a, 0x1c);
}
inline QColor hairline() {
    return QColor(255, 255, 255, 16);
}  // separators, row lines
inline QColor white() {
    return QColor(0xff, 0xff, 0xff);
}
inline QColor text() {
    return QColor(0xd4, 0xd4, 0xd8);
}  // light grey body text
inline QColor mutedText() {
    return QColor(0xa1, 0xa1, 0xaa);
}  // captions, idle buttons
inline QColor selectedButton() {
    return QColor(0x3f, 0x3f, 0x46);
}
inline QColor hoveredButton() {
    return QColor(0x27, 0x27, 0x2a);
}
inline QColor cardBorder() {
    return QColor(255, 255, 255, 20);
}
inline QColor cardFill() {
    return QColor(39, 39, 42, 128);
}
inline QColor controlBorder() {
    return QColor(255, 255, 255, 40);
}
inline QColor focusRing() {
    return QColor(0xa1, 0xa1, 0xaa);
}
inline QColor switchOn() {
    return QColor(0x71, 0x71, 0x7a);
}
inline QColor switchOff() {
    return QColor(0x2c, 0x2e, 0x33);
}
inline QColor trackFilled() {
    return QColor(0x52, 0x52, 0x5b);
}
inline QColor trackEmpty() {
    return QColor(0x2c, 0x2e, 0x33);
}
inline QColor thumb() {
    return QColor(0xa1, 0xa1, 0xaa);
}
inline QColor thumbBorder() {
    return QColor(0x18, 0x18, 0x1b);
}

inline constexpr int kCardSpacing = 12;  // between cards, and between monitor blocks
inline constexpr int kCardPadding = 16;
inline constexpr int kCardRadius = 8;
inline constexpr int kControlRadius = 6;

// Text of the given pixel size.
inline QFont font(int pixelSize, bool bold = false) {
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace pomi::settings::kit
