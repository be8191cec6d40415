#pragma once

#include "base/document/tipofileapp.h"
#include "base/services/koraction.h"
#include "korapp/xbrl/xbrltemplate.h"

class KDTabDati;
class KorCartella;
class ParametriNuovaCartella;
class XbrlDocumentParam;

// The application of an XBRL prospectus document (file type 100.510): the
// concepts, presentation, calculation, dimension and info tables filled from
// a taxonomy, and the user's mapping and script-parameter tables.
class ContXbrlProsp : public KorAction
{
    Q_OBJECT

public:
    static constexpr TipoFileApp TIPOFILE{100, 510, TipoFileApp::VERSIONE_CORRENTE};
    enum IdTabella : int {
        ID_CONCEPTS = 100,
        ID_PRESENTATION = 120,
        ID_CALCULATION = 140,
        ID_DIMENSION = 160,
        ID_MAPPING = 180,
        ID_INFO = 190,
        ID_SCRIPTPARAM = 200,
    };
    enum Campo : int {
        // XbrlConcepts
        CD_CONCEPTS_ID = 1000,
        CD_CONCEPTS_NAME = 1010,
        CD_CONCEPTS_PREFIXEDNAME = 1020,
        CD_CONCEPTS_ABSTRACT = 1030,
        CD_CONCEPTS_BALANCE = 1040,
        CD_CONCEPTS_NILLABLE = 1050,
        CD_CONCEPTS_PERIODTYPE = 1060,
        CD_CONCEPTS_SUBSTITUTIONGROUP = 1070,
        CD_CONCEPTS_TYPE = 1080,
        CD_CONCEPTS_LABEL_LANG1 = 1090,
        CD_CONCEPTS_LABEL_LANG2 = 1100,
        CD_CONCEPTS_LABEL_LANG3 = 1110,
        CD_CONCEPTS_LABEL_LANG4 = 1120,
        // The three trees share group, description and Gr.
        CD_GROUP = 1010,
        CD_DES = 1012,
        CD_GR = 1014,
        // XbrlPresentation
        CD_PRESENTATION_ORDER = 1540,
        CD_PRESENTATION_PREFERREDLABEL = 1545,
        CD_PRESENTATION_TYPE = 1550,
        CD_PRESENTATION_REFERENCES = 1560,
        CD_PRESENTATION_GRPATH = 1570,
        CD_PRESENTATION_INTERNAL_SORT = 1580,
        CD_PRESENTATION_LEVEL = 1590,
        CD_PRESENTATION_GROUP_HASCHILDREN = 1600,
        // XbrlCalculation
        CD_CALCULATION_ORDER = 2040,
        CD_CALCULATION_WEIGHT = 2050,
        CD_CALCULATION_BALANCE = 2060,
        CD_CALCULATION_GRPATH = 2070,
        CD_CALCULATION_INTERNAL_SORT = 2080,
        CD_CALCULATION_LEVEL = 2090,
        CD_CALCULATION_GROUP_HASCHILDREN = 2100,
        // XbrlDimension
        CD_DIMENSION_ORDER = 2500,
        CD_DIMENSION_ARCROLE = 2510,
        CD_DIMENSION_CONTEXT = 2520,
        CD_DIMENSION_CLOSED = 2530,
        CD_DIMENSION_USABLE = 2540,
        CD_DIMENSION_GRPATH = 2550,
        CD_DIMENSION_INTERNAL_SORT = 2560,
        CD_DIMENSION_LEVEL = 2570,
        CD_DIMENSION_GROUP_HASCHILDREN = 2580,
        // XbrlMapping
        CD_MAPPING_ACCOUNT_ID = 2720,
        CD_MAPPING_ACCOUNT_ID_LAST = 2721,
        CD_MAPPING_ACCOUNT_DES = 2730,
        CD_MAPPING_ELEMENT_ID = 2740,
        // XbrlScriptParam
        CD_SCRIPTPARAM_KEY1 = 3000,
        CD_SCRIPTPARAM_KEY2 = 3010,
        CD_SCRIPTPARAM_KEY3 = 3020,
        CD_SCRIPTPARAM_VALUE = 3030,
        // XbrlInfo
        CD_INFO_KEY1 = 3100,
        CD_INFO_KEY2 = 3110,
        CD_INFO_KEY3 = 3120,
        CD_INFO_VALUE = 3130,
    };

    ContXbrlProsp(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContXbrlProsp() override;

    // Joins the application factory for 100.510; false when the type already
    // has an application.
    static bool Registra();

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // Links the tables in the order 100, 140, 120, 160, 180, 190, 200; false at
    // the first one missing, the later pointers keep their values.
    bool CollegaTabelle() override;

    void CreateScriptParams();
    void AddDefaultInfoRows();
    // Empties the five taxonomy tables and the template; the mapping and
    // script parameters stay.
    void ClearTaxonomyTables();
    void LoadTaxonomy(const XbrlDocumentParam &parametri);

    XbrlTemplate &GetTemplate() { return xbrlTemplate; }
    KDTabDati *GetCalculationTable() const { return tabCalculation; }
    KDTabDati *GetConceptsTable() const { return tabConcepts; }
    KDTabDati *GetDimensionTable() const { return tabDimension; }
    KDTabDati *GetInfoTable() const { return tabInfo; }
    KDTabDati *GetMappingTable() const { return tabMapping; }
    KDTabDati *GetPresentationTable() const { return tabPresentation; }
    KDTabDati *GetScriptParamTable() const { return tabScriptParam; }

private:
    KDTabDati *CreaTabella(int id);

    XbrlTemplate xbrlTemplate;
    // Owned by the document.
    KDTabDati *tabCalculation = nullptr;
    KDTabDati *tabConcepts = nullptr;
    KDTabDati *tabDimension = nullptr;
    KDTabDati *tabInfo = nullptr;
    KDTabDati *tabMapping = nullptr;
    KDTabDati *tabPresentation = nullptr;
    KDTabDati *tabScriptParam = nullptr;
};
