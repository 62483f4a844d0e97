/*
 * Filters the events of one widget and turns drops on it into paths. The same search for local
 * files decides whether a drag is accepted and what a drop reports, so the two agree.
 */
#include "settings/window/PackDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace pomi::settings {

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        // Other URLs are skipped one by one: a drag of one file and one web link is accepted and
        // yields one path.
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile());
    }
    return paths;
}

}  // namespace

// The target is the parent, so the filter is deleted along with it.
PackDrop::PackDrop(QWidget& target) : QObject(&target) {
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

bool PackDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (localFiles(drag->mimeData()).isEmpty()) {
                drag->ignore();
            } else {
                drag->acceptProposedAction();
            }
            // Returning true ends the event here, before the widget's own handlers.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = localFiles(drop->mimeData());
            if (paths.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            for (const QString& path : paths)
                emit dropped(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace pomi::settings
