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
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "ui/kdwindowmangager.h"
#include "ui/kor80.h"
#include "ui/kordatawindow.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tabdatiview.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMdiArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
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
            for (const ContCampo::Voce &v : riga.GetCampiDati().Voci())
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

int DelColore(const QImage &immagine, const QRect &r, const QColor &colore)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (immagine.rect().contains(x, y) && immagine.pixelColor(x, y) == colore)
                ++n;
        }
    }
    return n;
}

TEST(FinestraPrincipale, a_transaction_typed_checked_undone_redone_saved_and_read_back)
{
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

    RegistraProgramma();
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
    QString saldoCassaPrima, saldoCassaDopo, saldoCassaUndo, saldoCassaRedo;
    QStringList messaggiErrore;
    std::map<QString, QStringList> salvate, rilette;
    int cornice = -1, grassetto = -1, marcatore = -1, riferimento = -1;
    bool percorsoFatto = false;

    QApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection esci = QObject::connect(
        qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    QTimer::singleShot(0, [&] {
        auto chiudi = qScopeGuard([&] {
            if (finestra)
                finestra->close();
        });
        ASSERT_NE(finestra, nullptr);
        finestra->resize(1200, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        KorDataWindow *kdw = finestra->GetWindowManager()->currentKorWindow();
        ASSERT_NE(kdw, nullptr);
        KorCartella *doc = kdw->GetCartella();
        kdw->parentWidget()->showMaximized();
        for (int i = 0; i < kdw->tabWidget->count(); ++i)
            schede << kdw->tabWidget->tabText(i);
        for (KDTabDati *t : doc->GetListaDataUnit(false, false)) {
            if (t->IsVisibile())
                schedeAttese << t->GetIntestazioneONome();
        }

        TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        KorTableView *vista = pagina->tbvVista;
        KorTableModel *modello = pagina->GetModello();
        saldoCassaPrima = Saldo(doc, QStringLiteral("1000"));
        Digita(vista, 1, Colonna(modello, kDescrizione), QStringLiteral("Office chairs"));
        Digita(vista, 1, Colonna(modello, kDare), QStringLiteral("1000"));
        Digita(vista, 1, Colonna(modello, kAvere), QStringLiteral("3000"));
        Digita(vista, 1, Colonna(modello, kImporto), QStringLiteral("250"));
        saldoCassaDopo = Saldo(doc, QStringLiteral("1000"));

        // A row with an unknown account: its message, and its marker.
        Digita(vista, 2, Colonna(modello, kDare), QStringLiteral("9999"));
        Digita(vista, 2, Colonna(modello, kImporto), QStringLiteral("10"));
        const QList<qulonglong> lista = ToolMgr::GetMsgMgr()->GetListaMessaggi(doc);
        for (qulonglong id : lista)
            messaggiErrore << ToolMgr::GetMsgMgr()->GetMessaggio(id).GetTestoCompleto(false, false);

        // The picture: the current cell's frame, the bold current tab, the wrong row's marker.
        vista->setCurrentIndex(modello->index(1, Colonna(modello, kDescrizione)));
        vista->setFocus();
        QCoreApplication::processEvents();
        const QImage quadro = vista->viewport()->grab().toImage();
        const QRect corrente = vista->visualRect(vista->currentIndex());
        const QRect altra = vista->visualRect(modello->index(0, Colonna(modello, kDescrizione)));
        const QColor sfondo = quadro.pixelColor(altra.center().x(), altra.bottom() - 2);
        const auto Bordo = [&](const QRect &r) {
            return Diversi(quadro, QRect(r.left(), r.top(), r.width(), 2), sfondo)
                   + Diversi(quadro, QRect(r.left(), r.bottom() - 1, r.width(), 2), sfondo);
        };
        cornice = Bordo(corrente);
        riferimento = Bordo(altra);
        QTabBar *barra = kdw->tabWidget->tabBar();
        const int indiceMov = kdw->tabWidget->currentIndex();
        const QRect schedaMov = barra->tabRect(indiceMov);
        const QColor carta = barra->grab().toImage().pixelColor(schedaMov.left() + 3, schedaMov.top() + 3);
        const int inchiostroCorrente = Diversi(barra->grab().toImage(), schedaMov.adjusted(4, 4, -4, -4), carta);
        kdw->tabWidget->setCurrentIndex(indiceMov == 0 ? 1 : 0);
        QCoreApplication::processEvents();
        const QImage dopo = barra->grab().toImage();
        const int inchiostroAltro = Diversi(dopo, barra->tabRect(indiceMov).adjusted(4, 4, -4, -4),
                                            dopo.pixelColor(barra->tabRect(indiceMov).left() + 3,
                                                            barra->tabRect(indiceMov).top() + 3));
        grassetto = inchiostroCorrente - inchiostroAltro;
        kdw->tabWidget->setCurrentIndex(indiceMov);
        QCoreApplication::processEvents();
        QHeaderView *righe = vista->verticalHeader();
        const QImage testata = righe->viewport()->grab().toImage();
        const QBrush pennello =
            modello->headerData(2, Qt::Vertical, Qt::BackgroundRole).value<QBrush>();
        const QRect sezione(0, righe->sectionViewportPosition(2), righe->width(),
                            righe->sectionSize(2));
        marcatore = pennello.style() == Qt::NoBrush
                        ? -1
                        : DelColore(testata, sezione.adjusted(1, 1, -1, -1), pennello.color());

        // Undo twice takes back the wrong row; once more, the amount of the new one.
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(finestra, "undo");
        saldoCassaUndo = Saldo(doc, QStringLiteral("1000"));
        QMetaObject::invokeMethod(finestra, "redo");
        saldoCassaRedo = Saldo(doc, QStringLiteral("1000"));
        QMetaObject::invokeMethod(finestra, "redo");
        QMetaObject::invokeMethod(finestra, "redo");

        QMetaObject::invokeMethod(finestra, "save");
        salvate = Tabelle(doc);
        QMetaObject::invokeMethod(finestra, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(finestra->GetWindowManager()->korWindowList().isEmpty());
        ASSERT_TRUE(finestra->open(percorso));
        rilette = Tabelle(finestra->GetWindowManager()->currentKorWindow()->GetCartella());
        percorsoFatto = true;
    });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    EXPECT_EQ(app.Esegui(), 0);
    QObject::disconnect(esci);
    QApplication::setQuitOnLastWindowClosed(true);
    Pr2App::SetFabbricaFinestra(nullptr);

    ASSERT_TRUE(percorsoFatto);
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
    EXPECT_EQ(saldoCassaUndo, QStringLiteral("100.00"));
    EXPECT_EQ(saldoCassaRedo, QStringLiteral("350.00"));
    EXPECT_FALSE(salvate.empty());
    EXPECT_EQ(salvate, rilette);
}

} // namespace
