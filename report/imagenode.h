#pragma once

#include "report/basenode.h"

namespace Report {

// An image ("img") by file path; an optional size goes into the inline style.
class ImageNode : public BaseNode
{
public:
    explicit ImageNode(const QString &path);
    ImageNode(const QString &path, const QString &classes);
    // Width and height are length texts ("3cm", "40pt").
    ImageNode(const QString &path, const QString &width, const QString &height);
    ImageNode(const QString &path,
              const QString &width,
              const QString &height,
              const QString &classes);

    QString TagName() const override { return QStringLiteral("img"); }
    QString GetText() const override { return m_path; }
    void SetPath(const QString &path) { m_path = path; }
    void SetSize(const QString &width, const QString &height);

private:
    QString m_path;
};

} // namespace Report
