/*
 * Moves the parameter record between its members, a field-value container, a key row of a row list
 * and the document's settings table. The document methods find the table and hand over to the
 * row-list methods, which go through a temporary container at base 0. The container methods are
 * virtual, so a subclass that overrides them has its own fields stored along every one of these
 * paths.
 */
#include "base/table/parametridlgcc.h"

#include "base/table/kdtabdati.h"
#include "base/table/idocumentotabella.h"
#include "base/table/rigalist.h"
#include "system/contcampo.h"

namespace {

// The settings table the document links, else its unit with the settings id.
KDTabDati *TabellaImpostazioni(const IDocumentoTabella *documento)
{
    return documento ? documento->TabellaImpostazioni() : nullptr;
}

} // namespace

ParametriDlgCC::~ParametriDlgCC() = default;

void ParametriDlgCC::Inizializza()
{
    lastPage = 0;
}

void ParametriDlgCC::LeggiParametriComando(const QMap<QString, QString> &) {}

void ParametriDlgCC::LeggiDaContCampo(const ContCampo &campi, int base)
{
    // The field number is relative: with base 100 the page is read from field 101, and
    // ScriviInContCampo must use the same sum.
    lastPage = campi.GetInt(base + OffsetLastPage);
}

void ParametriDlgCC::ScriviInContCampo(ContCampo &campi, int base) const
{
    campi.SetInt(base + OffsetLastPage, lastPage);
}

bool ParametriDlgCC::ScriviInRigaList(RigaList &lista,
                                      const QString &chiave1,
                                      const QString &chiave2,
                                      const QString &chiave3) const
{
    // A fresh container, so the row receives this record's fields and nothing left from another
    // one.
    ContCampo campi;
    ScriviInContCampo(campi, 0);
    return lista.ScriviContCampoChiavi(campi, chiave1, chiave2, chiave3);
}

bool ParametriDlgCC::LeggiDaRigaList(const RigaList &lista,
                                     const QString &chiave1,
                                     const QString &chiave2,
                                     const QString &chiave3)
{
    ContCampo campi;
    // Returning before LeggiDaContCampo matters: reading the empty container would set lastPage to
    // 0.
    if (!lista.GetContCampoChiavi(campi, chiave1, chiave2, chiave3))
        return false;
    LeggiDaContCampo(campi, 0);
    return true;
}

bool ParametriDlgCC::LeggiDaDocumento(const IDocumentoTabella *documento,
                                      const QString &chiave1,
                                      const QString &chiave2)
{
    const KDTabDati *tabella = TabellaImpostazioni(documento);
    // Reading takes the table's rows through a const pointer; a missing table and missing keys
    // both give false.
    return tabella && LeggiDaRigaList(tabella->GetRighe(), chiave1, chiave2, QString());
}

bool ParametriDlgCC::ScriviInDocumento(IDocumentoTabella *documento,
                                       const QString &chiave1,
                                       const QString &chiave2) const
{
    KDTabDati *tabella = TabellaImpostazioni(documento);
    return tabella
           && ScriviInRigaList(
               tabella->GetRigaList(RigaList::IdListaBase), chiave1, chiave2, QString());
}
