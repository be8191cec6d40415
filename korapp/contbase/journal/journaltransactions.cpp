#include "korapp/contbase/journal/journaltransactions.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/journal/icalcolojournal.h"
#include "system/apptext.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/lavoroparallelo.h"
#include "system/tipocampoconparti.h"

#include <QDate>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

// Rows per thread at least, where the journal's rows are gone through side by side.
constexpr int kRigheParte = 16384;
// Postings whose texts one thread releases at least, when a journal goes.
constexpr int kRegistrazioniLiberaPerParte = 32768;

using J = JournalTransactions;

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kGr = 1014;
constexpr int kSezione = 4;
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kAperturaDivisa = 1051;
constexpr int kSaldoDivisa = 1052;
constexpr int kDivisa = 1050;
constexpr int kData = 1010;
// Amounts a previous year's account copy does not bring along.
constexpr int kCampiImporto[] = {1024, 1026, 1027, 1051, 1060, 1061, 1037, 1038, 1039, 1035, 1036};

const QString kCorrente = QStringLiteral("C");

bool Annullato()
{
    const WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsCanceled();
}

bool Passo()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

QString SpostaAnno(const QString &data, int anni)
{
    const QDate d = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.addYears(anni).toString(QStringLiteral("yyyyMMdd")) : data;
}

// The columns named by their XML name, shown.
void Mostra(Vista &vista, std::initializer_list<const char *> nomi)
{
    for (const char *nome : nomi) {
        int ncd = 0;
        if (vista.TrovaNcdDaNomeCampoXML(QLatin1String(nome), ncd, true))
            vista.SetColonnaVisibile(ncd, true);
    }
}

} // namespace

bool JournalTransactions::IsMovimentoSenzaData(const TipoRiga &riga)
{
    return IsMovimentoSenzaData(riga.CampoDatiGetRef(J_DATE),
                                riga.CampoDatiGetRef(J_OPERATION_TYPE),
                                riga.CampoDatiGetRef(J_AMOUNT),
                                riga.CampoDatiGetRef(J_AMOUNT_ACCOUNT_CURRENCY));
}

bool JournalTransactions::IsMovimentoSenzaData(const QString &data,
                                               const QString &tipoOperazione,
                                               const QString &importo,
                                               const QString &importoDivisa)
{
    return data.isEmpty() && CStringNumero::ConvToi(tipoOperazione) == OPERAZIONE_MOVIMENTO
           && !importo.isEmpty() && !importoDivisa.isEmpty();
}

const QString &JournalTransactions::Registrazione::Vuoto()
{
    static const QString vuoto;
    return vuoto;
}

const std::array<QString, 256> JournalTransactions::Registrazione::testiCodici = [] {
    std::array<QString, 256> testi;
    for (size_t i = 1; i < testi.size(); ++i)
        testi[i] = QString::number(i);
    return testi;
}();

const QString JournalTransactions::Registrazione::etichettaCorrente = kCorrente;

JournalTransactions::JournalTransactions(ContBase *app)
    : applicazione(app)
{}

JournalTransactions::~JournalTransactions()
{
    // A large journal's rows hold millions of blocks: freed side by side,
    // and so are the texts of its postings.
    righe.LiberaRighe();
    const int parti = int(registrazioni.size());
    const int perParte = std::max(numeroRegistrazioni / std::max(parti, 1), 1);
    LavoroParallelo::PerIntervalli(
        parti,
        std::max(LavoroParallelo::Minimo(kRegistrazioniLiberaPerParte) / perParte, 1),
        [this](int, int inizio, int fine) {
            for (int i = inizio; i < fine; ++i)
                ParteRegistrazioni().swap(registrazioni[size_t(i)]);
        });
}

JournalTransactions &JournalTransactions::operator=(const JournalTransactions &altro)
{
    if (this == &altro)
        return *this;
    CopiaTranneRighe(altro);
    righe = altro.righe;
    posizioniConto = altro.posizioniConto;
    datiRighe = altro.datiRighe;
    return *this;
}

void JournalTransactions::CopiaConRighe(const JournalTransactions &altro,
                                        const std::function<bool(const TipoRiga &)> &tenere)
{
    if (this == &altro)
        return;
    CopiaTranneRighe(altro);
    posizioniConto.clear();
    datiRighe.clear();
    const RigaList &origine = altro.righe;
    righe.LiberaRighe();
    for (const auto &riga : origine.righe) {
        if (tenere(*riga))
            righe.righe.push_back(std::make_unique<TipoRiga>(*riga));
    }
    righe.ultimoId = origine.ultimoId;
    righe.idLista = origine.idLista;
    righe.intestazione = origine.intestazione;
    righe.nomeXml = origine.nomeXml;
    righe.testo3 = origine.testo3;
    righe.testo4 = origine.testo4;
    righe.valore1 = origine.valore1;
    righe.valore2 = origine.valore2;
}

void JournalTransactions::CopiaTranneRighe(const JournalTransactions &altro)
{
    applicazione = altro.applicazione;
    param = altro.param;
    maxLivelloSegmento = altro.maxLivelloSegmento;
    colonne = altro.colonne;
    righeBudget = altro.righeBudget;
    righeConti = altro.righeConti;
    righeCategorie = altro.righeCategorie;
    contiNoti = altro.contiNoti;
    infoConti = altro.infoConti;
    infoGruppi = altro.infoGruppi;
    infoGruppiCategorie = altro.infoGruppiCategorie;
    infoFile = altro.infoFile;
    testiDati = altro.testiDati;
    indiceTesti = altro.indiceTesti;
    // Pointers into the other journal's texts, kept only while building.
    infoPerConto.clear();
    infoInCostruzione = false;
    righeConInfo = altro.righeConInfo;
    completo = altro.completo;
    soloRegistrazioni = altro.soloRegistrazioni;
    registrazioni = altro.registrazioni;
    numeroRegistrazioni = altro.numeroRegistrazioni;
    posizioneRegistrazioni = altro.posizioneRegistrazioni;
}

