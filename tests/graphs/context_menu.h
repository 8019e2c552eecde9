// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <ostream>
#include <vector>

// An item of a context menu as the user sees it.
struct MenuItem {
  QString text;  // empty for a separator
  bool separator = false;
  QKeySequence shortcut;
  bool checkable = false;
  bool checked = false;

  bool operator==(const MenuItem &) const = default;
};

inline void PrintTo(const MenuItem &item, std::ostream *out) {
  if (item.separator) {
    *out << "separator";
    return;
  }
  *out << '"' << item.text.toStdString() << "\" " << item.shortcut.toString().toStdString()
       << (item.checkable ? (item.checked ? " checked" : " unchecked") : "");
}

// Presses the right button at a point of the control, through the window system as a user's
// press arrives, and gives the items of the context menu that opens; whileOpen may act on the
// menu, which is closed afterwards if still open. No items when no menu opened.
inline std::vector<MenuItem> rightPressMenu(QWidget &control, QPoint at,
                                            const std::function<void(QMenu &)> &whileOpen = {}) {
  std::vector<MenuItem> items;
  QTimer::singleShot(0, [&items, whileOpen] {
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) return;
    for (const QAction *action : menu->actions()) {
      if (!action->isVisible()) continue;
      items.push_back({action->isSeparator() ? QString() : action->text(), action->isSeparator(),
                       action->shortcut(), action->isCheckable(), action->isChecked()});
    }
    if (whileOpen) whileOpen(*menu);
    if (menu) menu->close();
  });
  QWidget &window = *control.window();
  QTest::mousePress(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                    control.mapTo(&window, at));
  QTest::mouseRelease(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      control.mapTo(&window, at));
  // A press that opened no menu leaves the timer to run here.
  QCoreApplication::processEvents();
  return items;
}

// Clicks the menu's item of that text.
inline void clickItem(QMenu &menu, const QString &text) {
  for (QAction *action : menu.actions()) {
    if (action->text() == text) {
      QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                        menu.actionGeometry(action).center());
      return;
    }
  }
}
