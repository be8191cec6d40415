/*
 * Runs one modeless search dialog: Apri copies the caller's record into the instance and fills the
 * widgets from it, and the search and replace buttons read the widgets back before calling a slot
 * of the page or window by name. The record m_ricerca goes into those slots by reference; Trova
 * and ReplaceAllClicked then take its found position as the next start. While an action runs it
 * holds m_mutex, so a second click returns at once and a close becomes a request to cancel.
 * Closing deletes the instance, which sets s_istanza back to null, and the next Apri builds a new
 * one.
 */
#include "ui/docwindow/dlgfindandreplace.h"

#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/korunitview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

QPointer<DlgFindAndReplace> DlgFindAndReplace::s_istanza;

namespace {
// Holds the replaceable page lookup outside the dialog, so a function set here outlives any one
// instance. It starts empty, which GetTabDatiView takes as "use the active window".
DlgFindAndReplace::Ricerca &TrovaPagina()
{
    static DlgFindAndReplace::Ricerca trova;
    return trova;
}

DlgFindAndReplace::Ricerca &TrovaFinestra()
{
    static DlgFindAndReplace::Ricerca trova;
    return trova;
}

QString Tr(const char *testo)
{
    return QCoreApplication::translate("DlgFindAndReplace", testo);
}

// The current document window of the program's window manager.
QObject *FinestraAttiva()
{
    if (!ToolMgr::GetMainWindow())
        return nullptr;
    auto *manager = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    return manager ? manager->currentKorWindow() : nullptr;
}

// The window's current page, as the window declares it.
QObject *PaginaDi(QObject *finestra)
{
    // The return type named in invokeMethod must match the one the slot declares, so a window
    // declaring KorUnitView * answers the first call and one declaring QWidget * the second. If
    // neither matches, the result is null.
    if (!finestra)
        return nullptr;
    KorUnitView *pagina = nullptr;
    if (QMetaObject::invokeMethod(
            finestra, "currentUnitView", Qt::DirectConnection, Q_RETURN_ARG(KorUnitView *, pagina)))
        return pagina;
    QWidget *widget = nullptr;
    QMetaObject::invokeMethod(
        finestra, "currentUnitView", Qt::DirectConnection, Q_RETURN_ARG(QWidget *, widget));
    return widget;
}

QAbstractItemView *VistaDi(QObject *pagina)
{
    // The page may itself be the view or merely contain it; a null page gives null.
    if (auto *vista = qobject_cast<QAbstractItemView *>(pagina))
        return vista;
    return pagina ? pagina->findChild<QAbstractItemView *>() : nullptr;
}

// The page's selection covers more than one cell.
bool SelezionePiuCelle(QObject *pagina)
{
    QAbstractItemView *vista = VistaDi(pagina);
    if (!vista || !vista->selectionModel())
        return false;
    const QItemSelection selezione = vista->selectionModel()->selection();
    if (selezione.isEmpty())
        return false;
    // Compares the first range's top left cell with the last range's bottom right one. A lone cell
    // (2,1) gives the same index twice, so false; a block from (2,1) to (4,3) gives two different
    // ones, so true.
    return selezione.first().topLeft() != selezione.last().bottomRight();
}

// Moves the text to the newest place of the history.
void InStoria(QStringList &storia, const QString &testo)
{
    if (testo.isEmpty())
        return;
    // Removing before appending keeps each text once, with the latest use last: a, b, c followed
    // by a becomes b, c, a.
    storia.removeAll(testo);
    storia.append(testo);
}

void RiempiCombo(QComboBox *combo, const QStringList &storia, const QString &testo)
{
    combo->clear();
    // The history runs from oldest to newest, and inserting at 0 turns it round: a, b with the
    // text c lists c, b, a. With an empty text the newest history entry ends up on top and becomes
    // the current one.
    for (const QString &voce : storia) {
        if (!voce.isEmpty())
            combo->insertItem(0, voce);
    }
    if (!testo.isEmpty())
        combo->insertItem(0, testo);
    combo->setCurrentIndex(0);
}
} // namespace

namespace {
// Releases a lock taken with tryLock.
struct Sblocca
{
    QMutex &mutex;
    ~Sblocca() { mutex.unlock(); }
};
} // namespace

void DlgFindAndReplace::SetTrovaPagina(const Ricerca &trova)
{
    TrovaPagina() = trova;
}

void DlgFindAndReplace::SetTrovaFinestra(const Ricerca &trova)
{
    TrovaFinestra() = trova;
}

DlgFindAndReplace *DlgFindAndReplace::Istanza()
{
    return s_istanza.data();
}

