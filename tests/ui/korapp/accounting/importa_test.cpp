// The import into the accounting from its window on the offscreen platform,
// over accounting files saved with the file writer and read back: the import
// dialog, the dispatch to the importers and the import apps.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/import/contaimportatuttoconverti.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/dlgimportafile.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "korapp/contbase/selection/importamov_parametri.h"
#include "korapp/doppiaba/cd_riprendicassa_parametri.h"
#include "base/table/korpairmodel.h"
#include <QGroupBox>
#include <QRadioButton>
#include "ui/korapp/accounting/importatoriconta.h"
#include "ui/korapp/accounting/catalogofiltriimporta.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"
#include "korapp/filtri/addonslibrary.h"
#include <QListWidget>
#include <QTemporaryDir>
#include "ui/tablepage/tabdatiview.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"
#include "tests/support/processoproprio.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using korvel::GuidaModale;

// Stands in for the message boxes and the file picker: each text is stored instead of shown, so a
// run never waits for a user. The lists only grow; a test that checks several rounds clears the
// one it reads before each round.
class DialoghiCopione : public DialoghiNulli
{
public:
    // Messages passed as objects land here as their program text, while plain strings go to
    // avvisi. The split matters to the checks: "Error: No file name" is looked for in
    // informazioni, "Invalid date: 2032024" in avvisi.
    void informationMsg(const TextMsgBase &item) override { informazioni << item.GetTextProgramma(); }
    void information(const QString &testo) override { avvisi << testo; }
    QString getOpenFileName(const QString &, const QString &cartella, const QString &filtro) override
    {
        // Start folder and filter are joined with '|', folder first, so a test can check where
        // browsing began with a plain startsWith on the entry.
        aperture << cartella + QLatin1Char('|') + filtro;
        return scelto;
    }
    QStringList informazioni;
    QStringList avvisi;
    QStringList aperture;
    // The path the picker answers with. It stays empty until a test sets it, and an empty name is
    // what a cancelled file dialog returns in Qt.
    QString scelto;
};

// Records which importer ran with which file and flags; imports nothing
// unless told to add rows.
class ImportatoriProva : public IImportatoriConta
{
public:
    // The cash book call carries no encoding or clipboard flag, so both are recorded as false.
    bool CD_RiprendiCassa(ContBase *, const QString &file) override { return Annota("RiprendiCassa", file, false, false); }
    bool CD_ImportaMovimenti(ContBase *, int sorgente, const QString &file, bool utf8, bool appunti) override
    {
        // The source number becomes part of the recorded name, so one string tells both the method
        // and its argument: sorgente 4 gives "Movimenti4".
        return Annota("Movimenti" + QString::number(sorgente), file, utf8, appunti);
    }
    bool ImportaInTabella(ContBase *, int tabella, const QString &file, bool testo, bool utf8, bool appunti) override
    {
        // Table and kind of file are folded into the name: tabella 1 with testo true gives
        // "Tabella1txt", tabella 2 with testo false would give "Tabella2ac2".
        return Annota(QStringLiteral("Tabella%1%2").arg(tabella).arg(testo ? "txt" : "ac2"), file, utf8, appunti);
    }
    bool ImportaCodIva(ContBase *, const QString &file, bool testo, bool utf8, bool appunti) override
    {
        return Annota(testo ? "CodIvaTxt" : "CodIvaAc2", file, utf8, appunti);
    }
    bool ImportaCambi(ContBase *, const QString &file, bool testo, bool utf8, bool appunti) override
    {
        return Annota(testo ? "CambiTxt" : "CambiAc2", file, utf8, appunti);
    }
    bool ContaImportaTuttoConverti(ContBase *, const QString &file) override
    {
        return Annota("TuttoConverti", file, false, false);
    }

    // The common end of the overridden importers. It keeps just the last call, so a test that
    // triggers one import reads its name, file and flags directly, and an empty importatore means
    // that no importer ran.
    bool Annota(const QString &nome, const QString &file, bool utf8, bool appunti)
    {
        importatore = nome;
        this->file = file;
        this->utf8 = utf8;
        this->appunti = appunti;
        // The content has to be read during the call: a temporary file handed to the importer is
        // expected to be gone once the command returns. A file that does not open leaves contenuto
        // as it was, which lets the dispatch cases name a source that was never written.
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            contenuto = QString::fromUtf8(f.readAll());
        esisteDurante = QFileInfo::exists(file);
        // The result the command sees. With riesce false a test can follow the path after a failed
        // import while the call is still recorded.
        return riesce;
    }

    QString importatore;
    QString file;
    QString contenuto;
    // Whether the file was there while the importer ran; compared with a second look after the
    // command, it shows that the file was removed afterwards and not before.
    bool esisteDurante = false;
    bool utf8 = false;
    bool appunti = false;
    bool riesce = true;
};

// One import app with fixed formats and output.
class FiltroProva : public IFiltroImporta
{
public:
    int GetInputFormat() const override { return input; }
    int GetOutputFormat() const override { return output; }
    bool Esegui(ContestoFiltroImporta &contesto) override
    {
        // The results go through pointers because the filter object belongs to whoever asked for
        // it and may be gone when the test looks. TrovaFiltro sets all three pointers before
        // handing the filter out; Esegui dereferences them without a check.
        ++*esecuzioni;
        *ricevuto = contesto.testoInput;
        *documento = contesto.documentoInput ? contesto.documentoInput->GetNomeFile() : QString();
        // The output is filled in even when the run reports a failure, so a failing case also
        // shows that text left by a failed app is not imported.
        contesto.testoOutput = testo;
        return riesce;
    }
    QString GetErrorMsg() const override { return QStringLiteral("app failed"); }

    // The formats are plain members so that the catalogue can copy its own settings into each
    // filter it makes. The defaults describe an app that reads text and gives simple transactions.
    int input = InputTesto;
    int output = OutputMovimentiSemplici;
    QString testo;
    bool riesce = true;
    int *esecuzioni = nullptr;
    QString *ricevuto = nullptr;
    QString *documento = nullptr;
};

// The catalogue of import apps as a test wants it: filtri is what the dialog lists, the other
// members decide how the app behaves when run and collect what it received. It has to outlive the
// filters it hands out, since they write back into it.
class CatalogoProva : public ICatalogoFiltriImporta
{
public:
    QList<FiltroImportaInfo> Filtri() override { return filtri; }
    void GestisciFiltri(int, ContBase *, const QString &, QWidget *) override {}
    std::unique_ptr<IFiltroImporta> TrovaFiltro(const QString &fileScript) override
    {
        // Only this exact name can be run. An entry listed as "/apps/app.js" still appears in the
        // dialog, but asking for it here gives null, which is enough for tests that stop at the
        // dialog.
        if (fileScript != QLatin1String("app.js"))
            return nullptr;
        // A new filter is made for each request and ownership passes to the caller. Settings are
        // copied at this moment, so a test must set input, output, testo and riesce before the
        // import starts.
        auto filtro = std::make_unique<FiltroProva>();
        filtro->input = input;
        filtro->output = output;
        filtro->testo = testo;
        filtro->riesce = riesce;
        filtro->esecuzioni = &esecuzioni;
        filtro->ricevuto = &ricevuto;
        filtro->documento = &documento;
        return filtro;
    }

    QList<FiltroImportaInfo> filtri;
    int input = IFiltroImporta::InputTesto;
    int output = IFiltroImporta::OutputMovimentiSemplici;
    // The accented letter is there on purpose for the comparison with what the importer read: a
    // temporary file written or read in another encoding than UTF-8 would change it.
    QString testo = QStringLiteral("Date\tDescription\n2026-01-05\tCafé\n");
    bool riesce = true;
    int esecuzioni = 0;
    QString ricevuto;
    QString documento;
};

// An unreadable file gives the marker text and not an empty array, so it cannot be mistaken for a
// file that exists and is empty.
QByteArray Leggi(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A click on the box's indicator.
void Clicca(QCheckBox *casella)
{
    // The point lies 6 pixels from the left edge at half height, where the indicator is in a
    // left-to-right layout. The middle of a wide box could lie beyond its short text, where a
    // click has no effect.
    QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, QPoint(6, casella->height() / 2));
}

// Reads the entry texts from column 1 in row order. A position in the result is therefore also the
// row in the model, which Scegli relies on to select an entry.
QStringList Voci(QListView *lista)
{
    QStringList voci;
    for (int i = 0; i < lista->model()->rowCount(); ++i)
        voci << lista->model()->index(i, 1).data().toString();
    return voci;
}

// The folder where the import's temporary files are looked for. When the program has no temporary
// folder set, Qt's is used; on Unix that follows TMPDIR, which SetUp points at a folder of the
// test.
QString Pr2AppTemp()
{
    const QString cartella = Pr2App::GetPath(Pr2App::PATH_TEMP);
    return cartella.isEmpty() ? QDir::tempPath() : cartella;
}

// Lists the files by the prefix of the import's temporary files. Tests take the list before and
// after a command and compare the two, so files that were there already do not disturb the check.
QStringList KempFiles(const QString &cartella)
{
    return QDir(cartella).entryList({QStringLiteral("kortemp*")}, QDir::Files);
}

