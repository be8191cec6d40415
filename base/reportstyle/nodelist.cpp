/*
 * Keeps a list of node pointers in one pointer-sized member: null when empty, the child itself
 * when it was added alone, or the address of a malloc block with the low bit set. Appending a
 * second child turns the first form into a block, and readers go through begin() and end(), which
 * hide the difference. Removal does not turn a block back, so a block may hold one item or none. A
 * copy gets storage of its own; a move takes the storage over and leaves the source empty.
 */
#include "base/reportstyle/nodelist.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace Report {

NodeList::NodeList(const NodeList &other)
{
    if (!other.IsBlock()) {
        m_item = other.m_item;
        return;
    }
    // A block holding one item is copied back into the in-place form: reserve(1) does nothing, and
    // append then stores the child in m_item.
    reserve(other.size());
    for (INode *node : other)
        append(node);
}

NodeList::NodeList(NodeList &&other) noexcept
    : m_item(std::exchange(other.m_item, nullptr))
{}

NodeList &NodeList::operator=(const NodeList &other)
{
    if (this != &other) {
        NodeList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

NodeList &NodeList::operator=(NodeList &&other) noexcept
{
    if (this != &other) {
        Free();
        m_item = std::exchange(other.m_item, nullptr);
    }
    return *this;
}

NodeList::~NodeList()
{
    Free();
}

INode *NodeList::at(int i) const
{
    Q_ASSERT_X(i >= 0 && i < size(), "NodeList::at", "index out of range");
    return begin()[i];
}

int NodeList::indexOf(const INode *node) const
{
    const const_iterator found = std::find(begin(), end(), node);
    return found == end() ? -1 : int(found - begin());
}

NodeList::Block *NodeList::NewBlock(int capacity)
{
    void *memory = std::malloc(sizeof(Block) + size_t(capacity) * sizeof(INode *));
    if (!memory)
        throw std::bad_alloc();
    auto *block = static_cast<Block *>(memory);
    block->size = 0;
    block->capacity = capacity;
    return block;
}

void NodeList::Grow(int capacity)
{
    const int count = size();
    if (IsBlock()) {
        Block *block = GetBlock();
        if (capacity <= block->capacity)
            return;
        void *memory = std::realloc(block, sizeof(Block) + size_t(capacity) * sizeof(INode *));
        // A failed realloc leaves the old block as it was and m_item still refers to it, so the
        // list is unchanged when this throws.
        if (!memory)
            throw std::bad_alloc();
        block = static_cast<Block *>(memory);
        block->capacity = capacity;
        SetBlock(block);
        return;
    }
    Block *block = NewBlock(capacity);
    if (count == 1)
        Items(block)[0] = m_item;
    block->size = count;
    SetBlock(block);
}

void NodeList::append(INode *node)
{
    if (!node)
        return;
    if (!IsBlock()) {
        if (!m_item) {
            m_item = node;
            return;
        }
        // The second child makes a block of 4; the fifth doubles it to 8.
        Grow(4);
    } else if (GetBlock()->size == GetBlock()->capacity) {
        Grow(GetBlock()->capacity * 2);
    }
    Block *block = GetBlock();
    Items(block)[block->size++] = node;
}

void NodeList::reserve(int count)
{
    if (count > 1)
        Grow(count);
}

// Later items move down one place, so the order is kept. The node itself is not deleted, and an
// emptied block keeps its room for later appends.
bool NodeList::removeOne(const INode *node)
{
    const int index = indexOf(node);
    if (index < 0)
        return false;
    if (!IsBlock()) {
        m_item = nullptr;
        return true;
    }
    Block *block = GetBlock();
    INode **items = Items(block);
    std::move(items + index + 1, items + block->size, items + index);
    --block->size;
    return true;
}

void NodeList::clear()
{
    Free();
}

QList<INode *> NodeList::toList() const
{
    QList<INode *> list;
    list.reserve(size());
    for (INode *node : *this)
        list.append(node);
    return list;
}

void NodeList::Free()
{
    if (IsBlock())
        std::free(GetBlock());
    m_item = nullptr;
}

bool operator==(const NodeList &a, const NodeList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const NodeList &a, const QList<INode *> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace Report
