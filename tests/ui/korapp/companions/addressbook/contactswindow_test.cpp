// The address book window as a user meets it with Google synchronisation: a
// document saved with the file writer, its "Synchronize with Google" menu
// against a loopback fake of the contacts service, the sign-in answered,
// the real commit dialog driven with clicks, undo and the saved file.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "cloud/google/gcontacts_tabmanager.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/google/rigaconverter.h"
#include "cloud/loginoauth2.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/cloud/cloudtestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "ui/cloud/dialoghicloudsistema.h"
#include "ui/cloud/dlggooglecommit.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

using C = FlexColumns;

// The type under which the fixture registers its factory and with which the tests create their
// books. The two have to match for the application object to be made.
const TipoFileApp kTipoRubrica(400, 198, TipoFileApp::VERSIONE_CORRENTE);
// Used as the id of the contacts feed that the fake service returns.
const QString kAccount = QStringLiteral("anna@example.com");
// Answers the download; the same path with "/batch" added receives what is sent.
const QString kContatti = QStringLiteral("/m8/feeds/contacts/default/full");
const QString kGruppi = QStringLiteral("/m8/feeds/groups/default/full");

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The program's cloud dialogs, with a sign-in page that records where it
// was sent; the commit dialog is the real one.
using DialoghiCloudProva = cloudtest::ConPaginaProva<DialoghiCloudSistema>;

// Makes one contact entry. The numbered places are filled by number, not by position: Entry("g1",
// "e1", "Verdi") puts "g1" in the id and "e1" in the etag although the etag comes first in the
// text.
QString Entry(const QString &id, const QString &etag, const QString &cognome)
{
    return QStringLiteral("<entry gd:etag=\"%2\"><id>%1</id><updated>2026-01-02T10:00:00.000Z"
                          "</updated><gd:name><gd:familyName>%3</gd:familyName></gd:name></entry>")
        .arg(id, etag, cognome);
}

// Wraps the entries and states their number as the total. With three entries the total is 3, so
// the feed describes itself as complete. The three texts are inserted in one pass, so a percent
// sign inside an entry is not taken for a place to fill.
QString Feed(const QStringList &entries)
{
    return QStringLiteral("<feed xmlns=\"http://www.w3.org/2005/Atom\" "
                          "xmlns:gd=\"http://schemas.google.com/g/2005\" "
                          "xmlns:gContact=\"http://schemas.google.com/contact/2008\" "
                          "xmlns:openSearch=\"http://a9.com/-/spec/opensearch/1.1/\" "
                          "xmlns:batch=\"http://schemas.google.com/gdata/batch\">"
                          "<id>%1</id><updated>2026-01-02T10:00:00Z</updated>"
                          "<openSearch:totalResults>%2</openSearch:totalResults>%3</feed>")
        .arg(kAccount, QString::number(entries.size()), entries.join(QString()));
}

// The user's web browser: the sign-in address it is given is where the user
// consents; it then goes, as a browser does, to the redirect address with the
// code and the state, and keeps the page it gets there.
class Browser : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it has to stay a slot with this name and a
    // single URL argument.
    void apri(const QUrl &url)
    {
        aperti << url;
        const QUrlQuery richiesta(url);
        // The redirect address is itself percent-encoded inside the query and has to be decoded
        // fully to become a URL again. The state is copied back as received, because the program
        // compares the return with its own request.
        QUrl ritorno(richiesta.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        ritorno.setQuery(QStringLiteral("code=4/B&state=")
                         + richiesta.queryItemValue(QStringLiteral("state")));
        // The request is asynchronous: this slot returns at once and the program, in the same
        // thread, can go on to answer it. The result is stored when the reply ends.
        QNetworkReply *risposta = rete.get(QNetworkRequest(ritorno));
        connect(risposta, &QNetworkReply::finished, this, [this, risposta] {
            stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            pagina = QString::fromUtf8(risposta->readAll());
            risposta->deleteLater();
        });
    }

public:
    QList<QUrl> aperti;
    QNetworkAccessManager rete;
    // Stays 0 until an answer with an HTTP status has arrived, so a test can wait for it to
    // change.
    int stato = 0;
    QString pagina;
};

