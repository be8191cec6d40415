/*
 * Fills a tree of report items from the groups of a double-entry chart of accounts, checks that
 * structure and writes it as a balance sheet and profit and loss report. Data arrive by one of two
 * paths: Aggiorna runs the series calculation, AggiornaDaReportContabile takes over the result of
 * an accounting report. Both then go through CaricaStruttura, ScriviGruppoTotale and
 * CompletaCaricamento, in that order. The items read their values through shared data providers,
 * which receive the table in the first of these steps and their columns in the last. CreaReport
 * loads nothing itself, so one of the two paths has to run before it.
 */
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportdatibase.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "korapp/contbase/report/styletable.h"
#include "korapp/contbase/selection/reportdatiserie.h"
#include "korapp/contbase/selection/reportdatiserienote.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

constexpr int kNcdSezione = 4;
constexpr int kNcdGruppo = 1010;
constexpr int kNcdConto = 1011;
constexpr int kNcdClasse = 1013;
constexpr int kNcdGr = 1014;
constexpr int kNcdSaldo = 1025;
constexpr int kNcdRigaMantenuta = 1019;
constexpr int kProprietaPeriodo = 17;
constexpr int kTipoAvviso = 2;
constexpr int kTipoErrore = 3;
// Six visible columns still fit upright; with seven in either part ApplicaStile chooses landscape.
constexpr int kMaxColonneVerticale = 6;

// Section kinds of the double-entry item parameters.
constexpr int kAttivi = 7;
constexpr int kPassivi = 8;
constexpr int kCosti = 9;
constexpr int kRicavi = 10;

// Missing parameters and an undefined kind both give 0, which matches none of the kinds tested in
// CreaItem.
int TipoSezione(const ParametriReport *p)
{
    if (p == nullptr)
        return 0;
    const TriStateInt tipo = p->GetTipoSezione();
    return tipo.IsIndefinito() ? 0 : tipo.GetValore();
}

int ColonneVisibili(const QList<ColonnaReport> &colonne)
{
    int n = 0;
    for (const ColonnaReport &c : colonne)
        if (c.visibile)
            ++n;
    return n;
}

// The accounting report over the options' own columns in place of the
// report's default ones.
class ReportContabileGruppi : public AccountingReportDoppia
{
public:
    // The column list is a member inherited from the base class, so it can only be assigned in the
    // body. It has to be in place before the caller runs Calcola.
    ReportContabileGruppi(ContBase *applicazione,
                          const ProspettoParam &parametri,
                          const QList<ColonnaReport> &colonne)
        : AccountingReportDoppia(applicazione, parametri)
    {
        colonneDefault = colonne;
    }
};

} // namespace

ReportSezioniDoppiaGruppi::ReportSezioniDoppiaGruppi(ContBase *applicazione,
                                                     ReportBilancioPerGruppi_Parametri *parametri,
                                                     int colonnaFlags)
    : ReportSezioni(colonnaFlags)
    , applicazione(applicazione)
    , parametri(parametri)
    , calcolo(std::make_unique<ReportCalcolaSerie>(applicazione, parametri))
    , datiBase(std::make_unique<ReportDatiBase>())
    , struttura(kNcdGruppo, kNcdGr, kNcdClasse, kNcdConto)
{
    // Together with colonnaFlags this is the column from which CreaParametri reads the codes of a
    // row.
    colonnaMarcatore = kNcdSezione;
    // Null parameters are accepted here: the providers then get null for both the style and the
    // subdivision.
    const DatiStileReport *stile = parametri ? &parametri->parametriStile : nullptr;
    const CreaListaSerie_Parametri *suddivisione =
        parametri ? &parametri->paramContiPeriodo : nullptr;
    datiBilancio = std::make_unique<ReportDatiSerie>(applicazione, stile, suddivisione);
    datiEconomico = std::make_unique<ReportDatiSerie>(applicazione, stile, suddivisione);
    datiNote = std::make_unique<ReportDatiSerieNote>(applicazione, stile, suddivisione);
    root.SetDati(datiBase.get());
    datiBilancio->SetClasseSezione(QStringLiteral("sectionBalance"));
    datiEconomico->SetClasseSezione(QStringLiteral("sectionProfitLoss"));
    datiNote->SetClasseSezione(QStringLiteral("sectionNotes"));
}

