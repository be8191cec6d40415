#pragma once

#include "base/convert/convertertobase.h"

#include <memory>

namespace Report {
class ReportPdfOut;
}

// Tables as one PDF file through the report engine: each table becomes a
// report document of its own, laid out into one writer after an optional
// cover page, with an outline entry per document. Nothing goes into the text
// blocks; Converti saves the finished PDF to the device.
class ConverterToPdf : public ConverterToBase
{
public:
    explicit ConverterToPdf(const ConvertTo_Parametri &parametri);
    ~ConverterToPdf() override;

    // False when the layout fails or is cancelled.
    bool ImpostaPagina(Report::DocumentNode *documento, const Report::CssStyleSheet *stile) override;
    // False when the report cannot be built or its layout fails or is cancelled.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override;
    // Saves the PDF; the writer's notes go to the message list in any case.
    bool Converti(QIODevice &device, KorCartella *cartella) override;
    bool IniziaGruppo(const QString &titolo) override;
    bool ChiudiGruppo() override;
    QString GetTestoErrore() const override;

    // The document title of a table: header or name, " [period]" when the
    // table has a period text.
    static QString TitoloTabella(const KDTabDati *tabella);

private:
    void CreaCopertina();
    bool Stampa(Report::DocumentNode *documento, Report::CssStyleSheet *stile, bool orizzontale);

    std::unique_ptr<Report::ReportPdfOut> m_out;
};

// Registers the PDF writer for its format code; called at program start.
void RegistraConvertitorePdf();
