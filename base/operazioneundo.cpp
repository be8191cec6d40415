#include "base/operazioneundo.h"

#include "base/kdtabdati.h"
#include "base/koraction.h"
#include "base/korcartella.h"
#include "base/listaviste.h"
#include "base/posizionecella.h"
#include "base/rigalist.h"
#include "base/tiporiga.h"
#include "base/waittoolguard.h"
#include "system/appmsg.h"

#include <algorithm>

namespace {

constexpr int kAppMsgRipristino = 86; // "Restore"

void Passo(WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

} // namespace

OperazioneUndo::OperazioneUndo(int tipo, KDTabDati *tabella, int riga, int numero, int colonna)
    : OperazioneUndo(tipo, tabella)
{
    m_riga = riga;
    m_numero = numero;
    m_posizione = Posizione(colonna, riga);
}

OperazioneUndo::OperazioneUndo(int tipo, KDTabDati *tabella, int riga, int numero)
    : OperazioneUndo(tipo, tabella, riga, numero, 0)
{}

OperazioneUndo::OperazioneUndo(int tipo, KDTabDati *tabella)
    : m_tipo(tipo)
    , m_tabella(tabella)
{
    if (m_tabella) {
        m_documento = m_tabella->GetDocumento();
        m_modificatoPrima = m_tabella->IsModificato();
    }
    m_riga = 0;
}

OperazioneUndo::OperazioneUndo(int tipo, KorCartella *documento)
    : m_tipo(tipo)
    , m_documento(documento)
{}

OperazioneUndo::~OperazioneUndo() = default;

RigaList &OperazioneUndo::Righe()
{
    if (!m_righe)
        m_righe = std::make_unique<RigaList>();
    return *m_righe;
}

void OperazioneUndo::AggiungiRiga(const TipoRiga &riga, int indice)
{
    TipoRiga copia(riga);
    copia.indiceUndo = indice;
    Righe().AppendRiga(copia, false);
}

void OperazioneUndo::SetRighe(const RigaList &lista)
{
    Righe() = lista;
}

void OperazioneUndo::SetListaVisteSalvata(const ListaViste &listaViste)
{
    m_listaVisteSalvata = std::make_unique<ListaViste>(listaViste);
}

void OperazioneUndo::SetIntestazioneSalvata(const QString &intestazione)
{
    m_intestazioneSalvata = std::make_unique<QString>(intestazione);
}

void OperazioneUndo::SetImpostazioniSalvate(const RigaList &impostazioni)
{
    m_impostazioniSalvate = std::make_unique<RigaList>(impostazioni);
}

OperazioneUndo *OperazioneUndo::CreaInversa(int tipo, int riga, int numero)
{
    if (m_inversa || m_operazioneInversa)
        return nullptr;
    // Taken before anything changes, so the inverse's modificatoPrima is the
    // table's flag after the recorded change.
    if (m_tabella)
        m_operazioneInversa =
            std::make_unique<OperazioneUndo>(tipo, m_tabella, riga, numero, m_posizione.colonna);
    else
        m_operazioneInversa = std::make_unique<OperazioneUndo>(tipo, m_documento);
    m_operazioneInversa->m_inversa = true;
    m_operazioneInversa->m_posizione = m_posizione;
    return m_operazioneInversa.get();
}

bool OperazioneUndo::Esegui()
{
    const bool noto = (m_tipo >= RIGHE_RIMOSSE && m_tipo <= DOCUMENTO) || m_tipo == STILE_RIGHE;
    if (!noto)
        return false;
    if (m_tipo != DOCUMENTO) {
        if (!m_tabella)
            return false;
        if (m_tipo != RIGHE_RIMOSSE && m_tipo != RIGHE_INSERITE && !m_righe)
            return false;
    }

    bool ok = false;
    switch (m_tipo) {
    case RIGHE_RIMOSSE:
        ok = RipristinaRigheRimosse();
        break;
    case RIGHE_INSERITE:
        ok = RimuoviRigheInserite();
        break;
    case RIGHE_MODIFICATE:
        ok = RipristinaRigheModificate(CreaInversa(m_tipo, m_riga, m_numero));
        break;
    case LISTA_SOSTITUITA:
        ok = RipristinaLista(CreaInversa(m_tipo, m_riga, m_numero), false);
        break;
    case LISTA_SOSTITUITA_CON_CONTROLLI:
        ok = RipristinaLista(CreaInversa(m_tipo, m_riga, m_numero), true);
        break;
    case RIGALIST_SOSTITUITA:
        ok = RipristinaRigaList(CreaInversa(m_tipo, m_riga, m_numero));
        break;
    case DOCUMENTO:
        RipristinaParti(CreaInversa(m_tipo, m_riga, m_numero));
        ok = true;
        break;
    case STILE_RIGHE:
        ok = RipristinaStili(CreaInversa(m_tipo, m_riga, m_numero));
        break;
    }

    if (m_tabella)
        m_tabella->SetModificato(m_modificatoPrima);
    if (m_documento)
        m_documento->SetModificata(true);
    if (m_tipo == RIGALIST_SOSTITUITA && m_documento && m_righe)
        m_documento->AggiornaTabelleDerivate(m_tabella->GetId(), m_righe->idLista);
    return ok;
}

// ---- Kinds -----------------------------------------------------------------

bool OperazioneUndo::RipristinaRigheRimosse()
{
    RigaList &lista = m_tabella->GetRigaList(RigaList::IdListaBase);
    const int n = m_righe ? m_righe->Count() : 0;
    // The list clamps an index past its end; the notification and the inverse
    // must name the rows where they really land.
    const int prima = std::clamp(m_riga, 0, lista.Count());
    RipristinaParti(CreaInversa(RIGHE_INSERITE, prima, n));

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), 2 * qlonglong(n));
    m_tabella->NotifyViewBeginInsertRows(prima, n);
    for (int i = n - 1; i >= 0; --i) {
        Passo(attesa);
        lista.InserisciRiga(prima, m_righe->At(i), false);
        lista.At(prima).indiceUndo = 0;
    }
    m_tabella->NotifyViewEndInsertRows();
    for (int i = 0; i < n; ++i) {
        Passo(attesa);
        RicalcolaRiga(prima + i);
    }
    return true;
}

