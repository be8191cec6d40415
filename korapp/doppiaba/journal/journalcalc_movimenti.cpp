#include "base/document/korcartella.h"
#include "base/services/posizionecella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/lavoroparallelo.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

using J = JournalTransactions;

constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kTipoDocumento = 1030;
constexpr int kCodiceIva = 1111;
constexpr int kImponibileIva = 1100;
constexpr int kIvaSegnoMeno = 1124;
constexpr int kCodiceIvaTabella = 1011;
constexpr int kDescrizioneIvaTabella = 1012;
// The amounts posted on the credit account, negative: base and account currency.
constexpr int kImportoAvereRegistrato = 1402;
constexpr int kImportoAvereRegistratoDivisa = 1403;

// Journal fields a transaction line adds at most, VAT columns included.
constexpr int kCampiJournalRiga = 32;

const QString kTipoDocApertura = QStringLiteral("01");

// Transactions per run of the parallel build, before it is stretched to the
// end of its date.
constexpr int kRigheTratto = 1024;
// About what the journal lines of one transaction take.
constexpr size_t kByteRigheMovimento = 2048;
// Transaction rows per part of the pass that makes them tight.
constexpr int kRigheCompatta = 8192;

// A copy of the text with its own data: the rows of a run built in another
// thread share it instead of the caller's, whose count every copy changes.
QString TestoProprio(const QString &testo)
{
    return testo.isEmpty() ? testo : QString(testo.constData(), testo.size());
}

// The first row of each run: about lunghezza rows, the next run starting
// where the date changes. A group of transactions never spans two dates, so
// each run starts a group as the first row does.
std::vector<int> InizioTratti(const RigaList &righe, int lunghezza)
{
    std::vector<int> inizi{0};
    const int numero = righe.Count();
    for (int i = lunghezza; i < numero; ++i) {
        if (righe.At(i).CampoDatiGetRef(kData) == righe.At(i - 1).CampoDatiGetRef(kData))
            continue;
        inizi.push_back(i);
        i += lunghezza - 1;
    }
    return inizi;
}

// The complete code of a side: the one the check gives, else the cell text
// without brackets and sign.
QString CodiceCompleto(const RiferimentoConto &ref)
{
    if (!ref.codiceCompleto.isEmpty() || ref.codice.isEmpty())
        return ref.codiceCompleto;
    QString testo = ref.testo;
    NormalizzaSegnoCodice(testo);
    return testo;
}

// CStringNumero::ImportoInvertiSegno(testo), sharing the text of come when it
// is the result.
QString InvertiCome(const QString &testo, const QString &come)
{
    return CStringNumero::ImportoInvertiSegnoCome(testo, come);
}

// TipoMovDoppia::GetImportiContoAvere, sharing the posted amounts the check
// already negated.
void ImportiAvere(const TipoMovDoppia &mov, QString &importo, QString &importoDivisa)
{
    const RiferimentoConto &conto = mov.contoAvere;
    importo.clear();
    importoDivisa.clear();
    if (!conto.registra || mov.escluso)
        return;
    importo = InvertiCome(conto.importo, conto.importoRegistrato);
    importoDivisa = InvertiCome(conto.importoDivisa, conto.importoDivisaRegistrato);
}

// QString::number of a row index, without the locale's number formatting.
QString TestoIndice(int indice)
{
    if (indice < 0)
        return QString::number(indice);
    char16_t cifre[12];
    int n = 0;
    do {
        cifre[n++] = char16_t(u'0' + indice % 10);
        indice /= 10;
    } while (indice != 0);
    QString testo(n, Qt::Uninitialized);
    QChar *dati = testo.data();
    for (int k = 0; k < n; ++k)
        dati[k] = QChar(cifre[n - 1 - k]);
    return testo;
}