ReportSezioniDoppiaGruppi::~ReportSezioniDoppiaGruppi()
{
    // The items refer to the providers: they go first.
    root.EliminaFigli();
}

// This switch changes the load in three places: CaricaStruttura leaves out the result subgroups
// and VerificaStruttura, and CreaParametri turns the page breaks of the rows into option PB.
bool ReportSezioniDoppiaGruppi::IsReportContabile() const
{
    return parametri != nullptr && parametri->usaReportContabile;
}

// The application's own accounts table, fetched separately from the calculated one that calcolo
// holds. The messages are attached to this one.
KDTabDati *ReportSezioniDoppiaGruppi::TabellaConti() const
{
    return applicazione ? applicazione->GetTabellaConti(ContBase::ID_TAB_CONTI) : nullptr;
}

// When the calculation fails the method returns before the tree is touched, so the items of the
// previous load stay. Custom rows are loaded ahead of CaricaStruttura so that they take part in
// the structure.
void ReportSezioniDoppiaGruppi::Aggiorna()
{
    if (!calcolo->Calcola())
        return;
    KDTabDati *tabella = calcolo->GetTabellaConti();
    if (tabella != nullptr) {
        parametri->CaricaRigheCustom(tabella);
        root.GetParametri()->SetParametri(parametri->GetParametriReport());
        CaricaStruttura(tabella);
        parametri->RimuoviColonnaOpzioni(tabella);
        // Needs the finished tree, and comes before CompletaCaricamento, where the row percentages
        // are computed.
        root.ScriviGruppoTotale(&tabella->GetRigaList(RigaList::IdListaBase),
                                CalcolaSeriePeriodi::NcdRigaRiferimento);
    }
    CompletaCaricamento(tabella);
    // Has to be last: the choice of text depends on the signs of the amounts, read through
    // providers whose columns CompletaCaricamento has just set.
    ImpostaTestiRisultato();
}

// Nothing is stored here: this getter and its setter work on the calculated flag of calcolo.
bool ReportSezioniDoppiaGruppi::IsColonneInvariate() const
{
    return calcolo->IsCalcolato();
}

void ReportSezioniDoppiaGruppi::SetColonneInvariate(bool invariate)
{
    calcolo->SetCalcolato(invariate);
}

// Closing step of both load paths. With a null table the period text ends up empty, but the
// columns are still handed to the three providers.
void ReportSezioniDoppiaGruppi::CompletaCaricamento(KDTabDati *tabella)
{
    testoPeriodoSerie.clear();
    if (tabella != nullptr) {
        testoPeriodoSerie = tabella->GetProprieta(kProprietaPeriodo);
        // Only one closing semicolon is cut: "a;b;" becomes "a;b", and inner separators stay.
        if (testoPeriodoSerie.endsWith(QLatin1Char(';')))
            testoPeriodoSerie.chop(1);
    }
    calcolo->ImpostaIntestazioniSegmenti(&root, tabella);
    CalcolaSeriePeriodi *serie = calcolo->GetCalcolo();
    serie->CalcolaPercentualiRiga();
    datiBilancio->SetColonne(serie->GetColonneBilancio());
    datiEconomico->SetColonne(serie->GetColonneEconomico());
    datiNote->SetColonne(serie->GetColonneNote());
}

