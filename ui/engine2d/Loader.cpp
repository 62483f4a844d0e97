/*
 * Loads pictures on worker threads and hands the finished frames to the texture store on the
 * owner's thread. A request passes through queue() and dispatch() into m_jobs, work() decodes it
 * and puts the outcome in m_finished, and poll() delivers it and reports completion once m_pending
 * is empty. The mutex guards the job and result lists and the stop flag; the bookkeeping of keys
 * and sources is left to the owner's thread and needs no lock. Job ids tie results to that
 * bookkeeping, so results of abandoned jobs can be told apart.
 */
#include "engine2d/Loader.h"

#include <algorithm>
#include <utility>

namespace pomi::engine2d {

Loader::Loader(TextureStore& textures, const ImageDecoder& decoder, LoaderDef def)
    : m_textures(textures), m_decoder(decoder), m_scale(def.renderScale) {
    // Without at least one thread no job would be taken, and finish() would wait forever.
    const int threads = std::max(1, def.decodeThreads);
    m_threads.reserve(static_cast<std::size_t>(threads));
    // Threads start in the body, once all members exist, because work() uses the mutex and the
    // lists at once.
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

Loader::~Loader() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so a worker cannot miss it between testing its condition and going
        // to sleep.
        m_stopping = true;
    }
    m_jobReady.notify_all();
    // A decode under way runs to its end before its thread joins, so the decoder must outlive the
    // loader. Jobs not yet taken are dropped.
    for (std::thread& thread : m_threads)
        thread.join();
}

void Loader::image(const std::string& key, const std::string& address) {
    queue(key, Source{address, std::nullopt});
}

void Loader::spriteSheet(const std::string& key, const std::string& address, SheetGrid grid) {
    queue(key, Source{address, grid});
}

void Loader::queue(const std::string& key, Source source) {
    // The insert both tests and reserves the key. deliver() releases it again, so a key whose
    // first load failed can be queued once more.
    if (m_textures.exists(key) || !m_pendingKeys.insert(key).second)
        return;
    if (m_running) {
        dispatch(key, source);
    } else {
        m_queued.emplace_back(key, std::move(source));
    }
}

void Loader::start() {
    if (m_running)
        return;
    if (m_queued.empty()) {
        complete();
        return;
    }
    m_running = true;
    for (const auto& [key, source] : std::exchange(m_queued, {}))
        dispatch(key, source);
}

void Loader::dispatch(const std::string& key, const Source& source) {
    // Keys that share a picture share one decode and one copy of its frames.
    for (auto& [id, pending] : m_pending) {
        // The grid counts too: one address cut in two ways makes two jobs. Joining works even when
        // a thread already has the job, since the keys stay here and are read only at delivery.
        if (pending.source == source) {
            pending.keys.push_back(key);
            return;
        }
    }
    const std::uint64_t id = m_nextJobId++;
    m_pending.emplace(id, PendingJob{source, {key}});
    {
        const std::lock_guard lock(m_mutex);
        // The job carries its own copy of the source and the scale, so workers never read m_scale,
        // which the owner may change.
        m_jobs.push_back(Job{id, source, m_scale});
    }
    m_jobReady.notify_one();
}

CompletionWait Loader::onceComplete(std::function<void()> callback) {
    const std::uint64_t id = m_listeners->nextId++;
    m_listeners->waiting.emplace_back(id, std::move(callback));
    return CompletionWait(m_listeners, id);
}

void Loader::setErrorHandler(ErrorHandler handler) {
    m_errorHandler = std::move(handler);
}

void Loader::poll() {
    std::vector<Finished> finished;
    // Asked at every frame, and almost always with nothing finished: no lock then.
    if (m_anyFinished.exchange(false)) {
        // The flag was cleared before the swap. A result added in between is taken now and costs
        // one empty look later; clearing it after the swap could lose a result until another
        // arrived.
        const std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
    }
    // Delivered without the lock, since the error handler is the caller's code and may queue more
    // pictures.
    for (Finished& item : finished)
        deliver(std::move(item));
    // Entries queued by the error handler are in m_pending by now and keep the load running.
    // m_running drops before the callbacks, so one of them can start the next load.
    if (m_running && m_pending.empty()) {
        m_running = false;
        complete();
    }
}

void Loader::finish() {
    while (m_running) {
        {
            std::unique_lock lock(m_mutex);
            // Workers raise m_anyFinished under the same lock as they add a result, so the poll()
            // below is sure to take what ended this wait.
            m_jobDone.wait(lock, [this] { return !m_finished.empty(); });
        }
        poll();
    }
}

