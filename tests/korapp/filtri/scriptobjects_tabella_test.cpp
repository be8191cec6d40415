/*
 * Runs short scripts against the table, row and document objects over a small bookkeeping document
 * built in memory, and compares the text they answer. The fixture fills the document and hands it
 * to a root object on a QtScript engine; tests that need the second engine build a QJSEngine with
 * its own root object over the same document. Scripts are evaluated one after another on a lasting
 * engine, so a variable set by one call is there for the next. Many tests change the document from
 * C++ between two script calls and check that objects the script already holds follow the change.
 * Such changes must be announced, by marking the table modified or by raising the document count.
 */
#include "base/document/korcartella.h"
#include "base/document/versionedocumenti.h"
#include "base/services/korscript.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/jstableobject.h"
#include "korapp/filtri/scriptobjects_document.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScriptEngine>
#include <QScriptValue>

#include <gtest/gtest.h>

namespace {

// Field number of the Time column that the fixture adds. Cells are written by this number and
// scripts read them by the name Time. Columns added later by a test take 4901, so the two never
// share a field.
constexpr int kOra = 4900;

// A double-entry document with three transactions (one of them empty), a
// time column and a Templates list, run through a root object with an app id.
class TabelleScript : public ::testing::Test
{
protected:
    // The engine is declared before korvel, so it already exists when its address is passed here.
    // Reordering the members would break that.
    TabelleScript()
        : doc(contbasetest::T(100, 100))
        , korvel(new ScriptObjects::Korvel(&engine))
    {
        // The pointer belongs to the document's table: tests that remove the table or close the
        // document make no use of it afterwards.
        movimenti = doc.Tabella(ContBase::ID_TAB_MOVIMENTI);
        TipoColonna ora(QStringLiteral("Time"), kOra, TipoDefCampo(TipoDefCampo::ORA));
        ora.SetNomeCampoXML(QStringLiteral("Time"));
        movimenti->AggiungiCampo(ora);
        // Field numbers of the stock columns are looked up by XML name, the same names the scripts
        // use, so that rows can be filled by number below.
        data = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Date"));
        descrizione = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Description"));
        importo = movimenti->TrovaNcdDaNomeXml(QStringLiteral("Amount"));
        TipoRiga riga;
        // Dates are stored without separators and read by scripts in ISO form: 20150131 comes out
        // as 2015-01-31.
        riga.CampoDatiSetString(data, QStringLiteral("20150131"));
        // The tab is there on purpose: TSV output has to turn it into a blank, while HTML and
        // value() keep it.
        riga.CampoDatiSetString(descrizione, QStringLiteral("a\tb"));
        riga.CampoDatiSetString(importo, QStringLiteral("-5.00"));
        // Stored times run hours, minutes, seconds, milliseconds. 101500000 reads 10:15:00, since
        // zero milliseconds are left out, and 101500123 in the third row reads 10:15:00.123.
        riga.CampoDatiSetString(kOra, QStringLiteral("101500000"));
        SetRiga(0, riga);
        // The empty row sits in the middle, so tests can tell an empty cell, which reads as an
        // empty string, from a missing row, which reads as undefined.
        SetRiga(1, TipoRiga());
        TipoRiga seconda;
        seconda.CampoDatiSetString(data, QStringLiteral("20150201"));
        seconda.CampoDatiSetString(descrizione, QStringLiteral("second"));
        seconda.CampoDatiSetString(kOra, QStringLiteral("101500123"));
        SetRiga(2, seconda);
        // Four templates against three main rows: reading row 3 of this list succeeds only if the
        // row limit is that of the list and not of the main rows.
        RigaList &modelli = movimenti->GetRigaList(RigaList::IdListaTemplates);
        for (int i = 0; i < 4; ++i) {
            TipoRiga modello;
            modello.CampoDatiSetString(descrizione, QStringLiteral("template %1").arg(i));
            modelli.AppendRiga(modello, true);
        }
        // Asking for list 7 is enough to make it exist, which is why the result is dropped. The
        // list_names case expects it as _7.
        movimenti->GetRigaList(7);
        KDTabDati *impostazioni = doc.cartella->GetDataUnit(KorCartella::IdTabellaSyskey);
        // The settings table is added just when the document has none, so the same id is not added
        // twice.
        if (!impostazioni) {
            impostazioni = new KDTabDati(doc.cartella.get(), KorCartella::IdTabellaSyskey);
            doc.cartella->AggiungiDataUnit(impostazioni);
        }
        impostazioni->SetNomeXml(QStringLiteral("Syskey"));
        doc.cartella->SetTabellaImpostazioni(impostazioni);
        // The app id given here comes back in the message help ids, as in x.y::k, and separates
        // this app's stored settings from those of others.
        korvel->setScriptInfo(QStringLiteral("x.y"), QString());
        korvel->setDocument(doc.cartella.get());
    }

    // Writes a row of the main list, first appending empty rows until the index exists: index 3 on
    // a list of three rows appends one and then overwrites it.
    void SetRiga(int indice, const TipoRiga &riga)
    {
        RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
        while (righe.Count() <= indice)
            righe.AppendRiga(TipoRiga(), true);
        // The row is copied because it takes over the id of the row it replaces. A row keeps its
        // id however often a test rewrites it, and the caller's row stays as it was.
        TipoRiga copia = riga;
        copia.id = righe.At(indice).id;
        righe.SetRiga(indice, copia);
        // Marking the table modified announces the write to objects that have already read from
        // it. Code that writes straight into the list has to raise the document count itself.
        movimenti->SetModificato(true);
    }

    // Evaluates a script and gives its result as text. A thrown error becomes text starting with
    // "error: ", so a failing script shows up as a mismatch with its message instead of passing
    // unseen.
    QString Valuta(const QString &script)
    {
        const QScriptValue risultato = engine.evaluate(script);
        if (engine.hasUncaughtException()) {
            // The exception is cleared so that the next evaluation on this engine does not report
            // it again. The error object is already held in the result, so its text can still be
            // read.
            engine.clearExceptions();
            return QStringLiteral("error: ") + risultato.toString();
        }
        return risultato.toString();
    }

