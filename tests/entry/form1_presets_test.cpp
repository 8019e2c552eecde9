// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "case_name.h"
#include "form1_fixture.h"
#include "message_box_recorder.h"
#include "same_record.h"

namespace {

using FieldTexts = std::vector<std::pair<const char *, const char *>>;

// The two presets differ only in Text1 and Text3. Both lists must stand above presetCases, which
// copies them during static initialisation, in order of definition.
const FieldTexts squareWaveTexts = {{"Text7", "10"}, {"Text12", "100"}, {"Text13", "10000"},
                                    {"Text8", "10"}, {"Text1", "0.5"},  {"Text3", "10"}};
const FieldTexts narrowPulseTexts = {{"Text7", "10"}, {"Text12", "100"}, {"Text13", "10000"},
                                     {"Text8", "10"}, {"Text1", "0.01"}, {"Text3", "1000"}};

// One mouse click on a preset and the field texts it must leave. The buttons and modifiers vary
// because a preset answers to more than a plain left click.
struct PresetCase {
  const char *name;
  const char *option;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  FieldTexts texts;
};

void PrintTo(const PresetCase &row, std::ostream *out) { *out << row.name; }

const PresetCase presetCases[] = {
    {"SquareWaveByLeftButton", "Option1", Qt::LeftButton, Qt::NoModifier, squareWaveTexts},
    {"SquareWaveByRightButton", "Option1", Qt::RightButton, Qt::NoModifier, squareWaveTexts},
    {"NarrowPulsesByLeftButton", "Option2", Qt::LeftButton, Qt::NoModifier, narrowPulseTexts},
    {"NarrowPulsesByRightButton", "Option2", Qt::RightButton, Qt::NoModifier, narrowPulseTexts},
    {"NarrowPulsesByMiddleButtonWithShift", "Option2", Qt::MiddleButton, Qt::ShiftModifier,
     narrowPulseTexts},
};

class Form1Preset : public Form1Test, public testing::WithParamInterface<PresetCase> {};

TEST_P(Form1Preset, FillsSixFieldsAndChangesNothingElse) {
  const PresetCase &row = GetParam();
  // A text that no preset writes goes into every field first, so a field the preset skips shows
  // it: Text2 must still read "123" afterwards.
  for (const char *name : fieldNames) type(name, QStringLiteral("123"));
  WindowState expected = windowState();
  for (const auto &[fieldName, text] : row.texts) {
    // The texts of a WindowState follow the order of fieldNames, so a name's position there is the
    // index of its text. The string_view makes the search compare characters.
    const auto at = std::ranges::find(fieldNames, std::string_view(fieldName));
    expected.texts[static_cast<std::size_t>(at - std::begin(fieldNames))] = text;
  }

  MessageBoxRecorder boxes;
  QTest::mouseClick(&option(row.option), row.button, row.modifiers);

  EXPECT_EQ(windowState(), expected);
  EXPECT_TRUE(boxes.shown().empty());
  // Choosing a preset only fills fields and runs no command, so the record is still a fresh one.
  EXPECT_TRUE(testing_support::SameRecord(Module1::AnalysisRecord{}, Module1::AnalysisState));
  EXPECT_EQ(openGraphWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Presets, Form1Preset, testing::ValuesIn(presetCases),
                         testing_support::CaseName{});

// Space checks a button and the arrows move the check within the group. The assertions on
// isChecked() prove that each key took effect; without them, empty fields could just mean that the
// keys were lost.
TEST_F(Form1Test, ChoosingAPresetWithTheKeyboardFillsNothing) {
  option("Option1").setFocus();
  QTest::keyClick(&option("Option1"), Qt::Key_Space);
  ASSERT_TRUE(option("Option1").isChecked());
  QTest::keyClick(&option("Option1"), Qt::Key_Down);
  ASSERT_TRUE(option("Option2").isChecked());
  QTest::keyClick(&option("Option2"), Qt::Key_Up);
  ASSERT_TRUE(option("Option1").isChecked());

  for (const char *name : fieldNames) EXPECT_TRUE(field(name).text().isEmpty()) << name;
}

TEST_F(Form1Test, ThePresetsFormOneGroup) {
  choosePreset("Option1");
  EXPECT_TRUE(option("Option1").isChecked());
  choosePreset("Option2");
  EXPECT_TRUE(option("Option2").isChecked());
  EXPECT_FALSE(option("Option1").isChecked());
}

}  // namespace
