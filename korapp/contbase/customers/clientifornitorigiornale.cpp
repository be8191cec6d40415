#include "korapp/contbase/customers/clientifornitorigiornale.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"
#include "system/struccampichiavisort.h"

#include <QCoreApplication>
#include <QDate>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using J = JournalTransactions;
using S = JournalBaseSelection;

// Transaction columns carried by the journal rows.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kDataDocumento = 1015;
constexpr int kDataScadenza = 1016;
constexpr int kDataPagamento = 1017;
constexpr int kTipoDocumento = 1030;
constexpr int kFattura = 1031;
constexpr int kDataPrevista = 1034;

// Invoice columns of the journal not named by the selection.
constexpr int kLatoRiga = 2058;
constexpr int kTipoDocFattura = 2060;
constexpr int kContoFattura = 2061;
constexpr int kDivisaFattura = 2062;

// Rows added by this journal.
constexpr int kOperazioneAggiunta = 21;
// The account kind whose rows find their invoice through the invoice number.
constexpr int kTipoContoFattura = 16;

const QString kApertura = QStringLiteral("openBalance");
const QString kRiporto = QStringLiteral("carryForward");
const QString kPagata = QStringLiteral("paidInvoice");
const QString kPagataApertura = QStringLiteral("paidOpening");
const QString kAnnullata = QStringLiteral("canceledRow");
const QString kCambio = QStringLiteral("exchangeRate");
const QString kFileCorrente = QStringLiteral("C");
const char *const kContesto = "ClientiFornitoriGiornale";
const char *const kCorrente = QT_TRANSLATE_NOOP("ClientiFornitoriGiornale", "Current");

bool IsRigaLato(const TipoRiga &riga, int lato)
{
    return riga.CampoDatiGetInt(kLatoRiga) == lato;
}

int Operazione(const TipoRiga &riga)
{
    return riga.CampoDatiGetInt(J::J_OPERATION_TYPE);
}

// DateDocument, else Date.
const QString &DataRiga(const TipoRiga &riga)
{
    const QString &documento = riga.CampoDatiGetRef(kDataDocumento);
    return documento.isEmpty() ? riga.CampoDatiGetRef(kData) : documento;
}

void ImpostaOTogli(TipoRiga &riga, int ncd, const QString &valore)
{
    if (valore.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, valore);
}

QString Testo(const CDecimal &valore, const CArrotonda &arrotonda)
{
    return valore.GetAsQString(arrotonda, false);
}

// The code of a document type text ("10;Invoice to client": "10"), in the
// program's language.
QString CodiceTipoDocumento(int id)
{
    return ContaText(static_cast<ContaText::Id>(id))
        .GetTextProgramma()
        .section(QLatin1Char(';'), 0, 0);
}

// A copy of the row that takes it back: opposite amounts, debit and credit
// swapped.
TipoRiga RigaAnnullamento(const TipoRiga &origine, const QString &stato, const QString &descrizione)
{
    TipoRiga riga = origine;
    riga.CampoDatiSetInt(J::J_OPERATION_TYPE, kOperazioneAggiunta);
    ImpostaOTogli(riga, J::J_DESCRIPTION, descrizione);
    ImpostaOTogli(riga, kDescrizione, descrizione);
    ImpostaOTogli(riga, S::JInvoiceStatus, stato);
    const QString importo = origine.CampoDatiGetString(J::J_AMOUNT);
    const QString importoDivisa = origine.CampoDatiGetString(J::J_AMOUNT_ACCOUNT_CURRENCY);
    if (CStringNumero::ImportoGetSign(importo) <= 0) {
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT);
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY);
        ImpostaOTogli(riga, J::J_DEBIT_AMOUNT, CStringNumero::ImportoInvertiSegno(importo));
        ImpostaOTogli(riga,
                      J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY,
                      CStringNumero::ImportoInvertiSegno(importoDivisa));
    } else {
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT);
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY);
        ImpostaOTogli(riga, J::J_CREDIT_AMOUNT, importo);
        ImpostaOTogli(riga, J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
    }
    for (int ncd : {int(J::J_AMOUNT),
                    int(J::J_AMOUNT_ACCOUNT_CURRENCY),
                    int(J::J_AMOUNT_TRANSACTION_CURRENCY)})
        ImpostaOTogli(
            riga, ncd, CStringNumero::ImportoInvertiSegno(origine.CampoDatiGetString(ncd)));
    return riga;
}

// A copy of the opening row with the part of it that stays open.
TipoRiga RigaRiporto(const TipoRiga &apertura,
                     const QString &data,
                     const QString &descrizione,
                     const QString &restoDivisa,
                     const QString &resto)
{
    TipoRiga riga = apertura;
    ImpostaOTogli(riga, kData, data);
    ImpostaOTogli(riga, kDescrizione, descrizione);
    riga.CampoDatiSetInt(J::J_OPERATION_TYPE, kOperazioneAggiunta);
    riga.CampoDatiSetString(S::JInvoiceStatus, kRiporto);
    ImpostaOTogli(riga, J::J_AMOUNT, resto);
    ImpostaOTogli(riga, J::J_AMOUNT_ACCOUNT_CURRENCY, restoDivisa);
    riga.CampoDatiRemove(kFattura);
    if (CStringNumero::ImportoGetSign(resto) <= 0) {
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT);
        riga.CampoDatiRemove(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY);
        ImpostaOTogli(riga, J::J_CREDIT_AMOUNT, CStringNumero::ImportoInvertiSegno(resto));
        ImpostaOTogli(riga,
                      J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY,
                      CStringNumero::ImportoInvertiSegno(restoDivisa));
    } else {
        ImpostaOTogli(riga, J::J_DEBIT_AMOUNT, resto);
        ImpostaOTogli(riga, J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, restoDivisa);
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT);
        riga.CampoDatiRemove(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY);
    }
    return riga;
}

