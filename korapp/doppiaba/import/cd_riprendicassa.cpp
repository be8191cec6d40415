/*
 * Copies movements from a cash book file into the movement table of the accounting document that
 * is open as destination. Esegui opens the source, proposes options, runs the dialog, stores the
 * answers and hands over to RiprendiMovimenti, which filters the source rows by date. The chosen
 * rows are then either copied one by one or totalled per period into m_preparate, already in the
 * destination's user-field layout. From there one of two converters, picked by the destination's
 * accounting type, fills m_righe, which is appended to the table in one go. m_sorgente and m_cassa
 * must stay open throughout, because accounts are resolved with the source's own tables.
 */
#include "korapp/doppiaba/import/cd_riprendicassa.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/table/korpairmodel.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/importamov_parametri.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QSet>

#include <vector>

namespace {

namespace M = CampiMov;
namespace MC = CampiMovCassa;
namespace MD = CampiMovDoppia;

// ConvertiPerDoppia drops the fields numbered in this inclusive range from a prepared row before
// mapping it.
constexpr int kPrimoCampoMovimento = 1300;
constexpr int kUltimoCampoMovimento = 1999;

// Empty text counts as zero, so an amount can be computed as income minus expenses even when one
// of the two cells is blank.
CDecimal Numero(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// Gives null when the application or its document is absent. A non-null result therefore also
// proves that both pointers can be used, which Esegui relies on for m_destinazione and its
// document.
KDTabDati *Movimenti(const ContBase *app)
{
    return app && app->GetCartella() ? app->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                                     : nullptr;
}

// A cost centre with its brackets, level prefix and sign removed, negated.
QString CentroNegativo(const QString &testo)
{
    // The loop strips leading marks alone, so a dash inside the code survives: "[.A-1]" becomes
    // ".A-1", then "A-1", and returns as "-A-1".
    QString codice = testo;
    codice.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    int inizio = 0;
    while (inizio < codice.size()
           && QStringLiteral(".,;-").contains(codice.at(inizio)))
        ++inizio;
    return QLatin1Char('-') + codice.mid(inizio);
}

// Blank centres are skipped, since negating them would leave a lone "-" in the cell.
void NegaCentri(TipoRiga &riga)
{
    for (int ncd : M::Cc) {
        const QString testo = riga.CampoDatiGetString(ncd);
        if (!testo.isEmpty())
            riga.CampoDatiSetString(ncd, CentroNegativo(testo));
    }
}

bool ConCentri(const TipoRiga &riga)
{
    return riga.campiDati.HasAnyValore(M::Cc1, M::Cc2, M::Cc3);
}

} // namespace

CD_RiprendiCassa::CD_RiprendiCassa(ContBase *destinazione, const QString &nomeSorgente)
    : ImportaContaBase(destinazione, nomeSorgente, false)
{
}

// Esegui sets m_sorgente to null once it has released the document, so the release here applies
// just to a source that is still open.
CD_RiprendiCassa::~CD_RiprendiCassa()
{
    if (m_sorgente)
        if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
            mgr->RilasciaCartella(m_sorgente, false);
}

// Returns false when the source can't be read, isn't a cash book, or the user cancels; in these
// cases nothing has been written to the destination. A call made while a source is already open is
// refused too.
bool CD_RiprendiCassa::Esegui()
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    KorCartella *cartella = m_destinazione ? m_destinazione->GetCartella() : nullptr;
    KDTabDati *destinazione = Movimenti(m_destinazione);
    if (!mgr || !destinazione || m_sorgente)
        return false;
    m_sorgente = mgr->LeggiDaFile(m_nomeSorgente, QString(), false, false, false, false, false);
    if (!m_sorgente)
        return false;
    // Both pointers are cleared along with the release: m_cassa belongs to the source document,
    // and a leftover m_sorgente would make the destructor release it a second time.
    auto rilascia = [this, mgr]() {
        mgr->RilasciaCartella(m_sorgente, false);
        m_sorgente = nullptr;
        m_cassa = nullptr;
    };
    auto *app = qobject_cast<ContBase *>(m_sorgente->GetApplicazione());
    // For a source that is no cash book m_cassa becomes null, and Movimenti then returns null as
    // well, so the single test below covers both a wrong file type and an absent table.
    m_cassa = app && app->IsLibroCassa() ? app->GetContCassa() : nullptr;
    KDTabDati *movimenti = Movimenti(m_cassa);
    if (!movimenti) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgTestoExtra(DoppiaMsg(DoppiaMsg::NON_LIBROCASSA),
                                          m_sorgente->GetNomeFile().isEmpty()
                                              ? m_nomeSorgente
                                              : m_sorgente->GetNomeFile());
        rilascia();
        return false;
    }

    // Options are stored under a key that contains the source file name, so each source file keeps
    // its own set.
    parametri.LeggiDaDocumento(cartella, ImportaMov_Parametri::Chiave(),
                               QStringLiteral("FILENAME_") + m_nomeSorgente);
    // The next document number is one above the highest purely numeric one in use. With "12", "A7"
    // and "30" the proposal is 31, as "A7" fails the conversion; with no numeric document at all
    // it is 1.
    qlonglong ultimo = 0;
    const RigaList &esistenti = destinazione->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < esistenti.Count(); ++i) {
        bool numero = false;
        const qlonglong doc = esistenti.At(i).CampoDatiGetRef(M::Doc).trimmed().toLongLong(&numero);
        if (numero && doc > ultimo)
            ultimo = doc;
    }
    parametri.csNumeroDocSuccessivo = QString::number(ultimo + 1);
    parametri.csDataInizioProposta.clear();
    parametri.csDataFineProposta.clear();
    // The proposed period spans the earliest to the latest source date. Dates are compared as
    // text, so this depends on a stored form whose text order is the date order. Blank dates are
    // skipped because an empty string would sort before all others and become the start.
    const RigaList &sorgenti = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < sorgenti.Count(); ++i) {
        const QString &data = sorgenti.At(i).CampoDatiGetRef(M::Date);
        if (data.isEmpty())
            continue;
        if (parametri.csDataInizioProposta.isEmpty() || data < parametri.csDataInizioProposta)
            parametri.csDataInizioProposta = data;
        if (data > parametri.csDataFineProposta)
            parametri.csDataFineProposta = data;
    }

    ListaConti lista;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    lista.CreaListaConti(m_destinazione->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    lista.CreaListaConti(m_destinazione->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    KorPairModel conti;
    for (int i = 0; i < lista.lista.Count(); ++i)
        conti.korAddPair(lista.lista.At(i).GetValore(1), lista.lista.At(i).GetValore(2));
    KorPairModel documenti;
    // The suggestions always include an empty entry, added after the row count test so that it
    // can't hide the need for the default "1". With an empty number the converters leave the
    // document field as the mapping produced it.
    m_destinazione->SuggerisciNumeroDocumento(QString(), false, &documenti);
    if (documenti.rowCount() == 0)
        documenti.korAddKey(QStringLiteral("1"));
    documenti.korAddKey(QString());
    documenti.sort(0);

    // The dialog edits a copy, so cancelling leaves parametri as it was read and proposed.
    CD_RiprendiCassa_Parametri copia(parametri);
    if (!IDialoghiConta::Get()->DlgDoppiaRiprendiCassa(m_destinazione, copia, conti, documenti,
                                                       ToolMgr::GetMainWidget())) {
        rilascia();
        return false;
    }
    parametri = copia;
    // The snapshot has to precede the writing of the options; taken later, an undo would keep the
    // new options in the document.
    m_passo = FotoDocumento(cartella, ContaText(ContaText::UNDO_RIPRENDIDATICASSA));
    if (KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
        if (parametri.ScriviInDocumento(cartella, ImportaMov_Parametri::Chiave(),
                                        QStringLiteral("FILENAME_") + m_nomeSorgente))
            cartella->SetModificata(true);
        impostazioni->NotifyViewResetTable();
    }
    const bool risultato = RiprendiMovimenti();
    rilascia();
    return risultato;
}

// Expects Esegui to have set parametri, m_sorgente and m_cassa. The wait indicator counts three
// stages: preparing, converting and inserting.
bool CD_RiprendiCassa::RiprendiMovimenti()
{
    KDTabDati *tabella = Movimenti(m_destinazione);
    KDTabDati *movimenti = Movimenti(m_cassa);
    if (!tabella || !movimenti)
        return false;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
        msgMgr->ClearList(m_sorgente);
        msgMgr->SetMsgDisplay(true);
    }
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), 3);
    m_campiUtente = MappaCampi(movimenti, tabella, true);
    // The prepared rows are already in the target's user-field layout.
    m_campi = MappaCampi(tabella, tabella, false);

    const RigaList &tutte = movimenti->GetRigaList(RigaList::IdListaBase);
    RigaList scelte;
    // Filtering shifts positions, while checking a movement needs its row number in the source
    // table. If source row 1 is empty and rows 0 and 2 are chosen, indici holds 0 and 2, so scelte
    // row 1 still leads back to source row 2.
    std::vector<int> indici; // of the chosen rows in the source
    // A destination without VAT gets no VAT code or percentages from a source that has them. They
    // are removed before the rows are prepared, so they can't split the groups either.
    const bool togliIva = !m_destinazione->GetDatiBaseConta().conIva
                          && m_cassa->GetDatiBaseConta().conIva;
    for (int i = 0; i < tutte.Count(); ++i) {
        const TipoRiga &riga = tutte.At(i);
        // An empty row is no movement.
        if (riga.IsVuota())
            continue;
        const QString &data = riga.CampoDatiGetRef(M::Date);
        // Both limits are inclusive, and an empty limit leaves that side open. A row without a
        // date compares below any start date, so it is dropped when a start is set but passes when
        // there is just an end date.
        if (!parametri.csDataInizio.isEmpty() && data < parametri.csDataInizio)
            continue;
        if (!parametri.csDataFine.isEmpty() && data > parametri.csDataFine)
            continue;
        TipoRiga copia = riga;
        if (togliIva)
            for (int ncd : {M::VatCode, M::PercTrattCC, M::VatPercentNonDeductible})
                copia.CampoDatiRemove(ncd);
        scelte.AppendRiga(copia, false);
        indici.push_back(i);
    }

    m_preparate.Clear();
    // A grouping value below 1 means one transaction per movement; otherwise the value is the
    // period passed on to CDate when totals are built.
    if (parametri.raggruppamento < 1)
        PreparaRighe(scelte, indici);
    else
        RaggruppaRighe(scelte, indici);
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
    m_righe.Clear();
    if (m_destinazione->IsContDoppia())
        ConvertiPerDoppia();
    else
        ConvertiPerEntrateUscite();
    m_preparate.Clear();
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
    // Having nothing to import counts as success.
    if (m_righe.IsEmpty())
        return true;

    KorCartella *cartella = m_destinazione->GetCartella();
    // Rows go in at the end, so the old row count is also the index of the first new row. With 40
    // rows before and 3 added, rows 40, 41 and 42 are reported as changed below.
    const int prima = tabella->GetNumeroRighe();
    // One step gives back the document as it was before the dialog stored
    // its options, balances and pending recalculation included.
    std::unique_ptr<ListaOperazioniUndo> passo = std::move(m_passo);
    if (!passo)
        passo = FotoDocumento(cartella, ContaText(ContaText::UNDO_RIPRENDIDATICASSA));
    if (!cartella->InserisciRighe(tabella, prima, m_righe, false))
        return false;
    // The step enters the history after the insertion has succeeded, so a failed insertion adds
    // none.
    if (passo)
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    QList<int> nuove;
    for (int r = prima; r < tabella->GetNumeroRighe(); ++r)
        nuove.append(r);
    m_destinazione->NotificaModificaLista(ContBase::ID_TAB_MOVIMENTI, nuove);
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
    return true;
}

