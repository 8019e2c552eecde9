// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/parameter_fields.h"

#include <QCoreApplication>

namespace entry {

namespace {

// The phrases of Text12 and Text3 end with a space, and their messages keep it.
constexpr ParameterField fields[] = {
    {"Text7", QT_TRANSLATE_NOOP("entry", "l'ampiezza dell'impulso Vmax")},
    {"Text12", QT_TRANSLATE_NOOP("entry", "la frequenza del segnale f ")},
    {"Text13", QT_TRANSLATE_NOOP("entry", "il numero di campioni")},
    {"Text3", QT_TRANSLATE_NOOP("entry", "il numero delle armoniche dello spettro visualizzate ")},
    {"Text1", QT_TRANSLATE_NOOP("entry", "il duty cycle")},
    {"Text8", QT_TRANSLATE_NOOP("entry", "il numero di periodi di s(t) visualizzati")},
    {"Text2",
     QT_TRANSLATE_NOOP("entry", "il numero della armonica di cui si vuole calcolare il modulo")},
};

}  // namespace

// The order decides which message the user sees first and which fields a command examines:
// first(6) drops only Text2, so a field added or moved here changes the graphs command too.
std::span<const ParameterField> parameterFields() { return fields; }

namespace {

// Translated at each call, not when the table is built, so a message follows the language in use.
// The context must be the one that the table marks its phrases with.
QString phraseOf(const ParameterField &field) {
  return QCoreApplication::translate("entry", field.phrase);
}

}  // namespace

// The %1 lets a translation put the phrase where its grammar needs it. For Text1 the source text
// gives "Hai dimenticato di scrivere il duty cycle".
std::u16string missingMessage(const ParameterField &field) {
  return QCoreApplication::translate("entry", "Hai dimenticato di scrivere %1")
      .arg(phraseOf(field))
      .toStdU16String();
}

// The phrase is translated first, then set into the translated sentence.
std::u16string invalidMessage(const ParameterField &field) {
  return QCoreApplication::translate(
             "entry",
             "Errore di inserimento dati per %1. Puoi scrivere soltanto numeri razionali con il "
             "punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , "
             "5E3")
      .arg(phraseOf(field))
      .toStdU16String();
}

}  // namespace entry
