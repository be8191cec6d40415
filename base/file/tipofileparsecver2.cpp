/*
 * Reads a 2.02 document record by record and converts it into a document of the current structure.
 * The static LeggiCartella drives the work: the two header records give the file type, a temporary
 * document of that type is filled through the same reader, and a second document then receives the
 * converted tables. All reading passes through LeggiRecord, which holds one current record and
 * carries the scrambling state forward, so records have to be taken in file order. Failures leave
 * a code in the reader, while the conversion reports its outcome through Esito.
 */
#include "base/file/tipofileparsecver2.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tabellecartella.h"
#include "base/file/conversionever2.h"
#include "base/file/lettorealberover2.h"
#include "base/file/tipofileparsec.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/langmodule.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <memory>

namespace {

// The fields are signed: bytes 5A 04 give 1114, and FF FF gives -1, which LeggiRecord takes as a
// length without payload.
qint16 Int16Da(const char *p)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(p));
}

} // namespace

TipoFileParsecVer2::TipoFileParsecVer2(const QString &nomeFile)
    : TipoFile(nomeFile)
{}

TipoFileParsecVer2::~TipoFileParsecVer2() = default;

bool TipoFileParsecVer2::ApriFile(bool scrittura)
{
    // SetDevice leaves the error fields alone, so they are cleared separately. A refused write
    // request therefore returns false with code 0.
    SetDevice(nullptr);
    m_codiceErrore = 0;
    m_testoErrore.clear();
    if (scrittura)
        return false;
    if (!TipoFile::ApriFile(false)) {
        m_codiceErrore = TipoFile::GetCodiceErrore();
        m_testoErrore = TipoFile::GetTestoErrore();
        return false;
    }
    SetDevice(GetDeviceLettura());
    return true;
}

bool TipoFileParsecVer2::ChiudiFile()
{
    // Only the device obtained by ApriFile is let go, and before the base class closes it; a
    // device handed in by the caller stays set.
    if (m_device == GetDeviceLettura())
        SetDevice(nullptr);
    return TipoFile::ChiudiFile();
}

void TipoFileParsecVer2::SetDevice(QIODevice *device)
{
    m_device = device;
    // The scrambling state belongs to one stream of records: a new device starts with plain
    // payloads until its own record 900.
    m_scramblingByte = false;
    SvuotaCorrente();
}

void TipoFileParsecVer2::SvuotaCorrente()
{
    m_campiCorrenti.Svuota();
    m_tipoCorrente = 0;
    m_livelloCorrente = 0;
    m_lunghezzaCorrente = 0;
}

void TipoFileParsecVer2::Reset()
{
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        // Code and text are copied before unsetError, which would wipe them. A device that is not
        // a QFileDevice, such as a QBuffer, has no error code to copy and gives 0 here.
        m_codiceErrore = int(file->error());
        m_testoErrore = file->error() == QFileDevice::NoError ? QString() : file->errorString();
        file->unsetError();
    } else {
        m_codiceErrore = 0;
        m_testoErrore.clear();
    }
    SvuotaCorrente();
}

bool TipoFileParsecVer2::Fallisci()
{
    Reset();
    // A short read at the end of the file or an impossible length sets no device error. The code
    // -1 stands in, so after Fallisci the code is never 0.
    if (m_codiceErrore == 0) {
        m_codiceErrore = -1;
        if (m_device)
            m_testoErrore = m_device->errorString();
    }
    return false;
}

qint64 TipoFileParsecVer2::GetPosizione() const
{
    return m_device ? m_device->pos() : -1;
}

qint64 TipoFileParsecVer2::GetDimensione() const
{
    // A sequential device has no usable size; the -1 makes LeggiRecord skip its check of the
    // length against the rest of the file.
    return m_device && !m_device->isSequential() ? m_device->size() : -1;
}

