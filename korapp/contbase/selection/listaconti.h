#pragma once

#include "base/table/listacontcampo.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <set>

class KDTabDati;

// Filter and layout of the account entries ListaConti builds.
class FiltroListaConti
{
public:
    void IncludiConti();
    void IncludiCentriCosto();
    void IncludiClassiBilancio();
    void IncludiClassiEconomiche();

    bool separatoreTab = false;
    bool conPrefisso = false;
    QSet<int> tipiConto;       // account kinds admitted; empty admits nothing
    QSet<int> classi;          // BClass values; empty: any
    QSet<QString> divise;      // account currencies; empty: any
    QSet<int> livelliSegmento; // segment levels; empty: any
};

// Entries a user picks from: accounts, cost centres, segments, groups and
// base classes of an accounting document. Fields of an entry: 1 key, 2
// description, 3 display text, 4 sort text, 5 position text, 6 selected
// ("1"), 7 table id, 8 kind (1 to 7 of the account id, 9 group or class), 9
// the prefixed key of a group or class listed without its prefix.
class ListaConti
{
public:
    ListaConti() = default;

    // chiavi from fields 1 and 9 of the entries.
    void AggiornaChiavi();
    // True when the key was not there yet.
    bool AggiungiChiave(const QString &chiave);
    // An entry holding only the id; chiavi is not touched.
    void AggiungiConto(const QString &id);
    // The builders append to the list; a null table adds nothing. Each starts
    // with AggiornaChiavi, so an id or key already listed is skipped.
    // Accounts, cost centres and segments admitted by the filter; with kinds 6
    // or 7 the "{}" entries of the segment levels go in front and the level
    // titles at the end.
    void CreaListaConti(KDTabDati *tabella, const FiltroListaConti &filtro);
    // Groups, keyed "Gr=" or, for categorie, "GrC="; flags gives separatoreTab
    // and conPrefisso.
    void CreaListaGruppi(KDTabDati *tabella, const FiltroListaConti &flags, bool categorie);
    // One entry per BClass of the accounts that has a Group row in the totals table.
    void CreaListaClassi(KDTabDati *tabConti, KDTabDati *tabTotali, const FiltroListaConti &flags);
    // Field 1 of every entry with its leading run of caratteri removed.
    void GetListaConti(QStringList &testi, const QString &caratteri) const;
    // Field 6 of one category: 0 all, 1 accounts, 2 categories, 3 cost
    // centres, 4 segments, 5 groups and classes; other values change nothing.
    void SelezionaPerTipo(int tipo, bool seleziona);
    void SelezionaConti(const QStringList &ids, bool seleziona);
    void SelezionaConti(const ListaContCampo &ids, bool seleziona);
    // Stable, alphanumeric, by the sort text (field 4) or the position (field 5).
    void OrdinaPerConto();
    void OrdinaPerPosizione();
    // Removes the entries; chiavi stays until the next build.
    void Svuota();

    std::set<QString> chiavi;
    ListaContCampo lista;
};

// Code and description pairs from two columns of a table.
class ListaCodiciTabella
{
public:
    // The display text is the code alone when the description is empty.
    void Aggiungi(const QString &codice, const QString &descrizione, const QString &posizione);
    // Rows with a code, position prefisso + row index; nothing for a null table.
    void CreaDaTabella(KDTabDati *tabella,
                       int colonnaCodice,
                       int colonnaDescrizione,
                       const QString &prefisso);
    void SetSeparatoreTab(bool separatore) { separatoreTab = separatore; }
    bool Seleziona(const QString &codice);
    void DeselezionaTutti();

    ListaContCampo lista;
    bool separatoreTab = false;
};
