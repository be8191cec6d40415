/*
 * Turns the report parameters into calculation series and runs them over the journal. CalcolaSerie
 * leads: it clears the old series, loads the journal, lets one of the three Prepara methods
 * register series according to the kind of subdivision, then calculates and sets the titles. Each
 * Prepara method works on a copy of the parameters and takes its columns from colonneDefault,
 * which the constructor fills. HaValoriSerie can then tell whether a result row holds anything in
 * the chosen series.
 */
#include "korapp/contbase/accountingreport.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/crealistaserie_parametri.h"
#include "korapp/contbase/journaltransactions.h"
#include "korapp/contbase/journaltransactionsparam.h"
#include "korapp/contbase/listaconti.h"
#include "system/appmsg.h"

namespace {

// False once the user cancelled.
bool Avanza(const WaitToolGuard &attesa)
{
    // Without a progress tool there is nobody to cancel, so work goes on. With one, the step is
    // made first and the cancel flag read after it.
    WaitTool *tool = attesa.GetWaitTool();
    return tool == nullptr || (tool->Step() && !tool->IsCanceled());
}

} // namespace

AccountingReport::AccountingReport(ContBase *contabilita, const ProspettoParam &parametri)
    : contabilita(contabilita)
    , parametri(parametri)
    , calcolo(contabilita)
{
    // Without a document the default column list stays empty.
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella == nullptr)
        return;
    const LangModule *lingua = cartella->GetLangModule();
    const auto aggiungi = [&](const char *id, const char *gruppo) {
        colonneDefault.append(ColonnaReport::CreaColonnaPredefinita(
            QString::fromLatin1(id), QString::fromLatin1(gruppo), lingua, true));
    };
    aggiungi("VIRTUAL_DESCRIPTION", "BALANCE");
    // The two currency columns stand between the description and the amount of the balance group,
    // so the list has eight entries with multiple currencies and six without.
    if (contabilita->datiBaseConta.conMultiDivisa) {
        aggiungi("VIRTUAL_CURRENCY", "BALANCE");
        aggiungi("ACTUAL_FOREIGNCURRENCY", "BALANCE");
    }
    aggiungi("ACTUAL", "BALANCE");
    aggiungi("VIRTUAL_DESCRIPTION", "PL");
    aggiungi("ACTUAL", "PL");
    aggiungi("BUDGET", "PL");
    aggiungi("VIRTUAL_DESCRIPTION", "NOTES");
}

AccountingReport::~AccountingReport() = default;

void AccountingReport::SegnaRighePerTipo(KDTabDati *tabella,
                                         bool righeTesto,
                                         bool righeConti,
                                         bool righeGruppi,
                                         bool righeVuote,
                                         bool righeSezioni)
{
    Q_UNUSED(tabella);
    Q_UNUSED(righeTesto);
    Q_UNUSED(righeConti);
    Q_UNUSED(righeGruppi);
    Q_UNUSED(righeVuote);
    Q_UNUSED(righeSezioni);
}

// The pointer leads into this object, so it must not outlive the report; null means that no row
// condition applies.
const ParserRighe *AccountingReport::Condizione() const
{
    // A condition without a column would refuse every journal row.
    return condizioneRighe.campoChiave > 0 ? &condizioneRighe : nullptr;
}

// True when the loaded journal has an entry for the current file, whose key is "C". The Prepara
// methods refuse to work without it, so the journal has to be set before they run.
bool AccountingReport::HaAnnoCorrente() const
{
    const QSharedPointer<JournalTransactions> &journal = calcolo.GetJournal();
    return journal && journal->GetInfoFile(QStringLiteral("C")) != nullptr;
}

