#pragma once

#include "report/basenode.h"

namespace Report {

// A value the layout fills in, named by a field such as "page-nr".
class FieldNode : public BaseNode
{
public:
    explicit FieldNode(const QString &field)
        : m_field(field)
    {}
    FieldNode(const QString &field, const QString &classes)
        : BaseNode(classes)
        , m_field(field)
    {}

    QString TagName() const override { return QStringLiteral("field"); }
    QString GetText() const override { return m_field; }
    void SetField(const QString &field) { m_field = field; }

private:
    QString m_field;
};

} // namespace Report
