// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// What a progress window showed.
struct ShownProgressWindow {
  QString title;
  QString text;
  QString button;
  bool applicationModal = false;
};

// Reads every progress window that opens while it lives; lets the work run to its end, presses
// "Annulla", or closes the window that the progress window stands over, as soon as the window
// runs modal.
class ProgressWindowWatcher final : public QObject {
 public:
  enum class Answer { LetItFinish, Cancel, CloseItsParent };

  explicit ProgressWindowWatcher(Answer answer) : m_answer(answer) {
    QApplication::instance()->installEventFilter(this);
  }
  ~ProgressWindowWatcher() override { QApplication::instance()->removeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(ProgressWindowWatcher)

  const std::vector<ShownProgressWindow> &shown() const { return m_shown; }
  // Set just before the answer is given: work that waits for it, in RunOptions::afterWork, is
  // answered however short it is.
  bool answered() const { return m_answered.load(); }
  // afterWork that waits for the answer.
  std::function<void()> waitForTheAnswer() const {
    return [this] {
      while (!answered()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
  }

 private:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = qobject_cast<QProgressDialog *>(watched);
    if (!window || event->type() != QEvent::Show) return false;
    const auto *button = window->findChild<QAbstractButton *>();
    m_shown.push_back({.title = window->windowTitle(),
                       .text = window->labelText(),
                       .button = button ? button->text() : QString(),
                       .applicationModal = window->windowModality() == Qt::ApplicationModal});
    QTimer::singleShot(0, window, [this, window = QPointer<QProgressDialog>(window)] {
      if (!window) return;
      m_answered.store(true);
      if (m_answer == Answer::Cancel) {
        if (auto *cancel = window->findChild<QAbstractButton *>()) cancel->click();
      } else if (m_answer == Answer::CloseItsParent) {
        if (QWidget *parent = window->parentWidget()) parent->window()->close();
      }
    });
    return false;
  }

  Answer m_answer;
  std::vector<ShownProgressWindow> m_shown;
  std::atomic<bool> m_answered = false;
};
