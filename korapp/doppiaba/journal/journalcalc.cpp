/*
 * Builds the rows of a journal in righe: opening amounts first, then transactions, then budget.
 * Calcola sets the switches for the build from the journal's parameters; the opening builders fill
 * a working row with the shared fields and pass the amounts to AggiungiRigaConto. From there a
 * line becomes a bare posting in registrate, a row merged from the working row and the pointers
 * gathered in linea, or, with J::righeInCopia, a copy of the working row itself. Currency columns
 * are worked out while appending, with the last exchange rate kept between lines.
 */
#include "korapp/doppiaba/journal/journalcalc.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

#include <QVector>

#include <algorithm>
#include <utility>

namespace {

using J = JournalTransactions;

// Fields read from the source rows. kData is also written to the working row, and J_DATE is taken
// from it when the row is appended.
constexpr int kData = 1010;
constexpr int kContoPrecedente = 1037; // Prior
constexpr int kDivisaConto = 1050;
constexpr int kDivisaMovimento = 1370; // ExchangeCurrency
constexpr int kImportoMovimento = 1352;
constexpr int kImportoDivisaMovimento = 1371;
// Decimals of the rate's text only: amounts are multiplied by the rate before this rounding.
constexpr int kDecimaliCambio = 12;

// False once the user cancelled.
bool Passo()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

// The amount with the other sign; empty and zero stay as they are.
QString Inverti(const QString &importo)
{
    // Works on the text, so the decimals stay as written: "-12.50" gives "12.50" and "12.50" gives
    // "-12.50".
    if (importo.startsWith(QLatin1Char('-')))
        return importo.mid(1);
    // Keeps a zero from turning into "-0.00".
    if (CStringNumero::ImportoGetSign(importo) == 0)
        return importo;
    return QLatin1Char('-') + importo;
}

// Inverti, sharing the text of opposto when it is the result: "-x" inverted
// is x.
QString Inverti(const QString &importo, const QString *opposto)
{
    // The sizes are compared first, so most mismatches cost no text comparison. With "-12.50" and
    // an opposto of "12.50" the sizes are 6 and 5, the tail matches, and the returned QString
    // shares opposto's buffer instead of allocating one.
    if (opposto && !J::righeInCopia && importo.size() == opposto->size() + 1
        && importo.startsWith(QLatin1Char('-'))
        && QStringRef(&importo, 1, opposto->size()) == *opposto)
        return *opposto;
    return Inverti(importo);
}

// Without a document the rounding of the base currency in datiBaseConta stands in; app itself must
// not be null.
CArrotonda ArrotondaDocumento(const ContBase *app)
{
    const KorCartella *cartella = app->GetCartella();
    return cartella ? cartella->GetParametri().arrotonda : app->datiBaseConta.arrotondaDivisaBase;
}

} // namespace

// Both pointers may be null: Calcola then does nothing. With a journal, livelloSegmento points at
// its maxLivelloSegmento, so the deepest segment met here is recorded there directly; otherwise it
// points at the calculator's own counter.
JournalCalc::JournalCalc(ContBase *app,
                         JournalTransactions *journalDaCalcolare,
                         const QString &label)
    : journal(journalDaCalcolare)
    , applicazione(app)
    , etichetta(label)
    , parti(app ? app->GetTipoCampoConParti() : TipoCampoConParti())
    , livelloSegmento(journalDaCalcolare ? &journalDaCalcolare->maxLivelloSegmento : &livelloProprio)
{
    // The rows' copy of the base currency, made here: calculators building
    // side by side share no text, whose count every copy changes.
    if (app && !app->datiBaseConta.divisaBase.isEmpty())
        divisaBase = QString(app->datiBaseConta.divisaBase.constData(),
                             app->datiBaseConta.divisaBase.size());
}

// Returns a reference so that linea can point at the text without a copy. Texts for 0 to 511 stay
// valid for the life of the thread, but all other values share one: after Codice(600) and then
// Codice(700), the first reference reads "700". Zero gives an empty text, not "0".
const QString &JournalCalc::Codice(int valore)
{
    // One table per thread: the rows built side by side share no text, whose
    // count every copy changes.
    thread_local const QVector<QString> testi = [] {
        QVector<QString> t(512);
        for (int i = 1; i < t.size(); ++i)
            t[i] = QString::number(i);
        return t;
    }();
    static const QString vuoto;
    if (valore > 0 && valore < testi.size())
        return testi.at(valore);
    if (valore == 0)
        return vuoto;
    // Outside the table: one text per call, kept until the next one.
    thread_local QString altro;
    altro = QString::number(valore);
    return altro;
}

