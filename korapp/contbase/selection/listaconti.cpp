/*
 * Builds flat lists of selectable entries from table rows: accounts, segments, cost centres,
 * groups and classes for ListaConti, plain codes for ListaCodiciTabella. Each entry is a ContCampo
 * whose numbered fields hold key, description, display text, two sort texts and the selection
 * mark. The table-reading methods of ListaConti append to the same list, so several tables can be
 * read one after the other; a key set, rebuilt from the list at the start of each, keeps an
 * account, group or class already listed from being added again. Selecting and sorting then work
 * on the finished entries alone, without going back to the tables.
 */
#include "korapp/contbase/selection/listaconti.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "system/contcampo.h"
#include "system/struccampichiavisort.h"

#include <QSet>

#include <map>
#include <vector>

namespace {

// Columns of the accounts, categories and totals tables.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kClasse = 1013;
constexpr int kDivisa = 1050;

constexpr int kIdConti = 100;
constexpr int kIdCategorie = 101;

// Entry fields.
constexpr int kCampoChiave = 1;
constexpr int kCampoDescrizione = 2;
constexpr int kCampoTesto = 3;
// Sort text for OrdinaPerConto; kCampoPosizione holds the one for OrdinaPerPosizione.
constexpr int kCampoSort = 4;
constexpr int kCampoPosizione = 5;
// Present only while the entry is selected: Segna removes the field to deselect, and
// DeselezionaTutti tests for its presence.
constexpr int kCampoSelezione = 6;
constexpr int kCampoTabella = 7;
constexpr int kCampoTipo = 8;
// The prefixed key of a group or class listed without its prefix.
constexpr int kCampoChiavePrefissata = 9;

// Entry type of groups and classes. IsNelTipo recognises them by this value alone, so it must
// differ from the CODICE_ types stored on the other entries.
constexpr int kTipoGruppo = 9;

// Leads the position text, so that entries of the accounts table come before those of the
// categories table. Other tables get no prefix.
QString PrefissoTabella(int idTabella)
{
    if (idTabella == kIdConti)
        return QStringLiteral("1.");
    if (idTabella == kIdCategorie)
        return QStringLiteral("2.");
    return QString();
}

// With tab, the separator is a space followed by a tab, not the tab alone. The separator stays
// even when the description is empty.
QString TestoVisualizzato(const QString &chiave, const QString &descrizione, bool tab)
{
    QString testo = chiave;
    testo += QLatin1Char(' ');
    if (tab)
        testo += QLatin1Char('\t');
    testo += descrizione;
    return testo;
}

ContCampo Voce(const QString &chiave,
               const QString &descrizione,
               const QString &testo,
               const QString &sort,
               const QString &posizione,
               int idTabella,
               int tipo)
{
    ContCampo voce;
    voce.SetValore(kCampoChiave, chiave);
    voce.SetValore(kCampoDescrizione, descrizione);
    voce.SetValore(kCampoTesto, testo);
    voce.SetValore(kCampoSort, sort);
    voce.SetValore(kCampoPosizione, posizione);
    voce.SetInt(kCampoTabella, idTabella);
    voce.SetInt(kCampoTipo, tipo);
    return voce;
}

// A group or class entry of row i: keyed chiave with its prefix, else its
// value, which then keeps chiave for the next AggiornaChiavi.
ContCampo VoceGruppo(const QString &chiave,
                     const QString &valore,
                     const QString &descrizione,
                     const QString &testo,
                     const QString &zona,
                     const QString &prefissoTabella,
                     int i,
                     int idTabella,
                     bool conPrefisso)
{
    // Group "10" in row 4 of the accounts table, with zone "zzzz1.": with the prefix the key is
    // "Gr=10", the sort text "zzzz1.10" and the position "1.zzzz1.4", behind the accounts. Without
    // it they are "10", "10" and "1.4", so the group sorts in among the accounts.
    ContCampo voce = Voce(conPrefisso ? chiave : valore,
                          descrizione,
                          testo,
                          conPrefisso ? zona + valore : valore,
                          prefissoTabella + (conPrefisso ? zona : QString()) + QString::number(i),
                          idTabella,
                          kTipoGruppo);
    // Without this field AggiornaChiavi would find only "10" in the list, and a later call would
    // list the group "Gr=10" a second time.
    if (!conPrefisso)
        voce.SetValore(kCampoChiavePrefissata, chiave);
    return voce;
}

bool IsTipoSegmento(int tipo)
{
    return tipo == CODICE_SEGMENTO || tipo == CODICE_SEGMENTO_VUOTO
           || tipo == CODICE_SEGMENTO_NON_ASSEGNATO;
}

bool IsTipoCentroCosto(int tipo)
{
    return tipo == CODICE_CENTRO_COSTO1 || tipo == CODICE_CENTRO_COSTO2
           || tipo == CODICE_CENTRO_COSTO3;
}

// The leading digit ranks accounts first, cost centres second and everything else third, the last
// ordered by level before id. Account 1000 gives "1.1000"; the id "::A" at level 2 gives
// "3.2.::A".
QString TestoSort(int tipo, int livello, const QString &id)
{
    if (tipo == CODICE_CONTO)
        return QStringLiteral("1.") + id;
    if (IsTipoCentroCosto(tipo))
        return QStringLiteral("2.") + id;
    return QStringLiteral("3.") + QString::number(livello) + QLatin1Char('.') + id;
}

// Meaning of tipo: 0 any entry, 1 accounts of the accounts table, 2 accounts of the categories
// table, 3 cost centres, 4 segments of all three kinds, 5 groups and classes.
bool IsNelTipo(const ContCampo &voce, int tipo)
{
    const int tipoVoce = voce.GetInt(kCampoTipo);
    switch (tipo) {
    case 0:
        return true;
    case 1:
        return voce.GetInt(kCampoTabella) == kIdConti && tipoVoce == CODICE_CONTO;
    case 2:
        return voce.GetInt(kCampoTabella) == kIdCategorie && tipoVoce == CODICE_CONTO;
    case 3:
        return IsTipoCentroCosto(tipoVoce);
    case 4:
        return IsTipoSegmento(tipoVoce);
    case 5:
        return tipoVoce == kTipoGruppo;
    default:
        return false;
    }
}

// Works on a copy of the entry, which has to be written back with Set for the change to reach the
// list.
void Segna(ListaContCampo &lista, int indice, bool seleziona)
{
    ContCampo voce;
    lista.Get(indice, voce);
    if (seleziona)
        voce.SetValore(kCampoSelezione, QStringLiteral("1"));
    else
        voce.Rimuovi(kCampoSelezione);
    lista.Set(indice, voce);
}

// Sorts the list itself by one field, so indexes taken before the call no longer point to the same
// entries.
void Ordina(ListaContCampo &lista, int campo)
{
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = campo;
    chiavi.ascendente[0] = true;
    // Position texts end in unpadded row numbers; in plain text order "1.10" would come before
    // "1.9".
    chiavi.stringNumeric[0] = true;
    chiavi.tipoValoreCampo[0] = 0;
    lista.Sort(chiavi);
}

} // namespace

