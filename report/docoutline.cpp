/*
 * Builds a tree of titles and ids in which each entry owns its children and points back to its
 * parent.
 */
#include "report/docoutline.h"

namespace Report {

DocOutline::DocOutline(const QString &title, const QString &id)
    : m_title(title)
    , m_id(id)
{}

DocOutline::~DocOutline() = default;

// The pointers stay owned by this entry; callers must not delete them.
QList<DocOutline *> DocOutline::GetChildren() const
{
    QList<DocOutline *> children;
    children.reserve(static_cast<int>(m_children.size()));
    for (const auto &child : m_children)
        children.append(child.get());
    return children;
}

DocOutline *DocOutline::Add(const QString &title, const QString &id)
{
    // Entries are held by pointer, so their addresses, and thus m_parent, survive growth of the
    // vector.
    m_children.push_back(std::make_unique<DocOutline>(title, id));
    DocOutline *entry = m_children.back().get();
    entry->m_parent = this;
    return entry;
}

DocOutline *DocOutline::AddChildren(const QList<DocOutline *> &entries)
{
    for (const DocOutline *entry : entries) {
        if (!entry)
            continue;
        Add(entry->m_title, entry->m_id)->AddChildren(entry->GetChildren());
    }
    return this;
}

void DocOutline::AddCopy(const DocOutline *entry)
{
    if (entry)
        Add(entry->m_title, entry->m_id);
}

int DocOutline::GetLevel() const
{
    // Counts the steps up to the root: a grandchild of the root gets 2.
    return m_parent ? m_parent->GetLevel() + 1 : 0;
}

} // namespace Report
