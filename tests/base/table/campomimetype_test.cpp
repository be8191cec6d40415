/*
 * Checks how CampoMimeType holds key and value pairs next to named attachments, and writes both to
 * JSON and back. An attachment's content type, stored as text, governs its data: GetTesto answers
 * only for textual types, and SetPixmap picks the picture format from it. Texts are stored as
 * base64, pictures as hex digits of a compressed image file. Type and data are set by separate
 * calls, and an attachment given no name goes under _0.
 */
#include "base/table/campomimetype.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The sides differ, so swapped dimensions would show. QPixmap needs a QGuiApplication to exist
// before one is created.
QPixmap Immagine()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return QPixmap::fromImage(image);
}

// The picture file stored in an attachment, as its writer produced it.
QByteArray FileImmagine(const CampoMimeType &mime, const QString &nome)
{
    // Undoes the storage steps in reverse: hex digits to bytes, then qUncompress, which expects
    // the length header written by qCompress. An unknown name gives an empty array.
    return qUncompress(QByteArray::fromHex(mime.GetAllegati().value(nome).data));
}

TEST(CampoMimeType, EmptyValueJsonHasOnlyTheAttachmentObject)
{
    const QString json = CampoMimeType().ToJson();
    const QJsonObject radice = QJsonDocument::fromJson(json.toUtf8()).object();
    ASSERT_EQ(radice.size(), 1);
    ASSERT_TRUE(radice.value(QStringLiteral("_attachements")).isObject());
    EXPECT_TRUE(radice.value(QStringLiteral("_attachements")).toObject().isEmpty());
    EXPECT_TRUE(json.contains(QLatin1Char('\n'))) << "written indented";

    CampoMimeType letto;
    // A value present before loading must vanish, since FromJson replaces the contents and does
    // not add to them.
    letto.SetMapValue(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(letto.FromJson(json));
    EXPECT_TRUE(letto.GetValori().isEmpty());
    EXPECT_TRUE(letto.GetAllegati().isEmpty());
}

TEST(CampoMimeType, InvalidJsonEmptiesTheValue)
{
    CampoMimeType mime;
    mime.SetMapValue(QStringLiteral("a"), QStringLiteral("b"));
    mime.SetContentType(CampoMimeType::CT_TEXT_PLAIN);
    // A failed parse also empties the object, so a caller that needs the old contents must keep a
    // copy.
    EXPECT_FALSE(mime.FromJson(QStringLiteral("{\"a\":")));
    EXPECT_TRUE(mime.GetValori().isEmpty());
    EXPECT_TRUE(mime.GetAllegati().isEmpty());
}

TEST(CampoMimeType, MapValuesSkipReservedKeys)
{
    CampoMimeType mime;
    // SetMapValue silently drops a key that is empty or starts with an underscore. Reading such a
    // key, or one not yet set, gives an empty string.
    mime.SetMapValue(QStringLiteral("_x"), QStringLiteral("1"));
    mime.SetMapValue(QString(), QStringLiteral("2"));
    mime.SetMapValue(QStringLiteral("titolo"), QStringLiteral("3"));
    EXPECT_EQ(mime.GetValori().size(), 1);
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("_x")), QString());
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("nuovo")), QString());
    EXPECT_EQ(mime.GetMapValue(QString()), QString());
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("titolo")), QStringLiteral("3"));
}

TEST(CampoMimeType, JsonRoundTripKeepsValuesAndTextAttachments)
{
    const struct
    {
        const char *chiave;
        const char *valore;
    } mappa[] = {
        {"semplice", "testo"},
        {"accentato", "Perché è così? àèìòù ÄÖÜ ß €"},
        {"righe", "prima riga\nseconda riga\n"},
        {"vuoto", ""},
        {"chiave con spazi", "\"virgolette\" e \\ barra"},
    };
    const QString testo1 = U("Testo dell'allegato: ä €\nriga 2");
    const QString testo2 = U("<p>secondo allegato</p>");

    CampoMimeType mime;
    for (const auto &m : mappa)
        mime.SetMapValue(U(m.chiave), U(m.valore));
    // An empty name means the default attachment, which the checks below also read as _0.
    mime.SetContentType(CampoMimeType::CT_TEXT_PLAIN, QString());
    mime.SetTesto(testo1, QString());
    mime.SetContentType(CampoMimeType::CT_TEXT_PLAIN, QStringLiteral("prova"));
    mime.SetTesto(testo2, QStringLiteral("prova"));

    CampoMimeType copia;
    ASSERT_TRUE(copia.FromJson(mime.ToJson()));
    EXPECT_EQ(copia.GetTesto(QString()), testo1);
    EXPECT_EQ(copia.GetTesto(QStringLiteral("_0")), testo1);
    EXPECT_EQ(copia.GetTesto(QStringLiteral("prova")), testo2);
    EXPECT_EQ(copia.GetContentTypeTesto(QStringLiteral("prova")), QStringLiteral("text/plain"));
    for (const auto &m : mappa)
        EXPECT_EQ(copia.GetMapValue(U(m.chiave)), U(m.valore)) << m.chiave;
    // Comparing the second output with the first also catches differences that the getters do not
    // show.
    EXPECT_EQ(copia.ToJson(), mime.ToJson());
}