// Lets the cash book check the row itself and takes the category and VAT account it resolved.
// indice must be the row's position in the source table, not in the filtered list. When the
// category isn't located in a table, contoVersato and descrizione stay empty; callers test riga >=
// 0 before using such details.
CD_RiprendiCassa::Contropartita
CD_RiprendiCassa::LeggiContropartita(const TipoRiga &riga, int indice, QString *contoIva)
{
    TipoMovCassa mov;
    m_cassa->ControllaMovimento(
        PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, indice, 0, 0), riga, mov);
    Contropartita contro;
    contro.testo = mov.categoria.testo;
    contro.codice = mov.categoria.codice;
    if (contoIva)
        *contoIva = mov.contoIva.codice;
    KDTabDati *tabella =
        mov.categoria.tipoTabella ? m_cassa->GetTabellaConti(mov.categoria.tipoTabella) : nullptr;
    // Any located row, the first one of the table too.
    if (tabella && mov.categoria.riga >= 0 && mov.categoria.riga < tabella->GetNumeroRighe()) {
        const TipoRiga &conto = tabella->GetRigaList(RigaList::IdListaBase).At(mov.categoria.riga);
        contro.riga = mov.categoria.riga;
        contro.contoVersato = conto.CampoDatiGetString(MC::Category);
        contro.descrizione = conto.CampoDatiGetString(CampiConti::Description);
    }
    return contro;
}

