#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// The pets' pictures for the settings window, decoded off the UI thread and only when
// asked for (a cell or the pet card shown): each file is decoded once for every pet that
// shares it, and the pictures cut from it are kept, small. With thousands of pets the
// window opens at once and fills in the pictures that come into view.
class PreviewPictures final : public QObject {
    Q_OBJECT

public:
    // The picture, or why the file cannot be decoded (naming it); null and empty when the
    // pet names no picture.
    using Ready = std::function<void(const QImage& picture, const std::string& error)>;

    explicit PreviewPictures(std::string assetRoot, QObject* parent = nullptr);
    ~PreviewPictures() override;

    // The pet's picture when it was cut already; a null image otherwise.
    QImage cached(const engine::PetDefinition& pet) const;
    // Calls `ready` with the pet's picture, always later on this thread, never inside the
    // call.
    void request(const engine::PetDefinition& pet, Ready ready);

    // How many files were decoded so far, for tests and benches.
    int decodes() const { return m_decodes; }

private:
    struct Waiting {
        engine::PetDefinition pet;
        Ready ready;
    };
    void decoded(const std::string& path, QImage picture, const std::string& error);
    void answer(const Waiting& waiting, const QImage& file, const std::string& error);
    static std::string keyOf(const engine::PetDefinition& pet, const std::string& path);

    std::string m_assetRoot;
    std::map<std::string, std::vector<Waiting>> m_waiting;    // file -> pets asking
    std::map<std::string, QImage> m_pictures;                 // pet and file -> its picture
    std::map<std::string, std::string> m_errors;              // file -> why it failed
    std::list<std::pair<std::string, QImage>> m_recentFiles;  // the last few decoded files
    int m_decodes = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>('\0');
    QThreadPool m_pool;  // last: stopped first
};

}  // namespace pomi::settings
