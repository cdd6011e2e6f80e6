/*
 * Runs work on at most a set number of std::threads, fed from a bounded queue under one mutex, and
 * estimates how many writer threads the descriptor limit leaves room for. Run starts a thread only
 * when none is idle. It runs the work inline while no thread exists, and blocks while the queue is
 * full. Each thread loops in Serve until Finish sets m_closing and the queue is empty; Finish then
 * joins all threads and resets the state.
 */
#include "files/writerthreads.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <new>
#include <optional>
#include <system_error>

namespace vantorel {

namespace {

// The descriptors open now, counted in /proc; none when that cannot be read
// (which, at the limit, is itself the answer that there is no room).
std::optional<std::size_t> OpenDescriptors()
{
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) {
        return std::nullopt;
    }
    std::size_t count = 0;
    while (const dirent* entry = readdir(folder)) {
        // Skips the "." and ".." entries; every other name is one open descriptor.
        if (entry->d_name[0] != '.') {
            ++count;
        }
    }
    closedir(folder);
    return count;
}

} // namespace

WriterThreads::WriterThreads(std::size_t threads, std::size_t waiting)
    : m_mostThreads(threads), m_mostWaiting(std::max<std::size_t>(waiting, 1))
{
    m_threads.reserve(threads);
}

WriterThreads::~WriterThreads()
{
    Finish();
}

void WriterThreads::Run(std::function<void()> work)
{
    std::unique_lock lock(m_mutex);
    // An idle thread will take the work, so no thread is started for it; after one start has
    // failed, no further starts are tried.
    if (m_idle == 0 && m_threads.size() < m_mostThreads && !m_noMoreThreads) {
        try {
            m_threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            m_noMoreThreads = true;
        } catch (const std::bad_alloc&) {
            m_noMoreThreads = true;
        }
    }
    // The caller runs the work itself only while no thread exists, and without the lock held.
    if (m_threads.empty()) {
        lock.unlock();
        work();
        return;
    }
    m_roomFree.wait(lock, [this] { return m_waiting.size() < m_mostWaiting; });
    m_waiting.push_back(std::move(work));
    m_workReady.notify_one();
}

void WriterThreads::Serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_workReady.wait(lock, [this] { return !m_waiting.empty() || m_closing; });
        --m_idle;
        // Waking with nothing queued means m_closing is set, so work queued before closing is
        // always done before the thread ends.
        if (m_waiting.empty()) {
            return;
        }
        const std::function<void()> work = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Frees a slot for a Run blocked on a full queue.
        m_roomFree.notify_one();
        lock.unlock();
        work();
        lock.lock();
    }
}

void WriterThreads::Finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_workReady.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
    const std::lock_guard lock(m_mutex);
    m_threads.clear();
    // Reset so that a later Run starts threads that wait for work instead of ending at once.
    m_closing = false;
}

std::size_t WritersForDescriptors(std::size_t most, std::size_t perSave, std::size_t forCaller)
{
    rlimit limit{};
    // With the limit unreadable or infinite there is nothing to count against, so `most` is
    // allowed.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return most;
    }
    const std::optional<std::size_t> open = OpenDescriptors();
    const auto allowed = static_cast<std::size_t>(limit.rlim_cur);
    if (!open || *open + forCaller >= allowed) {
        return 0;
    }
    // For example, a limit of 40 with 20 open gives (40 - 20 - 8) / 5 = 2 writers, while a limit
    // of 1024 with 20 open gives 199, capped at `most`.
    return std::min(most, (allowed - *open - forCaller) / perSave);
}

} // namespace vantorel
