#include "base/table/righecopiate.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"

void RigheCopiate::Azzera()
{
    m_idTabella = 0;
    m_nomeTabella.clear();
    m_campi = Vista();
    m_righe.Clear();
}

void RigheCopiate::CopiaDaTabella(KDTabDati *tabella, int prima, int ultima)
{
    if (tabella == nullptr) {
        Azzera();
        return;
    }
    m_idTabella = tabella->GetId();
    m_nomeTabella = tabella->GetNome();
    m_campi = tabella->GetListaViste().GetCampi();
    TipoRiga riga;
    for (int indice = prima; indice <= ultima; ++indice) {
        if (tabella->GetRiga(indice, riga))
            m_righe.AppendRiga(riga, true);
    }
}

bool RigheCopiate::CreaRigaIncolla(int indice, TipoRiga &riga, KDTabDati *destinazione) const
{
    riga = TipoRiga();
    if (destinazione == nullptr || !m_righe.IsIndiceValido(indice))
        return false;
    const TipoRiga &origine = m_righe.At(indice);
    riga.stile = origine.stile;

    // The row does not exist in the destination yet.
    PosizioneCella posizione(
        destinazione->GetId(), RigaList::IdListaBase, -1, 0, PosizioneCella::OP_RIGHE_INSERITE);
    const Vista colonne = destinazione->GetListaViste().GetCampi();
    for (const TipoColonna &colonna : colonne.GetColonne()) {
        if (colonna.IsDiSistemaProtetto() || colonna.GetNomeCampoXML().isEmpty())
            continue;
        int ncdOrigine = 0;
        if (!m_campi.TrovaNcdDaNomeCampoXML(colonna.GetNomeCampoXML(), ncdOrigine, true))
            continue;
        QString valore = origine.CampoDatiGetString(ncdOrigine);
        if (valore.isEmpty())
            continue;
        posizione.campo = colonna.GetNrCampoDati();
        if (destinazione->ControllaValoreCampo(posizione, valore))
            riga.CampoDatiSetString(posizione.campo, valore);
    }
    return true;
}
