/*
 * Parses a mark catalogue into a map keyed by id, merges marks from another catalogue and writes
 * the result back as JSON. Both public ways of adding check for a colour first and then use the
 * private Aggiungi, which reuses a mark of equal colours or creates one.
 */
#include "base/marksjson.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace {

QColor Colore(const QJsonObject &mark, const char *chiave)
{
    const QString nome = mark.value(QLatin1String(chiave)).toString();
    return nome.isEmpty() ? QColor() : QColor(nome);
}

bool StessiColori(const QJsonObject &a, const QJsonObject &b)
{
    // Compares colour values, not spellings: "red" equals "#ff0000", and a missing colour equals
    // an unreadable one.
    return Colore(a, "foreColor") == Colore(b, "foreColor")
           && Colore(a, "backgroundColor") == Colore(b, "backgroundColor");
}

} // namespace

MarksJson::MarksJson(const QString &json)
{
    const QJsonArray tags =
        QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("tags")).toArray();
    for (const QJsonValue &valore : tags) {
        const QJsonObject tag = valore.toObject();
        // A later tag with the same id replaces the earlier one. Unreadable JSON yields no tags
        // and so an empty map.
        m_marks[tag.value(QStringLiteral("id")).toInt()] = tag;
    }
}

bool MarksJson::HasColore(int id) const
{
    const auto it = m_marks.find(id);
    return it != m_marks.end()
           && (Colore(it->second, "foreColor").isValid()
               || Colore(it->second, "backgroundColor").isValid());
}

bool MarksJson::HasMarksColorati() const
{
    return std::any_of(
        m_marks.begin(), m_marks.end(), [this](const auto &voce) { return HasColore(voce.first); });
}

int MarksJson::Aggiungi(const MarksJson &altro, int id)
{
    if (!altro.HasColore(id))
        return 0;
    return Aggiungi(altro.m_marks.at(id));
}

void MarksJson::AggiungiTutti(const MarksJson &altro)
{
    for (const auto &voce : altro.m_marks) {
        if (altro.HasColore(voce.first))
            Aggiungi(voce.second);
    }
}

int MarksJson::Aggiungi(QJsonObject mark)
{
    // Colourless marks also count towards the maximum, so their ids are never reused: ids 0, 2 and
    // 5 give 6.
    int massimo = 0;
    for (const auto &voce : m_marks) {
        if (HasColore(voce.first) && StessiColori(voce.second, mark))
            return voce.first;
        massimo = std::max(massimo, voce.first);
    }
    mark.insert(QStringLiteral("id"), massimo + 1);
    m_marks[massimo + 1] = mark;
    m_modificato = true;
    return massimo + 1;
}

QString MarksJson::ToJson() const
{
    QJsonArray tags;
    // Mark 0 is written even when the map lacks it, ahead of the others.
    if (m_marks.count(0) == 0)
        tags.append(
            QJsonObject{{QStringLiteral("description"), QString()}, {QStringLiteral("id"), 0}});
    for (const auto &voce : m_marks)
        tags.append(voce.second);
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("tags"), tags}}).toJson(QJsonDocument::Indented));
}
