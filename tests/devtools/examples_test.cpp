// The example-file checker on a fixture folder of saved documents and
// catalogues, through its commands and through korvel-examples.
#include "devtools/examples.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using journaltest::AmbienteFile;

// Builds real documents and catalogues in a temporary folder, runs the checker on them and
// compares the messages it leaves in the message manager. Documents are saved through amb and then
// copied to their place under cartella, so one helper can create any subfolder layout.
class EsempiFixture : public ::testing::Test
{
protected:
    // Messages are collected in the manager's list without being displayed; the tests read them
    // from there.
    void SetUp() override { amb.msgMgr.SetMsgDisplay(false); }

    // A double-entry file with one transaction of 5 January, for the period.
    QString Contabilita(const QString &nome,
                        const QString &inizio = QStringLiteral("20240101"),
                        const QString &fine = QStringLiteral("20241231"),
                        const std::function<void(DatiBaseConta &)> &cambia = {})
    {
        KorCartella *doc = amb.Nuovo();
        EXPECT_NE(doc, nullptr);
        auto *conta = dynamic_cast<ContBase *>(doc->GetApplicazione());
        // A copy: the changes take effect only once it is handed back through ModificaDatiBase.
        DatiBaseConta dati = conta->GetDatiBaseConta();
        dati.dataInizio = inizio;
        dati.dataFine = fine;
        // Runs after the period is set, so a caller's function sees the dates and may change them.
        // The default is an empty function, which must not be called.
        if (cambia)
            cambia(dati);
        conta->ModificaDatiBase(doc->GetParametri(), dati, nullptr);
        // Year of the start date plus "0105": "20240101" gives "20240105". The byte array is a
        // named variable because the row takes a pointer into it.
        const QByteArray data = (inizio.left(4) + QStringLiteral("0105")).toUtf8();
        AmbienteFile::Aggiungi(
            doc, ContBase::ID_TAB_MOVIMENTI, {{1010, data.constData()}, {1012, "Sale"}});
        return Salva(doc, nome);
    }
    // Saves the document, releases it and returns the path of the copy under cartella. The
    // caller's pointer must not be used after this call. The name may contain a subfolder, such as
    // "en/unlisted.ac2"; amb gets only the last part.
    QString Salva(KorCartella *doc, const QString &nome)
    {
        const QString nomeFile = QFileInfo(nome).fileName();
        EXPECT_TRUE(amb.Salva(doc, nomeFile));
        amb.mgr.RilasciaCartella(doc, false);
        const QString percorso = cartella.filePath(nome);
        QDir().mkpath(QFileInfo(percorso).path());
        // QFile::copy refuses to overwrite, so an earlier file of that name has to go first.
        QFile::remove(percorso);
        EXPECT_TRUE(QFile::copy(amb.Percorso(nomeFile), percorso));
        return percorso;
    }
    // Writes the bytes as they are, for catalogues and for files that only pretend to be
    // documents. The file is closed when the function returns, before the checker reads it.
    QString Testo(const QString &nome, const QByteArray &testo)
    {
        const QString percorso = cartella.filePath(nome);
        QDir().mkpath(QFileInfo(percorso).path());
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        return percorso;
    }
    // Message text, then the id in brackets when there is one.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : amb.msgMgr.GetListaMessaggi()) {
            const MsgItem msg = amb.msgMgr.GetMessaggio(id);
            // For example, text "File not in cfg" with id "CFG <path>" becomes "File not in cfg
            // [CFG <path>]".
            testi << msg.testo + (msg.helpId.isEmpty() ? QString() : " [" + msg.helpId + "]");
        }
        return testi;
    }
    // Start date, end date, then the date of each transaction row in table order. A row without a
    // date gives an empty string, which is why the expected lists have "" before the date of the
    // added transaction.
    QStringList Date(const QString &percorso)
    {
        KorCartella *doc = amb.mgr.LeggiDaFile(percorso, QString(), false);
        EXPECT_NE(doc, nullptr);
        if (!doc)
            return {};
        // Refers to data inside the document, so the dates are copied into the list before the
        // document is released below.
        const auto &dati = dynamic_cast<ContBase *>(doc->GetApplicazione())->GetDatiBaseConta();
        QStringList date{dati.dataInizio, dati.dataFine};
        const KDTabDati *mov = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        for (int i = 0; i < mov->GetRighe().Count(); ++i)
            date << mov->GetRighe().At(i).CampoDatiGetString(1010);
        amb.mgr.RilasciaCartella(doc, false);
        return date;
    }

    AmbienteFile amb;
    // Deleted with its contents when the fixture ends.
    QTemporaryDir cartella;
};

