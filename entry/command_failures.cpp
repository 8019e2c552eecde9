// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/command_failures.h"

#include <QCoreApplication>
#include <new>

namespace entry {

std::u16string failureMessageOf(const std::exception_ptr &raised) {
  const char *message = nullptr;
  try {
    // Throwing again lets the catch clauses tell the type; raised must not be null, as
    // rethrow_exception requires.
    std::rethrow_exception(raised);
  } catch (const std::bad_alloc &) {
    // The macro only marks the text for the translation files; the lookup comes at the end, under
    // the same context.
    message = QT_TRANSLATE_NOOP(
        "entry",
        "Memoria insufficiente per questo calcolo: riduci il numero di campioni o di armoniche");
  } catch (...) {
    message = QT_TRANSLATE_NOOP("entry", "Il calcolo non è stato completato per un errore interno");
  }
  return QCoreApplication::translate("entry", message).toStdU16String();
}

}  // namespace entry
