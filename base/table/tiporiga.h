#pragma once

#include "base/services/posizionecella.h"
#include "system/contcampo.h"

#include <QList>
#include <QString>

class CalcolatoreHash;
class CArrotonda;
class CDecimal;

// One table row: its cell values by data-field number (ncd) and the row's own
// attributes. A plain value, copied everywhere: a table holds hundreds of
// thousands of them.
class TipoRiga
{
public:
    // User-defined columns; GetCampiUtente reports the fields in this range.
    static constexpr int PrimoCampoUtente = 4096;
    static constexpr int UltimoCampoUtente = 8192;
    static constexpr int CampoSistemaMarkId = 31;

    TipoRiga() = default;
    TipoRiga(const TipoRiga &altra);
    // Copies every member but indiceUndo, which becomes 0.
    TipoRiga &operator=(const TipoRiga &altra);
    ~TipoRiga();
    // While a run that ends after its commands reads its documents, the rows
    // made are kept to its end in memory never given back; the others come
    // from the heap.
    static void *operator new(size_t byte);
    static void operator delete(void *riga);
    // As operator=, with the field maps exchanged instead of shared: altra
    // is left with this row's former maps, to be freed wherever altra goes.
    void PrendiScambiando(TipoRiga &altra);

    bool CampoDatiGet(int ncd, QString &testo) const;
    QString CampoDatiGetString(int ncd) const { return campiDati.GetValore(ncd); }
    const QString &CampoDatiGetRef(int ncd) const { return campiDati.GetValoreRef(ncd); }
    int CampoDatiGetInt(int ncd) const { return campiDati.GetInt(ncd); }
    CDecimal CampoDatiGetDecimal(int ncd) const;
    // Field numbers outside 1..32700 are ignored; an empty text removes the value.
    int CampoDatiSetString(int ncd, const QString &testo);
    void CampoDatiSetInt(int ncd, int valore);
    // operazione: 0 set, 1 add, 2 subtract, 3 remove; a zero result removes the value.
    // The flag is kept for callers; the rounding rule alone decides the stored text.
    void CampoDatiSetDecimal(int ncd,
                             const CDecimal &valore,
                             const CArrotonda &arrotonda,
                             int operazione,
                             bool flag = false);
    // In line: the recalculation sets each computed field of a row this way,
    // and most of those it leaves empty are empty already: one lookup tells.
    bool CampoDatiSetSeDiverso(int ncd, const QString &testo)
    {
        if (testo.isEmpty() && campiDati.GetValoreRef(ncd).isEmpty())
            return false;
        return campiDati.CambiaValore(ncd, testo);
    }
    // As CampoDatiSetSeDiverso of each (fields ascending, each once); true
    // when any changed.
    bool CampiDatiSetSeDiversi(const ContCampo::Modifica *modifiche, int quante)
    {
        return campiDati.CambiaValori(modifiche, quante);
    }
    bool CampoDatiCopia(int ncd, const TipoRiga &altra);
    bool CampoDatiEqual(int ncd, const QString &testo) const;
    void CampoDatiRemove(int ncd);
    ContCampo GetCampiDati() const { return campiDati; }
    QList<int> GetCampiUtente() const;

    void CampoSistemaSet(int ncd, const QString &testo);
    ContCampo GetCampiSecondari() const { return CampiSecondari(); }
    ContCampo GetCampiSistema() const { return CampiSistema(); }

    // The secondary, system and extra field maps, which most rows leave
    // empty: read as maps, or changed through a view.
    const ContCampo &CampiSecondari() const { return m_facoltativi.Legge(CampiFacoltativi::Secondari); }
    const ContCampo &CampiSistema() const { return m_facoltativi.Legge(CampiFacoltativi::Sistema); }
    const ContCampo &CampiExtra() const { return m_facoltativi.Legge(CampiFacoltativi::Extra); }
    CampiFacoltativi::Mappa CampiSecondari() { return {m_facoltativi, CampiFacoltativi::Secondari}; }
    CampiFacoltativi::Mappa CampiSistema() { return {m_facoltativi, CampiFacoltativi::Sistema}; }
    CampiFacoltativi::Mappa CampiExtra() { return {m_facoltativi, CampiFacoltativi::Extra}; }

    int GetMarkId() const;
    void SetMarkId(int markId);
    // Style code in the low 16 bits, mark id above.
    int GetChiaveStile() const;
    bool SetMarcatore(int valore);

    bool IsVuota() const { return campiDati.IsEmpty() && CampiSecondari().IsEmpty(); }
    bool CampiNonVuoti(int ncd1, int ncd2, int ncd3) const;
    bool IsValida() const { return true; }
    // Empties the field maps and the undo index and origin; id and attributes stay.
    void Azzera();
    // Where the row was copied from; the empty position for most rows.
    PosizioneCella GetOrigine() const
    {
        return PosizioneCella(
            m_origineTabella, m_origineLista, m_origineRiga, m_origineCampo, m_origineOperazione);
    }
    // The field, list and operation of the origin are kept in 16 and 8
    // bits: those of the positions rows are copied from (a row, list 1 to 3,
    // operation 0) fit.
    void SetOrigine(const PosizioneCella &posizione);
    // The origin with that row, the rest as it is.
    void SetRigaOrigine(int riga) { m_origineRiga = riga; }

    // Data fields always; with a complete calculator also the extra, secondary
    // and system maps. Values only, in ascending field order.
    void CalcolaHash(CalcolatoreHash &calcolatore) const;

    // The maps first, the numbers after them and the narrow ones last, so
    // that no padding goes between: 72 bytes, a heap chunk of 80. A table
    // holds hundreds of thousands of rows.
    ContCampo campiDati;

private:
    CampiFacoltativi m_facoltativi;

public:
    int id = 0;
    int stile = 0;
    int attributo2 = 0;
    int tipoRiga = 0; // 2 for generated rows
    int indiceUndo = 0;
    qint16 protezione = 0; // 0 unprotected, 1 protected, 2 locked
    qint16 marcatore = 0;  // row-header marker: 0 none, 1 and 2
    bool aCapo = false;
    bool interruzionePagina = false;

private:
    int m_origineRiga = -1;
    int m_origineTabella = 0;
    qint16 m_origineCampo = 0;
    qint8 m_origineLista = 0;
    qint8 m_origineOperazione = PosizioneCella::OP_SCRITTURA;
};
