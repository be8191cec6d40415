#pragma once

#include <QChar>
#include <QString>

// Position of a part in a compound text: id is the part's index (0 = first),
// -1 when not found, -2 when the position lies in the remark; [start, end) are the
// part's characters.
struct TipoConPartiInfo
{
    int id = -1;
    int start = -1;
    int end = -1;
};

// Reads and edits texts made of parts joined by a separator ("xxx:yyy"), optionally
// ending in a remark after a remark character ("bbb:9ooo/aaa" has the remark "aaa").
// A remark character of 0 means the texts have no remark.
class TipoCampoConParti
{
public:
    explicit TipoCampoConParti(QChar separator = QLatin1Char(':'), QChar remarkChar = QChar());
    virtual ~TipoCampoConParti();

    QChar Separator() const { return m_separator; }
    QChar RemarkChar() const { return m_remarkChar; }

    // The id of an empty segment.
    static inline const QString EmptyAccountSymbol = QStringLiteral("{}");

    // level times ":" followed by the part; the prefix is ":" whatever the separator.
    static QString ConstructId(const QString &part, int level);
    static QString ConstructIdEmpty(int level);

    // 1 + the separators of the whole text, remark included; 0 for the empty text.
    int GetPartCount(const QString &text) const;
    int GetPartIndexAtPos(const QString &text, int position) const;
    QString GetPartAtPos(const QString &text, int position, TipoConPartiInfo *info = nullptr) const;
    QString GetPartByIndex(const QString &text, int index, TipoConPartiInfo *info = nullptr) const;
    QString GetPartId(const QString &text, int index) const;
    QString GetRemark(const QString &text) const;

    void SetPartAtPos(QString &text,
                      int position,
                      const QString &part,
                      TipoConPartiInfo *info = nullptr) const;
    void SetPartByIndex(QString &text,
                        int index,
                        const QString &part,
                        TipoConPartiInfo *info = nullptr) const;
    void RemovePartAtPos(QString &text, int position) const;
    void RemovePartByIndex(QString &text, int index) const;
    // Replaces the remark; an empty remark removes it. The text is not normalised.
    void SetRemark(QString &text, const QString &remark) const;
    void RemoveRemark(QString &text) const;

    // Drops a remark character that ends the text, then trailing separators.
    void Normalize(QString &text) const;

    TipoConPartiInfo FindByPosition(const QString &text, int position) const;
    TipoConPartiInfo FindByIndex(const QString &text, int index) const;

private:
    // Index of the first remark character, or -1.
    int RemarkIndex(const QString &text) const;
    // Where the parts end: the remark character or the end of the text.
    int PartsEnd(const QString &text) const;
    static QString PartText(const QString &text, const TipoConPartiInfo &info);

    QChar m_separator;
    QChar m_remarkChar;
};
