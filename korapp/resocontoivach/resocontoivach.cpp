/*
 * Computes a Swiss VAT return from the accounting journal and writes it as a report, in an
 * effective and a flat-rate form chosen by m_flatRate. Build drives the work: it takes one
 * journal, fills m_entries with an amount record for each form code, appends the totals to the
 * same list, and then lays out header, errors, form and footer from it. The steps pass their
 * results on through m_entries and m_errors, so their order matters. The VAT code table links the
 * two sides, since its Gr1 column names the form codes a VAT code belongs to.
 */
#include "korapp/resocontoivach/resocontoivach.h"

#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/resocontoivach/resocontoivachtesti.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QScopeGuard>

#include <utility>

namespace {

// Form codes of the effective method. They are both the rows created by createEntries and the
// values checkVatCodes accepts in Gr1. The entry "xxx" has no row in the form: a VAT code marked
// with it passes the check and stays out of the numeric ranges in computeTotals.
const char *const kCodiciEffettivo[] = {"200", "205", "220", "221", "225", "230", "235", "280",
                                        "300", "301", "310", "311", "340", "341", "380", "381",
                                        "400", "405", "410", "415", "420", "900", "910", "xxx"};
// Form codes of the flat-rate method. Compared with the list above, 205 and the codes 300 to 341
// are absent, 320 to 331 carry the flat-rate tax, and 470 and 471 take the place of 400 to 420.
const char *const kCodiciSaldo[] = {"200",
                                    "220",
                                    "221",
                                    "225",
                                    "230",
                                    "235",
                                    "280",
                                    "320",
                                    "321",
                                    "330",
                                    "331",
                                    "380",
                                    "381",
                                    "470",
                                    "471",
                                    "900",
                                    "910",
                                    "xxx"};

// Splits a Gr1 value into its form codes. "200;301" gives 200 and 301, and a doubled or trailing
// semicolon adds no empty code. The parts are not trimmed, so a blank next to a semicolon stays in
// the code and prevents a match.
QStringList Figure(const QString &gr1)
{
    return gr1.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Returns 0 for a code that is not a number, such as "xxx" or "TVA_KOR_TOT". The range tests in
// loadEntries and computeTotals start at 200 or above, so these entries drop out of them without a
// special case.
int Numero(const QString &code)
{
    bool ok = false;
    const int n = code.toInt(&ok);
    return ok ? n : 0;
}

// An empty balance value converts to 0, so form codes without movements need no separate handling
// by the caller.
double Valore(const ContCampo &campo, int numero)
{
    return campo.GetValore(numero).toDouble();
}

// One style rule: a selector and its attribute pairs. The initializer_list does not own the pairs;
// they live as long as the array in buildStyle that they are written in, so a Regola must not be
// kept beyond it.
struct Regola
{
    const char *selettore;
    std::initializer_list<std::pair<const char *, const char *>> attributi;
};

} // namespace

// The order is tied by index to the rates in computeFlatRateTax and to figureFound and figureRate:
// 321 goes with the first rate, 331 with the second, 320 and 330 with the two _2010 rates.
// Reordering one list means reordering the others.
const char *const ResocontoIvaCh::kFigureSaldo[4] = {"321", "331", "320", "330"};

ResocontoIvaCh::ResocontoIvaCh(ContBase *accounting, bool flatRate)
    : m_flatRate(flatRate)
    , m_accounting(accounting)
{
    // German is loaded first as the base, so that ImpostaLingua can lay another language over it.
    m_texts = ResocontoIvaChTesti::Carica(m_flatRate, ResocontoIvaChTesti::Tedesco);
}

ResocontoIvaCh::~ResocontoIvaCh() = default;

// Reduces the language to two letters, so "it-CH" selects Italian. A code other than "it" or "fr"
// selects the German texts, while m_lingua keeps the letters given, which Build uses for the
// report id.
void ResocontoIvaCh::ImpostaLingua(const QString &lingua)
{
    m_lingua = lingua.length() > 2 ? lingua.left(2) : lingua;
    ResocontoIvaChTesti::Lingua scelta = ResocontoIvaChTesti::Tedesco;
    if (m_lingua == QLatin1String("it"))
        scelta = ResocontoIvaChTesti::Italiano;
    else if (m_lingua == QLatin1String("fr"))
        scelta = ResocontoIvaChTesti::Francese;
    const QMap<QString, QString> testi = ResocontoIvaChTesti::Carica(m_flatRate, scelta);
    // Overwrites key by key instead of replacing the map: a key that the chosen language does not
    // have keeps the text loaded before.
    for (auto it = testi.cbegin(); it != testi.cend(); ++it)
        m_texts.insert(it.key(), it.value());
}

// The two methods keep their period in different places. Calculation and heading both go through
// this accessor, so they refer to the same period.
DatiSelezionaPeriodo &ResocontoIvaCh::Periodo()
{
    return m_flatRate ? m_saldo.periodo : m_periodo;
}

const DatiSelezionaPeriodo &ResocontoIvaCh::Periodo() const
{
    return m_flatRate ? m_saldo.periodo : m_periodo;
}

// Gives the start and end date of the accounting itself, or a default-constructed period when
// there is no accounting.
DatiSelezionaPeriodo ResocontoIvaCh::PeriodoContabile() const
{
    DatiSelezionaPeriodo periodo;
    if (m_accounting)
        periodo.ImpostaPeriodo(m_accounting->datiBaseConta.dataInizio,
                               m_accounting->datiBaseConta.dataFine);
    return periodo;
}

// Sets the company data shown in the header. When the accounting has a document, Build calls this
// again with the document's properties and replaces what was set earlier.
void ResocontoIvaCh::ImpostaDatiAzienda(const QString &company,
                                        const QString &city,
                                        const QString &vatNumber)
{
    m_company = company;
    m_city = city;
    m_vatNumber = vatNumber;
}

// Returns null when the accounting or its document is missing. Callers test for this and then work
// without VAT codes.
KDTabDati *ResocontoIvaCh::TabellaCodici() const
{
    if (!m_accounting || !m_accounting->GetCartella())
        return nullptr;
    return m_accounting->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
}

void ResocontoIvaCh::addError(const QString &key, const QString &argument)
{
    QString testo = Text(key);
    // Tests for null and not for empty: a null argument leaves the text as it is, while an empty
    // but non-null one replaces %1 with nothing.
    if (!argument.isNull())
        testo.replace(QStringLiteral("%1"), argument);
    m_errors.append(testo);
}

namespace {

// The error paragraph of a build without a journal, in the report's language.
QString TestoSenzaJournal(const QString &lingua)
{
    if (lingua.startsWith(QLatin1String("fr")))
        return QStringLiteral("Le journal des écritures n'est pas disponible: "
                              "les montants ne sont pas calculés.");
    if (lingua.startsWith(QLatin1String("it")))
        return QStringLiteral("Il giornale delle registrazioni non è disponibile: "
                              "gli importi non sono calcolati.");
    return QStringLiteral("Das Buchungsjournal ist nicht verfügbar: "
                          "die Beträge sind nicht berechnet.");
}

} // namespace

// Runs the whole report. Both pointers may be null: without a document the entries and errors are
// still computed, without a style sheet no rules are added. Problems found on the way go into
// m_errors and are printed in the report; the result is true in either case.
bool ResocontoIvaCh::Build(Report::DocumentNode *documento, Report::CssStyleSheet *stili)
{
    // A pending recalculation has to be done before the journal is fetched below, or the amounts
    // would come from the state before it.
    if (m_accounting && m_accounting->IsRicalcoloPendente())
        m_accounting->Ricalcola();
    const QString prefisso =
        m_flatRate ? QStringLiteral("20160601sa_") : QStringLiteral("20160601ef_");
    // The flat-rate id is formed anew on each build and so follows the language. An
    // effective-method id that is already set is kept, and a new one is formed only when it is
    // empty.
    if (m_flatRate || m_reportId.isEmpty())
        m_reportId = prefisso + m_lingua;
    m_errors.clear();
    // One journal and one pass over its VAT rows for every balance of the build.
    m_journal = Journal();
    // Kept as a flag because buildResult has to know later that the zero amounts come from a
    // missing journal, and then leaves the difference without a status.
    m_senzaJournal = !m_journal;
    m_sommeIva.clear();
    if (m_journal) {
        AccountingCalcParam param;
        param.setPeriod(Periodo().GetDataInizio(), Periodo().GetDataFine());
        m_sommeIva = AccountingCalc(m_journal).vatSumsByCode(param);
    } else {
        m_errors.append(TestoSenzaJournal(m_lingua));
    }
    // From here on vatCodeBalance uses the journal and sums prepared above. The flag is set after
    // them, so a balance requested in this mode finds both in place.
    m_inBuild = true;
    // Drops the shared journal and sums on leaving Build by whatever path, so that a later call of
    // vatCodeBalance fetches current data. The guard needs a name: an unnamed one would run at the
    // end of this statement.
    const auto fine = qScopeGuard([this] {
        m_inBuild = false;
        m_journal.reset();
        m_sommeIva.clear();
    });
    createEntries();
    buildStyle(stili);
    // Has to run after createEntries and before the totals are appended. It takes the codes in
    // m_entries as the permitted ones, and later the list also holds computed codes such as 289.
    checkVatCodes();
    loadEntries();
    // Appended after loadEntries, which would otherwise treat TVA_KOR_TOT as a form code, find no
    // VAT code for it and overwrite the total with 0.
    loadPostedTotal();
    if (m_flatRate)
        computeFlatRateTax();
    computeTotals();
    checkTurnover();
    if (m_accounting && m_accounting->GetCartella()) {
        const ParametriCartella &proprieta = m_accounting->GetCartella()->GetParametri();
        ImpostaDatiAzienda(
            proprieta.csAddressCompany, proprieta.csAddressCity, proprieta.csAddressVatNumber);
    }
    if (documento) {
        buildHeader(documento);
        buildErrors(documento);
        if (m_flatRate)
            buildFormFlatRate(documento);
        else
            buildForm(documento);
        buildFooter(documento);
    }
    return true;
}

// Value table and checks

void ResocontoIvaCh::createEntries()
{
    // Starting from an empty list matters on a repeated build: the totals are appended, and
    // findEntry returns the first match, so leftovers would hide the new values.
    m_entries.clear();
    // Taking the array by reference keeps its length, which lets one lambda loop over both code
    // lists although they differ in size.
    const auto aggiungi = [this](const auto &codici) {
        for (const char *c : codici)
            m_entries.append(VatFormEntry{QString::fromLatin1(c), 0, 0, 0});
    };
    if (m_flatRate)
        aggiungi(kCodiciSaldo);
    else
        aggiungi(kCodiciEffettivo);
}

// Reports VAT codes that were used in the period but do not reach the form. A code without Gr1
// gives err4 with the VAT code, and a part of Gr1 unknown to the current method gives err7 with
// that part. With the flat rate, "200;301" therefore reports 301.
void ResocontoIvaCh::checkVatCodes()
{
    QStringList valide;
    for (const VatFormEntry &e : std::as_const(m_entries))
        valide.append(e.code);
    const KDTabDati *tabella = TabellaCodici();
    if (!tabella)
        return;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString codice = riga.CampoDatiGetString(CampiCodIva::VatCode);
        if (codice.isEmpty())
            continue;
        const ContCampo saldo = vatCodeBalance(codice);
        // Skips VAT codes for which the three values are empty, so an unused code may lack a valid
        // Gr1 without raising an error.
        if (saldo.GetValore(AccountingCalc::VatTaxable).isEmpty()
            && saldo.GetValore(AccountingCalc::VatAmount).isEmpty()
            && saldo.GetValore(AccountingCalc::VatPosted).isEmpty())
            continue;
        const QString gr1 = riga.CampoDatiGetString(CampiCodIva::Gr1);
        if (gr1.isEmpty()) {
            addError(QStringLiteral("err4"), codice);
            continue;
        }
        for (const QString &parte : Figure(gr1)) {
            if (!valide.contains(parte))
                addError(QStringLiteral("err7"), parte);
        }
    }
}

