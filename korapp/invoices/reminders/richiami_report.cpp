/*
 * Builds the printed reminder document: page header and footer, a summary table and one letter for
 * each customer, from a table of invoices grouped by account. Costruisci picks the table, sets the
 * styles and runs the parts in order; the row's total level tells each part whether it has a
 * customer heading, an invoice or a total. Valuta works out the reminder level of an invoice, and
 * Livello keeps it in m_livelli. While the letters are written, reminders that are newly due are
 * collected in m_registrazioni, and they enter the accounting only when
 * AggiungiRegistrazioniRichiami is called afterwards.
 */
#include "korapp/invoices/reminders/richiami_report.h"

#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/registrazionirichiami.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/richiami_stile.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <algorithm>

namespace {

using S = JournalBaseSelection;

constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kTipoDocumento = 1030;
constexpr int kFattura = 1031;
// These three columns drive Valuta: the days overdue, the level of the last reminder and the date
// of that reminder.
constexpr int kGiorniScaduti = 2052;
constexpr int kUltimoRichiamo = 2053;
constexpr int kDataUltimoRichiamo = 2054;

// Address columns of the Accounts table.
constexpr int kPrefisso = 1100;
constexpr int kNome = 1101;
constexpr int kOrganizzazione = 1102;
constexpr int kVia = 1104;
constexpr int kIndirizzoExtra = 1105;
constexpr int kCap = 1107;
constexpr int kLocalita = 1108;
constexpr int kNazione = 1110;

// One point is 1/72 inch, that is 25.4 / 72 mm, so 36 points make 12.7 mm.
constexpr double kPuntiInMm = 0.35277777777777775;

// Key of m_livelli: the account followed by the invoice number. Rows that agree in both share one
// stored level.
QString Chiave(const TipoRiga &riga)
{
    return riga.CampoDatiGetString(S::JAccount) + riga.CampoDatiGetString(kFattura);
}

QString Data(const TipoRiga &riga)
{
    return CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetString(kData));
}

QString Numero(int i)
{
    return QString::number(i);
}

// Adds a cell one column wide and names its test node when a name is given.
Report::TableCellNode *
Cella(Report::TableRowNode *riga, const QString &testo, const QString &classi, const QString &test)
{
    Report::TableCellNode *cella = riga->AddCell(testo, classi, 1);
    if (!test.isEmpty())
        cella->SetTestNode(test);
    return cella;
}

} // namespace

Richiami_Report::Richiami_Report(ContBase *applicazione,
                                 ClientiFornitori_Parametri *clienti,
                                 Richiami_Parametri *parametri)
    : m_applicazione(applicazione)
    , m_parametri(parametri)
    , m_clienti(clienti)
    , m_dati(applicazione, clienti)
{}

// True only when there is an application, so code that runs under this condition may use
// m_applicazione without another check.
bool Richiami_Report::MultiDivisa() const
{
    return m_applicazione && m_applicazione->IsContDoppia()
           && m_applicazione->GetDatiBaseConta().conMultiDivisa;
}

// Messages and collected transactions are cleared before any check, so a second run does not
// double the transactions and a refused run leaves none behind. The result is false when an
// argument or setting is missing, when there is no table, or when messages were recorded. The
// minimum margins are in points.
bool Richiami_Report::Costruisci(Report::DocumentNode *documento,
                                 Report::CssStyleSheet *stili,
                                 const QMarginsF &minimi)
{
    m_messaggi.clear();
    m_registrazioni.ClearRighe();
    if (!documento || !stili || !m_parametri || !m_clienti)
        return false;
    // The statement option takes the table with the invoice details; otherwise the open invoices
    // are used, limited to the overdue ones if so set. Both are read by the same row levels below.
    const KDTabDati *tabella =
        m_clienti->stampaEstratto
            ? m_dati.TabellaDettaglioFatture()
            : m_dati.TabellaFattureAperte(true, m_clienti->soloFattureScadute);
    if (!tabella)
        return false;

    // A copy is adjusted, so the stored settings keep the margins the user chose. Under this
    // option each side is raised to its minimum: a left margin of 5 mm with a minimum of 18 points
    // becomes 6.35 mm.
    MarginiPagina margini = m_parametri->ccMargini;
    if (margini.IsOpzione11()) {
        const QMarginsF mm = margini.GetMargini();
        margini.SetMargini(QMarginsF(std::max(mm.left(), minimi.left() * kPuntiInMm),
                                     std::max(mm.top(), minimi.top() * kPuntiInMm),
                                     std::max(mm.right(), minimi.right() * kPuntiInMm),
                                     std::max(mm.bottom(), minimi.bottom() * kPuntiInMm)));
    }
    Richiami_Stile stile;
    stile.buildPageStyle(stili, margini);
    stile.buildStyleSheet(stili);

    // Fixed levels are an input of the run and must survive it. Otherwise the map is emptied, and
    // Livello fills it again from the rows.
    if (!m_livelliFissi)
        m_livelli.clear();
    if (m_parametri->stampaIntestazionePagina)
        CreaIntestazionePagina(documento);
    CreaPiePagina(documento);
    if (m_parametri->stampaTabellaRiepilogo)
        CreaRiepilogo(documento, tabella);
    CreaLettere(documento, tabella);
    return m_messaggi.isEmpty();
}

