/*
 * Turns a file's budget into journal rows, by one of two roads. With a Budget table its rows are
 * copied, moved to the journal's column ids, filtered, repeated by date and then evaluated one
 * after the other, each becoming journal lines before the next is evaluated. Without one, the
 * accounts' Budget amounts are spread over the months of the period. The first road keeps its rows
 * in righeBudget by date, since a formula reads the lines of the rows before it. While a formula
 * runs, those lines are lent to the journal object and taken back afterwards.
 */
#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingfilter.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/journal/iformulebudget.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using J = JournalTransactions;

constexpr int kData = 1010;
constexpr int kConto = 1011;
constexpr int kClasseBase = 1013;
// Same id as kQuantita, but of another table: this one is read from the account tables, kQuantita
// from the Budget rows.
constexpr int kBudgetConto = 1035;
constexpr int kQuantita = 1035;
constexpr int kPrezzoUnitario = 1037;
constexpr int kDataFine = 1060;
constexpr int kRipetizione = 1061;
constexpr int kFormulaImporto = 1066;
constexpr int kFormulaImportoDivisa = 1067;
constexpr int kEntrate = 1351;
constexpr int kImporto = 1352; // Amount; Expenses in a cash book
constexpr int kDivisa = 1370;
constexpr int kImportoDivisa = 1371;
constexpr int kCambio = 1372;
constexpr int kMoltiplicatore = 1373;
constexpr int kRowIdDocumenti = 100;
constexpr int kAllegatiDocumenti = 105;
// Budget columns the journal lacks get ids from here on.
constexpr int kPrimoNcdNuovo = 23000;
// The highest id given to an added column; past it a column is left out.
constexpr int kUltimoNcd = 32700;

// Relaxed loads and stores are enough: the number stands alone and no other data is published with
// it.
QAtomicInt tempoMassimoScriptMs(KorScript::kTimeOutMs);

// True also when there is no wait tool, so the work goes on. Only the double-entry loop of
// ValutaRigheBudget ends on false; the other loops call it just to advance.
bool Passo()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

// The rounding of the document's parameters, or the base currency's when the file has no document.
CArrotonda ArrotondaDocumento(const ContBase *app)
{
    const KorCartella *cartella = app->GetCartella();
    return cartella ? cartella->GetParametri().arrotonda : app->datiBaseConta.arrotondaDivisaBase;
}

// The values one filtered column admits.
struct ValoriFiltro
{
    // Compared as whole texts, case included; the value {} stands for an empty cell.
    QSet<QString> esatti;
    QVector<QRegularExpression> modelli;

    // One matching value is enough. A column named without values, as in "Account=", admits every
    // text.
    bool Ammette(const QString &testo) const
    {
        if (esatti.isEmpty() && modelli.isEmpty())
            return true;
        if (testo.isEmpty() && esatti.contains(QStringLiteral("{}")))
            return true;
        if (esatti.contains(testo))
            return true;
        for (const QRegularExpression &modello : modelli) {
            if (modello.match(testo).hasMatch())
                return true;
        }
        return false;
    }
};

// Reads conditions joined by && of the form column=value|value, keyed by the column's id. If both
// names are known, "Account=1000|1010 && Description={}" gives two entries: one with two exact
// values, one that admits empty cells. A part without "=" or with an unknown column name is
// dropped and so restricts nothing.
QMap<int, ValoriFiltro> LeggiFiltro(const QString &filtro, const Vista &colonne)
{
    QMap<int, ValoriFiltro> condizioni;
    const QStringList parti = filtro.split(QStringLiteral("&&"), Qt::SkipEmptyParts);
    for (const QString &parte : parti) {
        const QString condizione = parte.trimmed();
        const int uguale = condizione.indexOf(QLatin1Char('='));
        if (uguale < 0)
            continue;
        int ncd = 0;
        if (!colonne.TrovaNcdDaNomeCampoXML(condizione.left(uguale).trimmed(), ncd, true)
            || ncd <= 0)
            continue;
        // A column named twice gets one entry, so its values add up as alternatives instead of
        // having to hold together.
        ValoriFiltro &valori = condizioni[ncd];
        const QStringList testi =
            condizione.mid(uguale + 1).trimmed().split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString &grezzo : testi) {
            const QString valore = grezzo.trimmed();
            if (AccountingFilter::isWildcard(valore)) {
                valori.modelli.append(AccountingFilter::wildcard(valore));
            } else {
                valori.esatti.insert(valore);
            }
        }
    }
    return condizioni;
}

MsgMgr *Messaggi()
{
    return ToolMgr::GetMsgMgr();
}