RigaList &JournalTransactions::GetRigheModificabili()
{
    datiRighe.clear();
    posizioniConto.clear();
    return righe;
}

void JournalTransactions::Svuota()
{
    righe.Clear();
    righeBudget.Clear();
    righeConti.Clear();
    righeCategorie.Clear();
    contiNoti.clear();
    infoConti.clear();
    infoFile.clear();
    posizioniConto.clear();
    datiRighe.clear();
    testiDati.clear();
    indiceTesti.clear();
    infoPerConto.clear();
    infoInCostruzione = false;
    righeConInfo = 0;
    registrazioni.clear();
    numeroRegistrazioni = 0;
    posizioneRegistrazioni = 0;
}

void JournalTransactions::Calcola()
{
    CalcolaRighe();
    CostruisciDatiRighe();
}

int JournalTransactions::DataNumero(const QString &data)
{
    if (data.size() != 8)
        return -1;
    int numero = 0;
    for (const QChar c : data) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        numero = numero * 10 + (c.unicode() - '0');
    }
    return numero;
}

int JournalTransactions::InternaTesto(const QString &testo)
{
    const auto it = indiceTesti.constFind(testo);
    if (it != indiceTesti.cend())
        return it.value();
    testiDati.append(testo);
    indiceTesti.insert(testo, testiDati.size() - 1);
    return testiDati.size() - 1;
}

void JournalTransactions::CostruisciDatiRighe()
{
    const int numero = righe.Count();
    datiRighe.assign(size_t(numero), DatiRiga());
    // The texts of each range get numbers of their own in the order they
    // first appear there; taken over range by range, in that order, they get
    // the journal's numbers in the order of the rows.
    struct Testi
    {
        QVector<QString> testi;
        QHash<QString, int> indice;
    };
    std::vector<Testi> locali(static_cast<size_t>(LavoroParallelo::ThreadMassimi()));
    std::vector<std::pair<int, int>> intervalli(locali.size());
    const QString vuoto;
    const int parti = LavoroParallelo::PerIntervalli(
        numero, kRigheParte, [&](int parte, int inizio, int fine) {
            Testi &locale = locali[size_t(parte)];
            intervalli[size_t(parte)] = {inizio, fine};
            // Consecutive rows mostly share these texts.
            const QString *ultimi[3] = {nullptr, nullptr, nullptr};
            int indici[3] = {0, 0, 0};
            const auto interna = [&locale, &ultimi, &indici](int k, const QString &testo) {
                if (!ultimi[k] || *ultimi[k] != testo) {
                    auto it = locale.indice.constFind(testo);
                    if (it == locale.indice.cend()) {
                        locale.testi.append(testo);
                        it = locale.indice.insert(testo, locale.testi.size() - 1);
                    }
                    indici[k] = it.value();
                    ultimi[k] = &testo;
                }
                return indici[k];
            };
            for (int i = inizio; i < fine; ++i) {
                // The fields in ascending order, each sought after the one
                // before; a row resting on its transaction's is read by lookups,
                // which leave it as it is.
                const ContCampo &campi = righe.At(i).campiDati;
                const bool suBase = campi.HasBase();
                static const VociCampo nessuna;
                const VociCampo &voci = suBase ? nessuna : campi.Voci();
                auto it = voci.cbegin();
                const auto termine = voci.cend();
                const auto campo = [&it, termine, &vuoto, &campi, suBase](
                                       int ncd) -> const QString & {
                    if (suBase)
                        return campi.GetValoreRef(ncd);
                    it = std::lower_bound(it, termine, ncd, [](const ContCampo::Voce &voce, int n) {
                        return voce.colonna < n;
                    });
                    return it != termine && it->colonna == ncd ? it->testo : vuoto;
                };
                DatiRiga &dati = datiRighe[size_t(i)];
                dati.data = DataNumero(campo(J_DATE));
                dati.tipoConto = interna(0, campo(J_ACCOUNT_TYPE));
                dati.origine = CStringNumero::ConvToi(campo(J_ORIGIN_TYPE));
                dati.operazione = CStringNumero::ConvToi(campo(J_OPERATION_TYPE));
                dati.file = interna(1, campo(J_ORIGIN_FILE));
                dati.divisa = interna(2, campo(J_ACCOUNT_CURRENCY));
                dati.importo = ImportoFisso::Leggi(campo(J_AMOUNT));
                dati.importoDivisa = ImportoFisso::Leggi(campo(J_AMOUNT_ACCOUNT_CURRENCY));
            }
        });
    std::vector<int> numeri;
    for (int parte = 0; parte < parti; ++parte) {
        const Testi &locale = locali[size_t(parte)];
        numeri.resize(size_t(locale.testi.size()));
        for (int k = 0; k < locale.testi.size(); ++k)
            numeri[size_t(k)] = InternaTesto(locale.testi.at(k));
        const auto [inizio, fine] = intervalli[size_t(parte)];
        for (int i = inizio; i < fine; ++i) {
            DatiRiga &dati = datiRighe[size_t(i)];
            dati.tipoConto = numeri[size_t(dati.tipoConto)];
            dati.file = numeri[size_t(dati.file)];
            dati.divisa = numeri[size_t(dati.divisa)];
        }
    }
}

