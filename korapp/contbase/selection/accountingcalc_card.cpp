/*
 * Builds account cards and VAT cards from journal positions, and derives interest from a finished
 * account card. OrdineCard drops invalid positions and sorts the rest; accountCard then walks them
 * once, keeping running balances, and afterwards fills the row copies in parallel into places set
 * aside during the walk. Rows before the period collapse into one opening row, and the first row
 * after the period ends the walk, so the result depends on that order. The journal is only read:
 * changes go into copies or generated rows, whose ids continue after those of the journal.
 */
#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcrighe.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/lavoroparallelo.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using J = JournalTransactions;

// Column in which openingRow and the totals of accountCard put one of the kSysCod texts below.
constexpr int kSysCod = 2;
// Work column of the card: the value the rows are sorted by.
constexpr int kColonnaOrdine = 2001;
// As sortColumn this value means JDate, just like 0, so CopiaCard adds no work column for it.
constexpr int kColonnaDataConti = 1010;
// Columns of the transactions carried by the VAT rows.
constexpr int kImportoIva = 1115;
constexpr int kIvaRegistrata = 1117;
constexpr int kIvaNonDeducibile = 1126;

// JOperationType of the generated rows.
constexpr int kOperazioneRiporto = 2;
constexpr int kOperazioneTotale = 6;

// Attributes of the generated rows.
constexpr int kTipoRigaGenerata = 2;
constexpr int kAttributoGenerata = 1;
constexpr int kStileGrassetto = 1024;
// Card rows made side by side from this many on, in parts of as many.
constexpr int kRigheCardInParti = 4096;
// A card row's memory, about: the row, its own fields and their texts.
constexpr size_t kByteRigaCard = 512;

// Used when the opening balance comes from opening operations alone; one ordinary transaction
// before the period is enough to switch to kSysCodRiporto.
const QString kSysCodApertura = QStringLiteral("Opening");
const QString kSysCodRiporto = QStringLiteral("CarryForward");
const QString kSysCodTotali = QStringLiteral("Totals");

// Marks a row as made by the card, as opposed to one copied from the journal.
void SegnaGenerata(TipoRiga &riga)
{
    riga.tipoRiga = kTipoRigaGenerata;
    riga.attributo2 = kAttributoGenerata;
}

// The text, or the equal one already kept: a balance in the account's
// currency mostly reads as the base balance, and the row then holds one text.
QString Condiviso(QString testo, const QString &uguale)
{
    // QString copies share their data, so returning uguale lets the buffer of testo go and both
    // fields refer to one.
    return testo == uguale ? uguale : testo;
}

// A yyyymmdd date; invalid for an empty, short or impossible date.
QDate LeggiData(const QString &testo)
{
    // This tests the shape only: 20240231 passes and is left to the converter, so callers still
    // have to ask isValid().
    if (testo.size() != 8
        || !std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isDigit(); }))
        return {};
    return CStringNumero::ConvSNumToQDate(testo);
}

} // namespace

// Card helpers

const LangModule *AccountingCalc::GetLinguaDocumento() const
{
    // Either step can give null, and the null is then handed on to ContaText::GetText as the
    // language.
    const ContBase *app = GetApplicazione();
    const KorCartella *cartella = app ? app->GetCartella() : nullptr;
    return cartella ? cartella->GetLangModule() : nullptr;
}

// Returns a reference and not a copy: OrdineCard keeps its address in the sort keys, so the row
// must stay unchanged until the sort is over.
const QString &AccountingCalc::ValoreOrdine(const TipoRiga &riga, int sortColumn)
{
    if (sortColumn == 0 || sortColumn == kColonnaDataConti)
        return riga.CampoDatiGetRef(J::J_DATE);
    const QString &valore = riga.CampoDatiGetRef(sortColumn);
    // The fallback mixes dates with the column's own values in one text order: a row with an empty
    // value and JDate 20240315 sorts before a row with "A7", as digits come before letters.
    return valore.isEmpty() ? riga.CampoDatiGetRef(J::J_DATE) : valore;
}

// The row is copied whole, then its fields are rebased, and only after that is room reserved,
// because the count depends on the base: a copy resting on one is reckoned at 2 own fields. With
// campiAggiunti 2 such a copy reserves 2 + 2 + 1 = 5, which leaves a slot for the work column.
std::unique_ptr<TipoRiga>
AccountingCalc::CopiaCard(const TipoRiga &riga, int sortColumn, int campiAggiunti)
{
    auto copia = std::make_unique<TipoRiga>(riga);
    // The card row reads the journal row's fields and keeps only its own.
    SuRigaJournal(*copia);
    // The fields added fit without growing the row again.
    if (campiAggiunti > 0)
        copia->campiDati.Riserva((copia->campiDati.HasBase() ? 2 : copia->campiDati.Count())
                                 + campiAggiunti + 1);
    // For 0 and 1010 the sort value is JDate itself, which the row already holds.
    if (sortColumn != 0 && sortColumn != kColonnaDataConti)
        copia->CampoDatiSetString(kColonnaOrdine, ValoreOrdine(riga, sortColumn));
    return copia;
}

