#include "ui/korvelplugins/korcompleter.h"

#include "base/model/smartlistmodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/stileriga.h"
#include "system/impostazioniinternazionali.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/uistylekorvel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kModoData = 3;
constexpr int kModoVeroFalso = 5;
constexpr int kRigheMassime = 7;

// The completer's own event, posted to the popup after a click.
int TipoEventoClic()
{
    static const int tipo = QEvent::registerEventType(1000);
    return tipo;
}

// Sets a flag for the lifetime of the scope.
class Flag
{
public:
    explicit Flag(bool &flag, bool value = true)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = value;
    }
    ~Flag() { m_flag = m_old; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

} // namespace

KorCompleter::KorCompleter(KorLineEdit *lineEdit,
                           int mode,
                           const FormatoTesto &request,
                           KorAction *application)
    : m_lineEdit(lineEdit)
    , m_request(request)
    , m_application(application)
    , m_mode(mode)
    , m_severalValues(request.conParti)
    , m_wholeKey(request.chiaveIntera)
    , m_separator(request.separatore)
{
    TipoEventoClic();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    m_autoCompletion = impostazioni ? impostazioni->AutoCompleteEdit : true;

    QWidget *finestra = ToolMgr::GetMainWidget();
    if (!finestra && lineEdit)
        finestra = lineEdit->window();
    m_popup = new KorTableView(finestra);
    uiStyleKorvel::instance()->setWidgetStyle(m_popup, QStringLiteral("tableViewPopup.qss"));
    m_popup->horizontalHeader()->setStretchLastSection(true);
    m_popup->horizontalHeader()->hide();
    m_popup->verticalHeader()->hide();
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_popup->setSelectionMode(QAbstractItemView::SingleSelection);
    m_popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_popup->setAutoScroll(true);
    m_popup->setShowGrid(false);
    m_popup->setCornerButtonEnabled(false);
    m_popup->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_popup->setFocusProxy(lineEdit);
    m_popup->installEventFilter(this);
    m_popup->hide();

    m_model = new SmartListModel(m_popup);
    m_model->setFont(StileRiga::GetFont(0, 100));
    if (m_mode == kModoVeroFalso && m_application)
        m_application->AggiornaIntestazioniModello(*m_model);
    m_popup->setModel(m_model);
    m_popup->verticalHeader()->setDefaultSectionSize(m_model->rowHeight());
    m_popup->setMaximumHeight(m_model->rowHeight() * kRigheMassime + 2);

    connect(m_popup->selectionModel(),
            &QItemSelectionModel::selectionChanged,
            this,
            &KorCompleter::popupSelectionChanged);
    connect(m_popup, &QAbstractItemView::clicked, this, &KorCompleter::popupClicked);
    if (lineEdit) {
        connect(lineEdit,
                &QLineEdit::textEdited,
                this,
                qOverload<QString>(&KorCompleter::parentTextEdited));
        m_editDataConnection = connect(
            lineEdit, &KorLineEdit::editDataSetted, this, &KorCompleter::parentEditTextSetted);
        connect(lineEdit, &QLineEdit::cursorPositionChanged, this, &KorCompleter::parentCursorChanged);
        lineEdit->installEventFilter(this);
    }
}

KorCompleter::~KorCompleter()
{
    if (m_lineEdit) {
        disconnect(m_lineEdit, nullptr, this, nullptr);
        m_lineEdit->removeEventFilter(this);
    }
    if (m_popup) {
        m_popup->setFocusProxy(nullptr);
        m_popup->close();
        delete m_popup;
    }
}

int KorCompleter::selectedSuggestionRow() const
{
    if (!m_popup || !m_popup->selectionModel())
        return -1;
    const QModelIndexList selezionati = m_popup->selectionModel()->selectedIndexes();
    if (!selezionati.isEmpty())
        return selezionati.first().row();
    const QModelIndex corrente = m_popup->currentIndex();
    return corrente.isValid() ? corrente.row() : -1;
}