TEST(EsempiCodice, a_list_is_valid_when_one_code_is)
{
    struct Caso
    {
        const char *codice;
        bool valido;
    };
    // Case does not matter ("en_ch"), and in a list one good code is enough ("de;xx"). A good
    // language does not save a bad country: "de_XX" fails, as does the empty code.
    const Caso casi[] = {{"GEN", true},
                         {"en_ch", true},
                         {"de", true},
                         {"de_CH", true},
                         {"de;xx", true},
                         {"xx", false},
                         {"de_XX", false},
                         {"", false}};
    for (const Caso &caso : casi)
        EXPECT_EQ(Examples::IsCodicePaeseValido(QString::fromUtf8(caso.codice)), caso.valido)
            << caso.codice;
}

// Names, listing, language codes and country rows of the catalogues; a GEN
// row is not opened, another row is.
TEST_F(EsempiFixture, the_catalogue_check_reports_each_problem_once)
{
    const QString ok = Contabilita(QStringLiteral("en/ok-file_1.ac2"));
    const QString blank = Contabilita(QStringLiteral("en/with blank.ac2"));
    // Listed in no catalogue and still not reported, unlike unlisted.ac2 below: the check lets a
    // file of this name pass.
    const QString exchange = Contabilita(QStringLiteral("en/exchange.ac2"));
    const QString unlisted = Contabilita(QStringLiteral("en/unlisted.ac2"));
    const QString german = Contabilita(QStringLiteral("de/german.ac2"));
    const QString badCode = Contabilita(QStringLiteral("de/badcode.ac2"));
    // Not a document at all: a GEN row is not opened, so it passes.
    const QString broken = Testo(QStringLiteral("en/broken.ac2"), "not a document");
    const QString xkp = Testo(QStringLiteral("en/data.xkp"), "<xkp/>");
    // The fifth field is the file name, relative to the catalogue's folder, and the sixth the
    // language list. missing.ac2 is listed but never created; of the two COUNTRY rows only zz is
    // wrong.
    Testo(QStringLiteral("en/examples.cfg"),
          "; comment row\n"
          "example, Ok, , , ok-file_1.ac2, en\n"
          "example, Blank, , , with blank.ac2, GEN\n"
          "example, Broken, , , broken.ac2, GEN\n"
          "example, Data, , , data.xkp, GEN\n"
          "example, Missing, , , missing.ac2, GEN\n"
          "COUNTRY, de, Germany\n"
          "COUNTRY, zz, Nowhere\n");
    // "de;xx" is a valid list, since de is, and appears unsplit in the language messages. "xx"
    // alone is not valid and is reported with the path of its document.
    Testo(QStringLiteral("de/examples.cfg"),
          "example, German, , , german.ac2, de;xx\n"
          "example, Bad, , , badcode.ac2, xx\n");

    EXPECT_FALSE(Examples::ControllaCfg(cartella.path()));
    // The language messages quote the locale of the machine running the test, so the expected text
    // is built from it.
    const QString lingua = QLocale().name();
    QStringList attesi{
        "File not found [CFG " + cartella.filePath("en/missing.ac2") + "]",
        "Name of file with one or more invalid characters. Valid characters are "
        "[a-zA-Z0-9_-.] [CFG "
            + blank + "]",
        "File not in cfg [CFG " + unlisted + "]",
        "Country code not valid [CFG ZZ]",
        "Country code not valid [CFG " + badCode + "]",
    };
    // The documents carry the test's locale: German rows differ from it.
    if (!lingua.startsWith(QLatin1String("de")))
        attesi << "Creation language '" + lingua + "' differ from language 'de;xx' in cfg [CFG "
                      + german + "]"
               << "Current language '" + lingua + "' differ from language 'de;xx' in cfg [CFG "
                      + german + "]";
    // Holds the messages of the whole run, as nothing was reported before the check.
    QStringList trovati = Messaggi();
    // The bad code row is opened too; its language findings are not the point.
    trovati.erase(std::remove_if(trovati.begin(),
                                 trovati.end(),
                                 [&](const QString &m) {
                                     // Only language messages about badcode.ac2 are removed; its
                                     // "Country code not valid" message has to stay, as it is
                                     // among the expected ones.
                                     return m.contains(QLatin1String("language"))
                                            && m.endsWith(badCode + "]");
                                 }),
                  trovati.end());
    // The order of the findings is not part of the rule, so both lists are sorted. Duplicates are
    // kept, and a problem reported twice makes the comparison fail.
    std::sort(attesi.begin(), attesi.end());
    std::sort(trovati.begin(), trovati.end());
    EXPECT_EQ(trovati, attesi);
    for (const QString &m : trovati) {
        // The comparison above already rules these files out; the loop makes a failure name the
        // message about a file that should have passed.
        EXPECT_FALSE(m.contains(ok)) << m.toStdString();
        EXPECT_FALSE(m.contains(exchange)) << m.toStdString();
        EXPECT_FALSE(m.contains(broken)) << m.toStdString();
        EXPECT_FALSE(m.contains(xkp)) << m.toStdString();
    }
}

