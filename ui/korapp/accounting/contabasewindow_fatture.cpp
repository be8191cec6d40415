// The invoice commands of a transaction row: the invoice document and the
// invoice card, for the double-entry and the cash-book windows.
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/segnocodice.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "system/appmsg.h"
#include "system/systemmsg.h"
#include "ui/boxes/korshell.h"
#include "ui/korapp/accounting/cassabasewindow.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

constexpr int kCc3 = 1022;
constexpr int kFattura = 1031;
// Field holding the account in a row of the invoices table, where the debit, credit and CC3
// candidates are not used.
constexpr int kContoFattura = 2015;
constexpr int kTabellaRiassuntoIva = 111;
// Table property from which the invoices table gives its group, read instead of the group in the
// current settings.
constexpr int kProprietaGruppo = 17;

// The two account fields, then the CC3 code as an account (";" prefix).
QStringList Candidati(const TipoRiga &riga, int primo, int secondo)
{
    // The order matters because callers stop at the first candidate that fits. Empty entries stay
    // in the list, so callers have to skip them.
    QString cc3 = riga.CampoDatiGetString(kCc3);
    if (!cc3.isEmpty())
        NormalizzaSegnoCodice(cc3, QLatin1Char(';'));
    return {riga.CampoDatiGetString(primo), riga.CampoDatiGetString(secondo), cc3};
}

// Every "<name>" replaced by the row's value of the field with that XML name.
QString
SostituisciSegnaposto(const QString &modello, const KDTabDati &tabella, const TipoRiga &riga)
{
    // Inverted greediness makes ".*" stop at the first ">". From "<A>_<B>" it captures "A" and
    // then "B", not "A>_<B" in one piece.
    static const QRegularExpression segnaposto(QStringLiteral("<(.*)>"),
                                               QRegularExpression::InvertedGreedinessOption);
    QString risultato = modello;
    // One replace call changes all occurrences of a name, so a name met again needs no second
    // pass.
    QSet<QString> fatti;
    auto it = segnaposto.globalMatch(modello);
    while (it.hasNext()) {
        const QString nome = it.next().captured(1);
        if (fatti.contains(nome))
            continue;
        fatti.insert(nome);
        // An unknown name becomes empty text instead of staying visible. If "Doc" holds "12",
        // "fatture/<Doc>.pdf" gives "fatture/12.pdf"; if the table has no such field it gives
        // "fatture/.pdf".
        const int ncd = tabella.TrovaNcdDaNomeXml(nome);
        const QString valore = ncd >= 0 ? riga.CampoDatiGetString(ncd) : QString();
        risultato.replace(QLatin1Char('<') + nome + QLatin1Char('>'), valore, Qt::CaseSensitive);
    }
    return risultato;
}

// The folder against which the document resolves relative names.
QString CartellaDocumento(const KorCartella &documento)
{
    // The name "x" is a dummy and no such file has to exist. If it resolves to "/conti/x", the
    // result is "/conti".
    return QFileInfo(documento.GetPercorsoAssoluto(QStringLiteral("x"))).absolutePath();
}

// Compares text only, so both paths must already be cleaned, or have their links followed, by the
// caller. An empty path counts as outside, which also covers a canonical path that could not be
// found.
bool Dentro(const QString &percorso, const QString &cartella)
{
    if (percorso.isEmpty() || cartella.isEmpty())
        return false;
    // The closing slash keeps sibling folders apart: "/conti2/a.pdf" starts with "/conti" but not
    // with "/conti/". A root folder already ends in a slash and gets no second one.
    const QString base =
        cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
    return percorso.startsWith(base);
}

void Messaggio(const QString &testo, KorCartella *documento)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTesto(testo, documento);
}

// With conChiave the text definition itself goes to the message list and the path travels as extra
// data. Otherwise the text is resolved here in the document's language and the path is appended
// after a space.
void MessaggioCon(const TextDef &testo,
                  const QString &percorso,
                  bool conChiave,
                  KorCartella *documento)
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (!msg)
        return;
    if (conChiave)
        msg->AggiungiMsgTestoExtra(testo, percorso, documento);
    else
        msg->AggiungiMsgTesto(testo.GetText(documento ? documento->GetLangModule() : nullptr)
                                  + QLatin1Char(' ') + percorso,
                              documento);
}

// Without the settings service the answer is no, so the file is refused and not opened.
bool EstensioneSicura(const QString &nome)
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->IsEstensioneSicura(nome);
}