// Fetches a journal with transaction rows and VAT information. Returns null without an accounting,
// and callers also have to expect null from the accounting itself.
QSharedPointer<JournalTransactions> ResocontoIvaCh::Journal() const
{
    if (!m_accounting)
        return nullptr;
    // The default journal has no transaction rows: the VAT rows need them.
    JournalTransactionsParam parametri;
    parametri.addTransactions = true;
    parametri.addVatInfo = true;
    return m_accounting->GetJournal(parametri);
}

// Gives the VAT balance for a filter, which is a single VAT code, a list such as "V80|V25|" or
// "*". An empty filter returns an empty balance at once; this is the usual case for a form code
// that no VAT code refers to.
ContCampo ResocontoIvaCh::vatCodeBalance(const QString &filter) const
{
    if (filter.isEmpty() || !m_accounting)
        return ContCampo();
    AccountingCalcParam param;
    param.setPeriod(Periodo().GetDataInizio(), Periodo().GetDataFine());
    param.filter = filter;
    // During a build the sums by code have already been collected, so the many balances of one
    // report do not each read the journal again. Without a journal the result is empty, and no
    // second attempt is made to get one.
    if (m_inBuild) {
        if (!m_journal)
            return ContCampo();
        return AccountingCalc(m_journal).vatBalance(param, m_sommeIva);
    }
    // Outside a build the method stands on its own and fetches a journal for this one balance.
    const QSharedPointer<JournalTransactions> journal = Journal();
    if (!journal)
        return ContCampo();
    return AccountingCalc(journal).vatBalance(param);
}

