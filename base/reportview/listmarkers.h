#pragma once

namespace Report {

class BlockView;
class IBaseDevice;

enum ListMarkerKind : int { ListMarkerOrdered, ListMarkerUnordered };

// The marker column width: one "em" of the list's computed "font-size"; 0 without a style.
double ListMarkerColumnWidth(BlockView *list);
// Block drawing with the items shifted right by the marker column and a marker left of every
// item whose content holds no "li" node (numbers count only the markers drawn).
void DrawListWithMarkers(BlockView *list, IBaseDevice *device, ListMarkerKind kind);

} // namespace Report
