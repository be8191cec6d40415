/*
 * Checks the JCSV export, in which each line of output is a JSON value of its own ended by CR LF.
 * Small tables are built in memory, given to a ConverterToJCsv through Scrivi or ConvertiTabella,
 * and the bytes are compared whole or cut back into lines and compared as text or parsed JSON. The
 * expected lines follow a fixed order: version, file information if asked for, table name, column
 * names, column definitions if asked for, then the rows. Tests index into that order, so a new
 * kind of line shifts their expectations.
 */
#include "base/convert/convertertojcsv.h"

#include "system/cprogrversion.h"
#include "tests/base/convert/tabellaprovaexport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tabellaprova;
using P = ConvertTo_Parametri;

// Ends in CR LF like a line of the output, so it can be used as a prefix of the whole text. A
// comparison with the result of Righe has to cut these two bytes off first.
const QByteArray kPrimaRiga = "{\"jcsv\" : {\"version\" : \"1.0\", \"encoding\":\"UTF-8\"}}\r\n";

// Returned by value, so a test can change flags on its own copy. No document is attached: the
// second argument is null.
P Parametri()
{
    P p(P::FORMATO_JCSV, nullptr);
    p.Inizializza();
    return p;
}

// The lines of the output, each without its CR LF; fails when a line does
// not end in CR LF.
QList<QByteArray> Righe(const QByteArray &testo)
{
    // Splitting at the line feed leaves an empty element after the last line: "a\r\nb\r\n" gives
    // "a\r", "b\r" and "". That element is checked and then removed, so that an index in the list
    // is the number of the line from zero.
    QList<QByteArray> righe = testo.split('\n');
    EXPECT_TRUE(righe.last().isEmpty()) << "last line ends with a line feed";
    righe.removeLast();
    for (QByteArray &riga : righe) {
        EXPECT_TRUE(riga.endsWith('\r')) << riga.constData();
        riga.chop(1);
    }
    return righe;
}

// Builds a new converter for every call, so a test can export the same table twice with different
// parameters and get two independent texts.
QByteArray Esporta(const P &p, KDTabDati *tabella)
{
    ConverterToJCsv convertitore(p);
    return Scrivi(convertitore, {tabella});
}

TEST(ConverterToJCsv, header_lines_with_and_without_file_information)
{
    KorCartella documento;
    KDTabDati *tabella = Tabella(documento, ColonneBase(), {});
    P p = Parametri();
    p.includiFileInfo = false;
    EXPECT_TRUE(Esporta(p, tabella).startsWith(kPrimaRiga + "{\"table\":\"Ledger\"}\r\n"));

    p.includiFileInfo = true;
    const QByteArray testo = Esporta(p, tabella);
    ASSERT_TRUE(testo.startsWith(kPrimaRiga));
    const QJsonObject info = QJsonDocument::fromJson(Righe(testo).at(1)).object();
    // The whole object is compared, so an additional key in the file information fails the test as
    // well as a missing one.
    EXPECT_EQ(info.value(QStringLiteral("fileinfo")).toObject(),
              QJsonObject({{QStringLiteral("Application"), QStringLiteral("Korvel")},
                           {QStringLiteral("Application version"), CProgrVersion::GetProgramVersion()}}));
}

TEST(ConverterToJCsv, rows_as_typed_json_values_with_style_lines)
{
    KorCartella documento;
    // The third row has style 120 with a 4 placed above the low 16 bits, 262264 in all. Only 120
    // is expected in the output, while 1024 comes out unchanged. The first row is given no style
    // and gets no row-attributes line.
    KDTabDati *tabella = Tabella(
        documento,
        ColonneBase(),
        {Riga({{kTesto, "Cash \"A\"\ttab"}, {kImporto, "1234.50"}, {kData, "20240131"}, {kVeroFalso, "1"}}),
         Riga({}, 1024),
         Riga({{kImporto, "12345678901234567.89"}}, 120 + (4 << 16))});
    P p = Parametri();
    p.includiFileInfo = false;
    const QList<QByteArray> righe = Righe(Esporta(p, tabella));
    // A style line stands before the row it belongs to. Empty cells keep the type of their column:
    // "" for text and date, 0 for the amount, false for the yes/no column. The amount
    // 12345678901234567.89 has more digits than a double can hold, so it matches only if it never
    // passes through one.
    const QList<QByteArray> attese = {
        kPrimaRiga.left(kPrimaRiga.size() - 2),
        "{\"table\":\"Ledger\"}",
        "{\"column-names\":[\"Description\",\"Amount\",\"Date\",\"Paid\"]}",
        "[\"Cash \\\"A\\\"\\ttab\",1234.5,\"2024-01-31\",true]",
        "{\"row-attributes\":{\"styleNumber\":1024}}",
        "[\"\",0,\"\",false]",
        "{\"row-attributes\":{\"styleNumber\":120}}",
        "[\"\",12345678901234567.89,\"\",false]",
    };
    EXPECT_EQ(righe, attese);
    for (const QByteArray &riga : righe) {
        QJsonParseError errore;
        QJsonDocument::fromJson(riga, &errore);
        EXPECT_EQ(errore.error, QJsonParseError::NoError) << riga.constData();
    }
}