// By default an import here ends in the recording importers and changes no rows. A test that wants
// the rows really imported sets the importers to null, and the real option dialogs are registered
// separately, either through UsaDialoghiReali or with a local object and a scope guard.
class Importa : public FinestreContaProva
{
protected:
    Importa() : FinestreContaProva(QStringLiteral("importa")) {}
    void SetUp() override
    {
        // This comes first because it empties the test's folder; the tmp folder made below would
        // be lost if the order were turned round.
        PreparaArea(&dialoghi);
        // The temporary files of the run go to a folder of its own.
        m_tmpdir = qgetenv("TMPDIR");
        // The folder must exist before anything is created in it: Qt takes the name from TMPDIR
        // but does not make the directory.
        QDir().mkpath(Percorso(QStringLiteral("tmp")));
        // The environment belongs to the whole process, so the earlier value is kept in m_tmpdir
        // and put back in TearDown; otherwise later tests would write into this folder.
        qputenv("TMPDIR", Percorso(QStringLiteral("tmp")).toLocal8Bit());
        IImportatoriConta::Set(&importatori);
    }
    void TearDown() override
    {
        // Set only when the test called UsaDialoghiReali. The registration is withdrawn before the
        // object is destroyed, so that no pointer to a destroyed object stays registered.
        if (m_dialoghiReali) {
            IDialoghiConta::Set(nullptr);
            m_dialoghiReali.reset();
        }
        ChiudiArea();
        IImportatoriConta::Set(nullptr);
        // Tests register their catalogue and leave it registered; clearing it here keeps the apps
        // of one test out of the lists of the next.
        ICatalogoFiltriImporta::Set(nullptr);
        // qgetenv gives an empty array for a variable that was not set, so an empty value is put
        // back by unsetting the variable, not by setting it to nothing.
        if (m_tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
    }

    // The import runs through the real dialogs of the accounting windows until the test ends.
    void UsaDialoghiReali()
    {
        // Null takes the recording importers away, so the command runs the program's own and rows
        // really arrive in the document.
        IImportatoriConta::Set(nullptr);
        // Kept in the fixture and not in the test body, because the registered object has to live
        // until TearDown withdraws it, also when an ASSERT leaves the test early.
        m_dialoghiReali = std::make_unique<DialoghiContaFinestra>();
        IDialoghiConta::Set(m_dialoghiReali.get());
    }

    // The bank account 1000 and the revenue account 3000 the statements book on.
    static void AggiungiContiEstratto(KorCartella *d)
    {
        journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, journaltest::Campi{{1011, "1000"}, {1013, "1"}});
        journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, journaltest::Campi{{1011, "3000"}, {1013, "4"}});
    }
    // A statement file beside the documents; empty when it cannot be written.
    QString ScriviEstratto(const QByteArray &righe)
    {
        const QString estratto = Percorso(QStringLiteral("estratto.txt"));
        QFile file(estratto);
        // A partial write counts as a failure too. On success the file is closed, and so flushed,
        // as it goes out of scope, which happens before the caller starts the import that reads
        // it.
        if (!file.open(QIODevice::WriteOnly) || file.write(righe) != righe.size())
            return QString();
        return estratto;
    }

    // Creates a document of the given kind, lets prepara add to it, saves it, releases it, reads
    // it back and shows it. The tests thus work on a document as it comes from disk. It sets
    // cartella, on which Conta, Syskey and RigheImporta depend, and returns null with a recorded
    // failure when saving or reading fails.
    ContaBaseWindow *Apri(const TipoFileApp &tipo,
                          const QString &nome = QStringLiteral("conta.ac2"),
                          const std::function<void(KorCartella *)> &prepara = {})
    {
        KorCartella *nuovo = nullptr;
        // Group 100 comes from the test environment. Other groups, such as 110 and 130 in kListe,
        // are created through the manager with the language given explicitly.
        if (tipo.gruppo == 100) {
            nuovo = amb.Nuovo(tipo);
        } else {
            ParametriNuovaCartella parametri(tipo);
            parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
            nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        }
        // The additions are made before the save, so they go through the file like the rest of the
        // document.
        if (nuovo && prepara)
            prepara(nuovo);
        // One condition covers a document that was not created and one that was not written; the
        // messages collected by the environment tell which.
        if (!nuovo || !nuovo->SalvaFile(Percorso(nome), false, false)) {
            ADD_FAILURE() << "not saved: " << amb.Messaggi().join('\n').toStdString();
            return nullptr;
        }
        // The created document is given back before the file is read, so that cartella is the one
        // read from disk and not the one still in memory.
        amb.mgr.RilasciaCartella(nuovo, false);
        cartella = amb.mgr.LeggiDaFile(Percorso(nome), QString(), false, true, false, false, false);
        if (!cartella) {
            ADD_FAILURE() << "not read: " << amb.Messaggi().join('\n').toStdString();
            return nullptr;
        }
        // Starting from an unmodified document makes a later IsModificata() meaningful: it can
        // then only come from what the test did.
        cartella->SetModificata(false);
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }
    // Needs a successful Apri first, because cartella is null until then. The cast gives null when
    // the document's application is of another kind.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Reads one value that the import dialog stored in the document's settings table. For example
    // "TIPOSEL3200050" with "FILENAME" gives the file name last used for that entry.
    QString Syskey(const QString &chiave2, const QString &chiave3) const
    {
        QString valore;
        cartella->TabellaImpostazioni()->GetRighe().GetValoreChiavi(
            valore, QStringLiteral("DLG_IMPORTACONTA"), chiave2, chiave3);
        return valore;
    }
    // Counts the settings rows the import dialog owns, so that an extra or a missing row shows up
    // even when the values asked for one by one are right.
    int RigheImporta() const
    {
        int n = 0;
        const RigaList &righe = cartella->TabellaImpostazioni()->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(RigaList::NcdChiave1) == QLatin1String("DLG_IMPORTACONTA"))
                ++n;
        }
        return n;
    }
    // The dialog's entry list: selects the entry by its text.
    static void Scegli(QWidget *dialogo, const QString &tipo, const QString &voce)
    {
        auto *combo = dialogo->findChild<QComboBox *>(QStringLiteral("importTypeComboBox"));
        // The type goes first because the list below it shows the entries of the chosen type; the
        // entry can be looked up only once the list has been refilled.
        combo->setCurrentIndex(combo->findText(tipo));
        auto *lista = dialogo->findChild<QListView *>(QStringLiteral("tipoListView"));
        const QStringList voci = Voci(lista);
        // ASSERT leaves just this helper and not the test that called it, so a missing entry is
        // reported with the entries found and the caller goes on.
        ASSERT_TRUE(voci.contains(voce)) << voci.join('|').toStdString();
        lista->setCurrentIndex(lista->model()->index(voci.indexOf(voce), 1));
    }
    static void Ok(QWidget *dialogo)
    {
        // A click on the real button takes the user's path, including the dialog's own checks; OK
        // can therefore be refused and leave the dialog open.
        QTest::mouseClick(dialogo->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    // The TMPDIR found at SetUp, empty when it was not set.
    QByteArray m_tmpdir;
    std::unique_ptr<DialoghiContaFinestra> m_dialoghiReali;
    DialoghiCopione dialoghi;
    ImportatoriProva importatori;
};

// The import dialog.

struct CasoListe
{
    // Becomes the suffix of the generated test name, so it may hold only ASCII letters, digits and
    // underscores and must be unique within its table. The same holds for the other case tables
    // here.
    const char *nome;
    TipoFileApp tipo;
    // Compared as a whole list, so the order of the types counts as well as their presence.
    QStringList tipi;
    // The entries expected under "Transactions", in display order; the first one is also the one
    // preselected on a new file.
    QStringList movimenti;
};

// The texts of these entries are matched letter by letter, both when comparing lists and when
// Scegli looks one up, so a label changed in the dialog has to be changed here too. The constants
// must stay above the tables that use them, since these are initialised in the order in which they
// are written.
const QString kTxt = QStringLiteral("Text file with column headers (text file *.txt)");
const QString kTxtConto = QStringLiteral("Income/Expense transactions (text file *.txt)");
const QString kMt940 = QStringLiteral("Customers's bank statement (MT 940)");
const QString kIso = QStringLiteral("Customer's xml bank statement (ISO 20022)");
const QString kEu = QStringLiteral("Income & Expense accounting transactions (*.ac2)");
const QString kCassa = QStringLiteral("Cash book transactions (*.ac2)");
const QString kDoppia = QStringLiteral("Double-entry accounting transactions (*.ac2)");

class ImportaListe : public Importa, public ::testing::WithParamInterface<CasoListe>
{};

// Opens the dialog directly over a document with nothing stored for it, so what is seen are the
// defaults: the type "Transactions", its first entry, and the fields that fit this entry.
TEST_P(ImportaListe, a_new_file_opens_on_transactions_with_the_entries_of_its_kind)
{
    const CasoListe &caso = GetParam();
    ASSERT_NE(Apri(caso.tipo), nullptr);
    DlgImportaFile dialogo(Conta());
    // Shown without running it modally, so the test keeps control. Without show() the isVisible()
    // checks would be false for every child, whatever the dialog intended.
    dialogo.show();
    auto *combo = dialogo.findChild<QComboBox *>(QStringLiteral("importTypeComboBox"));
    auto *lista = dialogo.findChild<QListView *>(QStringLiteral("tipoListView"));
    QStringList tipi;
    for (int i = 0; i < combo->count(); ++i)
        tipi << combo->itemText(i);
    EXPECT_EQ(tipi, caso.tipi);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Transactions"));
    EXPECT_EQ(Voci(lista), caso.movimenti);
    EXPECT_EQ(lista->currentIndex().row(), 0);
    // Accounting files show only the file name; text files the encoding and the clipboard.
    auto *utf8 = dialogo.findChild<QCheckBox *>(QStringLiteral("Utf8CheckBox"));
    auto *appunti = dialogo.findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox"));
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
    EXPECT_TRUE(nome->isVisible());
    // In all the cases the first entry is an accounting file, kEu or kCassa, which explains why
    // both boxes are hidden before another entry is chosen.
    EXPECT_EQ(utf8->isVisible(), false);
    EXPECT_EQ(appunti->isVisible(), false);
    // The row of the text entry differs by kind, 6 for double entry and 4 for the cash book, and
    // is therefore looked up by its text.
    lista->setCurrentIndex(lista->model()->index(Voci(lista).indexOf(kTxt), 1));
    EXPECT_TRUE(utf8->isVisible());
    EXPECT_TRUE(appunti->isVisible());
    // Without an apps catalogue the manager is not reachable.
    EXPECT_FALSE(dialogo.findChild<QPushButton *>(QStringLiteral("manageFiltersButton"))->isEnabled());
}

// What each kind of accounting offers. VAT codes and exchange rates come only with the 130 variant
// of group 100, income and expense files lack the double-entry entry, and the cash book has
// neither accounts nor a whole-file import.
const CasoListe kListe[] = {
    {"double_entry", TipoFileApp(100, 100, 100),
     {"Transactions", "Accounts", "File"},
     {kEu, kCassa, kDoppia, kMt940, kIso, kTxtConto, kTxt}},
    {"double_entry_currencies_vat", TipoFileApp(100, 130, 100),
     {"Transactions", "Accounts", "VAT codes", "Exchange rates", "File"},
     {kEu, kCassa, kDoppia, kMt940, kIso, kTxtConto, kTxt}},
    {"income_expense", TipoFileApp(110, 100, 100),
     {"Transactions", "Accounts", "Categories", "File"},
     {kEu, kCassa, kMt940, kIso, kTxtConto, kTxt}},
    {"cash_book", TipoFileApp(130, 100, 100),
     {"Transactions", "Categories"},
     {kCassa, kMt940, kIso, kTxtConto, kTxt}},
};

INSTANTIATE_TEST_SUITE_P(Tipi, ImportaListe, ::testing::ValuesIn(kListe),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two dialogs run over the same open document. The first is destroyed at the end of its block, so
// what the second one shows can only come from the settings stored in the document.
TEST_F(Importa, ok_stores_the_entry_and_the_last_choice_and_reopening_restores_them)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    {
        DlgImportaFile dialogo(Conta());
        dialogo.show();
        Scegli(&dialogo, QStringLiteral("Transactions"), kTxt);
        auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
        // The field is emptied first because typed keys are inserted into whatever text is there.
        nome->clear();
        QTest::keyClicks(nome, Percorso(QStringLiteral("righe.txt")));
        Clicca(dialogo.findChild<QCheckBox *>(QStringLiteral("Utf8CheckBox")));
        Ok(&dialogo);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        // 32 is the type "Transactions" and 50 the entry for text with column headers; the same
        // two numbers return in the stored keys below.
        EXPECT_EQ(dialogo.tipoBase, 32);
        EXPECT_EQ(dialogo.tipoRisultato, 50);
        // The full path was typed, but the file lies in the document's own folder, so just the
        // name is kept.
        EXPECT_EQ(dialogo.nomeFile, QStringLiteral("righe.txt"));
        EXPECT_TRUE(dialogo.utf8);
    }
    // The key is built from the type followed by the entry in five digits: 32 and 00050 give
    // TIPOSEL3200050, while type 8 with the same entry gives TIPOSEL800050.
    EXPECT_EQ(Syskey(QStringLiteral("TIPOSEL3200050"), QStringLiteral("FILENAME")), QStringLiteral("righe.txt"));
    EXPECT_EQ(Syskey(QStringLiteral("TIPOSEL3200050"), QStringLiteral("UTF8")), QStringLiteral("1"));
    EXPECT_EQ(Syskey(QStringLiteral("TIPOSEL3200050"), QStringLiteral("USECLIPBOARD")), QStringLiteral("0"));
    EXPECT_EQ(Syskey(QStringLiteral("LASTCHOICE_TIPOBASE"), QString()), QStringLiteral("32"));
    // The last entry is stored per type, with the type as third key, so each type can remember its
    // own choice.
    EXPECT_EQ(Syskey(QStringLiteral("LASTCHOICE_TIPORESULT"), QStringLiteral("32")), QStringLiteral("50"));
    // Three rows for the entry (file name, encoding, clipboard) and two for the last choice (type
    // and entry). An unexpected extra row would fail here.
    EXPECT_EQ(RigheImporta(), 5);
    EXPECT_TRUE(cartella->IsModificata());

    DlgImportaFile dialogo(Conta());
    dialogo.show();
    EXPECT_EQ(dialogo.findChild<QComboBox *>(QStringLiteral("importTypeComboBox"))->currentText(),
              QStringLiteral("Transactions"));
    auto *lista = dialogo.findChild<QListView *>(QStringLiteral("tipoListView"));
    EXPECT_EQ(lista->currentIndex().data().toString(), kTxt);
    EXPECT_EQ(dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->text(), QStringLiteral("righe.txt"));
    EXPECT_TRUE(dialogo.findChild<QCheckBox *>(QStringLiteral("Utf8CheckBox"))->isChecked());

    // The picture: list, file field and boxes where the layout puts them.
    const QImage immagine = dialogo.grab().toImage();
    // Each widget's rectangle is moved into the dialog's coordinates and must lie wholly within
    // the picture; a widget cut off at an edge fails although it counts as visible.
    for (const char *nomeWidget : {"tipoListView", "fileNameLineEdit", "Utf8CheckBox", "useClipboardCheckBox"}) {
        auto *w = dialogo.findChild<QWidget *>(QLatin1String(nomeWidget));
        ASSERT_TRUE(w->isVisible()) << nomeWidget;
        const QRect r(w->mapTo(&dialogo, QPoint(0, 0)), w->size());
        EXPECT_TRUE(immagine.rect().contains(r)) << nomeWidget;
    }
    const QImage lista2 = lista->viewport()->grab().toImage();
    // Looks for one dark pixel, with a lightness below 100 on the scale from 0 to 255, and both
    // loops stop as soon as it is found.
    bool testo = false;
    for (int x = 0; x < lista2.width() && !testo; ++x)
        for (int y = 0; y < lista2.height() && !testo; ++y)
            testo = lista2.pixelColor(x, y).lightness() < 100;
    EXPECT_TRUE(testo) << "the entry texts are drawn";
}

TEST_F(Importa, cancel_saves_the_same_bytes_and_ok_without_a_file_keeps_the_dialog_open)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    // The reference copy is written before the dialog is opened. The same document is saved again
    // after Cancel, and equal bytes show that nothing the dialog touched reached the document.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    {
        DlgImportaFile dialogo(Conta());
        dialogo.show();
        Scegli(&dialogo, QStringLiteral("Accounts"), kTxt);
        QTest::keyClicks(dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit")), QStringLiteral("x.txt"));
        // Typing a name and ticking the box give the dialog something to store, so that the
        // cancelled run is a real test of throwing it away.
        Clicca(dialogo.findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox")));
        QTest::mouseClick(dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    }
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));
    EXPECT_EQ(RigheImporta(), 0);

    DlgImportaFile dialogo(Conta());
    dialogo.show();
    Scegli(&dialogo, QStringLiteral("Transactions"), kMt940);
    Ok(&dialogo);
    EXPECT_EQ(dialoghi.informazioni, QStringList{QStringLiteral("Error: No file name")});
    // The visibility is what proves that the dialog was not closed. The result alone cannot,
    // because 0 is both the initial value and QDialog::Rejected.
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), 0);
}

