/*
 * Collects the stored documents of customer invoices for printing, marks invoices as printed and
 * writes a finished report to PDF. CreaJson turns the record's selection into invoice numbers,
 * finds the journal rows of each number and returns the objects parsed from them. Selection and
 * output share the parsed rows through m_documenti for the length of one CreaJson call. Prepara
 * must have built the journal before; marking and exporting are separate steps that CreaJson does
 * not start.
 */
#include "korapp/invoices/printing/stampafatture.h"

#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "system/appmsg.h"
#include "system/cdate.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVector>

namespace {

using C = InvoiceColumns;

const QString kDocumento = QStringLiteral("InvoiceDocument");

// An empty or invalid date is earlier than every valid one.
bool Prima(const QDate &a, const QDate &b)
{
    // Nothing comes before an invalid date, so of two invalid dates neither is the earlier.
    if (!b.isValid())
        return false;
    return !a.isValid() || a < b;
}

} // namespace

StampaFatture::StampaFatture(KorCartella *cartella, const StampaFatture_Parametri *parametri)
    : StampaClientiDati(cartella, parametri)
    , m_parametri(parametri)
{}

StampaFatture::~StampaFatture() = default;

// Uses m_parametri without a test; CreaJson makes sure it is set before calling.
QStringList StampaFatture::NumeriSelezionati()
{
    QStringList numeri;
    QSet<QString> presi;
    const RigaList &righe = m_journal.GetRows();
    switch (m_parametri->tipoSelezione) {
    case StampaFatture_Parametri::SelezioneNumeri:
        // The list is taken in its own order and not made unique, so a number given twice is
        // printed twice.
        return m_parametri->GetListaNumeriFatture();
    case StampaFatture_Parametri::SelezioneDate: {
        const QDate da = CDate::ToQDate(m_parametri->csFromDate);
        const QDate a = CDate::ToQDate(m_parametri->csToDate);
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetString(C::CD_OBJECTTYPE) != kDocumento)
                continue;
            const QDate data = CDate::ToQDate(riga.CampoDatiGetString(C::CD_DATE));
            const QString numero = riga.CampoDatiGetString(C::CD_REFINVOICE);
            // Both ends belong to the range: 1 to 31 March takes documents of either day. An empty
            // start sets no lower limit, while an undated document fails against a start that is
            // set. One fitting document is enough to take the number, and CreaJson then returns
            // all documents under it.
            if (!Prima(data, da) && !Prima(a, data) && !presi.contains(numero)) {
                presi.insert(numero);
                numeri << numero;
            }
        }
        return numeri;
    }
    case StampaFatture_Parametri::SelezioneNonStampate:
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString numero = riga.CampoDatiGetString(C::CD_REFINVOICE);
            if (riga.CampoDatiGetString(C::CD_OBJECTTYPE) != kDocumento || presi.contains(numero))
                continue;
            const QJsonObject info =
                Documento(i).value(QStringLiteral("document_info")).toObject();
            // A missing or null value becomes an empty text and counts as not printed. A number
            // enters presi only when taken, so a printed document does not hide a later unprinted
            // one of the same number.
            if (info.value(QStringLiteral("printed")).toVariant().toString().isEmpty()) {
                presi.insert(numero);
                numeri << numero;
            }
        }
        return numeri;
    default:
        return numeri;
    }
}

// The key is a row index, which holds only while the journal's rows stay as they are; this is why
// CreaJson empties the cache before and after its run. A text without the invoice object gives an
// empty object, which is kept too.
QJsonObject StampaFatture::Documento(int riga)
{
    auto letto = m_documenti.constFind(riga);
    if (letto == m_documenti.constEnd())
        letto = m_documenti.insert(
            riga,
            m_journal.TextToJson(m_journal.GetRows().At(riga).CampoDatiGetString(C::CD_JSONDATA))
                .value(kDocumento)
                .toObject());
    return letto.value();
}

QJsonArray StampaFatture::CreaJson()
{
    QJsonArray risultato;
    if (!m_parametri)
        return risultato;
    // Each invoice's text is read once, for the selection and the result.
    m_documenti.clear();
    const QSet<QString> fatture = m_journal.GetInvoices();
    const RigaList &righe = m_journal.GetRows();
    // The invoice documents of each number, in row order.
    QHash<QString, QVector<int>> documenti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(C::CD_OBJECTTYPE) == kDocumento)
            documenti[riga.CampoDatiGetString(C::CD_REFINVOICE)].append(i);
    }
    // The output follows the order of the selection and, within a number, the row order. An empty
    // entry, as from the list "1,,2", is skipped without a message.
    for (const QString &numero : NumeriSelezionati()) {
        if (numero.isEmpty())
            continue;
        if (!fatture.contains(numero)) {
            AggiungiMessaggio(ClientiFornitoriMsg(ClientiFornitoriMsg::wrnFatturaNonCreata)
                                  .Arg(numero)
                                  .GetText(m_cartella ? m_cartella->GetLangModule() : nullptr));
            continue;
        }
        // A number known to the journal but without an InvoiceDocument row adds nothing here.
        for (int i : documenti.value(numero))
            risultato.append(Documento(i));
    }
    m_documenti.clear();
    return risultato;
}

bool StampaFatture::AggiornaStampato(const QStringList &fatture)
{
    // The numbers come from the caller and are not compared with the last selection.
    if (!m_parametri || !m_parametri->aggiornaColonnaStampato || fatture.isEmpty())
        return false;
    return m_journal.SetInvoicesPrinted(fatture);
}

bool StampaFatture::EsportaPdf(const QString &nomeFile,
                               Report::DocumentNode *documento,
                               Report::CssStyleSheet *stili)
{
    if (nomeFile.isEmpty() || !documento || !stili)
        return false;
    // Without a dialog service nobody can agree to overwrite, so the existing file is kept and the
    // result is false.
    if (QFileInfo::exists(nomeFile)) {
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        if (!dialoghi
            || !dialoghi->questionMsgTesto(AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI), nomeFile))
            return false;
    }
    Report::ReportExporterTool esportatore(documento, stili, nullptr);
    esportatore.SetStartNumbering(documento->GetStartNumbering());
    esportatore.SetPrefixNumbering(QString());
    return esportatore.ExportPdf(nomeFile);
}
