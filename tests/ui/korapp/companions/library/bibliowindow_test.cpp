// The library catalogue as a user meets it: a library file saved with the
// file writer, shown in its window, the book lookup on a loopback server.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/strueseguimacro.h"
#include "cloud/google/googlebooks.h"
#include "cloud/google/impostazionigoogle.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/clock.h"
#include "tests/base/portal/loopbackserver.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using finestratest::ClicTab;

using C = FlexColumns;
using B = BaseColumns;

// Documents are created by this type, so it has to be the one FBiblio::Registra() registers.
const TipoFileApp kBiblio(400, 140, TipoFileApp::VERSIONE_CORRENTE);

// Builds an answer of the books service with one volume. The authors are passed as a finished JSON
// array, such as ["Ann","Bob"], while the other texts are placed between quotes unescaped and so
// must not contain quotes or backslashes.
QByteArray Volume(const char *titolo, const char *autori, const char *data, const char *sottotitolo)
{
    QByteArray json = R"({"totalItems":1,"items":[{"volumeInfo":{"title":")" + QByteArray(titolo)
                      + R"(","authors":)" + QByteArray(autori) + R"(,"publishedDate":")"
                      + QByteArray(data) + R"(","pageCount":320,"language":"en")";
    // A null subtitle leaves the field out altogether, as for a book that has none; an empty text
    // would still write the field.
    if (sottotitolo)
        json += R"(,"subtitle":")" + QByteArray(sottotitolo) + "\"";
    // Closes, in order, the volume information, the item, the list of items and the answer.
    return json + "}}]}";
}

class Biblioteca : public ::testing::Test
{
protected:
    Biblioteca()
    {
        FabbricaApplicazioni::Rimuovi(kBiblio);
        // Here the application's own registration is used, so the tests run with the factory the
        // program has.
        FBiblio::Registra();
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWindowManager(&finestre);
        // The server is started before its address is read for the settings below. Lookups then go
        // to the loopback server and not to the public service.
        server.start();
        ImpostazioniGoogle valori;
        valori.booksUrl = server.base();
        ImpostazioniGoogle::Imposta(valori);
        area.resize(1000, 700);
        area.show();
    }
    // Windows go before their documents, and both before the global pointers are cleared. The
    // clock and the service settings are global too and are changed by tests, so they are put back
    // for the next one.
    ~Biblioteca() override
    {
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        CClock::Reset();
        ImpostazioniGoogle::Ripristina();
        ToolMgr::SetWindowManager(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kBiblio);
    }

    // A new library file with its rows, saved, closed and read back.
    KorCartella *Documento(const std::function<void(KorCartella &)> &righe)
    {
        KorCartella *nuova =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kBiblio), false);
        if (!nuova)
            return nullptr;
        // The rows are written before the save, so the tests see only what survives the file.
        righe(*nuova);
        const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("library.ac2"));
        if (!nuova->SalvaFile(percorso, false, false))
            return nullptr;
        strumenti.mgr.ChiudiCartella(nuova, false);
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    // Sets the named fields of one row and leaves its others as they are. Missing rows are first
    // added empty: index 2 in an empty list appends three rows.
    static void Riga(KDTabDati *tabella, int indice, const QList<QPair<int, QString>> &campi)
    {
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        while (righe.Count() <= indice)
            righe.AppendRiga(TipoRiga(), true);
        // This is a copy, so the changes reach the list only through SetRiga below. The write goes
        // to the row list and not through the table's CampoDatiSet, which the loan test uses to
        // make an item follow its loan.
        TipoRiga riga = righe.At(indice);
        for (const auto &c : campi)
            riga.CampoDatiSetString(c.first, c.second);
        righe.SetRiga(indice, riga);
    }
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    korvel::StrumentiProgramma<dlgtest::DialoghiProva> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    // Needs the area's address and therefore has to stay declared after it.
    KDWindowMangager finestre{&area};
    QTemporaryDir cartella;
    LoopbackServer server;
};

