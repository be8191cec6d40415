/*
 * Keeps group chains in two maps, group id to defining row and row to parent id, each paired with
 * a reverse index for questions about children. Rows enter through Costruisci or one at a time
 * through AggiungiRiga, which checks the new row's chain at once. Walks up go through
 * GetRigaPadre, which answers -1 for a row where a circle was cut: VerificaCatena makes those
 * cuts, and later walks end at them.
 */
#include "korapp/contbase/strutturagruppi.h"

#include "base/services/waittoolguard.h"
#include "base/table/rigalist.h"
#include "system/appmsg.h"
#include "system/textdef.h"

#include <iterator>

namespace {

// mappa[chiave] = valore, with indice (the keys of each value) kept along.
template<typename K, typename V>
void Assegna(std::map<K, V> &mappa,
             std::map<V, std::set<K>> &indice,
             const K &chiave,
             const V &valore)
{
    // A key that already had a value is first taken out of that value's set, or the index would
    // list it under both. A set emptied this way stays in the index, so readers must test for
    // empty as well as for missing.
    const auto [it, nuovo] = mappa.emplace(chiave, valore);
    if (!nuovo) {
        indice[it->second].erase(chiave);
        it->second = valore;
    }
    indice[valore].insert(chiave);
}

} // namespace

StrutturaGruppi::~StrutturaGruppi() = default;

bool StrutturaGruppi::Costruisci(const RigaList &righe, int ncdChiave, int ncdPadre)
{
    m_ncdChiave = ncdChiave;
    m_ncdPadre = ncdPadre;
    // GetRigaPadre gives -1 for the rows listed here, so cuts left from an earlier build would
    // break the new chains.
    m_righeEscluse.clear();
    m_errori.clear();
    m_righeGruppi.clear();
    m_padri.clear();
    m_gruppiDiRiga.clear();
    m_figlie.clear();
    {
        WaitToolGuard attesa(righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            AggiungiRiga(
                i, riga.CampoDatiGetString(ncdChiave), riga.CampoDatiGetString(ncdPadre), nullptr);
            if (WaitTool *tool = attesa.GetWaitTool())
                tool->Step();
        }
    }
    VerificaCatene();
    return m_errori.isEmpty();
}

bool StrutturaGruppi::HasErrori() const
{
    return !m_errori.isEmpty();
}

QList<MsgItem> StrutturaGruppi::GetErrori() const
{
    return m_errori;
}

bool StrutturaGruppi::AggiungiRiga(int riga,
                                   const QString &gruppo,
                                   const QString &padre,
                                   void *elemento)
{
    if (riga == -1)
        return false;
    if (!gruppo.isEmpty())
        Assegna(m_righeGruppi, m_gruppiDiRiga, gruppo, riga);
    if (!padre.isEmpty())
        Assegna(m_padri, m_figlie, riga, padre);
    m_elementi[riga] = elemento;
    // Runs after both maps are updated, so a circle shows when the row closing it arrives. Row 0
    // defines A under B: B has no row yet and the walk ends. Row 1 defines B under A: the walk
    // goes 1, 0, 1 and row 1 is cut.
    VerificaCatena(riga);
    return true;
}

int StrutturaGruppi::GetRigaGruppo(const QString &gruppo) const
{
    if (gruppo.isEmpty())
        return -1;
    const auto it = m_righeGruppi.find(gruppo);
    return it == m_righeGruppi.end() ? -1 : it->second;
}

int StrutturaGruppi::GetRigaPadre(int riga) const
{
    if (m_righeEscluse.contains(riga))
        return -1;
    const auto it = m_padri.find(riga);
    return it == m_padri.end() ? -1 : GetRigaGruppo(it->second);
}

void *StrutturaGruppi::GetElemento(int riga) const
{
    const auto it = m_elementi.find(riga);
    return it == m_elementi.end() ? nullptr : it->second;
}

