// The tables of the VAT registers report: the registers, the settlement with
// its register summaries, the ventilation of receipts, the period totals and
// the user texts.
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/registriivaitalia.h"
#include "korapp/reportivaitalia/registriivaitaliacampi.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cstringnumero.h"

using namespace registriiva;

namespace {

// Sales and receipts are booked with a negative sign, so their amounts go through here before they
// are printed: a stored -100.00 is shown as 100.00. Purchases are booked positive and skip this
// step.
QString Inverti(const QString &importo)
{
    return CStringNumero::ImportoInvertiSegno(importo);
}

// The position of a row in its selected list, as text. The tables use it to build the test section
// of a line, so two lines printed from the same row share it.
QString Indice(int i)
{
    return CStringNumero::ConvFromli(i, false);
}

// A cell holding its text as a paragraph.
Report::TableCellNode *
CellaParagrafo(Report::TableRowNode *riga, const QString &classi, int span, const QString &testo)
{
    // The text goes in as a paragraph node inside the cell, unlike CellaTesto, which hands it to
    // AddCell. The span is narrowed to quint16; the callers pass the column count of their table,
    // at most 11, so nothing is lost.
    auto *cella = new Report::TableCellNode(static_cast<quint16>(span));
    cella->AddClasses(classi);
    cella->AddParagraph(testo, QString());
    riga->AddChild(cella);
    return cella;
}

// An empty test name leaves the cell without a test node. The cell is already part of the row when
// it is returned.
Report::TableCellNode *CellaTesto(Report::TableRowNode *riga,
                                  const QString &testo,
                                  const QString &classi,
                                  const QString &test)
{
    Report::TableCellNode *cella = riga->AddCell(testo, classi);
    if (!test.isEmpty())
        cella->SetTestNode(test);
    return cella;
}

// The new table belongs to no document until the caller hands it to AddChild. The callers
// therefore make their early returns before they create it, and a new early return after this call
// would have to deal with the detached table.
Report::TableNode *NuovaTabella(const QString &classe, int colonne)
{
    auto *tabella = new Report::TableNode(classe);
    for (int c = 0; c < colonne; ++c)
        tabella->AddColumnNode();
    return tabella;
}

// A case-sensitive search for the part at any position, not just at the start. The settlement uses
// it for the purchase groups, where the marker may be followed by more text.
bool Contiene(const QString &testo, const char *parte)
{
    return testo.contains(QLatin1String(parte));
}

} // namespace

// The title is an ordinary row, while the two register tables put theirs in a header row. The
// value of colonne must be the column count of the table, as it becomes the span of the single
// title cell.
void RegistriIvaItalia::AggiungiRigaTitolo(Report::TableNode *tabella,
                                           const QString &classeRiga,
                                           const QString &titolo,
                                           int colonne)
{
    Report::TableRowNode *riga = tabella->AddRow(classeRiga);
    CellaParagrafo(riga, QStringLiteral("thead-firstrow"), colonne, titolo);
}