    // Members are destroyed in reverse order: the engine, with the script objects on it, goes
    // before the document those objects read.
    contdoppiatest::StrumentiProva strumenti;
    contdoppiatest::DocumentoDoppia doc;
    KorScript engine;
    ScriptObjects::Korvel *korvel;
    KDTabDati *movimenti = nullptr;
    // The field numbers stay at -1 until the constructor has looked them up.
    int data = -1;
    int descrizione = -1;
    int importo = -1;
};

// One script and the text it must give. The name becomes part of the test's name.
struct CasoScript
{
    const char *nome;
    const char *script;
    const char *atteso;
};

class Membri : public TabelleScript, public ::testing::WithParamInterface<CasoScript>
{};

TEST_P(Membri, answer)
{
    // This declares t as a global of the engine, so each case can use the table without fetching
    // it.
    Valuta(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    EXPECT_EQ(Valuta(QString::fromUtf8(GetParam().script)), QString::fromUtf8(GetParam().atteso));
}

// Points that are easy to miss in the cases: a callback selects a row by returning true itself, so
// 1 selects nothing, and a throwing callback selects nothing without raising an error. row(3) is
// undefined, but row(-1) is an object that answers as an empty row. The TSV case asks for Date
// twice and for a missing column, and gets Date once; its 5 pieces are the header, three rows and
// the empty piece after the last line break.
INSTANTIATE_TEST_SUITE_P(
    Tabella,
    Membri,
    ::testing::Values(
        CasoScript{"headers_are_the_column_names",
                   "t.headers.join(',') == t.columnNames.join(',') && t.headers.length > 3",
                   "true"},
        CasoScript{"list_by_number", "t.list('_7').listName", "_7"},
        CasoScript{"list_zero", "typeof t.list('_0')", "undefined"},
        CasoScript{"list_not_a_number", "typeof t.list('_x')", "undefined"},
        CasoScript{"list_unknown", "typeof t.list('Other')", "undefined"},
        CasoScript{"list_names", "t.listNames.join(',')", "Base,Templates,_7"},
        CasoScript{"templates_count_and_read_past_the_main_list",
                   "var m = t.list('Templates'); m.rowCount + '|' + m.value(3, 'Description')"
                   " + '|' + (m.row(3).uniqueId > 0)",
                   "4|template 3|true"},
        CasoScript{"callback_number_one_selects_nothing",
                   "t.findRows(function(r) { return 1; }).length",
                   "0"},
        CasoScript{"callback_true_selects",
                   "t.findRows(function(r, i, tab) { return tab.rowCount == 3 && i != 1; })"
                   ".map(function(r) { return r.rowNr; }).join(',')",
                   "0,2"},
        CasoScript{"callback_throwing_selects_nothing",
                   "t.findRows(function(r) { throw 'x'; }).length",
                   "0"},
        CasoScript{"date_found_by_iso_text", "t.findRowByValue('Date', '2015-02-01').rowNr", "2"},
        CasoScript{"value_not_found", "typeof t.findRowByValue('Date', '2016-02-01')", "undefined"},
        CasoScript{"date_reads_iso", "t.value(0, 'Date')", "2015-01-31"},
        CasoScript{"time_without_ms", "t.row(0).value('Time')", "10:15:00"},
        CasoScript{"time_with_ms", "t.row(2).value('Time')", "10:15:00.123"},
        CasoScript{"unknown_column", "typeof t.value(0, 'date')", "undefined"},
        CasoScript{"row_past_the_end", "typeof t.row(3)", "undefined"},
        CasoScript{"row_minus_one",
                   "var r = t.row(-1); r.rowNr + '|' + r.isEmpty + '|' + r.uniqueId + '|' +"
                   " typeof r.value('Date')",
                   "-1|true|-1|undefined"},
        CasoScript{"tab_in_tsv_becomes_blank",
                   "t.toTsv(['Description', 'Date']).split('\\n')[1]",
                   "a b\t2015-01-31"},
        CasoScript{"tsv_header_and_line_count",
                   "var s = t.toTsv(['Date', 'Missing', 'Date']); s.split('\\n')[0] + '|' +"
                   " s.split('\\n').length",
                   "Date|5"},
        CasoScript{"json_empty_row_with_empty_values",
                   "JSON.stringify(JSON.parse(t.toJSON(['Description', 'Doc']))[1])",
                   "{\"Description\":\"\",\"Doc\":\"\"}"},
        CasoScript{"json_empty_row_without_empty_values",
                   "JSON.stringify(JSON.parse(t.toJSON(['Description', 'Doc'], false))[1])",
                   "{}"},
        CasoScript{"row_json_of_an_empty_row", "t.row(1).toJSON()", ""},
        CasoScript{"negative_amount_class",
                   "/<td class=\"amount negative\" align=\"right\">-5.00<\\/td>/.test("
                   "t.toHtml(['Amount'], true))",
                   "true"},
        CasoScript{"latex_lines",
                   "t.toLatex(['Date']).split('\\n').slice(0, 3).join('|')",
                   "\\begin{tabular}{ l }|Date\\\\|2015-01-31\\\\"},
        CasoScript{"table_names_case_sensitive",
                   "typeof Korvel.document.table('transactions')",
                   "undefined"},
        CasoScript{
            "document_value", "Korvel.document.value('Transactions', 2, 'Date')", "2015-02-01"},
        CasoScript{"document_value_unknown_table",
                   "typeof Korvel.document.value('transactions', 2, 'Date')",
                   "undefined"},
        CasoScript{"document_table_with_a_list",
                   "Korvel.document.table('Transactions', 'Templates').rowCount",
                   "4"},
        CasoScript{"syskey_found_though_not_listed",
                   "typeof Korvel.document.table('Syskey') + '|' +"
                   " Korvel.document.tableNames.indexOf('Syskey')",
                   "object|-1"},
        CasoScript{"rounding_of_the_document",
                   "Korvel.document.rounding.decimals + '|' + Korvel.document.rounding.mode",
                   "2|0"}),
    korvel::NomiCasi(&CasoScript::nome));

// Titles and headers are text like the cells: a header cannot open a tag.
TEST_F(TabelleScript, html_escapes_title_and_headers)
{
    movimenti->SetIntestazione(QStringLiteral("T<b>"));
    // The column is fetched, changed and put back by removing and adding it, so the table holds
    // the new header texts under the same field number.
    TipoColonna colonna = movimenti->GetColonnaByNcd(descrizione);
    colonna.SetAttributo(TipoColonna::ATTR_INTESTAZIONE1, QStringLiteral("<script>"));
    colonna.SetAttributo(TipoColonna::ATTR_INTESTAZIONE2, QStringLiteral("<i>"));
    // Two sources of header text are tried: plain HTML shows attribute 102, while formatted HTML
    // shows the two header attributes joined by a line break tag. Each must be escaped, but that
    // joining tag must not be.
    colonna.SetAttributo(102, QStringLiteral("<p>"));
    movimenti->RimuoviCampo(descrizione);
    movimenti->AggiungiCampo(colonna);
    // The table object is made directly from C++, so its output is examined without passing
    // through a script.
    ScriptObjects::Table tabella(movimenti, &engine);
    const QString grezzo = tabella.toHtml({QStringLiteral("Description")}, false);
    EXPECT_FALSE(grezzo.contains(QStringLiteral("<p>"))) << grezzo.toStdString();
    EXPECT_TRUE(grezzo.contains(QStringLiteral("<th>&lt;p&gt;</th>"))) << grezzo.toStdString();
    const QString formattato = tabella.toHtml({QStringLiteral("Description")}, true);
    EXPECT_FALSE(formattato.contains(QStringLiteral("<script>"))) << formattato.toStdString();
    EXPECT_TRUE(formattato.contains(QStringLiteral("<title>T&lt;b&gt;</title>")))
        << formattato.toStdString();
    EXPECT_TRUE(formattato.contains(QStringLiteral("<th>&lt;script&gt;<br />&lt;i&gt;</th>")))
        << formattato.toStdString();
    EXPECT_TRUE(formattato.contains(QStringLiteral("<td class=\"text\" align=\"left\">a\tb</td>")))
        << formattato.toStdString();
}

// The JSON text is the JSON document writer's indented form, escapes included
// (a surrogate without its pair too), also for a row far longer than the
// first and for a row whose fields rest on another row's.
TEST_F(TabelleScript, json_as_the_json_writer_writes_it)
{
    TipoRiga riga;
    // Mixes what a JSON writer treats differently: quotes, a backslash followed by the letter n
    // beside a real line break, control characters, a two-byte letter and a slash.
    QString lunga = QString::fromUtf8("q\"b\\n\nc\x01 \xc3\xa9\t/");
    // The zero character is appended as a QChar because a C string passed to fromUtf8 would end at
    // it.
    lunga += QChar(0);
    lunga += QChar(0x1f);
    lunga += QChar(0x7f);
    for (int i = 0; i < 3000; ++i)
        lunga += QStringLiteral("\x01\"");
    // A lone surrogate, a pair and a lone low surrogate at the end.
    lunga += QChar(0xd800);
    lunga += QStringLiteral("x\U0001F600");
    lunga += QChar(0xdc00);
    riga.CampoDatiSetString(descrizione, lunga);
    riga.CampoDatiSetString(importo, QStringLiteral("12.50"));
    SetRiga(3, riga);
    // Over the first row's fields: the description replaced, the amount hidden.
    TipoRiga sopra;
    // The new row rests on the fields of row 0, so whatever it does not set itself, such as the
    // date and the time, is read from there.
    sopra.campiDati = ContCampo::SuBase(movimenti->GetRigaList(1).At(0).campiDati);
    sopra.CampoDatiSetString(descrizione, QStringLiteral("plain then \"quoted\\"));
    // Setting a null string hides the amount of the row below. Leaving the field unset would let
    // -5.00 show through.
    sopra.CampoDatiSetString(importo, QString());
    SetRiga(4, sopra);
    // Guards the case itself: if storing the row had flattened it into plain fields, the
    // comparison below would no longer cover rows that rest on another.
    ASSERT_TRUE(movimenti->GetRigaList(1).At(4).campiDati.HasBase());
    ScriptObjects::Table tabella(movimenti, &engine);
    // Both column choices, none named and two named, are tried with and without empty values,
    // which makes four comparisons over the same five rows.
    for (const QStringList &colonne :
         {QStringList(), QStringList{QStringLiteral("Description"), QStringLiteral("Date")}}) {
        for (const bool vuoti : {true, false}) {
            // The expected text is built the slow way, one JSON object per row and then the
            // library's own writer, and must match to the last character.
            QJsonArray array;
            for (int r = 0; r < movimenti->GetNumeroRighe(); ++r)
                array.append(
                    ScriptTabellaCore::RigaJson(movimenti,
                                                1,
                                                r,
                                                ScriptTabellaCore::ColonneScelte(movimenti, colonne),
                                                vuoti));
            EXPECT_EQ(tabella.toJSON(colonne, vuoti),
                      QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)))
                << colonne.join(',').toStdString() << vuoti;
        }
    }
    // A table without rows still gives the text of an empty array. That differs from a table that
    // is gone, for which toJSON() gives an empty string.
    RigaList vuota;
    movimenti->SetRighe(vuota);
    EXPECT_EQ(tabella.toJSON(), QString::fromUtf8(QJsonDocument(QJsonArray()).toJson()));
}

