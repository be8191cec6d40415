// File information of an accounting document: the accounting base settings,
// the sections of the accounting tables with their counts and digests, the
// transaction dates and the state of the transaction lock.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "system/apptext.h"
#include "system/cstringtesto.h"
#include "system/hashcalcola.h"

#include <QMessageBox>

namespace {

// Both bounds belong to the range: AggiungiInfoAltreTabelle lists a table with id 20000 or 21999
// and leaves out one with 22000.
constexpr int kIdTabellaPrimaAggiunta = 20000;
constexpr int kIdTabellaUltimaAggiunta = 21999;

// Columns of the accounts and categories tables read here.
constexpr int kGruppo = 1010;
constexpr int kClasse = 1013;
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kDare = 1026;
constexpr int kAvere = 1027;
constexpr int kDivisa = 1050;
constexpr int kAperturaDivisa = 1051;
constexpr int kSaldoDivisa = 1052;
// Same number as kGruppo, because column numbers have a meaning per table: this one is read from
// the transactions, kGruppo from the table given to AggiungiInfoConti.
constexpr int kData = 1010;

constexpr int kLunghezzaHash = 32;

// A count of zero gives an empty text, so its line shows a blank instead of "0".
QString Numero(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

} // namespace

// Cancelling the question returns before the section is opened, so info receives nothing from this
// method.
void ContBase::AggiungiInfoBase(ListaInfo &info)
{
    if (info.chiediRicalcolo) {
        IDialoghi *dialoghi = ToolMgr::GetDialoghi();
        const QMessageBox::StandardButton risposta =
            dialoghi->questionYesNoCancelMsg(ContaText(ContaText::STAT_RICALCOLA));
        if (risposta == QMessageBox::Cancel)
            return;
        // Answering No leaves info.ricalcola as the caller set it: if it was already true, the
        // recalculation still runs.
        if (risposta == QMessageBox::Yes)
            info.ricalcola = true;
    }
    // Has to run before the lines below are written, so that they show the settings as they are
    // after the recalculation. The same flag is then reported as the first yes/no line.
    if (info.ricalcola)
        Ricalcola();

    const DatiBaseConta &d = datiBaseConta;
    const ContaText titolo(ContaText::STAT_BASE_TITOLO);
    info.SetSezione(titolo);
    info.AggiungiRigaVuota();
    info.AggiungiTitolo(titolo, QString());
    info.AggiungiSiNo(ContaText(ContaText::STAT_BASE_RICALCOLOCOMPLETO), info.ricalcola);
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIVISABASE), d.divisaBase);
    info.AggiungiNumero(AppText(AppText::STAT_CARTELLA_DECIMALIIMPORTIDIVISA),
                        d.arrotondaDivisaBase.GetDecimals());
    info.AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_DATAINIZIO), d.dataInizio, ListaInfo::TipoData);
    info.AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_DATACHIUSURA), d.dataFine, ListaInfo::TipoData);
    info.AggiungiSiNo(ContaText(ContaText::STAT_BASE_DATAREGOBBLIGATORIA),
                      d.dataRegistrazioneObbligatoria);
    info.AggiungiSiNo(ContaText(ContaText::STAT_BASE_SEGNOCCISSEGNOIMPORTO),
                      d.segnoCCisSegnoImporto);
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_FILEANNOPREC), d.nomeFileAnnoPrecedente);
    // Without VAT these lines are left out altogether, while inside the block an empty account
    // still gets its line.
    if (d.conIva) {
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_CONTOIVA), d.contoIva);
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_ROUNGINGVAT), d.roundingIva);
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_CC1_VATAMOUNT), d.cc1RegIvaUsaImporto);
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_CC2_VATAMOUNT), d.cc2RegIvaUsaImporto);
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_CC3_VATAMOUNT), d.cc3RegIvaUsaImporto);
    }
    if (!d.parametriClienti.csGruppo.isEmpty())
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_GRUPPOCLIENTI),
                           d.parametriClienti.csGruppo);
    if (!d.parametriFornitori.csGruppo.isEmpty())
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_GRUPPOFORNITORI),
                           d.parametriFornitori.csGruppo);
}

