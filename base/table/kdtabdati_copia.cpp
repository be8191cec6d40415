/*
 * Copies whole tables, merges one table into another and writes export identifiers into the rows.
 * An import works on a private copy of the source: UnisciCampi first settles the field numbers and
 * moves the copy's row values to them, and only then are rows appended, because rows carry their
 * values by field number. The main list goes through ImportaRighe, with the application's hook and
 * the row marks, while further lists go through AccodaRighe or are taken over whole. Both treat a
 * destination holding one empty row as an empty table.
 */
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/table/marksdefinition.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "base/services/waittoolguard.h"
#include "system/cstringtesto.h"
#include "system/impostazioniinternazionali.h"

#include <QHash>
#include <QSet>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kNcdIdRiga = 1;
// First number handed to a merged field; smaller numbers are handled as system fields here. Both
// bounds are inclusive, so numeroLibero has 4096 candidates.
constexpr int kPrimoCampoUtente = 4096;
constexpr int kUltimoCampoUtente = 8191;

// The guard may hold no wait tool, so progress is counted only when there is one.
void Passo(WaitToolGuard &attesa)
{
    if (WaitTool *tool = attesa.GetWaitTool())
        tool->Step();
}

// Guards the static_cast that the callers make next, so both the unit type and the real class must
// match.
bool EUnaTabella(const KorDataUnit &unit)
{
    return unit.GetTipoDataUnit() == 1 && qobject_cast<const KDTabDati *>(&unit);
}

// Removes the empty rows at the end that lie beyond primaRiga.
void TogliRigheVuoteFinali(RigaList &lista, int primaRiga)
{
    while (lista.Count() > primaRiga && lista.At(lista.Count() - 1).IsVuota())
        lista.RemoveAt(lista.Count() - 1);
}

} // namespace

bool KDTabDati::CopiaDati(const KorDataUnit &altro)
{
    // The base properties are copied even when the other unit is no table; the return value is
    // true in that case too.
    KorDataUnit::CopiaDati(altro);
    if (!EUnaTabella(altro))
        return true;
    const auto &altra = static_cast<const KDTabDati &>(altro);
    if (&altra == this)
        return true;
    // Views and rows are replaced one after the other; the bracket keeps change signals back until
    // they agree again.
    NotifyViewBeginResetTable();
    m_listaViste = altra.m_listaViste;
    m_righe = altra.m_righe;
    m_altreListe = altra.m_altreListe;
    SetSolaLettura(altra.IsSolaLettura());
    m_ncdChiave1 = altra.m_ncdChiave1;
    m_ncdChiave2 = altra.m_ncdChiave2;
    // The cached indexes describe the replaced rows, so they are emptied and marked dirty for a
    // rebuild by AggiornaIndiciChiave.
    m_indiceChiave1.Svuota();
    m_indiceChiave2.Svuota();
    m_chiave1DaAggiornare = true;
    m_chiave2DaAggiornare = true;
    NotifyViewEndResetTable();
    return true;
}

// Feeds in row lists only: views and key fields have no part in the result. The map's order makes
// it independent of the order in which the lists were created.
void KDTabDati::CalcolaHash(CalcolatoreHash &hash) const
{
    m_righe.CalcolaHash(hash);
    for (const auto &voce : m_altreListe)
        voce.second.CalcolaHash(hash);
}

bool KDTabDati::ImportaDati(const KorDataUnit &altro)
{
    return ImportaDati(altro, false);
}

bool KDTabDati::ImportaDati(const KorDataUnit &altro, bool conCampiSistema)
{
    if (!EUnaTabella(altro))
        return false;
    // The other document's table stays as it is: fields are renumbered in a copy.
    KDTabDati copia(static_cast<const KDTabDati &>(altro));
    // The brackets that inner calls may open nest inside this one, so listeners get one summary
    // signal.
    NotifyViewBeginResetTable();
    UnisciCampi(copia, conCampiSistema, false);
    ImportaRighe(copia);
    // Lists present on both sides are appended before the missing ones are added. In the reverse
    // order a list just taken over would be found here and receive the same rows twice.
    for (auto &voce : m_altreListe) {
        const auto it = copia.m_altreListe.find(voce.first);
        if (it != copia.m_altreListe.end())
            AccodaRighe(voce.second, it->second);
    }
    for (const auto &voce : copia.m_altreListe) {
        if (m_altreListe.count(voce.first) == 0)
            m_altreListe[voce.first] = voce.second;
    }
    NotifyViewEndResetTable();
    // Also marks both key indexes dirty, which the appended rows require.
    SetModificato(true);
    return true;
}