// Does the work of Aggiorna without calling calcolo->Calcola. It does nothing unless the
// application is a ContDoppia and the option is on; qobject_cast gives null for a null pointer, so
// a missing application ends here too.
void ReportSezioniDoppiaGruppi::AggiornaDaReportContabile()
{
    if (qobject_cast<ContDoppia *>(applicazione) == nullptr || !IsReportContabile())
        return;
    ProspettoParam prospetto;
    prospetto.paramContiPeriodo = parametri->paramContiPeriodo;
    prospetto.csFileProsp = parametri->csNomeFileReportContabile;
    prospetto.ncdGRConti = parametri->ncdRaggruppamentoReportContabile;
    prospetto.opzioneSegnalaMancaRagr = parametri->segnalaMancaRagrReportContabile;
    prospetto.tipoProspetto = parametri->tipoReportContabile;
    prospetto.opzioneSoloTotali = false;
    ReportContabileGruppi report(applicazione, prospetto, parametri->parametriColonne.listaColonne);
    report.Calcola();
    // The result comes from the local report object, so everything needed after this method is
    // copied out of it below.
    const KDTabDati *risultato = report.GetTabella();
    if (risultato == nullptr)
        return;

    // The getters return references, so these assignments replace the columns inside serie.
    // CompletaCaricamento reads them from there, and no calculation has filled them on this path.
    CalcolaSeriePeriodi *serie = calcolo->GetCalcolo();
    serie->GetColonneBilancio() = report.GetCalcolo().GetColonneBilancio();
    serie->GetColonneEconomico() = report.GetCalcolo().GetColonneEconomico();
    serie->GetColonneNote() = report.GetCalcolo().GetColonneNote();
    // An existing table is refilled in place, so pointers to it remain valid. Otherwise a copy is
    // made, its ownership moves to serie, and only a plain pointer comes back.
    KDTabDati *tabella = calcolo->GetTabellaConti();
    if (tabella != nullptr)
        tabella->CopiaDati(*risultato);
    else
        tabella = serie->ImpostaTabellaConti(std::make_unique<KDTabDati>(*risultato));
    tabella->SetTabellaOrigine(ContBase::ID_TAB_CONTI);
    tabella->SetOrdine(98);
    KorCartella *cartella = applicazione->GetCartella();
    tabella->SetTesti(ColumnTexts(ContaText(ContaText::PROSP_NOMETAB),
                                  cartella ? cartella->GetLangModule() : nullptr));
    tabella->SetRighe(risultato->GetRighe());
    serie->ImpostaTitoloSuddivisione(tabella, parametri->paramContiPeriodo);
    tabella->GetRigaList(RigaList::IdListaBase).RimuoviCampo(kNcdRigaMantenuta);

    // The extra codes are set on a temporary object built from the flags, and its text then goes
    // to root. The flags kept in parametri stay as the user chose them.
    ParametriReportSezioniDoppia codici(parametri->GetParametriReport());
    codici.SetOpzioneM0(TriStateBool(true));
    codici.SetOpzioneB0(TriStateBool(true));
    codici.SetOpzioneD0(TriStateBool(true));
    codici.SetOpzioneXA(TriStateBool()); // no XA: the default, no code
    root.GetParametri()->SetParametri(codici.GetFlags());
    CaricaStruttura(tabella);
    root.ScriviGruppoTotale(&tabella->GetRigaList(RigaList::IdListaBase),
                            CalcolaSeriePeriodi::NcdRigaRiferimento);
    CompletaCaricamento(tabella);
}

// A null table counts as success and leaves the earlier tree and messages alone. Otherwise the
// order matters: the chart is analysed first because CreaParametri asks struttura about each row,
// and the check comes last because it walks the finished tree.
bool ReportSezioniDoppiaGruppi::CaricaStruttura(KDTabDati *tabella)
{
    if (tabella == nullptr)
        return true;
    listaErrori.clear();
    erroreStruttura = false;
    // Emptied at each load: rows of an earlier chart must not keep their level.
    righeSottogruppiRisultato.clear();
    // A chart without a group common to the four classes is sound (its
    // result groups are checked instead): only reported faults count.
    if (!struttura.AnalizzaPianoConti(tabella->GetRighe()) && struttura.HasErrori())
        erroreStruttura = true;
    // Must run before CostruisciAlbero, since CreaParametri looks rows up in the set filled here.
    if (!IsReportContabile())
        CalcolaSottogruppiRisultato();

    // The old items refer to the providers, so they are deleted before the providers change table.
    // The two notifications enclose the whole exchange, during which the tree is not usable by
    // listeners.
    root.notifyBeginResetItem();
    root.EliminaFigli();
    for (ReportDatiBase *dati : {datiBase.get(),
                                 static_cast<ReportDatiBase *>(datiBilancio.get()),
                                 static_cast<ReportDatiBase *>(datiEconomico.get()),
                                 static_cast<ReportDatiBase *>(datiNote.get())})
        dati->SetTabella(tabella);
    // A failed build is only recorded. The load goes on, so the messages of the later check are
    // collected as well.
    if (!CostruisciAlbero(tabella, &root))
        erroreStruttura = true;
    root.notifyEndResetItem();

    if (!IsReportContabile() && !VerificaStruttura())
        erroreStruttura = true;
    return !erroreStruttura;
}

