/*
 * Parses descendant selectors, weighs them and tests them against nodes. Parse cuts the text at
 * blanks, and ParseCompound turns each piece into the set of conditions for one node. Matching
 * starts at the node itself and climbs through its parents, which is why the compounds are stored
 * subject first. Whatever changes the weight of the compounds or the important flag must also
 * renew the cached specificity, since GetSpecificity only reads it.
 */
#include "base/reportstyle/cssselector.h"

#include "base/reportstyle/icssnode.h"

namespace Report {

namespace {

// The weights are summed, not compared level by level: "td#total.amount:first-child" gives 1 + 256
// + 16 + 1 = 274, and 16 classes weigh as much as one id.
constexpr int kIdWeight = 256;
constexpr int kClassWeight = 16;
constexpr int kPseudoClassWeight = 1;
constexpr int kTagWeight = 1;
constexpr int kImportantWeight = 65536;

bool IsAnyTag(const QString &tag)
{
    return tag.isEmpty() || tag == QLatin1String("*");
}

// Every wanted name must be among the node's; an empty wanted name never matches.
bool ContainsAll(const QStringList &have, const QStringList &wanted)
{
    for (const QString &name : wanted) {
        if (name.isEmpty() || !have.contains(name))
            return false;
    }
    return true;
}

enum class Target { Tag, Id, Class, PseudoClass };

void Store(CssSimpleSelector &compound, Target target, const QString &text)
{
    switch (target) {
    case Target::Tag:
        compound.SetTag(text);
        break;
    case Target::Id:
        compound.SetId(text);
        break;
    case Target::Class:
        compound.AddClass(text);
        break;
    case Target::PseudoClass:
        compound.AddPseudoClass(text);
        break;
    }
}

// Each mark closes the piece before it, and the end of the text closes the last one. For ".total"
// the first piece is empty and is stored as the tag, which then matches any tag.
CssSimpleSelector ParseCompound(const QString &part)
{
    CssSimpleSelector compound;
    Target target = Target::Tag;
    QString text;
    for (const QChar ch : part) {
        if (ch == QLatin1Char('#') || ch == QLatin1Char('.') || ch == QLatin1Char(':')) {
            Store(compound, target, text);
            target = ch == QLatin1Char('#')   ? Target::Id
                     : ch == QLatin1Char('.') ? Target::Class
                                              : Target::PseudoClass;
            text.clear();
        } else {
            text.append(ch);
        }
    }
    Store(compound, target, text);
    return compound;
}

} // namespace

bool CssSimpleSelector::Matches(ICssNode *node) const
{
    if (!node)
        return false;
    // The tag last: it comes as a fresh string, the id and class lists by reference.
    if (!m_id.isEmpty()) {
        const QString *id = node->GetId();
        if (!id || *id != m_id)
            return false;
    }
    if (!m_classes.isEmpty() && !ContainsAll(node->GetClasses(), m_classes))
        return false;
    if (!m_pseudoClasses.isEmpty() && !ContainsAll(node->GetPseudoClasses(), m_pseudoClasses))
        return false;
    return IsAnyTag(m_tag) || m_tag == node->TagName();
}

int CssSimpleSelector::GetSpecificity() const
{
    int specificity = m_id.isEmpty() ? 0 : kIdWeight;
    specificity += kClassWeight * m_classes.size();
    specificity += kPseudoClassWeight * m_pseudoClasses.size();
    if (!IsAnyTag(m_tag))
        specificity += kTagWeight;
    return specificity;
}

QString CssSimpleSelector::ToString() const
{
    QString text = m_tag;
    if (!m_id.isEmpty())
        text += QLatin1Char('#') + m_id;
    for (const QString &name : m_classes)
        text += QLatin1Char('.') + name;
    for (const QString &name : m_pseudoClasses)
        text += QLatin1Char(':') + name;
    return text;
}

void CssSelector::Parse(const QString &text)
{
    Clear();
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // The word "!important" counts wherever it stands and forms no compound. Other pieces go
        // in front of the earlier ones, so "table td.sum" is stored as td.sum, table.
        if (part == QLatin1String("!important"))
            m_important = true;
        else
            m_parts.prepend(ParseCompound(part));
    }
    UpdateSpecificity();
}

// For "table td" on a cell, td matches the cell, then the walk climbs until a table is found or
// the parents run out. Taking the nearest match loses nothing, since the later compounds look at
// that node and everything above it. Without compounds the result is true, even for a null node.
bool CssSelector::Matches(ICssNode *node) const
{
    int next = 0;
    ICssNode *current = node;
    while (next < m_parts.size() && current) {
        if (m_parts.at(next).Matches(current))
            ++next; // the following ancestor compound may match this same node
        else if (next == 0)
            return false;
        else
            current = current->GetParent();
    }
    return next == m_parts.size();
}

QString CssSelector::ToString() const
{
    QString text;
    for (int i = m_parts.size() - 1; i >= 0; --i)
        text += m_parts.at(i).ToString() + QLatin1Char(' ');
    if (m_important)
        text += QLatin1String("!important ");
    return text;
}

// The new compound becomes the subject and the earlier ones its ancestors: AddTag("table") and
// then AddTag("td") build "table td".
void CssSelector::AddTag(const QString &tag)
{
    CssSimpleSelector compound;
    compound.SetTag(tag);
    m_parts.prepend(compound);
    UpdateSpecificity();
}

void CssSelector::AddCompound()
{
    // An empty compound weighs 0, so the cached specificity still holds.
    m_parts.prepend(CssSimpleSelector());
}

void CssSelector::SetId(const QString &id)
{
    // An id needs a compound to sit on; a new one has no tag and so fits any.
    if (m_parts.isEmpty())
        m_parts.append(CssSimpleSelector());
    m_parts.first().SetId(id);
    UpdateSpecificity();
}

void CssSelector::AddClass(const QString &name)
{
    if (m_parts.isEmpty())
        m_parts.append(CssSimpleSelector());
    m_parts.first().AddClass(name);
    UpdateSpecificity();
}

void CssSelector::SetImportant()
{
    m_important = true;
    UpdateSpecificity();
}

void CssSelector::Clear()
{
    m_important = false;
    m_parts.clear();
    m_specificity = 0;
}

void CssSelector::UpdateSpecificity()
{
    int specificity = m_important ? kImportantWeight : 0;
    // qAsConst keeps the range loop from detaching a shared vector.
    for (const CssSimpleSelector &compound : qAsConst(m_parts))
        specificity += compound.GetSpecificity();
    m_specificity = specificity;
}

} // namespace Report