// Selects the register's rows itself, which replaces the contents of righeRegistro, and prints
// them in list order. A group of rows with the same contra account group becomes one head line
// with the document data, followed by one amounts line per row; total rows get a layout of their
// own. The table is attached at the end, so a false result means that the document was left as it
// was.
bool RegistriIvaItalia::StampaRegistroVenditeAcquisti(Report::DocumentNode *documento,
                                                      const QString &registro)
{
    const bool vendite = registro == Vendite();
    // Receipts are refused here because their table has other columns and another selection;
    // StampaRegistroCorrispettivi prints them.
    if ((!vendite && registro != Acquisti()) || !datiContribuente || !documento)
        return false;
    const QString titolo = GetTitoloRegistro(registro, false);
    SelezionaRigheRegistro(registro);
    if (righeRegistro.Count() == 0)
        return false;

    // Sixteen captions for two header rows: indexes 0 to 6 head the document line and 7 to 15 the
    // amounts line. Both lists must keep this length and order, since the loops below address them
    // by position. The sales list has an empty text at index 11, where purchases show the
    // non-deductible VAT.
    const QStringList didascalie = vendite ? QStringList{"DT.REG.",
                                                         "N.PROT.",
                                                         "DT.DOC.",
                                                         "N.DOC.",
                                                         "CLIENTE/DESCRIZIONE",
                                                         "COD.CLIENTE",
                                                         "COMPONENTI DI REDDITO",
                                                         "IMPONIBILE",
                                                         "C.IVA",
                                                         "DES.C.IVA",
                                                         "IMPOSTA",
                                                         QString(),
                                                         "TOTALE",
                                                         "CONTO",
                                                         "IMPORTO",
                                                         "DESCRIZIONE"}
                                           : QStringList{"DT.REG.",
                                                         "N.PROT.",
                                                         "DT.DOC.",
                                                         "N.DOC.",
                                                         "FORNITORE/DESCRIZIONE",
                                                         "COD.FORN.",
                                                         "COMPONENTI DI REDDITO",
                                                         "IMPONIBILE",
                                                         "C.IVA",
                                                         "DES.C.IVA",
                                                         "IMPOSTA DETRAIBILE",
                                                         "IVA INDETRAIBILE",
                                                         "TOTALE",
                                                         "CONTO",
                                                         "IMPORTO",
                                                         "DESCRIZIONE"};
    // Fixes the printed sign once for detail and total rows alike: sales are inverted, purchases
    // are printed as stored. Both kinds of register therefore normally show positive amounts, and
    // a credit note shows up with the opposite sign.
    auto importo = [vendite](const TipoRiga &riga, int ncd) {
        const QString testo = riga.CampoDatiGetString(ncd);
        return vendite ? Inverti(testo) : testo;
    };

    // Nine columns are the common grid of the document lines, the amounts lines and the totals. A
    // line that gets another cell must give one up or change a span.
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableRegistri"), 9);
    tabella->SetTestSection(registro + GetTestoPeriodo());
    Report::TableRowNode *prima = tabella->AddHeaderRow(QStringLiteral("thead-firstrow"));
    CellaParagrafo(prima, QStringLiteral("thead-firstrow"), 9, titolo);
    Report::TableRowNode *seconda = tabella->AddHeaderRow(QStringLiteral("thead-row"));
    // Seven cells fill the nine columns: six of width 1 and the last, the heading over the income
    // components, of width 3.
    for (int c = 0; c < 7; ++c)
        seconda->AddCell(didascalie.at(c), QStringLiteral("thead-row"), c == 6 ? 3 : 1);
    Report::TableRowNode *ultima = tabella->AddHeaderRow(QStringLiteral("thead-lastrow"));
    // The nine remaining captions take one column each and match the cells of an amounts line one
    // by one.
    for (int c = 7; c < 16; ++c)
        ultima->AddCell(didascalie.at(c), QStringLiteral("thead-lastrow"));

    const QString dispari = QStringLiteral("odd");
    const QString pari = QStringLiteral("even");
    QString gruppoPrecedente;
    QString banda;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        const TipoRiga &riga = righeRegistro.At(i);
        // A reference into the row held by righeRegistro. It stays valid because nothing in this
        // loop makes a new selection, which would replace the list.
        const QString &gruppo = riga.CampoDatiGetRef(CD_MOV_JOURNALCALC_CONTRAACCOUNT_GROUP);
        // The band changes with the group, not with the row, so the lines of one document share a
        // colour: the first group is odd, the second even, and so on. A total row whose group
        // differs from the row before also flips the band, though it is printed with its own
        // class.
        const bool nuova = gruppo != gruppoPrecedente;
        if (nuova)
            banda = banda == dispari ? pari : dispari;
        const QString sezione = Indice(i);
        // A filled group id marks a total row made by the grouping; detail rows have it empty. The
        // nine cells below follow the order of an amounts line, with blanks under the VAT code,
        // its description, the contra account and the account description.
        if (!riga.CampoDatiGetRef(CD_MOV_JOURNALCALC_ID_GRUPPO).isEmpty()) {
            auto *totale = new Report::TableRowNode(QStringLiteral("total"));
            totale->SetTestSection(sezione);
            AggiungiCellaImporto(totale, importo(riga, CD_MOV_JOURNALVAT_AMOUNT_TAXABLE))
                ->SetTestNode(QStringLiteral("TOTALE CD_MOV_JOURNALVAT_AMOUNT_TAXABLE"));
            totale->AddCell();
            totale->AddCell();
            AggiungiCellaImporto(totale, importo(riga, CD_MOV_IVA_IMP_CONTAB))
                ->SetTestNode(QStringLiteral("TOTALE CD_MOV_IVA_IMP_CONTAB"));
            // The cell is added for sales too, but blank. Leaving it out would move the gross
            // total and the cells after it one column to the left.
            if (vendite)
                totale->AddCell();
            else
                AggiungiCellaImporto(totale, importo(riga, CD_MOV_IVA_IMPORTO_NONDED))
                    ->SetTestNode(QStringLiteral("TOTALE CD_MOV_IVA_IMPORTO_NONDED"));
            AggiungiCellaImporto(totale, importo(riga, AMOUNTLORDO))
                ->SetTestNode(QStringLiteral("TOTALE COL_AMOUNTLORDO"));
            totale->AddCell();
            AggiungiCellaImporto(totale, importo(riga, CRAMOUNT))
                ->SetTestNode(QStringLiteral("TOTALE COL_CRAMOUNT"));
            totale->AddCell();
            tabella->AddChild(totale);
            // The total takes part in the group comparison, so that a detail row after it with a
            // different group gets a head line again.
            gruppoPrecedente = gruppo;
            continue;
        }
        // The document data is printed once, from the first row of the group. The other rows of
        // the group add amounts lines only, so a document with three VAT lines takes four table
        // rows.
        if (nuova) {
            auto *testa = new Report::TableRowNode(banda);
            testa->SetTestSection(sezione);
            CellaTesto(testa,
                       CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetString(CD_MOV_DATA)),
                       QStringLiteral("date"),
                       QStringLiteral("CD_MOV_DATA"));
            // With automatic numbering the printed protocol number is the progressive number of
            // the register, otherwise the one stored with the transaction. The test name is the
            // same for both sources.
            CellaTesto(testa,
                       riga.CampoDatiGetString(parametri->numerazioneAutomaticaProtocollo
                                                   ? PROGREGISTRO
                                                   : CD_MOV_DOC_PROT),
                       QStringLiteral("number"),
                       QStringLiteral("CD_MOV_DOC_PROT"));
            CellaTesto(
                testa,
                CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetString(CD_MOV_DATA_DOC)),
                QStringLiteral("date"),
                QStringLiteral("CD_MOV_DATA_DOC"));
            CellaTesto(testa,
                       riga.CampoDatiGetString(CD_MOV_DOC),
                       QStringLiteral("number"),
                       QStringLiteral("CD_MOV_DOC"));
            // A row without a customer or supplier name shows the description of the transaction
            // instead, which is what the second half of the column caption announces.
            QString cliente = riga.CampoDatiGetString(ACCOUNTCUSTOMERDES);
            if (cliente.isEmpty())
                cliente = riga.CampoDatiGetString(CD_MOV_DESCRIZIONE);
            CellaTesto(testa,
                       cliente,
                       QStringLiteral("description"),
                       QStringLiteral("COL_ACCOUNTCUSTOMERDES"));
            CellaTesto(testa,
                       riga.CampoDatiGetString(ACCOUNTCUSTOMER),
                       QStringLiteral("description"),
                       QStringLiteral("COL_ACCOUNTCUSTOMER"));
            // One blank cell of width 3 completes the six cells before it to nine columns, under
            // the header cell with the same span.
            testa->AddCell(QString(), QString(), 3);
            tabella->AddChild(testa);
        }
        // Printed for the first row of a group as well, directly under its head line and with the
        // same band. Both lines carry the section of the same list index.
        auto *importi = new Report::TableRowNode(banda);
        importi->SetTestSection(sezione);
        AggiungiCellaImporto(importi, importo(riga, CD_MOV_JOURNALVAT_AMOUNT_TAXABLE))
            ->SetTestNode(QStringLiteral("CD_MOV_JOURNALVAT_AMOUNT_TAXABLE"));
        CellaTesto(importi,
                   riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN),
                   QStringLiteral("number"),
                   QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN"));
        CellaTesto(importi,
                   riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                   QStringLiteral("number"),
                   QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"));
        AggiungiCellaImporto(importi, importo(riga, CD_MOV_IVA_IMP_CONTAB))
            ->SetTestNode(QStringLiteral("CD_MOV_IVA_IMP_CONTAB"));
        if (vendite)
            importi->AddCell();
        else
            AggiungiCellaImporto(importi, importo(riga, CD_MOV_IVA_IMPORTO_NONDED))
                ->SetTestNode(QStringLiteral("CD_MOV_IVA_IMPORTO_NONDED"));
        AggiungiCellaImporto(importi, importo(riga, AMOUNTLORDO))
            ->SetTestNode(QStringLiteral("COL_AMOUNTLORDO"));
        CellaTesto(importi,
                   riga.CampoDatiGetString(CRCONTRAACCOUNT),
                   QStringLiteral("description"),
                   QStringLiteral("COL_CRCONTRAACCOUNT"));
        AggiungiCellaImporto(importi, importo(riga, CRAMOUNT))
            ->SetTestNode(QStringLiteral("COL_CRAMOUNT"));
        CellaTesto(importi,
                   riga.CampoDatiGetString(CRCONTRAACCOUNTDES),
                   QStringLiteral("description"),
                   QStringLiteral("COL_CRCONTRAACCOUNTDES"));
        tabella->AddChild(importi);
        gruppoPrecedente = gruppo;
    }
    // From here on the document holds the table. Until this point nothing of the register has
    // reached it.
    documento->AddChild(tabella);
    return true;
}

