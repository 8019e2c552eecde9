// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/harmonic_sums.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "engine/product_window.h"
#include "engine/term_tally.h"
#include "engine/worker_pool.h"

namespace Module1 {

namespace {

// Below this many terms per thread, waking a worker costs more than it saves.
constexpr int64_t kMinTermsPerThread = 10'000;
// The windows are summed one after the other, so a few threads keep the summing busy; the others
// only take the harmonics evaluated directly.
constexpr int kMostSweepingThreads = 6;
// A thread whose turn to sum has not come evaluates its next window meanwhile, in a second lane,
// where the lanes allow: windows that get cheaper one after the other, as those of narrow pulses,
// would otherwise keep it waiting.
constexpr std::size_t kMostLanesPerThread = 2;
// A window visits every harmonic, or every sample, that has terms in it: as many products per
// visit as the windows allow at their largest.
constexpr std::size_t kProductsPerVisit = ProductWindow::kMostProducts / ProductWindow::kMostVisits;
constexpr std::size_t kMostVisits = ProductWindow::kMostVisits;
// Windows per thread at least, where the products allow, so that the threads finish together.
constexpr std::size_t kWindowsPerThread = 16;
// Harmonics summed side by side, so that their additions do not wait on one another.
constexpr std::size_t kChainsSideBySide = 4;
constexpr auto kDirectSideBySide = static_cast<int32_t>(kChainsSideBySide);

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

uint64_t CeilDiv(uint64_t a, uint64_t b) noexcept { return a / b + (a % b != 0); }

// How the terms of the harmonics 1 to `shared` are swept: through windows of consecutive products
// k * i, from 0 to shared * (terms - 1). Each window visits its terms sample by sample when the
// samples are few, harmonic by harmonic otherwise; with both many, only the first harmonics are
// swept and the others evaluate every term, as every harmonic does when the samples differ.
struct SweepPlan {
  int32_t shared = 0;
  bool bySample = false;
  uint64_t products = 0;
  uint64_t windowProducts = 0;
  uint64_t windows = 0;
};

SweepPlan PlanSweep(std::span<const double> period, int32_t harmonicCount, std::size_t terms,
                    int threads, const HarmonicSumsLimits &limits) {
  // The windows keep each argument's terms, the products of its sine and cosine by the sample:
  // one sample for all the terms, as in the pulse.
  if (terms == 0 || !std::ranges::all_of(period.first(terms),
                                         [&](double sample) { return sample == period[0]; })) {
    return {};
  }
  SweepPlan plan{.bySample = terms <= kMostVisits};
  plan.shared = std::min(harmonicCount, limits.sharedHarmonics);
  if (!plan.bySample) plan.shared = std::min(plan.shared, static_cast<int32_t>(kMostVisits));
  if (plan.shared < 1) return {};
  const uint64_t visits = plan.bySample ? terms : static_cast<uint64_t>(plan.shared);
  const uint64_t most =
      std::clamp<std::size_t>(limits.windowProducts, 1, ProductWindow::kMostProducts);
  plan.products = static_cast<uint64_t>(plan.shared) * (terms - 1) + 1;
  plan.windowProducts =
      std::clamp(CeilDiv(plan.products, kWindowsPerThread * static_cast<uint64_t>(threads)),
                 std::min(most, visits * kProductsPerVisit), most);
  plan.windows = CeilDiv(plan.products, plan.windowProducts);
  return plan;
}

// What one sweeping thread works in: its window, and where each harmonic's terms begin among the
// window's places (the place of term i lies at segmentBase[k] + i).
struct SweepLane {
  ProductWindow window;
  std::array<int64_t, ProductWindow::kMostVisits + 1> segmentBase;
};

// The memory beyond the record's arrays: the lanes of the sweeping threads.
constexpr std::size_t kLaneBytes = sizeof(SweepLane) + ProductWindow::kBytes;
static_assert(kMostSweepingThreads * kLaneBytes < std::size_t{32} << 20);

// Lanes kept from one run to the next, so that a short run does not pay for fresh pages (page
// faults were a sixth of the narrow-pulse preset's time); a run that finds fewer makes the others.
class KeptLanes {
 public:
  static std::vector<std::unique_ptr<SweepLane>> take(std::size_t count) {
    std::vector<std::unique_ptr<SweepLane>> lanes;
    {
      std::lock_guard lock(mutex());
      while (lanes.size() < count && !kept().empty()) {
        lanes.push_back(std::move(kept().back()));
        kept().pop_back();
      }
    }
    while (lanes.size() < count) lanes.push_back(std::make_unique<SweepLane>());
    return lanes;
  }

