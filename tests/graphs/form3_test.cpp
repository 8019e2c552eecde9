// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "harmonics/form3.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

#include "case_name.h"
#include "context_menu.h"
#include "engine/whole_number.h"
#include "harmonics/harmonics_text.h"
#include "harmonics/harmonics_window_action.h"
#include "pinned_locale.h"
#include "platform/number_text.h"
#include "platform/requested_windows.h"
#include "plot/drawn_plot.h"
#include "plot/plot_painting.h"
#include "pulse_cases.h"
#include "qstring_printer.h"

namespace {

using testing_support::PulseCase;
using Long = long double;

// Null when no top-level widget bears the object name; hidden ones are searched too. The lookup
// makes nothing, whereas windows().window<Form3>() creates a missing window, so forget() can use
// it without bringing one to life.
QWidget *openHarmonicsWindow() {
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("Form3")) return window;
  }
  return nullptr;
}

// find<Form3>() gives null while there is no window; window<Form3>() makes one on first use and
// then returns that same object until it is closed.
platform::RequestedWindows &windows() { return platform::RequestedWindows::program(); }

// A window that commits analyses and opens the harmonics window with its action, as the
// parameter window does.
class AnalysisWindow final : public QWidget {
  Q_OBJECT

 public:
  // The source gets a function that reads m_latest when called, so opening the table later finds
  // whatever was committed last. m_latest is declared before m_table and therefore exists by the
  // time the function is handed over.
  AnalysisWindow()
      : m_table(harmonics::addHarmonicsWindowAction(
            *this, harmonics::analysisSourceOf(
                       *this, [this] { return m_latest; }, &AnalysisWindow::committed))) {}

  // Stores first and emits afterwards, so a receiver that asks the source for its analysis finds
  // the new one. Null is a valid argument and stands for no analysis.
  void commit(Module1::SharedAnalysis analysis) {
    m_latest = std::move(analysis);
    // Emits the member, since the argument has been moved from.
    emit committed(m_latest);
  }
  void openTable() { m_table->trigger(); }

 signals:
  void committed(const Module1::SharedAnalysis &analysis);

 private:
  Module1::SharedAnalysis m_latest;
  QAction *m_table;
};

// Every test starts with no analysis committed and no harmonics window, and leaves none.
class Form3Test : public testing::Test {
 protected:
  // This body runs after m_source is built, and the destructor's body runs before m_source is
  // destroyed, so the harmonics window is closed while its source still lives.
  Form3Test() { forget(); }
  ~Form3Test() override { forget(); }

  static void forget() {
    if (QWidget *window = openHarmonicsWindow()) window->close();
    // Closing leaves the deletion pending; delivering the deferred deletes here destroys the
    // window at once, without waiting for an event loop, so it cannot reach into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The harmonics window opened from the source with this analysis.
  void open(Module1::SharedAnalysis analysis) {
    // The commit comes first so that a window made by the action finds the analysis already there.
    m_source.commit(std::move(analysis));
    m_source.openTable();
  }

  // Finds the label by its object name, "Line1" onwards, and makes the window if there is none.
  // The result is dereferenced unchecked, so the number must be that of a line the window has.
  static QLabel &lineLabel(int number) {
    return *windows().window<Form3>().findChild<QLabel *>(QStringLiteral("Line%1").arg(number));
  }
  static QString line(int number) { return lineLabel(number).text(); }
  static QTableView &view() { return *windows().window<Form3>().findChild<QTableView *>(); }
  // The display text, since no role is given. Rows are numbered by harmonic: row 0 is the d.c.
  // component and row k is harmonic k.
  static QString cell(int row, int column) {
    const QAbstractItemModel &model = *view().model();
    return model.data(model.index(row, column)).toString();
  }

  AnalysisWindow m_source;
};

TEST_F(Form3Test, IsMadeOnFirstUseAsATopLevelWindowAndDestroyedWhenClosed) {
  EXPECT_EQ(windows().find<Form3>(), nullptr);
  Form3 &form = windows().window<Form3>();
  EXPECT_EQ(windows().find<Form3>(), &form);
  EXPECT_EQ(&windows().window<Form3>(), &form);
  // Asking the registry for the window makes it hidden; the action below is what shows it.
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.objectName(), QStringLiteral("Form3"));
  EXPECT_TRUE(form.isWindow());
  EXPECT_EQ(form.parentWidget(), nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tabella delle armoniche"));
  EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(16, 16)));
  EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));

  m_source.openTable();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The pointer becomes null when the window is destroyed. After the deferred delete below, form
  // refers to a dead object, so the checks go through this pointer and the registry.
  const QPointer<Form3> watched(&form);
  form.close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(windows().find<Form3>(), nullptr);
  // A closed window is never touched again: a new analysis makes none.
  m_source.commit(testing_support::pulseCases[0].committed());
  EXPECT_EQ(windows().find<Form3>(), nullptr);
}

