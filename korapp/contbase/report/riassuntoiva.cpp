/*
 * Builds the VAT summary table from the transactions, the VAT codes and the chosen parameters.
 * Calcola runs the steps in a fixed order: it gathers the admitted codes in codiciIva and
 * indiceCodici, prepares total rows in righeGruppi, copies the matching transactions into
 * righeIva, completes their VAT numbers and amounts, moves them into the table and has the totals
 * added up. ChiaveGruppo ties the steps together, since detail rows and totals take their keys
 * from it; the levels chosen in parametri must therefore not change during a run. A row stays in
 * the result when its keep column is filled, and the balances are worked out on what remains.
 */
#include "korapp/contbase/report/riassuntoiva.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QStringList>

#include <memory>

namespace {

// VAT report.
constexpr int kRiasDescrizione = 1012;
constexpr int kRiasRecupero = 1132;
constexpr int kRiasDovuta = 1133;
constexpr int kRiasSaldo = 1134;
// Holds a total's own key. The column after it holds the key of the total into which a row is
// added, so a detail row fills just that second one.
constexpr int kRiasGruppo = 1135;
constexpr int kRiasGr = 1136;
// This column and the next three repeat the amounts in the second currency; they are filled for
// double-entry with multi-currency.
constexpr int kRiasImponibile2 = 1137;
constexpr int kRiasRecupero2 = 1138;
constexpr int kRiasDovuta2 = 1139;
constexpr int kRiasSaldo2 = 1140;
constexpr int kRiasPosizione = RicalcoloTabella::NcdSequenza;
// A non-empty value keeps the row when CalcolaTotali extracts the final rows.
constexpr int kRiasTieni = 904;
// Work column: on the empty line of a total, that total's key; it keeps the
// line exactly when the total is kept.
constexpr int kRiasRigaVuotaDi = 905;

constexpr int kTipoRigaTotale = 2;
constexpr int kMsgTipo = 1;
// Rows between two steps of the progress tool.
constexpr int kPassoAvanzamento = 256;

const QLatin1Char kSeparatore(';');

// An empty field counts as zero.
CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

void Passo(const WaitToolGuard &attesa, qlonglong passi = 1)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step(passi);
}

// A row-by-row progress level, stepped in blocks.
class Avanzamento
{
public:
    explicit Avanzamento(qlonglong righe)
        : m_attesa(AppMsg(AppMsg::PREPARADATI), righe)
    {}
    void Riga()
    {
        // With 600 rows the tool is stepped at rows 256 and 512, each time by 256.
        if (++m_contatore % kPassoAvanzamento == 0)
            Passo(m_attesa, kPassoAvanzamento);
    }

private:
    WaitToolGuard m_attesa;
    int m_contatore = 0;
};

// The row whose Group (1010) is the group, from the start row along the Gr
// chain, each group visited once; -1 when none.
int CercaGruppoInCatena(const RigaList &righe, int inizio, const QString &gruppo)
{
    QSet<QString> visti;
    int riga = inizio;
    while (righe.IsIndiceValido(riga)) {
        const TipoRiga &dati = righe.At(riga);
        if (dati.CampoDatiGetRef(CampiCodIva::Group) == gruppo)
            return riga;
        const QString &gr = dati.CampoDatiGetRef(CampiCodIva::Gr);
        // A Gr followed before means that the chain runs in a circle; without this stop the loop
        // would not end.
        if (gr.isEmpty() || visti.contains(gr))
            return -1;
        visti.insert(gr);
        // Moves on to the row whose Group is this Gr. For a code in group A, with A in group T, a
        // search for T visits the code's row, then A, then T.
        if (!righe.TrovaRiga(CampiCodIva::Group, gr, riga))
            return -1;
    }
    return -1;
}

// Gives the transaction's code without its sign, so that a reversed entry finds the same row of
// the VAT code table. Callers that need the direction ask for it through `invertito`.
QString CodiceNormalizzato(const TipoRiga &riga, bool *invertito = nullptr)
{
    QString codice = riga.CampoDatiGetString(CampiMov::VatCode);
    const bool meno = NormalizzaSegnoCodice(codice);
    if (invertito != nullptr)
        *invertito = meno;
    return codice;
}

} // namespace

RiassuntoIva::RiassuntoIva(ContBase *applicazione_,
                           const RiassuntoIva_Parametri &parametri_,
                           const QString &codice)
    : applicazione(applicazione_)
    , parametri(parametri_)
{
    // Replaces the text of the codes only. Whether codes are filtered at all is decided by
    // parametri.singoloCodice, which stays as given.
    if (!codice.isEmpty())
        parametri.csSingoloCodice = codice;
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    // The document's rounding goes first; the rounding of the base data serves when there is no
    // document.
    if (cartella != nullptr)
        arrotonda = cartella->GetParametri().arrotonda;
    else if (applicazione != nullptr)
        arrotonda = applicazione->datiBaseConta.arrotondaDivisaBase;
}

RiassuntoIva::~RiassuntoIva() = default;

