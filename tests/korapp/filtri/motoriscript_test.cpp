/*
 * Runs script apps on the QtScript and JavaScript engines and checks what they return, build and
 * report. MotoriScript prepares an accounting document, and its Esegui condenses a run into one
 * text, which the parameterised suite compares with .expected files. AnteprimaReport puts a
 * recorder in place of the report preview and inspects the node trees handed to it. RunJs writes
 * apps into a temporary folder and tries the JavaScript engine's time limits and the calling of
 * single functions, with message boxes recorded. The time limit tests let scripts loop in real
 * time, so they take seconds to run.
 */
#include "base/document/korcartella.h"
#include "base/file/ifileprovider.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/chiamatescript.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/jsscripts.h"
#include "korapp/filtri/leggifilescript.h"
#include "korapp/filtri/orologioscript.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/filtri/scriptreportcore.h"
#include "report/documentnode.h"
#include "report/imagenode.h"
#include "report/nodeattributes.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Numbers of the two columns the fixture adds to the transactions. They must not coincide with a
// column the table already has.
constexpr int kOra = 4900;
constexpr int kAllegato = 4901;

// KORVEL_MOTORI_DIR has to be defined by the build as a string literal. The folder holds the
// scripts and, beside each, its .expected file.
QString Cartella()
{
    return QStringLiteral(KORVEL_MOTORI_DIR);
}

// Translates the one text a script reports, as a language file would.
class TraduttoreProva : public QTranslator
{
public:
    // The base class calls itself empty as long as no language file is loaded; this translator has
    // a text without one.
    bool isEmpty() const override { return false; }
    QString translate(const char *contesto,
                      const char *testo,
                      const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(contesto, "ScriptFilter") == 0 && qstrcmp(testo, "Errore xyz") == 0)
            return QStringLiteral("Fehler xyz");
        // A null string means "not translated here", so Qt goes on to the next translator and in
        // the end to the source text. Returning an empty but non-null string would blank the other
        // texts of the program.
        return QString();
    }
};

// The suite's document: Transactions with a dated row holding a tab, a
// negative amount, a time and a text attachment, an empty row, a row with
// milliseconds, four Templates and a list 7; a settings table.
class MotoriScript : public ::testing::Test
{
protected:
    MotoriScript()
        : doc(contbasetest::T(100, 100))
    {
        // The instance in force is kept for the destructor to put back. attesa is a member, so a
        // global pointer to it must not outlast the fixture.
        precedente = WaitTool::Instance();
        WaitTool::SetInstance(&attesa);
        movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
        TipoColonna ora(QStringLiteral("Time"), kOra, TipoDefCampo(TipoDefCampo::ORA));
        ora.SetNomeCampoXML(QStringLiteral("Time"));
        movimenti->AggiungiCampo(ora);
        TipoColonna allegato(
            QStringLiteral("Attachment"), kAllegato, TipoDefCampo(TipoDefCampo::MIME));
        allegato.SetNomeCampoXML(QStringLiteral("Attachment"));
        movimenti->AggiungiCampo(allegato);
        // The standard columns are looked up by XML name, because their numbers belong to the
        // table; the two added ones are addressed through their constants.
        const int data = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Date"));
        const int descrizione = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Description"));
        const int importo = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Amount"));
        CampoMimeType testo;
        testo.SetContentType(CampoMimeType::CT_TEXT_PLAIN);
        testo.SetTesto(QStringLiteral("note text"));
        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        // Emptying the base list makes the fixture's rows the only ones, so their positions are
        // known: 0 for the dated row, 1 for the empty one, 2 for the one with milliseconds.
        righe.Clear();
        TipoRiga prima;
        prima.CampoDatiSetString(data, QStringLiteral("20150131"));
        prima.CampoDatiSetString(descrizione, QStringLiteral("a\tb"));
        prima.CampoDatiSetString(importo, QStringLiteral("-5.00"));
        // Times are written as hours, minutes, seconds and milliseconds without separators:
        // 101500000 is 10:15:00, and the 101500123 of the third row is the same time plus 123 ms.
        prima.CampoDatiSetString(kOra, QStringLiteral("101500000"));
        // A MIME column holds its content as JSON text, so the attachment is serialised before it
        // goes into the cell.
        prima.CampoDatiSetString(kAllegato, testo.ToJson());
        righe.AppendRiga(prima, true);
        righe.AppendRiga(TipoRiga(), true);
        TipoRiga terza;
        terza.CampoDatiSetString(data, QStringLiteral("20150201"));
        terza.CampoDatiSetString(descrizione, QStringLiteral("second"));
        terza.CampoDatiSetString(kOra, QStringLiteral("101500123"));
        righe.AppendRiga(terza, true);
        RigaList &modelli = movimenti->GetRigaList(RigaList::IdListaTemplates);
        for (int i = 0; i < 4; ++i) {
            TipoRiga modello;
            modello.CampoDatiSetString(descrizione, QStringLiteral("template %1").arg(i));
            modelli.AppendRiga(modello, true);
        }
        // Asking for the list is enough to have it in the table; the reference returned is not
        // needed.
        movimenti->GetRigaList(7);
        // The table is created only if the document has none. Either way it must end up as the
        // settings table, because Esegui reaches it through TabellaImpostazioni() and clears it
        // before each run.
        KDTabDati *impostazioni = doc.cartella->GetDataUnit(KorCartella::IdTabellaSyskey);
        if (!impostazioni) {
            impostazioni = new KDTabDati(doc.cartella.get(), KorCartella::IdTabellaSyskey);
            doc.cartella->AggiungiDataUnit(impostazioni);
        }
        impostazioni->SetNomeXml(QStringLiteral("Syskey"));
        doc.cartella->SetTabellaImpostazioni(impostazioni);
    }
    ~MotoriScript() override { WaitTool::SetInstance(precedente); }

