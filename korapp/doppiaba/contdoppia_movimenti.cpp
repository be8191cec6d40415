#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/posizionecella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/messaggirimandati.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/lavoroparallelo.h"
#include "system/sommaimporti.h"
#include "system/stradeprecedenti.h"
#include "system/tipocampoconparti.h"

#include <QHash>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

// Transactions and budget.
constexpr int kMovFormula = 1066;
constexpr int kMovFormulaDivisa = 1067;
constexpr int kMovImportoDare = 1353;
constexpr int kMovImportoAvere = 1354;
// The columns of the cost centres' descriptions lie between these.
constexpr int kPrimaDescrizioneCc =
    std::min({CampiMov::CcDes[0], CampiMov::CcDes[1], CampiMov::CcDes[2]});
constexpr int kUltimaDescrizioneCc =
    std::max({CampiMov::CcDes[0], CampiMov::CcDes[1], CampiMov::CcDes[2]});
// What the credit account posts, as the recalculation wrote it: base and
// account currency.
constexpr int kMovRegistratoAvere = 1402;
constexpr int kMovRegistratoAvereDivisa = 1403;
constexpr int kBudgetCambioTabella = 1014;

// Items.
constexpr int kItemQuantita = 1018;
constexpr int kItemPrezzo = 1019;

constexpr int kMsgErrore = 3;

// Transactions per thread at least, where a full recalculation checks them
// side by side.
constexpr int kRigheBloccoRicalcolo = 512;
// About what checking and completing a transaction allocates.
constexpr size_t kByteRicalcoloRiga = 4096;
// Rows ahead of the one being given whose record the giving thread asks for.
constexpr int kRigheAvanti = 8;
// Threads at most that check the rows where the machine decides: giving a
// row takes about a tenth of checking it, so beyond about eight the threads
// mostly wait for the giving one, while each still costs its heap, its
// readings and rows shared with more processors.
constexpr int kThreadRicalcoloUtili = 8;
constexpr int kMsgAvviso = 2;

bool RigaIntera(int campo)
{
    return campo == PosizioneCella::CAMPO_RIGA || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
}

CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// The transaction record of the currency completion, one per thread: only
// LeggiMovimentoPerDivisa writes it (the date, the amount in currency, the
// rows and currencies of both accounts), so once initialised only those need
// emptying again.
struct MovimentoComune
{
    TipoMovDoppia mov;
    bool iniziale = false;
};

MovimentoComune &MovimentoPerDivisa()
{
    thread_local MovimentoComune comune;
    return comune;
}

// True when the amount text is already what rounding it to that many
// decimals (1..33, else whole units) prints: "-?digits[.digits]" with exactly
// those decimals, no leading zero, not zero, and not so small that the
// number would print with an exponent.
bool ImportoGiaArrotondato(const QString &testo, int decimali)
{
    if (decimali < 1 || decimali > 33)
        decimali = 0;
    const QChar *c = testo.constData();
    const int n = testo.size();
    const int inizio = n > 0 && c[0] == QLatin1Char('-') ? 1 : 0;
    const int punto = decimali > 0 ? n - decimali - 1 : n;
    if (punto <= inizio || n - inizio > 34 + (decimali > 0 ? 1 : 0))
        return false;
    if (decimali > 0 && c[punto] != QLatin1Char('.'))
        return false;
    bool nonZero = false;
    for (int i = inizio; i < n; ++i) {
        if (i == punto)
            continue;
        const ushort u = c[i].unicode();
        if (u < '0' || u > '9')
            return false;
        nonZero |= u != '0';
    }
    if (!nonZero)
        return false;
    // A leading zero only before the point, and then at most 6 decimals.
    if (c[inizio] == QLatin1Char('0'))
        return punto == inizio + 1 && decimali <= 6;
    return true;
}

// The text "1", which the rate of an amount in the basic currency most
// often is: its integer needs no reading.
bool TestoUno(const QString &testo)
{
    return testo.size() == 1 && testo.at(0) == QLatin1Char('1');
}

// Equal texts need no parsing; "1.5" and "1.50" are equal numbers.
bool NumeriDiversi(const QString &a, const QString &b)
{
    return !CStringTesto::Uguali(a, b) && !(Decimale(a) == Decimale(b));
}

// A message id of the text class.
template<typename Testo>
struct Msg
{
    int id;
};

// Appends one message per set flag to the row's list, after the base ones.
class MessaggiMovimento
{
public:
    MessaggiMovimento(KorCartella *cartella, KDTabDati *tabella, int riga)
        : m_msg(ToolMgr::GetMsgMgr())
        , m_rimandati(MessaggiRimandati::Attivi())
        , m_cartella(cartella)
        , m_tabella(tabella)
        , m_riga(riga)
    {}
    // The message text is loaded only for a flag that is set; most rows set
    // none, so the test stays at the call.
    template<typename Testo>
    void
    Aggiungi(bool segnato, Msg<Testo> id, int tipo, int colonna, const QString &valore = QString())
    {
        if (segnato)
            AggiungiSegnato(id, tipo, colonna, valore);
    }

private:
    template<typename Testo>
    Q_NEVER_INLINE void AggiungiSegnato(Msg<Testo> id, int tipo, int colonna, const QString &valore)
    {
        if (m_msg == nullptr)
            return;
        if (m_rimandati != nullptr) {
            m_rimandati->Aggiungi([numero = id.id, valore, cartella = m_cartella, tabella = m_tabella,
                                   riga = m_riga, colonna, tipo](MsgMgr &msg) {
                msg.AggiungiMsgCella(Testo(numero), valore, cartella, tabella, riga, colonna, tipo);
            });
            return;
        }
        const Testo testo(id.id);
        m_msg->AggiungiMsgCella(testo, valore, m_cartella, m_tabella, m_riga, colonna, tipo);
    }

    MsgMgr *m_msg;
    MessaggiRimandati *m_rimandati;
    KorCartella *m_cartella;
    KDTabDati *m_tabella;
    int m_riga;
};

// What the check of a transaction reads for the text of an account cell:
// the forms of its code, the account row and its class, Disable and
// currency, and (once asked) its missing segments.
struct LetturaConto
{
    QString codiceCompleto;
    QString codiceSenzaParentesi;
    QString codice;
    bool nonTrovato = false;
    int riga = -1;
    int classe = 0;
    bool senzaTipo = false;
    bool disabilitato = false;
    QString divisa;
    bool segmentiLetti = false;
    bool erroreSegmenti = false;
    QStringList segmentiErrati;
};

LetturaConto LeggiTestoConto(ContBase &app, const KDTabDati *conti, const QString &testo)
{
    LetturaConto letto;
    const TipoCampoConParti parti = app.GetTipoCampoConParti();
    letto.codiceCompleto = GetCodiceValido(testo);
    letto.codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(testo), 0);
    letto.codice = parti.GetPartByIndex(letto.codiceCompleto, 0);
    if (letto.codice.isEmpty())
        return letto;
    int trovata = -1;
    if (!app.TrovaRigaConto(letto.codice, trovata) || trovata < 0) {
        letto.nonTrovato = true;
        return letto;
    }
    letto.riga = trovata;
    const TipoRiga &conto = conti->GetRighe().At(trovata);
    const QString &classe = conto.CampoDatiGetRef(CampiConti::BClass);
    letto.classe = CStringNumero::ConvToi(classe);
    letto.senzaTipo = classe.isEmpty();
    letto.disabilitato = conto.CampoDatiGetRef(CampiConti::Disable) == QLatin1String("2");
    // A text of its own: the readings of threads checking side by side share
    // no text, whose count every copy changes. The thread's readings of one
    // currency share one, which the sides' copies then find already there.
    const QString &divisa = conto.CampoDatiGetRef(CampiConti::Currency);
    if (!divisa.isEmpty()) {
        thread_local QString ultimaDivisa;
        if (StradePrecedenti::attive || !CStringTesto::Uguali(ultimaDivisa, divisa))
            ultimaDivisa = QString(divisa.constData(), divisa.size());
        letto.divisa = ultimaDivisa;
    }
    return letto;
}

// The readings of account cells while a full recalculation visits the
// transaction rows, one per text: the accounts table then keeps its rows,
// codes, classes, Disable and currencies. Emptied at the first row of each
// pass and for another application or accounts table.
class LettureConti
{
public:
    static LettureConti &DelThread()
    {
        thread_local LettureConti letture;
        return letture;
    }

    // Null outside such a visit.
    QHash<QString, LetturaConto> *Attive() { return m_attive ? &m_letture : nullptr; }

    // The reading last handed out for the very characters of testo (a copy
    // of the same text), else null: the currency completion and the check
    // of a row read the same two account cells one after the other, and the
    // reader hands out one text for the rows' repeated account codes. Found
    // by where the characters lie, without hashing them.
    LetturaConto *Recente(const QString &testo) const
    {
        const Recente_ &r = m_recenti[Posto(testo)];
        if (r.letto != nullptr && CStringTesto::StessiCaratteri(r.testo, testo))
            return r.letto;
        return nullptr;
    }
    // Kept until an insertion, which may move the readings, or the emptying.
    void Ricorda(const QString &testo, LetturaConto *letto, bool inserita)
    {
        if (inserita)
            DimenticaRecenti();
        Recente_ &r = m_recenti[Posto(testo)];
        CStringTesto::Copia(r.testo, testo);
        r.letto = letto;
    }

