#pragma once

#include "korapp/invoices/printing/stampaclientidati.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ContBase;
class KDTabDati;
class StampaRichiami_Parametri;
class TipoRiga;
namespace Report {
class DocumentNode;
class TableCellNode;
class TableRowNode;
} // namespace Report

// The reminder data of a double-entry document's customers: which open
// invoices get a reminder, at which level, or which reminders of a date are
// printed again. The rows go into the record's righeRichiami; the last
// reminder of an invoice is read from its reminder transactions, a DocType
// "16.<level>". The selected rows become reminder transactions, and the
// journal of invoices gives the JSON reminders a layout script prints.
class StampaRichiami : public StampaClientiDati
{
    Q_OBJECT

public:
    // Data fields of a reminder row.
    enum {
        CampoData = 1010,
        CampoDescrizione = 1012,
        CampoDataDocumento = 1015,
        CampoCc1 = 1020,
        CampoCc2 = 1021,
        CampoCc3 = 1022,
        CampoTipoDocumento = 1030,
        CampoFattura = 1031,
        CampoContoDare = 1350,
        CampoDivisa = 1370,
        CampoMoltiplicatore = 1373,
        CampoSelezionato = 903,
    };

    // Neither is owned.
    StampaRichiami(ContBase *applicazione, StampaRichiami_Parametri *parametri);
    ~StampaRichiami() override;

    // The reminder document type: the code of "16;Reminder to client".
    static QString CodiceRichiamo();

    // The latest Date (yyyymmdd) of the transactions whose DocType begins
    // with the reminder code; empty when there is none.
    QString DataUltimiRichiami() const;
    // Today, or the accounting period's end when that is set and earlier.
    QString DataNuoviRichiami() const;
    // The record's reminder rows rebuilt; false without an application.
    bool AggiornaListaRichiami();

    // The level (1 to 3) due for the invoice of a total row, else -1.
    int CalcolaLivelloRichiamo(const TipoRiga &riga) const;

    // The record's reminder rows cleared and built again: the invoices due a
    // reminder, or the reminders of csDataMovRichiamiEsistenti reprinted.
    void CreaRigheRichiami();
    // One reminder row for the invoice of a journal row, or none.
    void CreaRigaRichiamo(const TipoRiga &riga);
    // The selected rows appended to the Transactions table as one undo step;
    // false, nothing changed, for reprinting, outside double entry or
    // without a selected row.
    bool CreaNuoviMovimentiRichiami();

    // The customers' journal of invoices built anew (the messages cleared);
    // the table belongs to the document.
    KDTabDati *CaricaFatture() { return Prepara(); }
    // The invoices of a customer's reminder, by date and number as texts.
    QStringList FattureRichiamo(const QString &controparte) const;
    // Per customer or per reminder row, as the grouping says.
    QJsonArray CreaRichiamiJson();
    // The reminders; with a document given to SommarioIn, and stampaSommario,
    // their summary goes into it first (the once).
    QJsonArray CreaJson() override;
    void SommarioIn(Report::DocumentNode *documento) { m_sommarioIn = documento; }
    QJsonArray CreaRichiamiPerCliente();
    QJsonArray CreaRichiamiPerRiga();
    // "Payment Reminder Summary" appended, grouping per customer only.
    void CreaSommario(Report::DocumentNode *documento, const QJsonArray &richiami);
    Report::TableCellNode *AggiungiCellaImporto(Report::TableRowNode *riga, const QString &importo);

    // The date the levels are due against; today unless set.
    void SetOggi(const QDate &oggi) { m_oggi = oggi; }

private:
    QDate Oggi() const;
    QJsonObject Richiamo(const QString &controparte, const QString &data) const;
    // The item of a journal row; its amounts added to the three sums.
    QJsonObject Voce(int riga, const QString &tipo, const QString &numero, QString somme[3]) const;
    QJsonObject Totale(const QString somme[3]) const;
    // The item of an invoice's total row, when the journal has it.
    void AggiungiVoceFattura(QJsonArray &voci,
                             const QString &controparte,
                             const QString &fattura,
                             QString somme[3]) const;
    QString Tradotto(const char *testo) const;

    ContBase *m_applicazione;
    StampaRichiami_Parametri *m_parametri;
    Report::DocumentNode *m_sommarioIn = nullptr;
    QDate m_oggi;
};