void FiltroListaConti::IncludiConti()
{
    tipiConto.insert(CODICE_CONTO);
}

void FiltroListaConti::IncludiCentriCosto()
{
    tipiConto.insert(CODICE_CENTRO_COSTO1);
    tipiConto.insert(CODICE_CENTRO_COSTO2);
    tipiConto.insert(CODICE_CENTRO_COSTO3);
}

// An empty class set means no restriction, so the first insertion turns the class filter on. The
// calls add up: together with IncludiClassiEconomiche, classes 1 to 4 pass.
void FiltroListaConti::IncludiClassiBilancio()
{
    classi.insert(1);
    classi.insert(2);
}

void FiltroListaConti::IncludiClassiEconomiche()
{
    classi.insert(3);
    classi.insert(4);
}

// Rebuilding from the list, rather than trusting the set, takes in entries added by AggiungiConto
// and forgets those dropped by Svuota.
void ListaConti::AggiornaChiavi()
{
    chiavi.clear();
    for (int i = 0; i < lista.Count(); ++i) {
        const ContCampo &voce = lista.At(i);
        chiavi.insert(voce.GetValore(kCampoChiave));
        const QString prefissata = voce.GetValore(kCampoChiavePrefissata);
        if (!prefissata.isEmpty())
            chiavi.insert(prefissata);
    }
}

