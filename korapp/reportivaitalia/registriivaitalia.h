#pragma once

#include "base/table/rigalist.h"
#include "korapp/reportivaitalia/reportivaitalia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QHash>
#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class DatiSelezionaPeriodo;
struct JournalSelectionFilter;
class TipoRiga;

namespace Report {
class TableNode;
} // namespace Report

// The Italian VAT registers report: for one period, or for the months or
// quarters of a whole accounting year, the sales, purchases and receipts
// registers with their totals per rate and per code, the ventilation of the
// receipts, the user texts and the VAT settlement; an annual build ends with
// the annual settlement. The texts are fixed Italian texts.
class RegistriIvaItalia : public ReportIvaItalia
{
public:
    static QString Vendite() { return QStringLiteral("Vendite"); }
    static QString Acquisti() { return QStringLiteral("Acquisti"); }
    static QString Corrispettivi() { return QStringLiteral("Corrispettivi"); }
    static QString Liquidazioni() { return QStringLiteral("Liquidazioni"); }

    RegistriIvaItalia(ContDoppia *applicazione,
                      const QSharedPointer<DatiContribuente> &datiContribuente,
                      ReportIvaItalia_Parametri *parametri);

    // False only without taxpayer data. A period equal to the accounting
    // period is printed by its months or quarters, from its first month,
    // then settled for the year. When the Italian VAT journal cannot be built
    // the report holds one error paragraph and no register. The parameters'
    // period is the same afterwards.
    bool Crea(Report::DocumentNode *documento,
              Report::CssStyleSheet *stili,
              const QMarginsF &marginiStampante) override;
    bool CreaConMarginiDefault(Report::DocumentNode *documento,
                               Report::CssStyleSheet *stili) override;

    // The registers and the periodic settlement of the parameters' period;
    // true when at least one table was appended.
    bool StampaRegistri(Report::DocumentNode *documento);
    // The distinct registers of the journal's rows; empty before a build.
    QStringList GetListaRegistri() const;
    // " (" + the description of the parameters' period + ")".
    QString GetTestoPeriodo() const;
    // Head text, period text and article; empty for an unknown register.
    QString GetTitoloRegistro(const QString &registro, bool annuale) const;

    // Row selections of a sales or purchases register and of the receipts.
    void SelezionaRigheRegistro(const QString &registro);
    void SelezionaRigheCorrispettivi();
    void ImpostaTestiTotali();
    void ImpostaTestiTotaliCorrispettivi();
    // The ventilated receipts (positive), empty without any.
    QString GetImponibileVentilazione() const;
    // The gross purchases for resale since the start of the accounting year.
    QString GetTotaleAcquistiRivendita() const;

    bool StampaRegistroVenditeAcquisti(Report::DocumentNode *documento, const QString &registro);
    bool StampaRegistroCorrispettivi(Report::DocumentNode *documento);
    // False, with nothing appended, without taxpayer data or journal.
    bool StampaLiquidazione(Report::DocumentNode *documento, bool annuale);
    // The register's VAT total (sign as printed), or empty.
    QString StampaRiepilogoRegistro(Report::TableNode *tabella, const QString &registro);
    void StampaVentilazione(Report::DocumentNode *documento);
    void StampaTotaliAliquote(Report::DocumentNode *documento, const QString &registro);
    void StampaTotaliCodici(Report::DocumentNode *documento, const QString &registro);
    void StampaTestoUtente(Report::DocumentNode *documento, const QString &registro);

    const RigaList &GetRigheRegistro() const { return righeRegistro; }
    const RigaList &GetRigheAliquote() const { return righeAliquote; }
    const RigaList &GetRigheCodici() const { return righeCodici; }
    const RigaList &GetRigheVentilazione() const { return righeVentilazione; }
    const RigaList &GetRigheAcquistiRivendita() const { return righeAcquistiRivendita; }

