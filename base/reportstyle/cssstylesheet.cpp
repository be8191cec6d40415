#include "base/reportstyle/cssstylesheet.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/icssnode.h"
#include "base/reportstyle/icssvisitor.h"
#include "system/cstringtesto.h"

#include <QHash>
#include <QtDebug>

#include <algorithm>

namespace Report {

namespace {

// A class name's part of a memo set's mix: its length and three of its characters, without
// reading all of it as a full hash would.
quint64 ClassMix(const QString &name)
{
    const int size = name.size();
    if (size == 0)
        return 0;
    return quint64(size) ^ (quint64(name.at(0).unicode()) << 8)
           ^ (quint64(name.at(size / 2).unicode()) << 24)
           ^ (quint64(name.at(size - 1).unicode()) << 40);
}

struct DefaultDeclaration
{
    const char *name;
    const char *value;
};

struct DefaultRule
{
    const char *selector; // null: the rule is built from the class below
    const char *className;
    std::initializer_list<DefaultDeclaration> declarations;
};

// clang-format off
const DefaultRule kDefaultRules[] = {
    {"*", nullptr, {
        {"margin-top", "0"}, {"margin-bottom", "0"}, {"margin-left", "0"}, {"margin-right", "0"},
        {"padding-top", "0"}, {"padding-bottom", "0"}, {"padding-left", "0"},
        {"padding-right", "0"},
        {"vertical-align", "baseline"}, {"background-color", "transparent"},
        {"border-top-style", "none"}, {"border-bottom-style", "none"},
        {"border-left-style", "none"}, {"border-right-style", "none"},
        {"border-top-width", "medium"}, {"border-bottom-width", "medium"},
        {"border-left-width", "medium"}, {"border-right-width", "medium"},
        {"display", "block"}, {"overflow", "auto"}, {"width", "auto"}, {"height", "auto"},
        {"text-indent", "0"}, {"position", "static"},
        {"font-family", "inherit"}, {"font-size", "inherit"}, {"font-style", "inherit"},
        {"font-weight", "inherit"}, {"text-align", "inherit"}, {"text-decoration", "inherit"},
        {"text-ellipsis", "inherit"}, {"color", "inherit"}, {"line-break-inside", "inherit"},
        {"page-break-inside", "inherit"}}},
    {"body", nullptr, {
        {"font-family", "arial,helvetica"}, {"font-size", "10"}, {"font-style", "normal"},
        {"font-weight", "normal"}, {"text-align", "left"}, {"text-decoration", "none"},
        {"color", "black"}, {"width", "100%"}, {"line-break-inside", "auto"},
        {"page-break-inside", "auto"}, {"position", "absolute"}}},
    {"@page", nullptr, {{"width", "100%"}, {"position", "absolute"}}},
    {"pbody", nullptr, {{"width", "100%"}}},
    {"phead", nullptr, {{"width", "100%"}}},
    {"pfoot", nullptr, {{"width", "100%"}}},
    {"span", nullptr, {{"display", "inline"}}},
    {"field", nullptr, {{"display", "inline"}}},
    {"br", nullptr, {{"line-break-before", "always"}}},
    {nullptr, "pagebreakbefore", {{"page-break-before", "always"}}},
    {"td", nullptr, {{"padding", "0.25em 0.2em 0.05em 0.2em"}}},
    {"h1", nullptr, {{"font-size", "160%"}, {"font-weight", "bold"}, {"padding-top", "17px"},
        {"padding-bottom", "17px"}}},
    {"h2", nullptr, {{"font-size", "140%"}, {"font-weight", "bold"}, {"padding-top", "13px"},
        {"padding-bottom", "13px"}}},
    {"h3", nullptr, {{"font-size", "120%"}, {"font-weight", "bold"}, {"padding-top", "10px"},
        {"padding-bottom", "10px"}}},
    {"h4", nullptr, {{"font-size", "100%"}, {"font-weight", "bold"}, {"padding-top", "8px"},
        {"padding-bottom", "8px"}}},
    {"h5", nullptr, {{"font-size", "90%"}, {"font-weight", "bold"}, {"padding-top", "6px"},
        {"padding-bottom", "6px"}}},
    {"h6", nullptr, {{"font-size", "80%"}, {"font-weight", "bold"}, {"padding-top", "5px"},
        {"padding-bottom", "5px"}}},
};
// clang-format on

const QLatin1String kInherit("inherit");

// Keys one node: inline style serial, pseudo-classes, classes, id and tag.
void AppendNodeKey(QString &key, ICssNode *node)
{
    if (const CssStyle *inlineStyle = node->GetStyle()) {
        key += QLatin1Char('@');
        key += QString::number(inlineStyle->GetSerial());
    }
    for (const QString &pseudoClass : qAsConst(node->GetPseudoClasses())) {
        key += QLatin1Char(':');
        key += pseudoClass;
    }
    for (const QString &name : qAsConst(node->GetClasses())) {
        key += name;
        key += QLatin1Char('.');
    }
    const QString *id = node->GetId();
    if (id && !id->isEmpty()) {
        key += QLatin1Char('#');
        key += *id;
    }
    key += node->TagName();
}

// The key of the node and all its ancestors, nearest first, one blank between nodes; `starts`
// receives where each node's part begins, so an ancestor's key is key.mid(starts[level]).
// Both are refilled in place: asked once per view, the key keeps its buffer from call to call.
void BuildKey(ICssNode *node, QString &key, QVector<int> &starts)
{
    key.resize(0);
    starts.resize(0);
    for (ICssNode *current = node; current; current = current->GetParent()) {
        // A blank also after an empty part, so a node without tag or classes stays apart
        // from its parent.
        if (current != node)
            key += QLatin1Char(' ');
        starts.append(key.size());
        AppendNodeKey(key, current);
    }
}

} // namespace

// Each rule is filed once, under the strongest requirement of its subject compound: its id, else
// its first class, else its tag, else among the rules any node may match. A node then only tests
// the rules filed under its own id, classes and tag, plus those.
struct CssStyleSheet::RuleIndex
{
    std::vector<const CssStyle *> rules; // default rules, then added rules: ascending priority
    QHash<QString, QVector<int>> byId;
    QHash<QString, QVector<int>> byClass;
    QHash<QString, QVector<int>> byTag;
    QVector<int> universal;