DlgFindAndReplace *DlgFindAndReplace::Apri(const StruFindReplace &ricerca)
{
    if (!s_istanza)
        s_istanza = new DlgFindAndReplace(QApplication::activeWindow());
    DlgFindAndReplace *dialogo = s_istanza.data();
    // The record must be in place before AggiornaDatiDlg, which fills the widgets from m_ricerca
    // alone. An instance that is already open loses its previous record here, history included.
    dialogo->m_ricerca = ricerca;
    dialogo->SetModo(ricerca.replaceMode);
    dialogo->selectedAreaOnlyCheckBox->setEnabled(ricerca.selectedAreaOnly);
    dialogo->AggiornaDatiDlg();
    dialogo->show();
    dialogo->activateWindow();
    dialogo->raise();
    return dialogo;
}

void DlgFindAndReplace::SetSempreInPrimoPiano(bool attivo)
{
    DlgFindAndReplace *dialogo = s_istanza.data();
    if (!dialogo)
        return;
    dialogo->setWindowFlag(Qt::WindowStaysOnTopHint, attivo);
    // Changing the flags hides the window.
    if (attivo && dialogo->parentWidget() && dialogo->parentWidget()->isVisible())
        dialogo->show();
}

bool DlgFindAndReplace::CloseDialog()
{
    if (!s_istanza)
        return true;
    // close() runs closeEvent and returns false if that ignored the event. Qt defers the deletion,
    // so a button handler of the dialog may call this and still return normally.
    return s_istanza->close();
}