TEST_F(EsempiFixture, an_xkp_file_is_foreign_to_the_folder_check)
{
    // A document and the catalogue itself are the known kinds of file: neither may appear among
    // the findings.
    Contabilita(QStringLiteral("ok.ac2"));
    Testo(QStringLiteral("examples.cfg"), "example, Ok, , , ok.ac2, GEN\n");
    // The same kind of file passes the catalogue check when it is listed. This check looks at what
    // lies in the folder and its subfolders, hidden files included.
    const QString xkp = Testo(QStringLiteral("sub/data.xkp"), "<xkp/>");
    const QString nascosto = Testo(QStringLiteral("sub/.hidden"), "x");
    EXPECT_FALSE(Examples::ControllaFileEstranei(cartella.path()));
    QStringList trovati = Messaggi();
    trovati.sort();
    // Both paths share the folder "sub/", and "." sorts before "d", so the hidden file comes
    // first.
    EXPECT_EQ(
        trovati,
        (QStringList{nascosto + " [File estraneo trovato]", xkp + " [File estraneo trovato]"}));
}

// Each example is checked with its own findings; a clean one has none.
// The VAT codes of an example against the reference beside the examples
// folder: a different table is reported with its differing lines.
TEST_F(EsempiFixture, the_vat_codes_are_compared_with_the_reference_beside_the_examples)
{
    // Outside the temporary folder, so that the documents keep their names.
    QTemporaryDir radice(QDir::currentPath() + QStringLiteral("/esempi-XXXXXX"));
    ASSERT_TRUE(radice.isValid());
    // Creates a document with one VAT code at the given rate and puts it at the given path,
    // replacing an earlier one. A failed ASSERT leaves only the lambda, not the test.
    const auto conCodici = [&](const QString &percorso, const char *aliquota) {
        KorCartella *doc = amb.Nuovo(contbasetest::T(100, 110));
        ASSERT_NE(doc, nullptr);
        // The account is added first because the VAT code row refers to it by its number, 2200.
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "2200"}, {1012, "VAT"}});
        AmbienteFile::Aggiungi(doc,
                               ContBase::ID_TAB_CODICIIVA,
                               {{1011, "V8"}, {1016, aliquota}, {1017, "2200"}, {1013, "1"}});
        const QString nome = QFileInfo(percorso).fileName();
        ASSERT_TRUE(amb.Salva(doc, nome));
        amb.mgr.RilasciaCartella(doc, false);
        QDir().mkpath(QFileInfo(percorso).path());
        // Needed for the second reference: the file at 7.7 takes the place of the one at 8.1, and
        // QFile::copy does not overwrite.
        QFile::remove(percorso);
        ASSERT_TRUE(QFile::copy(amb.Percorso(nome), percorso));
    };
    // The folder name links the two: examples in Examples/Swiss are compared with
    // swiss.vattable.ac2 in ExamplesReferences, a sibling of Examples.
    const QString esempio = radice.filePath(QStringLiteral("Examples/Swiss/conti.ac2"));
    const QString riferimento =
        radice.filePath(QStringLiteral("ExamplesReferences/swiss.vattable.ac2"));
    conCodici(esempio, "8.1");
    conCodici(riferimento, "8.1");
    // Only messages about the VAT table are looked at, so other findings on this small document do
    // not disturb the test.
    EXPECT_TRUE(Examples::ControllaEsempi(QFileInfo(esempio).path(), false));
    EXPECT_TRUE(Messaggi().filter(QStringLiteral("tabella iva")).isEmpty())
        << Messaggi().join('|').toStdString();

    // Messages pile up from one check to the next; without clearing, the second result would be
    // mixed with the first.
    amb.msgMgr.ClearList();
    conCodici(riferimento, "7.7");
    // Still true: a differing table is a finding, not a failure of the command.
    EXPECT_TRUE(Examples::ControllaEsempi(QFileInfo(esempio).path(), false));
    const QStringList trovati = Messaggi().filter(
        QStringLiteral("tabella iva non corrisponde alla tabella di riferimento:"));
    ASSERT_EQ(trovati.size(), 1) << Messaggi().join('|').toStdString();
    // The message shows both sides of the difference, the reference's 7.7 and the example's 8.1.
    EXPECT_TRUE(trovati.at(0).contains(QStringLiteral("7.7"))) << trovati.at(0).toStdString();
    EXPECT_TRUE(trovati.at(0).contains(QStringLiteral("8.1")));
    // The literal stands for two backslashes followed by a line break; the message must not
    // contain that sequence.
    EXPECT_FALSE(trovati.at(0).contains(QStringLiteral("\\\\\n")));
}

