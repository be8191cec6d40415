#pragma once

#include "base/table/rigalist.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "system/carrotonda.h"

#include <QHash>
#include <QSet>
#include <QString>

class ContBase;
class KDTabDati;

// The VAT summary of an accounting document: the VAT rows of the period's
// transactions with their taxable amount, their due or recoverable VAT and a
// running balance, under totals per account, per VAT code, per rate and per
// group of codes, each total after its members. The result replaces the rows
// of the document's VAT report table; the transactions are only read, their
// VAT amounts recalculated on copies.
class RiassuntoIva
{
public:
    // Group keys (VAT report column Group) of the default totals.
    static QString ChiaveDovuta() { return QStringLiteral("_due_"); }
    static QString ChiaveRecupero() { return QStringLiteral("_rec_"); }
    static QString ChiaveTotale() { return QStringLiteral("_tot_"); }

    // Levels of ChiaveGruppo.
    enum Livello : int {
        LIVELLO_CONTO = 1,
        LIVELLO_CODICE = 2,
        LIVELLO_PERCENTUALE = 3,
        LIVELLO_GRUPPO = 4,
    };

    // A non-empty codice replaces the codes of the parameters' copy.
    RiassuntoIva(ContBase *applicazione,
                 const RiassuntoIva_Parametri &parametri,
                 const QString &codice = QString());
    virtual ~RiassuntoIva();
    RiassuntoIva(const RiassuntoIva &) = delete;
    RiassuntoIva &operator=(const RiassuntoIva &) = delete;

    // Rebuilds the VAT report table; false, the table untouched, when the
    // document has no transactions, VAT codes or VAT report table.
    bool Calcola();
    // Calcola, true whatever its result.
    bool Esegui();
    // The document's VAT report table, null without one.
    KDTabDati *GetTabella() const;
    const RiassuntoIva_Parametri &GetParametri() const { return parametri; }

    // The VatNumber of the account in Categories, else Accounts; numero is
    // left unchanged when the account is not found.
    void NumeroIvaConto(const QString &conto, QString &numero) const;

    // The key of a total and its description. With comeGenitore the level
    // is the first candidate parent level, the levels switched off skipped,
    // and the description stays empty.
    QString ChiaveGruppo(bool comeGenitore,
                         int livello,
                         const QString &codice,
                         const QString &conto,
                         QString &descrizione) const;

    // The working lists, readable after Calcola; the VAT rows have moved
    // into the table by then.
    const RigaList &GetCodiciIva() const { return codiciIva; }
    const RigaList &GetRigheGruppi() const { return righeGruppi; }

private:
    void PreparaTabella();
    void LeggiCodiciIva();
    void AggiungiGruppiUtente();
    void AggiungiGruppiPredefiniti();
    void SelezionaRigheIva();
    void CompletaNumeriIva();
    void CalcolaImporti();
    void AggiungiRigheDettaglio();
    void CalcolaTotali();
    void CalcolaSaldi();

    void AggiungiGruppo(const QString &chiave,
                        const QString &descrizione,
                        const QString &genitore,
                        bool tieni,
                        bool rigaVuota,
                        const QString &posizione);
    bool AggiungiGruppoPercentuale(const QString &codice, const QString &percentuale);
    bool AggiungiGruppoCodice(const QString &codice, int riga);
    bool AggiungiGruppoConto(const QString &codice, const QString &conto);

    QString DescrizioneConto(const QString &conto) const;
    KDTabDati *Tabella(int id) const;

    ContBase *applicazione;
    RigaList righeIva;
    RigaList codiciIva;
    RigaList righeGruppi;
    CArrotonda arrotonda;
    RiassuntoIva_Parametri parametri;
    // Lookups over the lists above.
    QHash<QString, int> indiceCodici;
    QSet<QString> chiaviGruppi;
};