void MessaggioRiga(const TextDef &testo, KDTabDati *tabella, int row, int ncd)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgRecord(testo, tabella, row, ncd);
}

} // namespace

// Finds the side of the row's account, fills that side's file name template from the row and opens
// the resulting file. The path is tested as written and again with its links followed, and the
// order of these tests decides which message the user sees.
void ContaBaseWindow::ApriDocumentoFattura(int dataId, int row, const CampiFattura &campi)
{
    ContBase *conta = GetContBase();
    KDTabDati *tabella = m_cartella ? m_cartella->GetDataUnit(dataId) : nullptr;
    TipoRiga riga;
    if (!conta || !tabella || row < 0 || !tabella->GetRiga(row, riga))
        return;
    const QStringList candidati = Candidati(riga, campi.primoConto, campi.secondoConto);
    const DatiBaseConta &dati = conta->GetDatiBaseConta();
    const QString *modello = nullptr;
    // All candidates are tried as customers before any is tried as a supplier. A row with a
    // supplier in the first account and a customer in the second therefore uses the customers'
    // template.
    for (const QString &conto : candidati) {
        if (!conto.isEmpty() && conta->IsCliente(conto)) {
            modello = &dati.parametriClienti.csCommandLineOpenDocInvoice;
            break;
        }
    }
    if (!modello) {
        for (const QString &conto : candidati) {
            if (!conto.isEmpty() && conta->IsFornitore(conto)) {
                modello = &dati.parametriFornitori.csCommandLineOpenDocInvoice;
                break;
            }
        }
    }
    // A row without a customer or supplier, or a side with no template, ends here without a
    // message.
    if (!modello || modello->trimmed().isEmpty())
        return;
    const QString nome = SostituisciSegnaposto(modello->trimmed(), *tabella, riga);
    if (nome.isEmpty())
        return;

    // The document of the table comes first, as relative names and messages belong to it. The
    // window's own document is used when the table has none.
    KorCartella *documento = tabella->GetDocumento() ? tabella->GetDocumento() : m_cartella;
    // Only files inside the document's folder open: a template or a field
    // must not reach "../" or another folder.
    const QString cartella = QDir::cleanPath(CartellaDocumento(*documento));
    // Cleaning resolves the dots before the text comparison. With the folder "/conti", the name
    // "../altro/f.pdf" becomes "/altro/f.pdf" and is refused, while "2024/../f.pdf" becomes
    // "/conti/f.pdf" and passes.
    QString percorso = QDir::cleanPath(documento->GetPercorsoAssoluto(nome));
    const auto fuori = [&](const QString &mostrato) {
        Messaggio(tr("The invoice document is not in the folder of the file: cannot open link")
                      + QLatin1Char(' ') + mostrato,
                  documento);
    };
    if (!Dentro(percorso, cartella)) {
        fuori(percorso);
        return;
    }
    // This second path has not gone through the folder test above. The test on the real path
    // further down is the one that covers it, so it cannot be dropped as a duplicate.
    if (!QFileInfo::exists(percorso))
        percorso = QDir::cleanPath(documento->AggiungiPathCartella(nome));
    // Tested before the file's existence, so a name with a refused extension gets this message
    // even when there is no such file.
    if (!EstensioneSicura(percorso)) {
        MessaggioCon(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), percorso, campi.doppia, documento);
        return;
    }
    const QFileInfo info(percorso);
    if (!info.exists()) {
        if (MsgMgr *msg = ToolMgr::GetMsgMgr())
            msg->AggiungiMsgTestoExtra(
                SystemMsg(SystemMsg::ERR_FILENONTROVATO), percorso, documento);
        return;
    }
    // The file a link leads to must be a regular file with a safe name inside
    // the folder, itself taken with its links followed.
    const QString reale = info.canonicalFilePath();
    // Both sides need their links followed. If "/conti" is a link to "/disco/conti", the real file
    // "/disco/conti/f.pdf" would never match the plain folder name.
    const QString cartellaReale = QFileInfo(cartella).canonicalFilePath();
    if (!Dentro(reale, cartellaReale)) {
        fuori(percorso);
        return;
    }
    // The extension is tested again because a link named "f.pdf" may lead to a file of another
    // kind. Folders are refused here too. The message shows the path the user knows, not the
    // target of the link.
    if (!QFileInfo(reale).isFile() || !EstensioneSicura(reale)) {
        MessaggioCon(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), percorso, campi.doppia, documento);
        return;
    }
    // Opens the real path, the one that passed the last tests, and not the link that led to it.
    KorShell::openUrl(QUrl::fromLocalFile(reale));
}