// Posts one message on a cell of the given table; without a message manager the text is dropped.
void Segnala(KorCartella *cartella, KDTabDati *tabella, int riga, int colonna, const QString &testo)
{
    MsgMgr *mgr = Messaggi();
    if (!mgr)
        return;
    MsgItem msg;
    msg.cartella = cartella;
    msg.dataUnit = tabella;
    msg.riga = riga;
    msg.colonna = colonna;
    msg.testo = testo;
    msg.tipo = 3;
    mgr->AggiungiMsg(msg);
}

} // namespace

int JournalCalc::GetTempoMassimoScriptMs()
{
    return tempoMassimoScriptMs.loadRelaxed();
}

void JournalCalc::SetTempoMassimoScriptMs(int ms)
{
    // Zero or a negative time brings back the default instead of switching the limit off.
    tempoMassimoScriptMs.storeRelaxed(ms > 0 ? ms : KorScript::kTimeOutMs);
}

// The Budget table is used only when the file is set to have one and the table is there; otherwise
// the accounts' own Budget amounts take its place, without opening rows.
void JournalCalc::AggiungiBudget()
{
    KorCartella *cartella = applicazione->GetCartella();
    KDTabDati *budget = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_BUDGET) : nullptr;
    if (applicazione->datiBaseConta.conTabBudget && budget) {
        if (journal->param.addBudgetOpeningAmounts)
            AggiungiAperture(J::ORIGINE_BUDGET);
        RigaList copia = budget->GetRighe();
        // Must come before the filter, which finds its columns by name in colonne and then reads
        // the row fields by the ids found there.
        AllineaColonneBudget(copia);
        FiltraRigheBudget(budget->GetId(), budget->GetNome(), copia);
        EspandiRipetizioniBudget(copia);
        CalcolaFormuleBudget();
    } else {
        AggiungiBudgetConti();
    }
}

// Matches columns by XML name. A known name maps to the journal's id, an unknown one keeps its
// Budget id if that is free and otherwise gets a new id from kPrimoNcdNuovo on. The fields move
// only after the loop, when the whole map is known.
void JournalCalc::AllineaColonneBudget(RigaList &lista)
{
    const KorCartella *cartella = applicazione->GetCartella();
    const KDTabDati *budget = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_BUDGET) : nullptr;
    if (!budget)
        return;
    const Vista colonneBudget = budget->GetListaViste().GetVista();
    QMap<int, int> mappa; // journal id -> Budget id
    int nuovo = kPrimoNcdNuovo;
    for (const TipoColonna &colonna : colonneBudget.GetColonne()) {
        const int ncdBudget = colonna.GetNrCampoDati();
        int ncdJournal = 0;
        if (colonne.TrovaNcdDaNomeCampoXML(colonna.GetNomeCampoXML(), ncdJournal, true)
            && ncdJournal > 0) {
            // With equal ids the field is already where the journal expects it.
            if (ncdJournal != ncdBudget)
                mappa.insert(ncdJournal, ncdBudget);
            continue;
        }
        // The name is unknown to the journal and the id is free: the column joins as it is and its
        // field stays in place.
        if (!colonne.NcdExist(ncdBudget)) {
            colonne.AggiungiColonna(colonna);
            continue;
        }
        // The id belongs to another journal column, so the next free one is looked for; columns
        // added earlier in this loop count as taken.
        while (nuovo <= kUltimoNcd && colonne.NcdExist(nuovo))
            ++nuovo;
        if (nuovo > kUltimoNcd)
            continue;
        TipoColonna rinumerata(colonna);
        rinumerata.SetNrCampoDati(nuovo);
        colonne.AggiungiColonna(rinumerata);
        mappa.insert(nuovo, ncdBudget);
        ++nuovo;
    }
    // The new ids first: they free the ids the journal's own columns take.
    for (auto it = mappa.constBegin(); it != mappa.constEnd(); ++it) {
        // Say the Budget has an unknown column A on id 5 and a column B on id 9, while the journal
        // keeps B on 5. A goes from 5 to 23000 here, then B from 9 to 5 in the second loop. In the
        // other order both would meet on id 5.
        if (it.key() >= kPrimoNcdNuovo)
            lista.SpostaCampo(it.value(), it.key());
    }
    for (auto it = mappa.constBegin(); it != mappa.constEnd(); ++it) {
        if (it.key() < kPrimoNcdNuovo)
            lista.SpostaCampo(it.value(), it.key());
    }
}

