#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QString>

#include <map>
#include <set>
#include <utility>

class ListaContCampo;

// How a statement report divides its amounts: one period, a series of periods
// or a series of segments, with the limits and total series of the division,
// the chosen segments, the period asked for and the span the series last
// covered. Stored as the element "SuddivisioneSerie_Parametri".
class CreaListaSerie_Parametri : public ParametriDlgXML
{
public:
    CreaListaSerie_Parametri();
    ~CreaListaSerie_Parametri() override;

    CreaListaSerie_Parametri(const CreaListaSerie_Parametri &) = default;
    CreaListaSerie_Parametri &operator=(const CreaListaSerie_Parametri &) = default;

    static QString NomeElemento() { return QStringLiteral("SuddivisioneSerie_Parametri"); }

    // Values of tipoSuddivisione.
    static constexpr int SuddivisioneUnPeriodo = 0;
    static constexpr int SuddivisionePeriodi = 1;
    static constexpr int SuddivisioneSegmenti = 2;

    // Tables the command line can choose.
    static constexpr int TabellaConti = 100;
    static constexpr int TabellaCategorie = 101;

    // Fields of the numbered store, relative to the base.
    static constexpr int OffsetIdTabella = 1001;
    static constexpr int OffsetPeriodo = 1100;

    // Level text, segment text.
    using Segmento = std::pair<QString, QString>;

    // Every field back to its default; the chosen segments and the select-all
    // flags keep their content.
    void Inizializza() override;
    // "cmd_p1" "Accounts" or "Categories" (exact) chooses the table; the
    // period reads its own arguments.
    void LeggiParametriComando(const QMap<QString, QString> &argomenti) override;
    // lastPage, idTabella and the period only.
    void LeggiDaContCampo(const ContCampo &campi, int base) override;
    void ScriviInContCampo(ContCampo &campi, int base) const override;
    // The child element "SuddivisioneSerie_Parametri", else the node itself. A
    // missing child keeps its field; both containers are always replaced.
    void LeggiXml(const QDomNode &node) override;
    // idTabella, contatoreSerie, the description and the base flags are not written.
    QDomElement ScriviXml() const override;

    // The period lengths offered for contiPeriodiNrMesi: field 1 the value,
    // field 3 its name.
    static ListaContCampo ListaFrequenze();

    int tipoSuddivisione = SuddivisioneUnPeriodo;
    int contiPeriodiNrMesi = 3; // > 0 months per period, <= 0 days
    bool periodiAnnoCompleto = true;
    int idTabella = 0; // chosen on the command line; 0 none
    int maxNrPeriodi = 36;
    bool colonnaTotalePeriodi = true;
    QString csSegmentoPeriodi; // segment id with its ':' prefix restricting the periods
    int nrLivelloSegmento = 1;
    std::set<Segmento> listaSegmenti;
    bool colonnaTotaleSegmenti = true;
    std::map<int, bool> listaSelezionaTuttiSegmenti; // level -> every segment chosen
    int intestazioneSegmenti = 0;                    // 0 none, 1 description, 2 alternative text
    DatiSelezionaPeriodo periodo;
    DatiSelezionaPeriodo periodoComplessivo; // span of the series last built
    int contatoreSerie = 0;                  // advanced by the series set-ups; not stored
};