TEST_F(Importa, the_clipboard_box_disables_the_file_and_counts_as_a_source)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    DlgImportaFile dialogo(Conta());
    dialogo.show();
    Scegli(&dialogo, QStringLiteral("Accounts"), kTxt);
    auto *appunti = dialogo.findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox"));
    Clicca(appunti);
    EXPECT_FALSE(dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->isEnabled());
    EXPECT_FALSE(dialogo.findChild<QCheckBox *>(QStringLiteral("Utf8CheckBox"))->isEnabled());
    // No file name was typed in this test. OK is accepted all the same because the clipboard is a
    // source in itself, unlike the previous test, where neither was given.
    Ok(&dialogo);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogo.usaClipboard);
    // 8 is the type "Accounts", which also leads the stored key checked below.
    EXPECT_EQ(dialogo.tipoBase, 8);
    EXPECT_EQ(Syskey(QStringLiteral("TIPOSEL800050"), QStringLiteral("USECLIPBOARD")), QStringLiteral("1"));
}

TEST_F(Importa, app_entries_follow_their_task_and_input_format)
{
    CatalogoProva catalogo;
    FiltroImportaInfo mov;
    mov.id = QStringLiteral("ch.bank");
    mov.descrizione = QStringLiteral("A bank app");
    mov.nomeFile = QStringLiteral("/apps/app.js");
    // The task is the number of the type under which the app is listed: 32 for "Transactions", 8
    // for "Accounts".
    mov.task = 32;
    // An app that reads an accounting file cannot take the clipboard, so its box is expected to be
    // hidden once the app is selected.
    mov.formatoInput = QStringLiteral("ac2");
    // The other two start as copies and differ from the first in one respect each time: this one
    // belongs to another type, the next is switched off. Neither may appear among the
    // transactions.
    FiltroImportaInfo conti = mov;
    conti.descrizione = QStringLiteral("Accounts app");
    conti.task = 8;
    conti.formatoInput.clear();
    FiltroImportaInfo spento = mov;
    spento.descrizione = QStringLiteral("Disabled app");
    spento.abilitato = false;
    catalogo.filtri = {mov, conti, spento};
    ICatalogoFiltriImporta::Set(&catalogo);
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);

    DlgImportaFile dialogo(Conta());
    dialogo.show();
    auto *lista = dialogo.findChild<QListView *>(QStringLiteral("tipoListView"));
    // The one matching app follows the built-in entries; these keep their usual order in front of
    // it.
    EXPECT_EQ(Voci(lista), (QStringList{kEu, kCassa, kDoppia, kMt940, kIso, kTxtConto, kTxt, "A bank app"}));
    Scegli(&dialogo, QStringLiteral("Transactions"), QStringLiteral("A bank app"));
    EXPECT_FALSE(dialogo.findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox"))->isVisible());
    EXPECT_TRUE(dialogo.findChild<QPushButton *>(QStringLiteral("manageFiltersButton"))->isEnabled());
    QStringList aiuti;
    HelpPortale portale;
    // Captures a local list, so the portal is replaced by an empty one right after the click; a
    // later request for help would otherwise write into a list that no longer exists.
    portale.showHelpTopic = [&aiuti](const QString &topic, const QString &, const QString &) {
        aiuti << topic;
        return true;
    };
    SetHelpPortale(portale);
    QTest::mouseClick(dialogo.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help), Qt::LeftButton);
    SetHelpPortale(HelpPortale());
    // With an app selected, its id is put in front of the dialog's name, so the help request can
    // be answered for that app.
    EXPECT_EQ(aiuti, QStringList{QStringLiteral("ch.bank::DlgImportaFile")});
    // Browse starts in the document's folder and writes the chosen file without it.
    dialoghi.scelto = Percorso(QStringLiteral("a.ac2"));
    QTest::mouseClick(dialogo.findChild<QPushButton *>(QStringLiteral("fileNameBrowseButton")), Qt::LeftButton);
    ASSERT_EQ(dialoghi.aperture.size(), 1);
    EXPECT_TRUE(dialoghi.aperture.first().startsWith(m_file.percorso)) << dialoghi.aperture.first().toStdString();
    EXPECT_EQ(dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->text(), QStringLiteral("a.ac2"));
    Ok(&dialogo);
    // 51 stands for an app, whichever it is; fileScript tells which one.
    EXPECT_EQ(dialogo.tipoRisultato, 51);
    EXPECT_EQ(dialogo.fileScript, QStringLiteral("/apps/app.js"));
    // As apps share the number 51, the script's file name without its folder is appended to the
    // key, which keeps the options of different apps apart.
    EXPECT_EQ(Syskey(QStringLiteral("TIPOSEL3200051app.js"), QStringLiteral("FILENAME")), QStringLiteral("a.ac2"));
    // The last choice names the app by its id after a semicolon, where a built-in entry stores
    // just its number.
    EXPECT_EQ(Syskey(QStringLiteral("LASTCHOICE_TIPORESULT"), QStringLiteral("32")), QStringLiteral("51;ch.bank"));
}

