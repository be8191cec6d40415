// Exports of a saved double-entry file in the program's own XML, checked by
// xmllint and by Python's XML reader.
#include "base/convert/converttofilecompleto.h"
#include "base/convert/converttosingolatabella.h"
#include "base/services/cmdexecute_param.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;

// Exports a saved double-entry file to the program's own XML and compares what an independent
// reader finds with what the document holds. Python turns the tables of the XML into JSON, and
// each filled field of a table is then looked up there under its element name. The fixture saves a
// recalculated document and reopens it, so the tests start from the state of a file on disk. One
// test covers the content and checks that exporting leaves the document as it was; the other
// follows the export parameters through saving and reopening.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Table id -> rows, each an object of element name -> text.
QJsonObject TabelleDaPython(const QString &percorso)
{
    // Each Table element is stored under its ID, with the child elements of a Row as keys. An
    // element without text becomes an empty string, the same as a missing one looks to the
    // comparison.
    const QString script = QStringLiteral(
        "import json, sys, xml.etree.ElementTree as ET\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "out = {}\n"
        "for t in root.iter('Table'):\n"
        "    rows = t.find('RowList')\n"
        "    out[t.get('ID')] = [{c.tag: (c.text or '') for c in r} for r in rows.findall('Row')]\n"
        "print(json.dumps(out))\n");
    const QString uscita = korvel::Python(script, {percorso});
    // Reports a failed script by its text; without this the failure would show up only as an empty
    // object, because text that is not JSON parses to nothing.
    EXPECT_FALSE(uscita.startsWith(QStringLiteral("ERROR:"))) << uscita.toStdString();
    return QJsonDocument::fromJson(uscita.toUtf8()).object();
}

// Every stored value of the table is in the rows Python read, in XML form.
void ConfrontaTabella(const KDTabDati *tabella, const QJsonObject &tabelle)
{
    const QJsonArray righe = tabelle.value(tabella->GetNomeXml()).toArray();
    // A table missing from the XML gives an empty array, so it fails here unless the table itself
    // has no rows. The assertion leaves this helper only, and the calling test goes on.
    ASSERT_EQ(righe.size(), tabella->GetNumeroRighe()) << tabella->GetNomeXml().toStdString();
    for (int r = 0; r < righe.size(); ++r) {
        const QJsonObject letta = righe.at(r).toObject();
        const TipoRiga &riga = tabella->GetRighe().At(r);
        // The columns of the table's field list decide what is compared, so a value the export
        // dropped is noticed, while extra elements in the XML are not.
        for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne()) {
            const QString valore = riga.CampoDatiGetString(colonna.GetNrCampoDati());
            // Empty values need no element in the XML, and field number 1 is left out of the
            // comparison.
            if (valore.isEmpty() || colonna.GetNrCampoDati() == 1)
                continue;
            // The stored text is converted by the column's own definition first, as its XML form
            // can differ from the stored one.
            EXPECT_EQ(letta.value(colonna.GetNomeCampoXML()).toString(),
                      colonna.GetDefCampo().ValoreInTestoXml(valore))
                << tabella->GetNomeXml().toStdString() << " row " << r << " "
                << colonna.GetNomeCampoXML().toStdString();
        }
    }
}

// Gives each test a document reopened from books.ac2, with two accounts and one transaction whose
// texts contain the characters XML has to escape.
class EsportaXmlDoppia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        AmbienteFile::Aggiungi(
            nuovo, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash & <Bank>"}, {1013, "1"}});
        AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        AmbienteFile::Aggiungi(nuovo,
                               ContBase::ID_TAB_MOVIMENTI,
                               {{1010, "20240115"},
                                {1012, "Sale \"A\" 'quoted'"},
                                {1350, "1000"},
                                {1351, "3000"},
                                {1352, "21.60"}});
        // Saved as the program saves it, balances computed: the export's own
        // recalculation then finds nothing to change.
        nuovo->GetApplicazione()->Ricalcola();
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("books.ac2")));
        // Released before it is opened again, so the tests work on what the file holds and not on
        // what was left in memory.
        amb.mgr.RilasciaCartella(nuovo, false);
        documento = amb.Apri(QStringLiteral("books.ac2"));
        ASSERT_NE(documento, nullptr);
    }
    void TearDown() override
    {
        // Null when SetUp failed early or a test could not open the file again.
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }

    AmbienteFile amb;
    KorCartella *documento = nullptr;
};

