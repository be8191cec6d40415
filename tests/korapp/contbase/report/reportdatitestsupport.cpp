/*
 * Builds small charts in a table and supplies a data provider that records what the report items
 * ask of it. AggiungiRighe writes the rows and ParametriDiRiga reads their options back by row
 * index. ReportDatiProva lets the base class make each row element, then remembers it by row id so
 * that a test can query its classes after the report is built.
 */
#include "reportdatitestsupport.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/basenode.h"
#include "report/nodetestvisitor.h"

namespace korvel {

namespace {

// Null leaves the field unset, so a chart row states only the fields it needs.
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

// Returns a new object in every case, with default parameters for an invalid index; whoever
// receives it takes charge of it.
ParametriReport *ParametriDiRiga(const KDTabDati &tabella, int id)
{
    const RigaList &righe = tabella.GetRighe();
    if (!righe.IsIndiceValido(id))
        return new ParametriReport();
    const TipoRiga &riga = righe.At(id);
    auto *parametri = new ParametriReport(riga.CampoDatiGetString(kNcdFlags),
                                          riga.CampoDatiGetString(kNcdSezione));
    const QString base = riga.CampoDatiGetString(kNcdFlagsBase);
    // Set only when there is text, so that a row without fallback flags has no fallback object at
    // all.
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

ReportDatiProva::ReportDatiProva(KDTabDati *tabella)
{
    SetTabella(tabella);
}

bool ReportDatiProva::HaImporti(int id) const
{
    return !GetTestoColonna(id, kNcdImporto).isEmpty();
}

bool ReportDatiProva::HaMovimenti(int id) const
{
    return conMovimenti.contains(id);
}

Report::BaseNode *ReportDatiProva::CreaElementoRiga(Report::BaseNode *nodo,
                                                    const IReportItem *item,
                                                    bool invertiSegno)
{
    // Refused rows leave no trace: neither the inverted sign nor an element is recorded for them.
    if (!item || senzaElemento.contains(item->GetId()))
        return nullptr;
    if (invertiSegno)
        invertite.insert(item->GetId());
    Report::BaseNode *elemento = ReportDatiBase::CreaElementoRiga(nodo, item, invertiSegno);
    if (elemento) {
        elemento->SetTestNode(QStringLiteral("descr"));
        elementi.insert(item->GetId(), elemento);
    }
    return elemento;
}

QString ReportDatiProva::Classi(int id) const
{
    const Report::BaseNode *elemento = elementi.value(id);
    if (!elemento)
        return QStringLiteral("-");
    return const_cast<Report::BaseNode *>(elemento)->GetClasses().join(QLatin1Char(' '));
}

} // namespace korvel