void Accoda(RigaList &righe, const std::vector<TipoRiga> &nuove)
{
    for (const TipoRiga &riga : nuove)
        righe.AppendRiga(riga, true);
}

// The first row of each id among the journal's account rows, then among its
// category rows.
QHash<QString, const TipoRiga *> IndiceContiDi(const JournalTransactions &journal)
{
    QHash<QString, const TipoRiga *> indice;
    // The categories of an income and expense accounting name customers too.
    for (const RigaList *righe : {&journal.GetRigheConti(), &journal.GetRigheCategorie()}) {
        indice.reserve(indice.size() + righe->Count());
        for (int i = 0; i < righe->Count(); ++i) {
            const TipoRiga &riga = righe->At(i);
            const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
            if (!conto.isEmpty() && !indice.contains(conto))
                indice.insert(conto, &riga);
        }
    }
    return indice;
}

// The rows of a side: transactions and openings of the group's account when
// the group is an account id, else of the accounts whose group chain holds
// the group. Whole ids only: group 1 is not group 10, account 101 not
// account 1011.
class RigheDelGruppo
{
public:
    RigheDelGruppo(const QString &gruppo, bool gruppoConto)
        : m_gruppo(gruppo)
        , m_gruppoConto(gruppoConto)
    {}

    bool operator()(const TipoRiga &riga)
    {
        if (riga.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI)
            return false;
        const int operazione = Operazione(riga);
        if (operazione != J::OPERAZIONE_APERTURA && operazione != J::OPERAZIONE_MOVIMENTO
            && operazione != kOperazioneAggiunta)
            return false;
        if (m_gruppoConto)
            return riga.CampoDatiGetRef(J::J_ACCOUNT) == m_gruppo;
        const QString &percorso = riga.CampoDatiGetRef(J::J_ACCOUNT_GR_PATH);
        if (percorso.isEmpty())
            return false;
        auto trovato = m_percorsi.constFind(percorso);
        if (trovato == m_percorsi.cend())
            trovato = m_percorsi.insert(
                percorso, percorso.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(m_gruppo));
        return trovato.value();
    }

private:
    const QString &m_gruppo;
    const bool m_gruppoConto;
    QHash<QString, bool> m_percorsi;
};

} // namespace

ClientiFornitoriGiornale::ClientiFornitoriGiornale(ContBase *applicazione)
    : applicazione(applicazione)
{}

ClientiFornitoriGiornale::~ClientiFornitoriGiornale() = default;

