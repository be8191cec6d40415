/*
 * Appends the extra movement columns to the view passed in and hands the same view back, leaving
 * the accounting object itself untouched. The kind of application and two flags in datiBaseConta
 * decide which groups of columns are added, while a local lambda turns a number, a text and a kind
 * into one column. Columns are appended in the order of the calls, which does not follow the
 * column numbers.
 */
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/cassatext.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiatext.h"

namespace {

constexpr int kLarghezza = 220;

enum class Tipo { Testo, Importo, ImportoDivisa };

} // namespace

Vista &ContBase::GetColonneExtra(Vista &colonne) const
{
    const DatiBaseConta &d = datiBaseConta;
    const KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    // Without a folder there is no language module, and plain amounts take arrotondaDivisaBase,
    // the same rounding as the ImportoDivisa kind.
    const CArrotonda importi =
        cartella ? cartella->GetParametri().arrotonda : d.arrotondaDivisaBase;
    const auto aggiungi = [&](int ncd, const TextDef &testo, Tipo tipo) {
        // Text columns leave the rounding of defCampo at its default. The two amount kinds share
        // TipoDefCampo::IMPORTO and differ in the rounding alone.
        TipoDefCampo defCampo(tipo == Tipo::Testo ? TipoDefCampo::TESTO : TipoDefCampo::IMPORTO);
        if (tipo == Tipo::Importo)
            defCampo.arrotondamento = importi;
        else if (tipo == Tipo::ImportoDivisa)
            defCampo.arrotondamento = d.arrotondaDivisaBase;
        colonne.AggiungiColonna(TipoColonna(ColumnTexts(testo, lingua), ncd, defCampo, kLarghezza));
    };

    aggiungi(1200, ContaText(ContaText::CD_MOV_EXTRA_GRUPPO_MOV), Tipo::Testo);
    if (d.conIva) {
        aggiungi(1205, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CONTOIVA), Tipo::Importo);
        aggiungi(1123, ContaText(ContaText::CD_MOV_IVA_CONTO_GEMELLO_IVA), Tipo::Testo);
    }
    aggiungi(1207, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC1), Tipo::Importo);
    aggiungi(1209, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC2), Tipo::Importo);
    aggiungi(1211, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC3), Tipo::Importo);
    if (d.conMultiDivisa) {
        aggiungi(1208, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC1_DIVISA), Tipo::ImportoDivisa);
        aggiungi(1210, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC2_DIVISA), Tipo::ImportoDivisa);
        aggiungi(1212, ContaText(ContaText::CD_MOV_EXTRA_IMPORTO_CC3_DIVISA), Tipo::ImportoDivisa);
    }
    if (IsContDoppia()) {
        aggiungi(1400, DoppiaText(DoppiaText::CD_MOV_EXTRA_IMPORTO_CD), Tipo::Importo);
        aggiungi(1402, DoppiaText(DoppiaText::CD_MOV_EXTRA_IMPORTO_CA), Tipo::Importo);
        if (d.conMultiDivisa) {
            aggiungi(
                1401, DoppiaText(DoppiaText::CD_MOV_EXTRA_IMPORTO_CD_DIVISA), Tipo::ImportoDivisa);
            aggiungi(
                1403, DoppiaText(DoppiaText::CD_MOV_EXTRA_IMPORTO_CA_DIVISA), Tipo::ImportoDivisa);
        }
    } else if (IsContCassa()) {
        // 1400 and 1401 also occur in the branch above with other texts, and 1401 is an
        // ImportoDivisa there. The else keeps one call from adding both sets.
        aggiungi(1400, CassaText(CassaText::CD_MOV_EXTRA_IMPORTO_CONTO), Tipo::Importo);
        aggiungi(1401, CassaText(CassaText::CD_MOV_EXTRA_IMPORTO_CAT), Tipo::Importo);
    }
    return colonne;
}
