// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Work too long to run inside an event handler: it runs on a worker thread while an
// application-modal progress window, captioned with the program's title, shows how far it has
// come and offers "Annulla". The windows take no input meanwhile, so no handler sees what the
// work has half made.
struct LongWork {
  // Runs on the worker thread. It reads percentDone's source and stops soon after
  // requestCancel, by returning or throwing.
  std::function<void()> run;
  // From 0 to 100; called on the user-interface thread while run goes on.
  std::function<int()> percentDone;
  // Called on the user-interface thread when the user cancels.
  std::function<void()> requestCancel;
  // A window whose closing, by whatever means, cancels the work as "Annulla" does: the work is
  // for it. None when nullptr.
  QWidget *cancelledByClosing = nullptr;
};

// Returns once the work has ended: true when it ran to its end, false when the user cancelled
// it or closed its window meanwhile. An exception that the work throws is thrown again here,
// after the window has closed.
bool runBehindProgressWindow(const LongWork &work, QWidget *parent = nullptr);

}  // namespace platform
