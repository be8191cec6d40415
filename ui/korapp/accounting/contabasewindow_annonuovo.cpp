// The year-end commands of the double-entry and cash-book windows: the next
// year's file, the opening balances taken again from last year's file and the
// exchange-rate difference transactions.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametricartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/cassabasewindow.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDate>
#include <QDomDocument>
#include <QFileInfo>

namespace {

// Section and keys of the stored dialog options. The two double-entry carry-forward commands use
// different keys, so the choices made for a new year and those made for taking balances again are
// remembered separately.
const QString kConta = QStringLiteral("CONTA");
const QString kRiportaSaldi = QStringLiteral("RIPORTASALDI");
const QString kRiprendiSaldi = QStringLiteral("RIPRENDISALDI");
const QString kDiffCambio = QStringLiteral("CREADIFFERENZECAMBIO");
// Column ids: the transaction date, read from the transactions table, and the account's currency,
// read from the table in which the account is found.
constexpr int kDataMovimento = 1010;
constexpr int kDivisaConto = 1050;

void Messaggio(const TextDef &testo, KorCartella *cartella)
{
    // Posts the message against the document and switches the message display on, so that a
    // refusal is seen. Without a message manager nothing is reported.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->AggiungiMsgCartella(testo, cartella);
        messaggi->SetMsgDisplay(true);
    }
}

void Rilascia(KorCartella *cartella)
{
    // Gives back one use of the document. The caller must not touch the pointer afterwards unless
    // something else, such as a window, still holds it.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(cartella);
}

// The new year's document in its own window, its properties open on the
// first page; the command's own use is given back. Null when no window shows
// it (the document is then closed).
KorCartella *MostraNuovoAnno(ContaBaseWindow *finestra, KorCartella *corrente, KorCartella *nuova)
{
    // A window manager of another type counts as no window: the properties are skipped and the
    // result is null.
    auto *gestore = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    QWidget *mostrata = gestore ? gestore->showKorWindow(nuova) : nullptr;
    if (mostrata)
        finestra->ModificaProprietaConta(qobject_cast<ContBase *>(nuova->GetApplicazione()), 0);
    // The folder is set while the command still holds its use; after the release below, a document
    // that no window shows is closed. The pointer returned is therefore backed by the window's use
    // alone.
    nuova->SetCartellaDefault(corrente->GetCartellaFile());
    Rilascia(nuova);
    return mostrata ? nuova : nullptr;
}

// Last year's file asked for and opened (one use), its messages cleared;
// null on Cancel or when it cannot be read.
KorCartella *ApriAnnoPrecedente(ContaBaseWindow *finestra,
                                KorCartella *cartella,
                                ContBase *conta,
                                QString &percorso)
{
    // The dialog starts from the file name remembered in the base data. The choice stays in a
    // local copy, and the callers store it only once the chosen file has been accepted.
    QString nome = conta->GetDatiBaseConta().nomeFileAnnoPrecedente;
    if (!ToolMgr::GetDialoghi()->getFile(ContaBaseWindow::tr("File from previous year"),
                                         nome,
                                         AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(),
                                         cartella->GetCartellaFile()))
        return nullptr;
    Q_UNUSED(finestra);
    // The name is resolved to an absolute path first; when no such file exists, it is tried again
    // with the document's folder added. The path comes back through percorso, from which the
    // callers derive the relative name they store.
    percorso = cartella->GetPercorsoAssoluto(nome);
    if (!QFileInfo::exists(percorso))
        percorso = cartella->AggiungiPathCartella(nome);
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->ClearList(cartella, false);
        messaggi->SetMsgDisplay(true);
    }
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    // A document returned here carries a use that the caller has to release on every path, also
    // when it turns out to be the current document itself.
    return mgr ? mgr->LeggiDaFile(percorso, QString(), false) : nullptr;
}

// The record of the key pair, the dialog on a copy; on OK the document is
// marked modified when the options changed and the record, with the amount
// to allocate, is stored again.
bool ChiediRiporto(ContaBaseWindow *finestra,
                   ContDoppia *doppia,
                   const QString &chiave,
                   const QString &importo,
                   CD_RiportaSaldi_Parametri &parametri)
{
    KorCartella *cartella = doppia->GetCartella();
    // Two copies are kept: letti stays as read, while parametri goes through the dialog. Comparing
    // them afterwards shows whether the user changed an option.
    CD_RiportaSaldi_Parametri letti;
    letti.LeggiDaDocumento(cartella, kConta, chiave);
    parametri = letti;
    if (!IDialoghiConta::Get()->RiportaSaldi(doppia, parametri, importo, finestra))
        return false;
    if (parametri.IsDiverso(letti))
        cartella->SetModificata(true);
    // The amount is filled in after the comparison, so a profit that differs from last time does
    // not by itself mark the document as modified. The record is still written on each OK.
    parametri.utileDaRipartire = importo;
    parametri.ScriviInDocumento(cartella, kConta, chiave);
    return true;
}

