/*
 * Edits rich or plain text in a dialog, gives it back as HTML or plain text, and turns it into a
 * report for the print preview. The edit's acceptRichText flag is the record of the mode: setText
 * sets it, and text and CreaReport read it. Character formatting from the toolbar goes into the
 * text through MergeFormat. In the other direction, the edit's signals reach FontChanged,
 * ColorChanged and AlignmentChanged, which set the same controls to match the cursor. CreaAzioni
 * builds the actions once, and RiempiBarra picks those the mode needs.
 */
#include "ui/korapp/apps/kortexteditor.h"

#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/stileriga.h"
#include "korapp/filtri/htmlscriptkorvel.h"
#include "report/documentnode.h"
#include "report/htmltoreport.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "ui/korvelplugins/geometriafinestra.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

QIcon IconaColore(const QColor &colore)
{
    QPixmap quadrato(16, 16);
    quadrato.fill(colore);
    return QIcon(quadrato);
}

// The parent owns the action. When that parent is a QActionGroup, Qt also puts the action into the
// group at once.
QAction *NuovaAzione(QObject *genitore, const QString &icona, const QString &testo)
{
    auto *azione = new QAction(genitore);
    // An empty name leaves the action without an icon, for callers that set their own look
    // afterwards.
    if (!icona.isEmpty())
        azione->setIcon(Pr2App::GetIcon(icona));
    azione->setText(testo);
    return azione;
}

} // namespace

KorTextEditor::KorTextEditor(KorCartella *cartella, QWidget *parent)
    : DlgBase(parent)
    , m_cartella(cartella)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_toolBar = new QToolBar(this);
    m_layout->addWidget(m_toolBar);
    m_textEdit = new QTextEdit(this);
    m_layout->addWidget(m_textEdit);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    m_layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTabOrder(m_textEdit, m_buttonBox);

    // The counterpart is in the destructor, which saves the geometry.
    restoreWindowSettings();

    // Has to come before the connections and the first FontChanged, ColorChanged and
    // AlignmentChanged calls, which use the actions and combo boxes made here.
    CreaAzioni();
    connect(m_textEdit,
            &QTextEdit::currentCharFormatChanged,
            this,
            &KorTextEditor::currentCharFormatChanged);
    connect(
        m_textEdit, &QTextEdit::cursorPositionChanged, this, &KorTextEditor::cursorPositionChanged);
    m_textEdit->setFocus();

    const QFont carattere = StileRiga::GetFont(0, 100);
    m_textEdit->setFont(carattere);
    // The document gets the same font as the widget, so text without a font of its own is laid out
    // in it.
    m_textEdit->document()->setDefaultFont(carattere);
    // The controls are set by hand here, because the signals connected above only tell of later
    // changes.
    FontChanged(m_textEdit->font());
    // A tab is as wide as four spaces of this font: with spaces 5 pixels wide, a stop comes every
    // 20 pixels.
    m_textEdit->setTabStopDistance(4
                                   * QFontMetricsF(carattere).horizontalAdvance(QLatin1Char(' ')));

    ColorChanged(m_textEdit->textColor());
    AlignmentChanged(m_textEdit->alignment());

    QTextDocument *documento = m_textEdit->document();
    connect(documento, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(documento, &QTextDocument::undoAvailable, m_undo, &QAction::setEnabled);
    connect(documento, &QTextDocument::redoAvailable, m_redo, &QAction::setEnabled);
    // The three signals above also fire only on a change, so the starting states are copied once.
    setWindowModified(documento->isModified());
    m_undo->setEnabled(documento->isUndoAvailable());
    m_redo->setEnabled(documento->isRedoAvailable());
    connect(m_undo, &QAction::triggered, m_textEdit, &QTextEdit::undo);
    connect(m_redo, &QAction::triggered, m_textEdit, &QTextEdit::redo);
    connect(m_cut, &QAction::triggered, m_textEdit, &QTextEdit::cut);
    connect(m_copy, &QAction::triggered, m_textEdit, &QTextEdit::copy);
    connect(m_paste, &QAction::triggered, m_textEdit, &QTextEdit::paste);
    // Nothing is selected yet; copyAvailable switches both on when a selection appears.
    m_cut->setEnabled(false);
    m_copy->setEnabled(false);
    connect(m_textEdit, &QTextEdit::copyAvailable, m_cut, &QAction::setEnabled);
    connect(m_textEdit, &QTextEdit::copyAvailable, m_copy, &QAction::setEnabled);
    if (QClipboard *appunti = QGuiApplication::clipboard())
        connect(appunti, &QClipboard::dataChanged, this, &KorTextEditor::clipboardDataChanged);
    clipboardDataChanged();

    // The marker comes from the converter's own constant, so the hint shows the text that class
    // defines.
    m_textEdit->setToolTip(QStringLiteral("Add page breaks with the string '")
                           + QLatin1String(Report::HtmlToReport::PageBreakMarker)
                           + QStringLiteral("'"));
    // Starts as empty rich text. This call also fills the toolbar for the first time.
    setText(QString(), true);
}