void Richiami_Report::CreaIntestazionePagina(Report::DocumentNode *documento)
{
    // Without a document there is no address to print, and the page header is left out.
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    if (!cartella)
        return;
    const ParametriCartella &p = cartella->GetParametri();
    auto *tabella = new Report::TableNode(QStringLiteral("header"));
    tabella->AddColumnNode();
    tabella->AddColumnNode();
    Report::TableRowNode *riga = tabella->AddRow();
    // Both cells are created empty and receive their paragraphs further down. The left one holds
    // the sender's name and address, the right one the contact data.
    Report::TableCellNode *sinistra =
        Cella(riga, QString(), QStringLiteral("header_left"), QStringLiteral("header_left"));
    Report::TableCellNode *destra =
        Cella(riga, QString(), QStringLiteral("header_right"), QStringLiteral("header_right"));

    Report::ParagraphNode *nome = sinistra->AddParagraph();
    nome->AddClasses(QStringLiteral("header1"));
    nome->AddText(p.csAddressName.trimmed(), QStringLiteral("header1"));
    // The blank belongs to the family name, so a first name alone has no trailing blank.
    if (!p.csAddressFamilyName.trimmed().isEmpty()) {
        nome->AddText(QStringLiteral(" "), QStringLiteral("header1"));
        nome->AddText(p.csAddressFamilyName.trimmed(), QStringLiteral("header1"));
    }
    sinistra->AddParagraph(p.csAddressCompany.trimmed(), QStringLiteral("header1"));
    sinistra->AddParagraph(p.csAddressStreet1.trimmed(), QStringLiteral("header2"));
    sinistra->AddParagraph(p.csAddressStreet2.trimmed(), QStringLiteral("header2"));
    // "6900" and "Lugano" give "6900 Lugano"; without a postal code the city stands alone with no
    // leading blank.
    QString localita = p.csAddressZip.trimmed();
    if (!localita.isEmpty())
        localita += QLatin1Char(' ');
    localita += p.csAddressCity.trimmed();
    sinistra->AddParagraph(localita, QStringLiteral("header2"));
    // An empty phone, fax or e-mail still adds its paragraph, so the other lines keep their
    // places.
    for (const QString *testo : {&p.csAddressPhone, &p.csAddressFax, &p.csAddressEmail})
        destra->AddParagraph(testo->trimmed(), QStringLiteral("header3"));
    documento->AddToHeader(tabella);
}

void Richiami_Report::CreaPiePagina(Report::DocumentNode *documento)
{
    // The empty paragraph comes before the date and carries only its style class.
    documento->AddToFooter(new Report::ParagraphNode(QString(), QStringLiteral("leftbox")));
    documento->AddToFooter(new Report::ParagraphNode(
        CStringNumero::ConvSNumToDateLongYear(CDate::Oggi()), QStringLiteral("printdate")));
}