// Null without an application or without a document, so callers can test one pointer for all the
// cases.
KDTabDati *RiassuntoIva::Tabella(int id) const
{
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    return cartella != nullptr ? cartella->GetDataUnit(id) : nullptr;
}

KDTabDati *RiassuntoIva::GetTabella() const
{
    return Tabella(ContBase::ID_TAB_RIASSUNTOIVA);
}

bool RiassuntoIva::Esegui()
{
    Calcola();
    return true;
}

bool RiassuntoIva::Calcola()
{
    KDTabDati *tabella = GetTabella();
    // Passing these tests also proves that applicazione and its document exist, since Tabella
    // would have answered null; the steps below use applicazione without another check.
    if (Tabella(ContBase::ID_TAB_MOVIMENTI) == nullptr || tabella == nullptr
        || Tabella(ContBase::ID_TAB_CODICIIVA) == nullptr)
        return false;
    // Comes before CalcolaImporti, which converts amounts into the second currency.
    if (applicazione->GetContDoppia() != nullptr)
        applicazione->GetApplicazioneContabile()->PreparaDivisa2();

    // Emptied first, so that the same object can run again without codes or totals of the run
    // before.
    righeIva.Clear();
    codiciIva.Clear();
    righeGruppi.Clear();
    indiceCodici.clear();
    chiaviGruppi.clear();
    WaitToolGuard attesa(6);
    // Views must hear of the reset before the first row goes. There is no return between here and
    // the matching end, which keeps the pair complete.
    tabella->NotifyViewBeginResetTable();

    PreparaTabella();
    // Has to come before SelezionaRigheIva, which takes just the transactions whose code is in
    // indiceCodici.
    LeggiCodiciIva();
    if (!parametri.singoloCodice) {
        // A group selection filters the codes; the totals follow the user's
        // groups only when they are asked for.
        if (parametri.gruppiUtente)
            AggiungiGruppiUtente();
        else
            AggiungiGruppiPredefiniti();
    }
    SelezionaRigheIva();
    Passo(attesa);
    CompletaNumeriIva();
    Passo(attesa);
    CalcolaImporti();
    Passo(attesa);
    AggiungiRigheDettaglio();
    Passo(attesa);

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Appended after the detail rows are done, because AggiungiRigheDettaglio still adds account
    // totals to righeGruppi.
    righe.AppendRighe(righeGruppi, true);
    CalcolaTotali();
    Passo(attesa);

    // Done after the totals, so it runs over the rows that survived the extraction.
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).protezione = 1;
    tabella->SetModificato(true);
    tabella->NotifyViewEndResetTable();
    return true;
}

void RiassuntoIva::PreparaTabella()
{
    KDTabDati *tabella = GetTabella();
    KorCartella *cartella = applicazione->GetCartella();
    const LangModule *lingua = cartella != nullptr ? cartella->GetLangModule() : nullptr;
    // The rows go; the list keeps its texts.
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    righe.righe.clear();
    // Row ids start again, as no row of the old content is left.
    righe.ultimoId = 0;
    tabella->SetTabellaOrigine(ContBase::ID_TAB_MOVIMENTI);
    tabella->SetSalvaDati(true);
    tabella->SetTesti(ColumnTexts(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), lingua));

    // A reference into parametri: SelezionaRigheIva later filters dates and sorts with the same
    // object.
    DatiSelezionaPeriodo &periodo = parametri.periodo;
    applicazione->ImpostaPeriodoTabella(periodo, tabella, false);

    QString testoPeriodo = periodo.DescrizionePeriodo(false, lingua);
    // An empty description falls back on the text of the period.
    if (testoPeriodo.isEmpty())
        testoPeriodo = periodo.GetTestoPeriodo();
    const QString abbreviazione =
        periodo.periodoSpecificato ? periodo.AbbrevPeriodo_Get() : QString();
    // The attributes are gathered in this local list and reach the table with SetListaViste at the
    // end.
    ListaViste viste = tabella->GetListaViste();
    for (const int ncd : {kRiasRecupero, kRiasDovuta, kRiasSaldo})
        viste.SetAttributo2Colonna(ncd, testoPeriodo);
    for (const int ncd : {CampiMov::VatTaxable,
                          CampiMov::VatAmount,
                          CampiMov::VatPosted,
                          kRiasRecupero,
                          kRiasDovuta,
                          kRiasSaldo,
                          kRiasImponibile2,
                          kRiasRecupero2,
                          kRiasDovuta2,
                          kRiasSaldo2})
        viste.SetAttributoColonna(ncd, 102, abbreviazione);
    tabella->SetListaViste(viste);
}