// Answers false when the user cancels before the calculation or when the preparation fails; the
// parameters then keep their previous overall period.
bool AccountingReport::CalcolaSerie()
{
    // Three steps, one for each call of Avanza below.
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 3);
    // Without this, a second run would add its series to those of the first.
    calcolo.Azzera();

    calcolo.ImpostaJournal(
        JournalTransactionsParam::ParametriSerie(parametri.paramContiPeriodo.periodo));
    if (!Avanza(attesa))
        return false;

    // A copy, because the Prepara methods write into it; only the overall period is taken back at
    // the end.
    CreaListaSerie_Parametri impostazioni = parametri.paramContiPeriodo;
    bool preparato = true;
    switch (impostazioni.tipoSuddivisione) {
    case CreaListaSerie_Parametri::SuddivisioneUnPeriodo:
        preparato = PreparaSerieUnica(impostazioni);
        break;
    case CreaListaSerie_Parametri::SuddivisionePeriodi:
        preparato = PreparaSeriePeriodi(impostazioni);
        break;
    case CreaListaSerie_Parametri::SuddivisioneSegmenti:
        preparato = PreparaSerieSegmenti(impostazioni);
        break;
    // Another kind of subdivision registers no series, yet the run continues and can still answer
    // true.
    default:
        break;
    }
    if (!preparato || !Avanza(attesa))
        return false;

    calcolo.Calcola();
    // The result is ignored on purpose: the amounts are already there, so a cancel at this point
    // no longer discards them.
    Avanza(attesa);
    // Only the table shown in the visible tab gets the subdivision title.
    if (GetTabella() && parametri.tabIdVisibile == ContBase::ID_TAB_CONTI)
        calcolo.ImpostaTitoloSuddivisione(GetTabella(), impostazioni);
    if (GetTabellaCategorie() && parametri.tabIdVisibile == ContBase::ID_TAB_CATEGORIE)
        calcolo.ImpostaTitoloSuddivisione(GetTabellaCategorie(), impostazioni);
    // Stored only after a complete run, so that the caller finds the period that was really
    // calculated.
    parametri.paramContiPeriodo.periodoComplessivo = impostazioni.periodoComplessivo;
    AvvisaRegistrazioniSenzaData();
    return true;
}

// Adds at most one message, and only for undated entries of the current file; those of previous
// years go unmentioned. Without document, journal or message manager it does nothing.
void AccountingReport::AvvisaRegistrazioniSenzaData()
{
    KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const QSharedPointer<JournalTransactions> &journal = calcolo.GetJournal();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (cartella == nullptr || !journal || messaggi == nullptr)
        return;
    const QMap<QString, JournalTransactions::InfoFile> &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value().movimentiSenzaData && it.key() == QLatin1String("C")) {
            messaggi->AggiungiMsgCartella(
                ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa), cartella);
            return;
        }
    }
}

// Registers the series of one single period without segments. The resolved period is also stored
// as the overall one.
bool AccountingReport::PreparaSerieUnica(CreaListaSerie_Parametri &impostazioni)
{
    if (!HaAnnoCorrente() || impostazioni.contiPeriodiNrMesi == 0 || impostazioni.maxNrPeriodi <= 0)
        return false;
    DatiSelezionaPeriodo periodo = impostazioni.periodo;
    periodo.csPeriodID = QStringLiteral("0");
    if (!periodo.ImpostaDaPeriodo(DatiSelezionaPeriodo::CreaDaDocumento(contabilita), false))
        return false;
    impostazioni.periodoComplessivo = periodo;
    // The call gets its own copy of the list, so colonneDefault stays unchanged for later series.
    QList<ColonnaReport> colonne = colonneDefault;
    calcolo.CreaSerieDaColonne(periodo, colonne, Condizione(), true, true, 0, QStringList());
    return true;
}

