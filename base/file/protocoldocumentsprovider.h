#pragma once

#include "base/file/iprotocolprovider.h"

class KorCartella;

// Reads "documents:" locations: the attachment of the row of the document's table Documents
// whose RowId is the rest. Holds one use of the attached document.
class ProtocolDocumentsProvider : public IProtocolProvider
{
    Q_OBJECT

public:
    explicit ProtocolDocumentsProvider(QObject *parent = nullptr);
    ~ProtocolDocumentsProvider() override;

    // Gives back the use of the previous document and takes one of the new one; null detaches.
    void SetDocument(KorCartella *cartella);
    KorCartella *GetDocument() const { return m_cartella; }

    QString GetErrorString() override { return m_errore; }
    bool ReadData(const QString &rest, QByteArray &bytes) override;
    QString ToLocalFile(const QString &rest) override;

private:
    KorCartella *m_cartella = nullptr;
    QString m_errore;
};
