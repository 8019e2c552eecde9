// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <typeindex>
#include <typeinfo>

namespace platform {

// The windows that the program opens on request, at most one of each kind: a window is made on
// first use, given back while it is open, and forgotten when the user closes it, with Escape or
// otherwise, which deletes it. A kind is a class of window, made with no arguments.
class RequestedWindows final {
 public:
  RequestedWindows() = default;
  Q_DISABLE_COPY_MOVE(RequestedWindows)

  // The one that the program's actions open their windows through.
  static RequestedWindows &program();

  // The window of this kind open now, or null.
  template <typename Window>
  Window *find() const {
    return static_cast<Window *>(found(typeid(Window)));
  }

  // The window of this kind open now, made hidden and top-level when there is none.
  template <typename Window>
  Window &window() {
    if (Window *open = find<Window>()) return *open;
    auto *made = new Window;
    keep(typeid(Window), made);
    return *made;
  }

 private:
  QWidget *found(std::type_index kind) const;
  void keep(std::type_index kind, QWidget *window);

  // Cleared by Qt when a window is deleted.
  std::map<std::type_index, QPointer<QWidget>> m_windows;
};

// Shows the window and brings it in front, as the user asked to see it from opener; a window
// that opens now stands beside the opener (see placeBeside).
void showInFront(QWidget &window, const QWidget &opener);

}  // namespace platform