// Counts the rows and builds both digests in one pass over the table, then writes them after the
// general table lines. A missing table or document adds nothing.
void ContBase::AggiungiInfoConti(ListaInfo &info, KDTabDati *tabella)
{
    KorCartella *cartella = GetCartella();
    if (!tabella || !cartella)
        return;
    cartella->AggiungiInfoTabella(&info, tabella, ContCampo());

    int metodo = HashCalcola::MetodoDefault;
    HashCalcola::IsValidMethod(cartella->GetParametri().hashMethod, metodo);
    const bool doppia = IsContDoppia();

    QString hashSaldo;
    QString hashApertura;
    int gruppi = 0;
    int conti = 0;
    int contiApertura = 0;
    int contiSaldo = 0;
    int contiMovimento = 0;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        // Counted before the account test: a row holding both a group and an account adds to both
        // counts, and a row with only a group stops at the next test.
        if (!gruppo.isEmpty())
            ++gruppi;
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        if (conto.isEmpty())
            continue;
        // Identifies the row inside the digests, so that moving an amount to another account,
        // group or class changes them. Account 1000, group 10, class 1 and currency EUR give
        // "1000101EUR"; the currency is added in double-entry accounting only.
        QString chiave = conto + gruppo + riga.CampoDatiGetRef(kClasse);
        if (doppia)
            chiave += riga.CampoDatiGetRef(kDivisa);
        ++conti;

        const QString &apertura = riga.CampoDatiGetRef(kApertura);
        const QString aperturaDivisa =
            doppia ? riga.CampoDatiGetString(kAperturaDivisa) : QString();
        // What counts is whether text is present, not its value: a stored "0" would be included.
        // Outside double entry aperturaDivisa is empty, so the base currency amount decides alone.
        if (!apertura.isEmpty() || !aperturaDivisa.isEmpty()) {
            // The digest so far is put in front of the row's text, which chains the rows: after
            // rows A and B the result is H(H(A) + B). It therefore depends on the order of the
            // rows too, while rows without an opening amount leave it unchanged.
            hashApertura =
                HashCalcola::HashString(hashApertura + chiave + apertura + aperturaDivisa, metodo);
            ++contiApertura;
        }
        const QString &saldo = riga.CampoDatiGetRef(kSaldo);
        const QString saldoDivisa = doppia ? riga.CampoDatiGetString(kSaldoDivisa) : QString();
        // Same chain as for the opening, with its own running digest, so a row may take part in
        // one and not in the other.
        if (!saldo.isEmpty() || !saldoDivisa.isEmpty()) {
            hashSaldo = HashCalcola::HashString(hashSaldo + chiave + saldo + saldoDivisa, metodo);
            ++contiSaldo;
        }
        // Looks at the two movement columns and not at the balance, so an account whose debit and
        // credit cancel out is still counted.
        if (!riga.CampoDatiGetRef(kAvere).isEmpty() || !riga.CampoDatiGetRef(kDare).isEmpty())
            ++contiMovimento;
    }
    // When no row had an amount the digest is still empty here, and the line shows only the filler
    // spaces.
    hashSaldo = CStringTesto::SetLength(hashSaldo, kLunghezzaHash, QLatin1Char(' '));
    hashApertura = CStringTesto::SetLength(hashApertura, kLunghezzaHash, QLatin1Char(' '));

    info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_NUMGRUPPI), Numero(gruppi));
    info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_NUMCONTI_TOT), Numero(conti));
    info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_NUMCONTI_SALDO), Numero(contiSaldo));
    info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_NUMCONTI_MOV), Numero(contiMovimento));
    info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_HASHSALDO), hashSaldo);
    // For any other table passed in, the opening count and digest are calculated by the same loop
    // but not shown.
    if (tabella->GetId() == ID_TAB_CONTI) {
        info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_NUMCONTI_SALDOAPER),
                           Numero(contiApertura));
        info.AggiungiTesto(ContaText(ContaText::STAT_CONTI_HASHSALDOAPER), hashApertura);
    }
}