// The sum of a group's debit-minus-credit differences, kept in fixed point
// from the posted amount texts while they are plain; from the first that is
// not, in decimals from the exact sum so far on.
class SommaGruppo
{
public:
    void Azzera()
    {
        fissa = SommaFissa();
        decimale = CDecimal();
        inDecimali = JournalCalc::controlliCompleti;
    }
    // The amounts ControllaMovimento adds into the record's difference.
    void Aggiungi(const TipoMovDoppia &mov)
    {
        if (!inDecimali) {
            SommaFissa prova = fissa;
            mov.PerImportiRegistrati([&prova](const QString &importo, bool sottrai) {
                if (importo.isEmpty())
                    return;
                const ImportoFisso valore = ImportoFisso::Leggi(importo);
                if (sottrai)
                    prova.Sottrai(valore);
                else
                    prova.Aggiungi(valore);
            });
            if (prova.IsValida()) {
                fissa = prova;
                return;
            }
            decimale = fissa.Decimale();
            inDecimali = true;
        }
        decimale += JournalCalc::controlliCompleti ? mov.TipoMovBase::importo
                                                   : ContDoppia::DifferenzaRegistrata(mov);
    }
    bool IsZero() const { return inDecimali ? decimale.IsZero() : fissa.Segno() == 0; }

private:
    SommaFissa fissa;
    CDecimal decimale;
    bool inDecimali = false;
};

} // namespace

void JournalCalc::AggiungiMovimenti(int tipoOrigine, const RigaList &righeMovimenti)
{
    if (applicazione->IsContDoppia())
        AggiungiMovimentiDoppia(tipoOrigine, righeMovimenti);
    else if (applicazione->IsContCassa())
        AggiungiMovimentiCassa(tipoOrigine, righeMovimenti);
}

JournalCalc::OrigineMovimenti JournalCalc::GetOrigineMovimenti(int tipoOrigine) const
{
    const KorCartella *cartella = applicazione->GetCartella();
    OrigineMovimenti origine;
    origine.prefissoIva = ContaText(ContaText::TXT_TESTOIVASCHEDA)
                              .GetText(cartella ? cartella->GetLangModule() : nullptr)
                          + QLatin1Char(' ');
    origine.idTabella = ContBase::ID_TAB_MOVIMENTI;
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (tipoOrigine == J::ORIGINE_BUDGET && cartella
        && cartella->GetDataUnit(ContBase::ID_TAB_BUDGET)) {
        origine.idTabella = ContBase::ID_TAB_BUDGET;
        tabella = cartella->GetDataUnit(ContBase::ID_TAB_BUDGET);
    }
    if (tabella)
        origine.nomeTabella = tabella->GetNome();
    return origine;
}

void JournalCalc::IniziaRigaMovimento(TipoRiga &riga,
                                      const TipoRiga &sorgente,
                                      int tipoOrigine,
                                      const OrigineMovimenti &origine,
                                      const PosizioneCella &posizione,
                                      int campiRiservati)
{
    if (inRegistrazioni) {
        // A posting reads the date, the origin and operation types and the
        // segment fields the row would carry over from its source: they are
        // pointed at, the working row gets none of them.
        riga.campiDati.Svuota();
        BaseRegistrazione &base = baseRegistrazione;
        base.data = &sorgente.CampoDatiGetRef(kData);
        base.origine = tipoOrigine;
        base.operazione = sorgente.CampoDatiGetRef(kTipoDocumento) == kTipoDocApertura
                              ? J::OPERAZIONE_APERTURA
                              : J::OPERAZIONE_MOVIMENTO;
        base.segmenti.fill(nullptr);
        base.ultimoSegmento = 0;
        // A row of one layer whose last field comes before them has none.
        const ContCampo &campi = sorgente.campiDati;
        const bool senzaSegmenti =
            !campi.HasBase()
            && (campi.Voci().isEmpty()
                || campi.Voci().Colonna(campi.Voci().size() - 1) < J::J_SEGMENT1);
        for (int k = 0; k < J::NumeroSegmenti && !senzaSegmenti; ++k) {
            const QString &segmento = sorgente.CampoDatiGetRef(J::J_SEGMENT1 + k);
            if (!segmento.isEmpty()) {
                base.segmenti[size_t(k)] = &segmento;
                base.ultimoSegmento = k + 1;
            }
        }
        return;
    }
    riga = sorgente;
    if (campiRiservati > 0)
        riga.campiDati.Riserva(sorgente.campiDati.Count() + campiRiservati);
    riga.CampoDatiSetString(J::J_ORIGIN_TYPE, Codice(tipoOrigine));
    riga.CampoDatiSetString(J::J_OPERATION_TYPE,
                            Codice(sorgente.CampoDatiGetRef(kTipoDocumento) == kTipoDocApertura
                                       ? J::OPERAZIONE_APERTURA
                                       : J::OPERAZIONE_MOVIMENTO));
    if (riga.CampoDatiGetRef(J::J_TABLE_ORIGIN).isEmpty())
        riga.CampoDatiSetString(J::J_TABLE_ORIGIN, origine.nomeTabella);
    riga.SetOrigine(posizione);
    riga.CampoDatiSetString(J::J_DESCRIPTION, sorgente.CampoDatiGetString(kDescrizione));
}