// Replaces lista by the rows that pass. It must get the rows in table order, since the index i
// becomes the origin row that messages and markers point to later.
void JournalCalc::FiltraRigheBudget(int idTabella, const QString &nomeTabella, RigaList &lista)
{
    const QMap<int, ValoriFiltro> condizioni =
        LeggiFiltro(journal->param.filtroRigheBudget, colonne);
    RigaList tenute;
    for (int i = 0; i < lista.Count(); ++i) {
        TipoRiga copia(lista.At(i));
        // The origin fields are set before the conditions are tested, so a filter that names these
        // columns sees them filled.
        copia.CampoDatiSetString(J::J_ROW_ORIGIN, QString::number(i));
        copia.CampoDatiSetString(J::J_TABLE_ORIGIN, nomeTabella);
        // Repetitions copy this origin, so ValutaFormula can trace each of them back to its row in
        // the Budget table.
        copia.SetOrigine(PosizioneCella(idTabella, RigaList::IdListaBase, i, 0, 0));
        bool ammessa = true;
        // The columns must all admit the row; the first one that does not ends the loop.
        for (auto it = condizioni.constBegin(); ammessa && it != condizioni.constEnd(); ++it)
            ammessa = it.value().Ammette(copia.CampoDatiGetRef(it.key()));
        if (ammessa)
            tenute.AppendRiga(copia, false);
    }
    lista = std::move(tenute);
}

// Dates are compared as texts here, which needs a form whose text order is the date order. A row
// of 15 January repeated with "M" up to 31 March gives three rows, for January, February and
// March, with repeat numbers 0, 1 and 2.
void JournalCalc::EspandiRipetizioniBudget(const RigaList &lista)
{
    QString limite = DatiSelezionaPeriodo::CreaDaDocumento(applicazione).GetDataFine();
    // Only the document the journal is built for can run beyond its own accounting period, up to
    // the end of the budget period when that is later.
    if (applicazione == journal->GetApplicazione()) {
        const QString fineBudget = journal->param.periodoBudget.GetDataFine();
        if (fineBudget > limite)
            limite = fineBudget;
    }
    righeBudget.Clear();
    WaitToolGuard attesa(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        Passo();
        TipoRiga copia(lista.At(i));
        const QString ripetizione = copia.CampoDatiGetString(kRipetizione);
        const QString data = copia.CampoDatiGetString(kData);
        const QString dataFine = copia.CampoDatiGetString(kDataFine);
        // The end date has served its purpose once it is read, so neither the row nor its
        // repetitions carry it on.
        copia.CampoDatiRemove(kDataFine);
        copia.CampoDatiSetString(J::J_REPEAT_NUMBER, QStringLiteral("0"));
        // The row's own end date can shorten the series but not extend it beyond the common limit.
        const QString limiteRiga = !dataFine.isEmpty() && dataFine < limite ? dataFine : limite;
        // The row itself is kept even when its date lies past the limit; the limit holds for the
        // repetitions only.
        righeBudget.AppendRiga(copia, true);
        if (ripetizione.isEmpty() || limiteRiga.isEmpty())
            continue;
        QString precedente = data;
        QString prossima = CDate::AggiungiRipetizione(data, ripetizione, data);
        // A series that does not move forward would never end.
        for (int n = 1; !prossima.isEmpty() && prossima > precedente && prossima <= limiteRiga;
             ++n) {
            copia.CampoDatiSetString(kData, prossima);
            copia.CampoDatiSetString(J::J_REPEAT_NUMBER, QString::number(n));
            righeBudget.AppendRiga(copia, true);
            precedente = prossima;
            prossima = CDate::AggiungiRipetizione(prossima, ripetizione, data);
        }
    }
    // Date order makes the formulas see the lines of earlier dates. The sort is stable, so rows of
    // one date stay in table order, and rows without a date come first. Only the pointers move,
    // not the rows.
    std::stable_sort(righeBudget.righe.begin(),
                     righeBudget.righe.end(),
                     [](const std::unique_ptr<TipoRiga> &a, const std::unique_ptr<TipoRiga> &b) {
                         return a->CampoDatiGetRef(kData) < b->CampoDatiGetRef(kData);
                     });
}

