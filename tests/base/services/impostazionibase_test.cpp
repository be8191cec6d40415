/*
 * Checks how ImpostazioniBase loads, limits, saves and resets the program settings, and how it
 * keeps its file lists. The fixture gives each test a temporary folder for INI files and sets the
 * application version, which is the first part of the stored key names. Most tests follow one
 * path: put values in a store, call LeggiImpostazioni, look at the fields or save them to a store
 * and inspect the keys. Saving leaves out many values that equal their default, so the presence of
 * a key matters as much as its content. The list tests also count the change signal, and the
 * remaining ones cover group names, font zoom and file extensions.
 */
#include "base/services/impostazionibase.h"

#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "tests/support/casename.h"

namespace {

// An INI store of its own per test, below the test temp folder.
class ImpostazioniStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's groups name its generation; ProgramVersionStarted
        // still holds the full version.
        QCoreApplication::setApplicationVersion(QStringLiteral("8.0"));
        m_dir = std::make_unique<QTemporaryDir>(TestEnvironment::TempFolder()
                                                + QStringLiteral("/impostazioni-XXXXXX"));
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(m_dir->isValid());
    }

    // The same name within a test leads to the same file, different names to separate ones. The
    // caller owns the returned object, and its destructor writes pending changes to disk.
    std::unique_ptr<QSettings> Store(const char *nome)
    {
        return std::make_unique<QSettings>(m_dir->filePath(QLatin1String(nome)),
                                           QSettings::IniFormat);
    }

    // Gives the full key, such as "8.0/General/Zoom" under the version set in SetUp. It must be
    // called with no group open on the store, because QSettings would put the open group in front
    // of it.
    static QString Generale(const char *chiave)
    {
        return ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GENERALE)
               + QLatin1Char('/') + QLatin1String(chiave);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

struct ValoreCase
{
    const char *chiave;
    // With a default value the key would be missing from the second store and the comparison would
    // fail.
    QVariant valore; // Not the default, so it is written back.
};

class ImpostazioniRoundTrip : public ImpostazioniStore,
                              public ::testing::WithParamInterface<ValoreCase>
{};

TEST_P(ImpostazioniRoundTrip, StoredValueReadsAndWritesBack)
{
    const ValoreCase &c = GetParam();
    auto origine = Store("origine.ini");
    origine->setValue(Generale(c.chiave), c.valore);
    ImpostazioniBase impostazioni;
    impostazioni.LeggiImpostazioni(*origine);

    // A second, empty file is used so that the value found there can only have passed through the
    // object's fields, not been left over from the input.
    auto destinazione = Store("destinazione.ini");
    impostazioni.SalvaImpostazioni(*destinazione);
    // Compared as text, so the variant type plays no part: the number 4 and the text "4" are equal
    // here.
    EXPECT_EQ(destinazione->value(Generale(c.chiave)).toString(), c.valore.toString()) << c.chiave;
}

