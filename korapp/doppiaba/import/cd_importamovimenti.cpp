/*
 * Brings transactions from another accounting document, a text file or a bank statement into the
 * transactions table of the destination. A reader fills m_righe, ImpostaDate derives the period
 * from it, the options dialog may change that period, and AggiungiMovimenti filters, completes and
 * inserts the rows as one undoable step. Statement rows first pass through ElaboraMovimentiBanca,
 * which turns temporary working fields into accounts and amounts. The methods hand work on through
 * m_righe, parametri and the two flags for VAT completion, so they have to run in this order.
 */
#include "korapp/doppiaba/import/cd_importamovimenti.h"

#include "base/file/defstrutdatiexport.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/avvisiarrotondati.h"
#include "base/services/msgmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/services/posizionecella.h"
#include "base/model/smartfillbase.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/impostazioniinternazionali.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int NCD_DATA = 1010;
constexpr int NCD_DOC = 1011;
constexpr int NCD_DOCINVOICE = 1031;
constexpr int NCD_RIFESTERNO = 1032;
constexpr int NCD_CODIVA = 1111;
constexpr int NCD_DARE = 1350;
constexpr int NCD_AVERE = 1351;
constexpr int NCD_IMPORTO = 1352;
constexpr int NCD_IMPORTODIVISA = 1371;
// 1350 to 1352 are used twice: as debit, credit and amount in double entry, and as category,
// income and expenses in the other kinds. A field number therefore says nothing until the kind of
// the destination is known.
constexpr int NCD_CATEGORIA = 1350;
constexpr int NCD_ENTRATA = 1351;
constexpr int NCD_USCITA = 1352;
constexpr int NCD_CONTOCASSA = 1357;
constexpr int NCD_DESCRIZIONE_RIGA = 1012;

QString Segnaposto(const char *testo)
{
    return QCoreApplication::translate("CD_ImportaMovimenti", testo);
}

KDTabDati *TabellaMovimenti(ContBase *app)
{
    return app && app->GetCartella() ? app->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                                     : nullptr;
}

} // namespace

CD_ImportaMovimenti::CD_ImportaMovimenti(ContBase *destinazione,
                                         const QString &nomeSorgente,
                                         bool daAppunti)
    : ImportaContaBase(destinazione, nomeSorgente, daAppunti)
{
    // The options are kept in the destination under the name of the source, so a source imported
    // again under the same name starts from the choices confirmed for it before.
    if (destinazione && destinazione->GetCartella())
        parametri.LeggiDaDocumento(destinazione->GetCartella(),
                                   ImportaMov_Parametri::Chiave(),
                                   QStringLiteral("FILENAME_") + nomeSorgente);
    parametri.csNomeFile = nomeSorgente;
}

CD_ImportaMovimenti::~CD_ImportaMovimenti() = default;

// Names for a statement text without a header line. The position is what counts: the first column
// is read as the date, the second as the description, and so on. Columns are numbered from 1,
// hence the i + 1.
ContCampo CD_ImportaMovimenti::IntestazioneEstratto()
{
    ContCampo campi;
    const char *nomi[] = {"Date", "Description", "Income", "Expenses",
                          "DescrOriginal", "DateValue", "ExternalReference", "IsDetail"};
    for (int i = 0; i < 8; ++i)
        campi.SetValore(i + 1, QLatin1String(nomi[i]));
    return campi;
}

// The dialog works on a copy, so cancelling leaves parametri as it was and writes nothing to the
// document. On confirmation the options are stored at once, before it is known whether rows will
// be imported; AggiungiMovimenti takes them back when the chosen period holds no row.
bool CD_ImportaMovimenti::DialogoOpzioni(bool mostraContoDestinazione)
{
    bool conFatture = false, conRiferimento = false, conData = false;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        conFatture |= riga.campiDati.HasValore(NCD_DOCINVOICE);
        conRiferimento |= riga.campiDati.HasValore(NCD_RIFESTERNO);
        conData |= riga.campiDati.HasValore(NCD_DATA);
    }
    ImportaMov_Parametri copia(parametri);
    if (!IDialoghiConta::Get()->ImportaMovimenti(m_destinazione, copia, mostraContoDestinazione,
                                                 conFatture, conRiferimento && conData,
                                                 ToolMgr::GetMainWidget()))
        return false;
    parametri = copia;
    if (KorCartella *cartella = m_destinazione->GetCartella()) {
        if (KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
            // The earlier settings and the modified flag are saved at the first confirmation and
            // not again. A second dialog on the same importer would otherwise save the options
            // stored by the first as the state to go back to.
            if (!m_impostazioniPrima) {
                m_impostazioniPrima = std::make_unique<RigaList>(
                    impostazioni->GetRigaList(RigaList::IdListaBase));
                m_modificataPrima = cartella->IsModificata();
            }
        }
        parametri.ScriviInDocumento(cartella, ImportaMov_Parametri::Chiave(),
                                    QStringLiteral("FILENAME_") + m_nomeSorgente);
        if (KDTabDati *impostazioni = cartella->TabellaImpostazioni())
            impostazioni->NotifyViewResetTable();
    }
    return true;
}

void CD_ImportaMovimenti::ImpostaDate()
{
    QString minima, massima;
    bool prima = true;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        if (riga.IsVuota())
            continue;
        const QString data = riga.CampoDatiGetString(NCD_DATA);
        // Dates are compared as text, which follows the calendar when they are written year first
        // at a fixed width. An empty date sorts before the others, so one undated row leaves the
        // start empty: 20240105, none and 20240110 give a period from empty to 20240110, which
        // still takes in the undated row.
        if (prima || data < minima)
            minima = data;
        prima = false;
        if (!data.isEmpty() && data > massima)
            massima = data;
    }
    parametri.csDataInizio = minima;
    parametri.csDataFine = massima;
    parametri.nrRighe = m_righe.Count();
}

bool CD_ImportaMovimenti::ImportaDaDoppia(bool mostraDialogo, KorCartella *aperto)
{
    return ImportaDaStessoTipo(mostraDialogo, aperto, true);
}

bool CD_ImportaMovimenti::ImportaDaEntrateUscite(bool mostraDialogo, KorCartella *aperto)
{
    return ImportaDaStessoTipo(mostraDialogo, aperto, false);
}

