#pragma once

#include "base/table/parametridlgxml.h"
#include "base/document/parametrivistexml.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"

#include <QString>

// Saved views of the report's result table. Unlike its base a copy owns a
// node of its own, so copies of the report parameters never share it.
class VisteProspetto : public ParametriVisteXML
{
public:
    VisteProspetto() = default;
    ~VisteProspetto() override;

    VisteProspetto(const VisteProspetto &altre);
    VisteProspetto &operator=(const VisteProspetto &altre);

    // Keeps a copy of the node, not the node itself.
    void LeggiXml(const QDomNode &nodo) override;
};

// Parameters of the accounting statement report: the kind of statement,
// which accounts and groups appear and how they are grouped, the period
// subdivision and the saved views. Stored as the element "ProspettoParam".
class ProspettoParam : public ParametriDlgXML
{
public:
    ProspettoParam();
    ~ProspettoParam() override;

    ProspettoParam(const ProspettoParam &) = default;
    ProspettoParam &operator=(const ProspettoParam &) = default;

    static QString NomeElemento() { return QStringLiteral("ProspettoParam"); }

    // Values of tipoProspetto.
    static constexpr int ProspettoNormale = 0;
    static constexpr int ProspettoPerClasse = 1;
    static constexpr int ProspettoDaFile = 2;

    static constexpr int TabellaConti = 100;

    // Fields of the numbered store, relative to the base.
    static constexpr int OffsetIndex = 1001;
    static constexpr int OffsetGRConti = 1002;
    static constexpr int OffsetSaldoZero = 1003;
    static constexpr int OffsetConMovimento = 1004;
    static constexpr int OffsetSoloTotali = 1005;
    static constexpr int OffsetSegnalaMancaRagr = 1006;
    static constexpr int OffsetEscludiGruppiSenzaConti = 1007;
    static constexpr int OffsetFileProsp = 1008;
    static constexpr int OffsetTipoProspetto = 1009;
    static constexpr int OffsetTabIdVisibile = 1010;
    static constexpr int OffsetLastPage = 1011;

    void Inizializza() override;
    // "cmd_op" letters A to E (opzioneSaldoZero, opzioneConMovimento,
    // opzioneSoloTotali, opzioneSegnalaMancaRagr,
    // opzioneEscludiGruppiSenzaConti), "cmd_p1" csFileProsp, "cmd_p2"
    // csParametro2. An absent key keeps its field; the subdivision and the
    // views take no arguments.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    // The subdivision, the views and csParametro2 take no part.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The child element "ProspettoParam", else the node itself; a missing
    // child keeps its field.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    QString csIndex;
    QString csFileProsp;  // external statement definition, for ProspettoDaFile
    QString csParametro2; // set only by "cmd_p2"; never stored
    int ncdGRConti = 0;   // accounts column whose values group the accounts
    bool opzioneConMovimento = false;
    bool opzioneSaldoZero = false;
    bool opzioneEscludiGruppiSenzaConti = false;
    bool opzioneSoloTotali = false;
    bool opzioneSegnalaMancaRagr = true;
    int tipoProspetto = ProspettoNormale;
    int tabIdVisibile = TabellaConti;
    CreaListaSerie_Parametri paramContiPeriodo;
    VisteProspetto parametriViste;
};
