/*
 * Keeps a table of marks, each an id with a text colour, a background colour and a description,
 * and converts it to and from JSON. Id 0 is the entry without colours that reset puts in, and
 * addMark returns 0 for a mark that has none. Marks with equal colours share one id when added,
 * and m_maxId tracks the highest id so that new ones do not collide. Loading starts from reset and
 * then raises m_maxId to the highest id read.
 */
#include "base/table/marksdefinition.h"

#include "system/jsonsicuro.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <limits>

namespace {
const QString kForeColor = QStringLiteral("foreColor");
const QString kBackgroundColor = QStringLiteral("backgroundColor");
const QString kDescription = QStringLiteral("description");
const QString kId = QStringLiteral("id");
const QString kTags = QStringLiteral("tags");

bool StessoColore(const QColor &a, const QColor &b)
{
    // An invalid colour means no colour: two unset colours match, a set and an unset one do not.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a == b;
}
} // namespace

MarksDetails::MarksDetails(const QColor &fore, const QColor &background, const QString &descrizione)
    : description(descrizione)
{
    setColor(foreColor, fore);
    setColor(backgroundColor, background);
}

QColor MarksDetails::getColor(int colorType, const QColor &defaultColor) const
{
    return colors.value(colorType, defaultColor);
}

void MarksDetails::setColor(int colorType, const QColor &color)
{
    // An invalid colour removes the entry instead of storing it, so getColor gives the caller's
    // default again.
    if (color.isValid())
        colors.insert(colorType, color);
    else
        colors.remove(colorType);
}

bool MarksDetails::hasColor() const
{
    return getColor(foreColor).isValid() || getColor(backgroundColor).isValid();
}

bool MarksDetails::sameColors(const MarksDetails &other) const
{
    return StessoColore(getColor(foreColor), other.getColor(foreColor))
           && StessoColore(getColor(backgroundColor), other.getColor(backgroundColor));
}

void MarksDetails::fromJson(const QJsonObject &json)
{
    // A name that does not parse still makes an (invalid) entry.
    const QString fore = json.value(kForeColor).toString();
    // With an invalid entry getColor returns the invalid colour and not the caller's default, yet
    // hasColor still counts it as no colour. A missing name leaves an earlier colour in place.
    if (!fore.isEmpty())
        colors.insert(foreColor, QColor(fore));
    const QString background = json.value(kBackgroundColor).toString();
    if (!background.isEmpty())
        colors.insert(backgroundColor, QColor(background));
    description = json.value(kDescription).toString();
}

QJsonObject MarksDetails::toJson() const
{
    QJsonObject json;
    const QColor fore = getColor(foreColor);
    // HexRgb writes "#rrggbb" without alpha: a half transparent red is saved as "#ff0000" and
    // reads back opaque.
    if (fore.isValid())
        json.insert(kForeColor, fore.name(QColor::HexRgb));
    const QColor background = getColor(backgroundColor);
    if (background.isValid())
        json.insert(kBackgroundColor, background.name(QColor::HexRgb));
    json.insert(kDescription, description);
    return json;
}

MarksDefinition::MarksDefinition()
{
    reset();
}

// QObject cannot be copied, so the base starts fresh and the members are copied by hand. Parent
// and signal connections stay with the source; a new member has to be added here and in operator=.
MarksDefinition::MarksDefinition(const MarksDefinition &other)
    : QObject()
    , m_marks(other.m_marks)
    , m_modified(other.m_modified)
    , m_maxId(other.m_maxId)
{}

MarksDefinition &MarksDefinition::operator=(const MarksDefinition &other)
{
    m_marks = other.m_marks;
    m_modified = other.m_modified;
    m_maxId = other.m_maxId;
    return *this;
}

MarksDefinition::~MarksDefinition() = default;

// Leaves m_modified as it is; loadFromJson clears the flag itself after a successful read.
void MarksDefinition::reset()
{
    m_marks.clear();
    m_marks.insert(0, MarksDetails());
    m_maxId = 0;
}

int MarksDefinition::addMark(const MarksDetails &mark)
{
    if (!mark.hasColor())
        return 0;
    // A mark with the same colours is reused and its own description is kept; the one passed in is
    // dropped.
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it) {
        if (it.value().hasColor() && it.value().sameColors(mark))
            return it.key();
    }
    int id = 0;
    if (m_maxId < std::numeric_limits<int>::max()) {
        // Counting on from the highest id, not from the number of marks, keeps a removed id from
        // being handed out again: after adding 1, 2, 3 and removing 3, the next is 4.
        id = ++m_maxId;
    } else {
        // Read text may hold the highest id there is: take the first free one.
        id = 1;
        // Starts at 1 because 0 stands for no mark. With 1, 2 and the highest int taken, the
        // result is 3.
        while (m_marks.contains(id))
            ++id;
    }
    m_marks.insert(id, mark);
    return id;
}

void MarksDefinition::addMarks(const MarksDefinition &other)
{
    // addMark may insert into the map being walked. Nothing is lost by returning, since each mark
    // here is already present or has no colour.
    if (&other == this)
        return;
    // Ids of the other set are not carried over; marks get ids of this set.
    for (const MarksDetails &mark : other.m_marks)
        addMark(mark);
}

void MarksDefinition::removeMark(int id)
{
    if (!m_marks.contains(id))
        return;
    m_marks.remove(id);
    m_modified = true;
    // Sent after the removal, so a receiver that looks up the id no longer finds it.
    emit markDeleted(id);
}

void MarksDefinition::setMark(int id,
                              const QColor &foreColor,
                              const QColor &backgroundColor,
                              const QString &description)
{
    auto it = m_marks.find(id);
    if (it == m_marks.end())
        return;
    // Colours are not compared with other marks, so two ids may end up with the same pair. An
    // invalid colour clears that side.
    it->setColor(MarksDetails::foreColor, foreColor);
    it->setColor(MarksDetails::backgroundColor, backgroundColor);
    it->description = description;
}

void MarksDefinition::loadFromJson(const QString &json)
{
    reset();
    QJsonParseError errore;
    const QJsonDocument documento = JsonSicuro::DaTesto(json.toUtf8(), &errore);
    // Text that does not parse leaves just entry 0, and m_modified keeps its value.
    if (errore.error != QJsonParseError::NoError)
        return;
    const QJsonArray tags = documento.object().value(kTags).toArray();
    for (const QJsonValue &valore : tags) {
        const QJsonObject oggetto = valore.toObject();
        MarksDetails mark;
        mark.fromJson(oggetto);
        // A missing or non-numeric id reads as 0, the id of the entry that reset made.
        const int id = oggetto.value(kId).toInt(0);
        m_marks.insert(id, mark);
        if (id > m_maxId)
            m_maxId = id;
    }
    m_modified = false;
}

QString MarksDefinition::saveToJson() const
{
    QJsonArray tags;
    // Entry 0 is written like the others, with its description and no colour names.
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it) {
        QJsonObject oggetto = it.value().toJson();
        oggetto.insert(kId, it.key());
        tags.append(oggetto);
    }
    QJsonObject radice;
    radice.insert(kTags, tags);
    return QString::fromUtf8(QJsonDocument(radice).toJson(QJsonDocument::Indented));
}
