#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/tipomovdoppia.h"

// Placeholders until the transaction check lands.
bool ContDoppia::ControllaMovimento(const PosizioneCella &posizione, const TipoRiga &, TipoMovDoppia &mov)
{
    mov.Inizializza(posizione.riga);
    return true;
}

void ContDoppia::SegnalaMovimento(KDTabDati *, const TipoMovDoppia &) {}

bool ContDoppia::CalcolaImportiLati(TipoRiga &)
{
    return false;
}

bool ContDoppia::CompletaIvaDaConti(TipoRiga &, const PosizioneCella &, bool)
{
    return false;
}

bool ContDoppia::ControllaECompletaDivisa(TipoRiga &, const PosizioneCella &)
{
    return false;
}

bool ContDoppia::RicalcolaMovimento(bool, const PosizioneCella &)
{
    return true;
}

bool ContDoppia::RicalcolaMovimentoBudget(bool, const PosizioneCella &)
{
    return true;
}

bool ContDoppia::RicalcolaMovimentoJournal(bool, const PosizioneCella &posizione)
{
    return AzzeraCampiProtettiRiga(posizione);
}

bool ContDoppia::CalcolaCambioDaImporti(const PosizioneCella &, const QString &)
{
    return false;
}

bool ContDoppia::CalcolaImportoBaseDaCambio(const PosizioneCella &, const QString &)
{
    return false;
}

bool ContDoppia::CalcolaImportoBaseDaDivisa(const PosizioneCella &, const QString &)
{
    return false;
}

bool ContDoppia::EseguiMacro(StruEseguiMacro &macro)
{
    return ContBase::EseguiMacro(macro);
}

bool ContDoppia::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    return ContBase::EseguiMacroEnabled(macro);
}
