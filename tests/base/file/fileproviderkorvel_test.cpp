/*
 * Reads files, attachments and data addresses through one provider and checks both the content and
 * the exact error texts. The fixture creates a script folder, a document folder and a folder
 * outside both, and puts three attachments into a document. Most tests go through Leggi, which
 * turns a location into its text or into "null: " and the error, so success and failure are
 * compared the same way. The others cover path conversion, protocol registration, caching, and the
 * use count that keeps an attached document open.
 */
#include "base/file/fileproviderkorvel.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/tabellecartella.h"
#include "base/file/iprotocolprovider.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A script folder and a document folder side by side, and a folder outside both.
class FileProviderTest : public ::testing::Test
{
protected:
    FileProviderTest()
    {
        base = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("fileprovider"));
        // Clears what an interrupted run may have left, because the destructor that normally
        // removes the folder would not have run then.
        QDir(base).removeRecursively();
        script = base + QStringLiteral("/script");
        doc = base + QStringLiteral("/doc");
        // The name begins with the whole path of the script folder, so a check that compares just
        // the leading text would wrongly let this folder through.
        fuori = base + QStringLiteral("/script_other");
        for (const QString &cartella : {script + QStringLiteral("/subfolder abc"),
                                        script + QStringLiteral("/sub_éàè"),
                                        doc + QStringLiteral("/subfolder"),
                                        fuori})
            QDir().mkpath(cartella);
        Scrivi(script + QStringLiteral("/test_file_2.txt"), "two");
        Scrivi(script + QStringLiteral("/subfolder abc/test_file_22 space.txt"), "space");
        Scrivi(script + QStringLiteral("/sub_éàè/test_file_23_éàè.txt"), "accents");
        Scrivi(doc + QStringLiteral("/subfolder/test_file_11.txt"), "eleven");
        Scrivi(fuori + QStringLiteral("/secret.txt"), "secret");
        // The link's own path lies inside the script folder and its target outside, so access can
        // be refused just by following the link.
        QFile::link(fuori + QStringLiteral("/secret.txt"), script + QStringLiteral("/link.txt"));
        provider.SetScriptPath(script);
        // The folder of this name is what "file:document" stands for. The file itself is not
        // written, as the tests need nothing more than its path.
        documento.GetTipoFile().SetNomeFile(doc + QStringLiteral("/conti.ac2"));
        KDTabDati *documenti = TabelleCartella::AggiungiTabellaDocumenti(documento, false);
        Allegato(documenti, QStringLiteral("test_file_x"), QStringLiteral("attached é"));
        Allegato(documenti, QStringLiteral("test_file_x space"), QStringLiteral("spaced"));
        Allegato(documenti, QStringLiteral("test_file_x_éàè"), QStringLiteral("accents é"));
    }
    ~FileProviderTest() override { QDir(base).removeRecursively(); }

    // A void function of its own because ASSERT macros return from the function they stand in,
    // which a constructor does not permit. A failure here ends this helper, not the caller.
    static void Scrivi(const QString &nome, const char *testo)
    {
        QFile file(nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
    }

    static void Allegato(KDTabDati *documenti, const QString &nome, const QString &testo)
    {
        ASSERT_NE(documenti, nullptr);
        CampoMimeType campo;
        campo.SetContentType(CampoMimeType::CT_TEXT_PLAIN);
        campo.SetTesto(testo);
        TipoRiga riga;
        // Field 100 holds the name that follows "documents:" in a location. Field 105 holds the
        // content with its type, in JSON form.
        riga.CampoDatiSetString(100, nome);
        riga.CampoDatiSetString(105, campo.ToJson());
        documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }

    // The bytes of the location, or "null: " and the error text.
    QString Leggi(const QString &location)
    {
        // The device arrives closed. Leggi opens it, reads it to the end and deletes it.
        QIODevice *device = provider.GetDevice(location);
        if (!device)
            return QStringLiteral("null: ") + provider.GetErrorString();
        EXPECT_TRUE(device->open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(device->readAll());
        delete device;
        return testo;
    }

    QString base;
    QString script;
    QString doc;
    QString fuori;
    // Declared before the provider and so destroyed after it: the provider does not outlive the
    // document it may still be attached to.
    KorCartella documento;
    FileProviderKorvel provider;
};

struct CasoLettura
{
    const char *nome;
    const char *location;
    bool conDocumento;
    const char *atteso;
};

class FileProviderLettura : public FileProviderTest,
                            public ::testing::WithParamInterface<CasoLettura>
{};

TEST_P(FileProviderLettura, resolves_the_location)
{
    // Without this call the provider has no document, which is how the cases for an absent
    // document host or reference come about.
    if (GetParam().conDocumento)
        provider.SetDocument(&documento);
    QString location = QString::fromUtf8(GetParam().location);
    // The temporary folder is known at run time, so the tables write $BASE in locations and in
    // expected error texts, and both are filled in here.
    location.replace(QLatin1String("$BASE"), base);
    QString atteso = QString::fromUtf8(GetParam().atteso);
    atteso.replace(QLatin1String("$BASE"), base);
    // Marks a case whose result is an image: the bytes are decoded and the size compared, since
    // they cannot be matched as text. It returns before the detaching at the end, which is fine
    // because its case attaches no document.
    if (atteso == QLatin1String("$PNG")) {
        QIODevice *device = provider.GetDevice(location);
        ASSERT_NE(device, nullptr) << provider.GetErrorString().toStdString();
        ASSERT_TRUE(device->open(QIODevice::ReadOnly));
        EXPECT_EQ(QImage::fromData(device->readAll(), "PNG").size(), QSize(1, 1));
        return;
    }
    EXPECT_EQ(Leggi(location), atteso);
    provider.SetDocument(nullptr);
}

// Locations without a protocol are looked up in the script folder or taken as absolute paths.
// Protocol and host must be in lower case, so "File:" is an unknown protocol and "file:Script" an
// unknown host. A failure behind a known protocol is wrapped as "Error reading device" with the
// location, whereas a refused absolute path is reported directly. Percent codes are decoded in
// data text, so "Hello%2C%20World!" reads "Hello, World!", and "data:," is valid but empty.
const CasoLettura kLetture[] = {
    {"empty_is_the_folder_itself",
     "",
     false,
     "null: File open error 'file to open is a directory'"},
    {"host_without_path",
     "file:script",
     false,
     "null: Error reading device 'file:script', File open error 'file to open is a directory'"},
    {"missing_file",
     "file:script/not_found",
     false,
     "null: Error reading device 'file:script/not_found', File not found"},
    {"script_host", "file:script/test_file_2.txt", false, "two"},
    {"default_host", "test_file_2.txt", false, "two"},
    {"blank_in_names", "file:script/subfolder abc/test_file_22 space.txt", false, "space"},
    {"accents_in_names", "sub_éàè/test_file_23_éàè.txt", false, "accents"},
    {"document_host", "file:document/subfolder/test_file_11.txt", true, "eleven"},
    {"document_host_without_document",
     "file:document/subfolder/test_file_11.txt",
     false,
     "null: Error reading device 'file:document/subfolder/test_file_11.txt', Host not found or "
     "host's path empty"},
    {"data_without_comma",
     "data:Hello%2C%20World!",
     false,
     "null: Error reading device 'data:Hello%2C%20World!', Invalid data url scheme"},
    {"data_empty", "data:,", false, ""},
    {"data_text", "data:text/plain,Hello%2C%20World!", false, "Hello, World!"},
    {"data_base64", "data:text/plain;base64,SGVsbG8=", false, "Hello"},
    {"attachment", "documents:test_file_x", true, "attached é"},
    {"attachment_with_blank", "documents:test_file_x space", true, "spaced"},
    {"missing_attachment",
     "documents:not_found",
     true,
     "null: Error reading device 'documents:not_found', Document not found"},
    {"attachment_without_document",
     "documents:test_file_x",
     false,
     "null: Error reading device 'documents:test_file_x', Reference not valid"},
    {"unknown_protocol", "ftp:x", false, "null: Protocol unknown 'ftp:x'"},
    {"capital_protocol",
     "File:script/test_file_2.txt",
     false,
     "null: Protocol unknown 'File:script/test_file_2.txt'"},
    {"capital_host",
     "file:Script/test_file_2.txt",
     false,
     "null: Error reading device 'file:Script/test_file_2.txt', Host not found or host's path "
     "empty"},
    {"absolute_inside_a_host", "$BASE/script/test_file_2.txt", false, "two"},
    {"absolute_outside",
     "$BASE/script_other/secret.txt",
     false,
     "null: Access denied '$BASE/script_other/secret.txt'"},
    {"absolute_missing", "$BASE/none.txt", false, "null: File not found '$BASE/none.txt'"},
    {"link_out_of_a_host",
     "file:script/link.txt",
     false,
     "null: Error reading device 'file:script/link.txt', Access denied"},
    {"sibling_of_a_host_folder",
     "$BASE/script_other/../script_other/secret.txt",
     false,
     "null: Access denied '$BASE/script_other/../script_other/secret.txt'"},
    {"data_png",
     "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==",
     false,
     "$PNG"},
    {"attachment_with_accents", "documents:test_file_x_éàè", true, "accents é"},
    {"climbing_out_of_a_host",
     "file:script/../script_other/secret.txt",
     false,
     "null: Error reading device 'file:script/../script_other/secret.txt', Access denied"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         FileProviderLettura,
                         ::testing::ValuesIn(kLetture),
                         korvel::NomiCasi(&CasoLettura::nome));

TEST_F(FileProviderTest, allowed_path_opens_only_its_own_folder)
{
    // Another name that begins with the script folder's path, this time of a file beside it. It
    // must stay refused although the folder next to it has just been allowed.
    Scrivi(base + QStringLiteral("/scriptx.txt"), "x");
    provider.AddAllowedPath(fuori);
    EXPECT_EQ(Leggi(fuori + QStringLiteral("/secret.txt")), "secret");
    EXPECT_TRUE(Leggi(base + QStringLiteral("/scriptx.txt")).startsWith("null: Access denied"));
    provider.RemoveAllowedPath(fuori);
    // An empty path takes the script host away, so a file that still exists on disk can no longer
    // be reached through it.
    provider.SetScriptPath(QString());
    EXPECT_EQ(Leggi(QStringLiteral("file:script/test_file_2.txt")),
              "null: Error reading device 'file:script/test_file_2.txt', Host not found or "
              "host's path empty");
}

// Its default folder would open the whole of the user's documents.
TEST_F(FileProviderTest, an_unsaved_document_has_no_document_host)
{
    KorCartella nuovo;
    // Gives the document a default folder but no file name. The folder really contains the file
    // read below, so a provider that fell back to it would succeed.
    nuovo.SetCartellaDefault(doc + QLatin1Char('/'));
    provider.SetDocument(&nuovo);
    EXPECT_EQ(Leggi(QStringLiteral("file:document/subfolder/test_file_11.txt")),
              "null: Error reading device 'file:document/subfolder/test_file_11.txt', Host not "
              "found or host's path empty");
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("a.txt"), QStringLiteral("file:document")), "");
    // Also detaches nuovo before it goes out of scope. The same location text now succeeds, so the
    // earlier failure was not kept for it.
    provider.SetDocument(&documento);
    EXPECT_EQ(Leggi(QStringLiteral("file:document/subfolder/test_file_11.txt")), "eleven");
    provider.SetDocument(nullptr);
}

