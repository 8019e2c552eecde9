// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "action_chooser.h"
#include "analysis_expectation.h"
#include "command_expectation.h"
#include "commands/work_runner.h"
#include "engine/analysis_state.h"
#include "entry/parameter_fields.h"
#include "entry/presets.h"
#include "form1_fixture.h"
#include "grabbed_pixels.h"
#include "graph_window_watch.h"
#include "message_box_recorder.h"
#include "platform/number_text.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "progress_answerer.h"
#include "same_record.h"
#include "session_action.h"
#include "session_entries.h"

namespace {

using entry::EntryCommand;
using Module1::AnalysisState;
using session::Action;
using session::ActionKind;
using session::FieldTexts;
using session::Verdict;
using testing_support::FieldCheck;
using testing_support::SameRecord;

// Long work, behind the progress window that may be cancelled, joins the mix when this is true.
constexpr bool LongWorkInTheMix = true;
// The share of half a second of work from which the commands go behind the progress window in
// a session: low, so that many commands take that road without being long.
constexpr double ProgressWindowShare = 0.02;
// A drawing made behind the progress window is drawn again inside the handler, to compare,
// when it has no more lines than this.
constexpr std::int64_t LinesDrawnAgain = 1'000'000;

// SPETTRO_SESSION_SEED and SPETTRO_SESSION_ACTIONS replace these; SPETTRO_SESSION_VERBOSE=1
// writes every action as it comes, for a session that crashes.
constexpr std::uint64_t DefaultSeed = 20240611;
// Also the shortest session that must have reached the roads tallied at the end: with fewer
// actions the test skips those last checks.
constexpr std::uint64_t DefaultActions = 2400;

// A record of more samples is costly to compare before and after every action: the session
// replaces it at once with a small analysis.
constexpr std::int32_t CostlySamples = 200'000;

// Text2 is the last of the seven fields. Its colour is expected apart from the others: green from
// the start, and left alone by a compute.
constexpr std::size_t Text2Index = 6;

// An unset or empty variable gives the fallback. Otherwise the leading decimal digits count, so
// "12x" reads as 12 and a text without digits as 0; SPETTRO_SESSION_VERBOSE=yes therefore leaves
// the verbose output off.
std::uint64_t numberFromEnvironment(const char *name, std::uint64_t fallback) {
  const char *text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Compares the characters, since two equal names may be different pointers. A name that is not in
// the list gives the length of the list, which is no valid index, so callers must pass a known
// field.
std::size_t indexOfField(const char *name) {
  return static_cast<std::size_t>(
      std::find_if(std::begin(fieldNames), std::end(fieldNames),
                   [name](const char *candidate) { return std::string(candidate) == name; }) -
      std::begin(fieldNames));
}

// The window's texts are in the order of fieldNames and there must be no more than seven, the size
// of the array they are copied into.
FieldTexts textsOf(const WindowState &window) {
  FieldTexts texts;
  std::copy(window.texts.begin(), window.texts.end(), texts.begin());
  return texts;
}

// The cast is unchecked and keeps a null pointer null, which is how callers learn that no graph
// window is open.
Form2 *graphWindow() { return static_cast<Form2 *>(openGraphWindow()); }

// Where a fraction of the plot area's drawable part lands in the graph window.
QPoint windowPoint(Form2 &form, QPointF fraction) {
  const platform::PictureBox &box = form.Picture1();
  const QRect area = box.contentsRect();
  // Fractions run from the first pixel to the last, hence the width less one: in an area 101
  // pixels wide, 0 lands on pixel 0, 0.5 on 50 and 1 on 100. A fraction outside 0 to 1 lands
  // beside the area.
  const QPoint inBox =
      area.topLeft() + QPoint(static_cast<int>(std::lround(fraction.x() * (area.width() - 1))),
                              static_cast<int>(std::lround(fraction.y() * (area.height() - 1))));
  return box.mapTo(&form, inBox);
}

// What the user sees and the record holds before an action.
struct Scene {
  Module1::AnalysisRecord record;
  WindowState window;
  bool graphsExisted = false;
  // Becomes null when the window is destroyed, which lets expectAfter tell a window that was
  // closed for good from one that is only hidden.
  QPointer<Form2> graphs{};
  bool graphsVisible = false;
  Selected selected = Selected::None;
  QString toolTip{};
  QImage drawing{};  // before a command only
};

// What came of the session, to show that it reached every road.
struct Tally {
  int computed = 0;
  int graphed = 0;
  int refusedByTheCheck = 0;
  int refusedByALimit = 0;
  int cancelled = 0;
  // These commands are counted under computed or graphed as well.
  int finishedBehindProgress = 0;
  // Counts moves, not actions: one drag may add several.
  int movesRead = 0;
};

// The program as the user has it: the parameter window, started afresh with a fresh record at
// the beginning, under it_IT.UTF-8, and at every restart of the session, under either locale.
class RandomSession : public testing::Test {
 protected:
  // Fusion is drawn by Qt itself, so the controls do not take on the native style of the desktop
  // that the test runs on.
  static void SetUpTestSuite() { QApplication::setStyle(QStringLiteral("Fusion")); }

  void SetUp() override {
    // A fatal failure inside a helper returns only from the helper; the wrapper makes it end SetUp
    // too. The locale comes first, so that the parameter window is built under it.
    ASSERT_NO_FATAL_FAILURE(m_locale.pin(italianLocale));
    ASSERT_NO_FATAL_FAILURE(startTheProgram());
  }

  void TearDown() override {
    closeGraphWindow();
    m_form.reset();
    Module1::AnalysisState = Module1::AnalysisRecord{};
  }

  // Closes every window and starts again with the parameter window, as a new run of the program.
  void startTheProgram() {
    closeGraphWindow();
    // Destroyed here and not by the assignment below, which would build the new window while the
    // old one still stood.
    m_form.reset();
    Module1::AnalysisState = Module1::AnalysisRecord{};
    m_form = std::make_unique<Form1>();
    // The options belong to the window, so each restart has to set them again.
    m_form->setRunOptions({.progressWindowThreshold = ProgressWindowShare});
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
  }

  Action nextAction() {
    const Form2 *graphs = graphWindow();
    // The chooser must know whether a graph window is visible, because perform uses that window
    // for the pointer actions without testing for null.
    return m_chooser.next(textsOf(windowState()), graphs && graphs->isVisible());
  }
  Scene sceneNow(const Action &action);
  void perform(const Action &action);
  void expectAfter(const Action &action, const Scene &before);

  Tally m_tally;

 private:
  std::optional<int> cancelDelay();

  // Types as the user does: selects what the field holds, deletes it and types every character,
  // also those that no key of a Latin keyboard gives.
  void typeInto(const char *fieldName, const QString &text);

  void expectCommandOutcome(const Action &action, const Scene &before,
                            const std::vector<QString> &boxes,
                            const std::vector<SeenProgressWindow> &progress, std::int64_t lines);
  void expectCompleted(EntryCommand command, const Scene &before, const FieldTexts &texts,
                       std::int64_t lines, bool behindProgress);
  void expectTheDrawingOfTheHandler(std::int64_t lines);
  void expectNothingChanged(const Scene &before, std::int64_t lines);
  void expectGraphWindowAsBefore(const Scene &before, bool readOutToo);

  // Looks the control up by name at every call, so that no reference is kept into a window that a
  // restart has destroyed.
  template <typename Control>
  Control &child(const char *name) {
    auto *found = m_form->findChild<Control *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  QLineEdit &field(const char *name) { return child<QLineEdit>(name); }
  WindowState windowState();

  // Declared first, so that the locale is given back after everything else has gone.
  PinnedLocale m_locale;
  std::unique_ptr<Form1> m_form;
  session::ActionChooser m_chooser{numberFromEnvironment("SPETTRO_SESSION_SEED", DefaultSeed),
                                   LongWorkInTheMix};
  MessageBoxRecorder m_boxes;
  // How many of the recorder's texts earlier actions have accounted for; the recorder returns its
  // whole list each time.
  std::size_t m_boxesTaken = 0;
  // Its own stream, so that the actions do not depend on how many progress windows came.
  session::Random m_answers{numberFromEnvironment("SPETTRO_SESSION_SEED", DefaultSeed) + 1};
  // Asks cancelDelay once for each progress window that it answers. m_answers must be declared
  // before it, as the delay is drawn from there.
  ProgressAnswerer m_progress{[this] { return cancelDelay(); }};
  // Built with the fixture, before SetUp opens a window, so its event filter is in place when the
  // first graph window is made.
  GraphWindowWatch m_watch;
  // Where the last pointer action ended, in coordinates of the graph window; the starting value
  // stands for no such action yet.
  QPoint m_lastPointer{-1, -1};
};

// Half of the progress windows are cancelled: at once, or after a moment.
std::optional<int> RandomSession::cancelDelay() {
  std::bernoulli_distribution half(0.5);
  if (half(m_answers)) return std::nullopt;
  // Each draw halves what is left: one window in two runs to its end, one in four is cancelled
  // with no delay, and one in four after 1 to 100 milliseconds.
  if (half(m_answers)) return 0;
  // Work that ends before the delay closes its window first; the click then does not come and the
  // command is judged as completed.
  return std::uniform_int_distribution<int>(1, 100)(m_answers);
}

WindowState RandomSession::windowState() {
  WindowState state;
  // The position in these lists is the position in fieldNames, on which textsOf and indexOfField
  // both rely.
  for (const char *name : fieldNames) {
    state.texts.push_back(field(name).text());
    state.colours.push_back(field(name).palette().color(QPalette::Base));
  }
  state.label3 = child<QLabel>("Label3").text();
  state.label9 = child<QLabel>("Label9").text();
  return state;
}

void RandomSession::typeInto(const char *fieldName, const QString &text) {
  QLineEdit &box = field(fieldName);
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Delete);
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(&box, static_cast<char>(c.unicode()));
    } else {
      // The key is unknown, but the event carries the character as its text, and that is what a
      // line edit inserts. A character outside the basic plane comes as two events, one for each
      // half of its surrogate pair.
      QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

Scene RandomSession::sceneNow(const Action &action) {
  Scene scene{.record = AnalysisState, .window = windowState()};
  Form2 *graphs = graphWindow();
  scene.graphsExisted = graphs != nullptr;
  scene.graphs = graphs;
  if (graphs) {
    scene.graphsVisible = graphs->isVisible();
    scene.selected = selectionOf(*graphs);
    scene.toolTip = graphs->Picture1().toolTip();
    // Grabbed for commands alone. For other actions the image stays null, which tells
    // expectGraphWindowAsBefore to leave the pixels out.
    if (action.kind == ActionKind::Command) scene.drawing = grabbed(graphs->Picture1());
  }
  return scene;
}

void RandomSession::perform(const Action &action) {
  // Takes in an option that an earlier action chose by hand; otherwise a move that should keep the
  // selection would be judged against an old one.
  m_watch.resync();
  // Read before the action and not valid after CloseGraphs or Restart, which destroy the window.
  // The pointer cases need it to be there.
  Form2 *graphs = graphWindow();
  switch (action.kind) {
    case ActionKind::Type:
      typeInto(action.target, action.text);
      break;
    case ActionKind::TypePulse:
      for (std::size_t i = 0; i < action.texts.size(); ++i)
        typeInto(fieldNames[i], action.texts[i]);
      break;
    case ActionKind::Preset:
      // expectAfter expects the preset's texts whichever button the action names.
      QTest::mouseClick(&child<platform::OptionButton>(action.target), action.button);
      break;
    case ActionKind::PresetKey:
      // A key on a preset must change nothing: expectAfter has no case of its own for it and so
      // compares everything with the scene before.
      QTest::keyClick(&child<platform::OptionButton>(action.target), action.key);
      break;
    case ActionKind::Command:
      // The outcome is judged straight after this click, so the command, with any progress window
      // it put up, must have ended when the click returns.
      QTest::mouseClick(&child<QPushButton>(action.target), Qt::LeftButton);
      break;
    case ActionKind::PointerOver:
    case ActionKind::PointerBeside:
      // Sent to the native window and not to the plot area, so that Qt itself finds the control
      // under the point. Only so can a move beside the plot area show that it does not reach it.
      QTest::mouseMove(graphs->windowHandle(), windowPoint(*graphs, action.path.front()));
      break;
    case ActionKind::Drag: {
      QWindow *handle = graphs->windowHandle();
      // Presses at the first point, moves through the later ones and releases at the last; a path
      // of one point is a press and release without a move.
      QTest::mousePress(handle, action.button, Qt::NoModifier,
                        windowPoint(*graphs, action.path.front()));
      for (std::size_t i = 1; i < action.path.size(); ++i) {
        QTest::mouseMove(handle, windowPoint(*graphs, action.path[i]));
      }
      QTest::mouseRelease(handle, action.button, Qt::NoModifier,
                          windowPoint(*graphs, action.path.back()));
      break;
    }
    case ActionKind::FarMove:
      // Emits the signal directly, because no real pointer reaches such coordinates. The handlers
      // run once and the pointer of the window system stays where it was.
      emit graphs->Picture1().mouseMoved(static_cast<float>(action.path.front().x()),
                                         static_cast<float>(action.path.front().y()));
      break;
    case ActionKind::ChooseGraph:
      QTest::mouseClick(
          std::string(action.target) == "Option1" ? &graphs->Option1() : &graphs->Option3(),
          Qt::LeftButton);
      break;
    case ActionKind::CloseGraphs:
      closeGraphWindow();
      break;
    case ActionKind::Restart:
      // The locale changes before the program starts again, so that the new window is built under
      // it. A target other than the Italian name means the C locale.
      ASSERT_NO_FATAL_FAILURE(m_locale.pin(
          std::string(action.target) == italianLocale.posixName ? italianLocale : cLocale));
      startTheProgram();
      // A new graph window has not seen the pointer yet, so its first move counts as new even at
      // the old point.
      m_lastPointer = QPoint(-1, -1);
      break;
  }
}

void RandomSession::expectAfter(const Action &action, const Scene &before) {
  const std::vector<QString> allBoxes = m_boxes.texts();
  // With four texts judged before and five in the recorder now, only the fifth belongs to this
  // action.
  const std::vector<QString> boxes(allBoxes.begin() + static_cast<std::ptrdiff_t>(m_boxesTaken),
                                   allBoxes.end());
  m_boxesTaken = allBoxes.size();
  const std::vector<SeenProgressWindow> progress = m_progress.takeSeen();
  // The counters are emptied before any early return, so that nothing of this action is charged to
  // the next.
  const std::int64_t lines = m_watch.takeLineCount();
  const int moves = m_watch.takeMoveCount();
  m_tally.movesRead += moves;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed open";
  if (action.kind == ActionKind::Command) {
    expectCommandOutcome(action, before, boxes, progress, lines);
    return;
  }
  // The macro evaluates the message only on failure, when there is a box, so an empty list is not
  // asked for its first element.
  EXPECT_TRUE(boxes.empty()) << "a message box without a command: " << boxes.front().toStdString();
  EXPECT_TRUE(progress.empty()) << "a progress window without a command";
  EXPECT_EQ(lines, 0) << "only the graphs command draws";

  // The expected state starts as a copy of the earlier one, and each case changes only what its
  // action may change. The full comparison after the switch then also catches side effects on
  // other fields, colours or labels.
  WindowState window = before.window;
  Module1::AnalysisRecord record = before.record;
  switch (action.kind) {
    case ActionKind::Type:
      // The field must hold exactly what was typed, characters that are not part of a number
      // included; the colours are expected to stay, as only a command judges the text.
      window.texts[indexOfField(action.target)] = action.text;
      break;
    case ActionKind::TypePulse:
      window.texts.assign(action.texts.begin(), action.texts.end());
      break;
    case ActionKind::Preset:
      // A preset names the fields it fills; a field that it does not name keeps its text.
      for (const entry::PresetText &preset :
           std::string(action.target) == "Option1" ? entry::squareWave() : entry::narrowPulses()) {
        window.texts[indexOfField(preset.field)] = QString::fromLatin1(preset.text);
      }
      break;
    case ActionKind::PointerOver:
    case ActionKind::Drag:
    case ActionKind::FarMove: {
      // A read-out of the spectrum searches its peak again, which a compute does not.
      record.SpectrumPeak = AnalysisState.SpectrumPeak;
      if (action.kind == ActionKind::FarMove) {
        // The signal was emitted once by hand, so exactly one move is due. m_lastPointer is left
        // alone, as no real pointer moved.
        EXPECT_EQ(moves, 1);
        break;
      }
      const QPoint at = windowPoint(*before.graphs, action.path.back());
      // A pointer sent to the point where it already stands need not cause a move, so one is
      // demanded only for a new end point.
      if (at != m_lastPointer) {
        EXPECT_GE(moves, 1) << "the plot area did not report the move";
      }
      m_lastPointer = at;
      break;
    }
    case ActionKind::Restart:
      record = Module1::AnalysisRecord{};
      window.texts.assign(std::size(fieldNames), QString());
      window.colours.assign(std::size(fieldNames), pink);
      window.colours[Text2Index] = green;
      window.label3 = window.label9 = QString();
      break;
    case ActionKind::PointerBeside:
      EXPECT_EQ(moves, 0) << "a move beside the plot area reached it";
      // Remembered although it lies outside the plot area: a later move back inside is then a new
      // point and must be reported.
      m_lastPointer = windowPoint(*before.graphs, action.path.front());
      break;
    default:
      break;
  }
  EXPECT_TRUE(SameRecord(record, AnalysisState));
  EXPECT_EQ(windowState(), window);

  switch (action.kind) {
    case ActionKind::CloseGraphs:
      EXPECT_EQ(graphWindow(), nullptr);
      EXPECT_TRUE(before.graphs.isNull()) << "closing did not destroy the graph window";
      break;
    case ActionKind::Restart:
      EXPECT_EQ(graphWindow(), nullptr);
      break;
    case ActionKind::ChooseGraph: {
      Form2 *graphs = graphWindow();
      // A fatal check, because the lines after it use the window.
      ASSERT_EQ(graphs, before.graphs.data());
      EXPECT_EQ(selectionOf(*graphs),
                std::string(action.target) == "Option1" ? Selected::Signal : Selected::Spectrum);
      // Choosing an option by hand changes the selection only; the old tool tip stays until the
      // next move over the plot area.
      EXPECT_EQ(graphs->Picture1().toolTip(), before.toolTip);
      break;
    }
    case ActionKind::PointerOver:
    case ActionKind::Drag:
    case ActionKind::FarMove:
      // The watch has judged the read-out of every move.
      EXPECT_EQ(graphWindow(), before.graphs.data());
      break;
    default:
      // Typing, presets and moves beside the plot area must leave the graph window alone, its
      // read-out included.
      expectGraphWindowAsBefore(before, true);
      break;
  }
}

void RandomSession::expectCommandOutcome(const Action &action, const Scene &before,
                                         const std::vector<QString> &boxes,
                                         const std::vector<SeenProgressWindow> &progress,
                                         std::int64_t lines) {
  const EntryCommand command =
      std::string(action.target) == "Command1" ? EntryCommand::Compute : EntryCommand::Graphs;
  // The texts from before the click are the ones that the command read, so the expectation is
  // formed from them.
  const FieldTexts texts = textsOf(before.window);
  const session::Expectation expected = session::expectedOutcome(texts, command);
  SCOPED_TRACE(testing::Message() << "expected: " << testing::PrintToString(expected));
  if (expected.verdict != Verdict::Accepted) {
    if (expected.verdict == Verdict::Limit) {
      // Only the number of messages is checked for a limit; for the field check below, the text is
      // compared as well.
      EXPECT_EQ(boxes.size(), 1u) << "a limit refuses the command with one message";
      ++m_tally.refusedByALimit;
    } else {
      // The index comes from the order of FieldTexts, so parameterFields must list the fields in
      // that same order.
      const entry::ParameterField &field = entry::parameterFields()[expected.field];
      const std::u16string message = expected.verdict == Verdict::Missing
                                         ? entry::missingMessage(field)
                                         : entry::invalidMessage(field);
      EXPECT_EQ(boxes, std::vector<QString>{QString::fromStdU16String(message)});
      ++m_tally.refusedByTheCheck;
    }
    EXPECT_TRUE(progress.empty()) << "a refused command put up the progress window";
    expectNothingChanged(before, lines);
    return;
  }

  EXPECT_TRUE(boxes.empty()) << "an accepted command showed " << boxes.front().toStdString();
  EXPECT_LE(progress.size(), 1u);
  for (const SeenProgressWindow &window : progress) {
    EXPECT_EQ(window.title, QStringLiteral("Spettro Segnale"));
    EXPECT_EQ(window.text, QStringLiteral("Calcolo in corso..."));
    EXPECT_EQ(window.button, QStringLiteral("Annulla"));
  }
  // The flag is set when the button is clicked. From then on the command has to leave as little
  // behind as a refused one.
  if (!progress.empty() && progress.front().cancelled) {
    SCOPED_TRACE("cancelled behind the progress window");
    ++m_tally.cancelled;
    expectNothingChanged(before, lines);
    return;
  }
  if (!progress.empty()) ++m_tally.finishedBehindProgress;
  expectCompleted(command, before, texts, lines, !progress.empty());
}

void RandomSession::expectCompleted(EntryCommand command, const Scene &before,
                                    const FieldTexts &texts, std::int64_t lines,
                                    bool behindProgress) {
  const entry::EnteredValues values = session::enteredValues(texts);
  const auto &state = AnalysisState;
  EXPECT_EQ(state.Amplitude, values.amplitude);
  // Compared exactly: the record must hold the very double that this product gives, such as 1500
  // for an entry of 1.5.
  EXPECT_EQ(state.FrequencyHz, values.frequencyKHz * 1000);
  EXPECT_EQ(state.HarmonicCount, values.harmonicCount);
  EXPECT_EQ(state.DutyCycle, values.dutyCycle);
  // The sample count is recorded as a whole number, while HarmonicCount and PeriodCount are
  // recorded as entered, fraction included, and so are compared without rounding.
  EXPECT_EQ(state.SampleCount, Module1::ToWhole(values.sampleCount));
  EXPECT_EQ(state.PeriodCount, values.periodCount);
  const bool compute = command == EntryCommand::Compute;
  // The graphs command does not examine z and must leave the index of the last compute in place.
  EXPECT_EQ(state.HarmonicIndex,
            compute ? Module1::ToWhole(values.harmonicIndex) : before.record.HarmonicIndex);
  // The earlier sums go along because a run without harmonics keeps them. Only the graphs command
  // searches the spectrum, so only then must the peak be the new one.
  session::expectAnalysisOfTheRecord(state, {before.record.CosSum, before.record.SinSum}, !compute);

  if (compute) {
    ++m_tally.computed;
    EXPECT_EQ(state.SpectrumPeak, before.record.SpectrumPeak) << "the compute command searched";
    WindowState window = before.window;
    for (std::size_t i = 0; i < window.colours.size(); ++i) {
      // A completed compute paints the fields green, but Text2 keeps the colour that it had.
      if (i != Text2Index) window.colours[i] = green;
    }
    window.label3 = platform::scientificText(state.DcComponent);
    window.label9 = platform::scientificText(state.Spectrum(state.HarmonicIndex));
    EXPECT_EQ(windowState(), window);
    EXPECT_EQ(lines, 0) << "the compute command drew";
    // A compute does not redraw: an open graph window still shows the drawing of the last graphs
    // command.
    expectGraphWindowAsBefore(before, true);
  } else {
    ++m_tally.graphed;
    EXPECT_EQ(windowState(), before.window);
    Form2 *graphs = graphWindow();
    ASSERT_NE(graphs, nullptr);
    EXPECT_TRUE(graphs->isVisible());
    if (before.graphsExisted) {
      EXPECT_EQ(graphs, before.graphs.data()) << "the open graph window was replaced";
    } else {
      // A window made by this command starts with neither graph chosen, and stays so until a move
      // or a click.
      EXPECT_EQ(selectionOf(*graphs), Selected::None);
    }
    // A negative count draws nothing, so it counts as zero here. The 64-bit type keeps the product
    // below from overflowing.
    const std::int64_t periods = std::max(Module1::ToWhole(state.PeriodCount), 0);
    const std::int64_t harmonics = std::max(Module1::ToWhole(state.HarmonicCount), 0);
    // For 2 periods of 100 samples and 5 harmonics: 23 lines of frame, 200 of trace and 20 of
    // spectrum, 243 in all.
    const std::int64_t plotLines = 23 + periods * state.SampleCount + 4 * harmonics;
    EXPECT_EQ(lines, plotLines) << "the frame, the trace and the spectrum";
    if (behindProgress && plotLines <= LinesDrawnAgain) expectTheDrawingOfTheHandler(plotLines);
  }
  if (state.SampleCount > CostlySamples) {
    // Left in place, such a record would slow down the comparisons around every later action.
    m_chooser.replaceTheRecordNext();
  }
}

// The graphs command's road inside the handler leaves the same record and the same pixels as
// the road behind the progress window did.
void RandomSession::expectTheDrawingOfTheHandler(std::int64_t lines) {
  Form2 &graphs = *graphWindow();
  // Grabbed first, because the second drawing goes into the same window and replaces this one.
  const QImage drawn = grabbed(graphs.Picture1());
  // Kept aside, because the second run analyses again and writes its results into the same global
  // record.
  const Module1::AnalysisRecord record = AnalysisState;
  // No amount of work reaches an infinite threshold, so this run stays inside the handler.
  const commands::RunOptions inTheHandler{.progressWindowThreshold =
                                              std::numeric_limits<double>::infinity()};
  ASSERT_NE(Module1::PlotGraphs({.parameters = Module1::ParametersOf(record),
                                 .frequencyHz = record.FrequencyHz,
                                 .periodCount = record.PeriodCount},
                                inTheHandler, m_form.get()),
            nullptr);
  // Also empties the counter, so that the lines of this extra drawing are not charged to the next
  // action.
  EXPECT_EQ(m_watch.takeLineCount(), lines);
  EXPECT_TRUE(SameRecord(record, AnalysisState));
  EXPECT_TRUE(grabbed(graphs.Picture1()) == drawn)
      << "the drawing behind the progress window differs from the handler's";
}

void RandomSession::expectNothingChanged(const Scene &before, std::int64_t lines) {
  EXPECT_TRUE(SameRecord(before.record, AnalysisState, FieldCheck::LeftOut));
  EXPECT_EQ(windowState(), before.window);
  // A drawing cancelled halfway must not have handed over even its first lines, so the count has
  // to be zero and not merely small.
  EXPECT_EQ(lines, 0) << "lines reached the graph window";
  expectGraphWindowAsBefore(before, true);
}

void RandomSession::expectGraphWindowAsBefore(const Scene &before, bool readOutToo) {
  Form2 *graphs = graphWindow();
  if (!before.graphsExisted) {
    EXPECT_EQ(graphs, nullptr) << "a graph window appeared";
    return;
  }
  // Stops here if the window is another one or gone, before the pointer is used below.
  ASSERT_EQ(graphs, before.graphs.data()) << "the graph window was closed or replaced";
  EXPECT_EQ(graphs->isVisible(), before.graphsVisible);
  if (readOutToo) {
    EXPECT_EQ(selectionOf(*graphs), before.selected);
    EXPECT_EQ(graphs->Picture1().toolTip(), before.toolTip);
  }
  if (!before.drawing.isNull()) {
    EXPECT_TRUE(grabbed(graphs->Picture1()) == before.drawing) << "the drawing changed";
  }
}

// Every action of a seeded sequence through both windows keeps what the user may rely on: a
// refused or cancelled command changes nothing, a completed one leaves the literal analysis of
// what the fields hold, one command shows one message at most, no line with an end that is not
// finite is drawn, and the read-out follows the pointer.
TEST_F(RandomSession, EveryActionKeepsWhatTheUserReliesOn) {
  const std::uint64_t seed = numberFromEnvironment("SPETTRO_SESSION_SEED", DefaultSeed);
  const std::uint64_t actions = numberFromEnvironment("SPETTRO_SESSION_ACTIONS", DefaultActions);
  const bool verbose = numberFromEnvironment("SPETTRO_SESSION_VERBOSE", 0) != 0;
  std::cout << "Session of " << actions << " actions, seed " << seed
            << " (replay with SPETTRO_SESSION_SEED=" << seed << ")" << std::endl;

  for (std::uint64_t index = 0; index < actions; ++index) {
    const Action action = nextAction();
    const std::string described = session::describe(action);
    // The line is flushed before the action runs, so that after a crash the last line written
    // names the action that caused it.
    if (verbose) std::cout << index << ": " << described << std::endl;
    // Adds the seed, the index and the action to every failure reported during this turn, also to
    // those that the watch reports from inside an event.
    SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(index) + ": " +
                 described);
    // Must be taken before perform, since the later checks compare against it.
    const Scene before = sceneNow(action);
    try {
      perform(action);
    } catch (const std::exception &error) {
      // Out of an event handler: the program would have ended here.
      ADD_FAILURE() << "the action threw: " << error.what();
      return;
    }
    expectAfter(action, before);
    // The first action that breaks something is the one to replay.
    if (HasFailure()) return;
  }

  const Tally &t = m_tally;
  std::cout << "Computed " << t.computed << ", graphs drawn " << t.graphed
            << ", refused by the field check " << t.refusedByTheCheck << ", by a limit "
            << t.refusedByALimit << ", cancelled " << t.cancelled << ", finished behind progress "
            << t.finishedBehindProgress << ", moves read " << t.movesRead << std::endl;
  // A short session may miss a road by chance. Cancelled commands and those finished behind the
  // progress window are printed above but not demanded, as they also depend on the timing of the
  // run.
  if (actions < DefaultActions) return;
  EXPECT_GT(t.computed, 0);
  EXPECT_GT(t.graphed, 0);
  EXPECT_GT(t.refusedByTheCheck, 0);
  EXPECT_GT(t.refusedByALimit, 0);
  EXPECT_GT(t.movesRead, 0);
}

}  // namespace