void Loader::deliver(Finished finished) {
    const auto it = m_pending.find(finished.id);
    if (it == m_pending.end())
        return;  // made at a scale no longer in use
    PendingJob job = std::move(it->second);
    // The job and its keys are forgotten before any handler runs, so the error handler can queue
    // the same key again.
    m_pending.erase(it);
    for (const std::string& key : job.keys)
        m_pendingKeys.erase(key);

    if (auto* error = std::get_if<std::string>(&finished.outcome)) {
        if (!m_errorHandler)
            return;
        for (const std::string& key : job.keys) {
            m_errorHandler(key, *error);
        }
        return;
    }
    // All keys of the job share this one immutable set.
    auto frames = std::make_shared<const FrameSet>(std::get<FrameSet>(std::move(finished.outcome)));
    for (const std::string& key : job.keys) {
        m_textures.add(key, frames);
        // Remembered so that setRenderScale() can prepare the texture again; a repeat at a new
        // scale overwrites the entry.
        m_loaded.insert_or_assign(key, job.source);
    }
}

void Loader::complete() {
    // Only those waiting now are told; a callback may queue and start again, or wait for
    // the next completion. Any callback may cancel a later one or tear down its owner (and
    // this loader with it), so each is looked up again just before it runs, and nothing of
    // this object is touched after the first call.
    const std::shared_ptr<CompletionListeners> listeners = m_listeners;
    std::vector<std::uint64_t> batch;
    batch.reserve(listeners->waiting.size());
    for (const auto& entry : listeners->waiting)
        batch.push_back(entry.first);
    for (const std::uint64_t id : batch) {
        auto& waiting = listeners->waiting;
        const auto found = std::find_if(waiting.begin(), waiting.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found == waiting.end())
            continue;  // cancelled by an earlier callback
        // Moved out and erased before the call: it runs once only, and the callback is free to
        // change the waiting list.
        std::function<void()> callback = std::move(found->second);
        waiting.erase(found);
        callback();
    }
}

void Loader::setRenderScale(double scale) {
    if (scale == m_scale || scale <= 0)
        return;
    m_scale = scale;
    {
        const std::lock_guard lock(m_mutex);
        // Jobs not yet taken are dropped. Those already decoding finish under ids that m_pending
        // no longer holds, so deliver() discards them.
        m_jobs.clear();
    }
    std::vector<std::pair<std::string, Source>> again;
    for (const auto& [key, source] : m_loaded)
        again.emplace_back(key, source);
    for (const auto& [id, pending] : std::exchange(m_pending, {})) {
        for (const std::string& key : pending.keys)
            again.emplace_back(key, pending.source);
    }
    // With nothing to redo only m_scale changes, and later jobs pick it up in dispatch().
    if (again.empty())
        return;
    // Even an idle loader counts as loading again, so poll() reports another completion when the
    // new frames are in.
    m_running = true;
    for (const auto& [key, source] : again) {
        m_pendingKeys.insert(key);
        dispatch(key, source);
    }
}

void Loader::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_jobReady.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Tested before the jobs, so stopping does not wait for the queue to drain.
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        Finished finished{job.id, std::string()};
        // Runs without the lock, so other workers and the owner can go on meanwhile.
        DecodeResult decoded = m_decoder.decode(job.source.address, job.scale);
        if (auto* error = std::get_if<DecodeError>(&decoded)) {
            finished.outcome = std::move(error->message);
        } else {
            const DecodedPicture& picture = std::get<DecodedPicture>(decoded);
            FrameSet frames =
                buildFrames(picture.pixels, job.source.grid, job.scale, picture.density);
            // `picture` refers into `decoded` and must not be used after this.
            decoded = DecodeError{};  // the decoded picture is not kept beside its frames
            // Only a set without frames is an error; a fully transparent picture still gives a
            // frame and loads.
            if (frames.empty()) {
                const auto& grid = job.source.grid;
                finished.outcome =
                    job.source.address +
                    (grid ? " holds no whole frame of " + std::to_string(grid->frameWidth) + " x " +
                                std::to_string(grid->frameHeight)
                          : std::string(" is an empty picture"));
            } else {
                finished.outcome = std::move(frames);
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_finished.push_back(std::move(finished));
            // Raised while the lock is held, after the result is in the list, so whoever sees the
            // flag and takes the lock finds the result.
            m_anyFinished = true;
        }
        m_jobDone.notify_all();
    }
}

}  // namespace pomi::engine2d
