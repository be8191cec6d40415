// Commands on a saved double-entry file, as the command line and the
// extensions give them.
#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/program/ccmdexecute.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;

// A file that cannot be opened gives the same empty array as an empty file, so the tests look for
// text that is not empty; a missing file then fails the comparison.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because GoogleTest's fatal ASSERT macros need it. The QFile goes out of scope at
// the end, which flushes and closes the file before a command reads it.
void Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testo);
}

class ComandiDoppia : public ::testing::Test
{
protected:
    // Puts a saved file with three accounts on disk and then lets go of it, so a command has to
    // open it or follow a file_open. A constructor cannot use the ASSERT macros, hence EXPECT and
    // an early return when no file was created.
    ComandiDoppia()
        // In the build folder: files in the temporary folder open as untitled copies.
        : cartella(QDir::currentPath() + QStringLiteral("/comandi-XXXXXX"))
    {
        RegistraConvertitoriProgramma();
        documento = cartella.filePath(QStringLiteral("books.ac2"));
        ParametriNuovaCartella parametri(contbasetest::T(100, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        EXPECT_NE(nuovo, nullptr);
        if (!nuovo)
            return;
        // Only the three accounts below: a new file may bring rows of its own.
        nuovo->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
        // The order matters: commands count rows from 1, so row 3 is account 3000. The & in the
        // second description would show up altered if an answer escaped it.
        for (const auto &conto : {std::make_pair("1000", "Cash"),
                                  std::make_pair("1020", "Bank & Post"),
                                  std::make_pair("3000", "Sales")}) {
            TipoRiga riga;
            riga.CampoDatiSetString(kConto, QLatin1String(conto.first));
            riga.CampoDatiSetString(kDescrizione, QString::fromUtf8(conto.second));
            contbasetest::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, riga);
        }
        EXPECT_TRUE(nuovo->SalvaFile(documento, false, false));
        strumenti.mgr.RilasciaCartella(nuovo, false);
    }

    // A command as an extension gives it: one string, not from the command line.
    CmdExecute_param DaEstensione(const QString &testo)
    {
        // The two null arguments set this apart from the default constructor used for the command
        // line. The difference decides whether a file may be opened on demand and whether paths
        // outside the document's folder are accepted.
        CmdExecute_param r(nullptr, nullptr);
        r.LeggiDaStringa(testo);
        return r;
    }
    CmdExecute_param DaRigaComando(const QStringList &argomenti)
    {
        CmdExecute_param r;
        r.LeggiArgomentiProgramma(argomenti);
        return r;
    }
    QString File() const { return QStringLiteral("-cmd_file=") + documento; }
    // Null when the file is not open. The file is released as soon as it is found, so the table is
    // merely borrowed: the pointer must not be used after the file is closed, and has to be
    // fetched again after a reopening.
    KDTabDati *Conti()
    {
        KorCartella *aperta = strumenti.mgr.TrovaCartella(documento, false);
        if (!aperta)
            return nullptr;
        strumenti.mgr.RilasciaCartella(aperta, false);
        return aperta->GetDataUnit(ContBase::ID_TAB_CONTI);
    }

    // Members are destroyed in reverse order, so the executor and the program tools go first, and
    // the folder is deleted from disk when they no longer use its files.
    QTemporaryDir cartella;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    korvel::StrumentiProgramma<> strumenti;
    QString documento;
    CCmdExecute esecutore;
};

// A row can be given as a number counted from 1, as 0 for the column header, or as column=value:
// Account=1020 finds the second account. A row that cannot be found gives 8, whether the number is
// past the end, the value is absent or the text is no number; a wrong comparison column gives 9.
// An empty column name is not an error and answers with nothing.
TEST_F(ComandiDoppia, queries_answer_cells_lines_and_table_facts)
{
    const struct
    {
        const char *tabella;
        const char *colonna;
        const char *riga;
        const char *opzioni;
        const char *risposta;
        int codice;
        const char *errore;
    } casi[] = {
        {"Accounts", "Description", "Account=1020", "", "Bank & Post", 0, ""},
        {"Accounts", "Description", "0", "", "Description", 0, ""},
        {"Accounts", "Account", "3", "", "3000", 0, ""},
        {"Accounts", "", "1", "", "", 0, ""},
        {"Accounts", "Description", "Nope=1", "", "", 9,
         "009: COMMAND ERROR:Comparison column not found"},
        {"Accounts", "Description", "Account=9999", "", "", 8, "008: COMMAND ERROR:Row not found"},
        {"Accounts", "Description", "4", "", "", 8, "008: COMMAND ERROR:Row not found"},
        {"Accounts", "Description", "x", "", "", 8, "008: COMMAND ERROR:Row not found"},
        {"Accounts", "Nope", "1", "", "", 7, "007: COMMAND ERROR:Column not found: Nope"},
        {"Nope", "Description", "1", "", "", 6, "006: COMMAND ERROR:Table not found: Nope"},
    };
    for (const auto &c : casi) {
        // Command-line requests open the file when needed, and it then stays open. The extension
        // requests further down depend on that, since they do not open it themselves.
        CmdExecute_param r = DaRigaComando(
            {QStringLiteral("-cmd=get_cell"), File(), QStringLiteral("-cmd_table=") + c.tabella,
             QStringLiteral("-cmd_column=") + c.colonna, QStringLiteral("-cmd_row=") + c.riga,
             QStringLiteral("-cmd_op=") + c.opzioni});
        esecutore.Esegui(r);
        EXPECT_EQ(r.risposta, QString::fromUtf8(c.risposta)) << c.riga << " " << c.colonna;
        EXPECT_EQ(r.codiceErrore, c.codice) << c.riga << " " << c.colonna;
        EXPECT_EQ(r.testoErrore, QString::fromUtf8(c.errore)) << c.riga << " " << c.colonna;
    }

    // Names instead of XML names, case ignored.
    CmdExecute_param nomi = DaEstensione(
        File() + QStringLiteral(" -cmd=get_cell -cmd_names=a -cmd_table=accounts "
                                "-cmd_column=description -cmd_row=1"));
    esecutore.Esegui(nomi);
    EXPECT_EQ(nomi.risposta, QStringLiteral("Cash"));

    CmdExecute_param info = DaEstensione(File() + QStringLiteral(" -cmd=get_tableinfo -cmd_table=Accounts"));
    esecutore.Esegui(info);
    // The expected text takes the field count and the names from the table itself, so just the
    // three rows are a fixed number here.
    const KDTabDati *conti = Conti();
    ASSERT_NE(conti, nullptr);
    EXPECT_EQ(info.risposta,
              QStringLiteral("LineCount\t3\r\nFieldCount\t%1\r\nTableNameXml\tAccounts\r\n"
                             "TableName\t%2\r\nTableHeader\t%3\r\n")
                  .arg(conti->GetListaViste().GetCampi().Count())
                  .arg(conti->GetNome(), conti->GetIntestazioneONome()));

    CmdExecute_param linea = DaEstensione(File() + QStringLiteral(" -cmd=get_line -cmd_table=Accounts -cmd_row=2"));
    esecutore.Esegui(linea);
    const QStringList righe = linea.risposta.split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe.first(), QStringLiteral("LineNum\t2"));
    EXPECT_TRUE(righe.contains(QStringLiteral("Description\tBank & Post")));
    // One piece per field, plus LineNum at the start and the empty piece that split leaves after
    // the final line break: 10 fields would give 12 pieces.
    EXPECT_EQ(righe.size(), conti->GetListaViste().GetCampi().Count() + 2);
    EXPECT_TRUE(linea.risposta.endsWith(QStringLiteral("\r\n")));
}

