#include "korapp/doppiaba/reportcalcolaserie.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journaltransactionsparam.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"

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
    m_errore = m_applicazione == nullptr || m_applicazione->GetCartella() == nullptr
               || m_opzioni == nullptr;
    if (m_errore)
        return false;
    const int anni = AnniNecessari();
    CreaListaSerie_Parametri &suddivisione = m_opzioni->paramContiPeriodo;

    m_calcolo->Azzera();
    JournalTransactionsParam parametri;
    parametri.addOpeningAmounts = true;
    parametri.addTransactions = true;
    parametri.addSegmenti = true;
    parametri.addSeparateLineForCostCenters = true;
    parametri.addBudget = true;
    parametri.addAccountInfo = true;
    parametri.includiAnnoPrecedente = true;
    parametri.maxNrAnniPrecedenti = anni;
    parametri.periodoBudget = suddivisione.periodo;
    m_calcolo->ImpostaJournal(parametri);

    DatiSelezionaPeriodo periodo = suddivisione.periodo;
    if (!periodo.IsPeriodoCompleto())
        periodo = DatiSelezionaPeriodo::CreaDaDocumento(m_applicazione);
    if (suddivisione.tipoSuddivisione == CreaListaSerie_Parametri::SuddivisioneUnPeriodo) {
        QList<ColonnaReport> colonne = m_opzioni->parametriColonne.listaColonne;
        m_calcolo->CreaSerieDaColonne(periodo, colonne, nullptr, true, true, 0, QStringList());
        suddivisione.periodoComplessivo = periodo;
    }
    m_calcolo->Calcola();
    for (KDTabDati *tabella : {GetTabellaConti(), GetTabellaCategorie()})
        if (tabella != nullptr)
            m_calcolo->ImpostaTitoloSuddivisione(tabella, suddivisione);
    return true;
}

void ReportCalcolaSerie::CompletaSegmenti(ReportItemBase *root, KDTabDati *tabella)
{
    Q_UNUSED(root);
    Q_UNUSED(tabella);
}