bool TipoFileParsecVer2::LeggiRecord()
{
    SvuotaCorrente();
    if (!m_device || !m_device->isReadable())
        return Fallisci();
    // Loops until a record for the caller arrives or a read fails. The current record is filled
    // only at the very end, so after a failure it is empty, but the device is not moved back.
    forever {
        char intestazione[kLunghezzaRecord];
        if (m_device->read(intestazione, kLunghezzaRecord) != kLunghezzaRecord)
            return Fallisci();
        const qint16 tipo = Int16Da(intestazione);
        const qint16 livello = Int16Da(intestazione + 2);
        const qint16 lunghezza = Int16Da(intestazione + 4);
        QByteArray payload;
        if (lunghezza > 0) {
            // The length is checked against what is left before anything is allocated.
            const qint64 dimensione = GetDimensione();
            // With a size of 100 and the position at 90 after the header, a length of 12 exceeds
            // the 10 bytes left and the record fails.
            if (dimensione >= 0 && lunghezza > dimensione - m_device->pos())
                return Fallisci();
            payload.resize(lunghezza);
            if (m_device->read(payload.data(), lunghezza) != lunghezza)
                return Fallisci();
        }
        if (tipo == TipoFileParsec::kTipoScramblingOn
            || tipo == TipoFileParsec::kTipoScramblingOff) {
            // Control records never reach the caller; their payload is dropped.
            m_scramblingByte = tipo == TipoFileParsec::kTipoScramblingOn;
            // The new state applies from the following record on; the payload of the control
            // record itself is never unmasked.
            continue;
        }
        if (m_scramblingByte) {
            // Only the payload is inverted, the six header bytes are stored plain: a stored FE
            // becomes 01.
            for (char &c : payload)
                c = char(quint8(c) ^ TipoFileParsec::kMascheraByte);
        }
        m_tipoCorrente = tipo;
        m_livelloCorrente = livello;
        m_lunghezzaCorrente = lunghezza;
        m_campiCorrenti.FromByteArray(payload);
        return true;
    }
}

bool TipoFileParsecVer2::LeggiIntestazione(TipoFileApp &tipo)
{
    // The result is reset first, so a failed header leaves a default type. On success two records
    // have been consumed, and the next LeggiRecord gives the third.
    tipo = TipoFileApp();
    if (!LeggiRecord() || m_tipoCorrente != kRecordInizio || m_livelloCorrente != 0)
        return false;
    if (!LeggiRecord() || m_tipoCorrente != 1 || m_livelloCorrente != 0)
        return false;
    tipo = MappaTipoFile(TipoFileApp(m_campiCorrenti.GetInt(1), m_campiCorrenti.GetInt(2), 0));
    return true;
}

TipoFileApp TipoFileParsecVer2::MappaTipoFile(const TipoFileApp &vecchio)
{
    const int g = vecchio.gruppo;
    const int n = vecchio.numero;
    const auto codice = [](int gruppo, int numero) {
        return TipoFileApp(gruppo, numero, TipoFileApp::VERSIONE_CORRENTE);
    };
    if (g == 100 && n == 100)
        return codice(100, 110);
    if (g == 105 && n == 100)
        return codice(100, 130);
    if (g == 110 && n == 100)
        return codice(110, 110);
    // Two old codes meet in one current code: 100/120 and 105/120 both become 100/500. Group 400
    // below becomes 400/100 whatever its number, and a pair without a rule keeps its codes and
    // only gets the current version.
    if ((g == 100 || g == 105) && n == 120)
        return codice(100, 500);
    if (g == 400)
        return codice(400, 100);
    if (g == 200 && n == 200)
        return codice(410, 100);
    return codice(g, n);
}

KorCartella *
TipoFileParsecVer2::LeggiCartella(const QString &nomeFile, KorCartMgr *mgr, Esito *esito)
{
    // Set here as well, because a failed open returns before the other overload can set it.
    if (esito)
        *esito = Esito::NonValido;
    TipoFileParsecVer2 file(nomeFile);
    if (!file.ApriFile(false))
        return nullptr;
    // The file has to stay open until this returns, since the whole tree is read from its device.
    KorCartella *cartella = LeggiCartella(file.GetDevice(), nomeFile, mgr, esito);
    file.ChiudiFile();
    return cartella;
}

