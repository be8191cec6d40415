#pragma once

#include <QListWidget>
#include <QPointer>

class FindMgr;
class KorCartella;
class QAction;
class QTimer;
struct InfoMessaggio;

// The find pane: the results of "Find all" of the filter document, each
// leading to its cell; "Find again" repeats the last search in the active
// document window.
class WdgFindList : public QListWidget
{
    Q_OBJECT

public:
    // The entry's result id (qulonglong).
    static constexpr int RuoloId = Qt::UserRole;
    static constexpr int kRitardoConteggioMs = 250;

    // Follows the find results that exist now.
    explicit WdgFindList(QWidget *parent = nullptr);

    KorCartella *GetFiltroCartella() const;
    // The one-line text of a result, with the document name when asked.
    static QString TestoRisultato(const InfoMessaggio &risultato, bool conNomeFile);

    QAction *GetActionGoToRow() const { return m_actGoToRow; }
    QAction *GetActionSearchAgain() const { return m_actSearchAgain; }
    QAction *GetActionCopy() const { return m_actCopy; }
    QAction *GetActionClear() const { return m_actClear; }

signals:
    // The number of entries may have changed; once, 250 ms after the last change.
    void messageCountChanged();

public slots:
    // Without a filter document the list stays empty.
    void aggiorna();
    void setFiltroCartella(KorCartella *bc);

protected slots:
    void addMessage(qulonglong msgId);
    void copyMessages();
    void deleteMessage(qulonglong msgId);
    void clearClicked();
    void goToRowClicked();
    void searchAgainClicked();
    void itemDoubleClicked(QListWidgetItem *item);
    void itemSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<FindMgr> m_findMgr;
    QPointer<KorCartella> m_filtro;
    QTimer *m_timerConteggio = nullptr;

    QAction *m_actGoToRow = nullptr;
    QAction *m_actSearchAgain = nullptr;
    QAction *m_actCopy = nullptr;
    QAction *m_actClear = nullptr;
};
