/*
 * Builds the table of VAT transactions on which the Italian VAT reports rest. Calcola gets the
 * journal, copies its VAT rows into the table ID_TAB, adds the Italian columns, fills them row by
 * row and sets up one view that shows them. The steps share the member tabella, which CreaTabella
 * sets and the later ones need. Register, progressive number and amount columns follow from the
 * group of the row's VAT code, while the customer or supplier comes from the row's accounts.
 * ContaRighe then counts the finished rows by period and register.
 */
#include "korapp/reportivaitalia/giornaleitalia.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitaliatext.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QMap>

namespace {

using RT = ReportIvaItaliaText;

// Journal and transaction fields the journal table reads and writes.
enum : int {
    // These ids are the fields of the journal rows, and CopiaRigheIva copies whole rows, so the
    // same ids work on the copy in the table.
    kData = 1010,
    kDescrizione = 1012,
    kCc1 = 1020,
    kCc2 = 1021,
    kCc3 = 1022,
    kImponibileIva = 1100,
    kImportoIva = 1115,
    kNumeroIva = 1118,
    kContoGemello = 1123,
    kIvaNonDeducibile = 1126,
    kContoDare = 1350,
    kContoAvere = 1351,
    kDesContoDare = 1356,
    kDesContoAvere = 1357,
    kContropartita = 2026,
    kGruppoContropartita = 2029,
    kIsIva = 2100,
    kCodiceSenzaSegno = 2101,
    kCodiceConMeno = 2103,
    kImponibile = 2106,
};

// Accounts tables.
constexpr int kContoDescrizione = 1012;
// One of these two numbers on an account is enough for IsClienteFornitore to treat it as a
// customer or supplier.
constexpr int kContoNumeroIva = 1040;
constexpr int kContoCodiceFiscale = 1041;

// Journal columns visible in the view "Complete", then the 32 Italian ones.
constexpr int kColonneVista[] = {1010, 1015, 1018, 1011, 1019, 1012, 1111, 1110, 1112, 1119, 1100,
                                 1115, 1114, 1120, 1116, 1126, 1117, 1118, 2029, 1123, 2015, 2018,
                                 2017, 2035, 2024, 2100, 2101, 2102, 2103, 2105, 2106};

// Tells which Italian columns are amounts: the closed range from gross to the last NVAP amount,
// and everything from CRAMOUNT upwards. A new column placed inside either range becomes an amount
// column without further notice.
bool ColonnaImporto(int ncd)
{
    return (ncd >= RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO
            && ncd <= RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO)
           || ncd >= RT::CD_MOV_GIORNALEITALIA_CRAMOUNT;
}

// True when the group starts with at least one of the prefixes; the comparison is case sensitive.
bool InizioUno(const QString &gr, std::initializer_list<const char *> prefissi)
{
    for (const char *p : prefissi) {
        if (gr.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

// Amount classes of a VAT group by its start, first match wins.
enum class Classe { Imponibile, NonImponibile, Esente, NonEsposto, Nessuna, Zero, Errore };

// "V-IM" and "A-IM" are taxable, and so is whatever starts with "C", whatever follows the letter.
// A group such as "V-XX", or an empty one, matches nothing and ends as Errore.
Classe ClasseGruppo(const QString &gr)
{
    if (InizioUno(gr, {"V-IM", "A-IM", "C"}))
        return Classe::Imponibile;
    if (InizioUno(gr, {"V-NI", "A-NI"}))
        return Classe::NonImponibile;
    if (InizioUno(gr, {"V-ES", "A-ES"}))
        return Classe::Esente;
    if (InizioUno(gr, {"V-NE", "A-NE"}))
        return Classe::NonEsposto;
    // Valid groups that feed none of the amount columns by class; they must be listed here or
    // their rows would end in an error register.
    if (InizioUno(gr, {"V-FC", "A-FC", "L"}))
        return Classe::Nessuna;
    if (InizioUno(gr, {"V-ED", "A-ED"}))
        return Classe::Zero;
    return Classe::Errore;
}

// The guard may hold no wait tool, in which case the step is skipped.
void Avanza(const WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

// Progressive numbers of one register.
struct Contatore
{
    // Zero means that the register has had no row yet.
    int numero = 0;
    // Contra group of the last row seen in this register, not of the last row of the table.
    QString ultimoGruppo;
};

} // namespace

// Only stores its arguments, with no calculation yet. Either may be null: Calcola tests
// applicazione and CalcolaRighe tests datiContribuente.
GiornaleItalia::GiornaleItalia(ContBase *applicazione,
                               const QSharedPointer<DatiContribuente> &datiContribuente)
    : applicazione(applicazione)
    , datiContribuente(datiContribuente)
{}

GiornaleItalia::~GiornaleItalia() = default;

// Runs the whole calculation and can be repeated, since CreaTabella reuses an existing table. True
// means that the journal was complete and the table was built; the answers of the column, row and
// view steps do not enter into the result.
bool GiornaleItalia::Calcola()
{
    if (!applicazione)
        return false;
    // The 2 matches the two Avanza calls: one when the journal is ready, one at the end.
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 2);
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addAccountInfo = true;
    param.addBudget = false;
    param.addVatInfo = true;
    journal = applicazione->GetJournal(param);
    if (!journal || !journal->IsCompleto()) {
        // An incomplete journal is dropped so that the member never keeps one, and the table is
        // emptied so that no figures of an earlier calculation stay on display.
        journal.reset();
        SvuotaTabella();
        return false;
    }
    Avanza(attesa);
    if (!CreaTabella()) {
        SvuotaTabella();
        return false;
    }
    // The three steps run inside one reset notification. The columns have to be added before
    // CreaVista, which makes them visible by id.
    tabella->NotifyViewBeginResetTable();
    CreaColonne();
    CalcolaRighe();
    CreaVista();
    tabella->NotifyViewEndResetTable();
    Avanza(attesa);
    return true;
}

// Removes the rows but leaves columns and views alone. It looks the table up by id instead of
// using tabella, which may not be set yet when Calcola fails early, and it creates no table if
// none exists.
void GiornaleItalia::SvuotaTabella()
{
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    KDTabDati *esistente = cartella ? cartella->GetDataUnit(ID_TAB) : nullptr;
    if (!esistente)
        return;
    RigaList vuota;
    // The other methods fetch the rows by this list id, so even an empty list has to carry it.
    vuota.idLista = RigaList::IdListaBase;
    esistente->NotifyViewBeginResetTable();
    esistente->SetRighe(vuota);
    esistente->NotifyViewEndResetTable();
}

// Counts the rows whose date lies in the period. An empty registro counts all of them, including
// rows with no register because their VAT code is empty or was not found; otherwise the name must
// match exactly, such as "Vendite".
int GiornaleItalia::ContaRighe(const DatiSelezionaPeriodo &periodo, const QString &registro) const
{
    // Before a successful CreaTabella there is no table, and the count is 0.
    if (!tabella)
        return 0;
    const RigaList &righe = tabella->GetRighe();
    int numero = 0;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!periodo.IsNelPeriodo(riga.CampoDatiGetRef(kData)))
            continue;
        if (registro.isEmpty()
            || riga.CampoDatiGetRef(RT::CD_MOV_GIORNALEITALIA_REGISTRO) == registro)
            ++numero;
    }
    return numero;
}

// Prepares the table with the journal's column set, then fills it through CopiaRigheIva. It needs
// a valid applicazione, which Calcola has checked; without a document, journal or journal columns
// it answers false before touching the table.
bool GiornaleItalia::CreaTabella()
{
    KorCartella *cartella = applicazione->GetCartella();
    if (!cartella || !journal || journal->GetColonne().Count() == 0)
        return false;
    // The column set of the journal table, without building that table's rows.
    Vista campi = journal->GetColonne();
    // The set is a copy, so numbering it here does not alter the journal's own columns.
    campi.SetNrVista(1);
    ListaViste viste;
    viste.SetVista(campi);

    tabella = cartella->GetDataUnit(ID_TAB);
    // The table is created only the first time; later calculations find it by its id and fill it
    // again.
    if (!tabella) {
        tabella = new KDTabDati(cartella, ID_TAB);
        cartella->AggiungiDataUnit(tabella);
    }
    // Another builder of table 160 may have left its own texts, views and
    // settings: everything is set anew.
    tabella->NotifyViewBeginResetTable();
    // The old rows go before the new column set arrives, so they are never shown under columns
    // that do not belong to them.
    RigaList vuota;
    vuota.idLista = RigaList::IdListaBase;
    tabella->SetRighe(vuota);
    tabella->SetListaViste(viste);
    tabella->SetTabellaOrigine(ID_TAB);
    tabella->SetOrdine(97);
    tabella->SetAttributo23(0);
    tabella->SetAttributoNonSalvato(0);
    tabella->SetTesti(ColumnTexts(RT(RT::CAPTION_GIORNALEITALIA), cartella->GetLangModule()));
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    tabella->NotifyViewEndResetTable();
    // Comes last because the rows are moved into a table that must already have its structure and
    // be empty.
    return CopiaRigheIva(journal->GetRighe());
}

// Takes over only the rows marked as VAT rows and strips the VAT label from their descriptions.
// The journal itself stays unchanged.
bool GiornaleItalia::CopiaRigheIva(const RigaList &righeJournal)
{
    if (!tabella)
        return false;
    const KorCartella *cartella = applicazione->GetCartella();
    // The label is looked up in the language of the document, and the added blank goes with it: if
    // the label were "XY", "XY Invoice 12" would become "Invoice 12".
    const QString testoIva =
        ContaText(ContaText::TXT_TESTOIVASCHEDA).GetText(cartella->GetLangModule())
        + QLatin1Char(' ');
    // The rows are appended in place and moved into the table, which is
    // empty here: one copy per row for a journal of any size.
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    for (int i = 0; i < righeJournal.Count(); ++i) {
        const TipoRiga &sorgente = righeJournal.At(i);
        // Only the exact text "1" marks a VAT row; an empty field or another value leaves the row
        // out.
        if (sorgente.CampoDatiGetRef(kIsIva) != QLatin1String("1"))
            continue;
        righe.AppendRiga(sorgente, true);
        // The test on the source spares rows without the label a text copy and a write.
        if (sorgente.CampoDatiGetRef(kDescrizione).contains(testoIva)) {
            TipoRiga &copia = righe.At(righe.Count() - 1);
            QString pulita = copia.CampoDatiGetString(kDescrizione);
            // Every occurrence of the label is removed, not only one at the start.
            pulita.remove(testoIva);
            copia.CampoDatiSetString(kDescrizione, pulita);
        }
    }
    tabella->NotifyViewBeginResetTable();
    // The base id set on righe above travels with the move. After this line righe must not be read
    // again.
    tabella->GetRigaList(RigaList::IdListaBase) = std::move(righe);
    // The rows were replaced through a reference to the list, so the change is marked explicitly.
    tabella->SetModificato(true);
    tabella->NotifyViewEndResetTable();
    return true;
}

// Adds the Italian columns to those taken from the journal. Type and width follow from the column
// id.
bool GiornaleItalia::CreaColonne()
{
    if (!tabella)
        return false;
    const KorCartella *cartella = applicazione->GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    for (int id = 1; id <= RT::NumeroCampi; ++id) {
        // Text ids and column ids run in parallel: id 1 is column 25000 and id 25 is column 25024,
        // the first receipts column. Inserting a text in the middle shifts every column after it.
        const int ncd = 24999 + id;
        TipoDefCampo def(TipoDefCampo::TESTO);
        // Columns are text by default; only the progressive number and the amounts get another
        // type.
        if (ncd == RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO) {
            def = TipoDefCampo(TipoDefCampo::NUMERO);
            def.SetValoreMin(QStringLiteral("0"));
        } else if (ColonnaImporto(ncd)) {
            def = TipoDefCampo(TipoDefCampo::IMPORTO);
            // Amounts take the rounding of the base currency, the same one CalcolaRighe uses for
            // its sums.
            def.arrotondamento = applicazione->datiBaseConta.arrotondaDivisaBase;
        }
        // The type column holds a single letter, "C" or "F", so it is narrower.
        const int larghezza = ncd == RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE ? 100 : 250;
        tabella->AggiungiCampo(TipoColonna(ColumnTexts(RT(id), lingua), ncd, def, larghezza));
    }
    return true;
}

// Finds the counterparty of one row and writes it to ACCOUNTCUSTOMER. The accounts are tried in a
// fixed order: the two transaction accounts, the three cost centre fields, then the contra
// account. riga must be a valid index of the base list.
void GiornaleItalia::ImpostaContoClienteFornitore(int riga)
{
    if (!tabella)
        return;
    TipoRiga &record = tabella->GetRigaList(RigaList::IdListaBase).At(riga);
    QString candidati[2];
    if (applicazione->IsContDoppia()) {
        candidati[0] = record.CampoDatiGetString(kContoDare);
        candidati[1] = record.CampoDatiGetString(kContoAvere);
    } else if (applicazione->IsEntrateUscite()) {
        candidati[0] = record.CampoDatiGetString(kDesContoAvere);
        candidati[1] = record.CampoDatiGetString(kContoDare);
    }
    QString conto;
    // The first account that qualifies wins: in double entry, with customer 1100 in debit and
    // revenue 3000 in credit, 1100 is taken. Empty candidates are harmless because
    // IsClienteFornitore answers false for them.
    for (const QString &c : candidati) {
        if (IsClienteFornitore(c)) {
            conto = c;
            break;
        }
    }
    // The cost centres are consulted only when neither transaction account qualifies.
    if (conto.isEmpty()) {
        for (int ncd : {kCc1, kCc2, kCc3}) {
            const QString cc = record.CampoDatiGetString(ncd);
            if (IsClienteFornitore(cc)) {
                conto = cc;
                break;
            }
        }
    }
    if (conto.isEmpty())
        conto = record.CampoDatiGetString(kContropartita);
    // The contra account was taken over untested, so the check is needed here. If it fails,
    // nothing is written and the row counts as having no customer.
    if (IsClienteFornitore(conto))
        record.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER, conto);
}

