/*
 * Turns the computed accounts and categories tables of a document into two item trees and writes
 * them as two sections of one report. Aggiorna recalculates the document, runs the series
 * computation and passes each table to AggiornaAlbero; tabellaCorrente tells CreaItem which of the
 * two sets of providers an item belongs to, so it is set before each tree is built. HaErrori and
 * GetMessaggi combine what that run left in the flag, the lists, the chart structures and the
 * computation. CreaReport computes nothing itself, so Aggiorna has to come first.
 */
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "korapp/contbase/report/reportdatibase.h"
#include "korapp/contbase/report/reportdatisemplicegruppi.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "korapp/contbase/report/reportitemtitoloproxy.h"
#include "korapp/contbase/report/reportsemplicetext.h"
#include "korapp/contbase/report/styletable.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/reportdatiserienote.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/virtualnode.h"

#include <algorithm>

namespace {

constexpr int kNcdGruppo = 1010;
constexpr int kNcdConto = 1011;
constexpr int kNcdGr = 1014;
constexpr int kNcdCategoriaMovimento = 1350;
constexpr int kGruppoFileCassa = 130;
constexpr int kProprietaPeriodo = 17;

// Missing parameters and an undefined section type both give 0, which CreaItem's switch treats as
// an ordinary row.
int TipoMarcatore(const ParametriReport *p)
{
    if (p == nullptr)
        return 0;
    const TriStateInt tipo = p->GetTipoSezione();
    return tipo.IsIndefinito() ? 0 : tipo.GetValore();
}

} // namespace

ReportSezioniSempliceGruppi::ReportSezioniSempliceGruppi(ContBase *documento,
                                                         ReportBilancioPerGruppi_Parametri *opzioni,
                                                         int colonnaFlags)
    : ReportSezioni(colonnaFlags)
    , documento(documento)
    , opzioni(opzioni)
    , calcolo(std::make_unique<ReportCalcolaSerie>(documento, opzioni))
    , datiBaseA(std::make_unique<ReportDatiBase>())
    , datiBaseB(std::make_unique<ReportDatiBase>())
    , strutturaA(kNcdGruppo, kNcdGr, kNcdConto)
    , strutturaB(kNcdGruppo, kNcdGr, kNcdConto)
{
    // Without options the providers get null for both the style and the subdivision.
    const DatiStileReport *stile = opzioni ? &opzioni->parametriStile : nullptr;
    const CreaListaSerie_Parametri *suddivisione = opzioni ? &opzioni->paramContiPeriodo : nullptr;
    datiSerieA = std::make_unique<ReportDatiSempliceGruppi>(documento, stile, suddivisione);
    datiNoteA = std::make_unique<ReportDatiSerieNote>(documento, stile, suddivisione);
    datiSerieB = std::make_unique<ReportDatiSempliceGruppi>(documento, stile, suddivisione);
    datiNoteB = std::make_unique<ReportDatiSerieNote>(documento, stile, suddivisione);
    m_rootA.SetDati(datiBaseA.get());
    m_rootB.SetDati(datiBaseB.get());
    // The two series providers have different classes, so a style can tell accounts from
    // categories; both note providers share one class and are styled alike.
    datiSerieA->SetClasseSezione(QStringLiteral("sectionBalance"));
    datiSerieB->SetClasseSezione(QStringLiteral("sectionProfitLoss"));
    datiNoteA->SetClasseSezione(QStringLiteral("sectionNotes"));
    datiNoteB->SetClasseSezione(QStringLiteral("sectionNotes"));
}

// Members are destroyed in reverse order of declaration, so each provider would go before the root
// declared ahead of it. Deleting the children here keeps items from outliving the providers they
// point to.
ReportSezioniSempliceGruppi::~ReportSezioniSempliceGruppi()
{
    // The items refer to the providers: they go first.
    m_rootA.EliminaFigli();
    m_rootB.EliminaFigli();
}