// Returns true when the key was new. It registers the key as a side effect, so call it only for an
// entry about to be listed.
bool ListaConti::AggiungiChiave(const QString &chiave)
{
    return chiavi.insert(chiave).second;
}

// Adds an entry with a key and nothing else, and without a duplicate check. The key enters the set
// at the next AggiornaChiavi.
void ListaConti::AggiungiConto(const QString &id)
{
    ContCampo voce;
    voce.SetValore(kCampoChiave, id);
    lista.Aggiungi(voce);
}

// Goes through the rows once, listing the admitted ones and noting the segment levels met. The
// entries for empty segments and for level titles are added after the loop, because a level's own
// row may come after its other segments.
void ListaConti::CreaListaConti(KDTabDati *tabella, const FiltroListaConti &filtro)
{
    if (!tabella)
        return;
    AggiornaChiavi();
    const int idTabella = tabella->GetId();
    const QString prefisso = PrefissoTabella(idTabella);
    // These two types in the filter are switches: their rows are not listed in place but supply
    // the texts for the per-level entries below.
    const bool conVuoti = filtro.tipiConto.contains(CODICE_SEGMENTO_VUOTO);
    const bool conTitoli = filtro.tipiConto.contains(CODICE_SEGMENTO_NON_ASSEGNATO);
    std::map<int, QString> vuoti;
    std::map<int, QString> titoli;
    QString testoVuoto;
    bool testoVuotoLetto = false;

    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &id = riga.CampoDatiGetRef(kConto);
        const int tipo = GetTipoContoDaCodice(id);
        const QString &descrizione = riga.CampoDatiGetRef(kDescrizione);

        // An empty tipiConto admits no row, whereas empty classi, divise and livelliSegmento each
        // leave their criterion unrestricted.
        bool ammesso = filtro.tipiConto.contains(tipo) && !id.isEmpty();
        // A class that is empty or not a number converts to 0, so such a row fails unless the
        // filter contains 0.
        if (ammesso && !filtro.classi.isEmpty())
            ammesso = filtro.classi.contains(riga.CampoDatiGetRef(kClasse).toInt());
        if (ammesso && !filtro.divise.isEmpty())
            ammesso = filtro.divise.contains(riga.CampoDatiGetRef(kDivisa));

        int livello = 0;
        // Runs for rejected rows too: a segment whose type, class or currency is not admitted
        // still makes its level known. Only the level filter stops that.
        if (IsTipoSegmento(tipo)) {
            livello = GetLivelloSegmento(id);
            if (!filtro.livelliSegmento.isEmpty() && !filtro.livelliSegmento.contains(livello))
                continue;
            if (conVuoti && tipo == CODICE_SEGMENTO_VUOTO) {
                ammesso = false;
                vuoti[livello] = descrizione;
            }
            if (conTitoli && tipo == CODICE_SEGMENTO_NON_ASSEGNATO) {
                ammesso = false;
                titoli[livello] = descrizione;
            }
            if (conVuoti || conTitoli) {
                // Gives the level a default text until its own row turns up. That row overwrites
                // the default above, so the order of the rows does not matter.
                if (vuoti.find(livello) == vuoti.end()) {
                    // The translated text is fetched at most once per call, and only if some level
                    // needs it.
                    if (!testoVuotoLetto) {
                        const KorCartella *cartella = tabella->GetDocumento();
                        testoVuoto = ContaText(ContaText::TXT_NON_ASSEGNATO)
                                         .GetText(cartella ? cartella->GetLangModule() : nullptr);
                        testoVuotoLetto = true;
                    }
                    vuoti[livello] = testoVuoto;
                }
                if (titoli.find(livello) == titoli.end())
                    titoli[livello] = QString();
            }
        }

        // The order of the two tests matters: a rejected row must not register its key, or a later
        // admitted row with the same id would be skipped.
        if (!ammesso || !AggiungiChiave(id))
            continue;
        lista.Aggiungi(Voce(id,
                            descrizione,
                            TestoVisualizzato(id, descrizione, filtro.separatoreTab),
                            TestoSort(tipo, livello, id),
                            prefisso + QString::number(i),
                            idTabella,
                            tipo));
    }

    if (conVuoti && !vuoti.empty()) {
        // Highest level first, in front of everything listed before.
        ListaContCampo nuova;
        for (auto it = vuoti.rbegin(); it != vuoti.rend(); ++it) {
            // One colon per level: level 2 gives the key "::{}" and the sort text "3.::", in the
            // accounts table with position "1.3.::".
            const QString colonne(it->first, QLatin1Char(':'));
            const QString chiave = colonne + QStringLiteral("{}");
            // Once per list, also when several tables have segments.
            if (!AggiungiChiave(chiave))
                continue;
            nuova.Aggiungi(Voce(chiave,
                                it->second,
                                TestoVisualizzato(chiave, it->second, filtro.separatoreTab),
                                QStringLiteral("3.") + colonne,
                                prefisso + QStringLiteral("3.") + colonne,
                                idTabella,
                                CODICE_SEGMENTO_VUOTO));
        }
        // The earlier entries follow in their old order, with their selection marks, as they are
        // copied whole.
        for (int i = 0; i < lista.Count(); ++i)
            nuova.Aggiungi(lista.At(i));
        lista = std::move(nuova);
    }

    if (conTitoli) {
        // Titles go at the end, lowest level first, with only the colons as key: "::" for level 2.
        for (const auto &titolo : titoli) {
            const QString colonne(titolo.first, QLatin1Char(':'));
            lista.Aggiungi(Voce(colonne,
                                titolo.second,
                                TestoVisualizzato(colonne, titolo.second, filtro.separatoreTab),
                                QString(),
                                prefisso,
                                idTabella,
                                CODICE_SEGMENTO_NON_ASSEGNATO));
        }
    }
}

