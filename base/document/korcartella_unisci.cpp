/*
 * Creates a document similar to this one, takes settings, tables and rows over from another, and
 * merges or compares two documents. UnisciCartella does its checks and questions first, then
 * records undo, and only then changes settings, rows and derived tables. CreaCartellaSimile goes
 * through settings, tables and data in that order, because CopiaDatiDa fills only units that
 * already exist here. Copying and merging rows both pair tables through UnitaCorrispondente.
 */
#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kordataunit.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/marksdefinition.h"
#include "base/services/msgmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/rilasciousocartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/hashcalcola.h"

#include <algorithm>

namespace {

// The message is dropped when there is no message manager.
void Messaggio(int idMessaggio)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgCartella(AppMsg(idMessaggio), nullptr);
}

bool IsTabellaUtente(int id)
{
    return id >= KorCartella::IdPrimaTabellaUtente && id <= KorCartella::IdUltimaTabellaUtente;
}

// The unit of altra that matches unit: a user table by XML name (ignoring
// case), since user table ids are handed out per document; any other by id.
KorDataUnit *UnitaCorrispondente(const KorCartella *altra, const KorDataUnit *unit)
{
    if (!IsTabellaUtente(unit->GetId()))
        return altra->TrovaDataUnitId(unit->GetId());
    // Without an XML name a user table has no partner, since two empty names would otherwise match
    // each other.
    if (unit->GetNomeXml().isEmpty())
        return nullptr;
    for (KorDataUnit *candidata : altra->GetListaDataUnitOrdinata(false, false)) {
        if (IsTabellaUtente(candidata->GetId())
            && QString::compare(candidata->GetNomeXml(), unit->GetNomeXml(), Qt::CaseInsensitive)
                   == 0)
            return candidata;
    }
    return nullptr;
}

// The row marks a document takes from another: all of them as they are while
// it has none of its own; else its own marks keep their ids, so that its rows
// keep their look, and the other's new marks follow.
QString MarksPresi(const KorCartella *cartella, const KorCartella *altra)
{
    MarksDefinition marks = cartella->GetMarksDefinition();
    // Only marks with a colour count as the document's own; a set of marks without any colour is
    // replaced by the other's definition.
    const QMap<int, MarksDetails> &proprie = marks.getMarks();
    if (std::none_of(
            proprie.begin(), proprie.end(), [](const MarksDetails &m) { return m.hasColor(); }))
        return altra->GetParametri().marksDefinition;
    // Counted before the merge to see whether anything came in. With 3 own marks and 5 afterwards
    // the new set is written to JSON; with 3 still, the stored text is returned as it is, so the
    // settings do not change just by being rewritten.
    const int prima = proprie.size();
    marks.addMarks(altra->GetMarksDefinition());
    return marks.getMarks().size() != prima ? marks.saveToJson()
                                            : cartella->GetParametri().marksDefinition;
}

// The further lists a merge will bring into tables that lack them: recorded
// as absent, so that undo takes them away again.
void RegistraListeNuove(ListaOperazioniUndo *passo, KorCartella *cartella, const KorCartella *altra)
{
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        // These exclusions have to stay in step with ImportaTabelleDa: a table it fills but this
        // loop skips would keep its new lists after undo.
        if (!tabella->IsSalvaDati() || tabella->IsSolaLettura()
            || tabella->GetId() == KorCartella::IdTabellaSyskey)
            continue;
        // The cast gives null both for a missing partner and for a unit that is not a table, so
        // one test covers the two.
        const auto *sorgente = qobject_cast<const KDTabDati *>(UnitaCorrispondente(altra, tabella));
        if (!sorgente)
            continue;
        for (const int idLista : sorgente->GetListeIds()) {
            if (!tabella->ListaEsiste(idLista))
                passo->AggiungiCopiaLista(tabella, idLista);
        }
    }
}

} // namespace

