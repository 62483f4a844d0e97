/*
 * Asks the user a question in a modal Qt box and blocks until it is closed. The request's kind
 * picks the icon and its buttons pick the button set; the button that ended the box is then
 * translated back into an answer.
 */
#include "app/utils/QtMessageBox.h"

#include <QMessageBox>
#include <QString>

namespace pomi::app {

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Info:
            break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MessageAnswer QtMessageBox::ask(const MessageRequest& request) {
    QMessageBox box(iconOf(request.kind), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), buttonsOf(request.buttons));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        // Ok lands here, the one other button that buttonsOf() offers. Escape counts as the box's
        // escape button, so it gives No for YesNo and Cancel for OkCancel.
        default:
            return MessageAnswer::Ok;
    }
}

}  // namespace pomi::app