    // A visit of a whole pass, from nothing read, or from what the last visit
    // read when it was of the same pass (a number other than 0); false,
    // changing nothing, within a visit.
    bool Inizia(const ContBase *app, const KDTabDati *conti, quint64 passata)
    {
        if (m_attive)
            return false;
        if (passata == 0 || passata != m_passata || app != m_app || conti != m_conti)
            m_letture.clear();
        DimenticaRecenti();
        m_passata = passata;
        m_app = app;
        m_conti = conti;
        m_attive = true;
        return true;
    }
    void Termina() { m_attive = false; }

    class Visita
    {
    public:
        Visita(bool attiva, const ContBase *app, const KDTabDati *conti, int riga)
            : m_letture(DelThread())
            , m_prima(m_letture.m_attive)
        {
            if (!attiva || m_prima)
                return;
            if (riga == 0 || app != m_letture.m_app || conti != m_letture.m_conti) {
                m_letture.m_letture.clear();
                m_letture.m_passata = 0;
                m_letture.DimenticaRecenti();
                m_letture.m_app = app;
                m_letture.m_conti = conti;
            }
            m_letture.m_attive = true;
        }
        ~Visita() { m_letture.m_attive = m_prima; }
        Visita(const Visita &) = delete;
        Visita &operator=(const Visita &) = delete;

    private:
        LettureConti &m_letture;
        bool m_prima;
    };

private:
    void DimenticaRecenti()
    {
        for (Recente_ &r : m_recenti)
            r.letto = nullptr;
    }

    // The text is held so that its characters stay those of the reading.
    struct Recente_
    {
        QString testo;
        LetturaConto *letto = nullptr;
    };
    // A power of two.
    static constexpr int kRecenti = 64;
    static int Posto(const QString &testo)
    {
        const quintptr p = reinterpret_cast<quintptr>(testo.constData());
        return int(((p >> 3) ^ (p >> 9)) & (kRecenti - 1));
    }

    bool m_attive = false;
    quint64 m_passata = 0;
    const ContBase *m_app = nullptr;
    const KDTabDati *m_conti = nullptr;
    QHash<QString, LetturaConto> m_letture;
    Recente_ m_recenti[kRecenti];
};

// The reading of the text, from the visit's readings while there is one,
// else made in propria; with its segments when asked. Valid until the next
// call.
const LetturaConto &LetturaDi(ContBase &app,
                              const KDTabDati *conti,
                              const QString &testo,
                              bool segmenti,
                              std::optional<LetturaConto> &propria)
{
    LetturaConto *letto = nullptr;
    LettureConti &delThread = LettureConti::DelThread();
    if (QHash<QString, LetturaConto> *letture = delThread.Attive()) {
        letto = delThread.Recente(testo);
        if (letto == nullptr) {
            auto trovata = letture->find(testo);
            const bool inserita = trovata == letture->end();
            if (inserita)
                trovata = letture->insert(testo, LeggiTestoConto(app, conti, testo));
            letto = &trovata.value();
            delThread.Ricorda(testo, letto, inserita);
        }
    } else {
        letto = &propria.emplace(LeggiTestoConto(app, conti, testo));
    }
    if (segmenti && !letto->segmentiLetti) {
        letto->erroreSegmenti =
            app.GetSegmentiMancanti(letto->codiceCompleto, letto->segmentiErrati);
        letto->segmentiLetti = true;
    }
    return *letto;
}

} // namespace

ContDoppia::LettureContiPerPassata::LettureContiPerPassata(const ContDoppia &app, quint64 passata)
{
    if (!StradePrecedenti::attive)
        m_iniziata = LettureConti::DelThread().Inizia(&app, app.tabConti, passata);
}

quint64 ContDoppia::LettureContiPerPassata::NuovaPassata()
{
    static std::atomic<quint64> ultima{0};
    return ++ultima;
}

ContDoppia::LettureContiPerPassata::~LettureContiPerPassata()
{
    if (m_iniziata)
        LettureConti::DelThread().Termina();
}

void ContDoppia::LeggiLatoMovimento(const TipoRiga &riga,
                                    int campoConto,
                                    int campoImporto,
                                    bool ivaSulLato,
                                    TipoMovDoppia &mov,
                                    RiferimentoConto &lato,
                                    bool completo)
{
    const DatiBaseConta &d = datiBaseConta;
    // The texts are copied only where the record holds others: the thread's
    // record keeps those of its last row, most often the same.
    CStringTesto::Copia(lato.testo, riga.CampoDatiGetRef(campoConto));
    // A side without an account, as one of most rows is: what reading the
    // empty text gives (empty codes, no segments), without reading it.
    if (lato.testo.isEmpty() && !StradePrecedenti::attive) {
        CStringTesto::Copia(lato.codiceCompleto, lato.testo);
        lato.codiceSenzaParentesi.clear();
        lato.codice.clear();
        CStringTesto::Copia(lato.importo, riga.CampoDatiGetRef(campoImporto));
        if (completo)
            lato.erroreSegmenti = false;
        return;
    }
    std::optional<LetturaConto> propria;
    const LetturaConto &letto = LetturaDi(*this, tabConti, lato.testo, completo, propria);
    CStringTesto::Copia(lato.codiceCompleto, letto.codiceCompleto);
    CStringTesto::Copia(lato.codiceSenzaParentesi, letto.codiceSenzaParentesi);
    CStringTesto::Copia(lato.codice, letto.codice);
    CStringTesto::Copia(lato.importo, riga.CampoDatiGetRef(campoImporto));

    if (!lato.codice.isEmpty()) {
        if (letto.nonTrovato) {
            lato.nonTrovato = true;
        } else {
            lato.riga = letto.riga;
            lato.tipoTabella = ID_TAB_CONTI;
            lato.classe = letto.classe;
            lato.senzaTipo = letto.senzaTipo;
            lato.disabilitato = letto.disabilitato;
            if (d.conMultiDivisa) {
                CStringTesto::Copia(lato.testo5, letto.divisa);
                if (CStringTesto::Uguali(lato.testo5, d.divisaBase)) {
                    CStringTesto::Copia(lato.importoDivisa, lato.importo);
                    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
                    if (arrotonda.GetDecimals() != d.arrotondaDivisaBase.GetDecimals())
                        lato.importoDivisa = ImportoDivisaToString(Decimale(lato.importo));
                } else {
                    const bool divisaTrovata = !mov.divisa.isEmpty() && !mov.divisaNonTrovata;
                    if (!mov.importoDivisa.isEmpty() && divisaTrovata && lato.testo5 != mov.divisa)
                        lato.errore2 = true;
                    if (d.conIva && !mov.contoIva.importo.isEmpty() && ivaSulLato)
                        lato.avviso = true;
                    if (!lato.errore2 && !lato.avviso)
                        lato.importoDivisa = mov.importoDivisa;
                }
            }
        }
    }
    if (completo) {
        lato.erroreSegmenti = letto.erroreSegmenti;
        lato.segmentiErrati += letto.segmentiErrati;
    }
}