TEST(ConverterToJCsv, numbers_from_their_decimal_text)
{
    // Zeros that carry no value go on both sides ("007" gives 7, "9.990" gives 9.99), a missing
    // leading zero is added (".5" gives 0.5) and minus zero loses its sign. An exponent is written
    // out, and text that is no number gives 0, so the cell stays valid JSON.
    const struct
    {
        const char *valore;
        const char *json;
    } casi[] = {
        {"", "0"},          {"1234.50", "1234.5"}, {"-5.00", "-5"},   {"0.00", "0"},
        {"-0.00", "0"},     {"007", "7"},          {".5", "0.5"},     {"12", "12"},
        {"1e3", "1000"},    {"abc", "0"},          {"-", "0"},        {"9.990", "9.99"},
        {"123456789012345678.123456789", "123456789012345678.123456789"},
    };
    KorCartella documento;
    std::vector<TipoRiga> righe;
    for (const auto &c : casi) {
        EXPECT_EQ(ConverterToJCsv::NumeroJson(QLatin1String(c.valore)), QLatin1String(c.json))
            << c.valore;
        righe.push_back(Riga({{kImporto, c.valore}}));
    }
    // The rows of a table write the same numbers.
    KDTabDati *tabella =
        Tabella(documento, {Colonna("Amount", kImporto, TipoDefCampo::IMPORTO)}, {});
    for (const TipoRiga &riga : righe)
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    P p = Parametri();
    p.includiFileInfo = false;
    const QList<QByteArray> linee = Righe(Esporta(p, tabella));
    // Version, table name and column names come before the rows, so the 13 cases give 16 lines.
    // The assertion stops the test before the loop could index past the end of the list.
    ASSERT_EQ(linee.size(), 3 + int(righe.size()));
    for (size_t i = 0; i < righe.size(); ++i)
        EXPECT_EQ(linee.at(3 + int(i)), QByteArray("[") + casi[i].json + "]") << casi[i].valore;
}

// A table exported alone goes to the device as it is written: the same
// bytes as the block path.
TEST(ConverterToJCsv, a_table_streamed_alone_is_the_text_of_the_block_path)
{
    KorCartella documento;
    KDTabDati *tabella = Tabella(documento,
                                 ColonneBase(),
                                 {Riga({{kTesto, "Cash \"A\"\ttab \xc3\xa9"},
                                        {kImporto, "1234.50"},
                                        {kData, "20240131"},
                                        {kVeroFalso, "1"}}),
                                  Riga({}, 1024),
                                  Riga({{kImporto, "-0.10"}}, 120)});
    // Both settings are needed because file information and column definitions are lines that the
    // two paths have to place alike. Each path gets its own converter, so neither can see blocks
    // left by the other.
    for (const bool conDefinizioni : {false, true}) {
        P p = Parametri();
        p.includiFileInfo = conDefinizioni;
        p.includiFieldList = conDefinizioni;
        ConverterToJCsv blocchi(p);
        const QByteArray attesa = Scrivi(blocchi, {tabella});
        ConverterToJCsv diretto(p);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(diretto.ConvertiTabella(buffer, &documento, tabella, 0));
        EXPECT_EQ(buffer.data(), attesa);
    }
}