// Prints the receipts as daily figures per VAT code and a total, not the single transactions.
// SelezionaRigheCorrispettivi fills righeRegistro with rows grouped on several levels, and the
// level of a row decides whether and how it is printed.
bool RegistriIvaItalia::StampaRegistroCorrispettivi(Report::DocumentNode *documento)
{
    if (!documento)
        return false;
    const QString titolo = GetTitoloRegistro(Corrispettivi(), false);
    SelezionaRigheCorrispettivi();
    if (righeRegistro.Count() == 0)
        return false;

    // Eleven columns: date, code and description, then eight amounts. The header captions, the
    // marker table and the cells of a line all count on this split.
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableRegistriCorrispettivi"), 11);
    tabella->SetTestSection(QStringLiteral("tableRegistriCorrispettivi"));
    Report::TableRowNode *prima = tabella->AddHeaderRow(QStringLiteral("thead-firstrow"));
    CellaParagrafo(prima, QStringLiteral("thead-firstrow"), 11, titolo);
    Report::TableRowNode *seconda = tabella->AddHeaderRow(QStringLiteral("thead-row"));
    for (const char *didascalia : {"DATA",
                                   "COD.IVA",
                                   "DES.COD.IVA",
                                   "FATT.NORMALI",
                                   "FATT.FISCALI",
                                   "FATT.SCONTR.",
                                   "FATT.DIFFER.",
                                   "CORR.NORMALI",
                                   "CORR.SCONTR.",
                                   "RIC.FISCALI",
                                   "TOT.GIORN."})
        seconda->AddCell(QString::fromLatin1(didascalia), QStringLiteral("thead-row"));

    // The test names of the eight amounts, in the order of the row columns that start at
    // CORR_FATTURENORMALI. One index reads both the column and its name, so the two orders must
    // change together.
    static const char *const kMarcatori[] = {"COL_CORR_FATTURENORMALI",
                                             "COL_CORR_FATTUREFISCALI",
                                             "COL_CORR_FATTURESCONTRINI",
                                             "COL_CORR_FATTUREDIFFERITE",
                                             "COL_CORR_CORRISPETTIVINORMALI",
                                             "COL_CORR_CORRISPETTIVISCONTRINI",
                                             "COL_CORR_RICEVUTEFISCALI",
                                             "COL_CORR_TOTALEGIORNALIERO"};
    const QString testoPeriodo = GetTestoPeriodo();
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        const TipoRiga &riga = righeRegistro.At(i);
        const int livello = LivelloTotale(riga);
        // Detail rows and the level 2 subtotals are left out. The former are contained in the
        // level 3 rows, and printing the latter would repeat amounts already listed per code.
        if (livello == 0 || livello == 2)
            continue;
        auto *linea = new Report::TableRowNode();
        linea->SetTestSection(Indice(i) + testoPeriodo);
        // Level 3 is the subtotal that has both a date and a VAT code, so it can fill the
        // descriptive columns. The total has neither and gets three blank cells, which keep its
        // amounts under the right captions.
        if (livello == 3) {
            CellaTesto(linea,
                       CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetString(CD_MOV_DATA)),
                       QStringLiteral("date"),
                       QStringLiteral("CD_MOV_DATA"));
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN),
                       QStringLiteral("number"),
                       QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN"));
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                       QStringLiteral("number"),
                       QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"));
        } else {
            linea->AddClasses(QStringLiteral("total"));
            linea->AddCell();
            linea->AddCell();
            linea->AddCell();
        }
        // Reads eight columns with consecutive numbers, from CORR_FATTURENORMALI with c = 0 to the
        // daily total with c = 7. A column inserted among them in the definitions would shift the
        // amounts against captions and test names.
        for (int c = 0; c < 8; ++c)
            AggiungiCellaImporto(linea, Inverti(riga.CampoDatiGetString(CORR_FATTURENORMALI + c)))
                ->SetTestNode(QString::fromLatin1(kMarcatori[c]));
        tabella->AddChild(linea);
    }
    documento->AddChild(tabella);
    return true;
}

// Splits the receipts among the codes of the purchases for resale, in proportion to the gross
// purchases. With 1000 of receipts, 10000 of purchases and 6100 of them under a code at 22%, the
// quota is 0.61 and the portion 610. That portion contains its VAT: 610 * 100 / 122 gives 500
// taxable and 110 VAT. Nothing is rounded here; the callers round when they make the text.
RegistriIvaItalia::QuotaVentilazione RegistriIvaItalia::CalcolaQuota(const TipoRiga &riga,
                                                                     const CDecimal &daVentilare,
                                                                     const CDecimal &acquisti) const
{
    QuotaVentilazione q;
    // Without purchases there is nothing to divide by. The quota stays at its initial zero, and
    // portion, taxable amount and VAT become zero with it.
    if (!acquisti.IsZero()) {
        q.quota = CStringNumero::ConvToDecimal(riga.CampoDatiGetString(AMOUNTLORDO));
        q.quota /= acquisti;
    }
    q.porzione = daVentilare;
    q.porzione *= q.quota;
    // A zero rate leaves the whole portion taxable.
    CDecimal divisore(100);
    // The divisor is 100 plus the rate, because the portion is a gross amount: 122 for 22%, 104
    // for 4%, and 100 for a zero rate.
    divisore += CStringNumero::ConvToDecimal(riga.CampoDatiGetString(PERCIVAASSOLUTO));
    q.imponibile = q.porzione;
    // Guards the division; the taxable amount is then the whole portion. Only a rate of -100 would
    // bring the divisor to zero.
    if (!divisore.IsZero()) {
        q.imponibile *= CDecimal(100);
        q.imponibile /= divisore;
    }
    // VAT is the remainder and not a second calculation from the rate, so taxable amount and VAT
    // add up to the portion.
    q.iva = q.porzione;
    q.iva -= q.imponibile;
    return q;
}