TEST_F(Biblioteca, f6_on_two_isbn_cells_fills_each_row_with_its_own_book)
{
    LoopbackServer::Answer tenuta;
    // The server keeps back its answers until releaseHeld, so both lookups are open at the same
    // time and a mix-up of rows would show.
    tenuta.hold = true;
    server.setAnswer(QStringLiteral("/books/v1/volumes"), tenuta);
    // The ISBNs are written with hyphens, one of 13 digits and one of 10 ending in X. The old
    // subtitle in the first row is there to be cleared, because the first book comes without one.
    KorCartella *documento = Documento([](KorCartella &c) {
        KDTabDati *articoli = c.GetDataUnit(110);
        Riga(articoli,
             0,
             {{B::CD_BASE_ROW_ID, "B1"},
              {C::CD_OPERA_ISBN, "978-3-16-148410-0"},
              {C::CD_OPERA_SUBTITLE, "old"}});
        Riga(articoli, 1, {{B::CD_BASE_ROW_ID, "B2"}, {C::CD_OPERA_ISBN, "0-8044-2957-X"}});
    });
    ASSERT_NE(documento, nullptr);
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    EXPECT_STREQ(finestra->metaObject()->className(), "FBiblioBaseWindow");
    TabDatiView *pagina = ClicTab(finestra, 110);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    // Finds the column by its code in the current view, so the test does not rely on the column
    // order.
    const auto indice = [modello](int riga, int ncd) {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    };
    // The main window's edit bar, which shows the current cell.
    KorLineEdit barra(&area);
    pagina->SetEditBar(&barra);
    QApplication::setActiveWindow(vista->window());
    // Keys are typed only once the window is active, since focus depends on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
    vista->setFocus();

    vista->setCurrentIndex(indice(0, C::CD_OPERA_ISBN));
    QString comando;
    ASSERT_TRUE(finestra->EseguiMacroEnabled(comando));
    EXPECT_EQ(comando, QStringLiteral("F6 Key = Get book data from internet"));
    QTest::keyClick(vista, Qt::Key_F6);
    // The selection moves on while the first lookup is still unanswered, so the answer cannot be
    // placed by the current cell; it has to remember its row.
    vista->setCurrentIndex(indice(1, C::CD_OPERA_ISBN));
    QTest::keyClick(vista, Qt::Key_F6);
    // Nothing has been answered yet, so two requests can be seen only if the second lookup did not
    // wait for the first. The messages are printed on failure because a refused lookup explains
    // itself there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10000))
        << server.requests().size() << " " << Messaggi().join('\n').toStdString();
    // The hyphens are removed for the query: 978-3-16-148410-0 is sent as 9783161484100. Decoding
    // fully makes the comparison independent of how the colon was encoded.
    EXPECT_EQ(
        QUrlQuery(server.requests()[0].url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
        QStringLiteral("isbn:9783161484100"));
    EXPECT_EQ(
        QUrlQuery(server.requests()[1].url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
        QStringLiteral("isbn:080442957X"));

    // Both answers come after both requests, the second first; each fills
    // its own row.
    server.releaseHeld([](const LoopbackServer::Request &r) {
        // The answer is chosen by the ISBN in the request and not by the order of release. "978"
        // occurs in the first number but not in 080442957X.
        LoopbackServer::Answer a;
        a.body = QUrlQuery(r.url).queryItemValue(QStringLiteral("q")).contains(QLatin1String("978"))
                     ? Volume("First Book", R"(["Ann","Bob"])", "2004-05-01", nullptr)
                     : Volume("Second Book", R"(["Cid"])", "2004-05", "Sub");
        return a;
    });
    KDTabDati *articoli = documento->GetDataUnit(110);
    // Reads from the table and not from the view, so the check covers the stored data.
    const auto Cella = [&](int riga, int ncd) {
        QString testo;
        articoli->CampoDatiGet(riga, ncd, testo);
        return testo;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !Cella(0, C::CD_OPERA_TITLE).isEmpty() && !Cella(1, C::CD_OPERA_TITLE).isEmpty();
        },
        10000));
    // The authors are joined with ";". A full date, 2004-05-01, is reduced to its year, while
    // 2004-05 is stored as it came. The empty subtitle in row 0 shows that the old text was
    // removed.
    const struct
    {
        int riga;
        int ncd;
        const char *atteso;
    } celle[] = {
        {0, C::CD_OPERA_TITLE, "First Book"},
        {0, C::CD_OPERA_AUTHOR, "Ann;Bob"},
        {0, C::CD_OPERA_PUBLICATION_YEAR, "2004"},
        {0, C::CD_OPERA_SUBTITLE, ""},
        {0, C::CD_OPERA_PAGECOUNT, "320"},
        {1, C::CD_OPERA_TITLE, "Second Book"},
        {1, C::CD_OPERA_AUTHOR, "Cid"},
        {1, C::CD_OPERA_PUBLICATION_YEAR, "2004-05"},
        {1, C::CD_OPERA_SUBTITLE, "Sub"},
    };
    for (const auto &c : celle)
        EXPECT_EQ(Cella(c.riga, c.ncd).toStdString(), c.atteso) << c.riga << " " << c.ncd;
    // One cell is also read through the model, to see that the view shows the new data.
    EXPECT_EQ(indice(1, C::CD_OPERA_TITLE).data().toString(), QStringLiteral("Second Book"));

    // The service unreachable: the message, the row unchanged.
    ImpostazioniGoogle chiuso;
    chiuso.booksUrl = QStringLiteral("https://127.0.0.1:1");
    // The address is changed on the GoogleBooks object already living under the application, since
    // the document is open. The path is added here because this setter takes the whole volumes
    // address.
    documento->GetApplicazione()->findChild<GoogleBooks *>()->setVolumesUrl(
        chiuso.booksUrl + QStringLiteral("/books/v1/volumes"));
    vista->setCurrentIndex(indice(0, C::CD_OPERA_ISBN));
    QTest::keyClick(vista, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Messaggi().join('\n').contains(QLatin1String("Connection error (")); },
        10000));
    // The message gives the complete request, with the ISBN already stripped of its hyphens.
    EXPECT_TRUE(Messaggi().join('\n').contains(
        QLatin1String("for request https://127.0.0.1:1/books/v1/volumes?q=isbn:9783161484100")))
        << Messaggi().join('\n').toStdString();
    EXPECT_EQ(Cella(0, C::CD_OPERA_TITLE), QStringLiteral("First Book"));
}

