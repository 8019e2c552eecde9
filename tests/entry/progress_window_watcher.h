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
#include <vector>

// What a progress window showed.
struct ShownProgressWindow {
  QString title;
  QString text;
  QString button;
  bool applicationModal = false;
};

// Reads every progress window that opens while it lives; lets the work run to its end, or
// presses "Annulla" as soon as the window runs modal.
class ProgressWindowWatcher final : public QObject {
 public:
  enum class Answer { LetItFinish, Cancel };

  explicit ProgressWindowWatcher(Answer answer) : m_answer(answer) {
    QApplication::instance()->installEventFilter(this);
  }
  ~ProgressWindowWatcher() override { QApplication::instance()->removeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(ProgressWindowWatcher)

  const std::vector<ShownProgressWindow> &shown() const { return m_shown; }

 private:
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *window = qobject_cast<QProgressDialog *>(watched);
    if (!window || event->type() != QEvent::Show) return false;
    const auto *button = window->findChild<QAbstractButton *>();
    m_shown.push_back({.title = window->windowTitle(),
                       .text = window->labelText(),
                       .button = button ? button->text() : QString(),
                       .applicationModal = window->windowModality() == Qt::ApplicationModal});
    if (m_answer == Answer::Cancel) {
      QTimer::singleShot(0, window, [window = QPointer<QProgressDialog>(window)] {
        if (!window) return;
        if (auto *cancel = window->findChild<QAbstractButton *>()) cancel->click();
      });
    }
    return false;
  }

  Answer m_answer;
  std::vector<ShownProgressWindow> m_shown;
};
