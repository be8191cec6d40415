#include "korapp/doppiaba/reportcalcolaserie.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "system/contcampo.h"

ReportCalcolaSerie::ReportCalcolaSerie(ContBase *applicazione,
                                       ReportBilancioPerGruppi_Parametri *opzioni)
    : m_applicazione(applicazione)
    , m_opzioni(opzioni)
    , m_calcolo(std::make_unique<CalcolaSeriePeriodi>(applicazione))
{}

ReportCalcolaSerie::~ReportCalcolaSerie() = default;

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
    for (const char *id : kDueAnni)
        for (const char *gruppo : {"BALANCE", "PL"})
            if (m_opzioni->parametriColonne.IsColonnaVisibile(QLatin1String(id),
                                                              QLatin1String(gruppo)))
                return 2;
    return 1;
}

bool ReportCalcolaSerie::Calcola()
{
    m_messaggi.clear();
    m_avvisi.clear();
    m_errore = m_applicazione == nullptr || m_applicazione->GetCartella() == nullptr
               || m_opzioni == nullptr;
    if (m_errore)
        return false;
    const int anni = AnniNecessari();
    CreaListaSerie_Parametri &suddivisione = m_opzioni->paramContiPeriodo;

    m_calcolo->Azzera();
    // The figures leave out the transactions without date, as the warning
    // below tells the reader.
    m_calcolo->SetEscludiMovimentiSenzaData(true);
    JournalTransactionsParam parametri =
        JournalTransactionsParam::ParametriSerie(suddivisione.periodo);
    parametri.maxNrAnniPrecedenti = anni;
    m_calcolo->ImpostaJournal(parametri);

    int richieste = 0;
    if (m_calcolo->CreaSerieSuddivisione(
            suddivisione, m_opzioni->parametriColonne.listaColonne, nullptr, false, &richieste)
        && suddivisione.tipoSuddivisione == CreaListaSerie_Parametri::SuddivisionePeriodi)
        suddivisione.contatoreSerie += richieste;
    m_calcolo->Calcola();
    for (KDTabDati *tabella : {GetTabellaConti(), GetTabellaCategorie()})
        if (tabella != nullptr)
            m_calcolo->ImpostaTitoloSuddivisione(tabella, suddivisione);

    // Years whose transactions without a date stay out of the figures.
    if (const auto &journal = m_calcolo->GetJournal()) {
        const auto &files = journal->GetInfoFiles();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!it.value().movimentiSenzaData)
                continue;
            const ContaMsg testo(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa);
            MsgItem msg;
            msg.cartella = m_applicazione->GetCartella();
            msg.riga = -1;
            msg.testo = testo.GetText(m_applicazione->GetCartella()->GetLangModule());
            msg.helpId = testo.GetHelpIdErrore();
            msg.testoExtra = it.key();
            msg.tipo = 2;
            m_avvisi.append(msg);
        }
    }
    return true;
}

void ReportCalcolaSerie::CompletaSegmenti(ReportItemBase *root, KDTabDati *tabella)
{
    if (m_opzioni == nullptr || root == nullptr
        || m_opzioni->paramContiPeriodo.tipoSuddivisione
               != CreaListaSerie_Parametri::SuddivisioneSegmenti)
        return;
    ListaConti righeSegmenti;
    m_calcolo->ListaSegmentiLivello(m_opzioni->paramContiPeriodo, righeSegmenti);
    const ListaContCampo &voci = righeSegmenti.lista;
    for (QList<ColonnaReport> *lista :
         {&m_calcolo->GetColonneBilancio(), &m_calcolo->GetColonneEconomico()}) {
        for (ColonnaReport &colonna : *lista) {
            const auto serie = m_calcolo->GetSerie().constFind(colonna.idSerie);
            if (serie == m_calcolo->GetSerie().constEnd() || serie->livelloSegmento <= 0
                || serie->segmentiSelezionati.size() != 1)
                continue;
            const QString conto = QString(serie->livelloSegmento, QLatin1Char(':'))
                                  + serie->segmentiSelezionati.first();
            const int voce = voci.TrovaIndice(1, conto);
            const QString descrizione = voce >= 0 ? voci.At(voce).GetValore(2) : QString();
            QString alternativo;
            int riga = -1;
            if (tabella != nullptr && tabella->GetRighe().TrovaRiga(1011, conto, riga)) {
                const IReportItem *item = root->TrovaItem(riga);
                if (item != nullptr && item->GetParametri() != nullptr) {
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