TEST(ConverterToJCsv, column_definitions_by_type)
{
    KorCartella documento;
    TipoColonna testo = Colonna("Description", kTesto, TipoDefCampo::TESTO);
    // Without a second title "titles" is a plain string; the amount column below has two and gets
    // an array.
    testo.SetIntestazione2(QString());
    TipoColonna importo = Colonna("Amount", kImporto, TipoDefCampo::IMPORTO);
    // The definition is changed in a local variable, so it has to be put back with SetDefCampo to
    // take effect. Two decimals become "scale" 2, and the minimum stays the string "-10".
    TipoDefCampo def = importo.GetDefCampo();
    def.arrotondamento.SetDecimals(2);
    def.valoreMin = QStringLiteral("-10");
    importo.SetDefCampo(def);
    importo.SetIntestazione2(QStringLiteral("CHF"));
    TipoColonna corto = Colonna("Code", kData, TipoDefCampo::TESTO);
    TipoDefCampo defCorto = corto.GetDefCampo();
    defCorto.lunghezzaMax = 10;
    defCorto.lunghezzaMinima = 2;
    corto.SetDefCampo(defCorto);
    corto.SetFormato(QStringLiteral("upper"));
    KDTabDati *tabella = Tabella(documento, {testo, importo, corto}, {});
    P p = Parametri();
    p.includiFileInfo = false;
    p.includiFieldList = true;
    const QList<QByteArray> righe = Righe(Esporta(p, tabella));
    ASSERT_EQ(righe.size(), 4);
    const QJsonArray colonne =
        QJsonDocument::fromJson(righe.at(3)).object().value(QStringLiteral("columns")).toArray();
    ASSERT_EQ(colonne.size(), 3);
    // A column without limits has its datatype as a bare string. Once there are decimals, lengths
    // or a format, the datatype is an object with the type under "base".
    EXPECT_EQ(colonne.at(0).toObject().value(QStringLiteral("datatype")), QStringLiteral("string"));
    EXPECT_EQ(colonne.at(0).toObject().value(QStringLiteral("titles")), QStringLiteral("Description"));
    EXPECT_EQ(colonne.at(1).toObject().value(QStringLiteral("datatype")).toObject(),
              QJsonObject({{QStringLiteral("base"), QStringLiteral("number")},
                           {QStringLiteral("scale"), 2},
                           {QStringLiteral("minimum"), QStringLiteral("-10")}}));
    EXPECT_EQ(colonne.at(1).toObject().value(QStringLiteral("titles")),
              QJsonArray({QStringLiteral("Amount"), QStringLiteral("CHF")}));
    EXPECT_EQ(colonne.at(2).toObject().value(QStringLiteral("datatype")).toObject(),
              QJsonObject({{QStringLiteral("base"), QStringLiteral("string")},
                           {QStringLiteral("maxLength"), 10},
                           {QStringLiteral("minLength"), 2},
                           {QStringLiteral("format"), QStringLiteral("upper")}}));
}

TEST(ConverterToJCsv, a_view_without_columns_gives_empty_arrays)
{
    KorCartella documento;
    TipoColonna nascosta = Colonna("Description", kTesto, TipoDefCampo::TESTO);
    nascosta.SetVisible(false);
    KDTabDati *tabella =
        Tabella(documento, {nascosta}, {Riga({{kTesto, "a"}}), Riga({{kTesto, "b"}})});
    // Properties 1 and 10 are appended to the table name with underscores, giving Ledger_2024_CHF.
    tabella->SetProprieta(1, QStringLiteral("2024"));
    tabella->SetProprieta(10, QStringLiteral("CHF"));
    P p = Parametri();
    p.includiFileInfo = false;
    p.soloColonneVisibili = true;
    // The two rows are still written, each as an empty array, and there is no line of column
    // names.
    EXPECT_EQ(Righe(Esporta(p, tabella)),
              QList<QByteArray>({kPrimaRiga.left(kPrimaRiga.size() - 2),
                                 "{\"table\":\"Ledger_2024_CHF\"}", "[]", "[]"}));
    QString nessuna;
    QTextStream stream(&nessuna);
    // A null table is refused with false.
    EXPECT_FALSE(ConverterToJCsv(p).AggiungiTabella(stream, nullptr, 0));
}

} // namespace