void ContDoppia::ControllaDivisaMovimento(const PosizioneCella &posizione,
                                          const TipoRiga &riga,
                                          TipoMovDoppia &mov,
                                          bool completo)
{
    const DatiBaseConta &d = datiBaseConta;
    const bool budget = posizione.idTabella == ID_TAB_BUDGET;
    CStringTesto::Copia(mov.cambio, riga.CampoDatiGetRef(CampiMovDoppia::ExchangeRate));
    CStringTesto::Copia(mov.moltiplicatore,
                        riga.CampoDatiGetRef(CampiMovDoppia::ExchangeMultiplier));
    CStringTesto::Copia(mov.importoDivisa, riga.CampoDatiGetRef(CampiMovDoppia::AmountCurrency));
    CStringTesto::Copia(mov.divisa, riga.CampoDatiGetRef(CampiMovDoppia::ExchangeCurrency));

    if (mov.divisa.isEmpty()) {
        if (!budget && (!mov.importoDivisa.isEmpty() || !mov.importo.isEmpty()))
            mov.divisaNonTrovata = true;
    } else if (!completo) {
        // Only whether the currency has a rate: the comparisons warn.
        if (!CStringTesto::Uguali(mov.divisa, d.divisaBase)) {
            std::optional<TipoRiga> appoggio;
            if (CambioStoricoRiga(mov.divisa, mov.data, appoggio) == nullptr)
                mov.divisaNonTrovata = true;
        }
    } else if (CStringTesto::Uguali(mov.divisa, d.divisaBase)) {
        // A rate whose integer part (its leading integer, which ends at the
        // point) is not 1 does not belong to amounts in the basic currency.
        ImportoBaseDaDivisa(mov.importoDivisa, mov.importoBaseCalcolato);
        const bool diversi = NumeriDiversi(mov.importoBaseCalcolato, mov.importo);
        if (!mov.importoDivisa.isEmpty() && diversi)
            mov.importiBaseDiversi = true;
        else if (!diversi && !mov.cambio.isEmpty() && !TestoUno(mov.cambio)
                 && CStringNumero::ConvToi(mov.cambio) != 1)
            mov.cambioConImportiBase = true;
    } else {
        std::optional<TipoRiga> appoggio;
        const TipoRiga *rigaCambio = CambioStoricoRiga(mov.divisa, mov.data, appoggio);
        if (rigaCambio == nullptr) {
            mov.divisaNonTrovata = true;
        } else {
            mov.cambioFisso = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_FISSO);
            mov.cambioTabella = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO);
            mov.moltiplicatoreTabella = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
            mov.cambioMinimo = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MIN);
            mov.cambioMassimo = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MAX);
            if (mov.moltiplicatore != mov.moltiplicatoreTabella)
                mov.moltiplicatoreDiverso = true;
            // The row's own rate and multiplier.
            CambioConverti(
                mov.cambio, mov.moltiplicatore, mov.importoDivisa, mov.importoBaseCalcolato);
            CambioConvertiInDivisa(
                mov.cambio, mov.moltiplicatore, mov.importo, mov.importoInDivisaCalcolato);
            if (NumeriDiversi(mov.importoBaseCalcolato, mov.importo)
                && NumeriDiversi(mov.importoInDivisaCalcolato, mov.importoDivisa)) {
                // Budget rows with formulas or without a rate are computed later.
                const bool budgetDaFormula =
                    budget
                    && (!riga.CampoDatiGetRef(kMovFormula).isEmpty()
                        || !riga.CampoDatiGetRef(kMovFormulaDivisa).isEmpty()
                        || riga.CampoDatiGetRef(kBudgetCambioTabella).isEmpty());
                if (!budgetDaFormula)
                    mov.cambioInesatto = true;
            }
            if (!mov.cambio.isEmpty() && !mov.cambioMinimo.isEmpty()
                && Decimale(mov.cambio) < Decimale(mov.cambioMinimo))
                mov.cambioSottoMinimo = true;
            if (!mov.cambio.isEmpty() && !mov.cambioMassimo.isEmpty()
                && Decimale(mov.cambioMassimo) < Decimale(mov.cambio))
                mov.cambioSopraMassimo = true;
            if (!mov.cambioFisso.isEmpty() && NumeriDiversi(mov.cambio, mov.cambioTabella)) {
                QString alCambioFisso;
                CambioConverti(*rigaCambio, mov.importoDivisa, alCambioFisso);
                if (NumeriDiversi(alCambioFisso, mov.importoBaseCalcolato))
                    mov.cambioNonFisso = true;
            }
        }
    }

    if (d.conIva && completo) {
        TipoCalcIva iva(this);
        if (iva.LeggiCodiceIva(riga) && iva.importoBaseIs == TipoCalcIva::IMPORTO_SENZA_IVA
            && !mov.divisa.isEmpty() && mov.divisa != d.divisaBase)
            mov.ivaImponibileNonInBase = true;
    }

    // A budget row with nothing to convert needs no currency.
    if (budget && mov.divisaNonTrovata && mov.divisa.isEmpty() && mov.importo.isEmpty()
        && mov.importoDivisa.isEmpty() && mov.cambio.isEmpty() && mov.moltiplicatore.isEmpty()
        && riga.CampoDatiGetRef(kMovFormula).isEmpty()
        && riga.CampoDatiGetRef(kMovFormulaDivisa).isEmpty())
        mov.divisaNonTrovata = false;
}

void ContDoppia::ControllaCentriCosto(TipoMovDoppia &mov)
{
    // Most rows name no cost centre found in the table.
    if (tabConti == nullptr || (mov.cc1.riga < 0 && mov.cc2.riga < 0 && mov.cc3.riga < 0))
        return;
    const DatiBaseConta &d = datiBaseConta;
    const int usaImporto[3] = {d.cc1RegIvaUsaImporto, d.cc2RegIvaUsaImporto, d.cc3RegIvaUsaImporto};
    RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
    const bool divisaTrovata = !mov.divisa.isEmpty() && !mov.divisaNonTrovata;
    for (int i = 0; i < 3; ++i) {
        RiferimentoConto &cc = *centri[i];
        if (cc.riga < 0)
            continue;
        if (usaImporto[i] == 1 && !mov.importoContoConIva.isEmpty())
            cc.importo = mov.importoContoConIva;
        else if (usaImporto[i] == 2 && !mov.importoContoSenzaIva.isEmpty())
            cc.importo = mov.importoContoSenzaIva;
        else
            cc.importo = mov.importo;
        if (!d.conMultiDivisa)
            continue;
        const QString divisaCc = tabConti->GetRighe().At(cc.riga).CampoDatiGetString(CampiConti::Currency);
        cc.testo5 = divisaCc;
        if (divisaCc == d.divisaBase) {
            cc.importoDivisa = cc.importo;
            const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
            if (arrotonda.GetDecimals() != d.arrotondaDivisaBase.GetDecimals())
                cc.importoDivisa = ImportoDivisaToString(Decimale(cc.importo));
        } else if (divisaCc == mov.divisa) {
            if (!mov.contoIva.importo.isEmpty() && usaImporto[i] != 0)
                cc.errore3 = true;
            else
                cc.importoDivisa = mov.importoDivisa;
        } else if (divisaTrovata) {
            cc.errore2 = true;
        }
    }
}

bool ContDoppia::ControllaMovimento(const PosizioneCella &posizione,
                                    const TipoRiga &riga,
                                    TipoMovDoppia &mov)
{
    return ControllaMovimento(posizione, riga, mov, true);
}

bool ContDoppia::ControllaRegistrazioniMovimento(const PosizioneCella &posizione,
                                                 const TipoRiga &riga,
                                                 TipoMovDoppia &mov)
{
    return ControllaMovimento(posizione, riga, mov, false);
}

bool ContDoppia::ControllaMovimento(const PosizioneCella &posizione,
                                    const TipoRiga &riga,
                                    TipoMovDoppia &mov,
                                    bool completo,
                                    bool differenza)
{
    const DatiBaseConta &d = datiBaseConta;
    // The amount, the currency texts and the sides' texts are written below,
    // unless on a text row.
    mov.InizializzaTranneLettura(posizione.riga);
    mov.LeggiRiga(riga, this);
    if (riga.tipoRiga == 2) {
        mov.AzzeraLettura();
        mov.AzzeraDivisa();
        return true;
    }

    // The VAT account in currency.
    if (d.conIva && d.conMultiDivisa && mov.contoIva.riga >= 0 && tabConti != nullptr) {
        const QString divisaIva =
            tabConti->GetRighe().At(mov.contoIva.riga).CampoDatiGetString(CampiConti::Currency);
        mov.contoIva.testo5 = divisaIva;
        if (divisaIva == d.divisaBase)
            mov.contoIva.importoDivisa = mov.contoIva.importo;
        else
            mov.erroreApplicazione1 = true;
    }

    CStringTesto::Copia(mov.importo, riga.CampoDatiGetRef(CampiMovDoppia::Amount));
    if (d.conMultiDivisa)
        ControllaDivisaMovimento(posizione, riga, mov, completo);
    else
        mov.AzzeraDivisa();

    // The VAT is posted on the credit side when its sign is negative.
    const bool ivaInAvere = mov.ivaSegnoNegativo;
    const bool ivaPresente = d.conIva && !mov.codiceIva.isEmpty() && !mov.contoIva.importo.isEmpty()
                             && !mov.ivaNonAvvisare;

    LeggiLatoMovimento(
        riga, CampiMovDoppia::AccountDebit, kMovImportoDare, !ivaInAvere, mov, mov.contoDare, completo);
    if (mov.contoDare.codice.isEmpty() && ivaPresente && !ivaInAvere)
        mov.ivaDareSenzaConto = true;
    LeggiLatoMovimento(
        riga, CampiMovDoppia::AccountCredit, kMovImportoAvere, ivaInAvere, mov, mov.contoAvere, completo);
    mov.contoAvere.negativo = true;
    // The VAT account takes the posted VAT without its sign, in the code's
    // direction: a reversal posts it the other way. The direction is read
    // only for a VAT account found in the table (posting it, its info), so
    // the amount's sign is not read for a row without one.
    if ((mov.contoIva.riga >= 0 || StradePrecedenti::attive)
        && CStringNumero::ImportoGetSign(mov.importo) < 0)
        mov.contoIva.negativo = !mov.contoIva.negativo;
    if (mov.contoAvere.codice.isEmpty() && ivaPresente && ivaInAvere)
        mov.ivaAvereSenzaConto = true;

    ControllaCentriCosto(mov);

    // VAT entered on the wrong side.
    if (completo && d.conIva && !mov.contoIva.codice.isEmpty() && !mov.contoIva.importo.isEmpty()
        && !mov.ivaNonAvvisare) {
        const bool dovuta = !riga.CampoDatiGetRef(CampiMov::IvaDovuta).isEmpty();
        const int classeDare = mov.contoDare.riga >= 0 ? mov.contoDare.classe : 0;
        const int classeAvere = mov.contoAvere.riga >= 0 ? mov.contoAvere.classe : 0;
        const auto bilancio = [](int classe) {
            return classe == 1 || classe == 2;
        };
        const auto economico = [](int classe) {
            return classe == 3 || classe == 4;
        };
        if (!dovuta && bilancio(classeDare) && economico(classeAvere))
            mov.avvisoApplicazione1 = true;
        if (dovuta && bilancio(classeAvere) && economico(classeDare))
            mov.avvisoApplicazione2 = true;
    }

    for (RiferimentoConto *lato : {&mov.contoDare, &mov.contoAvere}) {
        if (lato->codice.isEmpty())
            continue;
        if (lato->nonTrovato || lato->errore2 || lato->avviso || lato->disabilitato)
            lato->erroreRiassunto = true;
        else if (lato->riga >= 0)
            lato->registra = true;
    }
    mov.ImpostaRegistrazioni(d.conIva);

    if (!mov.contoIva.codice.isEmpty()
        && (mov.contoIva.codice == mov.contoDare.codice
            || mov.contoIva.codice == mov.contoAvere.codice))
        mov.avvisoApplicazione3 = true;

    if (completo && differenza)
        mov.TipoMovBase::importo = DifferenzaRegistrata(mov);

    if (mov.ivaDareSenzaConto || mov.ivaImponibileNonInBase || mov.ivaAvereSenzaConto
        || mov.contoDare.senzaTipo || mov.contoAvere.senzaTipo || mov.cambioNonFisso
        || mov.moltiplicatoreDiverso)
        mov.stato = 1;
    const auto latoErrato = [](const RiferimentoConto &lato) {
        return lato.nonTrovato || lato.disabilitato || lato.errore2 || lato.avviso
               || lato.erroreSegmenti;
    };
    if (mov.cambioSottoMinimo || mov.cambioSopraMassimo || mov.cambioInesatto
        || mov.divisaNonTrovata || mov.importiBaseDiversi || mov.cambioConImportiBase
        || mov.mancaImportoDivisa || latoErrato(mov.contoDare) || latoErrato(mov.contoAvere))
        mov.stato = 2;

    mov.CalcolaStato(posizione, riga, this);
    if (differenza) {
        mov.contoDare.CalcolaImportiRegistrati(mov.escluso);
        mov.contoAvere.CalcolaImportiRegistrati(mov.escluso);
    }
    return true;
}

