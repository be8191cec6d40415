// Feeds arbitrary bytes as a camt statement file to the statement reading
// without a target. The one-pass reading, when it succeeds, must give rows
// whose booking and value dates are empty or valid and whose amounts are
// plain numbers; when it and the reading through a DOM document both
// succeed they must give the same status, statement information and rows.
// (The DOM reading takes invalid UTF-8 as replacement characters, which
// may end up in an amount; the one-pass reading refuses such a file.)
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "system/cdate.h"
#include "system/contcampo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <cstdint>

namespace {

QCoreApplication *g_app = nullptr;
MsgMgr *g_msg = nullptr;
QString g_percorso;

void Controlla(const RigaList &righe)
{
    static const QRegularExpression numero(QStringLiteral("^\\d+(\\.\\d+)?$"));
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        for (int ncd : {1, 6}) {
            QString data = riga.CampoDatiGetString(ncd);
            if (!data.isEmpty() && !CDate::TestaData(data))
                __builtin_trap();
        }
        for (int ncd : {3, 4}) {
            const QString importo = riga.CampoDatiGetString(ncd);
            if (!importo.isEmpty() && !numero.match(importo).hasMatch())
                __builtin_trap();
        }
    }
}

struct Lettura
{
    bool letto;
    int stato;
    QStringList informazioni;
    QVector<ContCampo> righe;

    bool operator==(const Lettura &altra) const
    {
        return letto == altra.letto && stato == altra.stato && informazioni == altra.informazioni
               && righe == altra.righe;
    }
};

Lettura Leggi(bool dom)
{
    CD_ImportaMovimenti importa(nullptr, g_percorso, false);
    Lettura l;
    l.letto = dom ? importa.LeggiCamtDom(true) : importa.LeggiCamt(true);
    const ImportaMov_Parametri &p = importa.parametri;
    l.stato = p.stato;
    l.informazioni = QStringList{p.csSaldoApertura, p.csDataSaldoApertura, p.csSaldoChiusura,
                                 p.csDataSaldoChiusura, p.csTotaleMovimenti, p.csDivisa,
                                 p.csIdEstratto, p.csContoEstratto, p.csTitolare,
                                 p.csDataCreazione, p.csIban};
    for (int i = 0; i < importa.GetRighe().Count(); ++i)
        l.righe.append(importa.GetRighe().At(i).campiDati);
    if (l.letto && !dom)
        Controlla(importa.GetRighe());
    return l;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    g_app = new QCoreApplication(*argc, *argv);
    g_msg = new MsgMgr;
    g_msg->SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(g_msg);
    g_percorso = QDir::temp().filePath(QStringLiteral("camt_fuzz_%1.xml").arg(QCoreApplication::applicationPid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(g_percorso);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const Lettura unaPassata = Leggi(false);
    g_msg->ClearList();
    const Lettura dom = Leggi(true);
    g_msg->ClearList();
    // The two XML parsers draw the line of what is well formed a little
    // differently (a declared encoding QXmlStreamReader does not know, odd
    // characters in a name); what both read must read the same.
    if (unaPassata.letto && dom.letto && !(unaPassata == dom))
        __builtin_trap();
    return 0;
}
