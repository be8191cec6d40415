#pragma once

#include "base/table/rigalist.h"
#include "korapp/reportivaitalia/giornaleitalia.h"
#include "system/contcampo.h"

#include <QMarginsF>
#include <QSharedPointer>
#include <QString>

class CArrotonda;
class ContDoppia;
class DatiContribuente;
class ReportIvaItalia_Parametri;

namespace Report {
class CssStyleSheet;
class DocumentNode;
class TableCellNode;
class TableRowNode;
} // namespace Report

// The base of the Italian VAT reports: the document, the taxpayer data, the
// parameters and the Italian VAT journal, the page frame every page carries
// (style, page numbers with the years of the period, taxpayer heading, print
// date) and the amount cell of their tables. Held by value by the report
// creators, hence no virtual destructor.
class ReportIvaItalia
{
public:
    ReportIvaItalia(ContDoppia *applicazione,
                    const QSharedPointer<DatiContribuente> &datiContribuente,
                    ReportIvaItalia_Parametri *parametri);
    ~ReportIvaItalia();
    ReportIvaItalia(const ReportIvaItalia &) = delete;
    ReportIvaItalia &operator=(const ReportIvaItalia &) = delete;

    virtual void PreparaDati() {}
    // The final-print style when stampaDefinitiva is set, else the normal one.
    virtual void ImpostaStile(Report::CssStyleSheet *stili, ContCampo margini);
    // Nothing without taxpayer data.
    virtual void AggiungiIntestazionePagina(Report::DocumentNode *documento);
    // Only with visualizzaDataOra.
    virtual void AggiungiDataOra(Report::DocumentNode *documento);
    virtual void Completa() {}
    // The printer's unprintable margins in points.
    virtual bool Crea(Report::DocumentNode *documento,
                      Report::CssStyleSheet *stili,
                      const QMarginsF &marginiStampante);
    virtual bool CreaConMarginiDefault(Report::DocumentNode *documento,
                                       Report::CssStyleSheet *stili);

    // An amount cell (internal number text) appended to the row: the local
    // form with the class "negative" below zero, or the zero with "zero".
    Report::TableCellNode *AggiungiCellaImporto(Report::TableRowNode *riga, const QString &importo);
    // "0" with the rounding's decimals, in the local form ("0,00").
    static void GetTestoZero(QString &testo, const CArrotonda &arrotonda);

protected:
    ContDoppia *applicazione;
    QSharedPointer<DatiContribuente> datiContribuente;
    GiornaleItalia giornale;
    ReportIvaItalia_Parametri *parametri;
    RigaList righeRegistro;
};
