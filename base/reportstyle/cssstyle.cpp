/*
 * Holds the attributes of one style rule as texts, together with its selector and typed values
 * parsed from some of the texts. Rule text flows from ParseRule through SetAttributes and
 * SetDeclaration to SetAttribute, which expands shorthands and ends in StoreAttribute. That last
 * step keeps the text, its typed value, the global use counters, the serial and the sheet in line
 * with each other. An empty text means that the attribute is not set.
 */
#include "base/reportstyle/cssstyle.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/icssvisitor.h"

#include <atomic>

namespace Report {

namespace {

std::atomic<quint64> g_nextSerial{1};

// Relaxed order is enough, as only the uniqueness of the number matters and no other data depends
// on it.
quint64 NextSerial()
{
    return g_nextSerial.fetch_add(1, std::memory_order_relaxed);
}

// The styles alive that hold an attribute read by a walk over a whole view tree, so the walk
// is left out while none does.
std::atomic<int> g_clearContentStyles{0};
std::atomic<int> g_pageClassesStyles{0};

// An id added here must also join the list in the destructor, or its counter would not go down
// when a style dies.
std::atomic<int> *CountedStyles(int id)
{
    switch (id) {
    case CssAttrClearContent:
        return &g_clearContentStyles;
    case CssAttrPageClasses:
        return &g_pageClassesStyles;
    default:
        return nullptr;
    }
}

} // namespace

CssStyle::CssStyle()
    : m_serial(NextSerial())
{}

CssStyle::CssStyle(const QString &selectorText)
    : m_selector(selectorText)
    , m_serial(NextSerial())
{}

CssStyle::CssStyle(const CssSelector &selector)
    : m_selector(selector)
    , m_serial(NextSerial())
{}

CssStyle::~CssStyle()
{
    for (int id : {CssAttrClearContent, CssAttrPageClasses}) {
        if (!m_texts[id].isEmpty())
            CountedStyles(id)->fetch_sub(1, std::memory_order_relaxed);
    }
}

// Answers for all living styles together, not for a single one. Ids without a counter give true,
// so work may be left out only on a false.
bool CssStyle::AttributeInUse(int id)
{
    const std::atomic<int> *count = CountedStyles(id);
    return !count || count->load(std::memory_order_relaxed) > 0;
}

// Goes through the set attributes in rising id order. Shorthands do not turn up, because
// SetAttribute stores only their components.
int CssStyle::Accept(ICssVisitor *visitor) const
{
    if (!visitor)
        return 0;
    visitor->VisitStyleBegin(this);
    for (int id = 1; id < SlotCount; ++id) {
        if (!m_texts[id].isEmpty())
            visitor->VisitAttribute(AttributeNameFromId(id), m_texts[id]);
    }
    return visitor->VisitStyleEnd(this);
}

// The pointer leads into this style, so a later change of the attribute shows through it and it
// must not outlive the style.
const QString *CssStyle::GetAttribute(int id) const
{
    if (id < 0 || id >= SlotCount || m_texts[id].isEmpty())
        return nullptr;
    return &m_texts[id];
}

QList<int> CssStyle::GetAttributeIds() const
{
    QList<int> ids;
    for (int id = 1; id < SlotCount; ++id) {
        if (!m_texts[id].isEmpty())
            ids.append(id);
    }
    return ids;
}

bool CssStyle::Matches(ICssNode *node) const
{
    return m_selector.Matches(node);
}

int CssStyle::GetSpecificity() const
{
    return m_selector.GetSpecificity();
}

QString CssStyle::GetSelectorText() const
{
    return m_selector.ToString();
}

void CssStyle::SetAttribute(int id, const QString &text)
{
    if (id < 1 || id > CssAttributeCount)
        return;
    if (IsShorthandAttribute(id)) {
        const CssAttributeValues components = ExpandShorthand(id, text);
        for (const auto &component : components) {
            // Dropping components that are shorthands themselves keeps the recursion one level
            // deep.
            if (!IsShorthandAttribute(component.first))
                SetAttribute(component.first, component.second);
        }
        return;
    }
    StoreAttribute(id, text);
}

void CssStyle::SetAttributeByName(const QString &name, const QString &text)
{
    if (name.isEmpty())
        return;
    const int id = AttributeIdFromName(name);
    if (id != CssAttrNone)
        SetAttribute(id, text);
}

void CssStyle::SetAttributes(const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList declarations = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &declaration : declarations)
        SetDeclaration(declaration);
}