// The application comes back with one reference held on its document, which the caller has to give
// up with RilasciaCartella. A document already open gets an AddRef for that reason, so both cases
// end with the same release. After null the caller has nothing to release.
ContBase *CD_ImportaMovimenti::ApriSorgente(KorCartella *aperto, bool doppia)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return nullptr;
    KorCartella *sorgente = aperto;
    if (sorgente)
        sorgente->AddRef();
    else
        sorgente = mgr->LeggiDaFile(m_nomeSorgente, QString(), false, false, false, false, false);
    if (!sorgente)
        return nullptr;
    auto *app = qobject_cast<ContBase *>(sorgente->GetApplicazione());
    const bool adatta =
        app && (doppia ? app->IsContDoppia() : app->IsContCassa() && app->IsEntrateUscite());
    if (!adatta || !TabellaMovimenti(app)) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgTestoExtra(
                DoppiaMsg(doppia ? DoppiaMsg::NON_DOPPIA : DoppiaMsg::NON_SEMPLICE),
                sorgente->GetNomeFile().isEmpty() ? m_nomeSorgente : sorgente->GetNomeFile());
        mgr->RilasciaCartella(sorgente, false);
        return nullptr;
    }
    return app;
}

// righe refers to rows inside the source document, so they are converted into m_righe before the
// document is released; from there on the import needs nothing from the source.
bool CD_ImportaMovimenti::ImportaDaStessoTipo(bool mostraDialogo, KorCartella *aperto, bool doppia)
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!tabella || !mgr)
        return false;
    ContBase *app = ApriSorgente(aperto, doppia);
    if (!app)
        return false;
    KorCartella *sorgente = app->GetCartella();
    KDTabDati *tabSorgente = TabellaMovimenti(app);
    const RigaList &righe = tabSorgente->GetRigaList(RigaList::IdListaBase);
    if (doppia) {
        // These flags later steer CompletaDaCodiceIva. Without field 1131 in the source both
        // completions are off; with it, a single row that has a value in 1116 turns the second one
        // off for the whole import.
        if (!tabSorgente->NcdExist(1131))
            completaTipoImportoIva = completaPercNonDed = false;
        for (int i = 0; i < righe.Count() && completaPercNonDed; ++i)
            if (righe.At(i).campiDati.HasValore(1116))
                completaPercNonDed = false;
    }
    m_righe = ConvertiRighe(righe, tabSorgente, tabella, true);
    mgr->RilasciaCartella(sorgente, false);
    ImpostaDate();
    if (mostraDialogo && !DialogoOpzioni(false))
        return false;
    return AggiungiMovimenti();
}

namespace {

// The code as entered, segments included.
QString CodiceMovimento(const RiferimentoConto &ref)
{
    return ref.codiceCompleto.isEmpty() ? ref.codice : ref.codiceCompleto;
}

// A cost centre of an income and expense row as double entry reads it: where
// the source signs cost centres by the amount, an expense credits them.
QString CentroCostoDoppia(const QString &testo, bool accredita)
{
    if (!accredita || testo.isEmpty())
        return testo;
    // Brackets and leading separators go before the minus is put in front, so [;C1] becomes -C1.
    QString codice = testo;
    codice.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    int inizio = 0;
    while (inizio < codice.size() && QStringLiteral(".,;-").contains(codice.at(inizio)))
        ++inizio;
    return QLatin1Char('-') + codice.mid(inizio);
}

} // namespace

// Rebuilds income and expense rows as double entry. The cash account becomes the debit, the
// category the credit, and the amount is income less expenses. If that is negative, the accounts
// change places and the sign is dropped: expenses of 50 from account 1000 on category 5000 give
// debit 5000, credit 1000, amount 50.
bool CD_ImportaMovimenti::ImportaEntrateUsciteInDoppia(bool mostraDialogo, KorCartella *aperto)
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!tabella || !mgr)
        return false;
    // Debit and credit land in the fields that hold category and income elsewhere.
    if (!m_destinazione->IsContDoppia()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgTestoExtra(DoppiaMsg(DoppiaMsg::NON_DOPPIA),
                                          m_destinazione->GetCartella()->GetNomeFile());
        return false;
    }
    ContBase *app = ApriSorgente(aperto, false);
    if (!app)
        return false;
    ContCassa *cassa = app->GetContCassa();
    KDTabDati *tabSorgente = TabellaMovimenti(app);
    if (!tabSorgente->NcdExist(CampiMov::VatAmountType))
        completaTipoImportoIva = false;
    const bool ccConSegno = app->GetDatiBaseConta().segnoCCisSegnoImporto;
    const CDecimal zero(QStringLiteral("0"));
    const RigaList &righe = tabSorgente->GetRigaList(RigaList::IdListaBase);
    m_righe.Clear();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &sorgente = righe.At(i);
        TipoRiga riga;
        ConvertiRiga(tabSorgente, sorgente, tabella, riga, false);
        ContBase::AzzeraCampiCalcolati(riga);
        TipoMovCassa mov;
        if (cassa)
            cassa->ControllaMovimento(PosizioneCella(ContBase::ID_TAB_MOVIMENTI, RigaList::IdListaBase, i,
                                                     PosizioneCella::CAMPO_RIGA, 0),
                                      sorgente, mov);
        QString dare = CodiceMovimento(mov.conto);
        QString avere = CodiceMovimento(mov.categoria);
        CDecimal netto(mov.entrate.isEmpty() ? QStringLiteral("0") : mov.entrate);
        netto = netto - CDecimal(mov.uscite.isEmpty() ? QStringLiteral("0") : mov.uscite);
        const bool negativo = netto < zero;
        if (negativo) {
            std::swap(dare, avere);
            netto = zero - netto;
        }
        // A row without amounts (a text row) stays without one.
        const QString importo = mov.entrate.isEmpty() && mov.uscite.isEmpty()
                                    ? QString()
                                    : m_destinazione->ImportoToString(netto);
        // These writes have to follow ConvertiRiga: the fields are shared with category and
        // income, so whatever the conversion left there must be replaced.
        riga.CampoDatiSetString(CampiMovDoppia::AccountDebit, dare);
        riga.CampoDatiSetString(CampiMovDoppia::AccountCredit, avere);
        riga.CampoDatiSetString(CampiMovDoppia::Amount, importo);
        for (const int ncd : CampiMov::Cc)
            riga.CampoDatiSetString(
                ncd, CentroCostoDoppia(riga.CampoDatiGetString(ncd), ccConSegno && negativo));
        m_righe.AppendRiga(riga, true);
    }
    mgr->RilasciaCartella(app->GetCartella(), false);
    ImpostaDate();
    if (mostraDialogo && !DialogoOpzioni(false))
        return false;
    return AggiungiMovimenti();
}

