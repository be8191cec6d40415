#pragma once

#include "korapp/contbase/report/ielementireport.h"
#include "korapp/contbase/report/tristate.h"
#include "korapp/contbase/report/variabileflags.h"

#include <QObject>
#include <QString>

class LangModule;

// The print options of one report item: its own option codes, a base set
// (the report builder's codes for it, asked whenever an option finds no code
// of its own) and the section text that says what kind of item it is.
//
// Section kinds: empty undefined, "#X" 2, "#" 3, "*" 4, "**" 5, "***" 6,
// any other text 1.
class ParametriReport : public QObject, public IElementiReport
{
    Q_OBJECT

public:
    ParametriReport();
    explicit ParametriReport(const QString &flags);
    ParametriReport(const QString &flags, const QString &sezione);
    ParametriReport(const ParametriReport &altro);
    // A deep copy of `altro`, or an empty set for null.
    explicit ParametriReport(const ParametriReport *altro);
    ~ParametriReport() override;

    // Deep copy of codes, section text and base set; emits DataChanged.
    ParametriReport &operator=(const ParametriReport &altro);

    virtual ParametriReport *Clona() const;
    // Creates an empty base set on first use.
    virtual ParametriReport *GetBase();
    // "ZB0" true, "XB0" false: accounts with a zero balance.
    virtual void SetOpzioneB0(const TriStateBool &valore);
    virtual TriStateBool GetOpzioneB0() const;
    // "ZD0" true, "XD0" false: groups with a zero balance.
    virtual void SetOpzioneD0(const TriStateBool &valore);
    virtual TriStateBool GetOpzioneD0() const;
    // "ZM0" true, "XM0" false: accounts that have transactions.
    virtual void SetOpzioneM0(const TriStateBool &valore);
    virtual TriStateBool GetOpzioneM0() const;
    // "PA" true; never undefined.
    virtual TriStateBool GetOpzionePA() const;
    // "PB" true, "PN" false: start on a new page.
    virtual TriStateBool GetOpzionePB() const;
    // Total-group placement; none for plain parameters.
    virtual void SetOpzioneGP(const TriStateInt &valore);
    virtual TriStateInt GetOpzioneGP() const;
    virtual bool HasSezione() const;
    // "LINVERT" true, "LNINVERT" false: invert the sign of the row.
    virtual void SetOpzioneLINVERT(const TriStateBool &valore);
    virtual TriStateBool GetOpzioneLINVERT() const;
    // "SINVERT" flips the sign once at every level that carries it.
    virtual void SetOpzioneSINVERT(bool valore);
    virtual bool GetOpzioneSINVERT() const;
    virtual void SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &valore);
    virtual TriState<ElementiReport::Visualizzazione> GetVisualizzazione() const;
    virtual void SetTipoSezione(const TriStateInt &valore);
    // Reads only this set's section text.
    virtual TriStateInt GetTipoSezione() const;
    virtual void CancellaSezione();

    // IElementiReport: "*", "**", "#", "#X".
    ListaContCampo GetTipiSezione(const LangModule *lingua = nullptr) const override;
    ListaContCampo GetElencoAggiuntivo1() const override;
    ListaContCampo GetElencoAggiuntivo2() const override;

    QString GetFlags() const { return m_flags.GetFlags(); }
    QString GetSezione() const { return m_sezione; }
    bool HaBase() const { return m_base != nullptr; }
    // The base set when there is one; never creates it.
    const ParametriReport *GetBasePresente() const { return m_base; }
    const VariabileFlags &GetVariabileFlags() const { return m_flags; }
    // 1, 2, 3 for the heading kinds 4, 5, 6; INT_MAX otherwise.
    int GetLivelloTitolo() const;

    // Replaces the own codes and drops the base set.
    void SetParametri(const QString &flags);
    // Replaces the own codes and the base set (none for an empty `base`).
    void SetParametri(const QString &flags, const QString &base);

    // "DES": the alternative text of the item; an empty value is not set.
    TriStateQString GetDescrizione() const;
    void SetDescrizione(const TriStateQString &valore);
    // "NOXL" here or down the base chain: no exclusions.
    bool IsNOXL() const;
    void SetNOXL(bool valore);
    // False when "XFORMAT" is here or down the base chain.
    bool IsFormato() const;
    void SetFormato(bool valore);

    // "XS" / "ZS": hide the section.
    TriStateBool GetOpzioneXS() const;
    void SetOpzioneXS(const TriStateBool &valore);
    // "XA" / "ZA": leave out accounts.
    TriStateBool GetOpzioneXA() const;
    void SetOpzioneXA(const TriStateBool &valore);
    // "XL" / "ZL": hide the item's own row.
    TriStateBool GetOpzioneXL() const;
    void SetOpzioneXL(const TriStateBool &valore);
    // "XE" / "ZE": leave out empty rows; not inherited.
    TriStateBool GetOpzioneXE() const;
    void SetOpzioneXE(const TriStateBool &valore);
    // "XC" / "ZC": hide the child rows; "GA" reads as true.
    TriStateBool GetOpzioneXC() const;
    void SetOpzioneXC(const TriStateBool &valore);
    // "XG=n": hide from level n; "ZG" stops the inheritance.
    TriStateInt GetOpzioneXG() const;
    void SetOpzioneXG(const TriStateInt &valore);
    void SetOpzionePB(const TriStateBool &valore);
    void SetOpzionePA(const TriStateBool &valore);
    // "%": group for the percentage calculation; present even when empty.
    TriStateQString GetPercentuale() const;
    void SetPercentuale(const TriStateQString &valore);
    // "GA": show a group as an account; not inherited.
    TriStateBool GetOpzioneGA() const;
    void SetOpzioneGA(const TriStateBool &valore);
    // "G1", "G=2": level of the row.
    TriStateInt GetOpzioneG() const;
    void SetOpzioneG(const TriStateInt &valore);

signals:
    void DataChanged();

protected:
    using Lettore = TriStateBool (ParametriReport::*)() const;

    // Kind of a section text by the plain rule.
    static TriStateInt TipoDaTesto(const QString &sezione);
    void SostituisciBase(ParametriReport *base);
    // Two codes read in order, then the base set.
    TriStateBool
    LeggiCodici(const char *primo, bool valorePrimo, const char *secondo, Lettore lettore) const;
    // Removes both codes; a defined value that differs from what is then
    // read writes its code.
    void ScriviCodici(const char *codiceVero,
                      const char *codiceFalso,
                      const TriStateBool &valore,
                      Lettore lettore);
    // Removes both codes; a value that differs from what is then read writes
    // its code, defined or not.
    void ScriviCodiciValore(const char *codiceVero,
                            const char *codiceFalso,
                            const TriStateBool &valore,
                            Lettore lettore);

    VariabileFlags m_flags;
    ParametriReport *m_base = nullptr;
    QString m_sezione;
};
