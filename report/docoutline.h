#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Report {

class DocOutline;

// One entry of a document outline (the bookmarks of a PDF file).
class IBaseOutline
{
public:
    virtual ~IBaseOutline() = default;
    virtual QString GetId() const = 0;
    virtual QList<DocOutline *> GetChildren() const = 0;
    virtual DocOutline *Add(const QString &title, const QString &id) = 0;
    virtual IBaseOutline *AddChildren(const QList<DocOutline *> &entries) = 0;
    virtual void AddCopy(const DocOutline *entry) = 0;
    virtual int GetLevel() const = 0;
    virtual DocOutline *GetParent() const = 0;
    virtual DocOutline *Parent() const = 0;
    virtual QString GetTitle() const = 0;
};

class DocOutline : public IBaseOutline
{
public:
    DocOutline() = default;
    DocOutline(const QString &title, const QString &id);
    DocOutline(const DocOutline &) = delete;
    DocOutline &operator=(const DocOutline &) = delete;
    ~DocOutline() override;

    QString GetId() const override { return m_id; }
    QList<DocOutline *> GetChildren() const override;
    DocOutline *Add(const QString &title, const QString &id) override;
    // Deep copy of the entries and their subtrees, appended in order.
    DocOutline *AddChildren(const QList<DocOutline *> &entries) override;
    // Title and id only; null is ignored.
    void AddCopy(const DocOutline *entry) override;
    // 0 for the root.
    int GetLevel() const override;
    DocOutline *GetParent() const override { return m_parent; }
    DocOutline *Parent() const override { return m_parent; }
    QString GetTitle() const override { return m_title; }

private:
    QString m_title;
    QString m_id; // Hex id of the node the entry points to.
    std::vector<std::unique_ptr<DocOutline>> m_children;
    DocOutline *m_parent = nullptr;
};

} // namespace Report