bool KDTabDati::ImportaStruttura(const KorDataUnit &altro, bool conCampiSistema)
{
    if (!EUnaTabella(altro))
        return false;
    // UnisciCampi rewrites the rows of its argument, so even a merge of fields alone needs a copy;
    // its rows are then discarded.
    KDTabDati copia(static_cast<const KDTabDati &>(altro));
    UnisciCampi(copia, conCampiSistema, false);
    SetModificato(true);
    return true;
}

// Works on a copy of the field list and stores it at the end. A field with the same number and
// type on both sides is left alone; the others keep their number, take that of a namesake, or get
// a free one. The caller must pass an altra whose rows may be changed.
void KDTabDati::UnisciCampi(KDTabDati &altra, bool conCampiSistema, bool soloCampiUtente)
{
    Vista campi = m_listaViste.GetCampi();
    const Vista &campiAltra = altra.m_listaViste.GetCampi();
    // A new number must be free here and in altra, or moved values would land
    // on a field of altra still to be merged.
    const auto numeroLibero = [&campi, &campiAltra]() {
        for (int ncd = kPrimoCampoUtente; ncd <= kUltimoCampoUtente; ++ncd) {
            if (!campi.NcdExist(ncd) && !campiAltra.NcdExist(ncd))
                return ncd;
        }
        return 0;
    };
    // Old number -> new number (0: dropped), applied to altra's rows at the end
    // all at once, so that no move reads a value another move wrote.
    std::map<int, int> spostamenti;
    // (number in altra, number here) of the fields matched by name; settled
    // after the loop, when it is known which numbers altra keeps.
    std::vector<std::pair<int, int>> perNome;

    for (const TipoColonna &colonna : campiAltra.GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        bool nuovoNumero = false;
        const int pos = campi.GetPosByNcd(ncd);
        if (pos >= 0) {
            if (campi.GetColonne().at(pos).GetTipoCampo() == colonna.GetTipoCampo())
                continue;
            // The number is taken by a field of another type; without system fields this table's
            // definition stands and altra's is not merged.
            if (ncd < kPrimoCampoUtente && !conCampiSistema)
                continue;
            nuovoNumero = true;
        } else if (ncd >= kPrimoCampoUtente) {
            int trovato = 0;
            if (!colonna.GetNomeCampo().isEmpty()
                && campi.TrovaNcdDaNomeCampo(colonna.GetNomeCampo(), trovato, false)
                && trovato != 0) {
                if (campi.GetColonnaByNcd(trovato).GetTipoCampo() == colonna.GetTipoCampo()) {
                    // Same name and type under another number: no column is added, the values are
                    // to join the existing one.
                    perNome.emplace_back(ncd, trovato);
                    continue;
                }
                nuovoNumero = true;
            } else {
                // Unknown here by number and by name, the field keeps its number and its values
                // need no move. Later fields of altra can now match it by name.
                campi.InserisciColonna(colonna);
                continue;
            }
        } else {
            if (!conCampiSistema)
                continue;
            nuovoNumero = true;
        }
        // With soloCampiUtente a field below 4096 is neither added nor moved.
        if (!nuovoNumero || (soloCampiUtente && ncd < kPrimoCampoUtente))
            continue;
        const int libero = numeroLibero();
        if (libero != 0) {
            TipoColonna copia(colonna);
            copia.SetNrCampoDati(libero);
            // Its new number lies in the user range, so the copy no longer counts as a system
            // field.
            copia.SetDiSistema(false);
            campi.InserisciColonna(copia);
        }
        spostamenti[ncd] = libero;
    }

    // A field matched by name must not pour its values onto a number whose own
    // values altra keeps there, nor share it with another such field: that
    // would overwrite one value with the other in every row. It takes a new
    // number instead.
    std::set<int> presi;
    for (const auto &voce : spostamenti)
        presi.insert(voce.second);
    for (const auto &[ncd, trovato] : perNome) {
        // Suppose altra has two fields of one name and type, 4100 and 4101, both unknown here.
        // 4100 was inserted as it is, 4101 then matched it; since 4100 keeps its own values, 4101
        // must take a free number.
        const bool restaInAltra = campiAltra.NcdExist(trovato) && spostamenti.count(trovato) == 0;
        if (!restaInAltra && presi.count(trovato) == 0) {
            spostamenti[ncd] = trovato;
            presi.insert(trovato);
            continue;
        }
        const int libero = numeroLibero();
        if (libero != 0) {
            TipoColonna copia(campiAltra.GetColonnaByNcd(ncd));
            copia.SetNrCampoDati(libero);
            copia.SetDiSistema(false);
            campi.InserisciColonna(copia);
        }
        spostamenti[ncd] = libero;
    }

    if (!spostamenti.empty()) {
        const auto sposta = [&spostamenti](RigaList &lista) {
            for (int i = 0; i < lista.Count(); ++i) {
                ContCampo &valori = lista.At(i).campiDati;
                // With 4096 -> 4110 and 4100 -> 4096, a row holding A in 4096 and B in 4100 ends
                // with A in 4110 and B in 4096. Reading from this snapshot after clearing every
                // old number makes the order of moves irrelevant; a target of 0 just loses its
                // value.
                const ContCampo originali = valori;
                for (const auto &voce : spostamenti)
                    valori.Rimuovi(voce.first);
                for (const auto &voce : spostamenti) {
                    if (voce.second != 0 && originali.HasValore(voce.first))
                        valori.SetValore(voce.second, originali.GetValore(voce.first));
                }
            }
        };
        sposta(altra.m_righe);
        for (auto &voce : altra.m_altreListe)
            sposta(voce.second);
    }
    RimuoviCampiCancellati(campi);
}