// Expects the column names in the first record. The result of AggiungiMovimenti is not passed on:
// true means that the text was read and the dialog, if shown, was not cancelled.
bool CD_ImportaMovimenti::ImportaTxtColHeader(bool mostraDialogo)
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    if (!tabella)
        return false;
    fileUtf8 = parametri.fileUtf8;
    ListaContCampo record;
    if (!LeggiTesto(record))
        return false;
    if (!record.IsEmpty()) {
        ContCampo intestazione = record.At(0);
        if (intestazione.TrovaColonna(QStringLiteral("VatPercentNonDeductible")) > 0)
            completaPercNonDed = false;
        // Alternative column names are translated when the table itself has neither VatPercExempt
        // nor AcctDebit, so AcctDebit in the text is read as AccountDebit. The account and
        // exchange names are translated for double entry alone. The header is changed on a copy,
        // which Set puts back for LeggiIntestazione.
        if (!tabella->EsisteNomeXml(QStringLiteral("VatPercExempt"))
            && !tabella->EsisteNomeXml(QStringLiteral("AcctDebit"))) {
            QList<QPair<QString, QString>> nomi = {
                {"VatPercExempt", "VatPercentNonDeductible"},
                {"VatPercentExempt", "VatPercentNonDeductible"}};
            if (m_destinazione->IsContDoppia())
                nomi += {{"AcctDebit", "AccountDebit"},
                         {"AcctCredit", "AccountCredit"},
                         {"ExchRate", "ExchangeRate"},
                         {"ExchCurrency", "ExchangeCurrency"}};
            for (int c = 1; c <= intestazione.GetUltimaColonna(); ++c)
                for (const auto &nome : nomi)
                    if (intestazione.GetValore(c) == nome.first)
                        intestazione.SetValore(c, nome.second);
            record.Set(0, intestazione);
        }
    }
    ContCampo mappa;
    LeggiIntestazione(tabella, record, mappa);
    m_righe.Clear();
    RecordInRighe(record, mappa, m_righe);
    ConvertiValoriRighe(tabella, 1, m_righe);
    ImpostaDate();
    if (mostraDialogo && !DialogoOpzioni(false))
        return false;
    AggiungiMovimenti();
    return true;
}

// The first row that settles the question decides for the whole column, so a text must keep to one
// date style. 20240131 gives an empty format, meaning no conversion; 2024-01-31 gives yyyy-mm-dd;
// 31.01.2024 passes neither test and, if no later row does, the program's own date format is used.
QString CD_ImportaMovimenti::TrovaFormatoData(const ListaContCampo &record, int colonna)
{
    for (int i = 1; i < record.Count(); ++i) {
        const QString valore = record.At(i).GetValore(colonna).trimmed();
        if (valore.size() == 8
            && std::all_of(valore.begin(), valore.end(), [](QChar c) { return c.isDigit(); }))
            return QString();
        if (valore.size() == 10 && valore.at(0).isDigit() && valore.at(1).isDigit()
            && valore.at(2).isDigit() && valore.at(3).isDigit() && !valore.at(4).isDigit())
            return QStringLiteral("yyyy-mm-dd");
    }
    return ImpostazioniInternazionali::GetDateFormat();
}

bool CD_ImportaMovimenti::ImportaTxtEstratto()
{
    ListaContCampo record;
    if (!LeggiTesto(record))
        return false;
    // Without a Date column in the first record, that record is taken as data and the default
    // names go in front of it, so the first transaction is not lost as a header. From here on
    // record 0 is a header in both cases.
    if (record.IsEmpty() || record.At(0).TrovaColonna(QStringLiteral("Date")) <= 0) {
        ListaContCampo conIntestazione;
        conIntestazione.Aggiungi(IntestazioneEstratto());
        for (int i = 0; i < record.Count(); ++i)
            conIntestazione.Aggiungi(record.At(i));
        record = conIntestazione;
    }
    const int colonnaData = record.At(0).TrovaColonna(QStringLiteral("Date"));
    const QString formato = TrovaFormatoData(record, colonnaData);
    if (!formato.isEmpty()) {
        for (int i = 1; i < record.Count(); ++i) {
            ContCampo campi = record.At(i);
            QString data = CStringNumero::ConvLocalDateToSNum(campi.GetValore(colonnaData).trimmed(),
                                                              formato);
            // A date that fails the test is blanked but its row stays: ImpostaDate then leaves the
            // start of the period empty, which keeps the row in unless the dialog changes the
            // period.
            if (!CDate::TestaData(data))
                data.clear();
            campi.SetValore(colonnaData, data);
            record.Set(i, campi);
        }
    }
    CreaRigheEstratto(record);
    return ElaboraMovimentiBanca(true);
}

// Splits the columns in two. Those named in lavori are hidden from the table mapping, and their
// raw text goes into working fields after the conversion; the rest pass through LeggiIntestazione
// and ConvertiValoriRighe. The record is taken by value because its header is rewritten here.
void CD_ImportaMovimenti::CreaRigheEstratto(ListaContCampo record)
{
    m_righe.Clear();
    if (record.IsEmpty())
        return;
    struct Lavoro
    {
        const char *nome;
        // Zero marks a column that is hidden from the mapping and not kept, as with DescrOriginal.
        int ncd;
    };
    const Lavoro lavori[] = {{"Income", NCD_ENTRATE},
                             {"Expenses", NCD_USCITE},
                             {"Account", NCD_CONTO},
                             {"ContraAccount", NCD_CONTROPARTITA},
                             {"DetailAmount", NCD_IMPORTODETTAGLIO},
                             {"IsDetail", NCD_DETTAGLIO},
                             {"DescrOriginal", 0}};
    ContCampo intestazione = record.At(0);
    QList<QPair<int, int>> ricordati; // text column -> working field
    for (int c = 1; c <= intestazione.GetUltimaColonna(); ++c) {
        const QString nome = intestazione.GetValore(c);
        for (const Lavoro &lavoro : lavori) {
            if (nome == QLatin1String(lavoro.nome)) {
                if (lavoro.ncd)
                    ricordati.append({c, lavoro.ncd});
                intestazione.SetValore(c, QStringLiteral("$$$"));
            }
        }
        if (nome == QLatin1String("VatAmountType"))
            completaTipoImportoIva = false;
        if (nome == QLatin1String("VatNonDeductible"))
            completaPercNonDed = false;
    }
    record.Set(0, intestazione);
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    ContCampo mappa;
    LeggiIntestazione(tabella, record, mappa);
    RecordInRighe(record, mappa, m_righe);
    if (tabella)
        ConvertiValoriRighe(tabella, 1, m_righe);
    // Rows and records are paired by index, so both lists have to run in step at this point. Blank
    // cells set no working field.
    for (int i = 0; i < m_righe.Count() && i < record.Count(); ++i)
        for (const auto &r : ricordati) {
            const QString valore = record.At(i).GetValore(r.first).trimmed();
            if (!valore.isEmpty())
                m_righe.At(i).CampoDatiSetString(r.second, valore);
        }
}

