/*
 * Checks the key sequence and display text of each program shortcut id, then the objects and
 * events built from them. A table covers the fixed keys, while those that follow the platform are
 * compared with Qt's standard keys. The last test creates a real QShortcut and uses a small
 * receiver to see when the posted edit key arrives.
 */
#include "base/services/programshortcuts.h"

#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct TastoCase
{
    int id;
    const char *portabile; // QKeySequence::PortableText
};

class ShortcutTable : public ::testing::TestWithParam<TastoCase>
{};

// Ids 16 and 17 have no row here. The last two rows, -1 and 22, lie outside the known ids and must
// give an empty sequence instead of failing.
const TastoCase kTasti[] = {
    {0, "F9"},
    {1, "Shift+F9"},
    {2, "F4"},
    {3, "Shift+F4"},
    {4, "F6"},
    {5, "Ctrl++"},
    {6, "Ctrl+Enter, Ctrl+Return"},
    {7, "Ctrl+Shift+C"},
    {8, "Ctrl+-"},
    {9, "Ctrl+Shift+V"},
    {10, "F5"},
    {11, "Shift+F5"},
    {12, "Ctrl+PgDown"},
    {13, "Alt+PgDown"},
    {14, "Ctrl+PgUp"},
    {15, "Alt+PgUp"},
    {18, "Ctrl+Down"},
    {19, "Ctrl+Up"},
    {20, "Ctrl+3"},
    {21, "Ctrl+1"},
    {-1, ""},
    {22, ""},
};

TEST_P(ShortcutTable, SequenceAndText)
{
    const TastoCase &c = GetParam();
    EXPECT_EQ(shortcutKeySequence(c.id).toString(QKeySequence::PortableText),
              QString::fromUtf8(c.portabile));
    // The native text varies by platform, so it is compared with what Qt makes of the sequence and
    // not with a literal.
    EXPECT_EQ(shortcutText(c.id), shortcutKeySequence(c.id).toString(QKeySequence::NativeText));
}

INSTANTIATE_TEST_SUITE_P(Tasti,
                         ShortcutTable,
                         ::testing::ValuesIn(kTasti),
                         korvel::NomiCasi(&TastoCase::portabile));

TEST(ProgramShortcuts, AddRowIsTwoChordsAndEdgeKeysFollowThePlatform)
{
    const QKeySequence aggiungi = shortcutKeySequence(ShortcutAddRow);
    // The comma in a portable text separates chords of one sequence, to be pressed one after the
    // other. The count is asserted first because the two index accesses below rely on it.
    ASSERT_EQ(aggiungi.count(), 2);
    EXPECT_EQ(aggiungi[0], int(Qt::CTRL + Qt::Key_Enter));
    EXPECT_EQ(aggiungi[1], int(Qt::CTRL + Qt::Key_Return));
    EXPECT_EQ(shortcutKeySequence(ShortcutEdgeLeft),
              QKeySequence(QKeySequence::MoveToPreviousWord));
    EXPECT_EQ(shortcutKeySequence(ShortcutEdgeRight), QKeySequence(QKeySequence::MoveToNextWord));
    EXPECT_EQ(shortcutText(ShortcutRecheckAll), QStringLiteral("Shift+F9"));
    EXPECT_EQ(editKeySequence(), QKeySequence(Qt::Key_F2));
}

class RicevitoreTasti : public QObject
{
public:
    int tasto = 0;
    // Starts at a value the test does not expect, so that finding NoModifier later proves that an
    // event was received.
    Qt::KeyboardModifiers modificatori = Qt::ShiftModifier;

protected:
    bool event(QEvent *e) override
    {
        // Only key presses are recorded, the latest replacing the one before; other events keep
        // their QObject handling.
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            tasto = k->key();
            modificatori = k->modifiers();
            return true;
        }
        return QObject::event(e);
    }
};

TEST(ProgramShortcuts, ShortcutObjectAndPostedEditKey)
{
    QWidget finestra;
    // The parent owns the shortcut, so it is deleted with finestra and not by the test.
    QShortcut *shortcut = createProgramShortcut(ShortcutGoToRow, &finestra);
    EXPECT_EQ(shortcut->parent(), &finestra);
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(shortcut->context(), Qt::WidgetWithChildrenShortcut);

    RicevitoreTasti ricevitore;
    postEditKey(&ricevitore);
    EXPECT_EQ(ricevitore.tasto, 0); // posted, not sent
    // Delivers the events queued for this receiver only, so the test needs no running event loop.
    QCoreApplication::sendPostedEvents(&ricevitore);
    EXPECT_EQ(ricevitore.tasto, int(Qt::Key_F2));
    EXPECT_EQ(ricevitore.modificatori, Qt::NoModifier);
}

} // namespace