// Compares by number alone: a field whose number exists here is skipped even if its name or type
// differs. No row values are copied.
void KDTabDati::AggiungiCampiUtente(const KDTabDati &altra)
{
    Vista campi = m_listaViste.GetCampi();
    for (const TipoColonna &colonna : altra.m_listaViste.GetCampi().GetColonne()) {
        if (colonna.GetNrCampoDati() < kPrimoCampoUtente
            || campi.NcdExist(colonna.GetNrCampoDati()))
            continue;
        TipoColonna nascosta(colonna);
        nascosta.SetVisible(false);
        campi.InserisciColonna(nascosta);
    }
    RimuoviCampiCancellati(campi);
}

bool KDTabDati::ImportaRighe(const KDTabDati &altra)
{
    const RigaList &sorgente = altra.m_righe;
    if (sorgente.IsEmpty())
        return true;
    // A single empty row stands for an empty table; left in place, it would precede the imported
    // rows.
    const bool eraVuota = m_righe.Count() == 1 && m_righe.At(0).IsVuota();
    if (eraVuota)
        m_righe.RemoveAt(0);
    const int righePrima = m_righe.Count();

    IDocumentoTabella *documento = GetDocumentoTabella();
    const IDocumentoTabella *documentoAltra = altra.GetDocumentoTabella();
    // Mark ids belong to a document's catalogue, so they are translated only between two different
    // documents.
    const bool conMarks = documento && documentoAltra && documentoAltra != documento;
    // A working copy: the catalogue is written back once, when a mark was added.
    MarksDefinition marks;
    if (conMarks)
        marks = documento->GetMarksDefinition();
    // A mark is only ever added, not always under a higher id.
    const int marksPrima = marks.getMarks().size();

    KorAction *applicazione = GetApplicazione();
    {
        WaitToolGuard attesa(sorgente.Count());
        for (int i = 0; i < sorgente.Count(); ++i) {
            Passo(attesa);
            TipoRiga riga(sorgente.At(i));
            const bool consentita = !applicazione || applicazione->ConsentiImportaRiga(this, riga);
            if (!consentita)
                continue;
            // The id in the source catalogue is replaced by the one addMark returns for the same
            // mark here.
            if (conMarks && riga.GetMarkId() != 0)
                riga.SetMarkId(
                    marks.addMark(documentoAltra->GetMarksDefinition().getMark(riga.GetMarkId())));
            m_righe.AppendRiga(riga, true);
        }
    }
    if (conMarks && marks.getMarks().size() != marksPrima)
        documento->SetMarksDefinition(marks);
    // Only appended rows can go: with 5 rows before and 4 imported, the last two empty, 7 remain.
    // Empty rows among the first 5 stay.
    if (!eraVuota && m_righe.Count() > righePrima)
        TogliRigheVuoteFinali(m_righe, righePrima);
    // Every row refused: the table keeps its empty row.
    if (eraVuota && m_righe.IsEmpty())
        m_righe.AppendRiga(TipoRiga(), true);
    return true;
}