class FinestraRubrica : public ::testing::Test
{
protected:
    FinestraRubrica()
    {
        // Accounts and contacts both point to the loopback server, so sign-in, token and contacts
        // are all answered by it. The destructor restores the earlier settings.
        ImpostazioniGoogle valori;
        valori.accountsUrl = tls.server.base();
        valori.contactsUrl = tls.server.base();
        valori.clientId = QStringLiteral("client-1");
        valori.redirectUri = QStringLiteral("http://127.0.0.1:9/callback");
        ImpostazioniGoogle::Imposta(valori);
        // The token given here is the one the send must later carry in its authorization header.
        tls.Risposta(QStringLiteral("/o/oauth2/token"),
                     R"({"access_token":"tokA","refresh_token":"refR","expires_in":3600})");
        tls.Risposta(kGruppi, "<feed><id>x</id></feed>");
        // The surnames are deliberately not in alphabetical order here; the tests expect them as
        // Bianchi, Neri, Verdi in the table.
        tls.Risposta(kContatti,
                     Feed({Entry("g1", "e1", "Verdi"),
                           Entry("g2", "e1", "Bianchi"),
                           Entry("g3", "e1", "Neri")})
                         .toUtf8());
        // The default TLS configuration belongs to the whole process. It is kept so that the
        // destructor can put it back, and replaced so that connections accept the fake server's
        // certificate.
        sslPrima = QSslConfiguration::defaultConfiguration();
        QSslConfiguration::setDefaultConfiguration(tls.fidato);

        // An entry for this type may already be registered, so it is removed before the test's own
        // factory takes its place.
        FabbricaApplicazioni::Rimuovi(kTipoRubrica);
        FabbricaApplicazioni::Registra(
            {kTipoRubrica}, [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
                return new FContacts(c, &p);
            });
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        // From here on global pointers are set to members of this fixture. Each one has to be
        // reset in the destructor, before the members are destroyed.
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetDialoghi(&messaggiBox);
        ToolMgr::SetWindowManager(&finestre);
        IDialoghiCloud::Set(&cloud);
        strumenti.msgMgr.SetMsgDisplay(false);
        // The tests send real clicks and keys, so the area needs a size and has to be shown.
        area.resize(1000, 700);
        area.show();
    }
    ~FinestraRubrica() override
    {
        // The windows go first, while the documents they display still exist; then the documents
        // are closed; the global services they may use are taken away last.
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        IDialoghiCloud::Set(nullptr);
        ToolMgr::SetWindowManager(nullptr);
        // Goes back to the dialogs of "strumenti" and not to null. That member is declared before
        // messaggiBox and so is destroyed after it.
        ToolMgr::SetDialoghi(&strumenti.dialoghi);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kTipoRubrica);
        QSslConfiguration::setDefaultConfiguration(sslPrima);
        ImpostazioniGoogle::Ripristina();
    }

    QString Percorso(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }
    QByteArray Salvato(KorCartella *documento, const QString &nome) const
    {
        // The bytes on disk are returned so that two states of a book can be compared exactly. A
        // failed save is reported, but the read is still attempted.
        EXPECT_TRUE(documento->SalvaFile(Percorso(nome), false, false));
        QFile file(Percorso(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    KorCartella *Riapri(KorCartella *documento, const QString &nome)
    {
        // When saving fails the book stays open and null is returned. After a successful save the
        // old book is closed, so callers must go on with the returned pointer and fetch the window
        // and the contacts anew.
        if (!documento->SalvaFile(Percorso(nome), false, false))
            return nullptr;
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.mgr.ChiudiCartella(documento, false);
        KorCartella *letto =
            strumenti.mgr.LeggiDaFile(Percorso(nome), QString(), false, false, false, false, false);
        // The limit is set on the book just read, because the history belongs to the document and
        // the earlier one was closed with the old book.
        if (letto)
            letto->GetStoriaUndo()->SetMassimoPassi(10);
        return letto;
    }
    QAction *Azione(const QString &testo) const
    {
        // Takes the first action whose text matches exactly, or gives null. "finestra" has to be
        // set before this is called.
        for (QMenu *menu : finestra->findChildren<QMenu *>())
            for (QAction *a : menu->actions())
                if (a->text() == testo)
                    return a;
        return nullptr;
    }
    // A menu command that ends in the manager's Finished (or waits for the
    // condition given).
    void Esegui(const QString &voce, const std::function<bool()> &fatto)
    {
        QAction *azione = Azione(voce);
        ASSERT_NE(azione, nullptr) << voce.toStdString();
        // Triggering may not return at once: a command that opens a modal dialog stays here until
        // the dialog closes. Whatever answers the dialog has to be scheduled before this call. The
        // wait that follows runs the event loop for up to ten seconds.
        azione->trigger();
        ASSERT_TRUE(QTest::qWaitFor(fatto, 10000)) << voce.toStdString();
    }
    QStringList Cognomi() const
    {
        // The surnames are listed in row order, so a position in this list is also a row number.
        // RigaDi relies on that and gives -1 for a surname that is not there.
        QStringList cognomi;
        const RigaList &righe = contatti->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            cognomi << righe.At(i).CampoDatiGetString(C::CD_NAME_FAMILYNAME);
        return cognomi;
    }
    int RigaDi(const QString &cognome) const { return Cognomi().indexOf(cognome); }
    QList<LoopbackServer::Request> Batch() const
    {
        QList<LoopbackServer::Request> trovate;
        // The path is compared whole and without the query, so downloads from the same address are
        // not counted.
        for (const auto &richiesta : tls.server.requests())
            if (richiesta.url.path() == kContatti + QLatin1String("/batch"))
                trovate << richiesta;
        return trovate;
    }
    QStringList Messaggi() const
    {
        // Turns the ids in the message list into their texts, in the order of the list.
        QStringList testi;
        for (const qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }
    // Types a first name into the contact's cell.
    void Scrivi(const QString &cognome, const QString &nome)
    {
        // Brings up a page that shows this field, with the contact's row. The row is looked up by
        // surname each time, so callers need not know where the contact stands.
        TabDatiView *pagina =
            finestra->ShowKorDataUnit(contatti, RigaDi(cognome), C::CD_NAME_FIRSTNAME);
        ASSERT_NE(pagina, nullptr);
        KorTableView *vista = pagina->GetTableView();
        // A field number is not a column number: the column depends on the view shown, so it is
        // asked of that view.
        const int colonna = pagina->GetModello()->GetVista().GetPosByNcd(C::CD_NAME_FIRSTNAME);
        // Key events for the editor are sent to the focus widget, and there is one only when the
        // window is active.
        QApplication::setActiveWindow(vista->window());
        vista->setFocus();
        vista->setCurrentIndex(pagina->GetModello()->index(RigaDi(cognome), colonna));
        // The first key opens the editor; the rest go into it.
        QTest::keyClicks(vista, nome.left(1));
        // Lets the editor open and take the focus. For "Sara" the "S" goes to the table and "ara"
        // to the editor; Return then confirms the cell. The name needs at least one character.
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), nome.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Declared first and therefore destroyed last, so the server outlives everything that may
    // still hold a connection to it.
    cloudtest::ServerTls tls;
    QSslConfiguration sslPrima;
    korvel::StrumentiProgramma<> strumenti;
    cloudtest::DialoghiMessaggi messaggiBox;
    DialoghiCloudProva cloud;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    // Has to come after "area", whose address it takes when it is constructed.
    KDWindowMangager finestre{&area};
    QTemporaryDir cartella;
    // Null until a test has opened its book. The menu and typing helpers use it without checking,
    // and the same holds for "contatti" and the surname list.
    KorDataWindow *finestra = nullptr;
    KDTabDati *contatti = nullptr;
};

TEST_F(FinestraRubrica, download_undo_send_with_the_commit_dialog_and_the_failures)
{
    KorCartella *nuovo =
        strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoRubrica), false);
    ASSERT_NE(nuovo, nullptr);
    RigaList &locali =
        nuovo->GetDataUnit(Flex::ID_TAB_CONTATTI)->GetRigaList(RigaList::IdListaBase);
    // Starts from an empty list so that the row counts below depend only on the two contacts added
    // here.
    locali.ClearRighe();
    for (const char *cognome : {"Locale1", "Locale2"}) {
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_NAME_FAMILYNAME, U(cognome));
        locali.AppendRiga(riga, true);
    }
    // The book is saved and read back before anything is tested, so the window works on a document
    // that came from a file.
    KorCartella *documento = Riapri(nuovo, U("rubrica.ac2"));
    ASSERT_NE(documento, nullptr);
    finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(qobject_cast<FContactsBaseWindow *>(finestra), nullptr);
    auto *app = qobject_cast<FContacts *>(documento->GetApplicazione());
    contatti = documento->GetDataUnit(Flex::ID_TAB_CONTATTI);
    TabDatiView *pagina = finestra->ShowKorDataUnit(contatti);
    ASSERT_NE(pagina, nullptr);
    QApplication::setActiveWindow(pagina->window());
    pagina->GetTableView()->setFocus();
    QCoreApplication::processEvents();

    // Download: the sign-in page is answered, then the three contacts come in.
    QAction *scarica = Azione(U("Download"));
    ASSERT_NE(scarica, nullptr);
    scarica->trigger();
    // The sign-in page is requested some time after the command, so the test waits until an
    // address has been recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cloud.caricati.isEmpty(); }, 10000));
    ASSERT_NE(cloud.login, nullptr);
    const QString state = QUrlQuery(cloud.caricati.at(0)).queryItemValue(QStringLiteral("state"));
    // Plays the part of the web page reaching the redirect address. The state is taken from the
    // recorded request because it is made up by the program and differs from what a fixed text
    // could contain.
    cloud.login->urlChanged(QUrl(U("http://127.0.0.1:9/callback?code=4/T&state=") + state));
    // Two local contacts and three downloaded ones make 5 rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contatti->GetNumeroRighe() == 5; }, 10000))
        << Cognomi().join('|').toStdString() << messaggiBox.critici.join('|').toStdString();
    GContacts_TabManager *manager = app->GetGoogleManager();
    ASSERT_NE(manager, nullptr);
    // The rows can be there before the manager has finished its work, so the end of that work is
    // awaited separately before undo is tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->IsOccupato(); }, 10000));
    EXPECT_EQ(Cognomi(), QStringList({"Locale1", "Locale2", "Bianchi", "Neri", "Verdi"}));

    // Undo takes the download back; once more, and the saved file is as it was.
    const auto annulla = [&] {
        // The shortcut is sent to the table, which needs the focus; other steps may have moved it.
        pagina->GetTableView()->setFocus();
        QTest::keyClick(pagina->GetTableView(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    annulla();
    // A single undo removes all three downloaded rows, so the download counts as one step.
    EXPECT_EQ(contatti->GetNumeroRighe(), 2);
    // This is the reference state. Comparing whole files also catches changes that a row count
    // would miss, such as a setting or a field left over from the download.
    const QByteArray prima = Salvato(documento, U("prima.ac2"));
    // Created after the first download, so its count starts at zero: the next two downloads bring
    // it to 1 and 2, and the send to 3.
    QSignalSpy finito(manager, &GContacts_TabManager::Finished);
    // Nothing in the test answers a second sign-in, so this download has to manage with what the
    // first one obtained.
    Esegui(U("Download"), [&] { return finito.size() == 1; });
    ASSERT_EQ(contatti->GetNumeroRighe(), 5);
    annulla();
    EXPECT_EQ(Salvato(documento, U("annullato.ac2")), prima);
    Esegui(U("Download"), [&] { return finito.size() == 2; });
    ASSERT_EQ(contatti->GetNumeroRighe(), 5);

    // Send: one contact edited, one new contact left out in the real dialog.
    Scrivi(U("Bianchi"), U("Sara"));
    ASSERT_EQ(
        contatti->GetRighe().At(RigaDi(U("Bianchi"))).CampoDatiGetString(C::CD_NAME_FIRSTNAME),
        U("Sara"));
    // The id of the row is what ties a batch reply to a contact: it is written into the canned
    // answer as the batch id. It has to be read after the last download, since undo and download
    // replace the rows.
    const int idBianchi = contatti->GetRighe().At(RigaDi(U("Bianchi"))).id;
    tls.Risposta(kContatti + QStringLiteral("/batch"),
                 QStringLiteral("<feed><updated>T9</updated><entry gd:etag=\"e2\"><id>g2</id>"
                                "<batch:id>%1</batch:id><batch:status code=\"200\" reason=\"ok\"/>"
                                "<gd:name><gd:familyName>Bianchi</gd:familyName>"
                                "<gd:givenName>Sara</gd:givenName></gd:name></entry></feed>")
                     .arg(idBianchi)
                     .toUtf8());
    int verdi = 0;
    QStringList mostrate;
    // Scheduled before Send because the command blocks in the modal dialog. The timer then fires
    // in the dialog's own event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialogo = qobject_cast<DlgGoogleCommit *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        QTreeView *vista = dialogo->GetViewsList();
        const QAbstractItemModel &modello = *vista->model();
        for (int i = 0; i < modello.rowCount(); ++i)
            mostrate << modello.index(i, 1).data().toString();
        // The dialog is drawn into an image and its clearly green pixels are counted: (0, 128, 0)
        // counts, white and black do not. One such pixel is enough for the check below.
        const QImage immagine = dialogo->grab().toImage();
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                verdi += c.green() > 90 && c.red() < 40 && c.blue() < 40;
            }
        // "Locale2" off with a click on its box.
        const QRect casella = vista->visualRect(modello.index(mostrate.indexOf(U("Locale2")), 0));
        // The click goes to the viewport because the rectangle is in its coordinates. The point is
        // 10 pixels from the left edge of the first column and half way down the row, on the check
        // box.
        QTest::mouseClick(vista->viewport(),
                          Qt::LeftButton,
                          {},
                          QPoint(casella.left() + 10, casella.center().y()));
        dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    });
    Esegui(U("Send"), [&] { return finito.size() == 3; });
    // The two local contacts and the edited Bianchi. Neri and Verdi have not changed since the
    // download and are not offered.
    EXPECT_EQ(mostrate.size(), 3) << mostrate.join('|').toStdString();
    EXPECT_GT(verdi, 0);
    ASSERT_EQ(Batch().size(), 1);
    const LoopbackServer::Request invio = Batch().at(0);
    EXPECT_EQ(invio.headers.value("authorization"), "Bearer tokA");
    EXPECT_TRUE(invio.body.contains("Locale1"));
    // The contact cleared in the dialog must not leave the computer, while the other new one and
    // the edit are in the same request.
    EXPECT_FALSE(invio.body.contains("Locale2"));
    EXPECT_TRUE(invio.body.contains("Sara"));
    // The etag from the reply replaces the "e1" of the download, so the row now stands for the
    // version the service holds after the send.
    EXPECT_EQ(contatti->GetRighe()
                  .At(RigaDi(U("Bianchi")))
                  .CampoDatiGetString(RigaConverter::CD_GOOGLE_ETAG),
              U("e2"));

    // Saved and reopened: the registered ids are there.
    documento = Riapri(documento, U("inviato.ac2"));
    ASSERT_NE(documento, nullptr);
    QString registrati;
    // Read from the reopened file and not from memory, so this shows that the ids are really
    // stored with the book.
    documento->LeggiImpostazione(&registrati,
                                 QStringLiteral("GOOGLE"),
                                 QStringLiteral("GCONTACTS"),
                                 QStringLiteral("RegisteredIds"));
    EXPECT_TRUE(registrati.contains(U("g2"))) << registrati.toStdString();
}

