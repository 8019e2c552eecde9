// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <exception>

namespace Module1 {

int UsableCpuCount() noexcept {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

WorkerPool &WorkerPool::shared() {
  static WorkerPool pool;
  return pool;
}

void WorkerPool::run(int threads, const std::function<void()> &work) {
  std::unique_lock runLock(m_runLock, std::try_to_lock);
  const int helpers = runLock ? std::min(threads, UsableCpuCount()) - 1 : 0;
  if (helpers > 0) startWorkers(static_cast<std::size_t>(helpers));
  const int seats = std::min(helpers, static_cast<int>(m_workers.size()));
  if (seats <= 0) {
    work();
    return;
  }
  {
    std::lock_guard lock(m_mutex);
    m_work = &work;
    m_openSeats = seats;
  }
  for (int s = 0; s < seats; ++s) m_wake.notify_one();

  std::exception_ptr error;
  try {
    work();
  } catch (...) {
    error = std::current_exception();
  }
  std::unique_lock lock(m_mutex);
  m_openSeats = 0;  // a worker that has not woken up by now is not needed any more
  lock.unlock();
  SpinWhile([this] { return m_busy > 0; });
  lock.lock();
  m_idle.wait(lock, [this] { return m_busy == 0; });
  m_work = nullptr;
  if (!error) error = m_error;
  m_error = nullptr;
  lock.unlock();
  if (error) std::rethrow_exception(error);
}

void WorkerPool::serve(const std::stop_token &stop) {
  std::unique_lock lock(m_mutex);
  while (m_wake.wait(lock, stop, [this] { return m_openSeats > 0; })) {
    --m_openSeats;
    ++m_busy;
    const std::function<void()> &work = *m_work;
    lock.unlock();
    std::exception_ptr error;
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    if (error && !m_error) m_error = error;
    if (--m_busy == 0) m_idle.notify_all();
    lock.unlock();
    // Analyses often come one after another: the next finds this worker awake.
    SpinWhile([this, &stop] { return m_openSeats == 0 && !stop.stop_requested(); });
    lock.lock();
  }
}

void WorkerPool::startWorkers(std::size_t count) {
  try {
    m_workers.reserve(count);
    while (m_workers.size() < count) {
      m_workers.emplace_back([this](const std::stop_token &stop) { serve(stop); });
    }
  } catch (const std::exception &) {
    // No thread or no memory left for one more worker: those already started serve, and the
    // calling thread covers the rest.
  }
}

}  // namespace Module1
