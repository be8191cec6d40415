#pragma once

#include "base/reportstyle/inode.h"

#include <QMap>

#include <memory>

namespace Report {

class ParagraphNode;
class TextNode;
class LineBreakNode;
class SectionNode;
class TableNode;

// The common data and behaviour of every document node, with the builder operations.
class BaseNode : public INode
{
public:
    BaseNode();
    explicit BaseNode(const QString &classes);
    BaseNode(const BaseNode &) = delete;
    BaseNode &operator=(const BaseNode &) = delete;
    // Destroys the subtree and the inline style; does not leave the parent's children.
    ~BaseNode() override;

    QString TagName() const override { return QString(); }
    const QString *GetId() const override;
    QStringList &GetClasses() override { return m_classes; }
    // Never filled for nodes: selectors see an empty list, and what a caller puts in is dropped
    // at the next call.
    QStringList &GetPseudoClasses() override;
    INode *GetParent() const override { return m_parent; }
    CssStyle *GetStyle() const override { return m_extras ? m_extras->style.get() : nullptr; }

    const NodeList &GetChildren() const override { return m_children; }
    void AddClasses(const QString &classes) override;
    void AddChild(INode *child) override;
    void SetParent(INode *parent) override;
    quint16 GetColumnSpan() const override { return 1; }
    quint16 GetRowSpan() const override { return 1; }
    void Accept(IDocVisitor *visitor) override;
    QString GetText() const override;
    int GetOutlineLevel() const override { return m_extras ? m_extras->outlineLevel : 0; }
    const QString *GetBookmark() const override;
    int GetInheritedValue() const override;
    void ExcludeFromTest(bool exclude) override;
    const QString *GetAttribute(const QString &name) const override;
    QStringList GetAttributeNames() const override;
    bool HasAttributes() const override { return m_extras && !m_extras->attributes.isEmpty(); }
    const QString *GetLink() const override;
    const QString *GetUrlLink() const override;
    QString GetHexId() const override;
    void RemoveChild(INode *child) override;
    void SetTestSection(const QString &section) override;
    void SetTestNode(const QString &name) override;
    void SetTestValue(const QString &name, const QString &value) override;
    void AddClass(const QStringList &classes) override;
    void SetId(const QString &id) override;
    void SetOutlineLevel(int level) override;
    void RemoveAttribute(const QString &name) override;
    void SetAttribute(const QString &name, const QString &value) override;
    void SetBookmark(const QString &bookmark) override;
    void SetInheritedValue(int value) override { m_inheritedValue = value; }
    void SetLink(const QString &bookmark) override;
    void SetUrlLink(const QString &url) override;
    void SetStyleAttributeByName(const QString &name, const QString &value) override;
    void SetStyleAttribute(int attributeId, const QString &value) override;
    void SetStyleAttributes(const QString &declarations) override;
    void DeleteChildren() override;
    // Room for this many children, for a builder that knows how many it will add.
    void ReserveChildren(int count);

    // Builders: each new node goes through this node's AddChild, which owns it from then on.
    ParagraphNode *AddParagraph(const QString &text, const QString &classes);
    ParagraphNode *AddParagraph();
    TextNode *AddText(const QString &text, const QString &classes = QString());
    LineBreakNode *AddLineBreak(const QString &classes = QString());
    SectionNode *AddSection(const QString &classes = QString());
    // A section with the class "pagebreakbefore" ahead of the given ones.
    SectionNode *AddPageBreak(const QString &classes = QString());
    TableNode *AddTable(const QString &classes = QString());

    // Serial number the next node takes (a00000 for the first of a run).
    static qint32 NextSerialNumber();

protected:
    // Hands the child over with SetParent and appends it, bypassing a subclass's redirection.
    void AppendChild(INode *child);

private:
    // What few nodes carry, kept apart so the many others (table cells, texts) stay small.
    struct Extras
    {
        std::unique_ptr<CssStyle> style;
        int outlineLevel = 0;
        QMap<QString, QString> attributes;
    };

    CssStyle &EnsureStyle();
    Extras &EnsureExtras();

    qint32 m_serialNumber;
    int m_inheritedValue = -1; // -1 = take the parent's.
    INode *m_parent = nullptr;
    NodeList m_children; // Owned.
    QStringList m_classes;
    std::unique_ptr<Extras> m_extras;
};

} // namespace Report