// campiHash is handed on to the general table lines; the date range and the lock state are worked
// out here.
void ContBase::AggiungiInfoMovimenti(ListaInfo &info, const ContCampo &campiHash)
{
    KorCartella *cartella = GetCartella();
    if (!tabMovimenti || !cartella)
        return;
    cartella->AggiungiInfoTabella(&info, tabMovimenti, campiHash);

    // The smallest date counts a row holding data without a date as empty;
    // the largest never counts an empty date.
    QString dataMin;
    QString dataMax;
    bool primaData = true;
    const RigaList &righe = tabMovimenti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // Blank rows are left out of the range; otherwise a single blank row would empty the
        // smallest date.
        if (riga.campiDati.IsEmpty())
            continue;
        const QString &data = riga.CampoDatiGetRef(kData);
        // Dates are compared as text, which follows the calendar only with the year first and a
        // fixed width. Rows 20240210, no date and 20240105 give an empty minimum and 20240210 as
        // maximum. primaData is needed because dataMin starts empty and no text sorts before an
        // empty one.
        if (primaData || data < dataMin)
            dataMin = data;
        primaData = false;
        if (!data.isEmpty() && data > dataMax)
            dataMax = data;
    }
    info.AggiungiDataOra(ContaText(ContaText::STAT_MOV_DATAMIN), dataMin, ListaInfo::TipoData);
    info.AggiungiDataOra(ContaText(ContaText::STAT_MOV_DATAMAX), dataMax, ListaInfo::TipoData);

    StatoBlocco stato;
    // Fills stato, from which the lines below are taken; with no lock in use, only the first of
    // them is written.
    VerificaBlocco(stato);
    info.AggiungiSiNo(AppText(AppText::STAT_VARIA_HASHBLOCCOUSED), stato.bloccoUsato);
    if (!stato.bloccoUsato)
        return;
    info.AggiungiSiNo(AppText(AppText::STAT_VARIA_HASHBLOCCOVALID), stato.bloccoValido);
    info.AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_BLOCCOACTUALDATE), stato.dataBlocco, ListaInfo::TipoData);
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_BLOCCOLASTNUM),
                       stato.ultimoNumero == 0 ? QString() : QString::number(stato.ultimoNumero));
    info.AggiungiDataOra(
        ContaText(ContaText::STAT_BASE_BLOCCOLASTDATE), stato.ultimaData, ListaInfo::TipoData);
    // AggiungiDataOra takes the kind of value as its last argument, and here it is given an
    // amount.
    info.AggiungiDataOra(ContaText(ContaText::STAT_BASE_BLOCCOLASTAMOUNT),
                         stato.ultimoImporto,
                         ListaInfo::TipoNumero);
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_BLOCCOLASTHASHROPGR),
                       stato.ultimoHashProgressivo);
}

void ContBase::AggiungiInfoCodiciIva(ListaInfo &info)
{
    KorCartella *cartella = GetCartella();
    if (!tabCodiciIva || !cartella)
        return;
    ContCampo campi;
    const int colonne[] = {1011, 1015, 1016, 1017, 1018, 1019};
    // Positions in ContCampo are filled from 1: column 1011 goes to 1 and column 1019 to 6. The
    // limit must follow the length of the array when a column is added.
    for (int i = 0; i < 6; ++i)
        campi.SetInt(i + 1, colonne[i]);
    cartella->AggiungiInfoTabella(&info, tabCodiciIva, campi);
}

void ContBase::AggiungiInfoBudget(ListaInfo &info)
{
    if (KorCartella *cartella = GetCartella())
        cartella->AggiungiInfoTabella(&info, tabBudget, ContCampo());
}

// Lists the documents table first, then the additional tables in the order the document returns
// them, and closes with the lock section.
void ContBase::AggiungiInfoAltreTabelle(ListaInfo &info)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    cartella->AggiungiInfoTabella(
        &info, cartella->GetDataUnit(KorCartella::IdTabellaDocumenti), ContCampo());
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        const int id = tabella->GetId();
        if (id >= kIdTabellaPrimaAggiunta && id <= kIdTabellaUltimaAggiunta)
            cartella->AggiungiInfoTabella(&info, tabella, ContCampo());
    }
    // One stato goes through both checks before it is reported, so AggiungiInfoBlocco shows the
    // outcome of the two together.
    StatoBlocco stato;
    ControllaErroriRegistrazioni(stato);
    VerificaBlocco(stato);
    AggiungiInfoBlocco(&info, stato, false);
}