void KorCompleter::updateList(const QString &text)
{
    m_typed = text;
    if (m_mode == kModoVeroFalso) {
        SetAutoCompletion();
        popupEnsurePolished();
        return;
    }
    if (!m_lineEdit || !m_popup)
        return;
    m_popup->setUpdatesEnabled(false);
    const int caret = m_lineEdit->cursorPosition();
    m_model->korClear();
    if (m_severalValues) {
        m_currentPart = text.left(caret).count(m_separator);
        m_parts = text.split(m_separator);
    }
    if (m_application) {
        WaitTool *attesa = ToolMgr::GetWaitTool();
        const bool bloccati = attesa ? attesa->blockSignals(true) : false;
        m_application->AggiornaRigaModificata(m_request, text, caret, 1, m_model);
        if (attesa)
            attesa->blockSignals(bloccati);
    }
    SetAutoCompletion();
    popupEnsurePolished();
    m_popup->setUpdatesEnabled(true);
}

void KorCompleter::parentTextEdited(QString text)
{
    if (m_ownChange)
        return;
    updateList(text.isEmpty() && m_lineEdit ? m_lineEdit->text() : text);
}

void KorCompleter::parentTextEdited()
{
    if (m_lineEdit)
        parentTextEdited(m_lineEdit->text());
}

void KorCompleter::parentEditTextSetted(QString text, bool isChineseChar)
{
    // Only the first filling of the editor counts.
    disconnect(m_editDataConnection);
    if (!isChineseChar) {
        Flag spenta(m_autoCompletion, false);
        updateList(text);
    }
    if (m_severalValues)
        m_followCursor = true;
}

void KorCompleter::parentCursorChanged(int, int newPos)
{
    if (!m_followCursor || m_ownChange || !m_lineEdit)
        return;
    if (m_lineEdit->text().left(newPos).count(m_separator) != m_currentPart) {
        Flag propria(m_ownChange);
        updateList(m_lineEdit->text());
    }
}

void KorCompleter::popupClicked(QModelIndex)
{
    // The click's selection change is applied before the completion ends.
    if (m_popup)
        QCoreApplication::postEvent(m_popup, new QEvent(QEvent::Type(TipoEventoClic())));
}

void KorCompleter::popupSelectionChanged(QItemSelection, QItemSelection)
{
    if (!m_lineEdit || !m_popup)
        return;
    m_lineEdit->setMacroChosen(false);
    const QModelIndexList selezionati = m_popup->selectionModel()->selectedIndexes();
    if (selezionati.isEmpty() || !selezionati.first().isValid())
        return;
    const int riga = selezionati.first().row();
    QString testo = m_model->index(riga, 0).data(Qt::DisplayRole).toString();
    if (m_model->korHasFlags(riga, 2))
        m_lineEdit->setMacroChosen(true);
    Flag propria(m_ownChange);
    if (m_severalValues && !m_parts.isEmpty() && m_currentPart >= 0
        && m_currentPart < m_parts.size()) {
        if (m_currentPart > 0 && !testo.isEmpty()) {
            const QChar primo = testo.at(0);
            int n = 0;
            while (n < testo.size() && testo.at(n) == primo)
                ++n;
            testo.remove(0, n);
        }
        m_parts[m_currentPart] = testo;
        m_lineEdit->setText(m_parts.join(m_separator));
        int fine = m_currentPart;
        for (int i = 0; i <= m_currentPart; ++i)
            fine += m_parts.at(i).size();
        m_lineEdit->setCursorPosition(fine);
    } else {
        m_lineEdit->setText(testo);
    }
}