// Aggiorna asks this only after building: when one table is missing, the tree of the other can
// still be built, but the run counts as one with errors.
bool ReportSezioniSempliceGruppi::IsPronto() const
{
    return documento != nullptr && documento->GetTabellaConti(ContBase::ID_TAB_CONTI) != nullptr
           && documento->GetTabellaConti(ContBase::ID_TAB_CATEGORIE) != nullptr;
}

// True also guarantees that the document and its folder exist; CreaItem relies on this when it
// takes the language from the folder without a test of its own.
bool ReportSezioniSempliceGruppi::IsCassa() const
{
    return documento != nullptr && documento->GetCartella() != nullptr
           && documento->GetCartella()->GetParametri().tipoFileGruppo == kGruppoFileCassa;
}

// Takes its providers from tabellaCorrente, 0 for the accounts and any other value for the
// categories, because the arguments don't say which tree is being built.
IReportItem *ReportSezioniSempliceGruppi::CreaItem(int id, ParametriReport *p, IReportItem *padre)
{
    ReportDatiBase *base = tabellaCorrente == 0 ? datiBaseA.get() : datiBaseB.get();
    ReportDatiBase *serie = tabellaCorrente == 0 ? static_cast<ReportDatiBase *>(datiSerieA.get())
                                                 : static_cast<ReportDatiBase *>(datiSerieB.get());
    ReportDatiBase *note = tabellaCorrente == 0 ? static_cast<ReportDatiBase *>(datiNoteA.get())
                                                : static_cast<ReportDatiBase *>(datiNoteB.get());
    // An item without parameters becomes a section with id -1 and empty parameters of its own,
    // under the description of its parent if there is one.
    if (p == nullptr) {
        auto *sintetici = new ParametriReportSezioniDoppia(QString(), QString());
        if (padre != nullptr)
            sintetici->SetDescrizione(TriStateQString(padre->GetDescrizione()));
        return new ReportItemSezione(serie, -1, sintetici, padre);
    }
    // In the accounts tree of a cash book, type 4 gives a proxy title, while the same type in the
    // categories tree gives a plain title. Type 3 takes the note provider, 1 and 2 the series
    // provider; 0 or an unlisted value such as 7 becomes a row.
    switch (TipoMarcatore(p)) {
    case 4:
    case 5:
    case 6:
        // Only the accounts tree of a cash book gets here: the title shows the translated standard
        // text in capitals instead of a text from the row.
        if (IsCassa() && tabellaCorrente == 0) {
            auto *titolo = new ReportItemTitoloProxy(base, id, p, padre);
            const LangModule *lingua = documento->GetCartella()->GetLangModule();
            titolo->SetDescrizione(ReportSempliceText(ReportSempliceText::REP_NCD_TXT_CONTI_TIT)
                                       .GetText(lingua)
                                       .toUpper());
            return titolo;
        }
        return new ReportItemTitolo(base, id, p, padre);
    case 3:
        return new ReportItemSezione(note, id, p, padre);
    case 1:
    case 2:
        return new ReportItemSezione(serie, id, p, padre);
    default:
        return new ReportItemRiga(serie, id, p, padre);
    }
}

// Needs a document, which Aggiorna checks before the call. A zero difference adds nothing, and
// neither does a difference of 12.50 when no transaction has a category; with one such
// transaction, the message is added with 12.50 as its extra text and the error flag is set.
void ReportSezioniSempliceGruppi::ControllaDifferenza()
{
    const CDecimal &differenza = documento->GetDatiBaseConta().differenzaContiCategorie;
    if (differenza.IsZero())
        return;
    const KDTabDati *movimenti =
        documento->GetCartella() ? documento->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
                                 : nullptr;
    if (movimenti == nullptr)
        return;
    const RigaList &righe = movimenti->GetRighe();
    bool conCategoria = false;
    // The first transaction with a category ends the search, since one is enough to make the
    // difference worth reporting.
    for (int r = 0; r < righe.Count() && !conCategoria; ++r)
        conCategoria = !righe.At(r).CampoDatiGetString(kNcdCategoriaMovimento).isEmpty();
    if (!conCategoria)
        return;
    // The folder can't be null from here on: the transactions table was reached through it.
    const CassaMsg testo(CassaMsg::DIFFREGISTRSUCONTO);
    MsgItem msg;
    msg.cartella = documento->GetCartella();
    // The difference concerns the file as a whole, so the message names no row.
    msg.riga = -1;
    msg.testo = testo.GetText(documento->GetCartella()->GetLangModule());
    msg.helpId = testo.GetHelpIdErrore();
    msg.testoExtra = differenza.GetAsQString(true);
    errori.append(msg);
    flagErrori = true;
}

