#include "system/tipocampoconparti.h"

TipoCampoConParti::TipoCampoConParti(QChar separator, QChar remarkChar)
    : m_separator(separator)
    , m_remarkChar(remarkChar)
{}

TipoCampoConParti::~TipoCampoConParti() = default;

QString TipoCampoConParti::ConstructId(const QString &part, int level)
{
    return QString(qMax(level, 0), QLatin1Char(':')) + part;
}

QString TipoCampoConParti::ConstructIdEmpty(int level)
{
    return ConstructId(EmptyAccountSymbol, level);
}

int TipoCampoConParti::RemarkIndex(const QString &text) const
{
    return m_remarkChar.isNull() ? -1 : text.indexOf(m_remarkChar);
}

int TipoCampoConParti::PartsEnd(const QString &text) const
{
    const int remark = RemarkIndex(text);
    return remark >= 0 ? remark : text.size();
}

QString TipoCampoConParti::PartText(const QString &text, const TipoConPartiInfo &info)
{
    return info.id >= 0 && info.start < info.end ? text.mid(info.start, info.end - info.start)
                                                 : QString();
}

TipoConPartiInfo TipoCampoConParti::FindByPosition(const QString &text, int position) const
{
    if (position < 0 || position > text.size())
        return {};
    const int remark = RemarkIndex(text);
    if (remark >= 0 && position > remark)
        return {-2, remark + 1, text.size()};
    const int partsEnd = remark >= 0 ? remark : text.size();
    int count = 0;
    int start = 0;
    int separator = text.indexOf(m_separator, start);
    while (separator >= 0 && separator < position) {
        ++count;
        start = separator + 1;
        separator = text.indexOf(m_separator, start);
    }
    // Separators inside the remark do not end a part.
    const int end = separator >= 0 && separator < partsEnd ? separator : partsEnd;
    return {count, start, end};
}

TipoConPartiInfo TipoCampoConParti::FindByIndex(const QString &text, int index) const
{
    const int partsEnd = PartsEnd(text);
    int count = 0;
    int start = 0;
    int end = partsEnd;
    for (;;) {
        const int separator = text.indexOf(m_separator, start);
        if (separator < 0 || separator >= partsEnd) {
            end = partsEnd;
            break;
        }
        if (count == index) {
            end = separator;
            break;
        }
        start = separator + 1;
        ++count;
    }
    if (count != index)
        return {};
    return {index, start, end};
}

int TipoCampoConParti::GetPartCount(const QString &text) const
{
    return text.isEmpty() ? 0 : 1 + text.count(m_separator);
}

int TipoCampoConParti::GetPartIndexAtPos(const QString &text, int position) const
{
    return text.isEmpty() ? 0 : FindByPosition(text, position).id;
}

QString
TipoCampoConParti::GetPartAtPos(const QString &text, int position, TipoConPartiInfo *info) const
{
    if (text.isEmpty())
        return QString();
    const TipoConPartiInfo found = FindByPosition(text, position);
    if (info)
        *info = found;
    return PartText(text, found);
}

QString
TipoCampoConParti::GetPartByIndex(const QString &text, int index, TipoConPartiInfo *info) const
{
    if (text.isEmpty())
        return QString();
    const TipoConPartiInfo found = FindByIndex(text, index);
    if (info)
        *info = found;
    return PartText(text, found);
}

QString TipoCampoConParti::GetPartId(const QString &text, int index) const
{
    return ConstructId(GetPartByIndex(text, index), index);
}

QString TipoCampoConParti::GetRemark(const QString &text) const
{
    const int remark = RemarkIndex(text);
    return remark >= 0 ? text.mid(remark + 1) : QString();
}

void TipoCampoConParti::SetPartAtPos(QString &text,
                                     int position,
                                     const QString &part,
                                     TipoConPartiInfo *info) const
{
    TipoConPartiInfo found = FindByPosition(text, position);
    if (found.id >= 0 || found.id == -2) {
        text.replace(found.start, found.end - found.start, part);
        found.end = found.start + part.size();
    }
    if (info)
        *info = found;
    Normalize(text);
}

void TipoCampoConParti::SetPartByIndex(QString &text,
                                       int index,
                                       const QString &part,
                                       TipoConPartiInfo *info) const
{
    TipoConPartiInfo found = FindByIndex(text, index);
    if (found.id >= 0) {
        text.replace(found.start, found.end - found.start, part);
        found.end = found.start + part.size();
    } else if (index > 0) {
        // One separator per missing level. Separators in the remark belong to no
        // part, so they are not counted.
        const int insertAt = PartsEnd(text);
        const int existing = text.isEmpty() ? 0 : 1 + text.leftRef(insertAt).count(m_separator);
        const int missing = index - qMax(existing, 1) + 1;
        const QString inserted = QString(missing, m_separator) + part;
        text.insert(insertAt, inserted);
        found = {index, insertAt + missing, insertAt + inserted.size()};
    }
    if (info)
        *info = found;
    Normalize(text);
}

void TipoCampoConParti::RemovePartAtPos(QString &text, int position) const
{
    if (text.isEmpty())
        return;
    const TipoConPartiInfo found = FindByPosition(text, position);
    if (found.id < 0)
        return;
    text.remove(found.start, found.end - found.start);
    Normalize(text);
}

void TipoCampoConParti::RemovePartByIndex(QString &text, int index) const
{
    if (text.isEmpty())
        return;
    const TipoConPartiInfo found = FindByIndex(text, index);
    if (found.id < 0)
        return;
    text.remove(found.start, found.end - found.start);
    Normalize(text);
}

void TipoCampoConParti::SetRemark(QString &text, const QString &remark) const
{
    if (m_remarkChar.isNull())
        return;
    const int at = RemarkIndex(text);
    if (at >= 0)
        text.truncate(at);
    if (!remark.isEmpty())
        text += m_remarkChar + remark;
}

void TipoCampoConParti::RemoveRemark(QString &text) const
{
    if (m_remarkChar.isNull() || text.isEmpty())
        return;
    const int at = RemarkIndex(text);
    if (at >= 0)
        text.truncate(at);
    Normalize(text);
}

void TipoCampoConParti::Normalize(QString &text) const
{
    const int remark = RemarkIndex(text);
    if (remark >= 0 && remark == text.size() - 1)
        text.chop(1);
    while (text.endsWith(m_separator))
        text.chop(1);
}