TEST_F(Form3Test, BeforeAnyAnalysisShowsOneLineAndNoTable) {
  m_source.openTable();
  // A child of a hidden window counts as not visible, so without this wait the checks on the
  // hidden lines and the table could pass for the wrong reason.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows().window<Form3>()));
  EXPECT_EQ(line(1),
            QStringLiteral("Nessuna analisi: premi «Calcola modulo armonica N° z» o «Grafici»"));
  for (int hidden = 2; hidden <= harmonics::MostHeaderLines; ++hidden) {
    EXPECT_FALSE(lineLabel(hidden).isVisible()) << hidden;
  }
  EXPECT_FALSE(view().isVisible());
}

TEST_F(Form3Test, IsNamedAsTheItemThatOpensIt) {
  const auto items = m_source.actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items.front()->text(), QStringLiteral("Tabella delle armoniche..."));
  m_source.openTable();
  EXPECT_EQ(items.front()->text(), windows().window<Form3>().windowTitle() + QStringLiteral("..."));
}

TEST_F(Form3Test, ShowsTheLatestAnalysisWhenMadeAndFollowsEveryNewOne) {
  open(testing_support::pulseCases[0].committed());
  // M = 10 gives rows k = 0 to 10, eleven in all; M = 1000 below gives 1001.
  EXPECT_EQ(view().model()->rowCount(), 11);
  EXPECT_EQ(line(1), QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.5 ; N = 10000 ; M = 10"));
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 5001 su N = 10000"));

  m_source.commit(testing_support::pulseCases[1].committed());
  EXPECT_EQ(view().model()->rowCount(), 1001);
  EXPECT_EQ(line(1),
            QStringLiteral("Vmax = 10 V ; f = 100 kHz ; D.C. = 0.01 ; N = 10000 ; M = 1000"));
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 101 su N = 10000"));

  m_source.commit(nullptr);
  EXPECT_TRUE(line(1).startsWith(u"Nessuna analisi"));
  EXPECT_EQ(view().model()->rowCount(), 0);
}

// Opened from another window, it shows that one's analysis and follows that one alone; a
// source that is gone leaves the window as it was.
TEST_F(Form3Test, FollowsTheWindowItWasLastOpenedFrom) {
  const auto square = testing_support::pulseCases[0].committed();
  const auto narrow = testing_support::pulseCases[1].committed();
  open(square);
  auto other = std::make_unique<AnalysisWindow>();
  other->commit(narrow);
  // The other window has committed but has not been opened from, so the table still shows the 5001
  // samples of m_source.
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 5001 su N = 10000"));

  other->openTable();
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 101 su N = 10000"));
  // The roles are now reversed: m_source commits, and the table must stay on the 101 samples of
  // the other window.
  m_source.commit(square);
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 101 su N = 10000"));
  other->commit(nullptr);
  EXPECT_TRUE(line(1).startsWith(u"Nessuna analisi"));

  other->commit(narrow);
  // Destroys the source being followed. The window keeps the narrow pulses it last received and
  // does not fall back to m_source until it is opened from there again.
  other.reset();
  m_source.commit(square);
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 101 su N = 10000"));
  m_source.openTable();
  EXPECT_TRUE(line(2).startsWith(u"Campioni a Vmax: L = 5001 su N = 10000"));
}

// Opening it again on the analysis it shows keeps the rows chosen; a new analysis drops them.
TEST_F(Form3Test, OpenedAgainOnTheSameAnalysisKeepsTheSelection) {
  open(testing_support::pulseCases[0].committed());
  view().selectionModel()->select(view().model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  m_source.openTable();
  EXPECT_EQ(view().selectionModel()->selectedRows().size(), 1);
  // The same case committed again counts as a new analysis even though its figures are equal, so
  // the selection goes.
  m_source.commit(testing_support::pulseCases[0].committed());
  EXPECT_TRUE(view().selectionModel()->selectedRows().isEmpty());
}

// The expected values, by the definitions, in long double.
Long directModulus(const Module1::AnalysisResult &result, int32_t k) {
  const int32_t n = result.Parameters.SampleCount;
  Long cosSum = 0;
  Long sinSum = 0;
  for (int32_t i = 0; i < n; ++i) {
    // Evaluated from the left, the product is long double from its first factor, so k * i is not
    // formed as an integer that could overflow.
    const Long x = 2 * std::numbers::pi_v<long double> * k * i / n;
    cosSum += std::cos(x) * result.Samples(i);
    sinSum += std::sin(x) * result.Samples(i);
  }
  // The d.c. term is a mean, so it is divided by N; the other harmonics are amplitudes and take 2
  // / N. The square wave has 5001 samples of 10 V in 10000, so k = 0 gives 50010 / 10000 = 5.001
  // V.
  return (k == 0 ? Long{1} : Long{2}) / n * std::hypot(cosSum, sinSum);
}

// x = k D is the product of two doubles, whose zeros of the sinc fall where that product is
// whole; the sine then in long double.
Long continuousAmplitude(const PulseCase &c, int32_t k) {
  const Long a = std::fabs(c.amplitude);
  // With D = 0.5 and A = 10, k = 1 gives x = 0.5 and 10 * sin(π/2) / (π/2) = 6.36620 V; k = 2
  // gives x = 1, a null.
  const double x = k * c.dutyCycle;
  if (k == 0) return a * c.dutyCycle;
  // Past k = 0 this happens when D is 0. The limit of the sinc is taken as 1, which avoids
  // dividing zero by zero.
  if (x == 0) return 2 * a * c.dutyCycle;
  // An exact zero is returned here because the sine of a rounded multiple of π would leave a small
  // residue, and the tests compare this result with 0 to decide whether a dash is due.
  if (x == std::trunc(x)) return 0;
  return 2 * a * c.dutyCycle *
         std::fabs(std::sin(std::numbers::pi_v<long double> * x) /
                   (std::numbers::pi_v<long double> * x));
}

// A number shown with d significant digits or decimals stands within half a unit of its last.
void expectShown(const QString &text, Long expected, double halfUnit) {
  // The factor 1.0001 leaves room for binary rounding when the exact value lies right at half a
  // unit.
  EXPECT_NEAR(platform::numberFromText(text), static_cast<double>(expected), halfUnit * 1.0001)
      << text.toStdString();
}

// The effective duty cycle as each case writes it, with at most six significant digits.
QString dutyCycleText(const PulseCase &c) {
  // The text is L / N rounded: 5001 / 10000 is 0.5001, and 0.571429 is 4 / 7 to six digits.
  const std::pair<const char *, const char *> texts[] = {
      {"SquareWave", "0.5001"},       {"NarrowPulses", "0.0101"},
      {"FiveSamplesHalfway", "0.6"},  {"SevenSamplesHalfway", "0.571429"},
      {"DutyCycleZero", "0.01"},      {"DutyCycleOne", "1"},
      {"NegativeAmplitude", "0.301"}, {"HarmonicCountBelowHalf", "0.51"},
  };
  for (const auto &[name, text] : texts) {
    if (QLatin1String(name) == QLatin1String(c.name)) return QString::fromLatin1(text);
  }
  return {};
}

class Form3Rows : public Form3Test, public testing::WithParamInterface<PulseCase> {};

TEST_P(Form3Rows, ShowTheSamplesThePowerAndEveryColumnOfChosenRows) {
  const PulseCase &c = GetParam();
  PinnedLocale locale;
  // Pinned before the window formats its numbers: the patterns below demand a decimal point under
  // this locale too.
  locale.pin(italianLocale);
  const Module1::SharedAnalysis analysis = c.committed();
  const Module1::AnalysisResult &result = analysis->Result;
  open(analysis);

  const int32_t n = c.sampleCount;
  const Long meanOfSquares = Long{c.amplitude} * c.amplitude * c.pulseSamples / n;
  // The figures of the same analysis name it alike, the periods they draw added.
  EXPECT_EQ(plot::plotCaption(plot::DrawnPlot(analysis, 0, 0)),
            line(1) + QStringLiteral(" ; Np = 10"));
  EXPECT_EQ(line(2), QStringLiteral("Campioni a Vmax: L = %1 su N = %2 (duty cycle effettivo %3)")
                         .arg(c.pulseSamples)
                         .arg(n)
                         .arg(dutyCycleText(c)));
  EXPECT_EQ(line(3), QStringLiteral("Valore efficace: ") +
                         platform::scientificText(static_cast<double>(std::sqrt(meanOfSquares))) +
                         u'V');
  EXPECT_EQ(line(4), QStringLiteral("Potenza del segnale: ") +
                         platform::scientificText(static_cast<double>(meanOfSquares)) +
                         QStringLiteral("V²"));
  // A share is either a harmonic number or the notice that the table ends too soon. The count is
  // made whole first and a negative one becomes 0, as in the number of rows.
  const QString count = QStringLiteral("(\\d+|non raggiunto con %1 armoniche)")
                            .arg(std::max(Module1::ToWhole(c.harmonicCount), 0));
  const QRegularExpression shares(
      QStringLiteral("^Armoniche che portano il 90% della potenza \\(componente continua "
                     "inclusa\\): %1 ; il 99%: %1$")
          .arg(count));
  EXPECT_TRUE(shares.match(line(5)).hasMatch()) << line(5).toStdString();
  // A constant signal has no alternating power to divide, so the whole sentence changes, not just
  // its numbers.
  const QRegularExpression alternatingShares(
      QStringLiteral("^Armoniche che portano (il 90% della potenza alternata: %1 ; il 99%: %1|la "
                     "potenza alternata: nessuna, il segnale è costante)$")
          .arg(count));
  EXPECT_TRUE(alternatingShares.match(line(6)).hasMatch()) << line(6).toStdString();
  // The comparison is strict: with N = 20, M = 10 does not fold and M = 11 does.
  const bool folds = 2 * Module1::ToWhole(c.harmonicCount) > n;
  EXPECT_EQ(lineLabel(7).isVisible(), folds);
  if (folds) {
    EXPECT_TRUE(line(7).startsWith(u"Le armoniche oltre N/2 = ")) << line(7).toStdString();
  }

  const int32_t last = view().model()->rowCount() - 1;
  ASSERT_EQ(last, std::max(Module1::ToWhole(c.harmonicCount), 0));
  // No sign is admitted, since the three columns matched against this hold moduli.
  const QRegularExpression sixDigits(QStringLiteral("^\\d\\.\\d{5}E[+-]\\d{2,}$"));
  const QRegularExpression percent(QStringLiteral("^(—|-?\\d+\\.\\d\\d%)$"));
  // Running sum of the power up to row k, by Parseval's relation. For the square wave, 5.001² =
  // 25.010 and 6.36620² / 2 = 20.264 add up to 45.274, which is 90.53% of 50.01.
  Long power = Long{result.DcComponent} * result.DcComponent;
  for (int32_t k = 0; k <= last; ++k) {
    // Harmonic N / 2 is its own mirror: it carries half the power of the others.
    if (k > 0) power += Long{result.Spectrum(k)} * result.Spectrum(k) / (2 * k == n ? 4 : 2);
    // Skips the checks but not the sum above, which needs each harmonic in turn. The rows checked
    // are 0 to 3, N / 2 if the table reaches it, and the last.
    if (k > 3 && k != last && k != n / 2) continue;
    SCOPED_TRACE(testing::Message() << "k = " << k);
    EXPECT_EQ(cell(k, 0), QString::number(k));
    expectShown(cell(k, 1), static_cast<Long>(k) * c.frequencyHz / 1000, 0.005);
    const Long direct = directModulus(result, k);
    const Long continuous = continuousAmplitude(c, k);
    for (const int column : {2, 3, 4}) EXPECT_TRUE(sixDigits.match(cell(k, column)).hasMatch());
    // The computed and the exact sums agree to far more than the six digits shown.
    expectShown(cell(k, 2), direct, 5e-6 * static_cast<double>(direct) + 1e-12 * c.amplitude);
    // With six significant digits the leading one is at least 1, so half a unit of the last is at
    // most 5e-6 of the value. The absolute term covers sums that cancel to almost nothing, where a
    // relative allowance shrinks away.
    expectShown(cell(k, 3), direct, 5e-6 * static_cast<double>(direct) + 1e-13);
    // No absolute term here: where the theory is exactly 0 the allowance is 0 as well, and the
    // cell must read zero.
    expectShown(cell(k, 4), continuous, 5e-6 * static_cast<double>(continuous));

    for (const int column : {5, 7}) EXPECT_TRUE(percent.match(cell(k, column)).hasMatch());
    // The d.c. component can be negative, as with a negative amplitude, while the column shows its
    // modulus.
    const Long computed = k == 0 ? std::fabs(result.DcComponent) : result.Spectrum(k);
    // A deviation relative to a theoretical zero has no value, so a dash is expected.
    if (continuous == 0) {
      EXPECT_EQ(cell(k, 5), QStringLiteral("—"));
    } else {
      expectShown(cell(k, 5), (computed - continuous) / continuous * 100, 0.005);
    }
    // A zero on either side of the ratio has no finite level in decibels. Otherwise harmonic 3 of
    // the square wave gives 20 * log10(2.12207 / 6.36620) = -9.54.
    if (computed == 0 || result.Spectrum(1) == 0) {
      EXPECT_EQ(cell(k, 6), QStringLiteral("—"));
    } else {
      expectShown(cell(k, 6), 20 * std::log10(computed / result.Spectrum(1)), 0.005);
    }
    // Past N / 2 the harmonics mirror those already counted, and adding them would count their
    // power twice.
    if (2 * k > n) {
      EXPECT_EQ(cell(k, 7), QStringLiteral("—"));
    } else {
      expectShown(cell(k, 7), power / meanOfSquares * 100, 0.005);
    }
    for (int column = 0; column < 8; ++column) {
      // A small negative value that rounds to zero must lose its sign: -0.003 has to read 0.00.
      EXPECT_FALSE(cell(k, column).startsWith(u"-0.00")) << column;
      const QVariant alignment =
          view().model()->data(view().model()->index(k, column), Qt::TextAlignmentRole);
      // The mask drops the vertical flags, leaving the test indifferent to them.
      EXPECT_EQ(alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3Rows, testing::ValuesIn(testing_support::pulseCases),
                         testing_support::CaseName{});

TEST_F(Form3Test, HeadersAreThoseOfTheTwelveColumns) {
  open(testing_support::pulseCases[0].committed());
  // This order fixes the column numbers that other tests pass to cell(): 2 is the modulus, 5 the
  // deviation, 6 the decibels and 7 the cumulative power.
  const QStringList expected = {QStringLiteral("k"),
                                QStringLiteral("f [kHz]"),
                                QStringLiteral("|S(k)| [V]"),
                                QStringLiteral("Somme campionate esatte [V]"),
                                QStringLiteral("Teoria continua [V]"),
                                QStringLiteral("Scarto"),
                                QStringLiteral("dB rispetto a k = 1"),
                                QStringLiteral("Potenza cumulata"),
                                QStringLiteral("a_k [V]"),
                                QStringLiteral("b_k [V]"),
                                QStringLiteral("Fase [°]"),
                                QStringLiteral("Fase teorica [°]")};
  QStringList headers;
  for (int column = 0; column < view().model()->columnCount(); ++column) {
    headers << view().model()->headerData(column, Qt::Horizontal).toString();
  }
  EXPECT_EQ(headers, expected);
}

struct ShareCase {
  const char *name;
  // A double, as in the pulse cases, so that 0.4 can be given and come out as 0 harmonics.
  double harmonicCount;
  const char *whole;
  const char *alternating;
};

// Found by GoogleTest through the argument's type; failures then show the case's name instead of
// its raw bytes.
void PrintTo(const ShareCase &row, std::ostream *out) { *out << row.name; }

class Form3Shares : public Form3Test, public testing::WithParamInterface<ShareCase> {};

TEST_P(Form3Shares, CountTheHarmonicsThatCarryNinetyAndNinetyNinePercent) {
  // Only the number of harmonics changes, so the signal and its total power are the same in each
  // case and what varies is how far the table reaches.
  PulseCase square = testing_support::pulseCases[0];
  square.harmonicCount = GetParam().harmonicCount;
  open(square.committed());
  EXPECT_EQ(line(5), QString::fromUtf8(GetParam().whole));
  // Without the d.c. part 25.00 V² remain. Harmonic 1 brings 20.264, or 81.06%, and harmonic 3
  // another 2.252, which makes 90.06%: hence the 3 for the 90% share.
  EXPECT_EQ(line(6), QString::fromUtf8(GetParam().alternating));
}

// The d.c. component carries half of the square wave's power: without it harmonic 1 carries 81%.
INSTANTIATE_TEST_SUITE_P(
    SquareWave, Form3Shares,
    testing::Values(
        ShareCase{"TenHarmonics", 10,
                  "Armoniche che portano il 90% della potenza (componente continua inclusa): 1 ; "
                  "il 99%: non raggiunto con 10 armoniche",
                  "Armoniche che portano il 90% della potenza alternata: 3 ; il 99%: non "
                  "raggiunto con 10 armoniche"},
        ShareCase{"TwentyFiveHarmonics", 25,
                  "Armoniche che portano il 90% della potenza (componente continua inclusa): 1 ; "
                  "il 99%: 21",
                  "Armoniche che portano il 90% della potenza alternata: 3 ; il 99%: non "
                  "raggiunto con 25 armoniche"},
        ShareCase{"FortyOneHarmonics", 41,
                  "Armoniche che portano il 90% della potenza (componente continua inclusa): 1 ; "
                  "il 99%: 21",
                  "Armoniche che portano il 90% della potenza alternata: 3 ; il 99%: 41"},
        ShareCase{"None", 0.4,
                  "Armoniche che portano il 90% della potenza (componente continua inclusa): non "
                  "raggiunto con 0 armoniche ; il 99%: non raggiunto con 0 armoniche",
                  "Armoniche che portano il 90% della potenza alternata: non raggiunto con 0 "
                  "armoniche ; il 99%: non raggiunto con 0 armoniche"}),
    testing_support::CaseName{});

TEST_F(Form3Test, SaysWhenThereIsNoPowerToShare) {
  // A constant signal: the d.c. component alone holds the power, so both shares are reached at
  // harmonic 0 and the alternating part is empty.
  open(testing_support::pulseCases[5].committed());
  EXPECT_EQ(line(5), QStringLiteral("Armoniche che portano il 90% della potenza (componente "
                                    "continua inclusa): 0 ; il 99%: 0"));
  EXPECT_EQ(line(6), QStringLiteral("Armoniche che portano la potenza alternata: nessuna, il "
                                    "segnale è costante"));
  PulseCase silent = testing_support::pulseCases[0];
  silent.amplitude = 0;
  open(silent.committed());
  EXPECT_EQ(line(5), QStringLiteral("Armoniche che portano la potenza (componente continua "
                                    "inclusa): nessuna, il segnale è nullo"));
}

// N = 20 at D = 0.5 with M = 20: harmonic 10 = N / 2 brings the last 0.45% of the power, and
// the rows above it repeat those below.
const PulseCase twentySamples{"TwentySamples", 10, 0.5, 20, 20, 11};

TEST_F(Form3Test, PowerReachesTheWholeAtNOverTwoAndTheRowsAboveFold) {
  PinnedLocale locale;
  locale.pin(italianLocale);
  open(twentySamples.committed());
  // The mean square is 100 * 11 / 20 = 55. At k = 10 the alternating signs leave one sample of 10
  // V, so S = 2 / 20 * 10 = 1 and its power is 1 / 4, or 0.45% of 55.
  EXPECT_EQ(cell(9, 7), QStringLiteral("99.55%"));
  EXPECT_EQ(cell(10, 7), QStringLiteral("100.00%"));
  for (int k = 11; k <= 20; ++k) EXPECT_EQ(cell(k, 7), QStringLiteral("—")) << k;
  // The alternating power is 55 - 5.5² = 24.75 and harmonic 10 brings 0.25 of it, so the rows up
  // to 9 reach 98.99%, just short of the second share.
  EXPECT_EQ(line(6),
            QStringLiteral("Armoniche che portano il 90% della potenza alternata: 3 ; il 99%: 10"));
  ASSERT_TRUE(lineLabel(7).isVisible());
  EXPECT_EQ(line(7), QStringLiteral("Le armoniche oltre N/2 = 10 ripetono quelle sotto: lo "
                                    "spettro campionato si ripiega, |S(k)| = |S(N − k)|"));
  // Row 11 repeats row 9, and so on up to row 19. Row 20 is left out because its mirror is the
  // d.c. row, which is scaled by 1 / N instead of 2 / N: 11 V against 5.5 V.
  for (int k = 11; k <= 19; ++k) EXPECT_EQ(cell(k, 2), cell(20 - k, 2)) << k;

  // At M = N / 2 no row is a repetition.
  PulseCase half = twentySamples;
  half.harmonicCount = 10;
  open(half.committed());
  EXPECT_FALSE(lineLabel(7).isVisible());
  EXPECT_EQ(cell(10, 7), QStringLiteral("100.00%"));
}

// Both presets, the N = 20 case, and one whose continuous amplitude at k D = 7 is a rounding
// error above 0, so that the deviation there is 10^15 percent.
const PulseCase columnCases[] = {
    testing_support::pulseCases[0],
    testing_support::pulseCases[1],
    twentySamples,
    {"NearNulls", 10, 0.7, 1000, 300, 701},
};

class Form3Columns : public Form3Test, public testing::WithParamInterface<PulseCase> {};

TEST_P(Form3Columns, FitTheirWidestCellAndTheirHeaderWithEveryRowSelected) {
  PinnedLocale locale;
  locale.pin(italianLocale);
  open(GetParam().committed());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows().window<Form3>()));
  QTableView &table = view();
  // Selecting the rows highlights the header sections, which is when their titles take the most
  // room.
  table.selectAll();
  QCoreApplication::processEvents();
  ASSERT_EQ(table.selectionModel()->selectedRows().size(), table.model()->rowCount());

  const QStyle &style = *table.style();
  const QHeaderView &header = *table.horizontalHeader();
  // A highlighted header is drawn bold: the widest it can be.
  QFont bold = header.font();
  bold.setBold(true);
  const QFontMetricsF headerText(bold);
  const int headerMargin = style.pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const QFontMetricsF cellText(table.font());
  // The gap that Qt's item delegate leaves on each side of a cell's text.
  const int cellMargin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  // The grid line is drawn inside the column's width and takes a pixel from the text.
  const int gridLine = table.showGrid() ? 1 : 0;
  for (int column = 0; column < table.model()->columnCount(); ++column) {
    SCOPED_TRACE(testing::Message() << "column " << column);
    const int width = table.columnWidth(column);
    const QString title = table.model()->headerData(column, Qt::Horizontal).toString();
    // Text advances are fractional and column widths whole, so the advance is rounded up before
    // the margins are added.
    EXPECT_GE(width, std::ceil(headerText.horizontalAdvance(title)) + 2 * headerMargin)
        << title.toStdString();
    QString widest;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
      const QString text = cell(row, column);
      if (cellText.horizontalAdvance(text) > cellText.horizontalAdvance(widest)) widest = text;
    }
    EXPECT_GE(width, std::ceil(cellText.horizontalAdvance(widest)) + 2 * cellMargin + gridLine)
        << widest.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3Columns, testing::ValuesIn(columnCases),
                         testing_support::CaseName{});

// 150,001 rows of a pulse three samples long: quick to make, too long to measure inside the
// handler, and lowest in decibels near its null at k = N / 3, far from its first and last rows.
const PulseCase longTable{"LongTable", 10, 1e-5, 300'000, 150'000, 4, 100000, 1};
// N / 3 for the 300,000 samples above; it has to change together with them.
constexpr int longTableNull = 100'000;

// The harmonics window on the long table, its measure held aside until released.
class Form3LongTable : public Form3Test {
 protected:
  Form3LongTable() {
    // Set before an analysis is shown, so that the first long measure already meets the hook. The
    // hook notes which thread it runs on, then holds the finished measure back until m_released is
    // set.
    form().setRunOptions({.afterWork = [this] {
      m_measuredAside = std::this_thread::get_id() != m_windowThread;
      while (!m_released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      m_measured = true;
    }});
  }
  // The window waits for its measure as it goes, which must not outlive the flags it reads.
  ~Form3LongTable() override {
    // Must come before forget(): closing waits for the measure, which would otherwise wait on this
    // flag forever, also when a test stops early. The base destructor's forget() would be too
    // late, as the flags are gone by then.
    m_released = true;
    forget();
  }

  static Form3 &form() { return windows().window<Form3>(); }
  std::vector<int> widths() const {
    std::vector<int> widths;
    for (int column = 0; column < view().model()->columnCount(); ++column) {
      widths.push_back(view().columnWidth(column));
    }
    return widths;
  }

  const std::thread::id m_windowThread = std::this_thread::get_id();
  std::atomic<bool> m_measuredAside = false;
  // Atomic, like its neighbours, because the test's thread and the measuring one both use it.
  std::atomic<bool> m_released = false;
  std::atomic<bool> m_measured = false;
};

TEST_F(Form3LongTable, OpensAtOnceAndTakesTheWidestTextsOfEveryRowOnceMeasuredAside) {
  // Watching starts before the analysis is shown, so a signal sent from within showAnalysis would
  // be counted and fail the check that none has come.
  QSignalSpy fitted(&form(), &Form3::columnsFitted);
  form().showAnalysis(longTable.committed());
  ASSERT_EQ(view().model()->rowCount(), 150'001);
  EXPECT_TRUE(fitted.isEmpty());
  const std::vector<int> atOnce = widths();

  m_released = true;
  // Runs the event loop until the measure, now released, comes back to the window and the signal
  // is sent.
  ASSERT_TRUE(fitted.wait());
  EXPECT_TRUE(m_measuredAside);
  EXPECT_NE(widths(), atOnce) << "the rows near the null are wider than those at the ends";
  const QFontMetricsF cellText(view().font());
  for (int column = 0; column < view().model()->columnCount(); ++column) {
    QString widest;
    // The 201 rows around the null stand in for the whole table, which would be slow to measure
    // here.
    for (int row = longTableNull - 100; row <= longTableNull + 100; ++row) {
      const QString text = cell(row, column);
      if (cellText.horizontalAdvance(text) > cellText.horizontalAdvance(widest)) widest = text;
    }
    EXPECT_GE(view().columnWidth(column), std::ceil(cellText.horizontalAdvance(widest)))
        << "column " << column << ": " << widest.toStdString();
  }
}

TEST_F(Form3LongTable, AMeasureOfATableNoLongerShownIsLeftUnheeded) {
  form().showAnalysis(longTable.committed());
  const Module1::SharedAnalysis squareWave = testing_support::pulseCases[0].committed();
  // Created after the long table is shown, so the one signal expected below belongs to the square
  // wave, whose columns are fitted before showAnalysis returns.
  QSignalSpy fitted(&form(), &Form3::columnsFitted);
  form().showAnalysis(squareWave);
  ASSERT_EQ(fitted.size(), 1);
  const std::vector<int> squareWaveWidths = widths();

  m_released = true;
  // No signal is due for the abandoned measure, so the hook's own flag tells when it has ended.
  // Processing events then delivers what was posted to the window, which must change neither the
  // widths nor the count.
  ASSERT_TRUE(QTest::qWaitFor([this] { return m_measured.load(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(fitted.size(), 1);
  EXPECT_EQ(widths(), squareWaveWidths);
  EXPECT_EQ(view().model()->rowCount(), 11);
}

// Rows 1 to 3 of the square wave, as the window shows them, under the header line.
const QString squareWaveRowsOneToThree = QStringLiteral(
    "k\tf [kHz]\t|S(k)| [V]\tSomme campionate esatte [V]\tTeoria continua [V]\tScarto\t"
    "dB rispetto a k = 1\tPotenza cumulata\ta_k [V]\tb_k [V]\tFase [°]\tFase teorica [°]\n"
    "1\t100.00\t6.36620E+00\t6.36620E+00\t6.36620E+00\t0.00%\t0.00\t90.53%\t1.19076E-14\t6.36620E+"
    "00\t-90.00\t-90.00\n"
    "2\t200.00\t2.00000E-03\t2.00000E-03\t0.00000E+00\t—\t-70.06\t90.53%\t2.00000E-03\t2.44946E-"
    "16\t0.00\t0.00\n"
    "3\t300.00\t2.12207E+00\t2.12207E+00\t2.12207E+00\t0.00%\t-9.54\t95.03%\t1.14884E-14\t2.12207E+"
    "00\t-90.00\t-90.00\n");

class Form3Copy : public Form3Test, public testing::WithParamInterface<LocaleCase> {
 protected:
  // Done here and not in a constructor because the ASSERT macros return from the function and
  // cannot be used in one.
  void SetUp() override {
    m_locale.pin(GetParam());
    open(testing_support::pulseCases[0].committed());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows().window<Form3>()));
    // Emptied so that text left by an earlier copy cannot satisfy the test.
    QApplication::clipboard()->clear();
    // Chosen out of order: the copy follows the table's.
    for (const int row : {3, 1, 2}) {
      view().selectionModel()->select(view().model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The window is already active and the table takes the focus, so the key press finds the copy
    // shortcut in force.
    view().setFocus();
  }

  PinnedLocale m_locale;
};

TEST_P(Form3Copy, CtrlCCopiesTheSelectedRowsAsShown) {
  QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
  // The match is exact: header line, tabs, a newline after the last row, and the same decimal
  // points under both locales. In row 2 the theory is a null, hence the dash, while the extra
  // sample leaves 2 / 10000 * 10 = 0.002 V.
  EXPECT_EQ(QApplication::clipboard()->text(), squareWaveRowsOneToThree);
}

TEST_P(Form3Copy, TheTablesMenuItemCopiesThemToo) {
  QWidget &cells = *view().viewport();
  // Row 2 is among those selected, so the right press falls inside the selection and must leave
  // the three rows chosen.
  const QRect second = view().visualRect(view().model()->index(2, 3));
  const std::vector<MenuItem> items = rightPressMenu(
      cells, second.center(), [](QMenu &menu) { clickItem(menu, QStringLiteral("Copia")); });
  // The menu holds the copy command and nothing else.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, QStringLiteral("Copia"));
  EXPECT_EQ(QApplication::clipboard()->text(), squareWaveRowsOneToThree);
}

// Both locales are held to the same expected text; the locale's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Locales, Form3Copy, testing::Values(cLocale, italianLocale),
                         [](const auto &row) { return std::string(row.param.name); });

}  // namespace

#include "form3_test.moc"
