#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class KorCartella;
class RigaList;

// One transaction row of an invoice whose document type has further parts
// ("10:adr:fna"): the parts after the document type code by position.
class InvoiceMarkupItem
{
public:
    QMap<int, QString> parti; // position 1, 2, ... -> non-empty part
    QString descrizione;
    QString fattura;
    QString data;
    QString rigaOrigine;
    QString tabellaOrigine;

    QString Parte(int posizione) const { return parti.value(posizione); }
};

// The markup rows of the invoices of a customer journal: extra addresses,
// notes, titles, greetings, terms and parameters.
class InvoiceMarkup : public QObject
{
    Q_OBJECT

public:
    explicit InvoiceMarkup(KorCartella *cartella);

    // Rebuilds the items from the journal rows; the filter keeps one invoice.
    // False, with no items, without document, rows or accounting application.
    bool Load(const RigaList &righe, const QString &filtroFattura);
    // The descriptions of the invoice's items with that key and, when not
    // empty, that sub-key and third part.
    QStringList Find(const QString &fattura,
                     const QString &chiave,
                     const QString &sottoChiave = QString(),
                     const QString &terza = QString()) const;
    const QList<InvoiceMarkupItem> &GetItems() const { return m_items; }

    // "10" or "12": the document types of an invoice to a client.
    static bool IsInvoiceDocType(const QString &tipo);

private:
    KorCartella *m_cartella;
    QList<InvoiceMarkupItem> m_items;
};