TEST_F(FinestraRubrica, a_refused_entry_and_a_closed_connection_are_reported)
{
    KorCartella *nuovo =
        strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoRubrica), false);
    ASSERT_NE(nuovo, nullptr);
    nuovo->GetDataUnit(Flex::ID_TAB_CONTATTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    KorCartella *documento = Riapri(nuovo, U("rubrica.ac2"));
    ASSERT_NE(documento, nullptr);
    finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    auto *app = qobject_cast<FContacts *>(documento->GetApplicazione());
    contatti = documento->GetDataUnit(Flex::ID_TAB_CONTATTI);
    Azione(U("Download"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cloud.caricati.isEmpty(); }, 10000));
    const QString state = QUrlQuery(cloud.caricati.at(0)).queryItemValue(QStringLiteral("state"));
    cloud.login->urlChanged(QUrl(U("http://127.0.0.1:9/callback?code=4/T&state=") + state));
    ASSERT_TRUE(QTest::qWaitFor([&] { return contatti->GetNumeroRighe() == 3; }, 10000));
    GContacts_TabManager *manager = app->GetGoogleManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->IsOccupato(); }, 10000));
    // Created only when the first download is over, so it counts nothing but the sends that
    // follow.
    QSignalSpy finito(manager, &GContacts_TabManager::Finished);

    // The connection closed with no reply: the message, no Finished.
    Scrivi(U("Bianchi"), U("Sara"));
    LoopbackServer::Answer chiusa;
    // The server closes the connection without answering the batch request.
    chiusa.drop = true;
    tls.server.setAnswer(kContatti + QStringLiteral("/batch"), chiusa);
    // Accepts the commit dialog as it stands. It acts once, so it has to be called again before
    // each Send.
    const auto accetta = [] {
        QTimer::singleShot(0, [] {
            if (auto *dialogo = qobject_cast<DlgGoogleCommit *>(QApplication::activeModalWidget()))
                dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
        });
    };
    accetta();
    // The error message is the end of this send; waiting for Finished would run into the time
    // limit.
    Esegui(U("Send"), [&] { return !messaggiBox.critici.isEmpty(); });
    EXPECT_EQ(messaggiBox.critici, QStringList({"The server sent an empty reply."}));
    // A Finished that came late would still be caught here. The manager must also be free again,
    // otherwise the next send could not start.
    QTest::qWait(100);
    EXPECT_TRUE(finito.isEmpty());
    EXPECT_FALSE(manager->IsOccupato());

    // A later send works; its entry refused as out of date is said on its row.
    const int idBianchi = contatti->GetRighe().At(RigaDi(U("Bianchi"))).id;
    // The name is typed only once: the send that failed leaves the change pending, so Bianchi is
    // sent again. The reply now refuses it with status 412 and yet carries a new etag, "e2".
    tls.Risposta(kContatti + QStringLiteral("/batch"),
                 QStringLiteral("<feed><updated>T9</updated><entry gd:etag=\"e2\"><id>g2</id>"
                                "<batch:id>%1</batch:id><batch:status code=\"412\" reason=\"r\"/>"
                                "</entry></feed>")
                     .arg(idBianchi)
                     .toUtf8());
    // Messages of the earlier steps are dropped so that the texts read below belong to this send.
    strumenti.msgMgr.ClearList();
    accetta();
    Esegui(U("Send"), [&] { return finito.size() == 1; });
    const QStringList testi = Messaggi();
    EXPECT_TRUE(testi.contains(U("It is not uptodate. Run a Download before any other operation.")))
        << testi.join('|').toStdString();
    EXPECT_TRUE(testi.contains(U("Contacts sent with errors.")));
    // The row keeps the etag of the download: the "e2" in a refused entry must not be stored, or
    // the contact would pass for up to date.
    EXPECT_EQ(contatti->GetRighe()
                  .At(RigaDi(U("Bianchi")))
                  .CampoDatiGetString(RigaConverter::CD_GOOGLE_ETAG),
              U("e1"));
}

