/*
 * Checks how the add-on catalogues find scripts, combine the flags of their JSON files, save
 * themselves, choose apps by document or task, and list the scripts in a compiled package. A
 * fixture points the library's static folder settings at temporary folders and clears them
 * afterwards. Tests put scripts or catalogue files there first, then create the catalogue, then
 * query or save it; what was saved is read back from disk. The package test needs no catalogue
 * object: it builds a package with rcc and calls a static function on it. Another test runs
 * python3, so both programs must be installed.
 */
#include "korapp/filtri/addonslibrary.h"

#include "base/document/korcartella.h"
#include "base/services/pr2app.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The constructor and the destructor both loop over this list, so a folder type that is set is
// also cleared. A type missing here would keep whatever path it had during the tests.
constexpr int kCartelle[] = {Pr2App::PATH_APPS,
                             Pr2App::PATH_APPS_COMUNI,
                             Pr2App::PATH_APPS_UTENTE,
                             Pr2App::PATH_FILTRI,
                             Pr2App::PATH_FILTRI_COMUNI,
                             Pr2App::PATH_FILTRI_UTENTE};

// The six app and filter folders in a temporary place.
class Catalogo : public ::testing::Test
{
protected:
    // The folders must be set before a test creates its catalogue, which the fixture's constructor
    // ensures.
    Catalogo()
    {
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("catalogo"));
        // An interrupted run never reaches the destructor; its leftover scripts would be listed
        // and upset the counts.
        QDir(base).removeRecursively();
        for (int tipo : kCartelle) {
            // The number of the folder type is the folder's name, which keeps the six apart.
            // Percorso builds the same layout, so the two must change together.
            const QString cartella = base + QStringLiteral("/%1/").arg(tipo);
            QDir().mkpath(cartella);
            AddonsLibrary::SetCartella(tipo, cartella);
        }
    }
    // SetCartella is static, so its paths outlive the fixture. They are cleared before the folder
    // goes, or later tests would still point at a deleted place.
    ~Catalogo() override
    {
        for (int tipo : kCartelle)
            AddonsLibrary::SetCartella(tipo, QString());
        QDir(base).removeRecursively();
    }

    // The name may hold subfolders, as in "sub/nuova.js".
    QString Percorso(int tipo, const QString &nome) const
    {
        return base + QStringLiteral("/%1/").arg(tipo) + nome;
    }

    // Writes a file and returns its full path, which the tests then use as the key to look the
    // script up. The file closes on return, so its content is on disk before a catalogue is
    // created.
    QString Scrivi(int tipo, const QString &nome, const QByteArray &testo) const
    {
        const QString percorso = Percorso(tipo, nome);
        // Opening a file for writing does not create its parent folders.
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile file(percorso);
        // An ASSERT would not compile here, because it returns without a value; a failed open is
        // recorded and the test goes on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        return percorso;
    }

    // A catalogue file listing the apps with their disabled flag.
    void Catalogo_(int tipo,
                   const QString &nome,
                   const QList<QPair<QString, QJsonValue>> &apps,
                   const QJsonArray &gruppi = {}) const
    {
        QJsonArray voci;
        for (const auto &app : apps) {
            QJsonObject voce{{QStringLiteral("filterpath"), app.first}};
            // Only an undefined value leaves the key out; a null one is written as JSON null.
            if (!app.second.isUndefined())
                voce.insert(QStringLiteral("disabled"), app.second);
            voci.append(voce);
        }
        QJsonObject json{{QStringLiteral("apps"), voci}};
        // Without groups the file has no "system" key at all, rather than an empty list.
        if (!gruppi.isEmpty())
            json.insert(QStringLiteral("system"), gruppi);
        Scrivi(tipo, nome, QJsonDocument(json).toJson());
    }

    // Text that is not valid JSON gives an empty object, so the lookups of the caller find nothing
    // and its expectations fail without a crash.
    static QJsonObject Leggi(const QString &percorso)
    {
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QString base;
};