TipoRiga CD_RiprendiCassa::CopiaConCampiUtente(const TipoRiga &sorgente)
{
    TipoRiga copia = sorgente;
    // The source's user columns are cleared before mapping, because the same column number may
    // mean something else in the destination. What the mapping doesn't cover is thus not carried
    // over.
    copia.campiDati.RimuoviColonne(TipoRiga::PrimoCampoUtente, TipoRiga::UltimoCampoUtente);
    ConvertiCampi(m_campiUtente, sorgente, Movimenti(m_destinazione), copia);
    return copia;
}

// Gives one prepared row per movement, in source order, with the amount as a signed net value in
// the income field.
void CD_RiprendiCassa::PreparaRighe(const RigaList &movimenti, const std::vector<int> &indici)
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), movimenti.Count());
    for (int i = 0; i < movimenti.Count(); ++i) {
        const TipoRiga &riga = movimenti.At(i);
        const Contropartita contro = LeggiContropartita(riga, indici[size_t(i)], nullptr);
        TipoRiga nuova = CopiaConCampiUtente(riga);
        // An expense of 50 with no income becomes "-50" in Income. The converters compute income
        // minus expenses again, so they see the same sign. A zero net leaves both fields empty.
        const CDecimal importo =
            Numero(riga.CampoDatiGetRef(MC::Income)) - Numero(riga.CampoDatiGetRef(MC::Expenses));
        nuova.CampoDatiRemove(MC::Expenses);
        nuova.CampoDatiRemove(MC::Income);
        if (!importo.IsZero())
            nuova.CampoDatiSetString(MC::Income, importo.GetAsQString());
        // The account assigned to the category in the source takes the place of the category code;
        // without one, the movement keeps the category it came with.
        if (contro.riga >= 0 && !contro.contoVersato.isEmpty())
            nuova.CampoDatiSetString(MC::Category, contro.contoVersato);
        m_preparate.AppendRiga(nuova, true);
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    }
}

