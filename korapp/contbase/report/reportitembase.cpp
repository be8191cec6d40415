#include "korapp/contbase/report/reportitembase.h"

#include "base/table/rigalist.h"
#include "korapp/contbase/report/ireportdati.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/basenode.h"

ReportItemBase::ReportItemBase()
    : m_parametri(new ParametriReport())
{}

ReportItemBase::ReportItemBase(IReportDati *dati,
                               int id,
                               ParametriReport *parametri,
                               IReportItem *padre)
    : m_id(id)
    , m_dati(dati)
    , m_parametri(parametri)
    , m_padre(padre)
{}

ReportItemBase::~ReportItemBase()
{
    EliminaFigli();
    delete m_parametri;
}

void ReportItemBase::AggiungiFiglio(IReportItem *figlio)
{
    if (figlio)
        m_figli.append(figlio);
}

QString ReportItemBase::GetDescrizione() const
{
    if (m_parametri) {
        const TriStateQString descrizione = m_parametri->GetDescrizione();
        if (!descrizione.IsIndefinito())
            return descrizione.GetValore();
    }
    return m_dati ? m_dati->GetDescrizioneRiga(m_id) : QString();
}

QString ReportItemBase::GetTestoDati() const
{
    if (!m_dati)
        return QString();
    QString codice;
    if (m_dati->IsConto(m_id))
        codice = m_dati->GetConto(m_id);
    else if (m_dati->IsGruppo(m_id))
        codice = m_dati->GetGruppo(m_id);
    if (!codice.isEmpty())
        codice += QLatin1Char(' ');
    return codice + m_dati->GetDescrizioneRiga(m_id);
}

IReportItem *ReportItemBase::GetFiglio(int indice) const
{
    return indice >= 0 && indice < m_figli.size() ? m_figli.at(indice) : nullptr;
}

IReportItem *ReportItemBase::TrovaItem(int id) const
{
    if (m_id == id)
        return const_cast<ReportItemBase *>(this);
    for (IReportItem *figlio : m_figli) {
        if (IReportItem *trovato = figlio->TrovaItem(id))
            return trovato;
    }
    return nullptr;
}

bool ReportItemBase::IsSegnoInvertito(const IReportItem *) const
{
    return false;
}

bool ReportItemBase::IsFiglioEscluso(const IReportItem *figlio) const
{
    if (!figlio)
        return true;
    if (!m_dati || !m_parametri)
        return false;
    const int tipo = figlio->GetTipoItem();
    return (tipo == 3 || tipo == 4) && m_dati->IsRigaVuota(figlio->GetId())
           && IsOpzioneAntenato(this, &ParametriReport::GetOpzioneXE);
}

IReportDati *ReportItemBase::GetDati() const
{
    return m_dati;
}

bool ReportItemBase::IsIncluso() const
{
    if (IsOpzioneVera(this, &ParametriReport::GetOpzioneXL))
        return false;
    return IsInclusoDalPadre();
}

void ReportItemBase::LeggiRigaTabella(const RigaList *righe, int colonna, int colonna2)
{
    if (!righe)
        return;
    if (m_parametri && righe->IsIndiceValido(m_id)) {
        const TipoRiga &riga = righe->At(m_id);
        // A column of 0 keeps what the parameters hold.
        const QString flags = colonna ? riga.CampoDatiGetString(colonna) : m_parametri->GetFlags();
        QString base;
        if (colonna2)
            base = riga.CampoDatiGetString(colonna2);
        else if (const ParametriReport *presente = m_parametri->GetBasePresente())
            base = presente->GetFlags();
        m_parametri->SetParametri(flags, base);
    }
    for (IReportItem *figlio : qAsConst(m_figli))
        figlio->LeggiRigaTabella(righe, colonna, colonna2);
}

bool ReportItemBase::RiservatoA() const
{
    return false;
}

int ReportItemBase::GetNumeroFigli() const
{
    return m_figli.size();
}

ParametriReport *ReportItemBase::GetParametri() const
{
    return m_parametri;
}

IReportItem *ReportItemBase::GetPadre() const
{
    return m_padre;
}

int ReportItemBase::GetId() const
{
    return m_id;
}

void ReportItemBase::AggiornaRigaTabella(RigaList *righe, int colonna, int colonna2)
{
    if (!righe)
        return;
    if (m_parametri && righe->IsIndiceValido(m_id)) {
        if (colonna)
            righe->CampoDatiSet(m_id, colonna, m_parametri->GetFlags());
        if (colonna2)
            righe->CampoDatiSet(m_id, colonna2, m_parametri->GetBase()->GetFlags());
    }
    for (IReportItem *figlio : qAsConst(m_figli))
        figlio->AggiornaRigaTabella(righe, colonna, colonna2);
}