void JournalTransactions::CalcolaRighe()
{
    completo = false;
    if (!applicazione)
        return;
    WaitToolGuard attesa(3);
    infoInCostruzione = InfoDurante();
    if (infoInCostruzione) {
        static const RigaList nessuna;
        const KDTabDati *conti = applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI);
        const KDTabDati *categorie = applicazione->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
        CaricaTuttiInfoConti(conti ? conti->GetRighe() : nessuna,
                             categorie ? categorie->GetRighe() : nessuna);
    }
    AggiungiFile(applicazione, kCorrente, 0);
    if (!Passo() || Annullato())
        return;
    AggiungiAnnoPrecedente(applicazione, 0);
    if (!Passo() || Annullato())
        return;
    if (param.addAccountInfo)
        AggiungiInfoConti();
    if (!Passo() || Annullato())
        return;
    completo = true;
}

void JournalTransactions::AccodaRighe(RigaList &righeFile)
{
    const int primo = righe.Count();
    const int numero = righeFile.Count();
    righe.righe.reserve(righe.righe.size() + righeFile.righe.size());
    if (righeInCopia) {
        for (auto &riga : righeFile.righe) {
            riga->id = righe.NuovoId();
            posizioniConto[riga->CampoDatiGetRef(J_ACCOUNT).toUpper()].append(righe.Count());
            righe.righe.push_back(std::move(riga));
        }
        righeFile.righe.clear();
        return;
    }
    // The rows' new ids and each range's positions by account, side by side;
    // each account's text is put in upper case once per range. The ranges'
    // positions then join the index in the order of the ranges, so that each
    // account's positions ascend.
    using Posizioni = QHash<QString, QVector<int>>;
    std::vector<Posizioni> perRange(static_cast<size_t>(LavoroParallelo::ThreadMassimi()));
    const int idBase = righe.ultimoId;
    const int parti = LavoroParallelo::PerIntervalli(
        numero, kRigheParte, [&](int parte, int inizio, int fine) {
            Posizioni &posizioni = perRange[size_t(parte)];
            QHash<QString, QVector<int> *> perTesto;
            for (int i = inizio; i < fine; ++i) {
                TipoRiga &riga = *righeFile.righe[size_t(i)];
                riga.id = idBase + i + 1;
                const QString &conto = riga.CampoDatiGetRef(J_ACCOUNT);
                QVector<int> *&trovate = perTesto[conto];
                if (!trovate)
                    trovate = &posizioni[conto.toUpper()];
                trovate->append(primo + i);
            }
        });
    righe.ultimoId = idBase + numero;
    for (int parte = 0; parte < parti; ++parte) {
        const Posizioni &posizioni = perRange[size_t(parte)];
        for (auto it = posizioni.cbegin(); it != posizioni.cend(); ++it) {
            QVector<int> &tutte = posizioniConto[it.key()];
            if (tutte.isEmpty())
                tutte = it.value();
            else
                tutte += it.value();
        }
    }
    std::move(righeFile.righe.begin(), righeFile.righe.end(), std::back_inserter(righe.righe));
    righeFile.righe.clear();
}

bool JournalTransactions::AggiungiFile(ContBase *app, const QString &etichetta, int livello)
{
    if (!app)
        return false;
    WaitToolGuard attesa(4);
    const std::unique_ptr<ICalcoloJournal> costruttore = app->CreaCalcoloJournal(this, etichetta);
    if (!costruttore)
        return false;
    ICalcoloJournal &calc = *costruttore;
    calc.Calcola();
    if (!Passo() || Annullato())
        return false;
    if (calc.GetInizioRegistrazioni() >= 0) {
        posizioneRegistrazioni = righe.Count() + calc.GetInizioRegistrazioni();
        registrazioni = calc.PrendiRegistrazioni();
        numeroRegistrazioni = 0;
        for (const ParteRegistrazioni &parte : registrazioni)
            numeroRegistrazioni += int(parte.size());
    }
    // Only the current file's rows are built with their account texts; the
    // closing entries added below are not.
    if (infoInCostruzione && etichetta == kCorrente)
        righeConInfo = calc.GetRighe().Count();

    InfoFile info;
    info.nomeFile = app->GetCartella() ? app->GetCartella()->GetNomeFile() : QString();
    info.etichetta = etichetta;
    info.periodo = DatiSelezionaPeriodo::CreaDaDocumento(app);
    if (app == applicazione)
        info.periodo2 = param.periodoBudget;
    info.livello = livello;
    info.baseCampi = BaseCampiLavoro + 50 * livello;
    info.movimentiSenzaData = calc.HasMovimentiSenzaData();
    infoFile.insert(etichetta, info);

    if (etichetta == kCorrente) {
        if (const KDTabDati *conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI))
            righeConti = conti->GetRighe();
        if (const KDTabDati *categorie = app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE))
            righeCategorie = categorie->GetRighe();
        AggiornaContiNoti();
        righeBudget = calc.GetRigheBudget();
        colonne = calc.GetColonne();
    } else {
        AggiungiContiMancanti(app, calc.GetRighe());
    }
    if (!Passo() || Annullato())
        return false;

    if (param.addClosingEntries && !Chiusure(app, calc.GetRighe(), info, true))
        return false;
    AccodaRighe(calc.GetRighe());
    return true;
}

bool JournalTransactions::Chiusure(ContBase *app,
                                   RigaList &righeFile,
                                   const InfoFile &info,
                                   bool conPassi)
{
    const auto passo = [conPassi]() {
        return !conPassi || (Passo() && !Annullato());
    };
    CalcolaSaldiProgressivi(righeFile, info);
    if (app->GetTabellaConti(ContBase::ID_TAB_CONTI)) {
        CalcolaDifferenzeSaldi(righeConti, info);
        if (!passo())
            return false;
        AggiungiChiusure(righeFile, righeConti, info);
        if (!passo())
            return false;
    }
    if (app->GetTabellaConti(ContBase::ID_TAB_CATEGORIE)) {
        CalcolaDifferenzeSaldi(righeCategorie, info);
        if (!passo())
            return false;
        AggiungiChiusure(righeFile, righeCategorie, info);
        if (!passo())
            return false;
    }
    return true;
}

