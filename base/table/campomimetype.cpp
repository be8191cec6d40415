/*
 * Converts a cell's JSON text into two maps, plain string values and named attachments, and back.
 * An attachment keeps its data encoded in memory just as in the JSON: text as base64 of its UTF-8
 * bytes, pictures as hex of a compressed image file. Decoding happens only in GetTesto and
 * GetPixmap. Getters leave the maps unchanged, while the attachment setters create the entry they
 * need.
 */
#include "base/table/campomimetype.h"

#include "system/jsonsicuro.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>

namespace {

const char kChiaveAllegati[] = "_attachements"; // spelled so in every stored cell
const char kChiaveContentType[] = "contentType";
const char kChiaveData[] = "data";

// Index = CampoMimeType::ContentType; 0 has no text of its own.
const char *const kContentTypes[] = {
    "",
    "text/html",
    "text/plain",
    "image/jpg",
    "image/png",
    "text/css",
    "text/javascript",
};
constexpr int kContentTypeCount = int(sizeof(kContentTypes) / sizeof(kContentTypes[0]));

} // namespace

QString CampoMimeType::ContentTypeTesto(int contentType)
{
    // The table has 7 entries, so 1 to 6 return a text, while 7 or -1 returns a null string
    // instead of reading outside the array.
    if (contentType <= CT_ALTRO || contentType >= kContentTypeCount)
        return QString();
    return QString::fromLatin1(kContentTypes[contentType]);
}

CampoMimeType::ContentType CampoMimeType::ContentTypeDaTesto(const QString &testo)
{
    // Starts at 1 so that an empty text does not match the empty entry 0. The comparison is exact:
    // "image/png" is found, but "IMAGE/PNG" ends as CT_ALTRO.
    for (int i = 1; i < kContentTypeCount; ++i) {
        if (testo == QLatin1String(kContentTypes[i]))
            return ContentType(i);
    }
    return CT_ALTRO;
}

bool CampoMimeType::IsContentTypeTestuale(int contentType)
{
    return contentType == CT_TEXT_HTML || contentType == CT_TEXT_PLAIN || contentType == CT_TEXT_CSS
           || contentType == CT_TEXT_JAVASCRIPT;
}

QString CampoMimeType::NomeAllegato(const QString &nome)
{
    // An empty name stands for the default attachment, stored under "_0"; getters and setters both
    // come through here, so they agree on the key.
    return nome.isEmpty() ? QStringLiteral("_0") : nome;
}

CampoMimeType::Allegato &CampoMimeType::AllegatoCreato(const QString &nome)
{
    // The subscript inserts an empty attachment when the name is missing, so type and data can be
    // set in either order.
    return m_allegati[NomeAllegato(nome)];
}

bool CampoMimeType::FromJson(const QString &json)
{
    // Emptied before parsing, so a failed load leaves no values from the previous cell.
    m_valori.clear();
    m_allegati.clear();
    QJsonParseError errore;
    const QJsonDocument documento = JsonSicuro::DaTesto(json.toUtf8(), &errore);
    if (errore.error != QJsonParseError::NoError)
        return false;
    const QJsonObject radice = documento.object();
    const QString chiaveAllegati = QLatin1String(kChiaveAllegati);
    for (auto it = radice.constBegin(); it != radice.constEnd(); ++it) {
        if (it.key() != chiaveAllegati) {
            // Only JSON strings keep their content; toString turns a number or an object into an
            // empty text.
            m_valori.insert(it.key(), it.value().toString());
            continue;
        }
        const QJsonObject allegati = it.value().toObject();
        for (auto a = allegati.constBegin(); a != allegati.constEnd(); ++a) {
            const QJsonObject campi = a.value().toObject();
            Allegato allegato;
            allegato.contentType = campi.value(QLatin1String(kChiaveContentType)).toString();
            allegato.data = campi.value(QLatin1String(kChiaveData)).toString().toLatin1();
            m_allegati.insert(a.key(), allegato);
        }
    }
    return true;
}

