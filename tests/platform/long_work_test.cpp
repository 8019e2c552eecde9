// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/long_work.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "qstring_printer.h"

namespace {

using namespace std::chrono_literals;

// Work that counts to a limit in small steps, or until it is asked to stop.
struct CountingWork {
  // Atomic, like the stop flag, because the work counts on one thread while the window's side
  // reads the count and asks for the stop.
  std::atomic<int> done{0};
  std::atomic<bool> stop{false};
  // Set before the work starts and not changed after; it must not be zero, since percentDone
  // divides by it.
  int limit = 0;

  // The three functions keep a pointer to this object, so it must outlive the call that runs them.
  platform::LongWork asLongWork() {
    return {.run =
                [this] {
                  // Tests the stop flag once a step, so a cancelled count ends at most one step
                  // after the request.
                  while (done < limit && !stop) {
                    std::this_thread::sleep_for(1ms);
                    ++done;
                  }
                },
            .percentDone = [this] { return done * 100 / limit; },
            .requestCancel = [this] { stop = true; }};
  }
};

// Calls whileOpen on the progress window once it shows at least the percentage.
void onceTheWindowShows(int percent, std::function<void(QProgressDialog &)> whileOpen) {
  // Polls from a timer because runBehindProgressWindow blocks its caller: the timer fires inside
  // the window's own event loop, so this must be called before the work is started.
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, percent, whileOpen = std::move(whileOpen)] {
    auto *window = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
    // A progress window that has been given no value yet reports -1, so even a percentage of 0
    // waits for the first one.
    if (!window || window->value() < percent) return;
    // Stopped before whileOpen runs, as that may process further events and must not be entered
    // twice.
    poll->stop();
    // The timer has no parent to free it, and it cannot be deleted outright inside its own signal.
    poll->deleteLater();
    whileOpen(*window);
  });
  poll->start(10);
}

TEST(LongWork, RunsToItsEndBehindAModalWindowThatShowsItsProgress) {
  CountingWork work;
  // At 1 ms or more a step, 400 steps last at least 0.4 s, time enough for the 10 ms poll to meet
  // the window. One percent is 4 steps.
  work.limit = 400;
  QString title, text, button;
  bool modal = false;
  // Copies what the window shows while it is open, for the checks after the call, when it is gone.
  // Waiting for 1 percent also proves that progress reaches the window.
  onceTheWindowShows(1, [&](QProgressDialog &window) {
    title = window.windowTitle();
    text = window.findChild<QLabel *>()->text();
    button = window.findChild<QAbstractButton *>()->text();
    modal = window.windowModality() == Qt::ApplicationModal && window.isVisible();
  });

  EXPECT_TRUE(platform::runBehindProgressWindow(work.asLongWork()));

  EXPECT_EQ(work.done, 400);
  EXPECT_EQ(title, QStringLiteral("Spettro Segnale"));
  EXPECT_EQ(text, QStringLiteral("Calcolo in corso..."));
  EXPECT_EQ(button, QStringLiteral("Annulla"));
  EXPECT_TRUE(modal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct CancelCase {
  const char *name;
  std::function<void(QProgressDialog &)> cancel;
};

class LongWorkCancelled : public testing::TestWithParam<CancelCase> {};

// Runs once for the button and once for closing the window; both must ask the work to stop, wait
// for it and return false.
TEST_P(LongWorkCancelled, StopsTheWorkBeforeReturning) {
  CountingWork work;
  // Would take over 16 minutes to count, so the call can only return soon if the cancel works. One
  // percent is 10,000 steps, hence the wait for 0 below.
  work.limit = 1'000'000;
  onceTheWindowShows(0, GetParam().cancel);

  EXPECT_FALSE(platform::runBehindProgressWindow(work.asLongWork()));

  EXPECT_TRUE(work.stop);
  const int stoppedAt = work.done;
  // Time for several more steps, so a count still running would differ from the one just read.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(work.done, stoppedAt) << "the work went on after the window closed";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    ByTheUser, LongWorkCancelled,
    testing::Values(
        CancelCase{"Annulla",
                   [](QProgressDialog &window) { window.findChild<QAbstractButton *>()->click(); }},
        CancelCase{"ClosingTheWindow", [](QProgressDialog &window) { window.close(); }}),
    [](const auto &row) { return std::string(row.param.name); });

// Presses "Annulla" as soon as a progress window shows, on a machine so busy that the window
// then takes longer to show than the window's refresh takes to come due.
class SlowToShowThenCancelled final : public QObject {
 public:
  // A filter on the application sees the events of all its widgets, so it meets the progress
  // window without being handed it.
  SlowToShowThenCancelled() { QApplication::instance()->installEventFilter(this); }
  ~SlowToShowThenCancelled() override { QApplication::instance()->removeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(SlowToShowThenCancelled)

  int shown = 0;

 private:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = qobject_cast<QProgressDialog *>(watched);
    if (!window || event->type() != QEvent::Show) return false;
    // Counts each showing but acts on the first alone, so that a second one is recorded and not
    // cancelled again.
    if (++shown == 1) {
      // Queued, so the click arrives from the event loop after the window has finished showing,
      // not in the middle of it.
      QMetaObject::invokeMethod(window->findChild<QAbstractButton *>(), "click",
                                Qt::QueuedConnection);
      // Holds up the thread of the window, so that a refresh falls due before the queued click is
      // handled.
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
};

// The window hides on "Annulla", and the work takes its time to stop: a refresh of the window
// that came due meanwhile must not show it again.
TEST(LongWork, ACancelledWindowDoesNotShowAgain) {
  std::atomic<bool> stop{false};
  const platform::LongWork slowToStop{.run =
                                          [&stop] {
                                            while (!stop) std::this_thread::sleep_for(1ms);
                                            // Keeps the call waiting after the window has hidden,
                                            // which gives a late refresh the chance to show it
                                            // again.
                                            std::this_thread::sleep_for(100ms);
                                          },
                                      .percentDone = [] { return 50; },
                                      .requestCancel = [&stop] { stop = true; }};
  const SlowToShowThenCancelled cancelling;

  EXPECT_FALSE(platform::runBehindProgressWindow(slowToStop));

  EXPECT_EQ(cancelling.shown, 1);
}

// Closing the parent deletes it, and its children with it, inside the window's own event loop.
TEST(LongWork, AParentClosedMeanwhileCancelsTheWorkAndTakesTheWindowWithIt) {
  // Allocated with new because closing deletes it; a widget on the stack would be destroyed twice.
  auto *parent = new QWidget;
  parent->setAttribute(Qt::WA_DeleteOnClose);
  parent->show();
  const QPointer<QWidget> watched(parent);
  CountingWork work;
  work.limit = 1'000'000;
  platform::LongWork closable = work.asLongWork();
  closable.cancelledByClosing = parent;
  onceTheWindowShows(0, [watched](QProgressDialog & /*window*/) {
    watched->close();
    // Closing only posts the deletion. Delivering it here destroys the parent while the call is
    // still running, rather than at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });

  EXPECT_FALSE(platform::runBehindProgressWindow(closable, parent));

  EXPECT_TRUE(watched.isNull());
  EXPECT_TRUE(work.stop);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The exception thrown inside run must come out of the call with its type, and the window must not
// stay behind.
TEST(LongWork, AFailureOfTheWorkReachesTheCaller) {
  const platform::LongWork failing{.run = [] { throw std::runtime_error("guasto"); },
                                   .percentDone = [] { return 0; },
                                   .requestCancel = [] {}};
  EXPECT_THROW(platform::runBehindProgressWindow(failing), std::runtime_error);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
