// The file and composition commands of the document window.
#include "base/convert/convertto_parametri.h"
#include "base/convert/converttofilecompleto.h"
#include "base/document/estrairighe_motore.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/listapreferiti.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "base/table/parametridlgxml.h"
#include "base/table/selezionetabella.h"
#include "base/table/strurigheestrai.h"
#include "qtrelated/qttararchive.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "ui/boxes/korshell.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/docwindow/editoriesporta.h"
#include "ui/docwindow/editoririghe.h"
#include "ui/docwindow/esecutoreapps.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMessageBox>
#include <QRegExp>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace {

// The file, links followed, lies in the folder or below it.
bool IsNellaCartella(const QString &file, const QString &cartella)
{
    const QFileInfo info(file);
    QString risolto = info.exists() ? info.canonicalFilePath()
                                    : QFileInfo(info.absolutePath()).canonicalFilePath();
    if (risolto.isEmpty())
        return false;
    if (!info.exists())
        risolto = QDir(risolto).filePath(info.fileName());
    const QString base = QFileInfo(cartella).canonicalFilePath();
    return !base.isEmpty() && risolto.startsWith(QDir(base).absolutePath() + QLatin1Char('/'));
}

void MessaggioFile(const TextDef &testo, const QString &nomeFile, KorCartella *cartella)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetMsgDisplay(true);
        messaggi->AggiungiMsgTestoExtra(testo, nomeFile, cartella);
    }
}

} // namespace

bool KorDataWindow::EsportaFile(const QString &nomePreferito, int tipo, int flag)
{
    KorAction *applicazione = GetApplicazione();
    if (!m_cartella || !applicazione)
        return false;
    ConvertToFileCompleto esportatore(m_cartella, tipo);
    return EsportaFileCon(esportatore, nomePreferito, tipo, flag);
}

bool KorDataWindow::EsportaFileCon(ConvertToBase &esportatore,
                                   const QString &nomePreferito,
                                   int tipo,
                                   int flag)
{
    KorAction *applicazione = GetApplicazione();
    ConvertTo_Parametri *parametri = esportatore.GetParametri();
    if (!m_cartella || !applicazione || !parametri)
        return false;
    IPreferiti preferiti;
    applicazione->InitPreferitiEsporta(preferiti, tipo);
    QString nome = nomePreferito;
    const bool conDialogo = flag & 1;
    if (conDialogo) {
        std::unique_ptr<IParametriEditor> editor(PreferitiGetEditor(preferiti.GetId()));
        if (!editor || !editor->ModificaParametriConNome(preferiti, nome, this))
            return false;
    } else {
        preferiti.EsistePreferitoNome(nome);
        preferiti.Salva(false);
    }
    preferiti.LeggiPreferito(nome, *parametri);

    QString nomeFile = parametri->GetNomeFileAssoluto(m_cartella);
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    // A stored target outside the document's folder is written only once the
    // user has seen it, as a document may carry any path.
    if (!conDialogo && !nomeFile.isEmpty()
        && !IsNellaCartella(nomeFile, m_cartella->GetCartellaFile())) {
        nomeFile = dialoghi->getSaveFileName(QString(), nomeFile, QString());
        if (nomeFile.isEmpty())
            return false;
    }
    if (!nomeFile.isEmpty() && QFileInfo::exists(nomeFile)
        && !dialoghi->questionMsgTesto(AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI), nomeFile))
        return false;

    // Written beside the old file and put in its place only when complete.
    QSaveFile file(nomeFile);
    if (nomeFile.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        MessaggioFile(AppMsg(AppMsg::ERR_FILENONSCRIVE), nomeFile, m_cartella);
        return false;
    }
    if (!esportatore.Esegui(file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        MessaggioFile(AppMsg(AppMsg::ERR_FILENONSCRIVE), nomeFile, m_cartella);
        return false;
    }
    if (parametri->shellExecute)
        KorShell::openWrittenFile(nomeFile, m_cartella);
    return true;
}

bool KorDataWindow::EsportaFileExcel(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 3, flag);
}

bool KorDataWindow::EsportaFileHtml(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 1, flag);
}

