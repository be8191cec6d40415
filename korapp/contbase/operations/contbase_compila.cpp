/*
 * Supplies the plain ContBase behaviour where nothing specific to an application is computed:
 * lookups and conversions report false, and no budget table is created. The two Compila functions
 * pass the request on to the matching Leggi function of the application object. When there is no
 * such object they reset the record for the requested row themselves, just as the Leggi functions
 * here do.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipomovbase.h"

bool ContBase::CompilaTipoConto(KDTabDati *tabella,
                                int riga,
                                const TipoRiga &dati,
                                TipoContiBase *record)
{
    // A null record ends the call before the application is asked, because LeggiTipoConto takes
    // the record by reference.
    if (record == nullptr)
        return false;
    if (ContBase *app = GetApplicazioneContabile())
        return app->LeggiTipoConto(tabella, riga, dati, *record);
    record->Azzera(riga);
    return false;
}

bool ContBase::CompilaTipoMov(const PosizioneCella &posizione,
                              const TipoRiga &dati,
                              TipoMovBase *record)
{
    if (record == nullptr)
        return false;
    if (ContBase *app = GetApplicazioneContabile())
        return app->LeggiTipoMov(posizione, dati, *record);
    record->Inizializza(posizione.riga);
    return false;
}

bool ContBase::LeggiTipoConto(KDTabDati *, int riga, const TipoRiga &, TipoContiBase &record)
{
    record.Azzera(riga);
    return false;
}

bool ContBase::LeggiTipoMov(const PosizioneCella &posizione, const TipoRiga &, TipoMovBase &record)
{
    record.Inizializza(posizione.riga);
    return false;
}

std::unique_ptr<KDTabDati> ContBase::CreaTabBudget() const
{
    return nullptr;
}

bool ContBase::CalcolaImportiMovimento(TipoRiga &)
{
    return false;
}

void ContBase::PreparaDivisa2() {}

bool ContBase::CambioTrovaRiga(const QString &, TipoRiga &) const
{
    return false;
}

bool ContBase::CambioStoricoTrovaRiga(const QString &, const QString &, TipoRiga &) const
{
    return false;
}

bool ContBase::CambioConverti(const TipoRiga &, const QString &, QString &risultato) const
{
    // Cleared so that a caller who ignores the false result does not go on with old text.
    risultato.clear();
    return false;
}

bool ContBase::CambioConvertiInDivisa(const TipoRiga &, const QString &, QString &risultato) const
{
    risultato.clear();
    return false;
}

bool ContBase::CompletaDivisaNuovaRiga(TipoRiga &, const TipoMovDoppia &) const
{
    return false;
}
