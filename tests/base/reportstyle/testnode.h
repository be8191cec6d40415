#pragma once

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/icssnode.h"
#include "tests/support/qstringprinter.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Readable QString values in test failures.
// A minimal styled-element tree for selector and cascade tests; a node owns its children.
class FakeNode : public Report::ICssNode
{
public:
    explicit FakeNode(const QString &tag, const QString &classes = QString())
        : m_tag(tag)
        , m_classes(classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {}

    FakeNode *Add(const QString &tag, const QString &classes = QString())
    {
        // Children are held by pointer, so the returned address stays valid when the vector grows.
        // It is valid only as long as the parent lives.
        m_children.push_back(std::make_unique<FakeNode>(tag, classes));
        m_children.back()->m_parent = this;
        return m_children.back().get();
    }

    QString TagName() const override { return m_tag; }
    // A null pointer means no id at all. After SetId even an empty text counts as an id, which is
    // why a flag is kept beside the string.
    const QString *GetId() const override { return m_hasId ? &m_id : nullptr; }
    QStringList &GetClasses() override { return m_classes; }
    QStringList &GetPseudoClasses() override { return m_pseudoClasses; }
    ICssNode *GetParent() const override { return m_parent; }
    // Null until InlineStyle() has been called, and null again after DropInlineStyle().
    Report::CssStyle *GetStyle() const override { return m_style.get(); }
    const Report::CssStyle *GetKnownComputedStyle() const override { return m_known; }

    // What the node answers as its known computed style, as a view that keeps it does.
    void SetKnown(const Report::CssStyle *style) { m_known = style; }

    void SetId(const QString &id)
    {
        m_id = id;
        m_hasId = true;
    }
    void SetTag(const QString &tag) { m_tag = tag; }
    // Creates the style on first use. References obtained here dangle once DropInlineStyle() runs.
    Report::CssStyle &InlineStyle()
    {
        if (!m_style)
            m_style = std::make_unique<Report::CssStyle>();
        return *m_style;
    }
    void DropInlineStyle() { m_style.reset(); }

private:
    QString m_tag;
    QString m_id;
    bool m_hasId = false;
    QStringList m_classes;
    QStringList m_pseudoClasses;
    FakeNode *m_parent = nullptr;
    std::unique_ptr<Report::CssStyle> m_style;
    // Not owned: the style given to SetKnown must outlive its use through this node.
    const Report::CssStyle *m_known = nullptr;
    std::vector<std::unique_ptr<FakeNode>> m_children;
};

// Collects the warnings written while it lives.
class StyleWarnings
{
public:
    StyleWarnings()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&StyleWarnings::Handler);
    }
    ~StyleWarnings()
    {
        qInstallMessageHandler(m_previous);
        // Clears the single slot, so collectors must not be nested: an outer one would record
        // nothing more.
        s_current = nullptr;
    }
    const QStringList &Messages() const { return m_messages; }

private:
    static void Handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_current && type == QtWarningMsg)
            s_current->m_messages.append(message);
    }

    static inline StyleWarnings *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};
