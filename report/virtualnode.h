#pragma once

#include "report/basenode.h"

namespace Report {

// A container whose tag the creator chooses: page areas "phead"/"pfoot", table parts.
class VirtualNode : public BaseNode
{
public:
    explicit VirtualNode(const QString &tag)
        : m_tag(tag)
    {}
    VirtualNode(const QString &tag, const QString &classes)
        : BaseNode(classes)
        , m_tag(tag)
    {}

    QString TagName() const override { return m_tag; }

private:
    QString m_tag;
};

} // namespace Report