KorCartella *KorCartella::CreaCartellaSimile()
{
    ParametriNuovaCartella parametri;
    parametri.CaricaImpostazioni();
    // Called after CaricaImpostazioni, so that what this document fills in goes over the stored
    // settings.
    GetParametriNuovaCartella(&parametri);
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return nullptr;
    KorCartella *nuova = mgr->CreaNuovaCartellaDialogo(parametri, false);
    if (!nuova)
        return nullptr;
    nuova->CopiaImpostazioniDa(this, 0);
    // CopiaImpostazioniDa takes the hash method exactly as the other document has it, so it is
    // normalized afterwards; done earlier, the copy would overwrite the result.
    nuova->GetParametri().hashMethod =
        HashCalcola::NormalizeMethod(nuova->GetParametri().hashMethod);
    nuova->CopiaTabelleDa(this);
    nuova->CopiaDatiDa(this);
    return nuova;
}

// The three flags are passed on inverted: true here reaches AzzeraDatiCalcolati as false. Without
// an application object the new document is returned as it was copied.
KorCartella *KorCartella::CreaCartellaSimileAzzera(bool primo, bool secondo, bool terzo)
{
    KorCartella *nuova = CreaCartellaSimile();
    if (nuova && nuova->GetApplicazione())
        nuova->GetApplicazione()->AzzeraDatiCalcolati(!primo, !secondo, !terzo);
    return nuova;
}

void KorCartella::CopiaImpostazioniDa(KorCartella *altra, int opzione)
{
    if (!altra || altra == this)
        return;
    const ParametriCartella &da = altra->GetParametri();
    // Changes are collected in a copy and applied in one go by ModificaImpostazioni; fields not
    // assigned below keep this document's values.
    ParametriCartella nuovi = m_parametri;
    nuovi.Intestazione1 = da.Intestazione1;
    nuovi.Intestazione2 = da.Intestazione2;
    nuovi.NazioneNr = da.NazioneNr;
    nuovi.StileDefault = da.StileDefault;
    nuovi.hashMethod = da.hashMethod;
    nuovi.ProprietaAddons = da.ProprietaAddons;
    nuovi.marksDefinition = MarksPresi(this, altra);
    nuovi.csAddressCourtesy = da.csAddressCourtesy;
    nuovi.csAddressCompany = da.csAddressCompany;
    nuovi.csAddressName = da.csAddressName;
    nuovi.csAddressFamilyName = da.csAddressFamilyName;
    nuovi.csAddressStreet1 = da.csAddressStreet1;
    nuovi.csAddressStreet2 = da.csAddressStreet2;
    nuovi.csAddressZip = da.csAddressZip;
    nuovi.csAddressCity = da.csAddressCity;
    nuovi.csAddressRegion = da.csAddressRegion;
    nuovi.csAddressCountry = da.csAddressCountry;
    nuovi.csAddressWeb = da.csAddressWeb;
    nuovi.csAddressEmail = da.csAddressEmail;
    nuovi.csAddressPhone = da.csAddressPhone;
    nuovi.csAddressMobile = da.csAddressMobile;
    nuovi.csAddressFax = da.csAddressFax;
    nuovi.csAddressFiscalNumber = da.csAddressFiscalNumber;
    nuovi.csAddressVatNumber = da.csAddressVatNumber;
    // Free variables: a name not known here is added after the last one; the
    // variables this document has keep their numbers and values.
    const int ultima = da.ccVarLibereChiave.GetUltimaColonna();
    for (int n = 1; n <= ultima; ++n) {
        const QString chiave = da.ccVarLibereChiave.GetValore(n);
        // TrovaColonna gives 0 for an unknown name. If this document's last variable is number 3
        // and the other's number 1 is unknown here, it becomes number 4, with its value under the
        // same number.
        if (chiave.isEmpty() || nuovi.ccVarLibereChiave.TrovaColonna(chiave) != 0)
            continue;
        const int numero = nuovi.ccVarLibereChiave.GetUltimaColonna() + 1;
        nuovi.ccVarLibereChiave.SetValore(numero, chiave);
        nuovi.ccVarLibereValore.SetValore(numero, da.ccVarLibereValore.GetValore(n));
    }
    // Compared before ModificaImpostazioni, because once the new settings are in force the old
    // font is no longer there to compare with.
    const bool stileCambiato = nuovi.StileDefault != m_parametri.StileDefault;
    ModificaImpostazioni(nuovi, nullptr);
    if (stileCambiato)
        emit DefaultFontChanged();
    if (m_applicazione)
        m_applicazione->CopiaImpostazioniDa(altra, opzione);
}