// The id is the index of a row in the table; one out of range gives null, which CreaItem accepts.
// The codes written in the row come first, and the settings derived from the structure are then
// laid over them.
ParametriReport *ReportSezioniDoppiaGruppi::CreaParametri(const KDTabDati *tabella, int id)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(id))
        return nullptr;
    const TipoRiga &riga = tabella->GetRighe().At(id);
    auto *p = new ParametriReportSezioniDoppia(riga.CampoDatiGetString(colonnaFlags),
                                               riga.CampoDatiGetString(colonnaMarcatore));
    if (IsReportContabile() && riga.interruzionePagina)
        p->SetOpzionePB(TriStateBool(true));
    ParametriReport *base = p->GetBase();
    // The first match wins, so a row gets a single GP value: 3 for the common group, 2 for a
    // result group of classes 3 and 4, 1 for one of classes 1 and 2. A GP code typed in such a row
    // is overwritten. LINVERT is set to false explicitly in the last case, not left undefined.
    if (struttura.GetRigheGruppoComune().contains(id)) {
        base->SetOpzioneGP(TriStateInt(3));
        base->SetOpzioneXL(TriStateBool(true));
    } else if (struttura.GetRigheGruppiClassi34().contains(id)) {
        base->SetOpzioneGP(TriStateInt(2));
        base->SetOpzioneLINVERT(TriStateBool(true));
    } else if (struttura.GetRigheGruppiClassi12().contains(id)) {
        base->SetOpzioneGP(TriStateInt(1));
        base->SetOpzioneLINVERT(TriStateBool(false));
    }
    // Independent of the chain above.
    if (righeSottogruppiRisultato.contains(id))
        base->SetOpzioneG(TriStateInt(1));
    return p;
}

// Chooses the item class and the provider. The parameters go on to the new item, except when they
// are null and an empty set is created in their place.
IReportItem *ReportSezioniDoppiaGruppi::CreaItem(int id, ParametriReport *p, IReportItem *padre)
{
    // Without parameters the item is a section tied to no row, hence id -1, reading from the
    // balance provider.
    if (p == nullptr)
        return new ReportItemSezione(
            datiBilancio.get(), -1, new ParametriReportSezioniDoppia(QString(), QString()), padre);
    const int tipo = TipoSezione(p);
    // Kinds 4 to 6 are titles. They use datiBase, which gets the table but no columns in
    // CompletaCaricamento.
    if (tipo >= 4 && tipo <= 6)
        return new ReportItemTitolo(datiBase.get(), id, p, padre);
    ReportDatiBase *dati = nullptr;
    const TriState<ElementiReport::Visualizzazione> vista = p->GetVisualizzazione();
    // An undefined view is treated as none and ends in the default branch.
    switch (vista.IsIndefinito() ? ElementiReport::VisualizzazioneNessuna : vista.GetValore()) {
    case ElementiReport::VisualizzazioneBilancio:
        dati = datiBilancio.get();
        break;
    case ElementiReport::VisualizzazioneContoEconomico:
        dati = datiEconomico.get();
        break;
    case ElementiReport::VisualizzazioneNote:
        dati = datiNote.get();
        break;
    default: {
        // A row without a view of its own inherits the provider of its parent, so an account below
        // a profit and loss section shows the columns of that section.
        IReportDati *datiPadre = padre ? padre->GetDati() : nullptr;
        return new ReportItemRiga(datiPadre, id, p, padre);
    }
    }
    // Reached only by sections, as titles and plain rows have already returned. Kinds 8 and 10 are
    // liabilities and income, whose balances normally carry the credit sign.
    if (tipo == 8 || tipo == 10 || tipo == 12 || tipo == 14)
        p->GetBase()->SetOpzioneSINVERT(true);
    return new ReportItemSezione(dati, id, p, padre);
}