// Common path of the statement formats. Working fields become accounts and amounts, the table
// converts the values, and the amounts are then compared with what they were before;
// AggiungiMovimenti is reached if none was lost.
bool CD_ImportaMovimenti::ElaboraMovimentiBanca(bool mostraDialogo)
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    if (!tabella)
        return false;
    ImpostaDate();
    // CompletaRigheCassa writes no account for a cash book, so the dialog is told to leave out the
    // destination account.
    if (mostraDialogo && !DialogoOpzioni(!m_destinazione->IsLibroCassa()))
        return false;
    if (m_destinazione->IsContDoppia())
        CompletaRigheDoppia();
    else
        CompletaRigheCassa();
    // An amount the table refuses (too large for its column) would be
    // dropped and its entry booked as 0: the statement is refused instead,
    // naming the entries.
    struct Importo
    {
        int riga;
        int ncd;
        QString testo;
    };
    std::vector<Importo> importi;
    for (int i = 0; i < m_righe.Count(); ++i)
        for (const int ncd : {NCD_ENTRATA, NCD_USCITA, NCD_IMPORTODIVISA}) {
            const QString &valore = m_righe.At(i).CampoDatiGetRef(ncd);
            if (!valore.isEmpty())
                importi.push_back({i, ncd, valore});
        }
    ConvertiValoriRighe(tabella, 0, m_righe);
    QStringList rifiutati;
    // Blank amounts were not collected above, so a field found empty here had text before the
    // conversion and was refused by the table.
    for (const Importo &importo : importi)
        if (m_righe.At(importo.riga).CampoDatiGetRef(importo.ncd).isEmpty())
            rifiutati.append(tr("transaction %1 (%2)").arg(importo.riga + 1).arg(importo.testo));
    if (!rifiutati.isEmpty()) {
        parametri.stato = ImportaMov_Parametri::STATO_NON_ESTRATTO;
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            msgMgr->SetMsgDisplay(true);
            msgMgr->AggiungiMsgTestoId(
                tr("%1: the amounts of %2 transactions do not fit the amount column; nothing "
                   "was imported: %3")
                    .arg(m_nomeSorgente)
                    .arg(rifiutati.size())
                    .arg(rifiutati.join(QStringLiteral(", "))),
                m_nomeSorgente);
        }
        m_righe.Clear();
        return false;
    }
    return AggiungiMovimenti();
}

namespace {

struct CampiLavoro
{
    QString entrate, uscite, conto, contropartita, importoDettaglio, dettaglio;
    bool haConto = false, haContropartita = false;
};

// Moves the working fields out of the row, so a second call on the same row would find nothing. A
// detail amount takes the place of both income and expenses and keeps its sign: -20 is later read
// as money going out.
CampiLavoro PrendiCampiLavoro(TipoRiga &riga)
{
    CampiLavoro l;
    l.entrate = riga.CampoDatiGetString(CD_ImportaMovimenti::NCD_ENTRATE);
    l.uscite = riga.CampoDatiGetString(CD_ImportaMovimenti::NCD_USCITE);
    l.haConto = riga.CampoDatiGet(CD_ImportaMovimenti::NCD_CONTO, l.conto);
    l.haContropartita = riga.CampoDatiGet(CD_ImportaMovimenti::NCD_CONTROPARTITA, l.contropartita);
    l.importoDettaglio = riga.CampoDatiGetString(CD_ImportaMovimenti::NCD_IMPORTODETTAGLIO);
    l.dettaglio = riga.CampoDatiGetString(CD_ImportaMovimenti::NCD_DETTAGLIO);
    // Removal goes by range, so the working field numbers have to stay consecutive, with
    // NCD_ENTRATE first and NCD_DETTAGLIO last.
    for (int ncd = CD_ImportaMovimenti::NCD_ENTRATE; ncd <= CD_ImportaMovimenti::NCD_DETTAGLIO; ++ncd)
        riga.CampoDatiRemove(ncd);
    if (!l.importoDettaglio.isEmpty()) {
        l.entrate = l.importoDettaglio;
        l.uscite.clear();
    }
    return l;
}

// The account of a row: its own, else the destination account ("[]" leaves it
// empty), else the placeholder.
QString ContoRiga(const CampiLavoro &l, const QString &destinazione)
{
    // An account that is present but empty counts as not given and falls through to the
    // destination account.
    if (l.haConto && !l.conto.isEmpty())
        return l.conto == QLatin1String("[]") ? QString() : l.conto;
    if (destinazione == QLatin1String("[]"))
        return QString();
    return destinazione.isEmpty() ? Segnaposto("[A]") : destinazione;
}

} // namespace

// Income debits the account and credits the counter account; expenses do the reverse. Income of
// 100 is written as it stands, while expenses of 40 give a net of -40, so the two sides are
// swapped and 40 is written.
void CD_ImportaMovimenti::CompletaRigheDoppia()
{
    const bool multiDivisa = m_destinazione->GetDatiBaseConta().conMultiDivisa;
    const CDecimal zero(QStringLiteral("0"));
    const QString segnapostoContropartita = Segnaposto("[CA]");
    AvvisiArrotondati arrotondati = AvvisiImporti();
    for (int i = 0; i < m_righe.Count(); ++i) {
        TipoRiga &riga = m_righe.At(i);
        CampiLavoro l = PrendiCampiLavoro(riga);
        // In a collective booking the summary row (S) carries the account and the detail rows (D)
        // the counter accounts. A receipt of 300 split into 100 and 200 becomes one debit of 300
        // and two credits; with the account on the details as well, it would be posted twice.
        const bool conConto = l.importoDettaglio.isEmpty() && l.dettaglio != QLatin1String("D");
        QString contropartita = l.contropartita;
        if (l.haContropartita && !l.contropartita.isEmpty()) {
            if (contropartita == QLatin1String("[]"))
                contropartita.clear();
        } else if (l.dettaglio != QLatin1String("S")) {
            // Reached when no counter account was given and the row is not a summary. A summary
            // row without one stays empty, since its details name the other side.
            contropartita = segnapostoContropartita;
        }
        CDecimal importo = l.entrate.isEmpty() ? zero : CDecimal(l.entrate);
        if (!l.uscite.isEmpty())
            importo = importo - CDecimal(l.uscite);
        const QString conto = ContoRiga(l, parametri.csContoDestinazione);
        int ncdConto = NCD_DARE, ncdContro = NCD_AVERE;
        if (importo < zero) {
            std::swap(ncdConto, ncdContro);
            importo = zero - importo;
        }
        if (conConto)
            riga.CampoDatiSetString(ncdConto, conto);
        riga.CampoDatiSetString(ncdContro, contropartita);
        riga.CampoDatiSetString(multiDivisa ? NCD_IMPORTODIVISA : NCD_IMPORTO,
                                ImportoTenuto(importo, i, arrotondati));
    }
}

