// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QByteArrayView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "case_name.h"
#include "entry/form1_design.h"
#include "form1_fixture.h"
#include "graphs/form2_design.h"
#include "harmonics/form3.h"
#include "language_fixture.h"
#include "platform/commandbutton.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/requested_windows.h"
#include "square_wave_windows.h"

namespace {

using platform::ControlRow;

QString captionOf(const QWidget &control) {
  if (const auto *label = qobject_cast<const QLabel *>(&control)) return label->text();
  if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) return button->text();
  return {};
}

// What the caption needs beyond the design's size, by the font's metrics at the control's size:
// a command button wraps its words into its height, every other caption keeps to one line.
std::string overflowOf(const QWidget &control, const ControlRow &row) {
  const QSize design = platform::rectFromTwips(0, 0, row.width, row.height).size();
  const QString caption = captionOf(control);
  if (qobject_cast<const platform::CommandButton *>(&control)) {
    const QFontMetrics metrics(control.font());
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > design.width()) {
        return "word \"" + word.toStdString() + "\" wider than " + std::to_string(design.width());
      }
    }
    const int height = control.heightForWidth(design.width());
    if (height > design.height()) {
      return "wrapped caption " + std::to_string(height) + " high in " +
             std::to_string(design.height());
    }
    return {};
  }
  const int width = control.sizeHint().width();
  if (width > design.width()) {
    return std::to_string(width) + " wide in " + std::to_string(design.width());
  }
  return {};
}

// Every caption of a design table that is too wide or empty, and every two controls shown that
// overlap, each named.
std::vector<std::string> layoutFaults(const QWidget &window, std::span<const ControlRow> rows) {
  std::vector<std::string> faults;
  std::vector<const QWidget *> shown;
  for (const ControlRow &row : rows) {
    const QWidget *control = platform::control(&window, row.name);
    // A caption in the window's own font has no design size to keep: the contact address.
    if (*row.caption && row.fontSize > 0) {
      if (captionOf(*control).isEmpty()) faults.push_back(std::string(row.name) + ": empty");
      if (const std::string overflow = overflowOf(*control, row); !overflow.empty()) {
        faults.push_back(std::string(row.name) + ": " + overflow);
      }
    }
    if (control->isVisibleTo(&window)) shown.push_back(control);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->geometry().intersects(shown[j]->geometry())) {
        faults.push_back(shown[i]->objectName().toStdString() + " overlaps " +
                         shown[j]->objectName().toStdString());
      }
    }
  }
  return faults;
}

// The stated design's own, in either language: "ton" a pixel wider than its label, which grows
// to show it, and three controls that overlap by a pixel where their twips meet.
const std::vector<std::string> statedDesignFaults = {
    "Label18: 18 wide in 17", "Text2 overlaps Label8", "Option1 overlaps Label4",
    "Option2 overlaps Label4"};

// The faults beyond the stated design's.
std::vector<std::string> newFaults(const QWidget &window, std::span<const ControlRow> rows) {
  std::vector<std::string> faults = layoutFaults(window, rows);
  std::erase_if(faults, [](const std::string &fault) {
    return std::ranges::find(statedDesignFaults, fault) != statedDesignFaults.end();
  });
  return faults;
}

// The harmonics window's lines and headers, each as wide as its text.
std::vector<std::string> harmonicsFaults(const Form3 &window) {
  std::vector<std::string> faults;
  for (const QLabel *line : window.findChildren<QLabel *>()) {
    if (!line->isVisibleTo(&window)) continue;
    const std::string name = line->objectName().toStdString();
    if (line->text().isEmpty()) faults.push_back(name + ": empty");
    if (line->sizeHint().width() > line->width()) faults.push_back(name + ": cut off");
  }
  const QHeaderView &header = *window.findChild<QTableView *>()->horizontalHeader();
  for (int column = 0; column < header.count(); ++column) {
    const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
    const std::string name = "header " + std::to_string(column);
    if (text.isEmpty()) faults.push_back(name + ": empty");
    if (header.sectionSizeHint(column) > header.sectionSize(column)) {
      faults.push_back(name + ": cut off");
    }
  }
  return faults;
}

class LanguageLayout : public SquareWaveWindowsTest,
                       public testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    openSquareWaveWindows();
    if (HasFatalFailure()) return;
    showLanguage(GetParam().language);
  }
  void TearDown() override {
    if (Form3 *open = harmonicsWindow()) open->close();
    Form1Test::TearDown();
  }

  ItalianAtTheEnd m_italian;
};

TEST_P(LanguageLayout, EveryCaptionFitsItsControlAndNoControlsOverlap) {
  EXPECT_EQ(newFaults(m_form, entry::form1_design::controls()), std::vector<std::string>{});
  ASSERT_NE(openGraphWindow(), nullptr);
  EXPECT_EQ(newFaults(*openGraphWindow(), form2_design::Controls), std::vector<std::string>{});
  EXPECT_EQ(harmonicsFaults(*harmonicsWindow()), std::vector<std::string>{});
  for (const QWidget *window : {static_cast<QWidget *>(&m_form), openGraphWindow(),
                                static_cast<QWidget *>(harmonicsWindow())}) {
    EXPECT_FALSE(window->windowTitle().isEmpty()) << window->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayout, testing::ValuesIn(bothLanguages),
                         testing_support::CaseName{});

// An English caption of many more words than the one chosen to fit.
class LongerGraphsCaption final : public QTranslator {
 public:
  QString translate(const char *context, const char *source, const char *, int) const override {
    if (QByteArrayView(context) == "Form1" && QByteArrayView(source) == "Grafici") {
      return QStringLiteral("Draw the graphs of the signal s(t) and of its line spectrum |S(f)|");
    }
    return {};
  }
  bool isEmpty() const override { return false; }
};

TEST_F(Form1Test, ACaptionMadeLongerThanItsControlIsCaught) {
  const ItalianAtTheEnd italian;
  showLanguage(platform::Language::English);
  LongerGraphsCaption longer;
  QCoreApplication::installTranslator(&longer);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  const std::vector<std::string> faults = newFaults(m_form, entry::form1_design::controls());
  QCoreApplication::removeTranslator(&longer);
  ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
  EXPECT_TRUE(faults[0].starts_with("Command2: ")) << faults[0];
}

}  // namespace