void KorCompleter::SetAutoCompletion()
{
    if (!m_lineEdit || !m_popup)
        return;
    const bool conParte = m_severalValues && m_currentPart >= 0 && m_currentPart < m_parts.size();
    QString b = conParte ? m_parts.at(m_currentPart) : m_typed;
    if (b.isEmpty())
        return;
    if (m_severalValues && m_currentPart > 0)
        b.prepend(m_separator);

    int riga = m_model->korFindRowFromKey(b, KorPairModel::FindStartsWith);
    const bool trovataChiave = riga >= 0;
    if (!trovataChiave) {
        riga = m_model->korFindRowFromKey(b, KorPairModel::FindContains);
        if (riga < 0 && !m_model->korIsKeyOnly()) {
            riga = m_model->korFindRowFromValue(b, KorPairModel::FindStartsWith);
            if (riga < 0)
                riga = m_model->korFindRowFromValue(b, KorPairModel::FindContains);
        }
    }
    const int caret = m_lineEdit->cursorPosition();
    int daSelezionare = -1;
    if (trovataChiave) {
        QString chiave = m_model->korGetKey(riga);
        if (m_severalValues && m_currentPart > 0 && !chiave.isEmpty())
            chiave.remove(0, 1);
        const bool diversa = !conParte || chiave != m_parts.at(m_currentPart);
        if (m_autoCompletion && (!m_severalValues || diversa)) {
            QString testo;
            if (m_severalValues && m_parts.size() > 1 && conParte) {
                m_parts[m_currentPart] = chiave;
                testo = m_parts.join(m_separator);
                int prossimo = testo.indexOf(m_separator, caret);
                if (prossimo < 0)
                    prossimo = testo.size();
                daSelezionare = prossimo - caret;
            } else {
                testo = m_wholeKey ? chiave : m_typed + chiave.mid(m_typed.size());
                daSelezionare = testo.size() - caret;
            }
            Flag propria(m_ownChange);
            m_lineEdit->setText(testo);
        }
    }
    if (riga >= 0) {
        const QModelIndex indice = m_model->index(riga, 0);
        QItemSelectionModel *selezione = m_popup->selectionModel();
        const bool bloccati = selezione->blockSignals(true);
        m_popup->setCurrentIndex(indice);
        selezione->clearSelection();
        selezione->blockSignals(bloccati);
        m_popup->scrollTo(indice, QAbstractItemView::PositionAtTop);
    }
    if (daSelezionare >= 0) {
        Flag propria(m_ownChange);
        m_lineEdit->setSelection(caret + daSelezionare, -daSelezionare);
    }
}

int KorCompleter::AltezzaPopup() const
{
    const int righe = m_model->rowCount();
    if (righe == 0)
        return 0;
    const int altezza = m_model->rowHeight();
    if (righe >= 2 && righe < kRigheMassime)
        return altezza * righe + 2;
    return altezza * kRigheMassime + 2;
}

void KorCompleter::ImpostaLarghezza()
{
    QWidget *contenitore = m_popup->parentWidget();
    int contenuto = m_popup->verticalScrollBar()->sizeHint().width() + m_model->keyColumnWidth();
    if (!m_model->korIsKeyOnly())
        contenuto += m_model->valueColumnWidth();
    m_popup->setColumnWidth(0, m_model->keyColumnWidth());
    const int f = qMax(qMax(contenuto + 2, m_lineEdit->width()), 40);
    const int spazio = contenitore ? contenitore->width() - m_popup->x() : f;
    const int larghezza = (spazio > 40 && spazio < f) ? spazio : f;
    m_popup->setMinimumWidth(larghezza);
    m_popup->resize(larghezza, m_popup->height());
}

void KorCompleter::popupEnsurePolished()
{
    if (!m_popup || !m_lineEdit)
        return;
    if (m_model->rowCount() == 0) {
        if (m_popup->isVisible()) {
            const QRect prima(m_popup->mapToGlobal(QPoint(0, 0)), m_popup->size());
            m_popup->hide();
            updateIntersectedWidgets(m_popup->parentWidget(), prima);
        }
        return;
    }
    if (m_popup->isVisible()) {
        ImpostaLarghezza();
        return;
    }
    m_popup->show();
    QWidget *contenitore = m_popup->parentWidget();
    const QPoint angolo = m_lineEdit->mapToGlobal(m_lineEdit->rect().bottomLeft());
    m_popup->move(contenitore ? contenitore->mapFromGlobal(angolo) : angolo);
    m_popup->raise();
    ImpostaLarghezza();
    m_popup->resize(m_popup->width(), AltezzaPopup());
    emit resized();
}