// The import apps of filters.cfg are listed for their task; "Manage apps..."
// opens the installation window on that catalogue with the chosen app current.
TEST_F(Importa, the_filter_catalogue_lists_its_import_apps_and_manages_them)
{
    QTemporaryDir filtri;
    const int cartelle[] = {Pr2App::PATH_FILTRI, Pr2App::PATH_FILTRI_COMUNI, Pr2App::PATH_FILTRI_UTENTE};
    // The three app folders are moved into a temporary directory, one subfolder each, so apps
    // installed on the machine cannot appear in the lists compared below.
    for (int tipo : cartelle)
        AddonsLibrary::SetCartella(tipo, filtri.filePath(QString::number(tipo)) + QLatin1Char('/'));
    // Runs also when an ASSERT returns early. It is declared after the temporary directory and so
    // runs before that directory is removed.
    const auto ripristina = qScopeGuard([&cartelle] {
        for (int tipo : cartelle)
            AddonsLibrary::SetCartella(tipo, QString());
    });
    const QString utente = AddonsLibrary::Cartella(Pr2App::PATH_FILTRI_UTENTE);
    QDir().mkpath(utente);
    const QString app = utente + QStringLiteral("bank.js");
    QFile script(app);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script's header comments supply what the dialog lists: the description is the visible
    // text, and the task import.transactions places the app under "Transactions".
    script.write("// @id = test.bank\n// @description = Bank statement app\n"
                 "// @task = import.transactions\nfunction exec(t) { return t; }\n");
    script.close();
    QFile cfg(utente + QStringLiteral("filters.cfg"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    // The catalogue finds the app through this file, which names the script by its full path. Both
    // files are closed before the catalogue is installed, so their content is complete on disk.
    cfg.write("{\"apps\":[{\"filterpath\":\"" + app.toUtf8() + "\"}]}");
    cfg.close();
    CatalogoFiltriImporta::Installa();
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);

    DlgImportaFile dialogo(Conta());
    dialogo.show();
    Scegli(&dialogo, QStringLiteral("Transactions"), QStringLiteral("Bank statement app"));
    QStringList visti;
    // The guide is set up before the click, because the click returns only after the modal window
    // has been closed. The step itself must close that window, which is what the reject() at its
    // end is for.
    korvel::GuidaModale guida({[&visti](QWidget *d) {
        auto *gestione = qobject_cast<DlgGestisciFiltri *>(d);
        ASSERT_NE(gestione, nullptr);
        visti << gestione->windowTitle();
        auto *lista = gestione->findChild<QListWidget *>(QStringLiteral("filtersListWidget"));
        for (int i = 0; i < lista->count(); ++i)
            visti << lista->item(i)->text();
        // Added only when an item is current. The three strings expected below are the window
        // title, the one app in the list and the script path of the current item.
        if (lista->currentItem())
            visti << lista->currentItem()->data(Qt::UserRole).toString();
        gestione->reject();
    }});
    QTest::mouseClick(dialogo.findChild<QPushButton *>(QStringLiteral("manageFiltersButton")), Qt::LeftButton);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(visti, (QStringList{QStringLiteral("Manage apps"), QStringLiteral("Bank statement app"), app}));
}

// The command.

struct CasoDispatch
{
    const char *nome;
    // The kind matters to the result: the same entry can reach the importer with another source
    // number in another kind of accounting.
    TipoFileApp tipo;
    const char *tipoImporta;
    QString voce;
    bool appunti;
    // The name as ImportatoriProva composes it, with the source or table number included.
    const char *importatore;
    int tabella; // -1: none shown
};

class ImportaDispatch : public Importa, public ::testing::WithParamInterface<CasoDispatch>
{};

TEST_P(ImportaDispatch, each_choice_reaches_its_importer_and_shows_its_table)
{
    const CasoDispatch &caso = GetParam();
    ContaBaseWindow *finestra = Apri(caso.tipo);
    ASSERT_NE(finestra, nullptr);
    // A known page is put in front first. Afterwards a case with a target table must show that
    // table, and a case with -1 must still show the accounts.
    finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    // Text is placed on the clipboard before the dialog opens, for the cases that import from it.
    QApplication::clipboard()->setText(QStringLiteral("Date\tDescription\n"));
    // Set up before the command is triggered, since the dialog is modal and the trigger returns
    // only once it is closed.
    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QLatin1String(caso.tipoImporta), caso.voce);
        auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
        // A bare name that is never written to disk: the recording importer needs no file, and the
        // name has to come back completed with the document's folder.
        nome->setText(QStringLiteral("sorgente.txt"));
        auto *utf8 = d->findChild<QCheckBox *>(QStringLiteral("Utf8CheckBox"));
        // The box is shown for text entries only; ticking it under this condition leaves the
        // accounting file cases as they are.
        if (utf8->isVisible())
            utf8->setChecked(true);
        if (caso.appunti)
            d->findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox"))->setChecked(true);
        Ok(d);
    }});
    // As the user reaches it: the last command of the first accounting menu.
    QMenu *menu = finestra->GetMenuAccount1();
    // The menu is not popped up here, so the signal it would send before appearing is sent by
    // hand, giving the window the occasion to bring the commands up to date.
    emit menu->aboutToShow();
    QAction *importa = menu->actions().last();
    // The command is taken by position, and this check makes sure that it is the import and not
    // another command placed last.
    ASSERT_EQ(importa->text(), QStringLiteral("&Import to accounting..."));
    ASSERT_TRUE(importa->isEnabled());
    importa->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(importatori.importatore, QLatin1String(caso.importatore));
    EXPECT_EQ(importatori.file, Percorso(QStringLiteral("sorgente.txt")));
    // True for all the column-header texts, also under accounts, categories, VAT codes and rates,
    // because they share one label. Only for these was the encoding box ticked.
    const bool testo = caso.voce == kTxt || caso.voce == kTxtConto;
    EXPECT_EQ(importatori.appunti, caso.appunti);
    if (testo) {
        EXPECT_TRUE(importatori.utf8);
    }
    if (caso.tabella >= 0) {
        const TabDatiView *pagina = finestra->currentTabDatiView();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->GetTabDati()->GetId(), caso.tabella);
    } else {
        EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetId(), ContBase::ID_TAB_CONTI);
    }
}

// One row per way through the command. Note kEu: into a double-entry file it arrives as source 3,
// into an income and expense file as source 2. The last column is the table shown afterwards, for
// instance 103 for transactions and 105 for exchange rates.
const CasoDispatch kDispatch[] = {
    {"cash_book_file", TipoFileApp(100, 100, 100), "Transactions", kCassa, false, "RiprendiCassa", 103},
    {"double_entry_file", TipoFileApp(100, 100, 100), "Transactions", kDoppia, false, "Movimenti1", 103},
    {"income_expense_into_double", TipoFileApp(100, 100, 100), "Transactions", kEu, false, "Movimenti3", 103},
    {"income_expense_file", TipoFileApp(110, 100, 100), "Transactions", kEu, false, "Movimenti2", 103},
    {"text_transactions", TipoFileApp(100, 100, 100), "Transactions", kTxt, false, "Movimenti4", 103},
    {"text_transactions_clipboard", TipoFileApp(100, 100, 100), "Transactions", kTxt, true, "Movimenti4", 103},
    {"income_expense_text", TipoFileApp(100, 100, 100), "Transactions", kTxtConto, false, "Movimenti5", 103},
    {"mt940", TipoFileApp(100, 100, 100), "Transactions", kMt940, false, "Movimenti6", 103},
    {"iso20022", TipoFileApp(100, 100, 100), "Transactions", kIso, false, "Movimenti7", 103},
    {"accounts_file", TipoFileApp(100, 100, 100), "Accounts", "Accounting file (*.ac2)", false, "Tabella1ac2", 100},
    {"accounts_text", TipoFileApp(100, 100, 100), "Accounts", kTxt, true, "Tabella1txt", 100},
    {"categories_text", TipoFileApp(110, 100, 100), "Categories", kTxt, false, "Tabella2txt", 101},
    {"vat_file", TipoFileApp(100, 130, 100), "VAT codes", "Accounting file (*.ac2)", false, "CodIvaAc2", 110},
    {"vat_text", TipoFileApp(100, 130, 100), "VAT codes", kTxt, false, "CodIvaTxt", 110},
    {"rates_file", TipoFileApp(100, 130, 100), "Exchange rates", "Accounting or exchange rate history file (*.ac2)", false, "CambiAc2", 105},
    {"rates_text", TipoFileApp(100, 130, 100), "Exchange rates", kTxt, true, "CambiTxt", 105},
    {"whole_file", TipoFileApp(100, 100, 100), "File", "Accounting file ac2 with account numbers conversion", false, "TuttoConverti", -1},
};

INSTANTIATE_TEST_SUITE_P(Casi, ImportaDispatch, ::testing::ValuesIn(kDispatch),
                         [](const auto &info) { return std::string(info.param.nome); });

// A path typed or picked is read as it is, also for a document opened from
// the temporary folder, which has no name; a relative one is read against
// the document's folder.
struct CasoPercorso
{
    const char *nome;
    bool senzaNome;
    bool sfoglia;
    const char *digitato; // "" : the absolute path of altrove/stmt.txt
    const char *atteso;   // relative to the test's folder
};

class ImportaPercorso : public Importa, public ::testing::WithParamInterface<CasoPercorso>
{};

TEST_P(ImportaPercorso, a_path_typed_or_picked_is_used_as_it_is)
{
    const CasoPercorso &caso = GetParam();
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    // This only marks the open document as unnamed; the file that Apri saved stays in the test's
    // folder, against which the expected path is built.
    if (caso.senzaNome)
        cartella->SetSenzaNome(true);
    const QString altrove = Percorso(QStringLiteral("altrove/stmt.txt"));
    // Tests the first character: an empty text stands for the absolute path, which is known only
    // at run time and cannot be written in the table.
    const QString digitato = *caso.digitato ? QString::fromUtf8(caso.digitato) : altrove;
    // The picker answers with the same path that the other cases type, so typing and browsing must
    // lead to one result.
    dialoghi.scelto = digitato;
    QString mostrato;
    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QStringLiteral("Transactions"), kTxt);
        auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
        // The field is emptied with the keyboard, as a user would, before the path is typed or
        // picked; any name already in it would mix with the new one.
        nome->setFocus();
        nome->selectAll();
        QTest::keyClick(nome, Qt::Key_Delete);
        if (caso.sfoglia)
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("fileNameBrowseButton")), Qt::LeftButton);
        else
            QTest::keyClicks(nome, digitato);
        // Read before OK, so it is what the field shows to the user and not what the dialog
        // stores.
        mostrato = nome->text();
        Ok(d);
    }});
    QMenu *menu = finestra->GetMenuAccount1();
    emit menu->aboutToShow();
    QAction *importa = menu->actions().last();
    ASSERT_EQ(importa->text(), QStringLiteral("&Import to accounting..."));
    importa->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(mostrato, digitato);
    EXPECT_EQ(importatori.importatore, QStringLiteral("Movimenti4"));
    // The path is cleaned before it is compared, so redundant parts left from joining a folder and
    // a name do not count as a difference.
    EXPECT_EQ(QDir::cleanPath(importatori.file), Percorso(QString::fromUtf8(caso.atteso)));
}

// The relative path is tried only with a saved document, the one that has a folder to read it
// against; an unnamed one gets absolute paths, typed and picked.
const CasoPercorso kPercorsi[] = {
    {"typed_absolute_untitled", true, false, "", "altrove/stmt.txt"},
    {"picked_absolute_untitled", true, true, "", "altrove/stmt.txt"},
    {"typed_absolute_saved", false, false, "", "altrove/stmt.txt"},
    {"typed_relative_saved", false, false, "altrove/stmt.txt", "altrove/stmt.txt"},
};

INSTANTIATE_TEST_SUITE_P(Casi, ImportaPercorso, ::testing::ValuesIn(kPercorsi),
                         [](const auto &info) { return std::string(info.param.nome); });