// Only adds tables and never removes any. User tables get their name and XML name here; their rows
// come later through CopiaDatiDa or ImportaTabelleDa.
void KorCartella::CopiaTabelleDa(KorCartella *altra)
{
    if (!altra || altra == this)
        return;
    if (altra->TrovaDataUnitId(IdTabellaDocumenti) && !TrovaDataUnitId(IdTabellaDocumenti))
        TabelleCartella::CreaTabellaDocumenti(*this);
    if (altra->TrovaDataUnitId(IdTabellaParametri) && !TrovaDataUnitId(IdTabellaParametri))
        TabelleCartella::CreaTabellaParametri(*this);
    for (KDTabDati *tabella : altra->GetListaDataUnit(false, false)) {
        if (!IsTabellaUtente(tabella->GetId()))
            continue;
        bool esiste = false;
        // The list is read afresh for each source table, so a table added a moment ago counts too:
        // two source tables with the same XML name give one table here. An empty XML name matches
        // nothing, and such a table is added.
        for (KorDataUnit *unit : qAsConst(m_dataUnits)) {
            if (!tabella->GetNomeXml().isEmpty()
                && QString::compare(unit->GetNomeXml(), tabella->GetNomeXml(), Qt::CaseInsensitive)
                       == 0) {
                esiste = true;
                break;
            }
        }
        if (!esiste)
            TabelleCartella::AggiungiTabellaUtente(
                *this, tabella->GetNome(), tabella->GetNomeXml());
    }
}

// Units without a partner keep their content, and the result is still true; false means only that
// no document was given.
bool KorCartella::CopiaDatiDa(KorCartella *altra)
{
    if (!altra)
        return false;
    if (altra == this)
        return true;
    altra->GetTabelleModificate();
    // Walks a copy of the list, so the loop stays valid even if copying a unit changes
    // m_dataUnits.
    const QList<KorDataUnit *> units = m_dataUnits;
    for (KorDataUnit *unit : units) {
        if (const KorDataUnit *sorgente = UnitaCorrispondente(altra, unit))
            unit->CopiaDati(*sorgente);
    }
    // The settings rows came with the other document's base data (password
    // check, decimals, locales): this document's own go back in.
    ScriviDatiBase();
    return true;
}