// Lists each distinct group once, with the description and position of the first row that has it.
// The differing prefixes let the same group value be listed from both accounts and categories.
void ListaConti::CreaListaGruppi(KDTabDati *tabella, const FiltroListaConti &flags, bool categorie)
{
    if (!tabella)
        return;
    AggiornaChiavi();
    const int idTabella = tabella->GetId();
    const QString prefissoTabella = PrefissoTabella(idTabella);
    const QString prefisso = categorie ? QStringLiteral("GrC=") : QStringLiteral("Gr=");
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (gruppo.isEmpty())
            continue;
        // The prefixed key is the one registered, with or without conPrefisso.
        const QString chiave = prefisso + gruppo;
        if (!AggiungiChiave(chiave))
            continue;
        const QString &descrizione = riga.CampoDatiGetRef(kDescrizione);
        const QString id = flags.conPrefisso ? chiave : gruppo;
        lista.Aggiungi(VoceGruppo(chiave,
                                  gruppo,
                                  descrizione,
                                  TestoVisualizzato(id, descrizione, flags.separatoreTab),
                                  QStringLiteral("zzzz1."),
                                  prefissoTabella,
                                  i,
                                  idTabella,
                                  flags.conPrefisso));
    }
}

// The classes come from the accounts rows, their descriptions from the totals table, where the
// class is looked up in the group column.
void ListaConti::CreaListaClassi(KDTabDati *tabConti,
                                 KDTabDati *tabTotali,
                                 const FiltroListaConti &flags)
{
    if (!tabConti || !tabTotali)
        return;
    AggiornaChiavi();
    const int idTabella = tabConti->GetId();
    const QString prefissoTabella = PrefissoTabella(idTabella);
    const RigaList &righe = tabConti->GetRighe();
    const RigaList &totali = tabTotali->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &classe = righe.At(i).CampoDatiGetRef(kClasse);
        if (classe.isEmpty())
            continue;
        const QString chiave = QStringLiteral("BClass=") + classe;
        // Registered before the lookup, so a class without a total row is searched for once per
        // call and then skipped on its later rows.
        if (!AggiungiChiave(chiave))
            continue;
        int rigaTotale = -1;
        if (!totali.TrovaRiga(kGruppo, classe, rigaTotale) || !totali.IsIndiceValido(rigaTotale))
            continue;
        const QString &descrizione = totali.At(rigaTotale).CampoDatiGetRef(kDescrizione);
        lista.Aggiungi(VoceGruppo(chiave,
                                  classe,
                                  descrizione,
                                  TestoVisualizzato(chiave, descrizione, flags.separatoreTab),
                                  QStringLiteral("zzzz9."),
                                  prefissoTabella,
                                  i,
                                  idTabella,
                                  flags.conPrefisso));
    }
}

