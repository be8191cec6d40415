#include "base/document/korcartella.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiatext.h"
#include "korapp/contbase/importofisso.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/lavoroparallelo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

namespace {

using J = JournalTransactions;

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kFlags = 1019;
constexpr int kLarghezzaColonna = 280;
constexpr int kAttributoSorgente = 210;
constexpr int kAttributoPeriodo = 102;
const QString kSenzaSegmento = QStringLiteral("{}");
// Journal rows and postings one part of a series' reading takes at least.
constexpr int kPostiPerParte = 16384;
// An account's entry in a series' sums not looked up yet.
constexpr int kDaCercare = -2;

// Where a text's characters lie, spread over the low bits: the blocks of
// the texts are aligned.
quintptr PostoRecente(const QChar *dati)
{
    const quintptr indirizzo = quintptr(dati);
    return (indirizzo >> 4) ^ (indirizzo >> 12);
}

} // namespace

int CalcolaSeriePeriodi::ClassificaData(const QString &data,
                                        const QString &apertura,
                                        const DatiSelezionaPeriodo &periodo)
{
    if (apertura == QLatin1String("1"))
        return 2;
    if (!periodo.periodoSpecificato || periodo.IsNelPeriodo(data))
        return 3;
    if (periodo.IsPrimaDelPeriodo(data))
        return 2;
    return 0;
}

void CalcolaSeriePeriodi::CalcolaSerieImporti()
{
    WaitToolGuard attesa(2 * serie.size());
    std::map<int, LetturaSerie> letture = LeggiSerieInParallelo();
    for (const SerieCalcolo &s : qAsConst(serie)) {
        if (s.differenza != 0)
            continue;
        AggiungiColonneSerie(s);
        Passo();
        const auto letta = letture.find(s.id);
        if (letta == letture.end()) {
            CaricaMovimentiSerie(s);
        } else {
            // As CaricaMovimentiSerie: the accounts missing in the order the
            // reading met them, then the sums, else the rows again.
            for (const QString &conto : qAsConst(letta->second.mancanti))
                SegnalaContoMancante(conto);
            if (letta->second.riuscita)
                ScriviSommeSerie(s, letta->second.somme);
            else
                LeggiMovimentiSerie(s, nullptr);
            letture.erase(letta);
        }
        Passo();
    }
}

