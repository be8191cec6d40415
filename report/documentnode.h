#pragma once

#include "report/basenode.h"

#include <QDateTime>

namespace Report {

class VirtualNode;

// The root of a report ("body"). The page header, footer and watermark are owned by the
// document but are not among its children, and their parent stays null.
class DocumentNode : public BaseNode
{
public:
    DocumentNode();
    explicit DocumentNode(const QString &title);
    DocumentNode(const QString &title, const QString &classes);
    ~DocumentNode() override;

    QString TagName() const override { return QStringLiteral("body"); }
    // Page header, body children, page footer; never the watermark.
    void Accept(IDocVisitor *visitor) override;

    VirtualNode *GetHeader() const { return m_header.get(); }
    VirtualNode *GetFooter() const { return m_footer.get(); }
    // Take ownership; null is ignored.
    void AddToHeader(INode *node);
    void AddToFooter(INode *node);
    INode *GetWatermark() const { return m_watermark.get(); }
    // Destroys the previous watermark; null clears it.
    void SetWatermark(INode *watermark);

    QString GetTitle() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }
    QString GetAuthor() const { return m_author; }
    void SetAuthor(const QString &author) { m_author = author; }
    // Blank-separated words.
    QString GetKeywords() const { return m_keywords; }
    void AddKeyword(const QString &keyword);
    QDateTime GetCreationTime() const { return m_creationTime; }
    void SetCreationTime(const QDateTime &time) { m_creationTime = time; }
    int GetStartNumbering() const { return m_startNumbering; }
    void SetStartNumbering(int firstPage) { m_startNumbering = firstPage; }

private:
    QDateTime m_creationTime; // Local time.
    QString m_title;
    QString m_author;
    QString m_keywords;
    std::unique_ptr<VirtualNode> m_header;
    std::unique_ptr<VirtualNode> m_footer;
    std::unique_ptr<INode> m_watermark;
    int m_startNumbering = 1; // Number of the first page.
};

} // namespace Report