// Moves the postings gathered so far into a part of their own; with none gathered no empty part is
// added. The clear after the move puts the moved-from container back into a known state for the
// next postings.
void JournalCalc::ChiudiParteRegistrazioni()
{
    if (!registrate.empty())
        partiRegistrate.push_back(std::move(registrate));
    registrate.clear();
}

// Closes the open part first, so the last postings are included. The calculator is left without
// parts, and a second call in a row returns an empty vector.
std::vector<JournalTransactions::ParteRegistrazioni> JournalCalc::PrendiRegistrazioni()
{
    ChiudiParteRegistrazioni();
    return std::exchange(partiRegistrate, {});
}

// Needs both the document and the journal. On cancel it returns between two stages, and the rows
// already built stay in righe.
void JournalCalc::Calcola()
{
    if (!applicazione || !journal)
        return;
    const JournalTransactionsParam &p = journal->param;
    // These switches must be set before the first append, since the append methods read them for
    // every row, the opening rows included.
    divisaInAggiunta = p.addTransactionCurrency;
    compattaRighe = !p.addAccountInfo;
    // Account texts are filled in while appending only for the rows labelled "C", the current
    // file, and only if the journal asks for it.
    infoInAggiunta = journal->infoInCostruzione && etichetta == QLatin1String("C");
    WaitToolGuard attesa(4);
    if (p.addOpeningAmounts)
        AggiungiAperture(J::ORIGINE_MOVIMENTI);
    if (!Passo())
        return;

    const KorCartella *cartella = applicazione->GetCartella();
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    // Without a transactions table this starts from an empty view, and CreaColonneJournal still
    // gets to fill it.
    colonne = movimenti ? movimenti->GetListaViste().GetVista() : Vista();
    applicazione->CreaColonneJournal(colonne);

    if (p.addTransactions && movimenti) {
        // The copying road builds rows only; it stays as it was.
        inRegistrazioni =
            journal->IsSoloRegistrazioni() && etichetta == QLatin1String("C") && !J::righeInCopia;
        // Postings are kept apart from righe, so the number of rows already there, such as the
        // openings, is noted to tell where the postings belong in the sequence.
        if (inRegistrazioni)
            inizioRegistrazioni = righe.Count();
        AggiungiMovimenti(J::ORIGINE_MOVIMENTI, movimenti->GetRighe());
        // Switched off before the budget, whose lines have to become rows in righe again.
        inRegistrazioni = false;
    }
    if (!Passo())
        return;
    if (p.addBudget)
        AggiungiBudget();
    // Every row got its currency columns when appended.
    if (p.addTransactionCurrency && !divisaInAggiunta)
        AggiungiDatiDivisaMovimento();
    divisaInAggiunta = false;
    compattaRighe = false;
    infoInAggiunta = false;
    Passo();
}

// For callers without a ready text of the inverted amounts: a credit then gets a newly built text.
void JournalCalc::AggiungiRigaConto(TipoRiga &riga,
                                    const QString &conto,
                                    const QString &divisa,
                                    const QString &importo,
                                    const QString &importoDivisa,
                                    const QString &contoCompleto)
{
    AggiungiRigaConto(riga, conto, divisa, importo, importoDivisa, contoCompleto, nullptr);
}

