#pragma once

#include <QTextEdit>

#include <atomic>

class QAction;
class QTimer;

// The debug output pane: the lines that the program and Qt write through
// qDebug, qInfo, qWarning, qCritical and qFatal, filtered by a level. While
// it exists it is Qt's message handler and hands every message on to the
// handler it replaced. Messages of other threads reach it in order through
// the GUI thread's event loop.
class WdgOutput : public QTextEdit
{
    Q_OBJECT

public:
    enum Livello { LivelloWarnings = 0, LivelloDebug = 1, LivelloInfo = 2 };
    static constexpr int kRitardoConteggioMs = 250;

    explicit WdgOutput(QWidget *parent = nullptr);
    ~WdgOutput() override;

    // Lines shown since the last clear.
    int messagesCount() const { return m_messaggi; }
    // Warnings, criticals and fatals received since the last clear, empty ones too.
    int warningsCount() const { return m_avvisi; }
    Livello GetLivello() const { return Livello(m_livello.load()); }

    QAction *GetActionCopy() const { return m_actCopy; }
    QAction *GetActionSelectAll() const { return m_actSelectAll; }
    QAction *GetActionClear() const { return m_actClear; }
    QAction *GetActionLevelWarnings() const { return m_actWarnings; }
    QAction *GetActionLevelDebug() const { return m_actDebug; }
    QAction *GetActionLevelInfo() const { return m_actInfo; }

signals:
    void messageCountChanged(int messagesCount);

public slots:
    void notifyMessageCountChanged();

protected slots:
    void clearClicked();
    void levelWarningClicked();
    void levelDebugClicked();
    void levelInfoClicked();

private:
    static void Gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo);
    // Decides in the emitting thread, shows in the GUI thread.
    void Ricevi(QtMsgType tipo, const QString &testo);
    void Mostra(const QString &riga, bool avviso);

    QtMessageHandler m_precedente = nullptr;
    WdgOutput *m_panePrecedente = nullptr; // the pane m_precedente stands for, if any
    int m_inCoda = 0; // lines handed to the GUI thread and not shown yet; under the handler's lock
    std::atomic<int> m_livello{LivelloWarnings};
    int m_messaggi = 0;
    int m_avvisi = 0;
    QTimer *m_timerConteggio = nullptr;

    QAction *m_actCopy = nullptr;
    QAction *m_actSelectAll = nullptr;
    QAction *m_actClear = nullptr;
    QAction *m_actWarnings = nullptr;
    QAction *m_actDebug = nullptr;
    QAction *m_actInfo = nullptr;
};
