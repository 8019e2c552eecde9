#include "platform/long_work.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

#include "platform/message_box.h"

namespace platform {

namespace {

// Often enough for the percentage to move smoothly, rarely enough to cost nothing.
constexpr int kRefreshMilliseconds = 50;

}  // namespace

bool runBehindProgressWindow(const LongWork &work, QWidget *parent) {
  QProgressDialog window(QStringLiteral("Calcolo in corso..."), QStringLiteral("Annulla"), 0, 100,
                         parent);
  window.setWindowTitle(applicationTitle());
  window.setWindowModality(Qt::ApplicationModal);
  window.setMinimumDuration(0);
  window.setAutoClose(false);
  window.setAutoReset(false);
  window.setValue(0);

  QEventLoop loop;
  std::exception_ptr failure;
  std::jthread worker([&] {
    try {
      work.run();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });

  bool cancelled = false;
  QObject::connect(&window, &QProgressDialog::canceled, &loop, [&] {
    if (cancelled) return;
    cancelled = true;
    work.requestCancel();
    // The window hides when cancelled; waiting here for the work to stop keeps every handler
    // from running before it has.
    worker.join();
    loop.quit();
  });
  QTimer refresh;
  QObject::connect(&refresh, &QTimer::timeout, &window,
                   [&] { window.setValue(work.percentDone()); });
  refresh.start(kRefreshMilliseconds);

  window.show();
  loop.exec();
  if (worker.joinable()) worker.join();
  refresh.stop();
  window.hide();
  if (failure) std::rethrow_exception(failure);
  return !cancelled;
}

}  // namespace platform