TEST_F(ComandiDoppia, unknown_commands_and_formats_are_errors)
{
    const struct
    {
        const char *comando;
        int codice;
        const char *errore;
    } casi[] = {
        {"-cmd=nosuch", 2, "002: COMMAND ERROR:Command not valid: nosuch"},
        {"-cmd=noshow", 2, "002: COMMAND ERROR:Command not valid: noshow"},
        {"-cmd=export -cmd_p2=foo -cmd_p1=out.foo", 4, "004: COMMAND ERROR:Parameter not valid: foo"},
        {"-cmd=export -cmd_p2=ods -cmd_table=Accounts -cmd_p1=out.ods", 4,
         "004: COMMAND ERROR:Parameter not valid: ods"},
        {"-cmd=file_saveas", 4, "004: COMMAND ERROR:Parameter not valid: cmd_p1"},
        {"-cmd=deletelines -cmd_table=Accounts -cmd_p1=0 -cmd_p2=1", 4,
         "004: COMMAND ERROR:Parameter not valid: 0"},
    };
    // An extension's command does not open a file, so without this step the cases below could stop
    // at error 5 instead of the errors they look for.
    CmdExecute_param apri = DaEstensione(File() + QStringLiteral(" -cmd=file_open -cmd_p1=noshow"));
    esecutore.Esegui(apri);
    for (const auto &c : casi) {
        CmdExecute_param r = DaEstensione(File() + QLatin1Char(' ') + QLatin1String(c.comando));
        esecutore.Esegui(r);
        EXPECT_EQ(r.codiceErrore, c.codice) << c.comando;
        EXPECT_EQ(r.testoErrore, QLatin1String(c.errore)) << c.comando;
    }
    EXPECT_EQ(Conti()->GetNumeroRighe(), 3);
}

