#pragma once

#include "base/convert/convertto_parametri.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class ContBase;

// The parameters of the export of a whole accounting file: the tables of the
// document and the derived tables and reports only an accounting file has
// (journal, VAT report, tables by periods, account cards, balance sheets),
// with the export's period, the VAT report settings and the period lengths.
// Stored as the element "ArchiviaOpzioniCB".
class ConvertTo_Parametri_ContaBase : public ConvertTo_Parametri
{
public:
    // Item ids of the derived contents.
    static constexpr int ID_ITEM_CONTI_PERIODI = 10001;
    static constexpr int ID_ITEM_CATEGORIE_PERIODI = 10002;
    static constexpr int ID_ITEM_SCHEDE_CONTO = 10003;
    static constexpr int ID_ITEM_IVA_PERIODI = 10004;
    static constexpr int ID_ITEM_BILANCIO1 = 10005;
    static constexpr int ID_ITEM_BILANCIO2 = 10006;
    static constexpr int ID_ITEM_GIORNALE = 10007;
    // Further tables of the document that are listed.
    static constexpr int ID_TABELLE_ALTRE_MIN = 20000;
    static constexpr int ID_TABELLE_ALTRE_MAX = 21998;

    static QString NomeElemento() { return QStringLiteral("ArchiviaOpzioniCB"); }

    // Does not list the items; Inizializza does.
    ConvertTo_Parametri_ContaBase(int formato, KorCartella *cartella, KDTabDati *tabella = nullptr);
    ~ConvertTo_Parametri_ContaBase() override;
    ConvertTo_Parametri_ContaBase(const ConvertTo_Parametri_ContaBase &) = default;
    ConvertTo_Parametri_ContaBase &operator=(const ConvertTo_Parametri_ContaBase &) = default;

    void Inizializza() override;
    // The base's parameters, then the item letters of "export_include": an
    // upper-case letter includes its items, a lower-case one leaves them out
    // (and wins), a missing letter gives the default ("C" is the journal);
    // items without a letter keep their flag. "export_include_ma", "_mv" and "_mm" give the period lengths
    // and the most periods.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    // Items of the stored list take over only the include flag and the
    // chosen view of the items listed.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // The composition store of the enhanced balance sheet of the document's
    // kind; empty for a document that is no accounting.
    static QString NomePreferitiBilancio(const ContBase *applicazione);

    int contiPeriodiNrMesi = 3;
    int ivaPeriodiNrMesi = 3;
    bool periodiAnnoCompleto = true;
    DatiSelezionaPeriodo periodo;
    RiassuntoIva_Parametri parametriIva;

private:
    void AggiungiItemsBilancio(ContBase *applicazione);
};