// Collects the VAT codes whose Gr1 names the form code and asks for their joint balance. If V80
// has "200;301" and V25 has "200;311", form code 200 uses the filter "V80|V25|" and 301 uses
// "V80|".
ContCampo ResocontoIvaCh::formCodeBalance(const QString &formCode) const
{
    QString filtro;
    if (const KDTabDati *tabella = TabellaCodici()) {
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            // Compares whole parts and not substrings, so a longer code that happens to contain
            // the digits does not count.
            if (Figure(riga.CampoDatiGetString(CampiCodIva::Gr1)).contains(formCode))
                filtro += riga.CampoDatiGetString(CampiCodIva::VatCode) + QLatin1Char('|');
        }
    }
    return vatCodeBalance(filtro);
}

// Reads the balance of each form code and turns it into the sign used on the form. Later steps
// rely on these signs.
void ResocontoIvaCh::loadEntries()
{
    for (VatFormEntry &e : m_entries) {
        const ContCampo saldo = formCodeBalance(e.code);
        e.vatTaxable = Valore(saldo, AccountingCalc::VatTaxable);
        e.vatAmount = Valore(saldo, AccountingCalc::VatAmount);
        e.vatPosted = Valore(saldo, AccountingCalc::VatPosted);
        const int n = Numero(e.code);
        // Flat-rate turnover is stated including tax. A balance of -1000 taxable and -80 tax
        // becomes -1080 here and 1080 after the change of sign below; the effective method would
        // show 1000. This has to precede the sign change only in that both numbers must still have
        // the same orientation.
        if (m_flatRate && n >= 200 && n <= 299)
            e.vatTaxable += e.vatAmount;
        // Turnover and tax due are credits and so negative in the accounting, while the form shows
        // them as positive. Code 235 keeps its accounting sign, as do the codes from 400 upwards;
        // computeTotals adds or subtracts them as they stand.
        if (n >= 200 && n <= 381 && n != 235) {
            e.vatTaxable = -e.vatTaxable;
            e.vatAmount = -e.vatAmount;
            e.vatPosted = -e.vatPosted;
        }
    }
}

void ResocontoIvaCh::loadPostedTotal()
{
    // The filter "*" is used instead of a list of codes. The posted VAT is stored in the last
    // field, vatAmount, where computeTotals and buildResult read it, and it keeps the sign of the
    // accounting.
    const ContCampo saldo = vatCodeBalance(QStringLiteral("*"));
    m_entries.append(VatFormEntry{
        QStringLiteral("TVA_KOR_TOT"), 0, 0, Valore(saldo, AccountingCalc::VatPosted)});
}

// Settles the tax of the four flat-rate figures in one of two ways, depending on ratesOnCodes,
// which checkFlatRateVatCodes sets. Codes outside kFigureSaldo, such as 380 and 381, keep the
// values from the journal.
void ResocontoIvaCh::computeFlatRateTax()
{
    const double aliquote[4] = {m_saldo.percentualeAliquota1,
                                m_saldo.percentualeAliquota2,
                                m_saldo.percentualeAliquota1_2010,
                                m_saldo.percentualeAliquota2_2010};
    for (VatFormEntry &e : m_entries) {
        for (int i = 0; i < 4; ++i) {
            if (e.code != QLatin1String(kFigureSaldo[i]))
                continue;
            // If the VAT codes carry the rates, the tax is already posted and is added back to
            // reach the gross turnover: 9350 plus 650 gives 10000. Otherwise the tax is worked out
            // from the turnover: 10000 at 6.5 percent gives 650, rounded with m_arrotonda so that
            // the totals add up the rounded figures.
            if (ratesOnCodes)
                e.vatTaxable += e.vatPosted;
            else
                e.vatPosted = CStringNumero::ConvTod(
                    CStringNumero::ConvFromd(e.vatTaxable * aliquote[i] * 0.01, m_arrotonda));
        }
    }
}

// Derives the totals from the loaded entries and appends them as further codes. It is meant to run
// once per createEntries, since a second run would append the same codes again behind the first.
void ResocontoIvaCh::computeTotals()
{
    double s200 = 0, d = 0, t = 0, iva = 0, p = 0;
    const int inizioT = m_flatRate ? 320 : 300;
    for (const VatFormEntry &e : std::as_const(m_entries)) {
        if (e.code == QLatin1String("200"))
            s200 = e.vatTaxable;
        // The total sits in the list next to the form codes and is picked up by name; Numero gives
        // 0 for it, so it does not enter the sums below.
        if (e.code == QLatin1String("TVA_KOR_TOT"))
            p = e.vatAmount;
        const int n = Numero(e.code);
        // Deductions from turnover. With 200 at 1000, 220 at 100 and 280 at 50, d is 150; code 289
        // then shows 150 and 299 shows 850.
        if (n >= 220 && n <= 280)
            d += e.vatTaxable;
        if (n >= inizioT && n <= 381)
            t += e.vatPosted;
        // Input tax comes from different columns: the posted amount for 400 to 410 and for 470 and
        // 471, but the VAT amount for 415 and 420. The form prints the same columns, so the
        // printed rows agree with 479.
        if (m_flatRate) {
            if (n >= 470 && n <= 471)
                iva += e.vatPosted;
        } else {
            if (n >= 400 && n <= 410)
                iva += e.vatPosted;
            if (n >= 415 && n <= 420)
                iva += e.vatAmount;
        }
    }
    // Tax due less input tax: 800 less 300 gives 500 to pay, and a negative result is a credit.
    const double r = t - iva;
    // The appends wait until the loop has ended, because adding to the list while iterating could
    // invalidate the iterators. The three numbers are taxable, posted and VAT amount, in that
    // order, and the form must read each total from the field filled here.
    m_entries.append(VatFormEntry{QStringLiteral("289"), d, 0, 0});
    m_entries.append(VatFormEntry{QStringLiteral("299"), s200 - d, 0, 0});
    m_entries.append(VatFormEntry{QStringLiteral("399"), 0, t, 0});
    m_entries.append(VatFormEntry{QStringLiteral("479"), 0, 0, iva});
    m_entries.append(VatFormEntry{QStringLiteral("TVA_AMOUNT_TOT"), 0, 0, r});
    // Adding is the right comparison, as p has the accounting sign: r of 500 against a posted
    // balance of -500 leaves 0.
    m_entries.append(VatFormEntry{QStringLiteral("TVA_KOR_REP_DIF"), 0, 0, r + p});
    // The result goes to one of two codes as a positive number: 500 for tax to pay, 510 for a
    // credit. With r at -120, code 500 is 0 and 510 is 120.
    m_entries.append(VatFormEntry{QStringLiteral("500"), 0, r > 0 ? r : 0, 0});
    m_entries.append(VatFormEntry{QStringLiteral("510"), 0, r > 0 ? 0 : -r, 0});
}