void ContDoppia::SetTieniControlli(bool tieni)
{
    tieniControlli = tieni;
    if (!tieni) {
        controlliInCorso = {};
        controlliTenuti = {};
        AzzeraLettureTenute();
    }
}

void ContDoppia::ControlliTenuti::Prepara(size_t righe)
{
    static_assert(std::is_trivially_destructible_v<ControlloTenuto>,
                  "the checks are freed without being destroyed");
    // Rows one thread makes not kept at least: a part is a few hundred pages.
    constexpr int kRighePrepara = 16384;
    voci.reset();
    numero = 0;
    if (righe == 0)
        return;
    voci.reset(static_cast<ControlloTenuto *>(::operator new(righe * sizeof(ControlloTenuto))));
    numero = righe;
    ControlloTenuto *prime = voci.get();
    LavoroParallelo::PerIntervalli(
        int(righe), LavoroParallelo::Minimo(kRighePrepara), [prime](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i)
                new (prime + i) ControlloTenuto();
        });
}

void ContDoppia::AzzeraLettureTenute()
{
    static std::atomic<quint64> ultima{0};
    lettureTenute = {};
    generazioneLetture = ++ultima;
}

inline int ContDoppia::LettureDiTesti::Trova(const QString &testo, Recente *&posto)
{
    // The same characters are the same text, found without hashing it.
    const quintptr p = reinterpret_cast<quintptr>(testo.constData());
    posto = &recenti[((p >> 3) ^ (p >> 9)) & (kRecenti - 1)];
    if (posto->indice >= 0 && CStringTesto::StessiCaratteri(posto->testo, testo)
        && !StradePrecedenti::attive)
        return posto->indice;
    const auto trovata = perTesto.constFind(testo);
    if (trovata == perTesto.cend())
        return -1;
    posto->testo = testo;
    posto->indice = trovata.value();
    return posto->indice;
}

int ContDoppia::LettureDiTesti::Aggiungi(const QString &testo,
                                         LetturaTenuta letta,
                                         Recente *posto,
                                         bool conTesto)
{
    const int indice = int(letture.size());
    letture.push_back(std::move(letta));
    if (conTesto)
        testi.push_back(testo);
    perTesto.insert(testo, indice);
    posto->testo = testo;
    posto->indice = indice;
    return indice;
}

void ContDoppia::LettureDiTesti::AzzeraRicerca()
{
    testi.clear();
    perTesto.clear();
    for (Recente &recente : recenti)
        recente = {};
}

void ContDoppia::TieniControllo(int r,
                                const TipoRiga &riga,
                                const TipoMovDoppia &mov,
                                LettureDiTesti &letture,
                                bool conTesti)
{
    if (r < 0 || size_t(r) >= controlliInCorso.size())
        return;
    ControlloTenuto &tenuto = controlliInCorso[size_t(r)];
    tenuto.id = -1;
    // What the journal reads besides the sides is kept only as it stands
    // after Inizializza: rows with more are checked again.
    if (riga.tipoRiga == 2 || !mov.codiceIva.isEmpty() || !mov.contoIva.codice.isEmpty()
        || !mov.cc1.codice.isEmpty() || !mov.cc2.codice.isEmpty() || !mov.cc3.codice.isEmpty())
        return;
    // The row's amount in currency is read only for a side whose own differs from its amount:
    // a field read is a search.
    const auto divisa = [&riga](const RiferimentoConto &lato, quint8 &origine) {
        if (lato.importoDivisa.isEmpty())
            origine = DIVISA_NESSUNA;
        else if (lato.importoDivisa == lato.importo)
            origine = DIVISA_IMPORTO;
        else if (lato.importoDivisa == riga.CampoDatiGetRef(CampiMovDoppia::AmountCurrency))
            origine = DIVISA_RIGA;
        else
            return false;
        return true;
    };
    quint8 divisaDare = DIVISA_NESSUNA;
    quint8 divisaAvere = DIVISA_NESSUNA;
    if (!divisa(mov.contoDare, divisaDare) || !divisa(mov.contoAvere, divisaAvere))
        return;
    // One reading per cell text: the same text gives the same lookup within
    // the recalculation.
    const auto lettura = [&letture, conTesti](const RiferimentoConto &lato) {
        LettureDiTesti::Recente *posto = nullptr;
        const int indice = letture.Trova(lato.testo, posto);
        if (indice >= 0)
            return indice;
        return letture.Aggiungi(
            lato.testo,
            {lato.codice, lato.codiceCompleto, lato.codiceSenzaParentesi, lato.testo5},
            posto,
            conTesti);
    };
    tenuto.dare = lettura(mov.contoDare);
    tenuto.avere = lettura(mov.contoAvere);
    tenuto.registraDare = mov.contoDare.registra;
    tenuto.registraAvere = mov.contoAvere.registra;
    tenuto.escluso = mov.escluso;
    tenuto.divisaDare = divisaDare;
    tenuto.divisaAvere = divisaAvere;
    tenuto.id = riga.id;
}

void ContDoppia::UnisciControlliTenuti(int inizio, int righe, LettureDiTesti &parte)
{
    // Where each reading of the part stands among the recalculation's.
    std::vector<int> verso(parte.letture.size());
    for (size_t j = 0; j < parte.letture.size(); ++j) {
        const QString &testo = parte.testi[j];
        LettureDiTesti::Recente *posto = nullptr;
        int indice = lettureTenute.Trova(testo, posto);
        if (indice < 0)
            indice = lettureTenute.Aggiungi(testo, std::move(parte.letture[j]), posto, false);
        verso[j] = indice;
    }
    for (int k = 0; k < righe; ++k) {
        const size_t r = size_t(inizio + k);
        if (r >= controlliInCorso.size())
            break;
        ControlloTenuto &tenuto = controlliInCorso[r];
        if (tenuto.id < 0)
            continue;
        tenuto.dare = verso[size_t(tenuto.dare)];
        tenuto.avere = verso[size_t(tenuto.avere)];
    }
}

