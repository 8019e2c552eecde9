// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>
#include <string>

#include "graph_window.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"

// A key as the user presses it.
struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The keys as letters: U(p), D(own), L(eft), R(ight), H(ome), E(nd); Page Up and Page Down as
// "^" and "v", Ctrl+Left and Ctrl+Right as "<" and ">".
inline KeyPress keyOf(char letter) {
  switch (letter) {
    case 'U':
      return {Qt::Key_Up};
    case 'D':
      return {Qt::Key_Down};
    case 'L':
      return {Qt::Key_Left};
    case 'R':
      return {Qt::Key_Right};
    case 'H':
      return {Qt::Key_Home};
    case 'E':
      return {Qt::Key_End};
    case '^':
      return {Qt::Key_PageUp};
    case 'v':
      return {Qt::Key_PageDown};
    case '<':
      return {Qt::Key_Left, Qt::ControlModifier};
    case '>':
      return {Qt::Key_Right, Qt::ControlModifier};
    default:
      ADD_FAILURE() << "no key is written " << letter;
      return {Qt::Key_unknown};
  }
}

// The half of the plot that the options tell is read.
enum class Half { Signal, Spectrum };

inline QString utf8(const char *text) { return QString::fromUtf8(text); }

// A graph window on screen and active, its plot area with the focus, as the user finds it.
class PlotKeyboardTest : public GraphWindowTest {
 protected:
  void draw(const PulseParameters &p) {
    runGraphsCommand(p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    ASSERT_EQ(QApplication::focusWidget(), &picture());
  }
  static Form2 &form() { return Form2::reference(); }
  static platform::PictureBox &picture() { return form().Picture1(); }
  static void press(const std::string &keys) {
    for (const char letter : keys) {
      const KeyPress press = keyOf(letter);
      QTest::keyClick(&picture(), press.key, press.modifiers);
    }
  }
  static QImage grab() { return picture().grab().toImage(); }
  static Half selected() {
    EXPECT_NE(form().Option1().isChecked(), form().Option3().isChecked());
    return form().Option1().isChecked() ? Half::Signal : Half::Spectrum;
  }
};
