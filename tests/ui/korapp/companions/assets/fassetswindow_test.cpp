// The fixed-asset window as a user meets it: a register saved with the file
// writer and read back, its utilities menu, undo, the journal tab and the
// items report down to a PDF.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/assets/fassets.h"
#include "korapp/companions/assets/fassetscolumns.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using A = FAssetsColumns;
using B = BaseColumns;
using C = FlexColumns;

// The fixture uses this one key to remove, register and create the document type, so a new
// document of this type is built as a RegistroProva.
const TipoFileApp kTipoRegistro(400, 193, TipoFileApp::VERSIONE_CORRENTE);

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// A register with a group of two assets and a purchase in 2024.
class RegistroProva : public FAssets
{
public:
    RegistroProva(KorCartella *c, const ParametriNuovaCartella &p)
        : FAssets(c, &p)
    {}
    // The base class runs first because the rows below go into the tables it creates. If it fails,
    // nothing is filled in.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override
    {
        if (!FAssets::CreaTabelle(parametri))
            return false;
        RigaList &beni = GetBeni()->GetRigaList(RigaList::IdListaBase);
        // Rows already put there by the base class are dropped, since the test compares the whole
        // table row by row.
        beni.ClearRighe();
        // Builds a row from column and text pairs. Dates and amounts go in as text too, and a
        // column not named stays unset.
        const auto riga = [](std::initializer_list<std::pair<int, const char *>> campi) {
            TipoRiga r;
            for (const auto &campo : campi)
                r.CampoDatiSetString(campo.first, U(campo.second));
            return r;
        };
        // 20 percent of 10000 gives the 2000 that the run books for this asset.
        beni.AppendRiga(riga({{B::CD_BASE_ROW_ID, "car"},
                              {B::CD_BASE_DESCRIPTION, "Delivery van"},
                              {C::CD_GROUPING_GROUP_SUMIN, "V"},
                              {C::CD_DATE_BEGIN, "20230101"},
                              {A::CD_VALUE_BEGIN, "10000"},
                              {A::CD_AMORTISATION_TYPE, "10"},
                              {A::CD_AMORTISATION_PERC, "20"}}),
                        true);
        // Starts at 2000. With the purchase of 400 below it reaches 2400, and 25 percent of that
        // is the 600 the run books.
        beni.AppendRiga(riga({{B::CD_BASE_ROW_ID, "pc"},
                              {B::CD_BASE_DESCRIPTION, "Laptop"},
                              {C::CD_GROUPING_GROUP_SUMIN, "V"},
                              {C::CD_DATE_BEGIN, "20230601"},
                              {A::CD_VALUE_BEGIN, "2000"},
                              {A::CD_AMORTISATION_TYPE, "11"},
                              {A::CD_AMORTISATION_PERC, "25"}}),
                        true);
        // Both assets name "V" as the group they sum into and this row carries the same "V", so it
        // shows 10000 + 2400 = 12400.
        beni.AppendRiga(riga({{C::CD_GROUPING_GROUP_FORSUM, "V"},
                              {B::CD_BASE_DESCRIPTION, "Vehicles and machines"}}),
                        true);
        // The empty row shows up as "||" at the end of the expected lists.
        beni.AppendRiga(TipoRiga(), true);
        RigaList &movimenti = GetMovimenti()->GetRigaList(RigaList::IdListaBase);
        movimenti.ClearRighe();
        // The item id must equal the row id "pc" above, or the 400 would not reach that asset.
        movimenti.AppendRiga(riga({{C::CD_DATE, "20240315"},
                                   {C::CD_JOIN_ITEM_ID, "pc"},
                                   {A::CD_TRANSACTION_TYPE, "11"},
                                   {A::CD_PURCHASE_VARIATION, "400"}}),
                             true);
        // Historical and book values are not entered above, they are calculated. This needs the
        // assets and the purchase in place.
        Ricalcola();
        return true;
    }
};

// Answers the dialogs in place of a user and records what they were asked, so that the test can
// check it.
class RisposteAssets : public IDialoghiApplicazioni
{
public:
    bool DataAmmortamento(QDate &d, bool &mensile, QWidget *) override
    {
        proposta = d;
        d = data;
        mensile = false;
        // A default QDate is invalid, so the dialog counts as cancelled until a test sets the
        // date.
        return data.isValid();
    }
    bool SoloPeriodo(const QString &t, QDate &inizio, QDate &fine, QWidget *) override
    {
        titolo = t;
        inizio = QDate(2024, 1, 1);
        fine = QDate(2024, 12, 31);
        return true;
    }
    QDate data;
    QDate proposta;
    QString titolo;
};

// Answers the save dialog with a fixed path and asks for no display of the result. An empty path
// means cancelled.
class SalvaIn : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        nomeFile = file;
        visualizza = false;
        return !file.isEmpty();
    }
    QString file;
};