CArrotonda ClientiFornitoriGiornale::Arrotonda() const
{
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    return cartella ? cartella->GetParametri().arrotonda : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

QHash<QString, const TipoRiga *> ClientiFornitoriGiornale::IndiceConti() const
{
    return journal ? IndiceContiDi(*journal) : QHash<QString, const TipoRiga *>();
}

QString ClientiFornitoriGiornale::TestoCorrente() const
{
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    return lingua ? lingua->Translate(kContesto, kCorrente) : QString::fromLatin1(kCorrente);
}

namespace {

JournalTransactionsParam ParamGiornale(const ClientiFornitori_Parametri &parametri)
{
    JournalTransactionsParam param = parametri.journalParam;
    param.addAccountInfo = true;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = true;
    param.includiAnnoPrecedenteDaConti = false;
    return param;
}

} // namespace

void ClientiFornitoriGiornale::CaricaGiornale(const ClientiFornitori_Parametri &parametri)
{
    if (!applicazione)
        return;
    CopiaJournal(ParamGiornale(parametri), nullptr);
}

void ClientiFornitoriGiornale::CaricaGiornaleLato(const ClientiFornitori_Parametri &parametri)
{
    if (!applicazione)
        return;
    CopiaJournal(ParamGiornale(parametri), &parametri);
}

void ClientiFornitoriGiornale::CopiaJournal(const JournalTransactionsParam &param,
                                            const ClientiFornitori_Parametri *soloLato)
{
    journal.reset(new JournalTransactions(applicazione));
    if (const QSharedPointer<JournalTransactions> documento = applicazione->GetJournal(param)) {
        if (!soloLato) {
            *journal = *documento;
        } else {
            // The rows the side's steps mark, and any already marked.
            const QString &gruppo = soloLato->csGruppo;
            const int lato = soloLato->GetLato();
            RigheDelGruppo delGruppo(
                gruppo, !gruppo.isEmpty() && IndiceContiDi(*documento).contains(gruppo));
            journal->CopiaConRighe(*documento, [&](const TipoRiga &riga) {
                return IsRigaLato(riga, lato) || (!gruppo.isEmpty() && delGruppo(riga));
            });
        }
    }
    // The document's journal may cover more previous years than asked for.
    const int anni = param.includiAnnoPrecedente ? param.maxNrAnniPrecedenti : 0;
    const int anniJournal =
        journal->param.includiAnnoPrecedente ? journal->param.maxNrAnniPrecedenti : 0;
    if (anniJournal > anni) {
        auto &righe = journal->GetRigheModificabili().righe;
        const auto fuori = [anni](const std::unique_ptr<TipoRiga> &riga) {
            const QString &file = riga->CampoDatiGetRef(J::J_ORIGIN_FILE);
            bool numero = false;
            const int anno = file.startsWith(QLatin1Char('P')) ? file.mid(1).toInt(&numero) : 0;
            return numero && anno > anni;
        };
        righe.erase(std::remove_if(righe.begin(), righe.end(), fuori), righe.end());
    }
    journal->param.includiAnnoPrecedente = param.includiAnnoPrecedente;
    journal->param.maxNrAnniPrecedenti = param.maxNrAnniPrecedenti;
}

bool ClientiFornitoriGiornale::CaricaGiornaleClientiFornitori()
{
    if (!applicazione)
        return false;
    const ClientiFornitori_Parametri &clienti = applicazione->datiBaseConta.parametriClienti;
    const ClientiFornitori_Parametri &fornitori = applicazione->datiBaseConta.parametriFornitori;
    JournalTransactionsParam param;
    if (!clienti.csGruppo.isEmpty())
        param = clienti.journalParam;
    if (!fornitori.csGruppo.isEmpty()) {
        param.includiAnnoPrecedente =
            param.includiAnnoPrecedente || fornitori.journalParam.includiAnnoPrecedente;
        param.maxNrAnniPrecedenti =
            std::max(param.maxNrAnniPrecedenti, fornitori.journalParam.maxNrAnniPrecedenti);
        // The script's VAT columns, asked on either side.
        param.addVatInfo = param.addVatInfo || fornitori.journalParam.addVatInfo;
    }
    param.addAccountInfo = true;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = true;
    param.includiAnnoPrecedenteDaConti = false;
    CopiaJournal(param, nullptr);
    if (!clienti.csGruppo.isEmpty())
        Calcola(clienti);
    if (!fornitori.csGruppo.isEmpty() && fornitori.csGruppo != clienti.csGruppo)
        Calcola(fornitori);
    return true;
}

bool ClientiFornitoriGiornale::CaricaECalcola(const ClientiFornitori_Parametri &parametri,
                                              bool forza)
{
    if (forza || !journal)
        CaricaGiornale(parametri);
    return Calcola(parametri);
}

bool ClientiFornitoriGiornale::Calcola(const ClientiFornitori_Parametri &parametri)
{
    gruppoConto = false;
    if (journal && !parametri.csGruppo.isEmpty())
        gruppoConto = IndiceConti().contains(parametri.csGruppo);
    MarcaRigheLato(parametri);
    ElaboraAperture(parametri);
    CalcolaSaldiFatture(parametri);
    CompensaAperture(parametri);
    ImpostaRichiami(parametri);
    ImpostaScadenze(parametri);
    ControllaSaldiConti(parametri);
    return true;
}

JournalBaseSelection ClientiFornitoriGiornale::CreaSelezione() const
{
    return JournalBaseSelection(journal);
}

RigaList ClientiFornitoriGiornale::SelezionaRighe(const ClientiFornitori_Parametri &parametri,
                                                  bool filtriSingoli) const
{
    RigaList scelte;
    if (!journal)
        return scelte;
    const int lato = parametri.GetLato();
    const bool perConto =
        filtriSingoli && parametri.filtraSingoloConto && !parametri.csSingoloConto.isEmpty();
    const bool perFattura = filtriSingoli && parametri.filtraSingoloDocumento
                            && !parametri.csSingoloDocumento.isEmpty();
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato))
            continue;
        if (perConto && riga.CampoDatiGetRef(J::J_ACCOUNT) != parametri.csSingoloConto)
            continue;
        if (perFattura && riga.CampoDatiGetRef(kFattura) != parametri.csSingoloDocumento)
            continue;
        if (riga.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI)
            continue;
        const int operazione = Operazione(riga);
        if (operazione != J::OPERAZIONE_APERTURA && operazione != J::OPERAZIONE_MOVIMENTO
            && operazione != kOperazioneAggiunta)
            continue;
        scelte.AppendRiga(riga, true);
    }
    // The default filter keeps every row, in order: the selection's copy.
    JournalBaseSelection selezione = CreaSelezione();
    selezione.selectPeriod(scelte, JournalSelectionFilter(), true);
    return selezione.getSelectedRows();
}

int ClientiFornitoriGiornale::LivelloTotale(const TipoRiga &riga)
{
    const QString &gruppo = riga.CampoDatiGetRef(J::J_GROUP);
    if (gruppo.size() <= 2 || !gruppo.startsWith(QLatin1String("_L")))
        return -1;
    const int fine = gruppo.indexOf(QLatin1Char('_'), 2);
    if (fine < 3)
        return -1;
    return gruppo.mid(2, fine - 2).toInt();
}

