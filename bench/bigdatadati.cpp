// Writes the data of the large-document timing self-test into a folder:
// unittest/test_bigdata_orsolanum.ac2, the 100,000-transaction benchmark
// document with the account "330000" and the texts the test searches, and
// unittest/test_bigdata_orsolanum_aperture.txt with 20,000 opening balances.
// usage: korvel_bigdata_dati OUTPUT_FOLDER
#include "bench/docdoppiabench.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kTransazioni = 100000;
constexpr int kAperture = 20000;

// Adds the account and plants the search texts in the generated document, in memory only; main
// saves it afterwards. Returns false when a table is missing or the journal has fewer than 1000
// rows. In that last case the account has already been appended.
bool Completa(KorCartella *cartella)
{
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (!conti || !movimenti)
        return false;
    TipoRiga conto;
    conto.CampoDatiSetString(1011, QStringLiteral("330000"));
    conto.CampoDatiSetString(1012, QStringLiteral("Expenses representation"));
    conto.CampoDatiSetString(1013, QStringLiteral("3"));
    conti->GetRigaList(RigaList::IdListaBase).AppendRiga(conto, true);

    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    const int n = righe.Count();
    // The minimum also keeps the two positions computed below inside the list and apart: with 1000
    // rows they are 333 and 200.
    if (n < 1000)
        return false;
    // "natale" in one row of 500, the account in one of 250, and the two
    // document numbers once each, one early and one late.
    for (int r = 0; r < n; ++r) {
        TipoRiga &riga = righe.At(r);
        // Hits rows 7, 507, 1007 and so on. The word is appended, so the row keeps its own
        // description.
        if (r % 500 == 7)
            riga.CampoDatiSetString(
                1012, riga.CampoDatiGetString(1012) + QStringLiteral(" natale"));
        // Hits rows 3, 253, 503 and so on, which never coincide with the rows above. A row whose
        // 1350 is empty is left alone, so the account only replaces another one and the real share
        // can be below one in 250.
        if (r % 250 == 3 && !riga.CampoDatiGetString(1350).isEmpty())
            riga.CampoDatiSetString(1350, QStringLiteral("330000"));
    }
    // Done after the loop because these two texts replace the whole description, whatever the loop
    // put there.
    righe.At(n / 3).CampoDatiSetString(1012, QStringLiteral("Invoice P-51128"));
    righe.At(n / 5).CampoDatiSetString(1012, QStringLiteral("Invoice P-35775"));
    // Comes last, when both tables have their final contents, and before main saves the document.
    korvelbench::RicalcolaModificate(cartella, {conti, movimenti});
    return true;
}

// Writes a tab-separated list of opening amounts for the accounts in the document. The accounts
// table must exist: main calls this only after Completa has found it.
bool ScriviAperture(KorCartella *cartella, const QString &percorso)
{
    QStringList conti;
    const RigaList &righe =
        cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); ++r) {
        const QString conto = righe.At(r).CampoDatiGetString(1011);
        if (!conto.isEmpty())
            conti.append(conto);
    }
    QFile file(percorso);
    // Testing the list first means that no file is created without accounts, and that the modulo
    // below never divides by zero.
    if (conti.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "Account\tOpening\n";
    // The accounts repeat in table order until kAperture lines are written. With 300 accounts, i =
    // 1234 takes account 34 and the amount 237.40, since 1234 % 997 = 237 and 1234 % 10 = 4.
    for (int i = 0; i < kAperture; ++i)
        out << conti.at(i % conti.size()) << '\t' << (i % 997) << '.' << (i % 10) << "0\n";
    return out.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Set unconditionally, so a platform chosen in the environment is overridden; it must precede
    // the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    if (argc < 2) {
        std::fputs("usage: korvel_bigdata_dati OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir uscita(QString::fromLocal8Bit(argv[1]));
    const QString unittest = uscita.filePath(QStringLiteral("unittest"));
    // Creates the output folder too when it is missing, as mkpath makes every parent.
    QDir().mkpath(unittest);
    korvelbench::ProgrammaDati programma;
    KorCartella *cartella = programma.Apri(korvelbench::CreaFileDoppiaBench(
        kTransazioni, uscita.filePath(QStringLiteral("lavoro")), 1));
    const QString documento = QDir(unittest).filePath(QStringLiteral("test_bigdata_orsolanum.ac2"));
    // The order matters and the first failure stops the chain: the document is completed, then
    // saved, and the openings are then drawn from the same accounts in memory, the added "330000"
    // included.
    if (cartella && Completa(cartella) && cartella->SalvaFile(documento, false, false)
        && ScriviAperture(
            cartella,
            QDir(unittest).filePath(QStringLiteral("test_bigdata_orsolanum_aperture.txt")))) {
        // The empty marker is created last, after both files were reported written, so a run that
        // fails earlier does not create it.
        QFile pronto(uscita.filePath(QStringLiteral(".pronto")));
        return pronto.open(QIODevice::WriteOnly) ? 0 : 1;
    }
    std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(documento));
    return 1;
}
