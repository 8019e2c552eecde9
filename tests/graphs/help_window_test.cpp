#include "graphs/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <set>

#include "qstring_printer.h"

namespace {

// The shortcuts of the program's actions, as the help names them.
const QStringList actionShortcuts = {
    QStringLiteral("Ctrl+T"),       QStringLiteral("Ctrl+E"),       QStringLiteral("Ctrl+R"),
    QStringLiteral("Ctrl+L"),       QStringLiteral("Ctrl+C"),       QStringLiteral("Ctrl+S"),
    QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+P"),
    QStringLiteral("F1"),
};

// The keys of the keyboard cursor, by their Italian names.
const QStringList cursorKeys = {
    QStringLiteral("Sinistra"), QStringLiteral("Destra"), QStringLiteral("Su"),
    QStringLiteral("Giù"),      QStringLiteral("Home"),   QStringLiteral("Fine"),
};

QString pageSource() {
  QFile page(QStringLiteral(":/help/guida.html"));
  EXPECT_TRUE(page.open(QIODevice::ReadOnly));
  return QString::fromUtf8(page.readAll());
}

// Every key the page names, each written as <kbd>...</kbd>.
QStringList keysNamed(const QString &html) {
  QStringList keys;
  const QRegularExpression kbd(QStringLiteral("<kbd>([^<]*)</kbd>"));
  for (const QRegularExpressionMatch &match : kbd.globalMatch(html)) keys.append(match.captured(1));
  return keys;
}

class HelpWindowTest : public testing::Test {
 protected:
  ~HelpWindowTest() override {
    if (HelpWindow::exists()) HelpWindow::reference().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(HelpWindowTest, OpensWithItsCaptionIconAndPage) {
  EXPECT_FALSE(HelpWindow::exists());
  HelpWindow::showHelp();
  ASSERT_TRUE(HelpWindow::exists());
  HelpWindow &window = HelpWindow::reference();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.objectName(), QStringLiteral("HelpWindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Guida di Spettro Segnale"));
  EXPECT_FALSE(window.windowIcon().isNull());

  const QString text = window.page().toPlainText();
  for (const char *piece :
       {"Vmax", "duty cycle", "ton / T", "Onda quadra", "Impulsi stretti", "D.C. = 0.01",
        "M = 1000", "cos(2πki/N)", "sin(2πki/N)", "sinc", "L = 5001", "k × f", "leakage",
        "t= 50.00usec ; s(t) = 1.00E+01V", "Ctrl+Shift+C"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
  }
  // The page is compiled in: nothing outside the program is read.
  EXPECT_EQ(window.page().source().scheme(), QStringLiteral("qrc"));
}

TEST_F(HelpWindowTest, IsOneWindowUntilClosedThenMadeAfresh) {
  HelpWindow::showHelp();
  QPointer<HelpWindow> first = &HelpWindow::reference();
  HelpWindow::showHelp();
  EXPECT_EQ(&HelpWindow::reference(), first.data());

  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(HelpWindow::exists());
  HelpWindow::showHelp();
  EXPECT_TRUE(HelpWindow::exists());
}

TEST(HelpPage, NamesEveryShortcutAndNoOther) {
  const QStringList named = keysNamed(pageSource());
  ASSERT_FALSE(named.isEmpty());
  for (const QString &key : named) {
    EXPECT_TRUE(actionShortcuts.contains(key) || cursorKeys.contains(key)) << key.toStdString();
  }
  for (const QString &shortcut : actionShortcuts) {
    EXPECT_TRUE(named.contains(shortcut)) << shortcut.toStdString();
    // Written as Qt writes the key sequence, so that it can be compared with an action's.
    EXPECT_EQ(QKeySequence::fromString(shortcut, QKeySequence::PortableText)
                  .toString(QKeySequence::PortableText),
              shortcut);
  }
  for (const QString &key : cursorKeys) EXPECT_TRUE(named.contains(key)) << key.toStdString();
}

}  // namespace
