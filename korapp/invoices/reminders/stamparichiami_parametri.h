#pragma once

#include "base/table/rigalist.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"

#include <QString>

// The printing of payment reminders. Element "StampaRichiami": the base
// record's "StampeClienti" first, then its own keys. The reminder rows are
// built for one print run and never written.
class StampaRichiami_Parametri : public StampeClienti_Parametri
{
public:
    enum { RaggruppaPerFattura = 0, RaggruppaPerCliente = 1 };

    StampaRichiami_Parametri();
    ~StampaRichiami_Parametri() override;
    StampaRichiami_Parametri(const StampaRichiami_Parametri &) = default;
    StampaRichiami_Parametri &operator=(const StampaRichiami_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("StampaRichiami"); }

    // The reset is the base record's: the script and the customer filter;
    // the reminder fields and rows keep their values.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;
    QString GetId() const override { return QStringLiteral("StampaRichiami_Parametri"); }
    QString GetTitolo() const override { return GetId(); }

    bool creaNuoviMovRichiami = true;   // else reprint the reminders of csDataMovRichiamiEsistenti
    QString csDataNuoviMovRichiami;     // yyyymmdd
    QString csDataMovRichiamiEsistenti; // yyyymmdd
    int raggruppamentoRichiami = RaggruppaPerFattura;
    bool includiFattureAperte = false;
    bool includiFatturePagate = false;
    bool includiAperture = false;
    bool stampaSommario = true;
    // One future reminder transaction per row, with the invoice's journal
    // fields; 903 "1" marks a row to print.
    RigaList righeRichiami;
};