    // The grouping level of a total row (1 the outermost), 0 for a detail row.
    static int LivelloTotale(const TipoRiga &riga);

private:
    // One ventilation line: the portion of the receipts to ventilate that a
    // code of the purchases for resale takes, split by its rate.
    struct QuotaVentilazione
    {
        CDecimal quota;
        CDecimal porzione;
        CDecimal imponibile;
        CDecimal iva;
    };
    QuotaVentilazione
    CalcolaQuota(const TipoRiga &riga, const CDecimal &daVentilare, const CDecimal &acquisti) const;
    // The totals per rate, or per code.
    void StampaTotali(Report::DocumentNode *documento, const QString &registro, bool perCodice);
    void ErroreGiornale(Report::DocumentNode *documento);
    // What only a running build keeps.
    void FineCostruzione();
    void AggiungiRigaTitolo(Report::TableNode *tabella,
                            const QString &classeRiga,
                            const QString &titolo,
                            int colonne);
    CArrotonda Arrotonda() const;

    // The rows of the Italian VAT journal ordered by one of their date
    // columns and by position, taken once a build has made the journal: the
    // rows of a period, or of a register in it, without reading every row.
    class RighePerData
    {
    public:
        void Crea(const RigaList &righe, int colonnaData);
        void Svuota();
        bool IsCreato() const { return creato; }
        // Positions, ascending, of the rows dated in the period and, unless
        // registro is empty, of that register.
        std::vector<int> Posizioni(const DatiSelezionaPeriodo &periodo,
                                   const QString &registro) const;
        int Conta(const DatiSelezionaPeriodo &periodo, const QString &registro) const;

    private:
        struct Voce
        {
            QString data;
            int registro;
            int posizione;
        };
        // The entries of the period, as a range of voci.
        std::pair<size_t, size_t> Intervallo(const DatiSelezionaPeriodo &periodo) const;
        // -1 for an empty text, -2 for a register no row has.
        int Registro(const QString &registro) const;

        std::vector<Voce> voci;
        QStringList registri;
        bool creato = false;
    };
    // The journal's rows in the parameters' period and, unless registro is
    // empty, of that register.
    int ContaRighe(const QString &registro) const;
    // The rows of table 160 a selection of the period and register looks
    // at: all of them outside a build.
    const std::vector<int> *Candidati(const DatiSelezionaPeriodo &periodo,
                                      const QString &registro,
                                      std::vector<int> &posizioni) const;

    RigaList righeAliquote;
    RigaList righeCodici;
    RigaList righeVentilazione;
    RigaList righeAcquistiRivendita;
    // Whether the last build made the Italian VAT journal.
    bool giornaleCalcolato = false;
    // The start of the accounting period while a build runs, else empty.
    QString inizioContabile;
    // While a build runs: table 160 by transaction date, and by the journal
    // date the selections test.
    RighePerData perData;
    RighePerData perDataJournal;
    // While a build runs: a register's lists of a period, kept when the next
    // selection replaces them, for the settlement that selects them again.
    struct SelezioneRegistro
    {
        bool specificato = false;
        QString inizio;
        QString fine;
        RigaList registro;
        RigaList aliquote;
        RigaList codici;
    };
    QHash<QString, SelezioneRegistro> selezioni;
    // The register whose lists the members hold, empty for none or the receipts.
    QString registroSelezionato;
    bool periodoSelezione = false;
    QString inizioSelezione;
    QString fineSelezione;
    // Moves the members' register lists into selezioni.
    void ConservaSelezione();
    // The register's rows of the parameters' period (table 160 there), and
    // the filter that took them.
    RigaList RigheDelRegistro(const QString &registro, JournalSelectionFilter &filtro) const;
    // The kept lists of the register for the parameters' period, or null.
    SelezioneRegistro *Conservata(const QString &registro);
    // What the settlement reads of a register: while a build runs, only the
    // totals per rate unless the lists of the period are kept; else the
    // whole selection.
    void SelezionaAliquoteRegistro(const QString &registro);
};