// The row for LimitSmartFill exceeds 32 bits and so catches a narrowing on the way in or out. A
// new persistent setting in the general group needs a row here, with a value unlike its default.
const ValoreCase kValori[] = {
    {"OpenFileLastDirectory", QStringLiteral("/data/files")},
    {"FontName", QStringLiteral("DejaVu Sans")},
    {"CountryExamples", QStringLiteral("ch")},
    {"DecimalAmount", 4},
    {"DecimalAmountCurrency", 0},
    {"Round05Up", 1},
    {"LangProgram", QStringLiteral("de_CH")},
    {"LangNewFile", QStringLiteral("it_CH")},
    {"CountryNewFile", 756},
    {"NewFilesWithAddressInTabAccounts", false},
    {"NewFilesWithCostCenters", false},
    {"NewFilesWithCurrency2", true},
    {"MaxUndo", 5},
    {"CreateBackup", false},
    {"SaveAutomatically", false},
    {"SaveInterval", 3},
    {"Zoom", 150},
    {"SumSelection", false},
    {"NextCellOnEnter", true},
    {"EditWithSingleClick", true},
    {"LimitSmartFill", qint64(5000000000LL)},
    {"AutoCompleteEdit", false},
    {"PrintAllBW", true},
    {"RecentUsedFileList", false},
    {"CaretAlwaysOn", true},
    {"SmartListEnabled", false},
    {"LastNotifiedAppVersion", QStringLiteral("8.0.6/8.0.7")},
    {"DateLastChannelsUpdate", QStringLiteral("20261201")},
    {"DateLastVersionUpdate", QStringLiteral("20261202")},
    {"DateLastAdsUpdate", QStringLiteral("20261203")},
    {"DateLastFiltersUpdate", QStringLiteral("20261204")},
    {"CheckForProgramUpdate", false},
    {"StartWebServer", true},
    {"NetworkAgreementVersion", QStringLiteral("2")},
    {"DownloadNews", false},
    {"AllowThirdPartiesExternalTools", true},
    {"StartPageSettings", QStringLiteral("layout")},
    {"ShowNegativeNumbersInRed", false},
    {"ScriptExecutedLast", QStringLiteral("/data/script.js")},
    {"EnableScreenshot", true},
    {"PdfEmbedExternalFonts", false},
    {"PdfEnableExternalFonts", false},
    {"PdfOwnerPassword", QStringLiteral("qwerty")},
    {"EnableDeveloperOptions", true},
    {"SecureFileExt", QStringLiteral("pdf txt")},
    {"MainWindow", QStringLiteral("1 10 20 809 619 300 500")},
    {"PreviewWindow", QStringLiteral("geometry-1")},
    {"TextViewerWindow", QStringLiteral("geometry-2")},
    {"FindAndReplaceWindow", QStringLiteral("geometry-3")},
    {"HtmlEditorWindow", QStringLiteral("geometry-4")},
    {"PortalSite", QStringLiteral("http://127.0.0.1:8080")},
};
INSTANTIATE_TEST_SUITE_P(Chiavi, ImpostazioniRoundTrip, ::testing::ValuesIn(kValori),
                         korvel::NomiCasi(&ValoreCase::chiave));

