#pragma once

namespace Report {

// Flags of one Layout call; a view hands its own effective flags on to its children.
enum LayoutFlag : int {
    LayoutMaxWidth = 1,      // measure the maximum content width: no text breaking, any width fits
    LayoutNoHeightLimit = 2, // any height fits; page breaks after views are ignored
    LayoutMinWidth = 4,      // measure the minimum content width: break at every blank
    LayoutShrink = 8,        // the final width is the content's width
    LayoutOverflowHidden = 16,    // content beyond the height is dropped with a note
    LayoutAlignCenter = 32,       // the block's "text-align" is "center"
    LayoutAlignRight = 64,        // the block's "text-align" is "right"
    LayoutShrinkSecondPass = 128, // no further shrinking
    LayoutFirstPagePass = 256,    // a page's trial layout before its real one: page breaks ignored
    LayoutLineStart = 512 // the view starts a line: a word wider than the line is broken in it
};

// Bits of the state word shared by a whole measuring layout; the caller clears it.
enum LayoutState : int {
    LayoutStateCanGrow = 1 // the content could use more than its minimum width
};

} // namespace Report
