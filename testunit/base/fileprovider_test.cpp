/*
 * Asks a file provider for devices at many kinds of location and compares what they read. init
 * opens the test document and builds a provider with that document and a script folder before each
 * test function, and cleanup releases both afterwards, so a path allowed by one test does not
 * reach the next. Several tests are tables of a location and its expected text, run by
 * VERIFICA_CASI; a null text stands for a location that must give no device. Devices belong to the
 * caller, who holds them in a unique_ptr.
 */
#include "testunit/base/fileprovider_test.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/fileproviderkorvel.h"
#include "base/services/toolmgr.h"
#include "testunit/testsuite.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

namespace {

// The case tables are written in UTF-8, so accented names need this conversion and not fromLatin1,
// which would turn é into two characters.
QString uText(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Appended directly to baseTestDir, which is therefore expected to end with a slash.
const char *const kCartella = "unittest/base/fileprovider/";

// One row of a case table. An empty expected text would ask for a device with no content, so a
// missing device has to be null instead.
struct Caso
{
    const char *location; // UTF-8
    const char *atteso;   // null: no device
};

} // namespace

QString TestFileProvider::ReadText(QIODevice *device) const
{
    return QString::fromUtf8(ReadBytes(device));
}

// Returns the whole content from the start and opens the device if needed. No device, a failed
// open and an unreadable device all give an empty array, the same as an empty file; callers check
// the device first where the difference matters.
QByteArray TestFileProvider::ReadBytes(QIODevice *device) const
{
    if (!device)
        return QByteArray();
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly))
        return QByteArray();
    if (!device->isReadable())
        return QByteArray();
    // A device may arrive open and already read from; without this, readAll would return just the
    // rest.
    device->seek(0);
    return device->readAll();
}

void TestFileProvider::init()
{
    baseTestDir = TestSuite::UnitTest()->GetTestDir();
    const QString cartella = baseTestDir + QLatin1String(kCartella);
    bc1 = ToolMgr::GetCartMgr()->LeggiDaFile(
        cartella + QStringLiteral("document/test_fileprovider.ac2"), QString(), false);
    QVERIFY(bc1);
    fileProvider1 = new FileProviderKorvel;
    fileProvider1->SetDocument(bc1);
    fileProvider1->SetScriptPath(cartella + QStringLiteral("script"));
}

void TestFileProvider::cleanup()
{
    // Deleting null is allowed, which covers an init that stopped before the provider was made.
    // The provider goes first so that it does not outlive the document it was given.
    delete fileProvider1;
    // If the next init fails before making a provider, cleanup would otherwise delete this one
    // twice.
    fileProvider1 = nullptr;
    if (bc1)
        ToolMgr::GetCartMgr()->RilasciaCartella(bc1, false);
    bc1 = nullptr;
}

// Each location in turn: no device, or a device with that text.
#define VERIFICA_CASI(casi)                                                                        \
    for (const Caso &caso : casi) {                                                                \
        const QString location = uText(caso.location);                                             \
        std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(location));                     \
        if (!caso.atteso) {                                                                        \
            QVERIFY2(!device, qPrintable(location));                                               \
        } else {                                                                                   \
            QVERIFY2(device.get(), qPrintable(location));                                          \
            QCOMPARE(ReadText(device.get()), uText(caso.atteso));                                  \
        }                                                                                          \
    }

void TestFileProvider::testGetDeviceRelativeToScript()
{
    QVERIFY(fileProvider1);
    QVERIFY(bc1);
    // A folder gives no device, nor does a name without its extension. Blanks and accents are
    // written as they are, not percent-encoded. The last two rows repeat earlier ones, so an
    // answer must not depend on what was asked before.
    const Caso casi[] = {
        {"", nullptr},
        {"file:script", nullptr},
        {"file:script/not_found", nullptr},
        {"file:script/test_file_1", nullptr},
        {"file:script/test_file_2", nullptr},
        {"file:script/test_file_2.txt", "text_file_2"},
        {"test_file_2.txt", "text_file_2"},
        {"file:script/test_file_2 space.txt", "text_file_2 space"},
        {"file:script/test_file_2_éàè.txt", "text_file_2_éàè"},
        {"file:script/subfolder/test_file_21.txt", "text_file_21"},
        {"file:script/subfolder/subfolder2/test_file_221.txt", "text_file_221"},
        {"file:script/subfolder/test_file_21 space.txt", "text_file_21 space"},
        {"file:script/subfolder/test_file_21_éàè.txt", "text_file_21_éàè"},
        {"file:script/subfolder abc/test_file_22.txt", "text_file_22"},
        {"file:script/subfolder abc/test_file_22 space.txt", "text_file_22 space"},
        {"file:script/subfolder abc/test_file_22_éàè.txt", "text_file_22_éàè"},
        {"file:script/subfolder_éàè/test_file_23.txt", "text_file_23"},
        {"file:script/subfolder_éàè/test_file_23 space.txt", "text_file_23 space"},
        {"file:script/subfolder_éàè/test_file_23_éàè.txt", "text_file_23_éàè"},
        {"file:script", nullptr},
        {"file:script/subfolder/subfolder2/test_file_221.txt", "text_file_221"},
    };
    // The checks in the macro return from the test at the first row that differs; the rows after
    // it are not run.
    VERIFICA_CASI(casi)
}