QString CampoMimeType::ToJson() const
{
    QJsonObject radice;
    for (auto it = m_valori.constBegin(); it != m_valori.constEnd(); ++it)
        radice.insert(it.key(), it.value());
    QJsonObject allegati;
    for (auto it = m_allegati.constBegin(); it != m_allegati.constEnd(); ++it) {
        QJsonObject campi;
        campi.insert(QLatin1String(kChiaveContentType), it.value().contentType);
        campi.insert(QLatin1String(kChiaveData), QString::fromLatin1(it.value().data));
        allegati.insert(it.key(), campi);
    }
    // Written even without attachments, as an empty object.
    radice.insert(QLatin1String(kChiaveAllegati), allegati);
    return QString::fromUtf8(QJsonDocument(radice).toJson(QJsonDocument::Indented));
}

QString CampoMimeType::GetMapValue(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    return m_valori.value(key);
}

void CampoMimeType::SetMapValue(const QString &key, const QString &value)
{
    // Names starting with an underscore are refused because the attachments key begins with one,
    // and ToJson would overwrite a value stored under it.
    if (key.isEmpty() || key.startsWith(QLatin1Char('_')))
        return;
    m_valori.insert(key, value);
}

CampoMimeType::ContentType CampoMimeType::GetContentType(const QString &nome) const
{
    const auto it = m_allegati.constFind(NomeAllegato(nome));
    if (it == m_allegati.constEnd())
        return CT_ALTRO;
    return ContentTypeDaTesto(it.value().contentType);
}

QString CampoMimeType::GetContentTypeTesto(const QString &nome) const
{
    // Returns the stored text as it is, so a type missing from the table is still visible here
    // although GetContentType reports CT_ALTRO.
    return m_allegati.value(NomeAllegato(nome)).contentType;
}

bool CampoMimeType::IsTestuale(const QString &nome) const
{
    return IsContentTypeTestuale(GetContentType(nome));
}

void CampoMimeType::SetContentType(int contentType, const QString &nome)
{
    AllegatoCreato(nome).contentType = ContentTypeTesto(contentType);
}

QString CampoMimeType::GetTesto(const QString &nome) const
{
    // The content type decides, not the data: SetTesto does not set a type, so its text can be
    // read back only once SetContentType has given a textual one.
    if (!IsTestuale(nome))
        return QString();
    return QString::fromUtf8(QByteArray::fromBase64(m_allegati.value(NomeAllegato(nome)).data));
}

void CampoMimeType::SetTesto(const QString &testo, const QString &nome)
{
    // "Hi" is stored as "SGk=".
    AllegatoCreato(nome).data = testo.toUtf8().toBase64();
}

QPixmap CampoMimeType::GetPixmap(const QString &nome) const
{
    QPixmap pixmap;
    const QByteArray data = m_allegati.value(NomeAllegato(nome)).data;
    if (data.isEmpty())
        return pixmap;
    // Undoes the steps of SetPixmap in reverse order. No format is passed to loadFromData, so Qt
    // detects it from the file's own header.
    const QByteArray file = qUncompress(QByteArray::fromHex(data));
    if (!file.isEmpty())
        pixmap.loadFromData(file);
    return pixmap;
}

void CampoMimeType::SetPixmap(const QPixmap &pixmap, const QString &nome)
{
    if (pixmap.isNull()) {
        // Only the data goes; the attachment and its content type stay.
        ClearData(nome);
        return;
    }
    // The picture file in a format; empty when the writer failed.
    const auto scrivi = [&pixmap](const char *formato) {
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        // A failed writer may leave partial bytes; clearing them makes an empty array the sign of
        // failure tested below.
        if (!pixmap.save(&buffer, formato))
            file.clear();
        return file;
    };
    const ContentType tipoDefault = GetContentType(QString());
    QByteArray file;
    if (tipoDefault == CT_IMAGE_JPG)
        file = scrivi("JPG");
    else if (tipoDefault == CT_IMAGE_PNG)
        file = scrivi("PNG");
    // Reached when the default type is neither JPG nor PNG, or when its writer failed. PNG is
    // tried next unless it was already the first choice, then BMP.
    if (file.isEmpty()) {
        if (tipoDefault != CT_IMAGE_PNG)
            file = scrivi("PNG");
        if (file.isEmpty())
            file = scrivi("BMP");
        AllegatoCreato(nome).contentType = ContentTypeTesto(CT_IMAGE_PNG);
    }
    // Hex keeps the compressed bytes within plain ASCII, so they pass unchanged through the JSON
    // string.
    AllegatoCreato(nome).data = qCompress(file, 9).toHex();
}

void CampoMimeType::ClearData(const QString &nome)
{
    AllegatoCreato(nome).data.clear();
}
