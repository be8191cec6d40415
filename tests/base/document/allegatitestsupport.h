#pragma once

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"

#include <QString>

namespace allegatitest {

// Appends an attachment (name in field 100, content in field 105) of the given
// content type to the document's documents table, made when missing; false
// when the table cannot be made.
inline bool
AggiungiAllegato(KorCartella &documento, const QString &nome, int tipo, const QString &testo)
{
    KDTabDati *documenti = TabelleCartella::AggiungiTabellaDocumenti(documento, false);
    if (!documenti)
        return false;
    CampoMimeType campo;
    campo.SetContentType(tipo);
    campo.SetTesto(testo);
    TipoRiga riga;
    riga.CampoDatiSetString(100, nome);
    riga.CampoDatiSetString(105, campo.ToJson());
    documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    return true;
}

} // namespace allegatitest