// Appends one account line. The sign of importo picks the side: "-100.00" stays as it is in
// J_AMOUNT, gives "100.00" in J_CREDIT_AMOUNT and leaves the debit empty. opposti may be null;
// otherwise it points at the inverted base amount, followed, in a multi-currency document, by the
// inverted account currency amount, so that the credit can share those texts.
void JournalCalc::AggiungiRigaConto(TipoRiga &riga,
                                    const QString &conto,
                                    const QString &divisa,
                                    const QString &importo,
                                    const QString &importoDivisaDato,
                                    const QString &contoCompleto,
                                    const QString *opposti)
{
    const bool multiDivisa = applicazione->datiBaseConta.conMultiDivisa;
    // A posting takes its shared fields from baseRegistrazione, so the working row is not touched.
    if (inRegistrazioni && !J::righeInCopia) {
        AggiungiRegistrazione(
            conto, importo, multiDivisa ? importoDivisaDato : importo, contoCompleto);
        return;
    }
    // Without multi-currency the amount passed by the caller is ignored and both amount columns
    // hold the base amount.
    const QString importoDivisa = multiDivisa ? importoDivisaDato : importo;
    const QString *oppostoImporto = opposti;
    // The second element is reached only with multi-currency, so a caller in a single-currency
    // document may pass the address of one text.
    const QString *oppostoDivisa = opposti ? (multiDivisa ? opposti + 1 : opposti) : nullptr;
    if (!J::righeInCopia) {
        // The line's fields go into the appended row alone: every line sets
        // or removes each of them, so the working row needs none.
        static const QString nessuno;
        // From here linea holds addresses, not copies: the parameters, importoDivisa and nessuno
        // all have to live until AggiungiLinea has merged them.
        linea.Azzera();
        linea.Imposta(J::J_ACCOUNT, conto);
        linea.Imposta(J::J_ACCOUNT_COMPLETE, contoCompleto);
        linea.Imposta(J::J_ACCOUNT_CURRENCY, divisa);
        linea.Imposta(J::J_AMOUNT, importo);
        linea.Imposta(J::J_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
        // The base amount alone decides the side for both currencies. With a base amount of zero,
        // an account currency amount of "-5.00" is written to the debit column with its sign.
        const bool avere = CStringNumero::ImportoGetSign(importo) < 0;
        linea.Imposta(J::J_DEBIT_AMOUNT, avere ? nessuno : importo);
        linea.Imposta(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, avere ? nessuno : importoDivisa);
        if (avere) {
            // The inverted text may be a temporary, so linea has to own it rather than point at
            // it.
            linea.ImpostaProprio(J::J_CREDIT_AMOUNT, Inverti(importo, oppostoImporto));
            linea.ImpostaProprio(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY,
                                 Inverti(importoDivisa, oppostoDivisa));
        } else {
            linea.Imposta(J::J_CREDIT_AMOUNT, nessuno);
            linea.Imposta(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, nessuno);
        }
        ImpostaSegmenti(contoCompleto);
        AggiungiLinea(riga);
        return;
    }
    riga.CampoDatiSetString(J::J_ACCOUNT, conto);
    riga.CampoDatiSetString(J::J_ACCOUNT_COMPLETE, contoCompleto);
    riga.CampoDatiSetString(J::J_ACCOUNT_CURRENCY, divisa);
    riga.CampoDatiSetString(J::J_AMOUNT, importo);
    riga.CampoDatiSetString(J::J_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
    if (CStringNumero::ImportoGetSign(importo) < 0) {
        riga.CampoDatiSetString(J::J_CREDIT_AMOUNT, Inverti(importo, oppostoImporto));
        riga.CampoDatiSetString(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY,
                                Inverti(importoDivisa, oppostoDivisa));
        // The caller may use the same working row for several lines, so the other side left by an
        // earlier line is removed.
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT);
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY);
    } else {
        riga.CampoDatiSetString(J::J_DEBIT_AMOUNT, importo);
        riga.CampoDatiSetString(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT);
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY);
    }

    if (!journal->param.addSegmenti || contoCompleto.isEmpty()) {
        AggiungiRiga(riga);
        return;
    }
    // Parts after the tenth have no column and are dropped.
    const int ultimo = std::min(parti.GetPartCount(contoCompleto) - 1, J::NumeroSegmenti);
    // Part 0 is the code before the first separator and is no segment: a code with three parts has
    // ultimo 2 and fills the first two segment fields.
    for (int i = 1; i <= ultimo; ++i) {
        const QString parte = parti.GetPartByIndex(contoCompleto, i);
        if (parte.isEmpty())
            continue;
        // The segment fields are numbered consecutively, segment 1 being J_SEGMENT1 itself.
        riga.CampoDatiSetString(J::J_SEGMENT1 - 1 + i, parte);
        *livelloSegmento = std::max(*livelloSegmento, i);
    }
    AggiungiRiga(riga);
    // The appended copy has its segments; they are taken off the working row so that the next line
    // does not inherit them.
    for (int i = 1; i <= ultimo; ++i)
        riga.CampoDatiRemove(J::J_SEGMENT1 - 1 + i);
}

