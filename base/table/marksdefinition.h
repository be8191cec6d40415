#pragma once

#include <QColor>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

// One row mark: a foreground and a background colour, either of them absent,
// and a description.
class MarksDetails
{
public:
    enum colorTypes { foreColor = 0, backgroundColor = 1 };

    MarksDetails() = default;
    MarksDetails(const QColor &fore, const QColor &background, const QString &descrizione);

    // A missing entry gives the default.
    QColor getColor(int colorType, const QColor &defaultColor = QColor()) const;
    // An invalid colour removes the entry.
    void setColor(int colorType, const QColor &color);
    bool hasColor() const;
    // Foreground and background equal, two invalid colours counting as equal;
    // the description is not compared.
    bool sameColors(const MarksDetails &other) const;

    void fromJson(const QJsonObject &json);
    // Without "id": that belongs to the catalogue.
    QJsonObject toJson() const;

    QMap<int, QColor> colors;
    QString description;
};

// The catalogue of a document's row marks by id. A row holds the id of its mark
// in system field 31. Id 0 is the empty mark, always present after a reset.
class MarksDefinition : public QObject
{
    Q_OBJECT

public:
    MarksDefinition();
    MarksDefinition(const MarksDefinition &other);
    MarksDefinition &operator=(const MarksDefinition &other);
    ~MarksDefinition() override;

    void reset();
    // The id of the first mark with the same colours, else a new id; 0 for a
    // mark without colour.
    int addMark(const MarksDetails &mark);
    void addMarks(const MarksDefinition &other);
    // The only change that sets modified.
    void removeMark(int id);
    void setMark(int id,
                 const QColor &foreColor,
                 const QColor &backgroundColor,
                 const QString &description);
    bool hasMark(int id) const { return m_marks.contains(id); }
    // An empty mark for an unknown id.
    MarksDetails getMark(int id) const { return m_marks.value(id); }
    const QMap<int, MarksDetails> &getMarks() const { return m_marks; }
    int getMaxId() const { return m_maxId; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Malformed text leaves the reset catalogue.
    void loadFromJson(const QString &json);
    QString saveToJson() const;

signals:
    void markDeleted(int id);

private:
    QMap<int, MarksDetails> m_marks;
    bool m_modified = false;
    int m_maxId = 0;
};