void ClientiFornitoriGiornale::MarcaRigheLato(const ClientiFornitori_Parametri &parametri)
{
    if (!journal || parametri.csGruppo.isEmpty())
        return;
    const int lato = parametri.GetLato();
    RigheDelGruppo delGruppo(parametri.csGruppo, gruppoConto);
    RigaList &righe = journal->GetRigheModificabili();
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (delGruppo(riga))
            riga.CampoDatiSetInt(kLatoRiga, lato);
    }
}

void ClientiFornitoriGiornale::ElaboraAperture(const ClientiFornitori_Parametri &parametri)
{
    if (!journal)
        return;
    const bool conAnniPrecedenti = journal->param.includiAnnoPrecedente;
    // The previous years' files there are, up to the journal's limit.
    int anni = 0;
    if (conAnniPrecedenti && applicazione) {
        std::vector<ContBase *> aperti;
        ContBase *corrente = applicazione;
        while (anni < journal->param.maxNrAnniPrecedenti
               && !corrente->datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
            ContBase *precedente = corrente->GetContBaseAnnoPrecedente(false, false);
            if (!precedente)
                break;
            aperti.push_back(precedente);
            ++anni;
            corrente = precedente;
        }
        KorCartMgr *mgr = ToolMgr::GetCartMgr();
        for (auto it = aperti.rbegin(); it != aperti.rend() && mgr; ++it)
            mgr->RilasciaCartella((*it)->GetCartella(), false);
    }
    const QString etichetta = QLatin1Char('P') + QString::number(anni);
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    const QString apertura =
        ClientiFornitoriText(ClientiFornitoriText::TXT_OPENINGAMOUNT).GetText(lingua);
    const QString annullamento =
        ClientiFornitoriText(ClientiFornitoriText::TXT_OPENINGAMOUNTCANCELLATION).GetText(lingua);

    const int lato = parametri.GetLato();
    RigaList &righe = journal->GetRigheModificabili();
    std::vector<TipoRiga> nuove;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato) || Operazione(riga) != J::OPERAZIONE_APERTURA)
            continue;
        riga.CampoDatiSetString(kFattura, kApertura);
        riga.CampoDatiSetString(kDescrizione, apertura);
        const QString &file = riga.CampoDatiGetRef(J::J_ORIGIN_FILE);
        if (conAnniPrecedenti && anni > 0) {
            if (file == etichetta) {
                riga.CampoDatiSetString(S::JInvoiceStatus, kApertura);
            } else {
                riga.CampoDatiSetString(S::JInvoiceStatus, kAnnullata);
                nuove.push_back(RigaAnnullamento(riga, kAnnullata, annullamento));
            }
        } else if (file == kFileCorrente) {
            riga.CampoDatiSetString(S::JInvoiceStatus, kApertura);
        }
    }
    Accoda(righe, nuove);
}

void ClientiFornitoriGiornale::CalcolaSaldiFatture(const ClientiFornitori_Parametri &parametri)
{
    if (!journal || !applicazione)
        return;
    const int colonnaImporto =
        applicazione->datiBaseConta.conMultiDivisa ? J::J_AMOUNT_ACCOUNT_CURRENCY : J::J_AMOUNT;
    const int lato = parametri.GetLato();
    RigaList &righe = journal->GetRigheModificabili();
    const auto fattura = [lato](const TipoRiga &riga) {
        return IsRigaLato(riga, lato) && Operazione(riga) != J::OPERAZIONE_APERTURA
               && !riga.CampoDatiGetRef(J::J_ACCOUNT).isEmpty();
    };
    QHash<QString, CDecimal> saldi;
    QHash<QString, QString> pagamenti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!fattura(riga))
            continue;
        const QString chiave = riga.CampoDatiGetRef(J::J_ACCOUNT) + riga.CampoDatiGetRef(kFattura);
        const CDecimal importo(riga.CampoDatiGetRef(colonnaImporto));
        auto saldo = saldi.find(chiave);
        if (saldo == saldi.end()) {
            saldi.insert(chiave, importo);
        } else {
            saldo.value() += importo;
            if (saldo.value().IsZero() && !pagamenti.contains(chiave))
                pagamenti.insert(chiave, DataRiga(riga));
        }
        const QString &pagamento = riga.CampoDatiGetRef(kDataPagamento);
        if (!pagamento.isEmpty())
            pagamenti.insert(chiave, pagamento);
    }
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (!fattura(riga))
            continue;
        const QString chiave = riga.CampoDatiGetRef(J::J_ACCOUNT) + riga.CampoDatiGetRef(kFattura);
        const auto saldo = saldi.constFind(chiave);
        if (saldo != saldi.cend() && saldo.value().IsZero())
            riga.CampoDatiSetString(S::JInvoiceStatus, kPagata);
        const auto pagamento = pagamenti.constFind(chiave);
        if (pagamento != pagamenti.cend())
            ImpostaOTogli(riga, S::JInvoicePaymentDate, pagamento.value());
    }
}

