#pragma once

#include <QJsonObject>
#include <QString>

#include <map>

// A document's row-mark catalogue worked on in its stored JSON form ("tags":
// one object per mark with "id", "description" and the optional "foreColor"
// and "backgroundColor"). Marks are matched by their two colours; a mark
// without colour is mark 0. Used where rows and settings move between
// documents.
class MarksJson
{
public:
    explicit MarksJson(const QString &json);

    bool HasMark(int id) const { return m_marks.count(id) != 0; }
    bool HasColore(int id) const;
    // The id here of a mark with the colours of mark id of altro, added after
    // the highest id when there is none; 0 for a mark without colour.
    int Aggiungi(const MarksJson &altro, int id);
    // Every mark of altro, in ascending id order.
    void AggiungiTutti(const MarksJson &altro);
    // True when some mark has a colour.
    bool HasMarksColorati() const;
    bool IsModificato() const { return m_modificato; }
    QString ToJson() const;

private:
    int Aggiungi(QJsonObject mark);

    std::map<int, QJsonObject> m_marks;
    bool m_modificato = false;
};