// The address book answered by the program's own cloud dialogs, with a
// browser for the https addresses, on an empty new book opened in its window.
class FinestraRubricaBrowser : public FinestraRubrica
{
protected:
    FinestraRubricaBrowser()
    {
        // The base constructor has already run and installed the recording dialogs; this replaces
        // them with the program's own.
        IDialoghiCloud::Set(&programma);
        // Only https addresses go to the test browser. The slot is found by name at run time.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "apri");
    }
    ~FinestraRubricaBrowser() override
    {
        // Runs before the members are destroyed, so no address can be handed to a browser object
        // that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        IDialoghiCloud::Set(nullptr);
    }
    // The book with the redirect address set, in its window; false on failure.
    bool Apri(const QString &redirect)
    {
        // Starts from the current settings and changes one value, so the addresses of the loopback
        // server set by the base class stay in force.
        ImpostazioniGoogle valori = ImpostazioniGoogle::Correnti();
        valori.redirectUri = redirect;
        ImpostazioniGoogle::Imposta(valori);
        KorCartella *nuovo =
            strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoRubrica), false);
        if (!nuovo)
            return false;
        nuovo->GetDataUnit(Flex::ID_TAB_CONTATTI)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        KorCartella *documento = Riapri(nuovo, U("browser.ac2"));
        // A book that could not be reopened leaves both pointers null, and the result is then
        // false.
        finestra =
            documento ? qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento)) : nullptr;
        contatti = documento ? documento->GetDataUnit(Flex::ID_TAB_CONTATTI) : nullptr;
        return finestra && contatti;
    }

    DialoghiCloudSistema programma;
    Browser browser;
};

