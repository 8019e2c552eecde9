// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "context_menu.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "harmonics/form3.h"
#include "help/help_window.h"
#include "language_fixture.h"
#include "platform/requested_windows.h"
#include "same_images.h"
#include "square_wave_windows.h"

namespace {

using platform::Language;

HelpWindow *guide() { return platform::RequestedWindows::program().find<HelpWindow>(); }

// Every text a window shows, by where it shows it.
using Texts = std::map<QString, QString>;

// Each key is the window's object name plus a place, never a shown text, so the same key finds the
// same spot in either language. Children of one window that share an object name also share a key,
// and the later one overwrites the earlier.
void addTexts(Texts &texts, const QWidget &window) {
  const QString name = window.objectName();
  texts[name + QStringLiteral(" title")] = window.windowTitle();
  for (const QWidget *child : window.findChildren<QWidget *>()) {
    const QString place = name + u'/' + child->objectName();
    if (const auto *label = qobject_cast<const QLabel *>(child)) texts[place] = label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
      texts[place] = button->text();
    }
    if (const auto *menu = qobject_cast<const QMenu *>(child)) texts[place] = menu->title();
    // An accessible name gets an entry only when it is not empty, so one that is lost in a switch
    // shows up as a place that is gone.
    if (!child->accessibleName().isEmpty())
      texts[place + QStringLiteral(" name")] = child->accessibleName();
  }
  // Actions are told apart by their position in the search, not by name. Two readings can be
  // compared only while the window keeps the same actions in the same order.
  int index = 0;
  for (const QAction *action : window.findChildren<QAction *>()) {
    texts[name + QStringLiteral(" action ") + QString::number(index++)] = action->text();
  }
  if (const auto *table = window.findChild<QTableView *>()) {
    for (int column = 0; column < table->model()->columnCount(); ++column) {
      texts[name + QStringLiteral(" header ") + QString::number(column)] =
          table->model()->headerData(column, Qt::Horizontal).toString();
    }
  }
  if (const auto *page = window.findChild<QTextBrowser *>()) {
    texts[name + QStringLiteral(" page")] = page->document()->toPlainText();
  }
}

// The places whose texts differ, with both texts.
std::vector<std::string> differences(const Texts &expected, const Texts &actual) {
  // The first loop finds places that vanished or changed, the second those that appeared. An empty
  // result therefore means that the two maps are equal.
  std::vector<std::string> found;
  for (const auto &[place, text] : expected) {
    const auto other = actual.find(place);
    if (other == actual.end()) {
      found.push_back(place.toStdString() + ": gone");
    } else if (other->second != text) {
      found.push_back(place.toStdString() + ": \"" + text.toStdString() + "\" became \"" +
                      other->second.toStdString() + '"');
    }
  }
  for (const auto &[place, text] : actual) {
    if (!expected.contains(place)) found.push_back(place.toStdString() + ": new");
  }
  return found;
}

// Every window open: the parameter window after both commands, the graph window, the harmonics
// window and the guide.
class LanguageSwitch : public SquareWaveWindowsTest {
 protected:
  // A fatal assertion inside openSquareWaveWindows returns from that function alone, hence the
  // check before going on. F1 in a field then opens the guide, and the last assertions let
  // windows() hand out pointers that the tests dereference without looking.
  void SetUp() override {
    Form1Test::SetUp();
    openSquareWaveWindows();
    if (HasFatalFailure()) return;
    QTest::keyClick(&field("Text7"), Qt::Key_F1);
    ASSERT_NE(openGraphWindow(), nullptr);
    ASSERT_NE(harmonicsWindow(), nullptr);
    ASSERT_NE(guide(), nullptr);
  }
  // This runs even when SetUp stopped early, so either window may be absent.
  void TearDown() override {
    for (QWidget *open :
         {static_cast<QWidget *>(harmonicsWindow()), static_cast<QWidget *>(guide())}) {
      if (open) open->close();
    }
    Form1Test::TearDown();
  }

