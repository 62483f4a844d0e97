#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine2d/CompletionWait.h"
#include "engine2d/Frame.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/ImageDecoder.h"
#include "engine2d/TextureStore.h"

namespace pomi::engine2d {

struct LoaderDef {
    int decodeThreads = 2;   // threads that decode and prepare pictures
    double renderScale = 1;  // picture pixels per source pixel of the prepared frames
};

// Loads pictures and sprite sheets into the texture store. Decoding, cropping and scaling
// run on the loader's threads; textures and completion are delivered on the owner's
// thread by poll(). A picture that fails leaves no texture and the rest goes on.
class Loader {
public:
    Loader(TextureStore& textures, const ImageDecoder& decoder, LoaderDef def = {});
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // Queue a picture or a sheet. A key that has a texture or is already on its way is
    // skipped. While loading runs, new entries join the running load.
    void image(const std::string& key, const std::string& address);
    void spriteSheet(const std::string& key, const std::string& address, SheetGrid grid);

    // Starts loading what is queued. With nothing queued and nothing running, loading
    // completes at once, here.
    void start();
    bool isLoading() const { return m_running; }

    // Calls back once, at the next completion.
    CompletionWait onceComplete(std::function<void()> callback);
    // Told about each texture that could not be loaded: its key, and what the decoder said
    // (naming the picture and the reason).
    using ErrorHandler = std::function<void(const std::string& key, const std::string& error)>;
    void setErrorHandler(ErrorHandler handler);

    // Delivers finished pictures; completes the load when nothing is left.
    void poll();
    // Waits for the running load and delivers it.
    void finish();

    // Prepares every texture again at another scale; the old frames stay in use until
    // the new ones arrive.
    void setRenderScale(double scale);
    double renderScale() const { return m_scale; }

private:
    struct Source {
        std::string address;
        std::optional<SheetGrid> grid;
        friend bool operator==(const Source&, const Source&) = default;
    };
    struct Job {
        std::uint64_t id = 0;
        Source source;
        double scale = 1;
    };
    struct PendingJob {
        Source source;
        std::vector<std::string> keys;
    };
    struct Finished {
        std::uint64_t id = 0;
        std::variant<FrameSet, std::string> outcome;
    };

    void queue(const std::string& key, Source source);
    void dispatch(const std::string& key, const Source& source);
    void deliver(Finished finished);
    void complete();
    void work();

    TextureStore& m_textures;
    const ImageDecoder& m_decoder;
    double m_scale;

    // Owner's thread only.
    bool m_running = false;
    std::vector<std::pair<std::string, Source>> m_queued;
    std::unordered_set<std::string> m_pendingKeys;
    std::unordered_map<std::uint64_t, PendingJob> m_pending;
    std::unordered_map<std::string, Source> m_loaded;
    std::uint64_t m_nextJobId = 1;
    std::shared_ptr<CompletionListeners> m_listeners = std::make_shared<CompletionListeners>();
    ErrorHandler m_errorHandler;

    // Shared with the threads.
    std::mutex m_mutex;
    std::condition_variable m_jobReady;
    std::condition_variable m_jobDone;
    std::deque<Job> m_jobs;
    std::vector<Finished> m_finished;
    std::atomic<bool> m_anyFinished = false;  // m_finished may hold something
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace pomi::engine2d