bool KorDataWindow::EsportaFileJCsv(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 9, flag);
}

bool KorDataWindow::EsportaFileXml(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 2, flag);
}

bool KorDataWindow::EsportaFilePdf(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 5, flag);
}

IParametriEditor *KorDataWindow::PreferitiGetEditor(const QString &id)
{
    if (id == QLatin1String("ArchiviaExcel"))
        return new CovertToExcelEditor(m_cartella);
    if (id == QLatin1String("ArchiviaHtml"))
        return new CovertToHtmlEditor(m_cartella);
    if (id == QLatin1String("ArchiviaJCsv"))
        return new CovertToJCsvEditor(m_cartella);
    if (id == QLatin1String("ArchiviaPdf"))
        return new CovertToPdfEditor(m_cartella);
    if (id == QLatin1String("ArchiviaXml"))
        return new CovertToXmlEditor(m_cartella);
    return nullptr;
}

bool KorDataWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    if (id == QLatin1String("ArchiviaExcel"))
        return EsportaFileExcel(nome, flag);
    if (id == QLatin1String("ArchiviaHtml"))
        return EsportaFileHtml(nome, flag);
    if (id == QLatin1String("ArchiviaPdf"))
        return EsportaFilePdf(nome, flag);
    if (id == QLatin1String("ArchiviaXml"))
        return EsportaFileXml(nome, flag);
    if (id == QLatin1String("ArchiviaJCsv"))
        return EsportaFileJCsv(nome, flag);
    if (id.startsWith(QLatin1String("EstraiRighe")))
        return EstraiRigheVisualizza(id, nome, flag);
    if (id.startsWith(QLatin1String("OrdinaRighe")))
        return OrdinaRigheVisualizza(id, nome, flag);
    if (id.startsWith(QLatin1String("Apps")))
        return EseguiApps(nome);
    return false;
}

bool KorDataWindow::PreferitiVisualizza(const QString &id, const QString &nome)
{
    KorAction *applicazione = GetApplicazione();
    if (!m_cartella || !applicazione)
        return false;
    IPreferiti preferiti;
    applicazione->CreaPreferiti(preferiti, id);
    ParametriDlgXML parametri;
    preferiti.LeggiPreferito(nome, parametri);
    return PreferitiVisualizza(id, nome, parametri.apriDialogoImpostazioni ? 3 : 2);
}

bool KorDataWindow::PreferitiVisualizzaDaTabView(const QString &id, const QString &nome)
{
    if (!m_cartella || !GetApplicazione())
        return false;
    return PreferitiVisualizza(id, nome, 2);
}

