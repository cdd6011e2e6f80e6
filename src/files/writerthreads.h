#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorel {

// Saves that wait for the disk, run on a few threads of their own while the
// caller makes what comes next. Plain threads: a Qt thread makes an event
// loop's descriptors as it starts, which a process at its descriptor limit
// does not have (GLib then aborts), and a Qt pool whose thread cannot start
// waits for ever for work that nobody does. Here a thread that cannot start
// (no memory for its stack, no threads left) is simply not there: while no
// thread runs, the caller does each piece of work itself.
class WriterThreads final {
  public:
    // At most `threads` threads (0: the caller does everything), and at most
    // `waiting` pieces of work handed over and not yet begun.
    WriterThreads(std::size_t threads, std::size_t waiting);
    // Finish().
    ~WriterThreads();
    WriterThreads(const WriterThreads&) = delete;
    WriterThreads& operator=(const WriterThreads&) = delete;

    // Hands `work` over, starting a thread for it when none is free and the
    // limit allows; waits first while `waiting` pieces wait. Runs it here and
    // now when no thread runs. `work` must not throw. Throws only
    // std::bad_alloc, and then `work` is not done.
    void Run(std::function<void()> work);

    // Waits until every piece of work handed over is done; the threads end.
    void Finish();

  private:
    void Serve();

    std::size_t m_mostThreads;
    std::size_t m_mostWaiting;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_roomFree;
    std::deque<std::function<void()>> m_waiting;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_closing = false;
    bool m_noMoreThreads = false;
};

// How many writer threads, up to `most`, the descriptors this process may
// still open leave room for, when each save holds `perSave` at once and the
// caller keeps `forCaller` for its own reading; 0 when there is no room for
// even one beside the caller.
std::size_t WritersForDescriptors(std::size_t most, std::size_t perSave = 5, std::size_t forCaller = 8);

} // namespace vantorel
