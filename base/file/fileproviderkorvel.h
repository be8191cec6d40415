#pragma once

#include "base/file/fileprovider.h"

class KorCartella;
class ProtocolDocumentsProvider;

// The program's provider: default host "script", the program folder allowed, the
// "documents:" attachments of the attached document, and the host "document" for its folder.
class FileProviderKorvel : public FileProvider
{
    Q_OBJECT

public:
    explicit FileProviderKorvel(QObject *parent = nullptr);
    ~FileProviderKorvel() override;

    void SetScriptPath(const QString &directory);
    void SetDocumentPath(const QString &path);
    // Moves the "documents:" reader (and the use it holds) and the "document" host to the
    // document; null detaches both.
    void SetDocument(KorCartella *cartella);
    KorCartella *GetDocument() const;

private:
    ProtocolDocumentsProvider *m_documenti;
};