// Makes no selection of its own: it reads the purchases for resale and the ventilated receipts as
// the last selection of the receipts left them, so that selection has to come first. The table is
// appended even when the list is empty, then with its heading rows alone.
void RegistriIvaItalia::StampaVentilazione(Report::DocumentNode *documento)
{
    if (!applicazione || !documento)
        return;
    const CArrotonda arrotonda = Arrotonda();
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableRegistriCorrispettivi"), 8);
    // Both totals are taken before the loop, as each line is a share of the same two amounts.
    // Receipts are already positive here and purchases are booked positive, so this table inverts
    // no sign.
    const CDecimal daVentilare = CStringNumero::ConvToDecimal(GetImponibileVentilazione());
    const CDecimal acquisti = CStringNumero::ConvToDecimal(GetTotaleAcquistiRivendita());
    // Sums the unrounded taxable amounts of the code lines for the total line. The printed lines
    // are rounded one by one, so their sum can differ from the printed total in the last digit.
    CDecimal imponibileProgressivo;
    const QString testoPeriodo = GetTestoPeriodo();
    AggiungiRigaTitolo(tabella,
                       QStringLiteral("thead-firstrow"),
                       QStringLiteral("CALCOLO VENTILAZIONE CORRISPETTIVI (GR=C-VEN)")
                           + testoPeriodo,
                       8);
    Report::TableRowNode *testa = tabella->AddRow(QStringLiteral("thead-row"));
    for (const char *didascalia : {"C.IVA",
                                   "%IVA",
                                   "DESCRIZIONE",
                                   "TOT.ACQUISTI",
                                   "%INCID.",
                                   "TOTALECORR.DA VENTILARE",
                                   "IMPONIBILE",
                                   "TOTALE IVA"})
        testa->AddCell(QString::fromLatin1(didascalia), QStringLiteral("thead-row"));

    for (int i = 0; i < righeAcquistiRivendita.Count(); ++i) {
        const TipoRiga &riga = righeAcquistiRivendita.At(i);
        // Level 0 rows are single purchases and are skipped, level 2 is the subtotal of a VAT
        // code, and the other levels are printed as totals.
        const int livello = LivelloTotale(riga);
        if (livello == 0)
            continue;
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(Indice(i) + testoPeriodo);
        const bool codice = livello == 2;
        QuotaVentilazione q;
        if (codice) {
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN),
                       QStringLiteral("description"),
                       QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN"));
            CellaTesto(linea,
                       riga.CampoDatiGetString(PERCIVAASSOLUTO),
                       QStringLiteral("number"),
                       QStringLiteral("COL_PERCIVAASSOLUTO"));
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                       QStringLiteral("description"),
                       QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"));
            q = CalcolaQuota(riga, daVentilare, acquisti);
            // Must be complete when the total row is reached, so the code rows have to come before
            // their total in the list.
            imponibileProgressivo += q.imponibile;
        } else {
            // The register total: the codes' taxable amounts, the rest VAT.
            linea->AddClasses(QStringLiteral("total"));
            for (int c = 0; c < 3; ++c)
                linea->AddCell(QString(), QStringLiteral("description"));
            // The total has no single rate, so CalcolaQuota cannot serve it. Its quota is computed
            // in the same way and is 1 when the row holds the whole of the purchases; the portion
            // is then the full amount of the receipts.
            if (!acquisti.IsZero()) {
                q.quota = CStringNumero::ConvToDecimal(riga.CampoDatiGetString(AMOUNTLORDO));
                q.quota /= acquisti;
            }
            q.porzione = daVentilare;
            q.porzione *= q.quota;
            // The taxable amount comes from the code lines, and the VAT is what remains of the
            // portion. With portions of 610 at 22% and 390 at 4% the taxable amounts are 500 and
            // 375, so the total line shows 1000, 875 and 125.
            q.imponibile = imponibileProgressivo;
            q.iva = q.porzione;
            q.iva -= q.imponibile;
        }
        AggiungiCellaImporto(linea, riga.CampoDatiGetString(AMOUNTLORDO));
        // Without purchases the share has no meaning, so the cell is left blank instead of showing
        // a zero. The cell itself is still needed to keep the columns aligned.
        if (!acquisti.IsZero())
            CellaTesto(linea,
                       CStringNumero::ConvSNumToLocal(q.quota.GetAsQString(arrotonda, false)),
                       QStringLiteral("number"),
                       QStringLiteral("% INCID."));
        else
            linea->AddCell(QString(), QStringLiteral("number"));
        AggiungiCellaImporto(linea, q.porzione.GetAsQString(arrotonda, false))
            ->SetTestNode(QStringLiteral("TOT. CORR. DA VENTILARE"));
        AggiungiCellaImporto(linea, q.imponibile.GetAsQString(arrotonda, false))
            ->SetTestNode(QStringLiteral("IMPONIBILE"));
        AggiungiCellaImporto(linea, q.iva.GetAsQString(arrotonda, false))
            ->SetTestNode(QStringLiteral("TOTALE IVA"));
    }
    documento->AddChild(tabella);
}