// An account qualifies when it has a VAT number or a fiscal code, or else when the application
// lists it as customer or supplier. Answers are cached because the same accounts return on many
// rows.
bool GiornaleItalia::IsClienteFornitore(const QString &conto)
{
    if (conto.isEmpty() || !applicazione)
        return false;
    // Negative answers are cached as well, so an ordinary account is searched only once per
    // calculation.
    const auto trovato = clientiFornitori.constFind(conto);
    if (trovato != clientiFornitori.constEnd())
        return trovato.value();
    bool risposta = false;
    int idTabella = 0;
    int riga = -1;
    if (applicazione->TrovaConto(conto, idTabella, riga)) {
        if (const KDTabDati *conti = applicazione->GetTabellaConti(idTabella);
            conti && conti->GetRighe().IsIndiceValido(riga)) {
            const TipoRiga &r = conti->GetRighe().At(riga);
            risposta = !r.CampoDatiGetRef(kContoNumeroIva).isEmpty()
                       || !r.CampoDatiGetRef(kContoCodiceFiscale).isEmpty();
        }
    }
    // Asked only when the account's own data gave no answer, and only for the two accounting types
    // named here.
    if (!risposta && (applicazione->IsContDoppia() || applicazione->IsEntrateUscite()))
        risposta = applicazione->IsCliente(conto) || applicazione->IsFornitore(conto);
    clientiFornitori.insert(conto, risposta);
    return risposta;
}