// Puts the segments of the complete code into linea. An empty part leaves its field unset there,
// so whatever the row beneath holds for it stays visible. Call it after linea.Azzera and before
// AggiungiLinea.
void JournalCalc::ImpostaSegmenti(const QString &contoCompleto)
{
    if (!journal->param.addSegmenti || contoCompleto.isEmpty())
        return;
    const int ultimo = std::min(parti.GetPartCount(contoCompleto) - 1, J::NumeroSegmenti);
    for (int i = 1; i <= ultimo; ++i) {
        QString parte = parti.GetPartByIndex(contoCompleto, i);
        if (parte.isEmpty())
            continue;
        // parte ends with this pass of the loop, so its text is handed over to linea.
        linea.ImpostaProprio(J::J_SEGMENT1 - 1 + i, std::move(parte));
        *livelloSegmento = std::max(*livelloSegmento, i);
    }
}

// Adds a posting instead of a row. baseRegistrazione must already describe the current
// transaction, with data and the segment pointers at living texts; operazione and origine are
// stored in one byte each and must fit.
void JournalCalc::AggiungiRegistrazione(const QString &conto,
                                        const QString &importo,
                                        const QString &importoDivisa,
                                        const QString &contoCompleto)
{
    const BaseRegistrazione &base = baseRegistrazione;
    // The postings are the current file's: their label is not kept.
    Q_ASSERT(etichetta == J::Registrazione::EtichettaCorrente());
    // The same test the rows get, made here because a posting does not pass through AggiungiLinea.
    if (J::IsMovimentoSenzaData(
            *base.data, J::Registrazione::TestoCodice(base.operazione), importo, importoDivisa))
        movimentiSenzaData = true;
    // The reference stays good to the end of the method, as nothing else is added to registrate
    // meanwhile.
    J::Registrazione &registrazione =
        registrate.emplace_back(J::Registrazione{*base.data,
                                                 conto,
                                                 importo,
                                                 importoDivisa,
                                                 {},
                                                 quint8(base.operazione),
                                                 quint8(base.origine)});
    // The segments of the complete code, else those of the transaction row.
    const int ultimo = journal->param.addSegmenti && !contoCompleto.isEmpty()
                           ? std::min(parti.GetPartCount(contoCompleto) - 1, J::NumeroSegmenti)
                           : 0;
    // With no segments on either side the posting's list stays empty and costs no allocation.
    if (ultimo <= 0 && base.ultimoSegmento == 0)
        return;
    std::array<QString, J::NumeroSegmenti> propri;
    for (int i = 1; i <= ultimo; ++i) {
        QString parte = parti.GetPartByIndex(contoCompleto, i);
        if (parte.isEmpty())
            continue;
        propri[size_t(i - 1)].swap(parte);
        *livelloSegmento = std::max(*livelloSegmento, i);
    }
    // Runs from the highest segment down, so the first one found sets the final size and the lower
    // ones fit without growing. With own segment 1 and a transaction row holding 2 and 3, the list
    // is sized to 3 at once. For each position the segment of the code wins over that of the
    // transaction row.
    for (int i = std::max(ultimo, base.ultimoSegmento); i >= 1; --i) {
        const QString *segmento = !propri[size_t(i - 1)].isEmpty() ? &propri[size_t(i - 1)]
                                                                   : base.segmenti[size_t(i - 1)];
        if (segmento == nullptr)
            continue;
        if (registrazione.segmenti.isEmpty())
            registrazione.segmenti.resize(i);
        registrazione.segmenti[i - 1] = *segmento;
    }
}

// Appends the working row as it stands, without account line fields of its own.
void JournalCalc::AggiungiRiga(TipoRiga &riga)
{
    if (!J::righeInCopia) {
        // Drops the fields of the previous line, which would otherwise be merged into this row and
        // point at texts that may be gone.
        linea.Azzera();
        AggiungiLinea(riga);
        return;
    }
    // A copy: writing JDate may move the row's own texts.
    const QString data = riga.CampoDatiGetString(kData);
    riga.CampoDatiSetString(J::J_DATE, data);
    if (J::IsMovimentoSenzaData(riga))
        movimentiSenzaData = true;
    // Label and currency data are written to the working row before the append, so that the copy
    // includes them.
    riga.CampoDatiSetString(J::J_ORIGIN_FILE, etichetta);
    if (divisaInAggiunta)
        DatiDivisaRiga(riga);
    righe.AppendRiga(riga, true);
    // The working row keeps its buffer; the copy gets one of its own size.
    if (compattaRighe)
        righe.At(righe.Count() - 1).campiDati.Compatta();
}