std::map<int, CalcolaSeriePeriodi::LetturaSerie> CalcolaSeriePeriodi::LeggiSerieInParallelo()
{
    std::map<int, LetturaSerie> letture;
    std::vector<const SerieCalcolo *> semplici;
    for (const SerieCalcolo &s : qAsConst(serie)) {
        if (s.differenza != 0)
            continue;
        if (s.condizioneAttiva)
            return letture;
        semplici.push_back(&s);
    }
    if (!journal || sommeInCampi || semplici.empty())
        return letture;
    // The series that pass the same rows are read in one pass (the amounts
    // in the accounts' currency beside those of the document's).
    std::vector<std::vector<int>> gruppi;
    for (int k = 0; k < int(semplici.size()); ++k) {
        const auto gruppo = std::find_if(gruppi.begin(), gruppi.end(), [&](const auto &g) {
            return !serieUnaAUna
                   && SerieStesseRighe(*semplici[size_t(g.front())], *semplici[size_t(k)]);
        });
        if (gruppo == gruppi.end())
            gruppi.push_back({k});
        else
            gruppo->push_back(k);
    }
    // Each series reads into entries of its own, without stepping the wait
    // tool per row; the working rows and the key indices are only read
    // until every reading has ended. With fewer passes than threads each
    // pass is split in parts too, joined afterwards in their order.
    // About two parts a thread, as the parts' lengths and the threads'
    // speeds differ; one thread reads each pass whole.
    const int series = int(semplici.size());
    const int passate = int(gruppi.size());
    const int posti = PostiMovimenti();
    const int thread = LavoroParallelo::ThreadMassimi();
    const int parti = thread <= 1
                          ? 1
                          : std::max(std::min((2 * thread + passate - 1) / passate,
                                              posti / LavoroParallelo::Minimo(kPostiPerParte)),
                                     1);
    std::vector<LetturaSerie> lette(size_t(series) * size_t(parti));
    for (KDTabDati *tabella : {tabellaConti.get(), tabellaCategorie.get()})
        if (tabella)
            tabella->AggiornaIndiciChiave(false);
    const int lavori = passate * parti;
    std::atomic<int> prossima{0};
    LavoroParallelo::Esegui(LavoroParallelo::ThreadPer(lavori), [&](int) {
        std::vector<LettoreSerie> lettori;
        for (;;) {
            const int k = prossima.fetch_add(1, std::memory_order_relaxed);
            if (k >= lavori)
                return;
            const int parte = k % parti;
            lettori.clear();
            for (const int indice : gruppi[size_t(k / parti)]) {
                LetturaSerie &lettura = lette[size_t(indice) * size_t(parti) + size_t(parte)];
                lettura.somme.conIniziali = parti == 1;
                lettori.push_back(
                    {semplici[size_t(indice)], &lettura.somme, &lettura.mancanti, true});
            }
            LeggiMovimentiGruppo(lettori.data(),
                                 int(lettori.size()),
                                 int(qint64(posti) * parte / parti),
                                 int(qint64(posti) * (parte + 1) / parti));
            for (size_t m = 0; m < lettori.size(); ++m)
                lette[size_t(gruppi[size_t(k / parti)][m]) * size_t(parti) + size_t(parte)]
                    .riuscita = lettori[m].inCorso;
        }
    });
    for (int k = 0; k < series; ++k) {
        const SerieCalcolo &s = *semplici[size_t(k)];
        LetturaSerie lettura = parti == 1
                                   ? std::move(lette[size_t(k)])
                                   : UnisciParti(s, &lette[size_t(k) * size_t(parti)], parti);
        lettura.riuscita = lettura.riuscita && SommeValide(lettura.somme);
        letture.emplace(s.id, std::move(lettura));
    }
    return letture;
}

bool CalcolaSeriePeriodi::SerieStesseRighe(const SerieCalcolo &a, const SerieCalcolo &b)
{
    return a.differenza == 0 && b.differenza == 0 && !a.condizioneAttiva && !b.condizioneAttiva
           && a.tipo == b.tipo && a.chiaveAnno == b.chiaveAnno
           && a.periodo.periodoSpecificato == b.periodo.periodoSpecificato
           && a.periodo.csPeriodo_DataInizio == b.periodo.csPeriodo_DataInizio
           && a.periodo.csPeriodo_DataFine == b.periodo.csPeriodo_DataFine
           && a.livelloSegmento == b.livelloSegmento
           && a.segmentiSelezionati == b.segmentiSelezionati;
}

CalcolaSeriePeriodi::LetturaSerie
CalcolaSeriePeriodi::UnisciParti(const SerieCalcolo &s, LetturaSerie *parti, int numero)
{
    LetturaSerie unita;
    unita.riuscita = true;
    SommeSerie &somme = unita.somme;
    somme.decimali = parti[0].somme.decimali;
    for (int p = 0; p < numero; ++p) {
        LetturaSerie &parte = parti[p];
        for (const QString &conto : qAsConst(parte.mancanti)) {
            if (!somme.perConto.contains(conto)) {
                somme.perConto.insert(conto, -1);
                unita.mancanti.append(conto);
            }
        }
        // The reading of the whole would have stopped in this part. The
        // accounts missing until then, or a few more of this part, are
        // reported before the rows are read again, which reports them anew
        // in the same order: the messages are the same.
        if (!parte.riuscita) {
            unita.riuscita = false;
            return unita;
        }
        for (SommeConto &conto : parte.somme.conti) {
            const auto trovato = somme.perConto.constFind(conto.conto);
            if (trovato != somme.perConto.cend()) {
                SommeConto &somma = somme.conti[size_t(trovato.value())];
                for (size_t offset = 0; offset < somma.campi.size(); ++offset)
                    somma.campi[offset].Aggiungi(conto.campi[offset]);
                somma.toccati |= conto.toccati;
                continue;
            }
            // First met in this part: where its sums start.
            if (!SommaIniziali(somme, s, &conto)) {
                unita.riuscita = false;
                return unita;
            }
            somme.perConto.insert(conto.conto, int(somme.conti.size()));
            somme.conti.push_back(std::move(conto));
        }
    }
    return unita;
}

