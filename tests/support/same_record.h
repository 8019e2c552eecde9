// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "engine/analysis_state.h"

namespace testing_support {

// Equal to the bit, so that +0 and -0 (and NaN payloads) count as different.
bool SameBits(double a, double b);

// Index of the first element whose bits differ, or -1 when both are identical and as long.
int64_t FirstDifference(std::span<const double> a, std::span<const double> b);

// The field check rewrites FieldText, MissingMessage, InvalidMessage and FieldRejected whenever a
// command runs it, even when the command then changes nothing else.
enum class FieldCheck { Compared, LeftOut };

// Every field of both records: reals and array elements to the bit, the rest by value. The
// failure names each field that differs, with both values.
testing::AssertionResult SameRecord(const Module1::AnalysisRecord &expected,
                                    const Module1::AnalysisRecord &actual,
                                    FieldCheck fieldCheck = FieldCheck::Compared);

}  // namespace testing_support