void ClientiFornitoriGiornale::CompensaAperture(const ClientiFornitori_Parametri &parametri)
{
    if (!journal || !applicazione)
        return;
    RigaList &righe = journal->GetRigheModificabili();
    {
        StruCampiChiaviSort chiavi;
        chiavi.campoChiave[0] = J::J_DATE;
        chiavi.ascendente[0] = true;
        righe.Sort(chiavi);
    }
    const CArrotonda arrotonda = Arrotonda();
    const int lato = parametri.GetLato();

    struct Somma
    {
        CDecimal divisa; // JAmountAccountCurrency
        CDecimal base;   // JAmount
    };
    std::map<QString, int> aperture; // account -> opening row, accounts in text order
    QHash<QString, QStringList> fatture;
    QHash<QString, QSet<QString>> fattureViste;
    QHash<QString, Somma> somme;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato))
            continue;
        const QString &stato = riga.CampoDatiGetRef(S::JInvoiceStatus);
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        if (stato == kApertura) {
            aperture[conto] = i;
        } else if (stato.isEmpty()) {
            const QString &numero = riga.CampoDatiGetRef(kFattura);
            QSet<QString> &viste = fattureViste[conto];
            if (!viste.contains(numero)) {
                viste.insert(numero);
                fatture[conto].append(numero);
            }
            Somma &somma = somme[conto + numero];
            somma.divisa += CDecimal(riga.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
            somma.base += CDecimal(riga.CampoDatiGetRef(J::J_AMOUNT));
        }
    }

    // The invoices that make up each opening balance.
    QHash<QString, QStringList> scelte;
    for (const auto &[conto, posizione] : aperture) {
        const CDecimal apertura(righe.At(posizione).CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
        if (apertura.IsZero())
            continue;
        const QStringList elenco = fatture.value(conto);
        QStringList scelta;
        CDecimal resto = apertura;
        for (const QString &numero : elenco) {
            const auto somma = somme.constFind(conto + numero);
            if (somma == somme.cend() || scelta.contains(numero))
                continue;
            resto += somma->divisa;
            scelta.append(numero);
            if (resto.IsZero())
                break;
        }
        if (!resto.IsZero()) {
            // Only what goes against the opening's sign.
            scelta.clear();
            resto = apertura;
            const bool positiva = CDecimal(0) < apertura;
            for (const QString &numero : elenco) {
                const auto somma = somme.constFind(conto + numero);
                if (somma == somme.cend() || (somma->divisa.IsZero() && somma->base.IsZero()))
                    continue;
                if (positiva && (CDecimal(0) < somma->divisa || CDecimal(0) < somma->base))
                    continue;
                resto += somma->divisa;
                scelta.append(numero);
                if (resto.IsZero())
                    break;
            }
        }
        if (!resto.IsZero())
            continue;
        scelte.insert(conto, scelta);
    }

    const KorCartella *cartella = applicazione->GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    const QString annullamento =
        ClientiFornitoriText(ClientiFornitoriText::TXT_OPENINGAMOUNTCANCELLATION).GetText(lingua);
    const QString riporto =
        ClientiFornitoriText(ClientiFornitoriText::TXT_CARRYFORWARD).GetText(lingua);
    std::vector<TipoRiga> nuove;
    for (const auto &[conto, posizione] : aperture) {
        TipoRiga &apertura = righe.At(posizione);
        const CDecimal e(apertura.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
        const CDecimal f(apertura.CampoDatiGetRef(J::J_AMOUNT));
        CDecimal g = e;
        CDecimal h = f;
        for (const QString &numero : scelte.value(conto)) {
            const Somma somma = somme.value(conto + numero);
            g += somma.divisa;
            h += somma.base;
        }
        if (g == e && h == f)
            continue;
        apertura.CampoDatiSetString(S::JInvoiceStatus, kAnnullata);
        nuove.push_back(RigaAnnullamento(apertura, kAnnullata, annullamento));
        if (!g.IsZero() || !h.IsZero())
            nuove.push_back(RigaRiporto(apertura,
                                        apertura.CampoDatiGetString(kData),
                                        riporto,
                                        Testo(g, arrotonda),
                                        Testo(h, arrotonda)));
    }

    if (!scelte.isEmpty()) {
        const QString compensazione =
            ClientiFornitoriText(ClientiFornitoriText::TXT_AUTOMATICSETTLEMENT).GetText(lingua);
        const QString dataApertura = applicazione->GetInizioPeriodo(QString());
        QHash<QString, QSet<QString>> insiemi;
        for (auto it = scelte.cbegin(); it != scelte.cend(); ++it)
            insiemi.insert(it.key(), QSet<QString>(it.value().cbegin(), it.value().cend()));
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            const auto insieme = insiemi.constFind(riga.CampoDatiGetRef(J::J_ACCOUNT));
            if (insieme == insiemi.cend() || !insieme->contains(riga.CampoDatiGetRef(kFattura)))
                continue;
            riga.CampoDatiSetString(S::JInvoiceStatus, kPagataApertura);
            if (riga.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY).isEmpty()
                && riga.CampoDatiGetRef(J::J_AMOUNT).isEmpty())
                continue;
            TipoRiga annullata = RigaAnnullamento(riga, kPagataApertura, compensazione);
            ImpostaOTogli(annullata, kData, dataApertura);
            nuove.push_back(annullata);
        }
    }
    Accoda(righe, nuove);
}