void JournalCalc::AggiungiDatiComuniMovimento(TipoRiga &riga,
                                              const TipoRiga &sorgente,
                                              const TipoMovBase &mov,
                                              const QString &primaRigaGruppo)
{
    if (!IsRigaSenzaDati(sorgente))
        riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT_GROUP, primaRigaGruppo);
    if (journal->param.addVatInfo && !mov.codiceIva.isEmpty())
        AggiungiDatiIva(riga);
    const RiferimentoConto *centri[] = {&mov.cc1, &mov.cc2, &mov.cc3};
    for (int c = 0; c < 3; ++c) {
        if (!centri[c]->codice.isEmpty())
            riga.CampoDatiSetString(J::J_CC1 + c, TogliPrefissoCodice(centri[c]->codice, false));
    }
}

bool JournalCalc::AggiungiLineeCentriCosto(TipoRiga &riga, const TipoMovBase &mov)
{
    if (!journal->param.addSeparateLineForCostCenters)
        return false;
    const RiferimentoConto *centri[] = {&mov.cc1, &mov.cc2, &mov.cc3};
    const int tipi[] = {J::CONTO_CC1, J::CONTO_CC2, J::CONTO_CC3};
    bool aggiunte = false;
    QString importo;
    QString importoDivisa;
    for (int c = 0; c < 3; ++c) {
        if (centri[c]->codice.isEmpty())
            continue;
        riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(tipi[c]));
        if (c == 0)
            mov.GetImportiCc1(importo, importoDivisa);
        else if (c == 1)
            mov.GetImportiCc2(importo, importoDivisa);
        else
            mov.GetImportiCc3(importo, importoDivisa);
        AggiungiRigaConto(
            riga, centri[c]->codice, centri[c]->testo5, importo, importoDivisa, QString());
        aggiunte = true;
    }
    return aggiunte;
}

void JournalCalc::AggiungiRigaSenzaRegistrazione(TipoRiga &riga)
{
    riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(J::CONTO_SENZA_REGISTRAZIONE));
    AggiungiRigaConto(riga, QString(), QString(), QString(), QString(), QString());
}

void JournalCalc::CompattaMovimenti(const RigaList &righeMovimenti)
{
    // The document's rows, which nothing else reads while its journal is
    // built (this pass steps no progress, whose events could paint them):
    // each gets back the room its recalculation left, its entries as they
    // were. A row shared with a copy (an undo step) stays as it is.
    LavoroParallelo::PerIntervalli(
        righeMovimenti.Count(), LavoroParallelo::Minimo(kRigheCompatta), [&](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i) {
                ContCampo &campi = const_cast<TipoRiga &>(righeMovimenti.At(i)).campiDati;
                if (!campi.HasBase() && campi.Voci().isDetached())
                    campi.Compatta();
            }
        });
}

