/*
 * Stores print options as text codes in a flag set and resolves each one through a chain of base
 * sets. Most getters look for an own code first and then ask the same getter of the base, so the
 * nearest level that has an answer wins. Most setters remove the own codes, read what the option
 * gives without them, and write a code only if that differs from the wanted value; an item thus
 * keeps following its base where it agrees with it. Each object owns its base, and the setters
 * with a body announce changes through DataChanged.
 */
#include "korapp/contbase/report/parametrireport.h"

#include "korapp/contbase/contatext.h"
#include "system/contcampo.h"

#include <climits>

namespace {

// The position is the enum value minus 2: "VBALANCE" stands for 2 and "VFIRSTP" for 6. The getter
// and the setter both rely on this order.
const char *const codiciVisualizzazione[] = {"VBALANCE", "VINCOME", "VNOTES", "VHEADER", "VFIRSTP"};

} // namespace

ParametriReport::ParametriReport() = default;

ParametriReport::ParametriReport(const QString &flags)
{
    m_flags.SetFlags(flags, true);
}

ParametriReport::ParametriReport(const QString &flags, const QString &sezione)
    : m_sezione(sezione)
{
    m_flags.SetFlags(flags, true);
}

// A QObject cannot be copied, so that part starts fresh, without the parent or connections of the
// source. The base is cloned rather than shared because each object deletes its own; a shared
// pointer would be deleted twice.
ParametriReport::ParametriReport(const ParametriReport &altro)
    : QObject()
    , IElementiReport()
    , m_flags(altro.m_flags)
    , m_sezione(altro.m_sezione)
{
    if (altro.m_base)
        m_base = altro.m_base->Clona();
}

ParametriReport::ParametriReport(const ParametriReport *altro)
{
    if (!altro)
        return;
    m_flags = altro->m_flags;
    m_sezione = altro->m_sezione;
    if (altro->m_base)
        m_base = altro->m_base->Clona();
}

ParametriReport::~ParametriReport()
{
    // Deleting the base runs its own destructor, so the whole chain is freed.
    delete m_base;
}

ParametriReport &ParametriReport::operator=(const ParametriReport &altro)
{
    if (this == &altro)
        return *this;
    m_flags = altro.m_flags;
    m_sezione = altro.m_sezione;
    // The clone is made before the old base is deleted. This order keeps an assignment from the
    // object's own base working, since `altro` is then destroyed inside this call and must not be
    // used after it.
    SostituisciBase(altro.m_base ? altro.m_base->Clona() : nullptr);
    emit DataChanged();
    return *this;
}

// Takes ownership of `base`, which may be null. Passing the current base does nothing; without
// that test the object would delete the pointer it is about to keep.
void ParametriReport::SostituisciBase(ParametriReport *base)
{
    if (base == m_base)
        return;
    delete m_base;
    m_base = base;
}

ParametriReport *ParametriReport::Clona() const
{
    return new ParametriReport(*this);
}

// The returned set stays owned by this object and is valid until the base is replaced. Asking for
// it makes HaBase true from then on. Changes made to it emit its own DataChanged, not the one of
// this object.
ParametriReport *ParametriReport::GetBase()
{
    if (!m_base)
        m_base = new ParametriReport();
    return m_base;
}

