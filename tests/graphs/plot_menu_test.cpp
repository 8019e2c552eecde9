// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "context_menu.h"
#include "graph_window.h"
#include "harmonics/form3.h"
#include "platform/optionbutton.h"
#include "platform/requested_windows.h"
#include "same_images.h"

namespace {

// Opens the plot's context menu with a right press, compares its items with a full expected list,
// and checks that clicks and shortcuts change the graph window's state as well as the check marks.
// Each test starts with the square wave drawn in an active window and ends by closing the
// harmonics window. The Italian texts serve twice: they are compared with the menu, and they are
// the keys by which clickItem and graphAction find an item, so a change of wording in the menu
// must be made here too.
const QString tableItem = QStringLiteral("Tabella delle armoniche...");
const QString envelopeItem = QStringLiteral("Inviluppo teorico");
const QString reconstructionItem = QStringLiteral("Ricostruzione con M armoniche");
const QString decibelItem = QStringLiteral("Scala in dB");
const QString axesItem = QStringLiteral("Assi graduati");
const QString fitItem = QStringLiteral("Adatta alla finestra");
const QString phaseItem = QStringLiteral("Spettro di fase");
const QString centredItem = QStringLiteral("Fase rispetto al centro dell'impulso");

// A plain item, with no check mark. An empty shortcut, as for "Lingua", gives an empty key
// sequence, which stands for an item without one.
MenuItem command(const char *text, const char *shortcut) {
  return {QString::fromUtf8(text), false, QKeySequence(QString::fromLatin1(shortcut))};
}

// The flags follow the order of the switches in the menu, and those left out are unchecked:
// plotMenu(false, true, true) has the reconstruction and the decibels checked. As all are bool,
// two swapped arguments would still compile.
std::vector<MenuItem> plotMenu(bool envelopeChecked, bool reconstructionChecked,
                               bool decibelsChecked = false, bool axesChecked = false,
                               bool fitChecked = false, bool phaseChecked = false,
                               bool centredChecked = false) {
  // The list is compared as a whole, so an item or separator that is missing, added or moved fails
  // every test that uses it. The rows with true in second place are separators; the switches add
  // two values, that they can be checked and whether they are.
  return {{tableItem, false, QKeySequence(QStringLiteral("Ctrl+T"))},
          {{}, true, {}},
          {envelopeItem, false, QKeySequence(QStringLiteral("Ctrl+E")), true, envelopeChecked},
          {reconstructionItem, false, QKeySequence(QStringLiteral("Ctrl+R")), true,
           reconstructionChecked},
          {decibelItem, false, QKeySequence(QStringLiteral("Ctrl+L")), true, decibelsChecked},
          {axesItem, false, QKeySequence(QStringLiteral("Ctrl+G")), true, axesChecked},
          {fitItem, false, QKeySequence(QStringLiteral("Ctrl+Shift+G")), true, fitChecked},
          {phaseItem, false, QKeySequence(QStringLiteral("Ctrl+H")), true, phaseChecked},
          {centredItem, false, QKeySequence(), true, centredChecked},
          command("Vista intera", "Ctrl+0"),
          {{}, true, {}},
          command("Fissa come riferimento", "Ctrl+F"),
          command("Togli riferimento", "Ctrl+Shift+F"),
          {{}, true, {}},
          command("Copia immagine", "Ctrl+C"),
          command("Salva immagine...", "Ctrl+S"),
          command("Esporta armoniche CSV...", "Ctrl+Shift+S"),
          command("Esporta campioni CSV...", "Ctrl+Shift+C"),
          command("Stampa...", "Ctrl+P"),
          {{}, true, {}},
          command("Apri sessione...", "Ctrl+O"),
          command("Salva sessione...", "Ctrl+Shift+O"),
          {{}, true, {}},
          command("Lingua", ""),
          command("Guida", "F1")};
}

void closeHarmonicsWindow() {
  // Does nothing when no harmonics window is open, so it can run after every test.
  if (Form3 *open = harmonicsWindow()) open->close();
  // A deferred deletion otherwise waits for the event loop; delivering it here keeps a closed
  // window from lasting into the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A graph window on screen and active, with the square wave drawn.
class PlotMenuTest : public GraphWindowTest {
 protected:
  void SetUp() override {
    runGraphsCommand(SquareWave);
    // Qt matches these shortcuts only in the active window, so the key clicks would do nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }
  // Two tests leave the harmonics window open, and ShortcutsWorkWithTheMenuClosed needs to start
  // without one.
  void TearDown() override { closeHarmonicsWindow(); }

  // Asked for anew at each call and not stored, because one test closes the window and opens
  // another.
  Form2 &form() { return Form2::reference(); }
  QPoint middle() { return form().Picture1().rect().center(); }
};

TEST_F(PlotMenuTest, RightPressOnThePlotOpensItsItemsInOrderAllUnchecked) {
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, false));
}

// The menu is opened again after the clicks to read the marks, and the state builds up from step
// to step.
TEST_F(PlotMenuTest, ItemsClickedInTheMenuShowCheckedTheNextTime) {
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, envelopeItem); });
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(true, false));
  rightPressMenu(form().Picture1(), middle(),
                 [](QMenu &menu) { clickItem(menu, reconstructionItem); });
  // The second click on the envelope takes its mark off while the reconstruction keeps its own, so
  // the two switches do not depend on each other.
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, envelopeItem); });
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, true));
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, decibelItem); });
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, true, true));
  // The mark alone could change without any effect on the plot, so the window's own state is read
  // too.
  EXPECT_EQ(form().spectrumScale(), plot::SpectrumScale::Decibels);
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, axesItem); });
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, true, true, true));
  EXPECT_TRUE(form().axesShown());
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, fitItem); });
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, true, true, true, true));
  EXPECT_TRUE(form().plotFitsWindow());
  // The phases come first: the centred item is disabled without them, and a click on a disabled
  // item does nothing.
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, phaseItem); });
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, centredItem); });
  // The decibels are still expected checked here, though the phases disable them.
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()),
            plotMenu(false, true, true, true, true, true, true));
  EXPECT_EQ(form().spectrumView(), plot::SpectrumView::CentredPhases);
}

