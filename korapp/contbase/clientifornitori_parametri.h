#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"

#include <QString>

// Settings of the customers and suppliers: which accounts belong to the side,
// the payment and reminder terms, the options of statements, reminders and
// invoice cards, and the previous years of the open-invoice journal. The
// suppliers' record is the one whose GetId is IdFornitori(); every other id
// counts as the customers' side.
class ClientiFornitori_Parametri : public ParametriDlgXML
{
public:
    ClientiFornitori_Parametri();
    ~ClientiFornitori_Parametri() override;

    ClientiFornitori_Parametri(const ClientiFornitori_Parametri &) = default;
    ClientiFornitori_Parametri &operator=(const ClientiFornitori_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("ClientiFornitoriParam"); }
    static QString IdClienti() { return QStringLiteral("PARAMCUSTOMERS"); }
    static QString IdFornitori() { return QStringLiteral("PARAMSUPPLIERS"); }

    // Side numbers.
    static constexpr int LatoClienti = 1;
    static constexpr int LatoFornitori = 2;

    // Fields of the numbered store, relative to the base.
    static constexpr int OffsetGruppo = 20;
    static constexpr int OffsetFiltraSingoloConto = 21;
    static constexpr int OffsetSingoloConto = 22;
    static constexpr int OffsetFiltraSingoloDocumento = 23;
    static constexpr int OffsetSingoloDocumento = 24;
    static constexpr int OffsetScadenzaFatture = 25;
    static constexpr int OffsetPrimoTermine = 26;
    static constexpr int OffsetSecondoTermine = 27;
    static constexpr int OffsetTerzoTermine = 28;
    static constexpr int OffsetCommandLineOpenDocInvoice = 29;
    static constexpr int OffsetIncludiAnnoPrecedente = 30;
    static constexpr int OffsetMaxNrAnniPrecedenti = 31;
    static constexpr int OffsetAutoCompleteDisabled = 32;
    static constexpr int OffsetTestoRegistrazioniPagamento = 33;
    static constexpr int OffsetRemoveGroupbyCustomer = 34;
    static constexpr int OffsetArrotondamentoFattura = 35;
    static constexpr int OffsetSoloFattureScadute = 36;
    static constexpr int OffsetStampaEstratto = 37;

    // Every field back to its default, journalParam included.
    void Inizializza() override;
    // soloFattureScadute, stampaEstratto and the journal parameters other than
    // the previous years have no field and keep their values.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The child element "ClientiFornitoriParam", else the node itself; a
    // missing child keeps its field.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    virtual QString GetId() const;
    virtual QString GetTitolo() const;

    bool IsFornitori() const { return GetId() == IdFornitori(); }
    int GetLato() const { return IsFornitori() ? LatoFornitori : LatoClienti; }

    QString csGruppo; // group or account of the side; empty: the side is not set up
    bool filtraSingoloConto = false;
    QString csSingoloConto;
    bool filtraSingoloDocumento = false;
    QString csSingoloDocumento;
    int csScadenzaFattureInGiorni = 30;
    int csPrimoTermineRichiamoInGiorni = 30;
    int csSecondoTermineRichiamoInGiorni = 30;
    int csTerzoTermineRichiamoInGiorni = 30;
    bool soloFattureScadute = false;
    bool stampaEstratto = false;
    // "<DocInvoice>" stands for the invoice number.
    QString csCommandLineOpenDocInvoice;
    QString csTestoRegistrazioniPagamento;
    bool autoCompleteInvoiceDataIsDisabled = false;
    bool removeGroupbyCustomer = false;
    QString csArrotondamentoFatturaDivisaBase;
    // Only includiAnnoPrecedente and maxNrAnniPrecedenti are settings of the
    // record; the open-invoice journal sets the others.
    JournalTransactionsParam journalParam;
};

class Clienti_Parametri : public ClientiFornitori_Parametri
{
public:
    Clienti_Parametri() = default;
    ~Clienti_Parametri() override;

    QString GetId() const override;
    QString GetTitolo() const override;
};

class Fornitori_Parametri : public ClientiFornitori_Parametri
{
public:
    Fornitori_Parametri() = default;
    ~Fornitori_Parametri() override;

    QString GetId() const override;
    QString GetTitolo() const override;
};
