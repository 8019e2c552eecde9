// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/window_placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <initializer_list>

namespace platform {

namespace {

// The start of a length laid along an area, moved as little as it takes to lie inside it.
int within(int start, int length, int areaStart, int areaLength) {
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// What the window system's frame adds around the window's client area. Before it has framed
// the window, the frame of the other window given, as windows are framed alike.
QMargins frameMarginsOf(QWidget &window, const QWidget *framedAlike) {
  // Some window systems know the frame of a window as soon as it is made.
  window.winId();
  for (const QWidget *framed : {static_cast<const QWidget *>(&window), framedAlike}) {
    if (!framed || !framed->windowHandle()) continue;
    if (const QMargins margins = framed->windowHandle()->frameMargins(); !margins.isNull()) {
      return margins;
    }
  }
  return {};
}

void setFrame(QWidget &window, const QRect &frame, const QMargins &margins) {
  window.resize(frame.size().shrunkBy(margins));
  window.move(frame.topLeft());
}

}  // namespace

QRect besideOpener(const QRect &opener, QSize size, const QRect &available) {
  size = size.boundedTo(available.size());
  const int level = within(opener.top(), size.height(), available.top(), available.height());
  const int aligned = within(opener.left(), size.width(), available.left(), available.width());
  for (const QPoint corner :
       {QPoint(opener.right() + 1, level), QPoint(opener.left() - size.width(), level),
        QPoint(aligned, opener.bottom() + 1), QPoint(aligned, opener.top() - size.height())}) {
    if (const QRect beside(corner, size); available.contains(beside)) return beside;
  }
  const bool roomierOnTheRight =
      available.right() - opener.right() >= opener.left() - available.left();
  return {
      QPoint(roomierOnTheRight ? available.right() + 1 - size.width() : available.left(), level),
      size};
}

std::optional<QRect> fittedInto(QSize size, const QRect &available) {
  if (size.width() <= available.width() && size.height() <= available.height()) {
    return std::nullopt;
  }
  return QRect(available.topLeft(), size.boundedTo(available.size()));
}

void fitToScreen(QWidget &window) {
  const QScreen *screen = window.screen();
  if (!screen) return;
  const QMargins margins = frameMarginsOf(window, QApplication::activeWindow());
  if (const auto fitted = fittedInto(window.size().grownBy(margins), screen->availableGeometry())) {
    setFrame(window, *fitted, margins);
  }
}

void placeBeside(QWidget &window, const QWidget &opener) {
  const QWidget &openerWindow = *opener.window();
  if (!openerWindow.isVisible()) {
    fitToScreen(window);
    return;
  }
  const QMargins margins = frameMarginsOf(window, &openerWindow);
  setFrame(window,
           besideOpener(openerWindow.frameGeometry(), window.size().grownBy(margins),
                        openerWindow.screen()->availableGeometry()),
           margins);
}

}  // namespace platform