void JournalCalc::AggiungiMovimentiDoppia(int tipoOrigine, const RigaList &righeMovimenti)
{
    if (!applicazione->GetContDoppia())
        return;
    const OrigineMovimenti origine = GetOrigineMovimenti(tipoOrigine);
    // The lines of the rows rest on their entries, kept from now on: tight
    // ones first. Not for postings, which the recalculation's sums build.
    if (!J::righeInCopia && !righeIntere && !inRegistrazioni && tipoOrigine == J::ORIGINE_MOVIMENTI
        && origine.idTabella == ContBase::ID_TAB_MOVIMENTI)
        CompattaMovimenti(righeMovimenti);
    WaitToolGuard attesa(righeMovimenti.Count());
    if (!AggiungiMovimentiDoppiaInParallelo(tipoOrigine, origine, righeMovimenti))
        AggiungiMovimentiDoppiaTratto(
            tipoOrigine, origine, righeMovimenti, 0, righeMovimenti.Count(), true);
}

bool JournalCalc::AggiungiMovimentiDoppiaInParallelo(int tipoOrigine,
                                                     const OrigineMovimenti &origine,
                                                     const RigaList &righeMovimenti)
{
    // The quick road only: the slow ones stay as they were, to check it against.
    if (J::righeInCopia || controlliCompleti)
        return false;
    const int numero = righeMovimenti.Count();
    const int lunghezza = LavoroParallelo::Minimo(kRigheTratto);
    if (threadMassimi == 1 || numero < 2 * lunghezza)
        return false;
    const std::vector<int> inizi = InizioTratti(righeMovimenti, lunghezza);
    const int tratti = int(inizi.size());
    const int quanti = LavoroParallelo::ThreadPer(tratti, threadMassimi);
    if (quanti < 2)
        return false;

    // The lookups of the check only read the tables' key indices from now on.
    if (const KorCartella *cartella = applicazione->GetCartella()) {
        for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
            tabella->AggiornaIndiciChiave(false);
    }

    // Each thread takes the next run not taken; this one steps the wait tool
    // for its own runs as it goes, then for the others'.
    std::vector<std::unique_ptr<JournalCalc>> parziali(static_cast<size_t>(tratti));
    std::atomic<int> prossimo{0};
    int passati = 0;
    LavoroParallelo::Esegui(quanti, [&](int indice) {
        for (;;) {
            const int k = prossimo.fetch_add(1, std::memory_order_relaxed);
            if (k >= tratti)
                return;
            const int inizio = inizi[size_t(k)];
            const int fine = k + 1 < tratti ? inizi[size_t(k) + 1] : numero;
            auto calc = std::make_unique<JournalCalc>(applicazione, journal, TestoProprio(etichetta));
            calc->divisaInAggiunta = divisaInAggiunta;
            calc->compattaRighe = compattaRighe;
            calc->infoInAggiunta = infoInAggiunta;
            calc->inRegistrazioni = inRegistrazioni;
            calc->livelloSegmento = &calc->livelloProprio;
            const OrigineMovimenti propria{origine.idTabella,
                                           TestoProprio(origine.nomeTabella),
                                           TestoProprio(origine.prefissoIva)};
            calc->AggiungiMovimentiDoppiaTratto(
                tipoOrigine, propria, righeMovimenti, inizio, fine, false);
            parziali[size_t(k)] = std::move(calc);
            if (indice == 0) {
                passati += fine - inizio;
                if (WaitTool *tool = WaitTool::Instance())
                    tool->Step(fine - inizio);
            }
        }
    }, size_t(numero / quanti + 1) * kByteRigheMovimento);
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(numero - passati);

    // The runs' rows in their order, numbered as if built here; their
    // postings join as whole parts, after those built here before.
    size_t righeNuove = 0;
    for (const auto &calc : parziali)
        righeNuove += calc->righe.righe.size();
    righe.righe.reserve(righe.righe.size() + righeNuove);
    ChiudiParteRegistrazioni();
    for (const auto &calc : parziali) {
        for (auto &riga : calc->righe.righe) {
            riga->id = righe.NuovoId();
            righe.righe.push_back(std::move(riga));
        }
        calc->righe.righe.clear();
        for (auto &parte : calc->PrendiRegistrazioni())
            partiRegistrate.push_back(std::move(parte));
        movimentiSenzaData |= calc->movimentiSenzaData;
        *livelloSegmento = std::max(*livelloSegmento, calc->livelloProprio);
    }
    return true;
}