// Writes one register's block of the settlement summary into a table that the caller owns and
// appends, so several registers can follow one another in it. It reads righeAliquote, and for the
// receipts the ventilation lists too, as selected just before by the caller. The returned VAT has
// the printed sign and, for receipts, includes the ventilated part. A null table or an unknown
// register gives an empty text and no rows.
QString RegistriIvaItalia::StampaRiepilogoRegistro(Report::TableNode *tabella,
                                                   const QString &registro)
{
    const bool corrispettivi = registro == Corrispettivi();
    const bool acquisti = registro == Acquisti();
    if (!tabella || (!corrispettivi && !acquisti && registro != Vendite()))
        return QString();
    const CArrotonda arrotonda = Arrotonda();
    tabella->SetTestSection(QStringLiteral("liquidazione") + registro + GetTestoPeriodo());
    // Here receipts are inverted along with sales, and purchases alone keep the stored sign.
    auto importo = [acquisti](const TipoRiga &riga, int ncd) {
        const QString testo = riga.CampoDatiGetString(ncd);
        return acquisti ? testo : Inverti(testo);
    };

    // The ventilation totals of the receipts.
    QString ventImponibile;
    // These texts stay empty for sales and purchases; the lines that use them are reached for
    // receipts alone.
    QString ventIva;
    QString daVentilareTesto;
    // Repeats the calculation of StampaVentilazione through the same CalcolaQuota, because the
    // summary needs its totals even though that table is a separate one.
    if (corrispettivi) {
        daVentilareTesto = GetImponibileVentilazione();
        const CDecimal daVentilare = CStringNumero::ConvToDecimal(daVentilareTesto);
        const CDecimal totaleAcquisti = CStringNumero::ConvToDecimal(GetTotaleAcquistiRivendita());
        CDecimal imponibile;
        CDecimal iva;
        for (int i = 0; i < righeAcquistiRivendita.Count(); ++i) {
            const TipoRiga &riga = righeAcquistiRivendita.At(i);
            // Only the subtotals per code enter the sum. Detail rows and the overall total hold
            // the same purchases again and would count them twice.
            if (LivelloTotale(riga) != 2)
                continue;
            const QuotaVentilazione q = CalcolaQuota(riga, daVentilare, totaleAcquisti);
            imponibile += q.imponibile;
            iva += q.iva;
        }
        // Rounding happens once, on the finished sums, not on the amounts of the single codes.
        ventImponibile = imponibile.GetAsQString(arrotonda, false);
        ventIva = iva.GetAsQString(arrotonda, false);
    }

    const QString titolo = corrispettivi ? QStringLiteral("Registro IVA 2 Corrispettivi")
                           : acquisti    ? QStringLiteral("Registro IVA 3 Acquisti")
                                         : QStringLiteral("REGISTRO IVA 1 Vendite");
    CellaParagrafo(tabella->AddRow(), QStringLiteral("titlerowstyle1"), 5, titolo);
    Report::TableRowNode *colonne = tabella->AddRow();
    colonne->AddCell(QStringLiteral("COD.IVA"), QStringLiteral("titlerowstyle2 description"));
    colonne->AddCell(QStringLiteral("IMPONIBILE"), QStringLiteral("titlerowstyle2 amount"));
    colonne->AddCell(QStringLiteral("IMPOSTA"), QStringLiteral("titlerowstyle2 amount"));
    colonne->AddCell(acquisti ? QStringLiteral("IMPOSTA INDETRAIBILE") : QString(),
                     QStringLiteral("titlerowstyle2 amount"));
    colonne->AddCell(QStringLiteral("TOTALE"), QStringLiteral("titlerowstyle2 amount"));

    const QString nomeImponibile = registro + QStringLiteral("CD_MOV_JOURNALVAT_AMOUNT_TAXABLE");
    const QString nomeIva = registro + QStringLiteral("CD_MOV_IVA_IMP_CONTAB");
    const QString nomeIndetraibile = registro + QStringLiteral("CD_MOV_IVA_IMPORTO_NONDED");
    const QString nomeLordo = registro + QStringLiteral("COL_AMOUNTLORDO");
    // The row's four amounts under their register-specific test names. The non-deductible VAT is
    // dropped here for sales and receipts, so the calls can pass it without a test of their own.
    auto importi = [&](Report::TableRowNode *linea,
                       const QString &imponibile,
                       const QString &iva,
                       const QString &indetraibile,
                       const QString &lordo) {
        AggiungiCellaImporto(linea, imponibile)->SetTestNode(nomeImponibile);
        AggiungiCellaImporto(linea, iva)->SetTestNode(nomeIva);
        AggiungiCellaImporto(linea, acquisti ? indetraibile : QString())
            ->SetTestNode(nomeIndetraibile);
        AggiungiCellaImporto(linea, lordo)->SetTestNode(nomeLordo);
    };
    // The ventilated receipts as one line. Its amounts are already positive and are not inverted;
    // the total cell shows the gross receipts that were split. It is called from two places:
    // before the register total, and when the register has no rate rows at all.
    auto rigaVentilazione = [&](const QString &sezione) {
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(sezione);
        linea->AddCell(QStringLiteral("Ventilazione corrispettivi"), QStringLiteral("description"));
        AggiungiCellaImporto(linea, ventImponibile)
            ->SetTestNode(QStringLiteral("VENTILAZIONE CORRISPETTIVI IMPONIBILE"));
        AggiungiCellaImporto(linea, ventIva)
            ->SetTestNode(QStringLiteral("VENTILAZIONE CORRISPETTIVI IMPOSTA"));
        linea->AddCell(QString(), QStringLiteral("amount"));
        AggiungiCellaImporto(linea, daVentilareTesto)
            ->SetTestNode(QStringLiteral("VENTILAZIONE CORRISPETTIVI TOTALE"));
    };

    // Rate totals of the rates above zero.
    for (int i = 0; i < righeAliquote.Count(); ++i) {
        const TipoRiga &riga = righeAliquote.At(i);
        // First pass: one line per rate, from the level 2 subtotals. The subtotal of the zero rate
        // is left out because the next pass lists its codes singly; printing it here as well would
        // show those amounts twice.
        if (LivelloTotale(riga) != 2
            || CStringNumero::ConvToi(riga.CampoDatiGetString(PERCIVAASSOLUTO)) <= 0)
            continue;
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(Indice(i) + registro);
        CellaTesto(linea,
                   riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                   QStringLiteral("description"),
                   QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"));
        importi(linea,
                importo(riga, CD_MOV_JOURNALVAT_AMOUNT_TAXABLE),
                importo(riga, CD_MOV_IVA_IMP_CONTAB),
                riga.CampoDatiGetString(CD_MOV_IVA_IMPORTO_NONDED),
                importo(riga, AMOUNTLORDO));
    }

    // Stays empty when neither a register total nor a ventilation is found. The settlement
    // converts the text to a number afterwards.
    QString risultato;
    // The codes of zero rate one by one, then the register total.
    for (int i = 0; i < righeAliquote.Count(); ++i) {
        const TipoRiga &riga = righeAliquote.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == 0)
            continue;
        const QString sezione = Indice(i) + registro;
        // Codes without VAT can stand for different reasons, so they are listed one by one from
        // the deeper levels, not merged into one zero-rate line. Rows at these levels with another
        // rate fall through to the next test, which skips them, as the first pass has covered
        // their rate.
        if (livello >= 3 && CStringNumero::ConvToi(riga.CampoDatiGetString(PERCIVAASSOLUTO)) == 0) {
            Report::TableRowNode *linea = tabella->AddRow();
            linea->SetTestSection(sezione);
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                       QStringLiteral("description"),
                       registro + QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION IMPOSTA"));
            importi(linea,
                    importo(riga, CD_MOV_JOURNALVAT_AMOUNT_TAXABLE),
                    importo(riga, CD_MOV_IVA_IMP_CONTAB),
                    riga.CampoDatiGetString(CD_MOV_IVA_IMPORTO_NONDED),
                    importo(riga, AMOUNTLORDO));
            continue;
        }
        // Leaves only level 1, the register total.
        if (livello >= 2)
            continue;
        QString imponibile = importo(riga, CD_MOV_JOURNALVAT_AMOUNT_TAXABLE);
        QString iva = importo(riga, CD_MOV_IVA_IMP_CONTAB);
        QString lordo = importo(riga, AMOUNTLORDO);
        // Taken before the ventilation is added to the printed figures, then increased separately
        // for receipts. With 220.00 of VAT in the register and 110.00 from the ventilation, both
        // the returned text and the total line give 330.00.
        risultato = iva;
        if (corrispettivi) {
            risultato = CStringNumero::ImportoAddiziona(risultato, ventIva, arrotonda);
            // The ventilation line comes before the total that includes it. It is written first,
            // and then its taxable amount, VAT and gross amount are added to the register's
            // figures.
            rigaVentilazione(sezione);
            imponibile = CStringNumero::ImportoAddiziona(imponibile, ventImponibile, arrotonda);
            iva = CStringNumero::ImportoAddiziona(iva, ventIva, arrotonda);
            lordo = CStringNumero::ImportoAddiziona(lordo, daVentilareTesto, arrotonda);
        }
        Report::TableRowNode *linea = tabella->AddRow(QStringLiteral("total"));
        linea->SetTestSection(sezione);
        linea->AddCell(QStringLiteral("TOTALI"), QStringLiteral("description"));
        // The non-deductible VAT is passed as stored, since it is printed for purchases alone and
        // these need no inversion.
        importi(linea, imponibile, iva, riga.CampoDatiGetString(CD_MOV_IVA_IMPORTO_NONDED), lordo);
    }

    // Receipts that are all ventilated leave no rate rows, so the loop above met no total row. The
    // ventilation line and a total with the same figures are written here instead, and the VAT of
    // the ventilation alone is the result. StampaLiquidazione lets this case in by testing
    // righeVentilazione as well.
    if (righeAliquote.Count() == 0 && corrispettivi
        && (!ventIva.isEmpty() || !ventImponibile.isEmpty())) {
        rigaVentilazione(QString());
        Report::TableRowNode *linea = tabella->AddRow(QStringLiteral("total"));
        linea->AddCell(QStringLiteral("TOTALI"), QStringLiteral("description"));
        AggiungiCellaImporto(linea, ventImponibile)
            ->SetTestNode(QStringLiteral("RIGA TOTALE VENTILAZIONE CORRISPETTIVI IMPONIBILE"));
        AggiungiCellaImporto(linea, ventIva)
            ->SetTestNode(QStringLiteral("RIGA TOTALE VENTILAZIONE CORRISPETTIVI IMPOSTA"));
        linea->AddCell(QString(), QStringLiteral("amount"));
        AggiungiCellaImporto(linea, daVentilareTesto)
            ->SetTestNode(QStringLiteral("RIGA TOTALE VENTILAZIONE CORRISPETTIVI TOTALE"));
        risultato = ventIva;
    }
    return risultato;
}