TEST_F(ImpostazioniStore, DefaultsAfterConstruction)
{
    const ImpostazioniBase i;
    EXPECT_EQ(i.MaxUndo, 20);
    EXPECT_TRUE(i.SaveAutomatically);
    EXPECT_EQ(i.SaveInterval, 10);
    EXPECT_TRUE(i.CreateBackup);
    // Compared with the other field and not with a number: the currency decimals start out equal
    // to the amount decimals.
    EXPECT_EQ(i.DecimalAmountCurrency, i.DecimalAmount);
    EXPECT_EQ(i.Round05Up, 3);
    EXPECT_EQ(i.CountryNewFile, 0);
    EXPECT_TRUE(i.NewFilesWithAddressInTabAccounts);
    EXPECT_TRUE(i.NewFilesWithCostCenters);
    EXPECT_FALSE(i.NewFilesWithCurrency2);
    EXPECT_EQ(i.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(i.Zoom, 100);
    EXPECT_TRUE(i.ShowNegativeNumbersInRed);
    EXPECT_FALSE(i.EnableDeveloperOptions);
    EXPECT_EQ(i.SecureFileExt, QStringLiteral("html pdf txt gif jpg png docx"));
    EXPECT_EQ(i.LangNewFile, QLocale());
    // The numbers are the maximised flag, then left, top, right and bottom. Right and bottom are
    // inclusive as in QRect: 100 to 899 is 800 wide, 100 to 649 is 550 high.
    EXPECT_EQ(i.GetTestoMainWindow(), QStringLiteral("0 100 100 899 649"));
    for (int lista = 0; lista < ImpostazioniBase::NUMERO_LISTE; ++lista)
        EXPECT_TRUE(i.GetListaFile(lista).isEmpty());
}

TEST_F(ImpostazioniStore, FirstStartReadsDefaultsAndStoresOnlyWhatMustBeWritten)
{
    auto vuoto = Store("vuoto.ini");
    ImpostazioniBase i;
    i.LeggiImpostazioni(*vuoto);
    EXPECT_EQ(i.MaxUndo, 20);
    // The folder is filled in by the load when the store has no entry for it.
    EXPECT_EQ(i.OpenFileLastDirectory,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    auto scritto = Store("scritto.ini");
    i.SalvaImpostazioni(*scritto);
    // Opening the group makes childKeys return bare names without the version and group in front.
    scritto->beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GENERALE));
    QStringList chiavi = scritto->childKeys();
    chiavi.sort();
    // SecureFileExt is in the list although its value is still the default, so it is exempt from
    // the rule that default values are not stored. The names are in sorted order to match the
    // sorted keys; a setting that is newly written on first start must be added at its sorted
    // place.
    const QStringList attese{QStringLiteral("DateLastRun"),
                             QStringLiteral("FindAndReplaceWindow"),
                             QStringLiteral("HtmlEditorWindow"),
                             QStringLiteral("MainWindow"),
                             QStringLiteral("OpenFileLastDirectory"),
                             QStringLiteral("PreviewWindow"),
                             QStringLiteral("ProgramVersionStarted"),
                             QStringLiteral("SecureFileExt"),
                             QStringLiteral("TextViewerWindow"),
                             QStringLiteral("Workplace")};
    EXPECT_EQ(chiavi, attese);
    // The full version is expected even though the application version was set to the shorter
    // "8.0", so this value does not come from the text used for the group names.
    EXPECT_EQ(scritto->value(QStringLiteral("ProgramVersionStarted")).toString(),
              QStringLiteral("8.0.7"));
}

TEST_F(ImpostazioniStore, StoredColoursThatNameNoColourAreSkipped)
{
    auto store = Store("colori-letti.ini");
    store->setValue(Generale("CustomColors"),
                    QStringList{QStringLiteral("#102030"),
                                QStringLiteral("not a colour"),
                                QString(),
                                QStringLiteral("#a0b0c0")});
    ImpostazioniBase i;
    i.LeggiImpostazioni(*store);
    // The two entries that name no colour drop out and the others close up in their old order,
    // which leaves two of the four.
    EXPECT_EQ(i.CustomColors, (QStringList{QStringLiteral("#102030"), QStringLiteral("#a0b0c0")}));
}