void RiassuntoIva::LeggiCodiciIva()
{
    const RigaList &righe = Tabella(ContBase::ID_TAB_CODICIIVA)->GetRighe();
    // Several codes are separated by semicolons. An empty text gives a single empty part, which
    // matches nothing because rows without a code are skipped.
    const QStringList codiciScelti = parametri.csSingoloCodice.split(kSeparatore);
    const QStringList gruppiScelti = parametri.csSingoloGruppo.split(kSeparatore);
    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        const QString &codice = riga.CampoDatiGetRef(CampiCodIva::VatCode);
        // A row without code (a group row) can never match a transaction.
        if (codice.isEmpty())
            continue;
        QString gruppo = riga.CampoDatiGetString(CampiCodIva::Gr);
        if (!parametri.gruppiUtente) {
            // Without user groups the code hangs from one of two fixed totals: recovery when IsDue
            // is empty, due otherwise.
            gruppo = riga.CampoDatiGetRef(CampiCodIva::IsDue).isEmpty() ? ChiaveRecupero() : ChiaveDovuta();
        }
        bool ammesso = false;
        if (parametri.singoloCodice) {
            // With a code selection there are no totals above the percentage, so the group key is
            // emptied.
            gruppo.clear();
            ammesso = codiciScelti.contains(codice);
        } else if (parametri.singoloGruppo) {
            for (const QString &parte : gruppiScelti) {
                // A code is admitted if one of the chosen groups appears anywhere up its chain,
                // not just as its direct group. Empty parts, as in "A;;B", are passed over.
                if (!parte.isEmpty() && CercaGruppoInCatena(righe, r, parte) >= 0) {
                    ammesso = true;
                    break;
                }
            }
        } else {
            ammesso = true;
        }
        if (!ammesso)
            continue;
        codiciIva.AppendRiga(riga, true);
        // The computed group is written into the row kept here, where ChiaveGruppo reads it; the
        // VAT code table keeps its own value.
        codiciIva.At(codiciIva.Count() - 1).CampoDatiSetString(CampiCodIva::Gr, gruppo);
        // If a code occurs twice, the first row stands for it in all lookups.
        if (!indiceCodici.contains(codice))
            indiceCodici.insert(codice, codiciIva.Count() - 1);
        // The two calls must follow the insertion above: ChiaveGruppo finds the group and the rate
        // through indiceCodici and would build a key without them.
        AggiungiGruppoPercentuale(codice, riga.CampoDatiGetString(CampiCodIva::VatRate));
        AggiungiGruppoCodice(codice, r);
    }
}

void RiassuntoIva::AggiungiGruppiUtente()
{
    // A working copy, since Gr values are removed below and the user's table must keep them.
    RigaList copia = Tabella(ContBase::ID_TAB_CODICIIVA)->GetRighe();
    const QStringList gruppiScelti = parametri.csSingoloGruppo.split(kSeparatore);
    for (int i = 0; i < copia.Count(); ++i) {
        const QString gruppo = copia.At(i).CampoDatiGetString(CampiCodIva::Group);
        if (gruppo.isEmpty())
            continue;
        if (parametri.singoloGruppo) {
            bool preso = false;
            for (const QString &parte : gruppiScelti) {
                const int trovato = parte.isEmpty() ? -1 : CercaGruppoInCatena(copia, i, parte);
                if (trovato < 0)
                    continue;
                // The chosen group becomes a top group.
                copia.At(trovato).CampoDatiRemove(CampiCodIva::Gr);
                preso = true;
            }
            if (!preso)
                continue;
        }
        // Read after the loop, because this very row may just have lost its Gr.
        const TipoRiga &riga = copia.At(i);
        AggiungiGruppo(gruppo,
                       riga.CampoDatiGetString(CampiCodIva::Description),
                       riga.CampoDatiGetString(CampiCodIva::Gr),
                       true,
                       false,
                       QString());
    }
}

void RiassuntoIva::AggiungiGruppiPredefiniti()
{
    const auto testo = [](int id) {
        return ContaText(id).GetTextProgramma();
    };
    // Due and recovery both add into the overall total, and the positions 1, 2 and 3 put that
    // total last. All three are marked to be kept, even without transactions, and each gets an
    // empty line.
    AggiungiGruppo(ChiaveDovuta(),
                   testo(ContaText::TXT_RIASIVA_TOTDOVUTO),
                   ChiaveTotale(),
                   true,
                   true,
                   QStringLiteral("1"));
    AggiungiGruppo(ChiaveRecupero(),
                   testo(ContaText::TXT_RIASIVA_TOTRECUPERO),
                   ChiaveTotale(),
                   true,
                   true,
                   QStringLiteral("2"));
    AggiungiGruppo(ChiaveTotale(),
                   testo(ContaText::TXT_RIASIVA_TOTCOMPLESSIVO),
                   QString(),
                   true,
                   true,
                   QStringLiteral("3"));
}

