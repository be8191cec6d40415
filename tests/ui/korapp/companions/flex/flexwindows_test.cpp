// The simple-table and CSV editor windows as a user meets them: in a
// document area, over documents saved with the file writer and read back.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/tables/fcsveditor.h"
#include "korapp/companions/tables/fgeneral.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/panes/wdgmessagelist.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using finestratest::Azione;
using finestratest::ClicTab;

using C = FlexColumns;
using B = BaseColumns;

// The fixture registers, creates and removes documents under this one value, so the factory entry
// it takes out is the one it put in.
const TipoFileApp kTipoProva(400, 192, TipoFileApp::VERSIONE_CORRENTE);
// The id ties the pieces together: the table is built with it, the tab and the data unit are
// looked up by it, and the archive choice names it as text.
constexpr int kContatti = 100;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// A simple-table document that also keeps contacts.
class GeneraleConContatti : public FGeneral
{
public:
    using FGeneral::FGeneral;
    // Adds the contacts table before the base class creates its own tables, so the document ends
    // up with both. The return value is the base class's.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override
    {
        KorCartella *c = GetCartella();
        const ParametriColonne colonne(c->GetParametri().arrotonda, c->GetLangModule());
        auto tabella = std::make_unique<KDTabDati>(c, kContatti);
        tabella->SetTesti(ColumnTexts(U("Contacts"), U("Contacts"), U("Contacts"), QString()));
        Vista vista(ColumnTexts(U("Base"), U("Base"), U("Base"), QString()));
        // The view's number must match the one passed to SetVistaCorrente below, which selects the
        // current view by number.
        vista.SetNrVista(1);
        vista.AggiungiColonna(BaseColumns::createBaseColumn(B::CD_BASE_ROW_ID, colonne));
        for (int ncd : {C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME, C::CD_SELECTION_CODE1})
            vista.AggiungiColonna(FlexColumns::createFlexColumn(ncd, colonne));
        // The archive step of the test depends on this column: the row with a date in it is the
        // one that moves.
        vista.AggiungiColonna(BaseColumns::createBaseColumn(B::CD_BASE_ARCHIVED_DATE, colonne));
        ListaViste viste;
        viste.SetVista(vista);
        viste.SetVistaCorrente(1);
        tabella->SetListaViste(viste);
        tabella->SetNcdChiave1(B::CD_BASE_ROW_ID);
        tabella->SetSalvaDati(true);
        tabella->SetVisibile(true);
        // Each row has a part in the test: row 0 has a three-word name to split, row 1 has no id
        // so that a duplicate can be typed, row 2 carries an archive date, and row 3 stays
        // unmarked for comparison.
        const struct
        {
            const char *id;
            const char *nome;
            const char *archiviata;
        } righe[] = {{"1", "Anna Maria Rossi", ""},
                     {"", "Bob", ""},
                     {"3", "Carla", "20240101"},
                     {"4", "Dan", ""}};
        for (const auto &r : righe) {
            TipoRiga riga;
            riga.CampoDatiSetString(B::CD_BASE_ROW_ID, U(r.id));
            riga.CampoDatiSetString(C::CD_NAME_FIRSTNAME, U(r.nome));
            riga.CampoDatiSetString(B::CD_BASE_ARCHIVED_DATE, U(r.archiviata));
            tabella->GetRigaList(1).AppendRiga(riga, true);
        }
        // release() ends the unique_ptr's ownership, so the table outlives this function as a unit
        // of the document.
        c->AggiungiDataUnit(tabella.release());
        return FGeneral::CreaTabelle(parametri);
    }
};

// Answers the multiple-choice dialog without showing it: it keeps what was offered and returns the
// selection the test prepared. The selection must be set before the command runs, because the
// answer is given at once.
class ListeProva : public DialoghiTabelleNulli
{
public:
    bool SceltaListaMultipla(const QString &,
                             const QString &,
                             const QList<QPair<QString, QString>> &valori,
                             bool,
                             QStringList &selezionati) override
    {
        offerti = valori;
        selezionati = scelta;
        // True stands for a confirmed dialog, so the command goes on with the selection.
        return true;
    }
    QStringList scelta;
    QList<QPair<QString, QString>> offerti;
};

// The registered factory calls this at creation time, so a test must assign it before Documento().
// Calling an empty std::function throws std::bad_function_call.
std::function<KorAction *(KorCartella *, const ParametriNuovaCartella &)> g_crea;