// Appends up to two tables: the summary of the registers, then the settlement with its debit and
// credit columns. The VAT of sales, purchases and settlement entries is summed directly from the
// journal, while that of the receipts comes from the summary, which knows the ventilation. With
// annuale set, the period is expected to be the whole year already; the flag changes the title and
// the credit that is carried forward.
bool RegistriIvaItalia::StampaLiquidazione(Report::DocumentNode *documento, bool annuale)
{
    // The flag ties the journal to the last build: a table that build did not make is not read.
    const KDTabDati *giornaleIva = giornaleCalcolato ? giornale.GetTabella() : nullptr;
    if (!datiContribuente || !giornaleIva || !documento || !parametri)
        return false;
    const CArrotonda arrotonda = Arrotonda();
    const QString titolo = GetTitoloRegistro(Liquidazioni(), annuale);
    const QString testoPeriodo = GetTestoPeriodo();

    QString ivaCorrispettiviTesto;
    // A period without rows gets no summary, and the VAT of the receipts then counts as zero. The
    // settlement below is printed all the same, since its lines are due for an empty period too.
    if (ContaRighe(QString()) > 0) {
        Report::TableNode *riepilogo = NuovaTabella(QStringLiteral("tableRegistriLiquidazione"), 5);
        AggiungiRigaTitolo(riepilogo, QStringLiteral("thead-row"), titolo, 5);
        // Each selection replaces righeAliquote, so every register has to be printed before the
        // next one is selected. Collecting the three selections first would print the last
        // register three times.
        SelezionaAliquoteRegistro(Vendite());
        if (righeAliquote.Count() > 0)
            StampaRiepilogoRegistro(riepilogo, Vendite());
        SelezionaRigheCorrispettivi();
        // Receipts are also printed when only ventilated rows exist, without rate totals. Their
        // result is the one kept: the VAT of sales and purchases is summed from the journal below,
        // and using it from here too would count it twice.
        if (righeAliquote.Count() > 0 || righeVentilazione.Count() > 0)
            ivaCorrispettiviTesto = StampaRiepilogoRegistro(riepilogo, Corrispettivi());
        SelezionaAliquoteRegistro(Acquisti());
        if (righeAliquote.Count() > 0)
            StampaRiepilogoRegistro(riepilogo, Acquisti());
        documento->AddChild(riepilogo);
        documento->AddParagraph(QStringLiteral(" "), QString());
    }

    CDecimal ivaVendite;
    CDecimal ivaVenditeDaAcquistiUe;
    CDecimal ivaVenditeDaAcquistiRev;
    CDecimal ivaVenditeUe;
    CDecimal ivaAcquisti;
    CDecimal ivaAcquistiUe;
    CDecimal ivaAcquistiRev;
    CDecimal variazioni;
    CDecimal creditoAnnuale;
    CDecimal creditoRiportato;
    CDecimal creditoCompensato;
    CDecimal acconto;
    const RigaList &righe = giornaleIva->GetRighe();
    std::vector<int> delPeriodo;
    // During a build the index by transaction date supplies just the positions of the period.
    // Outside a build there is no index, and the loop goes through the whole journal.
    if (perData.IsCreato())
        delPeriodo = perData.Posizioni(parametri->periodo, QString());
    const int quante = perData.IsCreato() ? int(delPeriodo.size()) : righe.Count();
    for (int p = 0; p < quante; ++p) {
        const TipoRiga &riga = righe.At(perData.IsCreato() ? delPeriodo[size_t(p)] : p);
        // Needed for the full scan, where rows of other periods come along. For rows from the
        // index it repeats a condition they already meet.
        if (!parametri->periodo.IsNelPeriodo(riga.CampoDatiGetRef(CD_MOV_DATA)))
            continue;
        // The VAT group of the row decides which sum it enters. The prefixes are tested one after
        // the other and at most one sum is chosen, so no row is counted twice.
        const QString &gr = riga.CampoDatiGetRef(GRIVA);
        CDecimal *somma = nullptr;
        // Within these two prefixes, only the exact groups V-IM-EU and V-IM-REV are split off as
        // the sales side of purchases; a longer group that merely starts like them goes to the
        // ordinary sales.
        if (gr.startsWith(QLatin1String("V-IM")) || gr.startsWith(QLatin1String("V-ED"))) {
            if (gr == QLatin1String("V-IM-EU"))
                somma = &ivaVenditeDaAcquistiUe;
            else if (gr == QLatin1String("V-IM-REV"))
                somma = &ivaVenditeDaAcquistiRev;
            else
                somma = &ivaVendite;
        } else if (gr.startsWith(QLatin1String("V-NI-EU"))) {
            // Printed on a line of its own, but not added to the VAT due below.
            somma = &ivaVenditeUe;
        } else if (gr.startsWith(QLatin1String("C-NVE"))) {
            // Receipts reach the settlement through their summary.
        } else if (gr.startsWith(QLatin1String("A-IM"))) {
            // The marker may stand anywhere in the group, unlike the exact comparison for sales. A
            // group with both markers counts as EU, since that test comes first.
            if (Contiene(gr, "-EU"))
                somma = &ivaAcquistiUe;
            else if (Contiene(gr, "-REV"))
                somma = &ivaAcquistiRev;
            else
                somma = &ivaAcquisti;
        } else if (gr.startsWith(QLatin1Char('L'))) {
            // Entries of the settlement itself are told apart by their VAT code, not by their
            // group. A code other than these five is ignored.
            const QString &codice = riga.CampoDatiGetRef(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN);
            if (codice == QLatin1String("L-RI"))
                somma = &variazioni;
            else if (codice == QLatin1String("L-CIA"))
                somma = &creditoAnnuale;
            else if (codice == QLatin1String("L-CI"))
                somma = &creditoRiportato;
            else if (codice == QLatin1String("L-CO"))
                somma = &creditoCompensato;
            else if (codice == QLatin1String("L-AC"))
                somma = &acconto;
        }
        // A null pointer means that the row belongs to no line of the settlement: receipts, other
        // groups and unknown settlement codes end here without effect.
        if (somma)
            *somma += CStringNumero::ConvToDecimal(riga.CampoDatiGetRef(CD_MOV_IVA_IMP_CONTAB));
    }

    // Sales VAT is booked negative.
    ivaVendite = -ivaVendite;
    ivaVenditeUe = -ivaVenditeUe;
    ivaVenditeDaAcquistiUe = -ivaVenditeDaAcquistiUe;
    ivaVenditeDaAcquistiRev = -ivaVenditeDaAcquistiRev;
    const CDecimal ivaCorrispettivi = CStringNumero::ConvToDecimal(ivaCorrispettiviTesto);
    // The three sales sums have had their sign turned, and the receipts' text was positive from
    // the start, so they can be added. Sales of 1000, reverse charge of 200 and receipts of 330
    // give 1530.
    CDecimal esigibile = ivaVendite;
    esigibile += ivaVenditeDaAcquistiUe;
    esigibile += ivaVenditeDaAcquistiRev;
    esigibile += ivaCorrispettivi;
    // VAT on reverse charge and EU purchases stands on both sides: 200 owed above and 200 deducted
    // here cancel out. They no longer do when the prorata below reduces the deduction.
    CDecimal detraibile = ivaAcquisti;
    detraibile += ivaAcquistiUe;
    detraibile += ivaAcquistiRev;
    QString testoProrata;
    const CDecimal zero;
    // A percentage of zero means that no prorata applies and the VAT stays fully deductible, not
    // that nothing can be deducted. With 80%, 500 becomes 400. Only the sum is reduced; the three
    // purchase lines in the first block keep their full amounts.
    if (zero < datiContribuente->liqPercProrata) {
        detraibile *= datiContribuente->liqPercProrata;
        detraibile /= CDecimal(100);
        testoProrata = QStringLiteral("(Prorata: ")
                       + datiContribuente->liqPercProrata.GetAsQString(false)
                       + QStringLiteral("%)");
    }
    // The yearly settlement starts from the annual credit (L-CIA) in place of the credits carried
    // between periods (L-CI), which are discarded here. Adding both would mix the two kinds of
    // carry-over.
    if (annuale)
        creditoRiportato = creditoAnnuale;
    // Variations and credits are positive amounts that reduce the debt. With 1530 due, 400
    // deductible and a carried credit of 100 the result is 1030; a negative result is a credit.
    CDecimal dovuta = esigibile;
    dovuta -= detraibile;
    dovuta -= variazioni;
    dovuta -= creditoRiportato;
    dovuta -= creditoCompensato;
    CDecimal base = dovuta;
    // Interest is computed on what is left after the advance payment, and only if that is still a
    // debt. With 1030 due, an advance of 30 and a rate of 1%, the base is 1000 and the interest
    // 10.
    base -= acconto;
    CDecimal interessi;
    if (zero < datiContribuente->liqPercInteressi && zero < base) {
        interessi = base;
        interessi *= datiContribuente->liqPercInteressi;
        interessi /= CDecimal(100);
    }
    // Starts again from the amount due, not from the base, so the advance is subtracted once: 1030
    // + 10 - 30 = 1010.
    CDecimal daVersare = dovuta;
    daVersare += interessi;
    daVersare -= acconto;

    // Amounts are rounded only when they become text. The settlement's own sums are carried on
    // unrounded, so a printed result can differ in the last digit from a sum of the printed lines.
    auto testo = [&arrotonda](const CDecimal &v) {
        return v.GetAsQString(arrotonda, false);
    };
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableRegistriLiquidazione2"), 3);
    AggiungiRigaTitolo(tabella, QStringLiteral("thead-row"), titolo, 3);
    // The entry points to its amount and does not copy it. The sums are local to this method and
    // final at this point, so the pointers hold for as long as the list is used.
    struct Voce
    {
        const char *etichetta;
        const char *classe;
        const CDecimal *valore;
    };
    const Voce prima[] = {
        {"IVA SU VENDITE", "firstrow", &ivaVendite},
        {"IVA VENDITE (DA ACQUISTI REVERSE CHARGE)", "", &ivaVenditeDaAcquistiRev},
        {"IVA SU VENDITE UE", "", &ivaVenditeUe},
        {"IVA VENDITE (DA ACQUISTI UE)", "", &ivaVenditeDaAcquistiUe},
        {"IVA SU CORRISPETTIVI", "", &ivaCorrispettivi},
        {"IVA DETRAIBILE SU ACQUISTI", "", &ivaAcquisti},
        {"IVA DETRAIBILE SU ACQUISTI REVERSE CHARGE", "", &ivaAcquistiRev},
        {"IVA DETRAIBILE SU ACQUISTI UE", "lastrow", &ivaAcquistiUe},
    };
    // This first block has no debit and credit columns: the amount stands in the middle column and
    // the last cell is blank. The period text is part of the test name, which keeps the lines of
    // several settlements in one document apart.
    for (const Voce &voce : prima) {
        const QString etichetta = QString::fromLatin1(voce.etichetta);
        Report::TableRowNode *linea = tabella->AddRow(QString::fromLatin1(voce.classe));
        linea->AddCell(etichetta, QStringLiteral("descriptionRight"));
        AggiungiCellaImporto(linea, testo(*voce.valore))->SetTestNode(etichetta + testoPeriodo);
        linea->AddCell();
    }
    tabella->AddRow()->AddCell(QStringLiteral(" "), QString(), 3);
    Report::TableRowNode *colonne = tabella->AddRow();
    colonne->AddCell();
    colonne->AddCell(QStringLiteral("DEBITI"), QStringLiteral("amount titlerowstyle1"));
    colonne->AddCell(QStringLiteral("CREDITI"), QStringLiteral("amount titlerowstyle1"));

    // One row of the debit and credit columns.
    auto riga = [&](const QString &etichetta,
                    const CDecimal &debito,
                    const CDecimal &credito,
                    const QString &nomeDebito,
                    const QString &nomeCredito,
                    const QString &classe) {
        // Writes both columns, a zero included, and adds the period text to both test names. Its
        // callers decide the side; no sign is examined here.
        Report::TableRowNode *linea = tabella->AddRow(classe);
        linea->AddCell(etichetta, QStringLiteral("descriptionRight"));
        AggiungiCellaImporto(linea, testo(debito))->SetTestNode(nomeDebito + testoPeriodo);
        AggiungiCellaImporto(linea, testo(credito))->SetTestNode(nomeCredito + testoPeriodo);
    };
    const QString debito = QStringLiteral(" COLONNA DEBITO");
    const QString credito = QStringLiteral(" COLONNA CREDITO");
    // Chooses the column by the sign and prints the amount without it. With primaCredito a
    // positive value is a credit, otherwise a debit, and a negative value goes to the other side:
    // an amount due of -250 appears as a credit of 250. The credit name is passed complete, while
    // the debit suffix is added here.
    auto perSegno = [&](const QString &etichetta,
                        const CDecimal &valore,
                        bool primaCredito,
                        const QString &nome,
                        const QString &nomeCredito,
                        const QString &classe) {
        CDecimal d;
        CDecimal c;
        // Zero takes the second branch, which makes no visible difference, as both columns then
        // hold zero.
        if (zero < valore) {
            (primaCredito ? c : d) = valore;
        } else {
            (primaCredito ? d : c) = -valore;
        }
        riga(etichetta, d, c, nome + debito, nomeCredito, classe);
    };
    const QString esigibileNome = QStringLiteral("IVA ESIGIBILE PER IL PERIODO");
    perSegno(esigibileNome, esigibile, false, esigibileNome, esigibileNome + credito, QString());
    const QString detraeNome = QStringLiteral("IVA CHE SI DETRAE PER IL PERIODO");
    // The prorata note is added to the printed label only. The test names use the bare label and
    // so do not depend on the percentage.
    perSegno(detraeNome + QLatin1Char(' ') + testoProrata,
             detraibile,
             true,
             detraeNome,
             detraeNome + credito,
             QString());
    {
        // The balance before variations and credits. It is placed on the side that prevails: 1530
        // against 400 is a debit of 1130, while equal amounts give zero on both sides.
        const QString nome = QStringLiteral("IVA A DEBITO O A CREDITO PER IL PERIODO");
        CDecimal d;
        CDecimal c;
        if (detraibile < esigibile) {
            d = esigibile;
            d -= detraibile;
        } else {
            c = detraibile;
            c -= esigibile;
        }
        riga(nome, d, c, nome + debito, nome + credito, QString());
    }
    const QString variazioniNome =
        QStringLiteral("VARIAZIONI D'IMPOSTA (COMPENSAZIONI/RIMBORSI TRIMESTRALI)");
    // This credit name is built with its own suffix text and not with the shared one, which is why
    // perSegno takes the finished name.
    perSegno(variazioniNome,
             variazioni,
             true,
             variazioniNome,
             variazioniNome + QStringLiteral("COLONNA CREDITO"),
             QString());
    const QString riportatoNome =
        QStringLiteral("DEBITO O CREDITO RIPORTATO DAL PERIODO PRECEDENTE");
    perSegno(
        riportatoNome, creditoRiportato, true, riportatoNome, riportatoNome + credito, QString());
    const QString compensatoNome =
        QStringLiteral("CREDITO IVA COMPENSABILE DETRATTO NELLA LIQUIDAZ. PERIODICA");
    perSegno(compensatoNome,
             creditoCompensato,
             true,
             compensatoNome,
             compensatoNome + credito,
             QString());
    const QString dovutaNome = QStringLiteral("IVA DOVUTA O A CREDITO PER IL PERIODO");
    // This line does not yet include the advance and the interest, which follow as lines of their
    // own before the final amount.
    perSegno(dovutaNome, dovuta, false, dovutaNome, dovutaNome + credito, QString());
    const QString accontoNome = QStringLiteral("ACCONTO VERSATO");
    perSegno(accontoNome, acconto, true, accontoNome, accontoNome + credito, QString());
    const QString interessiNome = QStringLiteral("INTERESSI DOVUTI PER LIQUIDAZIONI TRIMESTRALI");
    // Goes straight to the debit column: interest arises from a positive base and a positive rate,
    // so it is not negative.
    riga(interessiNome,
         interessi,
         CDecimal(),
         interessiNome + debito,
         interessiNome + credito,
         QString());
    const QString versareNome = QStringLiteral("IMPORTO DA VERSARE O CREDITO DA RIPORTARE");
    // The closing line: a positive amount is to be paid, a negative one is shown as the credit to
    // carry forward.
    perSegno(
        versareNome, daVersare, false, versareNome, versareNome + credito, QStringLiteral("total"));
    documento->AddChild(tabella);
    return true;
}