// Works out the account and group behind a row, then asks for the card of the single invoice
// csText. The column ncd serves only to place the messages.
void ContaBaseWindow::MostraSchedaFattura(
    int dataId, int row, int ncd, const QString &csText, const CampiFattura &campi)
{
    ContBase *conta = GetContBase();
    KDTabDati *tabella = m_cartella ? m_cartella->GetDataUnit(dataId) : nullptr;
    TipoRiga riga;
    if (csText.isEmpty() || !conta || !tabella || row < 0 || !tabella->GetRiga(row, riga))
        return;
    // A row may stand for a row elsewhere: with origin 12, table row 3 gives 12, and with a
    // negative origin it gives 3. The card uses this number to place its cursor.
    const int rigaCollegata = riga.GetOrigine().riga >= 0 ? riga.GetOrigine().riga : row;
    const DatiBaseConta &dati = conta->GetDatiBaseConta();
    const ClientiFornitori_Parametri &clienti = dati.parametriClienti;
    const ClientiFornitori_Parametri &fornitori = dati.parametriFornitori;
    QString conto;
    QString gruppo;
    const ClientiFornitori_Parametri *lato = nullptr;
    // Sets the side, account and group together, and only on success, so a failed candidate leaves
    // them empty. Here one candidate is tried as customer and supplier before the next, so the
    // first account that fits wins, unlike in ApriDocumentoFattura.
    const auto prova = [&](const QString &candidato) {
        if (candidato.isEmpty())
            return false;
        if (conta->IsCliente(candidato))
            lato = &clienti;
        else if (conta->IsFornitore(candidato))
            lato = &fornitori;
        else
            return false;
        conto = candidato;
        gruppo = lato->csGruppo;
        return true;
    };
    if (dataId == ContBase::ID_TAB_MOVIMENTI || dataId == kTabellaRiassuntoIva
        || dataId == ContBase::ID_TAB_SCHEDACONTO) {
        // One group is enough to go on. The message is only for a file in which neither side has
        // been set up.
        if (clienti.csGruppo.isEmpty() && fornitori.csGruppo.isEmpty()) {
            MessaggioRiga(
                ClientiFornitoriMsg(ClientiFornitoriMsg::wrnMancanoGruppi), tabella, row, ncd);
            return;
        }
        bool trovato = false;
        for (const QString &candidato : Candidati(riga, campi.primoConto, campi.secondoConto)) {
            if ((trovato = prova(candidato)))
                break;
        }
        if (!trovato) {
            // Last resort when the row's own fields name no customer or supplier. The result of
            // prova can be ignored, since a failure leaves the account empty and the check below
            // reports it.
            QString contoGiornale;
            QString fattura;
            if (conta->TrovaContoFattura(tabella, row, contoGiornale, fattura))
                prova(contoGiornale);
        }
    } else if (dataId == ContBase::ID_TAB_FATTURE) {
        // Account and group come from the invoices table itself. The side only supplies the
        // previous-year settings later and may stay null without stopping the card.
        conto = riga.CampoDatiGetString(kContoFattura);
        gruppo = tabella->GetProprieta(kProprietaGruppo);
        if (!conto.isEmpty() && conta->IsCliente(conto))
            lato = &clienti;
        else if (!conto.isEmpty() && conta->IsFornitore(conto))
            lato = &fornitori;
    } else {
        return;
    }
    if (conto.isEmpty() || gruppo.isEmpty()) {
        MessaggioRiga(ClientiFornitoriMsg(ClientiFornitoriMsg::wrnContoNonAppartieneAlGruppo),
                      tabella,
                      row,
                      ncd);
        return;
    }
    // A fresh object, so the filters for one account and one invoice never reach the stored
    // settings. Only the two previous-year choices are carried over, and only when the side is
    // known.
    ClientiFornitori_Parametri parametri;
    parametri.csGruppo = gruppo;
    parametri.filtraSingoloConto = true;
    parametri.csSingoloConto = conto;
    parametri.filtraSingoloDocumento = true;
    parametri.csSingoloDocumento = csText;
    if (lato) {
        parametri.journalParam.includiAnnoPrecedente = lato->journalParam.includiAnnoPrecedente;
        parametri.journalParam.maxNrAnniPrecedenti = lato->journalParam.maxNrAnniPrecedenti;
    }
    SchedaFatturaVisualizza(parametri, rigaCollegata);
}