TEST_F(ComandiDoppia, a_command_line_command_opens_its_file_and_forgets_the_password)
{
    CmdExecute_param r = DaRigaComando({QStringLiteral("-cmd=get_cell"), File(),
                                        QStringLiteral("-cmd_table=Accounts"),
                                        QStringLiteral("-cmd_column=Description"),
                                        QStringLiteral("-cmd_row=Account=1000")});
    esecutore.Esegui(r);
    EXPECT_EQ(r.codiceErrore, 0) << r.testoErrore.toStdString();
    EXPECT_EQ(r.risposta, QStringLiteral("Cash"));

    CmdExecute_param conPassword = r;
    conPassword.LeggiArgomenti({QStringLiteral("-cmd_pw=secret")});
    esecutore.Esegui(conPassword);
    EXPECT_EQ(conPassword.risposta, QStringLiteral("Cash"));
    EXPECT_EQ(conPassword.cmd_pw, QStringLiteral("secret"));
    // The caller's own object keeps the password, while the command the executor remembers and
    // hands out must hold it neither as a field nor in the argument text.
    EXPECT_TRUE(esecutore.GetUltimoComando().cmd_pw.isEmpty());
    EXPECT_FALSE(esecutore.GetUltimoComando().argomenti.contains(QStringLiteral("cmd_pw")));

    // From an extension a file that is not open is not opened.
    strumenti.ChiudiCartelle();
    CmdExecute_param estensione = DaEstensione(
        File() + QStringLiteral(" -cmd=get_cell -cmd_table=Accounts -cmd_column=Description -cmd_row=1"));
    esecutore.Esegui(estensione);
    EXPECT_EQ(estensione.codiceErrore, 5);
}

TEST_F(ComandiDoppia, deletelines_removes_the_first_two_rows_in_one_undo_step)
{
    CmdExecute_param apri = DaEstensione(File() + QStringLiteral(" -cmd=file_open -cmd_p1=noshow"));
    esecutore.Esegui(apri);
    KDTabDati *conti = Conti();
    ASSERT_NE(conti, nullptr);
    StoriaUndo *storia = conti->GetDocumento()->GetStoriaUndo();
    // Counted after the opening, so the difference below is the command's own doing: two deleted
    // rows must add one step, not two, and a single Annulla brings back all three accounts.
    const int passi = storia->GetNumeroUndo();
    CmdExecute_param r =
        DaEstensione(File() + QStringLiteral(" -cmd=deletelines -cmd_table=Accounts -cmd_p1=1 -cmd_p2=2"));
    esecutore.Esegui(r);
    EXPECT_EQ(r.codiceErrore, 0) << r.testoErrore.toStdString();
    ASSERT_EQ(conti->GetNumeroRighe(), 1);
    EXPECT_EQ(conti->GetRighe().At(0).CampoDatiGetString(kConto), QStringLiteral("3000"));
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(conti->GetNumeroRighe(), 3);
}

