// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/fourier_transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Module1 {

namespace {

using Complex = std::complex<double>;

// The fewest terms of an arc's block: below this the transforms' own work outweighs the turns.
constexpr int64_t LeastArcBlock = 8192;

// In place, of a power-of-two length: data(j) = sum over m of data(m) e^(sign 2 pi i m j / Q).
void RadixTwoTransform(std::span<Complex> data, int sign) {
  const std::size_t q = data.size();
  for (std::size_t i = 1, j = 0; i < q; ++i) {
    std::size_t bit = q >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  // Each root from its own angle rather than by repeated products, which would drift.
  std::vector<Complex> roots(q / 2);
  for (std::size_t k = 0; k < q / 2; ++k) {
    const double angle =
        sign * 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(q);
    roots[k] = {std::cos(angle), std::sin(angle)};
  }
  for (std::size_t length = 2; length <= q; length <<= 1) {
    const std::size_t half = length / 2;
    const std::size_t stride = q / length;
    for (std::size_t start = 0; start < q; start += length) {
      for (std::size_t m = 0; m < half; ++m) {
        const Complex odd = data[start + m + half] * roots[m * stride];
        data[start + m + half] = data[start + m] - odd;
        data[start + m] += odd;
      }
    }
  }
}

// e^(pi i n^2 / p), with n^2 reduced modulo 2 p so that the angle stays exact.
Complex Chirp(int64_t n, int64_t p) {
  const int64_t residue = (n * n) % (2 * p);
  const double angle = std::numbers::pi * static_cast<double>(residue) / static_cast<double>(p);
  return {std::cos(angle), std::sin(angle)};
}

// e^(2 pi i residue / p), for 0 <= residue < p.
Complex RootOfUnity(int64_t residue, int64_t p) {
  const double angle = 2 * std::numbers::pi * static_cast<double>(residue) / static_cast<double>(p);
  return {std::cos(angle), std::sin(angle)};
}

// m j = (m^2 + j^2 - (j - m)^2) / 2 turns the sums into a convolution with a chirp, which
// power-of-two transforms of at least c.size() + count - 1 points compute. The turn by m first is
// taken modulo p, so that its angle stays exact too.
std::vector<Complex> BluesteinSums(std::span<const Complex> c, int64_t p, int64_t first,
                                   int64_t count) {
  const auto terms = static_cast<int64_t>(c.size());
  const int64_t from = (first % p + p) % p;
  const std::size_t q = std::bit_ceil(static_cast<std::size_t>(terms + count - 1));
  std::vector<Complex> weighted(q);
  std::vector<Complex> kernel(q);
  for (int64_t m = 0; m < terms; ++m) {
    Complex term = c[static_cast<std::size_t>(m)] * Chirp(m, p);
    if (from != 0) term *= RootOfUnity(m * from % p, p);
    weighted[static_cast<std::size_t>(m)] = term;
  }
  // The chirp's conjugate at j - m, from -(terms - 1) to count - 1, each at its place modulo q.
  for (int64_t n = 0; n < std::max(terms, count); ++n) {
    const Complex back = std::conj(Chirp(n, p));
    if (n < count) kernel[static_cast<std::size_t>(n)] = back;
    if (n > 0 && n < terms) kernel[q - static_cast<std::size_t>(n)] = back;
  }
  RadixTwoTransform(weighted, -1);
  RadixTwoTransform(kernel, -1);
  for (std::size_t i = 0; i < q; ++i) weighted[i] *= kernel[i];
  RadixTwoTransform(weighted, 1);
  std::vector<Complex> sums(static_cast<std::size_t>(count));
  for (int64_t j = 0; j < count; ++j) {
    sums[static_cast<std::size_t>(j)] =
        weighted[static_cast<std::size_t>(j)] * Chirp(j, p) / static_cast<double>(q);
  }
  return sums;
}

}  // namespace

std::vector<Complex> SumsOnUnitCircle(std::span<const Complex> c) {
  if (!std::has_single_bit(c.size())) {
    const auto p = static_cast<int64_t>(c.size());
    return BluesteinSums(c, p, 0, p);
  }
  std::vector<Complex> sums(c.begin(), c.end());
  RadixTwoTransform(sums, 1);
  return sums;
}

std::vector<Complex> SumsOnUnitCircleArc(std::span<const Complex> c, int64_t period, int64_t first,
                                         int64_t count) {
  std::vector<Complex> sums(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  if (count <= 0) return sums;
  // Block by block, so that the transforms keep near the arc's size however long c is: the
  // block from m0 is the sums of its own terms turned by m0 (first + j).
  const auto block = static_cast<std::size_t>(std::max<int64_t>(count, LeastArcBlock));
  for (std::size_t m0 = 0; m0 < c.size(); m0 += block) {
    const std::vector<Complex> part =
        BluesteinSums(c.subspan(m0, std::min(block, c.size() - m0)), period, first, count);
    const auto offset = static_cast<int64_t>(m0);
    for (int64_t j = 0; j < count; ++j) {
      const int64_t at = ((first + j) % period + period) % period;
      const Complex turned = offset == 0 ? part[static_cast<std::size_t>(j)]
                                         : part[static_cast<std::size_t>(j)] *
                                               RootOfUnity(offset * at % period, period);
      sums[static_cast<std::size_t>(j)] += turned;
    }
  }
  return sums;
}

}  // namespace Module1
