#pragma once

#include <QHash>
#include <QListWidget>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>

class KorCartella;
class KorDataUnit;
class MsgMgr;
class QAction;
class QTimer;

// Draws a message entry as usual and, when the message has a help page, the
// help icon just right of its text; a left press on that icon opens the page.
class MessageItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MessageItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the help icon of the entry is drawn and clicked.
    QRect RettangoloIcona(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    QPixmap m_icona; // 12 by 12
};

// The message pane: the entries of the program's message list, optionally
// only those of one document, each leading to its cell. Follows the list
// while no long operation runs and the list is not in test mode.
class WdgMessageList : public QListWidget
{
    Q_OBJECT

public:
    // The entry's message id (qulonglong) and help topic.
    static constexpr int RuoloId = Qt::UserRole;
    static constexpr int RuoloHelp = Qt::UserRole + 1;
    static constexpr int kRitardoConteggioMs = 250;

    // Follows the message list and the progress tool that exist now.
    explicit WdgMessageList(QWidget *parent = nullptr);

    KorCartella *GetFiltroCartella() const;
    bool IsBloccato() const { return m_bloccato; }
    // The help icon's square of the entry in viewport coordinates, whether
    // the entry has help or not; empty for a row that does not exist.
    QRect RettangoloHelp(int riga) const;

    QAction *GetActionGoToRow() const { return m_actGoToRow; }
    QAction *GetActionOpenHelp() const { return m_actOpenHelp; }
    QAction *GetActionRicontrolla() const { return m_actRicontrolla; }
    QAction *GetActionCopy() const { return m_actCopy; }
    QAction *GetActionClear() const { return m_actClear; }

signals:
    // The number of entries may have changed; once, 250 ms after the last change.
    void messageCountChanged();

public slots:
    void aggiorna();
    void bloccaAggiornamenti();
    void riprendiAggiornamenti();
    void setFiltroCartella(KorCartella *bc);
    // False (with a beep) without a current entry that has a help page.
    bool openHelp();

protected slots:
    void addMessage(qulonglong msgId);
    void copyMessages();
    void deleteMessage(qulonglong msgId);
    void clearClicked();
    void goToRowClicked();
    void ricontrollaClicked();
    void itemDoubleClicked(QListWidgetItem *item);
    void itemSelectionChanged();
    void testModeChanged(bool testModeOn);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Collega();
    void Scollega();
    void AggiornaAzioni();
    void Aggiungi(qulonglong msgId);

    QPointer<MsgMgr> m_msgMgr;
    QPointer<KorCartella> m_filtro;
    // The current row of each document when it stopped being the filter.
    QHash<const KorCartella *, int> m_righe;
    QSet<const KorCartella *> m_osservate; // whose closing clears their row
    QTimer *m_timerConteggio = nullptr;
    bool m_bloccato = false;
    qulonglong m_ultimoId = 0; // the newest message id listed or passed over
    QList<QMetaObject::Connection> m_connessioni;

    QAction *m_actGoToRow = nullptr;
    QAction *m_actOpenHelp = nullptr;
    QAction *m_actRicontrolla = nullptr;
    QAction *m_actCopy = nullptr;
    QAction *m_actClear = nullptr;
};

namespace PannelliMessaggi {
// Goes to the document window of the document, at the table, row and field
// when the table still belongs to an open document; nothing for a closed document.
void VaiACella(KorCartella *cartella, KorDataUnit *tabella, int riga, int ncd);
// The display texts of the list's selected entries, each ended by a line break.
QString TestoSelezione(const QListWidget *lista);
} // namespace PannelliMessaggi