// Sorts small keys instead of rows, then writes the positions back in key order. The keys compare
// dates as numbers when the prepared row data allows it and texts otherwise, with the same
// resulting order. accountCard and vatCard index the journal with the result without checking
// again, so invalid positions must be dropped here.
QVector<int> AccountingCalc::OrdineCard(const AccountingCalcParam &param,
                                        const QVector<int> &positions,
                                        bool ordinaSempre) const
{
    QVector<int> ordine;
    if (!journal)
        return ordine;
    const RigaList &righe = journal->GetRighe();
    ordine.reserve(positions.size());
    // Duplicates are kept, and the callers then add and show such a row once for each time it
    // occurs.
    for (int posizione : positions) {
        if (righe.IsIndiceValido(posizione))
            ordine.append(posizione);
    }
    if (param.sortColumn == 0 && !ordinaSempre)
        return ordine;

    // One sort key per row. While the numeric road holds, data is compared and valore stays null;
    // on the text road valore must be set in all keys.
    struct Chiave
    {
        int posizione;
        int operazione;
        int data;
        const QString *valore;
    };
    // May be null; the operation type and the sort value are then read from the fields of the
    // rows.
    const J::DatiRiga *dati = accountingcalcrighe::DatiRighe(*journal);
    // Sorted by JDate: numeric dates order as their texts.
    const bool perData = param.sortColumn == 0 || param.sortColumn == kColonnaDataConti
                         || param.sortColumn == J::J_DATE;
    // Assumed until a row shows a negative data, which stands for a JDate that cannot be compared
    // as a number.
    bool numerico = dati && perData;
    std::vector<Chiave> chiavi;
    chiavi.reserve(size_t(ordine.size()));
    for (int posizione : qAsConst(ordine)) {
        if (numerico) {
            const J::DatiRiga &d = dati[posizione];
            chiavi.push_back({posizione, d.operazione, d.data, nullptr});
            // One negative date ends the numeric road for the rows that follow. Its own key and
            // the earlier ones have been pushed without a text by then and are completed after the
            // loop.
            numerico = d.data >= 0;
            continue;
        }
        const TipoRiga &riga = righe.At(posizione);
        chiavi.push_back(
            {posizione,
             dati ? dati[posizione].operazione : riga.CampoDatiGetInt(J::J_OPERATION_TYPE),
             -1,
             &ValoreOrdine(riga, param.sortColumn)});
    }
    // With dates 20240101, -1, 20240105 the first two keys still lack a text here, and only the
    // third got one in the loop. The comparison dereferences valore, so none may remain null.
    if (!numerico) {
        for (Chiave &chiave : chiavi) {
            if (!chiave.valore)
                chiave.valore = &ValoreOrdine(righe.At(chiave.posizione), param.sortColumn);
        }
    }
    // The operation type outranks the sort value, so a later date cannot move a row out of its
    // group. Values of other columns compare as texts: "10" comes before "9". The comparison must
    // stay strict, as the standard sort functions require.
    const auto minore = [numerico](const Chiave &a, const Chiave &b) {
        if (a.operazione != b.operazione)
            return a.operazione < b.operazione;
        return numerico ? a.data < b.data : *a.valore < *b.valore;
    };
    // The journal mostly comes in order already.
    if (std::is_sorted(chiavi.cbegin(), chiavi.cend(), minore))
        return ordine;
    // Stability keeps the given order among equal keys: two rows of 20240131 at positions 4 and 9
    // stay 4, then 9.
    std::stable_sort(chiavi.begin(), chiavi.end(), minore);
    for (size_t i = 0; i < chiavi.size(); ++i)
        ordine[int(i)] = chiavi[i].posizione;
    return ordine;
}