TEST_F(EsempiFixture, the_example_check_reports_the_settings_of_each_file)
{
    // Has the default settings and must add nothing to the list, so the expected messages all come
    // from manual.ac2.
    Contabilita(QStringLiteral("clean.ac2"));
    // Three settings differ from the first file, one for each expected message: a period over two
    // years, manual recalculation and a date that is not mandatory.
    Contabilita(QStringLiteral("manual.ac2"),
                QStringLiteral("20240101"),
                QStringLiteral("20251231"),
                [](DatiBaseConta &dati) {
                    dati.aggiornamentoSospeso = true;
                    dati.dataRegistrazioneObbligatoria = false;
                });
    EXPECT_TRUE(Examples::ControllaEsempi(cartella.path(), false));
    // Compared unsorted and whole: the order of the findings counts here, and any extra one fails
    // the test.
    EXPECT_EQ(
        Messaggi(),
        (QStringList{QStringLiteral("La contabilità è su più anni (2024-2025)"),
                     QStringLiteral("Impostazioni base: Opzione data obbligatoria non attivata"),
                     QStringLiteral("Impostazioni base: Opzione ricalcolo manuale attivata")}));
}

// One year moves to 2017; two years keep their dates with a message.
TEST_F(EsempiFixture, conversion_moves_one_year_to_2017_and_keeps_two_years)
{
    const QString unAnno = Contabilita(QStringLiteral("one.ac2"));
    const QString dueAnni = Contabilita(
        QStringLiteral("two.ac2"), QStringLiteral("20240101"), QStringLiteral("20251231"));
    EXPECT_TRUE(Examples::ConvertiEsempi(cartella.path(), false))
        << Messaggi().join('|').toStdString();
    // Only the year changes, in the period and in the transactions alike: 20240105 becomes
    // 20170105. The row without a date stays without one.
    EXPECT_EQ(Date(unAnno), (QStringList{"20170101", "20171231", "", "20170105"}));
    EXPECT_EQ(Date(dueAnni), (QStringList{"20240101", "20251231", "", "20240105"}));
    // The path in brackets ties the message to the two-year file. Other messages may be present,
    // so the list is searched and not compared.
    EXPECT_TRUE(Messaggi().contains(
        QStringLiteral("La contabilità è su più anni (2024-2025), le date non saranno convertite [")
        + dueAnni + "]"))
        << Messaggi().join('|').toStdString();
}

