/*
 * Fills small chart tables and acts as the data provider for tests of the report items. Row texts
 * come through GetTestoColonna, and the kind of a row is worked out from which of its fields are
 * empty; DecoraElemento turns that kind into classes and a marker that tests can read.
 * CreaElementoRiga also records elements by row id, so a test can build a tree first and then
 * query Elemento, Classi or invertite.
 */
#include "reportdatitestsupport.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/ireportitem.h"
#include "korapp/contbase/parametrireport.h"
#include "report/nodetestvisitor.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"

namespace korvel {

namespace {

void Imposta(TipoRiga &riga, int ncd, const char *testo)
{
    if (testo)
        riga.CampoDatiSetString(ncd, QString::fromUtf8(testo));
}

} // namespace

void AggiungiRighe(KDTabDati &tabella, std::initializer_list<RigaPiano> righe)
{
    RigaList &lista = tabella.GetRigaList(RigaList::IdListaBase);
    for (const RigaPiano &r : righe) {
        // A new row each time, so a field left null does not inherit the text of the row before.
        TipoRiga riga;
        Imposta(riga, kNcdSezione, r.sezione);
        Imposta(riga, kNcdGruppo, r.gruppo);
        Imposta(riga, kNcdConto, r.conto);
        Imposta(riga, kNcdDescrizione, r.descrizione);
        Imposta(riga, kNcdGr, r.gr);
        Imposta(riga, kNcdFlags, r.flags);
        Imposta(riga, kNcdImporto, r.importo);
        lista.AppendRiga(riga, true);
    }
}

ParametriReport *ParametriDiRiga(const KDTabDati &tabella, int id)
{
    const RigaList &righe = tabella.GetRighe();
    // An invalid id gives default parameters rather than null; either way the caller gets a newly
    // allocated object.
    if (!righe.IsIndiceValido(id))
        return new ParametriReport();
    const TipoRiga &riga = righe.At(id);
    auto *parametri = new ParametriReport(riga.CampoDatiGetString(kNcdFlags),
                                          riga.CampoDatiGetString(kNcdSezione));
    const QString base = riga.CampoDatiGetString(kNcdFlagsBase);
    // The flags already held are passed back in because SetParametri takes them together with the
    // fallback.
    if (!base.isEmpty())
        parametri->SetParametri(parametri->GetFlags(), base);
    return parametri;
}

QString MarcatoriTest(Report::BaseNode *nodo)
{
    Report::NodeTestVisitor visitore;
    if (nodo)
        nodo->Accept(&visitore);
    return visitore.GetResult();
}

// The table is only pointed to, so it must outlive its use here; with null, every column reads as
// empty.
ReportDatiProva::ReportDatiProva(KDTabDati *tabella)
    : m_tabella(tabella)
{}

QString ReportDatiProva::GetConto(int id) const
{
    return GetTestoColonna(id, kNcdConto);
}

QString ReportDatiProva::GetDescrizioneRiga(int id) const
{
    return GetTestoColonna(id, kNcdDescrizione);
}

QString ReportDatiProva::GetGruppo(int id) const
{
    return GetTestoColonna(id, kNcdGruppo);
}

QString ReportDatiProva::GetGr(int id) const
{
    return GetTestoColonna(id, kNcdGr);
}

QString ReportDatiProva::GetBudget(int id) const
{
    // AggiungiRighe does not fill field 1025, so a test that needs a budget has to set it itself.
    return GetTestoColonna(id, 1025);
}

bool ReportDatiProva::HaImporti(int id) const
{
    return !GetTestoColonna(id, kNcdImporto).isEmpty();
}

bool ReportDatiProva::HaColonneSaldo(int) const
{
    return true;
}

bool ReportDatiProva::HaMovimenti(int id) const
{
    return conMovimenti.contains(id);
}

bool ReportDatiProva::IsConto(int id) const
{
    // A row with both a group and an account is a group, so the two kinds do not overlap.
    return !IsGruppo(id) && !GetConto(id).isEmpty();
}

bool ReportDatiProva::IsGruppo(int id) const
{
    return !GetGruppo(id).isEmpty();
}

bool ReportDatiProva::IsTitoloGruppo(int id) const
{
    return GetGruppo(id).isEmpty() && GetConto(id).isEmpty() && !GetGr(id).isEmpty()
           && !GetDescrizioneRiga(id).isEmpty();
}

bool ReportDatiProva::IsRigaVuota(int id) const
{
    // An invalid id ends up here too, since its columns all read as empty. A row with gr but no
    // description is also empty, not a group title.
    return !IsConto(id) && !IsGruppo(id) && GetDescrizioneRiga(id).isEmpty();
}

Report::BaseNode *ReportDatiProva::CreaElementoRiga(Report::BaseNode *nodo,
                                                    const IReportItem *item,
                                                    bool invertiSegno)
{
    // Rows in senzaElemento return before anything is recorded, so this call adds them neither to
    // elementi nor to invertite.
    if (!item || senzaElemento.contains(item->GetId()))
        return nullptr;
    if (invertiSegno)
        invertite.insert(item->GetId());
    auto *paragrafo = new Report::ParagraphNode(item->GetDescrizione());
    paragrafo->SetTestNode(QStringLiteral("descr"));
    if (nodo)
        nodo->AddChild(paragrafo);
    DecoraElemento(paragrafo, item);
    // A second element for the same id replaces the first. The hash holds plain pointers, usable
    // only while the nodes exist.
    elementi.insert(item->GetId(), paragrafo);
    return paragrafo;
}

Report::BaseNode *
ReportDatiProva::CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello)
{
    auto *sezione = new Report::SectionNode(m_classeSezione);
    const ParametriReport *parametri = item ? item->GetParametri() : nullptr;
    if (parametri)
        sezione->SetTestSection(parametri->GetSezione());
    const TriStateBool xl = parametri ? parametri->GetOpzioneXL() : TriStateBool();
    // With an item, the title is left out only when the option is defined and true; an undefined
    // or false option keeps it.
    if (item && !(!xl.IsIndefinito() && xl.GetValore())) {
        Report::ParagraphNode *titolo = sezione->AddParagraph(item->GetDescrizione(), QString());
        titolo->SetTestNode(QStringLiteral("title"));
        if (livello >= 0)
            titolo->SetOutlineLevel(livello);
    }
    if (nodo)
        nodo->AddChild(sezione);
    return sezione;
}

