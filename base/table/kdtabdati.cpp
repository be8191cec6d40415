/*
 * Holds a table's rows, its further row lists, its columns and two key indexes, and tells the
 * views about changes by signal. A cell write runs through Scrivi: the value is checked, the
 * application may refuse the edit, the text is stored and the row recalculated, then the change is
 * flagged and signalled. Operations that add or remove rows announce it before touching the list
 * and close the announcement afterwards. While m_livelloNotifiche is above 0 these signals are
 * held back. Key indexes are only marked out of date by changes and rebuilt at the next lookup.
 */
#include "base/table/kdtabdati.h"

#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/versionedocumenti.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/services/toolmgr.h"
#include "base/table/vista.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "system/apptext.h"
#include "system/struccampichiavisort.h"

#include <QMetaType>

#include <algorithm>

namespace {
constexpr int kAppTextCancellaRighe = 30; // "Delete rows"
} // namespace

KDTabDati::KDTabDati(IDocumentoTabella *documento, int id)
    : KorDataUnit(documento, id)
{
    // HeaderDataChanged carries it through queued connections and signal spies.
    qRegisterMetaType<Qt::Orientation>();
    // A new table starts with one view, number 1.
    Vista vista;
    vista.SetNrVista(1);
    m_listaViste.SetVista(vista);
    m_righe.idLista = RigaList::IdListaBase;
    m_righe.ImpostaTesti(true);
}

KDTabDati::KDTabDati(const KDTabDati &altra)
    : KorDataUnit(altra)
    , m_listaViste(altra.m_listaViste)
    , m_righe(altra.m_righe)
    , m_altreListe(altra.m_altreListe)
    , m_ncdChiave1(altra.m_ncdChiave1)
    , m_chiave1DaAggiornare(true)
    , m_ncdChiave2(altra.m_ncdChiave2)
    , m_chiave2DaAggiornare(true)
{
    // The key indexes are not copied. Both are marked out of date above, so the copy builds its
    // own from its own rows at the first lookup.
    qRegisterMetaType<Qt::Orientation>();
    SetSolaLettura(altra.IsSolaLettura());
    m_colonneFisse = altra.m_colonneFisse;
}

KDTabDati::~KDTabDati() = default;

void KDTabDati::SetModificato(bool modificato)
{
    KorDataUnit::SetModificato(modificato);
    // A general change may have touched any field, so both indexes count as out of date. Code that
    // knows the field calls the base version instead, through SegnaCampoModificato, and spares a
    // needless rebuild.
    if (modificato) {
        m_chiave1DaAggiornare = true;
        m_chiave2DaAggiornare = true;
    }
}

// ---- Row lists -------------------------------------------------------------

bool KDTabDati::ListaEsiste(int idLista) const
{
    return idLista == RigaList::IdListaBase || m_altreListe.count(idLista) != 0;
}

RigaList &KDTabDati::GetRigaList(int idLista)
{
    if (idLista == RigaList::IdListaBase)
        return m_righe;
    auto it = m_altreListe.find(idLista);
    if (it != m_altreListe.end())
        return it->second;
    // Asking for an unknown list creates it, empty and with its id set. To ask without this effect
    // use ListaEsiste or GetNumeroRighe.
    RigaList &lista = m_altreListe[idLista];
    lista.idLista = idLista;
    lista.ImpostaTesti(true);
    return lista;
}

QList<int> KDTabDati::GetListeIds() const
{
    QList<int> ids{RigaList::IdListaBase};
    for (const auto &voce : m_altreListe)
        ids.append(voce.first);
    return ids;
}

int KDTabDati::GetNumeroRighe(int idLista) const
{
    if (idLista == RigaList::IdListaBase)
        return m_righe.Count();
    // Looks up with find and not with the bracket operator, which would add the missing list.
    auto it = m_altreListe.find(idLista);
    return it == m_altreListe.end() ? 0 : it->second.Count();
}