void CalcolaSeriePeriodi::AggiungiColonneSerie(const SerieCalcolo &s)
{
    const KorCartella *cartella = contabilita->GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    const CArrotonda arrotonda = ArrotondaDocumento();
    struct Definizione
    {
        int offset;
        ColumnTexts testi;
        int sorgente;
    };
    const Definizione colonne[] = {
        {OFFSET_APERTURA, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_APER), lingua), 1030},
        {OFFSET_DARE, ColumnTexts(DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_DARE), lingua), 1031},
        {OFFSET_AVERE,
         ColumnTexts(DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_AVERE), lingua),
         1032},
        {OFFSET_SALDO, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_SALDO), lingua), 1033},
        {OFFSET_MOVIMENTO, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_MOV), lingua), 1034},
    };
    const bool budget = s.tipo == SerieCalcolo::TIPO_BUDGET;
    const QString suffisso = (s.valuta ? QStringLiteral("Currency") : QString())
                             + (budget ? QStringLiteral("Budget") : QString()) + QLatin1Char('_')
                             + QString::number(s.id);
    for (const Definizione &d : colonne) {
        TipoDefCampo defCampo(TipoDefCampo::IMPORTO);
        defCampo.arrotondamento = arrotonda;
        TipoColonna colonna(d.testi, s.ncdBase + d.offset, defCampo, kLarghezzaColonna);
        colonna.SetNomeCampo(d.testi.nome + suffisso);
        colonna.SetNomeCampoXML(d.testi.nomeXML + suffisso);
        colonna.SetIntestazione1(
            (budget ? QStringLiteral("Budget ") : QString()) + d.testi.intestazione
            + QLatin1Char(' ')
            + (s.valuta ? QStringLiteral("Currency") : contabilita->datiBaseConta.divisaBase));
        colonna.SetIntestazione2(s.periodo.GetTestoPeriodo());
        colonna.SetAttributo(kAttributoSorgente, QString::number(d.sorgente));
        colonna.SetAttributo(kAttributoPeriodo,
                             s.periodo.periodoSpecificato ? s.periodo.AbbrevPeriodo_Get()
                                                          : QString());
        colonna.SetDiSistema(true);
        colonna.SetDiSistemaProtetto(true);
        if (tabellaConti) {
            tabellaConti->AggiungiCampo(colonna);
            if (!s.valuta)
                totaliConti.insert(colonna.GetNrCampoDati(), arrotonda);
        }
        if (tabellaCategorie) {
            tabellaCategorie->AggiungiCampo(colonna);
            if (!s.valuta)
                totaliCategorie.insert(colonna.GetNrCampoDati(), arrotonda);
        }
    }
}

void CalcolaSeriePeriodi::CaricaMovimentiSerie(const SerieCalcolo &s)
{
    if (!journal)
        return;
    // The sums kept per account and written once; when an amount does not
    // fit them (or the rounding prints more than they hold), the rows are
    // read again, adding each amount into its field.
    if (!sommeInCampi) {
        SommeSerie somme;
        if (LeggiMovimentiSerie(s, &somme) && SommeValide(somme)) {
            ScriviSommeSerie(s, somme);
            return;
        }
    }
    LeggiMovimentiSerie(s, nullptr);
}

int CalcolaSeriePeriodi::PostiMovimenti() const
{
    return journal ? journal->GetRighe().Count() + journal->GetNumeroRegistrazioni() : 0;
}

