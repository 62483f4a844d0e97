#pragma once

#include <QMenu>

namespace pomi::settings {

// The menu of "Add a pet": "Import..." (a pack's archive or an eSheep file), "Import a
// folder..." and "Open the pets folder". The choice of a file or folder is reported with
// its path; nothing is reported when the dialog is cancelled.
class AddPetMenu final : public QMenu {
    Q_OBJECT

public:
    static constexpr const char* kImport = "Import...";
    static constexpr const char* kImportFolder = "Import a folder...";
    static constexpr const char* kOpenFolder = "Open the pets folder";

    explicit AddPetMenu(QWidget* parent = nullptr);

signals:
    void packChosen(const QString& path);
    void openFolderChosen();
};

}  // namespace pomi::settings