void TestFileProvider::testGetDeviceRelativeToDocument()
{
    QVERIFY(fileProvider1);
    QVERIFY(bc1);
    // Laid out like the script folder but with other numbers in the texts: 1, 11, 12 and 13 here,
    // 2, 21, 22 and 23 there, so a mix-up of the two roots shows.
    const Caso casi[] = {
        {"", nullptr},
        {"file:document", nullptr},
        {"file:document/not_found", nullptr},
        {"file:document/test_file_1", nullptr},
        {"file:document/test_file_1", nullptr},
        {"file:document/test_file_1.txt", "text_file_1"},
        // Without protocol a location belongs to "script".
        {"test_file_1.txt", nullptr},
        {"file:document/test_file_1 space.txt", "text_file_1 space"},
        {"file:document/test_file_1_éàè.txt", "text_file_1_éàè"},
        {"file:document/subfolder/test_file_11.txt", "text_file_11"},
        {"file:document/subfolder/subfolder2/test_file_111.txt", "text_file_111"},
        {"file:document/subfolder/test_file_11 space.txt", "text_file_11 space"},
        {"file:document/subfolder/test_file_11_éàè.txt", "text_file_11_éàè"},
        {"file:document/subfolder abc/test_file_12.txt", "text_file_12"},
        {"file:document/subfolder abc/test_file_12 space.txt", "text_file_12 space"},
        {"file:document/subfolder abc/test_file_12_éàè.txt", "text_file_12_éàè"},
        {"file:document/subfolder_éàè/test_file_13.txt", "text_file_13"},
        {"file:document/subfolder_éàè/test_file_13 space.txt", "text_file_13 space"},
        {"file:document/subfolder_éàè/test_file_13_éàè.txt", "text_file_13_éàè"},
        {"file:document/not_found", nullptr},
        {"file:document/subfolder_éàè/test_file_13_éàè.txt", "text_file_13_éàè"},
    };
    VERIFICA_CASI(casi)
}

void TestFileProvider::testGetDeviceFromData()
{
    QVERIFY(fileProvider1);
    QVERIFY(bc1);
    // A data location needs a comma between header and content. The second one has it just as %2C,
    // which counts as text, so both give no device.
    for (const char *senzaDati : {"data:", "data:Hello%2C%20World!"}) {
        std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(QString::fromLatin1(senzaDati)));
        QVERIFY2(!device, senzaDati);
    }
    {
        // With the comma there and nothing after it, the device exists and is empty.
        std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(QStringLiteral("data:,")));
        QVERIFY(device.get());
        const QByteArray data = ReadBytes(device.get());
        QVERIFY(data.isEmpty());
    }
    {
        // Percent codes are decoded: %2C and %20 become the comma and the blank.
        std::unique_ptr<QIODevice> device(
            fileProvider1->GetDevice(QStringLiteral("data:text/plain,Hello%2C%20World!")));
        QVERIFY(device.get());
        QCOMPARE(ReadBytes(device.get()), QByteArray("Hello, World!"));
    }
    const QByteArray base64 = "iVBORw0KGgoAAAANSUhEUgAAAAUAAAAFCAYAAACNbyblAAAAHElEQVQI12P4//8/"
                              "w38GIAXDIBKE0DHxgljNBAAO9TXL0Y4OHwAAAABJRU5ErkJggg==";
    // Qt decodes the same text here, so the provider's own decoding is compared byte by byte;
    // loading a 5 by 5 image then shows that the bytes form a picture.
    const QByteArray expectedBase64 = QByteArray::fromBase64(base64);
    std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(base64)));
    QVERIFY(device.get());
    const QByteArray data = ReadBytes(device.get());
    QCOMPARE(data, expectedBase64);
    const QImage img = QImage::fromData(data);
    QVERIFY(!img.isNull());
    QCOMPARE(img.width(), 5);
    QCOMPARE(img.height(), 5);
}