// Imported default compositions go, an id left with none loses its rows, and
// the report gets the monthly and quarterly compositions.
TEST_F(EsempiFixture, conversion_cleans_the_compositions_and_adds_the_period_ones)
{
    KorCartella *doc = amb.Nuovo();
    ASSERT_NE(doc, nullptr);
    {
        // The same untouched record is saved under every name, so what is kept or removed depends
        // on the name alone.
        ProspettoParam record;
        IPreferiti scheda(doc, QStringLiteral("SchedaConto"), QString());
        // One name that has to go and one that has to stay, under the same id: the id survives
        // with "Keep".
        ASSERT_TRUE(scheda.SalvaPreferito(QStringLiteral("From Korvel 6"), record));
        ASSERT_TRUE(scheda.SalvaPreferito(QStringLiteral("Keep"), record));
        ASSERT_TRUE(scheda.Salva(false));
        IPreferiti iva(doc, QStringLiteral("RiassuntoIva"), QString());
        // The only composition under this id. Once it is removed nothing is left, and the id
        // itself must disappear from the file.
        ASSERT_TRUE(iva.SalvaPreferito(QStringLiteral("__default__"), record));
        ASSERT_TRUE(iva.Salva(false));
        IPreferiti report;
        dynamic_cast<ContBase *>(doc->GetApplicazione())->GetPreferitoReport(report);
        // The report already has a composition with the name the conversion adds, but without the
        // monthly settings. The conversion must fill it in and not add a second one.
        ASSERT_TRUE(report.SalvaPreferito(QStringLiteral("Monthly subdivision"), record));
        ASSERT_TRUE(report.Salva(false));
    }
    // The compositions have to be saved into the document before this call, which writes the file
    // and releases doc.
    const QString file = Salva(doc, QStringLiteral("prefs.ac2"));
    ASSERT_TRUE(Examples::ConvertiFile(file, false)) << Messaggi().join('|').toStdString();

    // Read again from disk, so the checks see what the conversion wrote and not a document still
    // in memory.
    KorCartella *letto = amb.mgr.LeggiDaFile(file, QString(), false);
    ASSERT_NE(letto, nullptr);
    EXPECT_FALSE(ListaPreferiti::GetIdPreferiti(letto).contains(QStringLiteral("RiassuntoIva")));
    {
        IPreferiti scheda(letto, QStringLiteral("SchedaConto"), QString());
        EXPECT_EQ(scheda.GetListaNomi(), QStringList{QStringLiteral("Keep")});
        IPreferiti report;
        dynamic_cast<ContBase *>(letto->GetApplicazione())->GetPreferitoReport(report);
        // Exactly two names: the existing monthly composition was not doubled.
        EXPECT_EQ(report.GetListaNomi(),
                  (QStringList{"Monthly subdivision", "Quarterly subdivision"}));
        // Name and length of the period in months: 1 for the monthly composition, 3 for the
        // quarterly one.
        for (const auto &[nome, mesi] : {std::pair<const char *, int>{"Monthly subdivision", 1},
                                         {"Quarterly subdivision", 3}}) {
            ProspettoParam record;
            ASSERT_TRUE(report.LeggiPreferito(QLatin1String(nome), record)) << nome;
            EXPECT_EQ(record.paramContiPeriodo.tipoSuddivisione,
                      CreaListaSerie_Parametri::SuddivisionePeriodi)
                << nome;
            EXPECT_EQ(record.paramContiPeriodo.contiPeriodiNrMesi, mesi) << nome;
        }
    }
    amb.mgr.RilasciaCartella(letto, false);
}