DlgFindAndReplace::DlgFindAndReplace(QWidget *parent)
    : DlgBase(parent)
{
    m_ricerca.allTables = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DlgFindAndReplace"));
    resize(619, 205);

    auto *layout = new QHBoxLayout(this);
    auto *sinistra = new QVBoxLayout;
    auto *campi = new QGridLayout;
    const auto combo = [this](const char *nome) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        // Must come before completer(), which is null while the combo is not editable. NoInsert
        // keeps Enter from adding items, as the lists are filled from the record's histories.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->completer()->setCaseSensitivity(Qt::CaseSensitive);
        return c;
    };
    searchTextComboBox = combo("searchTextComboBox");
    replaceWithComboBox = combo("replaceWithComboBox");
    searchTextLabel = new QLabel(Tr("Search &text"), this);
    searchTextLabel->setObjectName(QStringLiteral("searchTextLabel"));
    searchTextLabel->setBuddy(searchTextComboBox);
    replaceWithLlabel = new QLabel(Tr("Replace wit&h"), this);
    replaceWithLlabel->setObjectName(QStringLiteral("replaceWithLlabel"));
    replaceWithLlabel->setBuddy(replaceWithComboBox);
    campi->addWidget(searchTextLabel, 0, 0);
    campi->addWidget(searchTextComboBox, 0, 1);
    campi->addWidget(replaceWithLlabel, 1, 0);
    campi->addWidget(replaceWithComboBox, 1, 1);
    campi->setColumnStretch(1, 1);
    sinistra->addLayout(campi);
    auto *groupBox = new QGroupBox(Tr("Options"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *opzioni = new QVBoxLayout(groupBox);
    const auto casella = [groupBox, opzioni](const char *nome, const char *testo) {
        auto *c = new QCheckBox(Tr(testo), groupBox);
        c->setObjectName(QString::fromLatin1(nome));
        opzioni->addWidget(c);
        return c;
    };
    wholeWordsOnlyCheckBox = casella("wholeWordsOnlyCheckBox", "Whole &words only");
    matchCaseCheckBox = casella("matchCaseCheckBox", "&Match case");
    selectedAreaOnlyCheckBox = casella("selectedAreaOnlyCheckBox", "Selected area onl&y");
    sinistra->addWidget(groupBox);
    sinistra->addStretch();
    layout->addLayout(sinistra, 1);

    auto *destra = new QVBoxLayout;
    const auto pulsante = [this, destra](const char *nome, const char *testo) {
        auto *p = new QPushButton(Tr(testo), this);
        p->setObjectName(QString::fromLatin1(nome));
        // In a dialog, push buttons are auto-default, so the focused one would take Enter. Turning
        // that off leaves the choice to SetModo.
        p->setAutoDefault(false);
        destra->addWidget(p);
        return p;
    };
    replaceButton = pulsante("replaceButton", "&Replace");
    replaceAllButton = pulsante("replaceAllButton", "Replace a&ll");
    findNextButton = pulsante("findNextButton", "&Find next");
    findPreviousButton = pulsante("findPreviousButton", "Find &previous");
    findAllButton = pulsante("findAllButton", "Find &all");
    destra->addStretch();
    buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Help | QDialogButtonBox::Close, Qt::Vertical, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    destra->addWidget(buttonBox);
    layout->addLayout(destra);

    // Each call places its second widget right after its first, so the calls have to follow the
    // chain from start to end.
    setTabOrder(searchTextComboBox, replaceWithComboBox);
    setTabOrder(replaceWithComboBox, wholeWordsOnlyCheckBox);
    setTabOrder(wholeWordsOnlyCheckBox, matchCaseCheckBox);
    setTabOrder(matchCaseCheckBox, selectedAreaOnlyCheckBox);
    setTabOrder(selectedAreaOnlyCheckBox, replaceButton);
    setTabOrder(replaceButton, replaceAllButton);
    setTabOrder(replaceAllButton, findNextButton);
    setTabOrder(findNextButton, findPreviousButton);
    setTabOrder(findPreviousButton, findAllButton);

    connect(buttonBox, &QDialogButtonBox::accepted, this, [] { CloseDialog(); });
    connect(buttonBox, &QDialogButtonBox::rejected, this, [] { CloseDialog(); });
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(findAllButton, &QPushButton::clicked, this, &DlgFindAndReplace::FindAllClicked);
    connect(findNextButton, &QPushButton::clicked, this, &DlgFindAndReplace::FindNextClicked);
    connect(
        findPreviousButton, &QPushButton::clicked, this, &DlgFindAndReplace::FindPreviousClicked);
    connect(replaceButton, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceClicked);
    connect(replaceAllButton, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceAllClicked);
    connect(this, &QDialog::accepted, this, &DlgFindAndReplace::LeggiDatiDialog);
    // Lets eventFilter see the main window's close event before the main window does.
    if (QWidget *principale = ToolMgr::GetMainWindow())
        principale->installEventFilter(this);
    // Leaving the application closes the dialog, or, if an action is running, asks it to cancel
    // through closeEvent.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState stato) {
        if (stato == Qt::ApplicationInactive)
            CloseDialog();
    });

    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // Four numbers separated by spaces, as SalvaGeometria writes them: "100 80 619 205 " means
    // position (100,80) and size 619 by 205. The trailing space adds no part because empty parts
    // are skipped.
    const QString geometria = impostazioni ? impostazioni->FindAndReplaceWindow : QString();
    if (!geometria.isEmpty()) {
        const QStringList parti = geometria.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto numero = [&parti](int i, int mancante) {
            return i < parti.size() ? parti.at(i).toInt() : mancante;
        };
        const QRect rettangolo(numero(0, 0), numero(1, 0), numero(2, 0), numero(3, -1));
        QRect desktop;
        for (const QScreen *schermo : QGuiApplication::screens())
            desktop |= schermo->geometry();
        // The stored place is used only if it touches the rectangle around all screens; otherwise,
        // for instance after a monitor was removed, the dialog keeps its default size and
        // position.
        if (rettangolo.intersects(desktop)) {
            resize(rettangolo.size());
            move(rettangolo.topLeft());
        }
    }
}

void DlgFindAndReplace::SetModo(bool sostituisci)
{
    m_modo = sostituisci ? 1 : 0;
    setWindowTitle(sostituisci ? Tr("Find and replace") : Tr("Find"));
    findPreviousButton->setText(Tr("Find &previous"));
    findNextButton->setText(Tr("&Find next"));
    findPreviousButton->setVisible(!sostituisci);
    replaceWithComboBox->setVisible(sostituisci);
    replaceWithLlabel->setVisible(sostituisci);
    replaceButton->setVisible(sostituisci);
    replaceAllButton->setVisible(sostituisci);
    // Exactly one of the two buttons is the default: Enter replaces in replace mode and finds the
    // next match in find mode.
    replaceButton->setDefault(sostituisci);
    findNextButton->setDefault(!sostituisci);
}

void DlgFindAndReplace::AggiornaDatiDlg()
{
    selectedAreaOnlyCheckBox->setChecked(m_ricerca.selectedAreaOnly);
    wholeWordsOnlyCheckBox->setChecked(m_ricerca.wholeWordsOnly);
    matchCaseCheckBox->setChecked(m_ricerca.matchCase != 0);
    RiempiCombo(searchTextComboBox, m_ricerca.findHistory, m_ricerca.searchText);
    if (QLineEdit *edit = searchTextComboBox->lineEdit())
        edit->selectAll();
    RiempiCombo(replaceWithComboBox, m_ricerca.replaceHistory, m_ricerca.replaceWith);
}

