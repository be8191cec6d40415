/*
 * Lays out a node's children in lines from top to bottom, wraps them by width and splits the block
 * when the height runs out. Layout() settles the size and the flags, lets LayoutChildren() place
 * the views, and moves those that did not fit into a new sibling view of the same node, which it
 * returns for the caller to place next. A view may be laid out more than once: child views left
 * from an earlier pass are used again before new ones are made. Children in the list are owned by
 * the block, so a view that is handed on has to leave the list first.
 */
#include "base/reportview/blockview.h"

#include "base/reportstyle/cssalign.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssoverflow.h"
#include "base/reportstyle/cssposition.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportstyle/keptattribute.h"
#include "base/reportstyle/layoutnote.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/viewfactory.h"

#include <QDebug>
#include <QScopeGuard>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>

namespace Report {

namespace {

bool IsBlockDisplay(IView *view)
{
    const CssStyle *style = view->GetComputedStyle();
    return style && style->GetDisplay().IsBlock();
}

// A view without a style counts as static and so takes part in the normal flow.
bool IsStaticPosition(IView *view)
{
    const CssStyle *style = view->GetComputedStyle();
    return !style || style->GetPosition().Value() == CssPosition::PositionStatic;
}

// Qt applies the call made last first, so a point is scaled and then moved: with position (10, 20)
// and scale 0.5, (4, 4) becomes (12, 22).
QTransform PlacementTransform(const QPointF &position, double scale)
{
    QTransform transform;
    transform.translate(position.x(), position.y());
    transform.scale(scale, scale);
    return transform;
}

} // namespace

BlockView::BlockView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BoxView(node, sheet, parent)
{}

BlockView::~BlockView()
{
    // Deletes what is still in the list. A view returned to a caller must have been taken out
    // before, or it would be deleted twice.
    qDeleteAll(m_children);
}

IView *BlockView::CreateView(INode *node, IView *parent)
{
    return CreateViewForTag(node, GetStyleSheet(), parent);
}

// The box is drawn before the children and so lies beneath them; later children cover earlier
// ones. The saved state keeps the transforms set here away from whatever the caller draws next.
void BlockView::Draw(IBaseDevice *device)
{
    device->SaveState();
    ApplyTransform(device);
    device->SetTransform(PlacementTransform(m_position, m_scale));
    EmitLinks(device);
    DrawBox(device);
    const QRectF content = GetContentRect();
    device->SetTransform(QTransform::fromTranslate(content.left(), content.top()));
    for (IView *child : qAsConst(m_children))
        child->Draw(device);
    device->RestoreState();
}

void BlockView::Invalidate()
{
    AbstractView::Invalidate();
    for (IView *child : qAsConst(m_children))
        child->Invalidate();
}

void BlockView::ApplyContentRules(bool recurse)
{
    AbstractView::ApplyContentRules(recurse);
    if (recurse) {
        for (IView *child : qAsConst(m_children))
            child->ApplyContentRules(true);
    }
}

// A value of the block's own other than auto decides. Otherwise the last child is asked, which
// asks its own last child in turn, so a break set on a deeply nested last paragraph also ends the
// blocks around it.
CssBreak BlockView::GetColumnBreakAfter()
{
    const CssBreak own = AbstractView::GetColumnBreakAfter();
    if (own.Valid() && !own.IsAuto())
        return own;
    return m_children.isEmpty() ? CssBreak() : m_children.last()->GetColumnBreakAfter();
}

CssBreak BlockView::GetPageBreakAfter()
{
    const CssBreak own = AbstractView::GetPageBreakAfter();
    if (own.Valid() && !own.IsAuto())
        return own;
    return m_children.isEmpty() ? CssBreak() : m_children.last()->GetPageBreakAfter();
}

CssBreak BlockView::GetColumnBreakBefore()
{
    const CssBreak own = AbstractView::GetColumnBreakBefore();
    if (own.Valid() && !own.IsAuto())
        return own;
    return m_children.isEmpty() ? CssBreak() : m_children.first()->GetColumnBreakBefore();
}

// Passes the question to the first child, as a break before it is a break before the block. A
// block that has no children yet answers from its own style alone.
CssBreak BlockView::GetPageBreakBefore()
{
    const CssBreak own = AbstractView::GetPageBreakBefore();
    if (own.Valid() && !own.IsAuto())
        return own;
    return m_children.isEmpty() ? CssBreak() : m_children.first()->GetPageBreakBefore();
}

void BlockView::CollectStringList(int attributeId, QStringList &list)
{
    // A page's body holds the rest of the document: no walk, and no styles computed for it,
    // while no style can give the attribute.
    if (!CssStyle::AttributeInUse(attributeId))
        return;
    AbstractView::CollectStringList(attributeId, list);
    for (IView *child : qAsConst(m_children))
        child->CollectStringList(attributeId, list);
}

// Measured from the view's top in the parent's units, hence the scale. With content starting at 5,
// the child at 10, its baseline at 8 and scale 0.5, the result is 11.5. A block without children
// uses the top of its content.
double BlockView::GetFirstBaseline(IBaseDevice *device)
{
    const double top = GetContentRect().top();
    if (m_children.isEmpty())
        return top * m_scale;
    IView *child = m_children.first();
    return (top + child->GetPosition().y() + child->GetFirstBaseline(device)) * m_scale;
}

double BlockView::GetLastBaseline(IBaseDevice *device)
{
    const double top = GetContentRect().top();
    if (m_children.isEmpty())
        return top * m_scale;
    IView *child = m_children.last();
    return (top + child->GetPosition().y() + child->GetFirstBaseline(device)) * m_scale;
}

void BlockView::GetBaselines(IBaseDevice *device, double *first, double *last)
{
    *first = GetFirstBaseline(device);
    *last = m_children.size() <= 1 ? *first : GetLastBaseline(device);
}

void BlockView::AddChildView(IView *child)
{
    if (!child)
        return;
    if (m_children.contains(child)) {
        qCritical("Report view: child view already added");
        return;
    }
    // SetParentView() takes the child off its old parent's list, so two blocks do not both own it.
    child->SetParentView(this);
    m_children.append(child);
}

// Drops the pointer without deleting the view; from then on the caller has to see to it.
void BlockView::RemoveChildView(IView *child)
{
    m_children.removeAll(child);
}

// Measures from the leftmost to the rightmost edge, so empty space before the first child does not
// count: children spanning 10 to 60 and 10 to 90 give a width of 80. Positioned children are left
// out, as they take no room in the flow.
QSizeF BlockView::GetChildrenBoundingSize()
{
    if (!GetComputedStyle() || m_children.isEmpty())
        return QSizeF(0, 0);
    double left = 3.4e38;
    double top = 3.4e38;
    double right = 0;
    double bottom = 0;
    bool any = false;
    for (IView *child : qAsConst(m_children)) {
        if (!IsStaticPosition(child))
            continue;
        any = true;
        const QPointF position = child->GetPosition();
        const QSizeF size = child->GetScaledSize();
        left = std::min(left, position.x());
        top = std::min(top, position.y());
        right = std::max(right, position.x() + size.width());
        bottom = std::max(bottom, position.y() + size.height());
    }
    if (!any)
        return QSizeF(0, 0);
    return QSizeF(right - left, bottom - top);
}

// The sibling shares node, sheet and parent with this view but is not entered in the parent's
// child list. That is left to the parent's layout once it has placed the sibling.
IView *BlockView::CreateSiblingView(const QList<IView *> &views)
{
    return MoveToSibling(new BlockView(m_node, GetStyleSheet(), m_parent), views);
}

// Takes over the views in order; they must already be off this block's list. The pseudo-class lets
// the sheet style a continued part differently from the first one. Appending directly avoids the
// search through the whole list that AddChildView() makes for each view.
IView *BlockView::MoveToSibling(BlockView *sibling, const QList<IView *> &views)
{
    sibling->AddPseudoClass(QStringLiteral("following-view"));
    // The rest of a long body moves at every page break. The sibling is new, so a view it is
    // already the parent of came earlier in this list.
    for (IView *view : views) {
        if (!view)
            continue;
        if (view->GetParentView() == sibling) {
            qCritical("Report view: child view already added");
            continue;
        }
        view->SetParentView(sibling);
        sibling->m_children.append(view);
    }
    return sibling;
}

void BlockView::AddNotPlacedNote(LayoutContext *context)
{
    if (!context)
        return;
    LayoutNote note;
    note.kind = LayoutNote::NotPlaced;
    note.value = m_node->GetInheritedValue();
    note.view = this;
    context->AddNote(note);
}

// Returns null when the block is finished, otherwise a sibling with the remaining views, which the
// caller owns. The flags as passed in say which kind of pass this is and are consulted again at
// the end; f is the changed set that goes down to the children.
IView *BlockView::Layout(
    IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *state, int flags)
{
    CssStyle *style = GetComputedStyle();
    if (!style)
        return nullptr;
    int f = flags;
    m_size = available;

    const CssOverflow overflow = KeptAttribute<CssOverflow>(style, CssAttrOverflow);
    if (overflow.IsHidden()) {
        f |= LayoutOverflowHidden;
        if (available.height() > 0)
            f &= ~LayoutNoHeightLimit;
    } else if (overflow.IsShrink()) {
        // The first pass runs without a height limit to learn the full size of the content. The
        // second runs at the reduced scale and keeps to the limit.
        f &= ~(LayoutOverflowHidden | LayoutShrink);
        if (flags & LayoutShrinkSecondPass)
            f &= ~LayoutNoHeightLimit;
        else
            f |= LayoutNoHeightLimit;
    }

    const CssLength width = ResolveHorizontalLength(style->GetWidth());
    // A width that is set ends measuring and shrinking for the children. m_size is unscaled, so a
    // width of 100 at scale 0.5 is stored as 200, and GetScaledSize() gives 100 again.
    if (!width.Auto()) {
        f &= ~(LayoutMaxWidth | LayoutShrink);
        // An unset or unresolvable width keeps the available width.
        if (width.Absolute())
            m_size.setWidth(width.Value() / m_scale);
    } else if (style->GetDisplay().IsInline()) {
        f |= LayoutShrink;
    }

    const CssLength height = ResolveVerticalLength(style->GetHeight());
    if (!height.Auto() && !overflow.IsShrink()) {
        f &= ~LayoutNoHeightLimit;
        if (height.Absolute())
            m_size.setHeight(height.Value() / m_scale);
    }

    // Passes the alignment down as flags. When the attribute names none of the three, the flags
    // received from the caller stay as they are.
    const CssAlign align = KeptAttribute<CssAlign>(style, CssAttrTextAlign);
    if (align.IsCenter())
        f = (f | LayoutAlignCenter) & ~LayoutAlignRight;
    else if (align.IsRight())
        f = (f | LayoutAlignRight) & ~LayoutAlignCenter;
    else if (align.IsLeft())
        f &= ~(LayoutAlignCenter | LayoutAlignRight);

    const QList<IView *> rest =
        LayoutChildren(device, context, GetContentRect(m_size).size(), state, f);
    IView *result = nullptr;
    // The remaining views have already left the child list, so nothing else would delete them
    // after a cancel.
    if (!rest.isEmpty()) {
        if (context && context->IsCancelled())
            qDeleteAll(rest);
        else
            result = CreateSiblingView(rest);
    }

    // The content decides the width when measuring the minimum or shrinking, and the height when
    // that is auto. In the other cases the size set above stands.
    const QSizeF outer = GetOuterSize(GetChildrenBoundingSize());
    if (f & (LayoutMinWidth | LayoutShrink))
        m_size.setWidth(outer.width());
    if (height.Auto())
        m_size.setHeight(outer.height());

    if (overflow.IsShrink()) {
        const QSizeF target(width.Absolute() ? width.Value() : available.width(),
                            height.Absolute() ? height.Value() : available.height());
        // The smaller of the two ratios wins, so that both directions fit: content of 200 x 80 in
        // a box of 100 x 50 gives 0.5 and 0.625, hence 0.5. secondPass stays false when this
        // already is the second pass, which limits the repetition to one.
        const QSizeF box = GetContentRect(target).size();
        double scale = m_scale;
        bool secondPass = false;
        if (box.width() > 0 && outer.width() > box.width()) {
            scale = box.width() / outer.width();
            secondPass = !(flags & LayoutShrinkSecondPass);
        }
        if (box.height() > 0 && outer.height() > box.height()) {
            scale = std::min(scale, box.height() / outer.height());
            secondPass = secondPass || !(flags & LayoutShrinkSecondPass);
        }
        if (scale != 1.0) {
            // The attribute is a lower bound for the scale: with a limit of 0.7, a computed 0.5
            // becomes 0.7. The content may then still be too large, and what does not fit is noted
            // below.
            const CssLength limit(ComputedAttribute(CssAttrOverflowShrinkMax));
            if (limit.Absolute() && limit.Value() > scale)
                scale = limit.Value();
        }
        // The result and notes of the measuring pass are dropped before the block is laid out
        // again. With scale 0.5 the available size doubles, and drawing at 0.5 brings it back to
        // the real room. The inner call also does the closing steps below, so this one returns at
        // once.
        if (secondPass && scale > 0) {
            delete result;
            if (context)
                context->RemoveNotes(this);
            m_scale = scale;
            delete Layout(
                device, context, available / scale, state, flags | LayoutShrinkSecondPass);
            return nullptr;
        }
        // A shrunken block is not continued elsewhere: what is left over is noted as not placed
        // and deleted.
        if (result) {
            AddNotPlacedNote(context);
            delete result;
            result = nullptr;
        }
    }

    PushNamedContentToParent();

    // LayoutChildren() sets this bit when a block child is centred or aligned right. Such a block
    // has use for more width than its content, so the minimum pass does not fix the maximum, and
    // the maximum pass adds one point.
    const bool canGrow = state && (*state & LayoutStateCanGrow);
    if (flags & LayoutMinWidth) {
        m_minContentWidth = m_size.width();
        if (!canGrow)
            m_maxContentWidth = m_size.width();
    } else if (flags & LayoutMaxWidth) {
        m_maxContentWidth = outer.width() + (canGrow ? 1.0 : 0.0);
    }

    // A block that has to continue does not count yet; the step is added by the part that finishes
    // it.
    if (!result && context)
        context->IncrLayoutStep(1);
    return result;
}

// Places the views and returns those that did not fit, taken off the child list and owned by the
// caller. x is the right end of the current line, lineBaseline its baseline below lineTop, widest
// the widest line so far and contentBottom the lowest edge reached. current stays set across
// iterations while the same view has to be tried again.
QList<IView *> BlockView::LayoutChildren(
    IBaseDevice *device, LayoutContext *context, const QSizeF &contentSize, int *state, int flags)
{
    const double W = contentSize.width();
    const double H = contentSize.height();
    double x = 0;
    double lineTop = 0;
    double lineBaseline = 0;
    double widest = 0;
    double contentBottom = 0;
    // Most blocks hold a line of a few views: no list of the heap for them.
    QVarLengthArray<IView *, 8> line;
    QVarLengthArray<IView *, 8> rights;
    QVarLengthArray<IView *, 8> centres;
    bool first = true;
    bool newLine = false;
    bool stop = false;
    bool pageBreak = false;
    bool reused = false;
    IView *current = nullptr;
    // A view not in the child list yet belongs to this loop, also when a layout throws.
    auto releaseCurrent = qScopeGuard([this, &current] {
        if (current && !m_children.contains(current))
            delete current;
    });

    const NodeList *nodes = GetContentNodes();
    const CssStyle *ownStyle = GetComputedStyle();
    const auto lineBreakInside = KeptAttribute<CssBreak>(ownStyle, CssAttrLineBreakInside);
    const auto blockAlign = KeptAttribute<CssAlign>(ownStyle, CssAttrTextAlign);
    const auto indent = KeptAttribute<CssLength>(ownStyle, CssAttrTextIndent);
    // Percentages are held as fractions: 10% of a width of 300 gives 30. Two em at a font size of
    // 10 give 20.
    double indentWidth = 0;
    if (indent.Absolute())
        indentWidth = indent.Value();
    else if (indent.Percentage())
        indentWidth = indent.Value() * W;
    else if (indent.RelativeToFont() && GetComputedStyle()->GetFontSize().Absolute())
        indentWidth = indent.Value() * GetComputedStyle()->GetFontSize().Value();

    int nodeIndex = 0;
    int next = 0; // first existing child view not consumed yet
    // Takes the view off the list without deleting it. When it stood before next, next moves back
    // by one so that it still points at the same unconsumed view.
    const auto removeChild = [this, &next](IView *view) {
        const int index = m_children.indexOf(view);
        if (index >= 0) {
            m_children.removeAt(index);
            if (index < next)
                --next;
        }
    };

    while (nodes) {
        if (!current && nodeIndex >= nodes->size() && next >= m_children.size())
            break;
        // The view in hand is deleted here; unconsumed children still go into the returned list,
        // which Layout() deletes after a cancel.
        if (context && context->IsCancelled()) {
            if (current) {
                context->RemoveNotes(current);
                removeChild(current);
                delete current;
                current = nullptr;
            }
            break;
        }
        if (!current) {
            if (next < m_children.size()) {
                current = m_children.at(next++);
                reused = true;
                // Further views of the same node are continuations from an earlier pass. Laying
                // out the first one again makes new ones, so keeping these would show the content
                // twice.
                while (next < m_children.size()
                       && m_children.at(next)->GetNode() == current->GetNode())
                    delete m_children.takeAt(next);
                const int index = nodes->indexOf(current->GetNode());
                // New views resume with the node after this one once the existing views are used
                // up.
                if (index >= 0)
                    nodeIndex = index + 1;
            } else {
                current = CreateView(nodes->at(nodeIndex), this);
                if (nodeIndex == 0)
                    current->AddPseudoClass(QStringLiteral("first-child"));
                current->AddPseudoClass(QStringLiteral("first-view"));
                reused = false;
                ++nodeIndex;
            }
            // A break before the first view placed is ignored, as nothing stands above it and the
            // block would come out empty.
            if (current->GetPageBreakBefore().IsAlways() && !(flags & LayoutFirstPagePass)
                && !first)
                pageBreak = true;
        }
        // Tested only after a view has been fetched, so that this view heads the returned list.
        // When nothing follows the break, the loop has already ended above and no empty
        // continuation arises.
        if (stop || pageBreak)
            break;
        if (!current->IsVisible()) {
            removeChild(current);
            delete current;
            current = nullptr;
            continue;
        }

        const bool block = IsBlockDisplay(current);
        // In the minimum-width pass each view gets a line of its own, so widest ends up as the
        // width of the widest single view.
        if (newLine || current->GetLineBreakBefore().IsAlways() || block
            || (flags & LayoutMinWidth)) {
            line.clear();
            x = newLine ? indentWidth : 0;
            lineBaseline = 0;
            lineTop = contentBottom;
            newLine = false;
        }

        // A positioned view is laid out in its containing rectangle and leaves x, the line and
        // contentBottom alone. It cannot be continued, so a remainder is deleted.
        if (!IsStaticPosition(current)) {
            const QRectF rect = GetContainingRect(current);
            delete current->Layout(device, context, rect.size(), state, flags);
            current->SetPosition(rect.topLeft());
            if (!reused)
                m_children.insert(next++, current);
            current = nullptr;
            continue;
        }

        const int lineFlags = line.isEmpty() ? flags | LayoutLineStart : flags & ~LayoutLineStart;
        IView *remainder =
            current->Layout(device, context, QSizeF(W - x, H - lineTop), state, lineFlags);
        const QSizeF size = current->GetScaledSize();
        const double w = size.width();
        const double h = size.height();
        const double b = current->GetFirstBaseline(device);

        bool placedAnyway = false;
        // Half a point of excess is tolerated for rounding: with H 100 and lineTop 80, a height of
        // 20.3 still fits and 20.5 does not.
        if (!(H > lineTop + h - 0.5 || (flags & (LayoutNoHeightLimit | LayoutFirstPagePass)))) {
            if (first) {
                // The first view is placed even when it is too high. If it were passed on instead,
                // each following part would face the same view again and the layout would not end.
                placedAnyway = true;
            } else if (!line.isEmpty()) {
                // The view gets a second try on a new line, where line is empty and this branch
                // cannot be taken again. Its remainder is deleted because the repeated layout
                // makes a new one.
                delete remainder;
                newLine = true;
                continue;
            } else if (flags & LayoutOverflowHidden) {
                // With hidden overflow the view is dropped with a note and no further views are
                // tried.
                AddNotPlacedNote(context);
                removeChild(current);
                delete remainder;
                delete current;
                current = nullptr;
                break;
            } else {
                // current stays set, so after the loop it becomes the first of the returned views.
                delete remainder;
                break;
            }
        }
        // A view too wide for the rest of the line moves to the next: with W 200 and x 150, a
        // width of 50.4 stays and 60 wraps. A view alone on its line stays whatever its width, as
        // a new line would give it no more room.
        if (!placedAnyway
            && !(W > x + w - 0.5 || (flags & (LayoutMaxWidth | LayoutMinWidth)) || line.isEmpty()
                 || lineBreakInside.IsAvoid())) {
            delete remainder;
            newLine = true;
            continue;
        }

        int alignment = blockAlign.Value();
        if (block) {
            // The own alignment of a block child overrides that of this block. The state bit tells
            // the blocks around it that extra width would change the result.
            const CssAlign own(current->GetComputedStyle()->GetAttribute(CssAttrTextAlign));
            if (own.Valid() && own.Value() != CssAlign::AlignDefault) {
                alignment = own.Value();
                if ((own.IsRight() || own.IsCenter()) && state)
                    *state |= LayoutStateCanGrow;
            }
        }
        line.append(current);
        // Puts the view's baseline on that of the line. With lineBaseline 8 and b 12 it starts 4
        // above lineTop; the step below then moves the whole line down by 4.
        current->SetPosition(QPointF(0, lineTop + lineBaseline - b));
        if (alignment == CssAlign::AlignRight) {
            // The line already contains current, so the loop moves it too. With widest 100, a
            // first view of 30 lands at 70; a second of 20 pushes it to 50 and itself takes 80 to
            // 100.
            current->Move(widest, 0);
            for (IView *view : qAsConst(line))
                view->Move(-w, 0);
            rights.append(current);
        } else if (alignment == CssAlign::AlignCenter) {
            // Keeps the whole line centred as it grows. With widest 100, x 40 and w 20, the
            // earlier views move from 30 to 20 and the new one lands at 60, so the line spans 20
            // to 80.
            current->Move((widest + x) / 2, 0);
            for (IView *view : qAsConst(line))
                view->Move(-w / 2, 0);
            centres.append(current);
        } else {
            current->Move(x, 0);
        }
        x += w;
        // Earlier lines were aligned to the old widest. When it grows, their right-aligned views
        // move by the full difference and their centred ones by half.
        if (x > widest) {
            for (IView *view : qAsConst(rights))
                view->Move(x - widest, 0);
            for (IView *view : qAsConst(centres))
                view->Move((x - widest) / 2, 0);
            widest = x;
        }
        if (b > lineBaseline) {
            for (IView *view : qAsConst(line))
                view->Move(0, b - lineBaseline);
            lineBaseline = b;
        }
        contentBottom = std::max(contentBottom, lineTop + lineBaseline - b + h);

        // A reused view already stands in the list. A new one goes in at next, ahead of the views
        // not consumed yet, which keeps the document order.
        if (!reused) {
            current->SetParentView(this);
            m_children.insert(next++, current);
        }
        reused = false;

        if (remainder) {
            // The remainder becomes the next view to place without advancing nodeIndex, as it
            // shows the same node. That of a block ends this part and goes to the continuation;
            // that of an inline view goes on in the next line.
            current = remainder;
            newLine = true;
            if ((remainder->GetPageBreakBefore().IsAlways() || block)
                && !(flags & LayoutFirstPagePass))
                stop = true;
        } else {
            if (current->GetPageBreakAfter().IsAlways()
                && !(flags & (LayoutNoHeightLimit | LayoutFirstPagePass)))
                pageBreak = true;
            current = nullptr;
        }
        first = false;
        if (placedAnyway)
            stop = true;
    }

    // Has to follow the children's layout, in which they push their named content up to this view.
    // Clearing can then remove those names too, before Layout() passes the rest to the parent.
    ApplyContentRules(false);
    // Up to here lines were aligned within widest; now they move out to the full width. With W 200
    // and widest 120, right-aligned views move by 80 and centred ones by 40. A block that takes
    // its width from its content has no such spare room.
    if (!(flags & (LayoutMinWidth | LayoutShrink)) && W > widest) {
        for (IView *view : qAsConst(rights))
            view->Move(W - widest, 0);
        for (IView *view : qAsConst(centres))
            view->Move((W - widest) / 2, 0);
    }

    // From here the returned list takes over current, so the guard must not delete it. Only a
    // throw before this point leaves the deletion to the guard.
    releaseCurrent.dismiss();
    QList<IView *> rest;
    if (current) {
        removeChild(current);
        rest.append(current);
    }
    // takeAt() shortens the list, so next stays put while the unconsumed views follow current in
    // their order.
    while (next < m_children.size())
        rest.append(m_children.takeAt(next));
    return rest;
}

} // namespace Report