// Fills the Italian columns in one pass over the rows. Each row gets its gross amount, then what
// its VAT code decides, then the data of its customer or supplier. The pass must follow the row
// order, since the progressive numbers depend on the rows before.
bool GiornaleItalia::CalcolaRighe()
{
    // Other accounting types leave here with the rows untouched; income and expense accounting
    // still answers true.
    if (!applicazione->IsContDoppia())
        return applicazione->IsEntrateUscite();
    if (!applicazione->datiBaseConta.conIva || !datiContribuente || !tabella)
        return false;
    // Accounts may have changed since the last calculation, so the cached answers are discarded.
    clientiFornitori.clear();
    const CArrotonda arrotonda = applicazione->datiBaseConta.arrotondaDivisaBase;
    // Written out with the currency's rounding, for the groups whose taxable amount must be zero.
    const QString zero = CStringNumero::ArrotondaSNum(QStringLiteral("0"), arrotonda, true);
    KorCartella *cartella = applicazione->GetCartella();
    KDTabDati *codiciIva = cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // One counter per register name, created on the first row that uses it. The error registers
    // get their own as well.
    QMap<QString, Contatore> contatori;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); ++r) {
        // Must come first: it writes ACCOUNTCUSTOMER, which is read two lines below. It sets
        // fields without adding rows, so the reference righe stays valid.
        ImpostaContoClienteFornitore(r);
        TipoRiga &riga = righe.At(r);
        const QString cliente = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER);
        const QString contoAvere = riga.CampoDatiGetString(kContoAvere);
        const QString desAvere = riga.CampoDatiGetString(kDesContoAvere);
        const QString contoDare = riga.CampoDatiGetString(kContoDare);
        const QString desDare = riga.CampoDatiGetString(kDesContoDare);
        const QString descrizione = riga.CampoDatiGetString(kDescrizione);
        const QString gruppoContropartita = riga.CampoDatiGetString(kGruppoContropartita);
        const QString contoGemello = riga.CampoDatiGetString(kContoGemello);
        const QString imponibile = riga.CampoDatiGetString(kImponibile);
        const QString importoIva = riga.CampoDatiGetString(kImportoIva);
        const QString ivaNonDeducibile = riga.CampoDatiGetString(kIvaNonDeducibile);
        const QString codice = riga.CampoDatiGetString(kCodiceSenzaSegno);
        // A nonzero value marks the row as a variation note, which becomes "NV" further down.
        const bool notaVariazione =
            CStringNumero::ConvToi(riga.CampoDatiGetString(kCodiceConMeno)) != 0;
        bool errore = false;

        // Taxable 100.00 and VAT 22.00 give a gross of 122.00. It is written before the code is
        // examined, so rows without a VAT code have it too.
        const QString lordo = CStringNumero::ImportoAddiziona(imponibile, importoIva, arrotonda);
        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO, lordo);

        // A row without a VAT code gets no register and no number, but its customer data is still
        // filled in below.
        if (!codice.isEmpty()) {
            int rigaCodice = -1;
            if (!codiciIva || !codiciIva->TrovaRiga(CampiCodIva::VatCode, codice, rigaCodice)
                || rigaCodice < 0) {
                // Kept out of every register: say so rather than drop it silently.
                if (messaggi)
                    messaggi->AggiungiMsgRigaTipo3(
                        ContaMsg(ContaMsg::errCodiceIvaNonTrovato), codice, tabella, r, 1111);
            } else {
                // From here on the group of the VAT code decides everything: "V-IM", for example,
                // leads to register "Vendite", type "C" and the taxable column.
                const TipoRiga &rigaIva = codiciIva->GetRighe().At(rigaCodice);
                const QString gr = rigaIva.CampoDatiGetString(CampiCodIva::Gr);
                const QString aliquota = rigaIva.CampoDatiGetString(CampiCodIva::VatRate);
                riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_GRIVA, gr);
                riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_GR1IVA,
                                        rigaIva.CampoDatiGetString(CampiCodIva::Gr1));
                riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_PERCIVAASSOLUTO,
                                        aliquota.isEmpty() ? QStringLiteral("0.00") : aliquota);

                const QString lettera = gr.left(1);
                QString registro;
                if (lettera == QLatin1String("V"))
                    registro = QStringLiteral("Vendite");
                else if (lettera == QLatin1String("C"))
                    registro = QStringLiteral("Corrispettivi");
                else if (lettera == QLatin1String("A"))
                    registro = QStringLiteral("Acquisti");
                else if (lettera == QLatin1String("L"))
                    registro = QStringLiteral("Liquidazioni");
                else {
                    // The faulty letter goes into the register name, so these rows gather in a
                    // register of their own instead of mixing with valid ones.
                    registro = QStringLiteral("Errore Gr_1: ") + lettera;
                    errore = true;
                }
                // Receipts get type "C" only when a customer was found. Settlement rows, letter
                // "L", get no type at all.
                if (lettera == QLatin1String("V")
                    || (lettera == QLatin1String("C") && !cliente.isEmpty()))
                    riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE,
                                            QStringLiteral("C"));
                else if (lettera == QLatin1String("A"))
                    riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE,
                                            QStringLiteral("F"));

                const Classe classe = ClasseGruppo(gr);
                // Skipped when the letter is already wrong, so that the register name keeps the
                // first error.
                if (!errore) {
                    switch (classe) {
                    case Classe::Imponibile:
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE,
                                                imponibile);
                        break;
                    case Classe::NonImponibile:
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE,
                                                imponibile);
                        break;
                    case Classe::Esente:
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE, imponibile);
                        break;
                    case Classe::NonEsposto:
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO,
                                                imponibile);
                        break;
                    // The register is valid but no amount column applies, so the row is numbered
                    // without an amount by class.
                    case Classe::Nessuna:
                        break;
                    // Both the Italian taxable column and the journal's own taxable field become
                    // zero. The local imponibile is unchanged, so the gross amount above and
                    // CRAMOUNT below still use the real amount.
                    case Classe::Zero:
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, zero);
                        riga.CampoDatiSetString(kImponibileIva, zero);
                        break;
                    // The letter was valid but the rest was not: "V-XX" moves from "Vendite" to
                    // "Errore GR: V-XX". This must happen before the register is written and
                    // numbered.
                    case Classe::Errore:
                        registro = QStringLiteral("Errore GR: ") + gr;
                        errore = true;
                        break;
                    }
                }

                // Each register numbers its own rows: a new number when the
                // contra group differs from that register's last row.
                riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_REGISTRO, registro);
                // Contra groups 5, 5, 6 in "Vendite" get 1, 1, 2, even with rows of "Acquisti" in
                // between. A group that comes back after another one gets a new number: 5, 6, 5
                // gives 1, 2, 3. The test for zero covers a first row with an empty group, which
                // would otherwise equal the initial ultimoGruppo and keep number 0.
                Contatore &contatore = contatori[registro];
                if (contatore.numero == 0 || contatore.ultimoGruppo != gruppoContropartita)
                    ++contatore.numero;
                contatore.ultimoGruppo = gruppoContropartita;
                riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_PROGREGISTRO,
                                        QString::number(contatore.numero));

                // Rows in an error register get neither a note type nor receipts amounts.
                if (!errore) {
                    QString nota;
                    if (notaVariazione)
                        nota = QStringLiteral("NV");
                    // A marker in the description takes precedence over "NV" and also works on a
                    // row whose code has no minus.
                    if (descrizione.contains(QLatin1String("#NV#"))
                        || descrizione.contains(QLatin1String("#NVAP#")))
                        nota = QStringLiteral("NVAP");
                    riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_NOTADIVARIAZIONE, nota);
                    // The NVAP columns are filled in addition to the ordinary ones by class, which
                    // were written above and stay.
                    if (nota == QLatin1String("NVAP")) {
                        switch (classe) {
                        case Classe::Imponibile:
                            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE,
                                                    imponibile);
                            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO,
                                                    importoIva);
                            break;
                        case Classe::NonImponibile:
                            riga.CampoDatiSetString(
                                RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONIMPONIBILE, imponibile);
                            break;
                        case Classe::Esente:
                            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTESENTE,
                                                    imponibile);
                            break;
                        case Classe::NonEsposto:
                            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO,
                                                    imponibile);
                            break;
                        default:
                            break;
                        }
                    }
                    // contoRicevuteFiscali, for example, leads to column 25030, and an account
                    // outside the seven gives -1. The test for empty text is needed because an
                    // empty account would match a receipts account that is not set.
                    const int colonna = datiContribuente->GetColonnaCorrispettivi(contoGemello);
                    if (!contoGemello.isEmpty() && colonna > 0) {
                        riga.CampoDatiSetString(colonna, lordo);
                        // A row feeds one receipts column at most, so its daily total is simply
                        // its gross amount.
                        riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_CORR_TOTALEGIORNALIERO,
                                                lordo);
                    }
                }
            }
        }

        // Independent of the VAT code: it also runs for rows whose code is empty or not found.
        if (!cliente.isEmpty()) {
            QString numeroIva;
            QString codiceFiscale;
            QString descrizioneCliente;
            int idTabella = 0;
            int rigaConto = -1;
            if (applicazione->TrovaConto(cliente, idTabella, rigaConto)) {
                if (const KDTabDati *conti = applicazione->GetTabellaConti(idTabella);
                    conti && conti->GetRighe().IsIndiceValido(rigaConto)) {
                    const TipoRiga &c = conti->GetRighe().At(rigaConto);
                    numeroIva = c.CampoDatiGetString(kContoNumeroIva);
                    codiceFiscale = c.CampoDatiGetString(kContoCodiceFiscale);
                    descrizioneCliente = c.CampoDatiGetString(kContoDescrizione);
                }
            }
            // Written even when the account has no number, so a VAT number copied from the journal
            // does not remain beside another counterparty.
            riga.CampoDatiSetString(kNumeroIva, numeroIva);
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_FISCALNUMBER, codiceFiscale);
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERDES,
                                    descrizioneCliente);
            QString intestazione = descrizioneCliente;
            // The result looks like "Alfa ( Partita IVA: 123 Codice fiscale: 456 )". With neither
            // number the header is the bare description, without brackets.
            if (!numeroIva.isEmpty() || !codiceFiscale.isEmpty()) {
                intestazione += QStringLiteral(" (");
                if (!numeroIva.isEmpty())
                    intestazione += QStringLiteral(" Partita IVA: ") + numeroIva;
                if (!codiceFiscale.isEmpty())
                    intestazione += QStringLiteral(" Codice fiscale: ") + codiceFiscale;
                intestazione += QStringLiteral(" )");
            }
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER, intestazione);
            QString contropartita = contoDare;
            QString desContropartita = desDare;
            // The contra account is the other side of the entry: customer 1100 in debit gives the
            // credit account, customer in credit gives the debit account. If the customer is on
            // neither side, as with a cost centre, debit is preferred and credit used only when
            // debit is empty.
            if (cliente == contoDare || (contoDare.isEmpty() && cliente != contoAvere)) {
                contropartita = contoAvere;
                desContropartita = desAvere;
            }
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNT, contropartita);
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_CRCONTRAACCOUNTDES, desContropartita);
            // Deductible VAT is left out: taxable 100.00 with 8.80 of non-deductible VAT gives
            // 108.80.
            riga.CampoDatiSetString(
                RT::CD_MOV_GIORNALEITALIA_CRAMOUNT,
                CStringNumero::ImportoAddiziona(imponibile, ivaNonDeducibile, arrotonda));
        }
    }
    return true;
}