// Transactions emptied down to one empty row.
void SvuotaMovimenti(KDTabDati *movimenti)
{
    if (!movimenti)
        return;
    // The rows are replaced between the begin and end notifications, so that attached views do not
    // work on rows that are gone. One empty row is appended because the table is meant to keep a
    // line, not to end with none.
    movimenti->NotifyViewBeginResetTable();
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    righe.righe.clear();
    righe.AppendRiga(TipoRiga(), true);
    movimenti->NotifyViewEndResetTable();
    movimenti->SetModificato(true);
}

} // namespace

// Double entry.

KorCartella *DoppiaBaseWindow::CreaNuovoAnno()
{
    ContDoppia *doppia = GetContDoppia();
    if (!doppia || !m_cartella)
        return nullptr;
    // An open cell editor is committed first, so that the checks and the carried balances include
    // the value being typed.
    ChiudiEditor();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    // Open exchange differences matter only with multi-currency, so the check is skipped without
    // it. Here and for the imbalances below, the question is asked only when the check finds
    // something, and a No ends the command before anything is created.
    if (doppia->GetDatiBaseConta().conMultiDivisa && doppia->Verifica_CiSonoDifferenzeCambio()
        && !dialoghi->questionMsg(DoppiaMsg(DoppiaMsg::CHIUSURA_WRNDIFFCAMBI)))
        return nullptr;
    if (doppia->Verifica_CiSonoSbilanci()
        && !dialoghi->questionMsg(DoppiaMsg(DoppiaMsg::CAMBI_CISONOSBILANCI)))
        return nullptr;
    // The balance result is passed on with its sign inverted, as the amount to allocate in the
    // dialog: a result of -500.00 is offered as 500.00.
    const QString importo = CStringNumero::ImportoInvertiSegno(doppia->GetUtileBilancio());
    CD_RiportaSaldi_Parametri parametri;
    if (!ChiediRiporto(this, doppia, kRiportaSaldi, importo, parametri))
        return nullptr;
    ContDoppia *nuova = nullptr;
    {
        // The block ends the progress before the new window and its properties dialog appear.
        WaitToolGuard attesa(TestoAttesa(m_azioneNuovoAnno), 0);
        nuova = doppia->CreaNuovoAnno(parametri);
    }
    if (!nuova || !nuova->GetCartella())
        return nullptr;
    return MostraNuovoAnno(this, m_cartella, nuova->GetCartella());
}

// Opens last year's file, refuses it with a message when it does not fit, and otherwise takes its
// balances into the current document after the options dialog. Once the file is open, all branches
// run on to the release at the end, so an early return added between them would leak a use.
void DoppiaBaseWindow::AggiornaSaldiApertura()
{
    ContDoppia *doppia = GetContDoppia();
    if (!doppia || !m_cartella)
        return;
    ChiudiEditor();
    QString percorso;
    KorCartella *precedente = ApriAnnoPrecedente(this, m_cartella, doppia, percorso);
    if (!precedente)
        return;
    auto *doppiaPrec = qobject_cast<ContDoppia *>(precedente->GetApplicazione());
    // This test comes first because the current document would pass the other two: it is double
    // entry and agrees with itself on multi-currency.
    if (precedente == m_cartella) {
        Messaggio(ContaMsg(ContaMsg::RIPRENDIPREC_UGUALECORRENTE), m_cartella);
    } else if (!doppiaPrec) {
        Messaggio(DoppiaMsg(DoppiaMsg::NON_DOPPIA), m_cartella);
    } else if (doppiaPrec->GetDatiBaseConta().conMultiDivisa
               != doppia->GetDatiBaseConta().conMultiDivisa) {
        Messaggio(DoppiaMsg(DoppiaMsg::RIPRENDISALDICONMULTI), m_cartella);
    } else {
        // The amount to allocate comes from last year's accounting, while the options are read
        // from and stored in the current document.
        const QString importo = CStringNumero::ImportoInvertiSegno(doppiaPrec->GetUtileBilancio());
        CD_RiportaSaldi_Parametri parametri;
        if (ChiediRiporto(this, doppia, kRiprendiSaldi, importo, parametri)) {
            // The file name is stored only after OK, and relative to the current document, so a
            // cancelled dialog leaves the earlier reference in place.
            doppia->datiBaseConta.nomeFileAnnoPrecedente =
                m_cartella->GetPercorsoRelativo(percorso);
            WaitToolGuard attesa(TestoAttesa(m_azioneSaldiApertura), 0);
            doppia->RiprendiSaldi(doppiaPrec, parametri);
        }
    }
    Rilascia(precedente);
    // Emitted after a refusal or a cancelled dialog as well, not only after the balances have
    // changed.
    emit currentChanged();
}

