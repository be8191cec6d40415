#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <memory>

class NetworkReplyMapper;
class QTemporaryDir;

// Refreshes one extension folder from a portal catalogue: an RSS 2.0 feed
// whose items name a file ("link"), the name to store it under ("guid") and
// the file's SHA-256 in hex ("sha256"). The files download in parallel into a
// staging folder beside the target; at the end of the run one question lists
// the new and changed files, and only Yes moves them into the folder.
class AddOnsUpdater : public QObject
{
    Q_OBJECT

public:
    // Result codes of GetError.
    enum {
        RESULT_OK = 0,
        RESULT_LIST_FAILED = 1,
        RESULT_LIST_NOT_FOUND = 2,
        RESULT_ITEM_FAILED = 3,
        RESULT_ITEM_NOT_WRITTEN = 4,
        RESULT_STOPPED = 5
    };

    explicit AddOnsUpdater(const QUrl &listUrl);
    ~AddOnsUpdater() override;

    void SetDir(const QString &folder);
    QDir GetDir() const { return m_folder; }
    // Runs once: only from the idle state.
    void Start();
    // Final: outstanding downloads are released and nothing more is stored.
    void Stop();
    int GetError() const { return m_result; }
    // Stages one verified file under its cleaned name; a file equal to the one
    // in place is left alone. False when the name cleans to nothing or the
    // file cannot be written.
    virtual bool SaveItem(const QString &name, const QByteArray &data);

signals:
    void finished();
    void progressChanged(int value);

public slots:
    void listDownloaded(NetworkReplyMapper *mapper);
    void itemDownloaded(NetworkReplyMapper *mapper);

private:
    enum { STATE_IDLE = 0, STATE_LIST = 1, STATE_ITEMS = 2, STATE_FINISHED = 3, STATE_STOPPED = 4 };

    void Termina();
    void InstallaFileNuovi();
    bool PreparaStaging();

    QUrl m_listUrl;
    QDir m_folder;
    int m_state = STATE_IDLE;
    int m_result = RESULT_OK;
    int m_total = 0;
    int m_pending = 0;
    QSet<NetworkReplyMapper *> m_mappers;
    QHash<NetworkReplyMapper *, QByteArray> m_checksums;
    std::unique_ptr<QTemporaryDir> m_staging;
    QStringList m_staged;
};
