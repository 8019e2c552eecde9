// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "form1_fixture.h"
#include "geometry_printer.h"
#include "harmonics/form3.h"
#include "help/help_window.h"
#include "platform/geometry.h"
#include "platform/picturebox.h"
#include "platform/requested_windows.h"

namespace {

// The program's windows on a full-HD screen, 1920 x 1080 pixels, at twice the density: 960 x 540,
// which neither the parameter window (1001 x 438) nor the graph window (1233 x 667) fits.
class WindowFitTest : public Form1Test {
 protected:
  void TearDown() override {
    auto &windows = platform::RequestedWindows::program();
    for (QWidget *open : {static_cast<QWidget *>(windows.find<HelpWindow>()),
                          static_cast<QWidget *>(windows.find<Form3>())}) {
      if (open) open->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1Test::TearDown();
  }
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static Form2 &graphWindow() {
    runGraphsCommand(SquareWave);
    Form2 &form = Form2::reference();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form;
  }
  static QScrollArea &designView(const Form2 &form) { return *form.findChild<QScrollArea *>(); }
};

const QSize form1Design = platform::rectFromTwips(0, 0, 15015, 6570).size();
const QSize picture1Design = platform::rectFromTwips(0, 0, 15015, 9135).size();

TEST_F(WindowFitTest, NoWindowIsLargerThanTheScreenAndThePlotKeepsItsDesignPixels) {
  ASSERT_EQ(available(), QRect(0, 0, 960, 540));
  // The largest that fits: as wide as the screen, frame included, and as high as designed.
  EXPECT_TRUE(available().contains(m_form.frameGeometry()))
      << testing::PrintToString(m_form.frameGeometry());
  EXPECT_EQ(m_form.frameGeometry().width(), available().width());
  EXPECT_EQ(m_form.height(), form1Design.height());

  Form2 &form = graphWindow();
  EXPECT_EQ(form.frameGeometry().size(), available().size());
  EXPECT_TRUE(available().contains(form.frameGeometry()))
      << testing::PrintToString(form.frameGeometry());
  // The plot keeps its design pixels, and the rest of the design is scrolled to.
  EXPECT_EQ(form.Picture1().size(), picture1Design);
  EXPECT_EQ(form.Picture1().grab().size(), picture1Design * 2);
  QScrollArea &view = designView(form);
  EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(view.verticalScrollBar()->isVisible());
  QWidget &label2 = *form.findChild<QWidget *>(QStringLiteral("Label2"));
  ASSERT_TRUE(label2.visibleRegion().isEmpty());
  view.ensureWidgetVisible(&label2);
  EXPECT_FALSE(label2.visibleRegion().isEmpty());

  // The table, taller than the screen, and the guide open on it.
  QTest::keyClick(&form.Picture1(), Qt::Key_T, Qt::ControlModifier);
  Form3 *table = platform::RequestedWindows::program().find<Form3>();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
  EXPECT_TRUE(available().contains(table->frameGeometry()))
      << testing::PrintToString(table->frameGeometry());
  QTest::keyClick(table, Qt::Key_F1);
  HelpWindow *help = platform::RequestedWindows::program().find<HelpWindow>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_TRUE(available().contains(help->frameGeometry()))
      << testing::PrintToString(help->frameGeometry());
}

// "Adatta alla finestra" follows the client area of the window that the screen allows.
TEST_F(WindowFitTest, APlotFittedToTheWindowFillsItWithoutScrolling) {
  Form2 &form = graphWindow();
  QScrollArea &view = designView(form);
  form.setPlotFitsWindow(true);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return !view.horizontalScrollBar()->isVisible() && !view.verticalScrollBar()->isVisible();
  }));
  // The options keep their design room on the right of the plot, the labels theirs below it.
  EXPECT_EQ(form.Picture1().size(), form.size() - QSize(232, 58));
  EXPECT_EQ(form.Picture1().grab().size(), (form.size() - QSize(232, 58)) * 2);
  QWidget &label2 = *form.findChild<QWidget *>(QStringLiteral("Label2"));
  EXPECT_FALSE(label2.visibleRegion().isEmpty());

  form.setPlotFitsWindow(false);
  EXPECT_EQ(form.Picture1().size(), picture1Design);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return view.horizontalScrollBar()->isVisible() && view.verticalScrollBar()->isVisible();
  }));
}

}  // namespace