// Builds the row that stands for everything before the period. lastOpeningRow must already carry
// the running balances, which is what copiaApertura in accountCard sees to. The id is left to the
// caller, who takes it from the card that receives the row.
TipoRiga AccountingCalc::openingRow(bool pure,
                                    const AccountingCalcParam &param,
                                    const TipoRiga &lastOpeningRow,
                                    const QString &openingDate,
                                    const QString &cardCurrency) const
{
    TipoRiga riga;
    SegnaGenerata(riga);
    const LangModule *lingua = GetLinguaDocumento();
    const QString prefisso = originPrefix(param.originType, lingua);
    // A pure opening keeps the look of the journal's opening row; a carry forward sums up ordinary
    // transactions and so takes neither style nor marker from the last of them.
    if (pure) {
        riga.stile = lastOpeningRow.stile;
        riga.marcatore = lastOpeningRow.marcatore;
        riga.CampoDatiSetString(kSysCod, kSysCodApertura);
        riga.CampoDatiSetInt(J::J_OPERATION_TYPE, J::OPERAZIONE_APERTURA);
        riga.CampoDatiSetString(J::J_DESCRIPTION,
                                prefisso + ContaText(ContaText::TXT_SALDOINIZIALE).GetText(lingua));
    } else {
        riga.CampoDatiSetString(kSysCod, kSysCodRiporto);
        riga.CampoDatiSetInt(J::J_OPERATION_TYPE, kOperazioneRiporto);
        riga.CampoDatiSetString(J::J_DESCRIPTION,
                                prefisso
                                    + ContaText(ContaText::TXT_RIPORTOPRECEDENTE).GetText(lingua));
    }
    riga.CampoDatiSetInt(J::J_ORIGIN_TYPE, param.originType);
    riga.CampoDatiSetString(J::J_DATE, openingDate);
    riga.CampoDatiCopia(J::J_BALANCE, lastOpeningRow);
    // On a card of several currencies accountCard has removed this field from lastOpeningRow
    // beforehand, since such a card has no common balance in account currency.
    riga.CampoDatiCopia(J::J_BALANCE_ACCOUNT_CURRENCY, lastOpeningRow);
    // Empty when the rows of the card carry different currencies.
    riga.CampoDatiSetString(J::J_ACCOUNT_CURRENCY, cardCurrency);
    return riga;
}

// Takes the currency from the last opening row itself. accountCard calls the other overload,
// because it has compared the currencies of all its rows.
TipoRiga AccountingCalc::openingRow(bool pure,
                                    const AccountingCalcParam &param,
                                    const TipoRiga &lastOpeningRow,
                                    const QString &openingDate) const
{
    return openingRow(pure,
                      param,
                      lastOpeningRow,
                      openingDate,
                      lastOpeningRow.CampoDatiGetString(J::J_ACCOUNT_CURRENCY));
}

// The result ends with a space, so callers put it straight before a description. Origins other
// than budget and projection give an empty text, which needs no test at the call.
QString AccountingCalc::originPrefix(int originType, const LangModule *language)
{
    int testo = -1;
    if (originType == AccountingCalcParam::OriginBudget)
        testo = ContaText::TXT_SCHEDACONTO_BUDGET;
    else if (originType == AccountingCalcParam::OriginProjection)
        testo = ContaText::TXT_SCHEDACONTO_PROJECTION;
    if (testo < 0)
        return {};
    return ContaText(testo).GetText(language) + QLatin1Char(' ');
}