bool JournalTransactions::AggiungiAnnoPrecedente(ContBase *app, int livello)
{
    if (!app || !param.includiAnnoPrecedente || livello + 1 > param.maxNrAnniPrecedenti)
        return false;
    const QString etichetta = QLatin1Char('P') + QString::number(livello + 1);
    if (!app->datiBaseConta.nomeFileAnnoPrecedente.isEmpty()) {
        if (ContBase *precedente = app->GetContBaseAnnoPrecedente(false, false)) {
            if (AggiungiFile(precedente, etichetta, livello + 1))
                AggiungiAnnoPrecedente(precedente, livello + 1);
            if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
                mgr->RilasciaCartella(precedente->GetCartella(), false);
            return true;
        }
    }
    if (!param.includiAnnoPrecedenteDaConti)
        return false;
    AggiungiAnnoDaConti(app, etichetta, livello + 1);
    return true;
}

void JournalTransactions::AggiungiAnnoDaConti(ContBase *app, const QString &etichetta, int livello)
{
    WaitToolGuard attesa(2);
    const std::unique_ptr<ICalcoloJournal> costruttore = app->CreaCalcoloJournal(this, etichetta);
    if (!costruttore)
        return;
    ICalcoloJournal &calc = *costruttore;
    InfoFile info;
    info.nomeFile = app->GetCartella() ? app->GetCartella()->GetNomeFile() : QString();
    info.etichetta = etichetta;
    info.livello = livello;
    info.baseCampi = BaseCampiLavoro + 50 * livello;
    // The current file's period was just taken from the same document.
    const InfoFile *corrente = app == applicazione ? GetInfoFile(kCorrente) : nullptr;
    const DatiSelezionaPeriodo periodo =
        corrente ? corrente->periodo : DatiSelezionaPeriodo::CreaDaDocumento(app);
    if (periodo.periodoSpecificato)
        info.periodo.ImpostaPeriodo(SpostaAnno(periodo.GetDataInizio(), -1),
                                    SpostaAnno(periodo.GetDataFine(), -1));
    infoFile.insert(etichetta, info);
    Passo();
    calc.AggiungiAnnoPrecedente(info.periodo.GetDataFine());
    if (param.addClosingEntries)
        Chiusure(app, calc.GetRighe(), info, false);
    AccodaRighe(calc.GetRighe());
    Passo();
}

void JournalTransactions::AggiornaContiNoti()
{
    for (const RigaList *lista : {&righeConti, &righeCategorie}) {
        for (int i = 0; i < lista->Count(); ++i) {
            const QString &conto = lista->At(i).CampoDatiGetRef(kConto);
            if (!conto.isEmpty())
                contiNoti.insert(conto);
        }
    }
}

void JournalTransactions::AggiungiContiMancanti(ContBase *appPrecedente, const RigaList &righeFile)
{
    QSet<QString> mancanti;
    for (int i = 0; i < righeFile.Count(); ++i) {
        const TipoRiga &riga = righeFile.At(i);
        const QString &conto = riga.CampoDatiGetRef(J_ACCOUNT);
        if (!conto.isEmpty() && !contiNoti.contains(conto))
            mancanti.insert(conto);
        for (int n = 1; n <= NumeroSegmenti; ++n) {
            const QString &segmento = riga.CampoDatiGetRef(J_SEGMENT1 - 1 + n);
            if (segmento.isEmpty())
                continue;
            const QString id = TipoCampoConParti::ConstructId(segmento, n);
            if (!contiNoti.contains(id))
                mancanti.insert(id);
        }
    }
    if (mancanti.isEmpty())
        return;

    const auto offri = [this, &mancanti](const KDTabDati *tabella, RigaList &destinazione) {
        if (!tabella)
            return;
        const RigaList &sorgente = tabella->GetRighe();
        int punto = -1;
        for (int j = 0; j < sorgente.Count(); ++j) {
            const TipoRiga &riga = sorgente.At(j);
            const QString &conto = riga.CampoDatiGetRef(kConto);
            int indice = -1;
            if (conto.isEmpty()) {
                punto = j;
            } else if (destinazione.TrovaRiga(kConto, conto, indice)) {
                punto = indice;
            } else if (mancanti.contains(conto)) {
                TipoRiga copia(riga);
                for (int ncd : kCampiImporto)
                    copia.CampoDatiRemove(ncd);
                int posizione = punto < 0 ? j : punto + 1;
                posizione = std::min(posizione, destinazione.Count());
                destinazione.InserisciRiga(posizione, copia, true);
                punto = posizione;
                contiNoti.insert(conto);
            }
        }
    };
    offri(appPrecedente->GetTabellaConti(ContBase::ID_TAB_CONTI), righeConti);
    offri(appPrecedente->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), righeCategorie);
}