void JournalCalc::AggiungiMovimentiDoppiaTratto(int tipoOrigine,
                                                const OrigineMovimenti &origine,
                                                const RigaList &righeMovimenti,
                                                int inizio,
                                                int fine,
                                                bool conPassi)
{
    auto *doppia = applicazione->GetContDoppia();
    const bool tabellaMovimenti = origine.idTabella == ContBase::ID_TAB_MOVIMENTI;

    // Group state: rows on one date whose one-sided amounts add up form a group.
    QString dataPrecedente;
    SommaGruppo somma;
    somma.Azzera();
    int primaRigaGruppo = 0;
    QString testoPrimaRigaGruppo;
    QString contoGruppo;
    int tipoContropartita = 0;

    // The accounts do not change while the journal is built.
    const ContDoppia::LettureContiPerPassata letture(*doppia);
    TipoMovDoppia mov;
    // The rows of the Transactions table may come with the checks the last
    // recalculation kept; mov then stays initial but for what they set.
    const bool conTenuti = tabellaMovimenti && tipoOrigine == J::ORIGINE_MOVIMENTI && !J::righeInCopia;
    bool movIniziale = false;
    // One working row for all: assigning a row keeps its object.
    TipoRiga riga;
    // Mostly a debit and a credit posting per row.
    if (inRegistrazioni)
        registrate.reserve(registrate.size() + 2 * size_t(fine - inizio));
    for (int i = inizio; i < fine; ++i) {
        if (conPassi) {
            if (WaitTool *tool = WaitTool::Instance())
                tool->Step();
        }
        const TipoRiga &sorgente = righeMovimenti.At(i);
        rigaSorgente = &sorgente;
        const PosizioneCella posizione(origine.idTabella, RigaList::IdListaBase, i, 0, 0);
        IniziaRigaMovimento(riga, sorgente, tipoOrigine, origine, posizione, kCampiJournalRiga);
        // The journal's VAT columns follow the code's direction, a reversal
        // included; its VAT line carries the posted sign.
        if (const QString &ivaContab = riga.CampoDatiGetRef(CampiMov::VatPosted);
            !ivaContab.isEmpty()) {
            const QString inDirezione = TipoCalcIva::IvaContabSegnoCodice(riga);
            if (inDirezione != ivaContab)
                riga.CampoDatiSetString(CampiMov::VatPosted, inDirezione);
        }
        // The row's number, made once for its origin and its group; a
        // posting keeps neither.
        const QString numeroRiga = inRegistrazioni      ? QString()
                                   : controlliCompleti ? QString::number(i)
                                                       : TestoIndice(i);
        if (tabellaMovimenti && !inRegistrazioni)
            riga.CampoDatiSetString(J::J_ROW_ORIGIN, numeroRiga);

        if (controlliCompleti) {
            doppia->ControllaMovimento(posizione, sorgente, mov);
        } else if (conTenuti) {
            // The recalculation's check where it kept one, else the row's own.
            if (!movIniziale) {
                mov.Inizializza(i);
                movIniziale = true;
            }
            if (!doppia->LeggiControlloTenuto(i, sorgente, mov)) {
                doppia->ControllaRegistrazioniMovimento(posizione, sorgente, mov);
                movIniziale = false;
            }
        } else {
            doppia->ControllaRegistrazioniMovimento(posizione, sorgente, mov);
        }
        const RiferimentoConto &dare = mov.contoDare;
        const RiferimentoConto &avere = mov.contoAvere;
        const bool conDare = !dare.codice.isEmpty();
        const bool conAvere = !avere.codice.isEmpty();
        const bool conIva = !mov.contoIva.codice.isEmpty();

        // The group gives the contra accounts, which no posting keeps.
        if (!inRegistrazioni) {
            const bool completa = (conDare && conAvere)
                                  || (!conDare && !conAvere && conIva
                                      && CStringNumero::ImportoGetSign(mov.importo) == 0);
            const QString &data = sorgente.CampoDatiGetRef(kData);
            if (i == inizio || data != dataPrecedente || somma.IsZero() || completa) {
                primaRigaGruppo = i;
                dataPrecedente = data;
                somma.Azzera();
                contoGruppo = conDare ? dare.codice : avere.codice;
                tipoContropartita = 2;
            } else if (conDare != conAvere) {
                tipoContropartita = 4;
            }
            somma.Aggiungi(mov);
            if (primaRigaGruppo == i || J::righeInCopia)
                testoPrimaRigaGruppo =
                    primaRigaGruppo == i ? numeroRiga : QString::number(primaRigaGruppo);
        }

        // The group, VAT and cost centre columns: none is a posting's.
        if (!inRegistrazioni)
            AggiungiDatiComuniMovimento(riga, sorgente, mov, testoPrimaRigaGruppo);

        bool conLinee = false;
        QString importo;
        QString importoDivisa;
        const auto lineaConto = [&](const RiferimentoConto &ref,
                                    const RiferimentoConto &altro,
                                    bool conAltro,
                                    bool lato) {
            if (conAltro)
                tipoContropartita = 1;
            // A posting has no contra account.
            if (!inRegistrazioni) {
                riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT, conAltro ? altro.codice : contoGruppo);
                riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT_TYPE, Codice(tipoContropartita));
                riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(J::CONTO_NORMALE));
            }
            if (lato)
                mov.GetImportiContoDare(importo, importoDivisa);
            else if (J::righeInCopia)
                mov.GetImportiContoAvere(importo, importoDivisa);
            else
                ImportiAvere(mov, importo, importoDivisa);
            // The recalculated row holds the credit account's posted amounts
            // with their sign: the same texts, shared.
            if (!lato && !J::righeInCopia) {
                const auto condividi = [](QString &testo, const QString &registrato) {
                    if (!CStringTesto::StessiCaratteri(testo, registrato) && testo == registrato)
                        testo = registrato;
                };
                condividi(importo, sorgente.CampoDatiGetRef(kImportoAvereRegistrato));
                condividi(importoDivisa, sorgente.CampoDatiGetRef(kImportoAvereRegistratoDivisa));
            }
            // The credit side's amounts are the side's own with the other
            // sign; a posting keeps no credit amount.
            const QString opposti[2] = {inRegistrazioni ? QString() : ref.importo,
                                        inRegistrazioni ? QString() : ref.importoDivisa};
            AggiungiRigaConto(riga,
                              ref.codice,
                              ref.testo5,
                              importo,
                              importoDivisa,
                              CodiceCompleto(ref),
                              lato || inRegistrazioni ? nullptr : opposti);
            conLinee = true;
        };
        // A bracketed account is shown without amount.
        const auto lineaParentesi = [&](const RiferimentoConto &ref) {
            if (ref.codiceSenzaParentesi.isEmpty() || ref.codiceSenzaParentesi == ref.codice)
                return;
            riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT);
            riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT_TYPE);
            riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(J::CONTO_TRA_PARENTESI));
            AggiungiRigaConto(riga,
                              ref.codiceSenzaParentesi,
                              QString(),
                              QString(),
                              QString(),
                              CodiceCompleto(ref));
            conLinee = true;
        };
        if (conDare)
            lineaConto(dare, avere, conAvere, true);
        lineaParentesi(dare);
        if (conAvere)
            lineaConto(avere, dare, conDare, false);
        lineaParentesi(avere);

        if (conIva || (journal->param.addVatInfo && !mov.codiceIva.isEmpty())) {
            AggiungiLineaIva(riga,
                             mov,
                             conDare ? &dare : nullptr,
                             conAvere ? &avere : nullptr,
                             contoGruppo,
                             tipoContropartita,
                             origine.prefissoIva,
                             CodiceCompleto(mov.contoIva));
            conLinee = true;
        }
        // Only a line still to come needs these columns gone: the working
        // row, shared with the line just added, is then left as it is
        // instead of being copied.
        const bool conCentri =
            journal->param.addSeparateLineForCostCenters
            && (!mov.cc1.codice.isEmpty() || !mov.cc2.codice.isEmpty() || !mov.cc3.codice.isEmpty());
        if (!conLinee || conCentri || J::righeInCopia) {
            riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT);
            riga.CampoDatiRemove(J::J_CONTRA_ACCOUNT_TYPE);
            riga.CampoDatiRemove(J::J_VAT_IS_VAT_OPERATION);
        }

        if (conCentri)
            conLinee |= AggiungiLineeCentriCosto(riga, mov);
        if (!conLinee)
            AggiungiRigaSenzaRegistrazione(riga);
    }
    rigaSorgente = nullptr;
}

