#pragma once

#include "base/file/iprotocolprovider.h"

// Reads "data:" locations: an optional media type, an optional ";base64", a comma and the data.
class ProtocolDataProvider : public IProtocolProvider
{
    Q_OBJECT

public:
    explicit ProtocolDataProvider(QObject *parent = nullptr);

    QString GetErrorString() override { return m_errore; }
    bool ReadData(const QString &rest, QByteArray &bytes) override;
    QString ToLocalFile(const QString &rest) override;

private:
    QString m_errore;
};