void KDTabDati::SetRigaList(const RigaList &lista)
{
    const int id = lista.idLista;
    // An empty list that is not stored yet and whose id is not above 0 is left out; the table is
    // flagged as modified all the same.
    if (id == RigaList::IdListaBase)
        m_righe = lista;
    else if (id > 0 || m_altreListe.count(id) != 0 || !lista.IsEmpty())
        m_altreListe[id] = lista;
    // Direct flag only: callers replacing lists notify on their own.
    KorDataUnit::SetModificato(true);
}

void KDTabDati::RimuoviLista(int idLista)
{
    if (idLista != RigaList::IdListaBase && m_altreListe.erase(idLista) != 0)
        KorDataUnit::SetModificato(true);
}

void KDTabDati::SetRighe(const RigaList &lista)
{
    const int vecchia = m_righe.Count();
    const int nuova = lista.Count();
    // Only the difference in length is announced, as rows added or removed at the end. Going from
    // 10 to 13 rows signals 3 rows inserted at 10; the general signal below then refreshes the
    // contents of the others.
    if (nuova > vecchia) {
        NotifyViewBeginInsertRows(vecchia, nuova - vecchia);
        m_righe = lista;
        NotifyViewEndInsertRows();
    } else if (nuova < vecchia) {
        NotifyViewBeginRemoveRows(nuova, vecchia - nuova);
        m_righe = lista;
        NotifyViewEndRemoveRows();
    } else {
        m_righe = lista;
    }
    // The assignment also took over the id of the source list, so the main list gets its own back.
    m_righe.idLista = RigaList::IdListaBase;
    NotifyViewAllDataChanged();
    SetModificato(true);
}

// ---- Reading ---------------------------------------------------------------

RigaList *KDTabDati::ListaDi(const PosizioneCella &posizione)
{
    // A position in another table gives null, and so does an unknown list: unlike GetRigaList,
    // this never creates one.
    if (posizione.idTabella != GetId())
        return nullptr;
    if (posizione.idLista == RigaList::IdListaBase)
        return &m_righe;
    auto it = m_altreListe.find(posizione.idLista);
    return it == m_altreListe.end() ? nullptr : &it->second;
}

const RigaList *KDTabDati::ListaDi(const PosizioneCella &posizione) const
{
    // The cast does no harm, since the other overload only looks the list up and changes nothing.
    return const_cast<KDTabDati *>(this)->ListaDi(posizione);
}

bool KDTabDati::CampoDatiGet(int riga, int ncd, QString &testo) const
{
    if (!m_righe.CampoDatiGet(riga, ncd, testo)) {
        // Emptied on failure so that a caller who ignores the result does not go on with the text
        // of an earlier cell.
        testo.clear();
        return false;
    }
    return true;
}

bool KDTabDati::CampoDatiGet(const PosizioneCella &posizione, QString &testo) const
{
    const RigaList *lista = ListaDi(posizione);
    if (!lista || !lista->CampoDatiGet(posizione.riga, posizione.campo, testo)) {
        testo.clear();
        return false;
    }
    return true;
}

bool KDTabDati::CampoDatiGetDaChiave(int ncdChiave, const QString &chiave, int ncd, QString &testo)
{
    int riga = -1;
    // The lookup may rebuild a key index, which is why this method is not const.
    if (!TrovaRiga(ncdChiave, chiave, riga)) {
        testo.clear();
        return false;
    }
    return CampoDatiGet(riga, ncd, testo);
}

bool KDTabDati::GetRiga(int riga, TipoRiga &record) const
{
    return m_righe.GetRiga(riga, record);
}

bool KDTabDati::GetRiga(const PosizioneCella &posizione, TipoRiga &record) const
{
    const RigaList *lista = ListaDi(posizione);
    if (!lista || !lista->GetRiga(posizione.riga, record)) {
        record = TipoRiga();
        return false;
    }
    return true;
}

int KDTabDati::GetMarcatoreRiga(int riga) const
{
    return m_righe.IsIndiceValido(riga) ? m_righe.At(riga).marcatore : 0;
}

int KDTabDati::GetStileRiga(int riga) const
{
    return m_righe.IsIndiceValido(riga) ? m_righe.At(riga).stile : 0;
}

