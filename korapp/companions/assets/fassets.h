#pragma once

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/flex/flex.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

class CArrotonda;
class KDTabDati;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The period journal of some assets: the period (dates "yyyymmdd", an empty
// bound is open), the asset ids to take (empty: all), and what the
// computation gives back.
struct SelezioneJournalAssets
{
    QString inizio;
    QString fine;
    QStringList idBeni;

    RigaList righe;           // the journal rows in the period
    TipoRiga primaDelPeriodo; // sums and running values before the period
    TipoRiga nelPeriodo;      // sums of the period, running values at its end

    bool PrimaDelPeriodo(const QString &data) const { return !inizio.isEmpty() && data < inizio; }
    bool DopoIlPeriodo(const QString &data) const { return !fine.isEmpty() && data > fine; }
    bool NelPeriodo(const QString &data) const
    {
        return !PrimaDelPeriodo(data) && !DopoIlPeriodo(data);
    }
};

// The reader of one transaction row of a register.
struct TipoMovAssets
{
    enum Controllo : int {
        CTRL_BENE_MANCANTE = 0,
        CTRL_BENE_E_DATA = 1,
        CTRL_DATA_PRIMA_INIZIO = 2,
        CTRL_TIPO_MANCANTE = 3,
    };

    void Reset() { *this = TipoMovAssets(); }
    void Leggi(const TipoRiga &riga,
               const KDTabDati *beni,
               const KDTabDati *tipiAmmortamento,
               const KDTabDati *tipiMovimento);

    QString idBene;
    QString data;
    int rigaBene = -1;
    QString variazioneAcquisto;
    QString variazioneStorica;
    QString variazioneContabile;
    QString variazioneFiscale;
    QString idTipoAmmortamento;
    int rigaTipoAmmortamento = -1;
    QString idTipoMovimento;
    int rigaTipoMovimento = -1;
    QList<int> controlli;
};

// The fixed-asset register: the assets (110) with values kept up to date
// from their opening amount and the transactions (103), two code tables
// (201 amortisation types, 200 transaction types) and a computed journal
// (111). Assets sum into group rows by RowGroup/RowGroupIn.
class FAssets : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_BENI = 110;
    static constexpr int ID_TAB_MOVIMENTI = 103;
    static constexpr int ID_TAB_TIPI_AMMORTAMENTO = 201;
    static constexpr int ID_TAB_TIPI_MOVIMENTO = 200;
    static constexpr int ID_TAB_GIORNALE = 111;
    // The items report's book variation over all dates up to the period's end.
    static constexpr int NCD_VARIAZIONE_TOTALE = 23000;

    explicit FAssets(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FAssets() override;

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;
    void AggiornaApplicazione(bool strutturaModificata) override;
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    bool ConsentiCancella(KDTabDati *tabella, TipoRiga &riga) override;
    void Ricalcola() override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;

    KDTabDati *GetBeni() const { return m_beni; }
    KDTabDati *GetMovimenti() const { return m_movimenti; }
    KDTabDati *GetGiornale() const { return m_giornale; }

    // The asset rows' group totals, announced to the views.
    void CalcolaTotaliGruppi();

    // The asset's value of the column, else the first value met up its
    // RowGroupIn chain; empty for an unknown asset, a missing group or a cycle.
    QString GetValoreEreditato(const QString &idBene, int ncd) const;

    // Recalculates, then appends the depreciation rows at the date
    // ("yyyymmdd") as one "Import" step. An asset that already has a
    // depreciation row on that date is left out. False when nothing was added.
    virtual bool CreaRigheAmmortamento(const QString &data, bool mensile = false);
    // The depreciation rows the run at the date would add, in asset order.
    RigaList RigheAmmortamento(const QString &data, bool mensile) const;

    // The opening rows of the assets and copies of the transactions, with the
    // variations split into increase and decrease, sorted by date.
    void CreaRigheJournal(RigaList &righe) const;
    // Running values and period sums over journal rows in date order.
    void CalcolaJournalPeriodo(const RigaList &righe, SelezioneJournalAssets &selezione) const;
    // Fills the journal table, asset by asset, each followed by its sums.
    virtual bool ShowJournal();

    // The items report of the period into the empty document and sheet.
    virtual bool ReportBeni(const QString &inizio,
                            const QString &fine,
                            Report::DocumentNode &documento,
                            Report::CssStyleSheet &stili) const;
    static void ReportStyleSheet(Report::CssStyleSheet &stili);
    static void ReportHeader(Report::DocumentNode &documento);
    static void ReportFooter(Report::DocumentNode &documento);

private:
    CArrotonda Arrotonda() const;
    // Group code -> index of its row in the assets table.
    QHash<QString, int> IndiceGruppi() const;
    QString ValoreEreditato(int indice, int ncd, const QHash<QString, int> &gruppi) const;
    KDTabDati *Tabella(int id) const;
    void ApplicaRiga(const PosizioneCella &posizione, int segno);
    // The asset rows' copies with the group totals of the columns.
    void TotaliGruppi(RigaList &righe, const QList<int> &colonne, KDTabDati *tabella) const;

    QPointer<KDTabDati> m_beni;
    QPointer<KDTabDati> m_movimenti;
    QPointer<KDTabDati> m_tipiAmmortamento;
    QPointer<KDTabDati> m_tipiMovimento;
    QPointer<KDTabDati> m_giornale;
};
