// Feeds arbitrary text to the typed-number formula of number cells. A formula
// that computes gives a value whose internal text reads back to it; digits
// with separators that read as one local number compute to that number.
#include "base/table/espressionenumerica.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InitSystemGlobals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    CDecimal risultato(7);
    const bool calcolato = EspressioneNumerica::Calcola(testo, risultato);
    if (!calcolato && risultato != CDecimal(7))
        __builtin_trap();
    if (calcolato) {
        const QString interno = EspressioneNumerica::TestoInterno(risultato);
        if (CDecimal(interno.isEmpty() ? QStringLiteral("0") : interno) != risultato)
            __builtin_trap();
    }
    // The number reader takes any lone punctuation mark for the decimal point
    // ("/3" is 0.3, "1@5" is 1.5) where a formula sees an operator or nothing,
    // so only digits with the usual separators must compute to their number.
    static const QString kCaratteri = QStringLiteral("0123456789.,'");
    bool semplice = true;
    for (const QChar c : testo)
        semplice = semplice && kCaratteri.contains(c);
    if (semplice && EspressioneNumerica::IsNumeroLocale(testo)
        && (!calcolato || risultato != CDecimal(CStringNumero::ConvLocalToSNum(testo))))
        __builtin_trap();
    return 0;
}
