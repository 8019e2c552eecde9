// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "same_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "case_name.h"

namespace {

using Module1::AnalysisRecord;
using Module1::RealArray;
using testing_support::FieldCheck;
using testing_support::SameRecord;

// A record after a compute and a refused command: every field set, arrays of a few elements.
AnalysisRecord Filled() {
  // Values are chosen so that each row of changeCases really alters its field: the texts are not
  // empty, the flag is 1 and the sums are not zero.
  AnalysisRecord r;
  r.DutyCycle = 0.5;
  r.HarmonicCount = 10;
  r.Amplitude = 10;
  r.FrequencyHz = 100000;
  r.DcComponent = 5;
  r.CosSum = 0.25;
  r.SinSum = -3.5;
  r.HarmonicIndex = 3;
  r.PeriodCount = 10;
  r.SignalPeak = 10;
  r.SpectrumPeak = 6.366;
  r.SampleCount = 4;
  // The argument is the last index, not the length: RealArray(4) holds elements 0 to 4, and
  // RealArray(10) eleven.
  r.Samples = RealArray(4);
  r.Spectrum = RealArray(10);
  r.CosCoefficients = RealArray(10);
  r.SinCoefficients = RealArray(10);
  // Gives 10, 10, 0, 0, 0.
  for (int32_t i = 0; i <= 4; ++i) r.Samples(i) = i < 2 ? 10 : 0;
  for (int32_t k = 0; k <= 10; ++k) {
    r.Spectrum(k) = 1.0 / (k + 1);
    // Element 1 is 0.5 - 0.5, exactly +0, which the CosCoefficientZeroSign row needs in order to
    // change nothing but the sign.
    r.CosCoefficients(k) = 0.5 - 0.5 * k;
    r.SinCoefficients(k) = 0.125 * k;
  }
  r.MissingMessage = u"Hai dimenticato di scrivere il numero di campioni";
  r.InvalidMessage = u"Il numero di campioni non è valido";
  r.FieldRejected = 1;
  r.FieldText = u"1,5";
  return r;
}

struct ChangeCase {
  const char *name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*change)(AnalysisRecord &);
  const char *field;  // as the failure names it
  // True when the comparison must succeed once the field check is left out.
  bool ofFieldCheck = false;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const ChangeCase &row, std::ostream *out) { *out << row.name; }

// Sets the lowest bit of the usual quiet NaN: still a NaN, but with another payload.
double OtherNaN() {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN()) |
                               1);
}

// One change to each field, and the changes that == lets pass.
const ChangeCase changeCases[] = {
    {"DutyCycle", [](AnalysisRecord &r) { r.DutyCycle = 0.3; }, "DutyCycle"},
    {"HarmonicCount", [](AnalysisRecord &r) { r.HarmonicCount = 10.5; }, "HarmonicCount"},
    {"Amplitude", [](AnalysisRecord &r) { r.Amplitude = 1; }, "Amplitude"},
    {"FrequencyHz", [](AnalysisRecord &r) { r.FrequencyHz = 1; }, "FrequencyHz"},
    {"DcComponent", [](AnalysisRecord &r) { r.DcComponent = 4; }, "DcComponent"},
    {"CosSum", [](AnalysisRecord &r) { r.CosSum = 0; }, "CosSum"},
    {"SinSum", [](AnalysisRecord &r) { r.SinSum = 0; }, "SinSum"},
    {"PeriodCount", [](AnalysisRecord &r) { r.PeriodCount = 1; }, "PeriodCount"},
    {"SignalPeak", [](AnalysisRecord &r) { r.SignalPeak = 1; }, "SignalPeak"},
    {"SpectrumPeak", [](AnalysisRecord &r) { r.SpectrumPeak = 1; }, "SpectrumPeak"},
    {"HarmonicIndex", [](AnalysisRecord &r) { r.HarmonicIndex = 4; }, "HarmonicIndex"},
    {"SampleCount", [](AnalysisRecord &r) { r.SampleCount = 5; }, "SampleCount"},
    {"OneSample", [](AnalysisRecord &r) { r.Samples(4) = 1; }, "Samples(4)"},
    {"SpectrumOneUlp",
     [](AnalysisRecord &r) { r.Spectrum(7) = std::nextafter(r.Spectrum(7), 1.0); }, "Spectrum(7)"},
    {"CosCoefficientZeroSign", [](AnalysisRecord &r) { r.CosCoefficients(1) = -0.0; },
     "CosCoefficients(1)"},
    {"SinCoefficientNaN",
     [](AnalysisRecord &r) { r.SinCoefficients(10) = std::numeric_limits<double>::quiet_NaN(); },
     "SinCoefficients(10)"},
    {"SamplesLonger", [](AnalysisRecord &r) { r.Samples = RealArray(5); }, "Samples"},
    {"SpectrumGone", [](AnalysisRecord &r) { r.Spectrum = RealArray(); }, "Spectrum"},
    {"NegativeZero", [](AnalysisRecord &r) { r.CosSum = -0.0 * r.CosSum; }, "CosSum"},
    {"MissingMessage", [](AnalysisRecord &r) { r.MissingMessage.clear(); }, "MissingMessage", true},
    {"InvalidMessage", [](AnalysisRecord &r) { r.InvalidMessage += u"!"; }, "InvalidMessage", true},
    {"FieldRejected", [](AnalysisRecord &r) { r.FieldRejected = 0; }, "FieldRejected", true},
    {"FieldText", [](AnalysisRecord &r) { r.FieldText = u"1.5"; }, "FieldText", true},
};

