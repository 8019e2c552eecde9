// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "platform/system_error_text.h"

#include <cerrno>

namespace platform {

QString systemErrorText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return QStringLiteral("file o cartella inesistente");
    case ENOTDIR:
      return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR:
      return QStringLiteral("il nome è quello di una cartella");
    case EACCES:
    case EPERM:
      return QStringLiteral("permesso negato");
    case EROFS:
      return QStringLiteral("il disco è in sola lettura");
    case ENOSPC:
      return QStringLiteral("spazio esaurito sul disco");
    case EDQUOT:
      return QStringLiteral("quota del disco esaurita");
    case EFBIG:
      return QStringLiteral("file troppo grande");
    case ENAMETOOLONG:
      return QStringLiteral("nome del file troppo lungo");
    case ELOOP:
      return QStringLiteral("troppi collegamenti simbolici nel percorso");
    case EIO:
      return QStringLiteral("errore di lettura o scrittura sul disco");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("troppi file aperti");
    case ENOMEM:
      return QStringLiteral("memoria insufficiente");
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("file in uso");
    case ECANCELED:
      return QStringLiteral("operazione annullata");
    default:
      return QStringLiteral("errore di sistema n. %1").arg(errorNumber);
  }
}

}  // namespace platform
