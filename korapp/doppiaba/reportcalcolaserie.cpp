/*
 * Runs the period series of the balance by groups on a CalcolaSeriePeriodi object and keeps what
 * the report asks for afterwards. Calcola chooses and loads the journal, sets up the series from
 * the subdivision options, computes them and puts titles on the working tables; the warnings and
 * the segment headers are then read from the same object. Two flags steer this: a change of the
 * document drops the loaded journal, while the computed flag stays until SetCalcolato clears it.
 * The options are used by reference, so a run also advances the series counter kept in them.
 */
#include "korapp/doppiaba/reportcalcolaserie.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/contcampo.h"

ReportCalcolaSerie::ReportCalcolaSerie(ContBase *applicazione,
                                       ReportBilancioPerGruppi_Parametri *opzioni)
    : m_applicazione(applicazione)
    , m_opzioni(opzioni)
    , m_calcolo(std::make_unique<CalcolaSeriePeriodi>(applicazione))
{
    if (applicazione != nullptr && applicazione->GetCartella() != nullptr)
        connect(applicazione->GetCartella(), &KorCartella::CartellaModified, this,
                &ReportCalcolaSerie::CartellaChanged);
}

ReportCalcolaSerie::~ReportCalcolaSerie() = default;

void ReportCalcolaSerie::CartellaChanged()
{
    // Only the journal flag falls. The results of the last run stay readable, and Calcola still
    // refuses to run until SetCalcolato(false) is called.
    m_journalCaricato = false;
}

KDTabDati *ReportCalcolaSerie::GetTabellaConti() const
{
    return m_calcolo->GetTabellaConti();
}

KDTabDati *ReportCalcolaSerie::GetTabellaCategorie() const
{
    return m_calcolo->GetTabellaCategorie();
}

int ReportCalcolaSerie::AnniNecessari() const
{
    static const char *const kDueAnni[] = {"ACTUAL_PREV2YEARS",
                                           "ACTUAL_PREV2YEARS_ROWPERCENTAGE",
                                           "ACTUAL_PREVYEAR_DIFF_PREV2YEARS",
                                           "ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"};
    // One visible column of the list, in either group, is enough to ask for the second previous
    // year.
    for (const char *id : kDueAnni)
        for (const char *gruppo : {"BALANCE", "PL"})
            if (m_opzioni->parametriColonne.IsColonnaVisibile(QLatin1String(id),
                                                              QLatin1String(gruppo)))
                return 2;
    return 1;
}

bool ReportCalcolaSerie::Calcola()
{
    if (m_applicazione == nullptr || m_applicazione->GetCartella() == nullptr
        || m_opzioni == nullptr || m_calcolato)
        return false;
    // The 3 matches the three calls of passo below: journal ready, series set up, series computed.
    WaitToolGuard attesa(ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION2), 3);
    const auto passo = [&attesa] {
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    };
    m_errori.clear();
    m_calcolo->Azzera();
    m_calcolato = false;
    const int anni = AnniNecessari();
    CreaListaSerie_Parametri &suddivisione = m_opzioni->paramContiPeriodo;

    // The figures leave out the transactions without date, as the warning
    // of GetAvvisiSenzaData tells the reader.
    m_calcolo->SetEscludiMovimentiSenzaData(true);
    const auto &journal = m_calcolo->GetJournal();
    JournalTransactionsParam parametri =
        JournalTransactionsParam::ParametriSerie(suddivisione.periodo);
    parametri.maxNrAnniPrecedenti = anni;
    // The expected count is the previous years plus the current one. With anni = 2 three entries
    // are needed, so a journal held with two is fetched again once a two-year column becomes
    // visible, even if the document has not changed.
    if (!m_journalCaricato || !journal || journal->GetInfoFiles().size() != anni + 1) {
        // Not held while a new one is built.
        m_calcolo->ImpostaJournal(QSharedPointer<JournalTransactions>());
        if (SommeBastano())
            m_calcolo->ImpostaJournal(m_applicazione->GetJournalPerSomme(parametri));
        else
            m_calcolo->ImpostaJournal(parametri);
        m_journalCaricato = true;
    }
    passo();

    // The segment columns take their headers from ImpostaIntestazioniSegmenti,
    // not from titles of the series.
    const int intestazione = suddivisione.intestazioneSegmenti;
    // suddivisione refers to the report's own options, so the value is put back right after the
    // call. A return added between the two lines would lose the user's setting.
    suddivisione.intestazioneSegmenti = 0;
    int richieste = 0;
    const bool impostate = m_calcolo->CreaSerieSuddivisione(
        suddivisione, m_opzioni->parametriColonne.listaColonne, nullptr, false, &richieste);
    suddivisione.intestazioneSegmenti = intestazione;
    // A failed set-up does not stop the run: the computation goes on and Calcola returns true, so
    // the caller has to ask HaErroriSerie.
    if (!impostate) {
        // Reported, so that empty columns are not taken for zero amounts.
        const ContaMsg testo(ContaMsg::MANCANO_DATEINIZIOFINE);
        MsgItem msg;
        msg.cartella = m_applicazione->GetCartella();
        msg.riga = -1;
        msg.testo = testo.GetText(m_applicazione->GetCartella()->GetLangModule());
        msg.helpId = testo.GetHelpIdErrore();
        m_errori.append(msg);
    } else if (suddivisione.tipoSuddivisione == CreaListaSerie_Parametri::SuddivisionePeriodi) {
        // The counter lives in the options and goes on growing from run to run: at 10, with 4
        // series requested, it becomes 14.
        suddivisione.contatoreSerie += richieste;
    }
    // A series that filters the rows by another field reads the whole rows.
    if (journal && journal->IsSoloRegistrazioni()) {
        bool conFiltro = false;
        for (const SerieCalcolo &serie : m_calcolo->GetSerie())
            conFiltro |= serie.condizioneAttiva;
        // One filtering series is enough to replace the journal for all of them. This has to wait
        // until the series exist, since the filter is known from them, and has to precede the
        // computation that reads the rows.
        if (conFiltro) {
            m_calcolo->ImpostaJournal(QSharedPointer<JournalTransactions>());
            m_calcolo->ImpostaJournal(parametri);
        }
    }
    passo();
    m_calcolo->Calcola();
    passo();
    for (KDTabDati *tabella : {GetTabellaConti(), GetTabellaCategorie()})
        if (tabella != nullptr)
            m_calcolo->ImpostaTitoloSuddivisione(tabella, suddivisione);
    m_calcolato = true;
    return true;
}