// Works in stages: find out whether the rows share one currency, choose fixed point or CDecimal
// for the whole card, walk the rows in order to run the balances, make the row copies in parallel,
// and finally add the totals. The positions may come unsorted or invalid, as OrdineCard deals with
// both.
RigaList AccountingCalc::accountCard(const AccountingCalcParam &param,
                                     const QVector<int> &positions) const
{
    RigaList scheda;
    if (!journal)
        return scheda;
    const ContBase *app = GetApplicazione();
    const RigaList &righe = journal->GetRighe();
    // Generated rows get ids beyond those of the journal rows.
    scheda.ultimoId = righe.ultimoId;
    const DatiSelezionaPeriodo periodo = Periodo(param);
    const CArrotonda importi = GetArrotondaImporti();
    const CArrotonda divisa = GetArrotondaDivisa();
    const QVector<int> ordine = OrdineCard(param, positions, false);

    const J::DatiRiga *dati = accountingcalcrighe::DatiRighe(*journal);
    const accountingcalcrighe::LimitiPeriodo limiti = accountingcalcrighe::Limiti(periodo);
    // What counts later is whether there is exactly one currency. With the prepared data the set
    // therefore stops growing at two entries, and texts are fetched only for an index that differs
    // from the first.
    QSet<QString> divise;
    if (dati) {
        // Index of the first row's currency; within this block it hides the rounding of the same
        // name.
        int divisa = -1;
        for (int posizione : ordine) {
            const int indice = dati[posizione].divisa;
            if (divisa < 0) {
                divisa = indice;
                divise.insert(journal->GetTestiDati().at(indice));
            } else if (indice != divisa && divise.size() == 1) {
                divise.insert(journal->GetTestiDati().at(indice));
            }
        }
    } else {
        for (int posizione : ordine)
            divise.insert(righe.At(posizione).CampoDatiGetRef(J::J_ACCOUNT_CURRENCY));
    }
    // Decides whether balances in account currency are shown at all, as adding amounts of
    // different currencies would give a meaningless sum. A document without multiple currencies
    // counts as one currency even if the fields differ: with "" and "EUR" this is true while
    // divisaScheda stays empty.
    const bool unaDivisa = divise.size() == 1 || !IsMultiDivisa();
    const QString divisaScheda = divise.size() == 1 ? *divise.cbegin() : QString();

    // The balances in fixed point when every amount has no more decimals
    // than the roundings print: the roundings change nothing then.
    const int decimaliImporti = ImportoFisso::DecimaliStampabili(importi);
    const int decimaliDivisa = ImportoFisso::DecimaliStampabili(divisa);
    // The choice holds for the whole card: a single row that does not fit sends all rows down the
    // CDecimal road, so the two kinds of sums are never mixed.
    bool veloce = dati && limiti.numerici && decimaliImporti >= 0 && decimaliDivisa >= 0;
    if (veloce) {
        // The stricter rounding sets the limit. With 2 decimals for base amounts and 0 for account
        // currency, one amount of 10.5 rules out fixed point, because the second rounding would
        // change it.
        const int massimo = std::min(decimaliImporti, decimaliDivisa);
        // A trial sum of both amounts of each row. Its value is not used, only whether it is still
        // valid at the end.
        SommaFissa totale;
        for (int posizione : ordine) {
            const J::DatiRiga &d = dati[posizione];
            if (d.data < 0 || !d.importo.valido || !d.importoDivisa.valido
                || d.importo.decimali > massimo || d.importoDivisa.decimali > massimo) {
                veloce = false;
                break;
            }
            totale.Aggiungi(d.importo);
            totale.Aggiungi(d.importoDivisa);
        }
        veloce = veloce && totale.IsValida();
    }
    // A running amount rounded at each step, or its exact fixed-point twin.
    struct Importo
    {
        CDecimal decimale;
        SommaFissa fisso;
    };
    // Reads the member that veloce selects. The other one is not updated during the walk, so
    // balances must be printed through here.
    const auto testo = [veloce](const Importo &valore, int decimali, const CArrotonda &arrotonda) {
        return veloce ? valore.fisso.Testo(decimali) : valore.decimale.GetAsQString(arrotonda);
    };

    Importo saldo;
    Importo saldoDivisa;
    Importo dare;
    Importo avere;
    Importo dareDivisa;
    Importo avereDivisa;
    // The last row before the period, copied only when the card needs it.
    const TipoRiga *origineApertura = nullptr;
    // Balances after the row in origineApertura, kept as numbers so that no text is made for an
    // opening row that a later one replaces.
    Importo saldoApertura;
    Importo saldoAperturaDivisa;
    TipoRiga ultimaApertura;
    // Turns the remembered row into ultimaApertura with its balances as texts, then clears the
    // pointer, so that repeated calls do nothing. It runs before each row of the period, and once
    // after the walk for cards that have none.
    const auto copiaApertura = [&]() {
        if (!origineApertura)
            return;
        ultimaApertura = *CopiaCard(*origineApertura, param.sortColumn);
        ultimaApertura.CampoDatiSetString(J::J_BALANCE,
                                          testo(saldoApertura, decimaliImporti, importi));
        if (unaDivisa)
            ultimaApertura.CampoDatiSetString(
                J::J_BALANCE_ACCOUNT_CURRENCY,
                Condiviso(testo(saldoAperturaDivisa, decimaliDivisa, divisa),
                          ultimaApertura.CampoDatiGetRef(J::J_BALANCE)));
        else
            ultimaApertura.CampoDatiRemove(J::J_BALANCE_ACCOUNT_CURRENCY);
        origineApertura = nullptr;
    };
    // The rows of the period are made once the balances are known: each
    // with the balances after it, side by side.
    struct RigaDaFare
    {
        const TipoRiga *origine;
        // Place in scheda.righe, which stays null until fai fills it.
        size_t indice;
        Importo saldo;
        Importo saldoDivisa;
        // The state at this row, not at the end of the walk: rows before the first differing
        // amount can still use one text for both balances.
        bool stessiImporti;
    };
    std::vector<RigaDaFare> daFare;
    daFare.reserve(size_t(ordine.size()));
    QString dataApertura;
    bool pura = true;
    // True until the first row of the period; still true after the walk, it means that the card
    // has no such row.
    bool prima = true;
    bool conApertura = false;
    // With different roundings even equal amounts could lead to different balances, so the
    // shortcut starts only from equal ones. Once false it stays false.
    bool stessiImporti = importi == divisa;
    int ultima = -1;
    // Room for one opening row and one totals row besides the journal rows.
    scheda.righe.reserve(size_t(ordine.size()) + 2);
    for (int posizione : ordine) {
        const TipoRiga &origine = righe.At(posizione);
        ClasseRiga classe;
        // The period includes both its ends: from 20240101 to 20241231, a row of 20231231 goes
        // into the opening balance, while rows of 20240101 and 20241231 belong to the period. An
        // opening operation counts as opening whatever its date.
        if (veloce) {
            const J::DatiRiga &d = dati[posizione];
            if (d.operazione == J::OPERAZIONE_APERTURA
                || (limiti.conInizio && d.data < limiti.inizio))
                classe = RigaApertura;
            else
                classe = limiti.conFine && limiti.fine < d.data ? RigaDopoPeriodo : RigaNelPeriodo;
        } else {
            classe = GetClasseRiga(origine, periodo);
        }
        // Leaves the walk instead of skipping the row, and does so before any sum is touched, so
        // neither this row nor those after it reach the balances or the totals.
        if (classe == RigaDopoPeriodo)
            break;
        int segno = 0;
        int segnoDivisa = 0;
        if (veloce) {
            const J::DatiRiga &d = dati[posizione];
            saldo.fisso.Aggiungi(d.importo);
            stessiImporti = stessiImporti && d.importoDivisa == d.importo;
            segno = d.importo.Segno();
            segnoDivisa = segno;
            if (unaDivisa) {
                // Example with base and account amounts 100/100, 50/50, 50/47: two rows copy the
                // balance, giving 150 in both. The third ends the shortcut and adds 47 to the
                // copied 150, so the balances are 200 and 197. Copying each time is what makes
                // this change of road possible.
                if (stessiImporti) {
                    saldoDivisa = saldo;
                } else {
                    saldoDivisa.fisso.Aggiungi(d.importoDivisa);
                    segnoDivisa = d.importoDivisa.Segno();
                }
            }
            // Rows before the period move the balance but stay out of the debit and credit totals.
            if (classe != RigaApertura && param.addTotals) {
                // Credits are collected as positive numbers: -30 raises avere by 30. A zero amount
                // falls to dare and changes nothing.
                if (segno < 0)
                    avere.fisso.Sottrai(d.importo);
                else
                    dare.fisso.Aggiungi(d.importo);
                // The base totals were updated just above, so the copies include this row and are
                // the starting point once the amounts differ.
                if (unaDivisa && stessiImporti) {
                    dareDivisa = dare;
                    avereDivisa = avere;
                } else if (unaDivisa) {
                    if (segnoDivisa < 0)
                        avereDivisa.fisso.Sottrai(d.importoDivisa);
                    else
                        dareDivisa.fisso.Aggiungi(d.importoDivisa);
                }
            }
        } else {
            const QString &importo = origine.CampoDatiGetRef(J::J_AMOUNT);
            // Compared with the base amount as text below: "100" against "100.00" ends the
            // shortcut, though the sums stay the same.
            const QString &importoDivisa = origine.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY);
            const CDecimal valore(importo);
            // Each balance continues from the rounded one before it. With ordinary rounding to
            // cents, 0.004 twice gives 0.00 and not the 0.01 of a sum rounded at the end. Moving
            // the rounding out of the loop would change the printed balances.
            saldo.decimale = (saldo.decimale + valore).Arrotonda(importi);
            // While every account-currency amount equals the base amount, so do
            // the two running balances.
            stessiImporti = stessiImporti && importoDivisa == importo;
            CDecimal valoreDivisa = valore;
            if (unaDivisa) {
                if (stessiImporti) {
                    saldoDivisa.decimale = saldo.decimale;
                } else {
                    valoreDivisa = CDecimal(importoDivisa);
                    saldoDivisa.decimale = (saldoDivisa.decimale + valoreDivisa).Arrotonda(divisa);
                }
            }
            if (classe != RigaApertura && param.addTotals) {
                if (valore.GetSign() < 0)
                    avere.decimale = (avere.decimale - valore).Arrotonda(importi);
                else
                    dare.decimale = (dare.decimale + valore).Arrotonda(importi);
                if (unaDivisa && stessiImporti) {
                    dareDivisa.decimale = dare.decimale;
                    avereDivisa.decimale = avere.decimale;
                } else if (unaDivisa) {
                    if (valoreDivisa.GetSign() < 0)
                        avereDivisa.decimale =
                            (avereDivisa.decimale - valoreDivisa).Arrotonda(divisa);
                    else
                        dareDivisa.decimale =
                            (dareDivisa.decimale + valoreDivisa).Arrotonda(divisa);
                }
            }
        }

        if (classe == RigaApertura) {
            const QString &data = origine.CampoDatiGetRef(J::J_DATE);
            // The opening row is dated by the first row before the period that has a date, while
            // its balances come from the last one.
            if (dataApertura.isEmpty())
                dataApertura = data;
            const int operazione =
                dati ? dati[posizione].operazione : origine.CampoDatiGetInt(J::J_OPERATION_TYPE);
            if (operazione != J::OPERAZIONE_APERTURA)
                pura = false;
            // Each further row before the period overwrites this pointer and the two balances. It
            // points into the journal's rows, not to a local copy, so it stays valid after this
            // turn of the loop.
            origineApertura = &origine;
            saldoApertura = saldo;
            saldoAperturaDivisa = saldoDivisa;
            conApertura = true;
            continue;
        }
        // Must come before openingRow, which reads the balances from ultimaApertura.
        copiaApertura();

        // Puts at most one opening row ahead of the first row of the period, and none when nothing
        // precedes the period.
        if (prima && conApertura && param.addOpening) {
            TipoRiga apertura = openingRow(pura, param, ultimaApertura, dataApertura, divisaScheda);
            apertura.id = scheda.NuovoId();
            scheda.AppendRiga(apertura, false);
        }
        // The index is read before the empty place is appended, so it is the index of that place:
        // 1 for the first journal row when an opening row stands at 0.
        daFare.push_back(RigaDaFare{&origine, scheda.righe.size(), saldo, saldoDivisa, stessiImporti});
        // Setting the places aside here fixes the order of the card and the size of the vector, so
        // that the parallel part only fills elements and does not grow it.
        scheda.righe.emplace_back();
        ultima = scheda.Count() - 1;
        prima = false;
    }
    // Each one reads its own journal row and fills its own place.
    const auto fai = [&](const RigaDaFare &riga) {
        // The 2 is for the two balance fields set below; campiRiservati adds the room that the
        // caller asks for.
        auto copia = CopiaCard(*riga.origine, param.sortColumn, 2 + param.campiRiservati);
        const QString testoSaldo = testo(riga.saldo, decimaliImporti, importi);
        copia->CampoDatiSetString(J::J_BALANCE, testoSaldo);
        if (unaDivisa)
            copia->CampoDatiSetString(
                J::J_BALANCE_ACCOUNT_CURRENCY,
                riga.stessiImporti
                    ? testoSaldo
                    : Condiviso(testo(riga.saldoDivisa, decimaliDivisa, divisa), testoSaldo));
        else
            copia->CampoDatiRemove(J::J_BALANCE_ACCOUNT_CURRENCY);
        // Each job has an index of its own and the vector no longer changes size, so the threads
        // write to different elements without a lock.
        scheda.righe[riga.indice] = std::move(copia);
    };
    LavoroParallelo::PerIntervalli(
        int(daFare.size()),
        LavoroParallelo::Minimo(kRigheCardInParti),
        [&](int, int inizio, int fine) {
            // Obtained once per range and not per row. The call to rowFinisher is made inside the
            // range, so it can happen on several threads at the same time.
            const std::function<void(int, TipoRiga &)> completa =
                param.rowFinisher ? param.rowFinisher() : nullptr;
            for (int i = inizio; i < fine; ++i) {
                fai(daFare[size_t(i)]);
                if (completa) {
                    // The finisher gets the index in the card, which is one more than i when an
                    // opening row comes first, and it gets the row with its balances already
                    // written.
                    const size_t indice = daFare[size_t(i)].indice;
                    completa(int(indice), *scheda.righe[indice]);
                }
            }
        },
        0,
        size_t(LavoroParallelo::Minimo(kRigheCardInParti)) * kByteRigaCard);

    // Needed when no row of the period followed the last opening row; both the opening row and the
    // totals below read ultimaApertura.
    copiaApertura();
    if (!ordine.isEmpty() && prima && param.addOpening) {
        TipoRiga apertura = openingRow(pura, param, ultimaApertura, dataApertura, divisaScheda);
        apertura.id = scheda.NuovoId();
        scheda.AppendRiga(apertura, false);
    }

    if (param.addTotals) {
        // Without rows of the period, the totals take their closing balance from the opening. The
        // reference is last used before AppendRiga adds the totals to the card.
        const TipoRiga &ultimaRiga = ultima >= 0 ? scheda.At(ultima) : ultimaApertura;
        const LangModule *lingua = GetLinguaDocumento();
        const QString inizioConta = app ? app->datiBaseConta.dataInizio : QString();
        const QString fineConta = app ? app->datiBaseConta.dataFine : QString();
        TipoRiga totali;
        SegnaGenerata(totali);
        totali.stile = kStileGrassetto;
        totali.id = scheda.NuovoId();
        totali.CampoDatiSetString(kSysCod, kSysCodTotali);
        totali.CampoDatiSetInt(J::J_OPERATION_TYPE, kOperazioneTotale);
        totali.CampoDatiSetInt(J::J_ORIGIN_TYPE, param.originType);

        QString data = periodo.GetDataFine();
        // Without an end date the later of two dates is taken: a last row of 20240930 and an
        // accounting ending 20241231 give 20241231. Comparing texts is enough, as yyyymmdd orders
        // like the dates.
        if (data.isEmpty()) {
            const QString &dataUltima = ultimaRiga.CampoDatiGetRef(J::J_DATE);
            data = dataUltima < fineConta ? fineConta : dataUltima;
        }
        totali.CampoDatiSetString(J::J_DATE, data);

        QString descrizione = originPrefix(param.originType, lingua)
                              + ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText(lingua);
        // The period is named in the description only when dates were given and they differ from
        // the full span of the accounting.
        const bool conDate = !param.startDate.isEmpty() || !param.endDate.isEmpty();
        const bool tuttoIlPeriodo = param.startDate == inizioConta && param.endDate == fineConta;
        if (conDate && !tuttoIlPeriodo) {
            QString testoPeriodo = periodo.DescrizionePeriodo(false, lingua);
            if (testoPeriodo.isEmpty())
                testoPeriodo = periodo.GetTestoPeriodo();
            descrizione += QStringLiteral(" [") + testoPeriodo + QLatin1Char(']');
        }
        totali.CampoDatiSetString(J::J_DESCRIPTION, descrizione);

        totali.CampoDatiSetString(J::J_DEBIT_AMOUNT, testo(dare, decimaliImporti, importi));
        totali.CampoDatiSetString(J::J_CREDIT_AMOUNT, testo(avere, decimaliImporti, importi));
        // Copied as text, so the totals show exactly the balance printed on the last row.
        totali.CampoDatiCopia(J::J_BALANCE, ultimaRiga);
        if (unaDivisa) {
            totali.CampoDatiSetString(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY,
                                      testo(dareDivisa, decimaliDivisa, divisa));
            totali.CampoDatiSetString(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY,
                                      testo(avereDivisa, decimaliDivisa, divisa));
            totali.CampoDatiCopia(J::J_BALANCE_ACCOUNT_CURRENCY, ultimaRiga);
            totali.CampoDatiSetString(J::J_ACCOUNT_CURRENCY, divisaScheda);
        }
        scheda.AppendRiga(totali, false);
    }
    return scheda;
}

