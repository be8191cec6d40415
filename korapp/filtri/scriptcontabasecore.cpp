/*
 * Answers the accounting queries of scripts with plain maps, strings, row lists and tables. The
 * queries first ask Aperta() for a live application, so a closed or freed document gives an empty
 * answer instead of a crash. Balances, cards and interest share one path: GetJournal picks the
 * journal, Parametri turns the request into calculation parameters, FiltraRighe collects the row
 * positions and thins them with the script's filter, and AccountingCalc computes over what is
 * left. A journal fixed with SetJournal is shared state that changes the answers of the queries
 * going through GetJournal. Reports, periods and exchange rates go straight to the accounting
 * objects.
 */
#include "korapp/filtri/scriptcontabasecore.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/intestazioneparsec.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitorigiornale.h"
#include "korapp/contbase/filedocumento.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/riassuntoiva.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Ties a field number of a ContCampo result to the key a script reads. The key is a bare pointer,
// so it must be a string literal or something else that outlives the table.
struct ChiaveCampo
{
    int campo;
    const char *chiave;
};

// The order of the keys in the balance object.
constexpr ChiaveCampo kChiaviSaldo[] = {
    {AccountingCalc::BalOpening, "opening"},
    {AccountingCalc::BalDebit, "debit"},
    {AccountingCalc::BalCredit, "credit"},
    {AccountingCalc::BalBalance, "balance"},
    {AccountingCalc::BalTotal, "total"},
    {AccountingCalc::BalAmount, "amount"},
    {AccountingCalc::BalOpeningCurrency, "openingCurrency"},
    {AccountingCalc::BalDebitCurrency, "debitCurrency"},
    {AccountingCalc::BalCreditCurrency, "creditCurrency"},
    {AccountingCalc::BalBalanceCurrency, "balanceCurrency"},
    {AccountingCalc::BalTotalCurrency, "totalCurrency"},
    {AccountingCalc::BalAmountCurrency, "amountCurrency"},
    {AccountingCalc::BalRowCount, "rowCount"},
    {AccountingCalc::BalBClass, "bClass"},
};

// The VAT balance has its own field numbers, so it needs its own table even where the key is the
// same: rowCount comes from VatRowCount here and from BalRowCount in the account balance.
constexpr ChiaveCampo kChiaviSaldoIva[] = {
    {AccountingCalc::VatTaxable, "vatTaxable"},
    {AccountingCalc::VatAmount, "vatAmount"},
    {AccountingCalc::VatNotDeductible, "vatNotDeductible"},
    {AccountingCalc::VatPosted, "vatPosted"},
    {AccountingCalc::VatRowCount, "rowCount"},
};

// Rate of one unit of a currency: enough decimals for any stored rate.
constexpr int kDecimaliCambio = 12;

// Walks the half-open range from inizio up to but not including fine. A field is inserted even
// when its value is empty, so a script finds each key of the table whatever the balance holds.
void Copia(const ContCampo &campi,
           const ChiaveCampo *inizio,
           const ChiaveCampo *fine,
           QVariantMap &mappa)
{
    for (const ChiaveCampo *chiave = inizio; chiave != fine; ++chiave)
        mappa.insert(QString::fromLatin1(chiave->chiave), campi.GetValore(chiave->campo));
}

// Unlike the keys set by Copia, projectionStart is left out when the calculation gave no start, so
// a script can test for the key itself.
void InizioProiezione(const ContCampo &campi, int campo, QVariantMap &mappa)
{
    const QString inizio = campi.GetValore(campo);
    if (!inizio.isEmpty())
        mappa.insert(QStringLiteral("projectionStart"), CStringNumero::ConvSNumToDateXml(inizio));
}

