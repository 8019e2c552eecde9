// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/system_error_text.h"

#include <QCoreApplication>
#include <cerrno>

namespace platform {

// Picks a phrase by errno value and looks it up in the "platform" context at each call, so the
// text follows the translators installed at that moment. Without a matching translation, Qt hands
// back the Italian source itself. Values outside the cases, 0 included, fall to the numbered
// phrase.
QString systemErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return QCoreApplication::translate("platform", "file o cartella inesistente");
    case ENOTDIR:
      return QCoreApplication::translate("platform", "una parte del percorso non è una cartella");
    case EISDIR:
      return QCoreApplication::translate("platform", "il nome è quello di una cartella");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("platform", "permesso negato");
    case EROFS:
      return QCoreApplication::translate("platform", "il disco è in sola lettura");
    case ENOSPC:
      return QCoreApplication::translate("platform", "spazio esaurito sul disco");
    case EDQUOT:
      return QCoreApplication::translate("platform", "quota del disco esaurita");
    case EFBIG:
      return QCoreApplication::translate("platform", "file troppo grande");
    case ENAMETOOLONG:
      return QCoreApplication::translate("platform", "nome del file troppo lungo");
    case ELOOP:
      return QCoreApplication::translate("platform", "troppi collegamenti simbolici nel percorso");
    case EIO:
      return QCoreApplication::translate("platform", "errore di lettura o scrittura sul disco");
    // EMFILE is the process's own limit on open files and ENFILE the whole system's; the shared
    // phrase does not tell them apart.
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("platform", "troppi file aperti");
    case ENOMEM:
      return QCoreApplication::translate("platform", "memoria insufficiente");
    // ETXTBSY concerns a program file that is being run.
    case EBUSY:
    case ETXTBSY:
      return QCoreApplication::translate("platform", "file in uso");
    case ECANCELED:
      return QCoreApplication::translate("platform", "operazione annullata");
    default:
      // The number goes in after the lookup, so one translation that keeps %1 serves for any
      // value: 71 gives "errore di sistema n. 71".
      return QCoreApplication::translate("platform", "errore di sistema n. %1").arg(errorNumber);
  }
}

}  // namespace platform
