// Writes a double-entry document with a large chart of accounts: the
// 100,000-transaction benchmark document, 100,000 more accounts after its
// own, and every fourth posting sent to one of them, spread over the whole
// chart (the sums then go into rows far apart down a large table).
// usage: korvel_pianogrande_dati SOURCE.ac2 OUTPUT.ac2
#include "bench/docdoppiabench.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kContiAggiunti = 100000;

bool Allarga(KorCartella *cartella)
{
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (!conti || !movimenti)
        return false;
    RigaList &righeConti = conti->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < kContiAggiunti; ++i) {
        TipoRiga conto;
        conto.CampoDatiSetString(1011, QStringLiteral("A%1").arg(i));
        conto.CampoDatiSetString(1012, QStringLiteral("Account %1").arg(i));
        conto.CampoDatiSetString(1013, QString::number(1 + i % 4));
        conto.CampoDatiSetString(1050, QStringLiteral("CHF"));
        righeConti.AppendRiga(conto, true);
    }
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); r += 4) {
        TipoRiga &riga = righe.At(r);
        const int ncd = riga.CampoDatiGetString(1350).isEmpty() ? 1351 : 1350;
        const int conto = int((quint64(r) * 7919) % kContiAggiunti);
        riga.CampoDatiSetString(ncd, QStringLiteral("A%1").arg(conto));
    }
    korvelbench::RicalcolaModificate(cartella, {conti, movimenti});
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    if (argc < 3) {
        std::fputs("usage: korvel_pianogrande_dati SOURCE.ac2 OUTPUT.ac2\n", stderr);
        return 2;
    }
    korvelbench::ProgrammaDati programma;
    const QString documento = QString::fromLocal8Bit(argv[2]);
    KorCartella *cartella = programma.Apri(QString::fromLocal8Bit(argv[1]));
    if (cartella && Allarga(cartella) && cartella->SalvaFile(documento, false, false))
        return 0;
    std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(documento));
    return 1;
}
