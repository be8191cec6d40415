/*
 * Decides which rows of a section are printed, at which level, with which sign and into which
 * group they total, then builds the block. AggiungiFiglio feeds both the child list and m_gruppi,
 * and the questions about groups read m_gruppi, so the children must be added before anything is
 * asked or written. Total group, exclusion and level are found by climbing from a row to its
 * group, then to that group's group. No answer is cached: each call works from the present options
 * and structure.
 */
#include "korapp/contbase/report/reportitemsezione.h"

#include "korapp/contbase/report/ireportdati.h"
#include "korapp/contbase/report/parametrireport.h"
#include "report/basenode.h"

#include <algorithm>

namespace {

// Looks only at a G option set on the row itself. A row that GetLivello puts at 1 for lack of a
// group does not count here.
bool IsLivelloUno(const IReportItem *item)
{
    const ParametriReport *parametri = item->GetParametri();
    if (!parametri)
        return false;
    const TriStateInt livello = parametri->GetOpzioneG();
    return !livello.IsIndefinito() && livello.GetValore() == 1;
}

} // namespace

ReportItemSezione::ReportItemSezione() = default;

ReportItemSezione::ReportItemSezione(IReportDati *dati,
                                     int id,
                                     ParametriReport *parametri,
                                     IReportItem *padre)
    : ReportItemBase(dati, id, parametri, padre)
{}

ReportItemSezione::~ReportItemSezione() = default;

void ReportItemSezione::AggiungiFiglio(IReportItem *figlio)
{
    if (!figlio)
        return;
    ReportItemBase::AggiungiFiglio(figlio);
    // The child's own data wins over the section's. With neither, the row is still registered,
    // with empty codes.
    const IReportDati *dati = figlio->GetDati() ? figlio->GetDati() : m_dati;
    const int id = figlio->GetId();
    m_gruppi.AggiungiRiga(
        id, dati ? dati->GetGruppo(id) : QString(), dati ? dati->GetGr(id) : QString(), figlio);
}

// A defined LINVERT on the row wins even when it is false; only an undefined one falls back to the
// section's SINVERT. With SINVERT on and LINVERT defined as false, the row keeps its sign.
bool ReportItemSezione::IsSegnoInvertito(const IReportItem *figlio) const
{
    if (!m_parametri || !figlio)
        return false;
    if (const ParametriReport *parametri = figlio->GetParametri()) {
        const TriStateBool riga = parametri->GetOpzioneLINVERT();
        if (!riga.IsIndefinito())
            return riga.GetValore();
    }
    return m_parametri->GetOpzioneSINVERT();
}

// The first rule that matches decides, so the order matters: G=1 on the row beats both a hiding
// group and XG, and these beat the checks on options and amounts below.
bool ReportItemSezione::IsFiglioEscluso(const IReportItem *figlio) const
{
    if (!figlio)
        return true;
    if (!m_dati || !m_parametri)
        return false;
    if (IsLivelloUno(figlio))
        return false;
    if (IsEsclusoDalGruppo(figlio))
        return true;
    // XG hides the rows of its level and deeper; G=1 above keeps a row anyway.
    if (IsEsclusoPerLivello(figlio))
        return true;
    const int id = figlio->GetId();
    // A group without amounts is left out unless D0 applies.
    if (m_dati->IsGruppo(id)) {
        if (IsOpzioneAntenato(this, &ParametriReport::GetOpzioneD0))
            return false;
        return !m_dati->HaImporti(id);
    }
    if (m_dati->IsTitoloGruppo(id)) {
        if (IsOpzioneAntenato(this, &ParametriReport::GetOpzioneD0))
            return false;
        // A group header follows the group it belongs to: it goes when that group has no amounts,
        // and also when no group is registered for it.
        const int gruppo = m_gruppi.GetRigaPadre(id);
        return gruppo < 0 || !m_dati->HaImporti(gruppo);
    }
    if (m_dati->IsConto(id)) {
        // XA is tested before B0, so accounts stay hidden when both apply.
        if (IsOpzioneAntenato(this, &ParametriReport::GetOpzioneXA))
            return true;
        if (IsOpzioneAntenato(this, &ParametriReport::GetOpzioneB0))
            return false;
        if (m_dati->HaImporti(id))
            return false;
        // M0 rescues an account without amounts only if it has movements; without M0 the movements
        // are not even looked at.
        if (!IsOpzioneAntenato(this, &ParametriReport::GetOpzioneM0))
            return true;
        return !m_dati->HaMovimenti(id);
    }
    return ReportItemBase::IsFiglioEscluso(figlio);
}

