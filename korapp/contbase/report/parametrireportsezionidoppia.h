#pragma once

#include "korapp/contbase/report/parametrireport.h"

// Report-item parameters of the double-entry sectioned reports. Adds the
// section kinds of the Accounts table's Section column ("1" to "4" the
// account classes 7 to 10, "01" to "04" their look-alikes 11 to 14), derives
// the part of the report from the section kind when no code says otherwise,
// and carries the total-group codes "GPB", "GPI", "GP0".
class ParametriReportSezioniDoppia : public ParametriReport
{
    Q_OBJECT

public:
    ParametriReportSezioniDoppia();
    explicit ParametriReportSezioniDoppia(const QString &flags);
    ParametriReportSezioniDoppia(const QString &flags, const QString &sezione);
    // Copies codes and section text; the base set becomes a deep copy of the
    // double-entry kind.
    ParametriReportSezioniDoppia(const ParametriReportSezioniDoppia &altro);
    explicit ParametriReportSezioniDoppia(const ParametriReport *altro);
    ~ParametriReportSezioniDoppia() override;

    // As the copy; emits DataChanged.
    ParametriReportSezioniDoppia &operator=(const ParametriReportSezioniDoppia &altro);

    ParametriReport *Clona() const override;
    ParametriReport *GetBase() override;
    // 1 "GPB", 2 "GPI", 3 "GP0"; emits nothing.
    void SetOpzioneGP(const TriStateInt &valore) override;
    TriStateInt GetOpzioneGP() const override;
    // Emits nothing.
    void SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &valore) override;
    TriState<ElementiReport::Visualizzazione> GetVisualizzazione() const override;
    void SetTipoSezione(const TriStateInt &valore) override;
    // This set's kind, else the base set's, else defined 0.
    TriStateInt GetTipoSezione() const override;
    // The kind of this set's own section text.
    virtual TriStateInt GetTipoSezioneDoppia() const;

    // "*", "**", "1" to "4", "01" to "04", "#", "#X": field 1 the kind
    // number, 2 the section text, 3 the description in the language.
    ListaContCampo GetTipiSezione(const LangModule *lingua = nullptr) const override;

private:
    void CopiaDa(const ParametriReport &altro);
};