  std::vector<QWidget *> windows() {
    return {&m_form, openGraphWindow(), harmonicsWindow(), guide()};
  }
  Texts texts() {
    Texts all;
    for (const QWidget *window : windows()) addTexts(all, *window);
    return all;
  }
  // The harmonics window keeps the width that its English lines made it grow to, as it keeps a
  // width the user gave it: only its texts come back.
  std::vector<QWidget *> designWindows() { return {&m_form, openGraphWindow(), guide()}; }
  // The images come in the order of designWindows(), which lets a failing index be turned back
  // into a window's name.
  std::vector<QImage> pixels() {
    std::vector<QImage> images;
    for (QWidget *window : designWindows()) images.push_back(grabbed(*window));
    return images;
  }

  // Destroyed after TearDown, so the language goes back to Italian even when a test stops at a
  // failed assertion.
  ItalianAtTheEnd m_italian;
};

TEST_F(LanguageSwitch, EnglishAndBackGivesTheItalianTextsAndPixelsAgain) {
  const Texts italian = texts();
  const std::vector<QImage> italianPixels = pixels();

  showLanguage(Language::English);
  const Texts english = texts();
  // One sample of each kind of place that addTexts records: titles, a button, labels and a table
  // header, whose columns count from 0. The leading space of the d.c. caption is part of the text,
  // and 5001 / 10000 gives the 0.5001 shown.
  const std::pair<const char *, const char *> shown[] = {
      {"Form1 title", "Signal Spectrum"},
      {"Form1/Command2", "Graphs"},
      {"Form2 title", "Signal and spectrum"},
      {"Form2/Label2", " d.c. component in green"},
      {"Form3 title", "Harmonics table"},
      {"Form3/Line2", "Samples at Vmax: L = 5001 of N = 10000 (effective duty cycle 0.5001)"},
      {"Form3 header 5", "Deviation"},
      {"HelpWindow title", "Signal Spectrum Guide"},
  };
  for (const auto &[place, text] : shown) {
    EXPECT_EQ(english.at(QString::fromLatin1(place)), QString::fromUtf8(text)) << place;
  }
  EXPECT_TRUE(english.at(QStringLiteral("HelpWindow page")).contains(QStringLiteral("harmonics")));
  // The translation may change texts but must neither add nor lose a place.
  EXPECT_EQ(english.size(), italian.size());

  showLanguage(Language::Italian);
  EXPECT_EQ(differences(italian, texts()), std::vector<std::string>{});
  const std::vector<QImage> pixelsAgain = pixels();
  ASSERT_EQ(pixelsAgain.size(), italianPixels.size());
  for (std::size_t i = 0; i < pixelsAgain.size(); ++i) {
    EXPECT_TRUE(sameImages(pixelsAgain[i], italianPixels[i]))
        << designWindows()[i]->objectName().toStdString();
  }
}

// The submenu of the language, from the window's context menu.
QMenu *languageMenuOf(const QList<QAction *> &items) {
  // Takes the first item that has a submenu, so another submenu placed before the language's would
  // be returned instead.
  for (const QAction *item : items) {
    if (item->menu()) return item->menu();
  }
  return nullptr;
}

std::vector<MenuItem> choices(const QMenu &menu) {
  std::vector<MenuItem> items;
  for (const QAction *action : menu.actions()) {
    // The separator flag and the key are fixed as false and empty, so only the text and the check
    // mark are really compared.
    items.push_back({action->text(), false, {}, action->isCheckable(), action->isChecked()});
  }
  return items;
}

