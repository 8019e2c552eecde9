// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/long_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>
#include <utility>

#include "platform/message_box.h"

namespace platform {

namespace {

// Often enough for the percentage to move smoothly, rarely enough to cost nothing.
constexpr int kRefreshMilliseconds = 50;

// Tells when a window closes; the window may be deleted at any moment after.
class CloseWatch final : public QObject {
 public:
  CloseWatch(QWidget *window, std::function<void()> closed) : m_closed(std::move(closed)) {
    if (window) window->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Close) m_closed();
    return QObject::eventFilter(watched, event);
  }

  std::function<void()> m_closed;
};

}  // namespace

bool runBehindProgressWindow(const LongWork &work, QWidget *parent) {
  // On the heap: closing parent, which may delete it, deletes its children too.
  const QPointer<QProgressDialog> window =
      new QProgressDialog(QCoreApplication::translate("platform", "Calcolo in corso..."),
                          QCoreApplication::translate("platform", "Annulla"), 0, 100, parent);
  window->setWindowTitle(applicationTitle());
  window->setWindowModality(Qt::ApplicationModal);
  window->setMinimumDuration(0);
  window->setAutoClose(false);
  window->setAutoReset(false);
  window->setValue(0);

  QEventLoop loop;
  std::exception_ptr failure;
  std::atomic<bool> ended = false;
  std::jthread worker([&] {
    try {
      work.run();
    } catch (...) {
      failure = std::current_exception();
    }
    ended.store(true);
    // By name: a functor's slot object would be freed on this thread while the loop's thread
    // may still be calling it, which ThreadSanitizer cannot see is ordered inside Qt.
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });

  QTimer refresh;
  bool cancelled = false;
  const auto cancel = [&] {
    if (cancelled) return;
    cancelled = true;
    // Once cancelled, the window hides; a later value would show it again.
    refresh.stop();
    work.requestCancel();
    // The window hides when cancelled; waiting here for the work to stop keeps every handler
    // from running before it has.
    worker.join();
    loop.quit();
  };
  QObject::connect(window, &QProgressDialog::canceled, &loop, cancel);
  // A window closed while the work runs cancels it even when it is about to end: nothing may
  // touch that window afterwards.
  const CloseWatch closeWatch(work.cancelledByClosing, cancel);
  QObject::connect(&refresh, &QTimer::timeout, window,
                   [&work, shown = window.data()] { shown->setValue(work.percentDone()); });
  refresh.start(kRefreshMilliseconds);

  window->show();
  loop.exec();
  // The application may end every event loop while the work goes on: it is then cancelled too.
  if (!ended.load()) cancel();
  if (worker.joinable()) worker.join();
  refresh.stop();
  delete window.data();
  if (failure) std::rethrow_exception(failure);
  return !cancelled;
}

}  // namespace platform