QString ReportDatiProva::GetSaldoCalcolato(int id) const
{
    return GetTestoColonna(id, kNcdImporto);
}

void ReportDatiProva::SetTabella(KDTabDati *tabella)
{
    // Elements and inverted ids recorded for the previous table are kept.
    m_tabella = tabella;
}

void ReportDatiProva::SetClasseSezione(const QString &classi)
{
    m_classeSezione = classi;
}

void ReportDatiProva::DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const
{
    if (!elemento || !item)
        return;
    const int id = item->GetId();
    if (IsRigaVuota(id)) {
        // Empty rows get a class but no marker.
        elemento->AddClasses(QStringLiteral("empty"));
    } else if (IsGruppo(id)) {
        const ParametriReport *parametri = item->GetParametri();
        const bool comeConto = parametri && !parametri->GetOpzioneGA().IsIndefinito()
                               && parametri->GetOpzioneGA().GetValore();
        // With GA on, a group takes the class of an account but keeps its GRUPPO_ marker.
        elemento->AddClasses(comeConto ? QStringLiteral("account") : QStringLiteral("group"));
        elemento->SetTestSection(QStringLiteral("GRUPPO_") + GetGruppo(id));
    } else if (IsConto(id)) {
        elemento->AddClasses(QStringLiteral("account"));
        elemento->SetTestSection(QStringLiteral("CONTO_") + GetConto(id));
    } else if (IsTitoloGruppo(id)) {
        elemento->AddClasses(QStringLiteral("group-header"));
        elemento->SetTestSection(QStringLiteral("TITOLOGRUPPO_") + GetGr(id));
    } else {
        // Left over are rows with a description but no gr, marked RIGA3 for row 3.
        elemento->SetTestSection(QStringLiteral("RIGA") + QString::number(id));
    }
}

QString ReportDatiProva::GetTestoColonna(int id, int colonna) const
{
    if (!m_tabella || !m_tabella->GetRighe().IsIndiceValido(id))
        return QString();
    return m_tabella->GetRighe().At(id).CampoDatiGetString(colonna);
}

QString ReportDatiProva::GetPercentuale(int, int, int) const
{
    return QString();
}

QString ReportDatiProva::GetTestoVuoto() const
{
    return QString();
}

Report::TableCellNode *ReportDatiProva::CreaCellaImporto(Report::BaseNode *, const QString &)
{
    return nullptr;
}

Report::TableCellNode *ReportDatiProva::CreaCellaPercentuale(Report::BaseNode *, const QString &)
{
    return nullptr;
}

QString ReportDatiProva::Classi(int id) const
{
    const Report::BaseNode *elemento = elementi.value(id);
    // The dash tells a missing element from one without classes, which gives an empty text.
    if (!elemento)
        return QStringLiteral("-");
    return const_cast<Report::BaseNode *>(elemento)->GetClasses().join(QLatin1Char(' '));
}

} // namespace korvel