// With the books service's address set empty, F6 sends nothing and says
// which setting to give; the ISBN typed stays.
TEST_F(Biblioteca, f6_without_the_service_address_says_the_lookup_is_not_configured)
{
    ImpostazioniGoogle vuote;
    // Replaces the loopback address set by the fixture, and does so before the document and its
    // application are created.
    ImpostazioniGoogle::Imposta(vuote);
    KorCartella *documento = Documento([](KorCartella &c) {
        Riga(c.GetDataUnit(110), 0, {{B::CD_BASE_ROW_ID, "B1"}, {C::CD_OPERA_ISBN, "978-3-16-148410-0"}});
    });
    ASSERT_NE(documento, nullptr);
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = ClicTab(finestra, 110);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    QApplication::setActiveWindow(vista->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
    vista->setFocus();
    vista->setCurrentIndex(modello->index(0, modello->GetVista().GetPosByNcd(C::CD_OPERA_ISBN)));
    QTest::keyClick(vista, Qt::Key_F6);
    // There is no event to wait for when nothing should be sent, so a request sent by mistake is
    // given a moment to arrive before the list is checked.
    QTest::qWait(200);
    EXPECT_TRUE(server.requests().isEmpty());
    const QString messaggi = Messaggi().join('\n');
    EXPECT_TRUE(messaggi.contains(QLatin1String("The book lookup is not configured")))
        << messaggi.toStdString();
    // The message must name the setting, so that the user knows what to fill in.
    EXPECT_TRUE(messaggi.contains(QLatin1String("\"BooksUrl\""))) << messaggi.toStdString();
    // A connection error would mean that a request had been tried in spite of the missing address.
    EXPECT_FALSE(messaggi.contains(QLatin1String("Connection error"))) << messaggi.toStdString();
    QString isbn;
    documento->GetDataUnit(110)->CampoDatiGet(0, C::CD_OPERA_ISBN, isbn);
    EXPECT_EQ(isbn, QStringLiteral("978-3-16-148410-0"));
}

TEST_F(Biblioteca, loans_track_the_items_return_date_and_overdue_loans_are_listed)
{
    // Fixes today at 10 June 2024, between the due dates below, so the result does not depend on
    // the day the test runs.
    CClock::SetFixed(QDate(2024, 6, 10));
    KorCartella *documento = Documento([](KorCartella &c) {
        KDTabDati *articoli = c.GetDataUnit(110);
        Riga(articoli, 0, {{B::CD_BASE_ROW_ID, "A1"}, {C::CD_OPERA_TITLE, "Alpha"}});
        Riga(articoli, 1, {{B::CD_BASE_ROW_ID, "A2"}, {C::CD_OPERA_TITLE, "Beta"}});
        // Three loans, with dates written as yyyymmdd: one due yesterday, one due today, and one
        // due long ago but already returned.
        KDTabDati *prestiti = c.GetDataUnit(105);
        Riga(prestiti,
             0,
             {{C::CD_JOIN_ITEM_ID, "A1"},
              {C::CD_JOIN_CONTACT_ID, "P1"},
              {C::CD_DATE_EXPIRATION, "20240609"}});
        Riga(prestiti,
             1,
             {{C::CD_JOIN_ITEM_ID, "A2"},
              {C::CD_JOIN_CONTACT_ID, "P1"},
              {C::CD_DATE_EXPIRATION, "20240610"}});
        Riga(prestiti,
             2,
             {{C::CD_JOIN_ITEM_ID, "A2"},
              {C::CD_JOIN_CONTACT_ID, "P2"},
              {C::CD_DATE_EXPIRATION, "20240101"},
              {C::CD_DATE_RETURN, "20240102"}});
    });
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FBiblio *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    KDTabDati *prestiti = documento->GetDataUnit(105);
    KDTabDati *articoli = documento->GetDataUnit(110);
    // Reads the return date kept on the item, which should mirror the due date of its open loan.
    const auto Ritorno = [&](int riga) {
        QString testo;
        articoli->CampoDatiGet(riga, C::CD_PRODUCT_DATE_RETURN, testo);
        return testo;
    };

    // The due date reaches the item through a cell write, and the return clears it.
    ASSERT_TRUE(prestiti->CampoDatiSet(
        PosizioneCella(105, 1, 0, C::CD_DATE_EXPIRATION, PosizioneCella::OP_MODIFICA_CELLA),
        QStringLiteral("20240609")));
    EXPECT_EQ(Ritorno(0), QStringLiteral("20240609"));
    ASSERT_TRUE(prestiti->CampoDatiSet(
        PosizioneCella(105, 1, 0, C::CD_DATE_RETURN, PosizioneCella::OP_MODIFICA_CELLA),
        QStringLiteral("20240608")));
    // A return date on the loan closes it, so the item no longer shows when it is due back.
    EXPECT_EQ(Ritorno(0), QString());
    ASSERT_TRUE(prestiti->CampoDatiSet(
        PosizioneCella(105, 1, 0, C::CD_DATE_RETURN, PosizioneCella::OP_MODIFICA_CELLA),
        QString()));
    // With the return date removed the loan is open again, and the item gets the due date that the
    // loan had kept.
    EXPECT_EQ(Ritorno(0), QStringLiteral("20240609"));

    // An empty filter matches every loan, and ids are compared without regard to case. "a2" gives
    // 1 because the other loan of A2 has been returned, and A2 with P2 gives 0 for the same
    // reason.
    const struct
    {
        const char *articolo;
        const char *contatto;
        int attesi;
    } aperti[] = {{"", "", 2}, {"a2", "", 1}, {"", "p1", 2}, {"A2", "P2", 0}, {"x", "", 0}};
    for (const auto &c : aperti)
        EXPECT_EQ(app->PrestitiAperti(QLatin1String(c.articolo), QLatin1String(c.contatto)).Count(),
                  c.attesi)
            << c.articolo << "/" << c.contatto;

    // "List items not returned": due yesterday listed, due today not.
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    // The entry is searched by its text in all the menus, so the test does not depend on where it
    // is placed.
    QAction *voce = nullptr;
    for (QMenu *menu : finestra->ListaMenu()) {
        for (QAction *a : menu->actions()) {
            if (a->text() == QLatin1String("&List items not returned"))
                voce = a;
        }
    }
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    QCoreApplication::processEvents();
    // The command puts its result in a table of its own, which names the loans table as its
    // origin.
    KDTabDati *dovuti = documento->GetDataUnit(1000);
    ASSERT_NE(dovuti, nullptr);
    EXPECT_EQ(dovuti->GetTabellaOrigine(), 105);
    // One of the three loans qualifies: A1 was due on the 9th, before today. The second is due on
    // the 10th itself and the third has a return date.
    ASSERT_EQ(dovuti->GetNumeroRighe(), 1);
    QString id;
    dovuti->CampoDatiGet(0, C::CD_JOIN_ITEM_ID, id);
    EXPECT_EQ(id, QStringLiteral("A1"));
    // The command also brings the result to the front, so its page must be the current tab.
    auto *pagina = qobject_cast<TabDatiView *>(finestra->GetTabWidget()->currentWidget());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->GetTabDati()->GetId(), 1000);

    // Nothing overdue: one empty row.
    CClock::SetFixed(QDate(2024, 6, 1));
    voce->trigger();
    // The pointer from the first run is used again: the second run refills the same table 1000 and
    // does not replace it.
    ASSERT_EQ(dovuti->GetNumeroRighe(), 1);
    // The variable still holds "A1" from the first run, so an empty value shows that the old row
    // is gone.
    dovuti->CampoDatiGet(0, C::CD_JOIN_ITEM_ID, id);
    EXPECT_EQ(id, QString());
}