// The callback holds this, so the returned object must not outlive the importer; both callers keep
// it as a local for one pass over the rows.
AvvisiArrotondati CD_ImportaMovimenti::AvvisiImporti() const
{
    return AvvisiArrotondati([this](const QString &testo) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgTestoId(testo, m_nomeSorgente);
    });
}

QString CD_ImportaMovimenti::ImportoTenuto(const CDecimal &letto, int riga, AvvisiArrotondati &avvisi)
{
    const QString tenuto = m_destinazione->ImportoToString(letto);
    if (CDecimal(tenuto.isEmpty() ? QStringLiteral("0") : tenuto) != letto)
        avvisi.Aggiungi([&] {
            return tr("Row %1: the amount %2 has more decimals than the accounting keeps and is "
                      "booked as %3")
                .arg(riga + 1)
                .arg(letto.GetAsQString(true))
                .arg(tenuto);
        });
    return tenuto;
}

// The counterpart of CompletaRigheDoppia for the other kinds of accounting: the counter account
// goes to the category, the account to its own field, and the sign of the net chooses between
// income and expenses. Cash books and detail rows get no account.
void CD_ImportaMovimenti::CompletaRigheCassa()
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    const bool conEntrate = tabella && tabella->NcdExist(NCD_ENTRATA);
    const bool conUscite = tabella && tabella->NcdExist(NCD_USCITA);
    const bool libroCassa = m_destinazione->IsLibroCassa();
    AvvisiArrotondati arrotondati = AvvisiImporti();
    for (int i = 0; i < m_righe.Count(); ++i) {
        TipoRiga &riga = m_righe.At(i);
        // Read before PrendiCampiLavoro, which removes these fields from the row.
        const QString dettaglioGrezzo = riga.CampoDatiGetString(NCD_DETTAGLIO);
        const bool eraDettaglio = !riga.CampoDatiGetString(NCD_IMPORTODETTAGLIO).isEmpty()
                                  || dettaglioGrezzo == QLatin1String("D");
        CampiLavoro l = PrendiCampiLavoro(riga);
        bool conConto = !libroCassa && !eraDettaglio;
        QString contropartita = l.contropartita;
        // The placeholder goes on detail rows that also carry a detail mark. Elsewhere a missing
        // counter account leaves the category empty, in contrast to double entry.
        if (!libroCassa && eraDettaglio && !l.dettaglio.isEmpty() && contropartita.isEmpty())
            contropartita = Segnaposto("[CA]");
        if (contropartita == QLatin1String("[]"))
            contropartita.clear();
        // In a cash book the summary row and its details would both count as cash movements: 300
        // and its parts 100 and 200 would add up to 600. The summary row stays but loses its
        // amount.
        if (libroCassa && l.dettaglio == QLatin1String("S")) {
            l.entrate.clear();
            l.uscite.clear();
        }
        riga.CampoDatiSetString(NCD_CATEGORIA, contropartita);
        if (conConto)
            riga.CampoDatiSetString(NCD_CONTOCASSA, ContoRiga(l, parametri.csContoDestinazione));
        // Net amount into the columns the table has.
        CDecimal netto(l.entrate.isEmpty() ? QStringLiteral("0") : l.entrate);
        netto = netto - CDecimal(l.uscite.isEmpty() ? QStringLiteral("0") : l.uscite);
        const CDecimal zero(QStringLiteral("0"));
        // Both fields are emptied first, because at most one is written below. With both columns,
        // income 100 and expenses 30 give 70 as income, and a net of zero leaves both blank. With
        // an expenses column alone, income of 70 is written there as -70.
        riga.CampoDatiRemove(NCD_ENTRATA);
        riga.CampoDatiRemove(NCD_USCITA);
        if (conEntrate && conUscite) {
            if (zero < netto)
                riga.CampoDatiSetString(NCD_ENTRATA, ImportoTenuto(netto, i, arrotondati));
            else if (netto < zero)
                riga.CampoDatiSetString(NCD_USCITA, ImportoTenuto(zero - netto, i, arrotondati));
        } else if (conUscite) {
            riga.CampoDatiSetString(NCD_USCITA, ImportoTenuto(zero - netto, i, arrotondati));
        } else if (conEntrate) {
            riga.CampoDatiSetString(NCD_ENTRATA, ImportoTenuto(netto, i, arrotondati));
        }
    }
}

