#pragma once

#include "base/table/parametridlgxml.h"
#include "korapp/contbase/import/importacontabase.h"

#include <QMap>
#include <QString>

#include <array>

class KDTabDati;
class TipoRiga;
class KorPairModel;

// Options of merging another accounting file, stored as the XML element
// "ImportaTutto".
class Param_ImportaTutto : public ParametriDlgXML
{
public:
    static QString NomeElemento() { return QStringLiteral("ImportaTutto"); }
    ~Param_ImportaTutto() override;

    // The defaults stay: a reset changes nothing.
    void Inizializza() override {}
    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    bool importaMovimenti = true;
    bool importaRicorrenti = true;
    bool importaBudget = true;
    bool rimpiazzaImportiConti = true; // opening, budget, prior-year amounts and rates
    bool rimpiazzaDatiBase = true;     // only together with rimpiazzaImportiConti
    bool convertiConti = false;
    int tipoConversione = 0; // 1 matches in the destination, 2 in the source
    QString colonnaConversioneConti;     // XML name
    QString colonnaConversioneCategorie; // XML name
};

// Merges another accounting file of the same kind into the open document:
// transactions, recurring and budget transactions appended, account amounts
// and rates replaced, account numbers converted through a column of matches.
// One undo step gives the whole document back.
class ContaImportaTuttoConverti : public ImportaContaBase
{
public:
    static QString Chiave() { return QStringLiteral("IMPORTATUTTOCONVERTI"); }

    ContaImportaTuttoConverti(ContBase *destinazione, const QString &nomeSorgente);
    ~ContaImportaTuttoConverti() override;

    // True when the merge ran.
    bool Esegui(bool mostraDialogo);
    void Unisci(ContBase *sorgente);

    // The text columns a match may be read from: 1028, 1350 and user columns.
    static void ColonneCandidate(const KDTabDati *tabella, KorPairModel &modello);
    // Matches from the table's match column (tipo 1 or 2), added to mappa.
    static void CreaCorrispondenze(KDTabDati *tabella,
                                   int colonna,
                                   int tipo,
                                   QMap<QString, QString> &mappa);
    // An account column's text through the matches; segments by separatore.
    static QString ConvertiConto(const QString &testo,
                                 QChar separatore,
                                 const QMap<QString, QString> &mappa);
    // A cost-centre text with prefix p through the matches; unchanged without one.
    static QString ConvertiCentro(const QString &testo,
                                  QChar prefisso,
                                  const QMap<QString, QString> &mappa);

    Param_ImportaTutto parametri;
    int colonnaConti = -1;
    int colonnaCategorie = -1;
    QMap<QString, QString> corrispondenze;
    // False keeps the appended rows' own recalculation pass before the full
    // one; for comparisons.
    bool passoRigheSaltabile = true;

private:
    QString NomeChiave() const;
    void AggiungiRighe(ContBase *sorgente, int idTabella, bool ricorrenti);
    // False when an account had no destination or another currency. Without
    // scrivi it only tells so, changing and reporting nothing.
    bool SostituisciImporti(ContBase *sorgente, int idTabella, bool scrivi);
    // Opening (or opening in currency), budget and prior-year columns.
    std::array<int, 4> ColonneImporti() const;
    // The target row of a source row's amounts through the matches: -1 for a
    // row without account or amounts, -2 when the target has no such account.
    int RigaImporti(const TipoRiga &riga, KDTabDati *tabella, const std::array<int, 4> &colonne) const;

    bool m_ricalcoloCompleto = true;
    // The full recalculation sees the appended rows with the rates and period
    // their own pass would see.
    bool m_righeNelRicalcolo = false;
    bool StatoRigheInvariato(ContBase *sorgente) const;
    void ControllaDifferenze(ContBase *sorgente);
};
