// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "next_message_box.h"
#include "qstring_printer.h"

namespace {

TEST(ShowMessage, IsAModalBoxWithThePromptAndOneOkButton) {
  // Markup in a prompt is shown as it is written.
  const QString prompt = QStringLiteral("Hai dimenticato di scrivere il duty cycle <b>");
  ShownMessageBox shown;
  readAndCloseNextMessageBox(shown);

  platform::showMessage(prompt);

  ASSERT_TRUE(shown.opened) << "no modal message box was open";
  EXPECT_EQ(shown.title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(shown.text, prompt);
  EXPECT_EQ(shown.format, Qt::PlainText);
  EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
  EXPECT_EQ(shown.buttons, 1);
  EXPECT_TRUE(shown.okButton);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
