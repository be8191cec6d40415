/*
 * Computes a view's style when it is first asked for and derives from it the view's breaks,
 * lengths, containing rectangle and transform. A new parent or pseudo-class marks the style dirty,
 * and the next GetComputedStyle() computes it again, through the sheet when there is one.
 * Variables and named content that are not found here are looked up in the parent, and so on to
 * the root. A counter shared by all threads tells whether a cached style may still be taken for
 * its key.
 */
#include "base/reportview/abstractview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/csstransform.h"
#include "base/reportstyle/csstransformorigin.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportstyle/stringlistpool.h"

#include <QTransform>

#include <atomic>

namespace Report {

AbstractView::AbstractView(INode *node, CssStyleSheet *sheet, IView *parent)
    : m_node(node)
    , m_sheet(sheet)
    , m_parent(parent)
{
    Q_ASSERT(node);
}

AbstractView::~AbstractView() = default;

AbstractView::Extras &AbstractView::EnsureExtras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

QString AbstractView::TagName() const
{
    return m_node->TagName();
}

const QString *AbstractView::GetId() const
{
    return m_node->GetId();
}

QStringList &AbstractView::GetClasses()
{
    return m_node->GetClasses();
}

CssStyle *AbstractView::GetStyle() const
{
    return m_node->GetStyle();
}

namespace {

// Changes of any view's pseudo-classes, classes or parent, in every thread: a computed style
// stands for its key only while none came since it was computed.
std::atomic<quint64> g_styleChanges{0};

} // namespace

// Relaxed order is enough: the counter is only compared for equality, and no other data is handed
// between threads through it.
void AbstractView::NoteStyleChange()
{
    g_styleChanges.fetch_add(1, std::memory_order_relaxed);
}

// Unlike GetComputedStyle() this computes nothing. The counter is global, so a counted change in
// an unrelated tree also makes this return null; that costs a recomputation but cannot hand out a
// stale match. A view without a sheet has a style of its own that stands for no key.
const CssStyle *AbstractView::GetKnownComputedStyle() const
{
    if (m_styleDirty || !m_sheet
        || m_styleChange != g_styleChanges.load(std::memory_order_relaxed))
        return nullptr;
    return m_computedStyle;
}

void AbstractView::SetParentView(IView *parent)
{
    if (parent == m_parent)
        return;
    // The old parent only has to drop its pointer here; ownership goes with the view to whoever
    // calls. Code that walks the old parent's child list must not call this from inside that walk.
    if (m_parent)
        m_parent->RemoveChildView(this);
    m_parent = parent;
    MarkStyleDirty();
}

void AbstractView::AddPseudoClass(const QString &pseudoClass)
{
    StringListPool::Append(m_pseudoClasses, pseudoClass);
    MarkStyleDirty();
}

// Climbs to the root and stores the value there, so that the whole tree sees it.
// SetLocalVariable() stores it at this view, where it hides a root value of the same name from
// this view and its descendants.
void AbstractView::SetVariable(const QString &name, const QString &value)
{
    if (m_parent)
        m_parent->SetVariable(name, value);
    else
        SetLocalVariable(name, value);
}

void AbstractView::SetLocalVariable(const QString &name, const QString &value)
{
    EnsureExtras().variables.insert(name, value);
    Invalidate();
}

QString AbstractView::GetVariable(const QString &name) const
{
    if (m_extras) {
        const auto found = m_extras->variables.constFind(name);
        if (found != m_extras->variables.constEnd())
            return *found;
    }
    if (m_parent)
        return m_parent->GetVariable(name);
    // No view up to the root knows the name, so the text shows it in braces: an unknown "total"
    // comes back as "{total}".
    return QLatin1Char('{') + name + QLatin1Char('}');
}

// Stops at the nearest view that holds the name. An entry of the same name further up stays, and
// lookups find it from then on.
void AbstractView::RemoveNamedContent(const QString &name)
{
    if (m_extras && m_extras->namedContent.remove(name) > 0)
        return;
    if (m_parent)
        m_parent->RemoveNamedContent(name);
}

void AbstractView::SetNamedContent(const QString &name, const NodeList *nodes)
{
    EnsureExtras().namedContent.insert(name, nodes);
    // Invalidate() is virtual: in a BlockView it marks the children for relayout as well, not just
    // this view.
    Invalidate();
}

const NodeList *AbstractView::GetContentNodes()
{
    if (m_parent) {
        // The lookup starts at the parent, so content this view has stored under the name itself
        // is not used. An unknown name gives null, not the node's own children.
        const QString *content = ComputedAttribute(CssAttrContent);
        if (content && !content->isEmpty())
            return m_parent->GetNamedContent(*content);
    }
    // Children that are moved elsewhere are not shown in their own place.
    if (ComputedAttribute(CssAttrMoveTo))
        return nullptr;
    return &m_node->GetChildren();
}

const NodeList *AbstractView::GetNamedContent(const QString &name) const
{
    if (m_extras) {
        const auto found = m_extras->namedContent.constFind(name);
        if (found != m_extras->namedContent.constEnd())
            return *found;
    }
    return m_parent ? m_parent->GetNamedContent(name) : nullptr;
}

// When both attributes name a target, the move wins and the copy is ignored. Only a pointer to the
// node's child list is stored, so the node must live as long as the entry. Clearing comes last: a
// name that this view both sets and clears ends up removed.
void AbstractView::ApplyContentRules(bool)
{
    if (!GetComputedStyle())
        return;
    const QString *moveTo = ComputedAttribute(CssAttrMoveTo);
    const QString *copyTo = ComputedAttribute(CssAttrCopyTo);
    if (moveTo && !moveTo->isEmpty())
        SetNamedContent(*moveTo, &m_node->GetChildren());
    else if (copyTo && !copyTo->isEmpty())
        SetNamedContent(*copyTo, &m_node->GetChildren());
    QStringList cleared;
    CollectStringList(CssAttrClearContent, cleared);
    for (const QString &name : qAsConst(cleared))
        RemoveNamedContent(name);
}

// Looks at this view's own flag only. A change at an ancestor raises the counter for
// GetKnownComputedStyle(), but the style cached here stays until this view is marked dirty itself.
CssStyle *AbstractView::GetComputedStyle()
{
    if (m_styleDirty)
        m_computedStyle = ComputeStyle();
    return m_computedStyle;
}

bool AbstractView::IsVisible()
{
    const CssStyle *style = GetComputedStyle();
    return !style || !style->GetDisplay().IsNone();
}

quint16 AbstractView::GetColumnSpan() const
{
    return m_node->GetColumnSpan();
}

quint16 AbstractView::GetRowSpan() const
{
    return m_node->GetRowSpan();
}

CssBreak AbstractView::ComputedBreak(int attributeId)
{
    return CssBreak(ComputedAttribute(attributeId));
}

CssBreak AbstractView::GetColumnBreakAfter()
{
    return ComputedBreak(CssAttrColumnBreakAfter);
}

CssBreak AbstractView::GetLineBreakAfter()
{
    return ComputedBreak(CssAttrLineBreakAfter);
}

CssBreak AbstractView::GetPageBreakAfter()
{
    return ComputedBreak(CssAttrPageBreakAfter);
}

CssBreak AbstractView::GetColumnBreakBefore()
{
    return ComputedBreak(CssAttrColumnBreakBefore);
}

CssBreak AbstractView::GetLineBreakBefore()
{
    return ComputedBreak(CssAttrLineBreakBefore);
}

CssBreak AbstractView::GetPageBreakBefore()
{
    return ComputedBreak(CssAttrPageBreakBefore);
}

void AbstractView::CollectStringList(int attributeId, QStringList &list)
{
    if (const QString *text = ComputedAttribute(attributeId))
        list.append(text->split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

CssStyle *AbstractView::ComputeStyle()
{
    // The flag and the counter are taken before the computation. A change that arrives while it
    // runs then sets the flag again or leaves m_styleChange behind, so the result is not taken for
    // up to date.
    m_styleDirty = false;
    m_styleChange = g_styleChanges.load(std::memory_order_relaxed);
    // Tells each ancestor that a style below depends on it. Without this mark MarkStyleDirty()
    // would not raise the counter when the ancestor changes, and GetKnownComputedStyle() would go
    // on returning styles made with its old classes.
    for (IView *ancestor = m_parent; ancestor; ancestor = ancestor->GetParentView())
        ancestor->NoteStyledDescendant();
    if (m_sheet)
        return m_sheet->GetComputedStyle(this);
    Extras &extras = EnsureExtras();
    if (!extras.ownStyle)
        extras.ownStyle = std::make_unique<CssStyle>();
    return extras.ownStyle.get();
}

// Gives the rectangle, in this view's coordinates, in which a positioned descendant is laid out.
// The search goes up to the nearest absolutely positioned view, or to the root, and each level on
// the way back converts the result into its own coordinates.
QRectF AbstractView::GetContainingRect(IView *descendant)
{
    const CssStyle *style = GetComputedStyle();
    const bool absolute = style && style->GetPosition().Value() == CssPosition::PositionAbsolute;
    if (!absolute) {
        if (!m_parent)
            return QRectF(QPointF(0, 0), GetScaledSize());
        QRectF rect = m_parent->GetContainingRect(descendant);
        // Only the top-left corner moves into this view's coordinates.
        rect.setTopLeft(rect.topLeft() - m_position);
        // Lengths inside a scaled view are unscaled: at scale 0.5, 100 points of the parent are
        // 200 here. A zero scale is left out, as it would divide by zero.
        if (m_scale != 1.0 && m_scale != 0.0)
            rect = QRectF(rect.topLeft() / m_scale, rect.size() / m_scale);
        return rect;
    }

    // The offsets pull in the edges one at a time while the opposite edge stays: a width of 200
    // with left 20 and right 30 leaves 20 to 170. A width or height set on the descendant is
    // applied afterwards from the left or top edge, and so overrides right or bottom.
    QRectF rect(QPointF(0, 0), GetScaledSize());
    CssStyle *own = descendant ? descendant->GetComputedStyle() : nullptr;
    if (!own)
        return rect;
    const CssLength left = ResolveHorizontalAttribute(own, CssAttrLeft);
    const CssLength top = ResolveVerticalAttribute(own, CssAttrTop);
    const CssLength right = ResolveHorizontalAttribute(own, CssAttrRight);
    const CssLength bottom = ResolveVerticalAttribute(own, CssAttrBottom);
    if (left.Absolute())
        rect.setLeft(rect.left() + left.Value());
    if (top.Absolute())
        rect.setTop(rect.top() + top.Value());
    if (right.Absolute())
        rect.setRight(rect.right() - right.Value());
    if (bottom.Absolute())
        rect.setBottom(rect.bottom() - bottom.Value());
    const CssLength width = ResolveHorizontalLength(own->GetWidth());
    const CssLength height = ResolveVerticalLength(own->GetHeight());
    if (width.Absolute())
        rect.setWidth(width.Value());
    if (height.Absolute())
        rect.setHeight(height.Value());
    return rect;
}

void AbstractView::ApplyTransform(IBaseDevice *device)
{
    if (!device)
        return;
    const QString *text = ComputedAttribute(CssAttrTransform);
    if (!text)
        return;
    const double width = m_size.width();
    const double height = m_size.height();
    CssTransform transform;
    transform.ParseWithSize(text, width, height);
    if (!transform.Valid() || transform.IsIdentity())
        return;
    // The origin is the centre unless the attribute gives a valid one. For a size of 100 x 40 it
    // is (50, 20): that point goes to (0, 0), stays there under a rotation and returns to (50,
    // 20).
    QPointF origin(width / 2, height / 2);
    if (const QString *originText = ComputedAttribute(CssAttrTransformOrigin)) {
        CssTransformOrigin parsed;
        parsed.ParseWithSize(originText, width, height);
        if (parsed.Valid())
            origin = parsed.Value();
    }
    // Row vectors: move the origin to (0, 0), transform, move back.
    device->SetTransform(QTransform::fromTranslate(-origin.x(), -origin.y()) * transform.Matrix()
                         * QTransform::fromTranslate(origin.x(), origin.y()));
}

void AbstractView::EmitLinks(IBaseDevice *device)
{
    if (!device)
        return;
    // Most nodes carry no attributes, so no bookmark and no link to look up.
    if (m_node->HasAttributes()) {
        const QRectF rect(m_position, m_size);
        if (const QString *bookmark = m_node->GetBookmark())
            device->AddAnchor(*bookmark, m_position);
        if (const QString *url = m_node->GetUrlLink())
            device->AddUrlLink(*url, rect);
        if (const QString *link = m_node->GetLink())
            device->AddLink(*link, rect);
    }
    // Kept outside the test above, because the outline level is asked for whether or not the node
    // has attributes.
    if (m_node->GetOutlineLevel() != 0)
        device->AddAnchor(m_node->GetHexId(), m_position);
}

// Adds nothing here; a view with space around its content overrides it. BlockView::Layout() uses
// it to get from the extent of the children to its own size.
QSizeF AbstractView::GetOuterSize(const QSizeF &contentSize)
{
    return contentSize;
}

void AbstractView::ClearNamedContent()
{
    if (m_extras)
        m_extras->namedContent.clear();
}

// Hands the entries one level up, where they replace those of the same name, and then drops them
// here. Siblings laid out later find them through their parent.
void AbstractView::PushNamedContentToParent()
{
    if (!m_parent || !m_extras)
        return;
    const QMap<QString, const NodeList *> &named = m_extras->namedContent;
    for (auto it = named.constBegin(); it != named.constEnd(); ++it)
        m_parent->SetNamedContent(it.key(), it.value());
    ClearNamedContent();
}

const QString *AbstractView::ComputedAttribute(int attributeId)
{
    const CssStyle *style = GetComputedStyle();
    return style ? style->GetAttribute(attributeId) : nullptr;
}

CssLength AbstractView::ResolveFontRelative(const CssLength &length)
{
    CssLength result = length;
    if (const CssStyle *style = GetComputedStyle())
        result.ToAbsolute(style->GetFontSize().Value());
    return result;
}

// Percentages take the parent's content width as it is at the time of the call, so the parent's
// size must be set before its children resolve theirs. At the root, percentages and font-relative
// lengths come back unresolved, and callers test Absolute() before using the value.
CssLength AbstractView::ResolveHorizontalLength(const CssLength &length)
{
    if (length.Kind() == CssLength::KindRelativeToFont && length.Valid())
        return m_parent ? ResolveFontRelative(length) : length;
    CssLength result = length;
    if (length.Percentage() && m_parent)
        result.ToAbsolute(m_parent->GetContentSize().width());
    return result;
}

CssLength AbstractView::ResolveVerticalLength(const CssLength &length)
{
    if (length.Kind() == CssLength::KindRelativeToFont && length.Valid())
        return ResolveFontRelative(length);
    CssLength result = length;
    if (length.Percentage() && m_parent) {
        // Only a parent height given as an absolute length serves as the base; in the other cases
        // the parent's content width does.
        const CssStyle *parentStyle = m_parent->GetComputedStyle();
        if (parentStyle && parentStyle->GetHeight().Absolute())
            result.ToAbsolute(parentStyle->GetHeight().Value());
        else
            result.ToAbsolute(m_parent->GetContentSize().width());
    }
    return result;
}

CssLength AbstractView::ResolveHorizontalAttribute(const CssStyle *style, int attributeId)
{
    return ResolveHorizontalLength(CssLength(style ? style->GetAttribute(attributeId) : nullptr));
}

CssLength AbstractView::ResolveVerticalAttribute(const CssStyle *style, int attributeId)
{
    return ResolveVerticalLength(CssLength(style ? style->GetAttribute(attributeId) : nullptr));
}

} // namespace Report
