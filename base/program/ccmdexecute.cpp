#include "base/program/ccmdexecute.h"

#include "base/convert/converttosingolatabella.h"
#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/services/tipofile.h"
#include "base/table/statisticscolumns.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "platform/memoriafinoauscita.h"
#include "system/appmsg.h"
#include "system/langmodule.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

constexpr int kIdTabellaChiavi = 50;
const QLatin1String kFineRiga("\r\n");

bool E(const QString &testo, const char *nome)
{
    return testo == QLatin1String(nome);
}

// The commands that need no document.
bool SenzaDocumento(const QString &comando)
{
    return E(comando, "get_lasterror") || E(comando, "set_language");
}

// Whether the file, links followed, lies inside the document's folder. A file
// that does not exist yet is judged by its folder.
bool InCartellaDocumento(const KorCartella *cartella, const QString &percorso)
{
    if (!cartella || percorso.isEmpty())
        return false;
    const QString base = QFileInfo(cartella->GetCartellaFile()).canonicalFilePath();
    if (base.isEmpty())
        return false;
    const QFileInfo file(percorso);
    QString reale = file.canonicalFilePath();
    if (reale.isEmpty()) {
        const QString cartellaFile = QFileInfo(file.absolutePath()).canonicalFilePath();
        if (cartellaFile.isEmpty())
            return false;
        reale = QDir(cartellaFile).filePath(file.fileName());
    }
    return reale.startsWith(QDir(base).absolutePath() + QLatin1Char('/'));
}

// A path an outside record (not the program's command line) may use: inside
// the document's folder; otherwise error 4 and false.
bool PercorsoConsentito(CmdExecute_param &r, const KorCartella *cartella, const QString &percorso)
{
    if (r.daRigaComando || InCartellaDocumento(cartella, percorso))
        return true;
    r.SetErrore(4, percorso);
    return false;
}

// The commands whose cmd_p1 names a file.
bool FileInP1(const QString &comando)
{
    return E(comando, "file_saveas") || E(comando, "export") || E(comando, "import");
}

// The messages added to the list after the first prima, separated by "; ";
// empty when none was. An extra text that only names the file is left out.
QString MessaggiDopo(int prima, const QString &file = QString())
{
    const MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi)
        return QString();
    const QList<qulonglong> id = messaggi->GetListaMessaggi();
    QStringList testi;
    for (int i = std::max(prima, 0); i < id.size(); ++i) {
        const MsgItem messaggio = messaggi->GetMessaggio(id.at(i));
        testi.append(messaggio.testoExtra == file || messaggio.testoExtra.isEmpty()
                         ? messaggio.testo
                         : messaggio.GetTestoCompleto(false, false));
    }
    return testi.join(QLatin1String("; "));
}

int NumeroMessaggi()
{
    const MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    return messaggi ? messaggi->Count() : 0;
}

// The error and, after it, why.
void Errore(CmdExecute_param &r, int codice, const QString &argomento, const QString &motivo)
{
    r.SetErrore(codice, argomento);
    if (!motivo.isEmpty())
        r.testoErrore += QStringLiteral(": ") + motivo;
}

// An output that must not be written: a symbolic link or a special file
// (error 11 with the reason), or a file another holder has open.
bool DestinazioneConsentita(CmdExecute_param &r, const QString &percorso)
{
    QString motivo;
    if (TipoFile::IsDestinazioneValida(percorso, &motivo))
        return true;
    Errore(r, 11, percorso, motivo);
    return false;
}

const LangModule *LinguaProgramma()
{
    return LanguageDll::Instance()->GetLangModuleProgramma();
}

// The field a column name names: by XML name (exact) or by name (case ignored).
int TrovaCampo(const CmdExecute_param &r, const KDTabDati *tabella, const QString &nome)
{
    return r.usaNomiXml ? tabella->TrovaNcdDaNomeXml(nome) : tabella->TrovaNcd(nome, Qt::CaseInsensitive);
}

