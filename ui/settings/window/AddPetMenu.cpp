/*
 * Fills a menu with three actions: both imports ask for a path in a dialog and emit the same
 * packChosen signal, so a receiver must tell from the path whether it is a file or a folder, while
 * the third is passed on as openFolderChosen.
 */
#include "settings/window/AddPetMenu.h"

#include <QDir>
#include <QFileDialog>

namespace pomi::settings {

AddPetMenu::AddPetMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("addPetMenu"));
    addAction(QString::fromUtf8(kImport), this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            parentWidget(), QStringLiteral("Import a pet"), QDir::homePath(),
            QStringLiteral("Pet packs (*.zip *.7z *.rar *.xml);;All files (*)"));
        // A cancelled dialog returns an empty path.
        if (!path.isEmpty())
            emit packChosen(path);
    });
    addAction(QString::fromUtf8(kImportFolder), this, [this] {
        const QString path = QFileDialog::getExistingDirectory(
            parentWidget(), QStringLiteral("Import a pet's folder"), QDir::homePath());
        if (!path.isEmpty())
            emit packChosen(path);
    });
    addAction(QString::fromUtf8(kOpenFolder), this, &AddPetMenu::openFolderChosen);
}

}  // namespace pomi::settings