bool KorDataWindow::EstraiRigheVisualizza(const QString &idPreferito,
                                          const QString &nomePreferito,
                                          int flag)
{
    KorAction *applicazione = GetApplicazione();
    TabDatiView *pagina = currentTabDatiView();
    if (!m_cartella || !applicazione || !pagina || !pagina->GetTabDati())
        return false;
    IPreferiti preferiti;
    applicazione->InitPreferitiEstraiRighe(preferiti, idPreferito);
    const SelezioneTabella selezione = pagina->GetSelezione();
    const bool piuCelle = !selezione.IsCellaSingola();
    EstraiRighe_Parametri parametri;
    QString nome = nomePreferito;
    QString idStore = idPreferito;
    if (nome == QLatin1String("__defaultreset__")) {
        // The default composition rebuilt from the current cell: its value in its column.
        nome = ListaPreferiti::NomeRiservato();
        preferiti.LeggiPreferito(nome, parametri);
        KDTabDati *tabella = pagina->GetTabDati();
        if (piuCelle) {
            parametri.mapCondizioni.clear();
            parametri.tabDatiId = tabella->GetId();
        } else {
            const QPair<int, int> posizione = pagina->GetPosizioneCorrente();
            QString valore;
            if (KorTableModel *modello = pagina->GetModello()) {
                const int colonna = modello->GetVista().GetPosByNcd(posizione.second);
                const QString testo =
                    modello->data(modello->index(posizione.first, colonna), Qt::EditRole)
                        .toString();
                valore = modello->GetColonna(colonna).GetDefCampo().TestoInValore(
                    testo, m_cartella->GetLangModule());
            }
            const int idOrigine = tabella->GetTabellaOrigine();
            if (tabella->GetId() == KorCartella::IdTabellaLavoro && idOrigine >= 1
                && !tabella->GetPreferitoCorrente().isEmpty()) {
                // From the extraction table the default belongs to its source table.
                const KorDataUnit *origine = m_cartella->TrovaDataUnitId(idOrigine);
                idStore = QStringLiteral("EstraiRighe_")
                          + (origine ? origine->GetNomeXml() : QString::number(idOrigine));
                applicazione->InitPreferitiEstraiRighe(preferiti, idStore);
                parametri = EstraiRighe_Parametri();
                preferiti.LeggiPreferito(nome, parametri);
                if (parametri.tabDatiId < 1)
                    parametri.tabDatiId = idOrigine;
            } else {
                parametri.mapCondizioni.clear();
                parametri.tabDatiId = tabella->GetId();
            }
            EstraiRighe_Condizione condizione;
            condizione.campoChiave = posizione.second;
            condizione.tipoConfronto = 1;
            condizione.tipoOperatore = 1;
            condizione.testoConfronto = valore;
            parametri.AggiungiCondizione(condizione);
        }
        preferiti.SalvaPreferito(nome, parametri);
        preferiti.SetIndiceSelezionato(0);
    } else {
        preferiti.LeggiPreferito(nome, parametri);
    }
    if (flag & 1) {
        EditorEstraiRighe editor(m_cartella, piuCelle);
        ModificheApplicateConnector connettore(&preferiti, &editor, this);
        if (!editor.ModificaPreferito(&preferiti, idStore, nome, this))
            return false;
    } else {
        preferiti.EsistePreferitoNome(nome);
        preferiti.Salva(false);
    }
    preferiti.LeggiPreferito(nome, parametri);

    KDTabDati *sorgente =
        parametri.tabDatiId >= 1 ? m_cartella->GetDataUnit(parametri.tabDatiId) : nullptr;
    if (!sorgente)
        return false;
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = parametri.copiaSelezione && piuCelle
                               ? motore.EseguiSelezione(sorgente, selezione)
                               : motore.Esegui(sorgente);
    if (!risultato)
        return false;
    ShowKorDataUnit(risultato, -1, 0);
    if (parametri.copiaSelezione || sorgente->GetId() == KorCartella::IdTabellaLavoro)
        risultato->SetPreferitoCorrente(QString(), QString());
    else
        risultato->SetPreferitoCorrente(idStore, nome);
    return true;
}

bool KorDataWindow::OrdinaRigheVisualizza(const QString &idPreferito,
                                          const QString &nomePreferito,
                                          int flag)
{
    KorAction *applicazione = GetApplicazione();
    TabDatiView *pagina = currentTabDatiView();
    if (!m_cartella || !applicazione || !pagina)
        return false;
    IPreferiti preferiti;
    applicazione->InitPreferitiOrdinaRighe(preferiti, idPreferito);
    const SelezioneTabella selezione = pagina->GetSelezione();
    const bool parziale = !selezione.IsCellaSingola() && !selezione.IsColonneIntere();
    QString nome = nomePreferito;
    EstraiRighe_Parametri parametri;
    preferiti.LeggiPreferito(nome, parametri);
    // The composition in use, with at most one key, sorts by the current column.
    if (nome == preferiti.GetNomeInUso() && parametri.struSort.campoChiave[1] <= 0
        && parametri.struSort.campoChiave[2] <= 0) {
        parametri.struSort.campoChiave[0] = pagina->GetPosizioneCorrente().second;
        preferiti.SalvaPreferito(nome, parametri);
    }
    KorPairModel modello;
    preferiti.RiempiModello(modello, true, false);
    bool conDialogo = false;
    for (int i = 0; i < modello.rowCount(); ++i) {
        ParametriDlgXML composizione;
        preferiti.LeggiPreferito(modello.korGetKey(i), composizione);
        conDialogo = conDialogo || composizione.apriDialogoImpostazioni;
    }
    if ((flag & 1) || !conDialogo) {
        EditorOrdinaRighe editor(m_cartella, parziale);
        ModificheApplicateConnector connettore(&preferiti, &editor, this);
        if (!editor.ModificaPreferito(&preferiti, idPreferito, nome, this))
            return false;
        // The accepted record, its table taken from the id when the
        // composition names none.
        parametri = *editor.GetParametri();
    } else {
        preferiti.EsistePreferitoNome(nome);
        preferiti.Salva(false);
        preferiti.LeggiPreferito(nome, parametri);
    }
    if (parametri.tabDatiId <= 0)
        return false;
    pagina->RigheSort(parametri.struSort);
    return true;
}

