// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace Module1 {

// X(j) = sum over m of c(m) e^(2 pi i m j / P) for j = 0 to P - 1, P = c.size(), of any length:
// by radix 2 where P is a power of two, through Bluestein's chirp otherwise. Each X(j) lies
// within a few rounding errors of sum |c(m)| times log2 P of the exact sum.
std::vector<std::complex<double>> SumsOnUnitCircle(std::span<const std::complex<double>> c);

// X(j) = sum over m of c(m) e^(2 pi i m (first + j) / period) for j = 0 to count - 1: the sums at
// count consecutive period-th roots of unity from the first one, through Bluestein's chirp, in
// time of about (c.size() + count) log count and memory of about count + c.size(), however
// large the period. The period, c.size() and count may each be up to 2^31 - 1, first any whole
// number up to 2^62.
std::vector<std::complex<double>> SumsOnUnitCircleArc(std::span<const std::complex<double>> c,
                                                      int64_t period, int64_t first, int64_t count);

}  // namespace Module1
