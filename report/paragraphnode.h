#pragma once

#include "report/basenode.h"

namespace Report {

class ParagraphNode : public BaseNode
{
public:
    ParagraphNode() = default;
    // Always adds a text child, also for an empty text.
    explicit ParagraphNode(const QString &text);
    // Adds a text child only for a non-empty text.
    ParagraphNode(const QString &text, const QString &classes);

    QString TagName() const override { return QStringLiteral("p"); }
};

} // namespace Report
