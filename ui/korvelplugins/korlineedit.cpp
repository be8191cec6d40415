/*
 * Extends a line edit with embedded buttons, a completer it owns, a twin field that mirrors its
 * text and a starting text to revert to. A key press goes first to the listeners of
 * beforeKeyPress, then through the editing and program shortcuts, and reaches QLineEdit only if
 * none of them takes it. Buttons and keys end in the same signals, so a listener of clickOk sees a
 * button as the key it stands for, or as a null event. Caret requests are stored and applied when
 * the field next gains focus, which is also when the buttons appear.
 */
#include "ui/korvelplugins/korlineedit.h"

#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "ui/korvelplugins/korcompleter.h"
#include "ui/korvelplugins/risorseui.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace {

// Dynamic property holding a button's kind: addToolButton writes it and toolButtonClicked reads it
// back to choose the action.
const char kPropButton[] = "button";

// Spaces are left out because the word jumps treat them separately. The underscore counts as
// punctuation, so "a_b" holds two words.
bool IsSeparatoreParola(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

QString IconaPulsante(int kind)
{
    switch (kind) {
    case KorLineEdit::ButtonOk:
        return QStringLiteral("EditBar/ok");
    case KorLineEdit::ButtonCancel:
        return QStringLiteral("EditBar/cancel");
    case KorLineEdit::ButtonReturn:
        return QStringLiteral("EditBar/return");
    case KorLineEdit::ButtonTab:
        return QStringLiteral("EditBar/tab_right");
    default:
        return QStringLiteral("EditBar/clear");
    }
}

} // namespace

KorLineEdit::KorLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    RisorseUi::Inizializza();
    connect(this, &QLineEdit::textChanged, this, &KorLineEdit::afterTextChanged);
}

// The field owns its completer, so it goes with it.
KorLineEdit::~KorLineEdit()
{
    deleteCompleter();
}

// Takes screen coordinates, which placeCaret maps to the field on the next focus. This and
// setCaretAtEnd cancel each other, so the last request wins.
void KorLineEdit::setClickPosition(int x, int y)
{
    m_clickPosition = QPoint(x, y);
    m_placeCaretAtClick = true;
    m_caretAtEnd = false;
}

void KorLineEdit::setCaretAtEnd()
{
    m_caretAtEnd = true;
    m_placeCaretAtClick = false;
}

// The flag, not the text, tells that a start exists, so an empty starting text is a valid one to
// revert to.
void KorLineEdit::setStartingText(const QString &text)
{
    m_startingText = text;
    m_hasStartingText = true;
}

// The new text also becomes the revert target, but only if a starting text was already set;
// otherwise none is created.
void KorLineEdit::setTextKeepingStart(const QString &text)
{
    setText(text);
    if (m_hasStartingText)
        m_startingText = text;
}

// If the twin mirrors back, the exchange ends by itself: setText with an unchanged text emits no
// textChanged.
void KorLineEdit::CopiaNelGemello()
{
    if (m_twin && m_twin != this)
        m_twin->setText(text());
}

void KorLineEdit::revertText()
{
    if (m_hasStartingText)
        setText(m_startingText);
    else
        undo();
    // Needed when the text was already the starting one: textChanged is then not emitted, yet the
    // twin may differ.
    CopiaNelGemello();
}

void KorLineEdit::setCompleter(KorCompleter *completer)
{
    // Without this test, setting the same completer again would delete it and then keep the dead
    // pointer.
    if (completer == m_completer)
        return;
    deleteCompleter();
    m_completer = completer;
    if (m_completer)
        connect(m_completer, &KorCompleter::completionDone, this, &KorLineEdit::completionDone);
}

void KorLineEdit::deleteCompleter()
{
    delete m_completer;
    m_completer = nullptr;
}

void KorLineEdit::btnResetClicked()
{
    revertText();
    if (m_hasStartingText)
        setStartingText(m_startingText);
    emit clickReset();
}