void KorDataWindow::SchedaVisualizza(int dataId, int riga, int ncd, QString)
{
    TabDatiView *pagina = currentTabDatiView();
    if (!m_cartella || !pagina)
        return;
    KDTabDati *tabella = m_cartella->GetDataUnit(dataId);
    int rigaIndicata = riga;
    if (tabella && riga >= 0 && riga < tabella->GetNumeroRighe()
        && tabella->GetRighe().At(riga).GetOrigine().riga >= 0)
        rigaIndicata = tabella->GetRighe().At(riga).GetOrigine().riga;
    StruRigheEstrai richiesta;
    richiesta.campoChiave = ncd;
    richiesta.tipoConfronto = StruRigheEstrai::Uguale;
    if (tabella)
        tabella->CampoDatiGet(riga, ncd, richiesta.testoConfronto);
    KDTabDati *scheda = pagina->RigheEstrai(richiesta, -1);
    if (!scheda)
        return;
    ShowKorDataUnit(scheda, -1, 0);
    if (TabDatiView *paginaScheda = currentTabDatiView()) {
        paginaScheda->setFocus(Qt::OtherFocusReason);
        paginaScheda->setIndexAllaRigaCollegata(rigaIndicata, 0);
    }
}

bool KorDataWindow::SalvaFile()
{
    if (!m_cartella)
        return true;
    saveWindowSettings();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString nomeFile = m_cartella->GetNomeFile();
    if (!nomeFile.isEmpty() && m_cartella->IsConvertita()
        && !dialoghi->questionMsg(AppMsg(AppMsg::SALVAFILEPRECEDENTE)))
        return false;
    if (!m_cartella->IsSolaLettura() && !nomeFile.isEmpty())
        return m_cartella->SalvaFile(nomeFile, true, true);
    return SalvaFileConNome();
}

bool KorDataWindow::SalvaFileConNome()
{
    if (!m_cartella)
        return true;
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    const QString filtro = AppCommonFileExt(AppCommonFileExt::PROGRAMMA_AC2).GetFiltro();
    forever {
        QString proposto = m_cartella->GetNomeFile();
        if (proposto.isEmpty())
            proposto =
                QDir(m_cartella->GetCartellaFile()).filePath(m_cartella->GetNomeFileProposto(true));
        const QString scelto = ToolMgr::GetDialoghi()->getSaveFileName(QString(), proposto, filtro);
        if (scelto.isEmpty())
            return false;
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->OpenFileLastDirectory = TipoFile::EstraiPath(scelto);
        KorCartella *aperta = documenti ? documenti->TrovaCartella(scelto) : nullptr;
        if (aperta && documenti)
            documenti->RilasciaCartella(aperta, false);
        if (!aperta || aperta == m_cartella)
            return m_cartella->SalvaFile(scelto, true, true);
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->SetMsgDisplay(true);
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::ERR_APPGIACARICATA), m_cartella);
        }
    }
}

