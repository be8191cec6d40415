#pragma once

#include "report/basenode.h"

namespace Report {

// A run of text ("span"). An empty run is invisible to visitors.
class TextNode : public BaseNode
{
public:
    TextNode() = default;
    explicit TextNode(const QString &text)
        : m_text(text)
    {}
    TextNode(const QString &text, const QString &classes)
        : BaseNode(classes)
        , m_text(text)
    {}

    QString TagName() const override { return QStringLiteral("span"); }
    QString GetText() const override { return m_text; }
    const QString *GetStoredText() const override { return &m_text; }
    void Accept(IDocVisitor *visitor) override;
    void SetText(const QString &text) { m_text = text; }

private:
    QString m_text;
};

} // namespace Report
