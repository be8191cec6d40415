#include "base/portal/addonsupdater.h"

#include "base/services/idialoghi.h"
#include "base/portal/korvelportal.h"
#include "base/portal/networkreplymapper.h"
#include "base/services/toolmgr.h"
#include "system/textdef.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The address without its query, which carries the workplace reference.
QString IndirizzoPerLog(const NetworkReplyMapper *mapper)
{
    return QUrl(mapper->GetUrlText()).toString(QUrl::RemoveQuery);
}

QString NomeErrore(int codice)
{
    const char *nome = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(codice);
    return nome ? QString::fromLatin1(nome) : QString::number(codice);
}

// The guid without path separators and "..", so it cannot leave the folder.
QString NomePulito(const QString &name)
{
    QString nome = name;
    nome.remove(QLatin1Char('/'));
    nome.remove(QLatin1Char('\\'));
    nome.remove(QStringLiteral(".."));
    return nome;
}

bool ChecksumValido(const QByteArray &dati, const QByteArray &atteso)
{
    const QByteArray calcolato = QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
    return !atteso.isEmpty() && calcolato == atteso.trimmed().toLower();
}

} // namespace

AddOnsUpdater::AddOnsUpdater(const QUrl &listUrl)
    : QObject(nullptr)
    , m_listUrl(listUrl)
    , m_folder(QString())
{}

AddOnsUpdater::~AddOnsUpdater()
{
    Stop();
}

void AddOnsUpdater::SetDir(const QString &folder)
{
    m_folder = QDir(folder);
}

void AddOnsUpdater::Start()
{
    if (m_state != STATE_IDLE)
        return;
    m_result = RESULT_OK;
    m_state = STATE_LIST;
    m_pending = 0;
    QNetworkReply *reply = KorvelPortal::Instance()->get(m_listUrl);
    if (reply == nullptr) {
        // Not a portal address: the run ends as a failed catalogue download.
        QTimer::singleShot(0, this, [this] { listDownloaded(nullptr); });
        return;
    }
    auto *mapper = new NetworkReplyMapper(reply, this);
    connect(mapper,
            QOverload<NetworkReplyMapper *>::of(&NetworkReplyMapper::finished),
            this,
            &AddOnsUpdater::listDownloaded);
    m_mappers.insert(mapper);
}

void AddOnsUpdater::listDownloaded(NetworkReplyMapper *mapper)
{
    if (m_state == STATE_STOPPED)
        return;
    if (mapper == nullptr) {
        m_state = STATE_FINISHED;
        m_result = RESULT_LIST_FAILED;
        emit finished();
        return;
    }
    m_mappers.remove(mapper);
    mapper->deleteLater();
    if (mapper->GetError() != 0) {
        qDebug().noquote() << "Error downloading application list:" << IndirizzoPerLog(mapper)
                           << ", error: " << NomeErrore(mapper->GetError());
        m_state = STATE_FINISHED;
        m_result = mapper->GetError() == QNetworkReply::ContentNotFoundError ? RESULT_LIST_NOT_FOUND
                                                                             : RESULT_LIST_FAILED;
        emit finished();
        return;
    }
    emit progressChanged(10);
    if (m_state == STATE_STOPPED)
        return;
    m_state = STATE_ITEMS;

    QDomDocument documento(QStringLiteral("xmldata"));
    if (documento.setContent(mapper->ReadAll())) {
        const QDomElement rss = documento.documentElement();
        if (rss.tagName() == QLatin1String("rss")) {
            const QDomElement channel = rss.firstChildElement(QStringLiteral("channel"));
            for (QDomElement item = channel.firstChildElement(QStringLiteral("item"));
                 !item.isNull();
                 item = item.nextSiblingElement(QStringLiteral("item"))) {
                const QString link = item.firstChildElement(QStringLiteral("link")).text();
                const QString guid = item.firstChildElement(QStringLiteral("guid")).text();
                const QByteArray sha256 =
                    item.firstChildElement(QStringLiteral("sha256")).text().trimmed().toLatin1();
                if (sha256.isEmpty()) {
                    qDebug().noquote() << "KOR_DEBUG : catalogue item without checksum:"
                                       << QUrl(link).toString(QUrl::RemoveQuery);
                    m_result = RESULT_ITEM_NOT_WRITTEN;
                    continue;
                }
                QNetworkReply *reply = KorvelPortal::Instance()->get(QUrl(link));
                if (reply == nullptr) {
                    qDebug().noquote() << "KOR_DEBUG : catalogue item not on the portal:"
                                       << QUrl(link).toString(QUrl::RemoveQuery);
                    m_result = RESULT_ITEM_FAILED;
                    continue;
                }
                ++m_pending;
                auto *itemMapper = new NetworkReplyMapper(reply, guid, this);
                connect(itemMapper,
                        QOverload<NetworkReplyMapper *>::of(&NetworkReplyMapper::finished),
                        this,
                        &AddOnsUpdater::itemDownloaded);
                m_mappers.insert(itemMapper);
                m_checksums.insert(itemMapper, sha256);
            }
        }
    }
    m_total = m_pending;
    if (m_pending == 0)
        Termina();
}

