// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "same_record.h"

#include <bit>
#include <cstddef>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace testing_support {
namespace {

using Module1::AnalysisRecord;
using Module1::RealArray;

// One row of the tables below: the name a failure prints, and a pointer to the member, so that one
// loop can read the same field from both records.
template <typename Value>
struct Field {
  const char *name;
  Value AnalysisRecord::*member;
  bool ofFieldCheck = false;
};

// The fields are split by type because a table holds a single member type. Fields listed here are
// compared to the bit and never left out.
constexpr Field<double> Reals[] = {
    {"DutyCycle", &AnalysisRecord::DutyCycle},
    {"HarmonicCount", &AnalysisRecord::HarmonicCount},
    {"Amplitude", &AnalysisRecord::Amplitude},
    {"FrequencyHz", &AnalysisRecord::FrequencyHz},
    {"DcComponent", &AnalysisRecord::DcComponent},
    {"CosSum", &AnalysisRecord::CosSum},
    {"SinSum", &AnalysisRecord::SinSum},
    {"PeriodCount", &AnalysisRecord::PeriodCount},
    {"SignalPeak", &AnalysisRecord::SignalPeak},
    {"SpectrumPeak", &AnalysisRecord::SpectrumPeak},
};
constexpr Field<RealArray> Arrays[] = {
    {"Samples", &AnalysisRecord::Samples},
    {"Spectrum", &AnalysisRecord::Spectrum},
    {"CosCoefficients", &AnalysisRecord::CosCoefficients},
    {"SinCoefficients", &AnalysisRecord::SinCoefficients},
};
constexpr Field<int32_t> Wholes[] = {
    {"HarmonicIndex", &AnalysisRecord::HarmonicIndex},
    {"SampleCount", &AnalysisRecord::SampleCount},
};
// The true in this table and the next marks what FieldCheck::LeftOut skips.
constexpr Field<int16_t> Flags[] = {
    {"FieldRejected", &AnalysisRecord::FieldRejected, true},
};
constexpr Field<std::u16string> Texts[] = {
    {"MissingMessage", &AnalysisRecord::MissingMessage, true},
    {"InvalidMessage", &AnalysisRecord::InvalidMessage, true},
    {"FieldText", &AnalysisRecord::FieldText, true},
};

// Stands for any one member in a brace initialiser: the record takes as many of them as it has
// fields, and no more.
struct AnyMember {
  // Declared without a body: it is used only inside a requires expression, which is checked but
  // never run.
  template <typename Value>
  operator Value() const;
};
// Ignores its index, so that expanding a pack of N indices gives N initialisers of the same type.
template <std::size_t>
using AnyMemberAt = AnyMember;

template <typename Record, typename Indices>
struct BracedFromAsMany;
// True when the record accepts one brace initialiser for each index in the sequence.
template <typename Record, std::size_t... I>
    struct BracedFromAsMany<Record, std::index_sequence<I...>> : std::bool_constant < requires {
  Record{AnyMemberAt<I>{}...};
} > {};

// 10 reals, 4 arrays, 2 whole numbers, 1 flag and 3 texts: 20 fields.
constexpr std::size_t Listed =
    std::size(Reals) + std::size(Arrays) + std::size(Wholes) + std::size(Flags) + std::size(Texts);
// An aggregate accepts fewer initialisers than it has fields but not more. Accepting 20 and
// refusing 21 therefore proves that it has exactly 20, and a field added to the record stops the
// build until a table lists it.
static_assert(BracedFromAsMany<AnalysisRecord, std::make_index_sequence<Listed>>::value &&
                  !BracedFromAsMany<AnalysisRecord, std::make_index_sequence<Listed + 1>>::value,
              "a field of AnalysisRecord is missing from the lists above");

// 17 significant digits tell any two different finite doubles apart; the bits also separate NaNs
// that print alike.
std::string Shown(double value) {
  std::ostringstream out;
  out << std::setprecision(17) << value << " [0x" << std::hex << std::setfill('0') << std::setw(16)
      << std::bit_cast<uint64_t>(value) << "]";
  return out.str();
}

template <typename Value>
bool Skipped(const Field<Value> &field, FieldCheck fieldCheck) {
  return field.ofFieldCheck && fieldCheck == FieldCheck::LeftOut;
}

}  // namespace

// As integers, a NaN equals its own copy, which == on doubles would deny.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// When one span is the beginning of the other, the result is the shorter length: {1, 2} against
// {1, 2, 3} gives 2.
int64_t FirstDifference(std::span<const double> a, std::span<const double> b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!SameBits(a[i], b[i])) return static_cast<int64_t>(i);
  }
  return a.size() == b.size() ? -1 : static_cast<int64_t>(common);
}

// Collects every difference before returning, so that one failure shows them all; an empty
// collection means the records match.
testing::AssertionResult SameRecord(const AnalysisRecord &expected, const AnalysisRecord &actual,
                                    FieldCheck fieldCheck) {
  std::ostringstream differences;
  const auto differ = [&differences](const char *name, const std::string &was,
                                     const std::string &is) {
    differences << "\n  " << name << ": expected " << was << ", actual " << is;
  };
  for (const auto &field : Reals) {
    const double was = expected.*field.member, is = actual.*field.member;
    if (!SameBits(was, is)) differ(field.name, Shown(was), Shown(is));
  }
  for (const auto &field : Arrays) {
    const std::span<const double> was = (expected.*field.member).elements();
    const std::span<const double> is = (actual.*field.member).elements();
    // Arrays of different lengths are reported by size alone. Past this check both spans have the
    // same length, so one index is valid in both.
    if (was.size() != is.size()) {
      differ(field.name, std::to_string(was.size()) + " elements",
             std::to_string(is.size()) + " elements");
      continue;
    }
    const int64_t first = FirstDifference(was, is);
    if (first < 0) continue;
    std::size_t count = 0;
    // Only the first differing element is shown with its values; the count tells whether it is a
    // lone one or part of many.
    for (std::size_t i = 0; i < was.size(); ++i) count += SameBits(was[i], is[i]) ? 0 : 1;
    const auto at = static_cast<std::size_t>(first);
    differ((std::string(field.name) + "(" + std::to_string(first) + ")").c_str(), Shown(was[at]),
           Shown(is[at]) + " (" + std::to_string(count) + " of " + std::to_string(was.size()) +
               " elements differ)");
  }
  // A generic lambda, because the three tables passed to it have different element types. Only
  // these can hold fields of the field check, so only here is Skipped asked.
  const auto compareByValue = [&](const auto &fields) {
    for (const auto &field : fields) {
      if (Skipped(field, fieldCheck)) continue;
      const auto &was = expected.*field.member;
      const auto &is = actual.*field.member;
      if (was != is) differ(field.name, testing::PrintToString(was), testing::PrintToString(is));
    }
  };
  compareByValue(Wholes);
  compareByValue(Flags);
  compareByValue(Texts);

  // Each entry starts with its own line break, so the text can follow the heading directly.
  const std::string found = differences.str();
  if (found.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the records differ:" << found;
}

}  // namespace testing_support