KorCartella *TipoFileParsecVer2::LeggiCartella(QIODevice *device,
                                               const QString &nomeFile,
                                               KorCartMgr *mgr,
                                               Esito *esito)
{
    Esito esitoLocale = Esito::NonValido;
    Esito &risultato = esito ? *esito : esitoLocale;
    // From here on a plain return of null means NonValido; the paths where the file itself is not
    // at fault set Interrotto first.
    risultato = Esito::NonValido;
    if (!mgr)
        mgr = ToolMgr::GetCartMgr();
    if (!mgr || !device)
        return nullptr;

    TipoFileParsecVer2 file;
    file.SetDevice(device);
    TipoFileApp tipo;
    if (!file.LeggiIntestazione(tipo))
        return nullptr;

    // The temporary document of the old structure, through the factory.
    ParametriNuovaCartella parametri(tipo);
    if (LangModule *modulo = LanguageDll::Instance()->GetLangModuleProgramma())
        parametri.lingua = modulo->Locale();
    std::unique_ptr<KorCartella> vecchia(mgr->CreaCartella(parametri));
    if (!vecchia) {
        // No application for the type: the factory's message says so.
        risultato = Esito::Interrotto;
        return nullptr;
    }
    // The reader goes on from the third record. It also holds the accepted password and the
    // properties used further down, so it has to outlive the conversion.
    LettoreAlberoVer2 lettore(file, *vecchia);
    switch (lettore.Leggi()) {
    case LettoreAlberoVer2::Esito::Letto:
        break;
    case LettoreAlberoVer2::Esito::PasswordRifiutata:
        risultato = Esito::Interrotto;
        return nullptr;
    case LettoreAlberoVer2::Esito::NonValido:
        return nullptr;
    }

    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        msg->SetMsgDisplay(true);
        AppMsg conversione(AppMsg::CONVERSIONE_VER);
        conversione.Arg(QStringLiteral("2.02"));
        msg->AggiungiMsgCartella(conversione);
    }

    const int decimali = vecchia->GetParametri().arrotonda.GetDecimals();
    // Decimals from 0 to 9 are carried over; with 12, say, parametri keeps the value it had.
    if (decimali >= 0 && decimali <= 9)
        parametri.decimaliImporto = decimali;
    const MsgMgr *msg = ToolMgr::GetMsgMgr();
    // Without dialogs the parameters are used as they stand. When there is no message manager the
    // dialog is shown.
    if (!(msg && msg->IsSenzaDialoghi()) && !KorCartMgr::MostraDialogoNuovaCartella(parametri)) {
        risultato = Esito::Interrotto;
        return nullptr;
    }

    std::unique_ptr<KorCartella> nuova(mgr->CreaCartella(parametri));
    if (!nuova) {
        risultato = Esito::Interrotto;
        return nullptr;
    }
    nuova->GetParametri().Intestazione1 = vecchia->GetParametri().Intestazione1;
    nuova->GetParametri().Intestazione2 = vecchia->GetParametri().Intestazione2;
    if (!TabelleCartella::CreaTabelle(*nuova, &parametri))
        return nullptr;
    // The password that opened the old file protects the new one (salted check only).
    if (!lettore.GetPasswordAccettata().isEmpty())
        nuova->GetParametri().SetPassword(lettore.GetPasswordAccettata());
    nuova->GetTipoFile().SetNomeFile(TipoFile::GetFilePath(nomeFile));
    ConversioneVer2::Converti(*vecchia, lettore.GetProprieta(), *nuova);
    nuova->ScriviDatiBase();
    nuova->SetModificata(true);
    nuova->SetConvertita(true);
    // Set last, so no earlier exit can report Letto. Ownership of the new document passes to the
    // caller, and the temporary one is destroyed on return.
    risultato = Esito::Letto;
    return nuova.release();
}
