/*
 * Adds the Xbrl menu to a document window and carries out its three commands. LoadTaxonomy asks
 * for a schema file, remembers it in the document and passes it to the ContXbrlProsp application.
 * The other two read that application's tables, write a script or a new accounting file, and then
 * list the converter's messages through MostraMessaggi. Leaving a file dialog without a choice
 * ends a command before the document's old messages are cleared.
 */
#include "ui/korapp/xbrl/xbrlprospbasewindow.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "korapp/xbrl/xbrltoac2.h"
#include "korapp/xbrl/xbrltojavascript.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "ui/docwindow/finestreapp.h"

#include <QAction>
#include <QMenu>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Together the three names address one setting of the document, the schema file chosen last.
// LoadTaxonomy reads and writes it with the same three, so a change here loses sight of names
// already stored.
const QString kSezione = QStringLiteral("XBRL_TEMPLATE");
const QString kSottosezione = QStringLiteral("TAXONOMY_SCHEMA");
const QString kChiave = QStringLiteral("FILENAME");
// Column attribute 12: the column shows its texts in capitals.
constexpr int kAttributoMaiuscolo = 12;

// The converters' messages in the message list, with the document.
void MostraMessaggi(const QList<InfoMessaggio> &messaggi, KorCartella *cartella)
{
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    // With no messages the list is not brought up at all.
    if (!msgMgr || messaggi.isEmpty())
        return;
    msgMgr->SetMsgDisplay(true);
    for (const InfoMessaggio &m : messaggi) {
        MsgItem item;
        item.cartella = cartella;
        item.dataUnit = m.tabella;
        item.riga = m.riga;
        item.colonna = m.colonna;
        item.testo = m.messaggio;
        item.testoExtra = m.testo2;
        item.tipo = m.tipo;
        msgMgr->AggiungiMsg(item);
    }
}

void SenzaMaiuscole(KDTabDati *tabella, const QList<int> &campi)
{
    if (!tabella)
        return;
    // The attribute is emptied in a local ListaViste, which is then handed back to the table with
    // SetListaViste; without that last call the edit would stay local.
    ListaViste viste = tabella->GetListaViste();
    for (int ncd : campi)
        viste.SetAttributoColonna(ncd, kAttributoMaiuscolo, QString());
    tabella->SetListaViste(viste);
}

} // namespace

XbrlProspBaseWindow::XbrlProspBaseWindow(KorCartella *cartella,
                                         QWidget *parent,
                                         Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    // The order is fixed: CreaMenuXbrl puts the actions into the menu, and CreaMenu sets the texts
    // of both. The qualified names call this class's versions, which are also the ones a virtual
    // call reaches during construction.
    XbrlProspBaseWindow::CreaActions();
    XbrlProspBaseWindow::CreaMenuXbrl();
    XbrlProspBaseWindow::CreaMenu();
}

XbrlProspBaseWindow::~XbrlProspBaseWindow() = default;

void XbrlProspBaseWindow::CreaActions()
{
    m_azioneGenera = new QAction(this);
    connect(
        m_azioneGenera, &QAction::triggered, this, &XbrlProspBaseWindow::GenerateJavaScriptCode);
    m_azioneCarica = new QAction(this);
    connect(m_azioneCarica, &QAction::triggered, this, &XbrlProspBaseWindow::LoadTaxonomy);
    m_azioneConverti = new QAction(this);
    connect(m_azioneConverti, &QAction::triggered, this, &XbrlProspBaseWindow::GenerateAc2File);
}

void XbrlProspBaseWindow::CreaMenuXbrl()
{
    // Emptied first, so that m_listaMenu holds the Xbrl menu alone afterwards.
    m_listaMenu.clear();
    m_menuXbrl = new QMenu(this);
    m_menuXbrl->addAction(m_azioneCarica);
    m_menuXbrl->addAction(m_azioneGenera);
    m_menuXbrl->addAction(m_azioneConverti);
    m_listaMenu.append(m_menuXbrl);
}

void XbrlProspBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    // Until CreaMenuXbrl has run there is no menu to name. Each later call sets the texts again
    // through tr, so it also picks up a changed translation.
    if (!m_menuXbrl)
        return;
    m_menuXbrl->setTitle(tr("&Xbrl"));
    m_azioneCarica->setText(tr("Load &taxonomy files..."));
    m_azioneGenera->setText(tr("&Generate js for instance creation..."));
    m_azioneConverti->setText(tr("&Convert calculation table to ac2 file..."));
}

bool XbrlProspBaseWindow::OpenHelp()
{
    finestreapp::ApriHelp(this, QStringLiteral("xbrlreport::%1"));
    return true;
}

void XbrlProspBaseWindow::LoadTaxonomy()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetApplicazione())
        return;
    XbrlDocumentParam parametri;
    const QString filtro = AppCommonFileExt::ListaEstensioni(QStringLiteral("XSD")).GetFiltro(true);
    QString ultimo;
    cartella->LeggiImpostazione(&ultimo, kSezione, kSottosezione, kChiave);
    // The name goes in as the dialog's starting value and comes back as the choice, so the last
    // schema file is offered again.
    QString nome = ultimo;
    if (!ToolMgr::GetDialoghi()->getFile(tr("Taxonomy schema file"), nome, filtro, QString()))
        return;
    nome = TipoFile::AggiungiPath(nome, QString());
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (nome.isEmpty() || !TipoFile::EsisteFile(nome)) {
        if (msgMgr)
            msgMgr->AggiungiMsgCartella(AppMsg(AppMsg::ERR_FILENONVALIDO), nullptr);
        return;
    }
    // Stored only after the existence check, so a name that is not a file does not replace the
    // remembered one. The setting is written even when the application is not a ContXbrlProsp, in
    // which case nothing is loaded.
    cartella->ScriviImpostazione(nome, kSezione, kSottosezione, kChiave);
    parametri.schema_path = nome;
    if (auto *app = qobject_cast<ContXbrlProsp *>(cartella->GetApplicazione())) {
        if (msgMgr)
            msgMgr->ClearList(cartella, false);
        app->LoadTaxonomy(parametri);
    }
}

