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
    // The name of the record's compositions and its title: the class name.
    virtual QString GetId() const { return QStringLiteral("StampeClienti_Parametri"); }
    virtual QString GetTitolo() const { return GetId(); }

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
    QString GetId() const override { return QStringLiteral("StampaEstratti_Parametri"); }
    QString GetTitolo() const override { return GetId(); }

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
    QString GetId() const override { return QStringLiteral("StampaFatture_Parametri"); }
    QString GetTitolo() const override { return GetId(); }

    // The invoice numbers of csNumeriFatture: parts separated by "," (blanks
    // around a part dropped, empty parts kept); a part with "-" is a range
    // over the numbers after the common prefix of its ends ("{A-1}-{A-9}" for
    // numbers that contain "-"), kept whole when it does not rise. A range
    // keeps the width of a first number with leading zeros ("A01-A10").
    QStringList GetListaNumeriFatture() const;
    // csNumeriFatture rewritten from the numbers: a run of numbers sharing a
    // prefix as one range, the others listed after it.
    void SetListaNumeriFatture(const QStringList &numeri);
    // The common prefix of the texts, empty when it is a plain number.
    static QString PrefissoComune(const QStringList &testi);

    int tipoSelezione = SelezioneNumeri;
    QString csFromDate; // yyyymmdd
    QString csToDate;   // yyyymmdd
    bool aggiornaColonnaStampato = false;
    QString csNumeriFatture; // not in the XML element
};
