/*
 * Offers the Datev menu of an accounting window and runs the command that adds the DATEV columns.
 * ContaDoppia is the gate: it looks up the window's document on each call, and the availability
 * test, the menu entry and the command all depend on it. AggiornaMenu lets the base class work
 * first and then appends the command.
 */
#include "ui/korapp/apps/menuaddonsdatev.h"

#include "base/table/kdtabdati.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>

namespace {

const QString kCartellaDatev = QStringLiteral(":/korvel/korapp/datev");
constexpr int kVistaDatev = 18;

} // namespace

MenuAddonsDatev::MenuAddonsDatev(KorDataWindow *finestra, QWidget *parent)
    : MenuAddonsResource(QStringLiteral("Datev"), kCartellaDatev, finestra, parent)
{}

ContBase *MenuAddonsDatev::ContaDoppia() const
{
    KorDataWindow *finestra = GetFinestra();
    auto *conta = finestra ? qobject_cast<ContBase *>(finestra->GetApplicazione()) : nullptr;
    return conta && conta->IsContDoppia() ? conta : nullptr;
}

bool MenuAddonsDatev::IsDisponibile() const
{
    return ContaDoppia() != nullptr;
}

void MenuAddonsDatev::AggiornaMenu()
{
    MenuAddonsResource::AggiornaMenu();
    const ContBase *conta = ContaDoppia();
    // The command is left out only when both tests hold; if either is false, it is offered.
    if (!conta || (conta->IsColonneDatevAggiunte() && conta->HasColonneDatev()))
        return;
    m_azioneColonne = addAction(ContaText(ContaText::TXT_ADD_COLONNEDATEV).GetTextProgramma(),
                                this,
                                &MenuAddonsDatev::AggiungiColonneDatev);
}

bool MenuAddonsDatev::AggiungiColonneDatev()
{
    ContBase *conta = ContaDoppia();
    if (!conta)
        return false;
    conta->AggiungiColonneDatev();
    if (KDTabDati *conti = conta->GetTabellaConti(ContBase::ID_TAB_CONTI)) {
        // GetFinestra() is not null here, since ContaDoppia found the document through it. A
        // missing table or page is skipped and the result is still true.
        if (TabDatiView *pagina = GetFinestra()->ShowKorDataUnit(conti, -1, 0))
            pagina->ImpostaVista(kVistaDatev);
    }
    return true;
}