bool OperazioneUndo::RimuoviRigheInserite()
{
    RigaList &lista = m_tabella->GetRigaList(RigaList::IdListaBase);
    // Only rows that exist can go; a count past the end would mislead the views.
    const int n = lista.IsIndiceValido(m_riga) ? std::min(m_numero, lista.Count() - m_riga) : 0;
    OperazioneUndo *inversa = CreaInversa(RIGHE_RIMOSSE, m_riga, n);
    if (inversa) {
        inversa->Righe();
        for (int i = 0; i < n; ++i)
            inversa->AggiungiRiga(lista.At(m_riga + i), m_riga + i);
    }
    RipristinaParti(inversa);

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), 2 * qlonglong(std::max(n, 0)) + 2);
    if (n > 0) {
        m_tabella->NotifyViewBeginRemoveRows(m_riga, n);
        for (int i = 0; i < n; ++i) {
            Passo(attesa);
            ControllaRiga(m_riga);
            Passo(attesa);
            lista.RemoveAt(m_riga);
        }
        m_tabella->NotifyViewEndRemoveRows();
    }
    return true;
}

bool OperazioneUndo::RipristinaRigheModificate(OperazioneUndo *inversa)
{
    RigaList &lista = m_tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = m_righe->Count() - 1; i >= 0; --i)
        ControllaRiga(m_righe->At(i).indiceUndo);
    RipristinaParti(inversa);

    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), m_righe->Count());
    for (int i = m_righe->Count() - 1; i >= 0; --i) {
        Passo(attesa);
        const TipoRiga &salvata = m_righe->At(i);
        const int indice = salvata.indiceUndo;
        const bool esiste = lista.IsIndiceValido(indice);
        if (inversa)
            inversa->AggiungiRiga(esiste ? lista.At(indice) : TipoRiga(), indice);
        if (!esiste)
            continue;
        lista.SetRiga(indice, salvata);
        m_tabella->NotifyViewRowsDataChanged(indice, 1);
        m_tabella->NotifyViewHeaderDataChanged(Qt::Vertical, indice, 1);
        RicalcolaRiga(indice);
    }
    return true;
}

bool OperazioneUndo::RipristinaLista(OperazioneUndo *inversa, bool conControlli)
{
    RipristinaImpostazioni(inversa);
    const RigaList &attuale = m_tabella->GetRighe();
    WaitToolGuard attesa(AppMsg(kAppMsgRipristino),
                         conControlli ? 2 * qlonglong(attuale.Count()) : 0);
    m_tabella->NotifyViewBeginResetTable();
    if (conControlli) {
        for (int i = 0; i < attuale.Count(); ++i) {
            Passo(attesa);
            ControllaRiga(i);
        }
    }
    if (inversa)
        inversa->SetRighe(attuale);
    m_tabella->SetRighe(*m_righe);
    if (conControlli) {
        for (int i = 0; i < m_tabella->GetRighe().Count(); ++i) {
            Passo(attesa);
            RicalcolaRiga(i);
        }
    }
    m_tabella->NotifyViewEndResetTable();
    RipristinaListaViste(inversa);
    RipristinaIntestazione(inversa);
    return true;
}

