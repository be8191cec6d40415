/*
 * Picks from journal rows those whose document type has parts after the code, such as
 * "10:adr:fna", and answers queries on them by invoice and part. Load() must run before Find() or
 * GetItems() and replaces what an earlier call gathered.
 */
#include "korapp/invoices/journal/invoicemarkup.h"

#include "base/document/korcartella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/tipocampoconparti.h"

#include <QSet>

namespace {
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kTipoDocumento = 1030;
constexpr int kFattura = 1031;

// The code is what stands before the first semicolon of the text.
QString Codice(int id)
{
    const QString testo = ContaText(id).GetSourceText();
    return testo.section(QLatin1Char(';'), 0, 0);
}
} // namespace

InvoiceMarkup::InvoiceMarkup(KorCartella *cartella)
    : m_cartella(cartella)
{}

bool InvoiceMarkup::IsInvoiceDocType(const QString &tipo)
{
    // Both codes are made once, at the first call. The comparison is with the whole text, so
    // "10:adr" is refused and a caller must pass the first part only.
    static const QString fattura = Codice(ContaText::DOCTYPE_TXT_10);
    static const QString notaCredito = Codice(ContaText::DOCTYPE_TXT_12);
    return !tipo.isEmpty() && (tipo == fattura || tipo == notaCredito);
}

bool InvoiceMarkup::Load(const RigaList &righe, const QString &filtroFattura)
{
    m_items.clear();
    auto *conta = m_cartella ? qobject_cast<ContBase *>(m_cartella->GetApplicazione()) : nullptr;
    if (!conta || righe.IsEmpty())
        return false;
    TipoCampoConParti parti = conta->GetTipoCampoConParti();
    // The separator is fixed to the colon whatever the application uses; only the remark character
    // is taken over.
    parti = TipoCampoConParti(QLatin1Char(':'), parti.RemarkChar());
    QSet<QString> visti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString tipo = riga.CampoDatiGetString(kTipoDocumento);
        const QString fattura = riga.CampoDatiGetString(kFattura);
        if (tipo.isEmpty() || (!filtroFattura.isEmpty() && filtroFattura != fattura))
            continue;
        // A row that gives no item needs no identity.
        const int numero = parti.GetPartCount(tipo);
        if (numero < 2 || !IsInvoiceDocType(parti.GetPartByIndex(tipo, 0)))
            continue;
        const QString data = riga.CampoDatiGetString(kData);
        const QString descrizione = riga.CampoDatiGetString(kDescrizione);
        const QString tabella = riga.CampoDatiGetString(JournalTransactions::J_TABLE_ORIGIN);
        const QString origine = riga.CampoDatiGetString(JournalTransactions::J_ROW_ORIGIN);
        // Rows that agree in these six texts give one item, so an entry that appears on several
        // journal rows is not repeated in addresses or notes.
        const QString identita = tipo + fattura + data + descrizione + tabella + origine;
        if (visti.contains(identita))
            continue;
        visti.insert(identita);
        InvoiceMarkupItem item;
        item.descrizione = descrizione;
        item.fattura = fattura;
        item.data = data;
        item.rigaOrigine = origine;
        item.tabellaOrigine = tabella;
        // Part 0 is the code and is left out: "10:adr:fna" gives 1 = "adr" and 2 = "fna". Empty
        // parts are not stored, and Parte() gives an empty text for them.
        for (int p = 1; p < numero; ++p) {
            const QString parte = parti.GetPartByIndex(tipo, p);
            if (!parte.isEmpty())
                item.parti.insert(p, parte);
        }
        m_items.append(item);
    }
    return true;
}

QStringList InvoiceMarkup::Find(const QString &fattura,
                                const QString &chiave,
                                const QString &sottoChiave,
                                const QString &terza) const
{
    QStringList trovate;
    if (fattura.isEmpty() || chiave.isEmpty())
        return trovate;
    // The result keeps the order of the journal rows; callers join several descriptions with a
    // comma.
    for (const InvoiceMarkupItem &item : m_items) {
        if (item.fattura != fattura || item.Parte(1) != chiave)
            continue;
        if (!sottoChiave.isEmpty() && item.Parte(2) != sottoChiave)
            continue;
        if (!terza.isEmpty() && item.Parte(3) != terza)
            continue;
        trovate.append(item.descrizione);
    }
    return trovate;
}
