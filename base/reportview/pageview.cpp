/*
 * Lays out one page and draws it from the sizes the layout left. Header and footer are made anew
 * by each layout and take their height from the content rectangle first, and the body gets what
 * remains. The body view stays from one layout to the next. A continuation answered by the body
 * becomes the body of a new page, so a caller gets the pages one after another by laying out each
 * page it is given.
 */
#include "base/reportview/pageview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssfillemptyarea.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/layoutcontext.h"

#include <QTransform>
#include <QtDebug>

#include <cmath>

namespace Report {

PageView::PageView(INode *document,
                   CssStyleSheet *sheet,
                   IView *parent,
                   const PageAreaNodes &areas,
                   PageAreaFactory factory)
    : BlockView(document, sheet, parent)
    , m_areas(areas)
    , m_factory(std::move(factory))
{}

PageView::~PageView()
{
    delete m_header;
    delete m_footer;
    delete m_body;
    delete m_watermarkView;
}

IView *PageView::CreateView(INode *node, IView *parent)
{
    if (!node || !m_factory)
        return nullptr;
    return m_factory(node->TagName(), node, m_sheet, parent);
}

void PageView::AddChildView(IView *child)
{
    // Ownership passes to the page in either case, so the caller must not use the child after the
    // call.
    if (!child)
        return;
    if (m_body) {
        delete child;
        return;
    }
    m_body = child;
    child->SetParentView(this);
}

QList<IView *> PageView::GetChildViews() const
{
    return m_body ? m_body->GetChildViews() : QList<IView *>();
}

void PageView::RemoveChildView(IView *child)
{
    if (!child)
        return;
    if (child == m_header)
        m_header = nullptr;
    if (child == m_footer)
        m_footer = nullptr;
    if (child == m_body)
        m_body = nullptr;
    if (child == m_watermarkView)
        m_watermarkView = nullptr;
}

IView *PageView::CreateSiblingView(const QList<IView *> &views)
{
    auto *page = new PageView(m_node, m_sheet, m_parent, m_areas, m_factory);
    page->AddPseudoClass(QStringLiteral("following-view"));
    page->m_collectsPageClasses = m_collectsPageClasses;
    if (views.size() > 1) {
        qWarning("Report layout: creating sibling view with more than one child");
        for (int i = 1; i < views.size(); ++i)
            delete views.at(i);
    }
    // With the continuation already in place, the new page's Layout does not make a body from the
    // document node, which would start the content over.
    if (!views.isEmpty())
        page->AddChildView(views.first());
    return page;
}

void PageView::ReleaseAreas(LayoutContext *context)
{
    // Pointers to the members are walked so that each member itself becomes null. The context
    // drops its notes before the delete, while the tree can still be walked.
    for (IView **area : {&m_header, &m_footer, &m_watermarkView}) {
        if (context)
            context->ForgetViewTree(*area);
        delete *area;
        *area = nullptr;
    }
}

void PageView::UpdatePageClasses()
{
    m_pageClasses.clear();
    if (m_body && m_collectsPageClasses)
        m_body->CollectStringList(CssAttrPageClasses, m_pageClasses);
    m_pageClasses.append(m_node->GetClasses());
    // The classes take part in selecting rules, so a style computed with the old ones has to be
    // dropped before it is asked for again.
    MarkStyleDirty();
    GetComputedStyle();
}

bool PageView::ResetsPageCounter()
{
    return ResetsPageCounter(this);
}

bool PageView::ResetsPageCounter(IView *view)
{
    // Goes down first children only, ending at a view without a style or without children.
    while (view) {
        CssStyle *style = view->GetComputedStyle();
        if (!style)
            return false;
        const QString *reset = style->GetAttribute(CssAttrCounterReset);
        // The value is compared word by word: "chapter page 1" counts, "pages 1" does not.
        if (reset
            && reset->split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("page")))
            return true;
        const QList<IView *> children = view->GetChildViews();
        if (children.isEmpty())
            return false;
        view = children.first();
    }
    return false;
}

void PageView::LayoutArea(IView *&area,
                          INode *node,
                          IBaseDevice *device,
                          LayoutContext *context,
                          QSizeF &bodyArea,
                          int *state,
                          int flags,
                          const char *warning)
{
    // The area is built anew on each call and then lowers bodyArea for whatever is laid out next.
    // With 700 of height and a header of 50 the body keeps 650; an area taller than the room
    // leaves 0, not a negative height. An invisible area takes nothing.
    delete area;
    area = nullptr;
    if (!node)
        return;
    area = CreateView(node, this);
    if (!area || !area->IsVisible())
        return;
    IView *rest = area->Layout(device, context, bodyArea, state, flags);
    if (rest) {
        qWarning().noquote() << QLatin1String(warning);
        delete rest;
    }
    bodyArea.setHeight(qMax(0.0, bodyArea.height() - area->GetScaledSize().height()));
}