// The file information as lines of section, row id, label and value, each
// ending with CR LF; separator rows are left out.
QString TestoInfo(const ListaInfo &info)
{
    QString testo;
    const RigaList &righe = info.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString id = riga.CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML);
        const QString etichetta = riga.CampoDatiGetString(StatisticsColumns::CD_STAT_DESCRIPTION);
        if (id.isEmpty() && etichetta.isEmpty())
            continue;
        testo += riga.CampoDatiGetString(StatisticsColumns::CD_STAT_SECTION_XML) + QLatin1Char('\t')
                 + id + QLatin1Char('\t') + etichetta + QLatin1Char('\t')
                 + riga.CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE) + kFineRiga;
    }
    return testo;
}

} // namespace

bool CCmdExecute::IsComandoNoto(const QString &comando)
{
    static const char *const kComandi[] = {
        "get_lasterror", "set_language", "file_open",    "file_close", "file_show",
        "file_save",     "file_saveas",  "fileinfo",     "calc_simple", "calc_all",
        "get_cell",      "get_line",     "get_tableinfo", "import",     "deletelines",
        "export",
    };
    for (const char *nome : kComandi) {
        if (E(comando, nome))
            return true;
    }
    return false;
}

QList<KorCartella *> CCmdExecute::GetCartelleDaMostrare() const
{
    QList<KorCartella *> aperte;
    for (const QPointer<KorCartella> &cartella : m_daMostrare) {
        if (cartella && !cartella->IsChiusa())
            aperte.append(cartella.data());
    }
    return aperte;
}

void CCmdExecute::Mostra(KorCartella *cartella)
{
    if (cartella && !m_daMostrare.contains(cartella))
        m_daMostrare.append(cartella);
}

