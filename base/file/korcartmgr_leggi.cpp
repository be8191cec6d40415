// Opening a document from its file: the current format, the version 2 files and the
// foreign files the converters read.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/cartellaparsec.h"
#include "base/file/filetokorvel.h"
#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/file/tipofileparsecver2.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "system/langmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>

namespace {

// Process-wide: set while LeggiDaFile reads a file that is not yet open.
std::atomic_bool s_letturaInCorso{false};

constexpr TipoFileApp kTipoSistema(600, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr TipoFileApp kTipoStoricoCambi(100, 200, TipoFileApp::VERSIONE_CORRENTE);

void MessaggioExtra(const TextDef &testo, const QString &extra)
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoExtra(testo, extra, nullptr);
}

// The readers of other programs' files hold the whole file, and its text,
// in memory: past this size they cannot.
constexpr qint64 kMassimoFileEsterno = qint64(1) << 30;

bool NelTemp(const QString &nomeFile)
{
    // A folder beside it whose name merely begins the same ("/tmp2") is not in it.
    const QString cartella = QDir::cleanPath(QFileInfo(nomeFile).absolutePath());
    const QString temp = QDir::cleanPath(QDir::tempPath());
    return cartella == temp || cartella.startsWith(temp + QLatin1Char('/'));
}

} // namespace

bool KorCartMgr::IsLetturaInCorso()
{
    return s_letturaInCorso.load();
}

KorCartella *KorCartMgr::LeggiVersione2(const QString &nomeFile, bool *interrotto)
{
    TipoFileParsecVer2::Esito esito = TipoFileParsecVer2::Esito::NonValido;
    KorCartella *cartella = TipoFileParsecVer2::LeggiCartella(nomeFile, this, &esito);
    if (interrotto)
        *interrotto = esito == TipoFileParsecVer2::Esito::Interrotto;
    // A converted document has no saving versions: its structure is brought up
    // from the oldest one, as for the older files CartellaParsec converts.
    if (cartella)
        TabelleCartella::AggiornaStrutturaVersione(*cartella);
    return cartella;
}

KorCartella *KorCartMgr::ConvertiFileEsterno(const QString &nomeFile)
{
    FileToKorvel convertitore;
    return convertitore.LeggiFileEsterno(nomeFile);
}