void JournalTransactions::CalcolaSaldiProgressivi(const RigaList &righeFile, const InfoFile &info)
{
    // Sums per account row, written once at the end.
    using Somme = std::array<CDecimal, 10>;
    QHash<QString, int> indiceConti;
    QHash<QString, int> indiceCategorie;
    righeConti.IndicizzaCampo(indiceConti, kConto);
    righeCategorie.IndicizzaCampo(indiceCategorie, kConto);
    QHash<int, Somme> sommeConti;
    QHash<int, Somme> sommeCategorie;
    for (int i = 0; i < righeFile.Count(); ++i) {
        const TipoRiga &riga = righeFile.At(i);
        if (riga.CampoDatiGetInt(J_ORIGIN_TYPE) != ORIGINE_MOVIMENTI)
            continue;
        const QString &conto = riga.CampoDatiGetRef(J_ACCOUNT);
        if (conto.isEmpty())
            continue;
        Somme *somme = nullptr;
        if (indiceConti.contains(conto))
            somme = &sommeConti[indiceConti.value(conto)];
        else if (indiceCategorie.contains(conto))
            somme = &sommeCategorie[indiceCategorie.value(conto)];
        if (!somme)
            continue;
        const QString &importoTesto = riga.CampoDatiGetRef(J_AMOUNT);
        const CDecimal importi[2] = {CDecimal(importoTesto),
                                     CDecimal(riga.CampoDatiGetRef(J_AMOUNT_ACCOUNT_CURRENCY))};
        const bool apertura = riga.CampoDatiGetInt(J_OPERATION_TYPE) == OPERAZIONE_APERTURA;
        const int segno = CStringNumero::ImportoGetSign(importoTesto);
        for (int k = 0; k < 2; ++k) {
            Somme &s = *somme;
            const int o = 5 * k;
            const CDecimal &importo = importi[k];
            if (apertura) {
                s[o] += importo;
            } else {
                if (segno < 0)
                    s[o + 2] -= importo;
                else
                    s[o + 1] += importo;
                s[o + 4] += importo;
            }
            s[o + 3] += importo;
        }
    }
    const int b = info.baseCampi;
    const auto scrivi = [this, b](RigaList &lista, const QHash<int, Somme> &somme) {
        for (auto it = somme.cbegin(); it != somme.cend(); ++it) {
            TipoRiga &riga = lista.At(it.key());
            for (int k = 0; k < 10; ++k) {
                const CDecimal valore = riga.CampoDatiGetDecimal(b + k) + it.value()[size_t(k)];
                riga.CampoDatiSetString(b + k,
                                        k < 5 ? applicazione->ImportoToString(valore)
                                              : applicazione->ImportoDivisaToString(valore));
            }
        }
    };
    scrivi(righeConti, sommeConti);
    scrivi(righeCategorie, sommeCategorie);
}

void JournalTransactions::CalcolaDifferenzeSaldi(RigaList &righeTabella, const InfoFile &info)
{
    const int b = info.baseCampi;
    const auto differenza = [this](const TipoRiga &riga, int a, int meno) {
        return applicazione->ImportoToString(riga.CampoDatiGetDecimal(a)
                                             - riga.CampoDatiGetDecimal(meno));
    };
    for (int i = 0; i < righeTabella.Count(); ++i) {
        TipoRiga &riga = righeTabella.At(i);
        if (riga.CampoDatiGetRef(kConto).isEmpty())
            continue;
        riga.CampoDatiSetString(b + 10, differenza(riga, kApertura, b + 0));
        riga.CampoDatiSetString(b + 15, differenza(riga, kAperturaDivisa, b + 5));
        riga.CampoDatiSetString(b + 20, differenza(riga, kSaldo, b + 3));
        riga.CampoDatiSetString(b + 25, differenza(riga, kSaldoDivisa, b + 8));
        if (b >= BaseCampiLavoro && info.etichetta != kCorrente) {
            riga.CampoDatiSetString(b + 30, differenza(riga, b - 50, b + 3));
            riga.CampoDatiSetString(b + 35, differenza(riga, b - 50 + 5, b + 8));
        }
    }
}

