// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/command_failures.h"

#include <new>

namespace entry {

std::u16string_view failureMessageOf(const std::exception_ptr &raised) {
  try {
    std::rethrow_exception(raised);
  } catch (const std::bad_alloc &) {
    return u"Memoria insufficiente per questo calcolo: riduci il numero di campioni o di "
           u"armoniche";
  } catch (...) {
    return u"Il calcolo non è stato completato per un errore interno";
  }
}

}  // namespace entry
