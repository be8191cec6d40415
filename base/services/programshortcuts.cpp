/*
 * Maps shortcut ids to key sequences through one switch, from which both the display text and the
 * created QShortcut objects are derived, so a binding changed there changes everywhere. The
 * cell-edit key stands apart: it has no id, and is offered both as a sequence and as a posted key
 * event.
 */
#include "base/services/programshortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>

QKeySequence shortcutKeySequence(int id)
{
    switch (id) {
    case ShortcutRecheck:
        return QKeySequence(Qt::Key_F9);
    case ShortcutRecheckAll:
        return QKeySequence(Qt::SHIFT + Qt::Key_F9);
    case ShortcutCopyCellAbove:
        return QKeySequence(Qt::Key_F4);
    case ShortcutCopyCellAboveNext:
        return QKeySequence(Qt::SHIFT + Qt::Key_F4);
    case ShortcutColumnFunction:
        return QKeySequence(Qt::Key_F6);
    case ShortcutInsertRows:
        return QKeySequence(Qt::CTRL + Qt::Key_Plus);
    case ShortcutAddRow:
        // Two chords: keypad Enter, then Return, both with Ctrl.
        return QKeySequence(Qt::CTRL + Qt::Key_Enter, Qt::CTRL + Qt::Key_Return);
    case ShortcutCopyRows:
        return QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C);
    case ShortcutDeleteRows:
        return QKeySequence(Qt::CTRL + Qt::Key_Minus);
    case ShortcutPasteRows:
        return QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_V);
    case ShortcutGoToRow:
        return QKeySequence(Qt::Key_F5);
    case ShortcutGoToOriginalRow:
        return QKeySequence(Qt::SHIFT + Qt::Key_F5);
    case ShortcutNextTable:
        return QKeySequence(Qt::CTRL + Qt::Key_PageDown);
    case ShortcutNextView:
        return QKeySequence(Qt::ALT + Qt::Key_PageDown);
    case ShortcutPreviousTable:
        return QKeySequence(Qt::CTRL + Qt::Key_PageUp);
    case ShortcutPreviousView:
        return QKeySequence(Qt::ALT + Qt::Key_PageUp);
    case ShortcutEdgeLeft:
        // The two horizontal edge moves take the platform's standard binding for moving by a word,
        // so their keys can differ between systems, while the vertical ones are fixed.
        return QKeySequence(QKeySequence::MoveToPreviousWord);
    case ShortcutEdgeRight:
        return QKeySequence(QKeySequence::MoveToNextWord);
    case ShortcutEdgeDown:
        return QKeySequence(Qt::CTRL + Qt::Key_Down);
    case ShortcutEdgeUp:
        return QKeySequence(Qt::CTRL + Qt::Key_Up);
    case ShortcutScreenshot:
        return QKeySequence(Qt::CTRL + Qt::Key_3);
    case ShortcutSpare:
        return QKeySequence(Qt::CTRL + Qt::Key_1);
    default:
        return QKeySequence();
    }
}

QString shortcutText(int id)
{
    return shortcutKeySequence(id).toString(QKeySequence::NativeText);
}

QKeySequence editKeySequence()
{
    // postEditKey builds its event with the same key on its own, so the two must be changed
    // together.
    return QKeySequence(Qt::Key_F2);
}

QShortcut *createProgramShortcut(int id, QWidget *parent)
{
    auto *shortcut = new QShortcut(shortcutKeySequence(id), parent);
    // Qt's default context is the whole window; this narrower one lets several widgets in a window
    // use the same keys without ambiguity.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    return shortcut;
}

void postEditKey(QObject *receiver)
{
    // The event is handled later by the event loop, not during this call. It must be allocated
    // with new because the queue takes ownership and deletes it. A null receiver is ignored.
    if (receiver)
        QCoreApplication::postEvent(receiver,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
}