// Turns each table row into a summary row by its total level: -1 with a description is a customer
// heading, or the grand total when it is the last row; 1 is a customer's total; 2 is an invoice.
// Rows of other kinds print nothing.
void Richiami_Report::CreaRiepilogo(Report::DocumentNode *documento, const KDTabDati *tabella)
{
    if (!tabella)
        return;
    const bool multi = MultiDivisa();
    // The cell spans of every row kind below have to add up to this number. A new column therefore
    // means changing the header, the spans and the invoice cells together.
    const int colonne = multi ? 6 : 4;
    documento->AddParagraph(QStringLiteral("Riepilogo stampa richiami"), QStringLiteral("title2"));
    Report::TableNode *t = documento->AddTable();
    for (int c = 0; c < colonne; ++c)
        t->AddColumnNode();
    Report::TableRowNode *testa = t->AddHeaderRow();
    testa->SetTestNode(QStringLiteral("summary_table"));
    testa->AddCell(QStringLiteral("Data"), QStringLiteral("date"), 1);
    testa->AddCell(QStringLiteral("N. fat."), QStringLiteral("amount"), 1);
    testa->AddCell(QStringLiteral("Saldo fat."), QStringLiteral("amount"), 1);
    if (multi) {
        testa->AddCell(QStringLiteral("Divisa"), QStringLiteral("description"), 1);
        testa->AddCell(QStringLiteral("Saldo fat. in ")
                           + m_applicazione->GetDatiBaseConta().divisaBase,
                       QStringLiteral("amount"),
                       1);
    }
    testa->AddCell(QStringLiteral("Stato"), QStringLiteral("description"), 1);

    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const int livello = ClientiFornitoriDati::LivelloTotale(r);
        const QString &descrizione = r.CampoDatiGetRef(kDescrizione);
        // The grand total has the same level as a customer heading, so only its position at the
        // end tells them apart.
        const bool ultima = i == righe.Count() - 1;
        const QString n = Numero(i);
        if (livello == -1 && !descrizione.isEmpty() && !ultima) {
            Report::TableRowNode *riga = t->AddRow();
            riga->AddCell(r.CampoDatiGetString(S::JAccount) + QLatin1Char(' ') + descrizione,
                          QStringLiteral("description group"),
                          colonne)
                ->SetTestNode(QStringLiteral("customer row ") + n);
        } else if (livello == -1 && !descrizione.isEmpty()) {
            Report::TableRowNode *riga = t->AddRow(QStringLiteral("total"));
            // The description covers all columns up to the base currency balance: 4 + 1 + 1 = 6
            // with several currencies, 2 + 1 + 1 = 4 without.
            riga->AddCell(descrizione, QStringLiteral("description"), multi ? 4 : 2)
                ->SetTestNode(QStringLiteral("description"));
            Report::TableCellNode *c = CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalance));
            c->SetTestNode(QStringLiteral("total row ") + n
                           + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE"));
            c->AddClasses(QStringLiteral("total"));
            riga->AddCell(QString(), QString(), 1);
        } else if (livello == 1) {
            Report::TableRowNode *riga = t->AddRow(QStringLiteral("partial_total"));
            // The empty cell stands under date and invoice number. Balance and currency of the
            // account follow only with several currencies, then the base currency balance and an
            // empty status cell.
            riga->AddCell(QString(), QString(), 2);
            const QString prefisso = QStringLiteral("partial_total row ") + n;
            if (multi) {
                Report::TableCellNode *c =
                    CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalanceAccountCurrency));
                c->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE_CURRENCY"));
                c->AddClasses(QStringLiteral("partial_total"));
                Cella(riga,
                      r.CampoDatiGetString(S::JAccountCurrency),
                      QStringLiteral("description"),
                      prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_ACCOUNT_CURRENCY"));
            }
            Report::TableCellNode *c = CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalance));
            c->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE"));
            c->AddClasses(QStringLiteral("partial_total"));
            riga->AddCell(QString(), QString(), 1);
        } else if (livello == 2) {
            Report::TableRowNode *riga = t->AddRow();
            const QString prefisso = QStringLiteral("detail row ") + n;
            Cella(riga, Data(r), QStringLiteral("date"), prefisso + QStringLiteral(" CD_MOV_DATA"));
            Cella(riga,
                  r.CampoDatiGetString(kFattura),
                  QStringLiteral("amount"),
                  prefisso + QStringLiteral(" CD_MOV_DOC_INVOICE"));
            if (multi) {
                CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalanceAccountCurrency))
                    ->SetTestNode(prefisso
                                  + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE_CURRENCY"));
                Cella(riga,
                      r.CampoDatiGetString(S::JAccountCurrency),
                      QStringLiteral("description"),
                      prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_ACCOUNT_CURRENCY"));
            }
            CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalance))
                ->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE"));
            // Livello also stores the level in m_livelli. The letters ask for it again and get the
            // same value, because the row has not changed.
            Cella(riga,
                  TestoStato(Livello(r), r.CampoDatiGetString(S::JInvoiceStatus)),
                  QStringLiteral("description"),
                  prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_INVOICE_STATUS"));
        }
    }
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    // The paragraph is added in either case; without a document its text is empty.
    documento->AddParagraph(cartella ? TipoFile::GetFilePath(cartella->GetNomeFile()) : QString(),
                            QStringLiteral("title3"));
}

