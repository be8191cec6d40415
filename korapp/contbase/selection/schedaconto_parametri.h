#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QString>

// Options of the account card: which entries get a card, where its rows come
// from, the period and its sort column, the page layout and what the dialog's
// account list shows. Stored as the element "SchedaContoParametri" and, in
// part, in the numbered store.
class SchedaConto_Parametri : public ParametriDlgXML
{
public:
    SchedaConto_Parametri();
    ~SchedaConto_Parametri() override;

    SchedaConto_Parametri(const SchedaConto_Parametri &) = default;
    SchedaConto_Parametri &operator=(const SchedaConto_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("SchedaContoParametri"); }

    // Fields of the numbered store, relative to the base.
    static constexpr int OffsetAncheSenzaMovimento = 1001;
    static constexpr int OffsetConFinePagina = 1002;
    static constexpr int OffsetStIntColSez = 1003;
    static constexpr int OffsetLineeMinSez = 1004;
    static constexpr int OffsetOrdinaAlfabetico = 1005;
    static constexpr int OffsetConto = 1008;
    static constexpr int OffsetPeriodo = 1100;

    // Sources of the rows.
    static constexpr int OrigineMovimenti = 1;
    static constexpr int OrigineBudget = 2;

    // Bits of tipoContiVisualizza.
    enum TipoContoVisualizza {
        VisualizzaConti = 1,
        VisualizzaCentriCosto1 = 2,
        VisualizzaCentriCosto2 = 4,
        VisualizzaCentriCosto3 = 8,
        VisualizzaSegmenti = 16,
        VisualizzaClassiBase = 32,
        VisualizzaGruppi = 64,
        VisualizzaGruppiCategorie = 128,
    };

    // Every field back to its default; the entries of listaConti are removed;
    // csTestoInputConti and usaTestoInputConti keep their values.
    void Inizializza() override;
    // "cmd_op" letters A, B, C (ancheSenzaMovimento, conFinePagina,
    // stIntColSez), "cmd_p1" the account, "cmd_p2" lineeMinSez.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The child element "SchedaContoParametri", else the node itself; a missing
    // child keeps its field, but the entries are always replaced.
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    ListaConti listaConti; // one card per entry; field 1 is the id
    QString csTestoInputConti;
    bool usaTestoInputConti = false; // cards for csTestoInputConti instead of listaConti
    QString csConto;
    int originType = OrigineMovimenti;
    bool ancheSenzaMovimento = false;
    bool conFinePagina = true;
    bool stIntColSez = true;
    int lineeMinSez = 3;
    bool ordinaAlfabetico = false;
    bool lastIsConMovimento = false; // set by the card builder
    DatiSelezionaPeriodo periodo;
    int tipoContiVisualizza = 31;
    int nrVistaSelezionata = -1; // -1 the default view
};