// The program's global services are pointed at members of this fixture, so the destructor has to
// reset them before the members go.
class FinestraAssets : public ::testing::Test
{
protected:
    FinestraAssets()
    {
        FabbricaApplicazioni::Rimuovi(kTipoRegistro);
        FabbricaApplicazioni::Registra(
            {kTipoRegistro}, [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
                return new RegistroProva(c, p);
            });
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiApplicazioni::Set(&risposte);
        area.resize(1000, 700);
        area.show();
    }
    // The order matters: first the preview and the windows, which show the documents, then the
    // documents, and last the services and the type they were made with.
    ~FinestraAssets() override
    {
        DlgPrintPreview2::closePreview();
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        IDialoghiApplicazioni::Set(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        FabbricaApplicazioni::Rimuovi(kTipoRegistro);
    }

    QString Percorso(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }

    // The new document is saved, closed and read again, so the test works on what the file reader
    // produced and not on the rows built in memory. Returns null if creating or saving fails.
    KorCartella *Documento()
    {
        KorCartella *nuova =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoRegistro), false);
        if (!nuova || !nuova->SalvaFile(Percorso(U("assets.ac2")), false, false))
            return nullptr;
        strumenti.mgr.ChiudiCartella(nuova, false);
        return strumenti.mgr.LeggiDaFile(
            Percorso(U("assets.ac2")), QString(), false, false, false, false, false);
    }

    // Returns the bytes of the saved file, so two states of a document can be compared in full. A
    // failed save or open is recorded as a test failure and does not stop the test.
    QByteArray Salvato(KorCartella *documento, const QString &nome)
    {
        EXPECT_TRUE(documento->SalvaFile(Percorso(nome), false, false));
        QFile file(Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The text must match exactly, with the ampersand of the shortcut letter. Entries of submenus
    // are not searched, and null means not found.
    static QAction *Azione(KorDataWindow *finestra, const QString &testo)
    {
        for (QMenu *menu : finestra->ListaMenu()) {
            for (QAction *voce : menu->actions()) {
                if (voce->text() == testo)
                    return voce;
            }
        }
        return nullptr;
    }

    // One string for each row, cells joined by a bar. Empty cells keep their place, so a purchase
    // without book variation reads "20240315|11|pc|".
    static QStringList Righe(const KDTabDati *tabella, const QList<int> &colonne)
    {
        QStringList righe;
        const RigaList &lista = tabella->GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            QStringList celle;
            for (int ncd : colonne)
                celle << lista.At(i).CampoDatiGetString(ncd);
            righe << celle.join(U("|"));
        }
        return righe;
    }

    korvel::StrumentiProgramma<dlgtest::DialoghiProva> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    RisposteAssets risposte;
    QMdiArea area;
    QTemporaryDir cartella;
};