bool DlgFindAndReplace::LeggiDatiDialog()
{
    m_ricerca.wholeWordsOnly = wholeWordsOnlyCheckBox->isChecked();
    m_ricerca.matchCase = matchCaseCheckBox->isChecked() ? 1 : 0;
    m_ricerca.selectedAreaOnly = selectedAreaOnlyCheckBox->isChecked();
    m_ricerca.searchText = searchTextComboBox->currentText();
    InStoria(m_ricerca.findHistory, m_ricerca.searchText);
    // In find mode the replace field is hidden, so the record keeps its replacement text and
    // history untouched.
    if (m_modo == 1) {
        m_ricerca.replaceWith = replaceWithComboBox->currentText();
        InStoria(m_ricerca.replaceHistory, m_ricerca.replaceWith);
    }
    // Only a box that is both enabled and checked limits the search. Checked but disabled, it
    // still sets selectedAreaOnly, yet allTables stays true.
    m_ricerca.allTables =
        !(selectedAreaOnlyCheckBox->isEnabled() && selectedAreaOnlyCheckBox->isChecked());
    return true;
}

QObject *DlgFindAndReplace::GetKorDataWindow()
{
    // A function that is set decides alone: if it returns null, there is no fallback to the active
    // window.
    if (TrovaFinestra())
        return TrovaFinestra()();
    return FinestraAttiva();
}

QObject *DlgFindAndReplace::GetTabDatiView()
{
    if (TrovaPagina())
        return TrovaPagina()();
    // Starts from FinestraAttiva, not GetKorDataWindow, so replacing the window lookup with
    // SetTrovaFinestra does not change the page found here.
    return PaginaDi(FinestraAttiva());
}

void DlgFindAndReplace::CopiaInGlobale()
{
    StruFindReplace::GetPosizioneRicerca(m_ricerca);
}

void DlgFindAndReplace::TestoNonTrovato()
{
    if (MsgMgr *msg = ToolMgr::GetMsgMgr())
        msg->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_TESTONONTROV), m_ricerca.searchText);
}

void DlgFindAndReplace::MostraTrovato(QObject *pagina)
{
    QAbstractItemView *vista = VistaDi(pagina);
    if (!vista || !vista->model() || !vista->selectionModel())
        return;
    QAbstractItemModel *modello = vista->model();
    const QModelIndex trovato = modello->index(m_ricerca.found.riga, m_ricerca.found.colonna);
    // With several cells selected, setting the current cell the usual way would replace the
    // selection and lose the area being searched. The hit is shown as the one deselected cell
    // instead: going from (2,1) to (4,1) selects (2,1) again, then deselects (4,1) and makes it
    // current.
    if (m_ricerca.selectedAreaOnly && SelezionePiuCelle(pagina)) {
        // The selection stays; the current cell moves inside it.
        if (m_ricerca.found != m_ricerca.start) {
            vista->selectionModel()->select(
                modello->index(m_ricerca.start.riga, m_ricerca.start.colonna),
                QItemSelectionModel::Select);
            vista->selectionModel()->select(trovato, QItemSelectionModel::Deselect);
        }
        vista->selectionModel()->setCurrentIndex(trovato, QItemSelectionModel::NoUpdate);
        return;
    }
    vista->setCurrentIndex(trovato);
    vista->scrollTo(trovato, QAbstractItemView::PositionAtCenter);
}

// Shared by find next, find previous and replace; the caller must hold m_mutex. False means no
// page, no matching slot or no match, and none of these calls TestoNonTrovato. The text enters the
// history even when nothing is found.
bool DlgFindAndReplace::Trova(bool indietro)
{
    QObject *pagina = GetTabDatiView();
    if (!pagina)
        return false;
    LeggiDatiDialog();
    bool trovato = false;
    // The slot is looked up by name and argument types, so a page must declare exactly these
    // types, reference included, or the call fails.
    if (!QMetaObject::invokeMethod(pagina,
                                   "TestoFindNext",
                                   Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, trovato),
                                   Q_ARG(StruFindReplace &, m_ricerca),
                                   Q_ARG(bool, indietro),
                                   Q_ARG(bool, false))
        || !trovato)
        return false;
    // Has to run before start is overwritten, because MostraTrovato compares found with the old
    // start to select the previous hit again. CopiaInGlobale comes last so that it passes on the
    // new start.
    MostraTrovato(pagina);
    m_ricerca.start = m_ricerca.found;
    CopiaInGlobale();
    return true;
}