TEST(CampoMimeType, StoredFormOfATextAttachment)
{
    CampoMimeType mime;
    mime.SetContentType(CampoMimeType::CT_TEXT_HTML);
    mime.SetTesto(QStringLiteral("<b>x</b>"));
    const QJsonObject radice = QJsonDocument::fromJson(mime.ToJson().toUtf8()).object();
    const QJsonObject allegato = radice.value(QStringLiteral("_attachements"))
                                     .toObject()
                                     .value(QStringLiteral("_0"))
                                     .toObject();
    EXPECT_EQ(allegato.value(QStringLiteral("contentType")).toString(),
              QStringLiteral("text/html"));
    // The eight bytes of the markup take twelve base64 characters, the last one being padding.
    EXPECT_EQ(allegato.value(QStringLiteral("data")).toString(), QStringLiteral("PGI+eDwvYj4="));
}

TEST(CampoMimeType, FromJsonReadsNonStringValuesAsEmpty)
{
    CampoMimeType mime;
    ASSERT_TRUE(mime.FromJson(QStringLiteral(
        "{\"n\": 12, \"s\": \"t\", \"_r\": \"kept\", "
        "\"_attachements\": {\"a\": {\"contentType\": \"text/css\", \"data\": \"eA==\"}}}")));
    // The number 12 is not converted to text: its key stays in the map with an empty value.
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("n")), QString());
    EXPECT_TRUE(mime.GetValori().contains(QStringLiteral("n")));
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("s")), QStringLiteral("t"));
    // The underscore rule of SetMapValue does not apply to loading, which keeps this key and its
    // value.
    EXPECT_EQ(mime.GetMapValue(QStringLiteral("_r")), QStringLiteral("kept"));
    EXPECT_EQ(mime.GetContentType(QStringLiteral("a")), CampoMimeType::CT_TEXT_CSS);
    EXPECT_EQ(mime.GetTesto(QStringLiteral("a")), QStringLiteral("x"));
}

TEST(CampoMimeType, ContentTypesAndTheirTexts)
{
    const struct
    {
        int tipo;
        const char *testo;
        bool testuale;
    } casi[] = {
        {1, "text/html", true},
        {2, "text/plain", true},
        {3, "image/jpg", false},
        {4, "image/png", false},
        {5, "text/css", true},
        {6, "text/javascript", true},
        {0, "", false},
        {9, "", false},
    };
    for (const auto &c : casi) {
        CampoMimeType mime;
        mime.SetContentType(c.tipo, QStringLiteral("n"));
        EXPECT_TRUE(mime.GetAllegati().contains(QStringLiteral("n")));
        EXPECT_EQ(mime.GetContentTypeTesto(QStringLiteral("n")), U(c.testo)) << c.tipo;
        // The number itself is not kept for an unknown type: 9 has no text, so it reads back as 0.
        EXPECT_EQ(mime.GetContentType(QStringLiteral("n")), c.tipo > 6 ? 0 : c.tipo);
        EXPECT_EQ(mime.IsTestuale(QStringLiteral("n")), c.testuale) << c.tipo;
    }
    CampoMimeType mime;
    EXPECT_EQ(mime.GetContentType(QStringLiteral("assente")), CampoMimeType::CT_ALTRO);
    ASSERT_TRUE(mime.FromJson(QStringLiteral(
        "{\"_attachements\": {\"_0\": {\"contentType\": \"Text/HTML\", \"data\": \"\"}}}")));
    EXPECT_EQ(mime.GetContentType(), CampoMimeType::CT_ALTRO) << "compared case-sensitively";
    // A text that matches no known type is still kept exactly as loaded.
    EXPECT_EQ(mime.GetContentTypeTesto(), QStringLiteral("Text/HTML"));
}