// Appends riga with the fields in linea laid over it, leaving riga unchanged. linea must have been
// cleared and filled for this line. The date, currency and account texts are added to it here, and
// the merge comes last because it reads them all through their addresses.
void JournalCalc::AggiungiLinea(const TipoRiga &riga)
{
    const auto valore = [this, &riga](int ncd) -> const QString & {
        // Reads a field as the line has it, falling back to the working row. The explicit
        // reference return type matters: without it the lambda would return a copy, and references
        // kept by the callers would point into a temporary.
        return linea.Usato(ncd) ? linea.Testo(ncd) : riga.CampoDatiGetRef(ncd);
    };
    const QString &data = riga.CampoDatiGetRef(kData);
    // Can point straight into riga, which is not written to before the merge.
    linea.Imposta(J::J_DATE, data);
    if (J::IsMovimentoSenzaData(data,
                                valore(J::J_OPERATION_TYPE),
                                valore(J::J_AMOUNT),
                                valore(J::J_AMOUNT_ACCOUNT_CURRENCY)))
        movimentiSenzaData = true;
    linea.Imposta(J::J_ORIGIN_FILE, etichetta);
    // Read by Unione below: they live till then.
    static const QString nessuno;
    QString divisa;
    QString importo;
    QString testoCambioRiga;
    if (divisaInAggiunta) {
        // Has to come after the line's amounts are in linea, because it reads them through valore;
        // the results go into locals that outlive the merge.
        CalcolaDatiDivisa(valore, divisa, importo, testoCambioRiga);
        linea.Imposta(J::J_TRANSACTION_CURRENCY, divisa);
        linea.Imposta(J::J_AMOUNT_TRANSACTION_CURRENCY, importo);
        linea.Imposta(J::J_TRANSACTION_CURRENCY_CONVERSION_RATE, testoCambioRiga);
    }
    J::TestiConto testi;
    if (infoInAggiunta) {
        // Every info field is then set, with an empty text when the account was not found, so that
        // no text of the working row shows through. The last field also needs contropartitaNota.
        const bool trovato = journal->TestiInfoConto(valore(J::J_ACCOUNT),
                                                     valore(J::J_AMOUNT),
                                                     valore(J::J_CREDIT_AMOUNT),
                                                     valore(J::J_CONTRA_ACCOUNT),
                                                     testi);
        // Texts of another account stay out.
        for (int k = 0; k < J::TestiConto::Numero; ++k)
            linea.Imposta(J::TestiConto::campi[k],
                          trovato && (k < J::TestiConto::Numero - 1 || testi.contropartitaNota)
                              ? testi.testi[k]
                              : nessuno);
    }
    // Sized for every field linea can hold, so Modifiche cannot run past the end.
    ContCampo::Modifica modifiche[CampiLinea::Numero];
    const int quante = linea.Modifiche(modifiche);
    righe.AppendRiga(riga, true);
    TipoRiga &aggiunta = righe.At(righe.Count() - 1);
    // With a source row, and unless whole rows are wanted, the fields are built over the source's
    // entries; otherwise the merged fields stand on their own.
    aggiunta.campiDati =
        rigaSorgente && !righeIntere
            ? ContCampo::UnioneSu(rigaSorgente->campiDati, riga.campiDati, modifiche, quante)
            : ContCampo::Unione(riga.campiDati, modifiche, quante);
}

// The addresses in testi are left as they are: without its bit in usati a field counts as unset.
// Only the own texts in use are released.
void JournalCalc::CampiLinea::Azzera()
{
    usati.fill(0);
    for (int i = 0; i < numeroPropri; ++i)
        propri[size_t(i)].clear();
    numeroPropri = 0;
}

// Keeps the address of testo, so never pass a temporary; setting a field again replaces the
// earlier address. Field Primo + 70 has its mark in word 1, bit 6.
void JournalCalc::CampiLinea::Imposta(int ncd, const QString &testo)
{
    Q_ASSERT(ncd >= Primo && ncd < Primo + Numero);
    const size_t k = size_t(ncd - Primo);
    usati[k / 64] |= quint64(1) << (k % 64);
    testi[k] = &testo;
}