// Writes the letters in one pass over the rows. A customer heading opens a letter and creates its
// address section, date, title section and table in page order; the invoices fill the table; the
// customer's total fills the two sections left empty. They have to wait because the title depends
// on the highest level among the invoices.
void Richiami_Report::CreaLettere(Report::DocumentNode *documento, const KDTabDati *tabella)
{
    if (!m_applicazione || !tabella)
        return;
    const bool multi = MultiDivisa();
    Report::SectionNode *indirizzo = nullptr;
    Report::SectionNode *titolo = nullptr;
    Report::TableNode *dettagli = nullptr;
    int massimo = 0;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const int livello = ClientiFornitoriDati::LivelloTotale(r);
        const QString n = Numero(i);
        if (livello == -1) {
            // Skips blank separator rows and the grand total in the last row, which would
            // otherwise open a letter of its own.
            if (r.CampoDatiGetRef(kDescrizione).isEmpty() || i == righe.Count() - 1)
                continue;
            documento->AddPageBreak();
            indirizzo = documento->AddSection(QStringLiteral("address"));
            indirizzo->SetTestNode(QStringLiteral("reminder_address row ") + n);
            CreaData(documento);
            // Left empty here to hold its place above the table; CreaTitoloTesto fills it at the
            // total row.
            titolo = documento->AddSection();
            dettagli = documento->AddTable(QStringLiteral("details"));
            QStringList testi{QStringLiteral("No fatt."),
                              QStringLiteral("Data"),
                              QStringLiteral("Importo"),
                              QStringLiteral("Pagamenti"),
                              QStringLiteral("Saldo")};
            QStringList classi{QStringLiteral("description"),
                               QStringLiteral("description"),
                               QStringLiteral("amount"),
                               QStringLiteral("amount"),
                               QStringLiteral("amount")};
            // The currency goes in before the status, the same order in which CreaImportiRiga and
            // the status cell fill the rows. The table has 6 columns, or 7 with several
            // currencies.
            if (multi) {
                testi << QStringLiteral("Divisa");
                classi << QStringLiteral("description");
            }
            testi << QStringLiteral("Situazione");
            classi << QStringLiteral("description");
            Report::TableRowNode *testa = dettagli->AddHeaderRow();
            for (int c = 0; c < testi.size(); ++c) {
                dettagli->AddColumnNode();
                testa->AddCell(testi.at(c), classi.at(c), 1);
            }
            massimo = 0;
            continue;
        }
        // Rows before the first account header have no letter to go to.
        if (!dettagli)
            continue;
        const QString dare = r.CampoDatiGetString(S::JDebitAmountAccountCurrency);
        const QString avere = r.CampoDatiGetString(S::JCreditAmountAccountCurrency);
        const QString saldo = r.CampoDatiGetString(S::JBalanceAccountCurrency);
        if (livello == 2) {
            // An invoice row with no amounts at all is left out of the letter, and it neither
            // raises the level nor prepares a transaction.
            if (dare.isEmpty() && avere.isEmpty() && saldo.isEmpty())
                continue;
            Report::TableRowNode *riga = dettagli->AddRow();
            const QString prefisso = QStringLiteral("row ") + n;
            Cella(riga,
                  r.CampoDatiGetString(kFattura),
                  QStringLiteral("description"),
                  prefisso + QStringLiteral(" CD_MOV_DOC_INVOICE"));
            Cella(riga,
                  Data(r),
                  QStringLiteral("description"),
                  prefisso + QStringLiteral(" CD_MOV_DATA"));
            CreaImportiRiga(riga, r, prefisso, multi);
            const int livelloFattura = Livello(r);
            // The letter speaks at the highest level of its invoices: levels 1, 3 and 0 give the
            // texts of the third reminder.
            massimo = std::max(massimo, livelloFattura);
            if (livelloFattura > 0)
                PreparaRegistrazioneRichiamo(r, livelloFattura);
            Cella(riga,
                  TestoStato(livelloFattura, r.CampoDatiGetString(S::JInvoiceStatus)),
                  QStringLiteral("description"),
                  prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_INVOICE_STATUS"));
        } else if (livello == 1) {
            Report::TableRowNode *riga = dettagli->AddRow(QStringLiteral("total"));
            // Spans invoice number and date, so the totals stand under the amount columns.
            riga->AddCell(QString(), QString(), 2);
            const QString prefisso = QStringLiteral("TOTAL ROW ") + n;
            CreaImportiRiga(riga, r, prefisso, multi);
            riga->AddCell(QString(), QString(), 1);
            const QString conto = r.CampoDatiGetString(S::JAccount);
            // The section pointers were set together with the table, so past the check on dettagli
            // they belong to the current customer's letter.
            CreaIndirizzo(indirizzo, conto);
            CreaTitoloTesto(titolo, conto, massimo);
            massimo = 0;
            // Appended to the document itself, and so it follows the table. This relies on the
            // total being the last row of the customer's group.
            documento->AddParagraph(m_parametri->ccTesti.GetValore(Richiami_Parametri::TestoSaluti),
                                    QString());
        }
    }
}