// Appends to testi one text per entry, in list order, without the leading characters found in
// caratteri. With ".:" the key ".:100" gives "100", while "10:5" stays whole. A key made only of
// such characters gives an empty text.
void ListaConti::GetListaConti(QStringList &testi, const QString &caratteri) const
{
    for (int i = 0; i < lista.Count(); ++i) {
        const QString &id = lista.At(i).GetValoreRef(kCampoChiave);
        int inizio = 0;
        while (inizio < id.size() && caratteri.contains(id.at(inizio)))
            ++inizio;
        testi.append(id.mid(inizio));
    }
}

// Changes only the entries of the given type and leaves the marks of the others, so successive
// calls combine. A tipo outside 0 to 5 changes nothing.
void ListaConti::SelezionaPerTipo(int tipo, bool seleziona)
{
    if (tipo < 0 || tipo > 5)
        return;
    for (int i = 0; i < lista.Count(); ++i) {
        if (IsNelTipo(lista.At(i), tipo))
            Segna(lista, i, seleziona);
    }
}

// Compares with the key as listed: a group listed without its prefix is found as "10", not as
// "Gr=10". Ids not in the list are ignored.
void ListaConti::SelezionaConti(const QStringList &ids, bool seleziona)
{
    const QSet<QString> scelti(ids.begin(), ids.end());
    for (int i = 0; i < lista.Count(); ++i) {
        if (scelti.contains(lista.At(i).GetValoreRef(kCampoChiave)))
            Segna(lista, i, seleziona);
    }
}

void ListaConti::SelezionaConti(const ListaContCampo &ids, bool seleziona)
{
    QStringList scelti;
    scelti.reserve(ids.Count());
    for (int i = 0; i < ids.Count(); ++i)
        scelti.append(ids.At(i).GetValore(kCampoChiave));
    SelezionaConti(scelti, seleziona);
}

void ListaConti::OrdinaPerConto()
{
    Ordina(lista, kCampoSort);
}

void ListaConti::OrdinaPerPosizione()
{
    Ordina(lista, kCampoPosizione);
}

// The key set keeps its old content until the next AggiornaChiavi, which the methods that read
// tables run before they add anything.
void ListaConti::Svuota()
{
    lista = ListaContCampo();
}

// Duplicates are accepted. An empty description leaves the text as the bare code, with no trailing
// separator.
void ListaCodiciTabella::Aggiungi(const QString &codice,
                                  const QString &descrizione,
                                  const QString &posizione)
{
    QString testo = codice;
    if (!descrizione.isEmpty()) {
        testo += QLatin1Char(' ');
        if (separatoreTab)
            testo += QLatin1Char('\t');
        testo += descrizione;
    }
    ContCampo voce;
    voce.SetValore(kCampoChiave, codice);
    voce.SetValore(kCampoDescrizione, descrizione);
    voce.SetValore(kCampoTesto, testo);
    voce.SetValore(kCampoSort, codice);
    voce.SetValore(kCampoPosizione, posizione);
    lista.Aggiungi(voce);
}

void ListaCodiciTabella::CreaDaTabella(KDTabDati *tabella,
                                       int colonnaCodice,
                                       int colonnaDescrizione,
                                       const QString &prefisso)
{
    if (!tabella)
        return;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &codice = riga.CampoDatiGetRef(colonnaCodice);
        if (codice.isEmpty())
            continue;
        // The position uses the table's row index, so skipped rows without a code leave gaps but
        // the order stays that of the table.
        Aggiungi(codice, riga.CampoDatiGetRef(colonnaDescrizione), prefisso + QString::number(i));
    }
}

// Marks the first entry with this code and stops; other marks stay, so call DeselezionaTutti first
// for a single choice. Returns false, with nothing changed, when the code is not listed.
bool ListaCodiciTabella::Seleziona(const QString &codice)
{
    for (int i = 0; i < lista.Count(); ++i) {
        if (lista.At(i).IsValoreUguale(kCampoChiave, codice)) {
            Segna(lista, i, true);
            return true;
        }
    }
    return false;
}

void ListaCodiciTabella::DeselezionaTutti()
{
    for (int i = 0; i < lista.Count(); ++i) {
        // Entries without a mark are passed over, which spares copying them and writing them back.
        if (lista.At(i).HasValore(kCampoSelezione))
            Segna(lista, i, false);
    }
}
