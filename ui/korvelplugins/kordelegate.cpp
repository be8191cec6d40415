#include "ui/korvelplugins/kordelegate.h"

#include "base/document/idialoghitabelle.h"
#include "base/model/kortablemodel.h"
#include "base/services/koraction.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/formatotesto.h"
#include "base/table/tipocolonna.h"
#include "platform/tastiera.h"
#include "ui/korvelplugins/korcompleter.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kTipoEditorDisabilitato = 100;
// The editor's text as the cell filled it, before any key.
constexpr const char *kTestoIniziale = "korTestoIniziale";
constexpr int kLunghezzaMassima = 32767;

bool IsEventoMouse(int tipo)
{
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
           || tipo == QEvent::MouseButtonDblClick;
}

TipoColonna Colonna(const QModelIndex &index, bool *valida = nullptr)
{
    const QVariant valore = index.data(KorTableModel::RuoloColonna);
    if (valida)
        *valida = valore.isValid();
    return valore.isValid() ? valore.value<TipoColonna>() : TipoColonna();
}

int TipoCampo(const QModelIndex &index)
{
    bool valida = false;
    const TipoColonna colonna = Colonna(index, &valida);
    return valida ? colonna.GetTipoCampo() : -1;
}

KorAction *Applicazione(const QModelIndex &index)
{
    return index.data(KorTableModel::RuoloApplicazione).value<KorAction *>();
}

// The table model under any proxies, with the index mapped to it.
KorTableModel *ModelloTabella(QAbstractItemModel *model, QModelIndex &index)
{
    while (auto *proxy = qobject_cast<QAbstractProxyModel *>(model)) {
        index = proxy->mapToSource(index);
        model = proxy->sourceModel();
    }
    return qobject_cast<KorTableModel *>(model);
}