// Adds debit, credit and balance in the account's currency, plus the currency code with several
// currencies. Invoice and total rows both use it, which keeps their columns aligned.
void Richiami_Report::CreaImportiRiga(Report::TableRowNode *riga,
                                      const TipoRiga &r,
                                      const QString &prefisso,
                                      bool multi)
{
    CreaCellaImporto(riga, r.CampoDatiGetString(S::JDebitAmountAccountCurrency))
        ->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_AMOUNT_DEBIT_CURRENCY"));
    CreaCellaImporto(riga, r.CampoDatiGetString(S::JCreditAmountAccountCurrency))
        ->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_AMOUNT_CREDIT_CURRENCY"));
    CreaCellaImporto(riga, r.CampoDatiGetString(S::JBalanceAccountCurrency))
        ->SetTestNode(prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_BALANCE_CURRENCY"));
    if (multi)
        Cella(riga,
              r.CampoDatiGetString(S::JAccountCurrency),
              QStringLiteral("description"),
              prefisso + QStringLiteral(" CD_MOV_JOURNALCALC_ACCOUNT_CURRENCY"));
}

// Writes the customer's postal address from the account's row. If the account or its row is not
// found, the section stays empty and the letter is still printed.
void Richiami_Report::CreaIndirizzo(Report::BaseNode *sezione, const QString &conto)
{
    if (!sezione || !m_applicazione || !m_applicazione->GetCartella())
        return;
    int idTabella = -1;
    int indice = -1;
    // On success, idTabella and indice tell which table and which row hold the account.
    if (!m_applicazione->TrovaConto(conto, idTabella, indice))
        return;
    const KDTabDati *tabella = m_applicazione->GetCartella()->GetDataUnit(idTabella);
    TipoRiga riga;
    if (!tabella || !tabella->GetRiga(indice, riga))
        return;
    // Empty fields add no paragraph, so the address has no gaps.
    const auto scrivi = [&](int ncd, const QString &classi) {
        const QString testo = riga.CampoDatiGetString(ncd);
        if (!testo.isEmpty())
            sezione->AddParagraph(testo, classi);
    };
    scrivi(kPrefisso, QString());
    scrivi(kNome, QStringLiteral("name"));
    scrivi(kOrganizzazione, QString());
    scrivi(kVia, QString());
    scrivi(kIndirizzoExtra, QString());
    // "CH", "6900" and "Lugano" give "CH-6900 Lugano"; without a country the line begins with the
    // postal code.
    QString localita = riga.CampoDatiGetString(kNazione);
    if (!localita.isEmpty())
        localita += QLatin1Char('-');
    localita += riga.CampoDatiGetString(kCap);
    if (!localita.isEmpty())
        localita += QLatin1Char(' ');
    localita += riga.CampoDatiGetString(kLocalita);
    if (!localita.trimmed().isEmpty())
        sezione->AddParagraph(localita, QString());
}

// Place and date of the letter, such as "6900 Lugano, " followed by today's date. If postal code
// and city are both empty, the date stands alone without the comma.
void Richiami_Report::CreaData(Report::DocumentNode *documento)
{
    KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    if (!cartella)
        return;
    const ParametriCartella &p = cartella->GetParametri();
    QString testo = p.csAddressZip;
    if (!testo.isEmpty())
        testo += QLatin1Char(' ');
    testo += p.csAddressCity;
    if (!testo.isEmpty())
        testo += QStringLiteral(", ");
    testo += CStringNumero::ConvSNumToDateLongYear(CDate::Oggi());
    documento->AddParagraph(testo, QStringLiteral("date"));
}

void Richiami_Report::CreaTitoloTesto(Report::BaseNode *sezione, const QString &, int livello)
{
    if (!sezione)
        return;
    // Levels 0 and 1 both take the first pair of texts, and levels above 2 take the third.
    int titolo = Richiami_Parametri::TestoTitolo1;
    if (livello == 2)
        titolo = Richiami_Parametri::TestoTitolo2;
    else if (livello > 2)
        titolo = Richiami_Parametri::TestoTitolo3;
    sezione->AddParagraph(m_parametri->ccTesti.GetValore(titolo), QStringLiteral("title"));
    // Each body is numbered right after its title: level 2 uses text 3 as title and text 4 as
    // body. Renumbering the texts must keep these pairs.
    sezione->AddParagraph(m_parametri->ccTesti.GetValore(titolo + 1), QString());
}

Report::TableCellNode *Richiami_Report::CreaCellaImporto(Report::TableRowNode *riga,
                                                         const QString &importo)
{
    // The text for an empty amount comes from the settings, so the user can change "0.00" to
    // something else or to nothing.
    return CellaImporto(
        riga, importo, m_parametri->ccTesti.GetValore(Richiami_Parametri::TestoImportoZero));
}

Report::TableCellNode *Richiami_Report::CellaImporto(Report::TableRowNode *riga,
                                                     const QString &importo,
                                                     const QString &testoZero)
{
    // Only an empty amount gets the zero text and its style; any other goes through the local
    // number format.
    if (importo.isEmpty())
        return riga->AddCell(testoZero, QStringLiteral("amount zero"), 1);
    QString classi = QStringLiteral("amount");
    if (CStringNumero::ImportoGetSign(importo) < 0)
        classi += QStringLiteral(" negative");
    return riga->AddCell(CStringNumero::ConvSNumToLocal(importo), classi, 1);
}

// Joins reminder level and invoice status: level 2 with "paidInvoice" gives "2. Richiamo Pagato",
// level 0 with "openBalance" gives "Apertura". A status not listed here is shown as it is.
QString Richiami_Report::TestoStato(int livello, const QString &stato)
{
    QString testo;
    if (livello > 0)
        testo = QString::number(livello) + QStringLiteral(". Richiamo ");
    if (stato.isEmpty())
        return testo;
    if (stato == QLatin1String("openBalance"))
        testo += QStringLiteral("Apertura");
    else if (stato == QLatin1String("exchangeRate"))
        testo += QStringLiteral("Diff. cambio");
    else if (stato == QLatin1String("paidInvoice") || stato == QLatin1String("paidOpening"))
        testo += QStringLiteral("Pagato");
    else
        testo += stato;
    return testo;
}

// Returns the reminder level of an invoice and, through dovuto, whether a new reminder is due now.
// The two differ: an invoice that is settled or not overdue returns its last level with dovuto
// false. The pointer may be null when only the level is wanted.
int Richiami_Report::Valuta(const TipoRiga &riga, bool *dovuto) const
{
    if (dovuto)
        *dovuto = false;
    const int ultimo = CStringNumero::ConvToi(riga.CampoDatiGetString(kUltimoRichiamo));
    if (riga.CampoDatiGetRef(S::JInvoiceStatus) == QLatin1String("openBalance"))
        return 0;
    // With no balance owed or no days overdue the level does not rise; the last reminder sent is
    // still reported.
    if (riga.CampoDatiGetDecimal(S::JBalanceAccountCurrency) <= CDecimal()
        || CStringNumero::ConvToi(riga.CampoDatiGetString(kGiorniScaduti)) <= 0)
        return ultimo;
    // Level 3 is the highest: after a third reminder the next one is again a third.
    const int prossimo = std::min(ultimo + 1, 3);
    QString scadenza = riga.CampoDatiGetString(kDataUltimoRichiamo);
    // With no date for a last reminder there is no term to wait for, so the next level is due at
    // once.
    if (scadenza.isEmpty()) {
        if (dovuto)
            *dovuto = true;
        return prossimo;
    }
    // The waiting time depends on the last level: the second term after a first reminder, the
    // third term after any later one. Without customer settings, or with last level 0, the date is
    // used as it stands.
    if (m_clienti && ultimo == 1)
        scadenza = CDate::AggiungiGiorni(scadenza, m_clienti->csSecondoTermineRichiamoInGiorni);
    else if (m_clienti && ultimo >= 2)
        scadenza = CDate::AggiungiGiorni(scadenza, m_clienti->csTerzoTermineRichiamoInGiorni);
    // A valid reference date of the journal takes the place of today, so the levels are those of
    // that day.
    const QString riferimento = m_dati.GetGiornale().GetDataRiferimento();
    const QString oggi = !riferimento.isEmpty() && CDate::ToQDate(riferimento).isValid()
                             ? riferimento
                             : CDate::Oggi();
    const QDate da = CDate::ToQDate(scadenza);
    const QDate a = CDate::ToQDate(oggi);
    // The term must have passed, not just been reached. A first reminder on 20250301 with a term
    // of 10 days gives 20250311: on that day the difference is 0 and nothing is due, and on
    // 20250312 the second reminder is.
    if (da.isValid() && a.isValid() && da.daysTo(a) > 0) {
        if (dovuto)
            *dovuto = true;
        return prossimo;
    }
    // Still within the term, or a date that cannot be read: the invoice counts as level 0 and not
    // as its last level.
    return 0;
}

int Richiami_Report::LivelloRichiamo(const TipoRiga &riga) const
{
    return Valuta(riga, nullptr);
}

// With fixed levels the map alone decides, and an invoice missing from it has level 0. Otherwise
// the level is worked out from the row and stored for later use.
int Richiami_Report::Livello(const TipoRiga &riga)
{
    if (m_livelliFissi)
        return m_livelli.value(Chiave(riga), 0);
    const int livello = LivelloRichiamo(riga);
    m_livelli.insert(Chiave(riga), livello);
    return livello;
}

void Richiami_Report::PreparaRegistrazioneRichiamo(const TipoRiga &riga, int livello)
{
    // Fixed levels create no transactions, and neither does a document outside double entry, where
    // Accoda would refuse the rows.
    if (livello <= 0 || !m_applicazione || !m_applicazione->IsContDoppia() || m_livelliFissi)
        return;
    // A level above 0 is not enough, since Valuta also returns the last level of an invoice that
    // needs no new reminder. Without this check a reminder already recorded would be recorded
    // again.
    bool dovuto = false;
    Valuta(riga, &dovuto);
    if (!dovuto)
        return;
    TipoRiga nuova;
    nuova.CampoDatiSetString(kData, registrazionirichiami::DataRegistrazione(m_applicazione));
    nuova.CampoDatiSetString(kFattura, riga.CampoDatiGetString(kFattura));
    nuova.CampoDatiSetString(kDescrizione, QString::number(livello) + QStringLiteral(". Richiamo"));
    // The level follows the code after a point: a second reminder with code "16" becomes "16.2".
    nuova.CampoDatiSetString(kTipoDocumento,
                             registrazionirichiami::CodiceRichiamo() + QLatin1Char('.')
                                 + QString::number(livello));
    registrazionirichiami::ImpostaConto(nuova, riga.CampoDatiGetString(S::JAccount));
    // The row is only collected here; the Transactions table does not change during the printing.
    m_registrazioni.AppendRiga(nuova, true);
}

bool Richiami_Report::AggiungiRegistrazioniRichiami()
{
    // No reminders due counts as success. The check is needed because Accoda returns false for an
    // empty list.
    if (m_registrazioni.IsEmpty())
        return true;
    // The collected rows stay in m_registrazioni until the next Costruisci, so call this once for
    // each build.
    return registrazionirichiami::Accoda(m_applicazione, m_registrazioni);
}