// Leaves the table with a single view, built from its present one, that shows the chosen journal
// columns and all the Italian ones. CreaColonne has to run before it.
bool GiornaleItalia::CreaVista()
{
    if (!tabella)
        return false;
    const LangModule *lingua = applicazione->GetCartella()->GetLangModule();
    Vista completa = tabella->GetListaViste().GetVista();
    completa.SetNrVista(NrVistaCompleta);
    completa.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), lingua), true);
    // Everything is hidden first, so a journal column missing from kColonneVista stays hidden.
    completa.NascondiTutteColonne(true);
    for (int ncd : kColonneVista)
        completa.SetColonnaVisibile(ncd, true);
    for (int ncd = RT::PrimoCampo; ncd < RT::PrimoCampo + RT::NumeroCampi; ++ncd)
        completa.SetColonnaVisibile(ncd, true);
    ListaViste viste = tabella->GetListaViste();
    // Copied before Svuota and put back afterwards, because the column definitions are part of the
    // list being emptied.
    const Vista campi = viste.GetCampi();
    viste.Svuota();
    viste.SetCampi(campi);
    viste.SetVista(completa);
    // Names the view just added, the only one left after the list was emptied.
    viste.SetVistaCorrente(NrVistaCompleta);
    tabella->SetListaViste(viste);
    tabella->NotifyViewResetTable();
    return true;
}