KorTextEditor::~KorTextEditor()
{
    // Saving here covers OK, Cancel and closing the window alike. The QWidget part still exists at
    // this point, so its geometry can be read.
    saveWindowSettings();
}

void KorTextEditor::CreaAzioni()
{
    m_print = NuovaAzione(this, QStringLiteral("print"), tr("Print"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &KorTextEditor::print);
    m_undo = NuovaAzione(this, QStringLiteral("undo"), tr("&Undo"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = NuovaAzione(this, QStringLiteral("redo"), tr("&Redo"));
    m_redo->setShortcut(QKeySequence::Redo);
    m_cut = NuovaAzione(this, QStringLiteral("cut"), tr("Cu&t"));
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = NuovaAzione(this, QStringLiteral("copy"), tr("&Copy"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = NuovaAzione(this, QStringLiteral("paste"), tr("&Paste"));
    m_paste->setShortcut(QKeySequence::Paste);

    uiStyleKorvel *stile = uiStyleKorvel::instance();
    m_bold = NuovaAzione(this, QString(), tr("&Bold"));
    stile->setActionStyle(
        m_bold, AppText(AppText::ICON_BOLD_TEXT).GetTextProgramma(), 75, QFont::StyleNormal, false);
    m_bold->setShortcut(Qt::CTRL + Qt::Key_B);
    QFont grassetto;
    grassetto.setBold(true);
    m_bold->setFont(grassetto);
    m_italic = NuovaAzione(this, QString(), tr("&Italic"));
    stile->setActionStyle(m_italic,
                          AppText(AppText::ICON_ITALIC_TEXT).GetTextProgramma(),
                          75,
                          QFont::StyleItalic,
                          false);
    m_italic->setShortcut(Qt::CTRL + Qt::Key_I);
    QFont corsivo;
    corsivo.setItalic(true);
    m_italic->setFont(corsivo);
    m_underline = NuovaAzione(this, QString(), tr("&Underline"));
    stile->setActionStyle(m_underline,
                          AppText(AppText::ICON_UNDERLINE_TEXT).GetTextProgramma(),
                          75,
                          QFont::StyleNormal,
                          true);
    m_underline->setShortcut(Qt::CTRL + Qt::Key_U);
    QFont sottolineato;
    sottolineato.setUnderline(true);
    m_underline->setFont(sottolineato);
    // Checkable, so that each button can show the format at the cursor. The low priority lets a
    // toolbar with text beside icons leave out the text.
    for (QAction *azione : {m_bold, m_italic, m_underline}) {
        azione->setCheckable(true);
        azione->setPriority(QAction::LowPriority);
    }
    // These use triggered, not toggled. FontChanged calls setChecked whenever the cursor reaches
    // another format; with toggled, that would write the format back into the text.
    connect(m_bold, &QAction::triggered, this, &KorTextEditor::textBold);
    connect(m_italic, &QAction::triggered, this, &KorTextEditor::textItalic);
    connect(m_underline, &QAction::triggered, this, &KorTextEditor::textUnderline);

    m_alignGroup = new QActionGroup(this);
    // One slot serves the four alignments and is told which action was chosen.
    connect(m_alignGroup, &QActionGroup::triggered, this, &KorTextEditor::textAlign);
    m_alignLeft = NuovaAzione(m_alignGroup, QStringLiteral("alignLeft"), tr("&Left"));
    m_alignLeft->setShortcut(Qt::CTRL + Qt::Key_L);
    m_alignCenter = NuovaAzione(m_alignGroup, QStringLiteral("alignCenter"), tr("C&enter"));
    m_alignCenter->setShortcut(Qt::CTRL + Qt::Key_E);
    m_alignRight = NuovaAzione(m_alignGroup, QStringLiteral("alignRight"), tr("&Right"));
    m_alignRight->setShortcut(Qt::CTRL + Qt::Key_R);
    m_alignJustify = NuovaAzione(m_alignGroup, QStringLiteral("alignJustify"), tr("&Justify"));
    m_alignJustify->setShortcut(Qt::CTRL + Qt::Key_J);
    for (QAction *azione : {m_alignLeft, m_alignCenter, m_alignRight, m_alignJustify}) {
        azione->setCheckable(true);
        azione->setPriority(QAction::LowPriority);
        // The group is exclusive by default, so checking one alignment clears the others.
        // AlignmentChanged relies on this.
        m_alignGroup->addAction(azione);
    }

    m_color = NuovaAzione(this, QString(), tr("&Color..."));
    m_color->setIcon(IconaColore(Qt::black));
    connect(m_color, &QAction::triggered, this, &KorTextEditor::textColor);
    m_bulletList = NuovaAzione(this, QStringLiteral("bulletList"), tr("Bullet list"));
    connect(m_bulletList, &QAction::triggered, this, [this] { setList(false); });
    m_numberList = NuovaAzione(this, QStringLiteral("numberList"), tr("Ordered list"));
    connect(m_numberList, &QAction::triggered, this, [this] { setList(true); });

    m_comboFont = new QFontComboBox(this);
    m_comboFont->setFontFilters(QFontComboBox::ScalableFonts);
    // textActivated comes only from a choice of the user, so the index that FontChanged sets does
    // not come back as a format change.
    connect(m_comboFont, &QComboBox::textActivated, this, &KorTextEditor::textFamily);
    m_comboSize = new QComboBox(this);
    m_comboSize->setObjectName(QStringLiteral("comboSize"));
    // Editable, so sizes outside the standard list can be typed; textSize sorts out what is not a
    // number.
    m_comboSize->setEditable(true);
    for (int dimensione : QFontDatabase::standardSizes())
        m_comboSize->addItem(QString::number(dimensione));
    connect(m_comboSize, &QComboBox::textActivated, this, &KorTextEditor::textSize);
}

void KorTextEditor::RiempiBarra(bool rich)
{
    m_toolBar->clear();
    m_toolBar->addAction(m_print);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_undo);
    m_toolBar->addAction(m_redo);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_cut);
    m_toolBar->addAction(m_copy);
    m_toolBar->addAction(m_paste);
    // Plain text has no formatting to store, so these actions are left out of the bar. The actions
    // themselves go on existing.
    if (rich) {
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_bold);
        m_toolBar->addAction(m_italic);
        m_toolBar->addAction(m_underline);
        m_toolBar->addSeparator();
        m_toolBar->addActions(m_alignGroup->actions());
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_bulletList);
        m_toolBar->addAction(m_numberList);
        m_toolBar->addSeparator();
        m_toolBar->addAction(m_color);
    }
    // The combo boxes stay in the bar (clear would delete their actions, not
    // them) and are only shown for rich text.
    if (!m_comboFontAction)
        m_comboFontAction = m_toolBar->addWidget(m_comboFont);
    else
        m_toolBar->addAction(m_comboFontAction);
    // The first call wraps the combo box in an action and keeps it. Later calls add that same
    // action again, as the bar is refilled with every setText.
    if (!m_comboSizeAction)
        m_comboSizeAction = m_toolBar->addWidget(m_comboSize);
    else
        m_toolBar->addAction(m_comboSizeAction);
    // A widget in a toolbar is shown or hidden through its action; calling setVisible on the combo
    // box itself would not work.
    m_comboFontAction->setVisible(rich);
    m_comboSizeAction->setVisible(rich);
}

void KorTextEditor::setText(const QString &text, bool rich)
{
    // Kept in step with the content set below, since text and CreaReport choose their format by
    // this flag.
    m_textEdit->setAcceptRichText(rich);
    if (rich)
        m_textEdit->setHtml(text);
    else
        m_textEdit->setText(text);
    RiempiBarra(rich);
}

QString KorTextEditor::text() const
{
    // For rich text the answer is a whole HTML document, so it is not empty even when the edit is.
    return m_textEdit->acceptRichText() ? m_textEdit->toHtml() : m_textEdit->toPlainText();
}

QAction *KorTextEditor::alignAction(Qt::Alignment allineamento) const
{
    // Flags are tested, not compared, so AlignRight combined with AlignAbsolute still finds the
    // right action. A value with none of these flags gives left.
    if (allineamento & Qt::AlignHCenter)
        return m_alignCenter;
    if (allineamento & Qt::AlignJustify)
        return m_alignJustify;
    if (allineamento & Qt::AlignRight)
        return m_alignRight;
    return m_alignLeft;
}

void KorTextEditor::closeEvent(QCloseEvent *event)
{
    // Any request to close is granted, without a question about changed text.
    event->accept();
}

void KorTextEditor::restoreWindowSettings()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // Without a settings service an empty text is passed in place of a stored geometry.
    geometriafinestra::Ripristina(this, impostazioni ? impostazioni->TextEditorWindow : QString());
}