void XbrlProspBaseWindow::GenerateJavaScriptCode()
{
    KorCartella *cartella = GetCartella();
    auto *app = finestreapp::Applicazione<ContXbrlProsp>(this);
    if (!app)
        return;
    const QStringList id = XbrlTabelle::ParamValues(
        app, QStringLiteral("SCRIPT_PROPERTIES"), QStringLiteral("ID"), QString());
    // The first ID becomes the suggested file name; without one the dialog starts with no
    // suggestion.
    const QString proposto = id.isEmpty() ? QString() : id.first();
    const QString filtro = AppCommonFileExt(AppCommonFileExt::JAVASCRIPT).GetFiltro(true);
    const QString file = ToolMgr::GetDialoghi()->getSaveFileName(QString(), proposto, filtro);
    if (file.isEmpty())
        return;
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (msgMgr)
        msgMgr->ClearList(cartella, false);

    XbrlToJavascript generatore(app);
    QString testo;
    generatore.GenerateScript(testo);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing script as it was.
    QSaveFile uscita(file);
    bool scritto = uscita.open(QIODevice::WriteOnly);
    if (scritto) {
        QTextStream stream(&uscita);
        stream.setCodec("UTF-8");
        stream << testo;
        // QTextStream buffers its text, so it must be flushed before commit; otherwise the end of
        // the script could be missing from the file.
        stream.flush();
        scritto = uscita.commit();
    }
    if (!scritto) {
        if (msgMgr) {
            MsgItem item;
            item.cartella = cartella;
            item.riga = -1;
            item.testo = QLatin1Char('[') + file + QStringLiteral("] ") + uscita.errorString();
            msgMgr->AggiungiMsg(item);
        }
    } else {
        // A package beside a missing script would name a main.js that is not there.
        generatore.GeneratePackage(file);
    }
    // Runs after a failed write as well, so the generator's messages appear beside the file error.
    MostraMessaggi(generatore.GetMessages(), cartella);
}

void XbrlProspBaseWindow::GenerateAc2File()
{
    KorCartella *cartella = GetCartella();
    auto *app = finestreapp::Applicazione<ContXbrlProsp>(this);
    if (!app)
        return;
    QString lingua = QStringLiteral("en");
    QString risposta = lingua;
    // When getText returns false, "en" stays and the command goes on. An accepted answer is
    // trimmed, so " de " becomes "de", and a blank one ends the command.
    if (ToolMgr::GetDialoghi()->getText(tr("Labels' language"), risposta))
        lingua = risposta.trimmed();
    if (lingua.isEmpty())
        return;
    const QStringList url =
        XbrlTabelle::ParamValues(app, QStringLiteral("TAXONOMY_URL"), QString(), QString());
    const QString proposto = url.isEmpty() ? QString() : TipoFile::EstraiNomeFile(url.last(), true);
    const QString filtro = AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(true);
    const QString file = ToolMgr::GetDialoghi()->getSaveFileName(QString(), proposto, filtro);
    if (file.isEmpty())
        return;
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (msgMgr)
        msgMgr->ClearList(cartella, false);

    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return;
    ParametriNuovaCartella parametri(TipoFileApp(100, 100, 100));
    parametri.lingua = QLocale(lingua);
    KorCartella *nuovo = mgr->CreaNuovaCartellaDialogo(parametri, false);
    auto *conta = nuovo ? qobject_cast<ContDoppia *>(nuovo->GetApplicazione()) : nullptr;
    // A new document that holds no ContDoppia is released at once. From its creation on, each path
    // out of this method must give the document back through RilasciaCartella.
    if (!conta) {
        if (nuovo)
            mgr->RilasciaCartella(nuovo, false);
        return;
    }
    // Today's date is taken once and used for both bounds, so they cannot come from different days
    // if midnight passes in between.
    const QString oggi = CDate::Oggi();
    conta->datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = false;
    conta->datiBaseConta.dataInizio = CDate::GetPrimaDataPeriodo(oggi, 12);
    conta->datiBaseConta.dataFine = CDate::GetUltimaDataPeriodo(oggi, 12);
    conta->ScriviImpostazioni();
    // Takes the capitals attribute off these columns, so that the converted texts appear in their
    // own letter case.
    SenzaMaiuscole(nuovo->GetDataUnit(ContBase::ID_TAB_CONTI), {1011, 1010, 1014});
    SenzaMaiuscole(nuovo->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), {1350, 1351, 1020, 1021, 1022});

    XbrlToAc2 convertitore(app);
    convertitore.language = lingua;
    convertitore.Convert(ContXbrlProsp::ID_CALCULATION, nuovo->GetDataUnit(ContBase::ID_TAB_CONTI));
    // The file must be saved before the release, since nuovo is not to be used after it.
    nuovo->SalvaFile(file, false, false);
    mgr->RilasciaCartella(nuovo, false);
    // The messages are tied to the XBRL document that was converted, not to the new accounting,
    // which has already been released.
    MostraMessaggi(convertitore.GetMessages(), cartella);
}
