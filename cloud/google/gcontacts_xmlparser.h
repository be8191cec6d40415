#pragma once

#include "base/table/rigalist.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class KDTabDati;
class QDomElement;

// The synchronisation state of one address book and the XML work of the
// contacts synchronisation: the groups and contacts feeds read into the
// groups and contacts tables, the local changes collected for sending, the
// batch feeds and their replies, and the contacts registered at Google, kept
// in the document's settings.
class GContacts_XmlParser : public QObject
{
    Q_OBJECT

public:
    GContacts_XmlParser(KDTabDati *contatti, KDTabDati *gruppi, const QString &account);

    void Reset();
    void SetLastUpdate(const QString &testo) { lastUpdate = testo; }
    QString LastUpdate() const { return lastUpdate; }
    QString Account() const { return account; }
    int TotalResults() const { return totalResults; }
    const QHash<QString, QString> &RegisteredIds() const { return registeredIds; }

    void ReadGroupsFeed(const QString &testo);
    void ReadContactsFeed(const QString &testo);
    // Marked copies of the rows to send: secondary field 100 "1" selected,
    // 101 the operation, the batch index in the position. Table rows carry
    // their own row id as batch index, so a reply finds its row whatever
    // happened to the table meanwhile; locally deleted contacts carry their
    // index among the deleted ones.
    RigaList CollectChanges();
    void Unregister(const QString &id);
    void SaveRegisteredIds();

    QStringList BuildGroupFeeds(const RigaList &righe) const;
    QStringList BuildContactFeeds(const RigaList &righe) const;
    QStringList BuildGroupDeleteFeeds() const;
    void ReadGroupsBatchReply(const QString &testo);
    void ReadContactsBatchReply(const QString &testo);

    static constexpr const char *SEZIONE = "GOOGLE";
    static constexpr const char *SOTTOSEZIONE = "GCONTACTS";

signals:
    void sigParseError(QString testo, int riga, int colonna);

private:
    void RicostruisciIndice();
    RigaList ContattiCancellati() const;
    void CaricaTutto(const QDomElement &radice);
    void Unisci(const QDomElement &radice);
    bool PrimaDi(const TipoRiga &a, const TipoRiga &b) const;
    void LeggiRegistrati();

    int batchSize = 90;
    int totalResults = 0;
    QString account;
    QString lastUpdate;
    QHash<QString, QString> registeredIds;
    KDTabDati *m_contatti;
    KDTabDati *m_gruppi;
    // Google id to the index of its first row in the contacts table.
    QHash<QString, int> contactsIndex;
};