// A long JSON text goes to the script after the engine collected what the
// script no longer holds: what it still holds (an earlier text, a row object,
// an object of its own) reads as before.
TEST_F(TabelleScript, long_json_keeps_what_the_script_holds)
{
    TipoRiga riga;
    // The text is 4194304 letters and one quote, hence the length 4194305 after parsing. The quote
    // makes sure that even a text this long goes through escaping.
    riga.CampoDatiSetString(descrizione, QString(1 << 22, QLatin1Char('x')) + QLatin1Char('"'));
    SetRiga(3, riga);
    // The result of the middle toJSON() is dropped, which leaves something large to collect, while
    // a, r and o are still held and must read the same afterwards.
    EXPECT_EQ(Valuta(QStringLiteral(
                  "var t = Korvel.document.table('Transactions'); var r = t.row(0);"
                  " var a = t.toJSON(); var o = {n: 7}; t.toJSON(); var b = t.toJSON();"
                  " [a === b, JSON.parse(a)[3].Description.length, r.value('Date'), o.n,"
                  " r.rowNr].join('|')")),
              "true|4194305|2015-01-31|7|0");
}

// A table or row object kept after its table went answers as for no table.
TEST_F(TabelleScript, objects_outlive_their_table)
{
    Valuta(QStringLiteral("var t = Korvel.document.table('Transactions'); var r = t.row(0);"));
    ASSERT_EQ(Valuta(QStringLiteral("r.value('Date')")), "2015-01-31");
    // The script keeps t and r while the table is taken from the document. Their reads must notice
    // that it is gone and not follow an old pointer.
    ASSERT_TRUE(doc.cartella->RimuoviDataUnitId(ContBase::ID_TAB_MOVIMENTI, false));
    // The neutral answers differ by member: undefined for cells and rows, 0 for counts, an empty
    // string for texts, and -1 with isEmpty true for the row object.
    EXPECT_EQ(Valuta(QStringLiteral(
                  "[typeof t.value(0, 'Date'), t.rowCount, t.name, t.toTsv(), t.toJSON(),"
                  " typeof t.row(0), typeof r.value('Date'), r.isEmpty, r.uniqueId,"
                  " t.findRows(function() { return true; }).length].join('|')")),
              "undefined|0||||undefined|undefined|true|-1|0");
}

