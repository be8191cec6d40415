#pragma once

namespace Report {

class INode;

// Views are laid out, drawn and destroyed recursively, one level per node level: a document
// nested deeper than this is refused before layout.
constexpr int kMaxNestingDepth = 256;

// How many levels the deepest node lies below the given one (0 without children), counted
// without recursion; the count stops at limit + 1.
int NestingDepth(const INode *node, int limit = kMaxNestingDepth);

} // namespace Report