// Builds one total per group and period. Every movement becomes a detail row that points to its
// group, the recalculation adds the details up, and finally just the total rows are kept and
// sorted.
void CD_RiprendiCassa::RaggruppaRighe(const RigaList &movimenti, const std::vector<int> &indici)
{
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), movimenti.Count());
    const QString totale =
        m_destinazione->GetCartella()->GetTesto(ContaText(ContaText::TXT_TOTALEDACASSA));
    const QLatin1Char punto('.');
    const QLatin1Char dollaro('$');
    QSet<QString> gruppi;
    for (int i = 0; i < movimenti.Count(); ++i) {
        const TipoRiga &riga = movimenti.At(i);
        QString contoIva;
        const Contropartita contro =
            LeggiContropartita(riga, indici[size_t(i)], &contoIva);
        const QString &codiceIva = riga.CampoDatiGetRef(M::VatCode);
        const QString &percCc = riga.CampoDatiGetRef(M::PercTrattCC);
        const QString &percNonDed = riga.CampoDatiGetRef(M::VatPercentNonDeductible);
        const QString &cc1 = riga.CampoDatiGetRef(M::Cc1);
        const QString &cc2 = riga.CampoDatiGetRef(M::Cc2);
        const QString &cc3 = riga.CampoDatiGetRef(M::Cc3);
        const QString fine =
            CDate::GetUltimaDataPeriodo(riga.CampoDatiGetRef(M::Date), parametri.raggruppamento);

        // The resolved category code is the fallback when the category has no account of its own.
        QString conto = contro.codice;
        QString descrizione = totale;
        if (contro.riga >= 0) {
            if (!contro.contoVersato.isEmpty())
                conto = contro.contoVersato;
            if (parametri.registrazionePerConto)
                descrizione += QLatin1Char(' ') + contro.testo + QLatin1Char(' ')
                               + contro.descrizione;
        }
        // Orders the totals by period end first, then by category position, VAT account,
        // percentage and cost centres. For period end 20240131, category row 12 and the rest blank
        // it reads "20240131.A.12.....".
        const QString chiaveSort = fine + QStringLiteral(".A.")
                                   + (contro.riga > 0 ? QString::number(contro.riga) : QString())
                                   + punto + contoIva + punto + percNonDed + punto + cc1 + punto
                                   + cc2 + punto + cc3;
        // Movements are added together when all these parts match. If two categories share account
        // 4000, they merge into one total unless registrazionePerConto is set; then the category
        // text differs in the key and each keeps its own total.
        const QString gruppo = QStringList{conto,
                                           parametri.registrazionePerConto ? contro.testo
                                                                           : QString(),
                                           codiceIva, percNonDed, percCc, cc1, cc2, cc3, fine}
                                   .join(dollaro);

        TipoRiga dettaglio = CopiaConCampiUtente(riga);
        dettaglio.CampoDatiSetString(M::Date, fine);
        dettaglio.CampoDatiSetString(MC::Category, conto);
        dettaglio.CampoDatiSetString(M::Description, descrizione);
        dettaglio.CampoDatiSetString(NCD_SOMMAIN, gruppo);
        dettaglio.CampoDatiSetString(NCD_CHIAVESORT, chiaveSort);
        // A total can stand for many movements, so no single document number is kept.
        dettaglio.CampoDatiRemove(M::Doc);
        m_preparate.AppendRiga(dettaglio, true);
        // The first movement of a group also creates its total row. That copy must lose
        // NCD_SOMMAIN, otherwise it would be added into the very group it totals.
        if (!gruppi.contains(gruppo)) {
            gruppi.insert(gruppo);
            TipoRiga somma = dettaglio;
            somma.CampoDatiRemove(NCD_SOMMAIN);
            somma.CampoDatiSetString(NCD_GRUPPO, gruppo);
            m_preparate.AppendRiga(somma, true);
        }
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    }

    // Sums income and expenses separately, with the rounding of the source document, matching
    // NCD_SOMMAIN of the details to NCD_GRUPPO of the totals.
    IndiceChiavi indice(m_sorgente->GetParametri().arrotonda);
    indice.Aggiungi(MC::Income);
    indice.Aggiungi(MC::Expenses);
    indice.colonnaGruppo = NCD_GRUPPO;
    indice.colonnaSommaIn = NCD_SOMMAIN;
    RicalcoloTabella::RicalcolaRighe(indice, m_preparate, nullptr);

    RigaList somme;
    for (int i = 0; i < m_preparate.Count(); ++i)
        if (!m_preparate.At(i).CampoDatiGetRef(NCD_GRUPPO).isEmpty())
            somme.AppendRiga(m_preparate.At(i), false);
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = NCD_CHIAVESORT;
    chiavi.ascendente[0] = true;
    chiavi.tipoValoreCampo[0] = 0;
    chiavi.stringNumeric[0] = true;
    somme.Sort(chiavi);
    // The sort key has done its work and is dropped, while NCD_GRUPPO stays: ConvertiPerDoppia
    // recognises a total by it.
    somme.RimuoviCampo(NCD_CHIAVESORT);
    m_preparate = somme;
}

