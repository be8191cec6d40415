#pragma once

#include "ui/korvelplugins/kortableview.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QValidator>

class KorCompleter;
class KorLineEdit;
class KorTableFloatingToolbar;
class TipoColonna;

// Numeric cells take arithmetic: digits, + - * / ( ) and the system's
// decimal point; a typed '.' becomes that decimal point.
class KorNumericValidator : public QValidator
{
    Q_OBJECT

public:
    explicit KorNumericValidator(QObject *parent = nullptr)
        : QValidator(parent)
    {}

    State validate(QString &input, int &pos) const override;
};

// The delegate of every data table view: the editor by the column's field
// type, its filling and write-back, the editor's navigation keys, the marks
// painted over the cells (copied cells, page breaks, the floating toolbar's
// place) and the external editors of HTML and attachment cells.
class KorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KorDelegate(KorTableView *parent);

    void setCopiedCells(int firstColumn, int lastColumn, int firstRow, int lastRow);
    bool hasCopiedCells() const { return m_copiaPrimaColonna >= 0; }
    void setEditBar(KorLineEdit *editBar) { m_editBar = editBar; }
    // The page records Space, Backspace or F2 before it opens the editor itself.
    void setLastKey(int key, const QString &text);
    void setToolbarIndex(const QModelIndex &index) { m_toolbarIndex = index; }
    void setFloatingToolbar(KorTableFloatingToolbar *toolbar);

    // Null when the document's application offers no completion for the cell.
    KorCompleter *
    createCompleter(const QModelIndex &index, KorLineEdit *lineEdit, KorCompleter *existing) const;
    void
    attachCompleter(const QModelIndex &index, KorLineEdit *lineEdit, KorCompleter *completer) const;
    static void setupEditor(KorLineEdit *lineEdit, const TipoColonna &column);

    // The HTML editor, the type choice, the image editor of an attachment cell.
    void editCellExternally(QWidget *parent, QAbstractItemModel *model, const QModelIndex &index);
    void viewCellContent(QWidget *parent, QAbstractItemModel *model, const QModelIndex &index);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor,
                      QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor,
                              const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void editorCreated();
    void eseguiMacro();
    void paintedCurrentIndex(bool &showFloatingBar);
    void moveCursorRequired(KorTableView::selectNextDirection direction);
    void requestExternalEditor();

public slots:
    void resetCopiedCells();

protected slots:
    void completionDone(KorLineEdit *campo);

private:
    // Commits the editor when asked, then closes it; false, with the editor left
    // open, when the model refused the committed text.
    bool ChiudiEditor(QWidget *editor, bool conferma);

    int m_copiaPrimaColonna = -1;
    int m_copiaUltimaColonna = -1;
    int m_copiaPrimaRiga = -1;
    int m_copiaUltimaRiga = -1;
    int m_lastKey = -1;
    // Set by setModelData when the model refuses the editor's text.
    mutable bool m_testoRifiutato = false;
    // While a commit asked by a key runs: a message box it shows takes the
    // focus, which must not commit and close the editor a second time.
    bool m_inConferma = false;
    QString m_lastKeyText;
    int m_lastEventType = 0;
    QPoint m_lastClick;
    QPointer<KorLineEdit> m_editBar;
    QObject *m_parent = nullptr;
    QPersistentModelIndex m_toolbarIndex;
    QPointer<KorTableFloatingToolbar> m_toolbar;
};