void CCmdExecute::Esegui(CmdExecute_param &r)
{
    m_daMostrare.clear();
    if (E(r.cmd, "get_lasterror")) {
        r.risposta = QString::number(m_ultimo.codiceErrore) + QLatin1Char('\t')
                     + m_ultimo.testoErrore + QStringLiteral("\t\t");
        r.gestito = true;
        return;
    }
    if (E(r.cmd, "set_language"))
        LanguageDll::Instance()->SetLinguaProgramma(r.cmd_p1);

    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (r.daRigaComando && messaggi) {
        messaggi->ClearList();
        messaggi->SetLogContinuo(true);
    }
    // A file named on the command line is where the caller's working folder says.
    if (r.daRigaComando && FileInP1(r.cmd) && !r.cmd_p1.isEmpty() && QDir::isRelativePath(r.cmd_p1)) {
        r.cmd_p1 = QDir::current().absoluteFilePath(r.cmd_p1);
        r.argomenti.insert(QStringLiteral("cmd_p1"), r.cmd_p1);
    }

    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    KorCartella *cartella = nullptr;
    // A document found by name carries one use for this command only.
    KorCartella *usoTrovato = nullptr;
    const auto rilasciaUso = qScopeGuard([&] {
        if (usoTrovato && documenti)
            documenti->RilasciaCartella(usoTrovato, false);
    });
    const bool noto = IsComandoNoto(r.cmd);
    bool letto = false; // the file was read for this command
    int messaggiPrima = 0;
    const bool noShow = E(r.cmd_p1, "noshow");
    const bool apri = E(r.cmd, "file_open");
    if (!noto) {
        r.SetErrore(2, r.cmd);
        r.gestito = true;
    } else if (!r.cmd_file.isEmpty() && documenti) {
        cartella = documenti->TrovaCartella(r.cmd_file, false);
        if (cartella && !noShow)
            Mostra(cartella);
        if (!cartella && !apri)
            cartella = documenti->TrovaCartella(r.cmd_file, true);
        usoTrovato = cartella;
        // In a fresh process nothing is open yet: a command line's document
        // command opens its file as file_open does.
        if (!cartella && (apri || (r.daRigaComando && !SenzaDocumento(r.cmd)))) {
            // A run that ends after its command leaves the recent files as they were.
            const bool listaFile = !(r.daRigaComando && r.esci);
            letto = true;
            messaggiPrima = NumeroMessaggi();
            // A document read for a run that ends after its command keeps
            // what it reads to the run's end, where the process allowed it.
            std::optional<korvel::MemoriaFinoAUscita::Ambito> finoAUscita;
            if (r.daRigaComando && r.esci)
                finoAUscita.emplace();
            cartella = documenti->LeggiDaFile(
                r.cmd_file, r.cmd_pw, true, !r.daRigaComando, false, listaFile, true);
            finoAUscita.reset();
            if (apri)
                r.gestito = true;
            if (cartella && !(r.esci && noShow))
                Mostra(cartella);
        }
    } else if (r.cmd_file.isEmpty() && !SenzaDocumento(r.cmd)) {
        cartella = r.documento;
    }
    if (noto && (!SenzaDocumento(r.cmd) || !r.cmd_file.isEmpty()) && !cartella) {
        // A file that is there but was refused says why: the reader's own
        // messages, else the document manager's reason.
        if (letto && QFileInfo::exists(r.cmd_file)) {
            QString motivo = MessaggiDopo(messaggiPrima, TipoFile::GetFilePath(r.cmd_file));
            if (motivo.isEmpty())
                motivo = documenti->GetMotivoRifiuto();
            Errore(r, 11, r.cmd_file, motivo);
        } else {
            r.SetErrore(5, r.cmd_file);
        }
    }
    r.documento = cartella;

    if (cartella && !r.cmd_table.isEmpty()) {
        KorDataUnit *unita = r.usaNomiXml ? cartella->TrovaDataUnit(r.cmd_table, false)
                                          : cartella->TrovaDataUnitNome(r.cmd_table, true);
        r.tabella = qobject_cast<KDTabDati *>(unita);
        if (!unita) {
            r.gestito = true;
            r.SetErrore(6, r.cmd_table);
        }
    }

    if (cartella && !r.gestito)
        r.gestito = EseguiComando(r, cartella);

    if (!r.log_file.isEmpty())
        ScriviLog(r, cartella);

    if (cartella && E(r.cmd, "file_close") && !r.cmd_file.isEmpty()) {
        // The command's own use first, then the use that keeps it open.
        if (usoTrovato == cartella) {
            documenti->RilasciaCartella(usoTrovato, false);
            usoTrovato = nullptr;
        }
        m_daMostrare.removeAll(cartella);
        documenti->RilasciaCartella(cartella);
        r.documento = nullptr;
        r.tabella = nullptr;
        r.gestito = true;
    }

    if (r.daRigaComando && messaggi)
        messaggi->SetLogContinuo(false);
    m_ultimo = r;
    // Nothing that asks for the last error sees the password.
    m_ultimo.cmd_pw.clear();
    m_ultimo.argomenti.remove(QStringLiteral("cmd_pw"));
}

