// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/worker_pool.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Collects the threads that run a work's copies; each copy waits until `expected` have arrived,
// so no copy can take another's share before the others have started.
class Gathering {
 public:
  // The number must match the copies that will really run; with fewer, each copy waits out the
  // full timeout in arrive().
  explicit Gathering(std::size_t expected) : m_expected(expected) {}

  void arrive() {
    std::unique_lock lock(m_mutex);
    // The set drops repeated ids while the counter does not, so one thread that ran two copies
    // shows up as two arrivals but one thread.
    m_threads.insert(std::this_thread::get_id());
    ++m_arrived;
    m_allThere.notify_all();
    // The wait releases the mutex so that others can arrive. The time limit lets a test with too
    // few copies fail on its counts instead of hanging.
    m_allThere.wait_for(lock, 10s, [this] { return m_arrived >= m_expected; });
  }

  // Read without the mutex, as is threads(), so call it only after the pool's run has returned.
  std::size_t arrived() const { return m_arrived; }
  const std::set<std::thread::id> &threads() const { return m_threads; }

 private:
  std::size_t m_expected;
  std::mutex m_mutex;
  std::condition_variable m_allThere;
  std::size_t m_arrived = 0;
  std::set<std::thread::id> m_threads;
};

// Capped at the usable CPUs because the pool may start fewer copies than asked for, and a
// Gathering would then wait for threads that never come.
int ThreadsToAskFor() { return std::min(4, Module1::UsableCpuCount()); }

TEST(WorkerPoolTest, EveryCopyRunsOnAThreadOfItsOwnTheCallerIncluded) {
  const int threads = ThreadsToAskFor();
  if (threads < 2) GTEST_SKIP() << "this process may use one CPU only";
  Module1::WorkerPool pool;
  Gathering gathering(static_cast<std::size_t>(threads));
  pool.run(threads, [&] { gathering.arrive(); });
  EXPECT_EQ(gathering.arrived(), static_cast<std::size_t>(threads));
  EXPECT_EQ(gathering.threads().size(), static_cast<std::size_t>(threads));
  EXPECT_TRUE(gathering.threads().contains(std::this_thread::get_id()));
}

TEST(WorkerPoolTest, LaterRunsReuseTheWorkersOfTheFirst) {
  const int threads = ThreadsToAskFor();
  if (threads < 2) GTEST_SKIP() << "this process may use one CPU only";
  Module1::WorkerPool pool;
  Gathering first(static_cast<std::size_t>(threads));
  pool.run(threads, [&] { first.arrive(); });
  for (int run = 0; run < 3; ++run) {
    Gathering later(static_cast<std::size_t>(threads));
    pool.run(threads, [&] { later.arrive(); });
    // Both sets contain the caller, so equality means that the remaining ids, the workers, are the
    // same too.
    EXPECT_EQ(later.threads(), first.threads()) << "run " << run;
  }
}

#if defined(__linux__)
TEST(WorkerPoolTest, ACallerBoundToOneCpuRunsTheWorkAlone) {
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  // Takes the first CPU this thread is allowed to use, since CPU 0 may not be among them.
  int cpu = 0;
  while (!CPU_ISSET(cpu, &original)) ++cpu;
  cpu_set_t single;
  CPU_ZERO(&single);
  CPU_SET(cpu, &single);
  ASSERT_EQ(sched_setaffinity(0, sizeof single, &single), 0);
  EXPECT_EQ(Module1::UsableCpuCount(), 1);

  Module1::WorkerPool pool;
  std::atomic<int> copies{0};
  std::atomic<bool> onCaller{false};
  const auto caller = std::this_thread::get_id();
  pool.run(8, [&] {
    ++copies;
    if (std::this_thread::get_id() == caller) onCaller = true;
  });
  // Restored before the checks on the run, so that later tests on this thread see the full set of
  // CPUs again.
  ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(onCaller);
}
#endif

TEST(WorkerPoolTest, AnExceptionOfAWorkerReachesTheCallerAndThePoolGoesOn) {
  const int threads = ThreadsToAskFor();
  if (threads < 2) GTEST_SKIP() << "this process may use one CPU only";
  Module1::WorkerPool pool;
  const auto caller = std::this_thread::get_id();
  Gathering gathering(static_cast<std::size_t>(threads));
  std::atomic<int> returned{0};
  EXPECT_THROW(pool.run(threads,
                        [&] {
                          // Arriving first guarantees that all copies have started before one
                          // throws; otherwise an early exception could hide a copy that never ran.
                          gathering.arrive();
                          if (std::this_thread::get_id() != caller) {
                            throw std::runtime_error("worker failed");
                          }
                          ++returned;
                        }),
               std::runtime_error);
  EXPECT_EQ(gathering.arrived(), static_cast<std::size_t>(threads));
  // Only the caller's copy gets past the throw. With 4 threads, three workers throw and run still
  // reports a single exception.
  EXPECT_EQ(returned, 1);

  Gathering next(static_cast<std::size_t>(threads));
  pool.run(threads, [&] { next.arrive(); });
  EXPECT_EQ(next.threads().size(), static_cast<std::size_t>(threads));
}

TEST(WorkerPoolTest, ARunThatFindsThePoolBusyRunsOnItsCallerAlone) {
  Module1::WorkerPool pool;
  std::mutex mutex;
  std::condition_variable changed;
  bool secondDone = false;
  int secondCopies = 0;
  std::thread::id secondThread;
  // Declared after the pool, the mutex and the results it uses, so it is destroyed and joined
  // before them.
  std::jthread second;
  std::atomic<bool> started{false};

  pool.run(2, [&] {
    if (started.exchange(true)) return;  // the worker's copy, if any, has nothing to do
    // Started from inside the first run's work, which then waits below, so the pool is still busy
    // when the second run is requested.
    second = std::jthread([&] {
      pool.run(4, [&] {
        std::lock_guard lock(mutex);
        ++secondCopies;
        secondThread = std::this_thread::get_id();
      });
      // Taken only after the inner run has returned; held during it, this lock would block the
      // work, which locks the same mutex.
      std::lock_guard lock(mutex);
      secondDone = true;
      changed.notify_all();
    });
    const auto secondId = second.get_id();
    std::unique_lock lock(mutex);
    // If the second run waited for the pool instead, neither could finish, because this copy keeps
    // the first run open. The time limit breaks that circle and fails the test.
    ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return secondDone; }));
    EXPECT_EQ(secondCopies, 1);
    EXPECT_EQ(secondThread, secondId);
  });
}

}  // namespace