KorCartella *KorCartMgr::LeggiDaFile(const QString &nomeFileDato,
                                     const QString &password,
                                     bool avvisoSolaLettura,
                                     bool interattivo,
                                     bool consentiSistema,
                                     bool aggiornaListaFile,
                                     bool controllaPassword)
{
    m_motivoRifiuto.clear();
    const QString nomeFile = TipoFile::GetFilePath(nomeFileDato);
    if (nomeFile.isEmpty())
        return nullptr;
    // Why the file is refused, said in the message list when interactive.
    const auto rifiuta = [this, interattivo, &nomeFile](const TextDef &testo) {
        m_motivoRifiuto = testo.GetTextProgramma();
        if (interattivo)
            MessaggioExtra(testo, nomeFile);
        return nullptr;
    };

    if (KorCartella *aperta = TrovaCartella(nomeFile, false)) {
        // Whoever asks for an open document by name proves the password as a
        // fresh open would; a refusal gives the use back.
        if (controllaPassword && !aperta->VerificaPassword(password)) {
            RilasciaCartella(aperta, false);
            return nullptr;
        }
        return aperta;
    }

    bool atteso = false;
    if (!s_letturaInCorso.compare_exchange_strong(atteso, true))
        return nullptr;
    const auto fineLettura = qScopeGuard([] { s_letturaInCorso = false; });

    if (interattivo) {
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->LeggiListaAutosave();
        const QString autosave = TrovaAutosave(nomeFile);
        if (!autosave.isEmpty() && !TipoFile::IsFileBloccato(nomeFile)) {
            AppMsg domanda(AppMsg::WRN_AUTOBACKUP_FOUND);
            domanda.Arg(TipoFile::EstraiNomeFile(autosave));
            if (!ToolMgr::GetDialoghi()->questionMsgTesto(domanda, nomeFile))
                return nullptr;
        }
    }

    AppMsg testoAttesa(AppMsg::LETTURAFILE);
    testoAttesa.Arg(nomeFile);
    WaitToolGuard attesa(testoAttesa, 1);

    // Only regular files are read: a pipe would wait for a writer for ever,
    // a device would never end.
    const QFileInfo info(nomeFile);
    if (info.exists() && !info.isFile()) {
        AppMsg errore(AppMsg::ERR_FILENONAPRE);
        errore.Arg(QStringLiteral("not a regular file"));
        return rifiuta(errore);
    }
    TipoFileParsec file(nomeFile);
    const bool temporaneo = NelTemp(nomeFile);
    if (!file.ApriFile(false)) {
        if (file.GetCodiceErrore() == 13)
            return rifiuta(AppMsg(AppMsg::ERR_FILENONAPRE_LOCKED));
        AppMsg errore(AppMsg::ERR_FILENONAPRE);
        errore.Arg(file.GetTestoErrore());
        return rifiuta(errore);
    }

    IntestazioneParsec intestazione;
    if (!intestazione.Leggi(file)) {
        file.ChiudiFile();
        bool interrotto = false;
        KorCartella *convertita = LeggiVersione2(nomeFile, &interrotto);
        // The application may refuse the document, as for the other versions.
        if (convertita && interattivo
            && (!convertita->GetApplicazione()
                || !convertita->GetApplicazione()->ConsentiLettura(true))) {
            delete convertita;
            return nullptr;
        }
        if (convertita) {
            AggiungiCartella(convertita);
            if (aggiornaListaFile)
                AggiornaListaFile(convertita->GetNomeFile());
        } else if (interrotto) {
            // A refused password or a cancelled dialog ends the open here.
            return nullptr;
        } else if (info.size() > kMassimoFileEsterno) {
            // The readers of other programs' files hold the whole file in memory.
            AppMsg errore(AppMsg::ERR_FILENONAPRE);
            errore.Arg(QStringLiteral("file too large (%1 bytes, at most %2)")
                           .arg(info.size())
                           .arg(kMassimoFileEsterno));
            return rifiuta(errore);
        } else {
            convertita = ConvertiFileEsterno(nomeFile);
        }
        if (convertita) {
            if (NelTemp(convertita->GetNomeFile()))
                convertita->SetSenzaNome(true);
            return convertita;
        }
        return rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO));
    }

    const TipoFileApp tipo(
        intestazione.tipoGruppo, intestazione.tipoNumero, TipoFileApp::VERSIONE_CORRENTE);
    if (!consentiSistema && tipo == kTipoSistema)
        return rifiuta(AppMsg(AppMsg::ERR_LANGFILECANTOPEN));

    ParametriNuovaCartella parametri(tipo);
    if (LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma())
        parametri.lingua = modulo->Locale();
    KorCartella *cartella = CreaCartella(parametri, consentiSistema);
    if (!cartella) {
        // Said by CreaCartella.
        m_motivoRifiuto = AppMsg(AppMsg::ERR_APPNONSUPPORTATA).GetTextProgramma();
        return nullptr;
    }
    auto scarta = qScopeGuard([&cartella] { delete cartella; });

    if (!file.Seek(0))
        return rifiuta(AppMsg(AppMsg::ERR_FILENONVALIDO));
    CartellaParsec lettore(file, cartella);
    lettore.SetPassword(password);
    if (!lettore.Leggi()) {
        // A refused password or a cancelled dialog has said all there is to say.
        m_motivoRifiuto = lettore.GetTestoErrore();
        if (interattivo && !lettore.IsAnnullato())
            MessaggioExtra(AppMsg(AppMsg::ERR_FILENONVALIDO), nomeFile);
        return nullptr;
    }
    // An older file converted into a new document: that one opens.
    if (KorCartella *convertita = lettore.PrendiDocumentoNuovo()) {
        delete cartella;
        cartella = convertita;
    }
    // Tables saved by older versions are brought up to date before the
    // application is asked whether the document may be opened.
    TabelleCartella::AggiornaStrutturaVersione(*cartella);

    if (interattivo) {
        bool continua = true;
        const QString minima = cartella->GetVersioneMinima();
        if (!minima.isEmpty() && CProgrVersion::GetProgramVersionNum() < CProgrVersionNum(minima)) {
            AppMsg domanda(AppMsg::VERSIONEFILECHANGED_AGGIORNA);
            domanda.Arg(minima);
            continua = ToolMgr::GetDialoghi()->questionMsgTesto(domanda, QString());
        }
        KorAction *applicazione = cartella->GetApplicazione();
        if (!continua || !applicazione || !applicazione->ConsentiLettura(true))
            return nullptr;
    }

    if (tipo != kTipoSistema && tipo != kTipoStoricoCambi && !cartella->GetLangModule())
        return rifiuta(AppMsg(AppMsg::ERR_LANGFILECANTOPEN));

    file.ChiudiFile();
    cartella->GetTipoFile().SetNomeFile(file.GetNomeFile());

    if (controllaPassword && !lettore.IsPasswordVerificata() && !cartella->VerificaPassword(password))
        return nullptr;

    if (temporaneo) {
        cartella->SetSenzaNome(true);
    } else {
        if (TipoFile::IsFileBloccato(nomeFile) || !cartella->GetTipoFile().BloccaFile()) {
            cartella->SetSolaLettura(true);
            if (avvisoSolaLettura && interattivo)
                MessaggioExtra(AppMsg(AppMsg::ERR_FILEREADONLY), nomeFile);
        }
        if (!cartella->IsConvertita())
            cartella->SetModificata(false);
    }

    scarta.dismiss();
    AggiungiCartella(cartella);
    if (aggiornaListaFile)
        AggiornaListaFile(cartella->GetNomeFile());
    return cartella;
}
