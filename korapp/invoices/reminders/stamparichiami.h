#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class ContBase;
class StampaRichiami_Parametri;
class TipoRiga;

// The reminder data of a double-entry document's customers: which open
// invoices get a reminder, at which level, or which reminders of a date are
// printed again. The rows go into the record's righeRichiami; the last
// reminder of an invoice is read from its reminder transactions, a DocType
// "16.<level>".
class StampaRichiami : public QObject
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

    // The date the levels are due against; today unless set.
    void SetOggi(const QDate &oggi) { m_oggi = oggi; }

private:
    void CreaRigheRichiami();
    void CreaRigaRichiamo(const TipoRiga &riga);

    ContBase *m_applicazione;
    StampaRichiami_Parametri *m_parametri;
    QDate m_oggi;
};
