/*
 * Adds accounts to the list of entries as ContCampo records, with the account id as the key, and
 * empties that list again.
 */
#include "korapp/contbase/listaconti.h"

#include "system/contcampo.h"

void FiltroListaConti::IncludiConti() {}
void FiltroListaConti::IncludiCentriCosto() {}
void FiltroListaConti::IncludiClassiBilancio() {}
void FiltroListaConti::IncludiClassiEconomiche() {}

void ListaConti::AggiornaChiavi() {}
bool ListaConti::AggiungiChiave(const QString &)
{
    return false;
}
void ListaConti::AggiungiConto(const QString &id)
{
    ContCampo voce;
    // Field 1 is the key of an entry. The other fields are not filled here, chiavi is not updated,
    // and the id is not looked up first, so a caller that must avoid duplicates has to check
    // beforehand.
    voce.SetValore(1, id);
    lista.Aggiungi(voce);
}
void ListaConti::CreaListaConti(KDTabDati *, const FiltroListaConti &) {}
void ListaConti::CreaListaGruppi(KDTabDati *, const FiltroListaConti &, bool) {}
void ListaConti::CreaListaClassi(KDTabDati *, KDTabDati *, const FiltroListaConti &) {}
void ListaConti::GetListaConti(QStringList &, const QString &) const {}
void ListaConti::SelezionaPerTipo(int, bool) {}
void ListaConti::SelezionaConti(const QStringList &, bool) {}
void ListaConti::SelezionaConti(const ListaContCampo &, bool) {}
void ListaConti::OrdinaPerConto() {}
void ListaConti::OrdinaPerPosizione() {}
void ListaConti::Svuota()
{
    // Replaces the entries by an empty list; chiavi keeps its content.
    lista = ListaContCampo();
}

void ListaCodiciTabella::Aggiungi(const QString &, const QString &, const QString &) {}
void ListaCodiciTabella::CreaDaTabella(KDTabDati *, int, int, const QString &) {}
bool ListaCodiciTabella::Seleziona(const QString &)
{
    return false;
}
void ListaCodiciTabella::DeselezionaTutti() {}