// Prepares the script engine and the journal object for the evaluation and puts the journal's own
// rows back afterwards. Without an engine the rows are still turned into journal lines, with the
// amounts they hold.
void JournalCalc::CalcolaFormuleBudget()
{
    // Only the document the journal is built for runs its scripts; the
    // budget of a previous year keeps the amounts stored in its rows.
    if (applicazione != journal->GetApplicazione()) {
        ValutaRigheBudget(nullptr);
        return;
    }
    KorCartella *cartella = applicazione->GetCartella();
    // Done before the engine is made, as the engine works on this journal object and the journal
    // may have no columns yet.
    if (journal->colonne.Count() == 0 && colonne.Count() > 0)
        journal->colonne = colonne;
    IFormuleBudget *formule = IFormuleBudget::Get();
    const std::unique_ptr<IFormuleBudget::Motore> motore =
        formule ? formule->Crea(cartella, journal) : nullptr;
    if (!motore) {
        ValutaRigheBudget(nullptr);
        return;
    }

    // The journal's rows and account index are set aside, because during a formula their place is
    // taken by the rows of this build. A formula therefore reads this file's lines and not those
    // the journal already held.
    RigaList salvate = std::move(journal->righe);
    journal->righe = RigaList();
    QHash<QString, QVector<int>> indiceSalvato = std::move(journal->posizioniConto);
    journal->posizioniConto.clear();

    const QString nomeFunzioni = ContaText(ContaText::DOCUMENTFILE_USERDEFINEDFUNCTIONS_BUDGET)
                                     .GetText(cartella ? cartella->GetLangModule() : nullptr);
    QString funzioni;
    // The user's functions are run once, in the engine that evaluates the rows later, so that
    // formulas can call them. An error in them is reported on the documents table, and the rows
    // are evaluated all the same.
    if (motore->LeggiScript(QStringLiteral("documents:") + nomeFunzioni, funzioni)
        && !funzioni.isEmpty()) {
        QString errore;
        motore->Valuta(funzioni, errore);
        if (!errore.isEmpty()) {
            KDTabDati *documenti = cartella->GetDataUnit(KorCartella::IdTabellaDocumenti);
            int riga = -1;
            // Without a row of that name the message is posted with row -1.
            if (documenti && !documenti->GetRighe().TrovaRiga(kRowIdDocumenti, nomeFunzioni, riga))
                riga = -1;
            Segnala(cartella, documenti, riga, kAllegatiDocumenti, errore);
        }
    }

    ValutaRigheBudget(motore.get());
    // Must be reached once the rows are set aside above: a return added in between would lose what
    // the journal held.
    journal->righe = std::move(salvate);
    journal->posizioniConto = std::move(indiceSalvato);
}

