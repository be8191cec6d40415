#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class FileProviderKorvel;
class KorCartella;
class QIODevice;

// Self-test of the scripts' file provider: script and document folders, data
// and documents locations, absolute paths inside allowed folders only.
class TestFileProvider : public QObject
{
    Q_OBJECT

private:
    KorCartella *bc1 = nullptr;
    FileProviderKorvel *fileProvider1 = nullptr;
    QString baseTestDir;

    QString ReadText(QIODevice *device) const;
    QByteArray ReadBytes(QIODevice *device) const;

private slots:
    void init();
    void cleanup();
    void testGetDeviceRelativeToScript();
    void testGetDeviceRelativeToDocument();
    void testGetDeviceFromData();
    void testGetDeviceFromDocuments();
    void testGetDeviceAbsolutePath();
    void testToLocaleFile();
    void testGetDeviceOutsideFolders();
};
