#include "settings/window/PreviewPictures.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "settings/PictureFile.h"
#include "settings/window/PreviewPicture.h"

namespace pomi::settings {

namespace {

// Cells show 40 pixels and the pet card 96: a kept picture needs no more than twice that.
constexpr int kKeptEdge = 192;
// Pets of one sheet usually come together: the last few files stay decoded for them.
constexpr std::size_t kRecentFiles = 4;

QImage small(QImage picture) {
    if (picture.width() > kKeptEdge || picture.height() > kKeptEdge) {
        return picture.scaled(kKeptEdge, kKeptEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

}  // namespace

PreviewPictures::PreviewPictures(std::string assetRoot, QObject* parent)
    : QObject(parent), m_assetRoot(std::move(assetRoot)) {
    // Two at a time: a whole sheet is held while it is decoded and cut, and a window with
    // thousands of pets must not hold hundreds of them.
    m_pool.setMaxThreadCount(2);
}

// Waits for the decodes under way; their answers are dropped.
PreviewPictures::~PreviewPictures() {
    m_alive.reset();
    m_pool.waitForDone();
}

std::string PreviewPictures::keyOf(const engine::PetDefinition& pet, const std::string& path) {
    return pet.name + '\n' + path;
}

QImage PreviewPictures::cached(const engine::PetDefinition& pet) const {
    const std::optional<std::string> path = petPicturePath(pet, m_assetRoot);
    if (!path) {
        return {};
    }
    const auto found = m_pictures.find(keyOf(pet, *path));
    return found != m_pictures.end() ? found->second : QImage();
}

void PreviewPictures::request(const engine::PetDefinition& pet, Ready ready) {
    const std::optional<std::string> path = petPicturePath(pet, m_assetRoot);
    const std::weak_ptr<char> alive = m_alive;
    const auto later = [this, alive](std::function<void()> work) {
        QMetaObject::invokeMethod(
            this,
            [alive, work = std::move(work)] {
                if (!alive.expired()) {
                    work();
                }
            },
            Qt::QueuedConnection);
    };
    if (!path) {
        later([ready = std::move(ready)] { ready({}, {}); });
        return;
    }
    if (const auto found = m_pictures.find(keyOf(pet, *path)); found != m_pictures.end()) {
        later([ready = std::move(ready), picture = found->second] { ready(picture, {}); });
        return;
    }
    if (const auto failed = m_errors.find(*path); failed != m_errors.end()) {
        later([ready = std::move(ready), error = failed->second] { ready({}, error); });
        return;
    }
    for (const auto& [file, picture] : m_recentFiles) {
        if (file == *path) {
            later([this, waiting = Waiting{pet, std::move(ready)}, picture] {
                answer(waiting, picture, {});
            });
            return;
        }
    }
    std::vector<Waiting>& waiting = m_waiting[*path];
    waiting.push_back({pet, std::move(ready)});
    if (waiting.size() > 1) {
        return;  // that file is being decoded already
    }
    ++m_decodes;
    m_pool.start([this, alive, file = *path] {
        Result<QImage> read = readPictureFile(file);
        QImage picture = read ? std::move(read).value() : QImage();
        const std::string error = read ? std::string() : read.error();
        // Back on the window's thread; dropped when the window has gone meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, file, picture = std::move(picture), error] {
                if (!alive.expired()) {
                    decoded(file, picture, error);
                }
            },
            Qt::QueuedConnection);
    });
}

void PreviewPictures::decoded(const std::string& path, QImage picture, const std::string& error) {
    if (!error.empty()) {
        m_errors[path] = error;
    } else {
        m_recentFiles.emplace_front(path, picture);
        if (m_recentFiles.size() > kRecentFiles) {
            m_recentFiles.pop_back();
        }
    }
    const std::vector<Waiting> waiting = std::move(m_waiting[path]);
    m_waiting.erase(path);
    for (const Waiting& one : waiting) {
        answer(one, picture, error);
    }
}

void PreviewPictures::answer(const Waiting& waiting, const QImage& file, const std::string& error) {
    if (!error.empty()) {
        waiting.ready({}, error);
        return;
    }
    const std::optional<std::string> path = petPicturePath(waiting.pet, m_assetRoot);
    QImage picture = small(petPictureFrom(file, waiting.pet));
    if (path) {
        m_pictures[keyOf(waiting.pet, *path)] = picture;
    }
    waiting.ready(picture, {});
}

}  // namespace pomi::settings