void RiassuntoIva::SelezionaRigheIva()
{
    KDTabDati *movimenti = Tabella(ContBase::ID_TAB_MOVIMENTI);
    const RigaList &righe = movimenti->GetRighe();
    // Holds all codes of the table, the ones not selected too. It tells a code that does not
    // exist, which is reported, from one that was merely filtered out, which is skipped in
    // silence.
    QSet<QString> codiciTabella;
    const RigaList &codici = Tabella(ContBase::ID_TAB_CODICIIVA)->GetRighe();
    for (int r = 0; r < codici.Count(); ++r) {
        const QString &codice = codici.At(r).CampoDatiGetRef(CampiCodIva::VatCode);
        if (!codice.isEmpty())
            codiciTabella.insert(codice);
    }
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    DatiSelezionaPeriodo &periodo = parametri.periodo;

    Avanzamento avanzamento(righe.Count());
    for (int i = 0; i < righe.Count(); ++i) {
        avanzamento.Riga();
        const TipoRiga &riga = righe.At(i);
        const QString codice = CodiceNormalizzato(riga);
        // The period is tested before the code, so an unknown code outside the period gives no
        // message.
        if (codice.isEmpty() || !periodo.IsNelPeriodo(riga.CampoDatiGetRef(CampiMov::Date)))
            continue;
        if (!codiciTabella.contains(codice)) {
            if (msg != nullptr) {
                msg->AggiungiMsgCella(ContaMsg(ContaMsg::CODIVANONTROVATO),
                                      QString(),
                                      applicazione->GetCartella(),
                                      movimenti,
                                      i,
                                      CampiMov::VatCode,
                                      kMsgTipo);
            }
            continue;
        }
        if (!indiceCodici.contains(codice))
            continue;
        righeIva.AppendRiga(riga, true);
        TipoRiga &copia = righeIva.At(righeIva.Count() - 1);
        // Keeps the link to the transaction; CalcolaImporti passes this origin on when it asks
        // whether the row is excluded.
        copia.SetOrigine(PosizioneCella(ContBase::ID_TAB_MOVIMENTI,
                                        RigaList::IdListaBase,
                                        i,
                                        PosizioneCella::CAMPO_RIGA,
                                        PosizioneCella::OP_SCRITTURA));
    }

    if (!parametri.csColonnaOrdinamento.isEmpty()) {
        // A column name that is found overrides the number already in periodo; an unknown name
        // leaves that number as it is.
        const int ncd = movimenti->TrovaNcdDaNomeXml(parametri.csColonnaOrdinamento);
        if (ncd > 0)
            periodo.ncdCampoPerSort = ncd;
    }
    if (periodo.ncdCampoPerSort > 0) {
        StruCampiChiaviSort chiavi;
        chiavi.campoChiave[0] = periodo.ncdCampoPerSort;
        chiavi.ascendente[0] = true;
        chiavi.tipoValoreCampo[0] = 0;
        chiavi.stringNumeric[0] = true;
        // Transactions are mostly entered in date order already.
        bool ordinate = true;
        // Compares neighbours and stops at the first pair in the wrong order. Equal keys count as
        // ordered, so an already sorted list is not sorted again.
        for (int i = 1; ordinate && i < righeIva.Count(); ++i)
            ordinate = !chiavi.IsLessThan(righeIva.At(i).campiDati, righeIva.At(i - 1).campiDati);
        if (!ordinate)
            righeIva.Sort(chiavi);
    }
}

// `numero` is left untouched when the account is empty or not found, so the caller has to start
// with an empty text.
void RiassuntoIva::NumeroIvaConto(const QString &conto, QString &numero) const
{
    int idTabella = 0;
    int riga = -1;
    if (conto.isEmpty() || !applicazione->TrovaConto(conto, idTabella, riga))
        return;
    const KDTabDati *tabella = applicazione->GetTabellaConti(idTabella);
    if (tabella != nullptr && tabella->GetRighe().IsIndiceValido(riga))
        numero = tabella->GetRighe().At(riga).CampoDatiGetString(CampiConti::VatNumber);
}

QString RiassuntoIva::DescrizioneConto(const QString &conto) const
{
    int idTabella = 0;
    int riga = -1;
    if (conto.isEmpty() || !applicazione->TrovaConto(conto, idTabella, riga))
        return QString();
    const KDTabDati *tabella = applicazione->GetTabellaConti(idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(riga))
        return QString();
    return tabella->GetRighe().At(riga).CampoDatiGetString(CampiConti::Description);
}

void RiassuntoIva::CompletaNumeriIva()
{
    const bool doppia = applicazione->IsContDoppia();
    // The VatNumber of each account looked up once.
    QHash<QString, QString> numeri;
    Avanzamento avanzamento(righeIva.Count());
    for (int i = 0; i < righeIva.Count(); ++i) {
        avanzamento.Riga();
        TipoRiga &riga = righeIva.At(i);
        // A number entered in the transaction itself wins over those of the accounts.
        if (!riga.CampoDatiGetRef(CampiMov::VatNumber).isEmpty())
            continue;
        // The order matters: the first account with a number decides, debit before credit before
        // Cc3.
        QStringList conti;
        if (doppia) {
            conti.append(riga.CampoDatiGetString(CampiMovDoppia::AccountDebit));
            conti.append(riga.CampoDatiGetString(CampiMovDoppia::AccountCredit));
        }
        QString centroCosto = riga.CampoDatiGetString(CampiMov::Cc3);
        if (!centroCosto.isEmpty()) {
            // The sign has to go before the lookup, as it is not part of the account.
            NormalizzaSegnoCodice(centroCosto, kSeparatore);
            conti.append(centroCosto);
        }
        for (const QString &conto : conti) {
            auto trovato = numeri.constFind(conto);
            if (trovato == numeri.constEnd()) {
                QString numero;
                NumeroIvaConto(conto, numero);
                // Empty answers are stored too, so an account without a VAT number is not searched
                // again for each of its rows.
                trovato = numeri.insert(conto, numero);
            }
            const QString &numero = trovato.value();
            if (!numero.isEmpty()) {
                riga.CampoDatiSetString(CampiMov::VatNumber, numero);
                break;
            }
        }
    }
}

