// End to end through the application object's run step with the program's
// own registrations and main-window factory: a saved double-entry document
// named on the command line opens in the main window, a transaction is typed
// in, checked, undone, redone, saved and read back, and the window's picture
// shows the current cell, the current tab and the wrong row.
#include "app/korvelmain.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "cloud/idialoghicloud.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/cloud/dialoghicloudsistema.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using journaltest::AmbienteFile;

constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;
constexpr int kSaldo = 1025;

// Every table of the document as text: per table its rows' stored values.
std::map<QString, QStringList> Tabelle(KorCartella *cartella)
{
    std::map<QString, QStringList> tabelle;
    for (KDTabDati *t : cartella->GetListaDataUnit(true, true)) {
        QStringList righe;
        for (int r = 0; r < t->GetNumeroRighe(); ++r) {
            TipoRiga riga;
            t->GetRiga(r, riga);
            QStringList valori;
            const ContCampo campi = riga.GetCampiDati();
            for (const ContCampo::Voce &v : campi.Voci())
                valori << QString::number(v.colonna) + QLatin1Char('=') + v.testo;
            righe << valori.join(QLatin1Char('|'));
        }
        tabelle[t->GetNome()] = righe;
    }
    return tabelle;
}

int Colonna(const KorTableModel *modello, int ncd)
{
    for (int c = 0; c < modello->columnCount(); ++c) {
        if (modello->GetColonna(c).GetNrCampoDati() == ncd)
            return c;
    }
    return -1;
}

// Types the text into the cell as a user does: the first key opens the editor.
void Digita(KorTableView *vista, int riga, int colonna, const QString &testo)
{
    // A notice closed a moment ago may have left no active window.
    QApplication::setActiveWindow(vista->window());
    vista->setFocus();
    vista->setCurrentIndex(vista->model()->index(riga, colonna));
    QTest::keyClicks(vista, testo.left(1));
    QCoreApplication::processEvents();
    QWidget *editor = QApplication::focusWidget();
    if (testo.size() > 1)
        QTest::keyClicks(editor, testo.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

QString Saldo(KorCartella *cartella, const QString &conto)
{
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    for (int r = 0; r < conti->GetNumeroRighe(); ++r) {
        QString id;
        conti->CampoDatiGet(r, 1011, id);
        if (id == conto) {
            QString saldo;
            conti->CampoDatiGet(r, kSaldo, saldo);
            return saldo;
        }
    }
    return QStringLiteral("?");
}

// Pixels of the picture inside the rectangle that are not the given colour.
int Diversi(const QImage &immagine, const QRect &r, const QColor &sfondo)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (immagine.rect().contains(x, y) && immagine.pixelColor(x, y) != sfondo)
                ++n;
        }
    }
    return n;
}

int Rossi(const QImage &immagine, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!immagine.rect().contains(x, y))
                continue;
            const QColor c = immagine.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 90 && c.blue() < 90)
                ++n;
        }
    }
    return n;
}

int Scuri(const QImage &immagine, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (immagine.rect().contains(x, y) && qGray(immagine.pixel(x, y)) < 100)
                ++n;
        }
    }
    return n;
}

int Riga(KorCartella *cartella, const QString &data)
{
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    for (int r = 0; r < movimenti->GetNumeroRighe(); ++r) {
        QString valore;
        movimenti->CampoDatiGet(r, kData, valore);
        if (valore == data)
            return r;
    }
    return -1;
}

// The program's registrations install its cloud dialogs, as its other
// answerers: the sign-in in the browser and the contacts commit dialog.
TEST(FinestraPrincipale, the_program_installs_its_cloud_dialogs)
{
    IDialoghiCloud::Set(nullptr);
    RegistraProgramma();
    EXPECT_NE(dynamic_cast<DialoghiCloudSistema *>(IDialoghiCloud::Get()), nullptr);
}

