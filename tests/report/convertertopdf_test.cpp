/*
 * Builds small tables in memory, exports them with ConverterToPdf and judges the finished PDF
 * through qpdf, pdftotext and pdfinfo rather than through the converter's own state. CreaTabella
 * writes predictable cell texts, Esporta turns a list of tables into bytes, and Leggi saves those
 * bytes in the temporary folder and reads back text, page sizes and bookmarks. The tests look for
 * the texts CreaTabella generates, so changing its patterns means changing the expectations too.
 */
#include "report/convertertopdf.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiesterni.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using P = ConvertTo_Parametri;

// These numbers link a column definition to its cells: CreaTabella gives each column one of them
// and stores the cell values under the same number, so the two uses must agree.
constexpr int kTesto = 10;
constexpr int kImporto = 11;
constexpr int kNota = 12;

// A table of the given rows: a text, an amount and a note column excluded
// from printing; landscape print settings when asked.
KDTabDati *CreaTabella(KorCartella &documento, int id, const QString &nome, int righe,
                       bool orizzontale)
{
    auto *tabella = new KDTabDati(&documento, id);
    tabella->SetNome(nome);
    tabella->SetNomeXml(nome);
    Vista campi;
    for (auto [testo, ncd, tipo] : {std::tuple{"Text", kTesto, int(TipoDefCampo::TESTO)},
                                    std::tuple{"Amount", kImporto, int(TipoDefCampo::IMPORTO)},
                                    std::tuple{"Note", kNota, int(TipoDefCampo::TESTO)}}) {
        const QString t = QLatin1String(testo);
        TipoColonna colonna(ColumnTexts(t, t, t, QString()), ncd, TipoDefCampo(tipo));
        colonna.SetVisible(true);
        colonna.SetLarghezza(300);
        // The note column stays visible and is only barred from printing, so its absence from the
        // PDF can be put down to this flag and not to a hidden column.
        if (ncd == kNota)
            colonna.SetExcludeFromPrint(true);
        campi.AggiungiColonna(colonna);
    }
    ListaViste viste;
    viste.SetCampi(campi);
    Vista base = campi;
    base.SetNrVista(1);
    base.SetNomeVista(QStringLiteral("Base"), true);
    // Orientation belongs to the print settings of the view, hence to one table, which lets a
    // single export mix landscape and portrait pages.
    base.DefStampa().stOrizzontale = orizzontale;
    viste.AggiungiVista(base);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, QStringLiteral("%1 cell %2").arg(nome).arg(i));
        // Row i holds 100 + i, so "103.25" exists only in a table of at least four rows.
        riga.CampoDatiSetString(kImporto, QStringLiteral("%1.25").arg(100 + i));
        riga.CampoDatiSetString(kNota, QStringLiteral("hidden note %1").arg(i));
        lista.AppendRiga(riga, true);
    }
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

struct Pdf
{
    QString file;
    QString testo;
    QStringList pagine; // "w x h" per page
    QStringList segnalibri;
};

// Writes the bytes to a file because the tools work on paths; a name used twice is overwritten. A
// failed qpdf check is not fatal, so the remaining fields are still filled with whatever the tools
// return.
Pdf Leggi(const QByteArray &dati, const QString &nome)
{
    Pdf pdf;
    pdf.file = QDir(TestEnvironment::TempFolder()).filePath(nome);
    QFile file(pdf.file);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(dati);
    file.close();
    const korvel::EsitoProcesso controllo =
        korvel::Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf.file});
    EXPECT_EQ(controllo.codice, 0) << controllo.uscita.toStdString() << controllo.errori.toStdString();
    pdf.testo = korvel::Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.file,
                                                            QStringLiteral("-")})
                    .uscita;
    // With a page range pdfinfo reports the size of each page instead of the first alone; 999 is
    // just an upper bound far above the page counts of these tests.
    const QString info = korvel::Esegui(QStringLiteral("pdfinfo"),
                                        {QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("999"), pdf.file})
                             .uscita;
    // A line such as "Page 2 size: 841.89 x 595.276 pts" becomes "842x595"; rounding to whole
    // points keeps decimals out of the comparisons.
    const QRegularExpression dimensione(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto it = dimensione.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        pdf.pagine << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(
            qRound(m.captured(2).toDouble()));
    }
    const QJsonDocument json = QJsonDocument::fromJson(
        korvel::Esegui(QStringLiteral("qpdf"), {QStringLiteral("--json"),
                                                QStringLiteral("--json-key=outlines"), pdf.file})
            .uscita.toUtf8());
    // Only the top-level outline entries are collected; entries nested inside them are not
    // visited.
    for (const QJsonValue &voce : json.object().value(QStringLiteral("outlines")).toArray())
        pdf.segnalibri << voce.toObject().value(QStringLiteral("title")).toString();
    return pdf;
}

// Queues the whole list first and converts once. The converter keeps the queued tables between the
// two calls, which is why each export in the tests starts with a new one. The text stream is there
// only because AggiungiTabella takes one, and its string must still be empty at the end.
QByteArray Esporta(ConverterToPdf &convertitore, const QList<KDTabDati *> &tabelle)
{
    QString nulla;
    QTextStream stream(&nulla);
    for (KDTabDati *tabella : tabelle)
        EXPECT_TRUE(convertitore.AggiungiTabella(stream, tabella, 0));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(convertitore.Converti(buffer, nullptr));
    EXPECT_TRUE(nulla.isEmpty()) << "nothing goes into the text blocks";
    return buffer.data();
}

class ConverterToPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_impostazioni.FontName = QStringLiteral("Helvetica");
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
    }
    // ToolMgr was given the address of a fixture member, so it is reset before that member is
    // destroyed with the fixture.
    void TearDown() override { ToolMgr::SetImpostazioniBase(nullptr); }

    ImpostazioniBase m_impostazioni;
};

