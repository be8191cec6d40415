/*
 * Builds the document that the widget tests share and runs helper processes for them. The fixture
 * installs its own settings, fills a new document, saves and releases it, then opens the saved
 * file and puts a table model on its transactions. Any step that fails ends the constructor early
 * and leaves the model null, which is what IsValido reports, so a test must check that first. The
 * destructor drops the model and then gives ToolMgr its earlier settings back. The two free
 * functions start child processes, one to repeat a test under another locale and one to read a
 * delimited file independently of the program.
 */
#include "tests/ui/korvelplugins/widgettestsupport.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/support/processoproprio.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>

namespace widgettest {

// The position in this list is also the row and, plus one, the day of the transaction. The empty
// last entry stands for a row that has a date and nothing else.
const char *const kDescrizioni[] = {"Rent",
                                    "Sales north",
                                    "Sales south",
                                    "Sales west",
                                    "Fee one",
                                    "Fee two",
                                    "Fee three",
                                    "Fee four",
                                    "Fee five",
                                    "Fee six",
                                    "Fee seven",
                                    "Fee eight",
                                    "Fee nine",
                                    ""};
// Taken from the array so that it follows any change to the list. The extern declarations in the
// header give both constants external linkage; a namespace constant would otherwise be visible in
// this file alone.
const int kNumeroMovimenti = int(sizeof(kDescrizioni) / sizeof(kDescrizioni[0]));

DocumentoWidget::DocumentoWidget()
{
    // ToolMgr is handed the address of a member below, so the earlier pointer is kept and must be
    // put back before this object goes away.
    m_impostazioniPrima = ToolMgr::GetImpostazioniBase();
    impostazioni.Zoom = 100;
    impostazioni.AutoCompleteEdit = true;
    ToolMgr::SetImpostazioniBase(&impostazioni);

    KorCartella *nuovo = amb.Nuovo();
    if (!nuovo)
        return;
    using journaltest::AmbienteFile;
    AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}});
    AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "1020"}, {1012, "Bank"}});
    AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}});
    AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "4000"}, {1012, "Rent"}});
    for (int i = 0; i < kNumeroMovimenti; ++i) {
        // Pads the day to two digits: i = 0 gives 20240101 and i = 13 gives 20240114. The array is
        // a named variable because the calls below take a pointer into it.
        const QByteArray data =
            QStringLiteral("202401%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        if (*kDescrizioni[i] == '\0') {
            AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_MOVIMENTI, {{1010, data.constData()}});
            continue;
        }
        // The first row uses accounts 4000 and 1020, the others 1000 and 3000, each with the
        // amount 100.00, so the rent row differs from the rest in accounts as well as in text.
        AmbienteFile::Aggiungi(nuovo,
                               ContBase::ID_TAB_MOVIMENTI,
                               {{1010, data.constData()},
                                {1012, kDescrizioni[i]},
                                {1350, i == 0 ? "4000" : "1000"},
                                {1351, i == 0 ? "1020" : "3000"},
                                {1352, "100.00"}});
    }
    nuovo->GetApplicazione()->Ricalcola();
    // The result is kept and tested after the release, so the document is given back also when
    // saving fails.
    const bool salvato = amb.Salva(nuovo, QStringLiteral("widgets.ac2"));
    amb.mgr.RilasciaCartella(nuovo, false);
    if (!salvato)
        return;
    cartella = amb.Apri(QStringLiteral("widgets.ac2"));
    app = journaltest::AmbienteFile::App(cartella);
    if (!app)
        return;
    movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    if (movimenti)
        modello = std::make_unique<KorTableModel>(movimenti);
}

DocumentoWidget::~DocumentoWidget()
{
    // The model goes first, while the settings it was used with are still installed and the
    // document behind it is still open.
    modello.reset();
    ToolMgr::SetImpostazioniBase(m_impostazioniPrima);
}

// Searches the model's columns for the field number, because a column's position need not match
// it.
QModelIndex DocumentoWidget::Indice(int riga, int ncd) const
{
    if (!modello)
        return QModelIndex();
    for (int colonna = 0; colonna < modello->columnCount(); ++colonna) {
        if (modello->GetColonna(colonna).GetNrCampoDati() == ncd)
            return modello->index(riga, colonna);
    }
    return QModelIndex();
}

// Needs a valid fixture, and a view that shows this model, since the column numbers are taken from
// the model.
void DocumentoWidget::MostraSolo(QTableView &vista, std::initializer_list<int> ncd) const
{
    for (int colonna = 0; colonna < modello->columnCount(); ++colonna) {
        const int n = modello->GetColonna(colonna).GetNrCampoDati();
        vista.setColumnHidden(colonna, std::find(ncd.begin(), ncd.end(), n) == ncd.end());
    }
}

void EseguiSottoDeDe(const char *filtro)
{
    // GTEST_SKIP returns from this function, not from the caller, so a test should do nothing
    // after calling it.
    if (!korvel::LocaleGenerata(QStringLiteral("de_DE.UTF-8")))
        GTEST_SKIP() << "de_DE.UTF-8 is not generated (tools/install-deps.sh makes it)";
    const QString esito = korvel::EseguiSottoLocale(QStringLiteral("de_DE.UTF-8"), filtro);
    EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
}

QList<QStringList> LettiDaPython(const QString &percorso, const QString &separatore)
{
    QProcess python;
    // With -c the script's own arguments start at sys.argv[1]. The rows come back as JSON, so
    // separators, quotes and line breaks inside cells survive, and json.dumps writes plain ASCII
    // whatever the child's output encoding is.
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    rows = [r for r in csv.reader(f, delimiter=sys.argv[2]) if r]\n"
        "print(json.dumps(rows))\n");
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, percorso, separatore});
    // A python3 that cannot start, runs over 30 seconds or ends with an error gives an empty list,
    // the same as a file without rows.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    QList<QStringList> righe;
    for (const QJsonValue &riga : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList celle;
        for (const QJsonValue &cella : riga.toArray())
            celle.append(cella.toString());
        righe.append(celle);
    }
    return righe;
}

} // namespace widgettest