void ReportSezioniSempliceGruppi::Aggiorna()
{
    // The series and trees built last, with their messages, stay.
    if (colonneInvariate && calcolo->IsCalcolato())
        return;
    // Emptied first, so that the difference found below is reported.
    errori.clear();
    errori2.clear();
    flagErrori = false;

    if (documento != nullptr) {
        // The difference is checked after the recalculation, so that it is the one belonging to
        // the current data.
        documento->Ricalcola();
        ControllaDifferenza();
    }
    // With the flag still set, Calcola could keep the earlier series instead of computing them
    // again.
    calcolo->SetCalcolato(false);
    // A failed computation leaves the trees, the period text and the columns as they were; only
    // the flag and the messages belong to this run.
    if (!calcolo->Calcola()) {
        flagErrori = true;
        return;
    }

    // Either table may be null, and its tree is then not rebuilt. The index must change before the
    // call, or the items would be attached to the other table's providers.
    if (KDTabDati *conti = calcolo->GetTabellaConti()) {
        tabellaCorrente = 0;
        AggiornaAlbero(conti, strutturaA, m_rootA, *datiBaseA, *datiSerieA, *datiNoteA);
    }
    if (KDTabDati *categorie = calcolo->GetTabellaCategorie()) {
        tabellaCorrente = 1;
        AggiornaAlbero(categorie, strutturaB, m_rootB, *datiBaseB, *datiSerieB, *datiNoteB);
    }
    // Back to the accounts, so that an item created outside a rebuild doesn't depend on which
    // table came last.
    tabellaCorrente = 0;

    // Only one closing separator is dropped: "a;b;" becomes "a;b", and "a;;" becomes "a;". Without
    // an accounts table the text stays empty.
    testoPeriodo.clear();
    if (const KDTabDati *conti = calcolo->GetTabellaConti()) {
        testoPeriodo = conti->GetProprieta(kProprietaPeriodo);
        if (testoPeriodo.endsWith(QLatin1Char(';')))
            testoPeriodo.chop(1);
    }
    if (!IsPronto())
        flagErrori = true;

    // The percentages are computed once both trees are finished, on the tables as AggiornaAlbero
    // left them, and before the columns are handed to the providers. The note columns are the same
    // for both tables.
    CalcolaSeriePeriodi *serie = calcolo->GetCalcolo();
    serie->CalcolaPercentualiRiga();
    datiSerieA->SetColonne(serie->GetColonneBilancio());
    datiSerieB->SetColonne(serie->GetColonneEconomico());
    datiNoteA->SetColonne(serie->GetColonneNote());
    datiNoteB->SetColonne(serie->GetColonneNote());
}

// Works on the computed table, not on the document's own. Errors of the structure or of the tree
// only set the flag and don't stop the method, so a faulty chart still gives a tree to look at.
void ReportSezioniSempliceGruppi::AggiornaAlbero(KDTabDati *copia,
                                                 StrutturaPianoContiSemplice &struttura,
                                                 ReportItemBase &root,
                                                 ReportDatiBase &base,
                                                 ReportDatiSempliceGruppi &serie,
                                                 ReportDatiSerieNote &note)
{
    if (!struttura.Verifica(copia->GetRighe()))
        flagErrori = true;
    // The custom rows must be in the table before the tree is built from it; the options column is
    // taken out again only when the tree stands.
    if (opzioni != nullptr) {
        opzioni->CaricaRigheCustom(copia);
        root.GetParametri()->SetParametri(opzioni->GetParametriReport());
    }
    // The providers get the new table before any item is created over them.
    serie.SetTabella(copia);
    base.SetTabella(copia);
    note.SetTabella(copia);

    // The two notifications enclose both the deletion and the rebuild, so listeners know the old
    // items are going. A failed build doesn't return early, since the closing call must always
    // follow.
    root.notifyBeginResetItem();
    root.EliminaFigli();
    if (!CostruisciAlbero(copia, &root))
        flagErrori = true;
    root.notifyEndResetItem();

    if (opzioni != nullptr)
        opzioni->RimuoviColonnaOpzioni(copia);
    // The root writes into the table's base rows, so the tree has to be complete by now.
    root.ScriviGruppoTotale(&copia->GetRigaList(RigaList::IdListaBase),
                            CalcolaSeriePeriodi::NcdRigaRiferimento);
    calcolo->ImpostaIntestazioniSegmenti(&root, copia);
}