TEST_F(ComandiDoppia, import_then_save_keeps_the_rows_after_reopening)
{
    const QString righe = cartella.filePath(QStringLiteral("accounts.txt"));
    // The first line names the columns that the values go to. The description with & must come
    // through the import, the save and the reopening unchanged.
    Scrivi(righe, "Account\tDescription\r\n4000\tRent & office\r\n4100\tPhone\r\n");
    CmdExecute_param apri = DaEstensione(File() + QStringLiteral(" -cmd=file_open -cmd_p1=noshow"));
    esecutore.Esegui(apri);
    KDTabDati *conti = Conti();
    ASSERT_NE(conti, nullptr);
    StoriaUndo *storia = conti->GetDocumento()->GetStoriaUndo();
    const int passi = storia->GetNumeroUndo();

    CmdExecute_param importa = DaEstensione(
        File() + QStringLiteral(" -cmd=import -cmd_table=Accounts -cmd_p1=accounts.txt -cmd_p2=2"));
    esecutore.Esegui(importa);
    EXPECT_EQ(importa.codiceErrore, 0) << importa.testoErrore.toStdString();
    EXPECT_EQ(storia->GetNumeroUndo(), passi + 1);
    CmdExecute_param salva = DaEstensione(File() + QStringLiteral(" -cmd=file_save"));
    esecutore.Esegui(salva);
    EXPECT_EQ(salva.codiceErrore, 0) << salva.testoErrore.toStdString();

    // After this, conti and storia must not be used. The file is read again from disk, so the five
    // rows come from what file_save wrote, not from memory.
    strumenti.ChiudiCartelle();
    esecutore.Esegui(apri);
    conti = Conti();
    ASSERT_NE(conti, nullptr);
    ASSERT_EQ(conti->GetNumeroRighe(), 5);
    EXPECT_EQ(conti->GetRighe().At(1).CampoDatiGetString(kConto), QStringLiteral("4000"));
    EXPECT_EQ(conti->GetRighe().At(1).CampoDatiGetString(kDescrizione), QStringLiteral("Rent & office"));
    EXPECT_EQ(conti->GetRighe().At(2).CampoDatiGetString(kConto), QStringLiteral("4100"));
    EXPECT_EQ(conti->GetRighe().At(4).CampoDatiGetString(kConto), QStringLiteral("3000"));

    CmdExecute_param mancante = DaEstensione(
        File() + QStringLiteral(" -cmd=import -cmd_table=Accounts -cmd_p1=missing.txt"));
    esecutore.Esegui(mancante);
    EXPECT_EQ(mancante.codiceErrore, 5);
    EXPECT_EQ(conti->GetNumeroRighe(), 5);
}

