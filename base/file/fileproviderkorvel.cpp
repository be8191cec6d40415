#include "base/file/fileproviderkorvel.h"

#include "base/document/korcartella.h"
#include "base/file/protocoldocumentsprovider.h"
#include "base/services/pr2app.h"

#include <QDir>

namespace {

const QLatin1String kScript("script");
const QLatin1String kDocument("document");

} // namespace

FileProviderKorvel::FileProviderKorvel(QObject *parent)
    : FileProvider(parent)
    , m_documenti(new ProtocolDocumentsProvider(this))
{
    SetDefaultHostAlias(kScript);
    AddAllowedPath(Pr2App::GetPath(Pr2App::PATH_PROGRAMMA_DIR));
    RegisterProtocol(QStringLiteral("documents"), m_documenti);
}

FileProviderKorvel::~FileProviderKorvel()
{
    // The reader gives its document back before the provider's members go.
    delete m_documenti;
}

void FileProviderKorvel::SetScriptPath(const QString &directory)
{
    if (directory.isEmpty())
        RemoveHostPath(kScript);
    else
        SetHostPath(kScript, QDir(directory).canonicalPath());
}

void FileProviderKorvel::SetDocumentPath(const QString &path)
{
    if (path.isEmpty())
        RemoveHostPath(kDocument);
    else
        SetHostPath(kDocument, path);
}

void FileProviderKorvel::SetDocument(KorCartella *cartella)
{
    m_documenti->SetDocument(cartella);
    // An unsaved document has no folder of its own: its default folder (all
    // of the user's documents) is no host.
    QString cartellaFile =
        cartella && !cartella->GetNomeFile().isEmpty() ? cartella->GetCartellaFile() : QString();
    if (cartellaFile.endsWith(QLatin1Char('/')))
        cartellaFile.chop(1);
    SetDocumentPath(cartellaFile);
}

KorCartella *FileProviderKorvel::GetDocument() const
{
    return m_documenti->GetDocument();
}
