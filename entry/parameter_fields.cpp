// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Spettro developers
#include "entry/parameter_fields.h"

namespace entry {

namespace {

// The phrases of Text12 and Text3 end with a space, and their messages keep it.
constexpr ParameterField fields[] = {
    {"Text7", u"l'ampiezza dell'impulso Vmax"},
    {"Text12", u"la frequenza del segnale f "},
    {"Text13", u"il numero di campioni"},
    {"Text3", u"il numero delle armoniche dello spettro visualizzate "},
    {"Text1", u"il duty cycle"},
    {"Text8", u"il numero di periodi di s(t) visualizzati"},
    {"Text2", u"il numero della armonica di cui si vuole calcolare il modulo"},
};

}  // namespace

std::span<const ParameterField> parameterFields() { return fields; }

std::u16string missingMessage(const ParameterField &field) {
  return u"Hai dimenticato di scrivere " + std::u16string(field.phrase);
}

std::u16string invalidMessage(const ParameterField &field) {
  return u"Errore di inserimento dati per " + std::u16string(field.phrase) +
         u". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
         u"anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
}

}  // namespace entry