// An extension's command reaches only files in the document's folder; the
// command line may name any.
TEST_F(ComandiDoppia, outside_records_stay_inside_the_document_folder)
{
    QTemporaryDir altrove(QDir::currentPath() + QStringLiteral("/altrove-XXXXXX"));
    const QString fuori = altrove.filePath(QStringLiteral("rows.txt"));
    Scrivi(fuori, "Account\tDescription\r\n5000\tOutside\r\n");
    // The link's own path lies inside the document's folder but leads out of it, so comparing path
    // texts is not enough; the link has to be resolved.
    ASSERT_TRUE(QFile::link(altrove.path(), cartella.filePath(QStringLiteral("link"))));
    // Covers reading and writing through absolute paths, a link and a parent folder, and also the
    // log file, through which a mere fileinfo could write elsewhere.
    const QString comandi[] = {
        QStringLiteral("-cmd=import -cmd_table=Accounts -cmd_p1=\"%1\"").arg(fuori),
        QStringLiteral("-cmd=import -cmd_table=Accounts -cmd_p1=link/rows.txt"),
        QStringLiteral("-cmd=import -cmd_table=Accounts -cmd_p1=../rows.txt"),
        QStringLiteral("-cmd=file_saveas -cmd_p1=\"%1\"").arg(altrove.filePath(QStringLiteral("copy.ac2"))),
        QStringLiteral("-cmd=export -cmd_p2=xml -cmd_p1=link/whole.xml"),
        QStringLiteral("-cmd=export -cmd_p2=html -cmd_table=Accounts -cmd_p1=\"%1\"")
            .arg(altrove.filePath(QStringLiteral("a.html"))),
        QStringLiteral("-cmd=fileinfo -log_file=\"%1\"").arg(altrove.filePath(QStringLiteral("log.txt"))),
    };
    CmdExecute_param apri = DaEstensione(File() + QStringLiteral(" -cmd=file_open -cmd_p1=noshow"));
    esecutore.Esegui(apri);
    for (const QString &comando : comandi) {
        CmdExecute_param r = DaEstensione(File() + QLatin1Char(' ') + comando);
        esecutore.Esegui(r);
        // Code 4 refuses the parameter itself, while a file that is just missing gives 5. So
        // ../rows.txt is turned down for where it points, whether or not such a file exists.
        EXPECT_EQ(r.codiceErrore, 4) << comando.toStdString() << " " << r.testoErrore.toStdString();
    }
    EXPECT_EQ(Conti()->GetNumeroRighe(), 3);
    // The other folder must still hold just its own rows.txt, which shows that no copy, export or
    // log was written there.
    EXPECT_EQ(QDir(altrove.path()).entryList(QDir::Files), QStringList{QStringLiteral("rows.txt")});

    // The same import as the first case above, now from the command line: it goes through and
    // takes the table from 3 to 4 rows.
    CmdExecute_param riga = DaRigaComando({QStringLiteral("-cmd=import"), File(),
                                           QStringLiteral("-cmd_table=Accounts"),
                                           QStringLiteral("-cmd_p1=") + fuori});
    esecutore.Esegui(riga);
    EXPECT_EQ(riga.codiceErrore, 0) << riga.testoErrore.toStdString();
    EXPECT_EQ(Conti()->GetNumeroRighe(), 4);
}

// A pipe would wait for a writer for ever and a device never ends: only
// regular files are imported, and the command says why.
TEST_F(ComandiDoppia, import_refuses_what_is_not_a_regular_file)
{
    const QString fifo = cartella.filePath(QStringLiteral("rows.fifo"));
    // A plain open for reading would block on this pipe, so a mistake in the command would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Given on the command line, where the folder limit does not hold, so that /dev/zero gets as
    // far as the check on the kind of file.
    for (const QString &sorgente : {fifo, QStringLiteral("/dev/zero"), cartella.path()}) {
        CmdExecute_param r = DaRigaComando({QStringLiteral("-cmd=import"), File(),
                                            QStringLiteral("-cmd_table=Accounts"),
                                            QStringLiteral("-cmd_p1=") + sorgente});
        esecutore.Esegui(r);
        EXPECT_EQ(r.codiceErrore, 11) << sorgente.toStdString();
        EXPECT_EQ(r.testoErrore,
                  QStringLiteral("011: COMMAND ERROR:Command failed: ") + sorgente
                      + QStringLiteral(": Error: cannot open file due to 'not a regular file'."))
            << r.testoErrore.toStdString();
        ASSERT_NE(Conti(), nullptr);
        EXPECT_EQ(Conti()->GetNumeroRighe(), 3);
    }
}

