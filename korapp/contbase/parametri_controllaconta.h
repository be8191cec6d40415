#pragma once

#include "base/table/parametridlgxml.h"

#include <QString>

// Options of "check accounting", edited by its dialog and kept as favourite
// parameter sets. The element names are the stored format: the four beginning
// with "checkTansactions" lack the "r".
class Parametri_ControllaConta : public ParametriDlgXML
{
public:
    Parametri_ControllaConta() = default;
    ~Parametri_ControllaConta() override;

    Parametri_ControllaConta(const Parametri_ControllaConta &) = default;
    Parametri_ControllaConta &operator=(const Parametri_ControllaConta &) = default;

    static QString NomeElemento() { return QStringLiteral("Parametri_ControllaConta"); }

    void Inizializza() override;
    // The child element "Parametri_ControllaConta", else the node itself; a
    // missing element keeps its field.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool checkTansactions = false;
    bool checkTansactions_DifferenzaRegistrazioni = true;
    bool checkTansactions_DifferenzaRegistrazioniDaInizio = false;
    bool checkTansactions_DocConDataDiversa = false;
    bool checkTransactions_CheckBalance = true;
    bool controlloEstesoConShiftF9 = false; // the extended variant started with Shift+F9
    bool checkAccounts = false;
    bool checkAccounts_PianoContabile = true;
    bool checkAccounts_DiffSaldiAperturaChiusura = true;
    bool checkAccounts_DifferenzaCambi = false;
    bool checkProprietaFile = true;
    // Only stored here; what may run is decided by the check itself.
    QString nomeFileCodiceJavascript;
    bool checkAddOns = false;
};
