#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A reader of one location protocol ("data:", "documents:" ...) for a FileProvider.
class IProtocolProvider : public QObject
{
    Q_OBJECT

public:
    explicit IProtocolProvider(QObject *parent = nullptr);
    ~IProtocolProvider() override;

    virtual QString GetErrorString() = 0;
    // rest: the location after the protocol name and its colon.
    virtual bool ReadData(const QString &rest, QByteArray &bytes) = 0;
    virtual QString ToLocalFile(const QString &rest) = 0;
};