// Each row of changeCases becomes one test, which starts from a fresh record.
class SameRecordChange : public testing::TestWithParam<ChangeCase> {};

// The change is made to a copy, which shares the arrays of the original until written.
TEST_P(SameRecordChange, IsNamedAndLeftOutOnlyWhenOfTheFieldCheck) {
  const AnalysisRecord before = Filled();
  AnalysisRecord after = before;
  GetParam().change(after);

  const testing::AssertionResult all = SameRecord(before, after);
  EXPECT_FALSE(all);
  // The colon makes the match exact: "Spectrum:" is found neither in "SpectrumPeak:" nor in
  // "Spectrum(7):", so a change of length and a change of one element are told apart.
  EXPECT_NE(std::string(all.message()).find(std::string(GetParam().field) + ":"), std::string::npos)
      << all.message();
  // Checks both directions: a change to a field of the field check must pass here, and any other
  // must still fail.
  EXPECT_EQ(bool(SameRecord(before, after, FieldCheck::LeftOut)), GetParam().ofFieldCheck);
  // Compares with a newly built record, because a write that leaked through the shared arrays
  // would alter before and after alike.
  EXPECT_TRUE(SameRecord(before, Filled())) << "the original changed with its copy";
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryField, SameRecordChange, testing::ValuesIn(changeCases),
                         testing_support::CaseName{});

TEST(SameRecordTest, TellsNaNPayloadsApartButANaNFromItsCopy) {
  AnalysisRecord before = Filled();
  before.SignalPeak = std::numeric_limits<double>::quiet_NaN();
  before.Samples(2) = std::numeric_limits<double>::quiet_NaN();
  // Would fail if reals were compared with ==, as a NaN is unequal even to itself.
  EXPECT_TRUE(SameRecord(before, AnalysisRecord(before)));

  AnalysisRecord after = before;
  after.SignalPeak = OtherNaN();
  EXPECT_FALSE(SameRecord(before, after));
  // Undoes the change to SignalPeak, so that the next check rests on the array element alone.
  after = before;
  after.Samples(2) = OtherNaN();
  EXPECT_FALSE(SameRecord(before, after));
}

TEST(SameRecordTest, ShowsBothValuesWithTheirBits) {
  // Starts from a default record, so only the three fields set differently below can appear in the
  // message.
  AnalysisRecord after;
  after.DcComponent = -0.0;
  after.Spectrum = RealArray(2);
  after.Spectrum(1) = 0.1;
  AnalysisRecord before = after;
  before.DcComponent = 0.0;
  // Written after the copy was taken, so after must keep its 0.1 for the message to show two
  // values.
  before.Spectrum(1) = 0.2;
  before.FieldText = u"abc";

  // The text is copied into a string because the result that owns it is gone at the end of this
  // statement.
  const std::string message = SameRecord(before, after).message();
  EXPECT_NE(message.find("DcComponent: expected 0 [0x0000000000000000], actual -0 "
                         "[0x8000000000000000]"),
            std::string::npos)
      << message;
  // RealArray(2) has elements 0 to 2, hence 1 of 3. The 17 digits show 0.2 as the nearest double
  // holds it.
  EXPECT_NE(message.find("Spectrum(1): expected 0.20000000000000001 [0x3fc999999999999a], actual "
                         "0.10000000000000001 [0x3fb999999999999a] (1 of 3 elements differ)"),
            std::string::npos)
      << message;
  // The text of after was never set, so it prints as an empty literal.
  EXPECT_NE(message.find("FieldText: expected u\"abc\", actual u\"\""), std::string::npos)
      << message;
}

}  // namespace