void KorTextEditor::saveWindowSettings()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    impostazioni->TextEditorWindow = geometriafinestra::Testo(this);
}

void KorTextEditor::CreaReport(std::shared_ptr<Report::DocumentNode> &documento,
                               std::shared_ptr<Report::CssStyleSheet> &stili) const
{
    const QString testo = text();
    documento = std::make_shared<Report::DocumentNode>();
    stili = std::make_shared<Report::CssStyleSheet>();
    Report::HtmlToReport convertitore(m_cartella);
    // The default styles enter the sheet before the conversion, which is given the same sheet.
    convertitore.AddDefaultStyles(stili.get());
    if (m_textEdit->acceptRichText()) {
        // Applies to rich text only, and comes before Convert so that the converter is set up when
        // it meets the HTML.
        HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, m_cartella);
        convertitore.Convert(testo, documento.get(), stili.get());
    } else {
        convertitore.ConvertPlainText(testo, documento.get(), stili.get());
    }
}

void KorTextEditor::print()
{
    std::shared_ptr<Report::DocumentNode> documento;
    std::shared_ptr<Report::CssStyleSheet> stili;
    // The report is built anew on each call, so the preview shows the text as it stands, confirmed
    // or not.
    CreaReport(documento, stili);
    // The preview deletes itself when closed.
    auto *anteprima = new DlgPrintPreview2(
        this,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    anteprima->setReport(documento, stili);
    anteprima->exec();
}

void KorTextEditor::MergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursore = m_textEdit->textCursor();
    // Without a selection the word under the cursor takes the format. The cursor is a copy, so the
    // user does not see that word become selected.
    if (!cursore.hasSelection())
        cursore.select(QTextCursor::WordUnderCursor);
    // Merging changes only the properties set in format: making a red word bold leaves it red.
    cursore.mergeCharFormat(format);
    // Covers what is typed next at the cursor as well, which the merge into existing text would
    // not.
    m_textEdit->mergeCurrentCharFormat(format);
}

