/*
 * Gets script text from two places: a file, through a provider set up for one document, and the
 * built-in template, from the program's resources.
 */
#include "korapp/filtri/leggifilescript.h"

#include "base/document/korcartella.h"
#include "base/file/fileproviderkorvel.h"
#include "base/services/pr2app.h"

#include <QFile>
#include <QIODevice>
#include <QTextCodec>
#include <QTextStream>

#include <memory>

bool LeggiFileScript(const KorCartella *cartella, const QString &nomeFile, QString &testo)
{
    testo.clear();
    FileProviderKorvel provider;
    // The document is set first, since the next call asks the provider for that document's folder.
    provider.SetDocument(const_cast<KorCartella *>(cartella));
    // A document's scripts name their files relative to its folder.
    provider.SetScriptPath(provider.GetHostPath(QStringLiteral("document")));
    provider.AddAllowedPath(Pr2App::GetPath(Pr2App::PATH_APPS_UTENTE));
    std::unique_ptr<QIODevice> device(provider.GetDevice(nomeFile));
    if (!device || !device->open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = device->readAll();
    // A file starting with the bytes FF FE 41 00 is read as UTF-16 and gives "A". An empty file
    // that opens gives an empty text and still true.
    testo = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
    return true;
}

QString LeggiScriptTemplate()
{
    QFile file(QStringLiteral(":/korvel/korapp/scripts/scripttemplate.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    return stream.readAll();
}