TEST(FinestraPrincipale, a_transaction_typed_checked_undone_redone_saved_and_read_back)
{
    // Registered first, so the test's own registrations leave them in place.
    RegistraProgramma();
    QTemporaryDir cartella(QDir::currentPath() + QStringLiteral("/finestra-XXXXXX"));
    const QString percorso = cartella.filePath(QStringLiteral("a.ac2"));
    {
        AmbienteFile amb;
        KorCartella *doc = amb.Nuovo();
        ASSERT_NE(doc, nullptr);
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Cash"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "3000"}, {1012, "Sales"}});
        AmbienteFile::Aggiungi(doc,
                               ContBase::ID_TAB_MOVIMENTI,
                               {{kData, "20240105"},
                                {kDescrizione, "Opening sale"},
                                {kDare, "1000"},
                                {kAvere, "3000"},
                                {kImporto, "100.00"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, {{kData, "20240106"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, {{kData, "20240107"}});
        doc->GetApplicazione()->Ricalcola();
        ASSERT_TRUE(amb.Salva(doc, QStringLiteral("a.ac2")));
        ASSERT_TRUE(QFile::copy(amb.Percorso(QStringLiteral("a.ac2")), percorso));
        amb.mgr.RilasciaCartella(doc, false);
    }

    // The message notices a user would close (the missing language folder of
    // the test's build, the unknown account) are closed as they come.
    korvel::GuidaModale notifiche;
    kor80 *finestra = nullptr;
    Pr2App::SetFabbricaFinestra([&finestra]() -> IFinestraPrincipale * {
        IFinestraPrincipale *f = CreaFinestraPrincipale(false);
        finestra = dynamic_cast<kor80 *>(f);
        return f;
    });
    Pr2App app;
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    impostazioni->CheckForProgramUpdate = false;
    impostazioni->DownloadNews = false;
    impostazioni->StartWebServer = false;
    impostazioni->Zoom = 100;
    app.GetComandi().LeggiArgomentiProgramma({percorso});

    QStringList schede, schedeAttese;
    QSize sottoFinestra, areaVisibile;
    QString saldoCassaPrima, saldoCassaDopo, saldoCassaUndo, saldoCassaRedo;
    QStringList messaggiErrore;
    std::map<QString, QStringList> salvate, rilette;
    int cornice = -1, grassetto = -1, marcatore = -1, marcatoreBuono = -1, riferimento = -1;
    bool percorsoFatto = false;

    QApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection esci =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    // The journey starts once the document's window is up: opening processes
    // events on its way, so the first timer may come too early.
    std::function<void()> viaggio;
    int tentativi = 0;
    std::function<void()> quandoPronta = [&] {
        // Also not from the event processing of the opening, before the loop runs.
        if ((!finestra || !finestra->GetWindowManager()
             || !finestra->GetWindowManager()->currentKorWindow()
             || QThread::currentThread()->loopLevel() < 1)
            && ++tentativi < 200) {
            QTimer::singleShot(50, quandoPronta);
            return;
        }
        viaggio();
    };
    viaggio = [&] {
        auto chiudi = qScopeGuard([&] {
            // No close question: what was to be saved is saved.
            for (KorDataWindow *f : finestra ? finestra->GetWindowManager()->korWindowList()
                                             : QList<KorDataWindow *>())
                f->GetCartella()->SetModificata(false);
            if (finestra)
                finestra->close();
            QCoreApplication::quit();
        });
        ASSERT_NE(finestra, nullptr);
        finestra->resize(1200, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        KorDataWindow *kdw = finestra->GetWindowManager()->currentKorWindow();
        ASSERT_NE(kdw, nullptr) << ToolMgr::GetMsgMgr()->GetTestoMessaggi().toStdString();
        KorCartella *doc = kdw->GetCartella();
        // Opened from the command line before the main window had its size,
        // the document's window takes back its placement, as far as the area allows.
        QCoreApplication::processEvents();
        const QWidget *area = finestra->findChild<QMdiArea *>()->viewport();
        sottoFinestra = kdw->parentWidget()->size();
        areaVisibile = area->size();
        kdw->parentWidget()->showMaximized();
        for (int i = 0; i < kdw->GetTabWidget()->count(); ++i)
            schede << kdw->GetTabWidget()->tabText(i);
        for (KDTabDati *t : doc->GetListaDataUnit(false, false)) {
            if (t->IsVisibile())
                schedeAttese << t->GetIntestazioneONome();
        }

        TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        KorTableView *vista = pagina->GetTableView();
        KorTableModel *modello = pagina->GetModello();
        saldoCassaPrima = Saldo(doc, QStringLiteral("1000"));
        const int nuova = Riga(doc, QStringLiteral("20240106"));
        const int errata = Riga(doc, QStringLiteral("20240107"));
        Digita(vista, nuova, Colonna(modello, kDescrizione), QStringLiteral("Office chairs"));
        Digita(vista, nuova, Colonna(modello, kDare), QStringLiteral("1000"));
        Digita(vista, nuova, Colonna(modello, kAvere), QStringLiteral("3000"));
        Digita(vista, nuova, Colonna(modello, kImporto), QStringLiteral("250"));
        saldoCassaDopo = Saldo(doc, QStringLiteral("1000"));

        // A row with an unknown account: its message, and its marker.
        Digita(vista, errata, Colonna(modello, kDare), QStringLiteral("9999"));
        Digita(vista, errata, Colonna(modello, kImporto), QStringLiteral("10"));
        const QList<qulonglong> lista = ToolMgr::GetMsgMgr()->GetListaMessaggi(doc);
        Q_UNUSED(lista)
        // What the message pane lists, once its coalesced update has run.
        auto *pannello = qobject_cast<QListWidget *>(finestra->GetMessagePane());
        EXPECT_NE(pannello, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pannello && pannello->count() > 0; }, 3000));
        for (int i = 0; pannello && i < pannello->count(); ++i)
            messaggiErrore << pannello->item(i)->text();

        // The picture: the current cell's frame, the bold current tab, the wrong row's marker.
        vista->setCurrentIndex(modello->index(nuova, Colonna(modello, kDescrizione)));
        vista->setFocus();
        QCoreApplication::processEvents();
        const QImage quadro = vista->viewport()->grab().toImage();
        const QRect corrente = vista->visualRect(vista->currentIndex());
        const QRect altra =
            vista->visualRect(modello->index(errata, Colonna(modello, kDescrizione)));
        const QColor sfondo = quadro.pixelColor(altra.center().x(), altra.bottom() - 2);
        const auto Bordo = [&](const QRect &r) {
            return Diversi(quadro, QRect(r.left(), r.top(), r.width(), 2), sfondo)
                   + Diversi(quadro, QRect(r.left(), r.bottom() - 1, r.width(), 2), sfondo);
        };
        cornice = Bordo(corrente);
        riferimento = Bordo(altra);
        // The same tab's text, current (bold) and not: bold has more dark pixels.
        QTabBar *barra = kdw->GetTabWidget()->tabBar();
        const int indiceMov = kdw->GetTabWidget()->currentIndex();
        const int inchiostroCorrente = Scuri(barra->grab().toImage(), barra->tabRect(indiceMov));
        kdw->GetTabWidget()->setCurrentIndex(indiceMov == 0 ? 1 : 0);
        QCoreApplication::processEvents();
        const int inchiostroAltro = Scuri(barra->grab().toImage(), barra->tabRect(indiceMov));
        grassetto = inchiostroCorrente - inchiostroAltro;
        kdw->GetTabWidget()->setCurrentIndex(indiceMov);
        QCoreApplication::processEvents();
        // The wrong row is marked in red (its number and its cells), a good one is not.
        QHeaderView *righe = vista->verticalHeader();
        const QImage testata = righe->viewport()->grab().toImage();
        const auto Sezione = [righe](int r) {
            return QRect(
                0, righe->sectionViewportPosition(r), righe->width(), righe->sectionSize(r));
        };
        const QRect cellaErrata =
            vista->visualRect(modello->index(errata, Colonna(modello, kImporto)));
        const QRect cellaBuona =
            vista->visualRect(modello->index(nuova, Colonna(modello, kImporto)));
        marcatore = Rossi(testata, Sezione(errata)) + Rossi(quadro, cellaErrata);
        marcatoreBuono = Rossi(testata, Sezione(nuova)) + Rossi(quadro, cellaBuona);

        // Undo twice takes back the wrong row; once more, the amount of the new one.
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(finestra, "undo");
        saldoCassaUndo = Saldo(doc, QStringLiteral("1000"));
        QMetaObject::invokeMethod(finestra, "redo");
        saldoCassaRedo = Saldo(doc, QStringLiteral("1000"));
        QMetaObject::invokeMethod(finestra, "redo");
        QMetaObject::invokeMethod(finestra, "redo");

        QMetaObject::invokeMethod(finestra, "save");
        ASSERT_FALSE(doc->IsModificata()) << ToolMgr::GetMsgMgr()->GetTestoMessaggi().toStdString();
        salvate = Tabelle(doc);
        // The saved bytes read back as another document.
        const QString copia = cartella.filePath(QStringLiteral("b.ac2"));
        ASSERT_TRUE(QFile::copy(percorso, copia));
        ASSERT_TRUE(finestra->open(copia));
        KorDataWindow *riletta = finestra->GetWindowManager()->currentKorWindow();
        ASSERT_NE(riletta->GetCartella(), doc);
        rilette = Tabelle(riletta->GetCartella());
        percorsoFatto = true;
    };
    QTimer::singleShot(0, quandoPronta);

    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    EXPECT_EQ(app.Esegui(), 0);
    QObject::disconnect(esci);
    QApplication::setQuitOnLastWindowClosed(true);
    Pr2App::SetFabbricaFinestra(nullptr);

    ASSERT_TRUE(percorsoFatto);
    EXPECT_EQ(sottoFinestra, QSize(780, 460).boundedTo(areaVisibile))
        << areaVisibile.width() << 'x' << areaVisibile.height();
    EXPECT_EQ(schede, schedeAttese);
    EXPECT_GE(schede.size(), 3);
    EXPECT_EQ(saldoCassaPrima, QStringLiteral("100.00"));
    EXPECT_EQ(saldoCassaDopo, QStringLiteral("350.00"));
    EXPECT_TRUE(std::any_of(messaggiErrore.begin(), messaggiErrore.end(), [](const QString &m) {
        return m.contains(QLatin1String("9999"));
    })) << messaggiErrore.join('\n').toStdString();
    EXPECT_GT(cornice, riferimento);
    EXPECT_GT(grassetto, 0);
    EXPECT_GT(marcatore, 0);
    EXPECT_EQ(marcatoreBuono, 0);
    EXPECT_EQ(saldoCassaUndo, QStringLiteral("100.00"));
    EXPECT_EQ(saldoCassaRedo, QStringLiteral("350.00"));
    EXPECT_FALSE(salvate.empty());
    EXPECT_EQ(salvate, rilette);
}

} // namespace