// Collects the groups directly below the result groups and the common group; accounts at that
// level are skipped.
void ReportSezioniDoppiaGruppi::CalcolaSottogruppiRisultato()
{
    const QList<int> risultato =
        struttura.GetRigheGruppiClassi34() + struttura.GetRigheGruppiClassi12();
    for (const int gruppo : risultato + struttura.GetRigheGruppoComune())
        for (const int figlia : struttura.GetRigheFiglie(gruppo))
            if (struttura.IsRigaGruppo(figlia))
                righeSottogruppiRisultato.insert(figlia);
    // A result group can itself be a child of the common group. If group 20 of classes 1 and 2
    // lies below common group 50, the loop above inserts it and this one takes it out. Removing
    // during the first loop would not do, as a later group could insert it again.
    for (const int gruppo : risultato)
        righeSottogruppiRisultato.remove(gruppo);
}

// Names each result row as profit, loss or either, by the sign of its amounts. Rows without an
// item in the tree are skipped.
void ReportSezioniDoppiaGruppi::ImpostaTestiRisultato()
{
    if (parametri == nullptr)
        return;
    const auto imposta = [this](int riga, int voce) {
        IReportItem *item = root.TrovaItem(riga);
        if (item == nullptr || item->GetParametri() == nullptr)
            return;
        item->GetParametri()->GetBase()->SetDescrizione(
            TriStateQString(parametri->ccTesti.GetValore(voce)));
    };
    using P = ReportBilancioPerGruppi_Parametri;
    // In the balance sheet a positive result is a profit. The profit test comes first, so a row
    // that passes both tests, such as one with only zero amounts, is called a profit. Amounts of
    // mixed sign get the combined text.
    for (const int r : struttura.GetRigheGruppiClassi12())
        imposta(r,
                datiBilancio->IsSempreNonNegativo(r)   ? P::TXT_UTILE
                : datiBilancio->IsSempreNonPositivo(r) ? P::TXT_PERDITA
                                                       : P::TXT_UTILEPERDITA);
    // The signs are reversed here: income carries the credit sign, so a negative result of classes
    // 3 and 4 is a profit.
    for (const int r : struttura.GetRigheGruppiClassi34())
        imposta(r,
                datiEconomico->IsSempreNonPositivo(r)   ? P::TXT_UTILE
                : datiEconomico->IsSempreNonNegativo(r) ? P::TXT_PERDITA
                                                        : P::TXT_UTILEPERDITA);
}

// Each message also sets erroreStruttura, whatever its kind. A warning alone is therefore enough
// for VerificaStruttura to return false and Errori to return true.
void ReportSezioniDoppiaGruppi::AggiungiErrore(
    const TextDef &testo, const QString &extra, int riga, int colonna, int tipo)
{
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    MsgItem msg;
    msg.cartella = cartella;
    msg.dataUnit = TabellaConti();
    msg.riga = riga;
    msg.colonna = colonna;
    msg.testo = testo.GetText(cartella ? cartella->GetLangModule() : nullptr);
    msg.helpId = testo.GetHelpIdErrore();
    msg.testoExtra = extra;
    msg.tipo = tipo;
    listaErrori.append(msg);
    erroreStruttura = true;
}