  // Lanes of a run that has ended, cancelled or not: a window once marked is always evaluated,
  // which clears its marks. Keeping those of a cancelled run also spares the cancel their freeing.
  static void giveBack(std::vector<std::unique_ptr<SweepLane>> &lanes) {
    std::lock_guard lock(mutex());
    for (auto &lane : lanes) {
      if (kept().size() < static_cast<std::size_t>(kMostSweepingThreads)) {
        kept().push_back(std::move(lane));
      }
    }
    lanes.clear();
  }

 private:
  static std::mutex &mutex() {
    static std::mutex lock;
    return lock;
  }
  static std::vector<std::unique_ptr<SweepLane>> &kept() {
    static std::vector<std::unique_ptr<SweepLane>> lanes;
    return lanes;
  }
};

// The terms of one harmonic in a window: where they lie, in index order.
struct HarmonicTerms {
  uint64_t k;
  const uint32_t *places;
  uint64_t count;
};

// Adds the window's terms of these harmonics, at most kChainsSideBySide, to their sums: side by
// side while every harmonic has terms left, then one by one.
void AddSideBySide(const ProductWindow &window, std::span<const HarmonicTerms> group,
                   std::span<double> cosSums, std::span<double> sinSums) {
  std::array<double, kChainsSideBySide> cosSum{};
  std::array<double, kChainsSideBySide> sinSum{};
  std::array<const uint32_t *, kChainsSideBySide> places{};
  uint64_t together = group.size() == kChainsSideBySide ? group[0].count : 0;
  for (std::size_t j = 0; j < group.size(); ++j) {
    cosSum[j] = cosSums[group[j].k];
    sinSum[j] = sinSums[group[j].k];
    places[j] = group[j].places;
    together = std::min(together, group[j].count);
  }
  for (uint64_t t = 0; t < together; ++t) {
    for (std::size_t j = 0; j < kChainsSideBySide; ++j) {
      cosSum[j] = window.cosTerm(places[j][t]) + cosSum[j];
      sinSum[j] = window.sinTerm(places[j][t]) + sinSum[j];
    }
  }
  for (std::size_t j = 0; j < group.size(); ++j) {
    for (uint64_t t = together; t < group[j].count; ++t) {
      cosSum[j] = window.cosTerm(places[j][t]) + cosSum[j];
      sinSum[j] = window.sinTerm(places[j][t]) + sinSum[j];
    }
    cosSums[group[j].k] = cosSum[j];
    sinSums[group[j].k] = sinSum[j];
  }
}

// One run of the harmonic sums, shared by the threads that work on it.
//
// Swept harmonics: each thread takes whole windows of products and evaluates the arguments that
// their terms need in a window of its own. The sums then take the windows' terms in window order,
// whichever thread holds the next one, so each sum still runs in index order; the coefficient
// arrays hold the running sums until all is done. Other harmonics: a few at a time, evaluated
// directly.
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
        m_plan(PlanSweep(period, harmonicCount, m_terms, m_threads, limits)),
        m_nextDirect(m_plan.shared + 1) {
    if (m_plan.windows == 0) return;
    const auto sweeping = static_cast<std::size_t>(std::min(m_threads, kMostSweepingThreads));
    // A thread alone never waits for its turn; the others take two lanes where six allow it.
    const std::size_t lanesAllowed =
        sweeping == 1 ? 1 : static_cast<std::size_t>(kMostSweepingThreads) / sweeping;
    m_lanesPerThread = std::clamp<std::size_t>(lanesAllowed, 1, kMostLanesPerThread);
    m_lanes = KeptLanes::take(std::min<uint64_t>(sweeping * m_lanesPerThread, m_plan.windows));
  }
  ~HarmonicRun() { KeptLanes::giveBack(m_lanes); }
  HarmonicRun(const HarmonicRun &) = delete;
  HarmonicRun &operator=(const HarmonicRun &) = delete;