void JournalCalc::AggiungiDatiIva(TipoRiga &riga)
{
    QString codice = riga.CampoDatiGetString(kCodiceIva);
    if (codice.isEmpty())
        return;
    if (NormalizzaSegnoCodice(codice))
        riga.CampoDatiSetString(J::J_VAT_CODE_WITH_MINUS, QStringLiteral("1"));
    else
        riga.CampoDatiRemove(J::J_VAT_CODE_WITH_MINUS);
    riga.CampoDatiSetString(J::J_VAT_CODE_WITHOUT_SIGN, codice);
    riga.CampoDatiRemove(J::J_VAT_CODE_DESCRIPTION);
    const KorCartella *cartella = applicazione->GetCartella();
    if (KDTabDati *codici =
            cartella ? cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr) {
        int indice = -1;
        if (codici->GetRighe().TrovaRiga(kCodiceIvaTabella, codice, indice)) {
            const QString &descrizione =
                codici->GetRighe().At(indice).CampoDatiGetRef(kDescrizioneIvaTabella);
            if (!descrizione.isEmpty())
                riga.CampoDatiSetString(J::J_VAT_CODE_DESCRIPTION, descrizione);
        }
    }
    const QString segnoMeno = riga.CampoDatiGetString(kIvaSegnoMeno);
    riga.CampoDatiSetString(J::J_VAT_NEGATIVE, segnoMeno);
    const QString &imponibile = riga.CampoDatiGetRef(kImponibileIva);
    if (!imponibile.isEmpty()) {
        QString positivo = imponibile;
        if (positivo.startsWith(QLatin1Char('-')))
            positivo = positivo.mid(1);
        riga.CampoDatiSetString(J::J_VAT_TAXABLE,
                                segnoMeno.isEmpty() || CStringNumero::ImportoGetSign(positivo) == 0
                                    ? positivo
                                    : QLatin1Char('-') + positivo);
    }
}

