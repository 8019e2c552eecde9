// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonic_sums.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "engine/argument_cache.h"
#include "engine/reuse_plan.h"
#include "engine/sweep_memory.h"
#include "engine/term_tally.h"
#include "engine/window_terms.h"
#include "engine/worker_pool.h"

namespace Module1 {

namespace {

// Below this many terms per thread, waking a worker costs more than it saves.
constexpr int64_t kMinTermsPerThread = 10'000;
// Terms whose first arguments are looked at before those not found there are settled.
constexpr uint64_t kLooksAhead = 64;

// A term whose sample is exactly 0 adds cos(x) * 0 or sin(x) * 0, that is +0 or -0, to its
// running sum. The sum starts at +0 and round-to-nearest never turns it into -0 (only
// -0 + -0 gives -0), and s + (+-0) == s for every other s, so the terms after the last sample
// that is not 0 leave every bit of the sum as it is and need not be computed. (The pulse puts
// all its samples that are not 0 at the start of the period.)
std::size_t TermsPerHarmonic(std::span<const double> period) {
  const auto last = std::ranges::find_if(period.rbegin(), period.rend(),
                                         [](double sample) { return sample != 0; });
  return static_cast<std::size_t>(period.rend() - last);
}

int ThreadsFor(int32_t harmonicCount, std::size_t terms, int most) {
  const int64_t allTerms = static_cast<int64_t>(harmonicCount) * static_cast<int64_t>(terms);
  return static_cast<int>(
      std::clamp<int64_t>(allTerms / kMinTermsPerThread, 1, std::min(most, UsableCpuCount())));
}

// The least i with k * i >= product, for products below 2^53: a quotient of reals, which the
// processor pipelines where it would wait for each whole-number division, then corrected.
uint64_t FirstMultipleIndex(uint64_t product, uint64_t k) noexcept {
  auto i = static_cast<uint64_t>(static_cast<double>(product) / static_cast<double>(k));
  while (k * i < product) ++i;
  while (i > 0 && k * (i - 1) >= product) --i;
  return i;
}

// One run of the harmonic sums, shared by the threads that work on it.
//
// Harmonics under reuse: the products k * i from 0 up are cut into windows. A thread takes a
// whole window, harmonic by harmonic, and shares sines and cosines through a cache of its own:
// every term of a product lies in the same window, so no thread writes where another reads
// while windows are filled. The sums take the windows' terms strictly in window order, so each
// sum still runs in index order; the coefficient arrays hold the running sums until all is done.
// Whichever thread completes the next window in order adds it, and any complete ones after it.
// Other harmonics: one task each, evaluated directly.
class HarmonicRun {
 public:
  HarmonicRun(std::span<const double> period, int32_t harmonicCount,
              std::span<double> cosCoefficients, std::span<double> sinCoefficients,
              AnalysisProgress &progress, const HarmonicSumsLimits &limits)
      : m_period(period),
        m_terms(TermsPerHarmonic(period)),
        m_harmonicCount(harmonicCount),
        m_cos(cosCoefficients),
        m_sin(sinCoefficients),
        m_progress(progress),
        m_threads(ThreadsFor(harmonicCount, m_terms, limits.threads)),
        m_plan(PlanReuse(harmonicCount, m_terms, m_threads, limits.reuseBytes)),
        m_nextDirect(static_cast<int32_t>(m_plan.harmonics) + 1) {
    if (m_plan.windows > 0) {
      m_memory = SweepMemory::borrow();
      m_memory->prepare(m_plan, m_threads);
    }
  }
  ~HarmonicRun() {
    if (m_memory) SweepMemory::giveBack(std::move(m_memory));
  }
  HarmonicRun(const HarmonicRun &) = delete;
  HarmonicRun &operator=(const HarmonicRun &) = delete;

  int threads() const noexcept { return m_threads; }

  // What each thread runs.
  void work();

