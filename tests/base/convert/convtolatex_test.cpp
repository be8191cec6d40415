/*
 * Exports a small table with text, date and amount columns as LaTeX and checks the result at three
 * levels. The first tests compare the generated source, whole or in part, the next ones check the
 * escaping of single texts, and the last compiles a file and reads the text back from the PDF. The
 * helpers build the table, prepare the parameters and drive the converter, so each test states
 * only its rows and the options it changes.
 */
#include "base/convert/convtolatex.h"

#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/cstringconversione.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using P = ConvertTo_Parametri;

// Ids that tie a cell to its column: CreaTabella gives them to the column definitions and uses the
// same ones to fill the rows, so both places must agree.
constexpr int kTesto = 10;
constexpr int kData = 11;
constexpr int kImporto = 12;

// Builds one row per entry of testi, with the same date and amount in every row. An empty list
// gives a table with columns but no rows. The returned table refers to documento, which must
// outlive its use.
KDTabDati *CreaTabella(KorCartella &documento, const QStringList &testi)
{
    auto *tabella = new KDTabDati(&documento, 103);
    tabella->SetNome(QStringLiteral("Items"));
    // This is the name the export prints, not "Items"; its underscore makes the escaping of the
    // heading visible.
    tabella->SetNomeXml(QStringLiteral("Items_2024"));
    Vista campi;
    for (auto [nome, ncd, tipo] : {std::tuple{"Text_1", kTesto, int(TipoDefCampo::TESTO)},
                                   std::tuple{"Date", kData, int(TipoDefCampo::DATA)},
                                   std::tuple{"Amount", kImporto, int(TipoDefCampo::IMPORTO)}}) {
        const QString testo = QLatin1String(nome);
        TipoColonna colonna(ColumnTexts(testo, testo, testo, QString()), ncd, TipoDefCampo(tipo));
        colonna.SetVisible(true);
        campi.AggiungiColonna(colonna);
    }
    ListaViste viste;
    viste.SetCampi(campi);
    tabella->SetListaViste(viste);
    // A reference to the table's own base list, so the rows appended below go straight into the
    // table.
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (const QString &testo : testi) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, testo);
        // Stored without separators; the export writes it as 2024-03-15.
        riga.CampoDatiSetString(kData, QStringLiteral("20240315"));
        riga.CampoDatiSetString(kImporto, QStringLiteral("-12.50"));
        lista.AppendRiga(riga, true);
    }
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

// The way the table page drives it: start, one table, end on its stream.
QString Esporta(KDTabDati *tabella, const P &parametri)
{
    ConvToLatex convertitore(parametri);
    QString testo;
    QTextStream stream(&testo);
    convertitore.ScriviInizio(stream, tabella->GetDocumento());
    EXPECT_TRUE(convertitore.AggiungiTabella(stream, tabella, 0));
    convertitore.ScriviFine(stream);
    // Brings anything still held by the stream into testo before the string is returned.
    stream.flush();
    return testo;
}

P Parametri(KorCartella &documento)
{
    P parametri(P::FORMATO_LATEX, &documento);
    parametri.Inizializza();
    // Set after Inizializza, so the reset cannot replace it.
    parametri.conTitoliColonne = true;
    return parametri;
}

TEST(ConvToLatex, exact_file_as_data_and_with_the_escaped_table_name)
{
    KorCartella documento;
    // The first text needs escaping, "50% & more" becoming "50\% \& more". The second is a null
    // string, whose cell stays empty while its separator is kept, so that row begins with " & ".
    KDTabDati *tabella = CreaTabella(documento, {QStringLiteral("50% & more"), QString()});
    P parametri = Parametri(documento);
    parametri.esportaComeDati = true;
    EXPECT_EQ(Esporta(tabella, parametri),
              QStringLiteral("\\documentclass{report}\n"
                             "\\usepackage[T1]{fontenc}\n"
                             "\\providecommand{\\RightArrowBar}{\\ensuremath{\\rightarrow}}\n"
                             "\\begin{document}\n"
                             "\\begin{tabular}{ l  l  l }\n"
                             "Text\\_1 & Date & Amount\\\\\n"
                             "50\\% \\& more & 2024-03-15 & -12.50\\\\\n"
                             " & 2024-03-15 & -12.50\\\\\n"
                             "\\end{tabular}\n"
                             "\\end{document}\n"));

    // With the data-only option off, the escaped table name appears on its own line between the
    // start of the document and the tabular.
    parametri.esportaComeDati = false;
    EXPECT_TRUE(Esporta(tabella, parametri)
                    .contains(QStringLiteral("\\begin{document}\nItems\\_2024\n\\begin{tabular}")));
}

TEST(ConvToLatex, no_rows_and_no_header)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, {});
    P parametri = Parametri(documento);
    parametri.esportaComeDati = true;
    // Without rows the column titles are still written, followed at once by the end of the
    // tabular. With the titles switched off as well, the tabular is empty but still opened and
    // closed.
    EXPECT_TRUE(Esporta(tabella, parametri)
                    .contains(QStringLiteral("{ l  l  l }\nText\\_1 & Date & Amount\\\\\n\\end{tabular}")));
    parametri.conTitoliColonne = false;
    EXPECT_TRUE(Esporta(tabella, parametri).contains(QStringLiteral("{ l  l  l }\n\\end{tabular}")));

    ConvToLatex convertitore(parametri);
    QString testo;
    QTextStream stream(&testo);
    // A null table is refused with false, here even without a preceding ScriviInizio.
    EXPECT_FALSE(convertitore.AggiungiTabella(stream, nullptr, 0));
}

