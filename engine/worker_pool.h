// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Module1 {

// The CPUs this process may run on (its affinity mask), or the machine's count where the mask
// cannot be read; at least 1.
int UsableCpuCount() noexcept;

// Waking a sleeping thread can take a millisecond or more on a virtual machine, as long as a
// whole small analysis: a thread that expects news soon looks for it this long before it sleeps.
inline constexpr auto kSpinBeforeSleeping = std::chrono::milliseconds(2);

// Yields while the condition holds, for kSpinBeforeSleeping at most.
template <typename Condition>
void SpinWhile(const Condition &condition) {
  const auto giveUp = std::chrono::steady_clock::now() + kSpinBeforeSleeping;
  while (condition() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
}

// Threads kept parked between analyses, so that an analysis does not pay for starting threads
// and never runs more of them than the CPUs it may use.
class WorkerPool {
 public:
  // The pool that every analysis shares; its workers start when a run first needs them.
  static WorkerPool &shared();

  WorkerPool() = default;
  WorkerPool(const WorkerPool &) = delete;
  WorkerPool &operator=(const WorkerPool &) = delete;

  // Runs work on the calling thread and at the same time on up to threads - 1 workers, no more
  // than UsableCpuCount() threads in all, and returns once every copy has returned, throwing
  // again the first exception that one of them threw. The copies must share the job among
  // themselves: a copy that starts late may find nothing left to do. When no worker can be
  // started, or another run holds the pool, the calling thread runs work alone.
  void run(int threads, const std::function<void()> &work);

 private:
  void serve(const std::stop_token &stop);
  void startWorkers(std::size_t count);

  std::mutex m_runLock;  // one run at a time has the workers
  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::condition_variable m_idle;
  const std::function<void()> *m_work = nullptr;
  // Changed under m_mutex; read without it by threads that wait awake.
  std::atomic<int> m_openSeats{0};  // workers the current run still wants
  std::atomic<int> m_busy{0};       // workers inside work
  std::exception_ptr m_error;
  // Last, so that the workers stop and are joined before the members they use go away.
  std::vector<std::jthread> m_workers;
};

}  // namespace Module1