void ClientiFornitoriGiornale::ImpostaRichiami(const ClientiFornitori_Parametri &parametri)
{
    if (!journal)
        return;
    const QString codice = CodiceTipoDocumento(ContaText::DOCTYPE_TXT_16);
    const int lato = parametri.GetLato();
    RigaList &righe = journal->GetRigheModificabili();
    // Key -> level and date of the highest reminder.
    QHash<QString, QPair<QString, QString>> richiami;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato))
            continue;
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        const QString &numero = riga.CampoDatiGetRef(kFattura);
        const QString &tipo = riga.CampoDatiGetRef(kTipoDocumento);
        if (conto.isEmpty() || numero.isEmpty() || codice.isEmpty() || !tipo.startsWith(codice))
            continue;
        const int posizione = tipo.indexOf(codice) + 3;
        if (tipo.size() < 4 || posizione >= tipo.size())
            continue;
        const QString livello = tipo.mid(posizione, 1);
        const QString chiave = conto + numero;
        auto richiamo = richiami.find(chiave);
        if (richiamo == richiami.end())
            richiami.insert(chiave, qMakePair(livello, DataRiga(riga)));
        // On equal levels the later reminder counts: the next interval runs from it.
        else if (CStringNumero::ConvToi(livello) >= CStringNumero::ConvToi(richiamo->first))
            richiamo.value() = qMakePair(livello, DataRiga(riga));
    }
    if (richiami.isEmpty())
        return;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString &conto = riga.CampoDatiGetRef(J::J_ACCOUNT);
        const QString &numero = riga.CampoDatiGetRef(kFattura);
        if (conto.isEmpty() || numero.isEmpty())
            continue;
        const auto richiamo = richiami.constFind(conto + numero);
        if (richiamo == richiami.cend())
            continue;
        ImpostaOTogli(riga, S::JInvoiceLastReminder, richiamo->first);
        ImpostaOTogli(riga, S::JInvoiceLastReminderDate, richiamo->second);
    }
}

