/*
 * Converts small HTML pages with HtmlToReport while HtmlScriptKorvel runs the scripts and ${...}
 * placeholders in them, and compares a text dump of the resulting nodes. The HtmlScript fixture
 * supplies a document registered with a manager, a folder on disk with a script to include, and
 * the report and style sheet that a conversion fills. Whether scripts run depends on the factory
 * given to EnableScripts before Convert; an empty one leaves them off. Further tests follow the
 * use count of the document, the interruption of an endless script and the permission to run
 * scripts for a file.
 */
#include "korapp/filtri/htmlscriptkorvel.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tabellecartella.h"
#include "base/file/fileproviderkorvel.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/document/scripthtmlammessi.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/htmltoreport.h"
#include "tests/base/document/allegatitestsupport.h"
#include "tests/report/htmltreedump.h"
#include "tests/support/casename.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

using Report::CssStyleSheet;
using Report::DocumentNode;
using Report::HtmlToReport;

namespace {

// Scripts of a conversion that find the library's functions already defined.
Report::HtmlScriptFactory ConLibreria(const QString &libreria)
{
    // The library is captured by value because the factory is called later, from within the
    // conversion. It is evaluated before the script object is handed over, so the first
    // placeholder can already call its functions.
    return [libreria](KorCartella *cartella, const QSharedPointer<FileProviderKorvel> &provider) {
        auto script = std::make_unique<HtmlScriptKorvel>(cartella, provider);
        script->Evaluate(libreria);
        return std::unique_ptr<Report::IHtmlScript>(std::move(script));
    };
}

// An open, registered document (one use, as an editor holds it) with a folder of its own and
// a sibling folder outside it.
class HtmlScript : public ::testing::Test
{
protected:
    HtmlScript()
    {
        ToolMgr::SetCartMgr(&mgr);
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("htmlscript"));
        // Files left by a run that broke off must not decide what an include finds, so the folder
        // starts empty.
        QDir(base).removeRecursively();
        cartella = QDir(base).filePath(QStringLiteral("doc"));
        QDir().mkpath(cartella);
        Scrivi(cartella + QStringLiteral("/lib.js"), "function g() { return 7; }");
        // Defines the same g() as lib.js with another result. If an include reached outside the
        // document folder, ${typeof g} would print function instead of undefined.
        Scrivi(base + QStringLiteral("/evil.js"), "function g() { return 666; }");
        documento = new KorCartella();
        documento->SetCartellaDefault(cartella + QLatin1Char('/'));
        // This use stands for the editor's. With it the count is 1 whenever no conversion is
        // running.
        documento->AddRef();
        mgr.AggiungiCartella(documento);
    }
    ~HtmlScript() override
    {
        // There may be nothing left to close: in the endless loop test the document goes with its
        // last use. Closing through the manager copes with that, where deleting documento would
        // not.
        while (mgr.GetNumeroCartelle() > 0)
            mgr.ChiudiCartella(mgr.GetCartella(0), false);
        // mgr is a member and is destroyed after this body, so the global pointer to it has to go
        // first.
        ToolMgr::SetCartMgr(nullptr);
        QDir(base).removeRecursively();
    }

    // ASSERT_TRUE needs a function returning void. A failure leaves only this helper; the test
    // that called it goes on.
    static void Scrivi(const QString &nome, const char *testo)
    {
        ASSERT_TRUE(korvel::ScriviFile(nome, testo)) << nome.toStdString();
    }

    void Allegato(const QString &nome, const QString &testo)
    {
        ASSERT_TRUE(allegatitest::AggiungiAllegato(
            *documento, nome, CampoMimeType::CT_TEXT_JAVASCRIPT, testo));
    }

    // A script that throws does not make the conversion fail: its error text becomes part of the
    // page, so Convert is expected to return true in those cases too.
    QString Converti(const QString &html, const Report::HtmlScriptFactory &fabbrica)
    {
        HtmlToReport convertitore(documento);
        convertitore.EnableScripts(fabbrica);
        EXPECT_TRUE(convertitore.Convert(html, &report, &sheet));
        return DumpChildren(report);
    }

    KorCartMgr mgr;
    // Held by mgr through its use count. The pointer dangles once the last use is released.
    KorCartella *documento = nullptr;
    QString base;
    QString cartella;
    DocumentNode report;
    CssStyleSheet sheet;
};

struct CasoScript
{
    const char *nome;
    const char *body;
    const char *atteso;
};

// Each row gets a fixture of its own, with a new document, folder and script engine, so globals
// set by one case are not seen by another.
class HtmlScriptCasi : public HtmlScript, public ::testing::WithParamInterface<CasoScript>
{};

