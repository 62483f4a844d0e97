/*
 * Creates the parent folders, then writes all bytes through QSaveFile, turning the first step that
 * fails into a message naming the path.
 */
#include "app/conf/AtomicFile.h"

#include <QSaveFile>
#include <QString>
#include <string>
#include <system_error>

#include "app/conf/PathText.h"

namespace pomi::app::conf {

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string shownPath = pathForMessage(path);
    // A bare file name has an empty parent, which cannot be created, so the step is skipped. A
    // folder that already exists is no error.
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            return Status::failure("cannot create the folder of " + shownPath + ": " +
                                   error.message());
        }
    }
    QSaveFile file(QString::fromStdU16String(path.u16string()));
    if (!file.open(QIODevice::WriteOnly)) {
        return Status::failure("cannot write " + shownPath + ": " +
                               file.errorString().toStdString());
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        return Status::failure("cannot write " + shownPath + ": " +
                               file.errorString().toStdString());
    }
    // Only commit puts the new content in place. On the earlier returns the destructor discards
    // the temporary file and the target keeps its old content.
    if (!file.commit()) {
        return Status::failure("cannot write " + shownPath + ": " +
                               file.errorString().toStdString());
    }
    return Status::success();
}

}  // namespace pomi::app::conf