// selectRows may fill projectionStart and bClass, so it works on a copy, and the card must be made
// from that copy: param itself would lack what was filled in.
RigaList AccountingCalc::accountCard(const AccountingCalcParam &param) const
{
    AccountingCalcParam selezione = param;
    QVector<int> positions;
    selectRows(selezione, positions);
    return accountCard(selezione, positions);
}

// The rows are chosen by VAT code but pass through accountCard, so they show running balances of
// their amounts, where vatCard sums the VAT columns.
RigaList AccountingCalc::vatAccountCard(const AccountingCalcParam &param) const
{
    AccountingCalcParam selezione = param;
    QVector<int> positions;
    selectVatRows(selezione, positions);
    return accountCard(selezione, positions);
}

// Treats each card row's balance as standing until the date of the next row and adds up balance
// times days, positive and negative balances apart. The sign of the rate picks the sum: above zero
// the positive balances bear interest, below zero the negative ones.
QString AccountingCalc::interest(const AccountingCalcParam &param,
                                 const QVector<int> &positions,
                                 const QString &rate) const
{
    if (!journal)
        return {};
    AccountingCalcParam scheda = param;
    // Both are forced whatever the caller set: the opening row supplies the balance before the
    // first transaction, and the totals row the date that closes the last interval.
    scheda.addOpening = true;
    scheda.addTotals = true;
    const RigaList righe = accountCard(scheda, positions);

    // baseAvere collects the positive balances, baseDare the negative ones with their sign turned,
    // so both sums grow upwards.
    CDecimal baseAvere;
    CDecimal baseDare;
    bool primoGiorno = true;
    // Stops one row early, as each turn needs a following row; the last row only lends its date.
    for (int i = 0; i + 1 < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // A missing or impossible date counts no days (the converter alone
        // would read it as today).
        const QDate dataDa = LeggiData(riga.CampoDatiGetRef(J::J_DATE));
        const QDate dataA = LeggiData(righe.At(i + 1).CampoDatiGetRef(J::J_DATE));
        if (!dataDa.isValid() || !dataA.isValid())
            continue;
        qint64 giorni = dataDa.daysTo(dataA);
        // A card sorted by something other than the date can step back in time; such a pair counts
        // no days.
        if (giorni < 0)
            continue;
        // Adds the starting day once: from 20240101 to 20240131 gives 30 + 1 = 31 days. The first
        // pair with usable dates takes this extra day even if its balance turns out to be zero.
        if (primoGiorno) {
            ++giorni;
            primoGiorno = false;
        }
        const CDecimal saldo(riga.CampoDatiGetRef(J::J_BALANCE_ACCOUNT_CURRENCY));
        if (giorni == 0 || saldo.IsZero())
            continue;
        const CDecimal numeri = saldo * CDecimal(int(giorni));
        if (saldo.GetSign() > 0)
            baseAvere += numeri;
        else
            baseDare -= numeri;
    }

    const QString tasso = rate.trimmed();
    // Text that is not a number ends in an empty result before it is converted; a rate of 0 passes
    // and matches neither branch below.
    if (!CDecimal::IsStringNumberValid(tasso))
        return {};
    const CDecimal valoreTasso(tasso);
    CDecimal interesse;
    // A balance of 1000 over 31 days gives 31000; at a rate of 5 that is 31000 * 5 / 365 / 100,
    // about 4.25. A balance of -1000 at -5 gives the same positive figure through the factor -1.
    // The year counts 365 days, leap years included.
    if (valoreTasso.GetSign() > 0)
        interesse = baseAvere * valoreTasso / CDecimal(365) / CDecimal(100);
    else if (valoreTasso.GetSign() < 0)
        interesse = baseDare * valoreTasso * CDecimal(-1) / CDecimal(365) / CDecimal(100);
    // The only rounding of the interest itself, so the daily products add up without loss from it.
    return interesse.Arrotonda(GetArrotondaImporti()).GetAsQString(GetArrotondaImporti());
}

