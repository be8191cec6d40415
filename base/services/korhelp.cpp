/*
 * Routes help requests to the portal client and builds the HTML page that lists the short-cut
 * keys. SetHelpPortale stores the portal's callbacks in one shared object, which ApriHelpTopic and
 * ApriManuale read on each call, so it has to run before either can do more than beep. The page
 * needs no portal: constant tables describe sections and rows, TestoTasto turns a row into its key
 * text, and ComponiPaginaShortcut writes the rows out in table order. ApriPaginaShortcut puts that
 * page into a window that it keeps between calls and refills each time.
 */
#include "base/services/korhelp.h"

#include "base/services/ihelppageviewer.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "system/cstringconversione.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QTextStream>
#include <QWidget>

#include <iterator>

namespace {

// Must equal the context literal written in the QT_TRANSLATE_NOOP entries of the tables. The macro
// needs a literal for text extraction, so the name is repeated there; with a different value here
// the lookups would miss and the page would show the source texts.
constexpr const char *kContesto = "HelpShortcuts";

// Holds the installed callbacks. The object is made on the first call with both functions empty,
// and it is returned by reference so that SetHelpPortale can assign through it.
HelpPortale &Portale()
{
    static HelpPortale portale;
    return portale;
}

// Translates a table text at the moment of use. The tables keep the source texts because they are
// constants set up independently of the chosen language; looking them up here lets a page built
// later follow a language change.
QString Tr(const char *testo)
{
    return QCoreApplication::translate(kContesto, testo);
}

// Texts go through here on their way into the page, while the tags are written directly. A
// translation or key name containing < or & would otherwise be read as markup.
QString Html(const QString &testo)
{
    return CStringConversione::StringToXMLText(testo);
}

// How the key cell of a row is made.
enum TipoTasto {
    Programma,  // program shortcut id in k1
    Standard,   // QKeySequence::StandardKey in k1
    Fisso,      // key combination k1, optionally followed by k2
    Letterale,  // the translated literal
    AltClic,    // the Alt modifier, a blank, the translated literal
    PuntoFermo, // ". (%1)" with the translated literal
};

// One line of the page: a key cell and its description. The value of tipo decides how the other
// fields are read, so a row must fill the ones its kind uses: letterale for Letterale, AltClic and
// PuntoFermo, k1 for the remaining kinds. Unused fields are 0 or null.
struct RigaTasto
{
    TipoTasto tipo;
    // A plain int because it carries a program shortcut id, a StandardKey or a key combination,
    // depending on tipo. Setting the wrong tipo still compiles and shows some other key.
    int k1;
    // Read for Fisso alone; 0 means that there is no second key.
    int k2;
    const char *letterale;
    const char *descrizione;
};

// A titled group of rows. It points at a constant table and does not own it.
struct Sezione
{
    const char *titolo;
    const char *intestazione;
    const RigaTasto *righe;
    // Number of entries in righe, stored because the pointer no longer knows the size of its
    // array.
    int numero;
};

// clang-format off
const RigaTasto kContabilita[] = {
    {Programma, ShortcutRecheck, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Perform simple recheck.")},
    {Programma, ShortcutRecheckAll, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Perform global recheck.")},
    {Programma, ShortcutColumnFunction, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "This key executes different functions depending on the column the user is working on. The functions are explained in the information window.")},
    {AltClic, 0, 0, QT_TRANSLATE_NOOP("HelpShortcuts", "Left click"), QT_TRANSLATE_NOOP("HelpShortcuts", "Display the Extract rows table or the Account card table when clicking on an account number.")},
    {PuntoFermo, 0, 0, QT_TRANSLATE_NOOP("HelpShortcuts", "Full stop/Period"), QT_TRANSLATE_NOOP("HelpShortcuts", "On a date column insert the current date.")},
};

// Row order is display order. A modifier is added to a key because they use separate bits of the
// int: Qt::ALT (0x08000000) + Qt::Key_Enter (0x01000005) gives 0x09000005, a single combination.
// Two keys in k1 and k2 are instead two steps of one sequence, which Qt writes separated by a
// comma.
const RigaTasto kModifica[] = {
    {Fisso, Qt::Key_Enter, Qt::Key_Tab, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Confirming keyed-in text and advance one cell.")},
    {Fisso, Qt::ALT + Qt::Key_Enter, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Confirming keyed-in text and advance one row.")},
    {Fisso, Qt::SHIFT + Qt::Key_Tab, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Confirming keyed-in text and return to previous cell.")},
    {Fisso, Qt::Key_F2, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Edit content of cell.")},
    {Letterale, 0, 0, QT_TRANSLATE_NOOP("HelpShortcuts", "Double click"), QT_TRANSLATE_NOOP("HelpShortcuts", "Edit content of cell. Under the program options you can select to edit content of cell with a single click.")},
    {Fisso, Qt::Key_Backspace, Qt::Key_Space, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete content of current cell and edit the content.")},
    {Fisso, Qt::Key_Backspace, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete preceding character.")},
    {Fisso, Qt::Key_Delete, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete subsequent characters.")},
    {Standard, QKeySequence::Copy, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Copy selected text or cells.")},
    {Standard, QKeySequence::Paste, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Paste copied text or cells.")},
    {Standard, QKeySequence::Delete, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete content of selection.")},
    {Standard, QKeySequence::DeleteEndOfLine, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete text from the cursor point to the end of the cell.")},
    {Programma, ShortcutCopyCellAbove, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Copy previous cell from same column.")},
    {Programma, ShortcutCopyCellAboveNext, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Copy previous cell from same column and advance one cell.")},
    {Programma, ShortcutCopyRows, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Copy selected rows.")},
    {Programma, ShortcutPasteRows, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Insert copied rows.")},
    {Programma, ShortcutDeleteRows, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Delete selected rows.")},
    {Programma, ShortcutInsertRows, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Insert rows before position of cursor.")},
    {Programma, ShortcutAddRow, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Add one row below position of cursor.")},
};

// Standard rows take the binding of the platform the program runs on, so their text differs
// between systems. Fisso rows name the same combination everywhere, though its native spelling can
// still differ, for example Qt::CTRL on macOS.
const RigaTasto kMovimento[] = {
    {Standard, QKeySequence::MoveToPreviousChar, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll towards left.")},
    {Standard, QKeySequence::MoveToNextChar, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll towards right.")},
    {Standard, QKeySequence::MoveToPreviousLine, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll up.")},
    {Standard, QKeySequence::MoveToNextLine, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll down.")},
    {Standard, QKeySequence::MoveToPreviousPage, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll up one screen page.")},
    {Standard, QKeySequence::MoveToNextPage, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll down one screen page.")},
    {Fisso, Qt::Key_Home, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll to beginning of row.")},
    {Fisso, Qt::Key_End, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll to end of row.")},
    {Fisso, Qt::CTRL + Qt::Key_Home, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll to top-left angle of table.")},
    {Fisso, Qt::CTRL + Qt::Key_End, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll to bottom-right angle of table.")},
    {Standard, QKeySequence::MoveToPreviousWord, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Moves towards left to the edge of the current data region.")},
    {Standard, QKeySequence::MoveToNextWord, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Moves towards right to the edge of the current data region.")},
    {Fisso, Qt::CTRL + Qt::Key_Up, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Moves up to the edge of the current data region.")},
    {Fisso, Qt::CTRL + Qt::Key_Down, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Moves down to the edge of the current data region.")},
    {Programma, ShortcutNextView, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Next view.")},
    {Programma, ShortcutPreviousView, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Previous view.")},
    {Programma, ShortcutNextTable, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Next table.")},
    {Programma, ShortcutPreviousTable, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Previous table.")},
    {Standard, QKeySequence::NextChild, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Next window.")},
    {Standard, QKeySequence::PreviousChild, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Previous window.")},
    {Programma, ShortcutGoToRow, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Scroll to desired row by keying in row number in active window.")},
    {Programma, ShortcutGoToOriginalRow, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Go to original row.")},
};

// Several modifiers add up in the same way as one: Qt::CTRL (0x04000000) + Qt::SHIFT (0x02000000)
// + Qt::Key_Home (0x01000010) gives 0x07000010. Adding the same modifier twice would carry into
// another bit and name a different key.
const RigaTasto kSelezione[] = {
    {Standard, QKeySequence::SelectPreviousPage, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select column moving upwards, page by page.")},
    {Standard, QKeySequence::SelectNextPage, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select column moving downwards, page by page.")},
    {Standard, QKeySequence::SelectPreviousChar, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select row to left.")},
    {Standard, QKeySequence::SelectNextChar, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select row to right.")},
    {Standard, QKeySequence::SelectPreviousLine, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select upper column.")},
    {Standard, QKeySequence::SelectNextLine, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select lower column.")},
    {Fisso, Qt::SHIFT + Qt::Key_Home, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select back to start of row.")},
    {Fisso, Qt::SHIFT + Qt::Key_End, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select forward to end of row.")},
    {Fisso, Qt::CTRL + Qt::SHIFT + Qt::Key_Home, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select back to top of table.")},
    {Fisso, Qt::CTRL + Qt::SHIFT + Qt::Key_End, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select forward to end of table.")},
    {Standard, QKeySequence::SelectAll, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Select entire table.")},
};

const RigaTasto kAltri[] = {
    {Standard, QKeySequence::Close, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Close active window.")},
    {Standard, QKeySequence::Quit, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Exit program.")},
    {Standard, QKeySequence::New, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "New file.")},
    {Standard, QKeySequence::Save, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Save.")},
    {Standard, QKeySequence::Open, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Open.")},
    {Standard, QKeySequence::Print, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Print.")},
    {Fisso, Qt::Key_Escape, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Cancel operation.")},
    {Standard, QKeySequence::Undo, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Undo operation.")},
    {Standard, QKeySequence::Redo, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Redo operation.")},
    {Standard, QKeySequence::Find, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Find.")},
    {Standard, QKeySequence::FindNext, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Find next.")},
    {Standard, QKeySequence::FindPrevious, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Find previous.")},
    {Standard, QKeySequence::Bold, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Bold text.")},
    {Standard, QKeySequence::Italic, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Italic text.")},
    {Standard, QKeySequence::HelpContents, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "View help.")},
    {Programma, ShortcutScreenshot, 0, nullptr, QT_TRANSLATE_NOOP("HelpShortcuts", "Save screenshot of current dialog or table.")},
};

// Here the left cell names a kind of key and the right cell tells how to press it, which is why
// this section has its own column heading in kSezioni.
const RigaTasto kMultimedia[] = {
    {Letterale, 0, 0, QT_TRANSLATE_NOOP("HelpShortcuts", "Funtion key (eg. F6)"), QT_TRANSLATE_NOOP("HelpShortcuts", "Press the fn key as well as the corresponding function key (e.g. Fn+F6).")},
};

// The sections in page order; a new table shows up once it is entered here. std::size counts the
// entries while the array type is still known, so a row added to a table is picked up without
// further change. For kContabilita it gives 5.
const Sezione kSezioni[] = {
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Accounting Keys"), QT_TRANSLATE_NOOP("HelpShortcuts", "Description"), kContabilita, int(std::size(kContabilita))},
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Editing Keys"), QT_TRANSLATE_NOOP("HelpShortcuts", "Description"), kModifica, int(std::size(kModifica))},
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Moving keys"), QT_TRANSLATE_NOOP("HelpShortcuts", "Description"), kMovimento, int(std::size(kMovimento))},
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Selection Keys"), QT_TRANSLATE_NOOP("HelpShortcuts", "Description"), kSelezione, int(std::size(kSelezione))},
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Other Keys"), QT_TRANSLATE_NOOP("HelpShortcuts", "Description"), kAltri, int(std::size(kAltri))},
    {QT_TRANSLATE_NOOP("HelpShortcuts", "Multimedia keyboard"), QT_TRANSLATE_NOOP("HelpShortcuts", "Is performed by"), kMultimedia, int(std::size(kMultimedia))},
};
// clang-format on

QString Nativo(const QKeySequence &sequenza)
{
    // A sequence without keys gives an empty text, which the page later shows as not assigned.
    return sequenza.toString(QKeySequence::NativeText);
}

// Makes the plain text of a key cell; the caller escapes it for HTML. An empty result means that
// the row has no key on this system.
QString TestoTasto(const RigaTasto &riga)
{
    switch (riga.tipo) {
    case Programma:
        return shortcutText(riga.k1);
    // Qt may know several bindings for a standard key; this constructor takes the first one for
    // the platform, so the page shows one. Where the platform has none, the sequence is empty.
    case Standard:
        return Nativo(QKeySequence(static_cast<QKeySequence::StandardKey>(riga.k1)));
    // The second key is passed on only if set, so a row with k2 at 0 stays a one-step sequence.
    case Fisso:
        return Nativo(riga.k2 ? QKeySequence(riga.k1, riga.k2) : QKeySequence(riga.k1));
    case Letterale:
        return Tr(riga.letterale);
    case AltClic: {
        // The modifier alone reads like "Alt+"; the page wants the bare name.
        QString alt = Nativo(QKeySequence(Qt::ALT));
        // The plus is removed only if present, because native text on macOS uses a modifier symbol
        // without it.
        if (alt.endsWith(QLatin1Char('+')))
            alt.chop(1);
        // For example "Alt+" becomes "Alt", and with the literal "Left click" the cell reads "Alt
        // Left click" before translation.
        return alt + QLatin1Char(' ') + Tr(riga.letterale);
    }
    // The pattern is translated as well as the word inside it, so a translation has to keep %1.
    // Untranslated, the cell reads ". (Full stop/Period)".
    case PuntoFermo:
        return QCoreApplication::translate("HelpShortcuts", ". (%1)").arg(Tr(riga.letterale));
    }
    // Reached only if tipo holds none of the enumerators; the empty text then makes the row appear
    // as not assigned.
    return QString();
}

} // namespace

// Replaces both callbacks together, so a member left empty in portale also clears the one
// installed before. The functions are copied, but whatever they capture by pointer or reference
// must stay alive as long as they are installed.
void SetHelpPortale(const HelpPortale &portale)
{
    Portale() = portale;
}

int ApriHelpTopic(const QString &topicId)
{
    const HelpPortale &portale = Portale();
    // Calling an empty std::function throws std::bad_function_call, so the test has to come before
    // the call.
    if (!portale.showHelpTopic) {
        QApplication::beep();
        return 0;
    }
    // The file type is asked for at each call, so it follows the document that is active now. The
    // callback's bool is not passed on to the caller.
    portale.showHelpTopic(topicId, QString(), TipoFileDocumentoAttivo());
    return 0;
}

void ApriManuale()
{
    const HelpPortale &portale = Portale();
    // Tested separately from showHelpTopic, since either callback can be installed without the
    // other.
    if (!portale.ApriUrl) {
        QApplication::beep();
        return;
    }
    portale.ApriUrl(2);
}

QString ComponiHelpId(const QString &contesto, const QString &id)
{
    // The two-argument arg fills both places in one pass, so percent signs inside the values stay
    // as they are: "a%2" and "b" give "a%2::b", where two chained calls would give "ab::b". Empty
    // values keep the separator.
    return QStringLiteral("%1::%2").arg(contesto, id);
}

// Builds the whole page anew at each call, so it reflects the current language and key texts. The
// sections share one table, which keeps their columns aligned.
QString ComponiPaginaShortcut()
{
    QString pagina;
    // The stream writes into pagina through a pointer; declared after it, the stream is destroyed
    // first.
    QTextStream out(&pagina);
    const QString titolo = Html(QCoreApplication::translate("HelpShortcuts", "Short-cut Keys"));
    out << "<html>\n<head>\n<title>" << titolo << "</title>\n"
        << "<style type=\"text/css\">\n"
        << ".header { font-weight: bold; }\n"
        << ".keysequence { font-weight: bold; padding-right: 1em;}\n"
        << "tr.header td { padding-top: 1em; padding-bottom: 0.2em;}\n"
        << "</style>\n</head>\n<body>\n"
        << "<h1>" << titolo << "</h1>\n<table>\n";
    for (const Sezione &sezione : kSezioni) {
        out << "<tr class=\"header\">\n"
            << "<td>" << Html(Tr(sezione.titolo)) << "</td>\n"
            << "<td>" << Html(Tr(sezione.intestazione)) << "</td>\n"
            << "</tr>\n";
        for (int i = 0; i < sezione.numero; ++i) {
            const RigaTasto &riga = sezione.righe[i];
            const QString tasto = TestoTasto(riga);
            out << "<tr>\n";
            // The replacement text goes into a cell without the keysequence class, so it is not
            // bold like a real key.
            if (tasto.isEmpty())
                out << "<td>" << Html(QCoreApplication::translate("HelpShortcuts", "not assigned"))
                    << "</td>\n";
            else
                out << "<td class=\"keysequence\">" << Html(tasto) << "</td>\n";
            out << "<td>" << Html(Tr(riga.descrizione)) << "</td>\n"
                << "</tr>\n";
        }
    }
    out << "</table>\n</body>\n</html>\n";
    // Brings any pending output into pagina before it is returned; the stream's destructor runs
    // only after the return value has been made.
    out.flush();
    return pagina;
}

// Reuses the window of an earlier call if it still exists; finestraPrincipale matters only when a
// new one is made.
void ApriPaginaShortcut(QWidget *finestraPrincipale)
{
    static IHelpPageViewer *viewer = nullptr;
    static QPointer<QWidget> finestra; // guards viewer: it dies with its window
    // True on the first call and again after the window was destroyed, since QPointer then turns
    // null by itself. The raw viewer pointer must not be used before this test.
    if (!finestra) {
        viewer = IHelpPageViewer::Crea(finestraPrincipale);
        finestra = viewer ? viewer->GetWidget() : nullptr;
        // Covers both a missing viewer and a viewer without a widget. Nothing is shown, and as
        // finestra stays null the next call tries again.
        if (!finestra) {
            viewer = nullptr;
            return;
        }
    }
    // Title and content are set at each call, not just on creation, so a reused window does not
    // keep the texts of an earlier language.
    finestra->setWindowTitle(QCoreApplication::translate("HelpShortcuts", "Short-cut Keys"));
    viewer->setHtml(ComponiPaginaShortcut());
    finestra->show();
    // The window may already be open behind others, where show alone changes nothing.
    finestra->activateWindow();
    finestra->raise();
}
