#pragma once

#include "base/convert/convertertobase.h"

// Rows of a table view as a plain LaTeX document of class "report": one
// tabular per table, a left-aligned column per exported column, an optional
// header row of XML field names.
class ConvToLatex : public ConverterToBase
{
public:
    explicit ConvToLatex(const ConvertTo_Parametri &parametri);

    bool ScriviInizio(QTextStream &stream, KorCartella *cartella) override;
    bool ScriviFine(QTextStream &stream) override;
    // False only without a table.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;

    // The text with the LaTeX special characters escaped; the commands that
    // stand for a tab and a line feed are closed with "{}", so that a letter
    // after them does not lengthen their name.
    static QString TestoLatex(const QString &testo);
};