void AddOnsUpdater::itemDownloaded(NetworkReplyMapper *mapper)
{
    --m_pending;
    if (m_state == STATE_STOPPED)
        return;
    if (mapper != nullptr) {
        m_mappers.remove(mapper);
        const QByteArray atteso = m_checksums.take(mapper);
        if (mapper->GetError() != 0) {
            qDebug().noquote() << "Error downloading application:" << IndirizzoPerLog(mapper)
                               << ", error: " << NomeErrore(mapper->GetError());
            m_result = RESULT_ITEM_FAILED;
        } else {
            const QByteArray dati = mapper->ReadAll();
            if (!ChecksumValido(dati, atteso)) {
                qDebug().noquote() << "KOR_DEBUG : checksum mismatch:" << IndirizzoPerLog(mapper);
                m_result = RESULT_ITEM_NOT_WRITTEN;
            } else if (!SaveItem(mapper->GetName(), dati)) {
                m_result = RESULT_ITEM_NOT_WRITTEN;
            }
        }
        mapper->deleteLater();
    }
    if (m_total > 0)
        emit progressChanged((m_total - m_pending) * 90 / m_total + 10);
    if (m_state == STATE_STOPPED)
        return;
    if (m_pending == 0)
        Termina();
}

bool AddOnsUpdater::PreparaStaging()
{
    if (m_staging && m_staging->isValid())
        return true;
    // Beside the target folder, so the extension system never reads it and the
    // final move is a rename on the same file system.
    m_staging =
        std::make_unique<QTemporaryDir>(m_folder.absolutePath() + QStringLiteral(".update-XXXXXX"));
    if (!m_staging->isValid()) {
        qDebug().noquote() << "KOR_DEBUG : no staging folder:" << m_staging->errorString();
        m_staging.reset();
        return false;
    }
    return true;
}

bool AddOnsUpdater::SaveItem(const QString &name, const QByteArray &data)
{
    const QString nome = NomePulito(name);
    if (nome.isEmpty() || nome == QLatin1String(".")) {
        qDebug().noquote() << "KOR_DEBUG : unusable file name:" << name;
        return false;
    }
    const QFileInfo presente(m_folder.filePath(nome));
    if (presente.isFile() && !presente.isSymLink()) {
        QFile file(presente.filePath());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == data)
            return true;
    }
    if (!PreparaStaging())
        return false;
    QSaveFile file(m_staging->filePath(nome));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) == -1 || !file.commit()) {
        qDebug().noquote() << "KOR_DEBUG :" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!m_staged.contains(nome))
        m_staged.append(nome);
    return true;
}

void AddOnsUpdater::InstallaFileNuovi()
{
    if (m_staged.isEmpty())
        return;
    TextDef domanda;
    domanda.SetContext("AddOnsUpdater");
    domanda.SetSource(QT_TRANSLATE_NOOP(
        "AddOnsUpdater", "New or changed extension files were downloaded:\n%1\nInstall them?"));
    domanda.SetKey("ADDONS_INSTALL");
    domanda.Arg(m_staged.join(QLatin1Char('\n')));
    if (ToolMgr::GetDialoghi()->questionYesNoCancelMsg(domanda) == QMessageBox::Yes) {
        m_folder.mkpath(QStringLiteral("."));
        for (const QString &nome : qAsConst(m_staged)) {
            const QString destinazione = m_folder.filePath(nome);
            const QFileInfo presente(destinazione);
            // A link in place is replaced, never written through.
            if (presente.exists() || presente.isSymLink())
                QFile::remove(destinazione);
            if (!QFile::rename(m_staging->filePath(nome), destinazione)) {
                qDebug().noquote() << "KOR_DEBUG : cannot install" << destinazione;
                m_result = RESULT_ITEM_NOT_WRITTEN;
            }
        }
    }
    m_staged.clear();
    m_staging.reset();
}

void AddOnsUpdater::Termina()
{
    m_state = STATE_FINISHED;
    InstallaFileNuovi();
    emit finished();
}

void AddOnsUpdater::Stop()
{
    m_state = STATE_STOPPED;
    m_result = RESULT_STOPPED;
    for (NetworkReplyMapper *mapper : qAsConst(m_mappers))
        mapper->deleteLater();
    m_mappers.clear();
    m_checksums.clear();
    m_staged.clear();
    m_staging.reset();
}