// Accepts differences smaller than one hundredth in either direction, which absorbs floating-point
// remainders: 0.004 is "normal", 0.01 is already "error". The result is also used as a style
// class.
QString ResocontoIvaCh::StatoDifferenza(double differenza)
{
    return differenza > -0.01 && differenza < 0.01 ? QStringLiteral("normal")
                                                   : QStringLiteral("error");
}

// Compares the turnover after deductions, code 299, with the turnover distributed over the tax
// rates, and adds err8 if they differ. It needs the totals of computeTotals, since without 299 the
// comparison would be made against 0.
bool ResocontoIvaCh::checkTurnover()
{
    VatFormEntry e299{QStringLiteral("299")};
    const double a = findEntry(e299) ? e299.vatTaxable : 0;
    // Codes 380 and 381 are left out of this sum, although computeTotals does include their tax in
    // 399.
    const QStringList codici = m_flatRate ? QStringList{"320", "321", "330", "331"}
                                          : QStringList{"300", "301", "310", "311", "340", "341"};
    double b = 0;
    for (const VatFormEntry &e : std::as_const(m_entries)) {
        if (codici.contains(e.code))
            b += e.vatTaxable;
    }
    // Compares the rounded texts and not the doubles, so that sums differing by a tiny binary
    // remainder count as equal.
    if (CStringNumero::ConvFromd(a, m_arrotonda) != CStringNumero::ConvFromd(b, m_arrotonda)) {
        addError(QStringLiteral("err8"));
        return false;
    }
    return true;
}

// Uses entry.code as the search key and fills in the three amounts of the first match. If the code
// is missing, entry is left unchanged and false is returned.
bool ResocontoIvaCh::findEntry(VatFormEntry &entry) const
{
    for (const VatFormEntry &e : m_entries) {
        if (e.code == entry.code) {
            entry.vatTaxable = e.vatTaxable;
            entry.vatPosted = e.vatPosted;
            entry.vatAmount = e.vatAmount;
            return true;
        }
    }
    return false;
}

QString ResocontoIvaCh::formatAmount(double value) const
{
    const QString testo =
        CStringNumero::ConvSNumToLocal(CStringNumero::ConvFromd(value, m_arrotonda));
    // An amount for which the conversion gives no text is printed as 0.00 and not as a blank cell.
    return testo.isEmpty() ? QStringLiteral("0.00") : testo;
}

// Checks how the VAT code table assigns rates to the four flat-rate figures and sets figureFound,
// figureRate and ratesOnCodes. Build does not call it, but reads ratesOnCodes, so the check has to
// come first. On failure messaggio, row and column point to the offending cell, as far as there is
// one, and ratesOnCodes remains false.
bool ResocontoIvaCh::checkFlatRateVatCodes(const KDTabDati *table,
                                           int &messaggio,
                                           int &row,
                                           int &column)
{
    for (int i = 0; i < 4; ++i) {
        figureFound[i] = false;
        figureRate[i] = 0;
    }
    ratesOnCodes = false;
    messaggio = -1;
    row = -1;
    column = -1;
    if (!table) {
        messaggio = MSG_TABELLANONVALIDA;
        return false;
    }
    const RigaList &righe = table->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        row = i;
        const TipoRiga &riga = righe.At(i);
        const QString gr1 = riga.CampoDatiGetString(CampiCodIva::Gr1);
        int figura = -1;
        // Takes the first figure in the order of kFigureSaldo that occurs in Gr1. A row with
        // "321;320" therefore counts for 321 alone.
        for (int f = 0; f < 4 && figura < 0; ++f) {
            if (gr1.contains(QLatin1String(kFigureSaldo[f])))
                figura = f;
        }
        if (figura < 0)
            continue;
        const double aliquota = riga.CampoDatiGetString(CampiCodIva::VatRate).toDouble();
        // Rows for the same figure must agree on the rate, because figureRate holds one value per
        // figure. Two codes for 321 with 6.5 and 6.1 fail here at the second one.
        if (figureFound[figura] && figureRate[figura] != aliquota) {
            messaggio = MSG_ALIQUOTEDIVERSE;
            column = CampiCodIva::VatRate;
            return false;
        }
        figureFound[figura] = true;
        figureRate[figura] = aliquota;
        // A rate above 0 must be marked as applying to the gross amount, while a rate of 0 must
        // have no amount type. The two tests exclude each other, so a row can fail just one of
        // them.
        if (aliquota > 0
            && riga.CampoDatiGetString(CampiCodIva::VatRateOnGross) != QLatin1String("1")) {
            messaggio = MSG_PERCENTUALEALLORDONONVALIDA;
            column = CampiCodIva::VatRateOnGross;
            return false;
        }
        if (aliquota == 0 && !riga.CampoDatiGetString(CampiCodIva::AmountType).isEmpty()) {
            messaggio = MSG_TIPOIMPORTONONVALIDO;
            column = CampiCodIva::AmountType;
            return false;
        }
        if (figureFound[0] && figureFound[1] && figureFound[2] && figureFound[3])
            break;
    }
    // Finding none of the figures is reported through messaggio but still returns true, with row
    // reset to -1 because no single row is concerned. Callers have to look at messaggio as well as
    // at the result.
    if (!figureFound[0] && !figureFound[1] && !figureFound[2] && !figureFound[3]) {
        messaggio = MSG_CODICIIVANONTROVATI;
        row = -1;
        return true;
    }
    // One figure with a rate above 0 is enough to switch the whole report to posted tax.
    for (double r : figureRate) {
        if (r > 0)
            ratesOnCodes = true;
    }
    return true;
}

// Report