void RiassuntoIva::CalcolaImporti()
{
    // The document's double-entry or cash-book application.
    const bool doppia = applicazione->GetContDoppia() != nullptr;
    // One object serves all the rows and is filled anew by CompilaTipoMov. With neither kind of
    // accounting the method ends here and the amounts stay as copied.
    std::unique_ptr<TipoMovBase> movimento;
    if (doppia)
        movimento = std::make_unique<TipoMovDoppia>();
    else if (applicazione->GetContCassa() != nullptr)
        movimento = std::make_unique<TipoMovCassa>();
    else
        return;
    ContBase *conta = applicazione->GetApplicazioneContabile();
    const bool conDivisa2 = doppia && conta->datiBaseConta.conMultiDivisa;
    const QString divisaBase = applicazione->datiBaseConta.divisaBase;

    Avanzamento avanzamento(righeIva.Count());
    for (int i = 0; i < righeIva.Count(); ++i) {
        avanzamento.Riga();
        TipoRiga &riga = righeIva.At(i);
        // Only this copy is recalculated; the transaction keeps its fields.
        conta->CalcolaImportiMovimento(riga);
        if (doppia) {
            // The report adds the posted VAT up in the code's direction.
            const QString ivaContab = TipoCalcIva::IvaContabSegnoCodice(riga);
            if (!ivaContab.isEmpty())
                riga.CampoDatiSetString(CampiMov::VatPosted, ivaContab);
        }
        // The interpreter is asked only when it could exclude the row.
        bool escluso = false;
        if (TipoMovBase::PuoEssereEscluso(riga, applicazione)) {
            applicazione->CompilaTipoMov(riga.GetOrigine(), riga, movimento.get());
            escluso = movimento->escluso;
        }
        if (escluso) {
            // An excluded row stays in the list, but without these amounts it adds nothing to
            // their totals. With due and recovery both empty, CalcolaSaldi gives it no balance
            // either.
            for (const int ncd : {CampiMov::VatTaxable,
                                  CampiMov::VatAmount,
                                  kRiasDovuta,
                                  kRiasRecupero,
                                  kRiasImponibile2,
                                  kRiasDovuta2,
                                  kRiasRecupero2})
                riga.CampoDatiRemove(ncd);
            continue;
        }
        bool invertito = false;
        CodiceNormalizzato(riga, &invertito);
        const bool dovuta = !riga.CampoDatiGetRef(CampiMov::IvaDovuta).isEmpty();
        // The sign comes from the code alone, whatever the sign of the posted amount: 77 or -77
        // becomes 77 with a plain code and -77 with a reversed one.
        CDecimal contabilizzata = Decimale(riga.CampoDatiGetRef(CampiMov::VatPosted)).Abs();
        if (invertito)
            contabilizzata = -contabilizzata;
        CDecimal imponibile = Decimale(riga.CampoDatiGetRef(CampiMov::VatTaxable)).Abs();
        const CDecimal iva = Decimale(riga.CampoDatiGetRef(CampiMov::VatAmount));
        // The taxable amount takes the sign of the VAT amount. When that is zero the direction of
        // the code decides: a taxable amount of 100 on a due code becomes -100, and on a reversed
        // due code it stays 100.
        const bool negativo = iva.IsZero() ? dovuta != invertito : iva.GetSign() < 0;
        if (negativo)
            imponibile = -imponibile;

        const QString testoContab = applicazione->ImportoToString(contabilizzata);
        const QString testoImponibile = applicazione->ImportoToString(imponibile);
        // The posted VAT goes into one of the two columns and the other is cleared, so that a row
        // does not count on both sides of the balance.
        riga.CampoDatiSetString(dovuta ? kRiasDovuta : kRiasRecupero, testoContab);
        riga.CampoDatiRemove(dovuta ? kRiasRecupero : kRiasDovuta);
        riga.CampoDatiSetString(CampiMov::VatTaxable, testoImponibile);
        if (conDivisa2) {
            QString imponibile2;
            QString contab2;
            conta->ConvertiDivisa2Scheda(divisaBase, testoImponibile, testoImponibile, imponibile2);
            conta->ConvertiDivisa2Scheda(divisaBase, testoContab, testoContab, contab2);
            riga.CampoDatiSetString(kRiasImponibile2, imponibile2);
            // The same split as in the base currency, so that both balances are made of the same
            // rows.
            riga.CampoDatiSetString(dovuta ? kRiasDovuta2 : kRiasRecupero2, contab2);
            riga.CampoDatiRemove(dovuta ? kRiasRecupero2 : kRiasDovuta2);
        }
    }
}