bool CalcolaSeriePeriodi::LeggiMovimentiSerie(
    const SerieCalcolo &s, SommeSerie *somme, QStringList *mancanti, int da, int a)
{
    LettoreSerie lettore{&s, somme, mancanti, true};
    LeggiMovimentiGruppo(&lettore, 1, da, a);
    return lettore.inCorso;
}

void CalcolaSeriePeriodi::LeggiMovimentiGruppo(LettoreSerie *lettori, int quanti, int da, int a)
{
    if (quanti <= 0)
        return;
    // Every series of the pass lets the same rows through: the first one's
    // filter serves them all.
    const SerieCalcolo &s = *lettori[0].s;
    const RigaList &righe = journal->GetRighe();
    const int livelli = journal->param.addSegmenti
                            ? std::min(journal->GetMaxLivelloSegmento(), J::NumeroSegmenti)
                            : 0;
    const QString tipo = QString::number(s.tipo);
    int inCorso = 0;
    for (int m = 0; m < quanti; ++m) {
        LettoreSerie &lettore = lettori[m];
        if (lettore.somme) {
            lettore.somme->decimali = ImportoFisso::DecimaliStampabili(ArrotondaDocumento());
            if (lettore.somme->decimali < 0)
                lettore.inCorso = false;
        }
        inCorso += lettore.inCorso ? 1 : 0;
    }
    if (inCorso == 0)
        return;
    QStringList *const mancantiPrimo = lettori[0].mancanti;
    // With several series, each account's entry in every series' sums is
    // found once a pass: the accounts met, each with the place of its
    // entries in voci (kDaCercare: not met yet by that series).
    QHash<QString, int> contiIncontrati;
    std::vector<int> voci;
    const bool conVoci = quanti > 1;
    // The places of the accounts last met, by where the characters of their
    // text lie: the postings of an account share one text, and the texts
    // stay while the journal is read.
    struct ContoRecente
    {
        const QChar *dati = nullptr;
        int lunghezza = -1;
        int posto = -1;
    };
    constexpr int kRecenti = 64; // a power of two
    std::array<ContoRecente, kRecenti> recenti{};
    // The class of the last date and operation texts: the rows share the
    // text of a repeated date, and the texts stay while the journal is read.
    // Each series on its own takes the road before, classifying every date.
    struct UltimaData
    {
        const QChar *data = nullptr;
        int lunghezza = -1;
        const QChar *operazione = nullptr;
        int lunghezzaOperazione = -1;
        int classe = 0;
    } ultima;
    const auto classifica = [&ultima, &s](const QString &data, const QString &operazione) {
        if (serieUnaAUna)
            return ClassificaData(data, operazione, s.periodo);
        if (data.constData() != ultima.data || data.size() != ultima.lunghezza
            || operazione.constData() != ultima.operazione
            || operazione.size() != ultima.lunghezzaOperazione) {
            ultima.classe = ClassificaData(data, operazione, s.periodo);
            ultima.data = data.constData();
            ultima.lunghezza = data.size();
            ultima.operazione = operazione.constData();
            ultima.lunghezzaOperazione = operazione.size();
        }
        return ultima.classe;
    };
    // Whether the origin type and file texts are the series': the rows share
    // those texts too, answered again while the characters are the same.
    struct UltimoTesto
    {
        const QChar *dati = nullptr;
        int lunghezza = -1;
        bool uguale = false;
    } ultimaOrigine, ultimoFile;
    const auto uguale = [](UltimoTesto &ultimo, const QString &testo, const QString &atteso) {
        if (serieUnaAUna)
            return testo == atteso;
        if (testo.constData() != ultimo.dati || testo.size() != ultimo.lunghezza)
            ultimo = {testo.constData(), testo.size(), testo == atteso};
        return ultimo.uguale;
    };
    // A row or a posting, read through campo(ncd); false once no series reads on.
    const auto leggi = [&](const auto &campo) {
        if (!uguale(ultimaOrigine, campo(J::J_ORIGIN_TYPE), tipo)
            || !uguale(ultimoFile, campo(J::J_ORIGIN_FILE), s.chiaveAnno))
            return true;
        if (s.condizioneAttiva && !s.condizione.CondizioneVera(campo(s.condizione.campoChiave)))
            return true;
        if (escludiSenzaData
            && J::IsMovimentoSenzaData(campo(J::J_DATE),
                                       campo(J::J_OPERATION_TYPE),
                                       campo(J::J_AMOUNT),
                                       campo(J::J_AMOUNT_ACCOUNT_CURRENCY)))
            return true;
        const int classe = classifica(campo(J::J_DATE), campo(J::J_OPERATION_TYPE));
        if (classe == 0)
            return true;
        if (s.livelloSegmento >= 1) {
            const QString &segmento = campo(J::J_SEGMENT1 - 1 + s.livelloSegmento);
            const bool passa = segmento.isEmpty() ? s.segmentiSelezionati.contains(kSenzaSegmento)
                                                        || s.segmentiSelezionati.contains(QString())
                                                  : s.segmentiSelezionati.contains(segmento);
            if (!passa)
                return true;
        }
        const QString &conto = campo(J::J_ACCOUNT);
        // The amount text last read, with its value: the currency amount is
        // most often the same text.
        const QString *testoLetto = nullptr;
        ImportoFisso letto;
        // The place in voci of the account (0) and of each segment account.
        int postiVoci[1 + J::NumeroSegmenti];
        std::fill(std::begin(postiVoci), std::end(postiVoci), -1);
        for (int m = 0; m < quanti; ++m) {
            LettoreSerie &lettore = lettori[m];
            if (!lettore.inCorso)
                continue;
            const QString &importo =
                campo(lettore.s->valuta ? J::J_AMOUNT_ACCOUNT_CURRENCY : J::J_AMOUNT);
            if (importo.isEmpty())
                continue;
            if (lettore.somme
                && (testoLetto == nullptr || testoLetto->constData() != importo.constData()
                    || testoLetto->size() != importo.size())) {
                letto = ImportoFisso::Leggi(importo);
                testoLetto = &importo;
            }
            const auto somma = [&](const QString &numero, int livello) {
                if (!lettore.somme) {
                    SommaImporto(*lettore.s, numero, importo, classe);
                    return true;
                }
                int *voce = nullptr;
                if (conVoci) {
                    int &posto = postiVoci[livello];
                    // Only the account's own text stays: a segment's is made here.
                    ContoRecente *recente =
                        posto < 0 && livello == 0 && !numero.isEmpty()
                            ? &recenti[size_t(PostoRecente(numero.constData())) % kRecenti]
                            : nullptr;
                    if (recente && recente->dati == numero.constData()
                        && recente->lunghezza == numero.size())
                        posto = recente->posto;
                    if (posto < 0) {
                        auto trovato = contiIncontrati.constFind(numero);
                        if (trovato == contiIncontrati.cend()) {
                            trovato = contiIncontrati.insert(numero, int(voci.size()));
                            voci.resize(voci.size() + size_t(quanti), kDaCercare);
                        }
                        posto = trovato.value();
                        if (recente)
                            *recente = {numero.constData(), numero.size(), posto};
                    }
                    voce = &voci[size_t(posto + m)];
                }
                return SommaFisso(
                    *lettore.somme, *lettore.s, numero, letto, classe, lettore.mancanti, voce);
            };
            bool riuscita = somma(conto, 0);
            for (int i = 1; i <= livelli && riuscita; ++i) {
                const QString &segmento = campo(J::J_SEGMENT1 - 1 + i);
                const QString prefisso(i, QLatin1Char(':'));
                if (!segmento.isEmpty()) {
                    riuscita = somma(prefisso + segmento, i);
                } else {
                    const QString vuoto = prefisso + kSenzaSegmento;
                    if (TrovaRigaConto(vuoto))
                        riuscita = somma(vuoto, i);
                }
            }
            if (!riuscita) {
                lettore.inCorso = false;
                if (--inCorso == 0)
                    return false;
            }
        }
        return true;
    };
    const auto passo = [mancantiPrimo] {
        if (!mancantiPrimo)
            Passo();
    };
    const auto leggiRighe = [&](int da, int a) {
        for (int r = da; r < a; ++r) {
            passo();
            const TipoRiga &riga = righe.At(r);
            if (!leggi([&riga](int ncd) -> const QString & { return riga.CampoDatiGetRef(ncd); }))
                return false;
        }
        return true;
    };
    // The postings stand where their rows would: the sums and any message
    // come in the order of the rows.
    const int numeroRegistrazioni = journal->GetNumeroRegistrazioni();
    const int posizione = numeroRegistrazioni == 0
                              ? righe.Count()
                              : std::clamp(journal->GetPosizioneRegistrazioni(), 0, righe.Count());
    // Places: the rows before the postings, the postings, the other rows.
    const int posti = righe.Count() + numeroRegistrazioni;
    const int inizio = std::clamp(da, 0, posti);
    const int fine = a < 0 ? posti : std::clamp(a, inizio, posti);
    std::optional<WaitToolGuard> attesa;
    if (!mancantiPrimo)
        attesa.emplace(fine - inizio);
    if (!leggiRighe(inizio, std::min(fine, posizione)))
        return;
    const int dopoRegistrazioni = std::clamp(fine - posizione, 0, numeroRegistrazioni);
    const bool lette = journal->PerRegistrazioni(
        std::max(inizio - posizione, 0),
        dopoRegistrazioni,
        [&](const J::Registrazione &registrazione) {
            passo();
            return leggi([&registrazione](int ncd) -> const QString & {
                return registrazione.Campo(ncd);
            });
        });
    if (!lette)
        return;
    leggiRighe(std::max(inizio, posizione + numeroRegistrazioni) - numeroRegistrazioni,
               fine - numeroRegistrazioni);
}