bool ReportItemSezione::IsIncluso() const
{
    if (IsOpzioneVera(this, &ParametriReport::GetOpzioneXS))
        return false;
    return IsInclusoDalPadre();
}

void ReportItemSezione::ScriviGruppoTotale(RigaList *righe, int colonna)
{
    for (IReportItem *figlio : qAsConst(m_figli)) {
        // A child with no total group (-1) gets no field at all, so the value -1 is not written to
        // the column.
        const int gruppo = GetGruppoTotale(figlio);
        if (gruppo != -1)
            ScriviCampo(righe, figlio->GetId(), colonna, QString::number(gruppo));
    }
}

void ReportItemSezione::ScriviSegnoInvertito(RigaList *righe, int colonna)
{
    if (!m_dati)
        return;
    for (IReportItem *figlio : qAsConst(m_figli)) {
        const int id = figlio->GetId();
        // Only accounts and groups can get the mark. Text rows and group headers are passed over
        // even if SINVERT is on.
        if ((m_dati->IsConto(id) || m_dati->IsGruppo(id)) && IsSegnoInvertito(figlio))
            ScriviCampo(righe, id, colonna, QStringLiteral("-1"));
    }
}

void ReportItemSezione::SegnaRigheUsate(RigaList *righe, int colonna)
{
    // A section that is left out marks neither its own row nor its children.
    if (!IsIncluso())
        return;
    ScriviCampo(righe, m_id, colonna, QStringLiteral("1"));
    for (IReportItem *figlio : qAsConst(m_figli)) {
        if (figlio->IsIncluso())
            ScriviCampo(righe, figlio->GetId(), colonna, QStringLiteral("1"));
    }
}

Report::BaseNode *ReportItemSezione::CreaElementoReport(Report::BaseNode *nodo, int livello)
{
    Report::BaseNode *sezione = CreaSezione(nodo, livello);
    if (!sezione)
        return nullptr;
    QString precedente;
    bool primo = true;
    int conta = 0;
    for (IReportItem *figlio : qAsConst(m_figli)) {
        if (!figlio->IsIncluso())
            continue;
        // Counts the included children, even one for which no element is created afterwards.
        ++conta;
        Report::BaseNode *elemento =
            m_dati->CreaElementoRiga(sezione, figlio, IsSegnoInvertito(figlio));
        if (!elemento)
            continue;
        const int id = figlio->GetId();
        const int livelloFiglio = GetLivello(figlio);
        int classeLivello = livelloFiglio;
        bool conCodice = true;
        QString codice;
        if (m_dati->IsConto(id)) {
            codice = m_dati->GetGr(id);
        } else if (m_dati->IsGruppo(id)) {
            const ParametriReport *parametri = figlio->GetParametri();
            // XC leaves the group's members out, so the group is not marked as having children
            // although m_gruppi knows them.
            const bool escludiFigli = parametri && parametri->GetOpzioneXC().GetValore();
            if (!escludiFigli && m_gruppi.HasFigli(id)) {
                elemento->AddClasses(QStringLiteral("has-childs"));
                if (m_gruppi.HasFigliSotto(id))
                    elemento->AddClasses(QStringLiteral("childs-after-total"));
            }
            codice = m_dati->GetGruppo(id);
        } else {
            // Rows that are neither account nor group are styled one level higher, but not below
            // 1: level 3 gives "level2", level 1 stays "level1".
            classeLivello = std::max(livelloFiglio - 1, 1);
            conCodice = false;
        }
        elemento->AddClasses(QStringLiteral("level") + QString::number(classeLivello));
        // Marks the first row of each run with the same code: codes A, A, B mark the first and the
        // third. Rows without a code leave the run unbroken. The primo flag is needed because an
        // empty first code would equal the initial empty precedente.
        if (conCodice && (primo || codice != precedente)) {
            elemento->AddClasses(QStringLiteral("first"));
            precedente = codice;
            primo = false;
        }
    }
    // The count goes to the node passed in, not to the new section, and is written even when it is
    // 0.
    if (nodo)
        nodo->SetTestValue(QStringLiteral("NR_ITEMS"), QString::number(conta));
    return sezione;
}

int ReportItemSezione::GetTipoItem() const
{
    return 2;
}

bool ReportItemSezione::HaGruppo(const QString &codice) const
{
    return m_gruppi.GetRigaGruppo(codice) != -1;
}

