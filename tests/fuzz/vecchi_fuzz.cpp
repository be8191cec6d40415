// Feeds arbitrary bytes to the readers of the older document formats and
// their conversions, with the accounting applications registered and every
// question answered: the 2.02 reader (files without a header) and the
// header-led reader (4.00 and 3.00 files) into a document of the header's type.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/cartellaparsec.h"
#include "base/file/intestazioneparsec.h"
#include "base/file/tipofileparsec.h"
#include "base/file/tipofileparsecver2.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/convertitorecontabilita.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/impostazioniinternazionali.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

// Gives the fixtures' password to every password question.
class DialoghiFuzz : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        password = QStringLiteral("SECRET");
        return true;
    }
};

QCoreApplication *g_app = nullptr;
MsgMgr *g_msg = nullptr;
DialoghiFuzz *g_dialoghi = nullptr;
KorCartMgr *g_mgr = nullptr;

void LeggiVersione2(const QByteArray &dati)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsecVer2::Esito esito = TipoFileParsecVer2::Esito::NonValido;
    KorCartella *documento =
        TipoFileParsecVer2::LeggiCartella(&buffer, QStringLiteral("fuzz.ac2"), g_mgr, &esito);
    // A document exactly when the read says so, and never registered by the reader.
    if ((documento != nullptr) != (esito == TipoFileParsecVer2::Esito::Letto)
        || g_mgr->GetNumeroCartelle() != 0)
        __builtin_trap();
    delete documento;
}

void LeggiConIntestazione(const QByteArray &dati)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    IntestazioneParsec intestazione;
    if (!intestazione.Leggi(file) || !file.Seek(0))
        return;
    const TipoFileApp tipo(
        intestazione.tipoGruppo, intestazione.tipoNumero, TipoFileApp::VERSIONE_CORRENTE);
    KorCartella *documento = g_mgr->CreaCartella(ParametriNuovaCartella(tipo));
    if (!documento)
        return;
    CartellaParsec lettore(file, documento);
    // A read stopped at a refused password or a cancelled dialog has nothing
    // to report; any other failure names its reason.
    if (!lettore.Leggi() && !lettore.IsAnnullato() && lettore.GetTestoErrore().isEmpty())
        __builtin_trap();
    delete lettore.PrendiDocumentoNuovo();
    delete documento;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_app = new QCoreApplication(*argc, *argv);
    InitSystemGlobals();
    g_msg = new MsgMgr;
    g_msg->SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(g_msg);
    g_dialoghi = new DialoghiFuzz;
    ToolMgr::SetDialoghi(g_dialoghi);
    g_mgr = new KorCartMgr;
    StoricoCambi::Registra();
    ContDoppia::Registra();
    ContCassa::Registra();
    ConvertitoreContabilita::Registra();
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray dati =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    LeggiVersione2(dati);
    LeggiConIntestazione(dati);
    // The messages of the refused inputs would pile up from run to run.
    g_msg->ClearList(true);
    return 0;
}
