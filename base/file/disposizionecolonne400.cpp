#include "base/file/disposizionecolonne400.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"

#include <QList>

#include <initializer_list>

namespace {

constexpr int kTabConti = 100;
constexpr int kTabMovimenti = 103;
constexpr int kTabCodiciIva = 110;
constexpr int kTabCentri = 111;
constexpr int kTabBudget = 120;

// The column set of one old table, changed in a copy and put back at the end.
class Colonne
{
public:
    Colonne(KDTabDati *tabella, KDTabDati *modello)
        : m_tabella(tabella)
        , m_campiModello(modello ? modello->GetListaViste().GetCampi() : Vista())
    {
        if (m_tabella)
            m_viste = m_tabella->GetListaViste();
    }
    ~Colonne()
    {
        if (m_tabella && m_cambiata) {
            m_tabella->SetListaViste(m_viste);
            m_tabella->SetModificato(true);
        }
    }
    Colonne(const Colonne &) = delete;
    Colonne &operator=(const Colonne &) = delete;

    bool Esiste() const { return m_tabella != nullptr; }

    // The template's definition in place of the old one (the old visibility stays).
    void Sostituisci(int ncd)
    {
        if (!m_tabella || !m_viste.NcdExist(ncd) || !m_campiModello.NcdExist(ncd))
            return;
        m_viste.SetColonna(m_campiModello.GetColonnaByNcd(ncd), true);
        m_cambiata = true;
    }
    // The template's column, hidden, after the other field (at the end when
    // that one is missing); nothing when the table already has the field.
    void Inserisci(int ncd, int dopo)
    {
        if (!m_tabella || m_viste.NcdExist(ncd) || !m_campiModello.NcdExist(ncd))
            return;
        TipoColonna colonna = m_campiModello.GetColonnaByNcd(ncd);
        colonna.SetVisible(false);
        m_viste.InserisciCampo(colonna, dopo);
        m_cambiata = true;
    }
    // The fields end up after dopo in the order given. Where dopo is missing
    // they are chained at the end, so the order still holds.
    void InserisciInOrdine(std::initializer_list<int> ncds, int dopo)
    {
        if (!m_tabella)
            return;
        if (m_viste.NcdExist(dopo)) {
            const QList<int> ordine(ncds);
            for (auto it = ordine.crbegin(); it != ordine.crend(); ++it)
                Inserisci(*it, dopo);
            return;
        }
        int precedente = dopo;
        for (const int ncd : ncds) {
            Inserisci(ncd, precedente);
            precedente = ncd;
        }
    }
    void Mostra(int nrVista, int ncd)
    {
        if (m_tabella && m_viste.SetColonnaVisibileVista(nrVista, ncd, true))
            m_cambiata = true;
    }
    // The field leaves the views and, with liste, those row lists.
    void Rimuovi(int ncd, std::initializer_list<int> liste = {})
    {
        if (!m_tabella)
            return;
        m_viste.RimuoviCampo(ncd);
        for (const int idLista : liste) {
            if (m_tabella->ListaEsiste(idLista))
                m_tabella->GetRigaList(idLista).RimuoviCampo(ncd);
        }
        m_cambiata = true;
    }

private:
    KDTabDati *m_tabella;
    Vista m_campiModello;
    ListaViste m_viste;
    bool m_cambiata = false;
};

bool HaCampo(KorCartella &documento, int idTabella, int ncd)
{
    const KDTabDati *tabella = documento.GetDataUnit(idTabella);
    return tabella && tabella->GetListaViste().NcdExist(ncd);
}

} // namespace

void DisposizioneColonne400::Disponi(KorCartella &documento, KorCartella &modello)
{
    // Every marker is looked at before any group runs: a group adds the marker
    // of a later one (1025).
    const bool manca1052 = !HaCampo(documento, kTabMovimenti, 1052);
    const bool manca1015 = !HaCampo(documento, kTabMovimenti, 1015);
    const bool manca1019 = !HaCampo(documento, kTabMovimenti, 1019);
    const bool manca1025 = !HaCampo(documento, kTabMovimenti, 1025);
    const bool conConti = documento.GetDataUnit(kTabConti) != nullptr;
    const bool manca1034 = conConti && !HaCampo(documento, kTabConti, 1034);
    const bool conCentriEBudget = documento.GetDataUnit(kTabCentri) != nullptr
                                  && documento.GetDataUnit(kTabBudget) != nullptr;
    const bool conCodiciIva = documento.GetDataUnit(kTabCodiciIva) != nullptr;

    for (const int id : {kTabMovimenti, kTabBudget, kTabCentri}) {
        Colonne t(documento.GetDataUnit(id), modello.GetDataUnit(id));
        if (!t.Esiste())
            continue;
        if (manca1052) {
            t.Sostituisci(1050);
            t.Sostituisci(1051);
            t.Inserisci(1052, 1050);
            t.Inserisci(1053, 1051);
            if (id == kTabMovimenti) {
                for (const int ncd : {1050, 1052, 1051})
                    t.Mostra(13, ncd);
            }
        }
        if (manca1015)
            t.InserisciInOrdine({1015, 1016, 1017, 1018}, 1025);
        if (manca1019)
            t.InserisciInOrdine({1019, 1024}, 1011);
        if (conCentriEBudget)
            t.Inserisci(1142, 1113);
        if (manca1025) {
            if (id == kTabMovimenti) {
                t.Sostituisci(1051);
                t.Sostituisci(1053);
                t.Rimuovi(1047, {RigaList::IdListaBase, RigaList::IdListaTemplates});
            } else {
                t.Rimuovi(1047);
            }
            t.Sostituisci(1022);
            t.Inserisci(1027, 1019);
            t.Inserisci(1026, 1012);
            t.Inserisci(1025, 1022);
        }
    }

    if (conConti) {
        Colonne t(documento.GetDataUnit(kTabConti), modello.GetDataUnit(kTabConti));
        if (manca1034) {
            t.Sostituisci(1033);
            t.Inserisci(1034, 1032);
            t.Mostra(15, 1033);
            t.Mostra(15, 1034);
        }
        for (const int ncd : {1013, 1041, 1040})
            t.Sostituisci(ncd);
        if (conCodiciIva) {
            t.Inserisci(1042, 1012);
            t.Mostra(18, 1042);
        }
    }

    if (conCodiciIva) {
        if (const KDTabDati *codici = modello.GetDataUnit(kTabCodiciIva)) {
            KDTabDati *tabella = documento.GetDataUnit(kTabCodiciIva);
            tabella->SetListaViste(codici->GetListaViste());
            tabella->SetModificato(true);
        }
    }
}

const QHash<int, int> &DisposizioneColonne400::TipiTabelle()
{
    static const QHash<int, int> tipi = {
        {100, 1}, {101, 2}, {103, 3}, {110, 6}, {120, 30}, {111, 31}, {150, 5}, {105, 7}};
    return tipi;
}

void DisposizioneColonne400::ImpostaTipiTabelle(KorCartella &documento)
{
    const QHash<int, int> &tipi = TipiTabelle();
    for (auto it = tipi.cbegin(); it != tipi.cend(); ++it) {
        if (KDTabDati *tabella = documento.GetDataUnit(it.key()))
            tabella->SetOrdine(it.value());
    }
}
