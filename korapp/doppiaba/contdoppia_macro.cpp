#include "base/document/korcartella.h"
#include "base/services/programshortcuts.h"
#include "base/services/strueseguimacro.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/doppiatext.h"
#include "korapp/doppiaba/tipomovdoppia.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

constexpr int kMovData = 1010;
constexpr int kMovContoDare = 1350;
constexpr int kMovContoAvere = 1351;
constexpr int kMovImporto = 1352;
constexpr int kMovDivisa = 1370;
constexpr int kMovImportoDivisa = 1371;
constexpr int kMovCambio = 1372;
constexpr int kMovMoltiplicatore = 1373;

// The program shortcut that runs a cell's command.
constexpr int kScorciatoiaComando = 4;

void Imposta(TipoRiga &riga, int ncd, const QString &testo)
{
    if (testo.isEmpty())
        riga.CampoDatiRemove(ncd);
    else
        riga.CampoDatiSetString(ncd, testo);
}

// The typed text, or the cell's stored value when nothing was typed.
QString TestoOValore(const QString &testo, const TipoRiga &riga, int ncd)
{
    return testo.isEmpty() ? riga.CampoDatiGetString(ncd) : testo;
}

CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

} // namespace

KDTabDati *ContDoppia::TabellaMacro(int idTabella) const
{
    if (idTabella == ID_TAB_MOVIMENTI)
        return tabMovimenti;
    if (idTabella == ID_TAB_BUDGET)
        return tabBudget;
    return nullptr;
}

