#pragma once

#include "base/table/indicevalori.h"
#include "base/table/kordataunit.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"

#include <QList>
#include <QString>
#include <Qt>

#include <map>

class CArrotonda;
class CDecimal;
class StruCampiChiaviSort;
class StruRigheEstrai;
class TipoColonna;
class TipoRiga;

// The data unit of one table: its column and view set, its main row list (id 1)
// and further lists by id, cached value indexes on two key fields, and the
// notification machinery. Every change of table data passes through here so that
// the application hooks run, the modified marks are set and listeners are told.
//
// Notifications: while livelloNotifiche is not 0 (inside a Begin/End reset or
// all-data bracket) no change signal leaves the table; the outermost End emits
// one summary signal instead.
class KDTabDati : public KorDataUnit
{
    Q_OBJECT

public:
    KDTabDati(IDocumentoTabella *documento, int id);
    // Copies the base unit, solaLettura, the view set, every row list and the key
    // fields (their indexes dirty); composition and notification state start fresh.
    explicit KDTabDati(const KDTabDati &altra);
    KDTabDati &operator=(const KDTabDati &) = delete;
    ~KDTabDati() override;

    int GetTipoDataUnit() const override { return 1; }
    // Columns fixed by the application: the columns setup adds and deletes none.
    bool IsColonneFisse() const { return m_colonneFisse; }
    void SetColonneFisse(bool fisse) { m_colonneFisse = fisse; }
    // True also marks both key indexes dirty.
    void SetModificato(bool modificato) override;
    // A field changed straight in the stored rows: the table is modified and
    // the key index is dirty only when the field is a key field.
    void SetModificatoCampo(int ncd) { SegnaCampoModificato(ncd); }

    // Row lists.
    bool ListaEsiste(int idLista) const;
    // An unknown id creates an empty list under it.
    RigaList &GetRigaList(int idLista);
    const RigaList &GetRighe() const { return m_righe; }
    QList<int> GetListeIds() const;
    int GetNumeroRighe(int idLista = RigaList::IdListaBase) const;
    void SetRigaList(const RigaList &lista);
    // Removes a further list; the main list always stays.
    void RimuoviLista(int idLista);
    void SetRighe(const RigaList &lista);

    // Reading (main list unless the position names another).
    bool CampoDatiGet(int riga, int ncd, QString &testo) const;
    bool CampoDatiGet(const PosizioneCella &posizione, QString &testo) const;
    bool CampoDatiGetDaChiave(int ncdChiave, const QString &chiave, int ncd, QString &testo);
    bool GetRiga(int riga, TipoRiga &record) const;
    bool GetRiga(const PosizioneCella &posizione, TipoRiga &record) const;
    int GetMarcatoreRiga(int riga) const;
    int GetStileRiga(int riga) const;
    bool IsRigaProtetta(int riga) const;
    bool RigheProtette(int prima, int ultima) const;
    bool EsistonoRigheMarcate() const;

    // Writing.
    bool CampoDatiSet(int riga, int ncd, const QString &testo);
    // The cell-write road: position, value check, hooks, store, recalculation,
    // modified marks, key caches, FieldDataChanged.
    bool CampoDatiSet(const PosizioneCella &posizione, const QString &testo);
    // The same road without the application's row hooks, for a write of
    // many rows that the caller follows with one full recalculation.
    bool CampoDatiSetSenzaRicalcolo(const PosizioneCella &posizione, const QString &testo);
    // No type check on this road.
    bool CampoDatiOperazione(int riga,
                             int ncd,
                             const CDecimal &valore,
                             const CArrotonda &arrotonda,
                             int operazione,
                             bool flag = false);
    // CampoModificato, type validation (failures go to the message list), then
    // AccettaValoreCampo; the text may come back normalised.
    bool VerificaValore(const PosizioneCella &posizione, QString &testo);
    // Whether the text may be stored at the position, by the write road's
    // checks, without storing it; the row need not exist yet.
    bool ControllaValoreCampo(const PosizioneCella &posizione, QString &testo)
    {
        return VerificaValore(posizione, testo);
    }
    // Checks and stores a value in a record that is not (yet) in the table.
    bool SetCampoRigaVerificato(TipoRiga &record, const PosizioneCella &posizione, QString testo);
    bool SetRiga(int riga, const TipoRiga &record);
    bool SetRiga(PosizioneCella posizione, const TipoRiga &record, bool senzaControlli);
    bool SetMarcatoreRiga(int riga, int marcatore);