TEST_F(LanguageSwitch, TheMenusChooseTheLanguageAndKeepItForTheNextStart) {
  // Empties the kept settings, so that what storedLanguage() gives later comes from the choices
  // made below.
  QSettings(QStringLiteral("Spettro"), QStringLiteral("Spettro")).clear();
  QMenu *fromForm1 = languageMenuOf(m_form.actions());
  QMenu *fromGraphs = languageMenuOf(static_cast<Form2 *>(openGraphWindow())->Picture1().actions());
  ASSERT_NE(fromForm1, nullptr);
  ASSERT_NE(fromGraphs, nullptr);
  // The languages' own names stay the same in both languages; only the submenu's title is
  // translated.
  const MenuItem italianChecked{QStringLiteral("Italiano"), false, {}, true, true};
  const MenuItem englishChecked{QStringLiteral("English"), false, {}, true, true};
  const MenuItem italianUnchecked{QStringLiteral("Italiano"), false, {}, true, false};
  const MenuItem englishUnchecked{QStringLiteral("English"), false, {}, true, false};
  EXPECT_EQ(fromForm1->title(), QStringLiteral("Lingua"));
  EXPECT_EQ(choices(*fromGraphs), (std::vector<MenuItem>{italianChecked, englishUnchecked}));

  // The second entry is English. The choice is made in one window's menu and then read in the
  // other's, which shows that both menus follow one language.
  fromForm1->actions().at(1)->trigger();
  // The change reaches the windows as posted events, so titles read before this delivery would
  // still be the old ones.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(platform::currentLanguage(), Language::English);
  EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Signal Spectrum"));
  EXPECT_EQ(fromGraphs->title(), QStringLiteral("Language"));
  EXPECT_EQ(choices(*fromGraphs), (std::vector<MenuItem>{italianUnchecked, englishChecked}));
  EXPECT_EQ(platform::storedLanguage(), Language::English);

  // The next start begins in the language kept.
  platform::setLanguage(Language::Italian);
  // The running language was just set to Italian while English is the one kept, so finding English
  // afterwards proves that the start read the kept choice.
  startup::configureApplication();
  EXPECT_EQ(platform::currentLanguage(), Language::English);

  fromGraphs->actions().at(0)->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(choices(*fromForm1), (std::vector<MenuItem>{italianChecked, englishUnchecked}));
  EXPECT_EQ(platform::storedLanguage(), Language::Italian);
}

// The reference's legend and the read-outs already made speak the new language at once.
TEST_F(LanguageSwitch, TheLegendAndTheReadOutsFollowTheLanguage) {
  const ItalianAtTheEnd italianAtTheEnd;
  auto &graphs = *static_cast<Form2 *>(openGraphWindow());
  platform::PictureBox &picture = graphs.Picture1();
  graphs.keepReference();
  ASSERT_TRUE(graphs.referenceLayer());
  EXPECT_TRUE(graphs.referenceLayer()->referenceLegend.startsWith(QStringLiteral("Riferimento: ")));
  // Moving the cursor by key makes a read-out in Italian, which the switch must then rewrite
  // without another key press.
  QTest::keyClick(&picture, Qt::Key_Right);
  const QString keyboardItalian = picture.toolTip();
  ASSERT_TRUE(keyboardItalian.contains(QStringLiteral(" ; rif. ")))
      << keyboardItalian.toStdString();

  showLanguage(Language::English);
  EXPECT_TRUE(graphs.referenceLayer()->referenceLegend.startsWith(QStringLiteral("Reference: ")));
  // The expected text is the Italian one with a single word replaced, so the numbers must come
  // through the switch unchanged. The replacement works on a copy, as replace() alters its string
  // in place.
  EXPECT_EQ(
      picture.toolTip(),
      QString(keyboardItalian).replace(QStringLiteral(" ; rif. "), QStringLiteral(" ; ref. ")));

  graphs.switches().phases->setChecked(true);
  // The signal is emitted directly, so the read-out does not depend on where the real pointer is.
  // This one is made in English and followed back to Italian, the opposite way to the keyboard's.
  emit picture.mouseMoved(50, 25);
  const QString mouseEnglish = picture.toolTip();
  ASSERT_TRUE(mouseEnglish.contains(QStringLiteral("phase = "))) << mouseEnglish.toStdString();
  showLanguage(Language::Italian);
  EXPECT_EQ(picture.toolTip(),
            QString(mouseEnglish).replace(QStringLiteral("phase = "), QStringLiteral("fase = ")));
  graphs.switches().phases->setChecked(false);
  graphs.dropReference();
}

// The locale decides the numbers' look at most, never the language.
TEST_F(LanguageSwitch, WithNoChoiceKeptTheProgramIsItalianInAnEnglishLocale) {
  QSettings(QStringLiteral("Spettro"), QStringLiteral("Spettro")).clear();
  // A default-made QLocale holds the default of this moment, so it must be taken before setDefault
  // changes it.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Runs the start again with nothing kept and a United States locale, the one case in which the
  // locale could have decided.
  startup::configureApplication();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QLocale::setDefault(before);
  EXPECT_EQ(platform::currentLanguage(), Language::Italian);
  EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(command("Command2").text(), QStringLiteral("Grafici"));
}

}  // namespace