QString AccountingCalc::interest(const AccountingCalcParam &param, const QString &rate) const
{
    AccountingCalcParam selezione = param;
    QVector<int> positions;
    selectRows(selezione, positions);
    return interest(selezione, positions, rate);
}

// Lists the VAT rows of the period without running balances or an opening row. Passing true to
// OrdineCard forces date order even for sortColumn 0, where accountCard keeps the journal order.
RigaList AccountingCalc::vatCard(const AccountingCalcParam &param,
                                 const QVector<int> &positions) const
{
    RigaList scheda;
    if (!journal)
        return scheda;
    const ContBase *app = GetApplicazione();
    const RigaList &righe = journal->GetRighe();
    scheda.ultimoId = righe.ultimoId;
    const DatiSelezionaPeriodo periodo = Periodo(param);
    const CArrotonda importi = GetArrotondaImporti();
    const QVector<int> ordine = OrdineCard(param, positions, true);

    CDecimal imponibile;
    CDecimal importoIva;
    CDecimal ivaNonDeducibile;
    CDecimal ivaRegistrata;
    int ultima = -1;
    for (int posizione : ordine) {
        const TipoRiga &origine = righe.At(posizione);
        const ClasseRiga classe = GetClasseRiga(origine, periodo);
        // Opening operations and rows before the start are left out altogether; nothing is carried
        // forward from them.
        if (classe == RigaApertura)
            continue;
        if (classe == RigaDopoPeriodo)
            break;
        // Summed without rounding, which happens only when the totals are printed, unlike the step
        // by step rounding in accountCard.
        imponibile += CDecimal(origine.CampoDatiGetRef(J::J_VAT_TAXABLE));
        importoIva += CDecimal(origine.CampoDatiGetRef(kImportoIva));
        ivaNonDeducibile += CDecimal(origine.CampoDatiGetRef(kIvaNonDeducibile));
        ivaRegistrata += CDecimal(origine.CampoDatiGetRef(kIvaRegistrata));
        scheda.righe.push_back(CopiaCard(origine, param.sortColumn));
        ultima = scheda.Count() - 1;
    }

    // Added even if no row was listed.
    if (param.addTotals) {
        TipoRiga totali;
        totali.id = scheda.NuovoId();
        totali.CampoDatiSetInt(J::J_ORIGIN_TYPE, param.originType);
        totali.CampoDatiSetInt(J::J_OPERATION_TYPE, kOperazioneTotale);
        QString data = periodo.GetDataFine();
        // Without an end date the last listed row gives the date, and the end of the accounting
        // serves only when the card is empty; accountCard takes the later of the two instead.
        if (data.isEmpty())
            data = ultima >= 0 ? scheda.At(ultima).CampoDatiGetString(J::J_DATE)
                               : (app ? app->datiBaseConta.dataFine : QString());
        totali.CampoDatiSetString(J::J_DATE, data);
        totali.CampoDatiSetString(
            J::J_DESCRIPTION,
            ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText(GetLinguaDocumento()));
        totali.CampoDatiSetString(J::J_VAT_TAXABLE, imponibile.GetAsQString(importi));
        totali.CampoDatiSetString(kImportoIva, importoIva.GetAsQString(importi));
        totali.CampoDatiSetString(kIvaNonDeducibile, ivaNonDeducibile.GetAsQString(importi));
        totali.CampoDatiSetString(kIvaRegistrata, ivaRegistrata.GetAsQString(importi));
        scheda.AppendRiga(totali, false);
    }
    return scheda;
}