bool OperazioneUndo::RipristinaRigaList(OperazioneUndo *inversa)
{
    const int idLista = m_righe->idLista;
    if (m_documento)
        m_documento->GetTabelleModificate();
    RipristinaImpostazioni(inversa);
    m_tabella->NotifyViewBeginResetTable();
    if (inversa) {
        if (m_tabella->ListaEsiste(idLista)) {
            inversa->SetRighe(m_tabella->GetRigaList(idLista));
        } else {
            RigaList vuota;
            vuota.idLista = idLista;
            inversa->SetRighe(vuota);
        }
    }
    m_tabella->SetRigaList(*m_righe);
    m_tabella->NotifyViewEndResetTable();
    RipristinaListaViste(inversa);
    RipristinaIntestazione(inversa);
    return true;
}

bool OperazioneUndo::RipristinaStili(OperazioneUndo *inversa)
{
    RigaList &lista = m_tabella->GetRigaList(RigaList::IdListaBase);
    const bool perRiga = m_righe->Count() < lista.Count();
    WaitToolGuard attesa(AppMsg(kAppMsgRipristino), m_righe->Count());
    for (int i = m_righe->Count() - 1; i >= 0; --i) {
        Passo(attesa);
        const TipoRiga &salvata = m_righe->At(i);
        const int indice = salvata.indiceUndo;
        if (!lista.IsIndiceValido(indice))
            continue;
        TipoRiga &riga = lista.At(indice);
        if (inversa)
            inversa->AggiungiRiga(riga, indice);
        riga.stile = salvata.stile;
        riga.aCapo = salvata.aCapo;
        if (perRiga)
            m_tabella->NotifyViewHeaderDataChanged(Qt::Vertical, indice, 1);
    }
    if (!perRiga)
        m_tabella->NotifyViewHeaderDataChanged(Qt::Vertical, 0, lista.Count());
    return true;
}

// ---- Saved parts -----------------------------------------------------------

void OperazioneUndo::RipristinaParti(OperazioneUndo *inversa)
{
    RipristinaImpostazioni(inversa);
    RipristinaListaViste(inversa);
    RipristinaIntestazione(inversa);
}

void OperazioneUndo::RipristinaImpostazioni(OperazioneUndo *inversa)
{
    if (!m_impostazioniSalvate || !m_documento)
        return;
    KDTabDati *syskey = m_documento->GetDataUnit(KorCartella::IdTabellaSyskey);
    if (!syskey)
        return;
    m_documento->ScriviDatiBase();
    syskey->NotifyViewBeginResetTable();
    RigaList &righe = syskey->GetRigaList(RigaList::IdListaBase);
    if (inversa)
        inversa->SetImpostazioniSalvate(righe);
    righe.AggiornaDaChiavi(*m_impostazioniSalvate);
    m_documento->LeggiDatiBase();
    syskey->NotifyViewEndResetTable();
    emit m_documento->PreferitiChanged(QString());
}

void OperazioneUndo::RipristinaListaViste(OperazioneUndo *inversa)
{
    if (!m_listaVisteSalvata || !m_tabella)
        return;
    if (inversa)
        inversa->SetListaVisteSalvata(m_tabella->GetListaViste());
    m_tabella->SetListaViste(*m_listaVisteSalvata);
}

void OperazioneUndo::RipristinaIntestazione(OperazioneUndo *inversa)
{
    if (!m_intestazioneSalvata || !m_tabella)
        return;
    if (inversa)
        inversa->SetIntestazioneSalvata(m_tabella->GetIntestazioneONome());
    m_tabella->SetIntestazione(*m_intestazioneSalvata);
}

void OperazioneUndo::ControllaRiga(int riga) const
{
    if (KorAction *applicazione = m_tabella->GetApplicazione())
        applicazione->ControllaModificaRigaTabella(
            m_tabella->GetId(), riga, PosizioneCella::OP_UNDO);
}

void OperazioneUndo::RicalcolaRiga(int riga) const
{
    if (KorAction *applicazione = m_tabella->GetApplicazione())
        applicazione->RicalcolaRigaTabella(m_tabella->GetId(), riga, PosizioneCella::OP_UNDO);
}