bool DlgFindAndReplace::FindNextClicked()
{
    // tryLock never waits: if an action is processing events further up the same stack, waiting
    // for its lock would block forever.
    if (!m_mutex.tryLock())
        return false;
    const bool esito = Trova(false);
    m_mutex.unlock();
    return esito;
}

bool DlgFindAndReplace::FindPreviousClicked()
{
    if (!m_mutex.tryLock())
        return false;
    const bool esito = Trova(true);
    m_mutex.unlock();
    return esito;
}

bool DlgFindAndReplace::FindAllClicked()
{
    if (!m_mutex.tryLock())
        return false;
    const Sblocca sblocca{m_mutex};
    QObject *finestra = GetKorDataWindow();
    if (!finestra)
        return false;
    LeggiDatiDialog();
    // Handed over before the search here, whereas Trova does it after a match.
    CopiaInGlobale();
    int trovati = 0;
    QMetaObject::invokeMethod(finestra,
                              "TestoFindAll",
                              Qt::DirectConnection,
                              Q_RETURN_ARG(int, trovati),
                              Q_ARG(StruFindReplace &, m_ricerca));
    // The count stays 0 if the window lacks the slot, so that case also ends in the not-found
    // message.
    if (trovati != 0)
        return true;
    TestoNonTrovato();
    return false;
}

void DlgFindAndReplace::ReplaceClicked()
{
    if (!m_mutex.tryLock())
        return;
    QObject *pagina = GetTabDatiView();
    if (pagina) {
        LeggiDatiDialog();
        bool sostituito = false;
        QMetaObject::invokeMethod(pagina,
                                  "TestoReplace",
                                  Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, sostituito),
                                  Q_ARG(StruFindReplace &, m_ricerca));
        // Moves on to the next match whether or not something was replaced. It calls Trova
        // directly because FindNextClicked would fail to take the lock already held here.
        Trova(false);
    }
    m_mutex.unlock();
}

void DlgFindAndReplace::ReplaceAllClicked()
{
    if (!m_mutex.tryLock())
        return;
    QObject *pagina = GetTabDatiView();
    if (pagina) {
        LeggiDatiDialog();
        int sostituiti = 0;
        QMetaObject::invokeMethod(pagina,
                                  "TestoReplaceAll",
                                  Qt::DirectConnection,
                                  Q_RETURN_ARG(int, sostituiti),
                                  Q_ARG(StruFindReplace &, m_ricerca));
        if (sostituiti == 0)
            TestoNonTrovato();
        // Done for any count, so the next search starts from the position the slot left in found.
        m_ricerca.start = m_ricerca.found;
        CopiaInGlobale();
    }
    m_mutex.unlock();
}

void DlgFindAndReplace::SalvaGeometria()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    // The frame's corner goes with the size without the frame, because on restoring move() counts
    // the frame and resize() does not.
    const QPoint posizione = frameGeometry().topLeft();
    impostazioni->FindAndReplaceWindow = QStringLiteral("%1 %2 %3 %4 ")
                                             .arg(posizione.x())
                                             .arg(posizione.y())
                                             .arg(width())
                                             .arg(height());
}

void DlgFindAndReplace::closeEvent(QCloseEvent *event)
{
    // Getting the lock proves that no action is running. Geometry is saved only on this path, when
    // the window really closes.
    if (m_mutex.tryLock()) {
        SalvaGeometria();
        m_mutex.unlock();
        event->accept();
        return;
    }
    // An action runs further up the stack: stop it, stay open.
    WaitTool *attesa = WaitTool::Instance() ? WaitTool::Instance() : ToolMgr::GetWaitTool();
    if (attesa)
        attesa->Cancel();
    // Makes close() return false, which CloseDialog passes on and eventFilter uses to keep the
    // main window open.
    event->ignore();
}

void DlgFindAndReplace::enterEvent(QEvent *event)
{
    // The dialog is modeless, so the selection may have changed since the last visit; the box is
    // updated as the mouse comes in. Without a page it keeps its state.
    if (QObject *pagina = GetTabDatiView())
        selectedAreaOnlyCheckBox->setEnabled(SelezionePiuCelle(pagina));
    DlgBase::enterEvent(event);
}

bool DlgFindAndReplace::eventFilter(QObject *watched, QEvent *event)
{
    // CloseDialog stands last in the condition because it acts: it must run only for the main
    // window's own close. Returning true then keeps the event from reaching the main window.
    if (event->type() == QEvent::Close && watched == ToolMgr::GetMainWindow() && !CloseDialog()) {
        event->ignore();
        return true;
    }
    return DlgBase::eventFilter(watched, event);
}