// The open document read from that file, also one read from the temporary
// folder (which keeps no file name), with one more use; null for none.
KorCartella *TrovaAperta(KorCartMgr &mgr, const QString &percorso)
{
    // The file must exist: canonicalFilePath gives an empty text for a missing one, and that would
    // equal the empty text of an open document without a file. AnnoPrecedente makes sure of it
    // through IsDocumentoPerContenuto before calling.
    const QString cercato = QFileInfo(percorso).canonicalFilePath();
    // Held over both the scan and the AddRef, so the document found already has its extra use when
    // the lock is given up.
    QMutexLocker lock(&mgr.GetMutex());
    for (int i = 0; i < mgr.GetNumeroCartelle(); ++i) {
        KorCartella *cartella = mgr.GetCartella(i);
        if (cartella && !cartella->IsChiusa()
            && QFileInfo(NomeFileDocumento(*cartella)).canonicalFilePath() == cercato) {
            cartella->AddRef();
            return cartella;
        }
    }
    return nullptr;
}

} // namespace

ScriptContaBaseCore::ScriptContaBaseCore(ContBase *applicazione)
    : m_applicazione(applicazione)
{}

// Two different ends are covered: the QPointer turns null when the application object is
// destroyed, and IsChiusa catches an application that still exists while its document is closed.
// Ask again in each call instead of keeping the result.
ContBase *ScriptContaBaseCore::Aperta() const
{
    ContBase *applicazione = m_applicazione.data();
    const KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    return cartella && !cartella->IsChiusa() ? applicazione : nullptr;
}

KorCartella *ScriptContaBaseCore::GetCartella() const
{
    ContBase *applicazione = Aperta();
    return applicazione ? applicazione->GetCartella() : nullptr;
}

// A fixed journal is returned before the document is looked at, even if that document is closed by
// now, which is why the callers test Aperta() themselves. Without one, the same parameters are
// used for each caller, so balances, cards and VAT queries work on the same kind of rows. The
// result can be null.
QSharedPointer<JournalTransactions> ScriptContaBaseCore::GetJournal() const
{
    if (m_journal)
        return m_journal;
    ContBase *conta = Aperta();
    if (!conta)
        return {};
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addBudget = true;
    param.addAccountInfo = true;
    param.addVatInfo = true;
    param.maxNrAnniPrecedenti = 0;
    return conta->GetJournal(param, false);
}

// The kind is passed on unchanged as the origin type, so the Kind constants must keep the values
// AccountingCalc expects. The projection start counts for KindProjection only; with another kind
// the text in the request is ignored.
AccountingCalcParam ScriptContaBaseCore::Parametri(const Richiesta &richiesta) const
{
    AccountingCalcParam param;
    param.filter = richiesta.selezione;
    param.originType = richiesta.kind;
    param.setPeriod(richiesta.inizio, richiesta.fine);
    if (richiesta.kind == KindProjection)
        param.projectionStart = richiesta.inizioProiezione;
    return param;
}

// False means there is no journal; a selection that matches nothing is still true, with posizioni
// empty. Callers hand the same param on to the calculation, so selection and result rest on one
// set of parameters.
bool ScriptContaBaseCore::FiltraRighe(bool iva,
                                      const AccountingCalc &calc,
                                      AccountingCalcParam &param,
                                      const CreaFiltro &filtro,
                                      QVector<int> &posizioni)
{
    const QSharedPointer<JournalTransactions> &journal = calc.GetJournal();
    if (!journal)
        return false;
    if (iva)
        calc.selectVatRows(param, posizioni);
    else
        calc.selectRows(param, posizioni);
    // The filter is made once per call, for the very journal the positions refer to. Both a
    // missing maker and a maker that returns an empty function mean that no row is dropped.
    const FiltroRighe tieni = filtro ? filtro(journal) : FiltroRighe();
    if (!tieni)
        return true;
    // Keeps the selection order: positions 2, 5, 9 with a filter refusing 5 become 2, 9. The
    // numbers stay positions in the journal and are not renumbered.
    QVector<int> tenute;
    for (int n : qAsConst(posizioni)) {
        if (tieni(n))
            tenute.append(n);
    }
    posizioni = tenute;
    return true;
}