bool KDTabDati::IsRigaProtetta(int riga) const
{
    return m_righe.IsIndiceValido(riga) && m_righe.At(riga).protezione != 0;
}

bool KDTabDati::RigheProtette(int prima, int ultima) const
{
    // The range is cut to the rows that exist: a negative start becomes 0 and an end past the last
    // row stops there. An empty range gives false.
    for (int i = std::max(prima, 0); i <= ultima && i < m_righe.Count(); ++i) {
        if (m_righe.At(i).protezione != 0)
            return true;
    }
    return false;
}

bool KDTabDati::EsistonoRigheMarcate() const
{
    for (const auto &riga : m_righe.righe) {
        if (riga->marcatore == 2)
            return true;
    }
    return false;
}

// ---- Writing ---------------------------------------------------------------

bool KDTabDati::ControllaModificaRiga(const PosizioneCella &posizione) const
{
    KorAction *applicazione = GetApplicazione();
    // A table without an application has nobody to object, so the edit is allowed.
    return !applicazione || applicazione->ControllaModificaRiga(posizione);
}

bool KDTabDati::RicalcolaRiga(const PosizioneCella &posizione) const
{
    KorAction *applicazione = GetApplicazione();
    return !applicazione || applicazione->RicalcolaRiga(posizione);
}

void KDTabDati::SegnaCampoModificato(int ncd)
{
    // The base version on purpose: the one of this class would mark both indexes, while here only
    // the index on the written field goes out of date.
    KorDataUnit::SetModificato(true);
    if (ncd == m_ncdChiave1)
        m_chiave1DaAggiornare = true;
    else if (ncd == m_ncdChiave2)
        m_chiave2DaAggiornare = true;
}

bool KDTabDati::CampoDatiSet(int riga, int ncd, const QString &testo)
{
    const PosizioneCella posizione(
        GetId(), RigaList::IdListaBase, riga, ncd, PosizioneCella::OP_SCRITTURA);
    return CampoDatiSet(posizione, testo);
}

bool KDTabDati::CampoDatiSet(const PosizioneCella &posizione, const QString &testo)
{
    return Scrivi(posizione, testo, true);
}

bool KDTabDati::CampoDatiSetSenzaRicalcolo(const PosizioneCella &posizione, const QString &testo)
{
    return Scrivi(posizione, testo, false);
}

bool KDTabDati::Scrivi(const PosizioneCella &posizione, const QString &testo, bool conGanci)
{
    RigaList *lista = ListaDi(posizione);
    if (!lista)
        return false;
    // A working copy, because the check takes the text by reference and the caller's text must
    // stay as it was.
    QString valore = testo;
    if (!VerificaValore(posizione, valore))
        return false;
    // Asked before the store, so a refusal leaves the cell unchanged.
    if (conGanci && !ControllaModificaRiga(posizione))
        return false;
    // A code of 0 means stored. The row is recalculated only afterwards, so the application finds
    // the new value in the table. The recalculation is requested for other codes as well.
    const int codice = lista->CampoDatiSet(posizione.riga, posizione.campo, valore);
    if (conGanci && !RicalcolaRiga(posizione)) {
        // The stored value stays in the table, so it must count as a change:
        // otherwise it could be lost on close without a save prompt.
        if (codice == 0) {
            SegnaCampoModificato(posizione.campo);
            NotifyViewFieldDataChanged(posizione.riga, posizione.campo);
        }
        return false;
    }
    lista->CampoSecondarioSet(posizione.riga, posizione.campo, QString());
    if (codice != 0)
        return false;
    SegnaCampoModificato(posizione.campo);
    NotifyViewFieldDataChanged(posizione.riga, posizione.campo);
    return true;
}