    void File(const CssStyle *rule)
    {
        const int position = int(rules.size());
        rules.push_back(rule);
        const QVector<CssSimpleSelector> &parts = rule->GetSelector().Parts();
        if (parts.isEmpty()) {
            universal.append(position);
            return;
        }
        const CssSimpleSelector &subject = parts.first();
        if (!subject.Id().isEmpty())
            byId[subject.Id()].append(position);
        else if (!subject.Classes().isEmpty())
            byClass[subject.Classes().first()].append(position);
        else if (!subject.Tag().isEmpty() && subject.Tag() != QLatin1String("*"))
            byTag[subject.Tag()].append(position);
        else
            universal.append(position);
    }

    static void Add(std::vector<int> &candidates,
                    const QHash<QString, QVector<int>> &bucket,
                    const QString &key)
    {
        const auto found = bucket.constFind(key);
        if (found != bucket.constEnd())
            candidates.insert(candidates.end(), found->cbegin(), found->cend());
    }
};

CssStyleSheet::CssStyleSheet()
{
    CreateDefaultRules();
}

CssStyleSheet::~CssStyleSheet() = default;

int CssStyleSheet::Accept(ICssVisitor *visitor) const
{
    if (!visitor)
        return 0;
    visitor->VisitSheetBegin(this);
    const int mode = visitor->SheetMode();
    if (mode == ICssVisitor::DefaultRules || mode == ICssVisitor::AllRules) {
        for (const auto &rule : m_defaultRules)
            rule->Accept(visitor);
    }
    if (mode == ICssVisitor::AddedRules || mode == ICssVisitor::AllRules) {
        for (const auto &rule : m_addedRules)
            rule->Accept(visitor);
    }
    if (mode == ICssVisitor::ComputedStyles || mode == ICssVisitor::AllRules) {
        for (const auto &entry : m_computed)
            entry.second->Accept(visitor);
    }
    return visitor->VisitSheetEnd(this);
}

CssStyle *CssStyleSheet::GetComputedStyle(ICssNode *node)
{
    if (!node)
        return nullptr;
    // The buffers are borrowed, so a computation that asks for another style still works.
    QString key;
    QVector<int> starts;
    key.swap(m_key);
    starts.swap(m_keyStarts);
    // A parent whose style is known: the node's own part of the key and that style find it.
    const CssStyle *parentStyle = nullptr;
    int ownLength = 0;
    ChildMemo *memo = nullptr;
    if (ICssNode *parent = node->GetParent()) {
        const CssStyle *parentKnown = parent->GetKnownComputedStyle();
        if (parentKnown) {
            // What the node's own part of the key is made of. Pseudo-class lists come from a
            // pool and are told apart by identity; class lists are each node's own.
            const QStringList &pseudoClasses = node->GetPseudoClasses();
            const QStringList &classes = node->GetClasses();
            const CssStyle *inlineStyle = node->GetStyle();
            const quint64 inlineSerial = inlineStyle ? inlineStyle->GetSerial() : 0;
            // The set of the memo by a mix of all three, so that the answers a page needs at
            // once rarely push each other out whatever the addresses.
            const quint64 mixed =
                (quint64(quintptr(parentKnown)) ^ (quint64(quintptr(pseudoClasses.cbegin().i)) << 1)
                 ^ (classes.isEmpty() ? 0u : ClassMix(classes.constFirst())))
                * Q_UINT64_C(0x9E3779B97F4A7C15);
            ChildMemo *set = &m_childMemo[size_t(mixed >> (64 - kMemoSetBits)) * kMemoWays];
            // The id and the tag are read once an entry's other parts match. Most nodes have
            // no id; a tag is mostly the same literal, its data shared.
            const QString *id = nullptr;
            QString tag;
            bool letti = false;
            for (int way = 0; way < kMemoWays; ++way) {
                const ChildMemo &entry = set[way];
                if (entry.parent != parentKnown || entry.inlineSerial != inlineSerial
                    || entry.pseudoClasses.cbegin() != pseudoClasses.cbegin()
                    || entry.pseudoClasses.size() != pseudoClasses.size()
                    || entry.classes != classes)
                    continue;
                if (!letti) {
                    id = node->GetId();
                    tag = node->TagName();
                    letti = true;
                }
                const bool hasId = id && !id->isEmpty();
                if ((hasId ? *id == entry.id : entry.id.isEmpty())
                    && (CStringTesto::StessiCaratteri(tag, entry.tag) || tag == entry.tag)) {
                    key.swap(m_key);
                    starts.swap(m_keyStarts);
                    return entry.style;
                }
            }
            // The set's oldest answer makes room at its front for this one.
            std::rotate(set, set + kMemoWays - 1, set + kMemoWays);
            memo = set;
        }
        const auto known = m_keyOfStyle.constFind(parentKnown);
        if (known != m_keyOfStyle.constEnd()) {
            parentStyle = known.key();
            key.resize(0);
            AppendNodeKey(key, node);
            ownLength = key.size();
            const auto child = m_childStyles.constFind(qMakePair(parentStyle, key));
            if (child != m_childStyles.constEnd()) {
                Remember(memo, parentStyle, node, *child);
                key.swap(m_key);
                starts.swap(m_keyStarts);
                return *child;
            }
            key += QLatin1Char(' ');
            key += **known;
            if (CssStyle *style = m_computedByKey.value(key, nullptr)) {
                m_childStyles.insert(qMakePair(parentStyle, key.left(ownLength)), style);
                Remember(memo, parentStyle, node, style);
                key.swap(m_key);
                starts.swap(m_keyStarts);
                return style;
            }
        }
    }
    BuildKey(node, key, starts);
    CssStyle *style = m_computedByKey.value(key, nullptr);
    if (!style)
        style = ComputeStyle(node, key, starts, 0);
    if (parentStyle && style) {
        m_childStyles.insert(qMakePair(parentStyle, key.left(ownLength)), style);
        Remember(memo, parentStyle, node, style);
    }
    key.swap(m_key);
    starts.swap(m_keyStarts);
    return style;
}

CssStyle *CssStyleSheet::ComputeStyle(ICssNode *node,
                                      const QString &fullKey,
                                      const QVector<int> &starts,
                                      int level)
{
    // Looked up without a copy of the key; a new entry takes one of its own.
    const QStringView key = QStringView(fullKey).mid(starts.at(level));
    const auto found = m_computed.find(key);
    if (found != m_computed.end())
        return found->second.get();

    const auto added = m_computed.emplace(key.toString(), std::make_unique<CssStyle>()).first;
    CssStyle *result = added->second.get();
    m_computedByKey.insert(added->first, result);
    m_keyOfStyle.insert(result, &added->first);
    ICssNode *parent = node->GetParent();
    const CssStyle *parentStyle =
        parent ? ComputeStyle(parent, fullKey, starts, level + 1) : nullptr;

    // Ascending priority: default rules, added rules (ascending specificity), inline style.
    QVector<const CssStyle *> matching;
    CollectMatchingRules(node, matching);
    if (const CssStyle *inlineStyle = node->GetStyle())
        matching.append(inlineStyle);

    // The first style in priority order that supplies an attribute wins.
    for (int i = matching.size() - 1; i >= 0; --i) {
        const CssStyle *style = matching.at(i);
        for (int id = CssAttributeCount; id >= 1; --id) {
            const QString *text = style->GetAttribute(id);
            if (!text || result->GetAttribute(id))
                continue;
            if (*text == kInherit && parentStyle) {
                // Unset in the parent: a lower-priority style may still supply it.
                if (const QString *inherited = parentStyle->GetAttribute(id))
                    result->SetAttribute(id, *inherited);
            } else if (id == CssAttrFontSize) {
                result->SetAttribute(id, ComputedFontSize(*text, parentStyle));
            } else {
                result->SetAttribute(id, *text);
            }
        }
    }
    return result;
}

void CssStyleSheet::CollectMatchingRules(ICssNode *node, QVector<const CssStyle *> &matching)
{
    if (!m_index) {
        m_index = std::make_unique<RuleIndex>();
        for (const auto &rule : m_defaultRules)
            m_index->File(rule.get());
        for (const auto &rule : m_addedRules)
            m_index->File(rule.get());
    }
    const RuleIndex &index = *m_index;
    std::vector<int> candidates(index.universal.cbegin(), index.universal.cend());
    const QString *id = node->GetId();
    if (id && !id->isEmpty())
        RuleIndex::Add(candidates, index.byId, *id);
    for (const QString &name : qAsConst(node->GetClasses()))
        RuleIndex::Add(candidates, index.byClass, name);
    RuleIndex::Add(candidates, index.byTag, node->TagName());
    // Back to list order; a class the node carries twice brings its rules twice.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (const int position : candidates) {
        const CssStyle *rule = index.rules[size_t(position)];
        if (rule->Matches(node))
            matching.append(rule);
    }
}