  int threads() const noexcept { return m_threads; }

  // What each thread runs.
  void work();

  // After every thread has worked: the coefficients from the running sums, and the outcome.
  HarmonicSumsRun finish();

 private:
  void sweep(std::span<const std::unique_ptr<SweepLane>> lanes, TermTally &tally,
             int64_t &evaluations);
  void waitForTurn(uint64_t window) const;
  template <typename Visit>
  void forEachHarmonic(uint64_t first, uint64_t end, const Visit &visit) const;
  template <typename Visit>
  void forEachSample(uint64_t first, uint64_t end, const Visit &visit) const;
  void markTerms(uint64_t first, uint64_t end, SweepLane &lane) const;
  bool sumTerms(uint64_t first, uint64_t end, const ProductWindow &window, TermTally &tally);
  void sumDirectly(TermTally &tally, int64_t &evaluations);
  bool sumSideBySide(int32_t first, int32_t count, TermTally &tally, int64_t &evaluations);
  void stop();
  double scale() const noexcept { return 2 / static_cast<double>(m_period.size()); }

  std::span<const double> m_period;
  std::size_t m_terms;
  int32_t m_harmonicCount;
  std::span<double> m_cos;
  std::span<double> m_sin;
  AnalysisProgress &m_progress;
  int m_threads;
  SweepPlan m_plan;
  std::vector<std::unique_ptr<SweepLane>> m_lanes;
  std::size_t m_lanesPerThread = 1;
  std::atomic<std::size_t> m_nextLane{0};
  std::atomic<uint64_t> m_nextWindow{0};
  std::atomic<uint64_t> m_windowsSummed{0};
  std::atomic<int32_t> m_nextDirect;
  std::atomic<bool> m_stopped{false};
  std::atomic<int64_t> m_evaluations{0};
};

void HarmonicRun::work() {
  TermTally tally(m_progress);
  int64_t evaluations = 0;
  if (const std::size_t lane = m_nextLane.fetch_add(m_lanesPerThread); lane < m_lanes.size()) {
    sweep(std::span(m_lanes).subspan(lane, std::min(m_lanesPerThread, m_lanes.size() - lane)),
          tally, evaluations);
  }
  sumDirectly(tally, evaluations);
  m_evaluations += evaluations;
}

void HarmonicRun::sweep(std::span<const std::unique_ptr<SweepLane>> lanes, TermTally &tally,
                        int64_t &evaluations) {
  const auto n = static_cast<double>(m_period.size());
  // The windows evaluated and not yet summed, oldest first, and the lanes free for more.
  struct HeldWindow {
    uint64_t window;
    SweepLane *lane;
  };
  std::array<HeldWindow, kMostLanesPerThread> held{};
  std::size_t holding = 0;
  std::array<SweepLane *, kMostLanesPerThread> free{};
  std::size_t freeCount = 0;
  for (const auto &lane : lanes) free[freeCount++] = lane.get();
  bool windowsLeft = true;
  while (!m_stopped) {
    if (holding > 0 &&
        (freeCount == 0 || !windowsLeft || m_windowsSummed.load() == held[0].window)) {
      const auto [w, lane] = held[0];
      waitForTurn(w);
      if (m_stopped) return;
      const uint64_t first = w * m_plan.windowProducts;
      if (!sumTerms(first, std::min(first + m_plan.windowProducts, m_plan.products), lane->window,
                    tally)) {
        return stop();
      }
      m_windowsSummed.store(w + 1);
      m_windowsSummed.notify_all();
      std::shift_left(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(holding--), 1);
      free[freeCount++] = lane;
      continue;
    }
    const uint64_t w = windowsLeft ? m_nextWindow++ : m_plan.windows;
    if (w >= m_plan.windows) {
      if (holding == 0) return;
      windowsLeft = false;
      continue;
    }
    SweepLane &lane = *free[--freeCount];
    const uint64_t first = w * m_plan.windowProducts;
    const uint64_t end = std::min(first + m_plan.windowProducts, m_plan.products);
    if (m_progress.cancelRequested()) return stop();
    markTerms(first, end, lane);
    evaluations += lane.window.evaluate(first, end - first, n, m_period[0]);
    held[holding++] = {w, &lane};
  }
}

void HarmonicRun::waitForTurn(uint64_t window) const {
  // The turn comes within a window's work, often sooner than a sleeping thread wakes.
  SpinWhile([&] { return m_windowsSummed.load() != window && !m_stopped; });
  for (uint64_t summed = m_windowsSummed.load(); summed != window && !m_stopped;
       summed = m_windowsSummed.load()) {
    m_windowsSummed.wait(summed);
  }
}

// Harmonic k has terms in [first, end) from the least i with k * i >= first.
template <typename Visit>
void HarmonicRun::forEachHarmonic(uint64_t first, uint64_t end, const Visit &visit) const {
  const uint64_t lastIndex = m_terms - 1;
  // Harmonic k's last product is k * lastIndex: the harmonics below this one are done.
  const uint64_t lowest = lastIndex == 0 ? 1 : std::max<uint64_t>(CeilDiv(first, lastIndex), 1);
  for (uint64_t k = lowest; k <= static_cast<uint64_t>(m_plan.shared); ++k) {
    const uint64_t from = CeilDiv(first, k);
    const uint64_t to = std::min<uint64_t>(m_terms, CeilDiv(end, k));
    if (from < to) visit(k, from, to);
  }
}

// Sample i has terms in [first, end) from the least k with k * i >= first; sample 0 has all its
// terms at product 0.
template <typename Visit>
void HarmonicRun::forEachSample(uint64_t first, uint64_t end, const Visit &visit) const {
  const auto shared = static_cast<uint64_t>(m_plan.shared);
  if (first == 0) visit(0, 1, shared + 1);
  for (uint64_t i = std::max<uint64_t>(CeilDiv(first, shared), 1); i < m_terms && i < end; ++i) {
    const uint64_t from = std::max<uint64_t>(CeilDiv(first, i), 1);
    const uint64_t to = std::min(shared + 1, CeilDiv(end, i));
    if (from < to) visit(i, from, to);
  }
}

void HarmonicRun::markTerms(uint64_t first, uint64_t end, SweepLane &lane) const {
  ProductWindow &window = lane.window;
  uint32_t *places = window.places();
  const auto visit = [&](uint64_t count) {
    window.mark(places, count);
    places += count;
  };
  if (m_plan.bySample) {
    forEachSample(first, end, [&](uint64_t i, uint64_t from, uint64_t to) {
      // Sample 0 has x = 0, one place, for every harmonic.
      const uint64_t count = i == 0 ? 1 : to - from;
      PlacesAlongSample(static_cast<int32_t>(i), from, count,
                        static_cast<uint32_t>(from * i - first), places);
      visit(count);
    });
    return;
  }
  // Term i of harmonic 2h has the argument of term 2i of harmonic h, bit for bit: 2h * PI_APPROX
  // is exactly twice h * PI_APPROX, and doubling commutes with rounding. So while 2i < terms, an
  // even harmonic's terms take the places of its half's, which lie in this same window (their
  // products are the same), already marked.
  const uint64_t halfTerms = (m_terms + 1) / 2;
  forEachHarmonic(first, end, [&](uint64_t k, uint64_t from, uint64_t to) {
    const int64_t start = places - window.places();
    lane.segmentBase[k] = start - static_cast<int64_t>(from);
    uint64_t own = from;
    if (k % 2 == 0 && from < halfTerms) {
      own = std::min(to, halfTerms);
      const int64_t half = lane.segmentBase[k / 2];
      for (uint64_t i = from; i < own; ++i) {
        *places++ = window.places()[half + 2 * static_cast<int64_t>(i)];
      }
    }
    if (own == to) return;
    PlacesAlongHarmonic(static_cast<int32_t>(k), own, to - own,
                        static_cast<uint32_t>(k * own - first), places);
    visit(to - own);
  });
}

bool HarmonicRun::sumTerms(uint64_t first, uint64_t end, const ProductWindow &window,
                           TermTally &tally) {
  const uint32_t *places = window.places();
  bool going = true;
  if (m_plan.bySample) {
    forEachSample(first, end, [&](uint64_t i, uint64_t from, uint64_t to) {
      if (i == 0) {
        const double cosTerm = window.cosTerm(*places);
        const double sinTerm = window.sinTerm(*places++);
        for (uint64_t k = from; k < to; ++k) {
          m_cos[k] = cosTerm + m_cos[k];
          m_sin[k] = sinTerm + m_sin[k];
        }
      } else {
        for (uint64_t k = from; k < to; ++k, ++places) {
          m_cos[k] = window.cosTerm(*places) + m_cos[k];
          m_sin[k] = window.sinTerm(*places) + m_sin[k];
        }
      }
      going = tally.add(static_cast<int64_t>(to - from)) && going;
    });
    return going;
  }
  std::array<HarmonicTerms, kChainsSideBySide> group;
  std::size_t grouped = 0;
  forEachHarmonic(first, end, [&](uint64_t k, uint64_t from, uint64_t to) {
    group[grouped++] = {k, places, to - from};
    places += to - from;
    going = tally.add(static_cast<int64_t>(to - from)) && going;
    if (grouped == group.size()) {
      AddSideBySide(window, group, m_cos, m_sin);
      grouped = 0;
    }
  });
  AddSideBySide(window, std::span(group).first(grouped), m_cos, m_sin);
  return going;
}

void HarmonicRun::sumDirectly(TermTally &tally, int64_t &evaluations) {
  for (int32_t k = m_nextDirect.fetch_add(kDirectSideBySide); k <= m_harmonicCount && !m_stopped;
       k = m_nextDirect.fetch_add(kDirectSideBySide)) {
    if (!sumSideBySide(k, std::min(kDirectSideBySide, m_harmonicCount - k + 1), tally,
                       evaluations)) {
      stop();
      return;
    }
  }
}

bool HarmonicRun::sumSideBySide(int32_t first, int32_t count, TermTally &tally,
                                int64_t &evaluations) {
  const auto n = static_cast<double>(m_period.size());
  std::array<double, kDirectSideBySide> turns{};
  std::array<double, kDirectSideBySide> cosSums{};
  std::array<double, kDirectSideBySide> sinSums{};
  for (int32_t j = 0; j < count; ++j) {
    turns[static_cast<std::size_t>(j)] = static_cast<double>(2 * (first + j)) * PI_APPROX;
  }
  const auto harmonics = static_cast<std::size_t>(count);
  const auto look = static_cast<std::size_t>(TermTally::kTermsPerLook);
  for (std::size_t start = 0; start < m_terms; start += look) {
    const std::size_t end = std::min(start + look, m_terms);
    for (std::size_t i = start; i < end; ++i) {
      const auto index = static_cast<double>(static_cast<int32_t>(i));
      for (std::size_t j = 0; j < harmonics; ++j) {
        const double x = (turns[j] * index) / n;
        cosSums[j] = std::cos(x) * m_period[i] + cosSums[j];
        sinSums[j] = std::sin(x) * m_period[i] + sinSums[j];
      }
    }
    const auto terms = static_cast<int64_t>(harmonics * (end - start));
    evaluations += terms;
    if (!tally.add(terms)) return false;
  }
  for (std::size_t j = 0; j < harmonics; ++j) {
    m_cos[static_cast<std::size_t>(first) + j] = cosSums[j];
    m_sin[static_cast<std::size_t>(first) + j] = sinSums[j];
  }
  return true;
}

void HarmonicRun::stop() {
  m_stopped = true;
  // Wakes the threads that wait for their turn to sum.
  m_windowsSummed.store(m_plan.windows + 1);
  m_windowsSummed.notify_all();
}

HarmonicSumsRun HarmonicRun::finish() {
  if (m_stopped) throw AnalysisCancelled();
  const auto last = static_cast<std::size_t>(m_harmonicCount);
  HarmonicSumsRun outcome{.lastSums = HarmonicSums{m_cos[last], m_sin[last]},
                          .sineCosineEvaluations = m_evaluations,
                          .harmonicsShared = m_plan.shared,
                          .sharingBytes = m_lanes.size() * kLaneBytes};
  for (std::size_t k = 1; k <= last; ++k) {
    m_cos[k] = scale() * m_cos[k];
    m_sin[k] = scale() * m_sin[k];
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
