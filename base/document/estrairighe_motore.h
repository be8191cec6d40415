#pragma once

class EstraiRighe_Parametri;
class KDTabDati;
class SelezioneTabella;

// Runs one extraction: the document's work table (id 1000) receives a copy of
// the source table, keeps the rows that meet the conditions, is sorted and may
// end with a total row. The source table is never changed.
class EstraiRighe_Motore
{
public:
    // Data fields the extraction writes into the work table's rows.
    static constexpr int NcdIndiceRiga = 2004; // index of the row before the conditions
    static constexpr int NcdMarcaTotale = 2;
    static constexpr int NcdTestoTotale = 1012;
    static const char *const MarcaTotale; // "EstraiRigheTotale"

    // The parameters are not owned and must outlive the run.
    explicit EstraiRighe_Motore(const EstraiRighe_Parametri *parametri);

    // The work table, or null without a source or when the document cannot make it.
    KDTabDati *Esegui(KDTabDati *sorgente);
    // Only the selected rows; a single cell keeps them all.
    KDTabDati *EseguiSelezione(KDTabDati *sorgente, const SelezioneTabella &selezione);
    // Only the rows prima..ultima, both included.
    KDTabDati *EseguiIntervallo(KDTabDati *sorgente, int prima, int ultima);

    // The steps of Esegui that work on the result table.
    void ApplicaCondizioni(KDTabDati *risultato);
    void AggiornaRigaTotale(KDTabDati *risultato);

private:
    // The work table for the source, left inside a view reset; null when none can be made.
    KDTabDati *PreparaTabellaLavoro(KDTabDati *sorgente);
    void Elabora(KDTabDati *risultato);

    const EstraiRighe_Parametri *m_parametri;
};