QString CssStyleSheet::ComputedFontSize(const QString &text, const CssStyle *parentStyle) const
{
    const CssFontSize size(&text);
    double points;
    if (size.RelativeToFont()) {
        if (!parentStyle)
            points = m_scale * size.Value();
        else if (parentStyle->GetAttribute(CssAttrFontSize))
            points = parentStyle->GetFontSize().Value() * size.Value();
        else
            points = 0;
    } else {
        points = m_scale * size.Value();
    }
    return QString::number(points, 'g', 6);
}

CssStyle *CssStyleSheet::AddStyle(const CssSelector &selector)
{
    auto *style = new CssStyle(selector);
    AddStyle(style);
    return style;
}

CssStyle *CssStyleSheet::AddStyle(const QString &selectorText)
{
    auto *style = new CssStyle(selectorText);
    AddStyle(style);
    return style;
}

void CssStyleSheet::AddStyle(CssStyle *style)
{
    const auto same = [style](const std::unique_ptr<CssStyle> &rule) {
        return rule.get() == style;
    };
    if (style && std::any_of(m_addedRules.begin(), m_addedRules.end(), same)) {
        qWarning("Report style: style already added");
        return;
    }
    if (!style)
        return;
    const auto less = [](const std::unique_ptr<CssStyle> &a, const std::unique_ptr<CssStyle> &b) {
        return styleCmp(a.get(), b.get());
    };
    // Builders may edit a rule's selector after adding it, so the order is checked, not assumed.
    if (std::is_sorted(m_addedRules.begin(), m_addedRules.end(), less)) {
        // After every equal specificity: what appending and a stable sort would give.
        const auto at = std::upper_bound(m_addedRules.begin(),
                                         m_addedRules.end(),
                                         style,
                                         [](const CssStyle *a, const std::unique_ptr<CssStyle> &b) {
                                             return styleCmp(a, b.get());
                                         });
        m_addedRules.emplace(at, style);
    } else {
        m_addedRules.emplace_back(style);
        std::stable_sort(m_addedRules.begin(), m_addedRules.end(), less);
    }
    style->m_sheet = this;
    RulesChanged();
}

