// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <complex>
#include <span>
#include <vector>

namespace Module1 {

// X(j) = sum over m of c(m) e^(2 pi i m j / P) for j = 0 to P - 1, P = c.size(), of any length:
// by radix 2 where P is a power of two, through Bluestein's chirp otherwise. Each X(j) lies
// within a few rounding errors of sum |c(m)| times log2 P of the exact sum.
std::vector<std::complex<double>> SumsOnUnitCircle(std::span<const std::complex<double>> c);

}  // namespace Module1