// Leaves out rows whose date, external reference and amount are already in the table. Keys of the
// new rows are collected first, so the table is walked once. New rows are compared with the table
// and not with each other: two equal ones both stay if the table has neither.
void CD_ImportaMovimenti::EscludiDoppioni()
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    if (!tabella)
        return;
    const bool doppia = m_destinazione->IsContDoppia();
    const int ncd1 = doppia ? (m_destinazione->GetDatiBaseConta().conMultiDivisa ? NCD_IMPORTODIVISA
                                                                                 : NCD_IMPORTO)
                            : NCD_ENTRATA;
    const int ncd2 = doppia ? 0 : NCD_USCITA;
    // An empty key means not comparable: without a date or a reference the row is kept. Amounts
    // enter the key as text, so they have to be written alike on both sides. A double-entry key
    // looks like 20240105 $R1$100.00$ with the last part empty.
    auto chiave = [&](const TipoRiga &riga) -> QString {
        const QString data = riga.CampoDatiGetString(NCD_DATA);
        const QString rif = riga.CampoDatiGetString(NCD_RIFESTERNO);
        if (data.isEmpty() || rif.isEmpty())
            return QString();
        return data + QStringLiteral(" $") + rif + QLatin1Char('$') + riga.CampoDatiGetString(ncd1)
               + QLatin1Char('$') + (ncd2 ? riga.CampoDatiGetString(ncd2) : QString());
    };
    QSet<QString> chiavi, esistenti;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const QString k = chiave(m_righe.At(i));
        if (!k.isEmpty())
            chiavi.insert(k);
    }
    const RigaList &esistentiRighe = tabella->GetRigaList(RigaList::IdListaBase);
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    // The rows already present are listed in the message pane; one message
    // sums them up, so that a re-imported statement opens one box, not one per row.
    const bool avvisi = msgMgr && msgMgr->IsMsgDisplay();
    if (avvisi)
        msgMgr->SetMsgDisplay(false);
    for (int i = 0; i < esistentiRighe.Count(); ++i) {
        const QString k = chiave(esistentiRighe.At(i));
        if (k.isEmpty() || !chiavi.contains(k))
            continue;
        if (msgMgr)
            msgMgr->AggiungiMsgTestoCartella(
                tr("Transactions with same values 'External reference, Date, Amount' not imported"),
                tabella, i);
        esistenti.insert(k);
    }
    if (avvisi)
        msgMgr->SetMsgDisplay(true);
    RigaList rimaste;
    int escluse = 0;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const QString k = chiave(m_righe.At(i));
        if (k.isEmpty() || !esistenti.contains(k))
            rimaste.AppendRiga(m_righe.At(i), true);
        else
            ++escluse;
    }
    m_righe = rimaste;
    if (msgMgr && escluse > 0)
        msgMgr->AggiungiMsgTestoCartella(
            tr("%1 transactions not imported: already present").arg(escluse), tabella);
}

// The steps depend on their order. Period and duplicates are settled first, so that document
// numbers go to rows that stay; VAT values are completed before grouping, because they are part of
// the group key. The result is true also when the rows of the period were all left out as already
// present.
bool CD_ImportaMovimenti::AggiungiMovimenti()
{
    KDTabDati *tabella = TabellaMovimenti(m_destinazione);
    if (!tabella)
        return false;
    // The rows in the period, by date when asked: indices are sorted, each
    // row is copied once.
    std::vector<int> scelte;
    scelte.reserve(size_t(m_righe.Count()));
    for (int i = 0; i < m_righe.Count(); ++i) {
        const QString &data = m_righe.At(i).CampoDatiGetRef(NCD_DATA);
        // An empty start or end leaves that side of the period open, and both limits belong to it.
        // Undated rows pass when the start is empty and drop out when it is set.
        if (data < parametri.csDataInizio)
            continue;
        if (!parametri.csDataFine.isEmpty() && data > parametri.csDataFine)
            continue;
        scelte.push_back(i);
    }
    // Noted before duplicates are removed, to tell an empty period (false, options taken back)
    // from one whose rows were already present (true).
    const bool periodoVuoto = scelte.empty();
    if (parametri.ordinaPerData && !parametri.raggruppaPerFattura) {
        // Each row's date looked up once, not at every comparison.
        std::vector<const QString *> date(size_t(m_righe.Count()), nullptr);
        // The pointers lead into rows of m_righe, so the list must not change until the sort is
        // done; the new order is built aside and moved in afterwards. The stable sort keeps rows
        // of the same day in the order they were read.
        for (const int i : scelte)
            date[size_t(i)] = &m_righe.At(i).CampoDatiGetRef(NCD_DATA);
        std::stable_sort(scelte.begin(), scelte.end(), [&date](int a, int b) {
            return *date[size_t(a)] < *date[size_t(b)];
        });
    }
    {
        RigaList ordinate;
        for (const int i : scelte)
            ordinate.AppendRiga(m_righe.At(i), true);
        m_righe = std::move(ordinate);
    }
    if (parametri.escludiCopie)
        EscludiDoppioni();
    if (!parametri.csNumeroDocIniziale.isEmpty()) {
        QString numero = parametri.csNumeroDocIniziale;
        // A row with a number of its own keeps it and uses none up. Starting from 10 with three
        // rows, the second already numbered, the first gets 10 and the third the value that
        // follows 10.
        for (int i = 0; i < m_righe.Count(); ++i) {
            TipoRiga &riga = m_righe.At(i);
            if (riga.campiDati.HasValore(NCD_DOC))
                continue;
            riga.CampoDatiSetString(NCD_DOC, numero);
            numero = SmartFillBase::GetNextValoreAlphaNum(numero);
        }
    }
    if (m_destinazione->GetDatiBaseConta().conIva && tabella->NcdExist(1131))
        for (int i = 0; i < m_righe.Count(); ++i)
            if (m_righe.At(i).campiDati.HasValore(NCD_CODIVA))
                m_destinazione->CompletaDaCodiceIva(m_righe.At(i), completaTipoImportoIva,
                                                    completaPercNonDed);
    bool conFatture = false;
    for (int i = 0; i < m_righe.Count() && !conFatture; ++i)
        conFatture = m_righe.At(i).campiDati.HasValore(NCD_DOCINVOICE);
    if (parametri.raggruppaPerFattura && conFatture)
        RaggruppaFatture();
    if (parametri.raggruppaPerFattura && !parametri.csContoArrotondamento.isEmpty())
        AggiungiDifferenzeArrotondamento();
    // Rows that did not pass through PrendiCampiLavoro may still hold working fields; they are
    // taken off before the rows reach the document.
    for (int i = 0; i < m_righe.Count(); ++i)
        for (int ncd = NCD_ENTRATE; ncd <= NCD_DETTAGLIO; ++ncd)
            m_righe.At(i).CampoDatiRemove(ncd);
    KorCartella *cartella = m_destinazione->GetCartella();
    // Rows all left out as already present have been told: the import ran.
    if (m_righe.IsEmpty() && !periodoVuoto)
        return true;
    if (m_righe.IsEmpty()) {
        // Nothing in the selection: said, and the document stays as it was
        // (the options the dialog stored go back).
        if (cartella && m_impostazioniPrima) {
            if (KDTabDati *impostazioni = cartella->TabellaImpostazioni()) {
                impostazioni->GetRigaList(RigaList::IdListaBase) = *m_impostazioniPrima;
                impostazioni->NotifyViewResetTable();
            }
            cartella->SetModificata(m_modificataPrima);
        }
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            msgMgr->SetMsgDisplay(true);
            msgMgr->AggiungiMsgTestoCartella(tr("No transactions to import in the selection"),
                                             tabella);
        }
        return false;
    }
    // The rows go in at the end of the table, so the old row count is both the insertion point and
    // the first of the new row numbers reported below.
    const int prima = tabella->GetNumeroRighe();
    // One step restores the transactions as they were (row ids too) and the
    // options stored by this import.
    std::unique_ptr<ListaOperazioniUndo> passo;
    // The copy has to be made while the table is still as it was. The step joins the history after
    // the insertion has succeeded, so a refused insertion leaves no step behind. The settings are
    // part of it if the dialog stored options.
    if (cartella->GetStoriaUndo()->IsAbilitato()) {
        passo = std::make_unique<ListaOperazioniUndo>(ContaText(ContaText::UNDO_IMPORTAMOVIMENTI));
        passo->AggiungiCopiaLista(tabella, RigaList::IdListaBase);
        KDTabDati *impostazioni = cartella->TabellaImpostazioni();
        if (m_impostazioniPrima && impostazioni)
            passo->AggiungiOperazione(OperazioneUndo::RIGALIST_SOSTITUITA, impostazioni)
                ->SetRighe(*m_impostazioniPrima);
        // The pending-recalculation flags go back with the transactions, and
        // return with a redo as the import left them.
        struct Flag
        {
            bool gruppi;
            bool budget;
        };
        ContBase *app = m_destinazione;
        const Flag prima{app->datiBaseConta.gruppiDaRicalcolare,
                         app->datiBaseConta.budgetDaRicalcolare};
        // Shared by the two actions: undo saves the current flags in it before putting the old
        // ones back, and redo reads them from there. Both actions hold a plain pointer to the
        // application, which therefore has to outlive the step.
        auto dopo = std::make_shared<Flag>(prima);
        passo->SetAzioniStato(
            [app, prima, dopo] {
                *dopo = {app->datiBaseConta.gruppiDaRicalcolare,
                         app->datiBaseConta.budgetDaRicalcolare};
                app->datiBaseConta.gruppiDaRicalcolare = prima.gruppi;
                app->datiBaseConta.budgetDaRicalcolare = prima.budget;
            },
            [app, dopo] {
                app->datiBaseConta.gruppiDaRicalcolare = dopo->gruppi;
                app->datiBaseConta.budgetDaRicalcolare = dopo->budget;
            });
    }
    if (!cartella->InserisciRighe(tabella, prima, m_righe, false))
        return false;
    if (passo)
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    if (parametri.completaRighe) {
        QList<int> nuove;
        for (int r = prima; r < tabella->GetNumeroRighe(); ++r)
            nuove.append(r);
        m_destinazione->NotificaModificaLista(ContBase::ID_TAB_MOVIMENTI, nuove);
    }
    return true;
}