void ReportItemBase::ScriviGruppoTotale(RigaList *righe, int colonna)
{
    for (IReportItem *figlio : qAsConst(m_figli))
        figlio->ScriviGruppoTotale(righe, colonna);
}

void ReportItemBase::ScriviSegnoInvertito(RigaList *righe, int colonna)
{
    for (IReportItem *figlio : qAsConst(m_figli))
        figlio->ScriviSegnoInvertito(righe, colonna);
}

void ReportItemBase::SegnaRigheUsate(RigaList *righe, int colonna)
{
    if (!IsIncluso())
        return;
    ScriviCampo(righe, m_id, colonna, QStringLiteral("1"));
    for (IReportItem *figlio : qAsConst(m_figli))
        figlio->SegnaRigheUsate(righe, colonna);
}

void ReportItemBase::SetDescrizione(const QString &testo)
{
    if (m_parametri)
        m_parametri->SetDescrizione(testo.isEmpty() ? TriStateQString() : TriStateQString(testo));
}

Report::BaseNode *ReportItemBase::CreaElementoReport(Report::BaseNode *nodo, int livello)
{
    return CreaElementoSezioneFigli(nodo, livello);
}

int ReportItemBase::GetTipoItem() const
{
    return 1;
}

bool ReportItemBase::IsVuoto() const
{
    return m_figli.isEmpty();
}

void ReportItemBase::EliminaFigli()
{
    const QList<IReportItem *> figli = m_figli;
    m_figli.clear();
    qDeleteAll(figli);
}

bool ReportItemBase::RiservatoB() const
{
    return false;
}

void ReportItemBase::SetDati(IReportDati *dati)
{
    m_dati = dati;
}

void ReportItemBase::notifyBeginResetItem()
{
    emit beginResetItem();
}

void ReportItemBase::notifyEndResetItem()
{
    emit endResetItem();
}

bool ReportItemBase::IsOpzioneAntenato(const IReportItem *item, LettoreOpzione lettore)
{
    for (const IReportItem *corrente = item; corrente; corrente = corrente->GetPadre()) {
        if (IsOpzioneVera(corrente, lettore))
            return true;
    }
    return false;
}

bool ReportItemBase::IsOpzioneVera(const IReportItem *item, LettoreOpzione lettore)
{
    const ParametriReport *parametri = item ? item->GetParametri() : nullptr;
    if (!parametri)
        return false;
    const TriStateBool valore = (parametri->*lettore)();
    return !valore.IsIndefinito() && valore.GetValore();
}

bool ReportItemBase::IsInclusoDalPadre() const
{
    if (!m_padre)
        return true;
    return m_padre->IsIncluso() && !m_padre->IsFiglioEscluso(this);
}

Report::BaseNode *ReportItemBase::CreaSezione(Report::BaseNode *nodo, int livello)
{
    if (!m_dati)
        return nullptr;
    Report::BaseNode *sezione = m_dati->CreaElementoSezione(nodo, this, livello);
    if (sezione && IsOpzioneVera(this, &ParametriReport::GetOpzionePB))
        sezione->AddClasses(QStringLiteral("page-break"));
    return sezione;
}

Report::BaseNode *ReportItemBase::CreaElementoSezioneFigli(Report::BaseNode *nodo, int livello)
{
    Report::BaseNode *sezione = CreaSezione(nodo, livello);
    if (!sezione)
        return nullptr;
    int conta = 0;
    if (m_dati->IsConto(m_id) || m_dati->IsGruppo(m_id)) {
        if (Report::BaseNode *riga = m_dati->CreaElementoRiga(sezione, this, false)) {
            riga->SetTestSection(QStringLiteral("0"));
            conta = 1;
        }
    }
    for (IReportItem *figlio : qAsConst(m_figli)) {
        if (!figlio->IsIncluso())
            continue;
        const int tipo = figlio->GetTipoItem();
        Report::BaseNode *elemento = tipo == 3 || tipo == 4
                                         ? m_dati->CreaElementoRiga(sezione, figlio, false)
                                         : figlio->CreaElementoReport(sezione, livello + 1);
        if (elemento)
            elemento->SetTestSection(QString::number(conta));
        ++conta;
    }
    if (nodo)
        nodo->SetTestValue(QStringLiteral("NR_ITEMS"), QString::number(conta));
    return sezione;
}

void ReportItemBase::ScriviCampo(RigaList *righe, int id, int colonna, const QString &testo)
{
    // Row 0 is a row like any other; only -1 stands for no row.
    if (righe && colonna && righe->IsIndiceValido(id))
        righe->CampoDatiSet(id, colonna, testo);
}