bool CalcolaSeriePeriodi::SommaFisso(SommeSerie &somme,
                                     const SerieCalcolo &s,
                                     const QString &conto,
                                     const ImportoFisso &valore,
                                     int classe,
                                     QStringList *mancanti,
                                     int *voce)
{
    // More decimals than the rounding keeps: each step rounds in the fields.
    if (!valore.valido || valore.decimali > somme.decimali)
        return false;
    int indice = voce ? *voce : kDaCercare;
    if (indice == kDaCercare) {
        auto trovato = somme.perConto.find(conto);
        if (trovato == somme.perConto.end()) {
            TipoRiga *riga = TrovaRigaConto(conto);
            if (!riga) {
                if (mancanti)
                    mancanti->append(conto);
                else
                    SegnalaContoMancante(conto);
                trovato = somme.perConto.insert(conto, -1);
            } else {
                SommeConto nuove;
                nuove.riga = riga;
                nuove.conto = conto;
                if (somme.conIniziali && !SommaIniziali(somme, s, &nuove))
                    return false;
                trovato = somme.perConto.insert(conto, int(somme.conti.size()));
                somme.conti.push_back(std::move(nuove));
            }
        }
        indice = trovato.value();
        if (voce)
            *voce = indice;
    }
    if (indice < 0)
        return true;
    SommeConto &somma = somme.conti[size_t(indice)];
    const auto aggiungi = [&somma, &valore](int offset, bool sottrai) {
        SommaFissa &campo = somma.campi[size_t(offset)];
        if (sottrai)
            campo.Sottrai(valore);
        else
            campo.Aggiungi(valore);
        somma.toccati |= 1u << offset;
    };
    aggiungi(OFFSET_SALDO, false);
    if (classe == 2) {
        aggiungi(OFFSET_APERTURA, false);
    } else if (classe == 3) {
        aggiungi(OFFSET_MOVIMENTO, false);
        if (valore.Segno() > 0)
            aggiungi(OFFSET_DARE, false);
        else
            aggiungi(OFFSET_AVERE, true);
    }
    return true;
}