// `primo` wins when both codes are present, and either own code hides the base. With no own code
// and "XB0" in the base, the zero balance option reads false. The call through `lettore` is
// virtual and recursive, so an override in the base is respected and deeper levels are reached. A
// null `lettore` switches inheritance off.
TriStateBool ParametriReport::LeggiCodici(const char *primo,
                                          bool valorePrimo,
                                          const char *secondo,
                                          Lettore lettore) const
{
    if (m_flags.GetBooleanFlag(primo))
        return TriStateBool(valorePrimo);
    if (m_flags.GetBooleanFlag(secondo))
        return TriStateBool(!valorePrimo);
    if (m_base && lettore) {
        const TriStateBool base = (m_base->*lettore)();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateBool();
}

// The codes must go before the reading, which then shows what the item would get without a code of
// its own. If the base has "XS", setting true writes nothing and setting false writes "ZS". An
// undefined value leaves both codes out, so the option follows the base again.
void ParametriReport::ScriviCodici(const char *codiceVero,
                                   const char *codiceFalso,
                                   const TriStateBool &valore,
                                   Lettore lettore)
{
    m_flags.CancellaFlag(codiceVero);
    m_flags.CancellaFlag(codiceFalso);
    if (valore.IsIndefinito())
        return;
    // An undefined answer needs the code too, or a defined false reads back undefined.
    const TriStateBool letto = (this->*lettore)();
    if (letto.IsIndefinito() || letto.GetValore() != valore.GetValore())
        m_flags.SetBooleanFlag(valore.GetValore() ? codiceVero : codiceFalso, true);
}

// Only the GetValore results are compared; neither side is asked whether it is defined, which is
// the difference from ScriviCodici. With "XB0" in the base, true writes "ZB0", while false writes
// nothing.
void ParametriReport::ScriviCodiciValore(const char *codiceVero,
                                         const char *codiceFalso,
                                         const TriStateBool &valore,
                                         Lettore lettore)
{
    m_flags.CancellaFlag(codiceVero);
    m_flags.CancellaFlag(codiceFalso);
    if ((this->*lettore)().GetValore() != valore.GetValore())
        m_flags.SetBooleanFlag(valore.GetValore() ? codiceVero : codiceFalso, true);
}

void ParametriReport::SetOpzioneB0(const TriStateBool &valore)
{
    // In this option, as in D0 and M0, the Z code means true and the X code false, the reverse of
    // XS, XA, XL, XE and XC. The writer takes the true code first, the reader the code to test
    // first, so the two calls name them in opposite order.
    ScriviCodiciValore("ZB0", "XB0", valore, &ParametriReport::GetOpzioneB0);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneB0() const
{
    return LeggiCodici("XB0", false, "ZB0", &ParametriReport::GetOpzioneB0);
}

void ParametriReport::SetOpzioneD0(const TriStateBool &valore)
{
    ScriviCodiciValore("ZD0", "XD0", valore, &ParametriReport::GetOpzioneD0);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneD0() const
{
    return LeggiCodici("XD0", false, "ZD0", &ParametriReport::GetOpzioneD0);
}

void ParametriReport::SetOpzioneM0(const TriStateBool &valore)
{
    ScriviCodiciValore("ZM0", "XM0", valore, &ParametriReport::GetOpzioneM0);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneM0() const
{
    return LeggiCodici("XM0", false, "ZM0", &ParametriReport::GetOpzioneM0);
}

// "PN" has two roles: here it stops the search in the base, and in GetOpzionePB it is the code for
// false. The final false replaces an undefined answer, so callers get a defined value.
TriStateBool ParametriReport::GetOpzionePA() const
{
    if (m_flags.GetBooleanFlag("PA"))
        return TriStateBool(true);
    if (!m_flags.GetBooleanFlag("PN") && m_base) {
        const TriStateBool base = m_base->GetOpzionePA();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateBool(false);
}

TriStateBool ParametriReport::GetOpzionePB() const
{
    return LeggiCodici("PB", true, "PN", &ParametriReport::GetOpzionePB);
}

void ParametriReport::SetOpzioneGP(const TriStateInt &) {}

TriStateInt ParametriReport::GetOpzioneGP() const
{
    return TriStateInt();
}

bool ParametriReport::HasSezione() const
{
    return !m_sezione.isEmpty();
}

// Writes a code for any defined value, even one the base already gives, so a set value no longer
// follows later changes of the base.
void ParametriReport::SetOpzioneLINVERT(const TriStateBool &valore)
{
    m_flags.CancellaFlag("LINVERT");
    m_flags.CancellaFlag("LNINVERT");
    if (!valore.IsIndefinito())
        m_flags.SetBooleanFlag(valore.GetValore() ? "LINVERT" : "LNINVERT", true);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneLINVERT() const
{
    return LeggiCodici("LINVERT", true, "LNINVERT", &ParametriReport::GetOpzioneLINVERT);
}

// Flipping the own code flips the combined result, so one toggle is enough whatever the base
// holds. If the base reads true and false is wanted, the own code is switched on and the two
// cancel out.
void ParametriReport::SetOpzioneSINVERT(bool valore)
{
    if (valore != GetOpzioneSINVERT())
        m_flags.SetBooleanFlag("SINVERT", !m_flags.GetBooleanFlag("SINVERT"));
    emit DataChanged();
}

bool ParametriReport::GetOpzioneSINVERT() const
{
    const bool base = m_base && m_base->GetOpzioneSINVERT();
    // An exclusive or along the chain: one "SINVERT" gives true, two give false, three give true.
    return m_flags.GetBooleanFlag("SINVERT") != base;
}

// All five codes are removed first, so at most one remains. Value 4 writes "VNOTES"; an undefined
// value or one outside 2 to 6 writes none, and the base decides.
void ParametriReport::SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &valore)
{
    for (const char *codice : codiciVisualizzazione)
        m_flags.CancellaFlag(codice);
    const int v = valore.GetValore();
    if (!valore.IsIndefinito() && v >= 2 && v <= 6)
        m_flags.SetBooleanFlag(codiciVisualizzazione[v - 2], true);
    emit DataChanged();
}

TriState<ElementiReport::Visualizzazione> ParametriReport::GetVisualizzazione() const
{
    for (int i = 0; i < 5; ++i) {
        if (m_flags.GetBooleanFlag(codiciVisualizzazione[i]))
            return TriState<ElementiReport::Visualizzazione>(
                ElementiReport::Visualizzazione(i + 2));
    }
    if (m_base) {
        const auto base = m_base->GetVisualizzazione();
        if (!base.IsIndefinito())
            return base;
    }
    return TriState<ElementiReport::Visualizzazione>();
}

// The text is rewritten only when the kind changes. Kind 1 covers any unrecognised text, so
// setting 1 on "abc" keeps "abc", while setting it on "*" writes "?". Values outside 1 to 6 leave
// the text alone.
void ParametriReport::SetTipoSezione(const TriStateInt &valore)
{
    if (valore.GetValore() != GetTipoSezione().GetValore()) {
        static const char *const testi[] = {"?", "#X", "#", "*", "**", "***"};
        const int tipo = valore.GetValore();
        if (tipo >= 1 && tipo <= 6)
            m_sezione = QLatin1String(testi[tipo - 1]);
    }
    emit DataChanged();
}

// The match is exact, with no trimming: "#X" is 2, but "#x" or "# " falls through to 1.
TriStateInt ParametriReport::TipoDaTesto(const QString &sezione)
{
    if (sezione.isEmpty())
        return TriStateInt();
    if (sezione == QLatin1String("#X"))
        return TriStateInt(2);
    if (sezione == QLatin1String("#"))
        return TriStateInt(3);
    if (sezione == QLatin1String("*"))
        return TriStateInt(4);
    if (sezione == QLatin1String("**"))
        return TriStateInt(5);
    if (sezione == QLatin1String("***"))
        return TriStateInt(6);
    return TriStateInt(1);
}

TriStateInt ParametriReport::GetTipoSezione() const
{
    return TipoDaTesto(m_sezione);
}

// The way back to an undefined kind, as SetTipoSezione has no empty text to write.
void ParametriReport::CancellaSezione()
{
    m_sezione.clear();
}

// The array order is the order of the choices. Each entry carries the kind in field 1, the section
// text in field 2 and the translated description in field 3. Kinds 1 and 6 are not offered, though
// TipoDaTesto recognises both.
ListaContCampo ParametriReport::GetTipiSezione(const LangModule *lingua) const
{
    const struct
    {
        int tipo;
        const char *testo;
        int idDescrizione;
    } tipi[] = {
        {4, "*", ContaText::REP_SEC_TITOLO},
        {5, "**", ContaText::REP_SEC_TITOLO2},
        {3, "#", ContaText::REP_SEC_NOTE},
        {2, "#X", ContaText::REP_SEC_NASCOSTA},
    };
    ListaContCampo lista;
    for (const auto &t : tipi) {
        ContCampo voce;
        voce.SetInt(1, t.tipo);
        voce.SetValore(2, QLatin1String(t.testo));
        voce.SetValore(3, ContaText(t.idDescrizione).GetText(lingua));
        lista.Aggiungi(voce);
    }
    return lista;
}

ListaContCampo ParametriReport::GetElencoAggiuntivo1() const
{
    return ListaContCampo();
}

ListaContCampo ParametriReport::GetElencoAggiuntivo2() const
{
    return ListaContCampo();
}

int ParametriReport::GetLivelloTitolo() const
{
    switch (GetTipoSezione().GetValore()) {
    case 4:
        return 1;
    case 5:
        return 2;
    case 6:
        return 3;
    default:
        // INT_MAX makes an item that is no heading compare as deeper than every heading level.
        return INT_MAX;
    }
}

// The section text is left as it was, so the kind of the item survives a change of codes.
void ParametriReport::SetParametri(const QString &flags)
{
    m_flags.SetFlags(flags, true);
    SostituisciBase(nullptr);
    emit DataChanged();
}

void ParametriReport::SetParametri(const QString &flags, const QString &base)
{
    m_flags.SetFlags(flags, true);
    SostituisciBase(base.isEmpty() ? nullptr : new ParametriReport(base));
    emit DataChanged();
}

TriStateQString ParametriReport::GetDescrizione() const
{
    const QString testo = m_flags.GetStringFlag("DES");
    // An empty text counts as absent, so the description of the base shows through. GetPercentuale
    // differs: there an empty text that is present wins.
    if (!testo.isEmpty())
        return TriStateQString(testo);
    if (m_base)
        return m_base->GetDescrizione();
    return TriStateQString();
}

void ParametriReport::SetDescrizione(const TriStateQString &valore)
{
    if (valore.IsIndefinito())
        m_flags.CancellaFlag("DES");
    else
        m_flags.SetStringFlag("DES", valore.GetValore());
    emit DataChanged();
}

bool ParametriReport::IsNOXL() const
{
    // A logical or along the chain: switching the code off here has no visible effect while a base
    // still carries it.
    return m_flags.GetBooleanFlag("NOXL") || (m_base && m_base->IsNOXL());
}

void ParametriReport::SetNOXL(bool valore)
{
    m_flags.SetBooleanFlag("NOXL", valore);
    emit DataChanged();
}

bool ParametriReport::IsFormato() const
{
    return !m_flags.GetBooleanFlag("XFORMAT") && (!m_base || m_base->IsFormato());
}

void ParametriReport::SetFormato(bool valore)
{
    // The code is negative, hence the inversion: formatting is on when "XFORMAT" is absent from
    // every level.
    m_flags.SetBooleanFlag("XFORMAT", !valore);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneXS() const
{
    // NOXL is not consulted here, unlike in XA, XL, XE and XC, so it does not bring back a hidden
    // section.
    return LeggiCodici("XS", true, "ZS", &ParametriReport::GetOpzioneXS);
}

void ParametriReport::SetOpzioneXS(const TriStateBool &valore)
{
    ScriviCodici("XS", "ZS", valore, &ParametriReport::GetOpzioneXS);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneXA() const
{
    // NOXL is tested before the own codes, so it beats even an own "XA". The code stays stored and
    // counts again once NOXL is gone.
    if (IsNOXL())
        return TriStateBool(false);
    return LeggiCodici("XA", true, "ZA", &ParametriReport::GetOpzioneXA);
}

void ParametriReport::SetOpzioneXA(const TriStateBool &valore)
{
    ScriviCodici("XA", "ZA", valore, &ParametriReport::GetOpzioneXA);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneXL() const
{
    if (IsNOXL())
        return TriStateBool(false);
    return LeggiCodici("XL", true, "ZL", &ParametriReport::GetOpzioneXL);
}

void ParametriReport::SetOpzioneXL(const TriStateBool &valore)
{
    ScriviCodici("XL", "ZL", valore, &ParametriReport::GetOpzioneXL);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneXE() const
{
    if (IsNOXL())
        return TriStateBool(false);
    // The null reader keeps the base out of this option, although IsNOXL above still looks down
    // the whole chain.
    return LeggiCodici("XE", true, "ZE", nullptr);
}

void ParametriReport::SetOpzioneXE(const TriStateBool &valore)
{
    // With the codes removed and no NOXL the option reads undefined, so a defined value always
    // writes its code. Under NOXL it reads false, and setting false writes nothing.
    ScriviCodici("XE", "ZE", valore, &ParametriReport::GetOpzioneXE);
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneXC() const
{
    if (IsNOXL())
        return TriStateBool(false);
    if (m_flags.GetBooleanFlag("XC"))
        return TriStateBool(true);
    if (m_flags.GetBooleanFlag("ZC"))
        return TriStateBool(false);
    // "GA" is tested after "ZC", so an explicit "ZC" can still show the child rows of a group
    // marked "GA". It comes before the base, whose answer it hides.
    if (m_flags.GetBooleanFlag("GA"))
        return TriStateBool(true);
    if (m_base) {
        const TriStateBool base = m_base->GetOpzioneXC();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateBool();
}

void ParametriReport::SetOpzioneXC(const TriStateBool &valore)
{
    // A value that already holds, own or inherited, changes no code and emits no signal.
    if (GetOpzioneXC() == valore)
        return;
    ScriviCodici("XC", "ZC", valore, &ParametriReport::GetOpzioneXC);
    emit DataChanged();
}

TriStateInt ParametriReport::GetOpzioneXG() const
{
    int livello = 0;
    if (m_flags.GetIntFlag("XG", livello))
        return TriStateInt(livello);
    // "ZG" makes the level undefined even if the base has one; without it, an item could not
    // cancel an inherited level.
    if (!m_flags.GetBooleanFlag("ZG") && m_base) {
        const TriStateInt base = m_base->GetOpzioneXG();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateInt();
}

void ParametriReport::SetOpzioneXG(const TriStateInt &valore)
{
    m_flags.CancellaFlag("XG");
    m_flags.CancellaFlag("ZG");
    // With "XG=3" in the base, setting 3 writes nothing, setting 2 writes "XG=2", and an undefined
    // value writes "ZG".
    if (GetOpzioneXG() != valore) {
        if (valore.IsIndefinito())
            m_flags.SetBooleanFlag("ZG", true);
        else
            m_flags.SetIntegerFlag("XG", valore.GetValore());
    }
    emit DataChanged();
}

void ParametriReport::SetOpzionePB(const TriStateBool &valore)
{
    ScriviCodici("PB", "PN", valore, &ParametriReport::GetOpzionePB);
    emit DataChanged();
}

void ParametriReport::SetOpzionePA(const TriStateBool &valore)
{
    // This also removes a "PN" that SetOpzionePB wrote, because both options share that code.
    ScriviCodici("PA", "PN", valore, &ParametriReport::GetOpzionePA);
    emit DataChanged();
}

TriStateQString ParametriReport::GetPercentuale() const
{
    QString gruppo;
    // The test is on the presence of the code, not on its text, so a present but empty group hides
    // the one in the base.
    if (m_flags.GetStringFlag("%", gruppo))
        return TriStateQString(gruppo);
    if (m_base) {
        const TriStateQString base = m_base->GetPercentuale();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateQString();
}

void ParametriReport::SetPercentuale(const TriStateQString &valore)
{
    m_flags.CancellaFlag("%");
    if (!valore.IsIndefinito())
        m_flags.SetStringFlag("%", valore.GetValore());
    emit DataChanged();
}

TriStateBool ParametriReport::GetOpzioneGA() const
{
    if (m_flags.GetBooleanFlag("GA"))
        return TriStateBool(true);
    // Reads as true or undefined, never false; the setter accordingly stores false as no code at
    // all.
    return TriStateBool();
}

void ParametriReport::SetOpzioneGA(const TriStateBool &valore)
{
    m_flags.CancellaFlag("GA");
    if (!valore.IsIndefinito() && valore.GetValore())
        m_flags.SetBooleanFlag("GA", true);
    emit DataChanged();
}

TriStateInt ParametriReport::GetOpzioneG() const
{
    int livello = 0;
    if (m_flags.GetIntFlag("G", livello))
        return TriStateInt(livello);
    if (m_base) {
        const TriStateInt base = m_base->GetOpzioneG();
        if (!base.IsIndefinito())
            return base;
    }
    return TriStateInt();
}

void ParametriReport::SetOpzioneG(const TriStateInt &valore)
{
    m_flags.CancellaFlag("G");
    // A level equal to the inherited one is not written: with level 2 in the base, setting 2
    // leaves no own code, and the item follows the base if that changes later.
    if (!valore.IsIndefinito() && GetOpzioneG().GetValore() != valore.GetValore())
        m_flags.SetIntegerSuffixFlag("G", valore.GetValore());
    emit DataChanged();
}
