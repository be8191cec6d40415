/*
 * Checks which steps StoriaUndo takes and how the settings limit it. A refused step, null or
 * without operations, must leave the undo text empty and emit no undoChanged, while an accepted
 * one supplies the new undo text.
 */
#include "base/storiaundo.h"

#include "base/impostazionibase.h"
#include "base/listaoperazioniundo.h"
#include "base/toolmgr.h"
#include "system/apptext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a step with the given text number and as many cell operations as asked; 0 gives the empty
// step that must be refused.
std::unique_ptr<ListaOperazioniUndo> Passo(int testo, int operazioni)
{
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(testo));
    for (int i = 0; i < operazioni; ++i)
        passo->AggiungiOperazioneCella(2, nullptr, i, 1, 0);
    return passo;
}

TEST(StoriaUndo, empty_or_missing_step_is_refused)
{
    StoriaUndo storia;
    QSignalSpy undo(&storia, &StoriaUndo::undoChanged);
    EXPECT_FALSE(storia.AggiungiPasso(nullptr));
    EXPECT_FALSE(storia.AggiungiPasso(Passo(77, 0)));
    EXPECT_TRUE(storia.GetTestoUndo().isEmpty());
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(storia.AggiungiPasso(Passo(77, 1)));
    EXPECT_EQ(storia.GetTestoUndo(), AppText(77).GetText());
    EXPECT_EQ(undo.count(), 1);
}

TEST(StoriaUndo, zero_steps_in_the_settings_disable_undo)
{
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    impostazioni.MaxUndo = 0;
    StoriaUndo spenta;
    impostazioni.MaxUndo = 99;
    StoriaUndo limitata;
    // Each history reads MaxUndo when it is constructed, so the two behave differently although
    // they share one settings object. The previous pointer is put back because impostazioni is
    // local.
    ToolMgr::SetImpostazioniBase(prima);

    EXPECT_FALSE(spenta.IsAbilitato());
    EXPECT_FALSE(spenta.AggiungiPasso(Passo(77, 1)));
    EXPECT_TRUE(limitata.IsAbilitato());
    // Past the limit the oldest step goes and the newest is still taken.
    for (int i = 0; i < StoriaUndo::MassimoPassiLimite + 5; ++i)
        EXPECT_TRUE(limitata.AggiungiPasso(Passo(77, 1)));
    EXPECT_TRUE(limitata.AggiungiPasso(Passo(64, 1)));
    EXPECT_EQ(limitata.GetTestoUndo(), AppText(64).GetText());
}

} // namespace