// An empty map means no open document or no journal. A selection without rows still goes through
// balance() and gets its keys, so a script can tell the two apart.
QVariantMap ScriptContaBaseCore::Saldo(const Richiesta &richiesta, const CreaFiltro &filtro) const
{
    QVariantMap saldo;
    if (!Aperta())
        return saldo;
    // The journal may be null here; FiltraRighe makes the test before anything is computed.
    const AccountingCalc calc(GetJournal());
    AccountingCalcParam param = Parametri(richiesta);
    param.bClass = 0;
    QVector<int> posizioni;
    if (!FiltraRighe(false, calc, param, filtro, posizioni))
        return saldo;
    const ContCampo campi = calc.balance(param, posizioni);
    Copia(campi, std::begin(kChiaviSaldo), std::end(kChiaviSaldo), saldo);
    InizioProiezione(campi, AccountingCalc::BalProjectionStart, saldo);
    return saldo;
}

// The journal is handed out with the rows so that the caller has the one they were computed from.
// On a closed document both outputs stay untouched; without a journal, journal becomes null and
// righe stays untouched.
bool ScriptContaBaseCore::Scheda(bool iva,
                                 const Richiesta &richiesta,
                                 const CreaFiltro &filtro,
                                 QSharedPointer<JournalTransactions> &journal,
                                 RigaList &righe) const
{
    if (!Aperta())
        return false;
    journal = GetJournal();
    const AccountingCalc calc(journal);
    AccountingCalcParam param = Parametri(richiesta);
    param.addOpening = !iva;
    param.addTotals = !iva;
    QVector<int> posizioni;
    if (!FiltraRighe(iva, calc, param, filtro, posizioni))
        return false;
    righe = calc.accountCard(param, posizioni);
    return true;
}

QString ScriptContaBaseCore::Interesse(const Richiesta &richiesta,
                                       const QString &tasso,
                                       const CreaFiltro &filtro) const
{
    if (!Aperta())
        return QString();
    const AccountingCalc calc(GetJournal());
    AccountingCalcParam param = Parametri(richiesta);
    QVector<int> posizioni;
    if (!FiltraRighe(false, calc, param, filtro, posizioni))
        return QString();
    return calc.interest(param, posizioni, tasso);
}

// No rows are selected here, so the null test that FiltraRighe does for the other calculations has
// to be made directly.
QString ScriptContaBaseCore::DifferenzaCambio(const QString &conto,
                                              const QString &data,
                                              const QString &cambio) const
{
    if (!Aperta())
        return QString();
    const QSharedPointer<JournalTransactions> journal = GetJournal();
    if (!journal)
        return QString();
    return AccountingCalc(journal).budgetExchangeDifference(conto, data, cambio);
}

// False covers accounting without double entry, a document without multiple currencies and a
// currency with no matching row. A row that is found but cannot be converted gives true with an
// empty valore, so callers must handle that third outcome.
bool ScriptContaBaseCore::Cambio(const QString &divisa, const QString &data, QString &valore) const
{
    ContBase *conta = Aperta();
    ContDoppia *doppia = conta ? conta->GetContDoppia() : nullptr;
    if (!doppia || !doppia->datiBaseConta.conMultiDivisa)
        return false;
    TipoRiga riga;
    // An empty date reads the current rate; a date goes to the historic rates.
    const bool trovata = data.isEmpty() ? doppia->CambioTrovaRiga(divisa, riga)
                                        : doppia->CambioStoricoTrovaRiga(divisa, data, riga);
    if (!trovata)
        return false;
    const int modo = doppia->GetCartella()->GetParametri().arrotonda.GetMode();
    valore.clear();
    // Converting the amount 1 gives the value of one unit, however the row states its rate. The
    // twelve decimals matter: rounded to two, a value of 0.012345 would shrink to 0.01. Only the
    // rounding mode is taken from the document.
    if (!StoricoCambi::Cambio_ConvertiInDivisaBase(
            CArrotonda(kDecimaliCambio, modo), riga, QStringLiteral("1"), valore))
        valore.clear();
    return true;
}