TEST(CampoMimeType, TextOnlyFromTextualAttachments)
{
    for (int tipo : {0, 3, 4}) {
        CampoMimeType mime;
        mime.SetContentType(tipo);
        mime.SetTesto(QStringLiteral("ciao"));
        EXPECT_EQ(mime.GetTesto(), QString()) << tipo;
        EXPECT_EQ(mime.GetContentType(), tipo) << "SetTesto keeps the content type";
    }
    CampoMimeType mime;
    mime.SetTesto(QStringLiteral("ciao"));
    EXPECT_EQ(mime.GetTesto(), QString()) << "no content type at all";
    mime.SetContentType(CampoMimeType::CT_TEXT_JAVASCRIPT);
    // The text was stored while the attachment had no type. Setting a textual type now makes it
    // readable, so the type is checked on reading.
    EXPECT_EQ(mime.GetTesto(), QStringLiteral("ciao"));
    mime.ClearData();
    EXPECT_EQ(mime.GetTesto(), QString());
    EXPECT_EQ(mime.GetContentType(), CampoMimeType::CT_TEXT_JAVASCRIPT);
}

TEST(CampoMimeType, PixmapStoredAsJpegWhenTheDefaultAttachmentIsJpeg)
{
    CampoMimeType mime;
    mime.SetContentType(CampoMimeType::CT_IMAGE_JPG);
    mime.SetPixmap(Immagine());
    const QByteArray data = mime.GetAllegati().value(QStringLiteral("_0")).data;
    EXPECT_EQ(data, data.toLower()) << "lower-case hex digits";
    // A JPEG file begins with the bytes FF D8. SetPixmap takes no format, so the type has to be
    // set beforehand to get one.
    EXPECT_TRUE(FileImmagine(mime, QStringLiteral("_0")).startsWith("\xFF\xD8")) << "a JPEG file";
    EXPECT_EQ(mime.GetContentType(), CampoMimeType::CT_IMAGE_JPG);

    CampoMimeType letto;
    ASSERT_TRUE(letto.FromJson(mime.ToJson()));
    const QPixmap pixmap = letto.GetPixmap();
    ASSERT_FALSE(pixmap.isNull());
    // JPEG is lossy, so the size is compared and not the pixels.
    EXPECT_EQ(pixmap.size(), QSize(8, 6));
}

TEST(CampoMimeType, PixmapFallsBackToPng)
{
    CampoMimeType mime;
    // With no type set, SetPixmap chooses PNG and records that type itself.
    mime.SetPixmap(Immagine(), QStringLiteral("foto"));
    // The hex escape ends at P, which is not a hex digit; a digit or a letter from A to F there
    // would become part of it.
    EXPECT_TRUE(FileImmagine(mime, QStringLiteral("foto")).startsWith("\x89PNG"));
    EXPECT_EQ(mime.GetContentType(QStringLiteral("foto")), CampoMimeType::CT_IMAGE_PNG);
    EXPECT_EQ(mime.GetPixmap(QStringLiteral("foto")).size(), QSize(8, 6));

    CampoMimeType png;
    png.SetContentType(CampoMimeType::CT_IMAGE_PNG);
    png.SetPixmap(Immagine());
    EXPECT_TRUE(FileImmagine(png, QStringLiteral("_0")).startsWith("\x89PNG"));
}

TEST(CampoMimeType, NullPixmapClearsTheData)
{
    CampoMimeType mime;
    mime.SetContentType(CampoMimeType::CT_IMAGE_PNG);
    mime.SetPixmap(Immagine());
    ASSERT_FALSE(mime.GetPixmap().isNull());
    // A null pixmap removes the data but leaves the attachment's type in place.
    mime.SetPixmap(QPixmap());
    EXPECT_TRUE(mime.GetAllegati().value(QStringLiteral("_0")).data.isEmpty());
    EXPECT_TRUE(mime.GetPixmap().isNull());
    EXPECT_EQ(mime.GetContentType(), CampoMimeType::CT_IMAGE_PNG);

    // Loading does not check the data: zz12 is accepted although it is not valid hex, and the
    // problem shows only in GetPixmap, as a null pixmap.
    CampoMimeType rotto;
    ASSERT_TRUE(rotto.FromJson(QStringLiteral(
        "{\"_attachements\": {\"_0\": {\"contentType\": \"image/png\", \"data\": \"zz12\"}}}")));
    EXPECT_TRUE(rotto.GetPixmap().isNull());
}

} // namespace