    // Rows of the main list.
    bool AggiungiRigaVuota();
    bool RigaInserisci(int indice, const TipoRiga &record, bool rinumera);
    bool InserisciRigheVuote(int indice, int numero);
    // count < 1 removes through the last row.
    bool RigheCancella(int prima, int numero);
    void RigheEstrai(const StruRigheEstrai &condizione);
    void RigheSort(const StruCampiChiaviSort &chiavi);

    // Columns.
    const ListaViste &GetListaViste() const { return m_listaViste; }
    void SetListaViste(const ListaViste &listaViste);
    void AggiungiCampo(const TipoColonna &colonna);
    // Row values stay.
    void RimuoviCampo(int ncd);
    TipoColonna GetColonnaByNcd(int ncd) const;
    bool NcdExist(int ncd) const { return m_listaViste.NcdExist(ncd); }
    int TrovaNcd(const QString &nome, Qt::CaseSensitivity cs) const;
    int TrovaNcdDaNomeXml(const QString &nomeXml) const;
    bool EsisteNomeXml(const QString &nomeXml) const { return TrovaNcdDaNomeXml(nomeXml) >= 0; }
    // Values of the fields marked deleted go from every list; then the set takes the list.
    void RimuoviCampiCancellati(const Vista &campi);
    bool CambiaNcd(int vecchioNcd, int nuovoNcd);
    void ArrotondaCampo(int ncd, const CArrotonda &arrotonda, bool flag = false);
    // The two page texts of the print definition of every stored view.
    void SetTestiStampaViste(const QString &testo1, const QString &testo2);

    // Key fields and searches.
    int GetNcdChiave1() const { return m_ncdChiave1; }
    int GetNcdChiave2() const { return m_ncdChiave2; }
    void SetNcdChiave1(int ncd);
    void SetNcdChiave2(int ncd);
    bool IsChiave1DaAggiornare() const { return m_chiave1DaAggiornare; }
    bool IsChiave2DaAggiornare() const { return m_chiave2DaAggiornare; }
    // Rebuilds the dirty (or, forced, every) index of a non-zero key field.
    bool AggiornaIndiciChiave(bool forza);
    // A key field gives the last row holding the text, any other field the first.
    bool TrovaRiga(int ncd, const QString &testo, int &riga);
    int TrovaRighe(int ncd, const QString &testo, Qt::CaseSensitivity cs);

    // Compositions.
    QString GetPreferitoCorrente() const { return m_preferitoCorrente; }
    QString GetParametriPreferito() const { return m_parametriPreferito; }
    bool IsPreferitoDefault() const { return m_preferitoDefault; }
    void SetPreferitoCorrente(const QString &nome, const QString &parametri);
    void SetPreferitoCorrente(const QString &nome, const QString &parametri, bool predefinito);
    void AzzeraPreferito();

    int GetLivelloNotifiche() const { return m_livelloNotifiche; }