void RiassuntoIva::AggiungiRigheDettaglio()
{
    RigaList &righe = GetTabella()->GetRigaList(RigaList::IdListaBase);
    righe.righe.reserve(righe.righe.size() + righeIva.righe.size());
    Avanzamento avanzamento(righeIva.Count());
    for (int i = 0; i < righeIva.Count(); ++i) {
        avanzamento.Riga();
        TipoRiga &riga = righeIva.At(i);
        const QString codice = CodiceNormalizzato(riga);
        const QString conto = riga.CampoDatiGetString(CampiMov::VatTwinAccount);
        // Has to come before the table's totals are appended: the account's total is created when
        // its first transaction turns up.
        AggiungiGruppoConto(codice, conto);
        QString descrizione;
        // As a parent key this is the nearest total that is shown. Without account totals, but
        // with code totals, the row adds directly into its code.
        const QString genitore = ChiaveGruppo(true, LIVELLO_CONTO, codice, conto, descrizione);
        // Without this mark the row still enters the table and is added up; the extraction removes
        // it afterwards. That is how a report without transactions gets its totals.
        if (parametri.includiMov)
            riga.CampoDatiSetString(kRiasTieni, QStringLiteral("1"));
        else
            riga.CampoDatiRemove(kRiasTieni);
        riga.CampoDatiSetString(kRiasGr, genitore);
        // The copies are not needed any more: they move into the table.
        riga.id = righe.NuovoId();
        righe.righe.push_back(std::move(righeIva.righe[size_t(i)]));
    }
    righeIva.ClearRighe();
}

void RiassuntoIva::CalcolaTotali()
{
    KDTabDati *tabella = GetTabella();
    const DatiBaseConta &dati = applicazione->datiBaseConta;
    IndiceChiavi indice(arrotonda);
    // The amount columns differ by kind of accounting: one for double-entry, two for the cash
    // book.
    if (applicazione->IsContDoppia()) {
        indice.Aggiungi(CampiMovDoppia::Amount);
    } else {
        indice.Aggiungi(CampiMovCassa::Income);
        indice.Aggiungi(CampiMovCassa::Expenses);
    }
    for (const int ncd : {CampiMov::VatTaxable,
                          CampiMov::VatAmount,
                          CampiMov::ImportoTrattCC,
                          kRiasRecupero,
                          kRiasDovuta,
                          CampiMov::VatNonDeductible,
                          CampiMov::VatPosted})
        indice.Aggiungi(ncd);
    const int modo = arrotonda.GetMode();
    // The second currency has its own number of decimals, but shares the rounding mode.
    for (const int ncd : {kRiasImponibile2, kRiasDovuta2, kRiasRecupero2})
        indice.AggiungiValori(ncd, dati.arrotondaDivisa2.GetDecimals(), modo);
    // Tells the recalculation where a total's key and a row's parent key stand; they must be the
    // columns filled by AggiungiGruppo and AggiungiRigheDettaglio.
    indice.colonnaGruppo = kRiasGruppo;
    indice.colonnaSommaIn = kRiasGr;
    indice.colonnaFlags = kRiasTieni;
    indice.normalizzaCodici = true;
    indice.segnalaGruppiMancanti = true;
    indice.ordinaAlbero = true;
    indice.impostaStili = true;
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);

    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Row numbers are collected after the recalculation, because it is asked to sort the tree and
    // earlier numbers would no longer fit.
    QHash<QString, int> totali;
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &gruppo = righe.At(i).CampoDatiGetRef(kRiasGruppo);
        if (!gruppo.isEmpty() && !totali.contains(gruppo))
            totali.insert(gruppo, i);
    }
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString di = riga.CampoDatiGetString(kRiasRigaVuotaDi);
        if (di.isEmpty())
            continue;
        riga.CampoDatiRemove(kRiasRigaVuotaDi);
        const int totale = totali.value(di, -1);
        // If the total carries the mark after the recalculation, its empty line gets it as well;
        // otherwise the total would stay without its spacing.
        if (totale >= 0 && !righe.At(totale).CampoDatiGetRef(kRiasTieni).isEmpty())
            riga.CampoDatiSetString(kRiasTieni, QStringLiteral("1"));
    }
    // The overall total shows no taxable amount. The fields are cleared after the recalculation,
    // which would otherwise fill them again. The key is missing when AggiungiGruppiPredefiniti did
    // not run, and then nothing is cleared.
    const int complessivo = totali.value(ChiaveTotale(), -1);
    if (complessivo >= 0) {
        righe.At(complessivo).CampoDatiRemove(CampiMov::VatTaxable);
        if (dati.conMultiDivisa)
            righe.At(complessivo).CampoDatiRemove(kRiasImponibile2);
    }

    StruRigheEstrai condizione;
    condizione.campoChiave = kRiasTieni;
    condizione.tipoConfronto = StruRigheEstrai::NonVuoto;
    tabella->RigheEstrai(condizione);
    // Comes after the extraction, so that the running balance covers the rows that are really in
    // the report.
    CalcolaSaldi();
}