bool ContDoppia::LeggiControlloTenuto(int riga, const TipoRiga &sorgente, TipoMovDoppia &mov) const
{
    if (riga < 0 || size_t(riga) >= controlliTenuti.size())
        return false;
    const ControlloTenuto &tenuto = controlliTenuti[size_t(riga)];
    if (tenuto.id < 0 || tenuto.id != sorgente.id)
        return false;
    // Each thread hands out copies of its own copy of the kept texts: many
    // threads copying and releasing the one shared text of an account would
    // all write its one count, each write moving its cache line between them.
    struct CopieLetture
    {
        quint64 generazione = 0;
        std::vector<LetturaTenuta> letture;
    };
    thread_local CopieLetture copie;
    const std::vector<LetturaTenuta> &tenute = lettureTenute.letture;
    if (copie.generazione != generazioneLetture || copie.letture.size() != tenute.size()) {
        const auto propria = [](const QString &testo) {
            return testo.isEmpty() ? testo : QString(testo.constData(), testo.size());
        };
        copie.letture.clear();
        copie.letture.reserve(tenute.size());
        for (const LetturaTenuta &letta : tenute)
            copie.letture.push_back({propria(letta.codice),
                                     propria(letta.codiceCompleto),
                                     propria(letta.codiceSenzaParentesi),
                                     propria(letta.testo5)});
        copie.generazione = generazioneLetture;
    }
    // The texts the row holds are read from it, as the check reads them.
    const auto leggi = [&](int lettura,
                           bool registra,
                           quint8 divisa,
                           RiferimentoConto &lato,
                           int campoConto,
                           int campoImporto,
                           bool negativo) {
        const LetturaTenuta &letta = copie.letture[size_t(lettura)];
        lato.codice = letta.codice;
        lato.codiceCompleto = letta.codiceCompleto;
        lato.codiceSenzaParentesi = letta.codiceSenzaParentesi;
        lato.testo5 = letta.testo5;
        lato.registra = registra;
        lato.negativo = negativo;
        // The cell text is read only where the code needs it.
        if (lato.codiceCompleto.isEmpty() && !lato.codice.isEmpty())
            lato.testo = sorgente.CampoDatiGetString(campoConto);
        else
            lato.testo.clear();
        lato.importo = sorgente.CampoDatiGetString(campoImporto);
        if (divisa == DIVISA_IMPORTO)
            lato.importoDivisa = lato.importo;
        else if (divisa == DIVISA_RIGA)
            lato.importoDivisa = sorgente.CampoDatiGetString(CampiMovDoppia::AmountCurrency);
        else
            lato.importoDivisa.clear();
        if (!negativo || !registra || tenuto.escluso || StradePrecedenti::attive) {
            lato.CalcolaImportiRegistrati(tenuto.escluso);
            return;
        }
        // The credit side posts its amounts inverted: the texts the row
        // holds, when they are those.
        lato.importoRegistrato = CStringNumero::ImportoInvertiSegnoCome(
            lato.importo, sorgente.CampoDatiGetRef(kMovRegistratoAvere));
        if (CStringTesto::StessiCaratteri(lato.importoDivisa, lato.importo))
            lato.importoDivisaRegistrato = lato.importoRegistrato;
        else if (lato.importoDivisa.isEmpty())
            lato.importoDivisaRegistrato.clear();
        else
            lato.importoDivisaRegistrato = CStringNumero::ImportoInvertiSegnoCome(
                lato.importoDivisa, sorgente.CampoDatiGetRef(kMovRegistratoAvereDivisa));
    };
    mov.riga = riga;
    leggi(tenuto.dare,
          tenuto.registraDare,
          tenuto.divisaDare,
          mov.contoDare,
          CampiMovDoppia::AccountDebit,
          kMovImportoDare,
          false);
    leggi(tenuto.avere,
          tenuto.registraAvere,
          tenuto.divisaAvere,
          mov.contoAvere,
          CampiMovDoppia::AccountCredit,
          kMovImportoAvere,
          true);
    mov.importo = sorgente.CampoDatiGetString(CampiMovDoppia::Amount);
    mov.escluso = tenuto.escluso;
    return true;
}

CDecimal ContDoppia::DifferenzaRegistrata(const TipoMovDoppia &mov)
{
    // An empty amount counts as a zero, which can still change the exponent.
    SommaImporti differenza;
    mov.PerImportiRegistrati([&differenza](const QString &importo, bool sottrai) {
        if (importo.isEmpty())
            differenza.AggiungiZero();
        else if (sottrai)
            differenza.Sottrai(importo);
        else
            differenza.Aggiungi(importo);
    });
    return differenza.Valore();
}

void ContDoppia::SegnalaMovimento(KDTabDati *tabella, const TipoMovDoppia &mov)
{
    MessaggiRigaMovimento(tabella, mov);
    // Most rows raise none of the messages below: one test for them all.
    const auto latoSegnato = [](const RiferimentoConto &lato) {
        return lato.nonTrovato | lato.disabilitato | lato.senzaTipo | lato.errore2 | lato.avviso
               | lato.erroreSegmenti;
    };
    const bool latiSegnati = latoSegnato(mov.contoDare) || latoSegnato(mov.contoAvere);
    if (!(mov.cambioInesatto | mov.cambioSottoMinimo | mov.cambioSopraMassimo | mov.divisaNonTrovata
          | mov.importiBaseDiversi | mov.cambioConImportiBase | mov.mancaImportoBase
          | mov.mancaImportoDivisa | mov.ivaImponibileNonInBase | mov.ivaDareSenzaConto
          | mov.ivaAvereSenzaConto | latiSegnati))
        return;
    MessaggiMovimento m(GetCartella(), tabella, mov.riga);
    if (mov.cambioInesatto)
        m.Aggiungi(true, Msg<ContaMsg>{ContaMsg::errCambioInesatto}, kMsgErrore, CampiMovDoppia::ExchangeRate);
    else if (mov.cambioSottoMinimo)
        m.Aggiungi(
            true, Msg<ContaMsg>{ContaMsg::errCambioInferioreAlMinimo}, kMsgErrore, CampiMovDoppia::ExchangeRate);
    else if (mov.cambioSopraMassimo)
        m.Aggiungi(
            true, Msg<ContaMsg>{ContaMsg::errCambioSuperioreAlMassimo}, kMsgErrore, CampiMovDoppia::ExchangeRate);
    m.Aggiungi(mov.divisaNonTrovata,
               Msg<ContaMsg>{ContaMsg::errDivisaMovNonTrovata},
               kMsgErrore,
               CampiMovDoppia::ExchangeCurrency,
               mov.divisa);
    m.Aggiungi(mov.importiBaseDiversi,
               Msg<ContaMsg>{ContaMsg::errImportoDivisaBaseDiverso},
               kMsgErrore,
               CampiMovDoppia::AmountCurrency);
    m.Aggiungi(mov.cambioConImportiBase,
               Msg<ContaMsg>{ContaMsg::errCambioDivisaBase},
               kMsgErrore,
               CampiMovDoppia::ExchangeRate);
    m.Aggiungi(mov.mancaImportoBase && !mov.divisaNonTrovata,
               Msg<ContaMsg>{ContaMsg::errMancaImportoInDivisaBase},
               kMsgErrore,
               CampiMovDoppia::AmountCurrency);
    m.Aggiungi(mov.mancaImportoDivisa,
               Msg<ContaMsg>{ContaMsg::errMancaImportoInDivisa},
               kMsgErrore,
               CampiMovDoppia::AmountCurrency);

    const RiferimentoConto &dare = mov.contoDare;
    m.Aggiungi(dare.nonTrovato,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareNonTrovato},
               kMsgErrore,
               CampiMovDoppia::AccountDebit,
               dare.testo);
    m.Aggiungi(dare.disabilitato,
               Msg<ContaMsg>{ContaMsg::errContoNonUsare},
               kMsgErrore,
               CampiMovDoppia::AccountDebit,
               dare.testo);
    m.Aggiungi(dare.senzaTipo,
               Msg<DoppiaMsg>{DoppiaMsg::wrnContoDareSenzaClasse},
               kMsgAvviso,
               CampiMovDoppia::AccountDebit,
               dare.testo);
    m.Aggiungi(dare.errore2,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareNonInDivisaReg},
               kMsgErrore,
               CampiMovDoppia::AccountDebit,
               dare.testo);
    m.Aggiungi(dare.avviso,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareConIvaNonInDivisaBase},
               kMsgErrore,
               CampiMovDoppia::AccountDebit,
               dare.testo);
    m.Aggiungi(dare.erroreSegmenti,
               Msg<DoppiaMsg>{DoppiaMsg::errRipartizioneContoDareNonTrovata},
               kMsgErrore,
               CampiMovDoppia::AccountDebit,
               dare.erroreSegmenti ? dare.segmentiErrati.join(QLatin1Char(' ')) : QString());
    m.Aggiungi(mov.ivaImponibileNonInBase,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaBaseImponibileConImportoNonInDivisaBase},
               kMsgAvviso,
               CampiMov::VatCode);
    m.Aggiungi(mov.ivaDareSenzaConto,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaInDareSenzaContoDare},
               kMsgAvviso,
               CampiMov::VatCode);

    const RiferimentoConto &avere = mov.contoAvere;
    m.Aggiungi(avere.nonTrovato,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereNonTrovato},
               kMsgErrore,
               CampiMovDoppia::AccountCredit,
               avere.testo);
    m.Aggiungi(avere.disabilitato,
               Msg<ContaMsg>{ContaMsg::errContoNonUsare},
               kMsgErrore,
               CampiMovDoppia::AccountCredit,
               avere.testo);
    m.Aggiungi(avere.senzaTipo,
               Msg<DoppiaMsg>{DoppiaMsg::wrnContoAvereSenzaClasse},
               kMsgAvviso,
               CampiMovDoppia::AccountCredit,
               avere.testo);
    m.Aggiungi(avere.errore2,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereNonInDivisaReg},
               kMsgErrore,
               CampiMovDoppia::AccountCredit,
               avere.testo);
    m.Aggiungi(avere.avviso,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereConIvaNonInDivisaBase},
               kMsgErrore,
               CampiMovDoppia::AccountCredit,
               avere.testo);
    m.Aggiungi(avere.erroreSegmenti,
               Msg<DoppiaMsg>{DoppiaMsg::errRipartizioneContoAvereNonTrovata},
               kMsgErrore,
               CampiMovDoppia::AccountCredit,
               avere.erroreSegmenti ? avere.segmentiErrati.join(QLatin1Char(' ')) : QString());
    m.Aggiungi(mov.ivaAvereSenzaConto,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaInAvereSenzaContoAvere},
               kMsgAvviso,
               CampiMov::VatCode);
}