bool ReportSezioniSempliceGruppi::HaErrori() const
{
    // The warnings about undated transactions count too: the messages are
    // shown only when this answers true.
    return flagErrori || strutturaA.HasErrori() || strutturaB.HasErrori()
           || calcolo->HaErroriSerie() || calcolo->HaRegistrazioniSenzaData();
}

QList<MsgItem> ReportSezioniSempliceGruppi::GetMessaggi() const
{
    QList<MsgItem> messaggi;
    KorCartella *cartella = documento ? documento->GetCartella() : nullptr;
    // Each message is taken by value, so filling in folder and table leaves the stored lists
    // untouched.
    const auto aggiungi = [&](const QList<MsgItem> &lista, KorDataUnit *tabella) {
        for (MsgItem msg : lista) {
            msg.cartella = cartella;
            msg.dataUnit = tabella;
            messaggi.append(msg);
        }
    };
    // The check ran on the computed table, but the messages point to the document's own, the one
    // the user can edit.
    aggiungi(strutturaA.GetErrori(),
             documento ? documento->GetTabellaConti(ContBase::ID_TAB_CONTI) : nullptr);
    aggiungi(strutturaB.GetErrori(),
             documento ? documento->GetTabellaConti(ContBase::ID_TAB_CATEGORIE) : nullptr);
    messaggi.append(errori);
    messaggi.append(errori2);
    // These messages get only the folder; their table stays as the computation set it.
    for (MsgItem msg : calcolo->GetErroriSerie() + calcolo->GetAvvisiSenzaData()) {
        msg.cartella = cartella;
        messaggi.append(msg);
    }
    return messaggi;
}

bool ReportSezioniSempliceGruppi::CreaReport(Report::DocumentNode *documentoReport,
                                             Report::CssStyleSheet *sheet)
{
    // Zero margins mean that no minimum is imposed by a printer.
    return CreaReport(documentoReport, sheet, QMarginsF());
}

bool ReportSezioniSempliceGruppi::CreaReport(Report::DocumentNode *documentoReport,
                                             Report::CssStyleSheet *sheet,
                                             const QMarginsF &marginiMinimi)
{
    // Refused before anything is written. The methods called below use the options without testing
    // them, so this check protects them too; a null style sheet is allowed and merely skips
    // ApplicaStile.
    if (documentoReport == nullptr || opzioni == nullptr)
        return false;
    ApplicaStile(sheet, PaginaReport::MarginiStampabili(opzioni->ccMargini, marginiMinimi));
    ScriviIntestazione(documentoReport);
    ScriviPiePagina(documentoReport);
    if (opzioni->conPaginaIniziale)
        ScriviPaginaIniziale(documentoReport);

    Report::SectionNode *conti = documentoReport->AddSection();
    conti->SetTestSection(QStringLiteral("ACCOUNTS"));
    ScriviSezione(conti, &m_rootA, sheet);
    Report::SectionNode *categorie = documentoReport->AddSection();
    categorie->SetTestSection(QStringLiteral("CATEGORIES"));
    return ScriviSezione(categorie, &m_rootB, sheet);
}

