#pragma once

#include "base/convert/convertertobase.h"

// Delimited text: one line per row, the entries of a view's columns
// separated by tab (Text), comma (Ascii) or semicolon (Csv).
class ConverterToTxt : public ConverterToBase
{
public:
    // The format is a DefStrutDatiExport text format.
    ConverterToTxt(const ConvertTo_Parametri &parametri, int formato);

    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;

    // An entry holding the separator, a quote or a line break is enclosed in quotes, every
    // quote inside doubled; any other entry stays bare.
    static void ScriviVoce(QString &riga, const QString &testo, QChar separatore);

private:
    int m_formato;
};