void CssStyleSheet::Reset()
{
    m_computed.clear();
    m_computedByKey.clear();
    m_keyOfStyle.clear();
    m_childStyles.clear();
    ForgetChildMemo();
    m_retired.clear();
    m_addedRules.clear();
    m_defaultRules.clear();
    m_index.reset();
    CreateDefaultRules();
}

void CssStyleSheet::RemoveStyle(CssStyle *style)
{
    if (!style)
        return;
    const auto found = std::find_if(
        m_addedRules.begin(), m_addedRules.end(), [style](const std::unique_ptr<CssStyle> &rule) {
            return rule.get() == style;
        });
    if (found == m_addedRules.end())
        return;
    found->release();
    m_addedRules.erase(found);
    style->m_sheet = nullptr;
    RulesChanged();
}

const QString *CssStyleSheet::FindAttribute(ICssNode *node, int id) const
{
    for (auto rule = m_addedRules.rbegin(); rule != m_addedRules.rend(); ++rule) {
        const QString *text = (*rule)->GetAttribute(id);
        if (text && (*rule)->Matches(node))
            return text;
    }
    for (auto rule = m_defaultRules.rbegin(); rule != m_defaultRules.rend(); ++rule) {
        const QString *text = (*rule)->GetAttribute(id);
        if (text && (*rule)->Matches(node))
            return text;
    }
    return nullptr;
}