bool KDTabDati::VerificaValore(const PosizioneCella &posizione, QString &testo)
{
    const Vista &campi = m_listaViste.GetCampi();
    // Fields are addressed by number but columns by position in the list, so the number is
    // translated first; a negative position means that no column has this field.
    const int pos = campi.GetPosByNcd(posizione.campo);
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (pos < 0) {
        if (msgMgr)
            msgMgr->AggiungiMsgRecord(
                TipoDefCampo::GetTestoErrore(TipoDefCampo::COLONNA_NON_TROVATA),
                this,
                posizione.riga,
                posizione.campo);
        return false;
    }
    KorAction *applicazione = GetApplicazione();
    if (applicazione)
        applicazione->CampoModificato(posizione, testo);
    const int codice = campi.GetColonne().at(pos).GetDefCampo().Valida(testo);
    if (codice != TipoDefCampo::VALIDO) {
        if (msgMgr)
            msgMgr->AggiungiMsgRiga(
                TipoDefCampo::GetTestoErrore(codice), testo, this, posizione.riga, posizione.campo);
        return false;
    }
    return !applicazione || applicazione->AccettaValoreCampo(posizione, testo);
}

bool KDTabDati::SetCampoRigaVerificato(TipoRiga &record,
                                       const PosizioneCella &posizione,
                                       QString testo)
{
    // Here the application decides before the column validates, the reverse of VerificaValore. The
    // text is a copy, so the caller's stays unchanged.
    KorAction *applicazione = GetApplicazione();
    if (applicazione) {
        applicazione->CampoModificato(posizione, testo);
        if (!applicazione->AccettaValoreCampo(posizione, testo))
            return false;
    }
    const Vista &campi = m_listaViste.GetCampi();
    const int pos = campi.GetPosByNcd(posizione.campo);
    const int codice = pos < 0 ? int(TipoDefCampo::COLONNA_NON_TROVATA)
                               : campi.GetColonne().at(pos).GetDefCampo().Valida(testo);
    if (codice == TipoDefCampo::VALIDO) {
        record.CampoDatiSetString(posizione.campo, testo);
        return true;
    }
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgRecord(TipoDefCampo::GetTestoErrore(codice), this, -1, posizione.campo);
    return false;
}

bool KDTabDati::CampoDatiOperazione(int riga,
                                    int ncd,
                                    const CDecimal &valore,
                                    const CArrotonda &arrotonda,
                                    int operazione,
                                    bool flag)
{
    const PosizioneCella posizione(
        GetId(), RigaList::IdListaBase, riga, ncd, PosizioneCella::OP_SCRITTURA);
    if (!ControllaModificaRiga(posizione))
        return false;
    const int codice = m_righe.CampoDatiOperazione(riga, ncd, valore, arrotonda, operazione, flag);
    // Run whatever the code was, as in Scrivi, so its answer is kept and returned only once the
    // operation itself is known to have worked.
    const bool ricalcolata = RicalcolaRiga(posizione);
    if (codice != 0)
        return false;
    // As on the text road, a value kept after a refused recalculation is a change.
    SegnaCampoModificato(ncd);
    NotifyViewFieldDataChanged(riga, ncd);
    return ricalcolata;
}

bool KDTabDati::SetRiga(int riga, const TipoRiga &record)
{
    return SetRiga(PosizioneCella(GetId(),
                                  RigaList::IdListaBase,
                                  riga,
                                  PosizioneCella::CAMPO_RIGA_SOSTITUITA,
                                  PosizioneCella::OP_SCRITTURA),
                   record,
                   false);
}

bool KDTabDati::SetRiga(PosizioneCella posizione, const TipoRiga &record, bool senzaControlli)
{
    RigaList *lista = ListaDi(posizione);
    if (!lista)
        return false;
    // The position is a local copy, so its field can be overwritten: the application's checks see
    // a replaced row and not a single cell, whatever the caller passed.
    posizione.campo = PosizioneCella::CAMPO_RIGA_SOSTITUITA;
    if (!senzaControlli && !ControllaModificaRiga(posizione))
        return false;
    if (!lista->SetRiga(posizione.riga, record))
        return false;
    // Flagged before the recalculation, because the new row stays in the list even if the
    // application refuses. Any field may differ, hence both key indexes.
    KorDataUnit::SetModificato(true);
    m_chiave1DaAggiornare = true;
    m_chiave2DaAggiornare = true;
    if (!senzaControlli && !RicalcolaRiga(posizione))
        return false;
    NotifyViewRowsDataChanged(posizione.riga, 1);
    return true;
}

