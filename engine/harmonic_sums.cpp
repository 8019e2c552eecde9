#include "engine/harmonic_sums.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/analysis_state.h"
#include "engine/worker_pool.h"

namespace Module1 {

namespace {

// Below this many terms per thread, waking a worker costs more than it saves.
constexpr int64_t kMinTermsPerThread = 10'000;

// A term whose sample is exactly 0 adds cos(x) * 0 or sin(x) * 0, that is +0 or -0, to its
// running sum. The sum starts at +0 and round-to-nearest never turns it into -0 (only
// -0 + -0 gives -0), and s + (+-0) == s for every other s, so skipping such a term leaves every
// bit of the sum as it is.
std::vector<int32_t> NonZeroIndices(std::span<const double> period) {
  std::vector<int32_t> indices;
  for (std::size_t i = 0; i < period.size(); ++i) {
    if (period[i] != 0) indices.push_back(static_cast<int32_t>(i));
  }
  return indices;
}

HarmonicSums SumsOfHarmonic(int32_t k, std::span<const double> period,
                            std::span<const int32_t> nonZero) {
  const double n = static_cast<double>(period.size());
  const double turns = static_cast<double>(2 * k) * PI_APPROX;
  HarmonicSums sums;
  for (const int32_t i : nonZero) {
    const double x = (turns * static_cast<double>(i)) / n;
    const double sample = period[static_cast<std::size_t>(i)];
    // Side by side, the compiler evaluates both with one sincos call: the same bits.
    sums.cosSum = std::cos(x) * sample + sums.cosSum;
    sums.sinSum = std::sin(x) * sample + sums.sinSum;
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
                                                        std::span<double> sinCoefficients) {
  if (harmonicCount < 1) return std::nullopt;
  const std::vector<int32_t> nonZero = NonZeroIndices(period);
  const double scale = 2 / static_cast<double>(period.size());

  // Harmonics are independent; each keeps its own sums in index order, whichever thread runs it.
  // Handing them out one at a time keeps every thread busy until the last few.
  std::atomic<int32_t> nextHarmonic{1};
  HarmonicSums lastSums;
  const std::function<void()> work = [&] {
    for (int32_t k = nextHarmonic++; k <= harmonicCount; k = nextHarmonic++) {
      const HarmonicSums sums = SumsOfHarmonic(k, period, nonZero);
      cosCoefficients[static_cast<std::size_t>(k)] = scale * sums.cosSum;
      sinCoefficients[static_cast<std::size_t>(k)] = scale * sums.sinSum;
      if (k == harmonicCount) lastSums = sums;
    }
  };
  WorkerPool::shared().run(ThreadsFor(harmonicCount, nonZero.size()), work);
  return lastSums;
}

}  // namespace Module1