QString ScriptContaBaseCore::InizioPeriodo(const QString &codice) const
{
    const ContBase *conta = Aperta();
    return conta ? CDate::ToIsoDate(conta->GetInizioPeriodo(codice)) : QString();
}

QString ScriptContaBaseCore::FinePeriodo(const QString &codice) const
{
    const ContBase *conta = Aperta();
    return conta ? CDate::ToIsoDate(conta->GetFinePeriodo(codice)) : QString();
}

QString ScriptContaBaseCore::DescrizioneConto(const QString &conto, const QString &colonna) const
{
    ContBase *conta = Aperta();
    return conta ? AccountingCalc::accountDescription(conta, conto, colonna) : QString();
}

KDTabDati *ScriptContaBaseCore::ReportConti(const QString &inizio, const QString &fine) const
{
    ContBase *conta = Aperta();
    if (!conta || !conta->GetContDoppia())
        return nullptr;
    ProspettoParam param;
    // One date is enough to set the period, the other then passing as an empty text. With both
    // empty the period stays as ProspettoParam made it.
    if (!inizio.isEmpty() || !fine.isEmpty())
        param.paramContiPeriodo.periodo.ImpostaPeriodo(inizio, fine);
    AccountingReportDoppia report(conta, param);
    if (!report.Calcola())
        return nullptr;
    return report.GetCalcolo().CreaTabellaRisultato();
}

// The links are resolved first and the resolved path is the one tested and read, so the answer is
// about the target and not the link. A missing file or a dangling link gives an empty canonical
// path and ends here. The file name plays no part: only the first kLunghezza bytes decide, and a
// shorter file simply hands fewer bytes to the header parser.
bool ScriptContaBaseCore::IsDocumentoPerContenuto(const QString &percorso)
{
    const QFileInfo info(percorso);
    const QString destinazione = info.canonicalFilePath();
    if (destinazione.isEmpty())
        return false;
    const QFileInfo vero(destinazione);
    if (!vero.isFile())
        return false;
    QFile file(destinazione);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    IntestazioneParsec intestazione;
    return intestazione.FromByteArray(file.read(IntestazioneParsec::kLunghezza));
}

// The first candidate that exists wins, so the order of the list matters. Existence is enough
// here, even for a folder; AnnoPrecedente checks the content afterwards. The caller must pass a
// non-null conta.
QString ScriptContaBaseCore::PercorsoAnnoPrecedente(ContBase *conta)
{
    const KorCartella *cartella = conta->GetCartella();
    const QString nome = conta->datiBaseConta.nomeFileAnnoPrecedente;
    if (!cartella || nome.isEmpty())
        return QString();
    // The places the accounting looks in, in its order.
    QStringList percorsi = {cartella->GetPercorsoAssoluto(nome),
                            cartella->AggiungiPathCartella(nome)};
    // A document without a file name but with an origin is looked up beside that origin: origin
    // /a/2024.x and stored name 2023.x give /a/2023.x. An absolute stored name comes back
    // unchanged.
    if (cartella->GetNomeFile().isEmpty() && !cartella->GetNomeFileOrigine().isEmpty())
        percorsi.append(
            QFileInfo(cartella->GetNomeFileOrigine()).absoluteDir().absoluteFilePath(nome));
    for (const QString &percorso : qAsConst(percorsi)) {
        if (QFileInfo::exists(percorso))
            return QFileInfo(percorso).absoluteFilePath();
    }
    return QString();
}