void KorDataWindow::UnisciFile()
{
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (!m_cartella || !documenti)
        return;
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString nomeFile = ToolMgr::GetDialoghi()->getOpenFileName(
        QString(),
        impostazioni ? impostazioni->OpenFileLastDirectory : QString(),
        AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro());
    if (nomeFile.isEmpty())
        return;
    WaitToolGuard attesa(AppMsg(AppMsg::APERTURAFILE).GetTextProgramma().arg(nomeFile), 0);
    if (impostazioni)
        impostazioni->OpenFileLastDirectory = TipoFile::EstraiPath(nomeFile);
    KorCartella *altra = documenti->LeggiDaFile(nomeFile, QString(), true);
    if (!altra)
        return;
    m_cartella->UnisciCartella(altra, 0, true, 0, true);
    documenti->RilasciaCartella(altra, false);
}

KorCartella *KorDataWindow::ConvertiFile()
{
    KorAction *applicazione = GetApplicazione();
    if (!m_cartella || !applicazione)
        return nullptr;
    const TipoFileApp tipo = m_cartella->GetParametri().GetTipoFile();
    const QString nomeApplicazione =
        TipoFileApp::GetNomeApplicazione(tipo, m_cartella->GetLangModule());
    QStringList scelti;
    if (!IDialoghiTabelle::Get()->SceltaLista(AppMsg(AppMsg::CONVERTINUOVA).GetTextProgramma(),
                                              QStringLiteral("DlgConvertiFile"),
                                              {{tipo.ToString(), nomeApplicazione}},
                                              false,
                                              scelti)
        || scelti.isEmpty())
        return nullptr;
    KorCartella *nuova = applicazione->CreaNuovaCartellaSimile(
        ParametriNuovaCartella(TipoFileApp::FromString(scelti.first())));
    if (nuova)
        nuova->SetCartellaDefault(m_cartella->GetCartellaFile());
    return nuova;
}

void KorDataWindow::InviaFilePerMail()
{
    if (!m_cartella)
        return;
    if (m_cartella->IsModificata() || m_cartella->GetNomeFile().isEmpty()) {
        const QString domanda =
            AppMsg(AppMsg::SALVAREKORAPP).GetTextProgramma().arg(m_cartella->GetTitolo(true));
        if (ToolMgr::GetDialoghi()->question(
                domanda, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save)
                != QMessageBox::Save
            || !SalvaFile())
            return;
    }
    const QString nomeFile = m_cartella->GetNomeFile();
    if (KorShell::sendFileMapi(nomeFile, m_cartella->GetParametri().Intestazione1))
        return;
    ToolMgr::GetDialoghi()->information(
        tr("The installed mail program is incompatible with this program.") + QLatin1Char('\n')
        + tr("To send the file via mail, attach the file '%1' to the mail.").arg(nomeFile));
}

void KorDataWindow::ProprietaFileModifica(int setTabIndex)
{
    if (!m_cartella)
        return;
    ParametriCartella copia = m_cartella->GetParametri();
    if (!IDialoghiTabelle::Get()->ProprietaFile(m_cartella, copia, setTabIndex, this))
        return;
    std::unique_ptr<ListaOperazioniUndo> passo;
    StoriaUndo *storia = m_cartella->GetStoriaUndo();
    if (storia->IsAbilitato())
        passo = std::make_unique<ListaOperazioniUndo>(m_cartella,
                                                      AppText(AppText::UNDO_MODIFICADATIBASE));
    m_cartella->ModificaImpostazioni(copia, passo.get());
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    m_cartella->AggiornaApplicazione();
    m_cartella->SetModificata(true);
}

void KorDataWindow::ApriCartella()
{
    if (m_cartella && !m_cartella->GetNomeFile().isEmpty())
        KorShell::showInExplorer(m_cartella->GetNomeFile());
}

void KorDataWindow::FileInfoVisualizza()
{
    if (m_cartella)
        ShowKorDataUnit(m_cartella->CreaTabellaInfoFile(), -1, 0);
}