// Uses the application and its document without testing them, so it may be called only after the
// checks at the start of Calcola.
bool ReportCalcolaSerie::SommeBastano() const
{
    // The budget formulas read the journal's rows; the copying road is kept
    // to be compared with whole rows.
    if (JournalTransactions::righeInCopia || !journalPerSomme)
        return false;
    const KorCartella *cartella = m_applicazione->GetCartella();
    // The budget stands in the way only when it is both enabled and present: with conTabBudget set
    // but no budget table in the document, the sums are still used.
    return !(m_applicazione->datiBaseConta.conTabBudget
             && cartella->GetDataUnit(ContBase::ID_TAB_BUDGET) != nullptr);
}

bool ReportCalcolaSerie::HaRegistrazioniSenzaData() const
{
    const auto &journal = m_calcolo->GetJournal();
    if (!journal)
        return false;
    for (const auto &info : journal->GetInfoFiles())
        if (info.movimentiSenzaData)
            return true;
    return false;
}

QList<MsgItem> ReportCalcolaSerie::GetAvvisiSenzaData() const
{
    QList<MsgItem> avvisi;
    const auto &journal = m_calcolo->GetJournal();
    if (!journal || m_applicazione == nullptr || m_applicazione->GetCartella() == nullptr)
        return avvisi;
    const ContaMsg testo(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa);
    const auto &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.value().movimentiSenzaData)
            continue;
        MsgItem msg;
        msg.cartella = m_applicazione->GetCartella();
        msg.riga = -1;
        msg.testo = testo.GetText(m_applicazione->GetCartella()->GetLangModule());
        msg.helpId = testo.GetHelpIdErrore();
        // The message text is the same for every year; the year's key tells the warnings apart.
        msg.testoExtra = it.key();
        msg.tipo = 2;
        avvisi.append(msg);
    }
    return avvisi;
}

// Works on the columns and series held by m_calcolo, so it belongs after Calcola. Each column gets
// the description from the segment list and, if its account is found in the table, the one set on
// the report item of that row.
void ReportCalcolaSerie::ImpostaIntestazioniSegmenti(ReportItemBase *root, KDTabDati *tabella)
{
    if (m_opzioni == nullptr || root == nullptr
        || m_opzioni->paramContiPeriodo.tipoSuddivisione
               != CreaListaSerie_Parametri::SuddivisioneSegmenti)
        return;
    // voci below refers into this list, which therefore has to live as long as the loop.
    ListaConti righeSegmenti;
    m_calcolo->ListaSegmentiLivello(m_opzioni->paramContiPeriodo, righeSegmenti);
    const ListaContCampo &voci = righeSegmenti.lista;
    for (QList<ColonnaReport> *lista :
         {&m_calcolo->GetColonneBilancio(), &m_calcolo->GetColonneEconomico()}) {
        for (ColonnaReport &colonna : *lista) {
            // The segment id the column prints (intestazioneExtra0).
            if (colonna.intestazioneExtra0.isEmpty())
                continue;
            const auto serie = m_calcolo->GetSerie().constFind(colonna.idSerie);
            if (serie == m_calcolo->GetSerie().constEnd() || serie->livelloSegmento <= 0)
                continue;
            // The account is rebuilt from the level and the id, one colon per level: level 2 with
            // the id "A1" gives "::A1".
            const QString conto =
                QString(serie->livelloSegmento, QLatin1Char(':')) + colonna.intestazioneExtra0;
            // The list is searched by its field 1, the account, and the description is taken from
            // field 2.
            const int voce = voci.TrovaIndice(1, conto);
            const QString descrizione = voce >= 0 ? voci.At(voce).GetValore(2) : QString();
            QString alternativo;
            int riga = -1;
            if (tabella != nullptr && tabella->GetRighe().TrovaRiga(1011, conto, riga)) {
                const IReportItem *item = root->TrovaItem(riga);
                if (item != nullptr && item->GetParametri() != nullptr) {
                    // An undefined description on the item falls back to the one of the segment
                    // list. A defined but empty one does not, and then leaves intestazioneExtra2
                    // as it was.
                    const TriStateQString des = item->GetParametri()->GetDescrizione();
                    alternativo = des.IsIndefinito() ? descrizione : des.GetValore();
                }
            }
            if (!descrizione.isEmpty())
                colonna.intestazioneExtra1 = descrizione;
            if (!alternativo.isEmpty())
                colonna.intestazioneExtra2 = alternativo;
        }
    }
}