// Works through righeBudget in order. For each row it settles the amounts from quantity and price,
// then from the formulas, lets the accounting complete and check the row, and builds its journal
// lines. The next formula can thus read the result of this row.
void JournalCalc::ValutaRigheBudget(IFormuleBudget::Motore *motore)
{
    const DatiBaseConta &d = applicazione->datiBaseConta;
    const CArrotonda arrotonda = ArrotondaDocumento(applicazione);
    if (motore)
        motore->IniziaRighe(colonne, righeBudget);
    RigaList temporanea;
    QSet<QString> segnalate;
    const PosizioneCella posizione(ContBase::ID_TAB_BUDGET, RigaList::IdListaBase, -1, 0, 0);
    // Stores the row and tells the engine, so that both hold the same amounts when a later formula
    // reads the budget rows.
    const auto scrivi = [&](int i, const TipoRiga &riga) {
        righeBudget.SetRiga(i, riga);
        if (motore)
            motore->AggiornaRiga(i, riga);
    };
    // The formulas read the journal rows built so far, with their account
    // index, which grows with the rows.
    QHash<QString, QVector<int>> indiceConti;
    // How many entries of righe are in the index already. Each call goes on from here, so no line
    // is indexed twice and the index is not rebuilt for each formula.
    int indicizzate = 0;
    const auto preparaFormula = [&](int i) {
        for (; indicizzate < righe.Count(); ++indicizzate)
            indiceConti[righe.At(indicizzate).CampoDatiGetRef(J::J_ACCOUNT).toUpper()].append(
                indicizzate);
        // A swap copies no rows, however many there are. Until chiudiFormula runs, righe holds the
        // journal's list instead of the built lines, so the index is brought up to date before
        // this point and nothing may be appended in between.
        std::swap(journal->righe, righe);
        std::swap(journal->posizioniConto, indiceConti);
        motore->ImpostaRigaCorrente(i);
    };
    // The same swaps a second time undo the first ones; each preparaFormula needs exactly one such
    // call before the row's lines are added.
    const auto chiudiFormula = [&]() {
        std::swap(journal->righe, righe);
        std::swap(journal->posizioniConto, indiceConti);
    };

    if (auto *doppia = applicazione->GetContDoppia()) {
        WaitToolGuard attesa(righeBudget.Count());
        TipoMovDoppia mov;
        for (int i = 0; i < righeBudget.Count(); ++i) {
            // Ends the loop early with the lines built so far kept; FineRighe below is still
            // called.
            if (!Passo())
                break;
            TipoRiga copia(righeBudget.At(i));
            if (!copia.CampoDatiGetRef(kQuantita).isEmpty()
                || !copia.CampoDatiGetRef(kPrezzoUnitario).isEmpty()) {
                // The sign is dropped in double entry: -3 times 10 gives 30. With several
                // currencies the product is the transaction-currency amount, and the Amount
                // follows from the rate further down if it is empty.
                const CDecimal prodotto =
                    (CStringNumero::ConvToDecimal(copia.CampoDatiGetRef(kQuantita))
                     * CStringNumero::ConvToDecimal(copia.CampoDatiGetRef(kPrezzoUnitario)))
                        .Abs();
                if (d.conMultiDivisa)
                    copia.CampoDatiSetString(kImportoDivisa,
                                             prodotto.GetAsQString(d.arrotondaDivisaBase));
                else
                    copia.CampoDatiSetString(kImporto, prodotto.GetAsQString(arrotonda));
                // Written before the formulas run, so that a formula that reads its own row finds
                // the product.
                scrivi(i, copia);
            }
            const QString formula = copia.CampoDatiGetString(kFormulaImporto);
            const QString formulaDivisa =
                d.conMultiDivisa ? copia.CampoDatiGetString(kFormulaImportoDivisa) : QString();
            // False for each row when there is no engine, which leaves the stored amounts as they
            // are.
            const bool conFormule = motore && (!formula.isEmpty() || !formulaDivisa.isEmpty());
            if (conFormule)
                preparaFormula(i);
            if (d.conMultiDivisa) {
                // The currency amount comes first, because the rate worked out after the Amount
                // formula needs it.
                if (conFormule && !formulaDivisa.isEmpty()) {
                    ValutaFormula(motore,
                                  formulaDivisa,
                                  copia,
                                  segnalate,
                                  true,
                                  kFormulaImportoDivisa,
                                  kImportoDivisa);
                    scrivi(i, copia);
                }
                if (conFormule && !formula.isEmpty()) {
                    ValutaFormula(
                        motore, formula, copia, segnalate, true, kFormulaImporto, kImporto);
                    // The rate follows from the two amounts.
                    const QString importo = CStringNumero::ArrotondaSNum(
                        CStringNumero::ConvToDecimal(copia.CampoDatiGetRef(kImporto))
                            .Abs()
                            .GetAsQString(),
                        arrotonda);
                    copia.CampoDatiSetString(kImporto, importo);
                    const QString divisa = copia.CampoDatiGetString(kDivisa);
                    // In the base currency the rate is 1 and needs no multiplier.
                    if (!divisa.isEmpty() && divisa == d.divisaBase) {
                        copia.CampoDatiSetString(kCambio, QStringLiteral("1"));
                        copia.CampoDatiRemove(kMoltiplicatore);
                    } else {
                        TipoRiga rigaCambio;
                        QString cambio;
                        // Only the multiplier is taken from the historic rate; the rate itself is
                        // calculated from the row's two amounts. If no historic rate is found, the
                        // row's rate fields stay as they were.
                        if (!divisa.isEmpty()
                            && doppia->CambioStoricoTrovaRiga(
                                divisa, copia.CampoDatiGetString(kData), rigaCambio)) {
                            const QString moltiplicatore =
                                rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
                            doppia->CalcolaCambio(moltiplicatore,
                                                  cambio,
                                                  copia.CampoDatiGetString(kImportoDivisa),
                                                  importo);
                            copia.CampoDatiSetString(kMoltiplicatore, moltiplicatore);
                            copia.CampoDatiSetString(kCambio, cambio);
                        }
                    }
                }
                // The Amount is converted from the currency amount in two cases: both formulas are
                // there, or only the currency amount is known, as after quantity times price.
                const bool entrambe = conFormule && !formula.isEmpty() && !formulaDivisa.isEmpty();
                if (entrambe
                    || (!copia.CampoDatiGetRef(kImportoDivisa).isEmpty()
                        && copia.CampoDatiGetRef(kImporto).isEmpty())) {
                    TipoRiga rigaCambio;
                    const QString divisa = copia.CampoDatiGetString(kDivisa);
                    const bool trovata = doppia->CambioStoricoTrovaRiga(
                        divisa, copia.CampoDatiGetString(kData), rigaCambio);
                    // The historic rate only fills a gap; a rate in the row, entered or just
                    // calculated, wins.
                    if (copia.CampoDatiGetRef(kCambio).isEmpty() && trovata) {
                        copia.CampoDatiSetString(
                            kCambio, rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO));
                        copia.CampoDatiSetString(
                            kMoltiplicatore,
                            rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT));
                    }
                    if (!copia.CampoDatiGetRef(kCambio).isEmpty()) {
                        // CambioConverti takes a rate row, so the row's own rate and multiplier
                        // are put into one, which also serves when no historic rate was found.
                        rigaCambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO,
                                                      copia.CampoDatiGetString(kCambio));
                        rigaCambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_MOLT,
                                                      copia.CampoDatiGetString(kMoltiplicatore));
                        QString importo;
                        if (doppia->CambioConverti(
                                rigaCambio, copia.CampoDatiGetString(kImportoDivisa), importo))
                            copia.CampoDatiSetString(kImporto, importo);
                    }
                }
            } else if (conFormule && !formula.isEmpty()) {
                ValutaFormula(motore, formula, copia, segnalate, true, kFormulaImporto, kImporto);
            }
            // Has to come before AggiungiMovimentiDoppia, which appends to righe.
            if (conFormule)
                chiudiFormula();
            // The order matters: the sides are calculated first, the check then fills mov, and the
            // extra amounts are written from mov.
            doppia->CalcolaImportiLati(copia);
            doppia->ControllaMovimento(posizione, copia, mov);
            doppia->ScriviImportiExtra(copia, mov);
            scrivi(i, copia);
            // The row passes through the same builder as real transactions, in a list of one, so
            // its lines are in righe before the next row is prepared.
            temporanea.ClearRighe();
            temporanea.AppendRiga(copia, false);
            AggiungiMovimentiDoppia(J::ORIGINE_BUDGET, temporanea);
        }
    } else if (auto *cassa = applicazione->GetContCassa()) {
        TipoMovCassa mov;
        for (int i = 0; i < righeBudget.Count(); ++i) {
            TipoRiga copia(righeBudget.At(i));
            if (!copia.CampoDatiGetRef(kQuantita).isEmpty()
                || !copia.CampoDatiGetRef(kPrezzoUnitario).isEmpty()) {
                // Unlike in double entry the sign is kept. The product goes into the income
                // column, after both amount columns are emptied so that no stored expense remains
                // beside it.
                const CDecimal prodotto =
                    CStringNumero::ConvToDecimal(copia.CampoDatiGetRef(kQuantita))
                    * CStringNumero::ConvToDecimal(copia.CampoDatiGetRef(kPrezzoUnitario));
                copia.CampoDatiRemove(kEntrate);
                copia.CampoDatiRemove(kImporto);
                copia.CampoDatiSetString(kEntrate, prodotto.GetAsQString(arrotonda));
                scrivi(i, copia);
            }
            const QString formula = copia.CampoDatiGetString(kFormulaImporto);
            if (motore && !formula.isEmpty()) {
                preparaFormula(i);
                // The formula replaces both stored amounts; if it fails, neither comes back.
                copia.CampoDatiRemove(kEntrate);
                copia.CampoDatiRemove(kImporto);
                // Negative results are accepted here, as the cash road keeps the sign.
                ValutaFormula(motore, formula, copia, segnalate, false, kFormulaImporto, kEntrate);
                chiudiFormula();
            }
            cassa->CalcolaImportiMovimento(copia);
            cassa->ControllaMovimento(posizione, copia, mov);
            cassa->ScriviImportiExtra(copia, mov);
            scrivi(i, copia);
            temporanea.ClearRighe();
            temporanea.AppendRiga(copia, false);
            AggiungiMovimentiCassa(J::ORIGINE_BUDGET, temporanea);
        }
    }
    if (motore)
        motore->FineRighe();
}