TEST(ConvToLatex, tab_and_line_feed_commands_end_before_a_letter)
{
    // The tab becomes \RightArrowBar{}, the line feed \P{}, and the carriage return is dropped.
    // Without the braces, \P followed by c would be read by TeX as one command named \Pc.
    EXPECT_EQ(ConvToLatex::TestoLatex(QStringLiteral("a\tb\nc\r")),
              QStringLiteral("a\\RightArrowBar{}b\\P{}c"));
}

TEST(ConvToLatex, one_pass_escape_matches_the_escape_and_its_replacements)
{
    // The text as it was made: the general escape, then the two commands closed and the
    // characters the default font encoding misprints as commands.
    const auto prima = [](const QString &testo) {
        // The general escape comes first because the replacements below insert backslashes and
        // braces of their own, which must not be escaped again.
        QString latex = CStringConversione::StringToLatexText(testo);
        latex.replace(QLatin1String("\\RightArrowBar"), QLatin1String("\\RightArrowBar{}"));
        latex.replace(QLatin1String("\\P"), QLatin1String("\\P{}"));
        latex.replace(QLatin1String("<"), QLatin1String("\\textless{}"));
        latex.replace(QLatin1String(">"), QLatin1String("\\textgreater{}"));
        latex.replace(QLatin1String("\""), QLatin1String("\\textquotedbl{}"));
        latex.replace(QChar(0x20AC), QLatin1String("\\texteuro{}"));
        return latex;
    };
    // The inputs aim at places where a single pass could differ from repeated replacement: a typed
    // \P or \RightArrowBar that must not pass for a converted line feed or tab, backslashes
    // directly before such characters or before ">", and doubled angle brackets. The null string
    // and plain text cover the case with nothing to convert.
    for (const QString &testo : {QString(),
                                 QStringLiteral("plain"),
                                 QStringLiteral("# $ % & _ { } ^ ~ \\ end"),
                                 QStringLiteral("\\P and \\RightArrowBar typed"),
                                 QStringLiteral("a\tb\nc\r\n\t"),
                                 QStringLiteral("\\\n\\\t"),
                                 QStringLiteral("<<a>> \"b\" <\\>"),
                                 QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")})
        EXPECT_EQ(ConvToLatex::TestoLatex(testo), prima(testo)) << testo.toStdString();
}

// pdftotext reads the compiled texts back as they were written.
TEST(ConvToLatex, every_special_character_compiles_with_pdflatex)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty())
        GTEST_SKIP() << "pdflatex is not installed (tools/install-deps.sh)";
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(
        documento,
        {QStringLiteral("# $ % & _ { } ^ ~ \\ end"), QStringLiteral("tab\there"),
         QStringLiteral("two\nlines"), QStringLiteral("plain"),
         QString::fromUtf8("a < b > c, <<x>>"), QString::fromUtf8("Credit note \"toner\" \xe2\x82\xac 12")});
    // A folder of its own, since pdflatex also leaves its log and auxiliary files beside the PDF.
    const QString cartella = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("latex"));
    QDir().mkpath(cartella);
    const QString file = QDir(cartella).filePath(QStringLiteral("items.tex"));
    {
        // The inner block closes the file, and so writes out its buffer, before pdflatex opens it.
        QFile uscita(file);
        ASSERT_TRUE(uscita.open(QIODevice::WriteOnly | QIODevice::Truncate));
        uscita.write(Esporta(tabella, Parametri(documento)).toUtf8());
    }
    // The two options make pdflatex end with an error code at the first error; otherwise it could
    // stop and wait for input on the terminal.
    const korvel::EsitoProcesso esito = korvel::Esegui(
        QStringLiteral("pdflatex"),
        {QStringLiteral("-halt-on-error"), QStringLiteral("-interaction=nonstopmode"),
         QStringLiteral("-output-directory=") + cartella, file});
    // On failure only the last 2000 characters of the output are shown, where a halted run reports
    // its error.
    ASSERT_EQ(esito.codice, 0) << esito.uscita.right(2000).toStdString();
    // The "-" sends the extracted text to standard output, from where it arrives in testo.uscita.
    const korvel::EsitoProcesso testo = korvel::Esegui(
        QStringLiteral("pdftotext"),
        {QDir(cartella).filePath(QStringLiteral("items.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(testo.uscita.contains(QStringLiteral("2024-03-15"))) << testo.uscita.toStdString();
    EXPECT_TRUE(testo.uscita.contains(QStringLiteral("-12.50")));
    EXPECT_TRUE(testo.uscita.contains(QStringLiteral("Items")));
    EXPECT_TRUE(testo.uscita.contains(QStringLiteral("plain")));
    // These texts can compile and still print wrongly: under the T1 encoding "<<" and ">>" join
    // into guillemets, and a straight quote can change its shape. Reading them back unchanged
    // shows that the replacement commands took effect.
    for (const char *atteso : {"a < b > c, <<x>>", "Credit note \"toner\" \xe2\x82\xac 12"})
        EXPECT_TRUE(testo.uscita.contains(QString::fromUtf8(atteso)))
            << atteso << "\n" << testo.uscita.toStdString();
}

} // namespace
