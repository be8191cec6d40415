#include "report/imagenode.h"

#include "base/reportstyle/cssattributes.h"

namespace Report {

ImageNode::ImageNode(const QString &path)
    : m_path(path)
{}

ImageNode::ImageNode(const QString &path, const QString &classes)
    : BaseNode(classes)
    , m_path(path)
{}

ImageNode::ImageNode(const QString &path, const QString &width, const QString &height)
    : m_path(path)
{
    SetSize(width, height);
}

ImageNode::ImageNode(const QString &path,
                     const QString &width,
                     const QString &height,
                     const QString &classes)
    : BaseNode(classes)
    , m_path(path)
{
    SetSize(width, height);
}

void ImageNode::SetSize(const QString &width, const QString &height)
{
    SetStyleAttribute(CssAttrWidth, width);
    SetStyleAttribute(CssAttrHeight, height);
}

} // namespace Report