void ClientiFornitoriGiornale::ImpostaScadenze(const ClientiFornitori_Parametri &parametri)
{
    if (!journal || !applicazione)
        return;
    const QString corrente = QStringLiteral("4_") + TestoCorrente();
    QStringList codiciFattura;
    for (int id : {ContaText::DOCTYPE_TXT_10,
                   ContaText::DOCTYPE_TXT_12,
                   ContaText::DOCTYPE_TXT_14,
                   ContaText::DOCTYPE_TXT_20,
                   ContaText::DOCTYPE_TXT_22,
                   ContaText::DOCTYPE_TXT_24})
        codiciFattura.append(CodiceTipoDocumento(id));
    const auto documentoFattura = [&codiciFattura](const QString &tipo) {
        for (const QString &codice : codiciFattura) {
            if (!codice.isEmpty()
                && (tipo == codice
                    || (tipo.startsWith(codice) && tipo.size() > codice.size()
                        && tipo.at(codice.size()) == QLatin1Char(':'))))
                return true;
        }
        return false;
    };

    // The payment term of the account's row, when the accounts have one.
    int colonnaTermine = -1;
    if (const KDTabDati *conti = applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI))
        colonnaTermine = conti->TrovaNcdDaNomeXml(QStringLiteral("PaymentTermInDays"));
    const QHash<QString, const TipoRiga *> indiceConti =
        colonnaTermine > 0 ? IndiceConti() : QHash<QString, const TipoRiga *>();
    const auto giorniTermine = [&](const QString &conto) {
        if (colonnaTermine > 0) {
            const auto trovato = indiceConti.constFind(conto);
            if (trovato != indiceConti.cend()) {
                const int giorni =
                    CStringNumero::ConvToi(trovato.value()->CampoDatiGetRef(colonnaTermine));
                if (giorni > 0)
                    return giorni;
            }
        }
        return parametri.csScadenzaFattureInGiorni;
    };

    // The rows of an invoice share their date and term: the last sum is kept.
    QString ultimaData, ultimaSomma;
    int ultimiGiorni = 0;
    const auto dataPiuGiorni = [&](const QString &data, int giorni) {
        if (giorni != ultimiGiorni || data != ultimaData) {
            ultimaData = data;
            ultimiGiorni = giorni;
            ultimaSomma = CDate::AggiungiGiorni(data, giorni);
        }
        return ultimaSomma;
    };

    const int lato = parametri.GetLato();
    const QString &divisaBase = applicazione->datiBaseConta.divisaBase;
    RigaList &righe = journal->GetRigheModificabili();
    // What the side's rows give one key (account and invoice number, or the
    // account's opening): one look-up a row finds all of it.
    struct Raccolta
    {
        bool delLato = false;
        bool conDivisa = false, conScadenza = false, conEmissione = false, conPrevista = false;
        QString divisa, scadenza, emissione, prevista;
    };
    QHash<QString, Raccolta> raccolte;
    QHash<QString, QString> contiFattura;
    QHash<QString, int> termini;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato))
            continue;
        const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
        const QString numero = riga.CampoDatiGetString(kFattura);
        const QString chiave = conto + numero;
        Raccolta *fattura = &raccolte[chiave];
        fattura->delLato = true;
        const QString &divisa = riga.CampoDatiGetRef(J::J_ACCOUNT_CURRENCY);
        fattura->divisa = divisa.isEmpty() ? divisaBase : divisa;
        fattura->conDivisa = true;
        if (!numero.isEmpty() && !conto.isEmpty())
            contiFattura.insert(numero, conto);
        const QString &tipo = riga.CampoDatiGetRef(kTipoDocumento);
        if (!tipo.isEmpty() && !documentoFattura(tipo)) {
            riga.CampoDatiSetString(S::JInvoiceDuePeriod, corrente);
            continue;
        }
        // An exchange-rate difference: base-currency amounts only.
        if ((!riga.CampoDatiGetRef(J::J_DEBIT_AMOUNT).isEmpty()
             || !riga.CampoDatiGetRef(J::J_CREDIT_AMOUNT).isEmpty())
            && riga.CampoDatiGetRef(J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY).isEmpty()
            && riga.CampoDatiGetRef(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY).isEmpty()) {
            riga.CampoDatiSetString(kFattura, kCambio);
            riga.CampoDatiSetString(S::JInvoiceStatus, kAnnullata);
            ImpostaOTogli(riga, S::JInvoiceIssueDate, riga.CampoDatiGetString(kData));
            continue;
        }
        const bool apertura = Operazione(riga) == J::OPERAZIONE_APERTURA;
        // The opening's entry may move the row's own, which is not read again.
        Raccolta &raccolta = apertura ? raccolte[conto + kApertura] : *fattura;
        if (apertura || riga.CampoDatiGetRef(S::JInvoiceStatus).isEmpty()) {
            const QString &scadenza = riga.CampoDatiGetRef(kDataScadenza);
            QString calcolata;
            if (scadenza.isEmpty()) {
                calcolata = DataRiga(riga);
                if (!calcolata.isEmpty()) {
                    auto termine = termini.constFind(conto);
                    if (termine == termini.cend())
                        termine = termini.insert(conto, giorniTermine(conto));
                    if (termine.value() > 0)
                        calcolata = dataPiuGiorni(calcolata, termine.value());
                }
            }
            if (!raccolta.conScadenza) {
                if (!scadenza.isEmpty() || !calcolata.isEmpty()) {
                    raccolta.scadenza = scadenza.isEmpty() ? calcolata : scadenza;
                    raccolta.conScadenza = true;
                }
            } else if (!scadenza.isEmpty() && scadenza > raccolta.scadenza) {
                raccolta.scadenza = scadenza;
            }
        }
        const QString &documento = riga.CampoDatiGetRef(kDataDocumento);
        const QString &emissione =
            documento.isEmpty() ? riga.CampoDatiGetRef(J::J_DATE) : documento;
        if (!emissione.isEmpty()) {
            if (!raccolta.conEmissione) {
                raccolta.emissione = emissione;
                raccolta.conEmissione = true;
            } else if (emissione < raccolta.emissione) {
                raccolta.emissione = emissione;
            }
        }
        const QString &prevista = riga.CampoDatiGetRef(kDataPrevista);
        if (!prevista.isEmpty()) {
            if (!raccolta.conPrevista) {
                raccolta.prevista = prevista;
                raccolta.conPrevista = true;
            } else if (prevista > raccolta.prevista) {
                raccolta.prevista = prevista;
            }
        }
    }

    const QDate riferimento = [this] {
        const QDate data = CDate::ToQDate(dataRiferimento);
        return data.isValid() ? data : CDate::ToQDate(CDate::Oggi());
    }();
    const QString tipoSenzaTipo = lato == ClientiFornitori_Parametri::LatoFornitori
                                      ? CodiceTipoDocumento(ContaText::DOCTYPE_TXT_20)
                                      : CodiceTipoDocumento(ContaText::DOCTYPE_TXT_10);
    const auto trova = [&raccolte](const QString &chiave) -> const Raccolta * {
        const auto trovata = raccolte.constFind(chiave);
        return trovata == raccolte.cend() ? nullptr : &trovata.value();
    };
    const auto delLato = [](const Raccolta *r) { return r && r->delLato; };
    // The due date of the row before, read.
    QString ultimaScadenza;
    QDate dovuta;
    bool scadenzaLetta = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const int operazione = Operazione(riga);
        const QString numeroRiga = riga.CampoDatiGetString(kFattura);
        const bool apertura = operazione == J::OPERAZIONE_APERTURA || numeroRiga == kApertura;
        if (operazione != J::OPERAZIONE_MOVIMENTO && operazione != kOperazioneAggiunta && !apertura)
            continue;
        if (!riga.CampoDatiGetRef(J::J_VAT_IS_VAT_OPERATION).isEmpty())
            continue;
        const QString numero = apertura ? kApertura : numeroRiga;
        QString contoFattura = riga.CampoDatiGetString(J::J_ACCOUNT);
        const Raccolta *raccolta = trova(contoFattura + numero);
        if (!delLato(raccolta)) {
            contoFattura = riga.CampoDatiGetString(J::J_CONTRA_ACCOUNT);
            raccolta = trova(contoFattura + numero);
        }
        if (!delLato(raccolta) && !numeroRiga.isEmpty()
            && riga.CampoDatiGetInt(J::J_ACCOUNT_TYPE) == kTipoContoFattura) {
            const auto trovato = contiFattura.constFind(numeroRiga);
            if (trovato != contiFattura.cend()) {
                contoFattura = trovato.value();
                raccolta = trova(contoFattura + numeroRiga);
            }
        }
        if (delLato(raccolta))
            ImpostaOTogli(riga, kContoFattura, contoFattura);

        const bool conScadenza = raccolta && raccolta->conScadenza;
        if (conScadenza) {
            riga.CampoDatiSetString(S::JInvoiceDueDate, raccolta->scadenza);
            if (!scadenzaLetta || raccolta->scadenza != ultimaScadenza) {
                scadenzaLetta = true;
                ultimaScadenza = raccolta->scadenza;
                dovuta = CDate::ToQDate(ultimaScadenza);
            }
            const qint64 giorni = dovuta.isValid() ? dovuta.daysTo(riferimento) : 0;
            if (giorni > 0) {
                riga.CampoDatiSetInt(S::JInvoiceDaysPastDue, int(giorni));
                riga.CampoDatiSetString(S::JInvoiceDuePeriod,
                                        giorni <= 30   ? QStringLiteral("3_1-30")
                                        : giorni <= 60 ? QStringLiteral("2_31-60")
                                        : giorni <= 90 ? QStringLiteral("1_61-90")
                                                       : QStringLiteral("0_>90"));
            } else {
                riga.CampoDatiSetString(S::JInvoiceDuePeriod, corrente);
            }
        }
        const bool conEmissione = raccolta && raccolta->conEmissione;
        if (conEmissione)
            riga.CampoDatiSetString(S::JInvoiceIssueDate, raccolta->emissione);
        else if (riga.CampoDatiGetRef(S::JInvoiceIssueDate).isEmpty())
            ImpostaOTogli(riga, S::JInvoiceIssueDate, riga.CampoDatiGetString(J::J_DATE));
        if (raccolta && raccolta->conPrevista)
            riga.CampoDatiSetString(S::JInvoiceExpectedDate, raccolta->prevista);
        else if (conScadenza)
            riga.CampoDatiSetString(S::JInvoiceExpectedDate, raccolta->scadenza);
        if (raccolta && raccolta->conDivisa)
            ImpostaOTogli(riga, kDivisaFattura, raccolta->divisa);

        const QString &tipo = riga.CampoDatiGetRef(kTipoDocumento);
        QString tipoFattura;
        if (!tipo.isEmpty()) {
            if (tipo.size() >= 2)
                tipoFattura = tipo.left(2);
        } else if (!apertura && operazione != kOperazioneAggiunta && conEmissione
                   && (raccolta->emissione == riga.CampoDatiGetRef(J::J_DATE)
                       || raccolta->emissione == riga.CampoDatiGetRef(kDataDocumento))) {
            tipoFattura = tipoSenzaTipo;
        }
        if (!tipoFattura.isEmpty())
            riga.CampoDatiSetString(kTipoDocFattura, tipoFattura);
    }
}