void ResocontoIvaCh::buildStyle(Report::CssStyleSheet *stili)
{
    if (!stili)
        return;
    // clang-format off
    const Regola regole[] = {
        {"@page", {{"size", "portrait"}, {"margin-top", "3em"}, {"margin-left", "4em"}, {"margin-bottom", "2em"}, {"margin-right", "2em"}}},
        {"pfoot", {{"text-align", "center"}}},
        {"td", {{"vertical-align", "top"}}},
        {"body", {{"font-family", "arial, helvetica, sans-serif"}, {"font-size", "9pt"}}},
        {"td.reportName", {{"font-size", "14px"}, {"font-weight", "bold"}, {"padding-top", "1em"}}},
        {"td.period", {{"font-size", "10px"}, {"font-weight", "bold"}, {"padding-top", "1em"}}},
        {"table", {{"margin-left", "0"}, {"padding-left", "0"}}},
        {".sectionBegin", {{"border-bottom", "2px solid #ffcc00"}}},
        {".tableDescr", {{"font-size", "12px"}, {"font-weight", "bold"}}},
        {".tableDescrComment", {{"font-size", "9px"}, {"font-weight", "normal"}}},
        {".columnDescr", {{"font-size", "9px"}, {"font-weight", "bold"}, {"text-align", "right"}}},
        {".groupDescr", {{"font-size", "9px"}, {"font-weight", "bold"}}},
        {".cellDescr", {{"font-size", "9px"}, {"font-style", "italic"}, {"text-align", "right"}}},
        {".amountDescr", {{"font-size", "9px"}, {"font-weight", "normal"}}},
        {".amount", {{"font-size", "9px"}, {"font-weight", "bold"}, {"text-align", "right"}}},
        {".tvaRif", {{"font-size", "9px"}, {"font-style", "italic"}, {"font-weight", "normal"}, {"text-align", "center"}}},
        {".rifToInsert", {{"font-size", "9px"}, {"font-style", "italic"}, {"font-weight", "bold"}, {"text-align", "center"}, {"text-decoration", "underline"}}},
        {"td.version", {{"font-size", "8px"}}},
        {".error", {{"color", "red"}}},
        {".note", {{"background-color", "#F3F3F3"}}},
        {".note.title", {{"margin-top", "2em"}, {"font-weight", "bold"}}},
    };
    // clang-format on
    for (const Regola &r : regole) {
        // A selector for which no style is returned is skipped, and the remaining rules are still
        // added.
        Report::CssStyle *stile = stili->AddStyle(QLatin1String(r.selettore));
        if (!stile)
            continue;
        for (const auto &a : r.attributi)
            stile->SetAttributeByName(QLatin1String(a.first), QLatin1String(a.second));
    }
}

void ResocontoIvaCh::buildHeader(Report::DocumentNode *documento)
{
    auto *tabella = new Report::TableNode(QStringLiteral("heading"));
    QString azienda = m_company;
    // Joins company and city with a comma only if both are present, so a missing part leaves no
    // stray separator.
    if (!m_city.isEmpty()) {
        if (!azienda.isEmpty())
            azienda += QStringLiteral(", ");
        azienda += m_city;
    }
    Report::TableCellNode *cella =
        tabella->AddRow()->AddCell(azienda, QStringLiteral("companyInfo"));
    cella->SetTestValue(QStringLiteral("CompanyInfo"), azienda);
    // Without a VAT number the row is left out altogether, instead of printing the label alone.
    if (!m_vatNumber.isEmpty()) {
        cella = tabella->AddRow()->AddCell(Text(QStringLiteral("txt2")) + QLatin1Char(' ')
                                               + m_vatNumber,
                                           QStringLiteral("companyInfo"));
        cella->SetTestValue(QStringLiteral("CompanyVatNumber"), m_vatNumber);
    }
    tabella->AddRow()->AddCell(Text(QStringLiteral("report-name")), QStringLiteral("reportName"));
    cella = tabella->AddRow()->AddCell(Text(QStringLiteral("txt40")) + m_reportId,
                                       QStringLiteral("version"));
    cella->SetTestValue(QStringLiteral("ReportVersion"), m_reportId);
    documento->AddToHeader(tabella);
}

void ResocontoIvaCh::buildErrors(Report::DocumentNode *documento)
{
    for (int n = 0; n < m_errors.size(); ++n) {
        Report::ParagraphNode *p = documento->AddParagraph(m_errors.at(n), QStringLiteral("error"));
        // The position in m_errors numbers the test nodes from ERROR0, so they follow the order in
        // which the checks added their texts.
        p->SetTestNode(QStringLiteral("ERROR%1").arg(n));
    }
}

void ResocontoIvaCh::buildFooter(Report::DocumentNode *documento)
{
    auto *p = new Report::ParagraphNode(CStringNumero::ConvSNumToDateLongYear(CDate::Oggi())
                                        + QStringLiteral(" - "));
    // The page number is a field node, because its value differs from page to page and is not
    // known while the report is built.
    p->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
    documento->AddToFooter(p);
}

// Adds a cell with one of the three amounts of a form code and gives it a test id. A code missing
// from m_entries still produces an empty cell, which keeps the following cells in their columns.
Report::TableCellNode *ResocontoIvaCh::cellaImporto(Report::TableRowNode *riga,
                                                    const QString &code,
                                                    Campo campo,
                                                    const QString &id)
{
    VatFormEntry e{code};
    QString testo;
    if (findEntry(e))
        testo = formatAmount(campo == Taxable  ? e.vatTaxable
                             : campo == Posted ? e.vatPosted
                                               : e.vatAmount);
    Report::TableCellNode *cella = riga->AddCell(testo, QStringLiteral("amount"));
    cella->SetTestNode(id);
    return cella;
}

void ResocontoIvaCh::buildPeriod(Report::DocumentNode *documento)
{
    QString inizio = Periodo().GetDataInizio();
    QString fine = Periodo().GetDataFine();
    // Each end of the period falls back separately to the date of the accounting, so a selection
    // with only one date still prints a complete period.
    if (inizio.isEmpty() && m_accounting)
        inizio = m_accounting->datiBaseConta.dataInizio;
    if (fine.isEmpty() && m_accounting)
        fine = m_accounting->datiBaseConta.dataFine;
    inizio = CStringNumero::ConvSNumToDateLongYear(inizio, QString());
    fine = CStringNumero::ConvSNumToDateLongYear(fine, QString());
    Report::TableNode *tabella = documento->AddTable();
    Report::TableCellNode *cella = tabella->AddRow()->AddCell(Text(QStringLiteral("txt1")) + inizio
                                                                  + QStringLiteral(" - ") + fine,
                                                              QStringLiteral("period"));
    cella->SetTestValue(QStringLiteral("PeriodBegin"), inizio);
    cella->SetTestValue(QStringLiteral("PeriodEnd"), fine);
}