bool ContDoppia::CalcolaImportiLati(TipoRiga &riga)
{
    // An amount already in the document's rounding prints as itself.
    const QString &importoRiga = riga.CampoDatiGetRef(CampiMovDoppia::Amount);
    const KorCartella *cartella = GetCartella();
    const int decimali = (cartella ? cartella->GetParametri().arrotonda
                                   : datiBaseConta.arrotondaDivisaBase)
                             .GetDecimals();
    const QString importo = !StradePrecedenti::attive && ImportoGiaArrotondato(importoRiga, decimali)
                                ? importoRiga
                                : ImportoToString(Decimale(importoRiga));
    // Without VAT both sides post the amount itself, not copies of it.
    QString importoDareIva;
    QString importoAvereIva;
    const QString *importoDare = &importo;
    const QString *importoAvere = &importo;
    QString lato;
    bool cambiato = false;
    if (datiBaseConta.conIva) {
        TipoCalcIva iva(this);
        const bool applicata = iva.CalcolaRiga(riga, importo);
        cambiato = iva.rigaModificata;
        if (applicata) {
            importoDareIva = iva.csImportoRegContoCompleto;
            importoAvereIva = iva.csImportoRegContoCompleto;
            if (iva.ivaNegativa) {
                lato = riga.CampoDatiGetString(CampiMovDoppia::AccountCredit);
                importoAvereIva = iva.csImportoRegContoSenzaIva;
            } else {
                lato = riga.CampoDatiGetString(CampiMovDoppia::AccountDebit);
                importoDareIva = iva.csImportoRegContoSenzaIva;
            }
            // The VAT amounts are worked out without sign: a negative amount
            // (a reversal) gives its sides back their sign.
            if (CStringNumero::ImportoGetSign(importo) < 0) {
                importoDareIva = CStringNumero::ImportoInvertiSegno(importoDareIva);
                importoAvereIva = CStringNumero::ImportoInvertiSegno(importoAvereIva);
            }
            importoDare = &importoDareIva;
            importoAvere = &importoAvereIva;
        }
        if (iva.csContoIva.isEmpty() && lato.isEmpty()) {
            lato = riga.CampoDatiGetString(CampiMovDoppia::AccountCredit);
            if (!riga.CampoDatiGetRef(CampiMovDoppia::AccountDebit).isEmpty())
                lato = riga.CampoDatiGetString(CampiMovDoppia::AccountDebit);
        }
    }
    // Set together: the two amounts go in with one pass over the row.
    const ContCampo::Modifica modifiche[] = {{CampiMov::VatTwinAccount, &lato},
                                             {kMovImportoDare, importoDare},
                                             {kMovImportoAvere, importoAvere}};
    static_assert(CampiMov::VatTwinAccount < kMovImportoDare && kMovImportoDare < kMovImportoAvere,
                  "the columns ascend");
    cambiato |= riga.CampiDatiSetSeDiversi(modifiche, 3);
    return cambiato;
}

bool ContDoppia::CompletaIvaDaConti(TipoRiga &riga, const PosizioneCella &posizione, bool forzato)
{
    if (tabConti == nullptr)
        return false;
    TipoMovDoppia mov;
    ControllaMovimento(posizione, riga, mov);
    const auto campoConto = [this](const RiferimentoConto &lato, int ncd) {
        return lato.riga >= 0 ? tabConti->GetRighe().At(lato.riga).CampoDatiGetString(ncd)
                              : QString();
    };
    bool cambiato = false;
    if (forzato || riga.CampoDatiGetRef(CampiMov::VatCode).isEmpty()) {
        const QString ivaDare = campoConto(mov.contoDare, CampiConti::VatCode);
        const QString ivaAvere = campoConto(mov.contoAvere, CampiConti::VatCode);
        if (!ivaDare.isEmpty() && !ivaAvere.isEmpty())
            cambiato |= riga.CampoDatiSetSeDiverso(CampiMov::VatCode, QString());
        else if (!ivaDare.isEmpty() || !ivaAvere.isEmpty())
            cambiato |=
                riga.CampoDatiSetSeDiverso(CampiMov::VatCode, ivaDare.isEmpty() ? ivaAvere : ivaDare);
    }
    // The debit account's number wins; a row equal to it keeps it anyway.
    const QString numeroDare = campoConto(mov.contoDare, CampiConti::VatNumber);
    const QString numeroAvere = campoConto(mov.contoAvere, CampiConti::VatNumber);
    if (!numeroDare.isEmpty())
        cambiato |= riga.CampoDatiSetSeDiverso(CampiMov::VatNumber, numeroDare);
    else if (!numeroAvere.isEmpty())
        cambiato |= riga.CampoDatiSetSeDiverso(CampiMov::VatNumber, numeroAvere);
    return cambiato;
}

void ContDoppia::LeggiMovimentoPerDivisa(const PosizioneCella &posizione,
                                         const TipoRiga &riga,
                                         TipoMovDoppia &mov)
{
    const DatiBaseConta &d = datiBaseConta;
    MovimentoComune &comune = MovimentoPerDivisa();
    if (&mov == &comune.mov && comune.iniziale) {
        // Only this function writes the shared record, and only these; the
        // texts are written below.
        mov.riga = posizione.riga;
        for (RiferimentoConto *lato : {&mov.contoDare, &mov.contoAvere})
            lato->riga = -1;
    } else {
        mov.Inizializza(posizione.riga);
        comune.iniziale |= &mov == &comune.mov;
    }
    // Copied only where the record holds another text: the shared record
    // was not emptied of them.
    CStringTesto::Copia(mov.data, riga.CampoDatiGetRef(CampiMov::Date));
    if (riga.tipoRiga == 2 || !d.conMultiDivisa)
        mov.importoDivisa.clear();
    else
        CStringTesto::Copia(mov.importoDivisa,
                            riga.CampoDatiGetRef(CampiMovDoppia::AmountCurrency));
    // A side without a row keeps no currency of an earlier row.
    const auto azzeraDivise = qScopeGuard([&mov] {
        for (RiferimentoConto *lato : {&mov.contoDare, &mov.contoAvere}) {
            if (lato->riga < 0)
                lato->testo5.clear();
        }
    });
    if (riga.tipoRiga == 2)
        return;
    // The completion takes the debit account's currency only for a row
    // without one, the credit account's only while the currency is still
    // empty or the basic one (DivisaMovimento): the other accounts are not read.
    const bool tutti = StradePrecedenti::attive || !d.conMultiDivisa;
    const QString &divisaRiga = riga.CampoDatiGetRef(CampiMovDoppia::ExchangeCurrency);
    for (const auto &lato : {std::make_pair(CampiMovDoppia::AccountDebit, &mov.contoDare),
                             std::make_pair(CampiMovDoppia::AccountCredit, &mov.contoAvere)}) {
        if (!tutti && lato.first == CampiMovDoppia::AccountDebit && !divisaRiga.isEmpty())
            continue;
        if (!tutti && lato.first == CampiMovDoppia::AccountCredit) {
            const QString &finora =
                divisaRiga.isEmpty() && mov.contoDare.riga >= 0 ? mov.contoDare.testo5 : divisaRiga;
            if (!finora.isEmpty() && !CStringTesto::Uguali(finora, d.divisaBase))
                continue;
        }
        // An empty cell names no account: its reading finds no row.
        const QString &testo = riga.CampoDatiGetRef(lato.first);
        if (testo.isEmpty() && !StradePrecedenti::attive)
            continue;
        std::optional<LetturaConto> propria;
        const LetturaConto &letto = LetturaDi(*this, tabConti, testo, false, propria);
        if (letto.riga < 0)
            continue;
        lato.second->riga = letto.riga;
        if (d.conMultiDivisa)
            CStringTesto::Copia(lato.second->testo5, letto.divisa);
        else
            lato.second->testo5.clear();
    }
}

bool ContDoppia::ControllaECompletaDivisa(TipoRiga &riga, const PosizioneCella &posizione)
{
    // One transaction record per thread for the currency completion: a full
    // recalculation does not make and destroy one for every row.
    // Held by pointer: an empty optional of the record clears its whole storage.
    std::unique_ptr<TipoMovDoppia> nuovo;
    if (StradePrecedenti::attive)
        nuovo = std::make_unique<TipoMovDoppia>();
    TipoMovDoppia &mov = nuovo ? *nuovo : MovimentoPerDivisa().mov;
    LeggiMovimentoPerDivisa(posizione, riga, mov);
    // Changes found as they are made: a copy of the fields to compare with
    // would make the first change copy the whole row again.
    bool cambiato = false;
    CompletaDivisaMovimento(riga, mov, cambiato);
    return cambiato;
}