void JournalCalc::AggiungiLineaIva(TipoRiga &riga,
                                   const TipoMovBase &mov,
                                   const RiferimentoConto *contoNegativo,
                                   const RiferimentoConto *contoPositivo,
                                   const QString &contoGruppo,
                                   int &tipoContropartita,
                                   const QString &prefissoIva,
                                   const QString &codiceCompleto)
{
    QString importo;
    QString importoDivisa;
    QString contropartita = contoGruppo;
    mov.GetImportiContoIva(importo, importoDivisa);
    const int segno = CStringNumero::ImportoGetSign(importo);
    if (contoNegativo != nullptr && segno < 0) {
        contropartita = contoNegativo->codice;
        tipoContropartita = 8;
    } else if (contoPositivo != nullptr && segno > 0) {
        contropartita = contoPositivo->codice;
        tipoContropartita = 8;
    }
    riga.CampoDatiSetString(J::J_VAT_IS_VAT_OPERATION, QStringLiteral("1"));
    riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT, contropartita);
    riga.CampoDatiSetString(J::J_CONTRA_ACCOUNT_TYPE, Codice(tipoContropartita));
    riga.CampoDatiSetString(J::J_ACCOUNT_TYPE, Codice(J::CONTO_NORMALE));
    const QString descrizione = riga.CampoDatiGetString(J::J_DESCRIPTION);
    riga.CampoDatiSetString(J::J_DESCRIPTION, prefissoIva + descrizione);
    AggiungiRigaConto(riga,
                      mov.contoIva.codice,
                      mov.contoIva.testo5,
                      importo,
                      importoDivisa,
                      codiceCompleto);
    riga.CampoDatiSetString(J::J_DESCRIPTION, descrizione);
}
