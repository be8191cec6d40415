// The applications' default operations on their document: whole-document exports, a
// similar new document, the built-in compositions, and the defaults that read tables.
#include "base/convert/converttofilecompleto.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listapreferiti.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/tipofile.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/korpairmodel.h"
#include "base/table/tiporiga.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/hashcalcola.h"
#include "system/langmodule.h"

#include <QDesktopServices>
#include <QFileDevice>
#include <QUrl>

namespace {
const QString kEstraiRighe = QStringLiteral("EstraiRighe");
const QString kOrdinaRighe = QStringLiteral("OrdinaRighe");
const QString kStampaEtichette = QStringLiteral("RubricaStampaEtichette");
const QString kFormatiEtichette = QStringLiteral("RubricaFormatiEtichette");
const QString kUsaParametri = QStringLiteral("export_use_param");

void MessaggioFile(const TextDef &testo, const QString &nomeFile, KorCartella *cartella)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgTestoExtra(testo, nomeFile, cartella);
}

QString TraduciProgramma(const char *contesto, const char *testo)
{
    if (const LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma())
        return modulo->Translate(contesto, testo);
    return QString::fromLatin1(testo);
}
} // namespace

void KorAction::MessaggioScrittura(const TipoFile &file, const QString &nomeFile, KorCartella *cartella)
{
    const bool inUso = file.GetTestoErrore() == QLatin1String(TipoFile::TestoBloccatoDaAltri);
    MessaggioFile(AppMsg(inUso ? AppMsg::ERR_FILENONAPRE_LOCKED : AppMsg::ERR_FILENONSCRIVE),
                  nomeFile,
                  cartella);
}

bool KorAction::EsportaFile(const CmdExecute_param &comando)
{
    const int formato = ConvertTo_Parametri::GetTipoDaNome(comando.cmd_p2);
    if (formato == ConvertTo_Parametri::FORMATO_NESSUNO)
        return false;
    ConvertToFileCompleto convertitore(m_cartella, formato);
    return EsportaFileCon(comando, convertitore);
}

bool KorAction::EsportaFileCon(const CmdExecute_param &comando, ConvertToBase &convertitore)
{
    if (!convertitore.GetParametri())
        return false;
    ConvertTo_Parametri &parametri = *convertitore.GetParametri();
    // The file is opened afterwards only when the stored parameters the
    // command asks for, or the command itself, say so.
    bool apriDaPreferiti = false;
    if (comando.argomenti.contains(kUsaParametri)) {
        convertitore.CaricaParametriUsati();
        apriDaPreferiti = IPreferiti(m_cartella, convertitore.GetChiavePreferiti(), QString())
                              .EsistePreferito(ListaPreferiti::NomeRiservato())
                          && parametri.shellExecute;
    } else {
        parametri.Inizializza();
    }
    parametri.shellExecute = apriDaPreferiti;
    parametri.LeggiParametriComando(comando.argomenti);

    const QString nomeFile = parametri.GetNomeFileAssoluto(m_cartella);
    // Written beside the old file and put in its place only when complete, so
    // that a failed export leaves the old file as it was; a file another
    // holder has open (a document) is refused.
    TipoFile file(nomeFile);
    if (nomeFile.isEmpty() || !file.ApriFile(true)) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->SetMsgDisplay(true);
        KorAction::MessaggioScrittura(file, nomeFile, m_cartella);
        return false;
    }
    if (!convertitore.Esegui(*file.GetDeviceScrittura())) {
        file.AnnullaScrittura();
        return false;
    }
    if (!file.ChiudiFile()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->SetMsgDisplay(true);
        KorAction::MessaggioScrittura(file, nomeFile, m_cartella);
        return false;
    }
    file.SbloccaFile();
    if (parametri.shellExecute) {
        const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
        if (impostazioni && impostazioni->IsEstensioneSicura(nomeFile))
            QDesktopServices::openUrl(QUrl::fromLocalFile(nomeFile));
        else
            MessaggioFile(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), nomeFile, m_cartella);
    }
    return true;
}

KorCartella *KorAction::CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!m_cartella || !mgr)
        return nullptr;
    ParametriNuovaCartella nuovi;
    nuovi.CaricaImpostazioni();
    m_cartella->GetParametriNuovaCartella(&nuovi);
    nuovi.tipoFile = parametri.tipoFile;
    KorCartella *nuova = mgr->CreaNuovaCartellaDialogo(nuovi, true);
    if (!nuova)
        return nullptr;
    // Settings (ending with the new application's own), then the tables this
    // document has and the names of those both have; no rows.
    nuova->CopiaImpostazioniDa(m_cartella, 0);
    nuova->GetParametri().hashMethod =
        HashCalcola::NormalizeMethod(nuova->GetParametri().hashMethod);
    nuova->CopiaTabelleDa(m_cartella);
    for (KorDataUnit *unit : m_cartella->GetListaDataUnitOrdinata(false, false)) {
        KorDataUnit *gemella = nuova->TrovaDataUnitId(unit->GetId());
        if (!gemella)
            continue;
        gemella->SetNome(unit->GetNome());
        gemella->SetIntestazione(unit->GetIntestazione());
    }
    return nuova;
}