TEST_F(Catalogo, a_script_in_the_user_folder_is_listed_disabled_and_written_so)
{
    const QString script = Scrivi(Pr2App::PATH_APPS_UTENTE,
                                  QStringLiteral("sub/nuova.js"),
                                  "// @id = nuova\n// @task = app.command\nfunction exec() {}\n");
    // No catalogue file exists yet: the script is found by searching the folder, subfolders
    // included, and its task comes from the header comments.
    SystemAddonsLibrary catalogo;
    const IFilter *app = catalogo.TrovaFiltro(script);
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(catalogo.IsEnabled(script));
    // Saving creates apps.cfg in the user's folder; without it the checks below would have nothing
    // to read.
    ASSERT_TRUE(catalogo.Save());
    const QJsonObject json = Leggi(Percorso(Pr2App::PATH_APPS_UTENTE, QStringLiteral("apps.cfg")));
    const QJsonObject voce = json.value(QStringLiteral("apps")).toArray().at(0).toObject();
    EXPECT_EQ(voce.value(QStringLiteral("filterpath")).toString(), script);
    EXPECT_EQ(voce.value(QStringLiteral("uri")).toString(), QStringLiteral("file:///") + script);
    EXPECT_TRUE(voce.value(QStringLiteral("disabled")).toBool());
    EXPECT_EQ(voce.value(QStringLiteral("task")).toString(), QStringLiteral("app.command"));
}

// The user's flag, then the shared and program folders' decide; a missing
// "disabled" enables.
TEST_F(Catalogo, the_program_folder_decides_last)
{
    // Nothing creates these two scripts, so they are known only through the catalogue files.
    const QString a = QStringLiteral("/x/a.js");
    const QString b = QStringLiteral("/x/b.js");
    Catalogo_(
        Pr2App::PATH_APPS_UTENTE, QStringLiteral("apps.cfg"), {{a, false}, {b, QJsonValue()}});
    // The file is neither named apps.cfg nor at the top of its folder, yet it is read. It disables
    // a, which the user's file enables.
    Catalogo_(Pr2App::PATH_APPS, QStringLiteral("more/prog.cfg"), {{a, true}});
    SystemAddonsLibrary catalogo;
    EXPECT_FALSE(catalogo.IsEnabled(a));
    EXPECT_TRUE(catalogo.IsEnabled(b));
    // Two and not three, since a stands in both files but is one app.
    EXPECT_EQ(catalogo.GetApps().size(), 2);
}

TEST_F(Catalogo, groups_read_kept_and_written_back)
{
    Catalogo_(Pr2App::PATH_APPS_UTENTE,
              QStringLiteral("apps.cfg"),
              {},
              QJsonArray{
                  QJsonObject{{QStringLiteral("resource"), QStringLiteral(":/korvel/korapp/datev")},
                              {QStringLiteral("disabled"), true}},
                  QJsonObject{{QStringLiteral("resource"), QStringLiteral(":/other")},
                              {QStringLiteral("description"), QStringLiteral("Other")}},
                  QJsonObject{{QStringLiteral("resource"), QStringLiteral(":/labels")},
                              {QStringLiteral("disabled"), true}}});
    SystemAddonsLibrary catalogo;
    EXPECT_FALSE(catalogo.IsGroupEnabled(QStringLiteral(":/korvel/korapp/datev")));
    // The file gives this group no description, so the text comes from the catalogue itself.
    EXPECT_EQ(catalogo.Group(QStringLiteral(":/korvel/korapp/datev")).description,
              QStringLiteral("Datev"));
    // A group the file does not mention is enabled.
    EXPECT_TRUE(catalogo.IsGroupEnabled(QStringLiteral(":/vatswitzerland")));
    // The same key gets two answers: the group is disabled, while IsEnabled does not look at the
    // group's flag.
    EXPECT_TRUE(catalogo.IsEnabled(QStringLiteral(":/labels")));
    EXPECT_FALSE(catalogo.IsGroupEnabled(QStringLiteral(":/labels")));
    EXPECT_TRUE(catalogo.HasEntry(QStringLiteral(":/other")));
    ASSERT_TRUE(catalogo.Save());
    const QJsonArray gruppi = Leggi(Percorso(Pr2App::PATH_APPS_UTENTE, QStringLiteral("apps.cfg")))
                                  .value(QStringLiteral("system"))
                                  .toArray();
    QStringList chiavi;
    for (const QJsonValue &g : gruppi)
        chiavi << g.toObject().value(QStringLiteral("resource")).toString();
    // The three groups of the file plus two it does not name, in alphabetical order: ":/labels"
    // now precedes ":/other", though the file had them the other way round.
    EXPECT_EQ(chiavi.join(QLatin1Char(',')),
              QStringLiteral(":/korvel/korapp/datev,:/korvel/korapp/reportivaitalia,:/labels,"
                             ":/other,:/vatswitzerland"));
}