    // "ok:" and the result, or the error text.
    template<class Filtro>
    QString Esegui(const QString &file)
    {
        // Each engine starts without the app settings the other one saved.
        doc.cartella->TabellaImpostazioni()->GetRigaList(RigaList::IdListaBase).Clear();
        // The template argument picks the engine: ScriptFilter runs the file on QtScript,
        // JsScriptFilter on the JavaScript engine. The rest of the run is identical for both, so a
        // difference in the text comes from the engine.
        Filtro filtro(QDir(Cartella()).filePath(file));
        FilterContext contesto(
            QStringLiteral("Testo di prova"), doc.cartella.get(), QString(), -1, QString());
        const bool riuscito = filtro.Esegui(contesto);
        // The prefix keeps the two outcomes apart: a script that returns "x" gives "ok:x", one
        // that fails with the error x gives "x".
        return riuscito ? QStringLiteral("ok:") + contesto.outData : filtro.GetErrorMsg();
    }

    contdoppiatest::DocumentoDoppia doc;
    KDTabDati *movimenti = nullptr;
    WaitTool attesa;
    WaitTool *precedente = nullptr;
};

// The expected lines of a script: "qs: " lines only for the QtScript engine,
// "js: " lines only for the JavaScript engine, the others for both.
QStringList Attese(const QString &file, bool js)
{
    // completeBaseName drops just the last suffix, so report_celle.js is paired with
    // report_celle.expected.
    QFile attese(QDir(Cartella())
                     .filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".expected")));
    // A missing file is reported here and leaves an empty list, so the caller's comparison fails
    // as well and the test does not pass unnoticed.
    EXPECT_TRUE(attese.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    QStringList righe;
    for (QString riga : QString::fromUtf8(attese.readAll()).split(QLatin1Char('\n'))) {
        // With js set, "js: a" is added as "a" and "qs: b" is dropped; without it, the reverse.
        // Since the prefix is cut off, a script line that really begins with "js: " has to be
        // written with the prefix twice.
        if (riga.startsWith(QLatin1String("qs: ")) || riga.startsWith(QLatin1String("js: "))) {
            if (riga.startsWith(QLatin1String(js ? "js: " : "qs: ")))
                righe.append(riga.mid(4));
            continue;
        }
        righe.append(riga);
    }
    // Removes the empty line that follows the last newline of the file. The lines a script
    // produces are not trimmed in this way, so a result ending in an empty line could not match.
    while (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

class MotoriScriptSuite : public MotoriScript, public ::testing::WithParamInterface<const char *>
{};

TEST_P(MotoriScriptSuite, both_engines_give_the_expected_lines)
{
    TraduttoreProva traduttore;
    // Installed for the two runs only. A script that reports "Errore xyz" in the ScriptFilter
    // context must then show "Fehler xyz" on both engines.
    QCoreApplication::installTranslator(&traduttore);
    const QString file = QString::fromUtf8(GetParam());
    // A run that fails yields its error text as its lines, so scripts that are meant to fail have
    // that text, without "ok:", in their .expected file.
    const QStringList qs = Esegui<ScriptFilter>(file).split(QLatin1Char('\n'));
    const QStringList js = Esegui<JsScriptFilter>(file).split(QLatin1Char('\n'));
    QCoreApplication::removeTranslator(&traduttore);
    EXPECT_EQ(qs, Attese(file, false)) << "QtScript";
    EXPECT_EQ(js, Attese(file, true)) << "JavaScript";
}

// Names are relative to Cartella(), and each becomes one test that runs both engines.
// report_argomenti.js is not listed because its .expected file also describes the reports built; a
// test further down runs it on QtScript alone.
const char *const kScript[] = {
    "eco.js",
    "api_nuova.js",
    "errore_risultato.js",
    "errore_lanciato.js",
    "eccezione.js",
    "senza_exec.js",
    "include_mancante.js",
    "radice.js",
    "documento.js",
    "documento_input.js",
    "tabella.js",
    "sdecimale.js",
    "xml.js",
    "conversione.js",
    "report.js",
    "membri.js",
    "report_celle.js",
    "report_nodi.js",
};

INSTANTIATE_TEST_SUITE_P(Script, MotoriScriptSuite, ::testing::ValuesIn(kScript));

// An app that reads the document gets the context's input document as inData
// on both engines: its own object, with the members of the document class as
// well as the accounting ones.
TEST_F(MotoriScript, an_app_reading_the_document_gets_the_input_document)
{
    // The script joins its findings into one text: inData is an object, not the same one as
    // Korvel.document, it knows the Transactions table, and it has both table(), from the document
    // class, and an accounting constant.
    const QString testo =
        QStringLiteral("// @id = suite.input.document\n"
                       "// @inputformat = ac2\n"
                       "function exec(inData) {\n"
                       "  return [typeof inData, inData === Korvel.document,\n"
                       "          inData.tableNames.indexOf('Transactions') >= 0,\n"
                       "          typeof inData.table, typeof inData.ORIGINTYPE_BUDGET].join();\n"
                       "}\n");
    // Taking the filter through its IFilter base lets one lambda serve both engines. Unlike the
    // fixture's Esegui it sets an input document on the context and passes no input text.
    const auto esegui = [&](IFilter &&filtro) {
        FilterContext contesto(doc.cartella.get());
        contesto.SetInputDocument(doc.cartella.get());
        const bool riuscito = filtro.Esegui(contesto);
        return riuscito ? QStringLiteral("ok:") + contesto.outData : filtro.GetErrorMsg();
    };
    const QString atteso = QStringLiteral("ok:object,false,true,function,number");
    // With two arguments the filter takes the script's text itself and a name for it, so no file
    // is needed.
    EXPECT_EQ(esegui(ScriptFilter(testo, QStringLiteral("input.js"))), atteso) << "QtScript";
    EXPECT_EQ(esegui(JsScriptFilter(testo, QStringLiteral("input.js"))), atteso) << "JavaScript";
}

// What a report script hands the preview on each engine: the document as
// built, its style sheet and the script path; both stay alive while the
// preview holds them and are freed with their last holder.
class AnteprimaReport : public MotoriScript
{
protected:
    // One recorded call of the preview. The shared pointers make the recorder a holder of the
    // report, so its nodes can still be inspected after the filter and its engine are gone. Of the
    // file provider only its presence is noted.
    struct Chiamata
    {
        QSharedPointer<Report::DocumentNode> documento;
        QSharedPointer<Report::CssStyleSheet> foglio;
        QString percorso;
        bool provider = false;
    };
    AnteprimaReport()
    {
        // The preview is one static callback for the program and captures this fixture, so the
        // destructor has to reset it. Left in place, the next report script would write into a
        // destroyed object.
        ScriptReportCore::SetAnteprima([this](QSharedPointer<Report::DocumentNode> documento,
                                              QSharedPointer<Report::CssStyleSheet> foglio,
                                              const QString &percorso,
                                              QSharedPointer<IFileProvider> provider) {
            chiamate.append({documento, foglio, percorso, !provider.isNull()});
        });
    }
    ~AnteprimaReport() override { ScriptReportCore::SetAnteprima({}); }

    // Runs a script on one engine, with no preview call recorded before.
    QString EseguiMotore(const QString &file, bool js)
    {
        // Also gives up the shares held in the calls of the previous run, so pointers to nodes
        // taken from them must not be used after this.
        chiamate.clear();
        return js ? Esegui<JsScriptFilter>(file) : Esegui<ScriptFilter>(file);
    }

    static QStringList Tag(const Report::NodeList &nodi)
    {
        QStringList tag;
        for (Report::INode *nodo : nodi)
            tag << nodo->TagName();
        return tag;
    }
    static QString Attributo(const Report::INode *nodo, const QString &nome)
    {
        const QString *valore = nodo ? nodo->GetAttribute(nome) : nullptr;
        return valore ? *valore : QStringLiteral("<none>");
    }
    static QString Stile(const Report::INode *nodo, int id)
    {
        const QString *valore =
            nodo && nodo->GetStyle() ? nodo->GetStyle()->GetAttribute(id) : nullptr;
        return valore ? *valore : QStringLiteral("<none>");
    }

    QVector<Chiamata> chiamate;
};

// Each body row as "classes: cell | cell ...", a cell as its span, classes
// and the texts of its children.
QStringList Righe(const Report::TableNode *tabella)
{
    // Covers the body only, not the table's header and footer. A row of class odd with one cell of
    // span 2, class x and text c reads "odd: 2 [x] (span:c)"; a row with neither classes nor cells
    // reads ": ".
    QStringList righe;
    for (Report::INode *riga : tabella->GetBody()->GetChildren()) {
        QStringList celle;
        for (Report::INode *cella : riga->GetChildren()) {
            QStringList figli;
            for (const Report::INode *figlio : cella->GetChildren())
                figli << figlio->TagName() + QLatin1Char(':') + figlio->GetText();
            // The classes and the texts go in through a single arg() call. Chained calls would
            // search the text already inserted, and a "%3" coming from a script would be taken for
            // a place to fill.
            celle << QStringLiteral("%1 [%2] (%3)")
                         .arg(cella->GetColumnSpan())
                         .arg(cella->GetClasses().join(QLatin1Char(' ')), figli.join(QLatin1Char(',')));
        }
        righe << riga->GetClasses().join(QLatin1Char(' ')) + QStringLiteral(": ")
                     + celle.join(QStringLiteral(" | "));
    }
    return righe;
}

TEST_F(AnteprimaReport, rows_and_cells_take_each_form_of_their_arguments)
{
    // One fixture serves both rounds, and the trace names the engine in a failure message. A
    // failed ASSERT leaves the whole test, so the JavaScript round does not run if the QtScript
    // round stops early.
    for (const bool js : {false, true}) {
        SCOPED_TRACE(js ? "JavaScript" : "QtScript");
        const QString esito = EseguiMotore(QStringLiteral("report_celle.js"), js);
        ASSERT_TRUE(esito.startsWith(QStringLiteral("ok:"))) << esito.toStdString();
        ASSERT_EQ(chiamate.size(), 1);
        Report::DocumentNode *report = chiamate.first().documento.data();
        ASSERT_NE(report, nullptr);
        // The table has to be the only child of the report, since the rows compared below are
        // taken from it alone.
        ASSERT_EQ(report->GetChildren().size(), 1);
        auto *tabella = dynamic_cast<Report::TableNode *>(report->GetChildren().at(0));
        ASSERT_NE(tabella, nullptr);
        // A number alone is a span; QtScript refuses what fits no overload
        // better than another, the JavaScript engine makes it a text.
        const QString comuni = QStringLiteral(
            "body: 1 [] () | 1 [] (span:a) | 1 [] (span:) | 3 [] () | 2 [] () | 0 [] () | "
            "1 [amount] (span:b) | 2 [x y] (span:c) | 1 [] (span:7) | 1 [k] (span:5) | "
            "1 [4] (span:d) | 2 [] (span:e) | ");
        // The calls refused by QtScript leave no cell at all, so the cells f, last and z follow
        // directly there. On the JavaScript engine the same calls add four cells in between, two
        // of them with an empty text.
        const QString altre = js ? QStringLiteral("1 [] (span:) | 1 [] (span:) | 1 [] (span:true) | "
                                                  "1 [] (span:[object Object]) | ")
                                 : QString();
        EXPECT_EQ(Righe(tabella),
                  QStringList({QStringLiteral(": "), QStringLiteral("odd: "),
                               comuni + altre
                                   + QStringLiteral("1 [g] (span:f) | 1 [end] (span:last) | "
                                                    "1 [] (span:z,p:inner)"),
                               QStringLiteral("12: "), QStringLiteral("p: ")}));
    }
}

// A node and what it holds: tag, classes, span, attributes, outline level,
// inline style, text and children; a document with its page areas.
QString Descrivi(Report::INode *nodo)
{
    // Writes only what departs from the plain case, in a fixed order, and calls itself for the
    // children. A p of class a with span 2 that holds a plain span with text t reads p.a*2(span
    // 't').
    QString testo = nodo->TagName();
    for (const QString &classe : nodo->GetClasses())
        testo += QLatin1Char('.') + classe;
    if (nodo->GetColumnSpan() != 1)
        testo += QLatin1Char('*') + QString::number(nodo->GetColumnSpan());
    QStringList proprieta;
    QStringList attributi = nodo->GetAttributeNames();
    // Sorting makes the description independent of the order in which a node stores its
    // attributes.
    attributi.sort();
    // The names come from the node itself, so GetAttribute finds each of them and can be
    // dereferenced without a check.
    for (const QString &nome : attributi)
        proprieta << nome + QLatin1Char('=') + *nodo->GetAttribute(nome);
    if (const auto *tabella = dynamic_cast<const Report::TableNode *>(nodo))
        if (tabella->ColumnCount() != 0)
            proprieta << QStringLiteral("columns=%1").arg(tabella->ColumnCount());
    if (nodo->GetOutlineLevel() != 0)
        proprieta << QStringLiteral("outline=%1").arg(nodo->GetOutlineLevel());
    if (const Report::CssStyle *stile = nodo->GetStyle())
        for (const int id : stile->GetAttributeIds())
            proprieta << Report::AttributeNameFromId(id) + QLatin1Char(':')
                             + *stile->GetAttribute(id);
    if (!proprieta.isEmpty())
        testo += QLatin1Char('{') + proprieta.join(QLatin1Char(' ')) + QLatin1Char('}');
    // Text is shown just for these tags, so a text set on another kind of node does not appear. A
    // document shows its title in the same place.
    const QStringList foglie = {"span", "img", "field"};
    const auto *documento = dynamic_cast<const Report::DocumentNode *>(nodo);
    if (documento || foglie.contains(nodo->TagName()))
        testo += QStringLiteral(" '") + (documento ? documento->GetTitle() : nodo->GetText())
                 + QLatin1Char('\'');
    QStringList figli;
    for (Report::INode *figlio : nodo->GetChildren())
        figli << Descrivi(figlio);
    if (documento) {
        // Header and footer of the page are listed only when they have children, so a report that
        // does not use them reads the same as if they were not there.
        for (Report::INode *area : {static_cast<Report::INode *>(documento->GetHeader()),
                                    static_cast<Report::INode *>(documento->GetFooter())})
            if (!area->GetChildren().isEmpty())
                figli << Descrivi(area);
        // The word in front tells the watermark from an ordinary child of the document, as it is
        // described in the same way. It may be null, unlike the two page areas.
        if (documento->GetWatermark())
            figli << QStringLiteral("watermark ") + Descrivi(documento->GetWatermark());
    }
    if (!figli.isEmpty())
        testo += QLatin1Char('(') + figli.join(QLatin1Char(' ')) + QLatin1Char(')');
    return testo;
}

// How QtScript hands the arguments of a call to a node's member: which form
// it takes, how it converts numbers, texts, undefined, null and objects, the
// errors of the calls no form fits, and calls on what is not a node. Each
// line also gives the report the call was made in.
TEST_F(AnteprimaReport, qtscript_calls_take_each_kind_of_argument)
{
    // The script returns one line for each report it shows, so call i belongs to line i. The
    // report's description is appended to the line before the comparison.
    const QString file = QStringLiteral("report_argomenti.js");
    const QString esito = EseguiMotore(file, false);
    ASSERT_TRUE(esito.startsWith(QStringLiteral("ok:"))) << esito.toStdString();
    QStringList righe = esito.mid(3).split(QLatin1Char('\n'));
    // Guards the pairing by index below: with fewer calls than lines, chiamate.at(i) would run
    // past the end.
    ASSERT_EQ(chiamate.size(), righe.size());
    for (int i = 0; i < righe.size(); ++i)
        righe[i] += QStringLiteral(" => ") + Descrivi(chiamate.at(i).documento.data());
    const QStringList attese = Attese(file, false);
    // The lines are compared one at a time, so a changed conversion shows up as its own line
    // number instead of as a difference between two long lists.
    ASSERT_EQ(righe.size(), attese.size());
    for (int i = 0; i < righe.size(); ++i)
        EXPECT_EQ(righe.at(i), attese.at(i)) << "line " << i + 1;
}

TEST_F(AnteprimaReport, kept_nodes_stay_the_nodes_they_were_made_for)
{
    for (const bool js : {false, true}) {
        SCOPED_TRACE(js ? "JavaScript" : "QtScript");
        const QString esito = EseguiMotore(QStringLiteral("report_nodi.js"), js);
        ASSERT_TRUE(esito.startsWith(QStringLiteral("ok:"))) << esito.toStdString();
        ASSERT_EQ(chiamate.size(), 1);
        Report::DocumentNode *report = chiamate.first().documento.data();
        ASSERT_NE(report, nullptr);
        auto *tabella = dynamic_cast<Report::TableNode *>(report->GetChildren().at(0));
        ASSERT_NE(tabella, nullptr);
        const QStringList righe = Righe(tabella);
        // One kept row, 3000 numbered ones and the rows x and y make 3003. Row 1 holds c0, so row
        // i holds c(i-1) and row 3000 holds c2999; the last two begin at 3001.
        ASSERT_EQ(righe.size(), 3003);
        // What a script adds through a node lands in that node, also after
        // thousands of others were made and collected and the report let go.
        // A QtScript call works on its this, a JavaScript method on the node
        // it was taken from, also when called alone.
        EXPECT_EQ(
            righe.first(),
            QStringLiteral("kept: 1 [] (span:after) | 1 [] (span:again) | ")
                + (js ? QStringLiteral("1 [] (span:late,p:inner) | 1 [] (span:z) | 1 [] (span:w)")
                      : QStringLiteral("1 [] (span:late,p:inner,td:w)")));
        EXPECT_EQ(righe.at(1), QStringLiteral("n: 1 [] (span:c0)"));
        EXPECT_EQ(righe.at(3000), QStringLiteral("n: 1 [] (span:c2999)"));
        EXPECT_EQ(righe.mid(3001), QStringList({QStringLiteral("x: "), QStringLiteral("y: ")}));
    }
}

TEST_F(AnteprimaReport, both_engines_hand_over_the_report_they_built)
{
    for (const bool js : {false, true}) {
        SCOPED_TRACE(js ? "JavaScript" : "QtScript");
        const QString esito = EseguiMotore(QStringLiteral("report.js"), js);
        ASSERT_TRUE(esito.startsWith(QStringLiteral("ok:"))) << esito.toStdString();
        // The section and the missing sheet are refused without a word.
        ASSERT_EQ(chiamate.size(), 1);
        // Taken out of the list, not copied, so that c is the test's only holder. A second share
        // left in chiamate would keep the report alive and fail the checks at the end.
        Chiamata c = chiamate.takeFirst();
        EXPECT_TRUE(c.provider);
        // Only QtScript gives the report engine the app's file name.
        EXPECT_EQ(c.percorso,
                  js ? QString() : QDir(Cartella()).filePath(QStringLiteral("report.js")));
        Report::DocumentNode *report = c.documento.data();
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetTitle(), QStringLiteral("Balances 2015"));
        const Report::NodeList &figli = report->GetChildren();
        // The indexes into figli used below rest on this order, so a difference has to end the
        // test here.
        ASSERT_EQ(Tag(figli),
                  QStringList(
                      {"p", "table", "span", "span", "span", "div", "img", "br", "div", "field"}));
        EXPECT_EQ(figli.at(0)->GetClasses(), QStringList({"a", "b"}));
        EXPECT_TRUE(figli.at(0)->GetChildren().isEmpty());

        // One watermark, holding both paragraphs.
        ASSERT_NE(report->GetWatermark(), nullptr);
        EXPECT_EQ(report->GetWatermark()->GetClasses(), QStringList({"watermark"}));
        EXPECT_EQ(Tag(report->GetWatermark()->GetChildren()), QStringList({"p", "p"}));

        auto *tabella = dynamic_cast<Report::TableNode *>(figli.at(1));
        ASSERT_NE(tabella, nullptr);
        EXPECT_EQ(tabella->GetBody()->GetChildren().size(), 1);
        EXPECT_EQ(tabella->GetHeader()->GetChildren().size(), 1);
        EXPECT_EQ(tabella->GetFooter()->GetChildren().size(), 0);
        // The table has a single column; asking for one past the end gives null.
        EXPECT_NE(tabella->GetColumn(0), nullptr);
        EXPECT_EQ(tabella->GetColumn(1), nullptr);
        const Report::NodeList &celle = tabella->GetBody()->GetChildren().at(0)->GetChildren();
        ASSERT_EQ(celle.size(), 4);
        // Expected span and number of children by cell: cell 1 spans three columns and has no
        // child, cell 3 spans two and has one.
        const quint16 span[] = {1, 3, 1, 2};
        const int testi[] = {1, 0, 0, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(celle.at(i)->GetColumnSpan(), span[i]) << i;
            EXPECT_EQ(celle.at(i)->GetChildren().size(), testi[i]) << i;
        }
        // An empty text still makes a child node, which sets cell 0 apart from cells 1 and 2.
        EXPECT_EQ(celle.at(0)->GetChildren().at(0)->GetText(), QString());
        EXPECT_EQ(celle.at(3)->GetText(), QStringLiteral("1000"));
        EXPECT_EQ(Tag(report->GetFooter()->GetChildren()), QStringList({"field"}));

        EXPECT_EQ(Attributo(figli.at(2), Report::NodeAttributes::UrlLink()),
                  QStringLiteral("file:///data/file.pdf"));
        EXPECT_EQ(Attributo(figli.at(3), Report::NodeAttributes::UrlLink()),
                  QStringLiteral("https://example.org/x"));
        EXPECT_EQ(Attributo(figli.at(4), Report::NodeAttributes::UrlLink()),
                  QStringLiteral("data/file.pdf"));

        Report::INode *sezione = figli.at(5);
        EXPECT_EQ(sezione->GetClasses(), QStringList({"sec", "link", "pagebreakbefore"}));
        EXPECT_EQ(Attributo(sezione, Report::NodeAttributes::Link()), QStringLiteral("target"));
        EXPECT_EQ(sezione->GetOutlineLevel(), 2);
        // The misspelt name sets nothing; the empty colour removed the red.
        ASSERT_NE(sezione->GetStyle(), nullptr);
        EXPECT_EQ(Stile(sezione, 21), QStringLiteral("<none>"));
        EXPECT_EQ(Stile(sezione, 5), QStringLiteral("bold"));
        EXPECT_EQ(Stile(sezione, 7), QStringLiteral("1mm"));
        // The count completes the single look-ups: a value stored under an unexpected number would
        // raise it above 5.
        EXPECT_EQ(sezione->GetStyle()->GetAttributeIds().size(), 5);
        EXPECT_EQ(Stile(figli.at(6), 47), QStringLiteral("40mm"));
        EXPECT_EQ(Stile(figli.at(6), 53), QStringLiteral("<none>"));
        EXPECT_EQ(figli.at(8)->GetClasses(), QStringList({"pagebreakbefore"}));

        // The default rules come first: the watermark is light grey and centred.
        Report::CssStyleSheet *foglio = c.foglio.data();
        ASSERT_NE(foglio, nullptr);
        // Here the value comes from the sheet's rules, looked up for a given node. A null result
        // turns into an empty text in the next line, so a missing rule fails the comparison
        // instead of being dereferenced.
        const QString *colore = foglio->FindAttribute(report->GetWatermark(), 21);
        EXPECT_EQ(colore ? *colore : QString(), QStringLiteral("#DDDDDD"));
        const QString *allinea = foglio->FindAttribute(celle.at(3), 17);
        EXPECT_EQ(allinea ? *allinea : QString(), QStringLiteral("right"));

        // The engine is gone; the preview's share keeps the report, and the
        // last share frees it.
        QWeakPointer<Report::DocumentNode> debole = c.documento;
        QWeakPointer<Report::CssStyleSheet> deboleFoglio = c.foglio;
        EXPECT_FALSE(debole.isNull());
        // Assigning an empty call drops the shares at once. From here on report, figli, tabella,
        // celle and sezione refer to freed nodes and must not be used.
        c = Chiamata();
        EXPECT_TRUE(debole.isNull());
        EXPECT_TRUE(deboleFoglio.isNull());
    }
}

// --- The JavaScript engine's own behaviour ---

// Apps written to a folder of their own.
class RunJs : public MotoriScript
{
protected:
    RunJs()
    {
        cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("runjs"));
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
        precedenti = ToolMgr::GetDialoghi();
        // Message boxes go to the recorder, so the tests can compare their texts and nothing waits
        // for a user.
        ToolMgr::SetDialoghi(&dialoghi);
    }
    ~RunJs() override
    {
        // dialoghi is a member, so the former dialogs have to be back before it is destroyed.
        ToolMgr::SetDialoghi(precedenti);
        QDir(cartella).removeRecursively();
    }

    // Returns the full path, ready to be passed to a filter or a function call. Writing a name
    // again replaces the file.
    QString Scrivi(const QString &nome, const QString &testo) const
    {
        const QString percorso = QDir(cartella).filePath(nome);
        // QFile flushes and closes when it leaves this function, so the script is complete on disk
        // before the caller has it read.
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo.toUtf8());
        return percorso;
    }

    // Records the critical boxes.
    class Dialoghi : public DialoghiNulli
    {
    public:
        void critical(const QString &testo) override { critici.append(testo); }
        QStringList critici;
    };

    QString cartella;
    Dialoghi dialoghi;
    IDialoghi *precedenti = nullptr;
};