// False means that nothing was merged: no document, incompatible types, the document itself, or a
// question answered with a refusal. Up to the last question neither document is changed.
bool KorCartella::UnisciCartella(KorCartella *altra,
                                 int opzioneImporta,
                                 bool chiediDatiBase,
                                 int opzioneImpostazioni,
                                 bool ricalcola)
{
    if (!altra)
        return false;
    if (!TipoFileApp::CartelleCompatibili(this, altra)) {
        Messaggio(AppMsg::ERR_KORAPPDIVERSE);
        return false;
    }
    if (altra == this) {
        Messaggio(AppMsg::NONUNIONESESTESSA);
        return false;
    }
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const TipoFileApp tipo = m_parametri.GetTipoFile();
    const TipoFileApp tipoAltra = altra->GetParametri().GetTipoFile();
    if (tipo.gruppo != tipoAltra.gruppo || tipo.numero != tipoAltra.numero) {
        if (!dialoghi->questionMsg(AppMsg(AppMsg::UINIONELIVELLIDIVERSI)))
            return false;
    }
    // Asked before anything changes, so that Cancel (or a closed box) leaves
    // the document as it was; No merges without the base data.
    bool copiaDatiBase = true;
    if (chiediDatiBase) {
        const QMessageBox::StandardButton risposta =
            dialoghi->questionYesNoCancelMsg(AppMsg(AppMsg::UINIONECOPIADATIBASE));
        if (risposta != QMessageBox::Yes && risposta != QMessageBox::No)
            return false;
        copiaDatiBase = risposta == QMessageBox::Yes;
    }

    GetTabelleModificate();
    altra->GetTabelleModificate();
    // Undo is recorded before the first change, so that it holds the state to return to. Without a
    // step the merge goes on all the same.
    if (ListaOperazioniUndo *passo = RegistraUndoDocumento(AppText(AppText::UNDO_MERGE)))
        RegistraListeNuove(passo, this, altra);
    if (copiaDatiBase) {
        CopiaImpostazioniDa(altra, opzioneImpostazioni);
        m_parametri.hashMethod = HashCalcola::NormalizeMethod(m_parametri.hashMethod);
    } else {
        ParametriCartella nuovi = m_parametri;
        // The marks come over even when the base data does not, because the rows imported next may
        // use them.
        nuovi.marksDefinition = MarksPresi(this, altra);
        ModificaImpostazioni(nuovi, nullptr);
    }
    ImportaTabelleDa(altra, opzioneImporta);
    if (m_applicazione)
        m_applicazione->CompletaStruttura(altra);
    // Derived tables and the recalculation work from the merged rows, so they come after the
    // import; the views are reset last, when the tables have their final content.
    AggiornaTabelleDerivate(0, 0);
    if (ricalcola && m_applicazione)
        m_applicazione->Ricalcola();
    ResetViste();
    if (m_applicazione)
        m_applicazione->AggiornaApplicazione(true);
    return true;
}

// Saved units import from their partner. Tables that are not saved get the partner's rows appended
// to their base list instead, and other unsaved units are left alone. Read-only units are skipped.
void KorCartella::ImportaTabelleDa(KorCartella *altra, int opzione)
{
    if (!altra || altra == this)
        return;
    GetTabelleModificate();
    for (KorDataUnit *unit : GetListaDataUnitOrdinata(false, false)) {
        if (unit->IsSolaLettura() || unit->GetId() == IdTabellaSyskey)
            continue;
        const KorDataUnit *sorgente = UnitaCorrispondente(altra, unit);
        if (!sorgente)
            continue;
        auto *tabella = qobject_cast<KDTabDati *>(unit);
        if (unit->IsSalvaDati()) {
            // Any option other than 0 has the same effect here.
            if (tabella)
                tabella->ImportaDati(*sorgente, opzione != 0);
            else
                unit->ImportaDati(*sorgente);
        } else if (tabella) {
            if (const auto *tabellaSorgente = qobject_cast<const KDTabDati *>(sorgente)) {
                tabella->NotifyViewBeginResetTable();
                tabella->AccodaRighe(tabella->GetRigaList(RigaList::IdListaBase),
                                     tabellaSorgente->GetRighe());
                tabella->NotifyViewEndResetTable();
                tabella->SetModificato(true);
            }
        }
    }
}

// Takes over the caller's use of altra and gives it back on each path once altra is not null, so
// the caller must not rely on that use afterwards. Returns null when the two cannot be compared.
KDTabDati *KorCartella::ConfrontaCartella(KorCartella *altra)
{
    if (!altra)
        return nullptr;
    // Written before the comparison, since CreaTabellaDifferenze receives only this document. The
    // name stays stored even if the comparison is then refused.
    ScriviImpostazione(altra->GetNomeFile(),
                       QStringLiteral("CARTELLA"),
                       QStringLiteral("VARIA"),
                       QStringLiteral("NomeFileConfronto"));
    KDTabDati *differenze = nullptr;
    if (!TipoFileApp::CartelleCompatibili(this, altra))
        Messaggio(AppMsg::ERR_KORAPPDIVERSE);
    else if (altra == this)
        Messaggio(AppMsg::NONUNIONESESTESSA);
    else
        differenze = TabelleCartella::CreaTabellaDifferenze(*this);
    RilasciaUsoCartella(altra);
    return differenze;
}
