/*
 * Walks the nodes with a stack of its own on the heap, so measuring a deeply nested document does
 * not use up the call stack.
 */
#include "base/reportview/nestingdepth.h"

#include "base/reportstyle/inode.h"

#include <utility>
#include <vector>

namespace Report {

int NestingDepth(const INode *node, int limit)
{
    if (!node)
        return 0;
    int deepest = 0;
    // Each entry: a node and its depth below the start.
    std::vector<std::pair<const INode *, int>> pending{{node, 0}};
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (depth > deepest) {
            deepest = depth;
            // With a limit of 256 the walk ends at the first node 257 levels down; the true depth
            // may be greater.
            if (deepest > limit)
                return deepest;
        }
        for (const INode *child : current->GetChildren()) {
            if (child)
                pending.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

} // namespace Report