// The file changes between reads. The repeated location still gives "two", while
// "file:script/test_file_2.txt" names the same file in other words and gets the new content. A
// caller that needs fresh content cannot count on repeating the same text.
TEST_F(FileProviderTest, reads_are_cached_by_location_text)
{
    EXPECT_EQ(Leggi(QStringLiteral("test_file_2.txt")), "two");
    Scrivi(script + QStringLiteral("/test_file_2.txt"), "changed");
    EXPECT_EQ(Leggi(QStringLiteral("test_file_2.txt")), "two");
    EXPECT_EQ(Leggi(QStringLiteral("file:script/test_file_2.txt")), "changed");
}

TEST_F(FileProviderTest, png_attachment_is_read_as_png)
{
    KDTabDati *documenti = documento.GetDataUnit(KorCartella::IdTabellaDocumenti);
    // Three by two, so that swapped width and height would show in the size check.
    QImage immagine(3, 2, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    CampoMimeType campo;
    campo.SetPixmap(QPixmap::fromImage(immagine));
    TipoRiga riga;
    riga.CampoDatiSetString(100, QStringLiteral("img"));
    riga.CampoDatiSetString(105, campo.ToJson());
    documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    provider.SetDocument(&documento);
    QIODevice *device = provider.GetDevice(QStringLiteral("documents:img"));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(device->readAll(), "PNG").size(), QSize(3, 2));
    provider.SetDocument(nullptr);
}

