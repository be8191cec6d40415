/*
 * Stores report-item parameters as codes in m_flags and a section text in m_sezione, and
 * translates both to and from the numbers callers use. The getters for group, part and section
 * kind look at this set first and turn to the base set in m_base when it gives no answer. The part
 * of the report can come from a code or be derived from the section kind. Copies go through
 * CopiaDa, which rebuilds the chain of base sets instead of sharing it.
 */
#include "korapp/contbase/report/parametrireportsezionidoppia.h"

#include "korapp/contbase/contatext.h"
#include "korapp/contbase/doppiatext.h"
#include "system/contcampo.h"

namespace {

// Section texts of the kinds 7 to 14.
const char *const testiDoppia[] = {"1", "2", "3", "4", "01", "02", "03", "04"};
// Position plus 2 is the Visualizzazione value: "VBALANCE" stands for 2, "VFIRSTP" for 6. Both
// accessors rely on this order.
const char *const codiciVisualizzazione[] = {"VBALANCE", "VINCOME", "VNOTES", "VHEADER", "VFIRSTP"};
const char *const codiciGruppo[] = {"GPB", "GPI", "GP0"};

} // namespace

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia() = default;

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(const QString &flags)
    : ParametriReport(flags)
{}

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(const QString &flags,
                                                           const QString &sezione)
    : ParametriReport(flags, sezione)
{}

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(
    const ParametriReportSezioniDoppia &altro)
    : ParametriReport()
{
    CopiaDa(altro);
}

ParametriReportSezioniDoppia::ParametriReportSezioniDoppia(const ParametriReport *altro)
{
    // A null source leaves the set as default-constructed, without a base set.
    if (altro)
        CopiaDa(*altro);
}

ParametriReportSezioniDoppia::~ParametriReportSezioniDoppia() = default;

ParametriReportSezioniDoppia &
ParametriReportSezioniDoppia::operator=(const ParametriReportSezioniDoppia &altro)
{
    // Self-assignment copies nothing and emits nothing.
    if (this != &altro) {
        CopiaDa(altro);
        emit DataChanged();
    }
    return *this;
}

// The source may be a plain ParametriReport. Its base set is copied through the pointer
// constructor, which calls CopiaDa again one level down, until a set without a base ends the
// recursion.
void ParametriReportSezioniDoppia::CopiaDa(const ParametriReport &altro)
{
    VariabileFlags flags(altro.GetFlags());
    // The flags are rebuilt from their text, which does not carry the modified mark, so the mark
    // is transferred separately.
    flags.SetModificato(altro.GetVariabileFlags().IsModificato());
    m_flags = flags;
    m_sezione = altro.GetSezione();
    const ParametriReport *base = altro.GetBasePresente();
    SostituisciBase(base ? new ParametriReportSezioniDoppia(base) : nullptr);
}

ParametriReport *ParametriReportSezioniDoppia::Clona() const
{
    return new ParametriReportSezioniDoppia(*this);
}

ParametriReport *ParametriReportSezioniDoppia::GetBase()
{
    // The base set is created on first request and kept. The const getters below test m_base
    // directly, so reading a value does not create one.
    if (!m_base)
        m_base = new ParametriReportSezioniDoppia();
    return m_base;
}

void ParametriReportSezioniDoppia::SetOpzioneGP(const TriStateInt &valore)
{
    // All three codes go first, so the groups stay mutually exclusive. A value outside 1 to 3
    // therefore just clears the choice, and GetOpzioneGP falls back to the base set. With 2,
    // codiciGruppo[1] sets "GPI".
    for (const char *codice : codiciGruppo)
        m_flags.CancellaFlag(codice);
    const int gruppo = valore.GetValore();
    if (gruppo >= 1 && gruppo <= 3)
        m_flags.SetBooleanFlag(codiciGruppo[gruppo - 1], true);
}