void ReportSezioniSempliceGruppi::ApplicaStile(Report::CssStyleSheet *sheet,
                                               const MarginiPagina &margini) const
{
    if (sheet == nullptr)
        return;
    const DatiStileReport &stile = opzioni->parametriStile;
    if (IStyleBuilder *builder = stile.GetStyleBuilder()) {
        builder->buildPageStyle(sheet, margini);
        builder->buildStyleSheet(sheet);
        // Any orientation other than "landscape", an empty one included, takes the alternative
        // page rule.
        if (stile.csOrientamento == QLatin1String("landscape"))
            builder->addPageRule(sheet);
        else
            builder->addPageRuleAlt(sheet);
        builder->setZoom(sheet, stile.nZoom);
        // The header is hidden only when nothing would be written in it: a third text alone, or
        // the period alone, keeps it visible.
        if (opzioni->csIntestazione1.isEmpty() && opzioni->csIntestazione2.isEmpty()
            && opzioni->csIntestazione3.isEmpty() && opzioni->csIntestazione4.isEmpty()
            && !opzioni->conIntestazionePeriodo)
            builder->hidePageHeader(sheet);
        if (!opzioni->conData && !opzioni->conNumeriPagina)
            builder->hidePageFooter(sheet);
        builder->hideTableHeaders(sheet);
    }
    // The formatting of the document's own tables doesn't depend on the builder: it is added even
    // when there is none, unless the style asks to leave it out.
    if (!stile.rimuoviFormattazioneBase && documento != nullptr) {
        for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE})
            if (const KDTabDati *tabella = documento->GetTabellaConti(id))
                StyleTable(tabella).buildStyleSheet(sheet);
    }
}

QString ReportSezioniSempliceGruppi::TestoPeriodoStampa() const
{
    return PaginaReport::TestoPeriodo(documento, testoPeriodo);
}

void ReportSezioniSempliceGruppi::ScriviIntestazione(Report::DocumentNode *documentoReport) const
{
    const QString *testi[] = {&opzioni->csIntestazione1,
                              &opzioni->csIntestazione2,
                              &opzioni->csIntestazione3,
                              &opzioni->csIntestazione4};
    // The number follows the position of the text, not the count of those written: with only the
    // first and third set, the classes are header1 and header3.
    for (int i = 0; i < 4; ++i) {
        if (testi[i]->isEmpty())
            continue;
        const QString n = QString::number(i + 1);
        auto *paragrafo = new Report::ParagraphNode(*testi[i], QStringLiteral("header") + n);
        paragrafo->SetTestNode(QStringLiteral("page_header") + n);
        documentoReport->AddToHeader(paragrafo);
    }
    if (opzioni->conIntestazionePeriodo) {
        // The period shares the class of the fourth text and looks the same; the test name tells
        // them apart when both are present.
        auto *paragrafo =
            new Report::ParagraphNode(TestoPeriodoStampa(), QStringLiteral("header4"));
        paragrafo->SetTestNode(QStringLiteral("page_header4_period"));
        documentoReport->AddToHeader(paragrafo);
    }
}

void ReportSezioniSempliceGruppi::ScriviPiePagina(Report::DocumentNode *documentoReport) const
{
    PaginaReport::CreaPiePagina(documentoReport, opzioni->conData, opzioni->conNumeriPagina);
}

// The first two texts are written even when empty, while the third, the fourth and the period
// appear only when present or requested.
void ReportSezioniSempliceGruppi::ScriviPaginaIniziale(Report::DocumentNode *documentoReport) const
{
    Report::SectionNode *copertina =
        documentoReport->AddSection(QStringLiteral("title cover-page"));
    copertina->AddParagraph(opzioni->csIntestazione1, QStringLiteral("header1"));
    copertina->AddParagraph(opzioni->csIntestazione2, QStringLiteral("header2"));
    if (!opzioni->csIntestazione3.isEmpty())
        copertina->AddParagraph(opzioni->csIntestazione3, QStringLiteral("header3"));
    if (!opzioni->csIntestazione4.isEmpty())
        copertina->AddParagraph(opzioni->csIntestazione4, QStringLiteral("header4"));
    if (opzioni->conIntestazionePeriodo)
        copertina->AddParagraph(TestoPeriodoStampa(), QStringLiteral("header4"));
    // Without the break the accounts section would follow on the cover page.
    documentoReport->AddPageBreak();
}