void KorCompleter::updateIntersectedWidgets(const QWidget *container, QRect originalRect)
{
    if (!container)
        return;
    for (QWidget *figlio : container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (figlio == m_popup)
            continue;
        const QRect globale(figlio->mapToGlobal(QPoint(0, 0)), figlio->size());
        if (globale.intersects(originalRect)) {
            figlio->update();
            updateIntersectedWidgets(figlio, originalRect);
        }
    }
}

void KorCompleter::SelezionaRiga(int riga)
{
    if (riga >= 0 && riga < m_model->rowCount())
        m_popup->selectRow(riga);
}

bool KorCompleter::FiltraTasto(QKeyEvent *event)
{
    const QString testo = event->text();
    const QChar primo = testo.isEmpty() ? QChar() : testo.at(0);
    if (m_mode == kModoData && !testo.isEmpty() && primo.isPunct()) {
        QString formato = ImpostazioniInternazionali::GetDateFormat();
        formato.remove(QLatin1Char('d')).remove(QLatin1Char('m')).remove(QLatin1Char('y'));
        if (!formato.isEmpty())
            m_lineEdit->insert(QString(formato.at(0)));
        return true;
    }
    if (m_severalValues && !testo.isEmpty() && primo == m_separator) {
        const QString attuale = m_lineEdit->text();
        const bool allaFine = m_lineEdit->cursorPosition() == attuale.size()
                              || (m_lineEdit->hasSelectedText()
                                  && m_lineEdit->selectionStart() + m_lineEdit->selectedText().size()
                                         == attuale.size());
        if (allaFine) {
            const QString nuovo = attuale + m_separator;
            {
                Flag propria(m_ownChange);
                m_lineEdit->setText(nuovo);
            }
            updateList(nuovo);
            return true;
        }
        return false;
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        m_popup->scrollToBottom();
        return true;
    }
    if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        m_popup->scrollToTop();
        return true;
    }
    const QKeySequence sequenza(int(event->modifiers() & ~Qt::KeypadModifier) | event->key());
    for (int id : {ShortcutEdgeDown, ShortcutEdgeUp}) {
        if (sequenza.matches(shortcutKeySequence(id)) == QKeySequence::ExactMatch)
            return false;
    }
    const int rigaCorrente = m_popup->currentIndex().isValid() ? m_popup->currentIndex().row() : -1;
    const bool selezionata = m_popup->selectionModel()->hasSelection();
    switch (event->key()) {
    case Qt::Key_Escape:
        m_lineEdit->btnResetClicked();
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_lineEdit->deselect();
        m_lineEdit->btnOkClicked(event);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        // The list follows what is left, without completing what the user just removed.
        Flag propria(m_ownChange);
        QItemSelectionModel *selezione = m_popup->selectionModel();
        const bool bloccati = m_popup->blockSignals(true);
        const bool selBloccati = selezione->blockSignals(true);
        if (event->key() == Qt::Key_Delete)
            m_lineEdit->del();
        else
            m_lineEdit->backspace();
        selezione->clearSelection();
        const int caret = m_lineEdit->cursorPosition();
        const QString rimasto = m_lineEdit->text();
        {
            Flag spenta(m_autoCompletion, false);
            updateList(rimasto);
        }
        selezione->blockSignals(selBloccati);
        m_popup->blockSignals(bloccati);
        m_lineEdit->setText(rimasto);
        m_lineEdit->setCursorPosition(caret);
        return true;
    }
    case Qt::Key_Up:
        if (selezionata && rigaCorrente > 0)
            SelezionaRiga(rigaCorrente - 1);
        else
            SelezionaRiga(rigaCorrente >= 0 ? rigaCorrente : m_model->rowCount() - 1);
        return true;
    case Qt::Key_Down:
        if (selezionata)
            SelezionaRiga(rigaCorrente + 1);
        else
            SelezionaRiga(rigaCorrente >= 0 ? rigaCorrente : 0);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::sendEvent(m_popup, event);
        event->accept();
        return true;
    default:
        return false;
    }
}

bool KorCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (m_lineEdit && watched == m_lineEdit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return m_popup && FiltraTasto(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            popupEnsurePolished();
            m_lineEdit->placeCaret();
            return false;
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
    if (m_popup && watched == m_popup) {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() == TipoEventoClic()) {
            emit completionDone();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