// Writes a running balance, recovery minus due. Rows with recovery 100 and then due 30 show 100
// and 70; their total, with recovery 100 and due 30, starts from zero and shows 70 by itself.
void RiassuntoIva::CalcolaSaldi()
{
    RigaList &righe = GetTabella()->GetRigaList(RigaList::IdListaBase);
    const DatiBaseConta &dati = applicazione->datiBaseConta;
    const bool conDivisa2 = applicazione->IsContDoppia() && dati.conMultiDivisa;
    CArrotonda arrotonda2 = dati.arrotondaDivisa2;
    arrotonda2.SetMode(arrotonda.GetMode());
    CDecimal saldo;
    CDecimal saldo2;
    Avanzamento avanzamento(righe.Count());
    for (int i = 0; i < righe.Count(); ++i) {
        avanzamento.Riga();
        TipoRiga &riga = righe.At(i);
        const bool totale = !riga.CampoDatiGetRef(kRiasGruppo).isEmpty();
        if (totale) {
            // Reset before the test for empty amounts, so that a total without amounts separates
            // the groups too.
            saldo.SetZero();
            saldo2.SetZero();
        }
        const QString &recupero = riga.CampoDatiGetRef(kRiasRecupero);
        const QString &dovuta = riga.CampoDatiGetRef(kRiasDovuta);
        // Rows without amounts, such as empty lines, get no balance and leave the running one
        // unchanged.
        if (recupero.isEmpty() && dovuta.isEmpty())
            continue;
        CDecimal nuovo = saldo;
        if (!recupero.isEmpty())
            nuovo += CDecimal(recupero);
        if (!dovuta.isEmpty())
            nuovo -= CDecimal(dovuta);
        nuovo = nuovo.Arrotonda(arrotonda);
        riga.CampoDatiSetString(kRiasSaldo, nuovo.GetAsQString(arrotonda));
        CDecimal nuovo2 = saldo2;
        if (conDivisa2) {
            nuovo2 += Decimale(riga.CampoDatiGetRef(kRiasRecupero2));
            nuovo2 -= Decimale(riga.CampoDatiGetRef(kRiasDovuta2));
            nuovo2 = nuovo2.Arrotonda(arrotonda2);
            riga.CampoDatiSetString(kRiasSaldo2, nuovo2.GetAsQString(arrotonda2));
        }
        // A total's own result is not carried on, so the next group starts from zero.
        if (!totale) {
            saldo = nuovo;
            saldo2 = nuovo2;
        }
    }
}

// Builds the key of a total at the given level for a code and an account. With `comeGenitore` it
// gives the key of the total to add into, and moves up past the levels that are not shown; without
// it, the key of the level itself and its description.
QString RiassuntoIva::ChiaveGruppo(bool comeGenitore,
                                   int livello,
                                   const QString &codice,
                                   const QString &conto,
                                   QString &descrizione) const
{
    descrizione.clear();
    // The order of the three tests matters, since each may pass the level on to the next. Asked
    // for an account with account and code totals off and percentages on, it goes from account to
    // code and stops at the percentage.
    if (comeGenitore) {
        if (livello == LIVELLO_CONTO && !parametri.includiConti)
            livello = LIVELLO_CODICE;
        if (livello == LIVELLO_CODICE && !parametri.includiCodici)
            livello = LIVELLO_PERCENTUALE;
        if (livello == LIVELLO_PERCENTUALE && !parametri.includiPerc)
            livello = LIVELLO_GRUPPO;
    }
    QString chiave;
    QString percentuale;
    const TipoRiga *rigaCodice = nullptr;
    const auto trovato = indiceCodici.constFind(codice);
    if (trovato != indiceCodici.constEnd()) {
        rigaCodice = &codiciIva.At(trovato.value());
        chiave = rigaCodice->CampoDatiGetString(CampiCodIva::Gr);
        percentuale = rigaCodice->CampoDatiGetString(CampiCodIva::VatRate);
        // Codes without a rate get a common text, so within a group they share one percentage
        // total.
        if (percentuale.isEmpty())
            percentuale = QStringLiteral("0.0");
    }
    // Only a total's own key needs its description.
    const bool conDescrizione = !comeGenitore;
    const QLatin1Char spazio(' ');
    // Nested calls clear the text they are given; with `descrizione` they would wipe out the one
    // just built.
    QString nonUsata;
    switch (livello) {
    case LIVELLO_CONTO:
        if (conDescrizione) {
            descrizione = ContaText(ContaText::TXT_RIASIVA_TOTCONTO).GetTextProgramma() + spazio
                          + conto + spazio + DescrizioneConto(conto);
        }
        // The code's part belongs to the key, so an account used with two codes gets two totals.
        // With code totals shown, account 1000 and code V1 give "_a_1000_c_V1".
        return QStringLiteral("_a_") + conto
               + ChiaveGruppo(true, LIVELLO_CODICE, codice, conto, nonUsata);
    case LIVELLO_CODICE:
        if (conDescrizione) {
            descrizione =
                ContaText(ContaText::TXT_RIASIVA_TOTCODICE).GetTextProgramma() + spazio + codice
                + spazio
                + (rigaCodice ? rigaCodice->CampoDatiGetString(CampiCodIva::Description) : QString());
        }
        return QStringLiteral("_c_") + codice;
    case LIVELLO_PERCENTUALE:
        if (conDescrizione) {
            descrizione = ContaText(ContaText::TXT_RIASIVA_TOTPERC).GetTextProgramma() + percentuale
                          + QLatin1Char('%');
        }
        // The group comes first, so the same rate in two groups makes two totals: group G and rate
        // 8.1 give "G8.1".
        return ChiaveGruppo(true, LIVELLO_GRUPPO, codice, conto, nonUsata) + percentuale;
    default:
        // The group stored by LeggiCodiciIva; empty for a code that is not in indiceCodici.
        return chiave;
    }
}