TEST_F(Biblioteca, the_information_pane_shows_the_open_loans_of_the_row)
{
    // Fixes today between the two due dates below, so one loan is late and the other is not on
    // whatever day the test runs.
    CClock::SetFixed(QDate(2024, 6, 10));
    KorCartella *documento = Documento([](KorCartella &c) {
        // The three tables are linked by ids: both loans join item A1 with contact P1. Neither has
        // a return date, so both are open and the item is lent twice.
        Riga(c.GetDataUnit(100), 0, {{B::CD_BASE_ROW_ID, "P1"}, {C::CD_NAME_FIRSTNAME, "Pia"}});
        Riga(c.GetDataUnit(110),
             0,
             {{B::CD_BASE_ROW_ID, "A1"},
              {C::CD_OPERA_TITLE, "Alpha"},
              {C::CD_OPERA_AUTHOR, "Ann"},
              {B::CD_BASE_NOTES, "Fragile"}});
        KDTabDati *prestiti = c.GetDataUnit(105);
        Riga(prestiti,
             0,
             {{C::CD_DATE, "20240601"},
              {C::CD_JOIN_ITEM_ID, "A1"},
              {C::CD_JOIN_CONTACT_ID, "P1"},
              {C::CD_DATE_EXPIRATION, "20240609"}});
        Riga(prestiti,
             1,
             {{C::CD_DATE, "20240602"},
              {C::CD_JOIN_ITEM_ID, "A1"},
              {C::CD_JOIN_CONTACT_ID, "P1"},
              {C::CD_DATE_EXPIRATION, "20240620"}});
    });
    ASSERT_NE(documento, nullptr);
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    // Selects a cell in the first row of a table, lets the events run and returns the HTML
    // gathered for that cell. The current cell decides the content, so the selection has to come
    // first.
    const auto Pannello = [&](int tabella, int ncd) {
        TabDatiView *pagina = ClicTab(finestra, tabella);
        EXPECT_NE(pagina, nullptr);
        // A fatal assertion cannot be used in a lambda that returns a value, so the null page is
        // left here before it is used.
        if (!pagina)
            return QString();
        KorTableModel *modello = pagina->GetModello();
        pagina->GetTableView()->setCurrentIndex(
            modello->index(0, modello->GetVista().GetPosByNcd(ncd)));
        QCoreApplication::processEvents();
        InfoMessages info;
        finestra->RecuperaInfo(&info);
        return info.GetHtml();
    };
    // Dates with four-digit years; the contact's loans joined with a blank,
    // the item's with ";".
    const QString contatto = Pannello(100, C::CD_NAME_FIRSTNAME);
    EXPECT_TRUE(contatto.contains(QStringLiteral(">01.06.2024 09.06.2024 A1")))
        << contatto.toStdString();
    EXPECT_TRUE(contatto.contains(QStringLiteral(">02.06.2024 20.06.2024 A1")))
        << contatto.toStdString();
    // The item's row shows its own title, author and notes in one element, then its loans, which
    // end with the contact's id in place of the item's.
    const QString articolo = Pannello(110, C::CD_OPERA_TITLE);
    EXPECT_TRUE(articolo.contains(QStringLiteral(">Alpha;Ann;Fragile<"))) << articolo.toStdString();
    EXPECT_TRUE(articolo.contains(QStringLiteral(">01.06.2024;09.06.2024;P1")))
        << articolo.toStdString();
    // On a loan, the pane warns that A1 is used in the other loan too and is already taken. It
    // also shows "Fragile", which is stored with the item and not with the loan.
    const QString prestito = Pannello(105, C::CD_JOIN_ITEM_ID);
    EXPECT_TRUE(prestito.contains(QStringLiteral("already used in another row")))
        << prestito.toStdString();
    EXPECT_TRUE(prestito.contains(QStringLiteral("already taken"))) << prestito.toStdString();
    EXPECT_TRUE(prestito.contains(QStringLiteral("Fragile"))) << prestito.toStdString();
}

