#pragma once

#include <QKeySequence>
#include <QString>

class QObject;
class QShortcut;
class QWidget;

// The program's own key bindings, addressed by id, so that menus, key
// handlers, messages and the short-cut help page all name the same keys.
enum ShortcutId : int {
    ShortcutRecheck = 0,
    ShortcutRecheckAll = 1,
    ShortcutCopyCellAbove = 2,
    ShortcutCopyCellAboveNext = 3,
    ShortcutColumnFunction = 4,
    ShortcutInsertRows = 5,
    ShortcutAddRow = 6,
    ShortcutCopyRows = 7,
    ShortcutDeleteRows = 8,
    ShortcutPasteRows = 9,
    ShortcutGoToRow = 10,
    ShortcutGoToOriginalRow = 11,
    ShortcutNextTable = 12,
    ShortcutNextView = 13,
    ShortcutPreviousTable = 14,
    ShortcutPreviousView = 15,
    ShortcutEdgeLeft = 16,
    ShortcutEdgeRight = 17,
    ShortcutEdgeDown = 18,
    ShortcutEdgeUp = 19,
    ShortcutScreenshot = 20,
    ShortcutSpare = 21
};

// The binding of the id; empty for an id outside 0 to 21.
QKeySequence shortcutKeySequence(int id);
// The binding in the platform's native text form; empty for an unknown id.
QString shortcutText(int id);
// The key that opens a cell's editor.
QKeySequence editKeySequence();
// A shortcut owned by the parent, active while the parent or a child has the
// focus, not yet connected.
QShortcut *createProgramShortcut(int id, QWidget *parent);
// Posts an F2 key press to the receiver, as if the user opened the cell editor.
void postEditKey(QObject *receiver);