int CssStyleSheet::Parse(const QString &text)
{
    const int count = text.count(QLatin1Char('}'));
    int from = 0;
    for (int i = 0; i < count; ++i) {
        const int close = text.indexOf(QLatin1Char('}'), from);
        auto *style = new CssStyle();
        style->ParseRule(text.mid(from, close - from + 1));
        AddStyle(style);
        from = close + 1;
    }
    return count;
}

void CssStyleSheet::SetScale(double factor)
{
    if (factor <= 0.1 || factor >= 10 || factor == m_scale)
        return;
    m_scale = factor;
    RetireComputedStyles();
}

void CssStyleSheet::CreateDefaultRules()
{
    for (const DefaultRule &rule : kDefaultRules) {
        auto style = std::make_unique<CssStyle>();
        if (rule.selector)
            style->SetSelector(QString::fromLatin1(rule.selector));
        else
            style->Selector().AddClass(QString::fromLatin1(rule.className));
        for (const DefaultDeclaration &declaration : rule.declarations)
            style->SetAttributeByName(QString::fromLatin1(declaration.name),
                                      QString::fromLatin1(declaration.value));
        style->m_sheet = this;
        m_defaultRules.push_back(std::move(style));
    }
}

void CssStyleSheet::ForgetChildMemo()
{
    std::fill(m_childMemo.begin(), m_childMemo.end(), ChildMemo());
}

void CssStyleSheet::Remember(ChildMemo *memo,
                             const CssStyle *parent,
                             ICssNode *node,
                             CssStyle *style)
{
    if (!memo)
        return;
    const QString *id = node->GetId();
    const CssStyle *inlineStyle = node->GetStyle();
    memo->parent = parent;
    memo->pseudoClasses = node->GetPseudoClasses();
    memo->classes = node->GetClasses();
    memo->tag = node->TagName();
    memo->id = id && !id->isEmpty() ? *id : QString();
    memo->inlineSerial = inlineStyle ? inlineStyle->GetSerial() : 0;
    memo->style = style;
}

void CssStyleSheet::RulesChanged()
{
    m_index.reset();
    RetireComputedStyles();
}

void CssStyleSheet::RetireComputedStyles()
{
    for (auto &entry : m_computed)
        m_retired.push_back(std::move(entry.second));
    m_computed.clear();
    m_computedByKey.clear();
    m_keyOfStyle.clear();
    m_childStyles.clear();
    ForgetChildMemo();
}

} // namespace Report