bool ContDoppia::CompletaRigaMovimento(TipoRiga &riga, const PosizioneCella &posizione)
{
    const DatiBaseConta &d = datiBaseConta;
    const int c = posizione.campo;
    const bool intera = RigaIntera(c);
    bool cambiato = false;

    // The item's defaults.
    if (c == CampiMov::ItemsId && tabItems != nullptr) {
        QString codice = GetCodiceValido(riga.CampoDatiGetString(CampiMov::ItemsId));
        NormalizzaSegnoCodice(codice);
        int trovata = -1;
        if (!codice.isEmpty() && tabItems->TrovaRiga(CampiItems::ItemsId, codice, trovata) && trovata >= 0) {
            const TipoRiga &item = tabItems->GetRighe().At(trovata);
            const std::pair<int, int> campi[] = {{CampiItems::Description, CampiMov::Description},
                                                 {CampiItems::Account, CampiMovDoppia::AccountCredit},
                                                 {kItemQuantita, CampiMov::ReferenceUnit},
                                                 {kItemPrezzo, CampiMov::UnitPrice}};
            for (const auto &campo : campi) {
                const QString &valore = item.CampoDatiGetRef(campo.first);
                if (!valore.isEmpty())
                    cambiato |= riga.CampoDatiSetSeDiverso(campo.second, valore);
            }
        }
    }

    if (d.conIva && (c == CampiMovDoppia::AccountDebit || c == CampiMovDoppia::AccountCredit))
        cambiato |= CompletaIvaDaConti(riga, posizione, true);

    // Quantity times unit price; a quantity alone keeps the amount typed.
    bool importoDaQuantita = false;
    const QString &prezzo = riga.CampoDatiGetRef(CampiMov::UnitPrice);
    if (!prezzo.isEmpty()) {
        const QString &quantitaTesto = riga.CampoDatiGetRef(CampiMov::Quantity);
        const CDecimal quantita = quantitaTesto.isEmpty() ? CDecimal(1) : CDecimal(quantitaTesto);
        CDecimal totale = quantita;
        totale *= CDecimal(prezzo);
        if (d.conMultiDivisa)
            importoDaQuantita =
                riga.CampoDatiSetSeDiverso(CampiMovDoppia::AmountCurrency, ImportoDivisaToString(totale));
        else
            importoDaQuantita = riga.CampoDatiSetSeDiverso(CampiMovDoppia::Amount, ImportoToString(totale));
        cambiato |= importoDaQuantita;
    }

    if (d.conMultiDivisa
        && (intera || importoDaQuantita || c == CampiMovDoppia::Amount || c == CampiMovDoppia::ExchangeCurrency
            || c == CampiMovDoppia::AmountCurrency || c == CampiMovDoppia::ExchangeRate))
        cambiato |= ControllaECompletaDivisa(riga, posizione);

    // The VAT columns and the amounts of the sides.
    cambiato |= CalcolaImportiLati(riga);
    return cambiato;
}

bool ContDoppia::RicalcolaMovimentoTabella(bool aggiungi,
                                           const PosizioneCella &posizione,
                                           KDTabDati *tabella,
                                           bool budget)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    // One record per thread, not made and destroyed for every row of a full
    // recalculation; ControllaMovimento initialises it. A call from within
    // (a view told of a change) takes its own.
    thread_local TipoMovDoppia movComune;
    thread_local bool movInUso = false;
    std::unique_ptr<TipoMovDoppia> movProprio;
    const bool comune = !movInUso && !StradePrecedenti::attive;
    if (!comune)
        movProprio = std::make_unique<TipoMovDoppia>();
    TipoMovDoppia &mov = comune ? movComune : *movProprio;
    if (comune)
        movInUso = true;
    const auto libera = qScopeGuard([comune] {
        if (comune)
            movInUso = false;
    });
    TipoRiga nuova;
    const bool cambiato = PreparaMovimento(aggiungi, posizione, *tabella, budget, nuova, mov);
    ApplicaMovimento(aggiungi, posizione, *tabella, budget, nuova, cambiato, mov);
    return true;
}

bool ContDoppia::PreparaMovimento(bool aggiungi,
                                  const PosizioneCella &posizione,
                                  const KDTabDati &tabella,
                                  bool budget,
                                  TipoRiga &nuova,
                                  TipoMovDoppia &mov)
{
    return PreparaMovimento(
        tabella.GetRighe().At(posizione.riga), aggiungi, posizione, budget, nuova, mov);
}

bool ContDoppia::PreparaMovimento(const TipoRiga &salvata,
                                  bool aggiungi,
                                  const PosizioneCella &posizione,
                                  bool budget,
                                  TipoRiga &nuova,
                                  TipoMovDoppia &mov)
{
    nuova = salvata;
    // In a full recalculation each account text of the rows is read once.
    const LettureConti::Visita visita(
        ricalcoloInCorso && !StradePrecedenti::attive, this, tabConti, posizione.riga);

    // Before an edit the stored row is only read: its postings leave as they came.
    bool cambiato = false;
    if (aggiungi)
        cambiato = CompletaRigaMovimento(nuova, posizione);
    // A copied or pasted locked row loses its lock data.
    if (aggiungi && !budget)
        cambiato |= RimuoviBloccoRiga(nuova);
    // Checking, applying and posting the row read neither the registered
    // amounts nor the difference of the record.
    ControllaMovimento(posizione, nuova, mov, true, false);
    if (aggiungi) {
        cambiato |= ScriviImportiExtra(nuova, mov);
        // Without an account an empty column stays as it is: most sides and
        // cost centres of a row are not called for that.
        const auto descrizione = [this, &nuova](const RiferimentoConto &lato, int colonna) {
            if (lato.riga < 0 && nuova.CampoDatiGetRef(colonna).isEmpty())
                return false;
            return AggiornaDescrizioneConto(lato.riga, ID_TAB_CONTI, nuova, colonna);
        };
        cambiato |= descrizione(mov.contoDare, CampiMovDoppia::AccountDebitDes);
        cambiato |= descrizione(mov.contoAvere, CampiMovDoppia::AccountCreditDes);
        if (datiBaseConta.conIva)
            cambiato |= descrizione(mov.contoIva, CampiMov::VatAccountDes);
        const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
        // Without cost centres and their descriptions, as in most rows, one
        // search of the row stands for the three.
        const bool senzaCentri = mov.cc1.riga < 0 && mov.cc2.riga < 0 && mov.cc3.riga < 0
                                 && !nuova.campiDati.ForseVociTra(kPrimaDescrizioneCc,
                                                                  kUltimaDescrizioneCc);
        for (int i = 0; i < 3 && !senzaCentri; ++i)
            cambiato |= descrizione(*centri[i], CampiMov::CcDes[i]);
    }
    return cambiato && !(nuova.campiDati == salvata.campiDati);
}

void ContDoppia::ApplicaMovimento(bool aggiungi,
                                  const PosizioneCella &posizione,
                                  KDTabDati &tabella,
                                  bool budget,
                                  TipoRiga &nuova,
                                  bool cambiato,
                                  const TipoMovDoppia &mov,
                                  bool segnaModificata,
                                  bool registraAParte,
                                  const MessaggiRimandati *messaggi)
{
    const int r = posizione.riga;
    bool statoCambiato = false;
    if (aggiungi) {
        if (messaggi != nullptr)
            messaggi->DaiPerRiga(GetCartella(), &tabella, r);
        else
            SegnalaMovimento(&tabella, mov);
        statoCambiato = tabella.GetMarcatoreRiga(r) != mov.stato;
    }
    if (cambiato) {
        // The row's former fields go with nuova, freed where it is reused.
        tabella.GetRigaList(RigaList::IdListaBase).At(r).PrendiScambiando(nuova);
        // In a full recalculation a table already modified, whose key
        // indices are still to be rebuilt, is marked once more at the end.
        if (segnaModificata && ricalcoloInCorso && tabella.IsModificato()
            && tabella.IsChiave1DaAggiornare() && tabella.IsChiave2DaAggiornare())
            modificaRimandata = true;
        else if (segnaModificata)
            tabella.SetModificato(true);
        tabella.NotifyViewRowsDataChanged(r);
    }
    if (statoCambiato)
        tabella.SetMarcatoreRiga(r, mov.stato);
    // A row checked side by side had its check kept where it was checked.
    if (tieniControlli && aggiungi && !budget && ricalcoloInCorso && &tabella == tabMovimenti
        && messaggi == nullptr)
        TieniControllo(r, tabella.GetRighe().At(r), mov, lettureTenute, false);

    if (mov.escluso)
        return;
    // Written once: the threads checking the next rows read the settings
    // beside it for every row, and each write would take the line from them.
    if (!datiBaseConta.gruppiDaRicalcolare)
        datiBaseConta.gruppiDaRicalcolare = true;
    // Budget amounts reach the accounts through the budget pass.
    if (budget) {
        datiBaseConta.budgetDaRicalcolare = true;
        return;
    }
    if (!registraAParte)
        RegistraMovimento(mov, aggiungi);
    if (tabItems != nullptr)
        AggiornaQuantitaItem(mov, aggiungi);
}