void KorTextEditor::textBold()
{
    QTextCharFormat formato;
    // The action has already flipped its check mark when triggered arrives, so isChecked gives the
    // wanted state. Underline and italic work the same way.
    formato.setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal);
    MergeFormat(formato);
}

void KorTextEditor::textUnderline()
{
    QTextCharFormat formato;
    formato.setFontUnderline(m_underline->isChecked());
    MergeFormat(formato);
}

void KorTextEditor::textItalic()
{
    QTextCharFormat formato;
    formato.setFontItalic(m_italic->isChecked());
    MergeFormat(formato);
}

void KorTextEditor::textFamily(const QString &family)
{
    QTextCharFormat formato;
    formato.setFontFamily(family);
    MergeFormat(formato);
}

void KorTextEditor::textSize(const QString &size)
{
    const qreal punti = size.toDouble();
    if (punti <= 0)
        return;
    QTextCharFormat formato;
    formato.setFontPointSize(punti);
    MergeFormat(formato);
}

void KorTextEditor::textColor()
{
    const QColor colore = QColorDialog::getColor(m_textEdit->textColor(), this);
    // Cancelling the colour dialog gives an invalid colour.
    if (!colore.isValid())
        return;
    QTextCharFormat formato;
    formato.setForeground(colore);
    MergeFormat(formato);
    ColorChanged(colore);
}