bool CCmdExecute::EseguiComando(CmdExecute_param &r, KorCartella *cartella)
{
    if (E(r.cmd, "file_show")) {
        Mostra(cartella);
        return true;
    }
    KorAction *applicazione = cartella->GetApplicazione();
    if (E(r.cmd, "calc_simple")) {
        if (applicazione)
            applicazione->AggiornaDopoComando();
        return true;
    }
    if (E(r.cmd, "calc_all")) {
        if (applicazione)
            applicazione->Ricalcola();
        return true;
    }
    if (E(r.cmd, "file_save")) {
        const QString nome = cartella->GetNomeFile();
        if (nome.isEmpty()) {
            // A new document, or one opened from the temporary folder.
            Errore(r, 11, r.cmd, QStringLiteral("the document has no file name yet: use file_saveas"));
            return true;
        }
        const int prima = NumeroMessaggi();
        if (DestinazioneConsentita(r, nome) && !cartella->SalvaFile(nome, false, true))
            Errore(r, 11, nome, MessaggiDopo(prima, nome));
        return true;
    }
    if (E(r.cmd, "file_saveas")) {
        if (r.cmd_p1.isEmpty()) {
            r.SetErrore(4, QStringLiteral("cmd_p1"));
            return true;
        }
        const QString nome = cartella->GetPercorsoAssoluto(r.cmd_p1);
        const int prima = NumeroMessaggi();
        if (PercorsoConsentito(r, cartella, nome) && DestinazioneConsentita(r, nome)
            && !cartella->SalvaFile(nome, false, true))
            Errore(r, 11, nome, MessaggiDopo(prima, nome));
        return true;
    }
    if (E(r.cmd, "fileinfo")) {
        ListaInfo info(cartella);
        info.SetPerVisualizzazione(true);
        LeggiFlagOpzione(r.cmd_op, QLatin1Char('A'), info.ricalcola);
        cartella->GetInfoFile(&info);
        r.risposta = TestoInfo(info);
        if (r.risposta.isEmpty())
            Errore(r, 11, r.cmd, MessaggiDopo(0));
        return true;
    }
    if (E(r.cmd, "export") && !r.tabella) {
        if (ConvertTo_Parametri::GetTipoDaNome(r.cmd_p2) == ConvertTo_Parametri::FORMATO_NESSUNO) {
            r.SetErrore(4, r.cmd_p2);
            return true;
        }
        const QString nome = cartella->GetPercorsoAssoluto(r.cmd_p1);
        if (!PercorsoConsentito(r, cartella, nome) || !DestinazioneConsentita(r, nome))
            return true;
        const int prima = NumeroMessaggi();
        if (!applicazione || !applicazione->EsportaFile(r))
            Errore(r, 11, nome, MessaggiDopo(prima, nome));
        return true;
    }
    return EseguiComandoTabella(r, cartella);
}

