#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class QPixmap;

// The value of an Html or Mime cell: named texts and named attachments, kept
// in the cell as JSON. A text attachment holds the Base64 of its UTF-8 text, a
// picture the lower-case hex of the qCompress'ed (level 9) picture file. An
// empty attachment name means the default attachment "_0".
class CampoMimeType
{
public:
    enum ContentType : int {
        CT_ALTRO = 0, // any other content type, or none
        CT_TEXT_HTML = 1,
        CT_TEXT_PLAIN = 2,
        CT_IMAGE_JPG = 3,
        CT_IMAGE_PNG = 4,
        CT_TEXT_CSS = 5,
        CT_TEXT_JAVASCRIPT = 6,
    };

    struct Allegato
    {
        QString contentType;
        QByteArray data;
    };

    CampoMimeType() = default;

    // Replaces the whole content; false, with both maps empty, for text that
    // is no JSON.
    bool FromJson(const QString &json);
    QString ToJson() const;

    QString GetMapValue(const QString &key) const;
    // Keys that are empty or begin with "_" are reserved and ignored.
    void SetMapValue(const QString &key, const QString &value);

    ContentType GetContentType(const QString &nome = QString()) const;
    QString GetContentTypeTesto(const QString &nome = QString()) const;
    bool IsTestuale(const QString &nome = QString()) const;
    // Any value outside 1..6 sets the empty content type.
    void SetContentType(int contentType, const QString &nome = QString());

    // The text of a textual attachment, else empty.
    QString GetTesto(const QString &nome = QString()) const;
    // Leaves the content type as it is.
    void SetTesto(const QString &testo, const QString &nome = QString());

    QPixmap GetPixmap(const QString &nome = QString()) const;
    // Written as JPEG or PNG by the content type of "_0"; when that writes
    // nothing, as PNG (or BMP) with the content type "image/png".
    void SetPixmap(const QPixmap &pixmap, const QString &nome = QString());

    void ClearData(const QString &nome = QString());

    const QMap<QString, QString> &GetValori() const { return m_valori; }
    const QMap<QString, Allegato> &GetAllegati() const { return m_allegati; }

    static QString ContentTypeTesto(int contentType);
    static ContentType ContentTypeDaTesto(const QString &testo);
    static bool IsContentTypeTestuale(int contentType);

private:
    static QString NomeAllegato(const QString &nome);
    Allegato &AllegatoCreato(const QString &nome);

    QMap<QString, QString> m_valori;
    QMap<QString, Allegato> m_allegati;
};