// Runs one formula and writes its rounded result into colonnaDestinazione; colonnaSorgente only
// tells messages which cell to point at. For an error or a refused negative the target stays empty
// and the Budget table's row gets a marker.
bool JournalCalc::ValutaFormula(IFormuleBudget::Motore *motore,
                                const QString &formula,
                                TipoRiga &riga,
                                QSet<QString> &segnalate,
                                bool rifiutaNegativi,
                                int colonnaSorgente,
                                int colonnaDestinazione)
{
    if (!motore)
        return false;
    KorCartella *cartella = applicazione->GetCartella();
    const CArrotonda arrotonda = ArrotondaDocumento(applicazione);
    QString script;
    QString messaggio;
    bool segnalare = false;
    bool erroreScript = false;
    const bool include = formula.startsWith(QLatin1String("include "));
    if (include) {
        // Skips the eight characters of "include ", then the quotes: include "documents:sums" asks
        // for documents:sums.
        QString nome = formula.mid(8);
        nome.remove(QLatin1Char('"'));
        nome.remove(QLatin1Char('\''));
        nome = nome.trimmed();
        if (!motore->LeggiScript(nome, script)) {
            script.clear();
            messaggio =
                QCoreApplication::translate("MyMfcView", "File to be included not found: %1")
                    .arg(nome);
            segnalare = true;
        }
    } else if (!formula.startsWith(QLatin1String("//"))
               && !formula.startsWith(QLatin1String("/*"))) {
        // A formula that starts with a comment sign never gets here: script stays empty and
        // nothing is evaluated.
        script = formula;
    }

    IFormuleBudget::Risultato risultato;
    if (!script.isEmpty()) {
        QString errore;
        risultato = motore->Valuta(script, errore);
        if (!errore.isEmpty()) {
            messaggio = errore;
            segnalare = true;
            erroreScript = true;
        }
    }
    // Cleared before the result is looked at, so that a failed formula leaves no old amount that
    // could pass for its result.
    riga.CampoDatiRemove(colonnaDestinazione);

    bool scritto = false;
    const QString &testoRisultato = risultato.testo;
    const bool numerico = risultato.tipo == IFormuleBudget::Risultato::Numero;
    if (!segnalare && (numerico || risultato.tipo == IFormuleBudget::Risultato::Testo)) {
        QString valore;
        bool numero = false;
        const double doppio = testoRisultato.toDouble(&numero);
        if (numero && std::isfinite(doppio)) {
            // A text result is rounded from the text itself, so it does not go through a double
            // and lose digits.
            valore = numerico ? CDecimal(doppio).GetAsQString(arrotonda)
                              : CStringNumero::ArrotondaSNum(testoRisultato, arrotonda);
        }
        if (rifiutaNegativi && CStringNumero::ImportoGetSign(valore) < 0) {
            messaggio =
                QStringLiteral("Negative result %1: %2")
                    .arg(CStringNumero::ConvSNumToDateLongYear(riga.CampoDatiGetString(kData)),
                         CStringNumero::ConvSNumToLocal(valore));
            segnalare = true;
        } else {
            riga.CampoDatiSetString(colonnaDestinazione, valore);
            scritto = true;
        }
    }

    const int rigaBudget = riga.GetOrigine().riga;
    const QString suffisso = QLatin1Char('$') + QString::number(rigaBudget);
    // Script errors are keyed by the row alone, so row 4 gives "$4" and reports one error whatever
    // its text. Other messages keep their text in the key. Repetitions share the origin row, so
    // one faulty formula is not reported for each date.
    const QString chiave = (erroreScript ? QString() : messaggio) + suffisso;
    KDTabDati *budget = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_BUDGET) : nullptr;
    if (segnalare && !segnalate.contains(chiave)) {
        segnalate.insert(chiave);
        Segnala(cartella, budget, rigaBudget, colonnaSorgente, messaggio);
    }
    if (budget && riga.GetOrigine().idTabella == ContBase::ID_TAB_BUDGET && rigaBudget >= 0) {
        TipoRiga rigaTabella;
        // When this call had a message, its key is in the set by now. Otherwise only an earlier
        // script error of the same row, "$4" for row 4, still asks for the marker.
        if (budget->GetRighe().GetRiga(rigaBudget, rigaTabella)
            && segnalate.contains(segnalare ? chiave : suffisso) && rigaTabella.marcatore != 2) {
            // Only a new marker is written: the build leaves the table alone otherwise.
            rigaTabella.marcatore = 2;
            budget->SetRiga(PosizioneCella(ContBase::ID_TAB_BUDGET,
                                           RigaList::IdListaBase,
                                           rigaBudget,
                                           PosizioneCella::CAMPO_RIGA,
                                           0),
                            rigaTabella,
                            true);
        }
    }

    if (motore->IsDebug()) {
        if (MsgMgr *mgr = Messaggi()) {
            // Display and sound are off only while the debug message is added, and the former
            // settings come back right after. These messages are posted for each evaluation,
            // without the key test above.
            const bool display = mgr->IsMsgDisplay();
            const bool suono = mgr->IsSuonoOn();
            mgr->SetMsgDisplay(false);
            mgr->SetSuonoOn(false);
            const int rigaOrigine = riga.CampoDatiGetInt(J::J_ROW_ORIGIN);
            Segnala(cartella,
                    budget,
                    rigaOrigine,
                    colonnaSorgente,
                    QStringLiteral("DEBUG: Date: %1 : Result %2 : Script %3")
                        .arg(riga.CampoDatiGetString(kData), testoRisultato, script));
            mgr->SetMsgDisplay(display);
            mgr->SetSuonoOn(suono);
        }
    }
    return scritto;
}