bool KDTabDati::SetMarcatoreRiga(int riga, int marcatore)
{
    if (!m_righe.IsIndiceValido(riga))
        return false;
    // Compared before the write, so setting the same marker again does not make the views redraw
    // the row header.
    const bool cambiato = m_righe.At(riga).marcatore != marcatore;
    m_righe.SetMarcatore(riga, marcatore);
    if (cambiato)
        NotifyViewHeaderDataChanged(Qt::Vertical, riga, 1);
    return true;
}

// ---- Rows ------------------------------------------------------------------

bool KDTabDati::AggiungiRigaVuota()
{
    const int n = m_righe.Count();
    // The signal must come before the list grows and its partner after: item views need the old
    // row count at the start and the new one at the end.
    NotifyViewBeginInsertRows(n, 1);
    m_righe.AppendRiga(TipoRiga(), true);
    NotifyViewEndInsertRows();
    SetModificato(true);
    return true;
}

bool KDTabDati::RigaInserisci(int indice, const TipoRiga &record, bool rinumera)
{
    // The list puts a row past either end at that end; the signal must name that row.
    indice = std::clamp(indice, 0, m_righe.Count());
    NotifyViewBeginInsertRows(indice, 1);
    const bool ok = m_righe.InserisciRiga(indice, record, rinumera);
    NotifyViewEndInsertRows();
    SetModificato(true);
    return ok;
}

bool KDTabDati::InserisciRigheVuote(int indice, int numero)
{
    // One pair of signals covers the whole block: 3 rows at index 5 are announced once and then go
    // in at 5, 6 and 7. With zero rows or fewer the signals are skipped, but the table still
    // counts as modified.
    if (numero > 0) {
        indice = std::clamp(indice, 0, m_righe.Count());
        NotifyViewBeginInsertRows(indice, numero);
        for (int i = 0; i < numero; ++i)
            m_righe.InserisciRiga(indice + i, TipoRiga(), true);
        NotifyViewEndInsertRows();
    }
    SetModificato(true);
    return true;
}

bool KDTabDati::RigheCancella(int prima, int numero)
{
    int ultima = m_righe.Count() - 1;
    if (prima < 0 || prima > ultima)
        return false;
    // A number below 1 or reaching past the end means up to the last row. With 10 rows and a start
    // of 4, a number of 3 gives rows 4 to 6, and 0 gives rows 4 to 9. Subtracting instead of
    // adding keeps a very large number from overflowing.
    if (numero >= 1 && numero - 1 < ultima - prima)
        ultima = prima + numero - 1;
    const int n = ultima - prima + 1;
    NotifyViewBeginRemoveRows(prima, n);
    {
        // The inner block ends the guard's life before the views are told that the removal is
        // over. The step count allows for two passes over the n rows.
        WaitToolGuard attesa(AppText(kAppTextCancellaRighe), 2 * qlonglong(n) + 2);
        WaitTool *tool = attesa.GetWaitTool();
        // Must come before the first removal, as only rows deleted from then on reach the undo
        // buffer.
        if (IDocumentoTabella *documento = GetDocumentoTabella())
            documento->ImpostaTabellaCancellazione(this);
        KorAction *applicazione = GetApplicazione();
        // A pass of its own before anything is removed, so the application sees each row still in
        // place under its original index. Its answer is not used: the deletion goes on regardless.
        for (int i = prima; i <= ultima; ++i) {
            if (tool)
                tool->Step();
            if (applicazione)
                applicazione->ControllaModificaRigaTabella(
                    GetId(), i, PosizioneCella::OP_RIGHE_CANCELLATE);
        }
        for (int i = 0; i < n; ++i) {
            if (tool)
                tool->Step();
            // The index stays the same because the rows behind close up after each removal.
            m_righe.RemoveAt(prima);
        }
    }
    NotifyViewEndRemoveRows();
    SetModificato(true);
    return true;
}