// A statement imported again with the duplicates excluded: one box sums
// them up, the message pane lists the rows already present.
TEST_F(Importa, a_statement_imported_again_sums_up_its_duplicates_in_one_box)
{
    ContaBaseWindow *finestra = Apri(
        TipoFileApp(100, 100, 100), QStringLiteral("conta.ac2"), &Importa::AggiungiContiEstratto);
    ASSERT_NE(finestra, nullptr);
    // Each row has its own reference and amount, so within the file none repeats another;
    // duplicates can arise only by importing the file a second time.
    const QString estratto = ScriviEstratto("Date\tDescription\tExternalReference\tAccountDebit\tAccountCredit\tAmount\n"
                   "20260105\tSale A\tREF-1\t1000\t3000\t10.00\n"
                   "20260106\tSale B\tREF-2\t1000\t3000\t20.00\n"
                   "20260107\tSale C\tREF-3\t1000\t3000\t30.00\n");
    ASSERT_FALSE(estratto.isEmpty());
    IImportatoriConta::Set(nullptr);
    DialoghiContaFinestra reali;
    IDialoghiConta::Set(&reali);
    int riquadri = 0;
    // Counts the boxes the message manager would open instead of showing them. The counter is a
    // local captured by reference, so the function is taken out again by the guard below.
    amb.msgMgr.SetFunzioneDialogo([&riquadri](const MsgItem &) {
        ++riquadri;
        return false;
    });
    // Both registrations point at objects of this test body. The guard is declared after them and
    // therefore runs before they are destroyed, also after a failed ASSERT.
    const auto ripristina = qScopeGuard([this] {
        amb.msgMgr.SetFunzioneDialogo({});
        IDialoghiConta::Set(nullptr);
    });
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // The counts are taken relative to this one, so rows the document already has do not matter.
    const int prima = movimenti->GetRighe().Count();
    // One complete import through the menu. Two modal dialogs follow each other, the choice of the
    // file and then the options, and the guide has one step for each, in that order.
    const auto importa = [&](bool escludi) {
        GuidaModale guida({[&](QWidget *d) {
                               Scegli(d, QStringLiteral("Transactions"), kTxt);
                               auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
                               nome->clear();
                               QTest::keyClicks(nome, estratto);
                               Ok(d);
                           },
                           [&](QWidget *d) {
                               auto *copie = d->findChild<QCheckBox *>(QStringLiteral("excludeCopiesCheckBox"));
                               ASSERT_NE(copie, nullptr);
                               EXPECT_TRUE(copie->isEnabled());
                               // A click toggles the box, so it is made only when the state
                               // differs from the wanted one; the second import may find another
                               // starting state than the first.
                               if (copie->isChecked() != escludi)
                                   Clicca(copie);
                               Ok(d);
                           }});
        QMenu *menu = finestra->GetMenuAccount1();
        emit menu->aboutToShow();
        menu->actions().last()->trigger();
        EXPECT_EQ(guida.Eseguiti(), 2);
    };
    importa(false);
    ASSERT_EQ(movimenti->GetRighe().Count(), prima + 3) << amb.Messaggi().join('\n').toStdString();
    // Messages and counter are reset between the two imports, so the checks below concern the
    // second one alone.
    amb.msgMgr.ClearList(true);
    riquadri = 0;
    importa(true);
    EXPECT_EQ(movimenti->GetRighe().Count(), prima + 3);
    // A single box although three rows were left out; the pane still receives one line per row and
    // one summary line, four in all.
    EXPECT_EQ(riquadri, 1);
    const QStringList messaggi = amb.Messaggi();
    EXPECT_EQ(messaggi.filter(QStringLiteral("Transactions with same values")).size(), 3)
        << messaggi.join('\n').toStdString();
    EXPECT_EQ(messaggi.filter(QStringLiteral("3 transactions not imported: already present")).size(), 1)
        << messaggi.join('\n').toStdString();
}

// Days of one and two digits in months of one and two digits.
const char *const kDate[] = {"20240302", "20240109", "20240901", "20241031", "20241210",
                             "20311231", "20090228", "20240615"};

// The shared international settings as the program sets them at its start,
// for the case in its child.
struct ImpostazioniDelSistema
{
    // The constructor and destructor form a pair, so the globals are freed on every way out of the
    // test, including an early return from an ASSERT.
    ImpostazioniDelSistema() { InitSystemGlobals(); }
    ~ImpostazioniDelSistema() { FreeSystemGlobals(); }
};

bool LocaleC()
{
    const QString locale = qEnvironmentVariable("LC_ALL");
    // Accepts "C", its variants such as "C.UTF-8", and "POSIX". The dot in the prefix keeps out
    // other names that merely begin with the same letter; "en_US.UTF-8" gives false.
    return locale == QLatin1String("C") || locale.startsWith(QLatin1String("C."))
           || locale == QLatin1String("POSIX");
}

// Every date shown in the transactions' cell editor (F2) reads back as the
// same date: Enter with nothing changed stores it as it was and says
// nothing; in the C locales it is the ISO form. The import options propose
// the dates of a statement's rows in a form that reads back, and OK imports
// every row of that period.
TEST_F(Importa, dates_shown_for_editing_read_back_under_every_locale)
{
    // The test has two roles. Without the variable it is the parent, which starts this same test
    // in child processes and returns; with it, the test continues below. The name passed must
    // match this test exactly, or the children would run something else.
    if (!qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        korvel::EseguiSottoOgniLocale("Importa.dates_shown_for_editing_read_back_under_every_locale");
        return;
    }
    // Made before the document is opened, so the dates are shown and read with the settings of the
    // child's locale throughout.
    const ImpostazioniDelSistema sistema;
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100), QStringLiteral("date.ac2"), [](KorCartella *d) {
        AggiungiContiEstratto(d);
        for (const char *data : kDate)
            journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_MOVIMENTI,
                                                journaltest::Campi{{CampiMov::Date, data}});
    });
    ASSERT_NE(finestra, nullptr);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, 0, CampiMov::Date);
    ASSERT_NE(pagina, nullptr);
    for (int riga = 0; riga < movimenti->GetNumeroRighe(); ++riga) {
        QString data;
        movimenti->CampoDatiGet(riga, CampiMov::Date, data);
        // Rows without a date have nothing to read back and are passed over.
        if (data.isEmpty())
            continue;
        pagina->VaiAllaCella(riga, CampiMov::Date);
        pagina->GetTableView()->setFocus();
        // The event loop has to run after the key so that the editor can open and take the focus;
        // the editor is then found as the focused widget.
        QTest::keyClick(pagina->GetTableView(), Qt::Key_F2);
        QCoreApplication::processEvents();
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << data.toStdString();
        const QString mostrata = editor->text();
        // The text shown is converted back to the stored form with eight digits and must equal the
        // value in the table, whatever order of day and month the locale uses.
        EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(mostrata), data) << mostrata.toStdString();
        if (LocaleC()) {
            // Cuts the stored value into year, month and day: "20240302" becomes "2024", "03" and
            // "02", and is expected as "2024-03-02".
            EXPECT_EQ(mostrata, data.left(4) + QLatin1Char('-') + data.mid(4, 2) + QLatin1Char('-')
                                    + data.mid(6, 2));
        }
        // Enter commits the editor although nothing was changed, which sends the shown text
        // through the conversion; a form that did not read back would change the stored date.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QString dopo;
        movimenti->CampoDatiGet(riga, CampiMov::Date, dopo);
        EXPECT_EQ(dopo, data) << mostrata.toStdString();
    }
    // (Dates outside the accounting's period are told, not refused.)
    EXPECT_EQ(amb.Messaggi().filter(QStringLiteral("Invalid date")), QStringList())
        << amb.Messaggi().join('\n').toStdString();

    // A statement of three rows in March: the proposed period reads back and
    // OK imports them all.
    const QString estratto = ScriviEstratto("Date\tDescription\tAccountDebit\tAccountCredit\tAmount\n"
                   "20240302\tSale A\t1000\t3000\t10.00\n"
                   "20240305\tSale B\t1000\t3000\t20.00\n"
                   "20240331\tSale C\t1000\t3000\t30.00\n");
    ASSERT_FALSE(estratto.isEmpty());
    UsaDialoghiReali();
    // Counted again here, because the table already holds the rows with the test dates.
    const int prima = movimenti->GetRighe().Count();
    QStringList proposte;
    GuidaModale guida({[&](QWidget *d) {
                           Scegli(d, QStringLiteral("Transactions"), kTxt);
                           auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
                           nome->clear();
                           QTest::keyClicks(nome, estratto);
                           Ok(d);
                       },
                       [&](QWidget *d) {
                           // The two fields are read untouched and OK follows at once, so the
                           // import runs with exactly the period that was proposed.
                           for (const char *campo : {"startDateEdit", "endDateEdit"})
                               proposte << d->findChild<QLineEdit *>(QLatin1String(campo))->text();
                           Ok(d);
                       }});
    QMenu *menu = finestra->GetMenuAccount1();
    emit menu->aboutToShow();
    menu->actions().last()->trigger();
    EXPECT_EQ(guida.Eseguiti(), 2);
    ASSERT_EQ(proposte.size(), 2);
    // The proposal spans the statement's rows: the earliest is 2 March, the latest 31 March.
    // Comparing the converted values keeps the check independent of the locale.
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(proposte.at(0)), QStringLiteral("20240302"))
        << proposte.join('|').toStdString();
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(proposte.at(1)), QStringLiteral("20240331"))
        << proposte.join('|').toStdString();
    EXPECT_EQ(movimenti->GetRighe().Count(), prima + 3) << amb.Messaggi().join('\n').toStdString();
}

// An import whose period holds none of the statement's rows says so and
// leaves the transactions and the import's stored options as they were.
TEST_F(Importa, an_import_whose_selection_is_empty_says_so_and_changes_nothing)
{
    ContaBaseWindow *finestra = Apri(
        TipoFileApp(100, 100, 100), QStringLiteral("vuota.ac2"), &Importa::AggiungiContiEstratto);
    ASSERT_NE(finestra, nullptr);
    const QString estratto = ScriviEstratto("Date\tDescription\tAccountDebit\tAccountCredit\tAmount\n"
                   "20240302\tSale A\t1000\t3000\t10.00\n"
                   "20240305\tSale B\t1000\t3000\t20.00\n");
    ASSERT_FALSE(estratto.isEmpty());
    UsaDialoghiReali();
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const int prima = movimenti->GetRighe().Count();
    // A snapshot of the stored import options as "key=value" lines. Taken before and after, it
    // also reveals options that were added, removed or reordered, not just changed values.
    const auto opzioni = [this] {
        QStringList righe;
        const RigaList &impostazioni = cartella->TabellaImpostazioni()->GetRighe();
        for (int i = 0; i < impostazioni.Count(); ++i)
            if (impostazioni.At(i).CampoDatiGetRef(RigaList::NcdChiave1) == ImportaMov_Parametri::Chiave())
                righe << impostazioni.At(i).CampoDatiGetRef(RigaList::NcdChiave2)
                             + QLatin1Char('=') + impostazioni.At(i).CampoDatiGetRef(RigaList::NcdValoreChiavi);
        return righe;
    };
    const QStringList opzioniPrima = opzioni();
    GuidaModale guida({[&](QWidget *d) {
                           Scegli(d, QStringLiteral("Transactions"), kTxt);
                           auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
                           nome->clear();
                           QTest::keyClicks(nome, estratto);
                           Ok(d);
                       },
                       [&](QWidget *d) {
                           // A period after the statement's rows, typed in the form shown.
                           auto *inizio = d->findChild<QLineEdit *>(QStringLiteral("startDateEdit"));
                           auto *fine = d->findChild<QLineEdit *>(QStringLiteral("endDateEdit"));
                           // The end is set before the start. The proposal ends in March, so
                           // setting a December start first would leave a period that ends before
                           // it begins while the fields are being filled.
                           fine->setText(CStringNumero::ConvSNumToDateEx(QStringLiteral("20241231")));
                           inizio->setText(CStringNumero::ConvSNumToDateEx(QStringLiteral("20241201")));
                           Ok(d);
                       }});
    QMenu *menu = finestra->GetMenuAccount1();
    emit menu->aboutToShow();
    menu->actions().last()->trigger();
    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(movimenti->GetRighe().Count(), prima);
    // The whole message must be present as an entry of its own; the environment collects it, so no
    // box has to be answered.
    EXPECT_TRUE(amb.Messaggi().contains(QStringLiteral("No transactions to import in the selection")))
        << amb.Messaggi().join('\n').toStdString();
    EXPECT_EQ(opzioni(), opzioniPrima);
}