// The centred reading needs the phases; the dB view does not apply to them, and keeps its choice
// for the moduli.
TEST_F(PlotMenuTest, ThePhaseSwitchEnablesTheCentredOneAndDisablesTheDecibels) {
  QAction &phases = graphAction(phaseItem);
  QAction &centred = graphAction(centredItem);
  QAction &decibels = graphAction(decibelItem);
  // Checked before the phases are switched on, so that the end of the test can tell whether the
  // choice was kept.
  decibels.setChecked(true);
  EXPECT_FALSE(centred.isEnabled());
  QTest::keyClick(&form(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(phases.isChecked());
  EXPECT_EQ(form().spectrumView(), plot::SpectrumView::Phases);
  EXPECT_TRUE(centred.isEnabled());
  EXPECT_FALSE(decibels.isEnabled());
  centred.setChecked(true);
  EXPECT_EQ(form().spectrumView(), plot::SpectrumView::CentredPhases);
  // The centred switch is still checked at this point; without the phases it has no effect, and
  // the view goes back to the moduli.
  QTest::keyClick(&form(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(form().spectrumView(), plot::SpectrumView::Moduli);
  EXPECT_FALSE(centred.isEnabled());
  EXPECT_TRUE(decibels.isEnabled());
  EXPECT_TRUE(decibels.isChecked());
  // Read from the drawn plot, to show that the drawing itself is in dB again and not only the
  // switch.
  EXPECT_EQ(form().drawnPlot()->Scale, plot::SpectrumScale::Decibels);
}

// The pointer comes to the point first, as the user's does: that move alone reads out.
TEST_F(PlotMenuTest, RightPressChangesNeitherReadOutNorOptionsNorDrawing) {
  platform::PictureBox &picture = form().Picture1();
  // One place near the top of the plot and one near its bottom left corner, each with its own
  // read-out to keep.
  for (const QPoint at : {QPoint(300, 60), QPoint(40, picture.height() - 40)}) {
    // The event goes to the window, so the place is mapped from the plot area to the form.
    QTest::mouseMove(form().windowHandle(), picture.mapTo(&form(), at));
    const QString readOut = picture.toolTip();
    const bool signalOption = form().Option1().isChecked();
    const bool spectrumOption = form().Option3().isChecked();
    const QImage drawing = picture.grab().toImage();
    // With an empty read-out the comparison after the press would hold without proving anything.
    ASSERT_FALSE(readOut.isEmpty());

    // The list must not be empty, or no menu would have opened and nothing would have been tested.
    ASSERT_FALSE(rightPressMenu(picture, at).empty());
    EXPECT_EQ(picture.toolTip(), readOut);
    EXPECT_EQ(form().Option1().isChecked(), signalOption);
    EXPECT_EQ(form().Option3().isChecked(), spectrumOption);
    EXPECT_TRUE(sameImages(picture.grab().toImage(), drawing));
  }
}

TEST_F(PlotMenuTest, ShortcutsWorkWithTheMenuClosed) {
  QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(graphAction(envelopeItem).isChecked());
  QTest::keyClick(&form(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(graphAction(reconstructionItem).isChecked());
  // The same shortcut switches off as well as on.
  QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(graphAction(envelopeItem).isChecked());
  QTest::keyClick(&form(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(graphAction(decibelItem).isChecked());
  EXPECT_EQ(form().spectrumScale(), plot::SpectrumScale::Decibels);
  QTest::keyClick(&form(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(form().spectrumScale(), plot::SpectrumScale::Linear);
  QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(graphAction(axesItem).isChecked());
  EXPECT_TRUE(form().axesShown());
  QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(form().axesShown());
  // The axes are off again by now, so this shows that Ctrl+Shift+G is told apart from Ctrl+G.
  QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(graphAction(fitItem).isChecked());
  EXPECT_TRUE(form().plotFitsWindow());
  QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(form().plotFitsWindow());

  // Makes sure that the window found below was opened by Ctrl+T.
  EXPECT_EQ(harmonicsWindow(), nullptr);
  QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(harmonicsWindow(), nullptr);
  EXPECT_TRUE(harmonicsWindow()->isVisible());
}

TEST_F(PlotMenuTest, TheTableItemShowsTheHarmonicsWindow) {
  rightPressMenu(form().Picture1(), middle(), [](QMenu &menu) { clickItem(menu, tableItem); });
  // Stops the test here if there is no window, as the next line uses the pointer.
  ASSERT_NE(harmonicsWindow(), nullptr);
  EXPECT_TRUE(harmonicsWindow()->isVisible());
}

TEST_F(PlotMenuTest, ANewGraphWindowStartsWithEverySwitchUnchecked) {
  graphAction(envelopeItem).setChecked(true);
  graphAction(reconstructionItem).setChecked(true);
  graphAction(decibelItem).setChecked(true);
  graphAction(axesItem).setChecked(true);
  graphAction(fitItem).setChecked(true);
  graphAction(phaseItem).setChecked(true);
  graphAction(centredItem).setChecked(true);
  // The switches belong to one window: the next graphs command must open another that takes over
  // none of them.
  closeGraphWindow();
  runGraphsCommand(SquareWave);
  // The wait in SetUp was for the window now closed; the new one has to become active in its turn.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  EXPECT_EQ(rightPressMenu(form().Picture1(), middle()), plotMenu(false, false));
  // The window's state is checked beside the marks, since a setting could outlive the window while
  // its item shows unchecked.
  EXPECT_EQ(form().spectrumScale(), plot::SpectrumScale::Linear);
  EXPECT_FALSE(form().axesShown());
  EXPECT_FALSE(form().plotFitsWindow());
  EXPECT_EQ(form().spectrumView(), plot::SpectrumView::Moduli);
}

}  // namespace