int ReportItemSezione::GetGruppoTotale(const IReportItem *figlio) const
{
    // Each walk needs a fresh set; items left over from another child would end the climb too
    // early.
    QSet<const IReportItem *> visti;
    return GetGruppoTotale(figlio, visti);
}

bool ReportItemSezione::IsEsclusoPerLivello(const IReportItem *figlio) const
{
    if (!m_parametri || !figlio)
        return false;
    const TriStateInt livello = m_parametri->GetOpzioneXG();
    // With XG=2 a child at level 1 stays, while levels 2 and 3 are excluded.
    return !livello.IsIndefinito() && GetLivello(figlio) >= livello.GetValore();
}

bool ReportItemSezione::IsEsclusoDalGruppo(const IReportItem *figlio) const
{
    QSet<const IReportItem *> visti;
    return IsEsclusoDalGruppo(figlio, visti);
}

int ReportItemSezione::GetLivello(const IReportItem *figlio) const
{
    QSet<const IReportItem *> visti;
    return GetLivello(figlio, visti);
}

// A percentage group of the section, if its code is known, takes every child. Otherwise the walk
// climbs to the outermost group or stops at the first item with G=1, which totals into itself. An
// account in group row 8, itself in group row 12, gives 12; an account outside any group gives -1.
int ReportItemSezione::GetGruppoTotale(const IReportItem *figlio,
                                       QSet<const IReportItem *> &visti) const
{
    if (!figlio)
        return 0;
    visti.insert(figlio);
    if (m_parametri) {
        const TriStateQString percentuale = m_parametri->GetPercentuale();
        if (!percentuale.IsIndefinito()) {
            const int gruppo = m_gruppi.GetRigaGruppo(percentuale.GetValore());
            if (gruppo != -1)
                return gruppo;
        }
    }
    const int id = figlio->GetId();
    if (IsLivelloUno(figlio))
        return id;
    const IReportItem *item = GetItemGruppo(figlio);
    if (item && !visti.contains(item))
        return GetGruppoTotale(item, visti);
    const IReportDati *dati = figlio->GetDati() ? figlio->GetDati() : m_dati;
    if (!dati || !dati->IsGruppo(id))
        return -1;
    // GP only has to be defined, whatever its value, for the outermost group to give no total row.
    if (const ParametriReport *parametri = figlio->GetParametri()) {
        if (!parametri->GetOpzioneGP().IsIndefinito())
            return -1;
    }
    return id;
}

// Checks the groups above the item, never the item's own options, so a group with XC or GA stays
// while its members at any depth are hidden.
bool ReportItemSezione::IsEsclusoDalGruppo(const IReportItem *figlio,
                                           QSet<const IReportItem *> &visti) const
{
    if (!figlio)
        return false;
    visti.insert(figlio);
    const IReportItem *gruppo = GetItemGruppo(figlio);
    if (!gruppo || visti.contains(gruppo))
        return false;
    if (const ParametriReport *parametri = gruppo->GetParametri()) {
        const TriStateBool escludiFigli = parametri->GetOpzioneXC();
        if (!escludiFigli.IsIndefinito() && escludiFigli.GetValore())
            return true;
        const TriStateBool comeConto = parametri->GetOpzioneGA();
        if (!comeConto.IsIndefinito() && comeConto.GetValore())
            return true;
    }
    return IsEsclusoDalGruppo(gruppo, visti);
}

// A defined G ends the climb and gives the level; otherwise it is the group's level plus one. An
// account in a group with G=2 is at level 3, and one without a group is at level 1.
int ReportItemSezione::GetLivello(const IReportItem *figlio, QSet<const IReportItem *> &visti) const
{
    if (!figlio)
        return 1;
    visti.insert(figlio);
    if (const ParametriReport *parametri = figlio->GetParametri()) {
        const TriStateInt livello = parametri->GetOpzioneG();
        if (!livello.IsIndefinito())
            return livello.GetValore();
    }
    const int gruppo = m_gruppi.GetRigaPadre(figlio->GetId());
    if (gruppo != -1) {
        const IReportItem *item = TrovaItem(gruppo);
        if (item && !visti.contains(item))
            return GetLivello(item, visti) + 1;
    }
    return 1;
}

IReportItem *ReportItemSezione::GetItemGruppo(const IReportItem *figlio) const
{
    const int gruppo = m_gruppi.GetRigaPadre(figlio->GetId());
    if (gruppo == -1)
        return nullptr;
    // The cast relies on AggiungiFiglio registering an IReportItem pointer as the element; another
    // type stored in m_gruppi would break it.
    return static_cast<IReportItem *>(m_gruppi.GetElemento(gruppo));
}