void RiassuntoIva::AggiungiGruppo(const QString &chiave,
                                  const QString &descrizione,
                                  const QString &genitore,
                                  bool tieni,
                                  bool rigaVuota,
                                  const QString &posizione)
{
    // The first call for a key wins. Callers can therefore ask for a percentage again with every
    // code that has it, and just one total is made.
    if (chiaviGruppi.contains(chiave))
        return;
    chiaviGruppi.insert(chiave);
    // Total and empty line start from the same row, so they share parent, position and keep mark.
    TipoRiga base;
    base.tipoRiga = kTipoRigaTotale;
    base.CampoDatiSetString(kRiasGr, genitore);
    if (tieni)
        base.CampoDatiSetString(kRiasTieni, QStringLiteral("1"));
    base.CampoDatiSetString(kRiasPosizione, posizione);

    TipoRiga totale(base);
    totale.CampoDatiSetString(kRiasGruppo, chiave);
    totale.CampoDatiSetString(kRiasDescrizione, descrizione);
    righeGruppi.AppendRiga(totale, true);
    if (rigaVuota) {
        // Set after the total was copied, so the total does not carry it. The line has no group
        // key of its own and is not taken for a total.
        base.CampoDatiSetString(kRiasRigaVuotaDi, chiave);
        righeGruppi.AppendRiga(base, true);
    }
}

bool RiassuntoIva::AggiungiGruppoPercentuale(const QString &codice, const QString &percentuale)
{
    if (codice.isEmpty() || !parametri.includiPerc)
        return false;
    QString descrizione;
    const QString chiave = ChiaveGruppo(false, LIVELLO_PERCENTUALE, codice, QString(), descrizione);
    QString nonUsata;
    const QString genitore = ChiaveGruppo(true, LIVELLO_GRUPPO, codice, QString(), nonUsata);
    // The position is the rate in hundredths, cut to a whole number: 7.7 gives 770, and 8.125
    // gives 812.5 and then 812. Rates with decimals thus get whole numbers to be ordered by.
    CDecimal centesimi = Decimale(percentuale);
    centesimi *= CDecimal(100);
    CDecimal frazione = centesimi;
    frazione %= CDecimal(1);
    centesimi -= frazione;
    AggiungiGruppo(chiave,
                   descrizione,
                   genitore,
                   parametri.tieniGruppiVuoti,
                   true,
                   QString::number(centesimi.GetAsLong()));
    return true;
}

bool RiassuntoIva::AggiungiGruppoCodice(const QString &codice, int riga)
{
    if (codice.isEmpty() || !parametri.includiCodici)
        return false;
    QString descrizione;
    const QString chiave = ChiaveGruppo(false, LIVELLO_CODICE, codice, QString(), descrizione);
    QString nonUsata;
    const QString genitore = ChiaveGruppo(true, LIVELLO_PERCENTUALE, codice, QString(), nonUsata);
    // The position is the code's row in the VAT code table, so code totals can follow the order of
    // that table.
    AggiungiGruppo(
        chiave, descrizione, genitore, parametri.tieniGruppiVuoti, false, QString::number(riga));
    return true;
}

bool RiassuntoIva::AggiungiGruppoConto(const QString &codice, const QString &conto)
{
    if (!parametri.includiConti)
        return false;
    // The key first: the description looks the account up.
    QString nonUsata;
    // Account totals are on at this point, so asking as a parent does not move the level up and
    // gives the same key as below, without the description.
    if (chiaviGruppi.contains(ChiaveGruppo(true, LIVELLO_CONTO, codice, conto, nonUsata)))
        return true;
    QString descrizione;
    const QString chiave = ChiaveGruppo(false, LIVELLO_CONTO, codice, conto, descrizione);
    const QString genitore = ChiaveGruppo(true, LIVELLO_CODICE, codice, conto, nonUsata);
    // Marked to be kept whatever tieniGruppiVuoti says, since the total is created because a
    // transaction uses it. An empty account gets a total too, with nothing between "_a_" and the
    // rest of the key.
    AggiungiGruppo(chiave, descrizione, genitore, true, false, conto);
    return true;
}
