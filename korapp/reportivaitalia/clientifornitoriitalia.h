#pragma once

#include "korapp/reportivaitalia/reportivaitalia.h"

#include <QMap>
#include <QString>

namespace Report {
class DocumentNode;
class CssStyleSheet;
} // namespace Report

// The summary of VAT rates per customer and per supplier: under each name,
// one line per VAT code with its taxable amount and VAT, then a total line.
// Customers first, a page break, then suppliers.
class ClientiFornitoriItalia_Dettaglio : public ReportIvaItalia
{
public:
    ClientiFornitoriItalia_Dettaglio(ContDoppia *applicazione,
                                     const QSharedPointer<DatiContribuente> &datiContribuente,
                                     ReportIvaItalia_Parametri *parametri);

    // The selection of tipoElenco ("C" or "F") into righeRegistro and
    // nominativi.
    void PreparaDati() override;
    bool Crea(Report::DocumentNode *documento,
              Report::CssStyleSheet *stili,
              const QMarginsF &marginiStampante) override;
    bool CreaConMarginiDefault(Report::DocumentNode *documento,
                               Report::CssStyleSheet *stili) override;

    void StampaClienti(Report::DocumentNode *documento);
    void StampaFornitori(Report::DocumentNode *documento);
    // The table of tipoElenco; nothing for another type.
    void StampaTabella(Report::DocumentNode *documento);

    const QMap<QString, QString> &Nominativi() const { return nominativi; }
    const RigaList &Righe() const { return righeRegistro; }
    void SetTipoElenco(const QString &tipo) { tipoElenco = tipo; }

private:
    QMap<QString, QString> nominativi; // account -> customer header
    QString tipoElenco;
};

// The list of customers and of suppliers: one line per counterparty with a
// progressive number, VAT number, fiscal code and ten amounts, then the
// grand total.
class ClientiFornitoriItalia_Totali : public ReportIvaItalia
{
public:
    ClientiFornitoriItalia_Totali(ContDoppia *applicazione,
                                  const QSharedPointer<DatiContribuente> &datiContribuente,
                                  ReportIvaItalia_Parametri *parametri);

    bool Crea(Report::DocumentNode *documento,
              Report::CssStyleSheet *stili,
              const QMarginsF &marginiStampante) override;
    bool CreaConMarginiDefault(Report::DocumentNode *documento,
                               Report::CssStyleSheet *stili) override;

    void StampaClienti(Report::DocumentNode *documento);
    void StampaFornitori(Report::DocumentNode *documento);
    // The table of the list type ("C" or "F"); nothing for another type.
    void StampaTabella(Report::DocumentNode *documento, const QString &tipo);
    // The selected and grouped rows of the list type into righeRegistro.
    void SelezionaRighe(const QString &tipo);

    const RigaList &Righe() const { return righeRegistro; }
};