// A date typed in a form that does not read back stays in its field and OK
// says so and imports nothing: an emptied field would drop the filter and
// import every row.
TEST_F(Importa, an_unreadable_typed_date_is_told_and_imports_nothing)
{
    ContaBaseWindow *finestra = Apri(
        TipoFileApp(100, 100, 100), QStringLiteral("illeggibile.ac2"), &Importa::AggiungiContiEstratto);
    ASSERT_NE(finestra, nullptr);
    const QString estratto = ScriviEstratto("Date\tDescription\tAccountDebit\tAccountCredit\tAmount\n"
                   "20240302\tSale A\t1000\t3000\t10.00\n"
                   "20240305\tSale B\t1000\t3000\t20.00\n");
    ASSERT_FALSE(estratto.isEmpty());
    UsaDialoghiReali();
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const int prima = movimenti->GetRighe().Count();
    // The start and the end are tried separately, each with the whole import from the menu, and
    // SCOPED_TRACE names the field when a check fails.
    for (const char *campo : {"startDateEdit", "endDateEdit"}) {
        SCOPED_TRACE(campo);
        // The notices pile up from round to round, and the check below expects exactly one.
        dialoghi.avvisi.clear();
        QString mostrato;
        bool aperto = false;
        GuidaModale guida({[&](QWidget *d) {
                               Scegli(d, QStringLiteral("Transactions"), kTxt);
                               auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"));
                               nome->clear();
                               QTest::keyClicks(nome, estratto);
                               Ok(d);
                           },
                           [&](QWidget *d) {
                               // Leaving the field, then OK.
                               mostrato = dlgtest::DigitaEEsci(
                                   d->findChild<QLineEdit *>(QLatin1String(campo)), QStringLiteral("2032024"));
                               Ok(d);
                               // Noted right after OK. Still being visible is the sign that OK was
                               // refused; the variable starts as false, so a step that never ran
                               // fails the test as well.
                               aperto = d->isVisible();
                               // With OK refused the dialog is still running, and the menu command
                               // would not return; Cancel ends it.
                               QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                                                 Qt::LeftButton);
                           }});
        QMenu *menu = finestra->GetMenuAccount1();
        emit menu->aboutToShow();
        menu->actions().last()->trigger();
        EXPECT_EQ(guida.Eseguiti(), 2);
        EXPECT_EQ(mostrato, QStringLiteral("2032024"));
        EXPECT_TRUE(aperto);
        EXPECT_EQ(dialoghi.avvisi, QStringList{QStringLiteral("Invalid date: 2032024")});
        EXPECT_EQ(movimenti->GetRighe().Count(), prima) << amb.Messaggi().join('\n').toStdString();
    }
}

TEST_F(Importa, the_transactions_are_shown_at_the_first_new_row)
{
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const int prima = movimenti->GetRighe().Count();
    // Records the call like its base and then really adds two rows, so the window has something
    // new to move to. It returns true regardless of riesce.
    struct Aggiunge : ImportatoriProva
    {
        KorCartella *documento = nullptr;
        bool CD_ImportaMovimenti(ContBase *c, int s, const QString &f, bool u, bool a) override
        {
            ImportatoriProva::CD_ImportaMovimenti(c, s, f, u, a);
            for (int i = 0; i < 2; ++i)
                journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_MOVIMENTI,
                                                    journaltest::Campi{{1010, "20260105"}});
            return true;
        }
    } aggiunge;
    // The importer is handed the accounting and not the document, so the document that receives
    // the rows is set here, before the import starts.
    aggiunge.documento = cartella;
    IImportatoriConta::Set(&aggiunge);
    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QStringLiteral("Transactions"), kTxt);
        d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(QStringLiteral("t.txt"));
        Ok(d);
    }});
    finestra->ImportaFile();
    const TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->GetTabDati()->GetId(), ContBase::ID_TAB_MOVIMENTI);
    // Rows are counted from 0: with prima rows already there, the first new one has the index
    // prima, and the second new one is not the current row.
    EXPECT_EQ(pagina->GetPosizioneCorrente().first, prima);
    EXPECT_EQ(movimenti->GetRighe().Count(), prima + 2);
}

// The whole-file merge with the real importer: the rows it brings are
// recalculated and the Accounts page shows the new balances, also when the
// merge itself only marks the recalculation as pending (an account without
// a destination) and leaves it to the command.
TEST_F(Importa, a_whole_file_merge_ends_recalculated_and_the_accounts_show_the_balances)
{
    namespace K = CampiConti;
    namespace M = CampiMov;
    namespace MD = CampiMovDoppia;
    using journaltest::AmbienteFile;
    using journaltest::Campi;
    // Accepts the options of the whole-file import unchanged and counts how often it was asked, so
    // the test can tell that the merge passed through the dialog exactly once.
    struct Accetta : DialoghiContaNulli
    {
        int domande = 0;
        bool DlgImportaTuttoConverti(ContBase *, Param_ImportaTutto &, const QString &, const QString &,
                                     const KorPairModel *[4], QWidget *) override
        {
            ++domande;
            return true;
        }
    } accetta;
    IDialoghiConta::Set(&accetta);
    // The registered object is a local of this test and is withdrawn before it goes out of scope.
    const auto ripristina = qScopeGuard([] { IDialoghiConta::Set(nullptr); });
    IImportatoriConta::Set(nullptr);
    // The chart that source and destination share: group 1 sums account 1000 and group 4 sums
    // account 3000. The order of the rows is also the order in which the balances are compared at
    // the end.
    const std::vector<Campi> piano = {
        {{K::Group, "1"}, {K::Description, "Assets"}},
        {{K::Account, "1000"}, {K::BClass, "1"}, {K::Gr, "1"}},
        {{K::Account, "3000"}, {K::BClass, "4"}, {K::Gr, "4"}},
        {{K::Group, "4"}, {K::Description, "Income"}},
    };
    // Clears accounts and transactions before adding the chart, so that the rows found later come
    // from this test alone. The extra accounts are appended after the shared ones.
    auto conPiano = [&piano](KorCartella *d, const std::vector<Campi> &extra) {
        d->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
        d->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->RigheCancella(0, 0);
        for (const Campi &c : piano)
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, c);
        for (const Campi &c : extra)
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, c);
    };
    struct Caso
    {
        const char *nome;
        std::vector<Campi> contiSorgente; // beside the chart both files share
    };
    // In the second case the source has an account 9000 that the destination lacks, which brings
    // the merge to the other way of finishing. Both cases must end with the same figures on the
    // page.
    const Caso casi[] = {
        {"every account has a destination: the merge recalculates", {}},
        {"an account without destination: the merge leaves the recalculation pending",
         {{{K::Account, "9000"}, {K::BClass, "2"}, {K::Opening, "-5.00"}}}},
    };
    int n = 0;
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Removes the windows of the previous round. subWindowList() returns a list of its own, so
        // deleting the windows does not upset the loop.
        for (QMdiSubWindow *s : area.subWindowList())
            delete s;
        // Each round saves under a new name, conta0.ac2 and then conta1.ac2.
        const QString nome = QStringLiteral("conta%1.ac2").arg(n++);
        {
            // The source is built, saved and released before the destination is opened, so the
            // import has to read it from disk.
            KorCartella *sorgente = amb.Nuovo();
            ASSERT_NE(sorgente, nullptr);
            conPiano(sorgente, caso.contiSorgente);
            KDTabDati *conti = sorgente->GetDataUnit(ContBase::ID_TAB_CONTI);
            int riga = -1;
            ASSERT_TRUE(conti->TrovaRiga(K::Account, QStringLiteral("1000"), riga));
            // Opening balance and transaction are chosen so that both can be traced in the result:
            // 100.00 to begin with, then a sale of 30.00 from 3000 to 1000.
            conti->CampoDatiSet(riga, K::Opening, QStringLiteral("100.00"));
            AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI,
                                   {{M::Date, "20240110"}, {M::Description, "Sale"},
                                    {MD::AccountDebit, "1000"}, {MD::AccountCredit, "3000"},
                                    {MD::Amount, "30.00"}});
            AmbienteFile::App(sorgente)->Ricalcola();
            ASSERT_TRUE(sorgente->SalvaFile(Percorso(QStringLiteral("sorgente.ac2")), false, false));
            amb.mgr.RilasciaCartella(sorgente, false);
        }
        ContaBaseWindow *finestra =
            Apri(TipoFileApp(100, 100, 100), nome, [&](KorCartella *d) {
                // The destination starts with the same chart but no amounts, recalculated; the
                // figures shown later must therefore have come with the import.
                conPiano(d, {});
                AmbienteFile::App(d)->Ricalcola();
            });
        ASSERT_NE(finestra, nullptr);
        finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
        const int domande = accetta.domande;
        GuidaModale guida({[&](QWidget *d) {
            Scegli(d, QStringLiteral("File"), QStringLiteral("Accounting file ac2 with account numbers conversion"));
            d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(QStringLiteral("sorgente.ac2"));
            Ok(d);
        }});
        finestra->ImportaFile();
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(accetta.domande, domande + 1);
        // Also holds for the case where the merge itself only marks the recalculation: the command
        // has to carry it out before it returns.
        EXPECT_FALSE(Conta()->IsRicalcoloPendente());
        EXPECT_EQ(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().Count(), 1);

        // No target table: the Accounts page stays, and shows the merged figures.
        const TabDatiView *pagina = finestra->currentTabDatiView();
        ASSERT_NE(pagina, nullptr);
        ASSERT_EQ(pagina->GetTabDati()->GetId(), ContBase::ID_TAB_CONTI);
        const KorTableModel *modello = pagina->GetModello();
        int colonnaConto = -1, colonnaGruppo = -1, colonnaSaldo = -1;
        // Columns are found by their data field and not by position, since the page decides which
        // ones it shows and in what order. A column that is not shown stays at -1 and is caught by
        // the checks below.
        for (int c = 0; c < modello->columnCount(); ++c) {
            const int ncd = modello->GetColonna(c).GetNrCampoDati();
            if (ncd == K::Account)
                colonnaConto = c;
            else if (ncd == K::Group)
                colonnaGruppo = c;
            else if (ncd == K::Balance)
                colonnaSaldo = c;
        }
        ASSERT_GE(colonnaConto, 0);
        ASSERT_GE(colonnaGruppo, 0);
        ASSERT_GE(colonnaSaldo, 0);
        QStringList mostrati;
        for (int r = 0; r < modello->rowCount(); ++r) {
            // A row carries either an account or a group, so joining both texts gives the one that
            // is filled; rows with neither are skipped.
            const QString conto = modello->index(r, colonnaConto).data().toString()
                                  + modello->index(r, colonnaGruppo).data().toString();
            if (!conto.isEmpty())
                mostrati << conto + QLatin1Char('=') + modello->index(r, colonnaSaldo).data().toString();
        }
        // Account 1000 has 100.00 + 30.00 = 130.00 and account 3000 has -30.00, and each group
        // repeats the sum of its one account. The account 9000 of the second source does not
        // appear.
        EXPECT_EQ(mostrati, (QStringList{"1=130.00", "1000=130.00", "3000=-30.00", "4=-30.00"}))
            << mostrati.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(Importa, an_iso20022_archive_gives_its_xml_entry_through_a_temporary_file)
{
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    QFile xml(Percorso(QStringLiteral("ESTRATTO.XML")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<Document>camt</Document>");
    xml.close();
    QProcess tar;
    // tar runs in the test's folder, so the archive holds the entry under its bare name and not
    // with a path. The program must be available on the machine; if it cannot start, the wait
    // below fails.
    tar.setWorkingDirectory(m_file.percorso);
    tar.start(QStringLiteral("tar"), {QStringLiteral("-cf"), QStringLiteral("estratto.tar"), QStringLiteral("ESTRATTO.XML")});
    ASSERT_TRUE(tar.waitForFinished(10000));
    ASSERT_EQ(tar.exitCode(), 0);
    // Taken just before the import, as the reference for the check that no temporary file remains.
    const QStringList primi = KempFiles(Pr2AppTemp());

    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QStringLiteral("Transactions"), kIso);
        d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(QStringLiteral("estratto.tar"));
        Ok(d);
    }});
    finestra->ImportaFile();
    EXPECT_EQ(importatori.importatore, QStringLiteral("Movimenti7"));
    // The importer gets the unpacked entry and not the archive that was chosen. Its content was
    // recorded during the call, since the file no longer exists when the test reads it.
    EXPECT_TRUE(QFileInfo(importatori.file).fileName().startsWith(QLatin1String("kortemp")));
    EXPECT_EQ(importatori.contenuto, QStringLiteral("<Document>camt</Document>"));
    EXPECT_FALSE(QFileInfo::exists(importatori.file));
    EXPECT_EQ(KempFiles(Pr2AppTemp()), primi);
}

