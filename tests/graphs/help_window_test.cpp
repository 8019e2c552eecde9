// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <cmath>
#include <numbers>

#include "help/help_action.h"
#include "platform/requested_windows.h"
#include "qstring_printer.h"

namespace {

// Checks the guide window as the help action opens it: its caption and icon, the passages and
// figures its page must hold, and its life from opening to deletion. Each test opens the guide
// with showHelp and finds it again here, through the program-wide register of requested windows,
// since the action hands back no pointer. That register outlasts a test, so the fixture closes the
// guide after each one.
HelpWindow *theGuide() { return platform::RequestedWindows::program().find<HelpWindow>(); }

// What F1 does on any window.
void showHelp() {
  // This window is gone when the function returns, so the tests also show that the guide outlives
  // the window it was asked from.
  QWidget window;
  help::addHelpAction(window)->trigger();
}

class HelpWindowTest : public testing::Test {
 protected:
  ~HelpWindowTest() override {
    if (HelpWindow *open = theGuide()) open->close();
    // The closed guide is deleted by a posted event, and no event loop runs here to deliver it.
    // Without this line the next test could still find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(HelpWindowTest, OpensWithItsCaptionIconAndPage) {
  EXPECT_EQ(theGuide(), nullptr);
  showHelp();
  // ASSERT, not EXPECT: the next line dereferences the pointer.
  ASSERT_NE(theGuide(), nullptr);
  HelpWindow &window = *theGuide();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.objectName(), QStringLiteral("HelpWindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Guida di Spettro Segnale"));
  EXPECT_FALSE(window.windowIcon().isNull());

  // Plain text drops the tags, so a piece is found even where the page sets part of it in another
  // style.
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

TEST_F(HelpWindowTest, ExplainsThePhaseItsJumpsATimeShiftAndTheCentredReading) {
  showHelp();
  const QString text = theGuide()->page().toPlainText();
  for (const char *piece :
       {"La fase delle armoniche", "atan2(−bk, ak)", "«—»", "Il salto di 180° a ogni zero",
        "Lo spostamento nel tempo", "lascia ogni modulo com'è", "Spettro di fase", "Ctrl+H",
        "fase = -90.0°", "Fase rispetto al centro dell'impulso", "solo 0° o 180°",
        "fase_teorica_gradi"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
  }
}

TEST_F(HelpWindowTest, ExplainsTheHarmonicsTableFoldingTheDecibelsAndTheLongWork) {
  showHelp();
  const QString text = theGuide()->page().toPlainText();
  for (const char *piece : {"«Tabella delle armoniche»",
                            "sin(πk/N)",
                            "ripiega",
                            "N − k",
                            "FFT",
                            "numero intero di periodi",
                            "Scarto",
                            "dB rispetto a k = 1",
                            "riga più alta",
                            "dBV",
                            "Potenza cumulata",
                            "|S(N/2)|²/4",
                            "100%",
                            "potenza alternata",
                            "90%",
                            "99%",
                            "valore efficace",
                            "metà",
                            "Copia",
                            "Ctrl+C",
                            "Calcolo in corso...",
                            "Annulla",
                            "scala in dB e ritorno",
                            "copia delle righe",
                            "(PNG, SVG, PDF) o di un file CSV",
                            "100 MB di testo"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
  }
  EXPECT_FALSE(text.contains(u"Armoniche e teoria"));
  // The factor (πk/N) / sin(πk/N) by which the sampled sums stand above the sinc, with N = 10000.
  for (const int k : {100, 1000}) {
    // For k = 100, x = 0.0314159 and the page must hold 1.00016; for k = 1000, x = 0.314159 and it
    // must hold 1.01664.
    const double x = std::numbers::pi * k / 10000;
    EXPECT_TRUE(text.contains(QString::number(x / std::sin(x), 'f', 5))) << k;
  }
  const double atThousand = std::numbers::pi / 10 / std::sin(std::numbers::pi / 10);
  // The same factor as a percentage: 1.01664 gives +1.66%. QString::number writes a decimal point
  // whatever the locale, so the page must too.
  EXPECT_TRUE(text.contains(u'+' + QString::number((atThousand - 1) * 100, 'f', 2) + u'%'));
}

TEST_F(HelpWindowTest, IsOneWindowUntilClosedThenMadeAfresh) {
  showHelp();
  // A QPointer turns null when its object is destroyed, so it can still be asked after the
  // deletion below, where a plain pointer would dangle.
  QPointer<HelpWindow> first = theGuide();
  showHelp();
  EXPECT_EQ(theGuide(), first.data());

  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(theGuide(), nullptr);
  showHelp();
  // Compared with null, not with the first window's address, which a new window may be given
  // again.
  EXPECT_NE(theGuide(), nullptr);
}

}  // namespace