// The program's own sign-in: Download opens the provider's page in the
// browser; the browser's return to the redirect address on this computer
// brings the code, the token follows and the contacts come in. The
// browser's page says the sign-in is done.
TEST_F(FinestraRubricaBrowser, download_signs_in_through_the_browser_and_the_loopback_redirect)
{
    QTcpServer libera;
    ASSERT_TRUE(libera.listen(QHostAddress::LocalHost));
    const quint16 porta = libera.serverPort();
    // The server was opened only to learn a free port from the system. It is closed again so that
    // the program itself can listen there.
    libera.close();
    ASSERT_TRUE(Apri(QStringLiteral("http://127.0.0.1:%1/callback").arg(porta)));

    // The whole exchange happens inside this wait: program, browser and fake service share the
    // event loop it runs.
    Esegui(U("Download"), [&] { return contatti->GetNumeroRighe() == 3; });
    ASSERT_EQ(browser.aperti.size(), 1);
    EXPECT_EQ(browser.aperti.at(0).path(), QStringLiteral("/o/oauth2/auth"));
    EXPECT_EQ(Cognomi(), QStringList({"Bianchi", "Neri", "Verdi"}));
    // The contacts may arrive before the browser has received its page, so the page is awaited on
    // its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.stato != 0; }, 10000));
    EXPECT_EQ(browser.stato, 200);
    EXPECT_TRUE(browser.pagina.contains(QLatin1String("You are signed in")))
        << browser.pagina.toStdString();
    // The code went to the token endpoint once.
    int scambi = 0;
    // Only exchanges of a code are counted; another kind of request to the same address would not
    // be. Each comparison adds 0 or 1.
    for (const auto &richiesta : tls.server.requests())
        scambi += richiesta.url.path() == QLatin1String("/o/oauth2/token")
                  && richiesta.body.contains("grant_type=authorization_code");
    EXPECT_EQ(scambi, 1);
    EXPECT_TRUE(messaggiBox.critici.isEmpty()) << messaggiBox.critici.join('|').toStdString();
    // The page on this computer waits no more.
    QTcpSocket dopo;
    // The attempt must fail, which shows that the port is closed once the sign-in is done.
    dopo.connectToHost(QHostAddress::LocalHost, porta);
    EXPECT_FALSE(dopo.waitForConnected(500));
}

// A redirect that is not on this computer cannot bring the browser back: the
// box names the setting, no browser opens.
TEST_F(FinestraRubricaBrowser, a_redirect_off_this_computer_names_the_setting)
{
    // This address has no host and no port, so there is nothing a browser could return to.
    ASSERT_TRUE(Apri(QStringLiteral("urn:ietf:wg:oauth:2.0:oob")));
    Esegui(U("Download"), [&] { return !messaggiBox.critici.isEmpty(); });
    EXPECT_TRUE(messaggiBox.critici.join('|').contains(QLatin1String("\"RedirectUri\"")))
        << messaggiBox.critici.join('|').toStdString();
    // The check on the address comes before the sign-in page is opened, so the user is not sent to
    // a page whose answer would be lost.
    EXPECT_TRUE(browser.aperti.isEmpty());
}

} // namespace

#include "contactswindow_test.moc"
