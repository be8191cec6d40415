// Feeds arbitrary bytes to the clipboard readers: as plain text, HTML and the
// program's own row format, directly and through pastes into a small table of
// text, number, amount and date columns. The bytes also give cells (split at
// 0x1E for rows and 0x1F for cells) that must come back unchanged through the
// program's own format, and through plain text when no cell is empty.
#include "base/document/korcartella.h"
#include "base/model/appuntitabella.h"
#include "base/model/kortablemodel.h"
#include "base/table/selezionetabella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "system/impostazioniinternazionali.h"

#include <QGuiApplication>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

QGuiApplication *g_app = nullptr;
MsgMgr *g_msg = nullptr;

QList<QStringList> Celle(const QString &testo)
{
    QList<QStringList> righe;
    for (const QString &riga : testo.split(QChar(0x1E)))
        righe.append(riga.split(QChar(0x1F)));
    return righe;
}

void AndataERitorno(const QString &testo)
{
    const QList<QStringList> righe = Celle(testo);
    AppuntiTabella blocco;
    bool vuote = false;
    int id = 1;
    for (const QStringList &riga : righe) {
        blocco.IniziaRiga(id++);
        for (const QString &valore : riga) {
            AppuntiTabella::Cella cella;
            cella.ncd = id;
            cella.testoVisualizzato = valore;
            cella.testoModifica = valore;
            cella.valore = valore;
            blocco.AggiungiCella(cella);
            vuote = vuote || valore.isEmpty();
        }
    }
    if (AppuntiTabella::parseInterno(blocco.GetInterno()) != righe)
        __builtin_trap();
    if (!vuote && AppuntiTabella::parseTabText(blocco.GetTesto()) != righe)
        __builtin_trap();
    std::unique_ptr<QMimeData> mime(blocco.CreaMimeData(QStringLiteral("Sans"), 1, false));
    ContenutoAppunti::Leggi(mime.get());
}

void Incolla(QMimeData *dati, int riga, int colonna, bool inserisci)
{
    KorCartella documento;
    auto *tabella = new KDTabDati(&documento, 101);
    tabella->SetSalvaDati(true);
    documento.AggiungiDataUnit(tabella);
    const TipoDefCampo::Tipo tipi[] = {
        TipoDefCampo::TESTO, TipoDefCampo::NUMERO, TipoDefCampo::IMPORTO, TipoDefCampo::DATA};
    for (int c = 1; c <= 4; ++c)
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("C%1").arg(c), c, TipoDefCampo(tipi[c - 1])));
    tabella->InserisciRigheVuote(0, 3);
    KorTableModel modello(tabella);
    QModelIndex finale;
    modello.IncollaMimeData(
        dati, modello.index(riga, colonna), SelezioneTabella(), inserisci, finale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QGuiApplication(*argc, *argv);
    InitSystemGlobals();
    g_msg = new MsgMgr;
    g_msg->SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(g_msg);
    // Fonts and the rich-text engine set themselves up once, on first use:
    // done here, so that is not taken for a leak of the first input.
    const char warmup[] = "<tr><td><b>x</b></td></tr>";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(warmup), sizeof warmup - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray dati(reinterpret_cast<const char *>(data), int(size));
    const QString testo = QString::fromUtf8(dati);

    AppuntiTabella::parseTabText(testo);
    AppuntiTabella::parseHtmlTable(testo);
    AppuntiTabella::parseInterno(testo);
    AppuntiTabella::DecodificaEntita(testo);
    AndataERitorno(testo);

    // The first bytes choose the formats on offer and where the paste goes.
    const uint8_t scelta = size > 0 ? data[0] : 0;
    const int riga = size > 1 ? data[1] % 4 : 0;
    QMimeData mime;
    mime.setText(testo);
    if (scelta & 2)
        mime.setHtml(testo);
    if (scelta & 4)
        mime.setData(AppuntiTabella::FormatoInterno(), dati);
    ContenutoAppunti::Leggi(&mime);
    Incolla(&mime, riga, (scelta >> 3) % 4, scelta & 1);
    return 0;
}
