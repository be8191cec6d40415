#pragma once

#include "base/reportstyle/icssstylesheet.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Report {

class CssSelector;

// Default rules, added rules kept by ascending specificity, and a cache of computed styles keyed
// by everything a selector can see of a node and its ancestors.
//
// Changing the rules (adding, removing, editing one) or the scale after styles were computed
// starts a new cache: later requests see the change, while the styles already handed out stay
// alive (and unchanged) until Reset or destruction, since views hold on to them.
class CssStyleSheet : public ICssStyleSheet
{
public:
    CssStyleSheet();
    ~CssStyleSheet() override;

    int Accept(ICssVisitor *visitor) const override;
    CssStyle *GetComputedStyle(ICssNode *node) override;

    // Each returns the new, empty rule for the caller to fill; the sheet owns it.
    CssStyle *AddStyle(const CssSelector &selector);
    CssStyle *AddStyle(const QString &selectorText);
    // Takes ownership. A style already added is refused with a warning; null is ignored.
    // Every rule, also those of AddStyle(selector) and Parse, comes in here.
    virtual void AddStyle(CssStyle *style);
    // Drops every computed style and added rule and rebuilds the default rules; keeps the scale.
    void Reset();
    // Gives the rule back to the caller, who then owns it; ignores null and unknown styles.
    void RemoveStyle(CssStyle *style);
    // The attribute from the highest-priority rule matching the node (added rules, then the
    // defaults); inline styles and parents are not consulted.
    const QString *FindAttribute(ICssNode *node, int id) const;

    // Adds the rules of a style text; returns the number of "}" in it.
    int Parse(const QString &text);
    // Applied to absolute font sizes; values outside (0.1, 10) are ignored.
    void SetScale(double factor);
    double GetScale() const { return m_scale; }

    const std::vector<std::unique_ptr<CssStyle>> &DefaultRules() const { return m_defaultRules; }
    const std::vector<std::unique_ptr<CssStyle>> &AddedRules() const { return m_addedRules; }
    int ComputedStyleCount() const { return int(m_computed.size()); }

private:
    CssStyleSheet(const CssStyleSheet &) = delete;
    CssStyleSheet &operator=(const CssStyleSheet &) = delete;

    struct RuleIndex;
    friend class CssStyle;

    // A rule was added, removed or edited.
    void RulesChanged();

    void CreateDefaultRules();
    void CollectMatchingRules(ICssNode *node, QVector<const CssStyle *> &matching);
    void RetireComputedStyles();
    CssStyle *
    ComputeStyle(ICssNode *node, const QString &key, const QVector<int> &starts, int level);
    QString ComputedFontSize(const QString &text, const CssStyle *parentStyle) const;

    double m_scale = 1.0;
    std::vector<std::unique_ptr<CssStyle>> m_addedRules; // ascending specificity, stable
    std::vector<std::unique_ptr<CssStyle>> m_defaultRules;
    // Ordered by key with a transparent comparison, so a key is found from a view of it.
    std::map<QString, std::unique_ptr<CssStyle>, std::less<>> m_computed;
    // The same styles by their whole key, for the common request of a style already computed.
    QHash<QString, CssStyle *> m_computedByKey;
    // The key each style of m_computed is filed under (the map's own copy), so a node whose
    // parent still holds its computed style needs only its own part of the key.
    QHash<const CssStyle *, const QString *> m_keyOfStyle;
    // Styles by their parent's style and their node's own part of the key.
    QHash<QPair<const CssStyle *, QString>, CssStyle *> m_childStyles;
    // Recent answers of m_childStyles by what the node's own part of the key is made of, the
    // lists by identity: a list held here keeps its data, so equal data means equal lists.
    // Cleared with m_childStyles.
    struct ChildMemo
    {
        const CssStyle *parent = nullptr;
        QStringList pseudoClasses;
        QStringList classes;
        QString tag;
        QString id;
        quint64 inlineSerial = 0;
        CssStyle *style = nullptr;
    };
    // Sets of a few answers each, the newest first.
    static constexpr int kMemoSetBits = 7;
    static constexpr int kMemoWays = 4;
    std::vector<ChildMemo> m_childMemo = std::vector<ChildMemo>(size_t(kMemoWays) << kMemoSetBits);
    void ForgetChildMemo();
    static void Remember(ChildMemo *memo, const CssStyle *parent, ICssNode *node, CssStyle *style);
    // Computed styles of earlier rule sets, still referenced by whoever asked for them.
    std::vector<std::unique_ptr<CssStyle>> m_retired;
    // Rules filed by what their subject compound requires; built on demand.
    std::unique_ptr<RuleIndex> m_index;
    // Buffers of the last key built and where its nodes' parts begin, reused by the next.
    QString m_key;
    QVector<int> m_keyStarts;
};

} // namespace Report
