#pragma once

#include "base/services/koraction.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/invoices/jsoninvoice.h"

#include <QJsonDocument>
#include <QString>

#include <memory>

class KorCartella;
class ParametriNuovaCartella;
class TipoRiga;

// The invoice application: contacts in table 100, products in table 101 and
// one invoice a row, as JSON text, in table 106. Every change of an invoice
// row recalculates its JSON and copies number, description, customer, date
// and total into the row's plain columns.
class Invoices : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_CONTATTI = 100;
    static constexpr int ID_TAB_PRODOTTI = 101;
    static constexpr int ID_TAB_FATTURE = 106;

    explicit Invoices(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~Invoices() override;

    // Joins the application factory for the invoices file type.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // False when one of the three tables is missing.
    bool CollegaTabelle() override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    // Refuses an edit of number, description or date of an invoice whose
    // stored text does not read, with the reason at the row.
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    // The same refusal for every stored value, also on the roads that skip
    // the row hooks (a paste of many rows).
    bool ConsentiRinominaCampo(const PosizioneCella &posizione, const QString &testo) override;
    // The rules of the contacts and products tables only.
    void AggiornaRegole() override;

    // The text calculated, compact; the error object when it does not read.
    virtual QString CalculateInvoiceJson(const QString &json);
    // The stored JSON text of the invoice of that row of table 106; empty for
    // a row that does not exist.
    virtual QString GetInvoiceJson(int riga);
    // The highest integer RowId of table 106 plus 1, as decimal text: "1" for
    // no invoice.
    QString GetInvoiceNewId() const;
    // The first row whose RowId is the text, or -1.
    int GetInvoiceRow(const QString &id) const;
    // A row outside the table appends a new one as the undo step "Add
    // invoice"; else the row's JSON is replaced as an undoable row change.
    // Returns the row of the saved invoice, -1 without an invoices table.
    virtual int SaveInvoice(int riga, const QString &json);
    // Recalculates the row's JSON and copies its values into the columns;
    // true when a column changed. A text that does not read leaves the row
    // as it is, its reason in motivo when given.
    bool RefreshInvoiceRow(TipoRiga &riga, QString *motivo = nullptr) const;

    KDTabDati *GetTabFatture() const { return m_fatture; }
    KDTabDati *GetTabContatti() const { return m_contatti; }
    KDTabDati *GetTabProdotti() const { return m_prodotti; }

    // The texts of the templates table, "XmlName;Header".
    static QString TestiTemplates();

private:
    std::unique_ptr<KDTabDati> CreaTabellaContatti() const;
    std::unique_ptr<KDTabDati> CreaTabellaProdotti() const;
    std::unique_ptr<KDTabDati> CreaTabellaFatture() const;
    // A number, description or date edit written into the row's JSON; a
    // text that does not read stays, its reason in motivo.
    bool ScriviDocumentInfo(TipoRiga &riga, int ncd, QString &motivo) const;
    // False, with the reason at the row, for an edit of number, description
    // or date of an invoice whose stored text does not read.
    bool IsModificaFatturaConsentita(const PosizioneCella &posizione);

    KDTabDati *m_fatture = nullptr;
    KDTabDati *m_contatti = nullptr;
    KDTabDati *m_prodotti = nullptr;
};
