#pragma once

#include <QList>
#include <QString>

namespace Report {

class IView;

// One problem met while a document was laid out or written.
struct LayoutNote
{
    enum Kind : qint32 {
        OutputError = 1, // text: the error text
        NotPlaced = 4,   // content too long or too wide for the layout size; text empty
        FontReplaced = 5, // replaced by a built-in font; text: the family name
        CharactersMissing = 6 // held by no font at hand; text: the characters, each once
    };

    qint32 kind = 0;
    // The inherited value of the node concerned, naming the source row; -1 when none.
    qint32 value = -1;
    IView *view = nullptr; // not owned; may be gone once the layout ended
    QString text;
    QString replacement; // FontReplaced: the built-in family used instead
};

using LayoutNotes = QList<LayoutNote>;

} // namespace Report
