#pragma once

#include "base/table/parametridlgxml.h"

#include <QString>

// Options of the exchange-rate difference transactions, filled by the
// command's dialog and kept as favourite parameter sets.
class Parametri_CalcolaDiffCambio : public ParametriDlgXML
{
public:
    Parametri_CalcolaDiffCambio() = default;
    ~Parametri_CalcolaDiffCambio() override;

    Parametri_CalcolaDiffCambio(const Parametri_CalcolaDiffCambio &) = default;
    Parametri_CalcolaDiffCambio &operator=(const Parametri_CalcolaDiffCambio &) = default;

    static QString NomeElemento() { return QStringLiteral("Parametri_CalcolaDiffCambio"); }

    // The current rates and no date; the other fields stay.
    void Inizializza() override;
    // The child element "Parametri_CalcolaDiffCambio", else the node itself;
    // a missing element keeps its field.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool usaCambiStorici = false; // the rate valid at csData instead of the current one
    QString csData;               // yyyymmdd: date of the transactions and the balances
    QString csDocNumber;          // written into the transactions
    QString csDataTransactionMax; // yyyymmdd, for the dialog only
    int rigaInserimento = -1;     // not stored: insert before this row; below 0 at the end
};