void TestFileProvider::testGetDeviceFromDocuments()
{
    QVERIFY(fileProvider1);
    QVERIFY(bc1);
    // The part after the colon is a name and not a path with an extension; an empty or unknown one
    // gives no device. The repeated rows at the end ask for the same answer on a second call.
    const Caso casi[] = {
        {"", nullptr},
        {"documents:", nullptr},
        {"documents:not_found", nullptr},
        {"documents:test_file_x", "text_file_x"},
        {"documents:test_file_x space", "text_file_x space"},
        {"documents:test_file_x_éàè", "text_file_x_éàè"},
        {"documents:", nullptr},
        {"documents:test_file_x", "text_file_x"},
    };
    VERIFICA_CASI(casi)
}

void TestFileProvider::testGetDeviceAbsolutePath()
{
    QVERIFY(fileProvider1);
    const QString cartella = baseTestDir + QLatin1String(kCartella);
    const QString testFile = cartella + QStringLiteral("test_file.txt");
    const QString altroFile = cartella + QStringLiteral("other/test_file_3.txt");
    {
        // An absolute path is refused until its folder is allowed, even right beside the script
        // folder.
        std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(testFile));
        QVERIFY(!device);
        device.reset(fileProvider1->GetDevice(altroFile));
        QVERIFY(!device);
    }
    // Allows this folder alone: testFile lies one level above it and stays refused, while
    // altroFile inside it opens.
    fileProvider1->AddAllowedPath(cartella + QStringLiteral("other"));
    std::unique_ptr<QIODevice> device(fileProvider1->GetDevice(testFile));
    QVERIFY(!device);
    device.reset(fileProvider1->GetDevice(altroFile));
    QVERIFY(device.get());
    QVERIFY(!ReadText(device.get()).isEmpty());
    // A sibling whose name begins with the allowed folder's is not inside it.
    device.reset(fileProvider1->GetDevice(cartella + QStringLiteral("otherX/test_file_4.txt")));
    QVERIFY(!device);
}

void TestFileProvider::testToLocaleFile()
{
    QVERIFY(fileProvider1);
    const QString localeFile =
        fileProvider1->ToLocalFile(QStringLiteral("file:document"), QString());
    // A plain path is expected, without the protocol and without a slash at the end. The QString
    // around the sum gives QCOMPARE two operands of the same type even where + builds a string
    // expression.
    QCOMPARE(localeFile, QString(baseTestDir + "unittest/base/fileprovider/document"));
}

// Locations that would leave the folders of their host: none gives a device,
// although every file named exists.
void TestFileProvider::testGetDeviceOutsideFolders()
{
    QVERIFY(fileProvider1);
    QVERIFY(bc1);
    // From script/subfolder two steps up lead to fileprovider/test_file.txt. The first row ends in
    // the document folder, which file:document may read, and is refused all the same because the
    // path leaves the script folder. A location without protocol is held to the script folder too.
    const Caso casi[] = {
        {"file:script/../document/test_file_1.txt", nullptr},
        {"file:script/subfolder/../../test_file.txt", nullptr},
        {"file:document/../../fileprovider/test_file.txt", nullptr},
        {"file:document/../test_file.txt", nullptr},
        {"../test_file.txt", nullptr},
        {"documents:../test_file.txt", nullptr},
        {"documents:../test_file_x", nullptr},
    };
    VERIFICA_CASI(casi)

    // A link in a script folder to a file outside every allowed folder; made
    // here, as a copy of the test folder would not keep it.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    QVERIFY(QDir().mkpath(cartella.filePath(QStringLiteral("script"))));
    const QString fuori = cartella.filePath(QStringLiteral("fuori.txt"));
    QFile file(fuori);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("outside");
    // Closing writes the buffered text out, so the copy made below holds it.
    file.close();
    QVERIFY(QFile::link(fuori, cartella.filePath(QStringLiteral("script/link_out.txt"))));
    // A provider of its own, with just a script folder and no document. Declared after the
    // temporary folder, it is destroyed before that folder is removed.
    FileProviderKorvel provider;
    provider.SetScriptPath(cartella.filePath(QStringLiteral("script")));
    std::unique_ptr<QIODevice> device(
        provider.GetDevice(QStringLiteral("file:script/link_out.txt")));
    QVERIFY(!device);
    // The same text as an ordinary file in the same folder is served, so the refusal above is due
    // to the link and not to the folder or the provider.
    QFile::copy(fuori, cartella.filePath(QStringLiteral("script/copia.txt")));
    device.reset(provider.GetDevice(QStringLiteral("file:script/copia.txt")));
    QVERIFY(device.get());
    QCOMPARE(ReadText(device.get()), QStringLiteral("outside"));
}