void JournalTransactions::AggiungiChiusure(RigaList &righeFile,
                                           const RigaList &righeTabella,
                                           const InfoFile &info)
{
    const int b = info.baseCampi;
    const QString data = info.periodo.GetDataFine();
    for (int i = 0; i < righeTabella.Count(); ++i) {
        const TipoRiga &conto = righeTabella.At(i);
        const QString &id = conto.CampoDatiGetRef(kConto);
        const QString &importo = conto.CampoDatiGetRef(b + 30);
        const QString &importoDivisa = conto.CampoDatiGetRef(b + 35);
        if (id.isEmpty() || (importo.isEmpty() && importoDivisa.isEmpty()))
            continue;
        TipoRiga riga;
        riga.CampoDatiSetString(J_DESCRIPTION, QStringLiteral("Closing entry"));
        riga.CampoDatiSetInt(J_ORIGIN_TYPE, ORIGINE_MOVIMENTI);
        riga.CampoDatiSetInt(J_OPERATION_TYPE, OPERAZIONE_CHIUSURA);
        riga.CampoDatiSetString(J_ORIGIN_FILE, info.etichetta);
        riga.CampoDatiSetString(kData, data);
        riga.CampoDatiSetString(J_DATE, data);
        riga.CampoDatiSetString(J_ACCOUNT, id);
        riga.CampoDatiSetString(J_ACCOUNT_CURRENCY, conto.CampoDatiGetString(kDivisa));
        riga.CampoDatiSetString(J_AMOUNT, importo);
        riga.CampoDatiSetString(J_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
        if (CStringNumero::ImportoGetSign(importo) < 0) {
            riga.CampoDatiSetString(J_CREDIT_AMOUNT, CStringNumero::ImportoInvertiSegno(importo));
            riga.CampoDatiSetString(J_CREDIT_AMOUNT_ACCOUNT_CURRENCY,
                                    CStringNumero::ImportoInvertiSegno(importoDivisa));
        } else {
            riga.CampoDatiSetString(J_DEBIT_AMOUNT, importo);
            riga.CampoDatiSetString(J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, importoDivisa);
        }
        righeFile.AppendRiga(riga, true);
    }
}

bool JournalTransactions::InfoDurante() const
{
    if (!param.addAccountInfo || param.includiAnnoPrecedente || infoDopo
        || righeInCopia || !applicazione)
        return false;
    // Budget formulas read the rows built so far, which would show the
    // account texts earlier than before.
    const KorCartella *cartella = applicazione->GetCartella();
    return !(param.addBudget && applicazione->datiBaseConta.conTabBudget && cartella
             && cartella->GetDataUnit(ContBase::ID_TAB_BUDGET));
}

void JournalTransactions::CaricaTuttiInfoConti(const RigaList &conti, const RigaList &categorie)
{
    infoConti.clear();
    CaricaInfoConti(conti, ContBase::ID_TAB_CONTI);
    CaricaInfoConti(categorie, ContBase::ID_TAB_CATEGORIE);
    infoPerConto.clear();
    infoPerConto.reserve(infoConti.size());
    for (auto it = infoConti.cbegin(); it != infoConti.cend(); ++it)
        infoPerConto.insert(it.key(), &it.value());
}

const JournalTransactions::InfoConto *
JournalTransactions::TrovaInfoConto(const QString &conto) const
{
    if (righeInCopia) {
        const auto it = infoConti.constFind(conto);
        return it == infoConti.cend() ? nullptr : &it.value();
    }
    return infoPerConto.value(conto, nullptr);
}

bool JournalTransactions::TestiInfoConto(const QString &conto,
                                         const QString &importo,
                                         const QString &avere,
                                         const QString &contropartita,
                                         TestiConto &testi) const
{
    const InfoConto *trovato = TrovaInfoConto(conto);
    if (!trovato)
        return false;
    const InfoConto &info = *trovato;
    testi.testi[0] = info.descrizione;
    testi.testi[1] = info.classeBase;
    testi.testi[2] = info.sezione;
    testi.testi[3] = info.gr;
    testi.testi[4] = info.descrizioneGr;
    testi.testi[5] = info.percorsoGr;
    const bool inverti =
        !importo.isEmpty()
        && (info.sezione == QLatin1String("2") || info.sezione == QLatin1String("4"));
    if (!inverti) {
        testi.testi[6] = importo;
    } else {
        // A credit's amount with the other sign is mostly its JCreditAmount.
        const bool comeAvere = !righeInCopia && importo.size() == avere.size() + 1
                               && importo.startsWith(QLatin1Char('-'))
                               && !avere.startsWith(QLatin1Char('-'))
                               && QStringRef(&importo, 1, avere.size()) == avere;
        testi.testi[6] = comeAvere ? avere : CStringNumero::ImportoInvertiSegno(importo);
    }
    const InfoConto *c = contropartita.isEmpty() ? nullptr : TrovaInfoConto(contropartita);
    testi.contropartitaNota = c != nullptr;
    testi.testi[7] = c ? c->descrizione : QString();
    return true;
}

void JournalTransactions::ScriviInfoConto(TipoRiga &riga) const
{
    TestiConto testi;
    // Copies: the fields written move the row's texts.
    const QString importo = riga.CampoDatiGetString(J_AMOUNT);
    const QString avere = riga.CampoDatiGetString(J_CREDIT_AMOUNT);
    if (!TestiInfoConto(riga.CampoDatiGetRef(J_ACCOUNT),
                        importo,
                        avere,
                        riga.CampoDatiGetRef(J_CONTRA_ACCOUNT),
                        testi))
        return;
    for (int k = 0; k < TestiConto::Numero; ++k) {
        if (k < TestiConto::Numero - 1 || testi.contropartitaNota)
            riga.CampoDatiSetString(TestiConto::campi[k], testi.testi[k]);
    }
}

void JournalTransactions::AggiungiInfoConti()
{
    // Rows that got their account texts while they were built keep them;
    // the accounts were read from the same tables.
    if (!infoInCostruzione)
        CaricaTuttiInfoConti(righeConti, righeCategorie);
    WaitToolGuard attesa(righe.Count());
    for (int i = 0; i < righe.Count(); ++i) {
        Passo();
        if (i < righeConInfo)
            continue;
        TipoRiga &riga = righe.At(i);
        ScriviInfoConto(riga);
        riga.campiDati.CompattaSuBase();
    }
    infoPerConto.clear();
}

void JournalTransactions::CaricaInfoConti(const RigaList &righeTabella, int tipo)
{
    QHash<QString, int> indiceGruppi;
    righeTabella.IndicizzaCampo(indiceGruppi, kGruppo);
    QMap<QString, QString> percorsi;
    CalcolaPercorsiGruppi(righeTabella, kGruppo, kGr, percorsi, &indiceGruppi);
    QMap<QString, InfoConto> &gruppi =
        tipo == ContBase::ID_TAB_CONTI ? infoGruppi : infoGruppiCategorie;
    for (int i = 0; i < righeTabella.Count(); ++i) {
        const TipoRiga &riga = righeTabella.At(i);
        const QString &conto = riga.CampoDatiGetRef(kConto);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (conto.isEmpty() && gruppo.isEmpty())
            continue;
        InfoConto info;
        info.descrizione = riga.CampoDatiGetString(kDescrizione);
        info.gr = riga.CampoDatiGetString(kGr);
        info.percorsoGr = percorsi.value(info.gr);
        if (!info.gr.isEmpty()) {
            const auto it = indiceGruppi.constFind(info.gr);
            if (it != indiceGruppi.cend())
                info.descrizioneGr = righeTabella.At(it.value()).CampoDatiGetString(kDescrizione);
        }
        info.classeBase = riga.CampoDatiGetString(kClasse);
        info.tipoTabella = tipo;
        if (!conto.isEmpty() && !infoConti.contains(conto))
            infoConti.insert(conto, info);
        if (!gruppo.isEmpty() && !gruppi.contains(gruppo))
            gruppi.insert(gruppo, info);
    }
    CaricaSezioni(righeTabella, tipo);
    if (tipo == ContBase::ID_TAB_CONTI)
        CaricaClassiConti(righeTabella);
}

void JournalTransactions::CaricaSezioni(const RigaList &righeTabella, int tipo)
{
    if (!applicazione->IsContDoppia() && !applicazione->IsEntrateUscite())
        return;
    QMap<QString, InfoConto> &gruppi =
        tipo == ContBase::ID_TAB_CONTI ? infoGruppi : infoGruppiCategorie;
    QString sezione;
    QString classeSezione;
    for (int i = 0; i < righeTabella.Count(); ++i) {
        const TipoRiga &riga = righeTabella.At(i);
        const QString &testoSezione = riga.CampoDatiGetRef(kSezione);
        if (!testoSezione.isEmpty()) {
            sezione = testoSezione;
            classeSezione = riga.CampoDatiGetString(kClasse);
            if (classeSezione.isEmpty()) {
                bool numero = false;
                const int valore = sezione.toInt(&numero);
                classeSezione = numero && valore > 0 ? QString::number(valore) : QString();
            }
        }
        const QString &conto = riga.CampoDatiGetRef(kConto);
        if (!conto.isEmpty()) {
            auto it = infoConti.find(conto);
            if (it != infoConti.end() && it->sezione.isEmpty()) {
                it->sezione = sezione;
                it->classeSezione = classeSezione;
            }
        }
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (!gruppo.isEmpty()) {
            auto it = gruppi.find(gruppo);
            if (it != gruppi.end() && it->sezione.isEmpty()) {
                it->sezione = sezione;
                if (tipo == ContBase::ID_TAB_CONTI)
                    it->classeSezione = classeSezione;
            }
        }
    }
}

void JournalTransactions::CaricaClassiConti(const RigaList &righeTabella)
{
    if (!applicazione->IsContDoppia() && !applicazione->IsEntrateUscite())
        return;
    for (int i = 0; i < righeTabella.Count(); ++i) {
        const TipoRiga &riga = righeTabella.At(i);
        if (!riga.CampoDatiGetRef(kClasse).isEmpty())
            continue;
        const QString &conto = riga.CampoDatiGetRef(kConto);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (conto.isEmpty() && gruppo.isEmpty())
            continue;
        QString percorso;
        QString classeSezione;
        if (!conto.isEmpty() && infoConti.contains(conto)) {
            percorso = infoConti.value(conto).percorsoGr;
            classeSezione = infoConti.value(conto).classeSezione;
        }
        if (!gruppo.isEmpty() && infoGruppi.contains(gruppo)) {
            percorso = infoGruppi.value(gruppo).percorsoGr;
            classeSezione = infoGruppi.value(gruppo).classeSezione;
        }
        QString classe;
        const QStringList gruppiPercorso = percorso.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (int g = gruppiPercorso.size() - 1; g >= 0 && classe.isEmpty(); --g) {
            const auto it = infoGruppi.constFind(gruppiPercorso.at(g));
            if (it != infoGruppi.cend() && !it->classeBase.isEmpty()
                && it->classeSezione == classeSezione)
                classe = it->classeBase;
        }
        if (classe.isEmpty())
            classe = classeSezione;
        if (classe.isEmpty())
            continue;
        if (!conto.isEmpty() && infoConti.contains(conto))
            infoConti[conto].classeBase = classe;
        if (!gruppo.isEmpty() && infoGruppi.contains(gruppo))
            infoGruppi[gruppo].classeBase = classe;
    }
}

int JournalTransactions::GetClasseConto(const QString &testo, int tipo) const
{
    if (testo.contains(QLatin1Char('?')) || testo.contains(QLatin1Char('*'))
        || testo.contains(QLatin1Char('[')))
        return 0;
    const bool cassa = applicazione && applicazione->IsContCassa();
    const auto classe = [](const QString &valore) {
        bool numero = false;
        const int c = valore.toInt(&numero);
        return numero ? c : 0;
    };
    switch (tipo) {
    case 1: {
        const auto it = infoConti.constFind(testo);
        if (it == infoConti.cend())
            return 0;
        const int c = classe(it->classeBase);
        if (c > 0)
            return c;
        if (!cassa)
            return 0;
        return it->tipoTabella == ContBase::ID_TAB_CATEGORIE ? 4 : 1;
    }
    case 2:
    case 3: {
        const QMap<QString, InfoConto> &gruppi = tipo == 2 ? infoGruppi : infoGruppiCategorie;
        const auto it = gruppi.constFind(testo);
        if (it == gruppi.cend())
            return 0;
        const int c = classe(it->classeBase);
        if (c > 0)
            return c;
        return cassa ? (tipo == 2 ? 1 : 3) : 0;
    }
    case 4: {
        const int c = classe(testo);
        return c >= 1 && c <= 4 ? c : 0;
    }
    default:
        return 0;
    }
}

QString JournalTransactions::GetFileDelPeriodo(const QString &da, const QString &a) const
{
    for (auto it = infoFile.cbegin(); it != infoFile.cend(); ++it) {
        DatiSelezionaPeriodo periodo = it->periodo;
        const QDate inizio =
            QDate::fromString(periodo.csPeriodo_DataInizio, QStringLiteral("yyyyMMdd"));
        const QDate fine =
            QDate::fromString(periodo.csPeriodo_DataFine, QStringLiteral("yyyyMMdd"));
        if (inizio.isValid())
            periodo.csPeriodo_DataInizio =
                QDate(inizio.year(), inizio.month(), 1).toString(QStringLiteral("yyyyMMdd"));
        if (fine.isValid())
            periodo.csPeriodo_DataFine = QDate(fine.year(), fine.month(), fine.daysInMonth())
                                             .toString(QStringLiteral("yyyyMMdd"));
        if (periodo.IsNelPeriodo(da) || periodo.IsNelPeriodo(a))
            return it.key();
    }
    const auto corrente = infoFile.constFind(kCorrente);
    if (corrente != infoFile.cend() && da >= corrente->periodo.GetDataInizio()
        && corrente->periodo2.IsNelPeriodo(a))
        return kCorrente;
    return QString();
}

const JournalTransactions::InfoFile *
JournalTransactions::GetInfoFile(const QString &etichetta) const
{
    const auto it = infoFile.constFind(etichetta);
    return it == infoFile.cend() ? nullptr : &it.value();
}

KDTabDati *JournalTransactions::CreaTabDati()
{
    return CreaTabDati(righe);
}

KDTabDati *JournalTransactions::CreaTabDati(const RigaList &righeTabella)
{
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    if (!cartella)
        return nullptr;
    const LangModule *lingua = cartella->GetLangModule();
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_JOURNAL);
    if (tabella) {
        tabella->NotifyViewBeginResetTable();
        tabella->SetRighe(RigaList());
    } else {
        tabella = new KDTabDati(cartella, ID_TAB_JOURNAL);
        cartella->AggiungiDataUnit(tabella);
        tabella->NotifyViewBeginResetTable();
    }
    tabella->SetTabellaOrigine(ContBase::ID_TAB_MOVIMENTI);
    tabella->SetOrdine(97);
    tabella->SetTesti(ColumnTexts(ContaText(ContaText::CAPTION_GIORNALE), lingua));
    // Computed: never saved, so its changes leave the document unmodified.
    tabella->SetSalvaDati(false);
    tabella->SetSalvaStruttura(false);
    tabella->SetVisibile(true);

    const auto vista = [this, lingua](int nr, const TextDef &nome) {
        Vista v = colonne;
        v.SetNrVista(nr);
        v.SetDiSistema(true);
        v.SetNomi(ColumnTexts(nome, lingua), true);
        v.NascondiTutteColonne(true);
        v.SpostaColonna(J_DATE, 0);
        v.SpostaColonna(J_GROUP, 1);
        Mostra(
            v,
            {"JDate", "DocInvoice", "DocType", "JDescription", "JAccount", "JAccountDescription"});
        return v;
    };
    QVector<Vista> viste;
    Vista base = vista(1, AppText(AppText::NOMEVISTABASE));
    Mostra(base,
           {"JAccountCurrency",
            "JAmountAccountCurrency",
            "JAmount",
            "JDebitAmountAccountCurrency",
            "JDebitAmount",
            "JCreditAmountAccountCurrency",
            "JCreditAmount",
            "JBalanceAccountCurrency",
            "JBalance",
            "VatCode",
            "JContraAccount",
            "JCContraAccountDes",
            "JInvoiceDueDate",
            "JInvoiceDaysPastDue",
            "JInvoiceLastReminder",
            "JInvoiceLastReminderDate",
            "JInvoiceIssueDate",
            "JInvoiceExpectedDate",
            "JInvoicePaymentDate",
            "JInvoiceDuePeriod",
            "JInvoiceRowCustomerSupplier"});
    viste.append(base);
    Vista iva = vista(14, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA));
    Mostra(iva,
           {"VatCode",
            "VatAmountType",
            "VatAmount",
            "VatTaxable",
            "VatRate",
            "VatRateEffective",
            "VatAccount",
            "VatPercentNonDeductible",
            "VatNonDeductible",
            "VatPosted",
            "VatNumber",
            "JVatIsVatOperation",
            "JVatCodeWithoutSign",
            "JVatCodeDescription",
            "JVatCodeWithMinus",
            "JVatNegative",
            "JVatTaxable"});
    viste.append(iva);
    Vista gruppi = vista(300, ContaText(ContaText::JOURNALCALC_NOMEVISTA_RAGGRUPPAMENTO));
    Mostra(gruppi, {"JGroup", "JGr", "JAccountGr", "JAccountGrPath", "JAccountGrDescription"});
    viste.append(gruppi);
    Vista centri = vista(15, ContaText(ContaText::MOV_NOMEVISTA_CC));
    Mostra(centri, {"JCC1", "JCC2", "JCC3"});
    viste.append(centri);
    Vista segmenti = vista(301, ContaText(ContaText::JOURNALCALC_NOMEVISTA_SEGMENTI));
    for (int n = 0; n < NumeroSegmenti; ++n)
        segmenti.SetColonnaVisibile(J_SEGMENT1 + n, true);
    viste.append(segmenti);
    viste.append(vista(302, ContaText(ContaText::JOURNALCALC_NOMEVISTA_PERIODO)));
    Vista completa = vista(2, AppText(AppText::NOMEVISTACOMPLETA));
    completa.NascondiTutteColonne(false);
    viste.append(completa);

    // Other views of a table rebuilt in place stay.
    ListaViste lista = tabella->GetListaViste();
    for (const Vista &v : qAsConst(viste))
        lista.SetVista(v);
    lista.SetVista(base);
    lista.SetVistaCorrente(1);
    tabella->SetListaViste(lista);

    RigaList nuove;
    nuove.idLista = RigaList::IdListaBase;
    nuove.righe.reserve(size_t(righeTabella.Count()));
    for (int i = 0; i < righeTabella.Count(); ++i) {
        auto riga = std::make_unique<TipoRiga>(righeTabella.At(i));
        riga->protezione = 1;
        riga->id = nuove.NuovoId();
        nuove.righe.push_back(std::move(riga));
    }
    if (nuove.IsEmpty())
        nuove.AppendRiga(TipoRiga(), true);
    // Inside the reset notification the list is replaced as a whole.
    tabella->GetRigaList(RigaList::IdListaBase) = std::move(nuove);
    tabella->NotifyViewEndResetTable();
    return tabella;
}