// The customers' and suppliers' settings go back to a new record's, keeping
// how each side is set up; view 1 shows the columns the file needs: the VAT
// ones only for an "ITALY" file, the customer one when a side is set up.
TEST_F(EsempiFixture, conversion_resets_the_customer_settings_and_shows_the_needed_columns)
{
    // ridotto is passed on to ConvertiFile. clienti tells whether the file gets a customer group,
    // which counts as that side being set up.
    struct Caso
    {
        const char *nome;
        bool ridotto;
        bool clienti;
    };
    // Of these transaction columns, 1019 and 1116 are the VAT ones and 1031 is the customer one,
    // as the expected lists below show.
    const QList<int> colonneMov{1019, 1116, 1031};
    for (const Caso &caso : {Caso{"Italy_vat.ac2", false, true},
                             Caso{"Italy_vat_reduced.ac2", true, false},
                             Caso{"other_vat.ac2", false, true}}) {
        SCOPED_TRACE(caso.nome);
        KorCartella *doc = amb.Nuovo(contbasetest::T(100, 110));
        ASSERT_NE(doc, nullptr);
        // The document type must come with the VAT summary table, whose columns are hidden and
        // checked below.
        ASSERT_NE(doc->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA), nullptr);
        auto *conta = dynamic_cast<ContBase *>(doc->GetApplicazione());
        DatiBaseConta dati = conta->GetDatiBaseConta();
        if (caso.clienti)
            dati.parametriClienti.csGruppo = QStringLiteral("CLI");
        // Four values moved away from their defaults to tell apart what survives: the payment text
        // is kept, both day counts are reset, and the command line is reset only when ridotto is
        // false.
        dati.parametriClienti.csTestoRegistrazioniPagamento = QStringLiteral("Paid");
        dati.parametriClienti.csCommandLineOpenDocInvoice = QStringLiteral("open <DocInvoice>");
        dati.parametriClienti.csScadenzaFattureInGiorni = 90;
        dati.parametriFornitori.csSecondoTermineRichiamoInGiorni = 45;
        conta->ModificaDatiBase(doc->GetParametri(), dati, nullptr);
        // Works on a copy of the views, which must be set back for the change to count. With all
        // the columns hidden beforehand, a visible one after the conversion can only have been
        // shown by it.
        const auto nascondi = [doc](int tabella, const QList<int> &colonne) {
            ListaViste viste = doc->GetDataUnit(tabella)->GetListaViste();
            for (int ncd : colonne)
                viste.SetColonnaVisibileVista(1, ncd, false);
            doc->GetDataUnit(tabella)->SetListaViste(viste);
        };
        nascondi(ContBase::ID_TAB_MOVIMENTI, colonneMov);
        nascondi(ContBase::ID_TAB_RIASSUNTOIVA, {1019, 1118});
        // The name matters: documents in the temporary folder open untitled.
        const QString file = QDir::current().filePath(QLatin1String(caso.nome));
        ASSERT_TRUE(doc->SalvaFile(file, false, false));
        amb.mgr.RilasciaCartella(doc, false);
        // The file lies in the working folder, which no temporary directory cleans up. The guard
        // removes it at the end of each round, also when an ASSERT leaves the test early.
        const auto rimuovi = qScopeGuard([file] { QFile::remove(file); });

        ASSERT_TRUE(Examples::ConvertiFile(file, caso.ridotto))
            << Messaggi().join('|').toStdString();
        KorCartella *letto = amb.mgr.LeggiDaFile(file, QString(), false);
        ASSERT_NE(letto, nullptr);
        const DatiBaseConta &nuovi =
            dynamic_cast<ContBase *>(letto->GetApplicazione())->GetDatiBaseConta();
        // The group is how the customer side is set up, so it is kept; without one it stays empty.
        EXPECT_EQ(nuovi.parametriClienti.csGruppo, caso.clienti ? "CLI" : "");
        EXPECT_EQ(nuovi.parametriClienti.csTestoRegistrazioniPagamento, "Paid");
        EXPECT_EQ(nuovi.parametriClienti.csCommandLineOpenDocInvoice,
                  caso.ridotto ? QStringLiteral("open <DocInvoice>")
                               : Clienti_Parametri().csCommandLineOpenDocInvoice);
        // Compared with a newly built record and not with a number, so the test keeps working when
        // the defaults change.
        EXPECT_EQ(nuovi.parametriClienti.csScadenzaFattureInGiorni,
                  Clienti_Parametri().csScadenzaFattureInGiorni);
        EXPECT_EQ(nuovi.parametriFornitori.csSecondoTermineRichiamoInGiorni,
                  Fornitori_Parametri().csSecondoTermineRichiamoInGiorni);

        // Gives back the visible ones among the asked columns, in the order asked. The expected
        // list has to follow the same order: VAT columns first, then the customer one.
        const auto visibili = [letto](int tabella, const QList<int> &colonne) {
            const Vista vista = letto->GetDataUnit(tabella)->GetListaViste().GetVista(1);
            QList<int> mostrate;
            for (int ncd : colonne)
                if (vista.GetColonnaByNcd(ncd).IsVisible())
                    mostrate << ncd;
            return mostrate;
        };
        // The file name decides. Italy_vat.ac2 expects 1019, 1116 and 1031, Italy_vat_reduced.ac2
        // only the first two, other_vat.ac2 only 1031.
        const bool italia = QString(caso.nome).startsWith("Italy");
        QList<int> attese;
        if (italia)
            attese << 1019 << 1116;
        if (caso.clienti)
            attese << 1031;
        EXPECT_EQ(visibili(ContBase::ID_TAB_MOVIMENTI, colonneMov), attese);
        // In the VAT summary only the file name counts; a customer group makes no difference
        // there.
        EXPECT_EQ(visibili(ContBase::ID_TAB_RIASSUNTOIVA, {1019, 1118}),
                  italia ? QList<int>({1019, 1118}) : QList<int>());
        amb.mgr.RilasciaCartella(letto, false);
    }
}