// Checks that no section kind occurs twice, that there is at least one section, and that the
// results agree. The returned flag is shared with CaricaStruttura, so a fault found before the
// call also gives false.
bool ReportSezioniDoppiaGruppi::VerificaStruttura()
{
    QList<IReportItem *> parti[4];
    const int tipi[4] = {kAttivi, kPassivi, kCosti, kRicavi};
    for (int i = 0; i < 4; ++i)
        RaccogliItemPerTipo(&root, tipi[i], parti[i]);

    // Each section of the first repeated kind is reported, then the loop stops. With two asset and
    // two cost sections, only the two asset sections are listed.
    for (const QList<IReportItem *> &items : parti) {
        if (items.size() < 2)
            continue;
        for (IReportItem *item : items)
            AggiungiErrore(DoppiaMsg(DoppiaMsg::errSezioneDoppia),
                           item->GetParametri() ? item->GetParametri()->GetSezione() : QString(),
                           item->GetId(),
                           kNcdSezione,
                           kTipoErrore);
        break;
    }

    if (parti[0].isEmpty() && parti[1].isEmpty() && parti[2].isEmpty() && parti[3].isEmpty()) {
        // The message needs a row to point to: the first item of the tree, or -1 when the tree is
        // empty.
        const IReportItem *primo = root.GetNumeroFigli() > 0 ? root.GetFiglio(0) : nullptr;
        AggiungiErrore(DoppiaMsg(DoppiaMsg::wrnPianoSenzaSezioni),
                       QString(),
                       primo ? primo->GetId() : -1,
                       0,
                       kTipoAvviso);
    }

    const QList<int> differenza = struttura.GetRigheGruppoComune();
    const QList<int> bilancio = struttura.GetRigheGruppiClassi12();
    const QList<int> conto = struttura.GetRigheGruppiClassi34();
    const auto saldo = [this](int riga) {
        return CDecimal(datiBilancio->GetSaldo(riga));
    };
    // With a common group the two results meet in one row, where they must cancel out to zero.
    if (!differenza.isEmpty()) {
        if (!saldo(differenza.first()).IsZero())
            AggiungiErrore(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE),
                           QString(),
                           differenza.first(),
                           kNcdSaldo,
                           kTipoErrore);
    } else if (!bilancio.isEmpty() && !conto.isEmpty()) {
        const int rigaConto = conto.last();
        const CDecimal a = saldo(bilancio.last());
        // The two results have opposite signs, so one is inverted before comparing: 500 in the
        // balance sheet and -500 in the profit and loss account agree. The last row of each list
        // is the one compared.
        const CDecimal b(CStringNumero::ImportoInvertiSegno(datiBilancio->GetSaldo(rigaConto)));
        if (!(a == b)) {
            AggiungiErrore(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE),
                           QString(),
                           bilancio.last(),
                           kNcdSaldo,
                           kTipoErrore);
            // Adds a likely reason for the difference: the profit and loss result has no Gr and
            // lies below a liabilities section. The first section that contains it is enough.
            if (datiBilancio->GetGr(rigaConto).isEmpty()) {
                for (IReportItem *passivi : parti[1]) {
                    if (passivi->TrovaItem(rigaConto) == nullptr)
                        continue;
                    const KDTabDati *conti = TabellaConti();
                    QString gruppo;
                    if (conti != nullptr && conti->GetRighe().IsIndiceValido(rigaConto))
                        gruppo = conti->GetRighe().At(rigaConto).CampoDatiGetString(kNcdGruppo);
                    AggiungiErrore(DoppiaMsg(DoppiaMsg::wrnReportGruppo1234SenzaGr),
                                   gruppo,
                                   rigaConto,
                                   kNcdGr,
                                   kTipoAvviso);
                    break;
                }
            }
        }
    } else {
        // Reached when there is no common group and at least one of the two result lists is empty,
        // so there is nothing to compare. Row -1 stands for no particular row.
        AggiungiErrore(
            DoppiaMsg(DoppiaMsg::wrnPianoSenzaDiffZero), QString(), -1, kNcdSaldo, kTipoAvviso);
    }
    return !erroreStruttura;
}

// Wider than the structure flag alone: failed series and entries without a date count too.
bool ReportSezioniDoppiaGruppi::Errori() const
{
    return erroreStruttura || struttura.HasErrori() || calcolo->HaErroriSerie()
           || calcolo->HaRegistrazioniSenzaData();
}