void JournalCalc::AggiungiBudgetConti()
{
    const KorCartella *cartella = applicazione->GetCartella();
    if (!cartella)
        return;
    AggiungiBudgetTabellaConti(cartella->GetDataUnit(ContBase::ID_TAB_CONTI));
    // Categories are a second source only in files that are not double entry.
    if (!applicazione->IsContDoppia())
        AggiungiBudgetTabellaConti(cartella->GetDataUnit(ContBase::ID_TAB_CATEGORIE));
}

// Writes each account's Budget amount as one row per month of the accounting period. Rows without
// an amount or an account code are passed over, and so are accounts for which no account type is
// found.
void JournalCalc::AggiungiBudgetTabellaConti(KDTabDati *tabella)
{
    if (!tabella || (!applicazione->IsContDoppia() && !applicazione->IsContCassa()))
        return;
    const JournalTransactionsParam &p = journal->param;
    const DatiBaseConta &d = applicazione->datiBaseConta;
    const CArrotonda arrotonda = ArrotondaDocumento(applicazione);
    auto *doppia = applicazione->GetContDoppia();
    const bool categorie = tabella->GetId() == ContBase::ID_TAB_CATEGORIE;
    const bool conClasse = tabella->GetListaViste().GetVista().NcdExist(kClasseBase);
    const int mesi = CDate::ContaMesi(d.dataInizio, d.dataFine);
    const RigaList &righeConti = tabella->GetRighe();
    WaitToolGuard attesa(righeConti.Count());
    TipoContiDoppia contoDoppia;
    TipoContiBase contoBase;
    for (int i = 0; i < righeConti.Count(); ++i) {
        Passo();
        const TipoRiga &dati = righeConti.At(i);
        const QString &budget = dati.CampoDatiGetRef(kBudgetConto);
        if (budget.isEmpty())
            continue;
        TipoContiBase *conto = &contoBase;
        // Both readers fill the same base part, so the code below works on conto whichever
        // accounting it is.
        if (doppia) {
            doppia->LeggiConto(tabella, i, dati, contoDoppia);
            conto = &contoDoppia;
        } else {
            applicazione->CompilaRigaConto(tabella, i, dati, &contoBase);
        }
        if (conto->conto.isEmpty())
            continue;
        // Zero means that the account gets no budget rows.
        int tipoConto = 0;
        if (conto->isCentroCosto1 || conto->isCentroCosto2 || conto->isCentroCosto3) {
            // Without separate cost-centre lines the type stays 0, so cost centres are left out
            // instead of being taken for normal accounts. The first level that is set decides the
            // type.
            if (p.addSeparateLineForCostCenters)
                tipoConto = conto->isCentroCosto1   ? J::CONTO_CC1
                            : conto->isCentroCosto2 ? J::CONTO_CC2
                                                    : J::CONTO_CC3;
        } else if (categorie) {
            tipoConto = J::CONTO_NORMALE;
        } else if (conClasse) {
            // Classes 1, 2, 5 and 6 get no rows; any other text, the empty one included, counts as
            // a normal account. In a table without the class column only cost centres can get
            // rows.
            const QString &classe = dati.CampoDatiGetRef(kClasseBase);
            if (classe != QLatin1String("1") && classe != QLatin1String("2")
                && classe != QLatin1String("5") && classe != QLatin1String("6"))
                tipoConto = J::CONTO_NORMALE;
        }
        if (tipoConto == 0)
            continue;

        // Starts from a new row each time, so nothing of one month is carried into the next;
        // AggiungiRigaConto completes and appends it.
        const auto aggiungi = [&](const QString &data, const QString &importo) {
            TipoRiga riga;
            riga.CampoDatiSetString(J::J_ORIGIN_TYPE, Codice(J::ORIGINE_BUDGET));
            riga.CampoDatiSetString(J::J_OPERATION_TYPE, Codice(J::OPERAZIONE_MOVIMENTO));
            riga.CampoDatiSetString(J::J_DESCRIPTION, QStringLiteral("Budget amount"));
            riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(tipoConto));
            riga.CampoDatiSetString(kData, data);
            AggiungiRigaConto(riga, conto->conto, QString(), importo, QString(), QString());
        };
        const CDecimal totale = CStringNumero::ConvToDecimal(budget);
        // With no months to spread over, the whole amount goes on the start date, or on the end
        // date if there is no start.
        if (mesi <= 0) {
            aggiungi(d.dataInizio.isEmpty() ? d.dataFine : d.dataInizio,
                     totale.GetAsQString(arrotonda));
            continue;
        }
        // The share is rounded first and the difference goes into the first month. With two
        // decimals, 1000 over 12 months gives 83.33; twelve of these make 999.96, so the first row
        // gets 83.37 and the other eleven 83.33, together 1000.00.
        const CDecimal mensile(CDecimal(totale / CDecimal(mesi)).GetAsQString(arrotonda));
        const CDecimal resto =
            totale
            - CStringNumero::ConvToDecimal((mensile * CDecimal(mesi)).GetAsQString(arrotonda));
        const QString primo = CDecimal(resto + mensile).GetAsQString(arrotonda);
        const QString altri = mensile.GetAsQString(arrotonda);
        QString data = d.dataInizio;
        for (int n = 0; n <= mesi; ++n) {
            // The dates decide where the rows end: the first one that is empty or outside the
            // period stops the series, and n only bounds the number of passes.
            if (data.isEmpty() || data > d.dataFine || data < d.dataInizio)
                break;
            aggiungi(data, n == 0 ? primo : altri);
            data = CDate::AggiungiRipetizione(data, QStringLiteral("M"), d.dataInizio);
        }
    }
}