// Import apps.

struct CasoApp
{
    const char *nome;
    int output;
    bool riesce;
    // The output format decides the importer, so each case names the one it must reach.
    const char *importatore; // empty: nothing imported
};

class ImportaApp : public Importa, public ::testing::WithParamInterface<CasoApp>
{};

TEST_P(ImportaApp, the_output_arrives_from_a_utf8_temporary_file_removed_afterwards)
{
    const CasoApp &caso = GetParam();
    // The catalogue is filled and registered before the window runs the import, and copies its
    // settings into the filter when the app is started.
    CatalogoProva catalogo;
    FiltroImportaInfo app;
    app.id = QStringLiteral("app");
    app.descrizione = QStringLiteral("Bank app");
    app.nomeFile = QStringLiteral("app.js");
    app.task = 32;
    catalogo.filtri = {app};
    catalogo.output = caso.output;
    catalogo.riesce = caso.riesce;
    ICatalogoFiltriImporta::Set(&catalogo);
    importatori.riesce = false; // a failing importer still leaves no file behind
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    QFile ingresso(Percorso(QStringLiteral("estratto.csv")));
    ASSERT_TRUE(ingresso.open(QIODevice::WriteOnly));
    // Written with an ü and without touching the encoding box, so the text the app receives shows
    // that the bytes of the file were read as UTF-8.
    ingresso.write("Zürich;10\n");
    ingresso.close();
    const QString temp = Pr2AppTemp();
    const QStringList primi = KempFiles(temp);

    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QStringLiteral("Transactions"), QStringLiteral("Bank app"));
        d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(QStringLiteral("estratto.csv"));
        Ok(d);
    }});
    // A failing app opens a second modal window after the import dialog, which needs a step of its
    // own; without it the command would wait there. This is why the failing case counts two steps.
    if (!caso.riesce)
        guida.Aggiungi(GuidaModale::Accetta()); // the app's error box
    finestra->ImportaFile();
    EXPECT_EQ(catalogo.esecuzioni, 1);
    EXPECT_EQ(catalogo.ricevuto, QStringLiteral("Zürich;10\n"));
    EXPECT_EQ(importatori.importatore, QLatin1String(caso.importatore));
    if (*caso.importatore) {
        EXPECT_TRUE(importatori.esisteDurante);
        EXPECT_TRUE(QFileInfo(importatori.file).fileName().startsWith(QLatin1String("kortemp")));
        // The temporary file is passed on as UTF-8 and as a file, not as clipboard, whatever the
        // user had chosen for the app's input.
        EXPECT_TRUE(importatori.utf8);
        EXPECT_FALSE(importatori.appunti);
        EXPECT_EQ(importatori.contenuto, catalogo.testo);
        EXPECT_FALSE(QFileInfo::exists(importatori.file));
    } else {
        EXPECT_EQ(guida.Eseguiti(), 2);
    }
    EXPECT_EQ(KempFiles(temp), primi);
}

// Simple transactions go to source 5 and a table with headers to source 4, the same sources that
// the two text entries of the dialog use. The failing app gives output as well, yet reaches no
// importer.
const CasoApp kApp[] = {
    {"simple_transactions", IFiltroImporta::OutputMovimentiSemplici, true, "Movimenti5"},
    {"table_with_headers", IFiltroImporta::OutputTabella, true, "Movimenti4"},
    {"failing_app", IFiltroImporta::OutputMovimentiSemplici, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Casi, ImportaApp, ::testing::ValuesIn(kApp),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Importa, a_document_app_gets_the_file_opened_and_released_also_when_it_fails)
{
    CatalogoProva catalogo;
    FiltroImportaInfo app;
    app.id = QStringLiteral("app");
    app.descrizione = QStringLiteral("Document app");
    app.nomeFile = QStringLiteral("app.js");
    app.task = 32;
    // The entry in the list and the app that is run each state their input format; both are set to
    // the accounting file so that they agree.
    app.formatoInput = QStringLiteral("ac2");
    catalogo.filtri = {app};
    catalogo.input = IFiltroImporta::InputAc2;
    catalogo.riesce = false;
    ICatalogoFiltriImporta::Set(&catalogo);
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    KorCartella *altro = amb.Nuovo(TipoFileApp(100, 100, 100));
    ASSERT_TRUE(altro->SalvaFile(Percorso(QStringLiteral("altro.ac2")), false, false));
    amb.mgr.RilasciaCartella(altro, false);
    // Counted after the other document has been released and before the import, so the app's input
    // document must be closed again for the number to match.
    const int aperti = amb.mgr.GetNumeroCartelle();

    GuidaModale guida({[&](QWidget *d) {
                           Scegli(d, QStringLiteral("Transactions"), QStringLiteral("Document app"));
                           d->findChild<QLineEdit *>(QStringLiteral("fileNameLineEdit"))->setText(QStringLiteral("altro.ac2"));
                           Ok(d);
                       },
                       GuidaModale::Accetta()});
    finestra->ImportaFile();
    EXPECT_EQ(catalogo.esecuzioni, 1);
    // The name was recorded while the app ran, because the document itself is released when the
    // command is over.
    EXPECT_EQ(QFileInfo(catalogo.documento).fileName(), QStringLiteral("altro.ac2"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    EXPECT_TRUE(importatori.importatore.isEmpty());
}

TEST_F(Importa, an_app_reading_an_html_only_clipboard_gets_the_html)
{
    CatalogoProva catalogo;
    FiltroImportaInfo app;
    app.id = QStringLiteral("app");
    app.descrizione = QStringLiteral("Clipboard app");
    app.nomeFile = QStringLiteral("app.js");
    app.task = 32;
    catalogo.filtri = {app};
    catalogo.testo.clear(); // no output: nothing imported
    ICatalogoFiltriImporta::Set(&catalogo);
    ContaBaseWindow *finestra = Apri(TipoFileApp(100, 100, 100));
    ASSERT_NE(finestra, nullptr);
    // The clipboard takes ownership of this object, so it is not deleted here. Only the HTML form
    // is set; no plain text accompanies it.
    auto *dati = new QMimeData;
    dati->setHtml(QStringLiteral("<table><tr><td>1</td></tr></table>"));
    QApplication::clipboard()->setMimeData(dati);
    GuidaModale guida({[&](QWidget *d) {
        Scegli(d, QStringLiteral("Transactions"), QStringLiteral("Clipboard app"));
        d->findChild<QCheckBox *>(QStringLiteral("useClipboardCheckBox"))->setChecked(true);
        Ok(d);
    }});
    finestra->ImportaFile();
    EXPECT_EQ(catalogo.esecuzioni, 1);
    EXPECT_EQ(catalogo.ricevuto, QStringLiteral("<table><tr><td>1</td></tr></table>"));
    // The app ran but its output was empty, so no importer was called.
    EXPECT_TRUE(importatori.importatore.isEmpty());
}

// The transactions options.

QStringList Elementi(QComboBox *combo)
{
    // Gives the texts in list order, blank entries included, so a test can see where the empty
    // choice stands.
    QStringList testi;
    for (int i = 0; i < combo->count(); ++i)
        testi << combo->itemText(i);
    return testi;
}

TEST_F(Importa, transactions_options_hide_grouping_propose_a_first_number_and_keep_lower_case_ids)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100), QStringLiteral("minuscolo.ac2"), [](KorCartella *d) {
                  // The flag is set before the accounts are added and saved with the document; it
                  // is checked again after reading, because the rest of the test depends on its
                  // having been kept.
                  qobject_cast<ContBase *>(d->GetApplicazione())->datiBaseConta.conContiMinuscolo = true;
                  journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                                      journaltest::Campi{{1011, "acc1"}, {1013, "Bank"}});
                  journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                                      journaltest::Campi{{1011, "acc2"}, {1013, "Cash"}});
              }),
              nullptr);
    ASSERT_TRUE(Conta()->GetDatiBaseConta().conContiMinuscolo);
    DialoghiContaFinestra reali;
    ImportaMov_Parametri parametri;
    parametri.csNomeFile = QStringLiteral("/banca/estratto.txt");
    parametri.nrRighe = 12;
    // The second of the two accounts is preset, so a preselected index of 1 proves that the value
    // was looked up and is not just the first entry.
    parametri.csContoDestinazione = QStringLiteral("acc2");
    parametri.raggruppaPerFattura = true; // remembered, but no row has an invoice number
    parametri.csContoArrotondamento = QStringLiteral("acc1");
    parametri.csDataInizio = QStringLiteral("20260101");
    parametri.csDataFine = QStringLiteral("20260331");
    QStringList documenti;
    GuidaModale guida({[&](QWidget *d) {
        EXPECT_FALSE(d->findChild<QGroupBox *>(QStringLiteral("groupByInvoiceGroupBox"))->isVisible());
        EXPECT_FALSE(d->findChild<QCheckBox *>(QStringLiteral("excludeCopiesCheckBox"))->isEnabled());
        EXPECT_FALSE(d->findChild<QCheckBox *>(QStringLiteral("autocompleteContraAccountCheckBox"))->isVisible());
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("numRowLabel_2"))->text(), QStringLiteral("12"));
        auto *numeri = d->findChild<QComboBox *>(QStringLiteral("startDocComboBox"));
        documenti = Elementi(numeri);
        EXPECT_EQ(numeri->currentText(), QStringLiteral("1"));
        // From 1 January to 31 March the period is recognised as a named one, and the box shows
        // the quarter instead of separate dates.
        EXPECT_EQ(d->findChild<QComboBox *>(QStringLiteral("periodMonthComboBox"))->currentText(),
                  QStringLiteral("1. Quarter"));
        auto *conti = d->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"));
        EXPECT_EQ(conti->currentIndex(), 1);
        conti->setCurrentIndex(0);
        Ok(d);
    }});
    // With these flags the destination account is chosen here, grouping is hidden and excluding
    // copies is disabled. The next test passes the opposite flags and finds the opposite.
    ASSERT_TRUE(reali.ImportaMovimenti(Conta(), parametri, true, false, false, &area));
    EXPECT_EQ(documenti, (QStringList{"1", ""}));
    // Stays in lower case because the document allows lower-case accounts. In the cash book test
    // below, without that flag being set, "ab1" comes back as "AB1".
    EXPECT_EQ(parametri.csContoDestinazione, QStringLiteral("acc1"));
    EXPECT_EQ(parametri.csNumeroDocIniziale, QStringLiteral("1"));
    // The grouping was asked for in the parameters, but its box was hidden, so OK turns it off and
    // empties the rounding account with it; a remembered option cannot act unseen.
    EXPECT_FALSE(parametri.raggruppaPerFattura);
    EXPECT_TRUE(parametri.csContoArrotondamento.isEmpty());
    EXPECT_EQ(parametri.csDataInizio, QStringLiteral("20260101"));
    EXPECT_EQ(parametri.csDataFine, QStringLiteral("20260331"));
}