TEST_P(HtmlScriptCasi, evaluates_placeholders_and_script_elements)
{
    Allegato(QStringLiteral("att.js"), QStringLiteral("function a() { return 'att'; }"));
    const QString html = QStringLiteral("<html><head></head><body>")
                         + QString::fromUtf8(GetParam().body) + QStringLiteral("</body></html>");
    EXPECT_EQ(Converti(html, HtmlScriptKorvel::Fabbrica()), QString::fromUtf8(GetParam().atteso));
}

// A script's value appears as an inline div.script, with markup characters kept as text.
// ${PAGEBREAK} is not evaluated: it leaves a div ahead of the paragraph, whose text closes up to
// 'xy'. One engine serves the whole page, so n = 5 in the first paragraph gives 10 for ${n * 2} in
// the next. A refused include prints an empty text, where a loaded one prints undefined.
const CasoScript kScript[] = {
    {"placeholder", "<p>${1+1}</p>", "p(div.script[display:inline]('2'))"},
    {"placeholder_with_text",
     "<p>a ${ 'b' + 'c' } d</p>",
     "p('a ' div.script[display:inline]('bc') ' d')"},
    {"page_break_still_works", "<p>x${PAGEBREAK}y</p>", "div.pagebreakbefore p('xy')"},
    {"body_starting_with_s_is_escaped",
     "<p><script>s = \"a<b&c\"; s</script></p>",
     "p(div.script[display:inline]('a<b&c'))"},
    {"placeholder_with_markup_is_escaped",
     "<p>${'<' + '>'}</p>",
     "p(div.script[display:inline]('<>'))"},
    {"engine_keeps_its_state",
     "<p>${var n = 5; n}</p><p>${n * 2}</p>",
     "p(div.script[display:inline]('5')) p(div.script[display:inline]('10'))"},
    {"error_gives_its_text",
     "<p>${nosuch()}</p>",
     "p(div.script[display:inline]('ReferenceError: Can't find variable: nosuch'))"},
    {"document_object_is_there",
     "<p>${typeof Korvel}</p>",
     "p(div.script[display:inline]('object'))"},
    // A script element of declarations prints its value, undefined.
    {"src_from_the_document_folder",
     "<p><script src=\"lib.js\"></script></p><p>${g()}</p>",
     "p(div.script[display:inline]('undefined')) p(div.script[display:inline]('7'))"},
    {"src_from_an_attachment",
     "<p><script src=\"documents:att.js\"></script></p><p>${a()}</p>",
     "p(div.script[display:inline]('undefined')) p(div.script[display:inline]('att'))"},
    {"src_outside_the_folder_refused",
     "<p><script src=\"../evil.js\"></script></p><p>${typeof g}</p>",
     "p(div.script[display:inline]('')) p(div.script[display:inline]('undefined'))"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         HtmlScriptCasi,
                         ::testing::ValuesIn(kScript),
                         korvel::NomiCasi(&CasoScript::nome));

// g() from lib.js returns 7 and the inline script adds 1, so the 8 needs both head scripts to have
// run in their order. Neither leaves a node in the report.
TEST_F(HtmlScript, head_scripts_run_before_the_body)
{
    EXPECT_EQ(Converti(QStringLiteral("<html><head><script src=\"lib.js\"/>"
                                      "<script>var h = g() + 1;</script></head>"
                                      "<body><p><script>h</script></p></body></html>"),
                       HtmlScriptKorvel::Fabbrica()),
              "p(div.script[display:inline]('8'))");
}

// With the HTML prefix the returned text is parsed as a page: its title becomes an h1, its body a
// div. Its style rule is not visible in the dump, so the sheet is asked for it.
TEST_F(HtmlScript, html_placeholder_inserts_title_body_and_style)
{
    const QString libreria = QStringLiteral(
        "function f() { return '<html><head><title>T</title><style>p{color:red}</style>"
        "</head><body><p>x</p></body></html>'; }");
    EXPECT_EQ(Converti(QStringLiteral("<html><head></head><body><div>${HTML f()}</div></body>"
                                      "</html>"),
                       ConLibreria(libreria)),
              "div(h1('T') div(p('x')))");
    ASSERT_EQ(sheet.AddedRules().size(), 1u);
    EXPECT_EQ(sheet.AddedRules().at(0)->GetSelectorText().trimmed(), "p");
}

// The placeholder stays as text, while the script element keeps its node but does not print its
// source.
TEST_F(HtmlScript, without_scripts_placeholders_print_as_written)
{
    EXPECT_EQ(Converti(QStringLiteral("<html><body><p>${1+1}</p><p><script>1</script></p>"
                                      "</body></html>"),
                       Report::HtmlScriptFactory()),
              "p('${1+1}') p(div.script[display:inline])");
}

TEST_F(HtmlScript, endless_loop_is_interrupted_and_the_document_stays_open)
{
    // The editor gives its use back while the script runs; the conversion's own use keeps the
    // document open until the conversion ends.
    // Due at once: it fires while the script runs, whatever the machine's load.
    bool apertoDurante = false;
    // Nothing in this test runs an event loop, so the timer can fire only if events are processed
    // inside Convert while the script loops. The document must survive the release of the editor's
    // use at that point.
    QTimer::singleShot(0, [&] {
        mgr.RilasciaCartella(documento, false);
        apertoDurante = mgr.EsisteCartella(documento);
    });
    QElapsedTimer tempo;
    tempo.start();
    HtmlToReport convertitore(documento);
    convertitore.EnableScripts(HtmlScriptKorvel::Fabbrica());
    ASSERT_TRUE(convertitore.Convert(
        QStringLiteral("<html><body><p>${for (;;);}</p></body></html>"), &report, &sheet));
    const qint64 durata = tempo.elapsed();
    EXPECT_TRUE(apertoDurante);
    // The lower bound leaves 100 ms of slack below the 2000 ms limit for timer rounding; the upper
    // one is wide enough for a loaded machine.
    EXPECT_GE(durata, 1900);
    EXPECT_LT(durata, 60000);
    EXPECT_EQ(DumpChildren(report),
              "p(div.script[display:inline]('Script interrupted after 2000 ms'))");
    // The last use went with the conversion.
    EXPECT_FALSE(mgr.EsisteCartella(documento));
}

TEST_F(HtmlScript, conversion_holds_one_use_and_gives_it_back)
{
    int usiDurante = 0;
    // Wraps the normal factory to read the count when the script object is created, which happens
    // during the conversion: one use from the set-up plus one of the conversion makes 2.
    const auto misura = [&](KorCartella *c, const QSharedPointer<FileProviderKorvel> &p) {
        usiDurante = c->GetRef();
        return HtmlScriptKorvel::Fabbrica()(c, p);
    };
    Converti(QStringLiteral("<html><body><p>${1}</p></body></html>"), misura);
    EXPECT_EQ(usiDurante, 2);
    EXPECT_EQ(documento->GetRef(), 1);
}

TEST_F(HtmlScript, scripts_only_for_documents_the_user_allowed)
{
    QSettings store;
    // The permissions live in QSettings, which outlast the process, so an entry from an earlier
    // run would spoil the first checks.
    store.remove(ScriptHtmlAmmessi::Chiave());
    const QString nome = QDir(cartella).filePath(QStringLiteral("doc.ac2"));
    Scrivi(nome, "x");
    HtmlToReport convertitore(documento);
    // Untitled: never.
    EXPECT_FALSE(HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, documento));
    ASSERT_TRUE(documento->GetTipoFile().SetNomeFile(nome));
    EXPECT_FALSE(HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, documento));
    EXPECT_FALSE(convertitore.ScriptsEnabled());

    // Allowed under a path with "/./" in it and asked for under the plain one: both must lead to
    // the same entry.
    ScriptHtmlAmmessi::Ammetti(cartella + QStringLiteral("/./doc.ac2"), true);
    EXPECT_TRUE(HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, documento));
    EXPECT_TRUE(convertitore.ScriptsEnabled());
    ASSERT_TRUE(convertitore.Convert(
        QStringLiteral("<html><body><p>${1+1}</p></body></html>"), &report, &sheet));
    EXPECT_EQ(DumpChildren(report), "p(div.script[display:inline]('2'))");

    // Another file of the same name elsewhere is not allowed.
    QDir().mkpath(base + QStringLiteral("/altro"));
    EXPECT_FALSE(ScriptHtmlAmmessi::IsAmmesso(store, base + QStringLiteral("/altro/doc.ac2")));

    // The converter had its scripts on until now, so the refusal has to switch them off again as
    // well. Withdrawing the last permission removes the key itself, not just its content.
    ScriptHtmlAmmessi::Ammetti(nome, false);
    EXPECT_FALSE(HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, documento));
    EXPECT_FALSE(convertitore.ScriptsEnabled());
    EXPECT_FALSE(store.contains(ScriptHtmlAmmessi::Chiave()));
}

} // namespace
