#pragma once

#include "system/posizione.h"

#include <QString>
#include <QStringList>

// One find or find-and-replace in a table: what to look for, the options, and
// where the search started and last matched. A plain value; one program-wide
// instance keeps the last search so that find-next, find-previous and the find
// dialog continue it.
struct StruFindReplace
{
    // Which text of a cell is compared.
    enum {
        TESTO_VALORE = 0,       // the stored value
        TESTO_VISUALIZZATO = 1, // the display text in the program language
        TESTO_FORMATTATO = 2    // the display text with the column's format
    };

    StruFindReplace() = default;
    // Case sensitivity stays 0 whatever the replace flag.
    StruFindReplace(int dataId_, bool replaceMode_)
        : replaceMode(replaceMode_)
        , dataId(dataId_)
    {}

    // Keeps the cell text as testedText; an empty cell or find text never
    // matches.
    bool TrovaTesto(const QString &testoCella);
    QString SostituisciTesto(const QString &testoCella) const;

    // Copies the program-wide instance into record, or the defaults when there
    // is none.
    static void InitPosizioneRicerca(StruFindReplace &record);
    // Makes record the program-wide instance (creating it when missing).
    static StruFindReplace &GetPosizioneRicerca(const StruFindReplace &record);

    Posizione start; // Cell where the search starts.
    Posizione found; // Cell of the last match.
    QString searchText;
    QString replaceWith;
    QString testedText;      // The cell text tested last, written by the table model.
    QStringList findHistory; // Oldest first, each text once.
    QStringList replaceHistory;
    int matchCase = 0; // Qt::CaseSensitivity: 1 matches case.
    bool wholeWordsOnly = false;
    bool selectedAreaOnly = false; // More than one cell is selected.
    bool allTables = true;         // The whole table, not just the selection.
    bool replaceMode = false;
    int dataId = 0; // Table in which the search was started.
    int textForm = TESTO_VALORE;
};
