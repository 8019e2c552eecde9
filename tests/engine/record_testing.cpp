#include "record_testing.h"

#include <gtest/gtest.h>

#include <bit>

namespace testing_support {

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

int64_t FirstDifference(std::span<const double> a, std::span<const double> b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!SameBits(a[i], b[i])) return static_cast<int64_t>(i);
  }
  return a.size() == b.size() ? -1 : static_cast<int64_t>(common);
}

void ExpectIdenticalRecords(const Module1::AnalysisRecord &expected,
                            const Module1::AnalysisRecord &actual) {
  const auto reals = {
      std::pair{"DutyCycle", &Module1::AnalysisRecord::DutyCycle},
      std::pair{"HarmonicCount", &Module1::AnalysisRecord::HarmonicCount},
      std::pair{"Amplitude", &Module1::AnalysisRecord::Amplitude},
      std::pair{"FrequencyHz", &Module1::AnalysisRecord::FrequencyHz},
      std::pair{"DcComponent", &Module1::AnalysisRecord::DcComponent},
      std::pair{"CosSum", &Module1::AnalysisRecord::CosSum},
      std::pair{"SinSum", &Module1::AnalysisRecord::SinSum},
      std::pair{"PeriodCount", &Module1::AnalysisRecord::PeriodCount},
      std::pair{"SignalPeak", &Module1::AnalysisRecord::SignalPeak},
      std::pair{"SpectrumPeak", &Module1::AnalysisRecord::SpectrumPeak},
  };
  for (const auto &[name, field] : reals) {
    EXPECT_TRUE(SameBits(expected.*field, actual.*field))
        << name << ": " << expected.*field << " became " << actual.*field;
  }
  const auto arrays = {
      std::pair{"Samples", &Module1::AnalysisRecord::Samples},
      std::pair{"Spectrum", &Module1::AnalysisRecord::Spectrum},
      std::pair{"CosCoefficients", &Module1::AnalysisRecord::CosCoefficients},
      std::pair{"SinCoefficients", &Module1::AnalysisRecord::SinCoefficients},
  };
  for (const auto &[name, field] : arrays) {
    EXPECT_EQ(FirstDifference((expected.*field).elements(), (actual.*field).elements()), -1)
        << name;
  }
  EXPECT_EQ(expected.HarmonicIndex, actual.HarmonicIndex);
  EXPECT_EQ(expected.SampleCount, actual.SampleCount);
  EXPECT_EQ(expected.FieldRejected, actual.FieldRejected);
  EXPECT_EQ(expected.MissingMessage, actual.MissingMessage);
  EXPECT_EQ(expected.InvalidMessage, actual.InvalidMessage);
  EXPECT_EQ(expected.FieldText, actual.FieldText);
}

void SetParameters(double amplitude, double dutyCycle, int32_t sampleCount, double harmonicCount) {
  auto &state = Module1::AnalysisState;
  state.Amplitude = amplitude;
  state.DutyCycle = dutyCycle;
  state.SampleCount = sampleCount;
  state.HarmonicCount = harmonicCount;
}

}  // namespace testing_support