QList<MsgItem> ReportSezioniDoppiaGruppi::GetErrori() const
{
    QList<MsgItem> messaggi;
    KorCartella *cartella = applicazione ? applicazione->GetCartella() : nullptr;
    KDTabDati *conti = TabellaConti();
    const auto aggiungi = [&](const QList<MsgItem> &lista) {
        // The loop variable is a copy, so the lists held by struttura and calcolo are not changed.
        // The messages in listaErrori got their document and table in AggiungiErrore and are
        // appended as they are.
        for (MsgItem msg : lista) {
            msg.cartella = cartella;
            msg.dataUnit = conti;
            messaggi.append(msg);
        }
    };
    aggiungi(struttura.GetErrori());
    messaggi.append(listaErrori);
    // A failed series set-up is told too: its columns stay empty.
    aggiungi(calcolo->GetErroriSerie());
    aggiungi(calcolo->GetAvvisiSenzaData());
    return messaggi;
}

bool ReportSezioniDoppiaGruppi::CreaReport(Report::DocumentNode *documento,
                                           Report::CssStyleSheet *sheet)
{
    // A default QMarginsF is zero on all four sides.
    return CreaReport(documento, sheet, QMarginsF());
}

bool ReportSezioniDoppiaGruppi::CreaReport(Report::DocumentNode *documento,
                                           Report::CssStyleSheet *sheet,
                                           const QMarginsF &marginiStampante)
{
    // False from this test means that nothing was written.
    if (documento == nullptr || parametri == nullptr)
        return false;
    const DatiStileReport &stile = parametri->parametriStile;
    ParametriReport *base = root.GetParametri()->GetBase();
    // Both options are applied to root before ApplicaStile and ScriviSezione, because those work
    // from its parameters.
    if (stile.rimuoviFormattazioneBase)
        base->SetFormato(false);
    // The option asks that no row be left out: "NOXL" is set, not removed.
    if (stile.rimuoviEsclusioneRighe)
        base->SetNOXL(true);
    ApplicaStile(sheet, PaginaReport::MarginiStampabili(parametri->ccMargini, marginiStampante));
    AggiungiIntestazioniPagina(documento);
    AggiungiPiePagina(documento);
    if (parametri->conPaginaIniziale)
        AggiungiPaginaTitolo(documento);
    const CreaListaSerie_Parametri &suddivisione = parametri->paramContiPeriodo;
    // The class marks the document both for a single specified period and for a subdivision into
    // periods.
    if (suddivisione.periodo.periodoSpecificato
        || suddivisione.tipoSuddivisione == CreaListaSerie_Parametri::SuddivisionePeriodi)
        documento->AddClasses(QStringLiteral("by-period"));
    // The result tells only about the sections; the attachments are added even when it is false.
    const bool scritto = ScriviSezione(documento, &root, sheet);
    AggiungiAllegati(documento, sheet);
    return scritto;
}

// A null sheet is accepted and the report is then written without styles. The parameters are
// changed here as well: the automatic orientation is stored in them.
void ReportSezioniDoppiaGruppi::ApplicaStile(Report::CssStyleSheet *sheet,
                                             const MarginiPagina &margini)
{
    if (sheet == nullptr)
        return;
    DatiStileReport &stile = parametri->parametriStile;
    CalcolaSeriePeriodi *serie = calcolo->GetCalcolo();
    if (IStyleBuilder *builder = stile.GetStyleBuilder()) {
        builder->buildPageStyle(sheet, margini);
        // The general rules are added before the column colours, since in CSS the later of two
        // equally specific rules wins.
        builder->buildStyleSheet(sheet);
        const auto colori = [sheet](const QList<ColonnaReport> &colonne, const QString &prefisso,
                                    const QString &suffisso) {
            for (const ColonnaReport &c : colonne) {
                if (c.coloreSfondo.isEmpty() && c.coloreTesto.isEmpty())
                    continue;
                // For a balance column with id "Budget" the selector becomes "tbody
                // td.Budget.instant".
                auto *regola = new Report::CssStyle(prefisso + c.idColonna + suffisso);
                if (!c.coloreSfondo.isEmpty())
                    regola->SetAttribute(Report::CssAttrBackgroundColor, c.coloreSfondo);
                if (!c.coloreTesto.isEmpty())
                    regola->SetAttribute(Report::CssAttrColor, c.coloreTesto);
                sheet->AddStyle(regola);
            }
        };
        // The same column id can occur in both parts, so the closing class keeps the colours of
        // one from reaching the other.
        colori(serie->GetColonneBilancio(), QStringLiteral("tbody td."), QStringLiteral(".instant"));
        colori(serie->GetColonneEconomico(), QStringLiteral("td."), QStringLiteral(".duration"));
        builder->setZoom(sheet, stile.nZoom);
        // The header is hidden only when all four lines are empty and no period line is asked for.
        if (parametri->csIntestazione1.isEmpty() && parametri->csIntestazione2.isEmpty()
            && parametri->csIntestazione3.isEmpty() && parametri->csIntestazione4.isEmpty()
            && !parametri->conIntestazionePeriodo)
            builder->hidePageHeader(sheet);
        if (!parametri->conData && !parametri->conNumeriPagina)
            builder->hidePageFooter(sheet);
        if (root.GetParametri()->GetOpzioneXE().GetValore())
            builder->hideEmptyRows(sheet);
        // One wide part is enough: 3 visible balance columns and 7 in profit and loss turn the
        // whole document to landscape.
        const bool orizzontale =
            ColonneVisibili(serie->GetColonneBilancio()) > kMaxColonneVerticale
            || ColonneVisibili(serie->GetColonneEconomico()) > kMaxColonneVerticale;
        stile.csOrientamentoAuto =
            orizzontale ? QStringLiteral("landscape") : QStringLiteral("portrait");
    }
    // Outside the builder block, so the formats of the table are added even without a style
    // builder, unless formatting is off.
    if (const KDTabDati *tabella = calcolo->GetTabellaConti())
        if (root.GetParametri()->IsFormato())
            StyleTable(tabella).buildStyleSheet(sheet);
}