TEST_F(ConverterToPdfTest, cover_tables_landscape_for_one_only_and_outline_titles)
{
    KorCartella documento;
    KDTabDati *prima = CreaTabella(documento, 101, QStringLiteral("Accounts"), 3, true);
    // Property 8 supplies the text shown in brackets after the table name, giving the bookmark
    // "Accounts [2024]"; the second table leaves it unset and keeps its bare name.
    prima->SetProprieta(8, QStringLiteral("2024"));
    KDTabDati *seconda = CreaTabella(documento, 102, QStringLiteral("Journal"), 4, false);
    P parametri(P::FORMATO_PDF, &documento);
    parametri.Inizializza();
    parametri.conCopertina = true;
    parametri.csTitolo = QStringLiteral("Annual report");
    parametri.csIntestazione1 = QStringLiteral("Acme Ltd");
    ConverterToPdf convertitore(parametri);
    const Pdf pdf = Leggi(Esporta(convertitore, {prima, seconda}), QStringLiteral("due.pdf"));

    EXPECT_TRUE(pdf.testo.contains(QStringLiteral("Annual report")));
    EXPECT_TRUE(pdf.testo.contains(QStringLiteral("Acme Ltd")));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pdf.testo.contains(QStringLiteral("Accounts cell %1").arg(i)));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pdf.testo.contains(QStringLiteral("Journal cell %1").arg(i)));
    EXPECT_TRUE(pdf.testo.contains(QStringLiteral("103.25")));
    EXPECT_FALSE(pdf.testo.contains(QStringLiteral("hidden note"))) << "excluded from printing";

    // Cover in portrait, the first table in landscape, the second portrait again.
    ASSERT_EQ(pdf.pagine.size(), 3) << pdf.pagine.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pdf.pagine[0], QStringLiteral("595x842"));
    EXPECT_EQ(pdf.pagine[1], QStringLiteral("842x595"));
    EXPECT_EQ(pdf.pagine[2], QStringLiteral("595x842"));
    EXPECT_TRUE(pdf.segnalibri.contains(QStringLiteral("Accounts [2024]")))
        << pdf.segnalibri.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pdf.segnalibri.contains(QStringLiteral("Journal")));
}

TEST_F(ConverterToPdfTest, empty_cover_still_makes_its_page)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 101, QStringLiteral("Accounts"), 1, false);
    // The table is the same in both rounds and the test assigns no cover text, so the second page
    // expected with the flag on is the cover itself.
    for (const bool copertina : {false, true}) {
        SCOPED_TRACE(copertina);
        P parametri(P::FORMATO_PDF, &documento);
        parametri.Inizializza();
        parametri.conCopertina = copertina;
        ConverterToPdf convertitore(parametri);
        const Pdf pdf = Leggi(Esporta(convertitore, {tabella}), QStringLiteral("copertina.pdf"));
        EXPECT_EQ(pdf.pagine.size(), copertina ? 2 : 1);
    }
}

TEST_F(ConverterToPdfTest, page_numbers_restart_or_continue)
{
    KorCartella documento;
    KDTabDati *prima = CreaTabella(documento, 101, QStringLiteral("Accounts"), 120, false);
    KDTabDati *seconda = CreaTabella(documento, 102, QStringLiteral("Journal"), 120, false);
    for (const bool progressiva : {false, true}) {
        SCOPED_TRACE(progressiva);
        P parametri(P::FORMATO_PDF, &documento);
        parametri.Inizializza();
        parametri.conCopertina = false;
        parametri.conNumeroPagina = true;
        parametri.numerazionePagineProgressiva = progressiva;
        ConverterToPdf convertitore(parametri);
        const Pdf pdf = Leggi(Esporta(convertitore, {prima, seconda}), QStringLiteral("num.pdf"));
        ASSERT_GE(pdf.pagine.size(), 4);
        // pdftotext ends each page with a form feed, so piece i is page i + 1 and an empty piece
        // follows the final page.
        const QStringList pagine = pdf.testo.split(QLatin1Char('\f'));
        // The first page of the second table: after the pages of the first.
        int inizioSeconda = -1;
        // Only row 0 matches this text: row 10, for example, reads "Journal cell 10", which does
        // not contain "Journal cell 0".
        for (int i = 0; i < pagine.size(); ++i)
            if (pagine[i].contains(QStringLiteral("Journal cell 0"))) {
                inizioSeconda = i;
                break;
            }
        ASSERT_GT(inizioSeconda, 0);
        // If the first table fills three pages, the second starts at index 3: continued numbering
        // expects 4 there, restarted numbering expects 1.
        const QString atteso = QString::number(progressiva ? inizioSeconda + 1 : 1);
        const QRegularExpression numero(QStringLiteral("(^|\\s)") + atteso + QStringLiteral("(\\s|$)"));
        EXPECT_TRUE(pagine[inizioSeconda].contains(numero)) << pagine[inizioSeconda].toStdString();
    }
}

TEST_F(ConverterToPdfTest, table_title_with_period_text)
{
    KorCartella documento;
    KDTabDati *tabella = CreaTabella(documento, 101, QStringLiteral("Accounts"), 0, false);
    EXPECT_EQ(ConverterToPdf::TitoloTabella(tabella), QStringLiteral("Accounts"));
    // The property text is wrapped as it stands, so brackets already in it are doubled.
    tabella->SetProprieta(8, QStringLiteral("[period]"));
    EXPECT_EQ(ConverterToPdf::TitoloTabella(tabella), QStringLiteral("Accounts [[period]]"));
}

} // namespace