TEST_F(Biblioteca, an_isbn_without_entry_is_told_apart_from_an_invalid_one)
{
    LoopbackServer::Answer vuota;
    // A valid answer that found nothing: the count is zero and there is no list of items.
    vuota.body = R"({"totalItems":0})";
    server.setAnswer(QStringLiteral("/books/v1/volumes"), vuota);
    KorCartella *documento = Documento([](KorCartella &c) {
        Riga(c.GetDataUnit(110), 0, {{B::CD_BASE_ROW_ID, "B1"}, {C::CD_OPERA_TITLE, "Kept"}});
    });
    ASSERT_NE(documento, nullptr);
    // The macro is run directly on the application, so this test needs no window.
    KorAction *app = documento->GetApplicazione();
    // The first two numbers are valid but unknown to the service. The third has a wrong last
    // digit, 1 where 0 is due, and the fourth has a wrong length. The messages give the number
    // without hyphens.
    const struct
    {
        const char *testo;
        const char *messaggio;
    } casi[] = {
        {"978-3-16-148410-0", "ISBN 9783161484100: No entry in the database"},
        {"0-8044-2957-X", "ISBN 080442957X: No entry in the database"},
        {"978-3-16-148410-1", "ISBN 9783161484101 not valid"},
        {"12345", "ISBN 12345 not valid"},
    };
    for (const auto &c : casi) {
        // Clearing the list first makes the wait below start from no messages, and leaves only
        // this case's message to compare.
        strumenti.msgMgr.ClearList(documento, true);
        // The macro carries the typed text itself; the document was created with no ISBN in this
        // cell.
        StruEseguiMacro macro(110, 0, C::CD_OPERA_ISBN, QLatin1String(c.testo));
        ASSERT_TRUE(app->EseguiMacro(macro));
        // A lookup is answered later, through the event loop, so the message has to be waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Messaggi().isEmpty(); }, 10000)) << c.testo;
        EXPECT_EQ(Messaggi().join('\n').toStdString(), c.messaggio);
        QString testo;
        documento->GetDataUnit(110)->CampoDatiGet(0, C::CD_OPERA_ISBN, testo);
        // The text is stored as typed, hyphens included, even when the number is not valid.
        EXPECT_EQ(testo, QLatin1String(c.testo));
        documento->GetDataUnit(110)->CampoDatiGet(0, C::CD_OPERA_TITLE, testo);
        // A lookup without a result must not clear the fields already filled in the row.
        EXPECT_EQ(testo, QStringLiteral("Kept"));
    }
}

// No fixture is needed, because the check is a static function that uses neither a document nor a
// window.
TEST(BibliotecaIsbn, check_digits_of_isbn_10_and_13)
{
    // ISBN-13 weights the digits 1 and 3 in turn: 9783161484100 sums to 100, a multiple of 10, and
    // a last digit of 1 makes 101. ISBN-10 weights them from 10 down to 1 with X as 10: 080442957X
    // sums to 209, which is 11 times 19, while a final 0 gives 199. X counts only as the last
    // character of an ISBN-10, so the last case fails.
    const struct
    {
        const char *isbn;
        bool valido;
    } casi[] = {{"9783161484100", true},
                {"9783161484101", false},
                {"12345", false},
                {"080442957X", true},
                {"0804429570", false},
                {"97831614841X0", false}};
    for (const auto &c : casi)
        EXPECT_EQ(FBiblio::IsbnValido(QLatin1String(c.isbn)), c.valido) << c.isbn;
}

} // namespace