// Uses the period text of the last load, so it has to be called after CompletaCaricamento.
QString ReportSezioniDoppiaGruppi::TestoPeriodoStampa() const
{
    return PaginaReport::TestoPeriodo(applicazione, testoPeriodoSerie);
}

void ReportSezioniDoppiaGruppi::AggiungiIntestazioniPagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaIntestazionePagina(documento,
                                         {parametri->csIntestazione1,
                                          parametri->csIntestazione2,
                                          parametri->csIntestazione3,
                                          parametri->csIntestazione4});
    if (parametri->conIntestazionePeriodo) {
        // The period line shares the class header4 with the fourth heading line and so takes the
        // same style. Its test node differs from that of the cover page, which lets tests tell the
        // two apart.
        auto *paragrafo =
            new Report::ParagraphNode(TestoPeriodoStampa(), QStringLiteral("header4"));
        paragrafo->SetTestNode(QStringLiteral("page_header4_period"));
        documento->AddToHeader(paragrafo);
    }
}

void ReportSezioniDoppiaGruppi::AggiungiPiePagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaPiePagina(documento, parametri->conData, parametri->conNumeriPagina);
}

void ReportSezioniDoppiaGruppi::AggiungiPaginaTitolo(Report::DocumentNode *documento) const
{
    Report::SectionNode *copertina = documento->AddSection(QStringLiteral("title cover-page"));
    const QString *testi[] = {&parametri->csIntestazione1,
                              &parametri->csIntestazione2,
                              &parametri->csIntestazione3,
                              &parametri->csIntestazione4};
    for (int i = 0; i < 4; ++i)
        if (!testi[i]->isEmpty())
            copertina->AddParagraph(*testi[i], QStringLiteral("header") + QString::number(i + 1));
    if (parametri->conIntestazionePeriodo) {
        auto *paragrafo =
            new Report::ParagraphNode(TestoPeriodoStampa(), QStringLiteral("header4"));
        paragrafo->SetTestNode(QStringLiteral("header4_period"));
        copertina->AddChild(paragrafo);
    }
    // Ends the cover, so that the sections written afterwards start on a new page.
    documento->AddPageBreak();
}

void ReportSezioniDoppiaGruppi::AggiungiAllegati(Report::DocumentNode *documento,
                                                 Report::CssStyleSheet *sheet) const
{
    // The attachments are looked up through the application's document, so without an application
    // they are left out.
    if (applicazione != nullptr)
        PaginaReport::AggiungiAllegati(
            documento, sheet, applicazione->GetCartella(), parametri->mapAllegati);
}