// A preview beside each accounting; none for a document that is not one;
// a file that does not open is a failure with its message.
TEST_F(EsempiFixture, previews_are_written_for_accountings_only)
{
    const QString conta = Contabilita(QStringLiteral("conta.ac2"));
    // A valid document that opens without trouble but is not an accounting, so it must be skipped,
    // not reported.
    KorCartella *cambi =
        amb.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(TIPOFILE_STORICOCAMBI), false);
    ASSERT_NE(cambi, nullptr);
    const QString storico = Salva(cambi, QStringLiteral("rates.ac2"));
    // True although one document got no preview: skipping is not a failure, and the empty message
    // list below confirms it.
    EXPECT_TRUE(Examples::CreaAnteprimeHtml(cartella.path())) << Messaggi().join('|').toStdString();
    // The suffix is added to the full name, so conta.ac2 gives conta.ac2.html.
    QFile html(conta + ".html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QByteArray testo = html.readAll();
    EXPECT_TRUE(testo.startsWith("<div class='ac2preview accountingproperties'>"))
        << testo.constData();
    EXPECT_TRUE(testo.contains("<table class='ac2preview'><caption>")) << testo.constData();
    EXPECT_FALSE(QFileInfo::exists(storico + ".html"));
    EXPECT_EQ(Messaggi(), QStringList());

    // Written only now, so the run over the whole folder above met nothing but readable documents.
    const QString rotto = Testo(QStringLiteral("broken.ac2"), "not a document");
    EXPECT_FALSE(Examples::CreaAnteprimaHtml(rotto, false));
    EXPECT_FALSE(QFileInfo::exists(rotto + ".html"));
    // The list was still empty before this call, so the one message belongs to the broken file.
    EXPECT_EQ(Messaggi(), QStringList{"File cannot be opened [" + rotto + "]"});
}

// The checker without a window: findings on standard output, the result in
// the exit status.
TEST_F(EsempiFixture, the_command_line_runs_a_command_on_a_folder)
{
    Contabilita(QStringLiteral("listed.ac2"));
    const QString unlisted = Contabilita(QStringLiteral("unlisted.ac2"));
    Testo(QStringLiteral("examples.cfg"), "example, Listed, , , listed.ac2, GEN\n");
    // Arguments, expected exit status and the exact standard output of one run of the program.
    struct Caso
    {
        QStringList argomenti;
        int uscita;
        QString output;
    };
    // Status 1 means there were findings, 0 none, 2 a call that can't be carried out: an unknown
    // command or no folder. unlisted.ac2 troubles the catalogue check but is not foreign to the
    // folder, so the same folder gives 1 and then 0.
    const Caso casi[] = {
        {{"cfg", cartella.path()}, 1, "File not in cfg [CFG " + unlisted + "]\n"},
        {{"foreign", cartella.path()}, 0, ""},
        {{"unknown", cartella.path()}, 2, ""},
        {{"cfg"}, 2, ""},
    };
    for (const Caso &caso : casi) {
        QProcess programma;
        programma.start(QStringLiteral(KORVEL_EXAMPLES), caso.argomenti);
        // Also false when the program could not be started at all, so a missing executable fails
        // here before the exit status is read.
        ASSERT_TRUE(programma.waitForFinished(120000));
        EXPECT_EQ(programma.exitCode(), caso.uscita) << caso.argomenti.join(' ').toStdString();
        // Only standard output is compared. For a wrong call it has to stay empty.
        EXPECT_EQ(QString::fromUtf8(programma.readAllStandardOutput()), caso.output)
            << caso.argomenti.join(' ').toStdString();
    }
}

} // namespace