bool CalcolaSeriePeriodi::SommaIniziali(const SommeSerie &somme,
                                        const SerieCalcolo &s,
                                        SommeConto *conto)
{
    // What the fields hold already is where their sums start.
    for (int offset = 0; offset < int(conto->campi.size()); ++offset) {
        const QString &presente = conto->riga->CampoDatiGetRef(s.ncdBase + offset);
        if (presente.isEmpty())
            continue;
        const ImportoFisso iniziale = ImportoFisso::Leggi(presente);
        if (!iniziale.valido || iniziale.decimali > somme.decimali)
            return false;
        conto->campi[size_t(offset)].Aggiungi(iniziale);
    }
    return true;
}

bool CalcolaSeriePeriodi::SommeValide(const SommeSerie &somme)
{
    for (const SommeConto &conto : somme.conti)
        for (const SommaFissa &campo : conto.campi)
            if (!campo.IsValida())
                return false;
    return true;
}

void CalcolaSeriePeriodi::ScriviSommeSerie(const SerieCalcolo &s, const SommeSerie &somme)
{
    for (const SommeConto &conto : somme.conti) {
        for (int offset = 0; offset < int(conto.campi.size()); ++offset) {
            if (!(conto.toccati & (1u << offset)))
                continue;
            const int ncd = s.ncdBase + offset;
            // As an amount added into the field leaves it: no secondary
            // value, no text for zero.
            conto.riga->CampoDatiRemove(ncd);
            conto.riga->CampoDatiSetString(ncd, conto.campi[size_t(offset)].Testo(somme.decimali));
        }
    }
}