// For texts that nobody else keeps alive. Each call takes a new slot of propri until Azzera, even
// for a field set before. AggiungiRigaConto needs at most two for the credit side and one per
// segment.
void JournalCalc::CampiLinea::ImpostaProprio(int ncd, QString testo)
{
    Q_ASSERT(numeroPropri < int(propri.size()));
    QString &proprio = propri[size_t(numeroPropri++)];
    proprio.swap(testo);
    Imposta(ncd, proprio);
}

// Lists the set fields in ascending order of field number and returns how many there are;
// modifiche needs room for Numero entries.
int JournalCalc::CampiLinea::Modifiche(ContCampo::Modifica *modifiche) const
{
    int quante = 0;
    for (size_t parola = 0; parola < usati.size(); ++parola) {
        // Clearing the lowest set bit each time visits only the fields in use: with bits 3 and 5
        // set, the passes yield Primo + 3 and Primo + 5.
        for (quint64 bit = usati[parola]; bit != 0; bit &= bit - 1) {
            const size_t k = parola * 64 + size_t(qCountTrailingZeroBits(bit));
            modifiche[quante++] = ContCampo::Modifica{Primo + int(k), testi[k]};
        }
    }
    return quante;
}

void JournalCalc::AggiungiAperture(int tipoOrigine)
{
    KDTabDati *conti = applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI);
    if (applicazione->IsContDoppia())
        AggiungiApertureDoppia(conti, tipoOrigine);
    else if (applicazione->IsContCassa())
        AggiungiApertureCassa(conti, tipoOrigine);
}

// Appends a row for every account, cost centre or first-level segment with an opening amount, as
// the parameters allow. Cancelling keeps the rows already added.
void JournalCalc::AggiungiApertureDoppia(KDTabDati *tabella, int tipoOrigine)
{
    auto *doppia = applicazione->GetContDoppia();
    if (!doppia || !tabella)
        return;
    const JournalTransactionsParam &p = journal->param;
    const KorCartella *cartella = applicazione->GetCartella();
    const QString descrizione = ContaText(ContaText::TXT_SALDOINIZIALE)
                                    .GetText(cartella ? cartella->GetLangModule() : nullptr);
    const QChar separatore = parti.Separator();
    const RigaList &righeConti = tabella->GetRighe();
    WaitToolGuard attesa(righeConti.Count());
    TipoContiDoppia conto;
    for (int i = 0; i < righeConti.Count(); ++i) {
        if (!Passo())
            break;
        const TipoRiga &dati = righeConti.At(i);
        // A quick test that spares blank rows the full read by LeggiConto.
        if (dati.CampoDatiGetRef(1011).isEmpty())
            continue;
        doppia->LeggiConto(tabella, i, dati, conto);
        if (conto.conto.isEmpty())
            continue;

        int operazione = J::OPERAZIONE_APERTURA;
        int tipoConto = 0;
        bool segmento = false;
        if (conto.isConto) {
            tipoConto = J::CONTO_NORMALE;
            // Only accounts of these two classes change the operation; cost centres and segments
            // keep the opening type.
            if (conto.classeNumero == 3 || conto.classeNumero == 4)
                operazione = J::OPERAZIONE_MOVIMENTO;
        } else if (conto.isCentroCosto1 || conto.isCentroCosto2 || conto.isCentroCosto3) {
            if (!p.addSeparateLineForCostCenters)
                continue;
            tipoConto = conto.isCentroCosto1   ? J::CONTO_CC1
                        : conto.isCentroCosto2 ? J::CONTO_CC2
                                               : J::CONTO_CC3;
        } else if (p.addSegmenti && GetTipoContoDaCodice(conto.conto) == CODICE_SEGMENTO
                   && GetLivelloSegmento(conto.conto) == 1) {
            // Deeper segment levels fall through to the continue below.
            tipoConto = J::CONTO_NORMALE;
            segmento = true;
        } else {
            continue;
        }
        // An amount in just one of the two currencies is enough, and a written zero is not empty,
        // so it still gives a row.
        if (conto.apertura.isEmpty() && conto.aperturaDivisa.isEmpty())
            continue;

        TipoRiga riga;
        riga.SetOrigine(PosizioneCella(tabella->GetId(), RigaList::IdListaBase, i, 0, 0));
        riga.CampoDatiSetString(J::J_ORIGIN_TYPE, Codice(tipoOrigine));
        riga.CampoDatiSetString(J::J_OPERATION_TYPE, Codice(operazione));
        riga.CampoDatiSetString(J::J_TABLE_ORIGIN, tabella->GetNome());
        // Not Codice, which would turn row 0 into an empty text.
        riga.CampoDatiSetString(J::J_ROW_ORIGIN, QString::number(i));
        riga.CampoDatiSetString(J::J_DESCRIPTION, descrizione);
        riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(tipoConto));
        riga.CampoDatiSetString(kData, applicazione->datiBaseConta.dataInizio);
        if (segmento) {
            // The segment as a complete account in the file's separator:
            // its level in separators, then its code.
            const int livello = GetLivelloSegmento(conto.conto);
            // At level 1 the first character of the code is replaced by the file's separator.
            // Splitting the result gives an empty part 0 and the code as part 1, so the amount
            // lands in J_SEGMENT1 while J_ACCOUNT stays empty.
            const QString completo = QString(livello, separatore) + conto.conto.mid(livello);
            AggiungiRigaConto(
                riga, QString(), conto.divisa, conto.apertura, conto.aperturaDivisa, completo);
        } else {
            AggiungiRigaConto(
                riga, conto.conto, conto.divisa, conto.apertura, conto.aperturaDivisa, QString());
        }
    }
}