TriStateInt ParametriReportSezioniDoppia::GetOpzioneGP() const
{
    for (int i = 0; i < 3; ++i) {
        if (m_flags.GetBooleanFlag(codiciGruppo[i]))
            return TriStateInt(i + 1);
    }
    if (m_base) {
        const TriStateInt base = m_base->GetOpzioneGP();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateInt();
}

void ParametriReportSezioniDoppia::SetVisualizzazione(
    const TriState<ElementiReport::Visualizzazione> &valore)
{
    // The old part code and "SNOLIST" are removed before the new one is set. An undefined value or
    // one outside 2 to 6 leaves no code, and the part is derived again. With 3,
    // codiciVisualizzazione[1] sets "VINCOME".
    for (const char *codice : codiciVisualizzazione)
        m_flags.CancellaFlag(codice);
    m_flags.CancellaFlag("SNOLIST");
    const int v = valore.GetValore();
    if (!valore.IsIndefinito() && v >= 2 && v <= 6)
        m_flags.SetBooleanFlag(codiciVisualizzazione[v - 2], true);
}

TriState<ElementiReport::Visualizzazione> ParametriReportSezioniDoppia::GetVisualizzazione() const
{
    using V = TriState<ElementiReport::Visualizzazione>;
    for (int i = 0; i < 5; ++i) {
        if (m_flags.GetBooleanFlag(codiciVisualizzazione[i]))
            return V(ElementiReport::Visualizzazione(i + 2));
    }
    // Without a code, this set's own section kind decides, ahead of anything in the base set.
    // Section "3" is kind 9 and gives the profit and loss part; "01" is kind 11 and takes the
    // default, the balance sheet. Kind 0 says nothing and lets the base set answer.
    switch (GetTipoSezioneDoppia().GetValore()) {
    case 0:
        break;
    case 3:
        return V(ElementiReport::VisualizzazioneNote);
    case 4:
    case 5:
    case 6:
        return V(ElementiReport::VisualizzazioneIntestazione);
    case 9:
    case 10:
    case 13:
    case 14:
        return V(ElementiReport::VisualizzazioneContoEconomico);
    default:
        return V(ElementiReport::VisualizzazioneBilancio);
    }
    if (m_base) {
        const V base = m_base->GetVisualizzazione();
        if (!base.IsIndefinito())
            return base;
    }
    return V();
}

void ParametriReportSezioniDoppia::SetTipoSezione(const TriStateInt &valore)
{
    // The comparison uses the effective kind, inherited one included. Setting the kind the base
    // set already supplies stores nothing, so this set goes on inheriting it.
    const int tipo = valore.GetValore();
    if (tipo == GetTipoSezione().GetValore())
        return;
    if (tipo >= 7 && tipo <= 14) {
        // Kind 12 gives testiDoppia[5], "02". Kinds outside 7 to 14 are left to the parent class.
        m_sezione = QLatin1String(testiDoppia[tipo - 7]);
        return;
    }
    ParametriReport::SetTipoSezione(valore);
}

TriStateInt ParametriReportSezioniDoppia::GetTipoSezione() const
{
    const TriStateInt propria = GetTipoSezioneDoppia();
    if (propria.GetValore() != 0)
        return propria;
    if (m_base) {
        const TriStateInt base = m_base->GetTipoSezione();
        if (base.GetValore() != 0)
            return base;
    }
    return TriStateInt(0);
}

TriStateInt ParametriReportSezioniDoppia::GetTipoSezioneDoppia() const
{
    // The whole text is compared, so "1" (kind 7) and "01" (index 4, kind 11) stay distinct. Other
    // texts are left to TipoDaTesto.
    for (int i = 0; i < 8; ++i) {
        if (m_sezione == QLatin1String(testiDoppia[i]))
            return TriStateInt(i + 7);
    }
    return TipoDaTesto(m_sezione);
}

ListaContCampo ParametriReportSezioniDoppia::GetTipiSezione(const LangModule *lingua) const
{
    // The row order is the order of the returned list, not that of the kind numbers. The texts of
    // kinds 7 to 14 must agree with testiDoppia, or a chosen entry would be read back as another
    // kind.
    const struct
    {
        int tipo;
        const char *testo;
        int idDescrizione;
        bool doppia; // a DoppiaText item, else ContaText
    } tipi[] = {
        {4, "*", ContaText::REP_SEC_TITOLO, false},
        {5, "**", ContaText::REP_SEC_TITOLO2, false},
        {7, "1", DoppiaText::REP_SEC_ATTIVI, true},
        {8, "2", DoppiaText::REP_SEC_PASSIVI, true},
        {9, "3", DoppiaText::REP_SEC_COSTI, true},
        {10, "4", DoppiaText::REP_SEC_RICAVI, true},
        {11, "01", DoppiaText::REP_SEC_VISTA_ATTIVI, true},
        {12, "02", DoppiaText::REP_SEC_VISTA_PASSIVI, true},
        {13, "03", DoppiaText::REP_SEC_VISTA_COSTI, true},
        {14, "04", DoppiaText::REP_SEC_VISTA_RICAVI, true},
        {3, "#", ContaText::REP_SEC_NOTE, false},
        {2, "#X", ContaText::REP_SEC_NASCOSTA, false},
    };
    ListaContCampo lista;
    for (const auto &t : tipi) {
        ContCampo voce;
        voce.SetInt(1, t.tipo);
        voce.SetValore(2, QLatin1String(t.testo));
        voce.SetValore(3,
                       t.doppia ? DoppiaText(t.idDescrizione).GetText(lingua)
                                : ContaText(t.idDescrizione).GetText(lingua));
        lista.Aggiungi(voce);
    }
    return lista;
}
