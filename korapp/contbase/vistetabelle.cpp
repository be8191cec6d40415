/*
 * Builds the views and tables that start out with a name in the language of the column parameters.
 * A table takes its views as a complete list, and the caller owns the table returned.
 */
#include "korapp/contbase/vistetabelle.h"

#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"

namespace VisteTabelle {

Vista NuovaVista(int nr, const TextDef &nome, const ParametriColonne &parametri)
{
    Vista vista;
    vista.SetNrVista(nr);
    vista.SetDiSistema(true);
    vista.SetNomi(ColumnTexts(nome, parametri.langModule), true);
    return vista;
}

Vista Copia(const Vista &base, int nr, const TextDef &nome, const ParametriColonne &parametri)
{
    // All settings of the base view not replaced below, its columns included, come along with the
    // copy.
    Vista vista = base;
    vista.SetNrVista(nr);
    vista.SetNomi(ColumnTexts(nome, parametri.langModule), true);
    return vista;
}

std::unique_ptr<KDTabDati> NuovaTabella(KorCartella *cartella,
                                        int id,
                                        const TextDef &nome,
                                        const ParametriColonne &parametri,
                                        const QVector<Vista> &viste)
{
    auto tabella = std::make_unique<KDTabDati>(cartella, id);
    tabella->SetTesti(ColumnTexts(nome, parametri.langModule));
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    ListaViste lista;
    for (const Vista &vista : viste)
        lista.SetVista(vista);
    // viste must hold at least one view, because QVector::first() has no valid result on an empty
    // vector.
    lista.SetVista(viste.first());
    lista.SetVistaCorrente(viste.first().GetNrVista());
    tabella->SetListaViste(lista);
    return tabella;
}

} // namespace VisteTabelle