QString ModelloScript()
{
    QFile file(QStringLiteral(":/korvel/korapp/scripts/scripttemplate.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QValidator::State KorNumericValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Acceptable;
    const QChar punto = QLocale::system().decimalPoint();
    input.replace(QLatin1Char('.'), punto);
    for (const QChar c : qAsConst(input)) {
        if (c.isDigit() || c == punto)
            continue;
        switch (c.unicode()) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '(':
        case ')':
            continue;
        default:
            return Invalid;
        }
    }
    return Acceptable;
}

KorDelegate::KorDelegate(KorTableView *parent)
    : QStyledItemDelegate(parent)
    , m_parent(parent)
{}

void KorDelegate::setCopiedCells(int firstColumn, int lastColumn, int firstRow, int lastRow)
{
    m_copiaPrimaColonna = firstColumn;
    m_copiaUltimaColonna = lastColumn;
    m_copiaPrimaRiga = firstRow;
    m_copiaUltimaRiga = lastRow;
}

void KorDelegate::setFloatingToolbar(KorTableFloatingToolbar *toolbar)
{
    m_toolbar = toolbar;
}

void KorDelegate::resetCopiedCells()
{
    setCopiedCells(-1, -1, -1, -1);
}

void KorDelegate::setLastKey(int key, const QString &text)
{
    m_lastKey = key;
    m_lastKeyText = text;
    m_lastEventType = QEvent::KeyPress;
}

bool KorDelegate::editorEvent(QEvent *event,
                              QAbstractItemModel *model,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index)
{
    m_lastEventType = event->type();
    m_lastKey = -1;
    m_lastKeyText.clear();
    if (IsEventoMouse(event->type())) {
        m_lastClick = QCursor::pos();
    } else if (event->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(event);
        m_lastKey = tasto->key();
        m_lastKeyText = tasto->text();
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

KorCompleter *
KorDelegate::createCompleter(const QModelIndex &index, KorLineEdit *lineEdit, KorCompleter *) const
{
    KorAction *applicazione = Applicazione(index);
    if (!applicazione || !lineEdit)
        return nullptr;
    QWidget *principale = ToolMgr::GetMainWidget();
    const QCursor cursorePrima = principale ? principale->cursor() : QCursor();
    if (principale)
        principale->setCursor(Qt::WaitCursor);
    const TipoColonna colonna = Colonna(index);
    FormatoTesto formato(
        index.data(KorTableModel::RuoloIdTabella).toInt(), index.row(), colonna.GetNrCampoDati());
    applicazione->CompletaFormatoTesto(formato.Posizione(), formato);
    KorCompleter *completer = nullptr;
    if (formato.completamento || colonna.GetTipoCampo() == TipoDefCampo::VEROFALSO) {
        completer = new KorCompleter(lineEdit, colonna.GetTipoCampo(), formato, applicazione);
        completer->setSeveralValues(formato.conParti);
        completer->setWholeKey(formato.chiaveIntera);
        completer->setSeparator(formato.separatore);
    }
    if (principale)
        principale->setCursor(cursorePrima);
    return completer;
}

void KorDelegate::attachCompleter(const QModelIndex &index,
                                  KorLineEdit *lineEdit,
                                  KorCompleter *completer) const
{
    if (!lineEdit)
        return;
    if (!completer)
        completer = createCompleter(index, lineEdit, nullptr);
    if (completer)
        lineEdit->setCompleter(completer);
}

void KorDelegate::setupEditor(KorLineEdit *lineEdit, const TipoColonna &column)
{
    if (!lineEdit)
        return;
    const int tipo = column.GetTipoCampo();
    if (tipo == kTipoEditorDisabilitato) {
        lineEdit->setEnabled(false);
        return;
    }
    const int massimo = column.GetDefCampo().lunghezzaMax;
    lineEdit->setMaxLength(massimo > 0 ? massimo : kLunghezzaMassima);
    if (tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO)
        lineEdit->setValidator(new KorNumericValidator(lineEdit));
    else
        lineEdit->setValidator(nullptr);
}

QWidget *KorDelegate::createEditor(QWidget *parent,
                                   const QStyleOptionViewItem &,
                                   const QModelIndex &index) const
{
    if (!parent || !parent->isVisible())
        return nullptr;
    auto *self = const_cast<KorDelegate *>(this);
    const int tipo = TipoCampo(index);
    if (tipo == TipoDefCampo::HTML || tipo == 23 || tipo == TipoDefCampo::MIME) {
        emit self->requestExternalEditor();
        return nullptr;
    }
    auto *editor = new KorLineEdit(parent);
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        editor->setFont(font.value<QFont>());
    editor->setCellEditor(true);
    if (m_editBar)
        editor->setTwin(m_editBar);
    if (IsEventoMouse(m_lastEventType))
        editor->setClickPosition(m_lastClick.x(), m_lastClick.y());
    if (m_lastKey > 0
        && QKeySequence(m_lastKey).matches(editKeySequence()) == QKeySequence::ExactMatch)
        editor->setCaretAtEnd();
    editor->setStartingText(index.data(Qt::EditRole).toString());
    const QVariant allineamento = index.data(Qt::TextAlignmentRole);
    if (allineamento.isValid())
        editor->setAlignment(Qt::Alignment(allineamento.toInt()));
    if (KorCompleter *completer = createCompleter(index, editor, nullptr))
        editor->setCompleter(completer);
    setupEditor(editor, Colonna(index));
    connect(editor, &KorLineEdit::completionDone, self, [self, editor] {
        self->completionDone(editor);
    });
    emit self->editorCreated();
    return editor;
}

void KorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *campo = qobject_cast<KorLineEdit *>(editor);
    if (!campo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    QString testo = index.data(Qt::EditRole).toString();
    bool ime = false;
    if (m_lastKey == Qt::Key_Space || m_lastKey == Qt::Key_Backspace) {
        testo.clear();
    } else if (!m_lastKeyText.isEmpty()
               && Tastiera::IsLayoutComposizione(Tastiera::LinguaPrimariaLayout())
               && m_lastKeyText.at(0).isLetter()) {
        campo->setProperty("DelegateToIme", true);
        ime = true;
    }
    const bool svuotato = testo.isEmpty() && !index.data(Qt::EditRole).toString().isEmpty();
    campo->setTextKeepingStart(testo);
    // A cell emptied by its first key is a change even when confirmed at once.
    campo->setProperty(kTestoIniziale, svuotato ? QVariant() : QVariant(campo->text()));
    campo->emitEditDataSetted(testo, ime);
}

void KorDelegate::setModelData(QWidget *editor,
                               QAbstractItemModel *model,
                               const QModelIndex &index) const
{
    bool valida = false;
    const TipoColonna colonna = Colonna(index, &valida);
    if (!valida)
        return;
    auto *campo = qobject_cast<KorLineEdit *>(editor);
    const int tipo = colonna.GetTipoCampo();
    if (campo && tipo >= TipoDefCampo::TESTO && tipo <= TipoDefCampo::VEROFALSO) {
        // The cell's own text confirmed stores nothing: read back through the
        // column it could round or reformat the value (the editor may show it
        // in the system's number format).
        const QVariant iniziale = campo->property(kTestoIniziale);
        if ((iniziale.isValid() && campo->text() == iniziale.toString())
            || campo->text() == model->data(index, Qt::EditRole).toString()) {
            m_testoRifiutato = false;
            return;
        }
        // Refused is not stored: a value kept although its row's check failed
        // reads back as typed.
        m_testoRifiutato = !model->setData(index, campo->text(), Qt::EditRole)
                           && model->data(index, Qt::EditRole).toString() != campo->text();
        if (hasCopiedCells())
            QApplication::clipboard()->clear();
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void KorDelegate::updateEditorGeometry(QWidget *editor,
                                       const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

bool KorDelegate::ChiudiEditor(QWidget *editor, bool conferma)
{
    if (conferma) {
        m_testoRifiutato = false;
        m_inConferma = true;
        emit commitData(editor);
        m_inConferma = false;
        // A text the column refuses (its message shown) stays in the editor,
        // to be corrected or left with Escape.
        if (m_testoRifiutato) {
            m_testoRifiutato = false;
            editor->activateWindow();
            editor->setFocus();
            return false;
        }
    }
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

bool KorDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_inConferma && event->type() == QEvent::FocusOut)
        return false;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QStyledItemDelegate::eventFilter(watched, event);
    auto *editor = static_cast<QWidget *>(watched);
    auto *tasto = static_cast<QKeyEvent *>(event);
    auto *campo = qobject_cast<KorLineEdit *>(editor);
    if (campo && campo->property("DelegateToIme").toBool()) {
        campo->setProperty("DelegateToIme", false);
        tasto->accept();
        Tastiera::RinviaTasto(campo, *tasto);
        return true;
    }
    switch (tasto->key()) {
    case Qt::Key_Escape:
        ChiudiEditor(editor, false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (campo && campo->isMacroChosen()) {
            emit eseguiMacro();
            tasto->accept();
            return true;
        }
        if (tasto->modifiers().testFlag(Qt::AltModifier)) {
            if (ChiudiEditor(editor, true))
                emit moveCursorRequired(KorTableView::selectNextDown);
            return true;
        }
        Q_FALLTHROUGH();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (campo && campo->isMacroChosen()) {
            emit eseguiMacro();
        } else if (!ChiudiEditor(editor, true)) {
            // Refused: the key stays here, so the table does not move on.
            tasto->accept();
            return true;
        }
        // The table takes the key and moves to the next cell.
        tasto->ignore();
        return true;
    default:
        break;
    }
    const QKeySequence sequenza(int(tasto->modifiers() & ~Qt::KeypadModifier) | tasto->key());
    if (sequenza.matches(shortcutKeySequence(ShortcutEdgeDown)) == QKeySequence::ExactMatch) {
        if (ChiudiEditor(editor, true))
            emit moveCursorRequired(KorTableView::selectNextDown);
        return true;
    }
    if (sequenza.matches(shortcutKeySequence(ShortcutEdgeUp)) == QKeySequence::ExactMatch) {
        if (ChiudiEditor(editor, true))
            emit moveCursorRequired(KorTableView::selectNextUp);
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void KorDelegate::completionDone(KorLineEdit *campo)
{
    if (!campo)
        return;
    if (campo->isMacroChosen())
        emit eseguiMacro();
    else
        ChiudiEditor(campo, true);
}

void KorDelegate::paint(QPainter *painter,
                        const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem opzione(option);
    if (index.data(KorTableModel::RuoloACapo).toBool())
        opzione.features |= QStyleOptionViewItem::WrapText;
    const QVariant primoPiano = index.data(Qt::ForegroundRole);
    if (primoPiano.isValid()) {
        const QBrush pennello(primoPiano.canConvert<QBrush>() ? primoPiano.value<QBrush>().color()
                                                              : primoPiano.value<QColor>());
        for (int gruppo = 0; gruppo < QPalette::NColorGroups; ++gruppo) {
            const auto g = static_cast<QPalette::ColorGroup>(gruppo);
            opzione.palette.setBrush(g, QPalette::Text, pennello);
            opzione.palette.setBrush(g, QPalette::HighlightedText, pennello);
        }
    }
    QStyledItemDelegate::paint(painter, opzione, index);
    painter->save();
    const QRect r = option.rect;
    if (m_copiaPrimaColonna >= 0) {
        QPen penna(QApplication::palette().color(QPalette::Text));
        penna.setStyle(Qt::DashLine);
        painter->setPen(penna);
        const int riga = index.row();
        const int colonna = index.column();
        const bool righeDentro = riga >= m_copiaPrimaRiga && riga <= m_copiaUltimaRiga;
        const bool colonneDentro =
            colonna >= m_copiaPrimaColonna && colonna <= m_copiaUltimaColonna;
        if (righeDentro && colonna == m_copiaPrimaColonna)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (righeDentro && colonna == m_copiaUltimaColonna)
            painter->drawLine(r.topRight(), r.bottomRight());
        if (colonneDentro && riga == m_copiaPrimaRiga)
            painter->drawLine(r.topLeft(), r.topRight());
        if (colonneDentro && riga == m_copiaUltimaRiga)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (index.data(KorTableModel::RuoloCambioPagina).toBool()) {
        QPen penna;
        penna.setStyle(Qt::DashLine);
        painter->setPen(penna);
        painter->drawLine(r.topLeft(), r.topRight());
    }
    if (m_toolbar && m_toolbarIndex.isValid() && QModelIndex(m_toolbarIndex) == index) {
        bool mostra = false;
        emit const_cast<KorDelegate *>(this)->paintedCurrentIndex(mostra);
        if (mostra) {
            m_toolbar->setVisible(true);
            const QSize dimensione = m_toolbar->sizeHint();
            const int x =
                r.width() < dimensione.width() ? r.left() : r.right() - dimensione.width();
            const int y = r.top() - dimensione.height() / 2;
            m_toolbar->requestMoveFromDelegate(x, y);
            if (m_toolbar->size() != dimensione)
                m_toolbar->resize(dimensione);
        } else {
            m_toolbar->hide();
        }
    }
    painter->restore();
}

void KorDelegate::editCellExternally(QWidget *parent,
                                     QAbstractItemModel *model,
                                     const QModelIndex &index)
{
    QModelIndex indiceTabella = index;
    KorTableModel *tabella = ModelloTabella(model, indiceTabella);
    if (!tabella || !index.isValid())
        return;
    const int tipo = TipoCampo(index);
    KorAction *applicazione = Applicazione(index);
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    const QString valore = index.data(KorTableModel::RuoloTestoInterno).toString();
    IDialoghiTabelle *dialoghi = IDialoghiTabelle::Get();
    if (tipo != TipoDefCampo::HTML && tipo != TipoDefCampo::MIME)
        return;
    // An Html cell stores its text as an attachment too: it is edited as HTML
    // and written back as the attachment's JSON, the only form the cell takes.
    CampoMimeType allegato;
    allegato.FromJson(valore);
    int tipoContenuto =
        tipo == TipoDefCampo::HTML ? CampoMimeType::CT_TEXT_HTML : allegato.GetContentType();
    QString testo = allegato.IsTestuale() ? allegato.GetTesto() : QString();
    if (tipoContenuto == CampoMimeType::CT_ALTRO) {
        const QList<QPair<QString, QString>> tipi{
            {QStringLiteral("4"), tr("Image")},
            {QStringLiteral("2"), tr("Text")},
            {QStringLiteral("1"), tr("HTML text")},
            {QStringLiteral("5"), tr("CSS stylesheet")},
            {QStringLiteral("6"), tr("Javascript code")},
        };
        // The preselected entry goes in; the chosen one comes back.
        QStringList scelti{QStringLiteral("1")};
        if (!dialoghi->SceltaLista(tr("Select the type of the document"),
                                   QStringLiteral("DlgExternalEditor"),
                                   tipi,
                                   false,
                                   scelti)
            || scelti.isEmpty())
            return;
        tipoContenuto = scelti.first().toInt();
        if (tipoContenuto == CampoMimeType::CT_TEXT_JAVASCRIPT)
            testo = ModelloScript();
    }
    bool memorizzato = false;
    if (tipoContenuto == CampoMimeType::CT_IMAGE_JPG
        || tipoContenuto == CampoMimeType::CT_IMAGE_PNG) {
        QPixmap immagine = allegato.GetPixmap();
        QByteArray formato = tipoContenuto == CampoMimeType::CT_IMAGE_JPG
                                 ? QByteArrayLiteral("JPG")
                                 : QByteArrayLiteral("PNG");
        if (dialoghi->KorImageEditorModifica(immagine, formato, parent)) {
            formato = formato.toUpper();
            allegato.SetContentType(formato == "JPG" || formato == "JPEG"
                                        ? CampoMimeType::CT_IMAGE_JPG
                                        : CampoMimeType::CT_IMAGE_PNG);
            allegato.SetPixmap(immagine);
            memorizzato = true;
        }
    } else if (tipoContenuto >= CampoMimeType::CT_TEXT_HTML
               && tipoContenuto <= CampoMimeType::CT_TEXT_JAVASCRIPT) {
        if (dialoghi->DlgHtmlEditorModifica(cartella, tipoContenuto, testo, parent)) {
            allegato.SetContentType(tipoContenuto);
            allegato.SetTesto(testo);
            memorizzato = true;
        }
    }
    if (memorizzato)
        tabella->SetCampoDati(indiceTabella.row(), indiceTabella.column(), allegato.ToJson(), true);
}

void KorDelegate::viewCellContent(QWidget *parent, QAbstractItemModel *, const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int tipo = TipoCampo(index);
    CampoMimeType allegato;
    allegato.FromJson(index.data(KorTableModel::RuoloTestoInterno).toString());
    const QString testo = allegato.GetTesto();
    const int tipoContenuto =
        tipo == TipoDefCampo::HTML ? CampoMimeType::CT_TEXT_HTML : allegato.GetContentType();
    if (testo.isEmpty())
        return;
    KorAction *applicazione = Applicazione(index);
    IDialoghiTabelle::Get()->DlgHtmlEditorVisualizza(
        applicazione ? applicazione->GetCartella() : nullptr, tipoContenuto, testo, parent);
}