namespace {

// Row-building shorthands of the form tables.
struct Righe
{
    // The methods return the object itself so that a row can be written as one chain. nuova() has
    // to come first: riga is null until then, and again after a new Righe has been assigned for
    // the next table.
    Report::TableNode *tabella;
    Report::TableRowNode *riga = nullptr;
    Righe &nuova()
    {
        riga = tabella->AddRow();
        return *this;
    }
    Righe &c(const QString &testo, const char *classe = "", int span = 1)
    {
        riga->AddCell(testo, QLatin1String(classe), quint16(span));
        return *this;
    }
    Righe &vuota(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            riga->AddCell(QString(), QString());
        return *this;
    }
};

} // namespace

// Lays out the effective form in three tables of 5, 9 and 5 columns. Amount cells are added
// through r.riga between the chained calls, so the order of the statements is the order of the
// columns; each row has to fill the full width, spans included.
void ResocontoIvaCh::buildForm(Report::DocumentNode *documento)
{
    const auto t = [this](const char *k) {
        return Text(QLatin1String(k));
    };
    const auto s = [](const char *l) {
        return QString::fromLatin1(l);
    };
    buildPeriod(documento);

    // I. turnover
    Righe r{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 5);
    r.nuova();
    Report::TableCellNode *titolo = r.riga->AddCell();
    titolo->AddParagraph(t("txt3"), QStringLiteral("tableDescr"));
    titolo->AddParagraph(t("txt4"), QStringLiteral("tableDescrComment"));
    r.c(t("txt5"), "columnDescr").c(t("txt6"), "columnDescr").c(t("txt7"), "columnDescr").vuota();
    r.nuova().c(t("txt8"), "amountDescr").c(s("200"), "rifToInsert").vuota();
    // The total turnover goes into the fourth column, where 289 and 299 also stand. The single
    // items below use the third.
    cellaImporto(r.riga, s("200"), Taxable, s("TVA_200"));
    r.vuota();
    const struct
    {
        const char *testo;
        const char *codice;
    } righeI[] = {{"txt9", "205"},
                  {nullptr, nullptr},
                  {"txt11", "220"},
                  {"txt12", "221"},
                  {"txt13", "225"},
                  {"txt14", "230"}};
    for (const auto &ri : righeI) {
        // The entry without text marks the place of the group heading between 205 and the
        // deductions.
        if (!ri.testo) {
            r.nuova().c(t("txt10"), "groupDescr").vuota(4);
            continue;
        }
        r.nuova().c(t(ri.testo), "amountDescr").c(s(ri.codice), "rifToInsert");
        cellaImporto(r.riga, s(ri.codice), Taxable, s("TVA_") + s(ri.codice));
        r.vuota(2);
    }
    r.nuova().c(t("txt15"), "amountDescr").c(s("235"), "rifToInsert");
    cellaImporto(r.riga, s("235"), Taxable, s("TVA_235"));
    r.c(t("txt17"), "cellDescr").vuota();
    r.nuova().c(t("txt16"), "amountDescr").c(s("280"), "rifToInsert");
    cellaImporto(r.riga, s("280"), Taxable, s("TVA_280"));
    cellaImporto(r.riga, s("289"), Taxable, s("TVA_289"));
    r.c(s("289"), "tvaRif");
    r.nuova().c(t("txt18"), "groupDescr").c(s("299"), "tvaRif").vuota();
    cellaImporto(r.riga, s("299"), Taxable, s("TVA_299"));
    r.vuota();
    r.nuova().vuota(5);

    // II. tax calculation
    r = Righe{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 9);
    r.nuova().c(t("txt19"), "tableDescr", 9);
    r.nuova()
        .c(t("txt44"), "groupDescr")
        .c(QString(), "rifToInsert")
        .c(t("txt49"), "columnDescr")
        .c(t("txt50"), "columnDescr")
        .c(QString(), "tvaRif")
        .c(QString(), "rifToInsert")
        .c(t("txt51"), "columnDescr")
        .c(t("txt52"), "columnDescr")
        .c(QString(), "tvaRif");
    // Each line pairs two codes for the same kind of turnover, each with its printed rate. The
    // percentages are labels; the tax beside them comes from the posted amounts in m_entries.
    const struct
    {
        const char *testo, *nuovo, *tassoNuovo, *vecchio, *tassoVecchio;
    } aliquote[] = {{"txt45", "301", "8,0%", "300", "7,6%"},
                    {"txt46", "311", "2,5%", "310", "2,4%"},
                    {"txt47", "341", "3,8%", "340", "3,6%"},
                    {"txt48", "381", "", "380", ""}};
    for (const auto &a : aliquote) {
        r.nuova().c(t(a.testo), "amountDescr").c(s(a.nuovo), "rifToInsert");
        cellaImporto(r.riga, s(a.nuovo), Taxable, s("TVA_%1_TAX").arg(s(a.nuovo)));
        cellaImporto(r.riga, s(a.nuovo), Posted, s("TVA_%1_POST").arg(s(a.nuovo)));
        r.c(s(a.tassoNuovo), "tvaRif").c(s(a.vecchio), "rifToInsert");
        cellaImporto(r.riga, s(a.vecchio), Taxable, s("TVA_%1_TAX").arg(s(a.vecchio)));
        cellaImporto(r.riga, s(a.vecchio), Posted, s("TVA_%1_POST").arg(s(a.vecchio)));
        r.c(s(a.tassoVecchio), "tvaRif");
    }
    // The span of 7 puts 399 into the eighth column. The rows below reach the same width with a
    // span of 5, a code cell and three further cells.
    r.nuova().c(t("txt53"), "groupDescr", 7);
    cellaImporto(r.riga, s("399"), Posted, s("TVA_399"));
    r.c(s("399"), "tvaRif");
    r.nuova()
        .c(QString(), "columnDescr", 5)
        .c(QString(), "rifToInsert")
        .c(t("txt27"), "columnDescr")
        .c(QString(), "columnDescr")
        .c(QString(), "tvaRif");
    const struct
    {
        const char *testo, *codice;
    } precedenti[] = {{"txt28", "400"}, {"txt29", "405"}, {"txt30", "410"}};
    for (const auto &p : precedenti) {
        r.nuova().c(t(p.testo), "amountDescr", 5).c(s(p.codice), "rifToInsert");
        cellaImporto(r.riga, s(p.codice), Posted, s("TVA_") + s(p.codice));
        r.c(QString(), "amount").c(QString(), "tvaRif");
    }
    r.nuova().c(t("txt31"), "amountDescr", 5).c(s("415"), "rifToInsert");
    // 415 and 420 print the VAT amount, whereas 400 to 410 print the posted one, in line with the
    // columns that computeTotals adds up.
    cellaImporto(r.riga, s("415"), Amount, s("TVA_415"));
    r.c(t("txt33"), "cellDescr").c(QString(), "tvaRif");
    r.nuova().c(t("txt32"), "amountDescr", 5).c(s("420"), "rifToInsert");
    cellaImporto(r.riga, s("420"), Amount, s("TVA_420"));
    cellaImporto(r.riga, s("479"), Amount, s("TVA_479"));
    r.c(s("479"), "tvaRif");
    r.nuova().c(t("txt34"), "groupDescr", 5).c(s("500"), "tvaRif").c(QString(), "amount");
    cellaImporto(r.riga, s("500"), Posted, s("TVA_500"));
    r.c(QString(), "tvaRif");
    r.nuova().c(t("txt35"), "groupDescr", 5).c(s("510"), "tvaRif");
    // 510 stands one column to the left of 500, so tax to pay and credit appear in separate
    // columns.
    cellaImporto(r.riga, s("510"), Posted, s("TVA_510"));
    r.c(QString(), "amount").c(QString(), "tvaRif");

    // III. other cash flows
    r = Righe{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 5);
    r.nuova().c(t("txt41"), "tableDescr", 5);
    for (const auto &p :
         {std::pair<const char *, const char *>{"txt42", "900"}, {"txt43", "910"}}) {
        r.nuova().c(t(p.first), "amountDescr").c(s(p.second), "rifToInsert");
        cellaImporto(r.riga, s(p.second), Taxable, s("TVA_") + s(p.second));
        r.vuota(2);
    }

    buildResult(documento, false);
    buildNotes(documento);
}