// Records the mismatch in the status and adds a message; the rows are left as they are, so this is
// a warning and not a refusal. Empty balances are shown as 0.
void CD_ImportaMovimenti::AvvisaSaldi(const QString &estratto,
                                      const QString &apertura,
                                      const QString &chiusura,
                                      const QString &movimenti)
{
    parametri.stato = ImportaMov_Parametri::STATO_DIFFERENZA_SALDI;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgTestoId(
            tr("Statement %1: opening balance %2 and closing balance %3 do not match the "
               "movements %4")
                .arg(estratto, apertura.isEmpty() ? QStringLiteral("0") : apertura,
                     chiusura.isEmpty() ? QStringLiteral("0") : chiusura,
                     movimenti.isEmpty() ? QStringLiteral("0") : movimenti),
            m_nomeSorgente);
}

// The status is set even when segnala is false, so a caller that wants no messages can still tell
// that the format did not fit. If dove is given, it follows the source name in the message.
void CD_ImportaMovimenti::FormatoNonValido(bool segnala, const QString &dove)
{
    parametri.stato = ImportaMov_Parametri::STATO_NON_ESTRATTO;
    if (!segnala)
        return;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
        msgMgr->SetMsgDisplay(true);
        msgMgr->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_FILENONVALIDO),
                                      dove.isEmpty() ? m_nomeSorgente
                                                     : m_nomeSorgente + QLatin1Char(' ') + dove);
    }
}

// segnala reaches the reading alone; the options dialog is asked for either way. LeggiCamt has to
// leave the transactions in m_righe, where ElaboraMovimentiBanca takes them up.
bool CD_ImportaMovimenti::ImportaCamt(bool segnala)
{
    if (!LeggiCamt(segnala))
        return false;
    return ElaboraMovimentiBanca(true);
}

bool CD_ImportaMovimenti::ImportaMT940(bool segnala)
{
    parametri.AzzeraRisultati();
    if (!LeggiMT940(segnala))
        return false;
    return ElaboraMovimentiBanca(true);
}

namespace {

constexpr int NCD_PERCNONDED = 1116;
constexpr int NCD_PERCCC = 1113;
constexpr int NCD_DATAVALUTA = 1018;

} // namespace

// Adds up rows that agree in invoice, accounts, VAT code, date and the other key fields. Two rows
// of invoice 77 with 100.00 and 20.00 and the same accounts become one of 120.00, while one with
// another credit account stays apart. Fields outside the key, such as the description, come from
// the first row of the group.
void CD_ImportaMovimenti::RaggruppaFatture()
{
    const bool doppia = m_destinazione->IsContDoppia();
    const int conto1 = doppia ? NCD_DARE : NCD_CONTOCASSA;
    const int conto2 = doppia ? NCD_AVERE : NCD_CATEGORIA;
    const QList<int> sommati = doppia ? QList<int>{NCD_IMPORTO, NCD_IMPORTODIVISA}
                                      : QList<int>{NCD_ENTRATA, NCD_USCITA};
    const CArrotonda arrotonda = m_destinazione->GetDatiBaseConta().arrotondaDivisaBase;
    WaitToolGuard attesa(ContaText(ContaText::UNDO_IMPORTAMOVIMENTI), m_righe.Count());
    // QHash has no order of its own, so ordine keeps the groups in the order in which they first
    // appeared.
    QStringList ordine;
    QHash<QString, TipoRiga> gruppi;
    QHash<QString, QList<CDecimal>> somme;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        QString chiave = riga.CampoDatiGetString(NCD_DOCINVOICE);
        for (int ncd : {conto1, conto2, NCD_CODIVA, NCD_PERCNONDED, NCD_PERCCC, 1020, 1021, 1022,
                        NCD_DATA})
            chiave += QLatin1Char('$') + riga.CampoDatiGetString(ncd);
        if (!gruppi.contains(chiave)) {
            ordine.append(chiave);
            gruppi.insert(chiave, riga);
            somme.insert(chiave, QList<CDecimal>{CDecimal(QStringLiteral("0")),
                                                 CDecimal(QStringLiteral("0"))});
        }
        QList<CDecimal> &totali = somme[chiave];
        for (int k = 0; k < sommati.size(); ++k) {
            const QString valore = riga.CampoDatiGetString(sommati[k]);
            if (!valore.isEmpty())
                totali[k] += CDecimal(valore);
        }
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
    }
    RigaList risultato;
    for (const QString &chiave : ordine) {
        TipoRiga riga = gruppi.value(chiave);
        const QList<CDecimal> &totali = somme[chiave];
        // A total of zero is written as blank, both for a field the group does not use and for
        // amounts that cancel out.
        for (int k = 0; k < sommati.size(); ++k)
            riga.CampoDatiSetString(sommati[k], totali[k].IsZero()
                                                    ? QString()
                                                    : totali[k].GetAsQString(arrotonda));
        risultato.AppendRiga(riga, true);
    }
    m_righe = risultato;
}

