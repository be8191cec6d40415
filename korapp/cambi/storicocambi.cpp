/*
 * Builds the rate table of a history document and carries out the commands that change or list its
 * rows. CreaTabelle makes the table and hands it to the document, while CollegaTabelle finds it
 * there by id; either one sets the pointer that the series and sort commands work on, and without
 * it they do nothing. Both commands record an undo step when undo is enabled, but at different
 * moments: the new series after its rows are added, the sort before the rows move. ListaSerieCambi
 * needs no document, only the rows it is given.
 */
#include "korapp/cambi/storicocambi.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/cambitext.h"
#include "korapp/cambi/contatextcambi.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/struccampichiavisort.h"

#include <memory>
#include <set>

StoricoCambi::StoricoCambi(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : KorAction(cartella, &parametri)
{
    if (cartella != nullptr)
        cartella->SetIdTabellaIniziale(ID_TAB_CAMBI);
}

StoricoCambi::~StoricoCambi() = default;

bool StoricoCambi::Registra()
{
    return FabbricaApplicazioni::Registra(
        {TIPOFILE_STORICOCAMBI},
        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new StoricoCambi(cartella, parametri);
        });
}

// Uses the document without testing it, so the caller must have ruled out null, as CreaTabelle
// does.
KDTabDati *StoricoCambi::CreaTabellaCambi()
{
    KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    auto tabella = std::make_unique<KDTabDati>(cartella, ID_TAB_CAMBI);
    tabella->SetTesti(ColumnTexts(ContaTextCambi(ContaTextCambi::CAMBI_NOMETAB), lingua));

    const ParametriColonne parametri(cartella->GetParametri().arrotonda, lingua);
    Vista base(ColumnTexts(AppText(AppText::NOMEVISTABASE), lingua));
    CreaColonneCambi(base, true, parametri);
    base.SetNrVista(VISTA_BASE);
    base.SetDiSistema(true);
    // Copied once the base view is finished, so the complete view inherits its columns and system
    // flag. Only the names, the number and the visible Min and Max columns are set apart; a column
    // added to the base later would be missing here.
    Vista completa(base);
    completa.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), lingua), true);
    completa.SetNrVista(VISTA_COMPLETA);
    completa.SetColonnaVisibile(CD_CAMBI_MIN, true);
    completa.SetColonnaVisibile(CD_CAMBI_MAX, true);

    ListaViste viste;
    viste.SetVista(base);
    viste.AggiungiVista(completa);
    viste.SetVistaCorrente(VISTA_BASE);
    tabella->SetListaViste(viste);
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(1);
    tabella->AggiungiRigaVuota();
    // Ownership passes to the caller; until this point the unique_ptr frees the table if something
    // throws.
    return tabella.release();
}

bool StoricoCambi::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    KDTabDati *tabella = CreaTabellaCambi();
    tabCambiStorico = tabella;
    cartella->AggiungiDataUnit(tabella);
    return true;
}

void StoricoCambi::CampoModificato(const PosizioneCella &posizione, QString &testo)
{
    if (posizione.idTabella == ID_TAB_CAMBI
        && (posizione.campo == CD_CAMBI_ID_SIGLA_DIVISA || posizione.campo == CD_CAMBI_CAMBIO))
        testo = testo.trimmed();
}

void StoricoCambi::RecuperaInfo(InfoMessages &, const PosizioneCella &) {}

// Returns false when there is no document or it holds no table with this id; the pointer is then
// null and the commands do nothing.
bool StoricoCambi::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    tabCambiStorico = cartella != nullptr ? cartella->GetDataUnit(ID_TAB_CAMBI) : nullptr;
    return tabCambiStorico != nullptr;
}