// In a cash document the categories are a table of their own and are added after the accounts.
void JournalCalc::AggiungiAnnoPrecedente(const QString &data)
{
    if (applicazione->IsContDoppia()) {
        AggiungiAnnoPrecedenteTabella(applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI), data);
    } else if (applicazione->IsContCassa()) {
        AggiungiAnnoPrecedenteTabella(applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI), data);
        AggiungiAnnoPrecedenteTabella(applicazione->GetTabellaConti(ContBase::ID_TAB_CATEGORIE),
                                      data);
    }
}

// Appends one movement, dated data, for every account with a prior amount.
void JournalCalc::AggiungiAnnoPrecedenteTabella(KDTabDati *tabella, const QString &data)
{
    if (!tabella || (!applicazione->IsContDoppia() && !applicazione->IsContCassa()))
        return;
    const JournalTransactionsParam &p = journal->param;
    const DatiBaseConta &d = applicazione->datiBaseConta;
    auto *doppia = applicazione->GetContDoppia();
    const RigaList &righeConti = tabella->GetRighe();
    WaitToolGuard attesa(righeConti.Count());
    TipoContiDoppia contoDoppia;
    TipoContiBase contoBase;
    for (int i = 0; i < righeConti.Count(); ++i) {
        Passo();
        const TipoRiga &dati = righeConti.At(i);
        const QString &precedente = dati.CampoDatiGetRef(kContoPrecedente);
        if (precedente.isEmpty())
            continue;
        // importo is to be in base currency, while precedente stays in the account's; they differ
        // only for accounts in another currency.
        QString importo = precedente;
        const QString &divisa = dati.CampoDatiGetRef(kDivisaConto);
        if (doppia && d.conMultiDivisa && !divisa.isEmpty() && divisa != d.divisaBase) {
            TipoRiga rigaCambio;
            if (doppia->CambioTrovaRiga(divisa, rigaCambio)) {
                // At the opening rate, as the accounts convert their openings;
                // a zero rate leaves no amount.
                importo.clear();
                if (!doppia->CambioConvertiApertura(rigaCambio, precedente, importo))
                    importo.clear();
            }
        }

        TipoContiBase *conto = &contoBase;
        if (doppia) {
            doppia->LeggiConto(tabella, i, dati, contoDoppia);
            conto = &contoDoppia;
        } else {
            applicazione->CompilaRigaConto(tabella, i, dati, &contoBase);
        }
        if (conto->conto.isEmpty())
            continue;
        // Without separate lines cost centres are entered here as normal accounts, whereas the
        // openings leave them out.
        int tipoConto = J::CONTO_NORMALE;
        if (p.addSeparateLineForCostCenters) {
            if (conto->isCentroCosto1)
                tipoConto = J::CONTO_CC1;
            else if (conto->isCentroCosto2)
                tipoConto = J::CONTO_CC2;
            else if (conto->isCentroCosto3)
                tipoConto = J::CONTO_CC3;
        }
        TipoRiga riga;
        riga.CampoDatiSetString(J::J_ORIGIN_TYPE, Codice(J::ORIGINE_MOVIMENTI));
        riga.CampoDatiSetString(J::J_OPERATION_TYPE, Codice(J::OPERAZIONE_MOVIMENTO));
        riga.CampoDatiSetString(J::J_DESCRIPTION, QStringLiteral("Previous year amount"));
        riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(tipoConto));
        riga.CampoDatiSetString(kData, data);
        // The account currency is passed empty, so the currency columns fall back to the base
        // currency and importo.
        AggiungiRigaConto(riga, conto->conto, QString(), importo, precedente, QString());
    }
}

