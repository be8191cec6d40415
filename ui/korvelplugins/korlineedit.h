#pragma once

#include "ui/korvelplugins/kortableview.h"

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QString>

class KorCompleter;
class QToolButton;

// The program's single-line editor: cell editor, edit bar of a table page and
// cell edit bar of the main window. Keys are first offered to the owner
// (beforeKeyPress); Escape, F4 and the cancel button return to the starting
// text; every change is copied into the twin; tool buttons show while it has
// the focus; it hosts the completer.
class KorLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum ToolButtonKind { ButtonOk = 0, ButtonCancel = 1, ButtonReturn = 2, ButtonTab = 3, ButtonClear = 4 };

    explicit KorLineEdit(QWidget *parent = nullptr);
    ~KorLineEdit() override;

    void addToolButton(int kind);
    const QList<QToolButton *> &toolButtons() const { return m_toolButtons; }
    void setButtonsOnRight(bool right);
    void setCellEditor(bool cellEditor) { m_cellEditor = cellEditor; }
    bool isCellEditor() const { return m_cellEditor; }
    void setTwin(QLineEdit *twin) { m_twin = twin; }
    QLineEdit *twin() const { return m_twin; }
    // Global position of the click that opened the editor: the caret goes there at focus-in.
    void setClickPosition(int x, int y);
    // The caret goes after the last character at the next focus-in.
    void setCaretAtEnd();
    void setStartingText(const QString &text);
    QString startingText() const { return m_startingText; }
    bool hasStartingText() const { return m_hasStartingText; }
    // Sets the text; a starting text, when there is one, becomes the text too.
    void setTextKeepingStart(const QString &text);
    // Back to the starting text, or one undo step without one.
    void revertText();
    void setCompleter(KorCompleter *completer);
    KorCompleter *korCompleter() const { return m_completer; }
    void deleteCompleter();
    bool isMacroChosen() const { return m_macroChosen; }
    void setMacroChosen(bool chosen) { m_macroChosen = chosen; }
    void setSelectAllOnClick(bool select) { m_selectAllOnClick = select; }
    // Places the caret as the pending click or F2 asks, and clears both requests.
    void placeCaret();

    bool focusLost = false;
    bool dropCompleterOnFocusOut = false;

public slots:
    void btnResetClicked();
    void btnOkClicked(QEvent *e);
    void btnOkClicked() { btnOkClicked(nullptr); }
    void toolButtonClicked(QToolButton *pulsante);
    void afterTextChanged(const QString &text);
    void emitEditDataSetted(const QString &text, bool isChineseChar)
    {
        emit editDataSetted(text, isChineseChar);
    }
    void emitRequestEditFocus() { emit requestEditFocus(); }

signals:
    void clickOk(QEvent *e);
    void clickReset();
    void gotFocus();
    void lostFocus();
    void editDataSetted(QString text, bool isChineseChar);
    void beforeKeyPress(beforeQKeyEvent &beforeEvent);
    void completionDone();
    void requestEditFocus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // With an OK button Tab and Backtab reach keyPressEvent instead of moving the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void ParolaPrecedente();
    void ParolaSuccessiva();
    void ImpostaPadding();
    void DisponiPulsanti();
    void CopiaNelGemello();

    KorCompleter *m_completer = nullptr;
    bool m_cellEditor = false;
    QPoint m_clickPosition;
    bool m_placeCaretAtClick = false;
    bool m_caretAtEnd = false;
    bool m_macroChosen = false;
    bool m_hasOkButton = false;
    bool m_hasCancelButton = false;
    bool m_buttonsOnRight = false;
    bool m_selectAllOnClick = false;
    QPointer<QLineEdit> m_twin;
    QString m_startingText;
    bool m_hasStartingText = false;
    QList<QToolButton *> m_toolButtons;
};
