/*
 * Implements what the nodes of a report tree share: ownership of children, class names,
 * attributes, style and the visitor walk. The Add functions create a node, append it to this one
 * and return it for further filling, while the tree keeps ownership. Attributes, style and outline
 * level live in an Extras object that is made by the first setter needing it, so getters must cope
 * with its absence. Visiting and text gathering go down through the children; inherited values are
 * looked up towards the root.
 */
#include "report/basenode.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/stringlistpool.h"
#include "report/idocvisitor.h"
#include "report/linebreaknode.h"
#include "report/nodeattributes.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/textnode.h"

#include <QDir>
#include <QUrl>

#include <utility>

namespace Report {

namespace {

// Program-wide, never reused; nodes are built in the GUI thread only.
qint32 g_nextSerialNumber = 0xa00000;

} // namespace

BaseNode::BaseNode()
    : m_serialNumber(g_nextSerialNumber++)
{}

// Delegates so that the serial number is drawn in one place, once per node.
BaseNode::BaseNode(const QString &classes)
    : BaseNode()
{
    AddClasses(classes);
}

// Deletes the whole subtree. The parent is not told, so a node deleted on its own has to leave its
// parent's list first, or the parent would delete it again.
BaseNode::~BaseNode()
{
    DeleteChildren();
}

// Looks at the number the next node will get without using it up.
qint32 BaseNode::NextSerialNumber()
{
    return g_nextSerialNumber;
}

const QString *BaseNode::GetId() const
{
    // Most nodes have no attributes: the name is not even made. So too for the bookmark and the
    // links below.
    return HasAttributes() ? GetAttribute(NodeAttributes::Id()) : nullptr;
}

// Hands out one empty list per thread, shared by all nodes that use this version. It is cleared on
// each call, so whatever a caller puts into it is gone the next time.
QStringList &BaseNode::GetPseudoClasses()
{
    thread_local QStringList none;
    none.clear();
    return none;
}

void BaseNode::AddClasses(const QString &classes)
{
    if (classes.isEmpty())
        return;
    // The nodes of a table are given the same few class texts again and again.
    thread_local QString lastText;
    thread_local QStringList lastList;
    // Only a node without classes can take or fill the remembered list: with earlier classes
    // present, m_classes would hold more than the split of this text. lastText starts empty, and
    // an empty text has already returned, so the first call cannot match by mistake.
    const bool fresh = m_classes.isEmpty();
    if (fresh && classes == lastText) {
        m_classes = lastList;
        return;
    }
    m_classes.append(classes.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    StringListPool::Share(m_classes);
    if (fresh) {
        lastText = classes;
        lastList = m_classes;
    }
}

void BaseNode::AddChild(INode *child)
{
    AppendChild(child);
}

// Takes ownership of child. Null is ignored.
void BaseNode::AppendChild(INode *child)
{
    if (!child)
        return;
    // BaseNode's SetParent first takes the child out of its former parent's list, so it does not
    // end up in two. A child that is already here moves to the end.
    child->SetParent(this);
    m_children.append(child);
}

// Changes only the child's side and the old parent's list; AppendChild adds it to the new one.
// With null the node is detached, and the caller has to delete it.
void BaseNode::SetParent(INode *parent)
{
    if (m_parent)
        m_parent->RemoveChild(this);
    m_parent = parent;
}

// Walks the subtree depth first. VisitLeave is called even when VisitEnter returned false and the
// children were skipped, so each enter has its leave.
void BaseNode::Accept(IDocVisitor *visitor)
{
    if (visitor->VisitEnter(this)) {
        // Counted once, so children added during the walk are not visited; the second bound
        // keeps a visitor that removes children from reading past the end.
        const int count = m_children.size();
        for (int i = 0; i < count && i < m_children.size(); ++i)
            m_children.at(i)->Accept(visitor);
    }
    visitor->VisitLeave(this);
}

QString BaseNode::GetText() const
{
    QString text;
    for (const INode *child : m_children)
        text += child->GetText();
    return text;
}

const QString *BaseNode::GetBookmark() const
{
    return HasAttributes() ? GetAttribute(NodeAttributes::Bookmark()) : nullptr;
}

// -1 means not set. The nearest ancestor with a value decides: -1 here, -1 in the parent and 3
// above it give 3; -1 comes back when nobody up to the root has one.
int BaseNode::GetInheritedValue() const
{
    if (m_inheritedValue != -1)
        return m_inheritedValue;
    return m_parent ? m_parent->GetInheritedValue() : -1;
}

void BaseNode::ExcludeFromTest(bool exclude)
{
    // Absence means not excluded, so the attribute is removed rather than set to "false".
    if (exclude)
        SetAttribute(NodeAttributes::TestExclude(), QStringLiteral("true"));
    else
        RemoveAttribute(NodeAttributes::TestExclude());
}

// Points at the stored value itself, so it must not be kept across a later change to the
// attributes. Null means not set, unlike a pointer to an empty text.
const QString *BaseNode::GetAttribute(const QString &name) const
{
    if (!m_extras)
        return nullptr;
    const auto it = m_extras->attributes.constFind(name);
    return it == m_extras->attributes.constEnd() ? nullptr : &it.value();
}

QStringList BaseNode::GetAttributeNames() const
{
    return m_extras ? m_extras->attributes.keys() : QStringList();
}

const QString *BaseNode::GetLink() const
{
    return HasAttributes() ? GetAttribute(NodeAttributes::Link()) : nullptr;
}

const QString *BaseNode::GetUrlLink() const
{
    return HasAttributes() ? GetAttribute(NodeAttributes::UrlLink()) : nullptr;
}

QString BaseNode::GetHexId() const
{
    // Lower-case hexadecimal without a prefix: the first node gives "a00000".
    return QString::number(m_serialNumber, 16);
}

void BaseNode::RemoveChild(INode *child)
{
    if (child)
        m_children.removeOne(child);
}

void BaseNode::SetTestSection(const QString &section)
{
    SetAttribute(NodeAttributes::TestSection(), section);
}

void BaseNode::SetTestNode(const QString &name)
{
    SetAttribute(NodeAttributes::TestNode(), name);
}

void BaseNode::SetTestValue(const QString &name, const QString &value)
{
    SetAttribute(NodeAttributes::TestValuePrefix() + QLatin1Char('-') + name, value);
}

// Takes names that are already split, and so leaves the text remembered by AddClasses alone.
void BaseNode::AddClass(const QStringList &classes)
{
    m_classes.append(classes);
    StringListPool::Share(m_classes);
}

void BaseNode::SetId(const QString &id)
{
    SetAttribute(NodeAttributes::Id(), id);
}

void BaseNode::RemoveAttribute(const QString &name)
{
    if (m_extras)
        m_extras->attributes.remove(name);
}

void BaseNode::SetAttribute(const QString &name, const QString &value)
{
    EnsureExtras().attributes.insert(name, value);
}

void BaseNode::SetOutlineLevel(int level)
{
    // Level 0 on a node without extras needs no storage. With extras it must be written, as it may
    // replace an earlier level.
    if (level != 0 || m_extras)
        EnsureExtras().outlineLevel = level;
}

void BaseNode::SetBookmark(const QString &bookmark)
{
    SetAttribute(NodeAttributes::Bookmark(), bookmark);
}

void BaseNode::SetLink(const QString &bookmark)
{
    SetAttribute(NodeAttributes::Link(), bookmark);
}

void BaseNode::SetUrlLink(const QString &url)
{
    // QUrl percent-encodes blanks, '#', '%' and non-ASCII characters, which a glued
    // "file:///" prefix would leave raw (and on Unix would give four slashes).
    // Qt resource paths (":/...") are not local files.
    if (!url.isEmpty() && !url.contains(QLatin1String("://")) && QDir::isAbsolutePath(url)
        && !url.startsWith(QLatin1Char(':'))) {
        SetAttribute(NodeAttributes::UrlLink(),
                     QUrl::fromLocalFile(url).toString(QUrl::FullyEncoded));
        return;
    }
    // Addresses with a scheme, relative paths, resource paths and an empty text are stored as
    // given.
    SetAttribute(NodeAttributes::UrlLink(), url);
}

// Makes the extras and the style inside them on first use; a node with attributes alone still has
// no style.
CssStyle &BaseNode::EnsureStyle()
{
    Extras &extras = EnsureExtras();
    if (!extras.style)
        extras.style = std::make_unique<CssStyle>();
    return *extras.style;
}

BaseNode::Extras &BaseNode::EnsureExtras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void BaseNode::SetStyleAttributeByName(const QString &name, const QString &value)
{
    EnsureStyle().SetAttributeByName(name, value);
}

void BaseNode::SetStyleAttribute(int attributeId, const QString &value)
{
    EnsureStyle().SetAttribute(attributeId, value);
}

void BaseNode::SetStyleAttributes(const QString &declarations)
{
    EnsureStyle().SetAttributes(declarations);
}

void BaseNode::DeleteChildren()
{
    // Detach the list first: a child's destructor must not see itself among our children.
    const NodeList children = std::exchange(m_children, NodeList());
    for (INode *child : children)
        delete child;
}

void BaseNode::ReserveChildren(int count)
{
    m_children.reserve(count);
}

ParagraphNode *BaseNode::AddParagraph(const QString &text, const QString &classes)
{
    auto *paragraph = new ParagraphNode(text, classes);
    AddChild(paragraph);
    return paragraph;
}

ParagraphNode *BaseNode::AddParagraph()
{
    auto *paragraph = new ParagraphNode();
    AddChild(paragraph);
    return paragraph;
}

TextNode *BaseNode::AddText(const QString &text, const QString &classes)
{
    auto *node = new TextNode(text, classes);
    AddChild(node);
    return node;
}

LineBreakNode *BaseNode::AddLineBreak(const QString &classes)
{
    auto *node = new LineBreakNode(classes);
    AddChild(node);
    return node;
}

SectionNode *BaseNode::AddSection(const QString &classes)
{
    auto *node = new SectionNode(classes);
    AddChild(node);
    return node;
}

SectionNode *BaseNode::AddPageBreak(const QString &classes)
{
    // A page break is a section whose class asks for it, so the content of the new page can go
    // into the returned node. The caller's classes are added to that class, not put in its place.
    auto *node = new SectionNode(QStringLiteral("pagebreakbefore"));
    node->AddClasses(classes);
    AddChild(node);
    return node;
}

TableNode *BaseNode::AddTable(const QString &classes)
{
    auto *node = new TableNode(classes);
    AddChild(node);
    return node;
}

} // namespace Report