void RegistriIvaItalia::StampaTotaliAliquote(Report::DocumentNode *documento,
                                             const QString &registro)
{
    StampaTotali(documento, registro, false);
}

void RegistriIvaItalia::StampaTotaliCodici(Report::DocumentNode *documento, const QString &registro)
{
    StampaTotali(documento, registro, true);
}

// Common body of the two totals tables. It prints the rate or code list left by the last
// selection, and registro only sets the texts, the sign and the extra purchases column. The caller
// must therefore have selected that same register before. An empty list appends nothing.
void RegistriIvaItalia::StampaTotali(Report::DocumentNode *documento,
                                     const QString &registro,
                                     bool perCodice)
{
    const RigaList &righe = perCodice ? righeCodici : righeAliquote;
    if (!documento || righe.Count() == 0)
        return;
    const bool acquisti = registro == Acquisti();
    // Descriptive columns, then taxable, VAT and for purchases the
    // non-deductible VAT.
    const int descrittive = perCodice ? 3 : 1;
    // Per code this gives five columns, per rate three, and one more for purchases. The title
    // spans this number, and the captions and lines below must add up to it.
    const int colonne = descrittive + (acquisti ? 3 : 2);
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableRegistriTotali"), colonne);
    tabella->SetTestSection((perCodice ? QStringLiteral("tableRegistriTotaliCodiciIva")
                                       : QStringLiteral("tableRegistriTotaliAliquoteIva"))
                            + registro);
    const QString testoPeriodo = GetTestoPeriodo();
    AggiungiRigaTitolo(tabella,
                       perCodice ? QStringLiteral("thead-firstrow") : QStringLiteral("thead-row"),
                       (perCodice ? QStringLiteral("TOTALI DI PERIODO PER CODICI - Registro ")
                                  : QStringLiteral("TOTALI DI PERIODO PER ALIQUOTA - Registro "))
                           + registro + testoPeriodo,
                       colonne);
    Report::TableRowNode *testa =
        tabella->AddRow(perCodice ? QStringLiteral("thead-row") : QString());
    // The captions common to all registers; the one for the non-deductible VAT follows separately,
    // as the last column, for purchases.
    const QStringList didascalie =
        perCodice ? QStringList{"CODICE IVA", "DESCRIZIONE", "ALIQUOTA", "IMPONIBILE", "IMPOSTA"}
                  : QStringList{"DESCRIZIONE", "IMPONIBILE", "IMPOSTA"};
    for (const QString &didascalia : didascalie)
        testa->AddCell(didascalia, QStringLiteral("thead-row"));
    if (acquisti)
        testa->AddCell(QStringLiteral("IMPOSTA INDETRAIBILE"), QStringLiteral("thead-row"));
    // The rate totals of the one, the code totals of the other.
    const int livelloVoce = 2;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const int livello = LivelloTotale(riga);
        // Skips single rows and the subtotals below the printed level. In the list per rate, for
        // example, the codes within a rate lie deeper than level 2 and would repeat the amounts of
        // their rate.
        if (livello == 0 || livello > livelloVoce)
            continue;
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(Indice(i) + testoPeriodo);
        if (livello == livelloVoce) {
            if (perCodice)
                CellaTesto(linea,
                           riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN),
                           QStringLiteral("description"),
                           QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN"));
            CellaTesto(linea,
                       riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                       QStringLiteral("description"),
                       QStringLiteral("CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION"));
            if (perCodice)
                CellaTesto(linea,
                           riga.CampoDatiGetString(PERCIVAASSOLUTO),
                           QStringLiteral("number"),
                           QStringLiteral("COL_PERCIVAASSOLUTO"));
        } else {
            // What remains is level 1, the register total. It has blank cells in place of the
            // descriptive columns, three per code or one per rate, so that its amounts stay
            // aligned.
            linea->AddClasses(QStringLiteral("total"));
            for (int c = 0; c < descrittive; ++c)
                linea->AddCell(QString(), QStringLiteral("description"));
        }
        const QString imponibile = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_AMOUNT_TAXABLE);
        const QString iva = riga.CampoDatiGetString(CD_MOV_IVA_IMP_CONTAB);
        // The same sign rule as in the registers: purchases as stored, the others inverted.
        AggiungiCellaImporto(linea, acquisti ? imponibile : Inverti(imponibile))
            ->SetTestNode(QStringLiteral("CD_MOV_JOURNALVAT_AMOUNT_TAXABLE"));
        AggiungiCellaImporto(linea, acquisti ? iva : Inverti(iva))
            ->SetTestNode(QStringLiteral("CD_MOV_IVA_IMP_CONTAB"));
        if (acquisti)
            AggiungiCellaImporto(linea, riga.CampoDatiGetString(CD_MOV_IVA_IMPORTO_NONDED))
                ->SetTestNode(QStringLiteral("CD_MOV_IVA_IMPORTO_NONDED"));
    }
    documento->AddChild(tabella);
}

// Prints the user's text for a register as separate paragraphs. Nothing is appended, not even the
// spacer, when the register has no entry or when either half of its pair is empty; only the first
// half is printed.
void RegistriIvaItalia::StampaTestoUtente(Report::DocumentNode *documento, const QString &registro)
{
    if (!documento || !parametri)
        return;
    const auto trovato = parametri->testiUtente.constFind(registro);
    if (trovato == parametri->testiUtente.constEnd() || trovato->first.isEmpty()
        || trovato->second.isEmpty())
        return;
    documento->AddParagraph(QStringLiteral(" "), QString());
    // An empty line in the text is kept as a paragraph with a single space, so the spacing the
    // user typed survives: a text of "A", an empty line and "B" gives three paragraphs.
    for (const QString &parte : trovato->first.split(QLatin1Char('\n'))) {
        Report::ParagraphNode *paragrafo = documento->AddParagraph(
            parte.isEmpty() ? QStringLiteral(" ") : parte, QStringLiteral("userText"));
        paragrafo->SetTestNode(QStringLiteral("userDefinedText"));
    }
}
