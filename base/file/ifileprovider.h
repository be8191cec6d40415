#pragma once

#include <QObject>
#include <QString>

class QIODevice;

// Turns a location (a URL such as "file:", "data:" or "documents:", or a relative path) into the
// bytes behind it, and decides which local files may be read at all.
class IFileProvider : public QObject
{
    Q_OBJECT

public:
    explicit IFileProvider(QObject *parent = nullptr);
    ~IFileProvider() override;

    // The message of the last failed call.
    virtual QString GetErrorString() = 0;
    // An unopened device over the location's bytes, child of the provider (the caller may delete
    // it); null with the error text set.
    virtual QIODevice *GetDevice(const QString &location) = 0;
    // The local path of the location, or an empty text.
    virtual QString ToLocalFile(const QString &location, const QString &baseLocation) = 0;
};