// Plain append for further lists, without the import hook. The source has rows at this point, so
// the removed empty row never needs to be put back.
bool KDTabDati::AccodaRighe(RigaList &destinazione, const RigaList &sorgente)
{
    if (sorgente.IsEmpty())
        return true;
    const bool eraVuota = destinazione.Count() == 1 && destinazione.At(0).IsVuota();
    if (eraVuota)
        destinazione.RemoveAt(0);
    const int righePrima = destinazione.Count();
    destinazione.AppendRighe(sorgente, true);
    if (!eraVuota)
        TogliRigheVuoteFinali(destinazione, righePrima);
    return true;
}

// Identifiers are written straight into the main rows, not through CampoDatiSet. With neither a
// prefix nor an XML name the existing ones are removed instead.
void KDTabDati::CreaIdRighe(QString prefisso)
{
    if (prefisso.isEmpty())
        prefisso = GetNomeXml();
    if (prefisso.isEmpty()) {
        RimuoviIdRighe();
        return;
    }
    QChar carattere = ImpostazioniInternazionali::GetCarattereRiempimento();
    const QString separatore = carattere.isNull() ? QStringLiteral("_") : QString(carattere);

    KorAction *applicazione = GetApplicazione();
    QSet<QString> usati;
    usati.reserve(m_righe.Count());
    // Per id text, the next number to try: the numbers below it are taken, so
    // many rows of one key take one pass, not one search from 2 each.
    QHash<QString, int> prossimo;
    WaitToolGuard attesa(m_righe.Count());
    for (int i = 0; i < m_righe.Count(); ++i) {
        Passo(attesa);
        TipoRiga &riga = m_righe.At(i);
        QString candidato;
        // The application may supply the identifier; its text still passes the name check and the
        // uniqueness check below.
        const bool fornito =
            applicazione && applicazione->GestisciTabellaSistema(this, riga, prefisso, candidato);
        if (!fornito) {
            const QString chiave =
                m_ncdChiave1 > 0 ? riga.CampoDatiGetString(m_ncdChiave1) : QString();
            if (!chiave.isEmpty())
                candidato = prefisso + separatore + chiave;
        }
        candidato = CStringTesto::GetValidIdName(candidato);
        if (!candidato.isEmpty() && usati.contains(candidato)) {
            const QString base = candidato;
            int n = prossimo.value(base, 2);
            candidato = base + separatore + QString::number(n);
            // Three rows with base T_A and separator _ give T_A, T_A_2 and T_A_4. If an earlier
            // row already holds T_A_2, the second T_A goes on to T_A_4.
            while (usati.contains(candidato)) {
                n += 2;
                candidato = base + separatore + QString::number(n);
            }
            prossimo.insert(base, n + 2);
        }
        // Empty identifiers are not recorded, so several rows may share an empty one.
        if (!candidato.isEmpty())
            usati.insert(candidato);
        riga.CampoDatiSetString(kNcdIdRiga, candidato);
    }
}

// Takes the value out of the main rows instead of storing an empty text; further lists are not
// touched.
void KDTabDati::RimuoviIdRighe()
{
    for (int i = 0; i < m_righe.Count(); ++i)
        m_righe.At(i).CampoDatiRemove(kNcdIdRiga);
}
