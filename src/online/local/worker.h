#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace fw::online {

/// A thread that runs jobs in the order of submitting. Destroying it finishes those that wait.
class Worker {
public:
    Worker();
    ~Worker();

    /// The future passes on what the job throws.
    std::future<void> Submit(std::function<void()> job);

private:
    void RunJobs();

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::packaged_task<void()>> jobs;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace fw::online