class FinestreFlex : public ::testing::Test
{
protected:
    FinestreFlex()
    {
        // Any entry for the test type is dropped before the new one goes in, so this fixture's
        // lambda is the one used.
        FabbricaApplicazioni::Rimuovi(kTipoProva);
        FabbricaApplicazioni::Registra(
            {kTipoProva},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return g_crea(c, p); });
        // The window registry is emptied before it is filled, so each test starts from the same
        // set of window classes.
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiTabelle::Set(&liste);
        ToolMgr::SetWindowManager(&finestre);
        area.resize(1000, 700);
        // The area has to be visible, because the test waits for an active window, types into it
        // and grabs its picture.
        area.show();
    }
    ~FinestreFlex() override
    {
        // The order matters: windows go first, while the documents they show still exist, then the
        // documents, and last the global pointers.
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        // From here on the globals are cleared, because the objects they point to are members of
        // this fixture and are destroyed right after this body.
        ToolMgr::SetWindowManager(nullptr);
        IDialoghiTabelle::Set(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }

    QString Percorso(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }

    // A new document of the application, saved, closed and read back.
    KorCartella *Documento()
    {
        KorCartella *nuova =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
        // The null check comes first, so SalvaFile is not called on a failed creation. Either
        // failure gives null, which the tests stop on.
        if (!nuova || !nuova->SalvaFile(Percorso(U("prova.ac2")), false, false))
            return nullptr;
        // The first document is closed before the file is read, so the tests work on what the file
        // holds and not on objects left in memory. The old pointer is not used again.
        strumenti.mgr.ChiudiCartella(nuova, false);
        return strumenti.mgr.LeggiDaFile(
            Percorso(U("prova.ac2")), QString(), false, false, false, false, false);
    }

    // Returns the bytes of a save, so that two states of a document can be compared as files. The
    // checks are EXPECT because googletest's fatal assertions need a function that returns void.
    QByteArray Salvato(KorCartella *documento, const QString &nome)
    {
        EXPECT_TRUE(documento->SalvaFile(Percorso(nome), false, false));
        QFile file(Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    KorDataWindow *Finestra(KorCartella *documento)
    {
        return finestratest::MostraFinestra(finestre, documento);
    }

    korvel::StrumentiProgramma<dlgtest::DialoghiProva> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    ListeProva liste;
    QMdiArea area;
    // Takes the address of area and so must be declared after it; members are destroyed in reverse
    // order, so the manager also goes before the area.
    KDWindowMangager finestre{&area};
    QTemporaryDir cartella;
};

TEST_F(FinestreFlex, the_simple_table_checks_splits_and_archives_as_the_user_works)
{
    g_crea = [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new GeneraleConContatti(c, p);
    };
    KorCartella *documento = Documento();
    ASSERT_NE(documento, nullptr);
    KorDataWindow *finestra = Finestra(documento);
    ASSERT_NE(finestra, nullptr);
    // The pointer has the general window type; the meta-object tells which class was actually
    // created for this application.
    EXPECT_STREQ(finestra->metaObject()->className(), "FGeneralBaseWindow");
    TabDatiView *pagina = ClicTab(finestra, kContatti);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    // The column's position is looked up in the view by its code, so the test does not depend on
    // the order of the columns.
    const auto indice = [modello](int riga, int ncd) {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    };
    KDTabDati *contatti = documento->GetDataUnit(kContatti);
    // The main window's edit bar, which shows the current cell.
    KorLineEdit barra(&area);
    pagina->SetEditBar(&barra);
    // Like the edit bar, this is a local with the area as parent. It is destroyed when the test
    // ends, before the area, and Qt then takes it off the parent's list, so it is not deleted
    // twice.
    WdgMessageList messaggi(&area);
    messaggi.show();
    QApplication::setActiveWindow(vista->window());
    // QApplication::focusWidget(), used below to find the cell editor, gives null while no window
    // of the application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
    vista->setFocus();

    // F6 on a first name of three words splits it.
    vista->setCurrentIndex(indice(0, C::CD_NAME_FIRSTNAME));
    QString comando;
    ASSERT_TRUE(finestra->EseguiMacroEnabled(comando));
    EXPECT_EQ(comando, U("F6 Key = Invert or split first and last name"));
    // The edit bar is read only after the pending events have been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(barra.text(), U("Anna Maria Rossi"));
    QTest::keyClick(vista, Qt::Key_F6);
    QCoreApplication::processEvents();
    // The split is at the first blank: "Anna" stays, and "Maria Rossi" goes to the family name,
    // which was empty.
    EXPECT_EQ(indice(0, C::CD_NAME_FIRSTNAME).data().toString(), U("Anna"));
    EXPECT_EQ(indice(0, C::CD_NAME_FAMILYNAME).data().toString(), U("Maria Rossi"));

    // A row id typed twice: the row is marked, the pane and the messages say why.
    vista->setCurrentIndex(indice(1, B::CD_BASE_ROW_ID));
    // Typing on the selected cell opens its editor, which then holds the focus. Return has to go
    // to that editor to commit the text.
    QTest::keyClicks(vista, U("1"));
    QCoreApplication::processEvents();
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return indice(1, B::CD_BASE_ROW_ID).data().toString() == U("1"); }));
    // Row indexes start at 0, so this is Bob's row, whose id now equals Anna's. The marker returns
    // to 0 once the ids differ again.
    EXPECT_EQ(contatti->GetMarcatoreRiga(1), 2);
    // The information is gathered for the current cell, so the id cell is selected again, wherever
    // Return left the selection.
    vista->setCurrentIndex(indice(1, B::CD_BASE_ROW_ID));
    InfoMessages info;
    finestra->RecuperaInfo(&info);
    // The apostrophes may arrive as HTML entities or as plain characters; both forms are accepted.
    EXPECT_TRUE(info.GetHtml().contains(U("Same value:&#39;1&#39;already used in another row"))
                || info.GetHtml().contains(U("Same value:'1'already used in another row")))
        << info.GetHtml().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messaggi.count() > 0; }));
    // The texts are joined, so the message is found whatever its position among the others.
    QStringList testi;
    for (int i = 0; i < messaggi.count(); ++i)
        testi << messaggi.item(i)->text();
    EXPECT_TRUE(
        testi.join(QLatin1Char('\n')).contains(U("Same value:'1'already used in another row")))
        << testi.join(QLatin1Char('\n')).toStdString();

    // The marked row's header is drawn apart from an unmarked one.
    QHeaderView *intestazioni = vista->verticalHeader();
    const QImage immagine = finestra->grab().toImage();
    const QPoint origine = intestazioni->mapTo(finestra, QPoint(0, 0));
    // Cuts one row's header out of the window picture, a pixel in from each edge, which keeps the
    // border lines out of the comparison. The header's origin is first mapped to window
    // coordinates, because the picture is of the whole window.
    const auto riquadro = [&](int riga) {
        return immagine.copy(QRect(origine.x() + 1,
                                   origine.y() + intestazioni->sectionViewportPosition(riga) + 1,
                                   intestazioni->width() - 2,
                                   intestazioni->sectionSize(riga) - 2));
    };
    EXPECT_NE(riquadro(1), riquadro(3));
    // Rows 2 and 3 are both unmarked. Only a pixel near the corner is compared, so differing
    // header texts would not matter.
    EXPECT_EQ(riquadro(2).pixel(1, 1), riquadro(3).pixel(1, 1));

    // The id typed again, different: the mark goes.
    vista->setCurrentIndex(indice(1, B::CD_BASE_ROW_ID));
    QTest::keyClicks(vista, U("2"));
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // "2" is not among the other ids, 1, 3 and 4, so the duplicate is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contatti->GetMarcatoreRiga(1) == 0; }));

    // Archive data: the archived row moves to list 3; Ctrl+Z gives back the file.
    const QByteArray prima = Salvato(documento, U("prima.ac2"));
    // Tables are chosen by their id written as text, here "100".
    liste.scelta = QStringList(QString::number(kContatti));
    QAction *archivia = Azione(finestra->ListaMenu().value(0), U("&Archive table data..."));
    ASSERT_NE(archivia, nullptr);
    archivia->trigger();
    QCoreApplication::processEvents();
    // Only one table may be offered, so the application's own tables do not appear in the choice.
    ASSERT_EQ(liste.offerti.size(), 1);
    EXPECT_EQ(contatti->GetNumeroRighe(), 3);
    // Fatal on purpose: the lines below read list 3 and its first row.
    ASSERT_TRUE(contatti->ListaEsiste(3));
    EXPECT_EQ(contatti->GetRigaList(3).Count(), 1);
    EXPECT_EQ(contatti->GetRigaList(3).At(0).CampoDatiGetString(C::CD_NAME_FIRSTNAME), U("Carla"));
    // The saved bytes must change here; otherwise the equality after the undo would prove nothing.
    EXPECT_NE(Salvato(documento, U("archiviato.ac2")), prima);

    vista->setFocus();
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // One Ctrl+Z reverses the whole command: the row is back among the four and list 3, which the
    // command had created, is gone.
    EXPECT_EQ(contatti->GetNumeroRighe(), 4);
    EXPECT_FALSE(contatti->ListaEsiste(3));
    // The same file name as for the first save, so both byte arrays come from the same path.
    EXPECT_EQ(Salvato(documento, U("prima.ac2")), prima);
}

TEST_F(FinestreFlex, the_csv_editor_offers_import_and_export_disabled)
{
    g_crea = [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new FCsvEditor(c, &p);
    };
    KorCartella *documento = Documento();
    ASSERT_NE(documento, nullptr);
    KorDataWindow *finestra = Finestra(documento);
    ASSERT_NE(finestra, nullptr);
    EXPECT_STREQ(finestra->metaObject()->className(), "FCsvEditorBaseWindow");
    QMenu *menu = finestra->ListaMenu().value(0);
    // The entries must exist and be disabled: a missing entry fails the null check before its
    // state is read. The trace names the entry in a failure, and the ampersand is part of the text
    // searched.
    for (const char *voce : {"&Import...", "&Export..."}) {
        SCOPED_TRACE(voce);
        QAction *azione = Azione(menu, U(voce));
        ASSERT_NE(azione, nullptr);
        EXPECT_FALSE(azione->isEnabled());
    }
    QAction *ricalcolo = Azione(menu, U("&Recheck all..."));
    ASSERT_NE(ricalcolo, nullptr);
    EXPECT_TRUE(ricalcolo->isEnabled());
    EXPECT_NE(ClicTab(finestra, KorCartella::IdPrimaTabellaUtente), nullptr);
}

} // namespace