  // After every thread has worked: the coefficients from the running sums, and the outcome.
  HarmonicSumsRun finish();

 private:
  void sweepWindows(int lane, TermTally &tally, int64_t &evaluations);
  bool fillWindow(std::size_t window, WindowTerms &buffer, ArgumentCache &cache, TermTally &tally,
                  int64_t &evaluations);
  // The first term of [start, stop) that still needs its values.
  uint64_t copyFromHalfHarmonic(uint64_t k, uint64_t start, uint64_t stop,
                                WindowTerms &buffer) const;
  void lookUpTerms(uint64_t k, uint64_t start, uint64_t stop, uint64_t first, SineCosine *out,
                   ArgumentCache &cache, int64_t &evaluations) const;
  void addCompleteWindows();
  void addWindow(const WindowTerms &buffer);
  void sumDirectly(TermTally &tally, int64_t &evaluations);
  std::optional<HarmonicSums> sumsOfHarmonic(int32_t k, TermTally &tally, int64_t &evaluations);
  void stop();
  double scale() const noexcept { return 2 / static_cast<double>(m_period.size()); }
  WindowTerms &bufferOf(std::size_t window) { return m_memory->buffer(window % m_plan.buffers); }

  std::span<const double> m_period;
  std::size_t m_terms;
  int32_t m_harmonicCount;
  std::span<double> m_cos;
  std::span<double> m_sin;
  AnalysisProgress &m_progress;
  int m_threads;
  ReusePlan m_plan;
  std::unique_ptr<SweepMemory> m_memory;
  std::atomic<int> m_nextLane{0};
  std::atomic<std::size_t> m_nextWindow{0};
  std::atomic<std::size_t> m_windowsAdded{0};
  std::atomic<bool> m_adding{false};
  std::atomic<int32_t> m_nextDirect;
  std::atomic<bool> m_stopped{false};
  std::atomic<int64_t> m_evaluations{0};
  HarmonicSums m_lastDirectSums;
};

void HarmonicRun::work() {
  TermTally tally(m_progress);
  int64_t evaluations = 0;
  const int lane = m_nextLane++;
  if (m_plan.windows > 0 && lane < m_threads) sweepWindows(lane, tally, evaluations);
  sumDirectly(tally, evaluations);
  m_evaluations += evaluations;
}

void HarmonicRun::sweepWindows(int lane, TermTally &tally, int64_t &evaluations) {
  ArgumentCache &cache = m_memory->cache(lane);
  for (std::size_t j = m_nextWindow++; j < m_plan.windows && !m_stopped; j = m_nextWindow++) {
    // The buffer is free once the window that used it before has been added.
    const std::size_t reusedAfter = j >= m_plan.buffers ? j - m_plan.buffers + 1 : 0;
    for (std::size_t added = m_windowsAdded.load(); added < reusedAfter && !m_stopped;
         added = m_windowsAdded.load()) {
      m_windowsAdded.wait(added);
    }
    if (m_stopped) return;
    WindowTerms &buffer = bufferOf(j);
    if (!fillWindow(j, buffer, cache, tally, evaluations)) {
      stop();
      return;
    }
    buffer.window.store(static_cast<int64_t>(j));
    addCompleteWindows();
  }
}

bool HarmonicRun::fillWindow(std::size_t window, WindowTerms &buffer, ArgumentCache &cache,
                             TermTally &tally, int64_t &evaluations) {
  cache.beginWindow();
  const uint64_t first = window * m_plan.slots;
  const uint64_t end = first + m_plan.slots;
  // Harmonic k's last product is k * (terms - 1): the harmonics below this one are done.
  const uint64_t lastIndex = m_terms - 1;
  buffer.firstHarmonic =
      lastIndex == 0 ? 1 : std::max<uint64_t>(FirstMultipleIndex(first, lastIndex), 1);
  buffer.segmentCount = m_plan.harmonics + 1 - buffer.firstHarmonic;
  uint32_t filled = 0;
  uint64_t start = FirstMultipleIndex(first, buffer.firstHarmonic);
  for (uint64_t k = buffer.firstHarmonic; k <= m_plan.harmonics; ++k) {
    const uint64_t stop = std::max(start, std::min<uint64_t>(m_terms, FirstMultipleIndex(end, k)));
    const auto terms = static_cast<uint32_t>(stop - start);
    buffer.segmentOf(k) = {filled, static_cast<uint32_t>(start), terms};
    const uint64_t looked = copyFromHalfHarmonic(k, start, stop, buffer);
    lookUpTerms(k, looked, stop, first, buffer.values.get() + filled + (looked - start), cache,
                evaluations);
    filled += terms;
    if (!tally.add(terms)) return false;
    start = FirstMultipleIndex(first, k + 1);
  }
  return true;
}

// Term i of harmonic 2h has the argument of term 2i of harmonic h, bit for bit: 2h * PI_APPROX is
// exactly twice h * PI_APPROX, and doubling commutes with rounding, so both arguments are rounded
// from the same reals at each step. When 2i is a term, it lies in harmonic h's segment of this
// same window (its product is the same), which is already filled.
uint64_t HarmonicRun::copyFromHalfHarmonic(uint64_t k, uint64_t start, uint64_t stop,
                                           WindowTerms &buffer) const {
  const uint64_t copied = std::min(stop, (m_terms + 1) / 2);  // 2i < terms
  if (k % 2 != 0 || start >= copied) return start;
  const WindowTerms::Segment &half = buffer.segmentOf(k / 2);
  const SineCosine *from = buffer.values.get() + half.offset - half.start;
  SineCosine *out = buffer.values.get() + buffer.segmentOf(k).offset;
  for (uint64_t i = start; i < copied; ++i) *out++ = from[2 * i];
  return copied;
}

// Looks at the first argument of each slot for a run of terms before it settles those not found
// there, so that the looks need not wait for one another.
void HarmonicRun::lookUpTerms(uint64_t k, uint64_t start, uint64_t stop, uint64_t first,
                              SineCosine *out, ArgumentCache &cache, int64_t &evaluations) const {
  struct Miss {
    SineCosine *out;
    uint64_t slot;
    double x;
  };
  std::array<Miss, kLooksAhead> misses;
  const double n = static_cast<double>(m_period.size());
  const double turns = static_cast<double>(2 * static_cast<int32_t>(k)) * PI_APPROX;
  uint64_t slot = k * start - first;
  for (uint64_t i = start; i < stop;) {
    const uint64_t runEnd = std::min(stop, i + kLooksAhead);
    std::size_t missed = 0;
    for (; i < runEnd; ++i, slot += k, ++out) {
      const double x = (turns * static_cast<double>(static_cast<int32_t>(i))) / n;
      misses[missed] = {out, slot, x};
      missed += cache.peek(slot, x, out) ? 0 : 1;
    }
    for (const Miss &miss : std::span(misses).first(missed)) {
      cache.lookUp(miss.slot, miss.x, miss.out, evaluations);
    }
  }
}

void HarmonicRun::addCompleteWindows() {
  // One thread adds at a time. A thread that finds the adding taken leaves its window to the
  // one adding, which looks again for complete windows once it has let go.
  const auto nextIsComplete = [this](std::size_t next) {
    return next < m_plan.windows && !m_stopped &&
           bufferOf(next).window.load() == static_cast<int64_t>(next);
  };
  for (;;) {
    if (m_adding.exchange(true)) return;
    std::size_t next = m_windowsAdded.load();
    for (; nextIsComplete(next); ++next) {
      addWindow(bufferOf(next));
      m_windowsAdded.store(next + 1);
      m_windowsAdded.notify_all();
    }
    m_adding.store(false);
    if (!nextIsComplete(next)) return;
  }
}

void HarmonicRun::addWindow(const WindowTerms &buffer) {
  const double *samples = m_period.data();
  for (std::size_t h = buffer.firstHarmonic; h < buffer.firstHarmonic + buffer.segmentCount; ++h) {
    const auto &[offset, start, terms] = buffer.segmentOf(h);
    const SineCosine *value = buffer.values.get() + offset;
    double cosSum = m_cos[h];
    double sinSum = m_sin[h];
    for (std::size_t i = start; i < start + terms; ++i, ++value) {
      cosSum = value->cos * samples[i] + cosSum;
      sinSum = value->sin * samples[i] + sinSum;
    }
    m_cos[h] = cosSum;
    m_sin[h] = sinSum;
  }
}

void HarmonicRun::sumDirectly(TermTally &tally, int64_t &evaluations) {
  for (int32_t k = m_nextDirect++; k <= m_harmonicCount && !m_stopped; k = m_nextDirect++) {
    const auto sums = sumsOfHarmonic(k, tally, evaluations);
    if (!sums) {
      stop();
      return;
    }
    m_cos[static_cast<std::size_t>(k)] = scale() * sums->cosSum;
    m_sin[static_cast<std::size_t>(k)] = scale() * sums->sinSum;
    if (k == m_harmonicCount) m_lastDirectSums = *sums;
  }
}

std::optional<HarmonicSums> HarmonicRun::sumsOfHarmonic(int32_t k, TermTally &tally,
                                                        int64_t &evaluations) {
  const double n = static_cast<double>(m_period.size());
  const double turns = static_cast<double>(2 * k) * PI_APPROX;
  HarmonicSums sums;
  const auto look = static_cast<std::size_t>(TermTally::kTermsPerLook);
  for (std::size_t start = 0; start < m_terms; start += look) {
    const std::size_t end = std::min(start + look, m_terms);
    for (std::size_t i = start; i < end; ++i) {
      const double x = (turns * static_cast<double>(static_cast<int32_t>(i))) / n;
      const SineCosine value = EvaluateSineCosine(x, evaluations);
      sums.cosSum = value.cos * m_period[i] + sums.cosSum;
      sums.sinSum = value.sin * m_period[i] + sums.sinSum;
    }
    if (!tally.add(static_cast<int64_t>(end - start))) return std::nullopt;
  }
  return sums;
}

void HarmonicRun::stop() {
  m_stopped = true;
  // Wakes the threads that wait for a buffer.
  m_windowsAdded.fetch_add(1);
  m_windowsAdded.notify_all();
}

HarmonicSumsRun HarmonicRun::finish() {
  if (m_stopped) throw AnalysisCancelled();
  HarmonicSumsRun outcome{.lastSums = m_lastDirectSums,
                          .sineCosineEvaluations = m_evaluations,
                          .harmonicsShared = static_cast<int32_t>(m_plan.harmonics),
                          .reuseBytes = ReuseBytes(m_plan, m_threads)};
  for (std::size_t h = 1; h <= m_plan.harmonics; ++h) {
    if (h == static_cast<std::size_t>(m_harmonicCount)) {
      outcome.lastSums = HarmonicSums{m_cos[h], m_sin[h]};
    }
    m_cos[h] = scale() * m_cos[h];
    m_sin[h] = scale() * m_sin[h];
  }
  return outcome;
}

}  // namespace

HarmonicSumsRun ComputeHarmonicCoefficients(std::span<const double> period, int32_t harmonicCount,
                                            std::span<double> cosCoefficients,
                                            std::span<double> sinCoefficients,
                                            AnalysisProgress &progress,
                                            const HarmonicSumsLimits &limits) {
  if (harmonicCount < 1) return {};
  HarmonicRun run(period, harmonicCount, cosCoefficients, sinCoefficients, progress, limits);
  const std::function<void()> work = [&run] { run.work(); };
  WorkerPool::shared().run(run.threads(), work);
  return run.finish();
}

}  // namespace Module1