bool CCmdExecute::EseguiComandoTabella(CmdExecute_param &r, KorCartella *cartella)
{
    const bool domanda = E(r.cmd, "get_cell") || E(r.cmd, "get_line") || E(r.cmd, "get_tableinfo");
    const bool modifica = E(r.cmd, "import") || E(r.cmd, "deletelines");
    if (!domanda && !modifica && !E(r.cmd, "export"))
        return false;
    KDTabDati *tabella = r.GetTabDati();
    if (!tabella) {
        // Without a table these commands have nothing to work on.
        r.SetErrore(6, r.cmd_table);
        return true;
    }
    const bool lettere = [&r] {
        bool visualizza = false;
        LeggiFlagOpzione(r.cmd_op, QLatin1Char('A'), visualizza);
        return visualizza;
    }();

    if (E(r.cmd, "get_cell")) {
        const int riga = TrovaRiga(r);
        if (riga < 0)
            return true;
        const int ncd = r.cmd_column.isEmpty() ? 0 : TrovaCampo(r, tabella, r.cmd_column);
        if (ncd < 0) {
            r.SetErrore(7, r.cmd_column);
            return true;
        }
        const TipoColonna colonna = tabella->GetColonnaByNcd(ncd);
        if (riga == 0) {
            r.risposta = colonna.GetIntestazione1();
            return true;
        }
        const QString valore = tabella->GetRighe().At(riga - 1).CampoDatiGetString(ncd);
        r.risposta = lettere ? colonna.GetDefCampo().ValoreInTesto(valore, LinguaProgramma()) : valore;
        return true;
    }
    if (E(r.cmd, "get_line")) {
        const int riga = TrovaRiga(r);
        if (riga < 0)
            return true;
        QString risposta = QStringLiteral("LineNum\t") + QString::number(riga) + kFineRiga;
        for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
            risposta += r.usaNomiXml ? colonna.GetNomeCampoXML() : colonna.GetNomeCampo();
            risposta += QLatin1Char('\t');
            if (riga == 0) {
                risposta += colonna.GetIntestazione1();
            } else {
                const QString &valore =
                    tabella->GetRighe().At(riga - 1).CampoDatiGetRef(colonna.GetNrCampoDati());
                const TipoDefCampo &def = colonna.GetDefCampo();
                risposta += lettere ? def.ValoreInTesto(valore, LinguaProgramma())
                                    : def.ValoreInTestoXml(valore);
            }
            risposta += kFineRiga;
        }
        r.risposta = risposta;
        return true;
    }
    if (E(r.cmd, "get_tableinfo")) {
        const QString intestazione = tabella->GetIntestazione();
        r.risposta = QStringLiteral("LineCount\t") + QString::number(tabella->GetNumeroRighe())
                     + kFineRiga + QStringLiteral("FieldCount\t")
                     + QString::number(tabella->GetListaViste().GetCampi().Count()) + kFineRiga
                     + QStringLiteral("TableNameXml\t") + tabella->GetNomeXml() + kFineRiga
                     + QStringLiteral("TableName\t") + tabella->GetNome() + kFineRiga
                     + QStringLiteral("TableHeader\t")
                     + (intestazione.isEmpty() ? tabella->GetNome() : intestazione) + kFineRiga;
        return true;
    }
    if (modifica) {
        const bool importa = E(r.cmd, "import");
        if (tabella->IsSolaLettura() || tabella->GetId() == kIdTabellaChiavi
            || (importa && !tabella->IsSalvaDati())) {
            r.SetErrore(11, tabella->GetNomeXml());
            return true;
        }
        if (importa) {
            DefStrutDatiExport struttura;
            struttura.LeggiParametriComando(r.argomenti);
            if (PercorsoConsentito(r, cartella, cartella->GetPercorsoAssoluto(struttura.nomeFile)))
                ImportaRighe(r, struttura);
            return true;
        }
        bool ok = false;
        const int prima = r.cmd_p1.toInt(&ok);
        if (!ok || prima < 1 || prima > tabella->GetNumeroRighe()) {
            r.SetErrore(4, r.cmd_p1);
            return true;
        }
        if (!cartella->EliminaRighe(tabella, prima - 1, r.cmd_p2.toInt(), r.conUndo))
            r.SetErrore(11, tabella->GetNomeXml());
        return true;
    }

    // export of one table, with the record's plain defaults.
    const int formato = ConvertTo_Parametri::GetTipoDaNome(r.cmd_p2);
    if (formato == ConvertTo_Parametri::FORMATO_NESSUNO) {
        r.SetErrore(4, r.cmd_p2);
        return true;
    }
    ConvertToSingolaTabella esportazione(tabella, formato);
    ConvertTo_Parametri *parametri = esportazione.GetParametri();
    parametri->LeggiParametriComando(r.argomenti);
    parametri->ricalcolaTutto = false;
    parametri->conIndice = false;
    const QString nome = parametri->GetNomeFileAssoluto(cartella);
    if (!PercorsoConsentito(r, cartella, nome) || !DestinazioneConsentita(r, nome))
        return true;
    // Written beside the old file, which is replaced only by a complete
    // export; a file another holder has open (a document) is refused.
    const int prima = NumeroMessaggi();
    TipoFile file(nome);
    if (nome.isEmpty() || !file.ApriFile(true)) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->SetMsgDisplay(true);
        KorAction::MessaggioScrittura(file, nome, cartella);
        Errore(r, 11, nome, MessaggiDopo(prima, nome));
        return true;
    }
    if (!esportazione.Esegui(*file.GetDeviceScrittura())) {
        file.AnnullaScrittura();
        Errore(r, 11, nome, MessaggiDopo(prima, nome));
    } else if (!file.ChiudiFile()) {
        KorAction::MessaggioScrittura(file, nome, cartella);
        Errore(r, 11, nome, MessaggiDopo(prima, nome));
    }
    file.SbloccaFile();
    return true;
}