// An empty catalogue is valid JSON with its version and empty lists.
TEST_F(Catalogo, an_empty_catalogue_is_valid_json)
{
    FilterAddonsLibrary filtri;
    ASSERT_TRUE(filtri.Save());
    const QString percorso = Percorso(Pr2App::PATH_FILTRI_UTENTE, QStringLiteral("filters.cfg"));
    // A parser independent of Qt judges the file; json.tool exits with a code other than 0 on
    // malformed input.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-m"), QStringLiteral("json.tool"), percorso});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject json = Leggi(percorso);
    EXPECT_EQ(json.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    // toArray also returns an empty array for a missing key, so isArray is what proves that the
    // list was written.
    EXPECT_TRUE(json.value(QStringLiteral("apps")).isArray());
    EXPECT_TRUE(json.value(QStringLiteral("apps")).toArray().isEmpty());
    EXPECT_FALSE(json.contains(QStringLiteral("system")));
}

// One script header and one document, with the expected answer.
struct CasoTipo
{
    const char *nome;
    const char *doctype; // empty: no attribute
    int gruppo;          // 0: no document
    int numero;
    bool offerta;
};

// Inherits the fixture, so each case starts with empty folders and its own t.js.
class PerTipo : public Catalogo, public ::testing::WithParamInterface<CasoTipo>
{};

TEST_P(PerTipo, offered)
{
    const CasoTipo &c = GetParam();
    QByteArray testo = "// @id = t\n// @task = import.rows\n";
    if (*c.doctype)
        testo += QByteArray("// @doctype = ") + c.doctype + "\n";
    const QString script = Scrivi(Pr2App::PATH_APPS_UTENTE, QStringLiteral("t.js"), testo);
    SystemAddonsLibrary catalogo;
    // Stays null when the group is 0, and the catalogue is then asked for the apps that suit no
    // open document.
    std::unique_ptr<KorCartella> cartella;
    if (c.gruppo) {
        cartella = std::make_unique<KorCartella>();
        cartella->GetParametri().tipoFileGruppo = c.gruppo;
        cartella->GetParametri().tipoFileNumero = c.numero;
    }
    EXPECT_EQ(catalogo.ListByDocType(cartella.get()).contains(catalogo.TrovaFiltro(script)),
              c.offerta);
}

// A pattern reads group.number, and semicolons separate alternatives. "100.*" accepts 100.110 but
// not 110.100, and "*.110" accepts 130.110; the swapped pairs would expose a mix-up of group and
// number. "100.110;110.100" accepts 110.100 through its second part. A script with no doctype is
// not offered even for a document.
INSTANTIATE_TEST_SUITE_P(
    Catalogo,
    PerTipo,
    ::testing::Values(CasoTipo{"group_wildcard_number", "100.*", 100, 110, true},
                      CasoTipo{"group_wildcard_other_group", "100.*", 110, 100, false},
                      CasoTipo{"number_wildcard_group", "*.110", 130, 110, true},
                      CasoTipo{"number_wildcard_other_number", "*.110", 110, 100, false},
                      CasoTipo{"exact_type", "100.110;110.100", 110, 100, true},
                      CasoTipo{"nodocument_without_document", "nodocument", 0, 0, true},
                      CasoTipo{"list_without_document", "100.*", 0, 0, false},
                      CasoTipo{"no_doctype", "", 100, 100, false}),
    korvel::NomiCasi(&CasoTipo::nome));

TEST_F(Catalogo, document_properties_and_tasks_select_apps)
{
    // The doctype * suits any document, which leaves the properties to decide.
    const QString ba = Scrivi(Pr2App::PATH_APPS_UTENTE,
                              QStringLiteral("ba.js"),
                              "// @id = ba\n// @task = import.rows\n// @doctype = *\n"
                              "// @docproperties = b; a\n");
    const QString ac = Scrivi(Pr2App::PATH_APPS_UTENTE,
                              QStringLiteral("ac.js"),
                              "// @id = ac\n// @task = export.file\n// @doctype = *\n"
                              "// @docproperties = a;c\n");
    SystemAddonsLibrary catalogo;
    KorCartella cartella;
    cartella.GetParametri().tipoFileGruppo = 100;
    cartella.GetParametri().tipoFileNumero = 100;
    // The document has a and b. The script asking for "b; a" matches whatever the order and
    // spaces; the one asking for "a;c" does not, because c is missing and one match is not enough.
    cartella.GetParametri().ProprietaAddons = QStringLiteral("a; b");
    const QList<IFilter *> perDocumento = catalogo.ListForDocument(&cartella);
    EXPECT_TRUE(perDocumento.contains(catalogo.TrovaFiltro(ba)));
    EXPECT_FALSE(perDocumento.contains(catalogo.TrovaFiltro(ac)));

    EXPECT_TRUE(catalogo.ListByTask(0).isEmpty());
    EXPECT_EQ(catalogo.ListByTask(2).size(), 2);
    EXPECT_EQ(catalogo.ListByTask(IFilter::TASK_IMPORT_ROWS).size(), 1);
    // Tasks combine with |: import alone finds one script, import or export finds both.
    EXPECT_EQ(catalogo.ListByTask(IFilter::TASK_IMPORT_ROWS | IFilter::TASK_EXPORT_FILE).size(), 2);
    // Both scripts are new and therefore disabled, so the list stays empty until one is enabled.
    EXPECT_TRUE(catalogo.ListEnabledByTask(2).isEmpty());
    catalogo.SetEnabled(ba, true);
    EXPECT_EQ(catalogo.ListEnabledByTask(2).size(), 1);
}

// The scripts with an id of a compiled package, keyed by package and inner path.
TEST_F(Catalogo, package_scripts_are_listed_by_their_inner_path)
{
    Scrivi(Pr2App::PATH_APPS, QStringLiteral("src/main.js"), "// @id = p.main\n");
    Scrivi(Pr2App::PATH_APPS, QStringLiteral("src/sub/b.js"), "// @id = p.b\n");
    // This script goes into the package too, but having no id it must not appear in the list.
    Scrivi(Pr2App::PATH_APPS, QStringLiteral("src/c.js"), "var noId;\n");
    const QString qrc = Scrivi(Pr2App::PATH_APPS,
                               QStringLiteral("src/p.qrc"),
                               "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource><file>main.js</file>"
                               "<file>sub/b.js</file><file>c.js</file></qresource></RCC>\n");
    const QString pacchetto = Percorso(Pr2App::PATH_APPS, QStringLiteral("p.rcc"));
    QProcess rcc;
    // Takes rcc from the binaries folder of the Qt in use, not from the search path.
    rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("-binary"), qrc, QStringLiteral("-o"), pacchetto});
    ASSERT_TRUE(rcc.waitForFinished(30000));
    // Stops here with the message of rcc, since without a package the checks below would fail with
    // no clue to the cause.
    ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();

    struct Caso
    {
        QString percorso;
        bool atteso;
    };
    const Caso casi[] = {{pacchetto, true},
                         {pacchetto + QStringLiteral("/main.js"), true},
                         {pacchetto + QStringLiteral("/sub/b.js"), false},
                         {qrc, false},
                         {QString(), false}};
    for (const Caso &caso : casi) {
        // Receives the package's path, without the inner part, and hides the fixture's member of
        // the same name inside the loop.
        QString base;
        QList<QPair<QString, ScriptFilter *>> script;
        EXPECT_EQ(AddonsLibrary::ListPackageScripts(caso.percorso, base, script), caso.atteso)
            << caso.percorso.toStdString();
        QStringList chiavi;
        for (const auto &voce : qAsConst(script)) {
            chiavi << voce.first;
            // The list hands over plain pointers, and the caller must delete them.
            delete voce.second;
        }
        // Sorting keeps the comparison independent of the order in which the package is read.
        chiavi.sort();
        if (caso.atteso) {
            EXPECT_EQ(base, pacchetto);
            EXPECT_EQ(chiavi,
                      (QStringList{pacchetto + QStringLiteral("/main.js"),
                                   pacchetto + QStringLiteral("/sub/b.js")}));
        } else {
            EXPECT_TRUE(chiavi.isEmpty());
        }
    }
}

} // namespace