void ContDoppia::RegistraMovimento(const TipoMovDoppia &mov, bool aggiungi)
{
    // A side that posts nothing is passed over before its texts are made:
    // most rows have one account, no VAT and no cost centre.
    if (mov.escluso)
        return;
    if (datiBaseConta.conIva && mov.contoIva.registra)
        RegistraContoIva(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (mov.contoDare.registra)
        RegistraContoDare(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (mov.contoAvere.registra)
        RegistraContoAvere(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (mov.cc3.registra)
        RegistraCc3(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (mov.cc1.registra)
        RegistraCc1(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (mov.cc2.registra)
        RegistraCc2(mov, aggiungi, REGISTRA_DARE_AVERE);
}

bool ContDoppia::RicalcolaRigheInBlocco(KDTabDati *tabella, WaitTool *attesa, bool &completo)
{
    completo = true;
    if (tabella == nullptr || tabella != tabMovimenti || !ricalcoloInCorso
        || StradePrecedenti::attive || threadRicalcoloMassimi == 1 || GetCartella() == nullptr)
        return false;
    const int numero = tabella->GetRighe().Count();
    const int lunghezza = LavoroParallelo::Minimo(kRigheBloccoRicalcolo);
    if (numero < 2 * lunghezza)
        return false;
    const int quanti = LavoroParallelo::ThreadPer(
        numero / lunghezza, threadRicalcoloMassimi > 0 ? threadRicalcoloMassimi : kThreadRicalcoloUtili);
    if (quanti < 2)
        return false;
    // The lookups of the checks only read the tables' key indices from now on.
    for (KDTabDati *altra : GetCartella()->GetListaDataUnit(false, false))
        altra->AggiornaIndiciChiave(false);

    struct Esito
    {
        TipoRiga nuova;
        bool cambiato = false;
        // Of the row's check, what giving it reads where its record is not kept.
        int stato = 0;
        bool escluso = false;
        MessaggiRimandati messaggi;
    };
    // The rows go in parts, checked by the other threads in their order
    // while this thread gives the document the parts already checked, in
    // row order. At most a window of parts is under way: the records of a
    // whole table would take too much memory. A thread that ends a part takes
    // the next one, so a slow part holds up no other. With item rows the
    // parts go a group at a time, each group only after the last one is
    // given: giving a row writes the items' quantities, and the checks of
    // the next rows read those rows.
    const int parti = numero / lunghezza;
    const bool sovrapponi = tabItems == nullptr || tabItems->GetRighe().IsEmpty();
    const int finestra = std::min(parti, 2 * quanti);
    // A thread's rows of a part, made where they are checked, and their
    // postings summed. Each on cache lines of its own: the counts one thread
    // writes per posting would otherwise slow the threads on the parts
    // beside it.
    struct alignas(64) Parte
    {
        std::vector<Esito> esiti;
        // The rows' whole records, where they are kept.
        std::vector<TipoMovDoppia> movimenti;
        int inizio = 0;
        int righe = 0;
        SommeRegistrazioni::Parziale parziale;
        // The readings of the checks kept for its rows.
        LettureDiTesti letture;
    };
    std::vector<Parte> posti(static_cast<size_t>(finestra));
    const int id = tabella->GetId();
    const auto posizioneDi = [id](int riga) {
        return PosizioneCella(id,
                              PosizioneCella::LISTA_PRINCIPALE,
                              riga,
                              PosizioneCella::CAMPO_RIGA,
                              OP_RICALCOLO_COMPLETO);
    };
    // The checking threads also find each row's messages and sum its
    // postings part by part; this thread gives the messages, adds up the
    // parts, and posts a part's rows one by one only where its sums cannot
    // be added so. Only into the sums alone, as the running difference then
    // is too.
    const bool rimanda = sommeRegistrazioni != nullptr && sommeRegistrazioni->RimandaDecimali();
    // Giving a row reads of its check only the state and the exclusion when
    // its postings go with its part's sums and no item quantity is written
    // (a check kept is kept by the thread that made it): the checking threads then fill one record each,
    // always in their cache, instead of one per row of every part under way,
    // which would be fetched from memory row after row. The rare part whose
    // postings go row by row has its rows checked again for them.
    const bool tieniRecord = !rimanda || !sovrapponi;
    const int righeMassime = (numero + parti - 1) / parti;
    const quint64 passata = LettureContiPerPassata::NuovaPassata();
    const auto controlla = [&, numero, parti](int numeroParte) {
        Parte &parte = posti[size_t(numeroParte % finestra)];
        parte.inizio = int(qint64(numero) * numeroParte / parti);
        parte.righe = int(qint64(numero) * (numeroParte + 1) / parti) - parte.inizio;
        // Made once for the longest part: growing would copy the records.
        if (parte.esiti.size() < size_t(righeMassime))
            parte.esiti.resize(size_t(righeMassime));
        if (tieniRecord && parte.movimenti.size() < size_t(righeMassime))
            parte.movimenti.resize(size_t(righeMassime));
        parte.parziale.Svuota();
        if (tieniControlli) {
            parte.letture.letture.clear();
            parte.letture.AzzeraRicerca();
        }
        // The thread's readings of account texts, kept from part to part of
        // this pass only: a kept thread may hold those of an earlier pass,
        // the accounts since changed, and its first row here is seldom row 0.
        const LettureContiPerPassata letture(*this, passata);
        for (int k = 0; k < parte.righe; ++k) {
            Esito &esito = parte.esiti[size_t(k)];
            thread_local TipoMovDoppia movDelThread;
            TipoMovDoppia &mov = tieniRecord ? parte.movimenti[size_t(k)] : movDelThread;
            const int r = parte.inizio + k;
            esito.cambiato =
                PreparaMovimento(true, posizioneDi(r), *tabella, false, esito.nuova, mov);
            // The check is kept here, its record still in this thread's
            // cache: given, the row holds what it holds now.
            if (tieniControlli)
                TieniControllo(r,
                               esito.cambiato ? esito.nuova : tabella->GetRighe().At(r),
                               mov,
                               parte.letture,
                               true);
            esito.stato = mov.stato;
            esito.escluso = mov.escluso;
            esito.messaggi.Svuota();
            {
                const MessaggiRimandati::Rimanda verso(esito.messaggi);
                SegnalaMovimento(tabella, mov);
            }
            if (rimanda && !mov.escluso) {
                const SommeRegistrazioni::Rimanda verso(parte.parziale);
                RegistraMovimento(mov, true);
            }
        }
        // The part's sums made ready here, not by the thread that gives them.
        if (rimanda)
            parte.parziale.Chiudi();
    };
    // A part's postings go after its last row, in one piece or row by row.
    // Without the records, each row given is checked again from the row as
    // it was stored: given, a changed row left it in its result.
    TipoRiga rifatta;
    TipoMovDoppia rifatto;
    const auto registraFino = [&](Parte &parte, int righe) {
        const LettureContiPerPassata letture(*this, passata);
        for (int k = 0; k < righe; ++k) {
            if (tieniRecord) {
                const TipoMovDoppia &mov = parte.movimenti[size_t(k)];
                if (!mov.escluso)
                    RegistraMovimento(mov, true);
                continue;
            }
            const Esito &esito = parte.esiti[size_t(k)];
            if (esito.escluso)
                continue;
            const int r = parte.inizio + k;
            const TipoRiga &salvata = esito.cambiato ? esito.nuova : tabella->GetRighe().At(r);
            PreparaMovimento(salvata, true, posizioneDi(r), false, rifatta, rifatto);
            RegistraMovimento(rifatto, true);
        }
    };
    // Giving a row without its record reads only these of it.
    TipoMovDoppia statoRiga;
    // The table is marked modified at the first changed row of each group of
    // parts, so its key indices are rebuilt from there on, and again at the
    // group's end.
    bool cambiate = false;
    const auto segna = qScopeGuard([tabella, &cambiate] {
        if (cambiate)
            tabella->SetModificato(true);
    });
    const RigaList &righe = tabella->GetRighe();
    const auto dai = [&](int numeroParte) {
        Parte &parte = posti[size_t(numeroParte % finestra)];
        for (int k = 0; k < parte.righe; ++k) {
            // A row checked by another thread is out of this one's cache:
            // giving it reads its marker and swaps its fields in, a wait on
            // memory for every row unless it is asked for a few rows before.
            const int avanti = parte.inizio + k + kRigheAvanti;
            if (avanti < numero)
                __builtin_prefetch(&righe.At(avanti));
            if (attesa != nullptr && !attesa->Step()) {
                // The rows given so far leave their postings, as in one thread.
                if (rimanda)
                    registraFino(parte, k);
                completo = false;
                return false;
            }
            Esito &esito = parte.esiti[size_t(k)];
            if (!tieniRecord) {
                statoRiga.stato = esito.stato;
                statoRiga.escluso = esito.escluso;
            }
            if (esito.cambiato && !cambiate) {
                cambiate = true;
                tabella->SetModificato(true);
            }
            ApplicaMovimento(true,
                             posizioneDi(parte.inizio + k),
                             *tabella,
                             false,
                             esito.nuova,
                             esito.cambiato,
                             tieniRecord ? parte.movimenti[size_t(k)] : statoRiga,
                             false,
                             rimanda,
                             &esito.messaggi);
        }
        if (rimanda && !sommeRegistrazioni->Unisci(parte.parziale))
            registraFino(parte, parte.righe);
        if (tieniControlli)
            UnisciControlliTenuti(parte.inizio, parte.righe, parte.letture);
        if ((numeroParte + 1) % quanti == 0 && cambiate) {
            cambiate = false;
            tabella->SetModificato(true);
        }
        return true;
    };
    righeInParallelo = true;
    const auto fineParallelo = qScopeGuard([this] { righeInParallelo = false; });
    // With this thread, which gives the parts and checks one while the next
    // to give is not ready, quanti threads check the rows.
    LavoroParallelo::InOrdine(parti,
                              quanti - 1,
                              finestra,
                              sovrapponi ? 0 : quanti,
                              controlla,
                              dai,
                              size_t(lunghezza) * kByteRicalcoloRiga);
    return true;
}

bool ContDoppia::RicalcolaMovimento(bool aggiungi, const PosizioneCella &posizione)
{
    return RicalcolaMovimentoTabella(aggiungi, posizione, tabMovimenti, false);
}

bool ContDoppia::RicalcolaMovimentoBudget(bool aggiungi, const PosizioneCella &posizione)
{
    return RicalcolaMovimentoTabella(aggiungi, posizione, tabBudget, true);
}

bool ContDoppia::RicalcolaMovimentoJournal(bool, const PosizioneCella &posizione)
{
    return AzzeraColonneCalcolate(posizione);
}