void CalcolaSeriePeriodi::SegnalaContoMancante(const QString &conto)
{
    // Once per account and run: a repeated budget row would repeat it.
    if (!conto.isEmpty() && !contiSegnalati.contains(conto)) {
        contiSegnalati.insert(conto);
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTestoExtra(
                ContaMsg(ContaMsg::CONTONONTR), conto, contabilita->GetCartella());
    }
}

TipoRiga *CalcolaSeriePeriodi::TrovaRigaConto(const QString &conto)
{
    for (KDTabDati *tabella : {tabellaConti.get(), tabellaCategorie.get()}) {
        int indice = -1;
        if (tabella && tabella->TrovaRiga(kConto, conto, indice))
            return &tabella->GetRigaList(RigaList::IdListaBase).At(indice);
    }
    return nullptr;
}

void CalcolaSeriePeriodi::SommaImporto(const SerieCalcolo &s,
                                       const QString &conto,
                                       const QString &importo,
                                       int classe)
{
    if (importo.isEmpty())
        return;
    TipoRiga *riga = TrovaRigaConto(conto);
    if (!riga) {
        SegnalaContoMancante(conto);
        return;
    }
    const CArrotonda arrotonda = ArrotondaDocumento();
    const CDecimal valore = CStringNumero::ConvToDecimal(importo);
    const auto somma = [&](int offset, const CDecimal &v, int operazione) {
        riga->CampoDatiSetDecimal(s.ncdBase + offset, v, arrotonda, operazione);
    };
    somma(OFFSET_SALDO, valore, 1);
    if (classe == 2) {
        somma(OFFSET_APERTURA, valore, 1);
    } else if (classe == 3) {
        somma(OFFSET_MOVIMENTO, valore, 1);
        if (valore.GetSign() > 0)
            somma(OFFSET_DARE, valore, 1);
        else
            somma(OFFSET_AVERE, valore, 2);
    }
}

void CalcolaSeriePeriodi::RicalcolaTotaliTabella(KDTabDati *tabella,
                                                 const QMap<int, CArrotonda> &totali)
{
    if (!tabella)
        return;
    IndiceChiavi indice(ArrotondaDocumento());
    indice.colonnaGruppo = kGruppo;
    indice.colonnaSommaIn = kGr;
    indice.colonnaFlags = kFlags;
    indice.Unisci(totali);
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
}