TEST_F(RunJs, an_endless_exec_or_include_is_aborted_by_timeout_and_the_program_answers_on)
{
    Scrivi(QStringLiteral("ciclo_incluso.js"), QStringLiteral("for (;;) {}"));
    // The first script loops in exec(), the second while its include is evaluated, before exec()
    // is called. The limit has to cover both phases.
    for (const QString &testo :
         {QStringLiteral("// @id = a\nfunction exec() { for (;;) {} }"),
          QStringLiteral("// @id = a\n// @includejs = ciclo_incluso.js\nfunction exec() {}")}) {
        JsScriptFilter filtro(Scrivi(QStringLiteral("ciclo.js"), testo));
        bool timerScattato = false;
        // Due from the start. Whether it fires during the run or in processEvents() afterwards, it
        // shows that the program still handles events after the abort.
        QTimer::singleShot(0, [&] { timerScattato = true; });
        QElapsedTimer tempo;
        tempo.start();
        FilterContext contesto;
        EXPECT_FALSE(filtro.Esegui(contesto));
        const qint64 trascorsi = tempo.elapsed();
        EXPECT_EQ(filtro.GetErrorMsg(), "Script aborted by timeout") << testo.toStdString();
        // Neither script sets a timeout, so this measures the default limit. The upper bound only
        // has to tell an abort from a script that keeps running.
        EXPECT_GE(trascorsi, 2000);
        EXPECT_LT(trascorsi, 60000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(timerScattato);
    }
    // A later run on a new engine works as before.
    JsScriptFilter dopo(Scrivi(QStringLiteral("dopo.js"),
                               QStringLiteral("// @id = a\nfunction exec() { return 'after'; }")));
    FilterContext contesto;
    EXPECT_TRUE(dopo.Esegui(contesto)) << dopo.GetErrorMsg().toStdString();
    EXPECT_EQ(contesto.outData, "after");
}

TEST_F(RunJs, no_limit_means_the_ceiling)
{
    // The script loops for 2.5 s, longer than the 2 s the endless scripts above are given at
    // least, and must still return its value. The check at the end shows that -1 is turned into
    // the highest limit and not into an endless one.
    JsScriptFilter filtro(Scrivi(
        QStringLiteral("lungo.js"),
        QStringLiteral(
            "// @id = a\n// @timeout = -1\nfunction exec() {"
            " var fine = Date.now() + 2500; while (Date.now() < fine) {} return 'ended'; }")));
    FilterContext contesto;
    EXPECT_TRUE(filtro.Esegui(contesto)) << filtro.GetErrorMsg().toStdString();
    EXPECT_EQ(contesto.outData, "ended");
    QJSEngine engine;
    EXPECT_EQ(JsScripts::OrologioScript(&engine, -1).GetLimiteMs(),
              JsScripts::OrologioScript::kLimiteMassimoMs);
}

// A slot that stands for a modal script dialog: it keeps the caller waiting.
class FinestraProva : public QObject
{
    Q_OBJECT

public slots:
    // The pause lasts as long as its object: the script clock stands still from its construction
    // until apri returns, so the sleep is not charged to the script. Being a slot, apri can be
    // called from the script.
    void apri(int ms)
    {
        JsScripts::PausaOrologioScript pausa;
        QThread::msleep(ms);
    }
};

TEST_F(RunJs, time_in_a_dialog_does_not_count)
{
    QJSEngine engine;
    FinestraProva finestra;
    engine.globalObject().setProperty(QStringLiteral("finestra"), engine.newQObject(&finestra));
    // An object without a parent that is passed to newQObject belongs to the engine, whose
    // collector may delete it. This one lives on the stack, so ownership has to stay on the C++
    // side.
    QQmlEngine::setObjectOwnership(&finestra, QQmlEngine::CppOwnership);
    // 1.6 s in the dialog, 0.3 s of script, against a limit of 1 s.
    {
        // About 1.9 s pass in all, of which only the loop's 0.3 s count against the 1 s. The
        // surrounding block ends this clock before the next one is set on the same engine.
        JsScripts::OrologioScript orologio(&engine, 1000);
        const QJSValue risultato =
            engine.evaluate(QStringLiteral("finestra.apri(1600); var fine = Date.now() + 300; "
                                           "while (Date.now() < fine) {} 'done'"));
        EXPECT_EQ(risultato.toString(), "done");
        EXPECT_FALSE(orologio.IsScaduto());
    }
    // Without the dialog the same limit stops the script.
    {
        JsScripts::OrologioScript orologio(&engine, 1000);
        // The loop takes the same 1.9 s as the run above, this time wholly as script time, so it
        // is cut off. The evaluation then returns an error value instead of 'done'.
        const QJSValue risultato = engine.evaluate(
            QStringLiteral("var fine = Date.now() + 1900; while (Date.now() < fine) {} 'done'"));
        EXPECT_TRUE(risultato.isError());
        EXPECT_TRUE(orologio.IsScaduto());
    }
}

TEST_F(RunJs, one_watchdog_times_each_run_with_the_whole_limit)
{
    QJSEngine engine;
    JsScripts::OrologioScript orologio(&engine, 2000);
    // Keeps the engine busy for ms milliseconds of real time and gives 'done', or an error value
    // if the clock stops it first.
    const auto corre = [&engine](int ms) {
        return engine.evaluate(
            QStringLiteral("var fine = Date.now() + %1; while (Date.now() < fine) {} 'done'")
                .arg(ms));
    };
    // Two runs of 1.2 s against 2 s each (together past the limit); the time
    // between them does not count.
    EXPECT_EQ(corre(1200).toString(), "done");
    // The 2.5 s of sleep exceed the limit and would trip a clock still running. Riarma then starts
    // again from zero: if the first run still counted, 1.2 + 1.2 = 2.4 s would be too much for the
    // second.
    orologio.Disarma();
    QThread::msleep(2500);
    EXPECT_FALSE(orologio.IsScaduto());
    orologio.Riarma();
    EXPECT_EQ(corre(1200).toString(), "done");
    EXPECT_FALSE(orologio.IsScaduto());
    // An endless run is stopped; disarmed, the engine answers and the reason
    // stays; rearmed, a run has its limit again.
    orologio.Riarma();
    EXPECT_TRUE(engine.evaluate(QStringLiteral("for (;;) {}")).isError());
    // Disarming comes before the next evaluate(), which would otherwise still meet the
    // interruption. IsScaduto() keeps its answer until Riarma().
    orologio.Disarma();
    EXPECT_TRUE(orologio.IsScaduto());
    EXPECT_EQ(engine.evaluate(QStringLiteral("6 * 7")).toInt(), 42);
    orologio.Riarma();
    EXPECT_FALSE(orologio.IsScaduto());
    EXPECT_EQ(corre(100).toString(), "done");
    EXPECT_TRUE(engine.evaluate(QStringLiteral("for (;;) {}")).isError());
    EXPECT_TRUE(orologio.IsScaduto());
}

TEST_F(RunJs, repeated_calls_of_one_file_each_see_a_fresh_root_and_the_whole_limit)
{
    // pagina() collects visto before it changes retValue and Test.segno and before it includes
    // parte.js, so each call shows the state it found. The second one gives "2,1,,,1": n went on,
    // totale was reset and counted to 1, the two root values are empty again, and parti holds 1
    // from the first call's include.
    const QString file =
        Scrivi(QStringLiteral("pagine.js"),
               QStringLiteral("// @id = a\n// @timeout = 2000\n// @includejs = manca.js\n"
                              "var n; n = n || 0;\nvar totale = 0;\n"
                              "function pagina(ms) {\n"
                              "  n++; totale++;\n"
                              "  var fine = Date.now() + ms; while (Date.now() < fine) {}\n"
                              "  var visto = [n, totale, Korvel.retValue, Test.segno,\n"
                              "               typeof parti === 'number' ? parti : 0];\n"
                              "  Korvel.retValue = 'r'; Test.segno = 's';\n"
                              "  Korvel.include('parte.js');\n"
                              "  return visto.join(',');\n"
                              "}\n"
                              "function ciclo() { for (;;) {} }\n"));
    // Adds 1 to the global parti on each evaluation, which makes the number of times the include
    // ran visible to the next call.
    Scrivi(QStringLiteral("parte.js"),
           QStringLiteral("var parti = (typeof parti === 'number' ? parti : 0) + 1;"));
    QJSEngine engine;
    // All calls go through this one object; what they share is the engine's globals and the note
    // that the missing include was already reported.
    JsScripts::ChiamateScript chiamate(&engine, file, FilterContext());
    const auto pagina = [&chiamate](int ms) {
        return chiamate.Chiama(QStringLiteral("pagina"), {QJSValue(ms)}).toString();
    };
    // The globals the script keeps itself go on; the text runs again (totale),
    // the root is as new (retValue, Test) and an include is evaluated again.
    // Three calls of 1.2 s against a limit of 2 s each (any two together past it).
    EXPECT_EQ(pagina(1200), "1,1,,,0");
    EXPECT_EQ(pagina(1200), "2,1,,,1");
    EXPECT_EQ(pagina(1200), "3,1,,,2");
    // The missing include is told once for all calls.
    EXPECT_EQ(dialoghi.critici,
              QStringList{QStringLiteral("Included script file not found 'file:script/manca.js'")});
    // Emptied so that the comparison below sees only the message of the stopped call.
    dialoghi.critici.clear();
    // An endless call is stopped alone; the next one runs.
    EXPECT_EQ(chiamate.Chiama(QStringLiteral("ciclo"), {}).toInt(), -1);
    EXPECT_TRUE(chiamate.IsScaduto());
    EXPECT_EQ(dialoghi.critici, QStringList{QStringLiteral("Script aborted by timeout")});
    // The stopped ciclo() left the counters alone, so n goes from 3 to 4 and parti shows the three
    // includes so far.
    EXPECT_EQ(pagina(0), "4,1,,,3");
    EXPECT_FALSE(chiamate.IsScaduto());
    EXPECT_TRUE(chiamate.HaFunzione(QStringLiteral("ciclo")));
    EXPECT_FALSE(chiamate.HaFunzione(QStringLiteral("nessuna")));
}

TEST_F(RunJs, named_functions_are_found_and_called)
{
    const QString conId = Scrivi(QStringLiteral("impostazioni.js"),
                                 QStringLiteral("// @id = a\n// @includejs = aiuto.js\n"
                                                "function settingsDialog() { return aiuto(2); }\n"
                                                "function lancia() { throw new Error('boom'); }\n"
                                                "function ciclo() { for (;;) {} }"));
    Scrivi(QStringLiteral("aiuto.js"), QStringLiteral("function aiuto(n) { return n * 21; }"));
    // Defines the function but has no @id line; the question below must be answered with false
    // even so.
    const QString senzaId = Scrivi(QStringLiteral("senzaid.js"),
                                   QStringLiteral("function settingsDialog() { return 1; }"));
    const QString senzaFunzione =
        Scrivi(QStringLiteral("senza.js"), QStringLiteral("// @id = b\nfunction altro() {}"));
    // Each question on an engine of its own: an engine keeps the globals of
    // the scripts evaluated in it.
    const auto ha = [](const QString &file) {
        QJSEngine engine;
        return JsScripts::hasScriptFunction(
            &engine, file, QStringLiteral("settingsDialog"), FilterContext());
    };
    EXPECT_TRUE(ha(conId));
    EXPECT_FALSE(ha(senzaId));
    EXPECT_FALSE(ha(senzaFunzione));
    // A file that does not exist counts as one without the function.
    EXPECT_FALSE(ha(QDir(cartella).filePath(QStringLiteral("manca.js"))));
    QJSEngine engine;
    // Asking whether a function exists is silent: neither the missing file nor the missing
    // function or id puts up a message.
    EXPECT_TRUE(dialoghi.critici.isEmpty()) << dialoghi.critici.join('|').toStdString();

    // settingsDialog() calls aiuto(2) from the included file, so 2 * 21 = 42 shows that includes
    // are evaluated before the function is called.
    EXPECT_EQ(JsScripts::callScriptFunction(
                  &engine, conId, QStringLiteral("settingsDialog"), {}, FilterContext())
                  .toInt(),
              42);
    EXPECT_TRUE(dialoghi.critici.isEmpty()) << dialoghi.critici.join('|').toStdString();

    // An exception comes back to the caller as an error value and is also shown once, with file,
    // line and text. The path in front is not compared because it depends on the temporary folder.
    const QJSValue errore = JsScripts::callScriptFunction(
        &engine, conId, QStringLiteral("lancia"), {}, FilterContext());
    EXPECT_TRUE(errore.isError());
    ASSERT_EQ(dialoghi.critici.size(), 1);
    EXPECT_TRUE(dialoghi.critici.at(0).startsWith(QStringLiteral("Uncaught exception in ")))
        << dialoghi.critici.at(0).toStdString();
    EXPECT_TRUE(dialoghi.critici.at(0).contains(QStringLiteral("impostazioni.js at line4 : ")))
        << dialoghi.critici.at(0).toStdString();
    EXPECT_TRUE(dialoghi.critici.at(0).endsWith(QLatin1String("Error: boom")));

    dialoghi.critici.clear();
    // An unknown name is not an exception: the caller gets -1, and the message names the function.
    EXPECT_EQ(JsScripts::callScriptFunction(
                  &engine, conId, QStringLiteral("nessuna"), {}, FilterContext())
                  .toInt(),
              -1);
    EXPECT_EQ(dialoghi.critici, QStringList{QStringLiteral("Script function not found 'nessuna'")});

    // An endless function stops at the script's limit; the engine answers on.
    dialoghi.critici.clear();
    EXPECT_EQ(
        JsScripts::callScriptFunction(&engine, conId, QStringLiteral("ciclo"), {}, FilterContext())
            .toInt(),
        -1);
    EXPECT_EQ(dialoghi.critici, QStringList{QStringLiteral("Script aborted by timeout")});
    // The globals of the earlier calls stay in the engine, so aiuto() can still be called
    // directly, and the interruption of the call before does not reach this evaluation.
    EXPECT_EQ(engine.evaluate(QStringLiteral("aiuto(1)")).toInt(), 21);
}

TEST(ScriptTemplate, is_an_app_of_its_own)
{
    const QString testo = LeggiScriptTemplate();
    // The script is never run here: the id and the timeout are available once the filter is
    // constructed from the text.
    const ScriptFilter filtro(testo, QStringLiteral("template.js"));
    EXPECT_EQ(filtro.GetId(), "xx.template.apps.");
    EXPECT_EQ(filtro.GetTimeout(), -1);
    EXPECT_TRUE(testo.contains(QLatin1String("function exec(")));
}

} // namespace

#include "motoriscript_test.moc"
