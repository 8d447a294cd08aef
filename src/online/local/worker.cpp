/*
 * Runs jobs one at a time on its own thread, which sleeps until Submit or the destructor wakes it.
 */
#include "online/local/worker.h"

namespace fw::online {

// The thread is the last member, so the queue and the lock exist before RunJobs uses them.
Worker::Worker() : thread(&Worker::RunJobs, this) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    wakeUp.notify_one();
    thread.join();
}

std::future<void> Worker::Submit(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    std::future<void> done = jobs.emplace_back(std::move(job)).get_future();
    wakeUp.notify_one();
    return done;
}

void Worker::RunJobs() {
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return isStopping || !jobs.empty(); });
        // Stopping alone does not end the loop; waiting jobs run first.
        if (jobs.empty()) return;
        std::packaged_task<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked during the job so that Submit does not block meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace fw::online
