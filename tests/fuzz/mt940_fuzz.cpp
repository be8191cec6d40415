// Feeds arbitrary bytes, read as Latin-1, to the MT940 reading without a
// target. A reading that succeeds must give rows with a valid value date and
// exactly one amount of two decimals.
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "system/cdate.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

// Both objects are created once and serve every input until the process ends.
QCoreApplication *g_app = nullptr;
MsgMgr *g_msg = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_app = new QCoreApplication(*argc, *argv);
    g_msg = new MsgMgr;
    g_msg->SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(g_msg);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Static, so the pattern is compiled once and not for each input. "12.50" matches; "12.5",
    // "-12.50" and "12,50" do not.
    static const QRegularExpression importo(QStringLiteral("^\\d+\\.\\d\\d$"));
    // Latin-1 turns each byte into one character, so no input byte is dropped or replaced.
    const QString testo = QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    CD_ImportaMovimenti importa(nullptr, QStringLiteral("fuzz.sta"), false);
    importa.parametri.AzzeraRisultati();
    // A refused text is a normal outcome: its rows are not checked.
    if (importa.LeggiMT940Testo(testo, true)) {
        const RigaList &righe = importa.GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            QString valuta = riga.CampoDatiGetString(6);
            if (!CDate::TestaData(valuta))
                __builtin_trap();
            const QString entrate = riga.CampoDatiGetString(3);
            const QString uscite = riga.CampoDatiGetString(4);
            // Equal answers mean both amounts are filled or both are missing. "12.50" with an
            // empty field gives false and true, which passes.
            if (entrate.isEmpty() == uscite.isEmpty())
                __builtin_trap();
            if (!importo.match(entrate.isEmpty() ? uscite : entrate).hasMatch())
                __builtin_trap();
        }
    }
    // The message list outlives this call, so it is emptied even after a refused text; otherwise
    // messages would pile up from input to input.
    g_msg->ClearList();
    return 0;
}
