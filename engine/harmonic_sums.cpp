#include "engine/harmonic_sums.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

#include "engine/analysis.h"
#include "engine/analysis_state.h"
#include "engine/worker_pool.h"

namespace Module1 {

namespace {

// Below this many terms per thread, waking a worker costs more than it saves.
constexpr int64_t kMinTermsPerThread = 10'000;
// Terms between two looks at the cancel request: well under a millisecond of work.
constexpr std::size_t kTermsPerLook = 4096;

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

// Hands the terms one thread has done to the shared progress in lots, so that threads seldom
// meet on it, and tells when the run is to stop.
class TermTally {
 public:
  explicit TermTally(AnalysisProgress &progress) : m_progress(progress) {}
  ~TermTally() { m_progress.advance(m_pending); }
  TermTally(const TermTally &) = delete;
  TermTally &operator=(const TermTally &) = delete;

  // False once a cancel has been requested.
  bool add(std::size_t terms) {
    m_pending += static_cast<int64_t>(terms);
    if (m_pending < static_cast<int64_t>(kTermsPerLook)) return true;
    m_progress.advance(m_pending);
    m_pending = 0;
    return !m_progress.cancelRequested();
  }

 private:
  AnalysisProgress &m_progress;
  int64_t m_pending = 0;
};

// The sums of harmonic k, or nothing when the run was told to stop on the way.
std::optional<HarmonicSums> SumsOfHarmonic(int32_t k, std::span<const double> period,
                                           std::size_t terms, TermTally &tally) {
  const double n = static_cast<double>(period.size());
  const double turns = static_cast<double>(2 * k) * PI_APPROX;
  HarmonicSums sums;
  for (std::size_t start = 0; start < terms; start += kTermsPerLook) {
    const std::size_t end = std::min(start + kTermsPerLook, terms);
    for (std::size_t i = start; i < end; ++i) {
      const double x = (turns * static_cast<double>(i)) / n;
      // Side by side, the compiler evaluates both with one sincos call: the same bits.
      sums.cosSum = std::cos(x) * period[i] + sums.cosSum;
      sums.sinSum = std::sin(x) * period[i] + sums.sinSum;
    }
    if (!tally.add(end - start)) return std::nullopt;
  }
  return sums;
}

int ThreadsFor(int32_t harmonicCount, std::size_t termsPerHarmonic) {
  const int64_t terms =
      static_cast<int64_t>(harmonicCount) * static_cast<int64_t>(termsPerHarmonic);
  return static_cast<int>(std::clamp<int64_t>(terms / kMinTermsPerThread, 1, harmonicCount));
}

}  // namespace

std::optional<HarmonicSums> ComputeHarmonicCoefficients(std::span<const double> period,
                                                        int32_t harmonicCount,
                                                        std::span<double> cosCoefficients,
                                                        std::span<double> sinCoefficients,
                                                        AnalysisProgress &progress) {
  if (harmonicCount < 1) return std::nullopt;
  const std::size_t terms = TermsPerHarmonic(period);
  const double scale = 2 / static_cast<double>(period.size());

  // Harmonics are independent; each keeps its own sums in index order, whichever thread runs it.
  // Handing them out one at a time keeps every thread busy until the last few.
  std::atomic<int32_t> nextHarmonic{1};
  std::atomic<bool> stopped{false};
  HarmonicSums lastSums;
  const std::function<void()> work = [&] {
    TermTally tally(progress);
    for (int32_t k = nextHarmonic++; k <= harmonicCount && !stopped; k = nextHarmonic++) {
      const auto sums = SumsOfHarmonic(k, period, terms, tally);
      if (!sums) {
        stopped = true;
        return;
      }
      cosCoefficients[static_cast<std::size_t>(k)] = scale * sums->cosSum;
      sinCoefficients[static_cast<std::size_t>(k)] = scale * sums->sinSum;
      if (k == harmonicCount) lastSums = *sums;
    }
  };
  WorkerPool::shared().run(ThreadsFor(harmonicCount, terms), work);
  if (stopped) throw AnalysisCancelled();
  return lastSums;
}

}  // namespace Module1