// A table object read again after its columns changed reads the columns as
// they are now: a removed column gives undefined, a column of the same name
// added later is read from its own field, and a column after a removed one
// is still found.
TEST_F(TabelleScript, value_follows_the_columns_as_they_change)
{
    // The same t is used to the end of the test. Fetching it again would hide a column lookup that
    // had gone stale.
    Valuta(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    const QString leggi = QStringLiteral(
        "[t.value(0, 'Description'), t.value(0, 'Amount'), t.value(0, 'Time')].join('|')");
    ASSERT_EQ(Valuta(leggi), "a\tb|-5.00|10:15:00");
    movimenti->RimuoviCampo(descrizione);
    // typeof is needed here because join() writes undefined as an empty string, which would look
    // like an empty cell.
    EXPECT_EQ(Valuta(QStringLiteral("typeof t.value(0, 'Description') + '|'"
                                    " + t.value(0, 'Amount') + '|' + t.value(0, 'Time')")),
              "undefined|-5.00|10:15:00");
    // The new column has the old name but another field number, so a lookup remembered from before
    // the removal would not reach the text written below.
    constexpr int kNuova = 4901;
    TipoColonna nuova(QStringLiteral("Description"), kNuova, TipoDefCampo(TipoDefCampo::TESTO));
    nuova.SetNomeCampoXML(QStringLiteral("Description"));
    movimenti->AggiungiCampo(nuova);
    TipoRiga riga = movimenti->GetRigaList(RigaList::IdListaBase).At(0);
    riga.CampoDatiSetString(kNuova, QStringLiteral("new field"));
    SetRiga(0, riga);
    EXPECT_EQ(Valuta(leggi), "new field|-5.00|10:15:00");
}

// The QtScript table object answers value() from the columns it has read
// before: each call, made three times over (the first calls are the slot's,
// the later ones read the column fetched), gives what the slot gives, types
// and errors included, and the object shows the members it always showed.
TEST_F(TabelleScript, value_read_again_answers_as_the_slot)
{
    // tre calls the function three times and demands identical answers, then puts the type in
    // front, so the string "undefined" and the value undefined cannot be confused.
    Valuta(QStringLiteral("var t = Korvel.document.table('Transactions');"
                          "function tre(f) { var a = f(), b = f(), c = f();"
                          " return a === b && b === c ? typeof a + ':' + a : 'differs'; }"));
    // The row goes through the usual conversion to a 32-bit integer: 1.7 becomes 1, the empty row;
    // NaN and -0 become 0; 4294967298 is 2 to the 32nd plus 2 and becomes 2. Names such as
    // __proto__ and hasOwnProperty exist on ordinary script objects, so a column lookup by name
    // must not find them. The last two cases call value() without the table as this, and it still
    // answers for its table.
    const struct
    {
        const char *chiamata;
        const char *atteso;
    } casi[] = {
        {"t.value(0, 'Date')", "string:2015-01-31"},
        {"t.value(2, 'Time')", "string:10:15:00.123"},
        {"t.value(0, 'Amount')", "string:-5.00"},
        {"t.value(1, 'Description')", "string:"},
        {"t.value(1, 'Time')", "string:"},
        {"t.value(1.7, 'Date')", "string:"},
        {"t.value(NaN, 'Date')", "string:2015-01-31"},
        {"t.value(-0, 'Date')", "string:2015-01-31"},
        {"t.value(4294967298, 'Date')", "string:2015-02-01"},
        {"t.value('2', 'Date')", "string:2015-02-01"},
        {"t.value(new Number(2), 'Date')", "string:2015-02-01"},
        {"t.value(0, new String('Date'))", "string:2015-01-31"},
        {"t.value(0, 'Date', 5)", "string:2015-01-31"},
        {"t.value(3, 'Date')", "undefined:undefined"},
        {"t.value(-1, 'Date')", "undefined:undefined"},
        {"t.value(0, 'Nope')", "undefined:undefined"},
        {"t.value(0, 'Attachment')", "undefined:undefined"},
        {"t.value(0, '__proto__')", "undefined:undefined"},
        {"t.value(0, 'hasOwnProperty')", "undefined:undefined"},
        {"t.value(0, null)", "undefined:undefined"},
        {"t.value.call({}, 2, 'Date')", "string:2015-02-01"},
        {"(function(f) { return f(2, 'Date'); })(t.value)", "string:2015-02-01"},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(Valuta(QStringLiteral("tre(function() { return %1; })").arg(caso.chiamata)),
                  QString::fromLatin1(caso.atteso))
            << caso.chiamata;
    // With one argument there is no matching overload, and the script error must be the one
    // QtScript itself raises, down to the list of candidates.
    EXPECT_EQ(Valuta(QStringLiteral("t.value(0)")),
              "error: SyntaxError: too few arguments in call to value(); candidates are\n"
              "    value(int,QString)");
    // JSON.stringify calls an object's toJSON() first. Here that gives a string, so the result is
    // that string quoted once more.
    EXPECT_EQ(Valuta(QStringLiteral("JSON.stringify(t) === JSON.stringify(t.toJSON())")), "true");
    EXPECT_EQ(Valuta(QStringLiteral("String(t)")), "[object Object]");
    // The enumeration order and the overload signatures are part of what scripts can see, so
    // adding or moving a member of the table object changes this text.
    EXPECT_EQ(Valuta(QStringLiteral("var k = []; for (var n in t) k.push(n); k.join()")),
              "name,headers,columnNames,listName,listNames,isValid,rowCount,rows,"
              "addMessage(QString,int,QString,QString),addMessage(QString,int,QString),"
              "addMessage(QString,int),extractRows(QScriptValue,QString),findRows(QScriptValue),"
              "findRowByValue(QString,QString),list(QString),value(int,QString),row(int),"
              "toLatex(QStringList),toLatex(),toHtml(QStringList,bool),toHtml(QStringList),"
              "toHtml(),toTsv(QStringList),toTsv(),toJSON(QStringList,bool),toJSON(QStringList),"
              "toJSON()");
}

// The JavaScript table object answers value() from the columns it has read
// before as its wrapper's slot answers, types and errors included, and shows
// the wrapper's members: the same keys in the same order, the same text and
// JSON. An undefined column name is taken for one not given.
TEST_F(TabelleScript, javascript_value_read_again_answers_as_the_slot)
{
    QJSEngine js;
    // Creating the root object on the engine is what makes Korvel known to the scripts run below.
    auto *radice = new JsScripts::JsKorvelObject(&js);
    radice->setDocument(doc.cartella.get());
    // The script's table has the wrapper as its prototype, so w reaches the plain slot while t
    // answers through its own value(). tre takes the object as a parameter and turns a thrown
    // error into text, so errors are compared like any other answer.
    js.evaluate(QStringLiteral(
        "var t = Korvel.document.table('Transactions'); var w = Object.getPrototypeOf(t);"
        "function tre(f, o) { try { var a = f(o), b = f(o), c = f(o);"
        " return a === b && b === c ? typeof a + ':' + a : 'differs'; }"
        " catch (e) { return 'error: ' + e; } }"));
    // No expected values are listed: the wrapper's answer to the same call is the expectation,
    // including the calls with too few arguments.
    const char *const chiamate[] = {
        "o.value(0, 'Date')",
        "o.value(2, 'Time')",
        "o.value(0, 'Amount')",
        "o.value(0, 'Attachment')",
        "o.value(1, 'Description')",
        "o.value(1.7, 'Date')",
        "o.value(NaN, 'Date')",
        "o.value(-0, 'Date')",
        "o.value(4294967298, 'Date')",
        "o.value('2', 'Date')",
        "o.value(0, 'Date', 5)",
        "o.value(3, 'Date')",
        "o.value(-1, 'Date')",
        "o.value(0, 'Nope')",
        "o.value(0, '__proto__')",
        "o.value(0, 'hasOwnProperty')",
        "o.value(0, null)",
        "o.value(0, 5)",
        "o.value.call({}, 2, 'Date')",
        "o.value(0)",
        "o.value()",
    };
    for (const char *chiamata : chiamate) {
        const QString f =
            QStringLiteral("function (o) { return %1; }").arg(QLatin1String(chiamata));
        const QString slot = js.evaluate(QStringLiteral("tre(%1, w)").arg(f)).toString();
        // Without this check, a call that answers differently each time would give "differs" on
        // both objects and pass as equal.
        EXPECT_NE(slot, "differs") << chiamata;
        EXPECT_EQ(js.evaluate(QStringLiteral("tre(%1, t)").arg(f)).toString(), slot) << chiamata;
    }
    EXPECT_EQ(
        js.evaluate(QStringLiteral("tre(function (o) { return o.value(0, undefined); }, t)"))
            .toString(),
        js.evaluate(QStringLiteral("tre(function (o) { return o.value(0); }, w)")).toString());
    // Function bodies run once on the table and once on its wrapper, covering the ways a script
    // can look at an object's shape: keys, enumeration, JSON, text and the type of its members.
    const char *const membri[] = {
        "return Object.keys(o).join();",
        "var k = []; for (var n in o) k.push(n); return k.join();",
        "return JSON.stringify(o);",
        "return String(o);",
        "return typeof o.rows + o.rows.length + o.rowCount + o.name + o.headers.length;",
        "return typeof o.dataChanged.connect;",
    };
    for (const char *membro : membri) {
        const QString f = QStringLiteral("(function (o) { %1 })").arg(QLatin1String(membro));
        EXPECT_EQ(js.evaluate(f + QStringLiteral("(t)")).toString(),
                  js.evaluate(f + QStringLiteral("(w)")).toString())
            << membro;
    }
    // value must be an own key of t and not merely inherited from the wrapper. indexOf gives -1
    // when it is missing, and it is not the first key either.
    EXPECT_TRUE(js.evaluate(QStringLiteral("Object.keys(t).indexOf('value')")).toInt() > 0);
    radice->setDocument(nullptr);
}

// On both engines the columns a table object has read are read again after
// any change: a cell written through the table, rows written straight into
// the list as a recalculation does (it raises the documents' count), a row
// removed, a column removed and one of that name added, the table removed.
struct MotoreCopia
{
    const char *nome;
    // True runs the test on the QJSEngine, false on the fixture's QtScript engine.
    bool js;
};

// Runs each of its tests on both engines over the same fixture document. The QJSEngine exists in
// both runs, but it gets a root object only when it is the one under test.
class CopiaColonne : public TabelleScript, public ::testing::WithParamInterface<MotoreCopia>
{
protected:
    void SetUp() override
    {
        if (GetParam().js) {
            radiceJs = new JsScripts::JsKorvelObject(&js);
            radiceJs->setDocument(doc.cartella.get());
        }
    }
    // Detaches the document while everything still exists. In a QtScript run the pointer is null
    // and there is nothing to detach.
    void TearDown() override
    {
        if (radiceJs)
            radiceJs->setDocument(nullptr);
    }

    // Errors look different per engine: through Valuta they start with "error: ", while the
    // QJSEngine returns the error object, whose own text is given.
    QString Esegui(const QString &script)
    {
        return GetParam().js ? js.evaluate(script).toString() : Valuta(script);
    }

    QJSEngine js;
    JsScripts::JsKorvelObject *radiceJs = nullptr;
};

TEST_P(CopiaColonne, reads_follow_each_change)
{
    // leggi reads the same cell five times and returns the last answer, so a wrong value from any
    // remembered column has the chance to show. String() makes undefined visible as text.
    Esegui(QStringLiteral("var t = Korvel.document.table('Transactions');"
                          "function leggi(r, c) { var v; for (var i = 0; i < 5; ++i)"
                          " v = t.value(r, c); return String(v); }"));
    ASSERT_EQ(Esegui(QStringLiteral("leggi(2, 'Description')")), "second");

    // At() is copied into a local row, changed and then stored through SetRiga, which marks the
    // table modified.
    TipoRiga riga = movimenti->GetRigaList(RigaList::IdListaBase).At(2);
    riga.CampoDatiSetString(descrizione, QStringLiteral("written"));
    SetRiga(2, riga);
    EXPECT_EQ(Esegui(QStringLiteral("leggi(2, 'Description')")), "written");
    // A value holding the character the values are joined with.
    riga.CampoDatiSetString(descrizione, QStringLiteral("x\x01y"));
    SetRiga(2, riga);
    // Rows 1 and 0 are read beside the changed cell, because a joining character taken for a
    // separator could shift values between rows.
    EXPECT_EQ(Esegui(QStringLiteral("leggi(2, 'Description') === 'x\\u0001y' && leggi(1, 'Description')"
                                    " === '' && leggi(0, 'Description')")),
              "a\tb");

    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    riga.CampoDatiSetString(descrizione, QStringLiteral("recalculated"));
    // This writes into the list itself and leaves the table unmarked. Raising the count on the
    // next line is what tells the table object to read again.
    righe.SetRiga(2, riga);
    VersioneDocumenti::Avanza();
    EXPECT_EQ(Esegui(QStringLiteral("leggi(2, 'Description')")), "recalculated");

    // Row 2 was the last one, so reading it must now give undefined, while the rows before it keep
    // their values.
    righe.RemoveAt(2);
    VersioneDocumenti::Avanza();
    EXPECT_EQ(Esegui(QStringLiteral("leggi(2, 'Description')")), "undefined");
    EXPECT_EQ(Esegui(QStringLiteral("leggi(0, 'Amount') + leggi(0, 'Description')")), "-5.00a\tb");

    movimenti->RimuoviCampo(descrizione);
    EXPECT_EQ(Esegui(QStringLiteral("leggi(0, 'Description') + leggi(0, 'Amount')")),
              "undefined-5.00");
    constexpr int kNuova = 4901;
    TipoColonna nuova(QStringLiteral("Description"), kNuova, TipoDefCampo(TipoDefCampo::TESTO));
    nuova.SetNomeCampoXML(QStringLiteral("Description"));
    movimenti->AggiungiCampo(nuova);
    // The column and its cell are both in place before the next read, so that read has to find the
    // new field at once.
    riga = righe.At(0);
    riga.CampoDatiSetString(kNuova, QStringLiteral("new field"));
    righe.SetRiga(0, riga);
    EXPECT_EQ(Esegui(QStringLiteral("leggi(0, 'Description')")), "new field");

    ASSERT_TRUE(doc.cartella->RimuoviDataUnitId(ContBase::ID_TAB_MOVIMENTI, false));
    EXPECT_EQ(Esegui(QStringLiteral("leggi(0, 'Amount')")), "undefined");
}

// Rows that are no index of the table find nothing the script put on the
// prototypes of arrays or objects: they read as the slot reads them.
TEST_P(CopiaColonne, rows_out_of_range_read_nothing_inherited)
{
    // The table has rows 0 to 2. Indexing an array with 3, -1 or 1.5 would fall through to these
    // prototype entries and return their text.
    Esegui(QStringLiteral("var t = Korvel.document.table('Transactions');"
                          "function leggi(r, c) { var v; for (var i = 0; i < 5; ++i)"
                          " v = t.value(r, c); return String(v); }"
                          "Array.prototype[3] = 'array'; Object.prototype[-1] = 'object';"
                          "Object.prototype['1.5'] = 'fraction';"));
    // 1.5 is cut to row 1, whose date is empty, so the third answer is an empty string and not
    // undefined. Row 2 shows that valid rows still read normally.
    EXPECT_EQ(Esegui(QStringLiteral("[leggi(3, 'Date'), leggi(-1, 'Date'), leggi(1.5, 'Date'),"
                                    " leggi(2, 'Date')].join()")),
              "undefined,undefined,,2015-02-01");
    Esegui(QStringLiteral("delete Array.prototype[3]; delete Object.prototype[-1];"
                          "delete Object.prototype['1.5'];"));
}

// Before a column of a large table is copied, reads row after row take the
// rows ahead in blocks: they read what the rows hold, across the blocks'
// ends and a value holding the joining character, after a write into a
// block already taken, and away from the last read; rows that are no index
// still read as the slot reads them.
TEST_P(CopiaColonne, reads_before_the_copy_take_the_rows_in_blocks)
{
    constexpr int kRighe = 2000;
    // Row 150 alone holds the joining character. The other rows hold d and their number, so a
    // value read from the wrong row is seen at once.
    auto descrizioneDi = [](int i) {
        return i == 150 ? QStringLiteral("x\x01y") : QStringLiteral("d%1").arg(i);
    };
    // Filling starts at 3, so the fixture's rows 0 to 2 keep their contents. The ranges read below
    // therefore begin at 3 or later.
    for (int i = 3; i < kRighe; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(descrizione, descrizioneDi(i));
        // The day is 1 plus the remainder by 28, which stays within February 2015. For row 1994
        // the remainder is 6, giving 2015-02-07.
        riga.CampoDatiSetString(data, QStringLiteral("201502%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        SetRiga(i, riga);
    }
    // Builds the expected text for rows da up to but not including a, with the joining character
    // shown as a caret, in the same form as the script's leggi.
    auto attesi = [&](int da, int a) {
        QStringList valori;
        for (int i = da; i < a; ++i)
            valori << descrizioneDi(i).replace(QChar(1), QLatin1String("^"))
                          + QStringLiteral("/2015-02-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        return valori.join(QLatin1Char('|'));
    };
    // Each row reads two columns in turn, so blocks of one column must not disturb those of the
    // other.
    Esegui(QStringLiteral(
        "var t = Korvel.document.table('Transactions');"
        "function leggi(da, a) { var v = []; for (var i = da; i < a; ++i)"
        " v.push(t.value(i, 'Description').replace('\\x01', '^') + '/' + t.value(i, 'Date'));"
        " return v.join('|'); }"));
    // Under the copy's threshold (62 reads a column) throughout.
    EXPECT_EQ(Esegui(QStringLiteral("leggi(3, 20)")), attesi(3, 20));
    // Row 12 lies among rows 3 to 19 that have just been read, so the write has to make the values
    // taken ahead invalid. Row 13 must still read d13.
    TipoRiga riga = movimenti->GetRigaList(RigaList::IdListaBase).At(12);
    riga.CampoDatiSetString(descrizione, QStringLiteral("written"));
    SetRiga(12, riga);
    EXPECT_EQ(Esegui(QStringLiteral("t.value(12, 'Description') + t.value(13, 'Description')")),
              "writtend13");
    // Crosses row 150, whose value must come back whole, with the rows after it still in step.
    EXPECT_EQ(Esegui(QStringLiteral("leggi(140, 160)")), attesi(140, 160));
    // Jumps close to the end and then back to 1000, so a block taken ahead must not be used for a
    // row outside it.
    EXPECT_EQ(Esegui(QStringLiteral("leggi(1990, 1993) + t.value(1000, 'Description')"
                                    " + t.value(1001, 'Description')")),
              attesi(1990, 1993) + QStringLiteral("d1000d1001"));
    Esegui(QStringLiteral("Array.prototype[5] = 'array'; Object.prototype[-1] = 'object';"));
    // With 2000 rows the last index is 1999, so 2000 and 2001 are undefined. map(String) is needed
    // because join() would write undefined as nothing.
    EXPECT_EQ(Esegui(QStringLiteral("[t.value(-1, 'Date'), t.value(1.5, 'Date'), t.value(2000, 'Date'),"
                                    " t.value(2001, 'Date'), t.value(1994, 'Date')].map(String).join()")),
              "undefined,,undefined,undefined,2015-02-07");
    Esegui(QStringLiteral("delete Array.prototype[5]; delete Object.prototype[-1];"));
    // Past the threshold, from the copy.
    EXPECT_EQ(Esegui(QStringLiteral("leggi(100, 200)")), attesi(100, 200));
}

// A copied column reads as stored: of few distinct values, among them an
// empty one and one holding the character that marks the coded form; of
// many holding it, the first beginning with it; of many plain ones, coded
// at first and then given up.
TEST_P(CopiaColonne, a_copied_column_reads_as_stored)
{
    constexpr int kRighe = 2000;
    // Four values repeated over 2000 rows make a column of few distinct values. The third ends in
    // the character that marks the coded form.
    const QString pochi[] = {QString(), QStringLiteral("k1"), QStringLiteral("b\x02"),
                             QStringLiteral("k3")};
    enum Caso { Pochi, MoltiColSegno, Molti };
    // Rewrites the description of all the rows for one case and returns the text expected from
    // leggi, with the marking character shown as a number sign.
    auto scrivi = [&](Caso caso) {
        QStringList attesi;
        for (int i = 0; i < kRighe; ++i) {
            // Row 5 gets k1 in the first case, v5 in the last, and v5 followed by the marker in
            // the middle one, where row 0 begins with the marker. That literal is written in two
            // parts because the letter a is a hex digit and would otherwise be read as part of the
            // escape.
            const QString valore = caso == Pochi ? pochi[i % 4]
                                   : caso == Molti ? QStringLiteral("v%1").arg(i)
                                   : i == 0        ? QStringLiteral("\x02" "a")
                                                   : QStringLiteral("v%1\x02").arg(i);
            TipoRiga riga;
            riga.CampoDatiSetString(descrizione, valore);
            // The first case extends the table to 2000 rows. Later cases overwrite them, and
            // SetRiga's marking makes the script's table drop the column it copied for the case
            // before.
            SetRiga(i, riga);
            attesi << QString(valore).replace(QChar(2), QLatin1Char('#'));
        }
        return attesi.join(QLatin1Char('|'));
    };
    Esegui(QStringLiteral("var t = Korvel.document.table('Transactions');"
                          "function leggi() { var v = []; for (var i = 0; i < t.rowCount; ++i)"
                          " v.push(t.value(i, 'Description').replace('\\x02', '#'));"
                          " return v.join('|'); }"));
    for (const Caso caso : {Pochi, MoltiColSegno, Molti}) {
        const QString attesi = scrivi(caso);
        // One pass makes 2000 reads of the column, far beyond the threshold, so it begins without
        // a copy and ends with one. The second pass then starts from the copy, and both must give
        // the same text.
        EXPECT_EQ(Esegui(QStringLiteral("leggi()")), attesi) << caso;
        EXPECT_EQ(Esegui(QStringLiteral("leggi()")), attesi) << caso;
    }
}

INSTANTIATE_TEST_SUITE_P(Motori,
                         CopiaColonne,
                         ::testing::Values(MotoreCopia{"qtscript", false},
                                           MotoreCopia{"javascript", true}),
                         korvel::NomiCasi(&MotoreCopia::nome));

// The row object on each engine: QtScript alone shows isValid and refuses
// addMessage in a read-only run (with the script error); the JavaScript
// engine reads a Mime cell as its text attachment's text.
TEST_F(TabelleScript, row_members_on_each_engine)
{
    // The whitespace is removed from the row's JSON because the text is indented. r.objectName
    // shows whether the members of the underlying QObject are visible to the script.
    const QString script = QStringLiteral(
        "var r = Korvel.document.table('Transactions').row(2);"
        "[typeof r.isValid, r.isValid, r.isEmpty, r.rowNr, r.uniqueId > 0,"
        " r.value('Description'), typeof r.value('Nope'), r.toJSON(['Date']).replace(/\\s+/g, ''),"
        " typeof r.objectName].join('|')");
    EXPECT_EQ(Valuta(script),
              "boolean|true|false|2|true|second|undefined|{\"Date\":\"2015-02-01\"}|undefined");
    QJSEngine js;
    auto *radice = new JsScripts::JsKorvelObject(&js);
    radice->setDocument(doc.cartella.get());
    // The second field is empty because isValid is undefined on this engine and join() writes that
    // as nothing. objectName is a string here, while QtScript hides it.
    EXPECT_EQ(js.evaluate(script).toString(),
              "undefined||false|2|true|second|undefined|{\"Date\":\"2015-02-01\"}|string");
    radice->setDocument(nullptr);

    Valuta(QStringLiteral("var r = Korvel.document.table('Transactions').row(0);"));
    // The run becomes read-only after the script has taken the row, so the refusal must depend on
    // the state at the time of the call. Reading the row still works.
    korvel->setSolaLettura();
    EXPECT_EQ(Valuta(QStringLiteral("r.addMessage('m')")),
              "error: Error: addMessage is not allowed here: the document is read-only");
    EXPECT_EQ(Valuta(QStringLiteral("r.value('Date')")), "2015-01-31");
}

// Row objects handed to a JavaScript script are no children of the engine:
// its collector deletes those no script holds (deferred, as the engine
// deletes its objects).
TEST_F(TabelleScript, javascript_rows_go_with_the_collector)
{
    QJSEngine js;
    auto *radice = new JsScripts::JsKorvelObject(&js);
    radice->setDocument(doc.cartella.get());
    js.evaluate(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    QJSValue riga = js.evaluate(QStringLiteral("t.row(0)"));
    // The QPointer turns null when the object is deleted, which lets the test see the deletion
    // without touching a dead object.
    const QPointer<QObject> oggetto = riga.toQObject();
    ASSERT_TRUE(oggetto);
    // Three rows selected and three from rows make 6. It also creates more row objects before the
    // check that none of them is a child of the engine.
    EXPECT_EQ(js.evaluate(QStringLiteral("t.findRows(function() { return true; }).length"
                                         " + t.rows.length"))
                  .toInt(),
              6);
    EXPECT_TRUE(js.findChildren<ScriptApi::Row *>().isEmpty());
    EXPECT_EQ(js.evaluate(QStringLiteral("var kept = t.row(2); kept.value('Description')"))
                  .toString(),
              "second");
    // The C++ value counts as a holder just as a script variable does, so it must be released
    // before collecting or the row would stay alive.
    riga = QJSValue();
    js.collectGarbage();
    // No event loop runs in the test, so the deferred deletions have to be sent by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oggetto.isNull());
    // The row held in the variable kept must survive the same collection and still read its cells.
    EXPECT_EQ(js.evaluate(QStringLiteral("kept.rowNr + ' ' + kept.value('Description')")).toString(),
              "2 second");
    radice->setDocument(nullptr);
}

// The table's value() gives a string, an empty one for an empty cell, and
// undefined for a missing column or row, alike on both engines.
TEST_F(TabelleScript, value_is_a_string_or_undefined_on_both_engines)
{
    // The last item reads row 3 of the Templates list, an index that the three-row main list
    // lacks, so a table made for another list must use that list's rows.
    const QString script = QStringLiteral(
        "var t = Korvel.document.table('Transactions');"
        "[typeof t.value(0, 'Nope'), typeof t.value(99, 'Date'), typeof t.value(-1, 'Date'),"
        " typeof t.value(0, 'Amount'), t.value(0, 'Amount') === '-5.00',"
        " t.value(1, 'Description') === '', t.list('Templates').value(3, 'Description')].join('|')");
    const QString atteso = QStringLiteral("undefined|undefined|undefined|string|true|true|template 3");
    EXPECT_EQ(Valuta(script), atteso);
    QJSEngine js;
    auto *radice = new JsScripts::JsKorvelObject(&js);
    radice->setDocument(doc.cartella.get());
    EXPECT_EQ(js.evaluate(script).toString(), atteso);
    radice->setDocument(nullptr);
}

// A table object read after its document closed: undefined, no crash.
TEST_F(TabelleScript, a_table_of_a_closed_document_reads_nothing)
{
    Valuta(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    // The root object lets go of the document before it is closed, and the script's t is then the
    // one object still made for its table.
    korvel->setDocument(nullptr);
    doc.cartella.reset();
    EXPECT_EQ(Valuta(QStringLiteral("typeof t.value(0, 'Date') + t.rowCount")), "undefined0");
}

TEST_F(TabelleScript, extract_rows_selecting_nothing_leaves_an_empty_table)
{
    Valuta(QStringLiteral("Korvel.document.table('Transactions').extractRows("
                          "function() { return false; }, 'None')"));
    // The extracted rows go into a table of the document with a fixed id, and the second argument
    // becomes its title.
    KDTabDati *estratta = doc.cartella->GetDataUnit(KorCartella::IdTabellaLavoro);
    ASSERT_NE(estratta, nullptr);
    EXPECT_EQ(estratta->GetNumeroRighe(), 0);
    EXPECT_EQ(estratta->GetIntestazione(), QStringLiteral("None"));
    Valuta(QStringLiteral("Korvel.document.table('Transactions').extractRows("
                          "function(r) { return r.value('Description') == 'second'; }, '')"));
    // The table is looked up again after the second extraction, since the pointer from the first
    // need not hold. The single row shows that the new result replaces the old one.
    estratta = doc.cartella->GetDataUnit(KorCartella::IdTabellaLavoro);
    ASSERT_EQ(estratta->GetNumeroRighe(), 1);
    // The extracted table can be read by the same field number as the source table.
    EXPECT_EQ(estratta->GetRighe().At(0).CampoDatiGetString(descrizione), QStringLiteral("second"));
}

// Messages carry the app id and two colons; cell messages name the cell.
TEST_F(TabelleScript, messages_of_the_document_and_of_cells)
{
    Valuta(
        QStringLiteral("Korvel.document.addMessage('one');"
                       "Korvel.document.addMessage('two', 'k');"
                       "Korvel.document.table('Transactions').addMessage('three', 2, 'Date', 'c');"
                       "Korvel.document.table('Transactions').row(0).addMessage('four');"));
    // The list is in the order the messages were sent, which is what the indexes below rely on.
    const QList<qulonglong> ids = strumenti.messaggi.GetListaMessaggi();
    ASSERT_EQ(ids.size(), 4);
    // Without a key the help id ends right after the two colons. With the key k, it becomes
    // x.y::k.
    EXPECT_EQ(strumenti.messaggi.GetMessaggio(ids.at(0)).helpId, QStringLiteral("x.y::"));
    EXPECT_EQ(strumenti.messaggi.GetMessaggio(ids.at(1)).helpId, QStringLiteral("x.y::k"));
    const MsgItem cella = strumenti.messaggi.GetMessaggio(ids.at(2));
    // A help id given with a cell message is stored as it stands, without the app id in front.
    EXPECT_EQ(cella.helpId, QStringLiteral("c"));
    EXPECT_EQ(cella.riga, 2);
    // The script names the column Date and the message holds its field number.
    EXPECT_EQ(cella.colonna, data);
    EXPECT_EQ(strumenti.messaggi.GetMessaggio(ids.at(3)).riga, 0);
}

// The settings text is kept per app id; storing a changed text marks the
// document modified, so it is not lost on close.
TEST_F(TabelleScript, settings_round_trip_per_app_and_mark_the_document)
{
    // Cleared first, so that a flag found set afterwards can come only from the save.
    doc.cartella->SetModificata(false);
    Valuta(QStringLiteral("Korvel.document.scriptSaveSettings('{\"a\":1}')"));
    EXPECT_TRUE(doc.cartella->IsModificata());
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.document.scriptReadSettings()")), "{\"a\":1}");

    doc.cartella->SetModificata(false);
    // Storing the same text again must leave the document unmodified.
    Valuta(QStringLiteral("Korvel.document.scriptSaveSettings('{\"a\":1}')"));
    EXPECT_FALSE(doc.cartella->IsModificata());

    // A second object on the same document with another app id starts with no settings, and what
    // it stores does not touch those of x.y.
    ScriptObjects::Document altra(doc.cartella.get(), QStringLiteral("other.app"), &engine);
    EXPECT_EQ(altra.scriptReadSettings(), QString());
    altra.scriptSaveSettings(QStringLiteral("b"));
    EXPECT_EQ(altra.scriptReadSettings(), QStringLiteral("b"));
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.document.scriptReadSettings()")), "{\"a\":1}");

    // Without an app id there is no key to store under: the save keeps nothing, the read gives an
    // empty string and the document stays unmodified.
    ScriptObjects::Document senzaId(doc.cartella.get(), &engine);
    doc.cartella->SetModificata(false);
    senzaId.scriptSaveSettings(QStringLiteral("c"));
    EXPECT_EQ(senzaId.scriptReadSettings(), QString());
    EXPECT_FALSE(doc.cartella->IsModificata());
}

TEST_F(TabelleScript, info_is_cached_until_the_document_changes)
{
    // The key is read before and after a change made behind the cache.
    const QString leggi = QStringLiteral("Korvel.document.info('Base', 'DecimalsAmounts')");
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.info('Base', 'Nothing')")),
              "undefined");
    const QString prima = Valuta(leggi);
    EXPECT_EQ(prima, "2");
    // Changing the rounding directly does not mark the document, so info still answers 2. The
    // cached answer is dropped once SetModificata(true) is called, and 3 is read.
    doc.cartella->GetParametri().arrotonda.SetDecimals(3);
    EXPECT_EQ(Valuta(leggi), prima);
    doc.cartella->SetModificata(true);
    EXPECT_EQ(Valuta(leggi), "3");
}

// A rounding mode set on the document and the number a script must see for it.
struct CasoArrotonda
{
    const char *nome;
    int modo;
    int atteso;
};

class Arrotonda : public TabelleScript, public ::testing::WithParamInterface<CasoArrotonda>
{};

TEST_P(Arrotonda, mode_of_the_document)
{
    // The mode is set directly, without marking the document modified. This is the first read of
    // the rounding in the test, so there is no earlier answer to contend with.
    doc.cartella->GetParametri().arrotonda.SetMode(GetParam().modo);
    EXPECT_EQ(Valuta(QStringLiteral("Korvel.document.rounding.mode")),
              QString::number(GetParam().atteso));
}

// Scripts see two modes: 1 for half even and 0 for both kinds of half up, the compatible one
// included.
INSTANTIATE_TEST_SUITE_P(
    Documento,
    Arrotonda,
    ::testing::Values(CasoArrotonda{"half_even", CArrotonda::ARROT_HALF_EVEN, 1},
                      CasoArrotonda{"half_up", CArrotonda::ARROT_HALF_UP, 0},
                      CasoArrotonda{"half_up_v4", CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4, 0}),
    korvel::NomiCasi(&CasoArrotonda::nome));

TEST_F(TabelleScript, hidden_tables_are_not_listed)
{
    const QString elenco = QStringLiteral("Korvel.document.tableNames.indexOf('Transactions')");
    // Being listed at first proves that the later absence comes from hiding the table. Hiding
    // affects just the list of names: asking for the table by name still gives an object.
    EXPECT_NE(Valuta(elenco), "-1");
    movimenti->SetVisibile(false);
    EXPECT_EQ(Valuta(elenco), "-1");
    EXPECT_EQ(Valuta(QStringLiteral("typeof Korvel.document.table('Transactions')")), "object");
}

} // namespace
