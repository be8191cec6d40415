/*
 * Gives scripts guarded access to local text files. A dialog function merely returns a path; the
 * caller has to pass it to allowRead or allowWrite of a LocalFileAccessManager before Leggi or
 * Scrivi will accept it. Grants and checks both go through Canonico, so they compare the same key
 * however the path is spelled. Failures are reported through a translated or system message in
 * errore, not by exceptions.
 */
#include "korapp/filtri/scriptlocalfilecore.h"

#include "base/file/ifileprovider.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextCodec>
#include <QThread>

namespace ScriptObjects {

// Tries three forms in turn. QFileInfo gives an empty canonical path for a file that does not
// exist, so the folder is resolved instead and the name put back: "/tmp/a/../new.txt" gives
// "/tmp/new.txt" while new.txt is still missing. When the folder is missing too, the absolute path
// is just cleaned as text and links stay unresolved.
QString LocalFileAccessManager::Canonico(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonico = info.canonicalFilePath();
    if (!canonico.isEmpty())
        return canonico;
    const QString cartella = QDir(info.absolutePath()).canonicalPath();
    if (cartella.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(cartella).filePath(info.fileName());
}

// The path is resolved again at every check, so what counts is where it leads now, not where it
// led when it was granted. Read and write grants are separate sets: a file granted for writing
// cannot be read back without its own grant.
bool LocalFileAccessManager::canRead(const QString &path) const
{
    return !path.isEmpty() && m_lettura.contains(Canonico(path));
}

bool LocalFileAccessManager::canWrite(const QString &path) const
{
    return !path.isEmpty() && m_scrittura.contains(Canonico(path));
}

// With allow false the grant is withdrawn. The set holds a path once however often it is granted,
// so one withdrawal is enough, and withdrawing a path that was not granted changes nothing.
void LocalFileAccessManager::allowRead(const QString &path, bool allow)
{
    if (path.isEmpty())
        return;
    if (allow)
        m_lettura.insert(Canonico(path));
    else
        m_lettura.remove(Canonico(path));
}

// The file may not exist yet when it is granted. Its key is then built from the folder, and it
// stays the same once Scrivi has created the file, so later writes still match.
void LocalFileAccessManager::allowWrite(const QString &path, bool allow)
{
    if (path.isEmpty())
        return;
    if (allow)
        m_scrittura.insert(Canonico(path));
    else
        m_scrittura.remove(Canonico(path));
}

} // namespace ScriptObjects

namespace {

// Lower case and without the dot. Both the check in Scrivi and the list shown in its error message
// come from here, so a new entry takes effect in both.
const char *const kEstensioni[] = {"txt", "csv", "html", "pdf", "xml", "json"};

// An unknown name does not fail: it falls back to UTF-8 and then to the codec of the locale, so
// null is left for the case where none of them exists. The codecs belong to Qt and must not be
// deleted.
QTextCodec *Codec(const QString &nome)
{
    QTextCodec *codec = nullptr;
    if (!nome.isEmpty())
        codec = QTextCodec::codecForName(nome.toLatin1());
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    if (!codec)
        codec = QTextCodec::codecForLocale();
    return codec;
}

bool SuThreadGui()
{
    // The application object lives in the GUI thread. Testing it first keeps the second half from
    // dereferencing null when there is no application.
    return QCoreApplication::instance()
           && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

QString ScriptLocalFileCore::EstensioniSicure()
{
    QStringList estensioni;
    for (const char *estensione : kEstensioni)
        estensioni.append(QString::fromLatin1(estensione));
    return estensioni.join(QLatin1Char(','));
}

QString ScriptLocalFileCore::RisolviPercorso(const QSharedPointer<IFileProvider> &provider,
                                             const QString &path)
{
    QString locale;
    if (provider)
        locale = provider->ToLocalFile(path, QStringLiteral("file:document"));
    if (locale.isEmpty()) {
        const QDir documenti(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // A relative "dati.csv" lands in the documents folder, while a path that is already
        // absolute comes back unchanged. Neither existence nor permission is checked here.
        locale = documenti.absoluteFilePath(path);
    }
    return locale;
}

QString ScriptLocalFileCore::ChiediApertura(const QString &caption,
                                            const QString &path,
                                            const QString &filter)
{
    // Dialogs have to run in the GUI thread. The caller gets the same empty text as for a
    // cancelled dialog and cannot tell the two apart.
    if (!SuThreadGui())
        return QString();
    return ToolMgr::GetDialoghi()->getOpenFileName(caption, path, filter);
}

QString ScriptLocalFileCore::ChiediSalvataggio(const QString &caption,
                                               const QString &path,
                                               const QString &filter)
{
    if (!SuThreadGui())
        return QString();
    return ToolMgr::GetDialoghi()->getSaveFileName(caption, path, filter);
}

// An empty file also gives an empty text, so callers must look at errore, which is cleared first,
// to tell success from failure.
QString ScriptLocalFileCore::Leggi(const ScriptObjects::LocalFileAccessManager *manager,
                                   const QString &fileName,
                                   const QString &codecName,
                                   const char *contesto,
                                   QString &errore)
{
    errore.clear();
    if (!manager || !manager->canRead(fileName)) {
        errore = QCoreApplication::translate(contesto, "not allowed to read file");
        return QString();
    }
    if (fileName.isEmpty()) {
        errore = QCoreApplication::translate(contesto, "file name can't be empty");
        return QString();
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = file.errorString();
        return QString();
    }
    const QByteArray dati = file.readAll();
    // readAll has no failure result of its own: after a read error it just returns what it got, so
    // the error state has to be asked for separately.
    if (file.error() != QFileDevice::NoError) {
        errore = file.errorString();
        return QString();
    }
    QTextCodec *codec = Codec(codecName);
    if (!codec) {
        errore = QCoreApplication::translate(contesto, "unable to get text codec");
        return QString();
    }
    return codec->toUnicode(dati);
}

// The checks run from permission to extension, codec and encoding, and the disk is touched last,
// so a refusal at any of them leaves the file unchanged. The text in testoEstensione opens the
// message about a wrong extension and is translated in the same context as the others.
bool ScriptLocalFileCore::Scrivi(const ScriptObjects::LocalFileAccessManager *manager,
                                 const QString &fileName,
                                 const QString &codecName,
                                 const QString &data,
                                 bool append,
                                 const char *contesto,
                                 const char *testoEstensione,
                                 QString &errore)
{
    errore.clear();
    if (!manager || !manager->canWrite(fileName)) {
        errore = QCoreApplication::translate(contesto, "not allowed to write file");
        return false;
    }
    if (fileName.isEmpty()) {
        errore = QCoreApplication::translate(contesto, "file name can't be empty");
        return false;
    }
    // The suffix is what follows the last dot: "dati.old.csv" gives "csv" and passes, "dati" gives
    // an empty suffix and is refused. The comparison is case sensitive.
    const QString suffisso = QFileInfo(fileName).suffix();
    bool sicura = false;
    for (const char *estensione : kEstensioni)
        sicura = sicura || suffisso == QLatin1String(estensione);
    if (!sicura) {
        errore = QCoreApplication::translate(contesto, testoEstensione) + QStringLiteral(", ")
                 + QCoreApplication::translate(contesto, "secure file extentions are '%1'")
                       .arg(EstensioniSicure());
        return false;
    }
    QTextCodec *codec = Codec(codecName);
    if (!codec) {
        errore = QCoreApplication::translate(contesto, "unable to get text codec");
        return false;
    }
    // Encoded before the file is touched: a text the codec cannot hold
    // leaves the file as it was.
    // As QTextCodec::fromUnicode: no byte-order mark in UTF-8 (106), the
    // codec's own header in the others.
    constexpr int kMibUtf8 = 106;
    QTextCodec::ConverterState stato(codec->mibEnum() == kMibUtf8 ? QTextCodec::IgnoreHeader
                                                                  : QTextCodec::DefaultConversion);
    const QByteArray byte = codec->fromUnicode(data.constData(), data.size(), &stato);
    // The converter state counts the characters that were replaced during encoding. A "€" written
    // with ISO-8859-1 makes the count 1 and the write is refused.
    if (stato.invalidChars > 0) {
        errore = QCoreApplication::translate(contesto,
                                             "the text codec '%1' cannot encode every character")
                     .arg(QString::fromLatin1(codec->name()));
        return false;
    }
    // Appending works on the file itself, so it does not have the all-or-nothing behaviour of the
    // replacement below.
    if (append) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            errore = file.errorString();
            return false;
        }
        if (file.write(byte) < 0) {
            errore = file.errorString();
            return false;
        }
        return true;
    }
    // QSaveFile writes to a temporary file and puts it in place of the target in commit(). Leaving
    // the function before that discards the temporary file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        errore = file.errorString();
        return false;
    }
    if (file.write(byte) < 0) {
        errore = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Errors held back by buffering show up here, so success may be reported after this call and
    // not before.
    if (!file.commit()) {
        errore = file.errorString();
        return false;
    }
    return true;
}