// Lays out the flat-rate form with the same column scheme as buildForm. The differences lie in the
// rows: no 205, the codes 320 to 331 for the tax, and 470 and 471 for the input tax.
void ResocontoIvaCh::buildFormFlatRate(Report::DocumentNode *documento)
{
    const auto t = [this](const char *k) {
        return Text(QLatin1String(k));
    };
    const auto s = [](const char *l) {
        return QString::fromLatin1(l);
    };
    buildPeriod(documento);

    // I. turnover
    Righe r{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 5);
    r.nuova();
    Report::TableCellNode *titolo = r.riga->AddCell();
    titolo->AddParagraph(t("txt3"), QStringLiteral("tableDescr"));
    titolo->AddParagraph(t("txt4"), QStringLiteral("tableDescrComment"));
    r.c(t("txt5"), "columnDescr").c(t("txt6"), "columnDescr").c(t("txt7"), "columnDescr").vuota();
    r.nuova().c(t("txt8"), "amountDescr").c(s("200"), "rifToInsert").vuota();
    cellaImporto(r.riga, s("200"), Taxable, s("TVA_200"));
    r.vuota();
    r.nuova().c(t("txt10"), "groupDescr").vuota(4);
    const struct
    {
        const char *testo, *codice;
    } righeI[] = {{"txt11", "220"}, {"txt12", "221"}, {"txt13", "225"}, {"txt14", "230"}};
    for (const auto &ri : righeI) {
        r.nuova().c(t(ri.testo), "amountDescr").c(s(ri.codice), "rifToInsert");
        cellaImporto(r.riga, s(ri.codice), Taxable, s("TVA_") + s(ri.codice));
        r.vuota(2);
    }
    r.nuova().c(t("txt15"), "amountDescr").c(s("235"), "rifToInsert");
    cellaImporto(r.riga, s("235"), Taxable, s("TVA_235"));
    r.c(t("txt17"), "cellDescr").vuota();
    r.nuova().c(t("txt16"), "amountDescr").c(s("280"), "rifToInsert");
    cellaImporto(r.riga, s("280"), Taxable, s("TVA_280"));
    cellaImporto(r.riga, s("289"), Taxable, s("TVA_289"));
    r.c(s("289"), "tvaRif");
    r.nuova().c(t("txt18"), "groupDescr").c(s("299"), "tvaRif").vuota();
    cellaImporto(r.riga, s("299"), Taxable, s("TVA_299"));
    r.vuota();
    r.nuova().vuota(5);

    // II. tax calculation
    r = Righe{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 9);
    r.nuova().c(t("txt19"), "tableDescr", 9);
    r.nuova()
        .c(t("txt44"), "groupDescr")
        .c(QString(), "rifToInsert")
        .c(t("txt49"), "columnDescr")
        .c(t("txt50"), "columnDescr")
        .c(QString(), "tvaRif")
        .c(QString(), "rifToInsert")
        .c(t("txt51"), "columnDescr")
        .c(t("txt52"), "columnDescr")
        .c(QString(), "tvaRif");
    // Here the printed rates come from m_saldo, the source computeFlatRateTax also uses. The line
    // for 380 and 381 has no fixed rate, and conTasso leaves its rate cells blank instead of
    // printing a zero.
    const struct
    {
        const char *testo, *nuovo, *vecchio;
        double tassoNuovo, tassoVecchio;
        bool conTasso;
    } aliquote[] = {
        {"txt45",
         "321",
         "320",
         m_saldo.percentualeAliquota1,
         m_saldo.percentualeAliquota1_2010,
         true},
        {"txt46",
         "331",
         "330",
         m_saldo.percentualeAliquota2,
         m_saldo.percentualeAliquota2_2010,
         true},
        {"txt48", "381", "380", 0, 0, false},
    };
    for (const auto &a : aliquote) {
        r.nuova().c(t(a.testo), "amountDescr").c(s(a.nuovo), "rifToInsert");
        cellaImporto(r.riga, s(a.nuovo), Taxable, s("TVA_%1_TAX").arg(s(a.nuovo)));
        cellaImporto(r.riga, s(a.nuovo), Posted, s("TVA_%1_POST").arg(s(a.nuovo)));
        r.c(a.conTasso ? formatAmount(a.tassoNuovo) : QString(), "tvaRif")
            .c(s(a.vecchio), "rifToInsert");
        cellaImporto(r.riga, s(a.vecchio), Taxable, s("TVA_%1_TAX").arg(s(a.vecchio)));
        cellaImporto(r.riga, s(a.vecchio), Posted, s("TVA_%1_POST").arg(s(a.vecchio)));
        r.c(a.conTasso ? formatAmount(a.tassoVecchio) : QString(), "tvaRif");
    }
    r.nuova().c(t("txt53"), "groupDescr", 7);
    cellaImporto(r.riga, s("399"), Posted, s("TVA_399"));
    r.c(s("399"), "tvaRif");
    r.nuova()
        .c(QString(), "columnDescr", 5)
        .c(QString(), "rifToInsert")
        .c(t("txt27"), "columnDescr")
        .c(QString(), "columnDescr")
        .c(QString(), "tvaRif");
    for (const auto &p :
         {std::pair<const char *, const char *>{"txt28", "470"}, {"txt29", "471"}}) {
        r.nuova().c(t(p.first), "amountDescr", 5).c(s(p.second), "rifToInsert");
        cellaImporto(r.riga, s(p.second), Posted, s("TVA_") + s(p.second));
        r.c(QString(), "amount").c(QString(), "tvaRif");
    }
    r.nuova()
        .c(QString(), "amountDescr", 5)
        .c(QString(), "rifToInsert")
        .c(QString(), "amount")
        .c(t("txt33"), "cellDescr")
        .c(QString(), "tvaRif");
    r.nuova().c(QString(), "amountDescr", 5).c(QString(), "rifToInsert").c(QString(), "amount");
    cellaImporto(r.riga, s("479"), Amount, s("TVA_479"));
    r.c(s("479"), "tvaRif");
    r.nuova().c(t("txt34"), "groupDescr", 5).c(s("500"), "tvaRif").c(QString(), "amount");
    cellaImporto(r.riga, s("500"), Posted, s("TVA_500"));
    r.c(QString(), "tvaRif");
    r.nuova().c(t("txt35"), "groupDescr", 5).c(s("510"), "tvaRif");
    cellaImporto(r.riga, s("510"), Posted, s("TVA_510"));
    r.c(QString(), "amount").c(QString(), "tvaRif");

    // III. other cash flows
    r = Righe{documento->AddTable(QStringLiteral("tvaTable"))};
    r.nuova().c(QString(), "sectionBegin", 5);
    r.nuova().c(t("txt41"), "tableDescr", 5);
    for (const auto &p :
         {std::pair<const char *, const char *>{"txt42", "900"}, {"txt43", "910"}}) {
        r.nuova().c(t(p.first), "amountDescr").c(s(p.second), "rifToInsert");
        cellaImporto(r.riga, s(p.second), Taxable, s("TVA_") + s(p.second));
        r.vuota(2);
    }

    // When the report has worked out the tax itself, that tax is not in the accounting, and the
    // comparison needs the variant that adds it.
    buildResult(documento, !ratesOnCodes);
    buildNotes(documento);
}

