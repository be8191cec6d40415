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
// ("1"), 7 table id, 8 kind (1 to 7 of the account id, 9 group or class).
class ListaConti
{
public:
    ListaConti() = default;

    void AggiornaChiavi();
    bool AggiungiChiave(const QString &chiave);
    void AggiungiConto(const QString &id);
    void CreaListaConti(KDTabDati *tabella, const FiltroListaConti &filtro);
    void CreaListaGruppi(KDTabDati *tabella, const FiltroListaConti &flags, bool categorie);
    void CreaListaClassi(KDTabDati *tabConti, KDTabDati *tabTotali, const FiltroListaConti &flags);
    // Field 1 of every entry with its leading run of caratteri removed.
    void GetListaConti(QStringList &testi, const QString &caratteri) const;
    void SelezionaPerTipo(int tipo, bool seleziona);
    void SelezionaConti(const QStringList &ids, bool seleziona);
    void SelezionaConti(const ListaContCampo &ids, bool seleziona);
    void OrdinaPerConto();
    void OrdinaPerPosizione();
    void Svuota();

    std::set<QString> chiavi;
    ListaContCampo lista;
};

// Code and description pairs from two columns of a table.
class ListaCodiciTabella
{
public:
    void Aggiungi(const QString &codice, const QString &descrizione, const QString &posizione);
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