void KorLineEdit::btnOkClicked(QEvent *e)
{
    emit clickOk(e);
}

void KorLineEdit::toolButtonClicked(QToolButton *pulsante)
{
    if (!pulsante)
        return;
    switch (pulsante->property(kPropButton).toInt()) {
    case ButtonOk:
        // No key stands behind this button, so listeners of clickOk must accept a null event.
        emit clickOk(nullptr);
        break;
    case ButtonCancel:
        btnResetClicked();
        break;
    case ButtonReturn: {
        // Presents the button as Ctrl+Down. The event lives on the stack, so listeners must use it
        // during the signal and not keep it.
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
        emit clickOk(&evento);
        break;
    }
    case ButtonTab: {
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        emit clickOk(&evento);
        break;
    }
    case ButtonClear:
        clear();
        if (m_completer)
            m_completer->updateList(QString());
        break;
    default:
        break;
    }
}

void KorLineEdit::afterTextChanged(const QString &)
{
    CopiaNelGemello();
}

void KorLineEdit::addToolButton(int kind)
{
    auto *pulsante = new QToolButton(this);
    m_toolButtons.append(pulsante);
    pulsante->setProperty(kPropButton, kind);
    pulsante->setIcon(Pr2App::GetIcon(IconaPulsante(kind)));
    if (kind == ButtonOk)
        m_hasOkButton = true;
    else if (kind == ButtonCancel)
        m_hasCancelButton = true;
    const int lato = contentsRect().height();
    pulsante->setIconSize(QSize(lato, lato));
    pulsante->setMaximumSize(lato, lato);
    connect(pulsante, &QToolButton::clicked, this, [this, pulsante] { toolButtonClicked(pulsante); });
    pulsante->setCursor(Qt::PointingHandCursor);
    // A click on a button leaves the focus in the field.
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 1px; } "
                                           "QToolButton::hover {margin-bottom:2px } "
                                           "QToolButton::pressed {margin-top:2px }"));
    pulsante->hide();
    // Keeps the field wide enough for its buttons: three of side 20 need at least 60 pixels.
    setMinimumSize(qMax(minimumSizeHint().width(), m_toolButtons.size() * lato),
                   minimumSizeHint().height());
    ImpostaPadding();
    // Also laid out now: a field already shown gets no resize for a new button.
    DisponiPulsanti();
}

void KorLineEdit::setButtonsOnRight(bool right)
{
    m_buttonsOnRight = right;
    ImpostaPadding();
    DisponiPulsanti();
}

void KorLineEdit::ImpostaPadding()
{
    // Reserves room so that the text does not run under the buttons: three of height 20 give 61
    // pixels. The call replaces the field's whole style sheet, which also drops the padding of the
    // other side.
    const int spazio = m_toolButtons.size() * contentsRect().height() + 1;
    setStyleSheet((m_buttonsOnRight ? QStringLiteral("padding-right: %1px;")
                                    : QStringLiteral("padding-left: %1px;"))
                      .arg(spazio));
}

void KorLineEdit::resizeEvent(QResizeEvent *)
{
    DisponiPulsanti();
}

// With an OK button, Tab must not move the focus here: returning false lets the key reach
// keyPressEvent, which turns it into clickOk.
bool KorLineEdit::focusNextPrevChild(bool next)
{
    return m_hasOkButton ? false : QLineEdit::focusNextPrevChild(next);
}