// Fills the currency columns in a pass over finished rows, starting without a kept rate.
void JournalCalc::AggiungiDatiDivisaMovimento()
{
    cambioValido = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        DatiDivisaRiga(riga);
        // A row on its transaction's entries keeps the new ones in its base,
        // which the copies of the row share.
        if (riga.campiDati.HasBase())
            riga.campiDati.CompattaSuBase();
    }
}

// The results go into locals first: writing a field may move the row's texts, to which the
// calculation holds references.
void JournalCalc::DatiDivisaRiga(TipoRiga &riga)
{
    QString divisa;
    QString importo;
    QString testoCambioRiga;
    CalcolaDatiDivisa([&riga](int ncd) -> const QString & { return riga.CampoDatiGetRef(ncd); },
                      divisa,
                      importo,
                      testoCambioRiga);
    riga.CampoDatiSetString(J::J_TRANSACTION_CURRENCY, divisa);
    riga.CampoDatiSetString(J::J_AMOUNT_TRANSACTION_CURRENCY, importo);
    riga.CampoDatiSetString(J::J_TRANSACTION_CURRENCY_CONVERSION_RATE, testoCambioRiga);
}

// Works out currency, amount and rate text for one line. For a transaction in foreign currency the
// rate is its currency amount divided by its base amount: 110.00 over 100.00 gives 1.1, so a line
// of -40.00 becomes -44.00. valore must return references that stay valid during the call.
template<typename Leggi>
void JournalCalc::CalcolaDatiDivisa(const Leggi &valore,
                                    QString &divisa,
                                    QString &importo,
                                    QString &testoCambioRiga)
{
    const DatiBaseConta &d = applicazione->datiBaseConta;
    importo = valore(J::J_AMOUNT);
    divisa = divisaBase;
    testoCambioRiga.clear();
    if (!d.conMultiDivisa)
        return;
    const QString &divisaMovimento = valore(kDivisaMovimento);
    if (!divisaMovimento.isEmpty() && divisaMovimento != d.divisaBase) {
        divisa = divisaMovimento;
        // Kept aside because importo is cleared next, and stays empty if there is no usable rate.
        const QString importoRiga = importo;
        importo.clear();
        const QString &base = valore(kImportoMovimento);
        const QString &inDivisa = valore(kImportoDivisaMovimento);
        // Lines with the same two transaction amounts, as those of one transaction, reuse the rate
        // and skip the division.
        if (!cambioValido || base != cambioImportoBase || inDivisa != cambioImportoDivisa) {
            cambioValido = true;
            cambioImportoBase = base;
            cambioImportoDivisa = inDivisa;
            const CDecimal divisore(base);
            // A base amount of zero gives a zero rate instead of a division by zero; the line then
            // keeps the transaction's currency, with amount and rate empty.
            cambio = divisore.GetSign() != 0 ? CDecimal(inDivisa) / divisore : CDecimal();
            const CArrotonda arrotondaCambio(kDecimaliCambio,
                                             ArrotondaDocumento(applicazione).GetMode());
            testoCambio = cambio.GetSign() == 0 ? QString() : cambio.GetAsQString(arrotondaCambio);
        }
        if (cambio.GetSign() != 0) {
            importo =
                (CDecimal(importoRiga) * cambio).GetAsQString(ArrotondaDocumento(applicazione));
            // Mostly the amount the row holds in its account's currency or
            // the transaction's: the row then keeps that one text.
            for (const QString *uguale : {&valore(J::J_AMOUNT_ACCOUNT_CURRENCY), &inDivisa}) {
                if (importo == *uguale) {
                    importo = *uguale;
                    break;
                }
            }
            testoCambioRiga = testoCambio;
        }
    } else if (!valore(J::J_ACCOUNT_CURRENCY).isEmpty()) {
        // Not a foreign currency transaction, but the account names its currency: its own amount
        // is taken as it is, and the rate stays empty.
        divisa = valore(J::J_ACCOUNT_CURRENCY);
        importo = valore(J::J_AMOUNT_ACCOUNT_CURRENCY);
    }
}