TEST_F(EsportaXmlDoppia, whole_file_and_one_table_readable_and_the_document_unchanged)
{
    const QString manca =
        korvel::StrumentoMancante({QStringLiteral("xmllint"), QStringLiteral("python3")});
    if (!manca.isEmpty())
        GTEST_SKIP() << manca.toStdString() << " is not installed (tools/install-deps.sh)";
    // Taken before any export, as the reference for the comparison at the end of the test.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("before.ac2")));
    const QString intero = amb.Percorso(QStringLiteral("whole.xml"));
    CmdExecute_param comando(documento, nullptr);
    comando.LeggiDaStringa(QStringLiteral("-cmd=export -cmd_p2=xml -cmd_p1=\"%1\"").arg(intero));
    ASSERT_TRUE(documento->GetApplicazione()->EsportaFile(comando));

    KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QString singola = amb.Percorso(QStringLiteral("transactions.xml"));
    {
        ConvertToSingolaTabella runner(movimenti, ConvertTo_Parametri::FORMATO_XML);
        ASSERT_TRUE(runner.CaricaParametriUsati());
        QSaveFile file(singola);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(runner.Esegui(file));
        // The file appears at its path on commit; the checks below open it by name and need it
        // complete.
        ASSERT_TRUE(file.commit());
    }

    for (const QString &file : {intero, singola}) {
        EXPECT_EQ(korvel::ErroriXml(file), QString()) << file.toStdString();
        // The closing tag must be the very last bytes, with nothing after it, not even a line
        // break.
        EXPECT_TRUE(Contenuto(file).endsWith("</AC2>"));
    }
    // The accounting export of a command holds the lettered tables; the
    // transactions go out only as the journal, which has no letter.
    const QJsonObject tutte = TabelleDaPython(intero);
    ConfrontaTabella(documento->GetDataUnit(ContBase::ID_TAB_CONTI), tutte);
    ConfrontaTabella(documento->GetDataUnit(ContBase::ID_TAB_TOTALI), tutte);
    EXPECT_FALSE(tutte.contains(movimenti->GetNomeXml()));
    const QJsonObject una = TabelleDaPython(singola);
    // The single-table export must hold the transactions and no other table.
    EXPECT_EQ(una.keys(), QStringList({movimenti->GetNomeXml()}));
    ConfrontaTabella(movimenti, una);

    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("after.ac2")));
    // Both files are written from the same document, before and after the two exports, so any
    // difference in the bytes means that an export changed the document.
    EXPECT_EQ(Contenuto(amb.Percorso(QStringLiteral("after.ac2"))),
              Contenuto(amb.Percorso(QStringLiteral("before.ac2"))));
}

// Parameters are stored in the document under a key of the runner, so they have to come back after
// reopening for the same runner and stay unknown to another one.
TEST_F(EsportaXmlDoppia, last_used_parameters_survive_save_and_reopen_per_runner)
{
    {
        ConvertToFileCompleto runner(documento, ConvertTo_Parametri::FORMATO_XML);
        ASSERT_TRUE(runner.CaricaParametriUsati());
        // Confirms the starting point: without it, finding the text later would not prove that
        // this test stored it.
        EXPECT_TRUE(runner.GetParametri()->csIntestazione3.isEmpty()) << "no stored composition";
        runner.GetParametri()->csIntestazione3 = QStringLiteral("kept");
        runner.GetParametri()->SetItemPrint(ContBase::ID_TAB_CONTI, false);
        // Puts the changed parameters into the document; they reach the disk with the save below.
        ASSERT_TRUE(runner.SalvaParametriUsati(false));
    }
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("books.ac2")));
    amb.mgr.RilasciaCartella(documento, false);
    // The old pointer is no longer valid after the release and is replaced at once; if opening
    // fails it becomes null and TearDown has nothing to release.
    documento = amb.Apri(QStringLiteral("books.ac2"));
    ASSERT_NE(documento, nullptr);

    ConvertToFileCompleto intero(documento, ConvertTo_Parametri::FORMATO_XML);
    ASSERT_TRUE(intero.CaricaParametriUsati());
    EXPECT_EQ(intero.GetParametri()->csIntestazione3, QStringLiteral("kept"));
    EXPECT_FALSE(intero.GetParametri()->IsItemPrint(ContBase::ID_TAB_CONTI));
    // Only the accounts were switched off, so the transactions must still be on: the choice is
    // kept per table.
    EXPECT_TRUE(intero.GetParametri()->IsItemPrint(ContBase::ID_TAB_MOVIMENTI));

    ConvertToSingolaTabella tabella(documento->GetDataUnit(ContBase::ID_TAB_CONTI),
                                    ConvertTo_Parametri::FORMATO_XML);
    // The key carries the format and the table's name, which keeps these parameters apart from
    // those of the whole file.
    EXPECT_EQ(tabella.GetChiavePreferiti(), QStringLiteral("ArchiviaXmlTabAccounts"));
    ASSERT_TRUE(tabella.CaricaParametriUsati());
    // The text "kept" was stored by the complete-file runner and must not turn up here.
    EXPECT_TRUE(tabella.GetParametri()->csIntestazione3.isEmpty());
}

} // namespace