void KorTextEditor::textAlign(QAction *action)
{
    // AlignAbsolute keeps left on the left in a right-to-left paragraph, where Qt would otherwise
    // swap the two sides.
    if (action == m_alignLeft)
        m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_alignCenter)
        m_textEdit->setAlignment(Qt::AlignHCenter);
    else if (action == m_alignRight)
        m_textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_alignJustify)
        m_textEdit->setAlignment(Qt::AlignJustify);
}

void KorTextEditor::currentCharFormatChanged(const QTextCharFormat &format)
{
    FontChanged(format.font());
    ColorChanged(format.foreground().color());
}

void KorTextEditor::cursorPositionChanged()
{
    // Alignment belongs to the paragraph and not to the character format, so it is followed
    // through the cursor's moves.
    AlignmentChanged(m_textEdit->alignment());
}

void KorTextEditor::clipboardDataChanged()
{
    const QClipboard *appunti = QGuiApplication::clipboard();
    if (!appunti)
        return;
    // Paste is offered only for content that has text; a clipboard with just a picture disables
    // it. Without clipboard data the action keeps its state.
    if (const QMimeData *dati = appunti->mimeData())
        m_paste->setEnabled(dati->hasText());
}

void KorTextEditor::FontChanged(const QFont &font)
{
    // findText gives -1 for a family that is not in the list, and the box then shows no choice.
    // The size below behaves alike, also for a font sized in pixels, whose pointSize is -1.
    m_comboFont->setCurrentIndex(
        m_comboFont->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(font.pointSize()),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The threshold lies between QFont::Normal (50) and QFont::Bold (75), the two weights textBold
    // sets, so heavy weights of other origin can count as bold too.
    m_bold->setChecked(font.weight() > 57);
    m_italic->setChecked(font.style() != QFont::StyleNormal);
    m_underline->setChecked(font.underline());
}

void KorTextEditor::ColorChanged(const QColor &colore)
{
    m_color->setIcon(IconaColore(colore));
}

void KorTextEditor::AlignmentChanged(Qt::Alignment allineamento)
{
    // setChecked does not make the group emit triggered, so following the cursor does not call
    // textAlign and leaves the paragraphs alone.
    if (allineamento & Qt::AlignLeft)
        m_alignLeft->setChecked(true);
    else if (allineamento & Qt::AlignHCenter)
        m_alignCenter->setChecked(true);
    else if (allineamento & Qt::AlignRight)
        m_alignRight->setChecked(true);
    else if (allineamento & Qt::AlignJustify)
        m_alignJustify->setChecked(true);
}

// Works as a switch: a paragraph already in a list of the wanted kind leaves it, one in a list of
// another kind changes kind, and one outside any list starts a new one.
void KorTextEditor::setList(bool numerata)
{
    const QTextListFormat::Style voluto =
        numerata ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
    QTextCursor cursore = m_textEdit->textCursor();
    // The edit block joins the steps below, so a single undo takes all of them back.
    cursore.beginEditBlock();
    QTextBlockFormat formatoBlocco = cursore.blockFormat();
    if (QTextList *lista = cursore.currentList()) {
        QTextListFormat formatoLista = lista->format();
        if (formatoLista.style() == voluto) {
            lista->remove(cursore.block());
            // Read again because remove changes the block: it adds the list's indent to it and
            // cuts its tie to the list. The copy taken earlier still has the old values.
            formatoBlocco = cursore.blockFormat();
            // Takes away the indent that remove has just handed over, so the paragraph goes back
            // to the margin.
            formatoBlocco.setIndent(0);
            cursore.setBlockFormat(formatoBlocco);
        } else {
            formatoLista.setStyle(voluto);
            // Makes a new list for the cursor's paragraph, or the selected ones, keeping the old
            // list's indent. Other items of the old list keep their style.
            cursore.createList(formatoLista);
        }
    } else {
        QTextListFormat formatoLista;
        // The paragraph's indent moves into the list, one level deeper: indent 2 gives a list at 3
        // and a paragraph at 0. Without the reset below, both would add up.
        formatoLista.setIndent(formatoBlocco.indent() + 1);
        formatoLista.setStyle(voluto);
        formatoBlocco.setIndent(0);
        cursore.setBlockFormat(formatoBlocco);
        cursore.createList(formatoLista);
    }
    cursore.endEditBlock();
}