// Checks the currency set-up and the two exchange accounts, proposes the dates, asks for the
// options and creates the transactions. The exchange rate table must exist, otherwise the command
// does nothing.
void DoppiaBaseWindow::CreaMovimentiDifferenzeCambio()
{
    ContDoppia *doppia = GetContDoppia();
    KDTabDati *cambi = m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_CAMBI) : nullptr;
    if (!doppia || !cambi)
        return;
    ChiudiEditor();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const DatiBaseConta &dati = doppia->GetDatiBaseConta();
    if (!dati.conMultiDivisa) {
        dialoghi->informationMsg(DoppiaMsg(DoppiaMsg::CAMBI_NESSUNADIFFERENZA));
        return;
    }
    if (doppia->Verifica_CiSonoSbilanci()
        && !dialoghi->questionMsg(DoppiaMsg(DoppiaMsg::CAMBI_CISONOSBILANCI)))
        return;
    // One missing account, profit or loss, is enough for the question. The user may go on, which
    // is why the loop below has to accept an empty account.
    if ((dati.contoUtiliDiCambio.isEmpty() || dati.contoPerditeDiCambio.isEmpty())
        && !dialoghi->questionMsg(DoppiaMsg(DoppiaMsg::CAMBI_MANCANOCONTIUTILI)))
        return;
    // Empty or unknown accounts are skipped here. An account that is found must be kept in the
    // base currency; the first one that is not gets a message on its currency cell and stops the
    // command.
    for (const QString &conto : {dati.contoUtiliDiCambio, dati.contoPerditeDiCambio}) {
        int idTabella = 0;
        int riga = -1;
        if (conto.isEmpty() || !doppia->TrovaConto(conto, idTabella, riga))
            continue;
        KDTabDati *tabella = m_cartella->GetDataUnit(idTabella);
        if (!tabella || riga < 0 || riga >= tabella->GetNumeroRighe())
            continue;
        if (tabella->GetRighe().At(riga).CampoDatiGetString(kDivisaConto) != dati.divisaBase) {
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
                messaggi->AggiungiMsgRiga(
                    DoppiaMsg(DoppiaMsg::CTDIFFCNONDIVBASE), conto, tabella, riga, kDivisaConto);
                messaggi->SetMsgDisplay(true);
            }
            return;
        }
    }

    // The options start from their defaults and are overwritten only when the settings table holds
    // a readable record under the key.
    Parametri_CalcolaDiffCambio parametri;
    KDTabDati *impostazioni = m_cartella->TabellaImpostazioni();
    if (impostazioni) {
        QDomDocument xml(QStringLiteral("xmldata"));
        if (impostazioni->GetRigaList(RigaList::IdListaBase)
                .GetValoreChiaviXml(xml, kDiffCambio, QString(), QString())
            && !xml.documentElement().isNull())
            parametri.LeggiXml(xml.documentElement());
    }
    // Finds the latest transaction date by comparing the stored texts. Empty dates never win, so
    // the result stays empty when no row has a date, and today is used instead.
    QString ultima;
    if (KDTabDati *movimenti = m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)) {
        const RigaList &righe = movimenti->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const QString &data = righe.At(i).CampoDatiGetRef(kDataMovimento);
            if (data > ultima)
                ultima = data;
        }
    }
    if (ultima.isEmpty())
        ultima = CDate::FromQDate(QDate::currentDate());
    // Only a record without a stored last transaction date gets a new proposal: the end of that
    // month. With a last transaction on 10 February 2024, csData becomes 29 February 2024. The
    // document number is cleared along with it, as it belonged to the earlier date.
    if (parametri.csDataTransactionMax.isEmpty() && parametri.csData != ultima) {
        const QDate giorno = CDate::ToQDate(ultima);
        if (giorno.isValid())
            parametri.csData =
                CDate::FromQDate(QDate(giorno.year(), giorno.month(), giorno.daysInMonth()));
        parametri.csDocNumber.clear();
    }
    // Set on each run, after the test above has looked at the stored value.
    parametri.csDataTransactionMax = ultima;

    Parametri_CalcolaDiffCambio copia(parametri);
    if (!IDialoghiConta::Get()->CreaDifferenzeCambio(doppia, copia, this))
        return;
    parametri = copia;
    // The options are stored before the transactions are created, and the document is marked
    // modified on each OK, even when nothing was changed in the dialog.
    if (impostazioni) {
        impostazioni->GetRigaList(RigaList::IdListaBase)
            .ScriviValoreChiaviXml(parametri.ScriviXml(), kDiffCambio, QString(), QString());
        m_cartella->SetModificata(true);
    }
    // The current row is used as the insert position only when the transactions page is in front
    // with a valid current cell. From any other page it stays -1, so a row number of another table
    // is never taken for a transaction row.
    parametri.rigaInserimento = -1;
    TabDatiView *pagina = currentTabDatiView();
    if (pagina && pagina->GetTabDati()
        && pagina->GetTabDati()->GetId() == ContBase::ID_TAB_MOVIMENTI && pagina->GetTableView()
        && pagina->GetTableView()->currentIndex().isValid())
        parametri.rigaInserimento = pagina->GetTableView()->currentIndex().row();
    {
        WaitToolGuard attesa(TestoAttesa(m_azioneDiffCambio), 0);
        doppia->CreaRegistrazioniDiffCambio(parametri);
    }
    ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, parametri.rigaInserimento, kDataMovimento);
}