// The second argument is the location that a relative name starts from. The result is a path and
// not a promise that the file exists: a.txt is not created in either folder.
TEST_F(FileProviderTest, to_local_file)
{
    provider.SetDocument(&documento);
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("file:document"), QString()), doc);
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("a.txt"), QStringLiteral("file:document")),
              doc + QStringLiteral("/a.txt"));
    // "file:" without a host and an empty start both lead to the script folder.
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("a.txt"), QStringLiteral("file:")),
              script + QStringLiteral("/a.txt"));
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("a.txt"), QString()),
              script + QStringLiteral("/a.txt"));
    // Failure gives an empty string and sets the error text. For paths the protocol "data:" counts
    // as unknown, while "documents:" is known but has no local file.
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("data:,x"), QString()), "");
    EXPECT_EQ(provider.GetErrorString(), "Protocol unknown 'data:,x'");
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("documents:x"), QString()), "");
    EXPECT_EQ(provider.GetErrorString(), "Not a local file");
    provider.SetDocument(nullptr);
    // Detaching takes the document host away at once, and the error comes without the "Error
    // reading device" wrapper used for reads.
    EXPECT_EQ(provider.ToLocalFile(QStringLiteral("file:document/a"), QString()), "");
    EXPECT_EQ(provider.GetErrorString(), "Host not found or host's path empty");
}

