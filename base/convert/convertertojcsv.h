#pragma once

#include "base/convert/convertertobase.h"

// JCsv: every line one compact JSON value, lines ended by CR LF. A fixed
// header line and the optional file-information line, then per table its id,
// its column names, the optional column definitions and one array per row.
class ConverterToJCsv : public ConverterToBase
{
public:
    explicit ConverterToJCsv(const ConvertTo_Parametri &parametri);
    ~ConverterToJCsv() override;

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    // False only without a table.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    // The start depends on no table: a table alone is streamed to the device.
    bool ConvertiTabella(QIODevice &device,
                         KorCartella *cartella,
                         KDTabDati *tabella,
                         int vista) override;

    // XML name, "_" property 1, "_" property 10.
    static QString IdTabella(const KDTabDati *tabella);
    // The JSON number of a stored decimal text: its own digits, trailing
    // fractional zeros cut; 0 for an empty or unreadable text.
    static QString NumeroJson(const QString &valore);
};