// Shows the invoice's rows in the account card table, replacing what that table held. The null
// result means that no accounting, document or table was available.
TabDatiView *ContaBaseWindow::CreaSchedaFattura(ClientiFornitori_Parametri &param,
                                                int rigaCollegata,
                                                bool doppia)
{
    ContBase *conta = GetContBase();
    if (!conta || !m_cartella)
        return nullptr;
    RigaList righe = ClientiFornitoriDati(conta, &param).RigheSchedaFattura();
    // Each pair is a source field and the field of the account card that receives it. The targets
    // depend on the kind of accounting: 2030 goes to 1360 in double entry but to 1351 in the cash
    // book.
    static const QList<QPair<int, int>> copieDoppia = {{2026, 1355},
                                                       {2027, 1358},
                                                       {2036, 1375},
                                                       {2037, 1376},
                                                       {2038, 1377},
                                                       {2030, 1360},
                                                       {2031, 1361},
                                                       {2034, 1362},
                                                       {2051, 1016},
                                                       {2056, 1017}};
    static const QList<QPair<int, int>> copieCassa = {
        {2030, 1351}, {2031, 1352}, {2034, 1353}, {2051, 1016}, {2056, 1017}};
    const auto &copie = doppia ? copieDoppia : copieCassa;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        for (const auto &copia : copie) {
            // An empty source removes the target field, so a value already there cannot pass for
            // one of the invoice.
            const QString valore = riga.CampoDatiGetString(copia.first);
            if (valore.isEmpty())
                riga.CampoDatiRemove(copia.second);
            else
                riga.CampoDatiSetString(copia.second, valore);
        }
        riga.protezione = 1;
    }
    KDTabDati *tabella = m_cartella->GetDataUnit(ContBase::ID_TAB_SCHEDACONTO);
    if (!tabella)
        return nullptr;
    // Rows and views change inside one reset, so attached views do not draw new rows with the old
    // columns.
    tabella->NotifyViewBeginResetTable();
    tabella->SetRighe(righe);
    ListaViste viste = tabella->GetListaViste();
    // Both the list and the view are copies. The view has to go back into the list and the list
    // into the table, or the invoice column would not change.
    Vista vista = viste.GetVista(1);
    vista.SetColonnaVisibile(kFattura, true);
    viste.SetVista(vista);
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable();
    conta->AggiornaIntestazioneFattura(param, tabella);
    TabDatiView *pagina = ShowKorDataUnit(tabella, -1, 0);
    // Moves to the linked row only if the page opened and a row is known; a negative number leaves
    // the position alone.
    if (pagina && rigaCollegata >= 0)
        pagina->setIndexAllaRigaCollegata(rigaCollegata, 0);
    return pagina;
}

// Double entry: debit, credit and CC3.

void DoppiaBaseWindow::DocInvoiceOpen(int dataId, int row, int, QString)
{
    // The numbers are the first and second account fields of this kind of accounting. The last
    // value only picks the form of the refusal messages. Nothing happens when the window holds no
    // double-entry accounting.
    if (GetContDoppia())
        ApriDocumentoFattura(dataId, row, {1350, 1351, true});
}

void DoppiaBaseWindow::SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText)
{
    if (GetContDoppia())
        MostraSchedaFattura(dataId, row, ncd, csText, {1350, 1351, true});
}

TabDatiView *DoppiaBaseWindow::SchedaFatturaVisualizza(ClientiFornitori_Parametri &param,
                                                       int rigaCollegata)
{
    // The flag selects the double-entry field pairs, so it must match the kind of accounting
    // tested here.
    return GetContDoppia() ? CreaSchedaFattura(param, rigaCollegata, true) : nullptr;
}

// Cash book and income and expense: account, category and CC3.

void CassaBaseWindow::DocInvoiceOpen(int dataId, int row, int, QString)
{
    // Field 1350 comes second here but first in double entry, so the two sets of numbers cannot be
    // shared.
    if (GetContCassa())
        ApriDocumentoFattura(dataId, row, {1357, 1350, false});
}

void CassaBaseWindow::SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText)
{
    if (GetContCassa())
        MostraSchedaFattura(dataId, row, ncd, csText, {1357, 1350, false});
}

TabDatiView *CassaBaseWindow::SchedaFatturaVisualizza(ClientiFornitori_Parametri &param,
                                                      int rigaCollegata)
{
    return GetContCassa() ? CreaSchedaFattura(param, rigaCollegata, false) : nullptr;
}
