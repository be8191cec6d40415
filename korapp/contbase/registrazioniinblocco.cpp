/*
 * Gathers the postings of a double-entry document for as long as the object lives and settles them
 * in its destructor. The constructor gives ContBase access to m_somme through sommeRegistrazioni;
 * the destructor withdraws that pointer, writes the sums and then runs the row hooks on the
 * accounts that received postings. Crea answers null while such a pointer is set, so blocks made
 * through it do not nest.
 */
#include "korapp/contbase/registrazioniinblocco.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

std::unique_ptr<ModificheInBlocco::Gestore> RegistrazioniInBlocco::Crea(KorAction *applicazione)
{
    auto *conta = qobject_cast<ContBase *>(applicazione);
    // The document is tested here because the destructor uses it without a check of its own.
    if (conta == nullptr || !conta->IsContDoppia() || conta->registraPerCella
        || conta->sommeRegistrazioni != nullptr || conta->GetCartella() == nullptr)
        return nullptr;
    return std::make_unique<RegistrazioniInBlocco>(conta);
}

RegistrazioniInBlocco::RegistrazioniInBlocco(ContBase *applicazione)
    : m_applicazione(applicazione)
{
    m_applicazione->sommeRegistrazioni = &m_somme;
}

RegistrazioniInBlocco::~RegistrazioniInBlocco()
{
    // The pointer must not outlive m_somme, and the application must still exist at this point.
    m_applicazione->sommeRegistrazioni = nullptr;
    KorCartella *cartella = m_applicazione->GetCartella();
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    const std::vector<SommeRegistrazioni::RigaRegistrata> righe =
        conti != nullptr ? m_somme.RigheRegistrate(conti)
                         : std::vector<SommeRegistrazioni::RigaRegistrata>();
    // The sums are written even without an accounts table; only the hooks are skipped then. The
    // hooks follow the write because they stand for those after the last posting.
    m_somme.Scrivi();
    if (conti == nullptr)
        return;
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    for (const SommeRegistrazioni::RigaRegistrata &riga : righe) {
        if (!conti->GetRighe().IsIndiceValido(riga.riga))
            continue;
        // Each posting took the row's opening out of the class totals and put
        // it back; a rounded opening comes back exactly, so once gives what
        // every time gave. Any other opening is rounded at each step: as often.
        const QString &apertura = conti->GetRighe().At(riga.riga).CampoDatiGetRef(CampiConti::Opening);
        // With rounding to two decimals and three postings, an opening of 100.25 needs one pass,
        // while 100.255 changes when rounded and needs three.
        int volte = 1;
        if (!apertura.isEmpty()) {
            const CDecimal valore(apertura);
            if (!(valore.Arrotonda(arrotonda) == valore))
                volte = riga.registrazioni;
        }
        const PosizioneCella posizione(ContBase::ID_TAB_CONTI,
                                       RigaList::IdListaBase,
                                       riga.riga,
                                       CampiConti::Balance,
                                       PosizioneCella::OP_SCRITTURA);
        for (int i = 0; i < volte; ++i) {
            m_applicazione->ControllaModificaRiga(posizione);
            m_applicazione->RicalcolaRiga(posizione);
        }
    }
}