void CssStyle::SetDeclaration(const QString &text)
{
    if (text.simplified().isEmpty())
        return;
    // Only the first colon splits, so a value may hold more of them. A name without a colon gets
    // an empty value, which unsets the attribute: "width" alone clears the width.
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? text : text.left(colon)).trimmed();
    const QString value = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
    if (name.isEmpty())
        return;
    const int id = AttributeIdFromName(name);
    if (id != CssAttrNone)
        SetAttribute(id, value);
}

void CssStyle::ParseRule(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('{'));
    if (open < 0)
        return;
    // simplified() turns tabs and line breaks into blanks, the one separator the selector parser
    // knows.
    m_selector.Parse(text.left(open).simplified());
    // Needed here because an empty block stores no attribute and so would not reach the sheet.
    NoteRuleEdit();
    const int close = text.indexOf(QLatin1Char('}'));
    // A "}" before the "{" belongs to no declaration block: read up to the end then.
    const QString declarations =
        close > open ? text.mid(open + 1, close - open - 1) : text.mid(open + 1);
    SetAttributes(declarations);
}

void CssStyle::SetSelector(const QString &text)
{
    if (text.isNull())
        return;
    m_selector.Parse(text);
    NoteRuleEdit();
}

// The sheet is told at the call, before the caller edits. Fetch the selector anew for each edit,
// as a change through a kept reference is not reported.
CssSelector &CssStyle::Selector()
{
    NoteRuleEdit(); // the caller may change it
    return m_selector;
}

void CssStyle::StoreAttribute(int id, const QString &text)
{
    // Compares the old text with the new one, so it has to run before the assignment. Only a step
    // between empty and set counts: replacing "a" by "b" leaves the counter alone.
    if (std::atomic<int> *count = CountedStyles(id)) {
        if (m_texts[id].isEmpty() && !text.isEmpty())
            count->fetch_add(1, std::memory_order_relaxed);
        else if (!m_texts[id].isEmpty() && text.isEmpty())
            count->fetch_sub(1, std::memory_order_relaxed);
    }
    m_texts[id] = text;
    ParseTypedValue(id);
    m_serial = NextSerial();
    NoteRuleEdit();
}

void CssStyle::NoteRuleEdit()
{
    if (m_sheet)
        m_sheet->RulesChanged();
}

void CssStyle::ParseTypedValue(int id)
{
    // Null stands for an unset attribute. An empty text would not do, since CssPosition, for one,
    // takes it as valid.
    const QString *text = m_texts[id].isEmpty() ? nullptr : &m_texts[id];
    switch (id) {
    case CssAttrDisplay:
        m_display.Parse(text);
        break;
    case CssAttrFontSize:
        m_fontSize.Parse(text);
        break;
    case CssAttrHeight:
        m_height.Parse(text);
        break;
    case CssAttrWidth:
        m_width.Parse(text);
        break;
    case CssAttrPosition:
        m_position.Parse(text);
        break;
    case CssAttrMarginLeft:
        m_marginLeft.Parse(text);
        break;
    case CssAttrMarginTop:
        m_marginTop.Parse(text);
        break;
    case CssAttrMarginRight:
        m_marginRight.Parse(text);
        break;
    case CssAttrMarginBottom:
        m_marginBottom.Parse(text);
        break;
    case CssAttrBorderLeftWidth:
        m_borderLeftWidth.Parse(text);
        break;
    case CssAttrBorderTopWidth:
        m_borderTopWidth.Parse(text);
        break;
    case CssAttrBorderRightWidth:
        m_borderRightWidth.Parse(text);
        break;
    case CssAttrBorderBottomWidth:
        m_borderBottomWidth.Parse(text);
        break;
    case CssAttrPaddingLeft:
        m_paddingLeft.Parse(text);
        break;
    case CssAttrPaddingTop:
        m_paddingTop.Parse(text);
        break;
    case CssAttrPaddingRight:
        m_paddingRight.Parse(text);
        break;
    case CssAttrPaddingBottom:
        m_paddingBottom.Parse(text);
        break;
    default:
        break;
    }
}

// Orders null first, then by rising specificity. Equal entries, two nulls included, give false
// both ways, as a sort requires, so rules of equal weight are sure to keep their order only under
// a stable sort.
bool styleCmp(const ICssStyle *a, const ICssStyle *b)
{
    if (!a || !b)
        return b != nullptr;
    return a->GetSpecificity() < b->GetSpecificity();
}

} // namespace Report