TEST_F(ImpostazioniStore, EmptyColourListIsLeftOutNotWrittenInvalid)
{
    auto store = Store("colori.ini");
    ImpostazioniBase i;
    i.CustomColors = QStringList{QStringLiteral("#102030")};
    i.SalvaImpostazioni(*store);
    // The first save puts the key in place, so that the second one has to remove it and not merely
    // refrain from writing it.
    EXPECT_EQ(store->value(Generale("CustomColors")).toStringList(), i.CustomColors);

    i.CustomColors.clear();
    i.SalvaImpostazioni(*store);
    // QSettings holds changes in memory; without this the file read below could still have the
    // earlier content.
    store->sync();
    EXPECT_FALSE(store->contains(Generale("CustomColors")));
    QFile file(store->fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // QSettings writes an empty string list as an invalid variant, and the file must hold no trace
    // of that.
    EXPECT_FALSE(file.readAll().contains("@Invalid"));
}

TEST_F(ImpostazioniStore, SavingRemovesKeysBackAtTheirDefault)
{
    auto store = Store("store.ini");
    store->setValue(Generale("FontName"), QStringLiteral("Courier"));
    ImpostazioniBase i;
    i.LeggiImpostazioni(*store);
    // The field goes back to its default after the load, so the old "Courier" must be deleted from
    // the store. If it stayed, the next start would load it again.
    i.FontName = QStringLiteral("Arial");
    i.SalvaImpostazioni(*store);
    EXPECT_FALSE(store->contains(Generale("FontName")));
}

struct LimiteCase
{
    const char *chiave;
    qint64 memorizzato;
    qint64 atteso;
};
class ImpostazioniLimiti : public ImpostazioniStore,
                           public ::testing::WithParamInterface<LimiteCase>
{};

TEST_P(ImpostazioniLimiti, ValueOutsideItsRangeIsClamped)
{
    const LimiteCase &c = GetParam();
    auto store = Store("limiti.ini");
    store->setValue(Generale(c.chiave), c.memorizzato);
    ImpostazioniBase i;
    i.LeggiImpostazioni(*store);
    // Maps the key in the table to the field it was loaded into. A row for a further key needs an
    // entry here too.
    const QHash<QString, qint64> letti{
        {QStringLiteral("MaxUndo"), i.MaxUndo},
        {QStringLiteral("Round05Up"), i.Round05Up},
        {QStringLiteral("Zoom"), i.Zoom},
        {QStringLiteral("SaveInterval"), i.SaveInterval},
        {QStringLiteral("LimitSmartFill"), i.LimitSmartFill},
        {QStringLiteral("DecimalAmount"), i.DecimalAmount},
        {QStringLiteral("DecimalAmountCurrency"), i.DecimalAmountCurrency},
        {QStringLiteral("CountryNewFile"), i.CountryNewFile},
    };
    // QHash::value returns 0 for an absent key, which would let rows that expect 0 pass without
    // testing anything.
    ASSERT_TRUE(letti.contains(QLatin1String(c.chiave)));
    EXPECT_EQ(letti.value(QLatin1String(c.chiave)), c.atteso) << c.chiave << " " << c.memorizzato;
}

// The rows sit on and beyond the limits: 45 undo steps become 30, a zoom of 0 becomes 20 and one
// of 10000 becomes 400. SaveInterval differs at its lower end: 0 and -5 give the default 10, not
// the nearest allowed value, while 1 is kept and 5000 is cut to 1440. LimitSmartFill and
// CountryNewFile are tested only for negative input, which becomes 0.
const LimiteCase kLimiti[] = {
    {"MaxUndo", 45, 30},
    {"MaxUndo", -3, 0},
    {"MaxUndo", 0, 0},
    {"MaxUndo", 30, 30},
    {"Round05Up", 7, 3},
    {"Round05Up", -1, 0},
    {"Zoom", 0, 20},
    {"Zoom", 10000, 400},
    {"Zoom", 150, 150},
    {"SaveInterval", -5, 10},
    {"SaveInterval", 0, 10},
    {"SaveInterval", 1, 1},
    {"SaveInterval", 5000, 1440},
    {"LimitSmartFill", -7, 0},
    {"LimitSmartFill", 5000000000LL, 5000000000LL},
    {"DecimalAmount", 99, 33},
    {"DecimalAmount", -1, 0},
    {"DecimalAmountCurrency", 99, 33},
    {"CountryNewFile", -4, 0},
    {"CountryNewFile", 41, 41},
};
INSTANTIATE_TEST_SUITE_P(Intervalli, ImpostazioniLimiti, ::testing::ValuesIn(kLimiti),
                         korvel::NomiCasi(&LimiteCase::chiave));

TEST_F(ImpostazioniStore, MainWindowTextParsesWithMissingNumbersAsZero)
{
    ImpostazioniBase i;
    // Five numbers where seven are possible: the two splitter sizes are absent. Right 809 and
    // bottom 619 are inclusive, so the width is 809 - 10 + 1 = 800 and the height 619 - 20 + 1 =
    // 600.
    i.SetTestoMainWindow(QStringLiteral("1 10 20 809 619"));
    EXPECT_TRUE(i.MainWindowMassimizzata);
    EXPECT_EQ(i.MainWindowRect, QRect(10, 20, 800, 600));
    EXPECT_EQ(i.MainWindowSplitter, (QVector<int>{0, 0}));
}

TEST_F(ImpostazioniStore, ImpostaDefaultKeepsLanguagesDatesAndLists)
{
    ImpostazioniBase i;
    i.MaxUndo = 3;
    i.FontName = QStringLiteral("Courier");
    i.LangProgram = QLocale(QStringLiteral("de_CH"));
    i.DateLastRun = QStringLiteral("20260101");
    i.PdfEnableExternalFonts = false;
    i.AggiungiFileLista(ImpostazioniBase::LISTA_RECENTI, QStringLiteral("/a/b.ac2"));
    // Resets only part of the object. The undo limit and the font return to their defaults, while
    // the program language, the date of the last run, the switch for external PDF fonts and the
    // file lists keep what was set above.
    i.ImpostaDefault();
    EXPECT_EQ(i.MaxUndo, 20);
    EXPECT_EQ(i.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(i.LangProgram, QLocale(QStringLiteral("de_CH")));
    EXPECT_EQ(i.DateLastRun, QStringLiteral("20260101"));
    EXPECT_FALSE(i.PdfEnableExternalFonts);
    EXPECT_EQ(i.GetListaFile(ImpostazioniBase::LISTA_RECENTI).size(), 1);
}

TEST_F(ImpostazioniStore, WorkplaceReferenceIsRenewedWhenForeign)
{
    const QString nuovo = ImpostazioniBase::CreaWorkplaceRef();
    EXPECT_EQ(nuovo.size(), 16);
    EXPECT_TRUE(ImpostazioniBase::WorkplaceRefValid(nuovo));
    EXPECT_FALSE(ImpostazioniBase::WorkplaceRefValid(QString()));

    auto store = Store("workplace.ini");
    // This text has the right length of 16 characters and is still replaced on loading, so length
    // alone does not make a reference valid.
    store->setValue(Generale("Workplace"), QStringLiteral("AAAAAAAAAAZZZZZZ"));
    ImpostazioniBase i;
    i.LeggiImpostazioni(*store);
    EXPECT_NE(i.Workplace, QStringLiteral("AAAAAAAAAAZZZZZZ"));
    EXPECT_TRUE(ImpostazioniBase::WorkplaceRefValid(i.Workplace));

    // The counterpart: a reference made by CreaWorkplaceRef must survive loading, or it would
    // change at each start. Loading into the same object also shows that the stored value replaces
    // the one created before.
    store->setValue(Generale("Workplace"), nuovo);
    i.LeggiImpostazioni(*store);
    EXPECT_EQ(i.Workplace, nuovo);
}

TEST(ImpostazioniChiaveGruppo, VersionSlashAndGroupName)
{
    // Stays set after this test, as there is no fixture to restore it. The store tests are not
    // affected because their SetUp sets the version again.
    QCoreApplication::setApplicationVersion(QStringLiteral("8.0.7"));
    EXPECT_EQ(ImpostazioniBase::GetChiaveGruppo(9), QStringLiteral("8.0.7/AppUsage"));
    EXPECT_EQ(ImpostazioniBase::GetChiaveGruppo(1), QStringLiteral("8.0.7/General"));
    EXPECT_EQ(ImpostazioniBase::GetChiaveGruppo(2), QStringLiteral("8.0.7/Autobackup"));
    EXPECT_EQ(ImpostazioniBase::GetChiaveGruppo(10), QStringLiteral("8.0.7/Special"));
    // Ids without a name still give the version and the slash, never an empty text. Besides the
    // numbers on either side of the range, 0 and 8 have no name either.
    for (int senzaNome : {-1, 0, 8, 11})
        EXPECT_EQ(ImpostazioniBase::GetChiaveGruppo(senzaNome), QStringLiteral("8.0.7/"));
}

struct ZoomCase
{
    int puntiFont; // 0: the font has a pixel size instead.
    int pixelFont;
    int zoomImpostato;
    // Percentage passed to ApplicaZoom; 0 means that the Zoom setting is used instead.
    int percento;
    int puntiAttesi;
    int pixelAttesi;
};
class ImpostazioniZoom : public ::testing::TestWithParam<ZoomCase>
{};

TEST_P(ImpostazioniZoom, ScalesPointOrPixelSize)
{
    const ZoomCase &c = GetParam();
    ImpostazioniBase i;
    i.Zoom = c.zoomImpostato;
    QFont font;
    // A QFont holds either a point size or a pixel size and reports -1 for the other, so just one
    // of them is set and the same one is checked afterwards.
    if (c.puntiFont > 0)
        font.setPointSize(c.puntiFont);
    else
        font.setPixelSize(c.pixelFont);
    i.ApplicaZoom(font, c.percento);
    if (c.puntiFont > 0)
        EXPECT_EQ(font.pointSize(), c.puntiAttesi);
    else
        EXPECT_EQ(font.pixelSize(), c.pixelAttesi);
}

// The new size is size * percent / 100 with the fraction dropped: 11 * 50 / 100 gives 5, 9 * 110 /
// 100 gives 9, and 13 pixels at the Zoom of 75 give 9. The third row shows that a percentage
// passed in takes precedence over Zoom.
const ZoomCase kZoom[] = {
    {10, 0, 100, 150, 15, 0},
    {10, 0, 200, 0, 20, 0},   // 0 takes the program's Zoom
    {10, 0, 200, 100, 10, 0}, // 100 leaves the font alone
    {11, 0, 100, 50, 5, 0},   // integer division
    {9, 0, 100, 110, 9, 0},
    {0, 13, 100, 200, 0, 26}, // no point size: the pixel size
    {0, 13, 75, 0, 0, 9},
};
INSTANTIATE_TEST_SUITE_P(Casi, ImpostazioniZoom, ::testing::ValuesIn(kZoom),
                         korvel::NomiCasi(&ZoomCase::puntiFont));

class ImpostazioniListe : public ImpostazioniStore
{
protected:
    void SetUp() override
    {
        // Hides nothing of the base: it must be called by hand, since without it m_dir stays null
        // and Store would dereference it.
        ImpostazioniStore::SetUp();
        QObject::connect(&m_i, &ImpostazioniBase::ListaUltimiFilesChanged, [this] { ++m_segnali; });
    }
    static QString Nome(int n) { return QStringLiteral("/docs/file%1.ac2").arg(n); }

    ImpostazioniBase m_i;
    // Counts the emissions of ListaUltimiFilesChanged since SetUp; the lambda reaches it through
    // the fixture, which outlives the signals sent in the test body.
    int m_segnali = 0;
};

TEST_F(ImpostazioniListe, SeventeenthNameDropsTheOldest)
{
    for (int n = 1; n <= 17; ++n)
        EXPECT_TRUE(m_i.AggiungiFileLista(ImpostazioniBase::LISTA_PREFERITI, Nome(n)));
    const QStringList lista = m_i.GetListaFile(ImpostazioniBase::LISTA_PREFERITI);
    // A list holds 16 names, newest first. After 17 additions file 17 leads, file 1 has gone and
    // file 2 is last; dropping a name sends no signal of its own.
    ASSERT_EQ(lista.size(), 16);
    EXPECT_EQ(lista.first(), Nome(17));
    EXPECT_EQ(lista.last(), Nome(2));
    EXPECT_EQ(m_segnali, 17);
}

TEST_F(ImpostazioniListe, NameAlreadyListedInOtherCaseMovesToTheFront)
{
    m_i.AggiungiFileLista(0, QStringLiteral("/docs/Alpha.ac2"));
    m_i.AggiungiFileLista(0, QStringLiteral("/docs/beta.ac2"));
    m_i.AggiungiFileLista(0, QStringLiteral("/DOCS/ALPHA.AC2"));
    // The match ignores case, but the entry takes the spelling given last, and the list stays at
    // two names.
    EXPECT_EQ(m_i.GetListaFile(0),
              (QStringList{QStringLiteral("/DOCS/ALPHA.AC2"), QStringLiteral("/docs/beta.ac2")}));
}

TEST_F(ImpostazioniListe, EmptyNameOrSpareListChangesNothingButSignals)
{
    EXPECT_FALSE(m_i.AggiungiFileLista(0, QString()));
    EXPECT_FALSE(m_i.AggiungiFileLista(3, Nome(1)));
    EXPECT_TRUE(m_i.GetListaFile(0).isEmpty());
    EXPECT_TRUE(m_i.GetListaFile(3).isEmpty());
    // Both refused calls were signalled, since 0 and 3 are existing list numbers. Callers must
    // therefore use the return value, not the signal, to learn whether a name was added.
    EXPECT_EQ(m_segnali, 2);
    // From here on the numbers lie outside the lists, and such calls return without a signal.
    EXPECT_FALSE(m_i.AggiungiFileLista(4, Nome(1)));
    EXPECT_FALSE(m_i.AggiungiFileLista(-1, Nome(1)));
    m_i.AggiornaListaFile(4, Nome(1));
    EXPECT_EQ(m_segnali, 2);
    EXPECT_TRUE(m_i.GetListaFile(4).isEmpty());
}

TEST_F(ImpostazioniListe, AggiornaListaFileComparesAbsolutePathsInUpperCase)
{
    const QString cartella = QDir::currentPath();
    m_i.AggiungiFileLista(0, cartella + QStringLiteral("/Conti.ac2"));
    m_i.AggiungiFileLista(0, QStringLiteral("/other/Conti.ac2"));
    m_i.AggiungiFileLista(0, QStringLiteral("conti.AC2"));
    // The relative name is resolved against the current folder, so it matches the first entry,
    // given with its full path, and the third, given without one. The entry in /other has the same
    // file name but another folder and stays. Three additions and this removal make the four
    // signals.
    m_i.AggiornaListaFile(0, QStringLiteral("CONTI.ac2"));
    EXPECT_EQ(m_i.GetListaFile(0), QStringList{QStringLiteral("/other/Conti.ac2")});
    EXPECT_EQ(m_segnali, 4);
}

TEST_F(ImpostazioniListe, AutosaveListGoesToGroupAutobackup)
{
    auto store = Store("autosave.ini");
    const QString gruppo = ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_AUTOBACKUP);
    // Leftovers under other names; saving has to empty the group first, or they would show up in
    // the key list below.
    for (int n = 1; n <= 20; ++n)
        store->setValue(gruppo + QStringLiteral("/Old%1").arg(n), n);
    m_i.AggiungiFileLista(1, Nome(1));
    m_i.AggiungiFileLista(1, Nome(2));
    m_i.SalvaListaAutobackup(*store);

    store->beginGroup(gruppo);
    QStringList chiavi = store->childKeys();
    chiavi.sort();
    EXPECT_EQ(chiavi, (QStringList{QStringLiteral("File1"), QStringLiteral("File2")}));
    // Numbering starts at 1 with the newest name, so File1 holds the one added last.
    EXPECT_EQ(store->value(QStringLiteral("File1")).toString(), Nome(2));
    EXPECT_EQ(store->value(QStringLiteral("File2")).toString(), Nome(1));
    // Closed before the load, because with the group still open QSettings would prepend it to the
    // keys that LeggiListaAutobackup asks for.
    store->endGroup();

    ImpostazioniBase altro;
    altro.LeggiListaAutobackup(*store);
    EXPECT_EQ(altro.GetListaFile(1), (QStringList{Nome(2), Nome(1)}));
}

TEST_F(ImpostazioniListe, StoredListWithAGapReadsBackWithoutIt)
{
    auto store = Store("gap.ini");
    const QString gruppo = ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_AUTOBACKUP);
    store->setValue(gruppo + QStringLiteral("/File1"), Nome(1));
    store->setValue(gruppo + QStringLiteral("/File2"), Nome(2));
    store->setValue(gruppo + QStringLiteral("/File3"), QString());
    store->setValue(gruppo + QStringLiteral("/File4"), Nome(4));
    store->setValue(gruppo + QStringLiteral("/File16"), Nome(16));
    store->setValue(gruppo + QStringLiteral("/File17"), Nome(17));
    m_i.LeggiListaAutobackup(*store);
    // The blank File3 and the absent numbers 5 to 15 are skipped without ending the read. File16
    // is the last one considered, so File17 is ignored, in line with the limit of 16 names.
    EXPECT_EQ(m_i.GetListaFile(1), (QStringList{Nome(1), Nome(2), Nome(4), Nome(16)}));
    // One signal for the whole load, not one for each name.
    EXPECT_EQ(m_segnali, 1);
}