void ClientiFornitoriGiornale::ControllaSaldiConti(const ClientiFornitori_Parametri &parametri)
{
    if (!journal || !applicazione)
        return;
    const int lato = parametri.GetLato();
    const RigaList &righe = journal->GetRighe();
    std::map<QString, std::pair<CDecimal, CDecimal>> somme; // account currency, base
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!IsRigaLato(riga, lato))
            continue;
        auto &somma = somme[riga.CampoDatiGetString(J::J_ACCOUNT)];
        somma.first += CDecimal(riga.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
        somma.second += CDecimal(riga.CampoDatiGetRef(J::J_AMOUNT));
    }
    if (somme.empty())
        return;
    const CArrotonda arrotonda = Arrotonda();
    const QHash<QString, const TipoRiga *> indiceConti = IndiceConti();
    const bool multiDivisa = applicazione->datiBaseConta.conMultiDivisa;
    // Amounts compared by value: an empty balance is a zero one.
    const auto diversi = [&arrotonda](const CDecimal &somma, const QString &saldo) {
        return !(somma.Arrotonda(arrotonda) == CDecimal(saldo));
    };
    for (const auto &[conto, somma] : somme) {
        const auto trovato = indiceConti.constFind(conto);
        // Nothing to compare with.
        if (trovato == indiceConti.cend())
            continue;
        const TipoRiga &rigaConto = *trovato.value();
        int differenze = 0;
        if (multiDivisa
            && diversi(somma.first, rigaConto.CampoDatiGetRef(CampiConti::BalanceCurrency)))
            ++differenze;
        if (diversi(somma.second, rigaConto.CampoDatiGetRef(CampiConti::Balance)))
            ++differenze;
        if (differenze == 0)
            continue;
        applicazione->datiBaseConta.codiciIvaModificati = true;
        MsgMgr *messaggi = ToolMgr::GetMsgMgr();
        if (!messaggi)
            continue;
        int idTabella = 0;
        int riga = -1;
        KDTabDati *tabella = nullptr;
        if (applicazione->TrovaConto(conto, idTabella, riga) && riga >= 0)
            tabella = applicazione->GetTabellaConti(idTabella);
        for (int k = 0; k < differenze; ++k)
            messaggi->AggiungiMsgRigaTipo2(
                ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).Arg(shortcutText(1)),
                conto,
                tabella,
                tabella ? riga : -1);
    }
}
