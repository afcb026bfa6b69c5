#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace kv {

// Work that prepares what a screen is about to show while the GUI thread builds it: reading
// the font list, decoding pictures, scaling them to their tiles, drawing backdrops.
//
// Jobs start in the order they were handed in, at most two at a time: the jobs are small and
// more of them at once would only take the cores from the GUI thread. So a job may wait on
// the result of one handed in before it. They run on Qt's global thread pool, where Qt's own
// image conversions inside a job run in place instead of fanning out to further threads.
// Call from the GUI thread.

// When a job starts: in turn, or before every job still waiting. A job handed in to start
// next must not wait on a job that has not started.
enum class Turn { InTurn, Next };

// Runs `job` in the background; the future holds its result.
template <typename Job>
auto in_background(Job job, Turn turn = Turn::InTurn) -> std::future<std::invoke_result_t<Job>>;

// Makes the threads that run the jobs before there is work for them; call it first thing in
// main. A new thread takes its first turn on the core of the thread that made it, so making
// them while the application object is still being built keeps that turn off the way to the
// first frame. Returns at once; the threads then wait, idle, for the first jobs.
void start_background_threads();

// For the end of the program: drops the jobs that have not started (their futures are left
// without a result) and waits for those that have. Call it before the application object
// goes, so that no job outlives what it works on.
void finish_background_jobs();

// A job's result, or an empty one when the job was dropped unstarted.
template <typename Future>
auto result_or_empty(Future& future) -> std::decay_t<decltype(future.get())> {
    try {
        return future.get();
    } catch (const std::future_error&) {
        return {};
    }
}

namespace detail {
void start_in_background(std::function<void()> job, Turn turn);
}

template <typename Job>
auto in_background(Job job, Turn turn) -> std::future<std::invoke_result_t<Job>> {
    using Result = std::invoke_result_t<Job>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    detail::start_in_background(
        [promise, job = std::move(job)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                job();
                promise->set_value();
            } else {
                promise->set_value(job());
            }
        },
        turn);
    return result;
}

}  // namespace kv