TEST_F(ImpostazioniListe, RecentListIsStoredOnlyWhenEnabled)
{
    m_i.AggiungiFileLista(0, Nome(1));
    m_i.AggiungiFileLista(2, Nome(2));
    // Turns off storing for list 0 only: list 2 is saved regardless, and list 0 stays in memory,
    // which is why it can be stored further down once the switch is on again.
    m_i.RecentUsedFileList = false;
    auto store = Store("recenti.ini");
    m_i.SalvaImpostazioni(*store);

    ImpostazioniBase letto;
    letto.LeggiImpostazioni(*store);
    EXPECT_TRUE(letto.GetListaFile(0).isEmpty());
    EXPECT_EQ(letto.GetListaFile(2), QStringList{Nome(2)});

    m_i.RecentUsedFileList = true;
    m_i.SalvaImpostazioni(*store);
    ImpostazioniBase riletto;
    riletto.LeggiImpostazioni(*store);
    EXPECT_EQ(riletto.GetListaFile(0), QStringList{Nome(1)});
}

struct EstensioneCase
{
    const char *estensioni;
    const char *nome;
    bool sicura;
};
class ImpostazioniEstensioni : public ::testing::TestWithParam<EstensioneCase>
{};

TEST_P(ImpostazioniEstensioni, NameEndsWithASafeExtension)
{
    const EstensioneCase &c = GetParam();
    ImpostazioniBase i;
    i.SecureFileExt = QLatin1String(c.estensioni);
    EXPECT_EQ(i.IsEstensioneSicura(QLatin1String(c.nome)), c.sicura)
        << c.estensioni << " " << c.nome;
}