void KorDataWindow::AggiungiFunzionalita()
{
    if (!m_cartella)
        return;
    bool conUtente = false;
    for (KDTabDati *tabella : m_cartella->GetListaDataUnit(false, false)) {
        const int id = tabella->GetId();
        conUtente = conUtente
                    || (id >= KorCartella::IdPrimaTabellaUtente
                        && id <= KorCartella::IdUltimaTabellaUtente);
    }
    const bool conDocumenti = m_cartella->GetDataUnit(KorCartella::IdTabellaDocumenti);
    ListaContCampo voci;
    const auto aggiungi = [&voci](const char *id, const QString &testo, int ordine) {
        ContCampo voce;
        voce.SetValore(1, QString::fromLatin1(id));
        voce.SetValore(3, testo);
        voce.SetInt(4, ordine);
        voci.Aggiungi(voce);
    };
    aggiungi("addUserTable", tr("Add new simple table"), 200);
    if (!conDocumenti)
        aggiungi("addTableDocuments", tr("Add Documents table"), 201);
    if (conUtente)
        aggiungi("removeUserTable", tr("Remove simple table"), 400);
    if (conDocumenti)
        aggiungi("removeTableDocuments", tr("Remove Documents table"), 401);
    if (KorAction *applicazione = GetApplicazione())
        applicazione->GetListaAvvisi(voci);
    voci.SortCampo(true);

    QList<QPair<QString, QString>> valori;
    for (int i = 0; i < voci.Count(); ++i)
        valori.append({voci.At(i).GetValore(1), voci.At(i).GetValore(3)});
    QStringList scelti;
    if (!IDialoghiTabelle::Get()->SceltaLista(
            AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA).GetTextProgramma(),
            QStringLiteral("dlgaggiunginuovafunzionalita"),
            valori,
            false,
            scelti)
        || scelti.isEmpty())
        return;
    const QString scelta = scelti.first();
    if (scelta == QLatin1String("addTableDocuments")) {
        ShowKorDataUnit(TabelleCartella::AggiungiTabellaDocumenti(*m_cartella, true), -1, 0);
    } else if (scelta == QLatin1String("addUserTable")) {
        ShowKorDataUnit(TabelleCartella::InserisciTabellaUtente(*m_cartella, true), -1, 0);
    } else if (scelta == QLatin1String("removeTableDocuments")) {
        TabelleCartella::RimuoviTabellaDocumenti(*m_cartella);
    } else if (scelta == QLatin1String("removeUserTable")) {
        TabelleCartella::RimuoviTabelleUtente(*m_cartella);
    } else if (KorAction *applicazione = GetApplicazione()) {
        applicazione->EseguiModificaStruttura(scelta);
    }
}

namespace {

EsecutoreApps &Esecutore()
{
    static EsecutoreApps esecutore;
    return esecutore;
}

} // namespace

void SetEsecutoreApps(EsecutoreApps esecutore)
{
    Esecutore() = std::move(esecutore);
}

bool KorDataWindow::EseguiApps(const QString &appsFilePath)
{
    return Esecutore() ? Esecutore()(this, appsFilePath) : false;
}

bool EstraiFileDaArchivio(QIODevice *device, const QString &filePath, const QRegExp &pattern)
{
    if (!AppCommonFileExt::HaEstensione(filePath, AppCommonFileExt::TAR))
        return false;
    QtTarArchive archivio(filePath);
    if (!archivio.Open())
        return false;
    QStringList nomi = archivio.GetEntryList();
    if (!pattern.isEmpty()) {
        QStringList adatti;
        for (const QString &nome : qAsConst(nomi)) {
            if (pattern.exactMatch(nome))
                adatti.append(nome);
        }
        nomi = adatti;
    }
    QString scelto;
    if (nomi.size() == 1) {
        scelto = nomi.first();
    } else if (nomi.size() > 1) {
        QList<QPair<QString, QString>> valori;
        for (const QString &nome : qAsConst(nomi))
            valori.append({nome, nome});
        QStringList scelti;
        if (!IDialoghiTabelle::Get()->SceltaLista(
                AppText(AppText::CAPTION_SELEZIONA_FILE).GetTextProgramma(),
                QStringLiteral("DlgEstraiFile"),
                valori,
                false,
                scelti)
            || scelti.isEmpty())
            return false;
        scelto = scelti.first();
    } else {
        return false;
    }
    if (scelto.isEmpty())
        return false;
    if (device) {
        QByteArray dati;
        if (!archivio.ReadEntry(scelto, dati) || device->write(dati) != dati.size())
            return false;
    }
    return true;
}