TEST_F(Importa, transactions_options_with_invoices_read_the_grouping_and_cancel_changes_nothing)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100), QStringLiteral("fatture.ac2"), [](KorCartella *d) {
                  journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                                      journaltest::Campi{{1011, "1000"}, {1013, "Bank"}});
                  journaltest::AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI,
                                                      journaltest::Campi{{1011, "6900"}, {1013, "Rounding"}});
              }),
              nullptr);
    DialoghiContaFinestra reali;
    ImportaMov_Parametri parametri;
    parametri.csContoArrotondamento = QStringLiteral("6900");
    GuidaModale guida({[&](QWidget *d) {
                           auto *gruppo = d->findChild<QGroupBox *>(QStringLiteral("groupByInvoiceGroupBox"));
                           EXPECT_TRUE(gruppo->isVisible());
                           EXPECT_TRUE(d->findChild<QCheckBox *>(QStringLiteral("excludeCopiesCheckBox"))->isEnabled());
                           EXPECT_FALSE(d->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"))->isVisible());
                           auto *arrotonda = d->findChild<QComboBox *>(QStringLiteral("roundAccountCombobox"));
                           EXPECT_FALSE(arrotonda->isEnabled());
                           // The point near the top left corner lies on the check mark in the
                           // group box's title. Ticking it enables the fields inside, among them
                           // the rounding account that was disabled a moment before.
                           QTest::mouseClick(gruppo, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
                           EXPECT_TRUE(gruppo->isChecked());
                           EXPECT_TRUE(arrotonda->isEnabled());
                           EXPECT_EQ(arrotonda->currentText().left(4), QStringLiteral("6900")) << Elementi(arrotonda).join("|").toStdString() << arrotonda->currentIndex();
                           // One click turns the sorting off, as the check after OK shows; the new
                           // parameters must therefore begin with it on.
                           QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("sortByDateCheckBox")),
                                             Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
                           Ok(d);
                       },
                       GuidaModale::Rifiuta()});
    ASSERT_TRUE(reali.ImportaMovimenti(Conta(), parametri, false, true, true, &area));
    EXPECT_TRUE(parametri.raggruppaPerFattura);
    EXPECT_EQ(parametri.csContoArrotondamento, QStringLiteral("6900"));
    EXPECT_FALSE(parametri.ordinaPerData);
    // A copy from before the refused dialog, so the comparison covers exactly what that second
    // call could have changed.
    const ImportaMov_Parametri prima = parametri;
    EXPECT_FALSE(reali.ImportaMovimenti(Conta(), parametri, false, true, true, &area));
    EXPECT_EQ(parametri.raggruppaPerFattura, prima.raggruppaPerFattura);
    EXPECT_EQ(parametri.ordinaPerData, prima.ordinaPerData);
}

// The cash-book take-over options.

struct CasoCassa
{
    const char *nome;
    int raggruppamento;
    // The object name of the radio button that must be on for the given grouping value.
    const char *scelto;
    bool perContoAbilitato;
};

class ImportaCassa : public Importa, public ::testing::WithParamInterface<CasoCassa>
{};

TEST_P(ImportaCassa, the_grouping_shows_its_button_and_keeps_its_value)
{
    const CasoCassa &caso = GetParam();
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    DialoghiContaFinestra reali;
    CD_RiprendiCassa_Parametri parametri;
    // Only the proposed dates are set. After OK the actual period holds the same two dates, which
    // shows that the proposal was taken over into the result.
    parametri.csDataInizioProposta = QStringLiteral("20260105");
    parametri.csDataFineProposta = QStringLiteral("20261120");
    parametri.raggruppamento = caso.raggruppamento;
    parametri.registrazionePerConto = true;
    parametri.csContoDestinazione = QStringLiteral("1000");
    KorPairModel conti;
    // Each pair has a key and a visible text: the box shows "1000 Bank", while the parameters
    // carry the plain key "1000".
    conti.korAddPair(QStringLiteral("1000"), QStringLiteral("1000 Bank"));
    conti.korAddPair(QStringLiteral("ab1"), QStringLiteral("ab1 Cash"));
    KorPairModel documenti;
    documenti.korAddKey(QString());
    documenti.korAddKey(QStringLiteral("7"));
    GuidaModale guida({[&](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Import cash/bank transactions"));
        EXPECT_TRUE(d->findChild<QRadioButton *>(QLatin1String(caso.scelto))->isChecked());
        auto *perConto = d->findChild<QCheckBox *>(QStringLiteral("oneTransactionPerAccountCheckBox"));
        EXPECT_EQ(perConto->isEnabled(), caso.perContoAbilitato);
        EXPECT_TRUE(perConto->isChecked());
        EXPECT_EQ(d->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"))->currentText(),
                  QStringLiteral("1000 Bank"));
        Ok(d);
    }});
    ASSERT_TRUE(reali.DlgDoppiaRiprendiCassa(Conta(), parametri, conti, documenti, &area));
    // No radio button was clicked, so the value comes back unchanged. This includes 7, which shows
    // the button for no grouping but is not replaced by 0.
    EXPECT_EQ(parametri.raggruppamento, caso.raggruppamento);
    // The option keeps its value even where its box is disabled, so switching the grouping off and
    // on again does not lose it.
    EXPECT_TRUE(parametri.registrazionePerConto);
    EXPECT_EQ(parametri.csDataInizio, QStringLiteral("20260105"));
    EXPECT_EQ(parametri.csDataFine, QStringLiteral("20261120"));
    EXPECT_EQ(parametri.csContoDestinazione, QStringLiteral("1000"));
    EXPECT_TRUE(parametri.csNumeroDocIniziale.isEmpty());
}

// The values 0 and 7 share the button for no grouping, where one transaction per account cannot be
// chosen; the other two values enable that box.
const CasoCassa kRaggruppamenti[] = {
    {"monthly", 1, "groupByMonthRadioButton", true},
    {"by_semester", 6, "groupBySemesterRadioButton", true},
    {"none", 0, "groupNoneButton", false},
    {"unknown_seven", 7, "groupNoneButton", false},
};

INSTANTIATE_TEST_SUITE_P(Raggruppamenti, ImportaCassa, ::testing::ValuesIn(kRaggruppamenti),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Importa, cash_book_take_over_clicks_no_grouping_and_upper_cases_the_account)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    DialoghiContaFinestra reali;
    CD_RiprendiCassa_Parametri parametri;
    // Starts from a grouping other than none, so the 0 after OK must come from the click.
    parametri.raggruppamento = 3;
    parametri.registrazionePerConto = true;
    KorPairModel conti;
    conti.korAddPair(QStringLiteral("ab1"), QStringLiteral("ab1 Cash"));
    KorPairModel documenti;
    documenti.korAddKey(QStringLiteral("12"));
    GuidaModale guida({[&](QWidget *d) {
        auto *conto = d->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"));
        // The model holds one account, yet the list begins with an empty choice; the account is
        // therefore at index 1.
        EXPECT_EQ(conto->currentIndex(), 0) << "the empty choice";
        conto->setCurrentIndex(1);
        auto *nessuno = d->findChild<QRadioButton *>(QStringLiteral("groupNoneButton"));
        QTest::mouseClick(nessuno, Qt::LeftButton, Qt::NoModifier, QPoint(6, nessuno->height() / 2));
        auto *perConto = d->findChild<QCheckBox *>(QStringLiteral("oneTransactionPerAccountCheckBox"));
        EXPECT_FALSE(perConto->isEnabled());
        EXPECT_TRUE(perConto->isChecked());
        Ok(d);
    }});
    ASSERT_TRUE(reali.DlgDoppiaRiprendiCassa(Conta(), parametri, conti, documenti, &area));
    EXPECT_EQ(parametri.raggruppamento, 0);
    EXPECT_TRUE(parametri.registrazionePerConto);
    // The key was given as "ab1"; the account is returned in upper case.
    EXPECT_EQ(parametri.csContoDestinazione, QStringLiteral("AB1"));
    // Just one number is offered, with no blank entry, so it is selected from the start and
    // returned without being touched.
    EXPECT_EQ(parametri.csNumeroDocIniziale, QStringLiteral("12"));
}

// A typed date that does not read is told on OK and the dialog stays open: an
// emptied date would drop that side of the period and take over every row.
TEST_F(Importa, cash_book_take_over_refuses_an_unreadable_typed_date_and_keeps_the_period)
{
    ASSERT_NE(Apri(TipoFileApp(100, 100, 100)), nullptr);
    DialoghiContaFinestra reali;
    KorPairModel conti;
    conti.korAddPair(QStringLiteral("1000"), QStringLiteral("1000 Bank"));
    KorPairModel documenti;
    documenti.korAddKey(QString());
    for (const char *campo : {"startDateEdit", "endDateEdit"}) {
        SCOPED_TRACE(campo);
        // New parameters for each field, so that a value changed in the first round cannot hide or
        // cause a failure in the second.
        CD_RiprendiCassa_Parametri parametri;
        parametri.csDataInizio = QStringLiteral("20260105");
        parametri.csDataFine = QStringLiteral("20261120");
        dialoghi.avvisi.clear();
        QString mostrato;
        bool aperto = false;
        GuidaModale guida({[&](QWidget *d) {
            mostrato = dlgtest::DigitaEEsci(d->findChild<QLineEdit *>(QLatin1String(campo)),
                                            QStringLiteral("2032024"));
            Ok(d);
            aperto = d->isVisible();
            QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        }});
        // False because Cancel ended the dialog; OK alone had left it open.
        EXPECT_FALSE(reali.DlgDoppiaRiprendiCassa(Conta(), parametri, conti, documenti, &area));
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(mostrato, QStringLiteral("2032024"));
        EXPECT_TRUE(aperto);
        EXPECT_EQ(dialoghi.avvisi, QStringList{QStringLiteral("Invalid date: 2032024")});
        // Both ends of the period are checked in each round: the date that was not typed over must
        // stay as well as the one that was.
        EXPECT_EQ(parametri.csDataInizio, QStringLiteral("20260105"));
        EXPECT_EQ(parametri.csDataFine, QStringLiteral("20261120"));
    }
}

} // namespace
