#pragma once

#include <QSet>
#include <QSharedPointer>
#include <QString>

class IFileProvider;

namespace ScriptObjects {

// The files a script run may read and write: the paths its file dialogs
// returned. Paths are kept and compared by their canonical form, so a link
// put in place of a granted file later does not lead elsewhere.
class LocalFileAccessManager
{
public:
    bool canRead(const QString &path) const;
    bool canWrite(const QString &path) const;
    bool canAccess(const QString &path) const { return canRead(path) || canWrite(path); }
    // An empty path is ignored.
    void allowRead(const QString &path, bool allow);
    void allowWrite(const QString &path, bool allow);

    // The path with links and "." or ".." resolved; a file that does not
    // exist yet takes the canonical form of its folder.
    static QString Canonico(const QString &path);

private:
    QSet<QString> m_lettura;
    QSet<QString> m_scrittura;
};

} // namespace ScriptObjects

// What both engines' IO and LocalFile objects share: resolving a script's
// path, the file dialogs that grant access, and the guarded read and write.
class ScriptLocalFileCore
{
public:
    // The provider's local file for the path against the script's document;
    // without a provider, or when it gives none, the path made absolute
    // against the user's documents folder.
    static QString RisolviPercorso(const QSharedPointer<IFileProvider> &provider,
                                   const QString &path);

    // The file dialogs of the answerer; empty when cancelled, or at once off
    // the GUI thread.
    static QString
    ChiediApertura(const QString &caption, const QString &path, const QString &filter);
    static QString
    ChiediSalvataggio(const QString &caption, const QString &path, const QString &filter);

    // The file's text, or an empty text with the message in errore. The
    // messages are translated in the context given.
    static QString Leggi(const ScriptObjects::LocalFileAccessManager *manager,
                         const QString &fileName,
                         const QString &codecName,
                         const char *contesto,
                         QString &errore);
    // Writes the text; without append the file is replaced as a whole only
    // when everything was written (the old content stays otherwise). A
    // character the codec cannot encode fails, naming the codec.
    static bool Scrivi(const ScriptObjects::LocalFileAccessManager *manager,
                       const QString &fileName,
                       const QString &codecName,
                       const QString &data,
                       bool append,
                       const char *contesto,
                       const char *testoEstensione,
                       QString &errore);

    // The secure extensions joined by ",".
    static QString EstensioniSicure();
};