void KorAction::CompletaFormatoTesto(const PosizioneCella &, FormatoTesto &formato)
{
    if (formato.separatore.isNull())
        formato.separatore = QLatin1Char(':');
}

void KorAction::AggiornaIntestazioniModello(KorPairModel &modello)
{
    modello.korSetKeyOnly(true);
    modello.korAddKey(TraduciProgramma("TipoDefCampo", "Yes"));
    modello.korAddKey(TraduciProgramma("TipoDefCampo", "No"));
}

bool KorAction::GestisciTabellaSistema(KDTabDati *tabella,
                                       const TipoRiga &riga,
                                       const QString &prefisso,
                                       QString &identificativo)
{
    // Information rows are named by section and row id, not by a key column.
    if (!tabella || tabella->GetId() != ID_TABELLA_INFO
        || tabella->GetNomeXml()
               != ColumnTexts(AppText(AppText::STATISTICA_NOMETAB), nullptr).nomeXML)
        return false;
    ComponiIdentificativoInfo(prefisso,
                              riga.CampoDatiGetString(CAMPO_INFO_PRIMO),
                              riga.CampoDatiGetString(CAMPO_INFO_SECONDO),
                              identificativo);
    return true;
}

void KorAction::CreaPreferiti(IPreferiti &preferiti, const QString &idComando)
{
    if (idComando.startsWith(kEstraiRighe))
        InitPreferitiEstraiRighe(preferiti, idComando);
    else if (idComando.startsWith(kOrdinaRighe))
        InitPreferitiOrdinaRighe(preferiti, idComando);
    else if (idComando == kStampaEtichette)
        InitPreferitiStampaEtichette(preferiti);
    else if (idComando == kFormatiEtichette)
        InitPreferitiFormatiEtichette(preferiti);
    else
        preferiti = IPreferiti();
}

void KorAction::InitPreferitiEsporta(IPreferiti &preferiti, int formato)
{
    const QString esporta = AppText(AppText::ARCHIVIA).GetText();
    QString id;
    QString descrizione;
    switch (formato) {
    case ConvertTo_Parametri::FORMATO_XML:
        id = QStringLiteral("ArchiviaXml");
        descrizione = esporta + QStringLiteral("Xml");
        break;
    case ConvertTo_Parametri::FORMATO_EXCEL:
        id = QStringLiteral("ArchiviaExcel");
        descrizione = esporta + QStringLiteral("Excel");
        break;
    case ConvertTo_Parametri::FORMATO_JCSV:
        id = QStringLiteral("ArchiviaJCsv");
        descrizione = esporta + QStringLiteral("JCsv");
        break;
    case ConvertTo_Parametri::FORMATO_PDF:
        id = QStringLiteral("ArchiviaPdf");
        descrizione = esporta + QStringLiteral("Pdf");
        break;
    default:
        id = QStringLiteral("ArchiviaHtml");
        descrizione = QStringLiteral("Html");
        break;
    }
    preferiti = IPreferiti(m_cartella, id, descrizione);
}

void KorAction::InitPreferitiRighe(IPreferiti &preferiti,
                                   const QString &idComando,
                                   const QString &prefisso,
                                   const QString &descrizione)
{
    QString id = idComando;
    QString testo = descrizione;
    if (idComando.startsWith(prefisso)) {
        // The prefix, one separator, then the table id.
        const QString resto = idComando.mid(prefisso.size() + 1);
        if (!resto.isEmpty()) {
            bool numero = false;
            const int idTabella = resto.toInt(&numero);
            const KorDataUnit *tabella =
                numero && m_cartella ? m_cartella->TrovaDataUnitId(idTabella) : nullptr;
            testo += QLatin1Char('_') + (tabella ? tabella->GetNomeXml() : resto);
        }
    } else {
        id = prefisso;
    }
    preferiti = IPreferiti(m_cartella, id, testo);
}

void KorAction::InitPreferitiEstraiRighe(IPreferiti &preferiti, const QString &idComando)
{
    InitPreferitiRighe(preferiti, idComando, kEstraiRighe, tr("Extract"));
    preferiti.SetNomePredefinito(tr("Same content"));
}

void KorAction::InitPreferitiOrdinaRighe(IPreferiti &preferiti, const QString &idComando)
{
    InitPreferitiRighe(preferiti, idComando, kOrdinaRighe, tr("Sort"));
}

void KorAction::InitPreferitiStampaEtichette(IPreferiti &preferiti)
{
    preferiti = IPreferiti(m_cartella, kStampaEtichette, AppText(AppText::MENUITEM).GetText());
}

void KorAction::InitPreferitiFormatiEtichette(IPreferiti &preferiti)
{
    preferiti = IPreferiti(m_cartella, kFormatiEtichette, AppText(AppText::MENUITEM).GetText());
}
