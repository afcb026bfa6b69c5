#include "core/background.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include <QThreadPool>

namespace kv {

namespace {

constexpr int kMostAtOnce = 2;

// The jobs waiting to start, and how many runners take them from the front.
class Queue {
  public:
    void add(std::function<void()> job, Turn turn) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (turn == Turn::Next) {
            waiting_.push_front(std::move(job));
        } else {
            waiting_.push_back(std::move(job));
        }
        if (runners_ < kMostAtOnce) {
            ++runners_;
            QThreadPool::globalInstance()->start([this] { run(); });
        }
    }

    void finish() {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dropped.swap(waiting_);
        }
        // Each holds the promise of its future, which is left without a result.
        dropped.clear();
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return runners_ == 0; });
    }

  private:
    // A runner takes jobs in turn until none is waiting.
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (waiting_.empty()) {
                    --runners_;
                    idle_.notify_all();
                    return;
                }
                job = std::move(waiting_.front());
                waiting_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> waiting_;
    int runners_ = 0;
};

Queue& queue() {
    static Queue jobs;
    return jobs;
}

}  // namespace

void start_background_threads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = std::min(kMostAtOnce, pool->maxThreadCount());
    // Each waits, briefly, for the others to start, so that the pool makes a thread for each
    // rather than handing them one after the other to the first.
    struct Arrivals {
        std::mutex mutex;
        std::condition_variable all_in;
        int count = 0;
    };
    auto arrivals = std::make_shared<Arrivals>();
    for (int i = 0; i < threads; ++i) {
        pool->start([arrivals, threads] {
            std::unique_lock<std::mutex> lock(arrivals->mutex);
            ++arrivals->count;
            arrivals->all_in.notify_all();
            arrivals->all_in.wait_for(lock, std::chrono::milliseconds(50),
                                      [&] { return arrivals->count >= threads; });
        });
    }
}

void finish_background_jobs() {
    queue().finish();
}

namespace detail {

void start_in_background(std::function<void()> job, Turn turn) {
    queue().add(std::move(job), turn);
}

}  // namespace detail

}  // namespace kv