void KDTabDati::RigheEstrai(const StruRigheEstrai &condizione)
{
    // Which rows remain is not known beforehand, so the views are reset as a whole. The reset also
    // holds back other signals until its end.
    NotifyViewBeginResetTable();
    m_righe.EstraiRighe(condizione);
    NotifyViewEndResetTable();
    SetModificato(true);
}

void KDTabDati::RigheSort(const StruCampiChiaviSort &chiavi)
{
    // Copied because the value types are filled in below. A key whose field has a column takes
    // that column's type over the caller's; one without a column keeps what the caller gave.
    StruCampiChiaviSort tipizzate = chiavi;
    const Vista &campi = m_listaViste.GetCampi();
    for (int i = 0; i < StruCampiChiaviSort::NumeroChiavi; ++i) {
        const int pos = campi.GetPosByNcd(tipizzate.campoChiave[i]);
        if (pos >= 0)
            tipizzate.tipoValoreCampo[i] = campi.GetColonne().at(pos).GetTipoCampo();
    }
    m_righe.Sort(tipizzate);
    NotifyViewAllDataChanged();
    SetModificato(true);
}

// ---- Columns ---------------------------------------------------------------

void KDTabDati::SetListaViste(const ListaViste &listaViste)
{
    m_listaViste = listaViste;
    // Columns may differ in number and order, so the views start over instead of following single
    // changes.
    NotifyViewResetTable();
}

// The field operations signal no view: what reads cells by column name sees
// them through the documents' change count.
void KDTabDati::AggiungiCampo(const TipoColonna &colonna)
{
    // An ncd of 0 is never a field, so the column goes at the end.
    m_listaViste.InserisciCampo(colonna, 0);
    VersioneDocumenti::Avanza();
}

void KDTabDati::RimuoviCampo(int ncd)
{
    m_listaViste.RimuoviCampo(ncd);
    VersioneDocumenti::Avanza();
}

TipoColonna KDTabDati::GetColonnaByNcd(int ncd) const
{
    return m_listaViste.GetColonnaByNcd(ncd);
}

int KDTabDati::TrovaNcd(const QString &nome, Qt::CaseSensitivity cs) const
{
    return m_listaViste.TrovaNcd(nome, false, cs == Qt::CaseSensitive);
}

int KDTabDati::TrovaNcdDaNomeXml(const QString &nomeXml) const
{
    // XML names are matched with case, unlike names in TrovaNcd, where the caller chooses.
    return m_listaViste.TrovaNcd(nomeXml, true, true);
}

void KDTabDati::RimuoviCampiCancellati(const Vista &campi)
{
    for (const TipoColonna &colonna : campi.GetColonne()) {
        if (!colonna.IsCancellata())
            continue;
        // The cells go from the main list and the further ones while the column still tells its
        // field number; the column definitions are updated only after the loop.
        m_righe.RimuoviCampo(colonna.GetNrCampoDati());
        for (auto &voce : m_altreListe)
            voce.second.RimuoviCampo(colonna.GetNrCampoDati());
    }
    m_listaViste.AggiornaCampi(campi);
    VersioneDocumenti::Avanza();
}

bool KDTabDati::CambiaNcd(int vecchioNcd, int nuovoNcd)
{
    // A key field keeps its role under the new number, and its index is marked for rebuilding.
    if (vecchioNcd == m_ncdChiave1) {
        m_ncdChiave1 = nuovoNcd;
        m_chiave1DaAggiornare = true;
    } else if (vecchioNcd == m_ncdChiave2) {
        m_ncdChiave2 = nuovoNcd;
        m_chiave2DaAggiornare = true;
    }
    if (!m_listaViste.NcdExist(vecchioNcd))
        return false;
    m_listaViste.CambiaNcd(vecchioNcd, nuovoNcd);
    // The cells move to the new number in each row list as well; otherwise the column would point
    // at a field without its data.
    m_righe.SpostaCampo(vecchioNcd, nuovoNcd);
    for (auto &voce : m_altreListe)
        voce.second.SpostaCampo(vecchioNcd, nuovoNcd);
    VersioneDocumenti::Avanza();
    return true;
}

