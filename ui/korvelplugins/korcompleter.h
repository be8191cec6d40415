#pragma once

#include "base/table/formatotesto.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class KorAction;
class KorLineEdit;
class KorTableView;
class QKeyEvent;
class SmartListModel;

// Suggestions and inline completion for a KorLineEdit. The document's
// application fills the list for the cell being edited; the completer shows
// it in a popup under the field, completes the typed text, handles fields of
// several values joined by a separator and the date separator. Owned by its
// line edit; the popup is a child of the main window.
class KorCompleter : public QObject
{
    Q_OBJECT

public:
    // mode: the column's field type (3 Date and 5 True/False are special).
    KorCompleter(KorLineEdit *lineEdit, int mode, const FormatoTesto &request, KorAction *application);
    ~KorCompleter() override;

    void setSeveralValues(bool several) { m_severalValues = several; }
    void setWholeKey(bool wholeKey) { m_wholeKey = wholeKey; }
    void setSeparator(QChar separator) { m_separator = separator; }
    bool isAutoCompletion() const { return m_autoCompletion; }

    // First selected row of the popup, else its current row, else -1.
    int selectedSuggestionRow() const;
    KorTableView *popup() const { return m_popup; }
    SmartListModel *listModel() const { return m_model; }
    // Fills the list again for the text and completes it.
    void updateList(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void completionDone();
    void resized();

protected slots:
    void parentCursorChanged(int oldPos, int newPos);
    void popupClicked(QModelIndex index);
    void parentTextEdited(QString text);
    void parentTextEdited();
    void parentEditTextSetted(QString text, bool isChineseChar);
    void popupEnsurePolished();
    void updateIntersectedWidgets(const QWidget *container, QRect originalRect);
    void popupSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void SetAutoCompletion();

private:
    bool FiltraTasto(QKeyEvent *event);
    void SelezionaRiga(int riga);
    int AltezzaPopup() const;
    void ImpostaLarghezza();

    QPointer<KorLineEdit> m_lineEdit;
    QPointer<KorTableView> m_popup;
    SmartListModel *m_model = nullptr;
    FormatoTesto m_request;
    KorAction *m_application = nullptr;
    int m_mode = 0;
    QString m_typed;
    bool m_severalValues = false;
    bool m_wholeKey = false;
    QChar m_separator;
    QStringList m_parts;
    int m_currentPart = -1;
    bool m_autoCompletion = true;
    // Set while the completer changes the field itself: its edits and caret moves are not the user's.
    bool m_ownChange = false;
    bool m_followCursor = false;
    QMetaObject::Connection m_editDataConnection;
};
