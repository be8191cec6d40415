#pragma once

#include "base/services/msgmgr.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/customers/clientifornitoridati.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QString>

class ClientiFornitori_Parametri;
class ContBase;
class KDTabDati;
class Richiami_Parametri;
class TipoRiga;
namespace Report {
class BaseNode;
class CssStyleSheet;
class DocumentNode;
class SectionNode;
class TableCellNode;
class TableRowNode;
} // namespace Report

// The payment reminder letters of the customers: an optional page header
// with the document's address, the print date in the footer, an optional
// summary of the reminded invoices and one letter per customer, its title
// and body chosen by the highest reminder level of its invoices. The texts
// are fixed Italian ones. While the letters are written every invoice due a
// reminder gets a reminder transaction, kept until AggiungiRegistrazioniRichiami
// appends them.
class Richiami_Report
{
public:
    // None is owned; the customers' record is the one the data service reads.
    Richiami_Report(ContBase *applicazione,
                    ClientiFornitori_Parametri *clienti,
                    Richiami_Parametri *parametri);

    // The whole report; false, the document untouched, without the source
    // table. minimi: the device's minimum margins in points.
    bool Costruisci(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QMarginsF &minimi);

    void CreaIntestazionePagina(Report::DocumentNode *documento);
    void CreaPiePagina(Report::DocumentNode *documento);
    void CreaRiepilogo(Report::DocumentNode *documento, const KDTabDati *tabella);
    void CreaLettere(Report::DocumentNode *documento, const KDTabDati *tabella);
    void CreaIndirizzo(Report::BaseNode *sezione, const QString &conto);
    void CreaData(Report::DocumentNode *documento);
    void CreaTitoloTesto(Report::BaseNode *sezione, const QString &conto, int livello);
    Report::TableCellNode *CreaCellaImporto(Report::TableRowNode *riga, const QString &importo);

    // The reminder level (0 to 3) of the invoice of a total row.
    int LivelloRichiamo(const TipoRiga &riga) const;
    // Collects the reminder transaction of an invoice due a reminder now, in
    // double entry only; an invoice whose level is only kept (paid, not
    // overdue, or its interval not passed) gets none.
    void PreparaRegistrazioneRichiamo(const TipoRiga &riga, int livello);
    // The collected transactions appended as one undo step; true without any.
    bool AggiungiRegistrazioniRichiami();

    // With fixed levels the letters and the summary show the levels of the
    // last build without them, so that a rebuild after its reminder
    // transactions were recorded shows the same letters.
    void FissaLivelli(bool fissi) { m_livelliFissi = fissi; }

    const QList<MsgItem> &GetMessaggi() const { return m_messaggi; }
    const RigaList &GetRegistrazioni() const { return m_registrazioni; }
    ClientiFornitoriDati &GetDati() { return m_dati; }

    // An amount cell: the amount in the local form, "negative" below zero;
    // an empty amount shows testoZero with the class "zero".
    static Report::TableCellNode *
    CellaImporto(Report::TableRowNode *riga, const QString &importo, const QString &testoZero);

    // The status text of an invoice line: "n. Richiamo " for a level above 0,
    // then the status in Italian words.
    static QString TestoStato(int livello, const QString &stato);

private:
    // The level and whether the invoice is due a reminder now.
    int Valuta(const TipoRiga &riga, bool *dovuto) const;
    // The level the letters show: the computed one, or the fixed one.
    int Livello(const TipoRiga &riga);
    bool MultiDivisa() const;
    // The debit, credit and balance cells of a letter row, and its currency.
    void CreaImportiRiga(Report::TableRowNode *riga,
                         const TipoRiga &r,
                         const QString &prefisso,
                         bool multi);

    ContBase *m_applicazione;
    Richiami_Parametri *m_parametri;
    ClientiFornitori_Parametri *m_clienti;
    ClientiFornitoriDati m_dati;
    QList<MsgItem> m_messaggi;
    RigaList m_registrazioni;
    QHash<QString, int> m_livelli; // account + invoice: level of the last free build
    bool m_livelliFissi = false;
};