// Only the last row defining a group holds it: when rows 2 and 6 both define A, Assegna moves A to
// row 6, and row 2, if it defines nothing else, has no group and no children.
QString StrutturaGruppi::GetGruppoDiRiga(int riga) const
{
    const auto it = m_gruppiDiRiga.find(riga);
    return it == m_gruppiDiRiga.end() || it->second.empty() ? QString() : *it->second.begin();
}

bool StrutturaGruppi::IsRigaGruppo(int riga) const
{
    return !GetGruppoDiRiga(riga).isEmpty();
}

const std::set<int> *StrutturaGruppi::Figlie(int riga) const
{
    const QString gruppo = GetGruppoDiRiga(riga);
    if (gruppo.isEmpty())
        return nullptr;
    // Cuts do not apply here: a cut row is still among its parent's children, though GetRigaPadre
    // gives it no parent.
    const auto it = m_figlie.find(gruppo);
    return it == m_figlie.end() ? nullptr : &it->second;
}

QList<int> StrutturaGruppi::GetRigheFiglie(int riga) const
{
    QList<int> figlie;
    if (const std::set<int> *righe = Figlie(riga))
        for (int figlia : *righe)
            figlie.append(figlia);
    return figlie;
}

bool StrutturaGruppi::HasFigli(int riga) const
{
    const std::set<int> *righe = Figlie(riga);
    return righe && !righe->empty();
}

bool StrutturaGruppi::HasFigliSotto(int riga) const
{
    const std::set<int> *righe = Figlie(riga);
    if (!righe)
        return false;
    // The rows are ascending: those after the row start at upper_bound.
    const auto dopo = int(std::distance(righe->upper_bound(riga), righe->end()));
    // The row itself, if it is its own child, counts as before. For row 5, children 2, 7 and 9
    // give 2 - 1 and true, while 2 and 7 give 1 - 1 and false.
    const auto primaOUguali = int(righe->size()) - dopo;
    return dopo - primaOUguali > 0;
}

void StrutturaGruppi::VerificaCatene()
{
    // Circles already cut by AggiungiRiga are not reported twice, because the walk now stops at
    // the cut row.
    for (const auto &voce : m_righeGruppi)
        VerificaCatena(voce.second);
}

void StrutturaGruppi::VerificaCatena(int riga)
{
    if (riga == -1)
        return;
    QList<int> visitate{riga};
    int corrente = riga;
    while (true) {
        const int padre = GetRigaPadre(corrente);
        // The list never holds -1, so a missing parent cannot match. The cut falls on the row met
        // twice, which need not be the start: going 5, 0, 1 and back to 0 cuts row 0. A row that
        // is its own parent is caught at the first step.
        if (visitate.contains(padre)) {
            m_righeEscluse.append(padre);
            const AppMsg testo(AppMsg::ERR_RICORSIONEINF);
            m_errori.append(CreaMsg(testo.GetTextProgramma(),
                                    testo.GetHelpIdErrore(),
                                    QString(),
                                    padre,
                                    m_ncdPadre,
                                    3));
            return;
        }
        if (padre == -1)
            return;
        visitate.append(padre);
        corrente = padre;
    }
}

MsgItem StrutturaGruppi::CreaMsg(const QString &testo,
                                 const QString &helpId,
                                 const QString &testoExtra,
                                 int riga,
                                 int colonna,
                                 int tipo)
{
    MsgItem msg;
    msg.riga = riga;
    msg.colonna = colonna;
    msg.testoExtra = testoExtra;
    msg.testo = testo;
    msg.helpId = helpId;
    msg.tipo = tipo;
    return msg;
}

MsgItem StrutturaGruppi::CreaMsg(
    const TextDef &testo, const QString &testoExtra, int riga, int colonna, int tipo)
{
    return CreaMsg(
        testo.GetTextProgramma(), testo.GetHelpIdErrore(), testoExtra, riga, colonna, tipo);
}