// Sums what the rows of one date and invoice post and adds a row on the rounding account for a
// remainder. Debit 100.00 against credits 80.01 and 20.00 leaves -0.01, so 0.01 is debited to the
// rounding account and both sides reach 100.01.
void CD_ImportaMovimenti::AggiungiDifferenzeArrotondamento()
{
    const bool doppia = m_destinazione->IsContDoppia();
    const bool multiDivisa = m_destinazione->GetDatiBaseConta().conMultiDivisa;
    // The walk below compares neighbouring rows, so rows of one date and invoice have to lie
    // together. The sort is stable: after the second call the balancing rows, appended last, end
    // up behind the others of their group.
    auto ordina = [this]() {
        std::vector<TipoRiga> righe;
        for (int i = 0; i < m_righe.Count(); ++i)
            righe.push_back(m_righe.At(i));
        std::stable_sort(righe.begin(), righe.end(), [](const TipoRiga &a, const TipoRiga &b) {
            const QString da = a.CampoDatiGetString(NCD_DATA), db = b.CampoDatiGetString(NCD_DATA);
            if (da != db)
                return da < db;
            return a.CampoDatiGetString(NCD_DOCINVOICE) < b.CampoDatiGetString(NCD_DOCINVOICE);
        });
        m_righe.Clear();
        for (const TipoRiga &riga : righe)
            m_righe.AppendRiga(riga, true);
    };
    // What the row posts on its own: the debit side minus the credit side.
    auto saldo = [&](const TipoRiga &riga) {
        const CDecimal zero(QStringLiteral("0"));
        // A row with both accounts balances itself and gives 0; with the debit account alone it
        // gives plus its amount, with the credit account alone minus.
        if (doppia) {
            const QString testo = riga.CampoDatiGetString(multiDivisa ? NCD_IMPORTODIVISA : NCD_IMPORTO);
            const CDecimal importo = testo.isEmpty() ? zero : CDecimal(testo);
            return (riga.CampoDatiGetString(NCD_DARE).isEmpty() ? zero : importo)
                   - (riga.CampoDatiGetString(NCD_AVERE).isEmpty() ? zero : importo);
        }
        const QString e = riga.CampoDatiGetString(NCD_ENTRATA), u = riga.CampoDatiGetString(NCD_USCITA);
        const CDecimal netto = (e.isEmpty() ? zero : CDecimal(e)) - (u.isEmpty() ? zero : CDecimal(u));
        return (riga.CampoDatiGetString(NCD_CONTOCASSA).isEmpty() ? zero : netto)
               - (riga.CampoDatiGetString(NCD_CATEGORIA).isEmpty() ? zero : netto);
    };
    ordina();
    RigaList bilancianti;
    auto bilancia = [&](const TipoRiga &ultima, const CDecimal &differenza) {
        const CDecimal zero(QStringLiteral("0"));
        TipoRiga riga;
        // The copied date and invoice number bring the new row into its group when ordina runs
        // again.
        for (int ncd : {NCD_DATA, NCD_DATAVALUTA, NCD_DOCINVOICE})
            riga.CampoDatiCopia(ncd, ultima);
        riga.CampoDatiSetString(NCD_DESCRIZIONE_RIGA,
                                ContaText(ContaText::TXT_DIFFERENZA_ARROTONDAMENTO).GetTextProgramma());
        // The sign picks the side and the amount is written without it. A positive remainder means
        // too much debit, so it is credited. Outside double entry, income on a row with a category
        // alone counts as negative in saldo and has the same effect.
        const bool positivo = zero < differenza;
        const QString importo = m_destinazione->ImportoToString(positivo ? differenza : zero - differenza);
        if (doppia) {
            riga.CampoDatiSetString(multiDivisa ? NCD_IMPORTODIVISA : NCD_IMPORTO, importo);
            riga.CampoDatiSetString(positivo ? NCD_AVERE : NCD_DARE, parametri.csContoArrotondamento);
        } else {
            riga.CampoDatiSetString(NCD_CATEGORIA, parametri.csContoArrotondamento);
            riga.CampoDatiSetString(positivo ? NCD_ENTRATA : NCD_USCITA, importo);
        }
        bilancianti.AppendRiga(riga, true);
    };
    CDecimal corrente(QStringLiteral("0"));
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        if (i > 0) {
            const TipoRiga &precedente = m_righe.At(i - 1);
            const bool altroGruppo =
                riga.CampoDatiGetString(NCD_DATA) != precedente.CampoDatiGetString(NCD_DATA)
                || riga.CampoDatiGetString(NCD_DOCINVOICE) != precedente.CampoDatiGetString(NCD_DOCINVOICE);
            // The check comes before the row's own balance is added, so that balance counts for
            // the new group. A remainder of zero needs neither a row nor a reset.
            if (altroGruppo && !corrente.IsZero()) {
                bilancia(precedente, corrente);
                corrente = CDecimal(QStringLiteral("0"));
            }
        }
        corrente += saldo(riga);
    }
    // The last group has no following row to close it, so its remainder is settled after the loop.
    if (m_righe.Count() > 0 && !corrente.IsZero())
        bilancia(m_righe.At(m_righe.Count() - 1), corrente);
    if (bilancianti.IsEmpty())
        return;
    m_righe.AppendRighe(bilancianti, true);
    ordina();
}