// The steps build on each other: the journal and the report expect the state after the run was
// undone and then repeated.
TEST_F(FinestraAssets, the_run_books_one_undoable_import_and_the_journal_and_report_show_it)
{
    KorCartella *documento = Documento();
    ASSERT_NE(documento, nullptr);
    // The subwindow takes ownership of the window, and deleting the subwindow in the destructor
    // deletes both.
    QMdiSubWindow *sotto = area.addSubWindow(new FAssetsBaseWindow(documento));
    sotto->show();
    auto *finestra = static_cast<FAssetsBaseWindow *>(sotto->widget());
    QCoreApplication::processEvents();
    const KDTabDati *beni = documento->GetDataUnit(FAssets::ID_TAB_BENI);
    const KDTabDati *movimenti = documento->GetDataUnit(FAssets::ID_TAB_MOVIMENTI);
    const QList<int> valori = {B::CD_BASE_ROW_ID, A::CD_HISTORICAL_VALUE, A::CD_BOOK_VALUE};
    // The laptop already includes its purchase, 2000 + 400, and nothing is amortised yet, so
    // historical and book value agree.
    EXPECT_EQ(
        Righe(beni, valori),
        QStringList({"car|10000.00|10000.00", "pc|2400.00|2400.00", "|12400.00|12400.00", "||"}));
    // Taken before the run, to be compared byte by byte with the file saved after the undo.
    const QByteArray prima = Salvato(documento, U("before.ac2"));

    // Cancelled: nothing happens.
    QAction *ammortamento = Azione(finestra, U("&Create amortisation rows"));
    ASSERT_TRUE(ammortamento);
    ammortamento->trigger();
    EXPECT_EQ(risposte.proposta, QDate(2025, 12, 31));
    EXPECT_EQ(movimenti->GetNumeroRighe(), 1);

    // From here on the date dialog is answered with a valid date, so the run goes ahead.
    risposte.data = QDate(2024, 12, 31);
    ammortamento->trigger();
    EXPECT_EQ(
        Righe(movimenti,
              {C::CD_DATE, A::CD_TRANSACTION_TYPE, C::CD_JOIN_ITEM_ID, A::CD_BOOK_VARIATION}),
        QStringList({"20240315|11|pc|", "20241231|35|car|-2000.00", "20241231|35|pc|-600.00"}));
    // Book values drop by the booked amounts, 10000 - 2000 and 2400 - 600, and the group to 9800.
    // The historical values stay.
    EXPECT_EQ(
        Righe(beni, valori),
        QStringList({"car|10000.00|8000.00", "pc|2400.00|1800.00", "|12400.00|9800.00", "||"}));
    StoriaUndo *storia = documento->GetStoriaUndo();
    EXPECT_EQ(storia->GetTestoUndo(), U("Import"));
    // Again on the same date: nothing more.
    ammortamento->trigger();
    // One purchase and two amortisation rows.
    EXPECT_EQ(movimenti->GetNumeroRighe(), 3);

    // A single undo must take back both booked rows, or the saved bytes would differ from the
    // first file.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Salvato(documento, U("undone.ac2")), prima);
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(movimenti->GetNumeroRighe(), 3);

    // The journal shows on its own tab.
    Azione(finestra, U("&Show Journal"))->trigger();
    QCoreApplication::processEvents();
    auto *pagina = qobject_cast<TabDatiView *>(finestra->GetTabWidget()->currentWidget());
    ASSERT_TRUE(pagina);
    EXPECT_EQ(pagina->GetTabDati()->GetId(), FAssets::ID_TAB_GIORNALE);
    // Each item lists its opening value and its movements with the running book value, then a
    // closing row and an empty one. For the laptop: 2000, 2400 after the purchase, 1800 after the
    // amortisation.
    EXPECT_EQ(
        Righe(pagina->GetTabDati(), {C::CD_JOIN_ITEM_ID, A::CD_TRANSACTION_TYPE, A::CD_BOOK_VALUE}),
        QStringList({"car|01|10000.00",
                     "car|35|8000.00",
                     "||8000.00",
                     "||",
                     "pc|01|2000.00",
                     "pc|11|2400.00",
                     "pc|35|1800.00",
                     "||1800.00",
                     "||"}));

    // The items report of 2024 to a PDF.
    Azione(finestra, U("&Show items report"))->trigger();
    EXPECT_EQ(risposte.titolo, U("Journal by period"));
    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    ASSERT_TRUE(anteprima);
    // The layout may still be running when the preview appears, so the export waits up to ten
    // seconds for all pages.
    ASSERT_TRUE(QTest::qWaitFor(
        [anteprima] { return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete(); },
        10000));
    SalvaIn salva;
    salva.file = Percorso(U("items.pdf"));
    // The answering object lives on the stack, so the former dialogs are put back as soon as the
    // export has run.
    IDialoghiTabelle *tabellePrima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&salva);
    anteprima->pdfAction()->trigger();
    IDialoghiTabelle::Set(tabellePrima);
    ASSERT_TRUE(QFile::exists(salva.file));
    // Needs pdftotext on the search path. The layout option keeps the cells of a table row on one
    // line, and "-" sends the text to standard output.
    QProcess testo;
    testo.start(U("pdftotext"), {U("-layout"), salva.file, U("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(testo.readAllStandardOutput());
    // Finds the first line with that beginning and reduces runs of spaces to one, so column widths
    // do not matter. An empty cell leaves no trace, which is why the van has one figure fewer than
    // the laptop.
    const auto riga = [&pdf](const QString &inizio) {
        for (const QString &linea : pdf.split(QLatin1Char('\n'))) {
            if (linea.trimmed().startsWith(inizio))
                return linea.simplified();
        }
        return QString();
    };
    EXPECT_TRUE(pdf.contains(U("+/-Book Value all"))) << pdf.toStdString();
    // Begin, buy, sell, +/-historical, +/-book in the period, book value,
    // historical, +/-book overall; the group row sums all but the book value.
    EXPECT_EQ(riga(U("car")),
              U("car Delivery van 10'000.00 -2'000.00 8'000.00 10'000.00 -2000.00"));
    EXPECT_EQ(riga(U("pc")), U("pc Laptop 2'000.00 400.00 -600.00 1'800.00 2'400.00 -600.00"));
    // Sums of the two lines above: 10000 + 2000, purchases of 400, -2000 - 600, and 10000 + 2400.
    EXPECT_EQ(riga(U("Vehicles")),
              U("Vehicles and machines 12'000.00 400.00 -2'600.00 12'400.00 -2600.00"));
    // The whole extracted text helps to find out which line differed.
    if (HasFailure())
        std::cout << pdf.toStdString();
}

} // namespace
