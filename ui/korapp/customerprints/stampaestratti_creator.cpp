/*
 * Supplies the statement dialog and the list of accounts it offers, while the base class builds
 * the report from Parametri() and Dati(). ListaContiClienti starts from a list of accounts and
 * cost centres and strikes out the accounts whose chain of groups does not lead to the customers
 * group. The reminder creator fills its own dialog from the same function.
 */
#include "ui/korapp/customerprints/stampaestratti_creator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/filtri/ifilter.h"

#include <QSet>

namespace {

// Column ids in the accounts table. A row with kGruppo filled defines a group, one with kConto an
// account, and kGr names the group above either.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;

} // namespace

StampaEstratti_Creator::StampaEstratti_Creator(ContBase *conta)
    : StampaScriptCreator(conta, IFilter::TASK_REPORT_CUSTOMER_STATEMENT)
    , m_dati(conta ? conta->GetCartella() : nullptr, &m_parametri)
{}

StampaEstratti_Creator::~StampaEstratti_Creator() = default;

bool StampaEstratti_Creator::ModificaParametriConNome(IPreferiti &preferiti,
                                                      QString &nome,
                                                      QWidget *parent)
{
    preferiti.LeggiPreferito(nome, m_parametri);
    // The dialog edits a copy, so Cancel leaves m_parametri as the composition was read.
    StampaEstratti_Parametri copia(m_parametri);
    ListaContCampo clienti = ListaContiClienti(GetContBase());
    if (!IDialoghiConta::Get()->StampaEstratti(GetContBase(), copia, clienti, parent))
        return false;
    m_parametri = copia;
    preferiti.SalvaPreferito(nome, m_parametri);
    preferiti.Salva(true);
    return true;
}

ListaContCampo ListaContiClienti(ContBase *conta)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    KDTabDati *conti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    const QString gruppoClienti = conta ? conta->GetDatiBaseConta().parametriClienti.csGruppo : QString();
    if (!conti || gruppoClienti.isEmpty())
        return ListaContCampo();

    ListaConti lista;
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    lista.CreaListaConti(conti, filtro);

    QHash<QString, QString> padri; // group -> its Gr
    // If a group occurs on two rows, the parent on the later row replaces the earlier one.
    for (int i = 0; i < conti->GetNumeroRighe(); ++i) {
        QString gruppo, padre;
        conti->CampoDatiGet(i, kGruppo, gruppo);
        conti->CampoDatiGet(i, kGr, padre);
        if (!gruppo.isEmpty())
            padri.insert(gruppo, padre);
    }
    for (int i = 0; i < conti->GetNumeroRighe(); ++i) {
        QString conto, gruppo;
        conti->CampoDatiGet(i, kConto, conto);
        if (conto.isEmpty())
            continue;
        conti->CampoDatiGet(i, kGr, gruppo);
        // Climbs from the account's group to its parents. With customers group 110, an account in
        // 110A, whose parent is 110, stops at 110 and stays; one in 100, whose parent 1 has none,
        // ends empty and is struck out. visti ends the climb when groups contain each other, such
        // as A in B and B in A.
        QSet<QString> visti;
        while (!gruppo.isEmpty() && gruppo != gruppoClienti && !visti.contains(gruppo)) {
            visti.insert(gruppo);
            gruppo = padri.value(gruppo);
        }
        if (gruppo == gruppoClienti)
            continue;
        // A negative index means the list does not hold this account, so there is nothing to
        // remove.
        const int indice = lista.lista.TrovaIndice(1, conto);
        if (indice >= 0)
            lista.lista.Rimuovi(indice);
    }
    return lista.lista;
}