    // Copy, import and export between tables and documents (kdtabdati_copia.cpp).
    // Takes the other table's views, every row list, read-only flag and key
    // fields; a unit that is not a table gives only its properties.
    bool CopiaDati(const KorDataUnit &altro) override;
    // The main list's rows, then every further list by ascending id.
    void CalcolaHash(CalcolatoreHash &hash) const override;
    // Merges the table with the same id of another document (without system fields).
    bool ImportaDati(const KorDataUnit &altro) override;
    // Fields, rows, further lists and row marks; false when altro is not a table.
    bool ImportaDati(const KorDataUnit &altro, bool conCampiSistema);
    // Only the field list merges.
    bool ImportaStruttura(const KorDataUnit &altro, bool conCampiSistema);
    // Merges altra's field list into this one; altra's row values move to the
    // numbers their fields get here (or are dropped when no number is free).
    void UnisciCampi(KDTabDati &altra, bool conCampiSistema, bool soloCampiUtente);
    // Appends, hidden, every user field of altra that this table lacks.
    void AggiungiCampiUtente(const KDTabDati &altra);
    // Appends altra's main rows that the application lets in, with new ids and
    // their row marks carried into this document.
    bool ImportaRighe(const KDTabDati &altra);
    bool AccodaRighe(RigaList &destinazione, const RigaList &sorgente);
    // Unique export identifiers in field 1 of every main row: prefix (the XML
    // name when empty), filler and the first key's value, made unique by _2, _4 ...
    void CreaIdRighe(QString prefisso);
    void RimuoviIdRighe();

    // View selection for the table models: no reset signal, the caller redraws.
    bool SetNrVistaCorrente(int nr) { return m_listaViste.SetVistaCorrente(nr); }
    bool SetAttributoColonnaVista(int nr, int ncd, int nrAttributo, const QString &testo)
    {
        return m_listaViste.SetAttributoColonnaVista(nr, ncd, nrAttributo, testo);
    }

public slots:
    void NotifyViewAllDataChanged();
    void NotifyViewBeginAllDataChange();
    void NotifyViewEndAllDataChange(bool forceReset = false);
    void NotifyViewBeginInsertRows(int prima, int numero);
    void NotifyViewEndInsertRows();
    void NotifyViewBeginRemoveRows(int prima, int numero);
    void NotifyViewEndRemoveRows();
    void NotifyViewBeginResetTable();
    void NotifyViewEndResetTable(bool forceReset = false);
    void NotifyViewColumnDataChanged(int ncd);
    void NotifyViewHeaderDataChanged(Qt::Orientation orientamento, int prima, int numero = 1);
    void NotifyViewFieldDataChanged(int riga, int ncd);
    void NotifyViewRowsDataChanged(int riga, int numero = 1);
    void NotifyViewResetTable();

signals:
    void AllDataChanged();
    void BeginInsertRows(int prima, int numero);
    void EndInsertRows();
    void BeginRemoveRows(int prima, int numero);
    void EndRemoveRows();
    void BeginResetTable();
    void EndResetTable();
    void ResetTable();
    void ColumnDataChanged(int ncd);
    void FieldDataChanged(int riga, int ncd);
    void RowDataChanged(int riga, int numero);
    void HeaderDataChanged(Qt::Orientation orientamento, int prima, int numero);
    void PreferitiChanged();

private:
    // The position's list when the position lies in this table, else null.
    RigaList *ListaDi(const PosizioneCella &posizione);
    const RigaList *ListaDi(const PosizioneCella &posizione) const;
    // Hooks of the document's application; without one every change is allowed.
    bool ControllaModificaRiga(const PosizioneCella &posizione) const;
    bool RicalcolaRiga(const PosizioneCella &posizione) const;
    // The cell-write road, with or without the two hooks.
    bool Scrivi(const PosizioneCella &posizione, const QString &testo, bool conGanci);
    // Base modified mark (document included) and the key index of the field dirty.
    void SegnaCampoModificato(int ncd);

    ListaViste m_listaViste;
    RigaList m_righe;
    bool m_colonneFisse = false;
    std::map<int, RigaList> m_altreListe;
    int m_ncdChiave1 = 0;
    IndiceValori m_indiceChiave1;
    bool m_chiave1DaAggiornare = false;
    int m_ncdChiave2 = 0;
    IndiceValori m_indiceChiave2;
    bool m_chiave2DaAggiornare = false;
    QString m_preferitoCorrente;
    QString m_parametriPreferito;
    bool m_preferitoDefault = true;
    int m_livelloNotifiche = 0; // never negative
};
