/*
 * Passes the program-wide search record, held by ToolMgr, in and out by value, and applies a
 * record's text and options to single cells. Finding and replacing hand the same options to
 * CStringTesto.
 */
#include "base/table/strufindreplace.h"

#include "base/services/toolmgr.h"
#include "system/cstringtesto.h"

#include <memory>

void StruFindReplace::InitPosizioneRicerca(StruFindReplace &record)
{
    const StruFindReplace *istanza = ToolMgr::GetStruFindReplace();
    record = istanza != nullptr ? *istanza : StruFindReplace();
}

StruFindReplace &StruFindReplace::GetPosizioneRicerca(const StruFindReplace &record)
{
    StruFindReplace *istanza = ToolMgr::GetStruFindReplace();
    if (istanza == nullptr) {
        // Only when start-up did not create the instance; it then lasts until
        // the process ends.
        static std::unique_ptr<StruFindReplace> riserva;
        // The static pointer owns the record, and ToolMgr receives only its raw address.
        riserva = std::make_unique<StruFindReplace>(record);
        istanza = riserva.get();
        ToolMgr::SetStruFindReplace(istanza);
        return *istanza;
    }
    *istanza = record;
    return *istanza;
}

bool StruFindReplace::TrovaTesto(const QString &testoCella)
{
    // Stored before the early return, so it also shows cells that did not match.
    testedText = testoCella;
    if (testoCella.isEmpty() || searchText.isEmpty())
        return false;
    return CStringTesto::FindText(testoCella, searchText, matchCase == 1, wholeWordsOnly);
}

QString StruFindReplace::SostituisciTesto(const QString &testoCella) const
{
    return CStringTesto::ReplaceText(
        testoCella, searchText, replaceWith, matchCase == 1, wholeWordsOnly);
}