bool ContDoppia::ScambiaConti(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    QString dare = riga.CampoDatiGetString(kMovContoDare);
    QString avere = riga.CampoDatiGetString(kMovContoAvere);
    if (!testo.isEmpty()) {
        if (posizione.campo == kMovContoDare)
            dare = testo;
        else
            avere = testo;
    }
    TipoRiga nuova(riga);
    Imposta(nuova, kMovContoDare, avere);
    Imposta(nuova, kMovContoAvere, dare);
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContDoppia::CalcolaCambioDaImporti(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    const QString importo = ImportoToString(Decimale(TestoOValore(testo, riga, kMovImporto)));
    const QString divisa = riga.CampoDatiGetString(kMovDivisa);
    QString cambio;
    QString moltiplicatore;
    if (!divisa.isEmpty() && divisa == datiBaseConta.divisaBase) {
        cambio = QStringLiteral("1");
    } else {
        TipoRiga rigaCambio;
        if (divisa.isEmpty()
            || !CambioStoricoTrovaRiga(divisa, riga.CampoDatiGetString(kMovData), rigaCambio))
            return false;
        moltiplicatore = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
        CalcolaCambio(moltiplicatore, cambio, riga.CampoDatiGetString(kMovImportoDivisa), importo);
    }
    TipoRiga nuova(riga);
    Imposta(nuova, kMovImporto, importo);
    Imposta(nuova, kMovMoltiplicatore, moltiplicatore);
    Imposta(nuova, kMovCambio, cambio);
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContDoppia::CalcolaImportoBaseDaCambio(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    const QString cambio = TestoOValore(testo, riga, kMovCambio);
    const QString divisa = riga.CampoDatiGetString(kMovDivisa);
    const QString importoDivisa = riga.CampoDatiGetString(kMovImportoDivisa);
    QString importo;
    QString moltiplicatore;
    if (!divisa.isEmpty() && divisa == datiBaseConta.divisaBase) {
        ImportoBaseDaDivisa(importoDivisa, importo);
    } else {
        TipoRiga rigaCambio;
        if (divisa.isEmpty()
            || !CambioStoricoTrovaRiga(divisa, riga.CampoDatiGetString(kMovData), rigaCambio))
            return false;
        moltiplicatore = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
        rigaCambio.CampoDatiSetString(StoricoCambi::CD_CAMBI_CAMBIO, cambio);
        CambioConverti(rigaCambio, importoDivisa, importo);
    }
    TipoRiga nuova(riga);
    Imposta(nuova, kMovImporto, importo);
    Imposta(nuova, kMovCambio, cambio);
    Imposta(nuova, kMovMoltiplicatore, moltiplicatore);
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContDoppia::CalcolaImportoBaseDaDivisa(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    TipoRiga nuova(riga);
    Imposta(nuova,
            kMovImportoDivisa,
            ImportoDivisaToString(Decimale(TestoOValore(testo, riga, kMovImportoDivisa))));
    TipoMovDoppia mov;
    ControllaMovimento(posizione, nuova, mov);
    for (const int ncd : {kMovDivisa, kMovCambio, kMovImporto, kMovMoltiplicatore})
        nuova.CampoDatiRemove(ncd);
    CompletaDivisaMovimento(nuova, mov);
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContDoppia::CompletaDivisaDaTesto(const PosizioneCella &posizione, const QString &testo)
{
    KDTabDati *tabella = TabellaMacro(posizione.idTabella);
    TipoRiga riga;
    if (tabella == nullptr || !tabella->GetRiga(posizione.riga, riga))
        return false;
    TipoRiga nuova(riga);
    const QString divisa = TestoOValore(testo, riga, kMovDivisa);
    // The rate of another currency does not hold for this one.
    if (divisa != riga.CampoDatiGetRef(kMovDivisa)) {
        nuova.CampoDatiRemove(kMovCambio);
        nuova.CampoDatiRemove(kMovMoltiplicatore);
    }
    Imposta(nuova, kMovDivisa, divisa);
    ControllaECompletaDivisa(nuova, posizione);
    if (nuova.GetCampiDati() == riga.GetCampiDati())
        return false;
    return GetCartella()->ModificaRiga(tabella, posizione.riga, nuova);
}

bool ContDoppia::EseguiMacro(StruEseguiMacro &macro)
{
    if (ContBase::EseguiMacro(macro))
        return true;
    KDTabDati *tabella = TabellaMacro(macro.idTabella);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(macro.riga))
        return false;
    const PosizioneCella posizione = macro.Posizione();
    if (macro.campo == kMovContoDare || macro.campo == kMovContoAvere)
        return ScambiaConti(posizione, macro.testo);
    if (!datiBaseConta.conMultiDivisa)
        return false;
    // Typed numbers come in the local form.
    const QString numero = CStringNumero::ConvLocalToSNum(macro.testo);
    switch (macro.campo) {
    case kMovImporto:
        return CalcolaCambioDaImporti(posizione, numero);
    case kMovDivisa:
        return CompletaDivisaDaTesto(posizione, macro.testo.trimmed());
    case kMovImportoDivisa:
        return CalcolaImportoBaseDaDivisa(posizione, numero);
    case kMovCambio:
        return CalcolaImportoBaseDaCambio(posizione, numero);
    default:
        return false;
    }
}

bool ContDoppia::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    macro.testoComando.clear();
    if (macro.idTabella != ID_TAB_MOVIMENTI && macro.idTabella != ID_TAB_BUDGET)
        return ContBase::EseguiMacroEnabled(macro);
    if (TabellaMacro(macro.idTabella) == nullptr)
        return false;
    const bool multi = datiBaseConta.conMultiDivisa;
    int etichetta = -1;
    switch (macro.campo) {
    case kMovContoDare:
    case kMovContoAvere:
        etichetta = DoppiaText::TXT_F6_SWAPCONTI;
        break;
    case kMovImporto:
        etichetta = multi ? DoppiaText::TXT_F6_CALCCAMBIO : -1;
        break;
    case kMovDivisa:
    case kMovImportoDivisa:
        etichetta = multi ? DoppiaText::TXT_F6_CAMBIOAUT : -1;
        break;
    case kMovCambio:
        etichetta = multi ? DoppiaText::TXT_F6_CALCIMP : -1;
        break;
    default:
        break;
    }
    if (etichetta < 0)
        return ContBase::EseguiMacroEnabled(macro);
    macro.testoComando =
        DoppiaText(etichetta).Arg(shortcutText(kScorciatoiaComando)).GetTextProgramma();
    return true;
}