int CCmdExecute::TrovaRiga(CmdExecute_param &r)
{
    KDTabDati *tabella = r.GetTabDati();
    const int righe = tabella ? tabella->GetNumeroRighe() : 0;
    bool numero = false;
    const int n = r.cmd_row.toInt(&numero);
    if (numero && n == 0)
        return 0;
    if (numero && n > 0 && n <= righe)
        return n;
    const int uguale = r.cmd_row.indexOf(QLatin1Char('='));
    if (tabella && !numero && uguale >= 0) {
        const int ncd = TrovaCampo(r, tabella, r.cmd_row.left(uguale));
        if (ncd < 0) {
            r.SetErrore(9);
            return -1;
        }
        int trovata = -1;
        if (tabella->TrovaRiga(ncd, r.cmd_row.mid(uguale + 1), trovata) && trovata >= 0
            && trovata < righe)
            return trovata + 1;
    }
    r.SetErrore(8);
    return -1;
}

bool CCmdExecute::ImportaRighe(CmdExecute_param &r, DefStrutDatiExport &struttura)
{
    KDTabDati *tabella = r.GetTabDati();
    KorCartella *cartella = r.documento ? r.documento : (tabella ? tabella->GetDocumento() : nullptr);
    if (!tabella || !cartella)
        return false;
    const int posizione = r.cmd_p2.toInt() - 1;
    struttura.nomeFile = cartella->GetPercorsoAssoluto(struttura.nomeFile);
    struttura.separatore = SeparatoreTesto(struttura.formato);
    ListaContCampo record;
    const int messaggiPrima = NumeroMessaggi();
    if (!LeggiTestoDelimitato(struttura, record)) {
        // A file that is there but cannot be read says why.
        if (!struttura.daAppunti && QFileInfo::exists(struttura.nomeFile))
            Errore(r, 11, struttura.nomeFile, MessaggiDopo(messaggiPrima, struttura.nomeFile));
        else
            r.SetErrore(5, struttura.nomeFile);
        return false;
    }
    // Without a header line the caller's column map says where the columns go.
    ContCampo mappa = struttura.mappaColonne;
    if (struttura.conIntestazione)
        LeggiIntestazione(tabella, record, mappa);
    RigaList righe;
    RecordInRighe(record, mappa, righe);
    ConvertiValoriRighe(tabella, struttura.formato, righe);
    if (righe.Count() == 0)
        return true;
    const int primaNuova =
        posizione >= 0 && posizione < tabella->GetNumeroRighe() ? posizione : tabella->GetNumeroRighe();
    if (!cartella->InserisciRighe(tabella, posizione, righe, r.conUndo)) {
        r.SetErrore(11, tabella->GetNomeXml());
        return false;
    }
    if (struttura.notificaApplicazione) {
        if (KorAction *applicazione = cartella->GetApplicazione()) {
            QList<int> nuove;
            for (int i = 0; i < righe.Count(); ++i)
                nuove.append(primaNuova + i);
            applicazione->NotificaModificaLista(tabella->GetId(), nuove);
        }
    }
    return true;
}

void CCmdExecute::ScriviLog(CmdExecute_param &r, const KorCartella *cartella)
{
    const QString nome =
        !r.daRigaComando && cartella ? cartella->GetPercorsoAssoluto(r.log_file) : r.log_file;
    if (!PercorsoConsentito(r, cartella, nome))
        return;
    QString testo;
    if (!r.testoErrore.isEmpty())
        testo = r.testoErrore + kFineRiga;
    if (const MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        testo += messaggi->GetTestoMessaggi();
    TipoFile::ScriviFileTesto(nome, testo, true);
}