TEST_F(FileProviderTest, file_and_data_are_reserved)
{
    // Registration ignores case, unlike reading: "Data" and "FILE" are refused as the reserved
    // lower-case names.
    EXPECT_FALSE(provider.RegisterProtocol(QStringLiteral("Data"), nullptr));
    EXPECT_EQ(provider.GetErrorString(), "Protocol 'data:' is reserved");
    EXPECT_FALSE(provider.UnregisterProtocol(QStringLiteral("FILE")));
    EXPECT_EQ(provider.GetErrorString(), "Protocol 'file:' is reserved");
    // A null provider is accepted and keeps the name known but disabled. Reading "off:x" therefore
    // says "not enabled" first, and "unknown" once the name is unregistered.
    EXPECT_TRUE(provider.RegisterProtocol(QStringLiteral("Off"), nullptr));
    EXPECT_EQ(Leggi(QStringLiteral("off:x")), "null: Protocol 'off' not enabled");
    EXPECT_TRUE(provider.UnregisterProtocol(QStringLiteral("off")));
    EXPECT_EQ(Leggi(QStringLiteral("off:x")), "null: Protocol unknown 'off:x'");
}

TEST_F(FileProviderTest, attached_document_keeps_one_use_until_detached)
{
    KorCartMgr mgr;
    // The provider's use is given back through this manager, so it has to be set before a document
    // is attached.
    ToolMgr::SetCartMgr(&mgr);
    auto *aperto = new KorCartella();
    aperto->GetTipoFile().SetNomeFile(doc + QStringLiteral("/conti.ac2"));
    // Stands for the editor's use, the first of the two counted below.
    aperto->AddRef();
    mgr.AggiungiCartella(aperto);
    {
        // The inner block ends the provider's life while mgr still exists, so the release of the
        // last use can be observed.
        FileProviderKorvel proprio;
        proprio.SetDocument(aperto);
        EXPECT_EQ(aperto->GetRef(), 2);
        EXPECT_EQ(proprio.ToLocalFile(QStringLiteral("file:document"), QString()), doc);
        // Attaching the same document again takes no second use.
        proprio.SetDocument(aperto);
        EXPECT_EQ(aperto->GetRef(), 2);
        // The editor gives its use back: the provider's keeps the document open.
        mgr.RilasciaCartella(aperto, false);
        EXPECT_TRUE(mgr.EsisteCartella(aperto));
    }
    // The provider's use was the last one.
    EXPECT_FALSE(mgr.EsisteCartella(aperto));
    // mgr is a local object, so the global pointer is cleared before it goes out of scope.
    ToolMgr::SetCartMgr(nullptr);
}

} // namespace