IView *PageView::Layout(
    IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *state, int flags)
{
    if (!GetComputedStyle())
        return nullptr;
    SetSize(available);
    UpdatePageClasses();
    QSizeF bodyArea = GetContentSize();

    LayoutArea(m_header,
               m_areas.header,
               device,
               context,
               bodyArea,
               state,
               flags,
               "Report layout: header wrapped onto multiple pages");
    LayoutArea(m_footer,
               m_areas.footer,
               device,
               context,
               bodyArea,
               state,
               flags,
               "Report layout: footer wrapped onto multiple pages");

    delete m_watermarkView;
    m_watermarkView = nullptr;
    if (m_areas.watermark) {
        m_watermarkView = CreateView(m_areas.watermark, this);
        if (m_watermarkView) {
            // The watermark gets a state of its own and no flags, so its layout cannot alter what
            // the caller's state says about the body. It takes no height, and any continuation is
            // deleted.
            int ownState = 0;
            delete m_watermarkView->Layout(device, context, bodyArea, &ownState, 0);
        }
    }

    // Runs for a page that was given no body, such as the first one; continuation pages bring
    // theirs along.
    if (!m_body && m_factory) {
        m_body = m_factory(QStringLiteral("pbody"), m_node, m_sheet, this);
        if (m_body)
            m_body->SetParentView(this);
    }
    if (!m_body || !m_body->IsVisible())
        return nullptr;
    IView *rest = m_body->Layout(device, context, bodyArea, state, flags);
    if (!rest)
        return nullptr;
    // After a cancel the rest is thrown away and null answered, so the caller's page chain ends
    // here.
    if (context && context->IsCancelled()) {
        delete rest;
        return nullptr;
    }
    return CreateSiblingView(QList<IView *>{rest});
}

void PageView::Draw(IBaseDevice *device)
{
    if (!device)
        return;
    EmitLinks(device);
    // Drawn before the content, so that the content lies over it.
    DrawWatermark(device);
    DrawEmptyAreaLines(device);

    device->SaveState();
    ApplyTransform(device);
    QTransform place;
    place.translate(m_position.x(), m_position.y());
    place.scale(m_scale, m_scale);
    device->SetTransform(place);
    DrawBox(device);
    // From here on each offset counts from the one before. With a content height of 700, a header
    // of 50 and a footer of 30, the footer moves 620 from the body's origin, which is 670 from the
    // content's top.
    const QRectF content = GetContentRect();
    device->SetTransform(QTransform::fromTranslate(content.left(), content.top()));
    double headerHeight = 0.0;
    if (m_header && m_header->IsVisible()) {
        m_header->Draw(device);
        headerHeight = m_header->GetScaledSize().height();
        device->SetTransform(QTransform::fromTranslate(0.0, headerHeight));
    }
    if (m_body)
        m_body->Draw(device);
    if (m_footer && m_footer->IsVisible()) {
        const double footerHeight = m_footer->GetScaledSize().height();
        device->SetTransform(
            QTransform::fromTranslate(0.0, content.height() - headerHeight - footerHeight));
        m_footer->Draw(device);
    }
    device->RestoreState();
}

void PageView::DrawWatermark(IBaseDevice *device)
{
    if (!m_watermarkView)
        return;
    const double pageWidth = m_size.width();
    const double pageHeight = m_size.height();
    const double diagonal = std::sqrt(pageWidth * pageWidth + pageHeight * pageHeight);
    if (diagonal <= 0.0)
        return;
    // The mark turns by the angle of the page's diagonal. On a page of 300 by 400 the diagonal is
    // 500, cosine 0.6 and sine 0.8, and a mark of 100 by 20 fills a box of 76 by 92 once turned.
    const double cosine = pageWidth / diagonal;
    const double sine = pageHeight / diagonal;
    const QSizeF mark = m_watermarkView->GetScaledSize();
    const double rotatedWidth = mark.width() * cosine + mark.height() * sine;
    const double rotatedHeight = mark.height() * cosine + mark.width() * sine;
    if (rotatedWidth <= 0.0 || rotatedHeight <= 0.0)
        return;
    QSizeF room = GetScaledSize();
    if (m_header)
        room.setHeight(room.height() - m_header->GetScaledSize().height());
    if (m_footer)
        room.setHeight(room.height() - m_footer->GetScaledSize().height());
    // The smaller ratio keeps the turned box inside the room in both directions.
    const double scale = qMin(room.width() / rotatedWidth, room.height() / rotatedHeight);

    device->SaveState();
    QTransform transform;
    // Move to the page's centre, turn, step back by half the scaled mark, then scale: in this
    // order the mark's own centre lands on the page's centre.
    transform.translate(pageWidth / 2.0, pageHeight / 2.0);
    transform.rotateRadians(-std::acos(cosine));
    transform.translate(-mark.width() * scale / 2.0, -mark.height() * scale / 2.0);
    transform.scale(scale, scale);
    device->SetTransform(transform);
    m_watermarkView->Draw(device);
    device->RestoreState();
}

void PageView::DrawEmptyAreaLines(IBaseDevice *device)
{
    const QString *text = ComputedAttribute(CssAttrFillEmptyArea);
    if (!text || text->trimmed().isEmpty())
        return;
    const CssFillEmptyArea fill(text);
    const QRectF content = GetContentRect();
    int start = int(content.top() + m_position.y() + 10.0);
    if (m_header)
        start = int(start + m_header->GetScaledSize().height());
    if (m_body)
        start = int(start + m_body->GetScaledSize().height());
    double endValue = m_size.height() - 10.0;
    int end = int(endValue);
    if (m_footer)
        end = int(endValue - m_footer->GetScaledSize().height());
    // The lines stand 10 apart and stop short of end: from 700 to 790 they run from 700 to 780,
    // nine in all. A start at or past end draws none.
    for (int y = start; y < end; y += 10)
        device->DrawLine(fill.GetColor(),
                         fill.GetWidth(),
                         fill.GetLineStyle(),
                         QPointF(content.left(), y),
                         QPointF(content.right(), y));
}

} // namespace Report
