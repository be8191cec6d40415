#pragma once

#include "base/table/parametridlgxml.h"
#include "base/document/parametrivistexml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QString>

// Options of the single-entry journal, stored as "SingleEntryJournalParam"
// in the compositions of the id "SingleEntryJournal".
class SingleEntryJournal_Param : public ParametriDlgXML
{
public:
    SingleEntryJournal_Param() = default;
    ~SingleEntryJournal_Param() override;
    SingleEntryJournal_Param(const SingleEntryJournal_Param &) = default;
    SingleEntryJournal_Param &operator=(const SingleEntryJournal_Param &) = default;

    static QString NomeElemento() { return QStringLiteral("SingleEntryJournalParam"); }
    static QString IdPreferiti() { return QStringLiteral("SingleEntryJournal"); }

    void Inizializza() override;
    // The child element "SingleEntryJournalParam", else the node itself; a
    // missing element keeps its member.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool includiApertura = false;
    bool includiChiusura = false; // stored and edited; the build does not read it
    DatiSelezionaPeriodo periodo; // its sort column orders the rows
    ParametriVisteXML parametriViste;
};
