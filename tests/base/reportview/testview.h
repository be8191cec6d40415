#pragma once

#include "base/reportstyle/ibasefont.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/boxview.h"
#include "base/reportview/layoutcontext.h"
#include "report/mockdevice.h"

#include <QTransform>

// A plain box view owning its children: it fills the size it is given and records a note when
// the height asked for by SetNeededHeight does not fit.
class TestView : public Report::BoxView
{
public:
    TestView(Report::INode *node,
             Report::CssStyleSheet *sheet,
             Report::IView *parent = nullptr,
             int *destroyed = nullptr)
        : BoxView(node, sheet, parent)
        , m_destroyed(destroyed)
    {}
    ~TestView() override
    {
        qDeleteAll(m_children);
        if (m_destroyed)
            ++*m_destroyed;
    }

    void Draw(Report::IBaseDevice *device) override
    {
        DrawBox(device);
        EmitLinks(device);
    }
    Report::IView *CreateView(Report::INode *node, Report::IView *parent) override
    {
        return new TestView(node, GetStyleSheet(), parent);
    }
    Report::IView *Layout(Report::IBaseDevice *,
                          Report::LayoutContext *context,
                          const QSizeF &available,
                          int *,
                          int) override
    {
        SetSize(available);
        if (context && m_neededHeight > available.height()) {
            Report::LayoutNote note;
            note.kind = Report::LayoutNote::NotPlaced;
            note.value = m_node->GetInheritedValue();
            note.view = this;
            context->AddNote(note);
        }
        return nullptr;
    }
    double GetFirstBaseline(Report::IBaseDevice *) override { return 0.0; }
    double GetLastBaseline(Report::IBaseDevice *) override { return 0.0; }
    void AddChildView(Report::IView *child) override
    {
        if (!child)
            return;
        child->SetParentView(this);
        m_children.append(child);
    }
    QList<Report::IView *> GetChildViews() const override { return m_children; }
    void RemoveChildView(Report::IView *child) override { m_children.removeOne(child); }

    void SetNeededHeight(double height) { m_neededHeight = height; }

private:
    QList<Report::IView *> m_children;
    int *m_destroyed;
    double m_neededHeight = 0.0;
};

// The mock device that also records transforms and links, and can answer every font request
// with one default family.
class LinkRecordingDevice : public Report::MockDevice
{
public:
    Report::IBaseFont *GetFont(const QString &name, double size, bool bold, bool italic) override
    {
        requestedFamilies.append(name);
        if (onlyDefaultFamily && !name.isEmpty())
            return nullptr;
        return MockDevice::GetFont(
            defaultFamily.isNull() ? name : defaultFamily, size, bold, italic);
    }
    void SetTransform(const QTransform &transform) override { transforms.append(transform); }
    void AddAnchor(const QString &name, const QPointF &position) override
    {
        links.append(
            QStringLiteral("anchor %1 %2,%3").arg(name).arg(position.x()).arg(position.y()));
    }
    void AddLink(const QString &anchorName, const QRectF &rect) override
    {
        links.append(QStringLiteral("link %1 %2").arg(anchorName).arg(rect.width()));
    }
    void AddUrlLink(const QString &url, const QRectF &rect) override
    {
        links.append(QStringLiteral("url %1 %2").arg(url).arg(rect.width()));
    }

    QString defaultFamily;          // null: the family asked for
    bool onlyDefaultFamily = false; // null for every family but the empty name
    QStringList requestedFamilies;
    QList<QTransform> transforms;
    QStringList links;
};
