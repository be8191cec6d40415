/*
 * Copies and pastes through KorTableModel between tables of one document, checking the cells, the
 * result code, the final index and the undo history. CreaMimeDataAppunti builds the clipboard data
 * from a range, Filtra or SoloTesto narrows it to the format under test, and Incolla hands it to
 * IncollaMimeData. A paste is refused as a whole or done as a single undo step, so refused pastes
 * are compared with the untouched table and accepted ones can be taken back with Annulla. Model
 * testers watch the two fixture models throughout.
 */
#include "base/model/appuntitabella.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/listaviste.h"
#include "base/services/msgmgr.h"
#include "base/document/operazioneundo.h"
#include "base/table/selezionetabella.h"
#include "base/document/storiaundo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tables number their columns from 1 (the ncd), the model from 0: model column 1 is ncd 2. The
// expected values below depend on this shift.
constexpr int kColonne = 4;
using Righe = QList<QStringList>;

QString S(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Selects the rectangle between two corners and makes the first one current. NoUpdate moves the
// current index without altering the selection just made.
SelezioneTabella Selezione(KorTableModel &modello, int r1, int c1, int r2, int c2)
{
    QItemSelectionModel selezione(&modello);
    selezione.select(QItemSelection(modello.index(r1, c1), modello.index(r2, c2)),
                     QItemSelectionModel::Select);
    selezione.setCurrentIndex(modello.index(r1, c1), QItemSelectionModel::NoUpdate);
    return SelezioneTabella(&selezione);
}

// The caller owns the result; in these tests Incolla takes it over.
QMimeData *SoloTesto(const QString &testo)
{
    auto *dati = new QMimeData;
    dati->setText(testo);
    return dati;
}

// Keeps only some formats of a copy, to paste through one of them.
QMimeData *Filtra(const QMimeData &dati, const QStringList &formati)
{
    auto *filtrati = new QMimeData;
    for (const QString &formato : formati)
        filtrati->setData(formato, dati.data(formato));
    return filtrati;
}

// Provides a document with one table of five filled rows and one without rows, each behind its own
// model.
class AppuntiModelloTest : public ::testing::Test
{
protected:
    AppuntiModelloTest()
    {
        ToolMgr::SetMsgMgr(&msgMgr);
        // Replaces the beep with nothing, so refused pastes stay silent.
        msgMgr.SetFunzioneBeep([] {});
        tabella = NuovaTabella(101, 5);
        altra = NuovaTabella(102, 0);
        modello = std::make_unique<KorTableModel>(tabella);
        modelloAltra = std::make_unique<KorTableModel>(altra);
        // In Fatal mode the tester aborts as soon as the model breaks the item model rules, for
        // example with a row count that does not match its insert signals. Each paste and undo on
        // these models is therefore checked for its signals as well.
        tester = std::make_unique<QAbstractItemModelTester>(
            modello.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        testerAltra = std::make_unique<QAbstractItemModelTester>(
            modelloAltra.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~AppuntiModelloTest() override { ToolMgr::SetMsgMgr(nullptr); }

    // Fills a table with texts that name their place: r2c3 is row 2 counted from 0 and ncd 3
    // counted from 1. The values are set through the row list and leave no undo step, which lets
    // the tests count the steps of a paste from zero.
    KDTabDati *NuovaTabella(int id, int righe)
    {
        auto *nuova = new KDTabDati(&documento, id);
        nuova->SetSalvaDati(true);
        documento.AggiungiDataUnit(nuova);
        for (int c = 1; c <= kColonne; ++c)
            nuova->AggiungiCampo(
                TipoColonna(QStringLiteral("C%1").arg(c), c, TipoDefCampo(TipoDefCampo::TESTO)));
        nuova->InserisciRigheVuote(0, righe);
        for (int r = 0; r < righe; ++r) {
            for (int c = 1; c <= kColonne; ++c)
                nuova->GetRigaList(1).CampoDatiSet(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        return nuova;
    }

    static QString Cella(const KDTabDati *t, int riga, int ncd)
    {
        QString testo;
        t->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // Goes by the rows of the table, so the extra append row that the model shows is not included.
    static Righe Celle(const KDTabDati *t)
    {
        Righe righe;
        for (int r = 0; r < t->GetNumeroRighe(); ++r) {
            QStringList riga;
            for (int c = 1; c <= kColonne; ++c)
                riga << Cella(t, r, c);
            righe << riga;
        }
        return righe;
    }

    // Takes ownership of dati and frees it after the call, so callers may pass a fresh QMimeData
    // directly but must not use it again. The default empty selection means pasting at the current
    // cell, and the final index is left in indiceFinale.
    KorTableModel::RisultatoIncolla Incolla(KorTableModel &m,
                                            QMimeData *dati,
                                            const QModelIndex &corrente,
                                            const SelezioneTabella &selezione = SelezioneTabella(),
                                            bool inserisci = false)
    {
        std::unique_ptr<QMimeData> proprietario(dati);
        return m.IncollaMimeData(dati, corrente, selezione, inserisci, indiceFinale);
    }

    StoriaUndo &Storia() { return *documento.GetStoriaUndo(); }

    // Members are destroyed from last to first: testers before the models they watch, models
    // before the document that owns their tables. Keep this order when adding members.
    MsgMgr msgMgr;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    KDTabDati *altra = nullptr;
    std::unique_ptr<KorTableModel> modello;
    std::unique_ptr<KorTableModel> modelloAltra;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QAbstractItemModelTester> testerAltra;
    QModelIndex indiceFinale;
};

TEST_F(AppuntiModelloTest, WholeTableCopyMarksFullColumnsAndLeavesOutTheAppendRow)
{
    ASSERT_EQ(modello->rowCount(), 6);
    // Row 5 is the append row, the sixth row of the model. It is part of the range but has no
    // data, so the JSON has five objects and the text four line feeds between five rows.
    std::unique_ptr<QMimeData> tutto(modello->CreaMimeDataAppunti(0, 5, 0, kColonne - 1));
    EXPECT_EQ(tutto->data(AppuntiTabella::FormatoColonneIntere()), QByteArray("1"));
    EXPECT_EQ(QJsonDocument::fromJson(tutto->data(AppuntiTabella::FormatoJson())).array().size(),
              5);
    EXPECT_EQ(tutto->text().count(QLatin1Char('\n')), 4);
    EXPECT_EQ(tutto->data(AppuntiTabella::FormatoTabella()),
              QByteArray::number(modello->GetIdAppunti()));

    // Part of the rows means no whole-column mark, and the format is missing entirely instead of
    // holding 0.
    std::unique_ptr<QMimeData> parte(modello->CreaMimeDataAppunti(1, 3, 0, 1));
    EXPECT_FALSE(parte->hasFormat(AppuntiTabella::FormatoColonneIntere()));
    EXPECT_EQ(parte->text(), S("r1c1\tr1c2\nr2c1\tr2c2\nr3c1\tr3c2"));
    const QJsonArray json =
        QJsonDocument::fromJson(parte->data(AppuntiTabella::FormatoJson())).array();
    ASSERT_EQ(json.size(), 3);
    // The _id is the row's own id taken from the table, not its position in the copy.
    EXPECT_EQ(json.at(0).toObject().value(QStringLiteral("_id")).toInt(),
              tabella->GetRighe().At(1).id);
    EXPECT_EQ(json.at(0).toObject().value(QStringLiteral("C2")).toString(), S("r1c2"));

    EXPECT_NE(modello->GetIdAppunti(), modelloAltra->GetIdAppunti());
}

TEST_F(AppuntiModelloTest, CopyGoesToTheSystemClipboard)
{
    modello->copyToClipboard(Selezione(*modello, 2, 1, 2, 2));
    const QMimeData *dati = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    EXPECT_EQ(dati->text(), S("r2c2\tr2c3"));
    // Model columns 1 and 2 appear under their ncd, 2 and 3.
    EXPECT_EQ(QString::fromUtf8(dati->data(AppuntiTabella::FormatoInterno())),
              S("<tr><td x:2>r2c2</td><td x:3>r2c3</td></tr>"));

    // The target has no rows, so index (0, 0) lies on its append row and the paste has to create
    // the row first.
    modelloAltra->pasteFromClipboard(
        modelloAltra->index(0, 0), SelezioneTabella(), false, indiceFinale);
    EXPECT_EQ(Cella(altra, 0, 1), S("r2c2"));
    EXPECT_EQ(Cella(altra, 0, 2), S("r2c3"));
}

TEST_F(AppuntiModelloTest, HiddenColumnIsInNoFormat)
{
    // The list of views is a copy, so the change takes effect only through SetListaViste. The
    // model is created afterwards and sees ncd 2, its column 1, as hidden.
    ListaViste viste = tabella->GetListaViste();
    ASSERT_TRUE(viste.SetColonnaVisibileVista(viste.GetNrVistaCorrente(), 2, false));
    tabella->SetListaViste(viste);
    KorTableModel nascosta(tabella);
    ASSERT_FALSE(nascosta.GetColonna(1).IsVisible());

    std::unique_ptr<QMimeData> dati(nascosta.CreaMimeDataAppunti(0, 0, 0, 2));
    // The range spans model columns 0 to 2, but the hidden one leaves no trace, not even an empty
    // cell between the other two.
    EXPECT_EQ(dati->text(), S("r0c1\tr0c3"));
    for (const QString &formato : {QStringLiteral("text/html"),
                                   AppuntiTabella::FormatoInterno(),
                                   AppuntiTabella::FormatoRtf(),
                                   AppuntiTabella::FormatoJson()})
        EXPECT_FALSE(dati->data(formato).contains("r0c2")) << formato.toStdString();
}

TEST_F(AppuntiModelloTest, TwoCellsIntoOneCellWriteTheCurrentRow)
{
    // The block is wider than the one current cell, so it spreads to the right: x goes to ncd 2
    // and y to ncd 3, with the neighbours left alone. The final index is the last cell written.
    ASSERT_EQ(Incolla(*modello, SoloTesto(S("x\ty")), modello->index(1, 1)),
              KorTableModel::pasteOk);
    EXPECT_EQ(Celle(tabella).at(1), QStringList({S("r1c1"), S("x"), S("y"), S("r1c4")}));
    EXPECT_EQ(indiceFinale, modello->index(1, 2));
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    EXPECT_EQ(Storia().GetPassoUndo(0)->GetDescrizione().GetSourceText(), S("Paste"));
}

TEST_F(AppuntiModelloTest, SmallBlockRepeatsUntilTheSelectionIsFull)
{
    // A block of one row and two columns fills three rows and four columns by repeating: each
    // selected row becomes x, y, x, y. The rows above and below the selection keep their values
    // and no row is added.
    ASSERT_EQ(
        Incolla(
            *modello, SoloTesto(S("x\ty")), modello->index(1, 0), Selezione(*modello, 1, 0, 3, 3)),
        KorTableModel::pasteOk);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Celle(tabella).at(r), QStringList({S("x"), S("y"), S("x"), S("y")})) << r;
    EXPECT_EQ(Celle(tabella).at(0).at(0), S("r0c1"));
    EXPECT_EQ(Celle(tabella).at(4).at(0), S("r4c1"));
    EXPECT_EQ(tabella->GetNumeroRighe(), 5);
    EXPECT_EQ(indiceFinale, modello->index(3, 3));

    // One undo step puts all twelve cells back.
    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Celle(tabella).at(2), QStringList({S("r2c1"), S("r2c2"), S("r2c3"), S("r2c4")}));
}

TEST_F(AppuntiModelloTest, WholeRowsFillFromTheFirstVisibleColumn)
{
    ListaViste viste = tabella->GetListaViste();
    ASSERT_TRUE(viste.SetColonnaVisibileVista(viste.GetNrVistaCorrente(), 1, false));
    tabella->SetListaViste(viste);
    KorTableModel nascosta(tabella);
    // The selection includes the hidden first column, and IsRigheIntere still holds. The paste
    // must skip that column: filling starts at ncd 2 and r1c1 stays.
    const SelezioneTabella righeIntere = Selezione(nascosta, 1, 0, 2, kColonne - 1);
    ASSERT_TRUE(righeIntere.IsRigheIntere());

    ASSERT_EQ(Incolla(nascosta, SoloTesto(S("x")), nascosta.index(1, 0), righeIntere),
              KorTableModel::pasteOk);
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(Celle(tabella).at(r),
                  QStringList({QStringLiteral("r%1c1").arg(r), S("x"), S("x"), S("x")}))
            << r;
    EXPECT_EQ(Cella(tabella, 3, 2), S("r3c2"));
}

TEST_F(AppuntiModelloTest, RefusalsChangeNothing)
{
    // Protects the third row, which lies in the middle of the first case.
    tabella->GetRigaList(1).At(2).protezione = 1;
    const Righe prima = Celle(tabella);
    struct Caso
    {
        const char *nome;
        const char *testo;
        int riga;
        bool inserisci;
        bool solaLettura;
        KorTableModel::RisultatoIncolla atteso;
    };
    // In the first case three rows from row 1 would cover rows 1 to 3 and meet the protected row
    // 2, so even row 1 must stay unwritten. In the second case the paste starts on the last row,
    // 4, and would also have to append one. The third would insert a row.
    const Caso casi[] = {
        {"three rows over a protected row",
         "a\nb\nc",
         1,
         false,
         false,
         KorTableModel::protectedRow},
        {"two rows from the last row of a read-only table",
         "a\nb",
         4,
         false,
         true,
         KorTableModel::protectedTable},
        {"inserting into a read-only table", "a", 0, true, true, KorTableModel::protectedTable},
    };
    for (const Caso &c : casi) {
        tabella->SetSolaLettura(c.solaLettura);
        EXPECT_EQ(
            Incolla(*modello, SoloTesto(S(c.testo)), modello->index(c.riga, 0), {}, c.inserisci),
            c.atteso)
            << c.nome;
        EXPECT_EQ(Celle(tabella), prima) << c.nome;
        EXPECT_EQ(Storia().GetNumeroUndo(), 0) << c.nome;
        // A refusal must also bring the notification level back to 0, not only leave cells and
        // undo history alone.
        EXPECT_EQ(tabella->GetLivelloNotifiche(), 0) << c.nome;
    }
}

TEST_F(AppuntiModelloTest, ProtectedRowInsideASelectionRefuses)
{
    tabella->GetRigaList(1).At(2).protezione = 1;
    EXPECT_EQ(
        Incolla(*modello, SoloTesto(S("x")), modello->index(1, 0), Selezione(*modello, 1, 0, 3, 1)),
        KorTableModel::protectedRow);
    // Row 1 comes before the protected row 2 and is still unchanged, so the check covers the whole
    // selection before the first write.
    EXPECT_EQ(Cella(tabella, 1, 1), S("r1c1"));
}

TEST_F(AppuntiModelloTest, WholeColumnsPasteOnlyAtTheTopOfTheSameTable)
{
    std::unique_ptr<QMimeData> tutto(modello->CreaMimeDataAppunti(0, 5, 0, kColonne - 1));
    // Incolla frees what it is given, so each paste below gets its own copy of the data with the
    // full set of formats.
    const QStringList formati = tutto->formats();
    const Righe originali = Celle(tabella);

    // Whole columns of the same table are accepted at row 0 alone. From row 2 the five rows would
    // run past the end, and the answer is beyondLimits instead of new rows.
    EXPECT_EQ(Incolla(*modello, Filtra(*tutto, formati), modello->index(2, 0)),
              KorTableModel::beyondLimits);
    EXPECT_EQ(Celle(tabella), originali);
    EXPECT_EQ(Incolla(*modello, Filtra(*tutto, formati), modello->index(0, 0)),
              KorTableModel::pasteOk);
    EXPECT_EQ(Celle(tabella), originali);

    // The other table starts empty, so here the whole columns create the five rows.
    EXPECT_EQ(Incolla(*modelloAltra, Filtra(*tutto, formati), modelloAltra->index(0, 0)),
              KorTableModel::pasteOk);
    EXPECT_EQ(Celle(altra), originali);
}

TEST_F(AppuntiModelloTest, PastingPastTheEndAppendsRowsThatUndoRemoves)
{
    const Righe prima = Celle(tabella);
    // Of three rows pasted at row 4, the last of five, the first overwrites and the other two are
    // appended: 7 rows in the table and 8 in the model with its append row.
    ASSERT_EQ(Incolla(*modello, SoloTesto(S("a\nb\nc")), modello->index(4, 1)),
              KorTableModel::pasteOk);
    ASSERT_EQ(tabella->GetNumeroRighe(), 7);
    EXPECT_EQ(modello->rowCount(), 8);
    EXPECT_EQ(Cella(tabella, 4, 2), S("a"));
    EXPECT_EQ(Cella(tabella, 6, 2), S("c"));
    EXPECT_EQ(indiceFinale, modello->index(6, 1));

    ASSERT_EQ(Storia().GetNumeroUndo(), 1);
    const ListaOperazioniUndo &passo = *Storia().GetPassoUndo(0);
    // Counts the insert operations inside the single step: two, for the two rows that did not
    // exist. Undoing the step removes them and restores the overwritten cell.
    int inserite = 0;
    for (int i = 0; i < passo.Count(); ++i)
        inserite += passo.At(i).tipo == OperazioneUndo::RIGHE_INSERITE ? 1 : 0;
    EXPECT_EQ(inserite, 2);

    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Celle(tabella), prima);
}

TEST_F(AppuntiModelloTest, InsertFlagInsertsEveryPastedRow)
{
    const Righe prima = Celle(tabella);
    // With the insert flag nothing is overwritten: the two new rows take places 1 and 2, the old
    // row 1 moves to 3, and the columns beyond the pasted one stay empty.
    ASSERT_EQ(Incolla(*modello, SoloTesto(S("a\nb")), modello->index(1, 0), {}, true),
              KorTableModel::pasteOk);
    ASSERT_EQ(tabella->GetNumeroRighe(), 7);
    EXPECT_EQ(Cella(tabella, 1, 1), S("a"));
    EXPECT_EQ(Cella(tabella, 2, 1), S("b"));
    EXPECT_TRUE(Cella(tabella, 1, 2).isEmpty());
    EXPECT_EQ(Cella(tabella, 3, 1), S("r1c1"));

    ASSERT_TRUE(Storia().Annulla());
    EXPECT_EQ(Celle(tabella), prima);
}

TEST_F(AppuntiModelloTest, ForeignHtmlLosesItsNonBreakingSpaces)
{
    auto *html = new QMimeData;
    html->setHtml(S("<table><tr><td>a&nbsp;b</td><td>&nbsp;</td></tr></table>"));
    ASSERT_EQ(Incolla(*modello, html, modello->index(0, 0)), KorTableModel::pasteOk);
    EXPECT_EQ(Cella(tabella, 0, 1), S("ab"));
    // This cell held r0c2 before, so a cell of just &nbsp; counts as empty and clears the target;
    // it is not skipped.
    EXPECT_TRUE(Cella(tabella, 0, 2).isEmpty());
}

// Cells with tabs, quotes and line breaks copy and paste back as the same
// cells through each pasted format; a pasted cell is one line, so the breaks
// and tabs come back as blanks.
TEST_F(AppuntiModelloTest, CopyPasteRoundTripInEveryTextFormat)
{
    const Righe sorgente = {
        {S("tab\there"), S("two\nlines"), S("say \"hi\""), S("\"quoted\"")},
        {S("a & <b>"), S(""), S("end\t\"\n"), S("plain")},
    };
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < kColonne; ++c)
            tabella->GetRigaList(1).CampoDatiSet(r, c + 1, sorgente.at(r).at(c));
    }
    // Each tab and each line feed becomes one blank, also at the end of a cell: end, tab, quote,
    // line feed is stored as end, blank, quote, blank.
    const Righe attese = {
        {S("tab here"), S("two lines"), S("say \"hi\""), S("\"quoted\"")},
        {S("a & <b>"), S(""), S("end \" "), S("plain")},
    };
    std::unique_ptr<QMimeData> copia(modello->CreaMimeDataAppunti(0, 1, 0, kColonne - 1));

    struct Formato
    {
        const char *nome;
        QStringList formati;
    };
    const Formato formati[] = {
        {"internal", {AppuntiTabella::FormatoInterno()}},
        {"html", {QStringLiteral("text/html")}},
        {"text", {QStringLiteral("text/plain")}},
    };
    for (const Formato &f : formati) {
        altra->RigheCancella(0, 0);
        ASSERT_EQ(Incolla(*modelloAltra, Filtra(*copia, f.formati), modelloAltra->index(0, 0)),
                  KorTableModel::pasteOk)
            << f.nome;
        EXPECT_EQ(Celle(altra), attese) << f.nome;
    }
}

// Typed values go through their edit text (internal format) or display text
// (HTML and plain text) and come back as the same stored values.
TEST_F(AppuntiModelloTest, TypedValuesPasteBackAsStored)
{
    // Builds an empty table with a date, an amount rounded to two places and a flag. Source and
    // targets share the same column types, so a difference in a value comes from the way through
    // the clipboard.
    const auto tipizzata = [this](int id) {
        auto *t = new KDTabDati(&documento, id);
        t->SetSalvaDati(true);
        documento.AggiungiDataUnit(t);
        t->AggiungiCampo(TipoColonna(QStringLiteral("D"), 1, TipoDefCampo(TipoDefCampo::DATA)));
        TipoDefCampo importo(TipoDefCampo::IMPORTO);
        importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        t->AggiungiCampo(TipoColonna(QStringLiteral("A"), 2, importo));
        t->AggiungiCampo(
            TipoColonna(QStringLiteral("B"), 3, TipoDefCampo(TipoDefCampo::VEROFALSO)));
        return t;
    };
    KDTabDati *sorgente = tipizzata(201);
    sorgente->InserisciRigheVuote(0, 1);
    // Values are set in their stored form: the date without separators and the amount with a point
    // and no grouping. What is copied may be formatted for display, so pasting has to convert it
    // back.
    sorgente->GetRigaList(1).CampoDatiSet(0, 1, S("20240131"));
    sorgente->GetRigaList(1).CampoDatiSet(0, 2, S("-1234567.50"));
    sorgente->GetRigaList(1).CampoDatiSet(0, 3, S("1"));
    KorTableModel modelloSorgente(sorgente);
    std::unique_ptr<QMimeData> copia(modelloSorgente.CreaMimeDataAppunti(0, 0, 0, 2));

    const QStringList formati[] = {{AppuntiTabella::FormatoInterno()},
                                   {QStringLiteral("text/html")},
                                   {QStringLiteral("text/plain")}};
    int id = 202;
    for (const QStringList &formato : formati) {
        // A new table with a new id for each format, so a value left by one format cannot satisfy
        // the check of the next.
        KDTabDati *destinazione = tipizzata(id++);
        KorTableModel modelloDestinazione(destinazione);
        ASSERT_EQ(
            Incolla(modelloDestinazione, Filtra(*copia, formato), modelloDestinazione.index(0, 0)),
            KorTableModel::pasteOk)
            << formato.first().toStdString();
        EXPECT_EQ(Cella(destinazione, 0, 1), S("20240131")) << formato.first().toStdString();
        EXPECT_EQ(Cella(destinazione, 0, 2), S("-1234567.50")) << formato.first().toStdString();
        EXPECT_EQ(Cella(destinazione, 0, 3), S("1")) << formato.first().toStdString();
    }
}

// The parsers of the model must follow the same rules as those of AppuntiTabella: a final tab adds
// no cell, and rows are found without a surrounding table tag.
TEST_F(AppuntiModelloTest, ParsersAreTheClipboardReaders)
{
    EXPECT_EQ(KorTableModel::parseTabText(S("a\tb\t")), Righe({{S("a"), S("b")}}));
    EXPECT_EQ(KorTableModel::parseHtmlTable(S("<tr><td>a</td></tr>")), Righe({{S("a")}}));
}

} // namespace
