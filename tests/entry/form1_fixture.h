// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <ostream>
#include <vector>

#include "design_colours.h"
#include "engine/analysis_state.h"
#include "entry/form1.h"
#include "graph_window.h"
#include "pinned_locale.h"
#include "platform/optionbutton.h"
#include "qstring_printer.h"

inline const QColor pink(255, 192, 192);

// The seven fields in the order the commands examine them.
inline constexpr const char *fieldNames[] = {"Text7", "Text12", "Text13", "Text3",
                                             "Text1", "Text8",  "Text2"};

// What the user sees of the window's state: the texts and back colours of the fields and the
// two results.
struct WindowState {
  std::vector<QString> texts;
  std::vector<QColor> colours;
  QString label3, label9;

  bool operator==(const WindowState &) const = default;
};

inline void PrintTo(const WindowState &s, std::ostream *out) {
  for (std::size_t i = 0; i < s.texts.size(); ++i) {
    *out << fieldNames[i] << " \"" << s.texts[i].toStdString() << "\" "
         << s.colours[i].name().toStdString() << "; ";
  }
  *out << "Label3 \"" << s.label3.toStdString() << "\", Label9 \"" << s.label9.toStdString()
       << "\"";
}

// A parameter window on screen under the program's style, with a fresh record and no graph
// window; every test leaves none behind.
class Form1Test : public testing::Test {
 protected:
  static void SetUpTestSuite() { QApplication::setStyle(QStringLiteral("Fusion")); }

  void SetUp() override {
    closeGraphWindow();
    Module1::AnalysisState = Module1::AnalysisRecord{};
    m_form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
  }

  void TearDown() override {
    closeGraphWindow();
    Module1::AnalysisState = Module1::AnalysisRecord{};
  }

  template <typename Control>
  Control &child(const char *name) {
    auto *found = m_form.findChild<Control *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  QLineEdit &field(const char *name) { return child<QLineEdit>(name); }
  QLabel &label(const char *name) { return child<QLabel>(name); }
  QPushButton &command(const char *name) { return child<QPushButton>(name); }
  platform::OptionButton &option(const char *name) { return child<platform::OptionButton>(name); }

  // Types the text into the field as the user does, after emptying it.
  void type(const char *fieldName, const QString &text) {
    QLineEdit &box = field(fieldName);
    box.clear();
    QTest::keyClicks(&box, text);
  }

  void click(const char *commandName) { QTest::mouseClick(&command(commandName), Qt::LeftButton); }

  void choosePreset(const char *optionName, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&option(optionName), button);
  }

  QColor backColour(const char *fieldName) {
    return field(fieldName).palette().color(QPalette::Base);
  }

  WindowState windowState() {
    WindowState state;
    for (const char *name : fieldNames) {
      state.texts.push_back(field(name).text());
      state.colours.push_back(backColour(name));
    }
    state.label3 = label("Label3").text();
    state.label9 = label("Label9").text();
    return state;
  }

  // Declared first, so that the locale is given back after everything else has gone.
  PinnedLocale m_locale;
  Form1 m_form;
};

// A test that runs once in each locale.
class Form1InLocale : public Form1Test, public testing::WithParamInterface<LocaleCase> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_locale.pin(GetParam()));
    Form1Test::SetUp();
  }
};

inline const LocaleCase bothLocales[] = {cLocale, italianLocale};
