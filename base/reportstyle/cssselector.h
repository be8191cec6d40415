#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Report {

class ICssNode;

// One compound of a selector: tag, id, classes and pseudo-classes that must all hold for one node.
class CssSimpleSelector
{
public:
    bool Matches(ICssNode *node) const;
    int GetSpecificity() const;
    // Source form without the trailing blank, e.g. "td#total.amount:first-child".
    QString ToString() const;

    const QString &Tag() const { return m_tag; }
    const QString &Id() const { return m_id; }
    const QStringList &Classes() const { return m_classes; }
    const QStringList &PseudoClasses() const { return m_pseudoClasses; }

    void SetTag(const QString &tag) { m_tag = tag; }
    void SetId(const QString &id) { m_id = id; }
    void AddClass(const QString &name) { m_classes.append(name); }
    void AddPseudoClass(const QString &name) { m_pseudoClasses.append(name); }

private:
    QString m_tag; // empty or "*" matches any tag
    QString m_id;  // empty matches any id
    QStringList m_classes;
    QStringList m_pseudoClasses;
};

// A descendant selector. Compounds are stored subject first: the last compound of the source text
// is entry 0, its nearest required ancestor entry 1, and so on.
class CssSelector
{
public:
    CssSelector() = default;
    explicit CssSelector(const QString &text) { Parse(text); }

    // Replaces the selector with the one the text describes.
    void Parse(const QString &text);
    bool Matches(ICssNode *node) const;
    int GetSpecificity() const { return m_specificity; }
    // Source order, each compound followed by one blank, then "!important " when important.
    QString ToString() const;

    // Builders working on the subject compound (entry 0).
    void AddTag(const QString &tag);
    void AddCompound();
    void SetId(const QString &id);
    void AddClass(const QString &name);
    void SetImportant();
    void Clear();

    bool IsImportant() const { return m_important; }
    bool IsEmpty() const { return m_parts.isEmpty(); }
    const QVector<CssSimpleSelector> &Parts() const { return m_parts; }

private:
    void UpdateSpecificity();

    bool m_important = false;
    QVector<CssSimpleSelector> m_parts;
    int m_specificity = 0; // kept in step with the parts: rule sorting reads it often
};

} // namespace Report