// Case is ignored and only the last extension counts, so "archive.tar.pdf" matches pdf. Repeated,
// leading and trailing blanks in the setting neither hide an extension nor add an empty one that
// would match other names. "...pdf" is refused although it ends in a dot and a listed extension.
const EstensioneCase kEstensioni[] = {
    {"html pdf txt gif jpg png docx", "Report.PDF", true},
    // The extension must follow a dot: "xhtml" is not "html".
    {"html pdf txt gif jpg png docx", "a.xhtml", false},
    {"html pdf txt gif jpg png docx", "reportpdf", false},
    {"html pdf txt gif jpg png docx", "setup.exe", false},
    {"html pdf txt gif jpg png docx", "folder/archive.tar.pdf", true},
    {"html pdf txt gif jpg png docx", "...pdf", false},
    {"  html  pdf txt gif jpg png docx ", "Report.PDF", true},
    {"  html  pdf txt gif jpg png docx ", "a.xhtml", false},
    {"  html  pdf txt gif jpg png docx ", "setup.exe", false},
    {"", "Report.pdf", false},
};
INSTANTIATE_TEST_SUITE_P(Casi, ImpostazioniEstensioni, ::testing::ValuesIn(kEstensioni),
                         korvel::NomiCasi(&EstensioneCase::nome));

} // namespace