TEST_F(ComandiDoppia, a_save_or_export_that_writes_nothing_fails_and_keeps_the_old_file)
{
    // A plain file stands where the paths below need a folder, so writing there fails whatever
    // rights the user has.
    const QString piano = cartella.filePath(QStringLiteral("plain"));
    Scrivi(piano, "not a folder");
    const QString esistente = cartella.filePath(QStringLiteral("kept.xls"));
    Scrivi(esistente, "old content");
    const struct
    {
        QString comando;
        QString bersaglio;
    } casi[] = {
        {QStringLiteral("-cmd=file_saveas -cmd_p1=plain/copy.ac2"), QStringLiteral("plain/copy.ac2")},
        {QStringLiteral("-cmd=export -cmd_p2=html -cmd_table=Accounts -cmd_p1=plain/a.html"),
         QStringLiteral("plain/a.html")},
        {QStringLiteral("-cmd=export -cmd_p2=jcsv -cmd_p1=plain/a.jcsv"), QStringLiteral("plain/a.jcsv")},
        // No writer for the format (taken away below): the existing file stays as it was.
        {QStringLiteral("-cmd=export -cmd_p2=excel -cmd_table=Accounts -cmd_p1=kept.xls"),
         QStringLiteral("kept.xls")},
        {QStringLiteral("-cmd=export -cmd_p2=excel -cmd_p1=kept.xls"), QStringLiteral("kept.xls")},
    };
    // The registered formats are shared by the whole program. Registering an empty factory takes
    // the Excel writer away and returns the former one, which the scope guard puts back however
    // the test ends, so that later tests find it again.
    const ConverterToBase::Fabbrica excel =
        ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_EXCEL, {});
    const auto rimetti = qScopeGuard([&] { ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_EXCEL, excel); });
    for (const auto &c : casi) {
        CmdExecute_param r = DaEstensione(File() + QStringLiteral(" -cmd=file_open -cmd_p1=noshow"));
        esecutore.Esegui(r);
        CmdExecute_param comando = DaEstensione(File() + QLatin1Char(' ') + c.comando);
        esecutore.Esegui(comando);
        EXPECT_EQ(comando.codiceErrore, 11) << c.comando.toStdString();
        // The file, then why it was not written.
        EXPECT_TRUE(comando.testoErrore.startsWith(QStringLiteral("011: COMMAND ERROR:Command failed: ")
                                                   + cartella.filePath(c.bersaglio)))
            << comando.testoErrore.toStdString();
    }
    EXPECT_EQ(Contenuto(piano), QByteArray("not a folder"));
    // The old content shows that the export did not empty or delete the file before finding that
    // it had no writer.
    EXPECT_EQ(Contenuto(esistente), QByteArray("old content"));
}

TEST_F(ComandiDoppia, log_file_holds_the_error_line_before_the_messages)
{
    CmdExecute_param r = DaRigaComando({QStringLiteral("-cmd=import"), File(),
                                        QStringLiteral("-cmd_table=Accounts"),
                                        QStringLiteral("-cmd_p1=missing.txt"),
                                        QStringLiteral("-log_file=") + cartella.filePath(QStringLiteral("log.txt"))});
    esecutore.Esegui(r);
    ASSERT_EQ(r.codiceErrore, 5);
    const QString log = QString::fromUtf8(Contenuto(cartella.filePath(QStringLiteral("log.txt"))));
    EXPECT_TRUE(log.startsWith(r.testoErrore + QStringLiteral("\r\n"))) << log.toStdString();
    EXPECT_GT(log.count(QStringLiteral("\r\n")), 1) << "the reading failure's own message follows";

    CmdExecute_param domanda = DaEstensione(QStringLiteral("-cmd=get_lasterror"));
    esecutore.Esegui(domanda);
    // The second question shows that asking does not replace the remembered error: the import's
    // code 5 and its text are still there. The answer has four fields separated by tabs, the last
    // two empty here.
    esecutore.Esegui(domanda);
    EXPECT_EQ(domanda.risposta, QStringLiteral("5\t") + r.testoErrore + QStringLiteral("\t\t"));
}

} // namespace
