#pragma once

#include "base/table/parametridlgxml.h"

#include <QString>
#include <QStringList>

// The base record of the customer print jobs: the layout app and the choice of
// one customer. Element "StampeClienti".
class StampeClienti_Parametri : public ParametriDlgXML
{
public:
    StampeClienti_Parametri();
    ~StampeClienti_Parametri() override;
    StampeClienti_Parametri(const StampeClienti_Parametri &) = default;
    StampeClienti_Parametri &operator=(const StampeClienti_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("StampeClienti"); }

    void Inizializza() override;
    // The child element "StampeClienti", else the node itself; a missing key
    // keeps its value.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    QString scriptFile; // script file name of the layout app
    bool filtraSingoloCliente = false;
    QString csSingoloCliente;

protected:
    // Appends this record's own element to a derived record's element.
    void AggiungiElementoStampeClienti(QDomElement &record) const;
};

// The statements of customers. Element "StampaEstratti", its keys followed by
// the base record's "StampeClienti".
class StampaEstratti_Parametri : public StampeClienti_Parametri
{
public:
    StampaEstratti_Parametri();
    ~StampaEstratti_Parametri() override;
    StampaEstratti_Parametri(const StampaEstratti_Parametri &) = default;
    StampaEstratti_Parametri &operator=(const StampaEstratti_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("StampaEstratti"); }

    void Inizializza() override;
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    QString csDataEstratto; // yyyymmdd; empty: today
    QString csImportoMinimoSaldo;
    QString csGiorniFattureScadute;
    bool escludiSaldiZero = false;
    bool escludiSaldiInferiori = false;
    bool includiAperture = false;
    bool includiSoloFattureAperte = true;
    // With open invoices: only those overdue by csGiorniFattureScadute days.
    bool includiSoloFattureScadute = false;
};

// The printing of invoices. Element "StampaFatture", its keys followed by the
// base record's "StampeClienti"; the invoice-number text is not written.
class StampaFatture_Parametri : public StampeClienti_Parametri
{
public:
    enum { SelezioneNumeri = 0, SelezioneDate = 1, SelezioneNonStampate = 3 };

    StampaFatture_Parametri();
    ~StampaFatture_Parametri() override;
    StampaFatture_Parametri(const StampaFatture_Parametri &) = default;
    StampaFatture_Parametri &operator=(const StampaFatture_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("StampaFatture"); }

    void Inizializza() override;
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    // The invoice numbers of the number text: items separated by ","; an item
    // with "-" is the range between its two ends, one with "{" a range whose
    // ends stand in braces ("{A-1}-{A-9}"), for numbers that contain "-".
    // Ranges expand over the numeric part at the end of their ends, which
    // share what precedes it; other ranges give their two ends.
    QStringList ListaNumeriFatture() const;

    int tipoSelezione = SelezioneNumeri;
    QString csFromDate; // yyyymmdd
    QString csToDate;   // yyyymmdd
    bool aggiornaColonnaStampato = false;
    QString csNumeriFatture; // not in the XML element
};