// Steps back one year per turn while holding one use on the current document. With anni 2 it takes
// a use on the start, finds the year before, releases the start, finds the next one and releases
// the middle one, so only the returned document keeps its use. A year that cannot be found ends
// the loop with null, after the release.
KorCartella *ScriptContaBaseCore::AnnoPrecedente(int anni) const
{
    KorCartella *cartella = GetCartella();
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!cartella || anni < 1)
        return nullptr;
    cartella->AddRef();
    for (int anno = 0; anno < anni && cartella; ++anno) {
        auto *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
        // Kept until the end of the turn because conta belongs to this document and is still
        // needed to find the next one. Releasing it earlier could free conta while it is in use.
        KorCartella *corrente = cartella;
        const QString percorso = conta ? PercorsoAnnoPrecedente(conta) : QString();
        cartella = nullptr;
        // A script, a package or a link to one is never opened as the previous year.
        if (!percorso.isEmpty() && IsDocumentoPerContenuto(percorso) && mgr) {
            // Documents already open come first: by path, then by resolved path, then by file name
            // alone. Only when these miss is the accounting asked for its previous year. Each way
            // must return the document with one use, since the next turn or the caller gives back
            // exactly one.
            cartella = mgr->TrovaCartella(percorso);
            if (!cartella)
                cartella = TrovaAperta(*mgr, percorso);
            if (!cartella)
                cartella = mgr->TrovaCartella(QFileInfo(percorso).fileName(), true);
            if (!cartella)
                cartella = conta->GetCartellaAnnoPrecedente(false, false);
        }
        if (mgr)
            mgr->RilasciaCartella(corrente, false);
        else
            corrente->Release();
    }
    return cartella;
}

namespace {

// The origin must match exactly, while the account type is a bit mask: tipoConto 3 keeps rows of
// type 1, 2 or 3 and drops type 4. Zero switches a test off. Rows are appended in journal order
// and righe is not cleared first.
void FiltraJournal(const RigaList &tutte, int origine, int tipoConto, RigaList &righe)
{
    for (int i = 0; i < tutte.Count(); ++i) {
        const TipoRiga &riga = tutte.At(i);
        if (origine != 0 && riga.CampoDatiGetInt(JournalTransactions::J_ORIGIN_TYPE) != origine)
            continue;
        if (tipoConto != 0
            && (riga.CampoDatiGetInt(JournalTransactions::J_ACCOUNT_TYPE) & tipoConto) == 0)
            continue;
        righe.AppendRiga(riga, false);
    }
}

} // namespace

bool ScriptContaBaseCore::Journal(int origine,
                                  int tipoConto,
                                  QSharedPointer<JournalTransactions> &journal,
                                  RigaList &righe) const
{
    if (!Aperta())
        return false;
    journal = GetJournal();
    if (!journal)
        return false;
    FiltraJournal(journal->GetRighe(), origine, tipoConto, righe);
    return true;
}

// Builds its own journal from the customer and supplier settings, so one fixed with SetJournal has
// no effect here.
bool ScriptContaBaseCore::JournalClientiFornitori(int origine,
                                                  int tipoConto,
                                                  QSharedPointer<JournalTransactions> &journal,
                                                  RigaList &righe) const
{
    ContBase *conta = Aperta();
    if (!conta)
        return false;
    // Must come before the load: the loader receives nothing but conta, so the flags can reach it
    // only through these settings.
    conta->datiBaseConta.parametriClienti.journalParam.addVatInfo = true;
    conta->datiBaseConta.parametriFornitori.journalParam.addVatInfo = true;
    ClientiFornitoriGiornale giornale(conta);
    if (!giornale.CaricaGiornaleClientiFornitori())
        return false;
    journal = giornale.GetJournal();
    // A journal that is not complete is refused as a whole, so a script does not take part of the
    // rows for all of them.
    if (!journal || !journal->IsCompleto())
        return false;
    FiltraJournal(journal->GetRighe(), origine, tipoConto, righe);
    return true;
}