void KDTabDati::ArrotondaCampo(int ncd, const CArrotonda &arrotonda, bool flag)
{
    m_righe.ArrotondaCampo(ncd, arrotonda, flag);
    for (auto &voce : m_altreListe)
        voce.second.ArrotondaCampo(ncd, arrotonda, flag);
}

// ---- Key fields ------------------------------------------------------------

void KDTabDati::SetNcdChiave1(int ncd)
{
    m_ncdChiave1 = ncd;
    m_chiave1DaAggiornare = true;
}

void KDTabDati::SetNcdChiave2(int ncd)
{
    m_ncdChiave2 = ncd;
    m_chiave2DaAggiornare = true;
}

bool KDTabDati::AggiornaIndiciChiave(bool forza)
{
    // An index already up to date is only read: threads may look up at once.
    bool ok = true;
    if (m_chiave1DaAggiornare || forza) {
        if (m_ncdChiave1 != 0)
            ok = m_righe.IndicizzaCampoValori(m_indiceChiave1, m_ncdChiave1) && ok;
        // Cleared after a failure too, and when no key field is set, so lookups do not repeat the
        // attempt until something changes.
        m_chiave1DaAggiornare = false;
    }
    if (m_chiave2DaAggiornare || forza) {
        if (m_ncdChiave2 != 0)
            ok = m_righe.IndicizzaCampoValori(m_indiceChiave2, m_ncdChiave2) && ok;
        m_chiave2DaAggiornare = false;
    }
    return ok;
}

bool KDTabDati::TrovaRiga(int ncd, const QString &testo, int &riga)
{
    riga = -1;
    // An empty text is never found, even if some row has an empty cell in that field.
    if (testo.isEmpty())
        return false;
    AggiornaIndiciChiave(false);
    const IndiceValori *indice = nullptr;
    // The test against 0 matters: an unset key is 0, and without it a search on field 0 would end
    // up in an index that was never built.
    if (ncd != 0 && ncd == m_ncdChiave1)
        indice = &m_indiceChiave1;
    else if (ncd != 0 && ncd == m_ncdChiave2)
        indice = &m_indiceChiave2;
    // Fields without an index are searched row by row in the main list.
    if (!indice)
        return m_righe.TrovaRiga(ncd, testo, riga);
    int trovata = -1;
    if (!indice->Trova(testo, trovata) || trovata < 0)
        return false;
    riga = trovata;
    return true;
}

int KDTabDati::TrovaRighe(int ncd, const QString &testo, Qt::CaseSensitivity cs)
{
    if (testo.isEmpty())
        return 0;
    AggiornaIndiciChiave(false);
    // Uses the index only to count. Without case sensitivity it counts in the upper-case copy, so
    // "ab" also counts "AB".
    if (ncd != 0 && ncd == m_ncdChiave1)
        return m_indiceChiave1.Conta(testo, cs == Qt::CaseSensitive);
    if (ncd != 0 && ncd == m_ncdChiave2)
        return m_indiceChiave2.Conta(testo, cs == Qt::CaseSensitive);
    return m_righe.TrovaIndici(ncd, testo, 0, cs).size();
}

// ---- Compositions ----------------------------------------------------------

void KDTabDati::SetPreferitoCorrente(const QString &nome, const QString &parametri)
{
    m_preferitoCorrente = nome;
    m_parametriPreferito = parametri;
    emit PreferitiChanged();
}

void KDTabDati::SetPreferitoCorrente(const QString &nome,
                                     const QString &parametri,
                                     bool predefinito)
{
    // Set before the other overload runs, since that one emits the signal and receivers should
    // already find all three values in place.
    m_preferitoDefault = predefinito;
    SetPreferitoCorrente(nome, parametri);
}

void KDTabDati::AzzeraPreferito()
{
    m_preferitoCorrente.clear();
    m_parametriPreferito.clear();
    m_preferitoDefault = true;
    emit PreferitiChanged();
}

