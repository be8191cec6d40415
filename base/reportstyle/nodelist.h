#pragma once

#include <QList>

namespace Report {

class INode;

// A node's children. Most nodes hold at most one child (a table cell its text): that one is
// kept in place, with no block of its own; two or more live in a block, as a QList's would.
// The pointers are not owned here.
class NodeList
{
public:
    using value_type = INode *;
    using const_iterator = INode *const *;
    using iterator = const_iterator;
    using size_type = int;

    NodeList() = default;
    NodeList(const NodeList &other);
    NodeList(NodeList &&other) noexcept;
    NodeList &operator=(const NodeList &other);
    NodeList &operator=(NodeList &&other) noexcept;
    ~NodeList();

    int size() const { return IsBlock() ? GetBlock()->size : (m_item ? 1 : 0); }
    bool isEmpty() const { return size() == 0; }
    const_iterator begin() const { return IsBlock() ? Items(GetBlock()) : &m_item; }
    const_iterator end() const { return begin() + size(); }

    // As QList's: the index must be valid, the list not empty.
    INode *at(int i) const;
    INode *operator[](int i) const { return at(i); }
    INode *first() const { return at(0); }
    INode *constFirst() const { return at(0); }
    INode *last() const { return at(size() - 1); }
    // Null outside the list.
    INode *value(int i) const { return i >= 0 && i < size() ? begin()[i] : nullptr; }
    int indexOf(const INode *node) const;

    // Null is never a child: it is not added.
    void append(INode *node);
    void reserve(int count);
    // Removes the first occurrence; false when absent.
    bool removeOne(const INode *node);
    void clear();

    QList<INode *> toList() const;
    operator QList<INode *>() const { return toList(); }

    friend bool operator==(const NodeList &a, const NodeList &b);
    friend bool operator==(const NodeList &a, const QList<INode *> &b);
    friend bool operator==(const QList<INode *> &a, const NodeList &b) { return b == a; }
    friend bool operator!=(const NodeList &a, const NodeList &b) { return !(a == b); }
    friend bool operator!=(const NodeList &a, const QList<INode *> &b) { return !(a == b); }

private:
    struct Block
    {
        int size;
        int capacity;
    };

    // The items follow the header; the header keeps them 8-byte aligned.
    static INode **Items(Block *block) { return reinterpret_cast<INode **>(block + 1); }
    static Block *NewBlock(int capacity);
    // The low bit of the stored pointer tells a block from a single child.
    bool IsBlock() const { return (reinterpret_cast<quintptr>(m_item) & 1) != 0; }
    Block *GetBlock() const
    {
        return reinterpret_cast<Block *>(reinterpret_cast<quintptr>(m_item) & ~quintptr(1));
    }
    void SetBlock(Block *block) { m_item = reinterpret_cast<INode *>(reinterpret_cast<quintptr>(block) | 1); }
    // Moves the items into a block of at least this room.
    void Grow(int capacity);
    void Free();

    INode *m_item = nullptr; // The only child, or the tagged block.
};

} // namespace Report