// Turns each prepared row into a transaction with debit account, credit account and an unsigned
// amount; the sign decides the sides.
void CD_RiprendiCassa::ConvertiPerDoppia()
{
    KDTabDati *tabella = Movimenti(m_destinazione);
    const DatiBaseConta &dati = m_destinazione->GetDatiBaseConta();
    const bool multiDivisa = dati.conMultiDivisa;
    const CArrotonda arrotonda =
        multiDivisa ? m_destinazione->GetCartella()->GetParametri().arrotonda
                    : dati.arrotondaDivisaBase;
    const bool centriConSegno = m_cassa->GetDatiBaseConta().segnoCCisSegnoImporto;
    QString divisa;
    // With multiple currencies the amount is entered in the currency of the destination account.
    // If that account isn't found, the currency stays empty.
    if (multiDivisa) {
        int riga = -1;
        if (KDTabDati *conti = m_destinazione->GetTabellaConti(ContBase::ID_TAB_CONTI))
            if (conti->GetRigaList(RigaList::IdListaBase)
                    .TrovaRiga(CampiConti::Account, parametri.csContoDestinazione, riga))
                divisa = conti->GetRigaList(RigaList::IdListaBase)
                             .At(riga)
                             .CampoDatiGetString(CampiConti::Currency);
    }
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), m_preparate.Count());
    for (int i = 0; i < m_preparate.Count(); ++i) {
        const TipoRiga &riga = m_preparate.At(i);
        const QString contro = riga.CampoDatiGetString(MC::Category);
        const CDecimal importo =
            Numero(riga.CampoDatiGetRef(MC::Income)) - Numero(riga.CampoDatiGetRef(MC::Expenses));
        const bool somma = !riga.CampoDatiGetRef(NCD_GRUPPO).isEmpty();
        TipoRiga copia = riga;
        // Category, amounts and group mark are read from riga, so dropping these columns from the
        // copy doesn't affect them.
        copia.campiDati.RimuoviColonne(kPrimoCampoMovimento, kUltimoCampoMovimento);
        TipoRiga nuova;
        ConvertiCampi(m_campi, copia, tabella, nuova);
        if (!parametri.csNumeroDocIniziale.isEmpty())
            nuova.CampoDatiSetString(M::Doc, parametri.csNumeroDocIniziale);
        const QString testo = importo.Abs().GetAsQString(arrotonda);
        const bool negativo = importo.GetSign() < 0;
        // The amount is written without its sign, so where the cash book lets cost centres follow
        // the amount's sign, the minus has to move to the centres.
        if (negativo && centriConSegno && ConCentri(riga))
            NegaCentri(nuova);
        // An income of 100 debits the destination account and credits the counterpart. An expense
        // of 30 gives -30, so the counterpart is debited, the destination account credited, and 30
        // is written. Without an amount both accounts stay unset.
        if (!testo.isEmpty()) {
            nuova.CampoDatiSetString(MD::AccountDebit,
                                     negativo ? contro : parametri.csContoDestinazione);
            nuova.CampoDatiSetString(MD::AccountCredit,
                                     negativo ? parametri.csContoDestinazione : contro);
        }
        if (multiDivisa) {
            nuova.CampoDatiSetString(MD::ExchangeCurrency, divisa);
            nuova.CampoDatiSetString(MD::AmountCurrency, testo);
        } else {
            nuova.CampoDatiSetString(MD::Amount, testo);
        }
        // A period whose movements cancel out gives no transaction.
        if (!(testo.isEmpty() && somma))
            m_righe.AppendRiga(nuova, true);
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    }
}