// Compares the VAT of the accounting with the total of the form and prints the difference with its
// status. Both variants use the test id TVA_KOR_REP_DIF for it, though variantB computes the value
// here and does not use the stored entry.
void ResocontoIvaCh::buildResult(Report::DocumentNode *documento, bool variantB)
{
    const auto t = [this](const char *k) {
        return Text(QLatin1String(k));
    };
    const QString chf = QStringLiteral("CHF");
    Report::TableNode *tabella = documento->AddTable(QStringLiteral("result"));
    const auto riga = [&](const QString &testo, const QString &importo, const QString &id) {
        Report::TableRowNode *r = tabella->AddRow();
        r->AddCell(testo, QStringLiteral("resultDescr"));
        r->AddCell(importo, QStringLiteral("amount"))->SetTestNode(id);
        r->AddCell(chf, QStringLiteral("currency"));
    };
    QString stato;
    QString differenza;
    if (variantB) {
        double rate = 0;
        for (const char *c : kFigureSaldo) {
            VatFormEntry e{QLatin1String(c)};
            if (findEntry(e))
                rate += e.vatPosted;
        }
        VatFormEntry kor{QStringLiteral("TVA_KOR_TOT")};
        // Reverses the accounting sign so that the amount can be added to the computed tax. With
        // 650 computed and -20 posted, k is 20, the sum is 670, and a form total of 670 leaves a
        // difference of 0.
        const double k = findEntry(kor) ? -kor.vatAmount : 0;
        VatFormEntry tot{QStringLiteral("TVA_AMOUNT_TOT")};
        const double a = findEntry(tot) ? tot.vatAmount : 0;
        const double d = a - (k + rate);
        riga(t("txt54"), formatAmount(rate), QStringLiteral("TVA_RATE_TOT"));
        riga(t("txt55"), formatAmount(k), QStringLiteral("TVA_KOR_TOT"));
        riga(t("txt36"), formatAmount(k + rate), QStringLiteral("TVA_RATE_PLUS_KOR_TOT"));
        riga(t("txt37"), formatAmount(a), QStringLiteral("TVA_AMOUNT_TOT"));
        // Without a journal the status stays empty, so the difference is neither coloured nor
        // followed by the warning; m_errors already holds the reason.
        if (!m_senzaJournal)
            stato = StatoDifferenza(d);
        differenza = formatAmount(d);
    } else {
        const auto importo = [this](const QString &code) {
            VatFormEntry e{code};
            return findEntry(e) ? formatAmount(e.vatAmount) : QString();
        };
        riga(t("txt36"), importo(QStringLiteral("TVA_KOR_TOT")), QStringLiteral("TVA_KOR_TOT"));
        riga(t("txt37"),
             importo(QStringLiteral("TVA_AMOUNT_TOT")),
             QStringLiteral("TVA_AMOUNT_TOT"));
        VatFormEntry dif{QStringLiteral("TVA_KOR_REP_DIF")};
        if (findEntry(dif)) {
            const double d = dif.vatAmount;
            if (!m_senzaJournal)
                stato = StatoDifferenza(d);
            differenza = formatAmount(d);
        }
    }
    Report::TableRowNode *r = tabella->AddRow();
    r->AddCell(t("txt38"), QStringLiteral("resultDescr ") + stato);
    r->AddCell(differenza, QStringLiteral("amount ") + stato)
        ->SetTestNode(QStringLiteral("TVA_KOR_REP_DIF"));
    r->AddCell(chf, QStringLiteral("currency ") + stato);
    // The warning follows the table and depends on the status text, so it appears in either
    // variant under the same limit.
    if (stato == QLatin1String("error")) {
        Report::ParagraphNode *p = documento->AddParagraph(QString(), QStringLiteral("warnings"));
        p->AddText(t("err0"), QStringLiteral("error"));
    }
}

void ResocontoIvaCh::buildNotes(Report::DocumentNode *documento)
{
    const QString nota = QStringLiteral("note");
    documento->AddParagraph(QString(), nota)
        ->AddText(Text(QStringLiteral("nota0")) + QLatin1Char(':'), QStringLiteral("title"));
    documento->AddParagraph(Text(QStringLiteral("nota1")), nota);
    const std::pair<const char *, const char *> legende[] = {{"rifToInsert", "nota2"},
                                                             {"tvaRif", "nota3"}};
    for (const auto &l : legende) {
        Report::ParagraphNode *p = documento->AddParagraph(QStringLiteral(" - "), nota);
        // "000" is a sample number printed in the style being explained, so the reader can match
        // it with the code numbers in the form.
        p->AddText(QStringLiteral("000"), QLatin1String(l.first));
        p->AddText(QStringLiteral(":"));
        p->AddText(Text(QLatin1String(l.second)));
    }
}