// ---- Notification slots ----------------------------------------------------

void KDTabDati::NotifyViewAllDataChanged()
{
    if (m_livelloNotifiche == 0)
        emit AllDataChanged();
}

void KDTabDati::NotifyViewBeginAllDataChange()
{
    // Sends nothing itself; it only holds back signals until the matching end. Calls may be
    // nested.
    ++m_livelloNotifiche;
}

void KDTabDati::NotifyViewEndAllDataChange(bool forceReset)
{
    // A normal end goes down one level, from 3 to 2, and stays silent until 0. A forced one drops
    // to 0 at once and signals. The lower bound matters: an end without a beginning would make the
    // level negative, and signals go out only at exactly 0.
    m_livelloNotifiche = forceReset ? 0 : std::max(0, m_livelloNotifiche - 1);
    if (m_livelloNotifiche == 0)
        emit AllDataChanged();
}

void KDTabDati::NotifyViewBeginInsertRows(int prima, int numero)
{
    if (m_livelloNotifiche == 0 && numero != 0)
        emit BeginInsertRows(prima, numero);
}

void KDTabDati::NotifyViewEndInsertRows()
{
    // There is no row count to test here, so a caller with zero rows has to skip the pair, as
    // InserisciRigheVuote does.
    if (m_livelloNotifiche == 0)
        emit EndInsertRows();
}

void KDTabDati::NotifyViewBeginRemoveRows(int prima, int numero)
{
    if (m_livelloNotifiche == 0 && numero != 0)
        emit BeginRemoveRows(prima, numero);
}

void KDTabDati::NotifyViewEndRemoveRows()
{
    if (m_livelloNotifiche == 0)
        emit EndRemoveRows();
}

void KDTabDati::NotifyViewBeginResetTable()
{
    // Signalled before the level goes up, or it would hold itself back. In nested resets only the
    // outermost pair reaches the views.
    if (m_livelloNotifiche == 0)
        emit BeginResetTable();
    ++m_livelloNotifiche;
}

void KDTabDati::NotifyViewEndResetTable(bool forceReset)
{
    // Lowered first, for the same reason: the end signal is sent only once the level is back at 0.
    m_livelloNotifiche = forceReset ? 0 : std::max(0, m_livelloNotifiche - 1);
    if (m_livelloNotifiche == 0)
        emit EndResetTable();
}

void KDTabDati::NotifyViewColumnDataChanged(int ncd)
{
    // Field numbers start at 1, so 0 or less names no column and is dropped.
    if (m_livelloNotifiche == 0 && ncd > 0)
        emit ColumnDataChanged(ncd);
}

void KDTabDati::NotifyViewHeaderDataChanged(Qt::Orientation orientamento, int prima, int numero)
{
    if (m_livelloNotifiche == 0)
        emit HeaderDataChanged(orientamento, prima, numero);
}

void KDTabDati::NotifyViewFieldDataChanged(int riga, int ncd)
{
    // Positions outside the table's cells, such as row -1, are ignored instead of reaching the
    // views.
    if (m_livelloNotifiche == 0 && riga >= 0 && ncd > 0)
        emit FieldDataChanged(riga, ncd);
}

void KDTabDati::NotifyViewRowsDataChanged(int riga, int numero)
{
    if (m_livelloNotifiche == 0 && numero != 0)
        emit RowDataChanged(riga, numero);
}

void KDTabDati::NotifyViewResetTable()
{
    if (m_livelloNotifiche == 0)
        emit ResetTable();
}

void KDTabDati::SetTestiStampaViste(const QString &testo1, const QString &testo2)
{
    for (int i = 0; i < m_listaViste.Count(); ++i) {
        // Taken by reference so that the texts land in the view's own print settings and not in a
        // copy. No signal is sent, as only printing uses them.
        DefStruTabStampa &stampa = m_listaViste.VistaAt(i).DefStampa();
        stampa.csTestoProgr1 = testo1;
        stampa.csTestoProgr2 = testo2;
    }
}
