#pragma once

#include "base/table/estrairighe_condizione.h"
#include "base/table/parametridlgxml.h"
#include "system/struccampichiavisort.h"

#include <map>

class StruRigheEstrai;

// The settings of one row extraction: the source table, the conditions by
// index (0, 1, 2 ...), the sort keys and the options.
class EstraiRighe_Parametri : public ParametriDlgXML
{
public:
    EstraiRighe_Parametri() = default;
    EstraiRighe_Parametri(const EstraiRighe_Parametri &) = default;
    EstraiRighe_Parametri &operator=(const EstraiRighe_Parametri &) = default;
    // Moving copies the other members, takes the other's conditions and
    // leaves them empty.
    EstraiRighe_Parametri(EstraiRighe_Parametri &&altro) noexcept;
    EstraiRighe_Parametri &operator=(EstraiRighe_Parametri &&altro) noexcept;
    ~EstraiRighe_Parametri() override;

    static QString NomeElemento() { return QStringLiteral("EstraiRigheParametri"); }

    int NumeroCondizioni() const { return int(mapCondizioni.size()); }
    const std::map<int, EstraiRighe_Condizione> &GetCondizioni() const { return mapCondizioni; }
    // Stored under the index equal to the number of conditions.
    bool AggiungiCondizione(const EstraiRighe_Condizione &condizione);
    // False for an index not below the number of conditions; an index without a
    // stored condition gives a default one.
    bool GetCondizione(int indice, EstraiRighe_Condizione &condizione) const;
    bool SetCondizione(int indice, const EstraiRighe_Condizione &condizione);
    // The other indexes do not move.
    bool RimuoviCondizione(int indice);
    // A default record for an index not below the number of conditions.
    StruRigheEstrai GetStruRigheEstrai(int indice) const;

    // Conditions and sort keys only; the table, the options and the base
    // members keep their values.
    void Inizializza() override;
    // Conditions are numbered again from 0 in the order they are read.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // Conditions by index; the operations above keep their numbering.
    std::map<int, EstraiRighe_Condizione> mapCondizioni;
    int tabDatiId = -1;
    bool copiaSelezione = false;
    bool aggiungiRigaTotale = false;
    StruCampiChiaviSort struSort;
};
