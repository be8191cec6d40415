#pragma once

#include "base/services/koraction.h"
#include "system/carrotonda.h"

#include <QString>

class KDTabDati;
class KorCartella;
class KorScript;
class ParametriNuovaCartella;
class PayrollCallingScript;
class TipoRiga;

// The payroll application: a formula table of payroll lines, a transactions
// table that creates runs per group and changes lines of a run, and two result
// tables, the current run and every run.
class Payroll : public KorAction
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_FORMULA = 100;
    static constexpr int ID_TAB_CALC_CORRENTE = 101;
    static constexpr int ID_TAB_MOVIMENTI = 111;
    static constexpr int ID_TAB_CALC_COMPLETO = 112;

    enum Colonna : int {
        CD_DESCRIPTION = 102,
        CD_DATE_BEGIN = 1001,
        CD_PROGRESSIVE_ID = 1010,
        CD_GROUP_ID = 1011,
        CD_ID = 1012,
        CD_XML_NAME = 1013,
        CD_COLUMN = 1015,
        CD_VARIABLE_TYPE = 1031,
        CD_VARIABLE_VALUE = 1032,
        CD_VARIABLE_VALIDVALUES = 1033,
        CD_VARIABLE_VERIFYSCRIPT = 1035,
        CD_COMMAND = 1036,
        CD_COMMAND_PERMANENT = 1037,
        CD_LINETYPE = 1100,
        CD_BASE_AMOUNT = 1115,
        CD_BASE_SCRIPT = 1116,
        CD_QUANTITY_OPERATOR = 1120,
        CD_QUANTITY_NUMBER = 1121,
        CD_QUANTITY_SCRIPT = 1122,
        CD_FACTOR_OPERATOR = 1130,
        CD_FACTOR_NUMBER = 1131,
        CD_FACTOR_SCRIPT = 1132,
        CD_TOTAL_AMOUNT = 1140,
        CD_TOTAL_AMOUNT_PREV = 1150,
        CD_TOTAL_DIFF_PREV = 1152,
        CD_TAGFIX = 1160,
        CD_TAGVARIABLE = 1161,
        CD_CALCPASSAGGIO = 1170,
        CD_INCLUDE = 1171,
    };

    static constexpr int kPassaggiMassimi = 10;

    explicit Payroll(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~Payroll() override;

    // Joins the application factory for the payroll file type.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    bool ControllaModificaRiga(const PosizioneCella &posizione) override;
    void CreaColonne() override;

    // The formula table computed in place.
    virtual bool RicalcolaFormule();
    // Every run of the transactions table computed into the result tables.
    virtual bool RicalcolaMovimenti();

    void ApplicaMovimenti(KDTabDati *movimenti,
                          KDTabDati *corrente,
                          const QString &gruppo,
                          double progressivo);
    // True when the line changed.
    bool ApplicaMovimento(const TipoRiga &movimento, KDTabDati *corrente, TipoRiga &riga);
    // False when a script referred to its own line: the calculation stopped.
    bool CalcolaTabella(KDTabDati *tabella);
    bool CalcolaScript(KorScript *engine, TipoRiga &riga, int colonnaScript, int colonnaValore);
    bool CalcolaTotale(TipoRiga &riga) const;
    bool ApplicaOperatore(const QString &primo,
                          const QString &operatore,
                          const QString &secondo,
                          QString &risultato) const;

    // The text of a run key (progressive id x 10000): a decimal with up to
    // four decimals.
    static QString TestoProgressivo(qint64 chiave);

    KDTabDati *GetTabFormula() const { return m_tabFormula; }
    KDTabDati *GetTabMovimenti() const { return m_tabMovimenti; }
    KDTabDati *GetTabCorrente() const { return m_tabCorrente; }
    KDTabDati *GetTabCompleto() const { return m_tabCompleto; }
    // The table whose lines are being computed (the current run, or the
    // formula table while it computes itself).
    KDTabDati *GetTabInCalcolo() const { return m_tabInCalcolo; }
    CArrotonda GetArrotonda() const;

private:
    KDTabDati *CreaTabella(int id, int idNome, bool movimenti);
    // Asks once whether the document may run its scripts; the stored choice
    // of the file is taken when there is one.
    bool ScriptAmmessi(const KDTabDati *tabella);
    void AvvisoScriptNonAmmessi();

    KDTabDati *m_tabFormula = nullptr;
    KDTabDati *m_tabMovimenti = nullptr;
    KDTabDati *m_tabCorrente = nullptr;
    KDTabDati *m_tabCompleto = nullptr;
    KDTabDati *m_tabInCalcolo = nullptr;

    bool m_sceltaChiesta = false;
    bool m_sceltaAmmessi = false;
    // Per command: one message for scripts left out, one for time-outs.
    bool m_avvisoDato = false;
    bool m_avvisoTimeOut = false;
};