void StoricoCambi::CreaNuovaSerie(const QString &data)
{
    KDTabDati *tabella = tabCambiStorico;
    if (tabella == nullptr)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Fixed before the loop, which therefore never visits the rows it appends. It is also the
    // index of the first new row, needed by the undo step.
    const int n = righe.Count();
    // Read before the first row is added, so the undo step can carry the state from before the
    // command.
    const bool modificato = tabella->IsModificato();
    WaitToolGuard attesa(AppText(AppText::WAIT_COPIARIGHE), n);

    int aggiunte = 0;
    const auto aggiungi = [&](const TipoRiga &riga) {
        const int indice = righe.Count();
        // The views are told before and after the append, and the two calls must enclose it. The
        // recalculation follows once the row is in place at indice.
        tabella->NotifyViewBeginInsertRows(indice, 1);
        righe.AppendRiga(riga, true);
        tabella->NotifyViewEndInsertRows();
        ++aggiunte;
        RicalcolaRigaTabella(ID_TAB_CAMBI, indice, 7);
    };
    for (int i = 0; i < n; ++i) {
        // Steps on skipped rows too, since the guard was given all n rows as its total.
        if (WaitTool *tool = attesa.GetWaitTool())
            tool->Step();
        // A copy: appending may move the list's storage, not the rows.
        const TipoRiga riga(righe.At(i));
        // A currency or a reference is enough, but the date must be empty: rows of earlier series
        // are not copied again.
        const bool qualifica = (!riga.CampoDatiGetRef(CD_CAMBI_ID_SIGLA_DIVISA).isEmpty()
                                || !riga.CampoDatiGetRef(CD_CAMBI_DIVISARIF).isEmpty())
                               && riga.CampoDatiGetRef(CD_CAMBI_DATA).isEmpty();
        if (!qualifica)
            continue;
        // The empty row and the header are added only when the first qualifying row turns up.
        // Neither has a currency or reference, so a later run does not copy them.
        if (aggiunte == 0) {
            aggiungi(TipoRiga());
            TipoRiga intestazione;
            intestazione.CampoDatiSetString(
                CD_CAMBI_DES,
                CambiText(CambiText::NUOVASERIE).GetText(GetCartella()->GetLangModule()));
            intestazione.CampoDatiSetString(CD_CAMBI_DATA, data);
            intestazione.stile = StileRiga::BitGrassetto();
            aggiungi(intestazione);
        }
        TipoRiga copia(riga);
        copia.CampoDatiSetString(CD_CAMBI_DATA, data);
        aggiungi(copia);
    }
    if (aggiunte == 0)
        return;
    tabella->SetModificato(true);
    StoriaUndo *storia = GetCartella()->GetStoriaUndo();
    // One step covers the whole block. With 10 rows of which 3 qualify, aggiunte is 5 and the step
    // records 5 rows inserted from index 10.
    if (storia != nullptr && storia->IsAbilitato()) {
        auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
        OperazioneUndo *operazione =
            passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, tabella, n, aggiunte);
        operazione->modificatoPrima = modificato;
        storia->AggiungiPasso(std::move(passo));
    }
}

void StoricoCambi::OrdinaTabella(int campo1, int campo2, int campo3)
{
    KDTabDati *tabella = tabCambiStorico;
    KorCartella *cartella = GetCartella();
    if (tabella == nullptr || cartella == nullptr)
        return;
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // The table has to be recorded before RigheSort, while the rows are still in their old order.
    if (storia != nullptr && storia->IsAbilitato()) {
        auto passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHESORT));
        cartella->RegistraUndoTabella(passo.get(), tabella, false, false);
        storia->AggiungiPasso(std::move(passo));
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = campo1;
    chiavi.campoChiave[1] = campo2;
    chiavi.campoChiave[2] = campo3;
    tabella->RigheSort(chiavi);
}

void StoricoCambi::OrdinaPerData()
{
    // Date first keeps the rows of one series together.
    OrdinaTabella(CD_CAMBI_DATA, CD_CAMBI_DIVISARIF, CD_CAMBI_ID_SIGLA_DIVISA);
}

void StoricoCambi::OrdinaPerDivisa()
{
    // Date last puts the rates of one currency pair next to each other, arranged by date.
    OrdinaTabella(CD_CAMBI_DIVISARIF, CD_CAMBI_ID_SIGLA_DIVISA, CD_CAMBI_DATA);
}

// The set removes duplicate dates, and rows without a currency are ignored, so a header row alone
// does not create a series.
bool StoricoCambi::ListaSerieCambi(const RigaList &righe, ListaContCampo &serie)
{
    std::set<QString> date;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!riga.CampoDatiGetRef(CD_CAMBI_ID_SIGLA_DIVISA).isEmpty())
            date.insert(riga.CampoDatiGetString(CD_CAMBI_DATA));
    }
    serie = ListaContCampo();
    for (const QString &data : date) {
        ContCampo scelta;
        scelta.SetValore(1, data);
        // Undated rows form the current series. Its key 99999999 is above any yyyymmdd date, so
        // the descending sort puts it first: "", 20230101 and 20240101 come out as "", 20240101,
        // 20230101. Field 1 stays empty, so the key never passes for a date.
        if (data.isEmpty()) {
            scelta.SetValore(4, QStringLiteral("99999999"));
            scelta.SetValore(3, CambiText(CambiText::ULTIMICAMBI).GetTextProgramma());
        } else {
            scelta.SetValore(4, data);
            scelta.SetValore(3, CStringNumero::ConvSNumToDateLongYear(data));
        }
        serie.Aggiungi(scelta);
    }
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = 4;
    chiavi.ascendente[0] = false;
    serie.Sort(chiavi);
    return true;
}