// Income and expense, cash book.

KorCartella *CassaBaseWindow::CreaNuovoAnno()
{
    ContCassa *cassa = GetContCassa();
    if (!cassa || !m_cartella)
        return nullptr;
    ChiudiEditor();
    KorCartella *copia = nullptr;
    {
        WaitToolGuard attesa(TestoAttesa(m_azioneNuovoAnno), 0);
        copia = m_cartella->CreaCartellaSimile();
        if (!copia)
            return nullptr;
        // A copy without a cash accounting is released before returning, since no window holds it
        // yet and its use would otherwise be left open.
        auto *nuova = qobject_cast<ContCassa *>(copia->GetApplicazione());
        if (!nuova) {
            Rilascia(copia);
            return nullptr;
        }
        // The copy wrote its own new base data over the copied settings rows.
        nuova->datiBaseConta = cassa->datiBaseConta;
        nuova->variabiliReport = cassa->variabiliReport;
        nuova->marginiReport = cassa->marginiReport;
        nuova->testiReport = cassa->testiReport;
        nuova->stileReport = cassa->stileReport;
        copia->GetParametri().SetPasswordControllo(
            m_cartella->GetParametri().GetPasswordControllo());
        nuova->RimuoviVistaNumero15();
        SvuotaMovimenti(copia->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        cassa->AzzeraColonnePeriodo();
        nuova->PreparaNuovoAnno(copia->GetDataUnit(ContBase::ID_TAB_CATEGORIE), false);
        nuova->PreparaNuovoAnno(copia->GetDataUnit(ContBase::ID_TAB_CONTI), true);
        // Must follow the copy of the base data above, which would overwrite it with the reference
        // to the year before.
        nuova->datiBaseConta.nomeFileAnnoPrecedente = m_cartella->GetNomeFile();
        // Recalculated once the transactions are emptied and both tables prepared, so that the
        // totals belong to the new year before its window opens.
        nuova->Ricalcola();
        nuova->AggiornaNuovoAnno();
    }
    return MostraNuovoAnno(this, m_cartella, copia);
}

// The cash counterpart of the double-entry command: the same opening and release of last year's
// file, but without an options dialog or a multi-currency test, so an accepted file is taken over
// at once.
void CassaBaseWindow::AggiornaSaldiApertura()
{
    ContCassa *cassa = GetContCassa();
    if (!cassa || !m_cartella)
        return;
    ChiudiEditor();
    QString percorso;
    KorCartella *precedente = ApriAnnoPrecedente(this, m_cartella, cassa, percorso);
    if (!precedente)
        return;
    auto *cassaPrec = qobject_cast<ContCassa *>(precedente->GetApplicazione());
    if (precedente == m_cartella) {
        Messaggio(ContaMsg(ContaMsg::RIPRENDIPREC_UGUALECORRENTE), m_cartella);
    } else if (!cassaPrec) {
        Messaggio(AppMsg(AppMsg::ERR_KORAPPDIVERSE), m_cartella);
    } else {
        WaitToolGuard attesa(TestoAttesa(m_azioneSaldiApertura), 0);
        cassa->datiBaseConta.nomeFileAnnoPrecedente = m_cartella->GetPercorsoRelativo(percorso);
        cassa->AzzeraColonnePeriodo();
        cassa->RiprendiSaldiAnnoPrecedente(cassaPrec, ContBase::ID_TAB_CONTI);
        cassa->RiprendiSaldiAnnoPrecedente(cassaPrec, ContBase::ID_TAB_CATEGORIE);
        KDTabDati *categorie = m_cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE);
        KDTabDati *conti = m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
        // The groups of both tables are calculated twice. In the first pass the categories come
        // before the accounts, so whatever they draw from account totals is up to date only in the
        // second.
        for (int passo = 0; passo < 2; ++passo) {
            if (categorie)
                cassa->RicalcolaGruppi(categorie);
            if (conti)
                cassa->RicalcolaGruppi(conti);
        }
    }
    Rilascia(precedente);
    emit currentChanged();
}
