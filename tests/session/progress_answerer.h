// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What a progress window showed.
struct SeenProgressWindow {
  QString title;
  QString text;
  QString button;
  bool cancelled = false;
};

// Answers every progress window that becomes the active modal widget while it lives, as a user
// would: lets it run to its end, or clicks its "Annulla" after the delay in milliseconds that
// cancelAfter gives, so that a session never waits on one by hand.
class ProgressAnswerer final : public QObject {
 public:
  explicit ProgressAnswerer(std::function<std::optional<int>()> cancelAfter)
      : m_cancelAfter(std::move(cancelAfter)) {
    connect(&m_poll, &QTimer::timeout, this, &ProgressAnswerer::poll);
    m_poll.start(5);
  }
  Q_DISABLE_COPY_MOVE(ProgressAnswerer)

  // The windows seen since the last call, in the order they came.
  std::vector<SeenProgressWindow> takeSeen() { return std::exchange(m_seen, {}); }

 private:
  void poll() {
    auto *window = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
    if (!window || window == m_answered) return;
    m_answered = window;
    auto *label = window->findChild<QLabel *>();
    auto *button = window->findChild<QPushButton *>();
    m_seen.push_back({.title = window->windowTitle(),
                      .text = label ? label->text() : QString(),
                      .button = button ? button->text() : QString()});
    const std::optional<int> delay = m_cancelAfter();
    if (!delay || !button) return;
    // A window that closes first takes the timer with it: the work then ran to its end.
    QTimer::singleShot(*delay, button, [this, button, seen = m_seen.size() - 1] {
      m_seen[seen].cancelled = true;
      QTest::mouseClick(button, Qt::LeftButton);
    });
  }

  std::function<std::optional<int>()> m_cancelAfter;
  QTimer m_poll;
  QPointer<QProgressDialog> m_answered;
  std::vector<SeenProgressWindow> m_seen;
};