// The empty map stands for each failure alike: closed document, no VAT, no VAT code table,
// unreadable code or failed calculation.
QVariantMap ScriptContaBaseCore::ImportiIva(const QString &codice,
                                            const QString &importo,
                                            const QString &percNonDeducibile) const
{
    QVariantMap importi;
    ContBase *conta = Aperta();
    if (!conta || !conta->datiBaseConta.conIva
        || !conta->GetCartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA))
        return importi;
    TipoCalcIva calcolo(conta);
    const CArrotonda arrotonda = conta->GetCartella()->GetParametri().arrotonda;
    const CDecimal valore(importo);
    // Zero is passed as an empty text, for the amount and the percentage alike. The amount follows
    // the document's rounding; the percentage has two decimals in the same mode, so 33.333 becomes
    // 33.33.
    const QString importoArrotondato = valore.IsZero() ? QString() : valore.GetAsQString(arrotonda);
    const CDecimal perc(percNonDeducibile);
    const QString percArrotondata =
        perc.IsZero() ? QString() : perc.GetAsQString(CArrotonda(2, arrotonda.GetMode()));
    if (!calcolo.LeggiCodiceIvaDaTesto(codice))
        return importi;
    // Set after the code has been read, so that the caller's percentage stands over whatever the
    // reading left in this field. An empty one replaces it too.
    calcolo.csPercNonDed = percArrotondata;
    if (!calcolo.Calcola(importoArrotondato))
        return importi;
    // The sign of the taxable amount depends on the code alone: -100.00 becomes 100.00, and turns
    // back into -100.00 only when codIvaInverti is set. An empty amount stays empty instead of
    // becoming a lone minus. The other amounts keep the sign they were calculated with.
    QString imponibile = calcolo.csImponibile;
    if (imponibile.startsWith(QLatin1Char('-')))
        imponibile.remove(0, 1);
    if (calcolo.codIvaInverti && !imponibile.isEmpty())
        imponibile.prepend(QLatin1Char('-'));
    importi.insert(QStringLiteral("vatAmount"), calcolo.csImportoIva);
    importi.insert(QStringLiteral("vatTaxable"), imponibile);
    importi.insert(QStringLiteral("vatRate"), calcolo.csPercIva);
    importi.insert(QStringLiteral("vatNotDeductible"), calcolo.csImportoNonDed);
    importi.insert(QStringLiteral("vatPosted"), calcolo.csImportoIvaContab);
    importi.insert(QStringLiteral("vatAccount"), calcolo.csContoIva);
    return importi;
}

// Follows the path of Saldo over the VAT rows, with selezione read as a list of VAT codes.
QVariantMap ScriptContaBaseCore::SaldoIva(const Richiesta &richiesta,
                                          const CreaFiltro &filtro) const
{
    QVariantMap saldo;
    if (!Aperta())
        return saldo;
    const AccountingCalc calc(GetJournal());
    AccountingCalcParam param = Parametri(richiesta);
    QVector<int> posizioni;
    if (!FiltraRighe(true, calc, param, filtro, posizioni))
        return saldo;
    const ContCampo campi = calc.vatBalance(param, posizioni);
    Copia(campi, std::begin(kChiaviSaldoIva), std::end(kChiaviSaldoIva), saldo);
    InizioProiezione(campi, AccountingCalc::VatProjectionStart, saldo);
    return saldo;
}

QString ScriptContaBaseCore::DescrizioneIva(const QString &codice, const QString &colonna) const
{
    ContBase *conta = Aperta();
    return conta ? AccountingCalc::vatDescription(conta, codice, colonna) : QString();
}

// Unlike ReportConti it does not ask for double entry; whether the summary can run is left to
// Calcola().
KDTabDati *ScriptContaBaseCore::ReportIva(const QString &inizio, const QString &fine) const
{
    ContBase *conta = Aperta();
    if (!conta)
        return nullptr;
    RiassuntoIva_Parametri param;
    if (!inizio.isEmpty() || !fine.isEmpty())
        param.periodo.ImpostaPeriodo(inizio, fine);
    RiassuntoIva riassunto(conta, param);
    if (!riassunto.Calcola())
        return nullptr;
    return riassunto.GetTabella();
}
