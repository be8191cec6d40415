#pragma once

#include "base/table/rigalist.h"
#include "system/textdef.h"

#include <QString>

class KDTabDati;
class KorCartella;

// The rows of one file-information request: sections of label/value rows in
// the statistics columns 1000 to 1006, each row carrying display texts, ids
// in the document language, ids from the English source and the value in
// internal or XML form. The row under construction is kept in the list; the
// section stays for the following rows, the label and value are set per row.
class ListaInfo
{
public:
    // Kinds of SetValore.
    enum TipoValore : int {
        TipoTesto = 0,
        TipoData = 1,   // yyyymmdd
        TipoOra = 2,    // hhmmsszzz
        TipoNumero = 3, // internal number text
    };

    // Not owned; may be null (labels then use the program language).
    explicit ListaInfo(KorCartella *cartella);

    KorCartella *GetCartella() const { return m_cartella; }

    void SetSezione(const TextDef &etichetta);
    void SetSezioneTesto(const QString &nome, const QString &nomeXml);
    void SetEtichetta(const TextDef &etichetta);
    void SetEtichettaTesto(const QString &descrizione, const QString &testoXml);
    void SetValore(const QString &valore, int tipo);
    void SetValoreTesto(const QString &valore, const QString &valoreXml);
    // Style code (StileRiga) of the next rows; 0 is plain.
    void SetStile(int stile) { m_stile = stile; }
    int GetStile() const { return m_stile; }

    // The row of the current texts; empty texts make no field.
    void AggiungiRiga();
    // A separator.
    void AggiungiRigaVuota();

    void AggiungiTesto(const TextDef &etichetta, const QString &valore);
    // Bold.
    void AggiungiTitolo(const TextDef &etichetta, const QString &valore);
    // 0 gives an empty value.
    void AggiungiNumero(const TextDef &etichetta, int numero);
    // "Yes"/"No" in the document language; the XML value in English.
    void AggiungiSiNo(const TextDef &etichetta, bool valore);
    void AggiungiDataOra(const TextDef &etichetta, const QString &valore, int tipo);
    void AggiungiDataOraStile(const TextDef &etichetta, const QString &valore, int tipo, int stile);
    void AggiungiTestoStile(const TextDef &etichetta,
                            const QString &valore,
                            const QString &valoreXml,
                            int stile);
    // Label from a plain text: it is the description and, as identifier, both ids.
    void AggiungiDataOraTesto(const QString &descrizione, const QString &valore, int tipo);
    // A key and value row: the key, as it is, is the description and both ids.
    void AggiungiChiaveValore(const QString &chiave, const QString &valore);

    // Chains a table hash onto the total (MD5 of total + hash); the first one
    // is chained onto itself. An empty hash changes nothing.
    void AggiungiHash(const QString &hash);
    QString GetHashTotale() const { return m_hashTotale; }

    // Clears the section, label and display value and the style.
    void Reset();

    const RigaList &GetRighe() const { return m_righe; }
    RigaList &GetRighe() { return m_righe; }

    // The work table showing the rows; null until the document shows them.
    KDTabDati *GetTabella() const { return m_tabella; }
    void SetTabella(KDTabDati *tabella) { m_tabella = tabella; }

    // Names the table instead of "Info file" when not empty.
    const TextDef &GetTitolo() const { return m_titolo; }
    void SetTitolo(const TextDef &titolo) { m_titolo = titolo; }

    // Rows made for the work table; applications may add more detail then.
    bool IsPerVisualizzazione() const { return m_perVisualizzazione; }
    void SetPerVisualizzazione(bool perVisualizzazione)
    {
        m_perVisualizzazione = perVisualizzazione;
    }
    // Copied into the work table's visible flag.
    bool IsVisibile() const { return m_visibile; }
    void SetVisibile(bool visibile) { m_visibile = visibile; }

    // Read by the applications: whether to ask for a full recalculation
    // first, and whether one is to run.
    bool chiediRicalcolo = false;
    bool ricalcola = false;

private:
    static constexpr int NumeroCampi = 7; // fields 1000 to 1006

    QString &Campo(int ncd) { return m_campi[ncd - PrimoCampo]; }
    static constexpr int PrimoCampo = 1000;

    KorCartella *m_cartella;
    KDTabDati *m_tabella = nullptr;
    TextDef m_titolo;
    QString m_campi[NumeroCampi];
    QString m_hashTotale;
    int m_stile = 0;
    bool m_perVisualizzazione = false;
    bool m_visibile = true;
    RigaList m_righe;
};
