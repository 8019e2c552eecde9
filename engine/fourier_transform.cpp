// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "engine/fourier_transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Module1 {

namespace {

using Complex = std::complex<double>;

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

// m j = (m^2 + j^2 - (j - m)^2) / 2 turns the sums into a convolution with a chirp, which
// power-of-two transforms of at least 2 P - 1 points compute.
std::vector<Complex> BluesteinSums(std::span<const Complex> c) {
  const auto p = static_cast<int64_t>(c.size());
  const std::size_t q = std::bit_ceil(static_cast<std::size_t>(2 * p - 1));
  std::vector<Complex> weighted(q);
  std::vector<Complex> kernel(q);
  for (int64_t m = 0; m < p; ++m) {
    weighted[static_cast<std::size_t>(m)] = c[static_cast<std::size_t>(m)] * Chirp(m, p);
    const Complex back = std::conj(Chirp(m, p));
    kernel[static_cast<std::size_t>(m)] = back;
    if (m > 0) kernel[q - static_cast<std::size_t>(m)] = back;
  }
  RadixTwoTransform(weighted, -1);
  RadixTwoTransform(kernel, -1);
  for (std::size_t i = 0; i < q; ++i) weighted[i] *= kernel[i];
  RadixTwoTransform(weighted, 1);
  std::vector<Complex> sums(static_cast<std::size_t>(p));
  for (int64_t j = 0; j < p; ++j) {
    sums[static_cast<std::size_t>(j)] =
        weighted[static_cast<std::size_t>(j)] * Chirp(j, p) / static_cast<double>(q);
  }
  return sums;
}

}  // namespace

std::vector<Complex> SumsOnUnitCircle(std::span<const Complex> c) {
  if (!std::has_single_bit(c.size())) return BluesteinSums(c);
  std::vector<Complex> sums(c.begin(), c.end());
  RadixTwoTransform(sums, 1);
  return sums;
}

}  // namespace Module1
