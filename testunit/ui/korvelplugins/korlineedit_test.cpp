#include "testunit/ui/korvelplugins/korlineedit_test.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "testunit/scopedcartella.h"
#include "testunit/testsuite.h"
#include "testunit/ui/areadocumenti.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr int kTabellaMovimenti = 103;
constexpr int kNcdData = 1010;

// The passes of typing; KORVEL_SELFTEST_LINEEDIT_PASSES gives fewer for a
// quick look.
int Passi()
{
    bool ok = false;
    const int passi = qEnvironmentVariableIntValue("KORVEL_SELFTEST_LINEEDIT_PASSES", &ok);
    return ok && passi > 0 ? passi : 5000;
}

// The widget that gets a key: the view, or whatever has the focus when the
// key goes (an editor opened by the key before).
enum Destinatario { VISTA, FOCUS };

class Tastiera
{
public:
    Tastiera(quint32 seme, KorTableView *vista)
        : m_casuale(seme)
        , m_vista(vista)
    {}

    // The key of the character, the character as its text, no modifier,
    // after a delay between the two bounds. The widget is taken after the
    // delay: the one before may have gone meanwhile.
    void Carattere(Destinatario a, char carattere, int minimo, int massimo)
    {
        QTest::qWait(Ritardo(minimo, massimo));
        if (QWidget *widget = Widget(a))
            QTest::keyClick(widget, carattere);
    }
    void Tasto(Destinatario a, Qt::Key tasto, int minimo, int massimo)
    {
        QTest::qWait(Ritardo(minimo, massimo));
        if (QWidget *widget = Widget(a))
            QTest::keyClick(widget, tasto);
    }

    // A date typed into the view: its first character opens the editor, the
    // others go to the widget with the focus, and Tab closes it.
    void Data(const char *data)
    {
        Carattere(VISTA, data[0], 5, 50);
        for (const char *c = data + 1; *c; ++c)
            Carattere(FOCUS, *c, 5, 50);
        Tasto(FOCUS, Qt::Key_Tab, 5, 500);
    }

    // The key on the view until its current row changes, at most a row's
    // width of presses.
    void FinoAllaRigaSeguente(Qt::Key tasto)
    {
        if (!m_vista)
            return;
        const int riga = m_vista->currentIndex().row();
        const int massimo = m_vista->model() ? m_vista->model()->columnCount() + 1 : 1;
        for (int i = 0; i < massimo && m_vista && m_vista->currentIndex().row() == riga; ++i)
            Tasto(VISTA, tasto, 10, 50);
    }

private:
    int Ritardo(int minimo, int massimo)
    {
        return minimo + int(m_casuale.generate() % quint32(massimo - minimo + 1));
    }
    QWidget *Widget(Destinatario a) const
    {
        QWidget *focus = QApplication::focusWidget();
        return a == VISTA || !focus ? static_cast<QWidget *>(m_vista.data()) : focus;
    }

    QRandomGenerator m_casuale;
    QPointer<KorTableView> m_vista;
};

} // namespace

void TestKorLineEdit::testInsertDateAndTab()
{
    // The seed in the log repeats a failing run.
    const quint32 seme = quint32(QDateTime::currentMSecsSinceEpoch() % 1000);
    qInfo("TestKorLineEdit seed %u", seme);
    ScopedCartella cartella;
    const QString fileName =
        TestSuite::GuiTest()->GetTestDir() + QStringLiteral("uitest/test_kor_line_edit.ac2");
    KorCartella *korCartella = cartella.Open(fileName, QString(), false);
    QVERIFY2(korCartella, qUtf8Printable(fileName));

    KorDataWindow *kdWindow = AreaDocumenti::MostraFinestra(korCartella);
    QVERIFY(kdWindow);
    const auto chiudi = qScopeGuard([kdWindow, korCartella] {
        korCartella->SetModificata(false);
        AreaDocumenti::ChiudiFinestra(kdWindow);
    });
    TabDatiView *tdView = kdWindow->ShowKorDataUnit(kTabellaMovimenti, -1, 0);
    QVERIFY(tdView);
    auto *ktView = tdView->findChild<KorTableView *>(QStringLiteral("tbvVista"));
    QVERIFY(ktView);
    // Keys go to the active window: on a display server it must be raised.
    QWidget *principale = kdWindow->window();
    principale->activateWindow();
    QApplication::setActiveWindow(principale);
    // Some platforms never report an active window; the keys go to the
    // focused editor either way.
    (void)QTest::qWaitForWindowActive(principale, 1000);
    ktView->setFocus();
    tdView->VaiAllaCella(0, kNcdData);
    Tastiera tastiera(seme, ktView);

    const int passi = Passi();
    WaitTool *attesa = ToolMgr::GetWaitTool();
    if (attesa)
        attesa->Inizia(passi);
    int fatti = 0;
    for (; fatti < passi; ++fatti) {
        if (attesa && !attesa->Step())
            break;
        tastiera.Data("1.1.12");
        tastiera.FinoAllaRigaSeguente(Qt::Key_Tab);
        QApplication::processEvents();
        tastiera.Data("24.12.12");
        tastiera.FinoAllaRigaSeguente(Qt::Key_Return);
    }
    QTest::qWait(2000);
    if (attesa)
        attesa->Fine();

    // Every typed date in its row, in the order typed.
    KDTabDati *movimenti = korCartella->GetDataUnit(kTabellaMovimenti);
    QVERIFY(movimenti);
    QStringList date;
    for (int riga = 0; riga < movimenti->GetNumeroRighe(); ++riga) {
        QString data;
        movimenti->CampoDatiGet(riga, kNcdData, data);
        if (!data.isEmpty())
            date.append(data);
    }
    QCOMPARE(date.size(), 2 * fatti);
    for (int i = 0; i < date.size(); ++i)
        QCOMPARE(date.at(i) + QStringLiteral(" @%1").arg(i),
                 QLatin1String(i % 2 == 0 ? "20120101" : "20121224") + QStringLiteral(" @%1").arg(i));
}