// Splits the overall period into parts of contiPeriodiNrMesi months and requests series for each,
// then for the total if wanted. All parts share the same segment filter.
bool AccountingReport::PreparaSeriePeriodi(CreaListaSerie_Parametri &impostazioni)
{
    if (!HaAnnoCorrente() || impostazioni.contiPeriodiNrMesi == 0 || impostazioni.maxNrPeriodi <= 0)
        return false;
    // Whole years apply only while the user has not specified a period; an explicit period wins.
    const bool anniInteri =
        impostazioni.periodiAnnoCompleto && !impostazioni.periodo.periodoSpecificato;
    DatiSelezionaPeriodo complessivo = impostazioni.periodo;
    complessivo.csPeriodID = QStringLiteral("0");
    if (!complessivo.ImpostaDaPeriodo(DatiSelezionaPeriodo::CreaDaDocumento(contabilita),
                                      anniInteri))
        return false;
    // Rounding needs the resolved dates, so it comes after ImpostaDaPeriodo. The rounded range is
    // the one reported and the one the parts are counted from.
    complessivo =
        complessivo.ArrotondaAPeriodi(impostazioni.contiPeriodiNrMesi, impostazioni.maxNrPeriodi);
    impostazioni.periodoComplessivo = complessivo;

    int livello = 0;
    QStringList segmenti;
    const QString &filtro = impostazioni.csSegmentoPeriodi;
    // The leading colons give the segment level and the rest is the segment: "::A" becomes level 2
    // with "A". Text without a colon, such as "A", gives level 0 and an empty list, so it does not
    // filter.
    while (livello < filtro.size() && filtro.at(livello) == QLatin1Char(':'))
        ++livello;
    if (livello > 0)
        segmenti.append(filtro.mid(livello));

    // The text columns are added once here, before the loop, and not again for each period.
    QList<ColonnaReport> testi = colonneDefault;
    calcolo.AggiungiColonneTesto(testi);
    int richiesti = 0;
    for (int n = 1; n <= impostazioni.maxNrPeriodi; ++n) {
        DatiSelezionaPeriodo periodo;
        periodo.ImpostaPeriodoNumero(complessivo, impostazioni.contiPeriodiNrMesi, n);
        QList<ColonnaReport> colonne = colonneDefault;
        calcolo.CreaSerieDaColonne(periodo, colonne, Condizione(), false, false, livello, segmenti);
        ++richiesti;
        // Stops at the part that reaches the overall end, even below the maximum: if part 4 ends
        // on that date, richiesti is 4 although maxNrPeriodi may be 12. The comparison also holds
        // when the last part runs past the end.
        if (periodo.GetDataFine() >= complessivo.GetDataFine())
            break;
    }
    // With a single part the total would only repeat it.
    if (impostazioni.colonnaTotalePeriodi && richiesti > 1) {
        QList<ColonnaReport> colonne = colonneDefault;
        calcolo.CreaSerieDaColonne(
            complessivo, colonne, Condizione(), true, false, livello, segmenti);
    }
    return true;
}

// Requests series for each segment of the chosen level, all over the same period. If the level has
// no segments nothing is requested, and the answer is still true.
bool AccountingReport::PreparaSerieSegmenti(CreaListaSerie_Parametri &impostazioni)
{
    if (contabilita == nullptr || contabilita->GetCartella() == nullptr || !HaAnnoCorrente()
        || impostazioni.contiPeriodiNrMesi == 0 || impostazioni.maxNrPeriodi <= 0
        || impostazioni.nrLivelloSegmento == 0)
        return false;
    const bool anniInteri =
        impostazioni.periodiAnnoCompleto && !impostazioni.periodo.periodoSpecificato;
    ListaConti righeSegmenti;
    // The call also wants a list for the segment rows; only the returned names are used here.
    const QStringList segmenti = calcolo.ListaSegmentiLivello(impostazioni, righeSegmenti);
    DatiSelezionaPeriodo periodo = impostazioni.periodo;
    periodo.csPeriodID = QStringLiteral("0");
    if (!periodo.ImpostaDaPeriodo(DatiSelezionaPeriodo::CreaDaDocumento(contabilita), anniInteri))
        return false;
    impostazioni.periodoComplessivo = periodo;

    const int livello = impostazioni.nrLivelloSegmento;
    QList<ColonnaReport> testi = colonneDefault;
    calcolo.AggiungiColonneTesto(testi);
    for (const QString &segmento : segmenti) {
        QList<ColonnaReport> colonne = colonneDefault;
        calcolo.CreaSerieDaColonne(
            periodo, colonne, Condizione(), false, false, livello, QStringList{segmento});
    }
    // The total passes the whole segment list in one call, where the loop passes one segment at a
    // time. It is left out for a single segment, which it would only repeat.
    if (impostazioni.colonnaTotaleSegmenti && segmenti.size() > 1) {
        QList<ColonnaReport> colonne = colonneDefault;
        calcolo.CreaSerieDaColonne(periodo, colonne, Condizione(), true, false, livello, segmenti);
    }
    return true;
}

// True at the first field of the given series that is not empty. The text counts and not the
// amount, so a stored zero is a value too. An empty list of positions gives false.
bool AccountingReport::HaValoriSerie(const KDTabDati *tabella,
                                     int riga,
                                     const QList<int> &posizioni) const
{
    if (tabella == nullptr || riga < 0 || riga >= tabella->GetNumeroRighe())
        return false;
    const TipoRiga &dati = tabella->GetRighe().At(riga);
    for (int posizione : posizioni) {
        for (int ncd : calcolo.GetListaNcd(posizione, 0)) {
            if (!dati.CampoDatiGetRef(ncd).isEmpty())
                return true;
        }
    }
    return false;
}
