#pragma once

#include "ui/dialog/dlgbase.h"

#include <QTextCharFormat>

#include <memory>

class KorCartella;
class QAction;
class QActionGroup;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QTextEdit;
class QToolBar;
class QVBoxLayout;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// A modal editor of a long text, as rich text (fonts, colours, alignment,
// lists) or plain text, printed through the report preview. Pictures, files
// and scripts of the text are resolved through its document; scripts run only
// for a document the user allowed.
class KorTextEditor : public DlgBase
{
    Q_OBJECT

public:
    KorTextEditor(KorCartella *cartella, QWidget *parent);
    ~KorTextEditor() override;

    // Rich text is HTML and gets the full tool bar; plain text the short one.
    void setText(const QString &text, bool rich);
    // HTML while the editor takes rich text, else the plain text.
    QString text() const;

    // The report the print command previews.
    void CreaReport(std::shared_ptr<Report::DocumentNode> &documento,
                    std::shared_ptr<Report::CssStyleSheet> &stili) const;

    QTextEdit *textEdit() const { return m_textEdit; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *printAction() const { return m_print; }
    QAction *boldAction() const { return m_bold; }
    QAction *italicAction() const { return m_italic; }
    QAction *underlineAction() const { return m_underline; }
    QAction *colorAction() const { return m_color; }
    QAction *bulletListAction() const { return m_bulletList; }
    QAction *numberListAction() const { return m_numberList; }
    QAction *pasteAction() const { return m_paste; }
    QAction *alignAction(Qt::Alignment allineamento) const;
    QFontComboBox *familyCombo() const { return m_comboFont; }
    QComboBox *sizeCombo() const { return m_comboSize; }

protected slots:
    void restoreWindowSettings();
    void saveWindowSettings();
    void print();
    // A numbered list, or a bulleted one; the same again removes it.
    void setList(bool numerata);
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void textColor();
    void textAlign(QAction *action);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void CreaAzioni();
    void RiempiBarra(bool rich);
    void MergeFormat(const QTextCharFormat &format);
    void FontChanged(const QFont &font);
    void ColorChanged(const QColor &colore);
    void AlignmentChanged(Qt::Alignment allineamento);

    KorCartella *m_cartella;
    QVBoxLayout *m_layout = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTextEdit *m_textEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QAction *m_print = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_bold = nullptr;
    QAction *m_italic = nullptr;
    QAction *m_underline = nullptr;
    QAction *m_color = nullptr;
    QAction *m_alignLeft = nullptr;
    QAction *m_alignCenter = nullptr;
    QAction *m_alignRight = nullptr;
    QAction *m_alignJustify = nullptr;
    QAction *m_bulletList = nullptr;
    QAction *m_numberList = nullptr;
    QActionGroup *m_alignGroup = nullptr;
    QFontComboBox *m_comboFont = nullptr;
    QComboBox *m_comboSize = nullptr;
    QAction *m_comboFontAction = nullptr;
    QAction *m_comboSizeAction = nullptr;
};