void KorLineEdit::DisponiPulsanti()
{
    const int cornice = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    if (m_buttonsOnRight) {
        int destra = rect().right() - cornice;
        // Runs from the last button so that they keep their order of insertion from left to right.
        // With a width of 200 and a frame of 2, destra starts at 197; a button 20 wide takes 178
        // to 197 and the one before it 158 to 177.
        for (int i = m_toolButtons.size() - 1; i >= 0; --i) {
            QToolButton *pulsante = m_toolButtons.at(i);
            const QSize dimensione = pulsante->sizeHint().boundedTo(pulsante->maximumSize());
            pulsante->setGeometry(destra - dimensione.width() + 1, 0, dimensione.width(), dimensione.height());
            destra -= dimensione.width();
        }
    } else {
        int x = 0;
        for (QToolButton *pulsante : qAsConst(m_toolButtons)) {
            const QSize dimensione = pulsante->sizeHint().boundedTo(pulsante->maximumSize());
            pulsante->setGeometry(x, 0, dimensione.width(), dimensione.height());
            x += dimensione.width();
        }
    }
}

void KorLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
}

void KorLineEdit::keyPressEvent(QKeyEvent *event)
{
    beforeQKeyEvent prima;
    prima.event = event;
    // Listeners must be connected directly, since handled is read as soon as the signal returns;
    // setting it stops all further processing of the key.
    emit beforeKeyPress(prima);
    if (prima.handled)
        return;

    const int key = event->key();
    // The keypad's decimal key types the system's decimal point, whatever the layout sends.
    if (event->modifiers().testFlag(Qt::KeypadModifier)
        && (key == Qt::Key_Period || key == Qt::Key_Comma)) {
        insert(QString(QLocale::system().decimalPoint()));
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }

    // The keypad flag is dropped so that a shortcut matches from either part of the keyboard.
    const Qt::KeyboardModifiers modificatori = event->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence sequenza(int(modificatori) | key);
    const auto e = [&sequenza](int id) {
        return sequenza.matches(shortcutKeySequence(id)) == QKeySequence::ExactMatch;
    };
    if (e(ShortcutColumnFunction) || e(ShortcutCopyCellAbove) || e(ShortcutCopyCellAboveNext)) {
        // The copy shortcuts discard what was typed before the view acts; the column function
        // keeps the text.
        if (!e(ShortcutColumnFunction))
            revertText();
        // The table view acts on the key after the editor.
        if (m_cellEditor && parentWidget())
            QCoreApplication::postEvent(parentWidget(),
                                        new QKeyEvent(QEvent::KeyPress, key, event->modifiers()));
        return;
    }
    if (e(ShortcutEdgeLeft)) {
        ParolaPrecedente();
        return;
    }
    if (e(ShortcutEdgeRight)) {
        ParolaSuccessiva();
        return;
    }
    if (key == Qt::Key_Escape) {
        // The reset reverts by itself: reverting first would undo twice without a starting text.
        if (m_hasCancelButton)
            btnResetClicked();
        else
            revertText();
        return;
    }
    if (m_hasOkButton
        && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Enter
            || key == Qt::Key_Return)) {
        emit clickOk(event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Skips spaces, then signs, then a word, but stops before the word if it crossed both spaces and
// signs. In "foo, bar" the caret goes from 8 to 5, then to 3, just before the comma, then to 0.
void KorLineEdit::ParolaPrecedente()
{
    const QString testo = text();
    int pos = cursorPosition();
    bool spazi = false;
    while (pos > 0 && testo.at(pos - 1).isSpace()) {
        --pos;
        spazi = true;
    }
    bool segni = false;
    while (pos > 0 && IsSeparatoreParola(testo.at(pos - 1))) {
        --pos;
        segni = true;
    }
    if (!(spazi && segni)) {
        while (pos > 0 && !testo.at(pos - 1).isSpace() && !IsSeparatoreParola(testo.at(pos - 1)))
            --pos;
    }
    setCursorPosition(pos);
}

// Mirrors ParolaPrecedente, but also skips the spaces after the word so as to land on the next
// one: in "foo bar" from 0 to 4, in "foo, bar" from 0 to 3, then 5, then 8.
void KorLineEdit::ParolaSuccessiva()
{
    const QString testo = text();
    const int n = testo.size();
    int pos = cursorPosition();
    bool spazi = false;
    while (pos < n && testo.at(pos).isSpace()) {
        ++pos;
        spazi = true;
    }
    bool segni = false;
    while (pos < n && IsSeparatoreParola(testo.at(pos))) {
        ++pos;
        segni = true;
    }
    if (!(spazi && segni)) {
        while (pos < n && !testo.at(pos).isSpace() && !IsSeparatoreParola(testo.at(pos)))
            ++pos;
        while (pos < n && testo.at(pos).isSpace())
            ++pos;
    }
    setCursorPosition(pos);
}

void KorLineEdit::placeCaret()
{
    if (m_placeCaretAtClick) {
        QPoint punto = mapFromGlobal(m_clickPosition);
        const Qt::Alignment allineamento = alignment() & Qt::AlignHorizontal_Mask;
        // For right-aligned or centred text, the click is shifted by the gap between where the
        // text starts now and where the alignment puts it. With width 200, text 50 and a right
        // caret edge of 4 at position 0, right alignment gives 146, so a click at 160 is looked up
        // at 14; centring gives 71.
        if (!(allineamento & (Qt::AlignLeft | Qt::AlignJustify))) {
            const int larghezzaTesto = fontMetrics().horizontalAdvance(text());
            const int pos = cursorPosition();
            setCursorPosition(0);
            const int destraCaret = cursorRect().right();
            setCursorPosition(pos);
            const int correzione = (allineamento & Qt::AlignRight)
                                       ? width() - (destraCaret + larghezzaTesto)
                                       : width() / 2 - larghezzaTesto / 2 - destraCaret;
            punto.setX(punto.x() - correzione);
        }
        setCursorPosition(cursorPositionAt(punto));
    } else if (m_caretAtEnd) {
        setCursorPosition(text().size());
    }
    // Each request serves one focus only; later ones leave the caret where it is.
    m_placeCaretAtClick = false;
    m_caretAtEnd = false;
}

void KorLineEdit::focusInEvent(QFocusEvent *event)
{
    placeCaret();
    // A read-only or disabled field takes the focus without offering its buttons and actions.
    if (!isReadOnly() && isEnabled()) {
        for (QToolButton *pulsante : qAsConst(m_toolButtons))
            pulsante->show();
        for (QAction *azione : actions())
            azione->setVisible(true);
    }
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void KorLineEdit::focusOutEvent(QFocusEvent *event)
{
    for (QToolButton *pulsante : qAsConst(m_toolButtons))
        pulsante->hide();
    for (QAction *azione : actions())
        azione->setVisible(false);
    focusLost = true;
    QLineEdit::focusOutEvent(event);
    // Runs after QLineEdit's handler and before lostFocus, so listeners of that signal must not
    // count on the completer still existing.
    if (dropCompleterOnFocusOut)
        deleteCompleter();
    emit lostFocus();
}

void KorLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Must come after the base handler, which places the caret and would clear the selection.
    if (m_selectAllOnClick)
        selectAll();
}

// Replaces QLineEdit's standard menu. exec blocks until the menu closes, so it can live on the
// stack.
void KorLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copia = menu.addAction(Pr2App::GetIcon(QStringLiteral("copy")), tr("Copy"));
    copia->setShortcut(QKeySequence::Copy);
    connect(copia, &QAction::triggered, this, &QLineEdit::copy);
    QAction *taglia = menu.addAction(Pr2App::GetIcon(QStringLiteral("cut")), tr("Cut"));
    taglia->setShortcut(QKeySequence::Cut);
    connect(taglia, &QAction::triggered, this, &QLineEdit::cut);
    QAction *incolla = menu.addAction(Pr2App::GetIcon(QStringLiteral("paste")), tr("Paste"));
    incolla->setShortcut(QKeySequence::Paste);
    connect(incolla, &QAction::triggered, this, &QLineEdit::paste);
    menu.addSeparator();
    QAction *tutto = menu.addAction(tr("Select all"));
    tutto->setShortcut(QKeySequence::SelectAll);
    connect(tutto, &QAction::triggered, this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}