// Keeps the income and expenses columns, but each resulting row uses just one of them. Unlike the
// double-entry conversion, it also appends totals that come to zero.
void CD_RiprendiCassa::ConvertiPerEntrateUscite()
{
    KDTabDati *tabella = Movimenti(m_destinazione);
    const CArrotonda arrotonda = m_destinazione->GetCartella()->GetParametri().arrotonda;
    // Centres need an explicit minus just when the source derives their sign from the amount and
    // the destination doesn't.
    const bool negaCentri = m_cassa->GetDatiBaseConta().segnoCCisSegnoImporto
                            && !m_destinazione->GetDatiBaseConta().segnoCCisSegnoImporto;
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), m_preparate.Count());
    for (int i = 0; i < m_preparate.Count(); ++i) {
        const TipoRiga &riga = m_preparate.At(i);
        const CDecimal importo =
            Numero(riga.CampoDatiGetRef(MC::Income)) - Numero(riga.CampoDatiGetRef(MC::Expenses));
        TipoRiga nuova;
        ConvertiCampi(m_campi, riga, tabella, nuova);
        if (!parametri.csNumeroDocIniziale.isEmpty())
            nuova.CampoDatiSetString(M::Doc, parametri.csNumeroDocIniziale);
        const QString testo = importo.Abs().GetAsQString(arrotonda);
        const bool negativo = importo.GetSign() < 0;
        // A total may hold both columns. Income 100 and expenses 30 become income 70, and the
        // expenses cell must go or the 30 would be deducted twice; a net of -50 becomes expenses
        // 50.
        nuova.CampoDatiRemove(negativo ? MC::Income : MC::Expenses);
        nuova.CampoDatiSetString(negativo ? MC::Expenses : MC::Income, testo);
        nuova.CampoDatiSetString(MC::Account, parametri.csContoDestinazione);
        if (negativo && negaCentri && ConCentri(riga))
            NegaCentri(nuova);
        m_righe.AppendRiga(nuova, true);
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    }
}
