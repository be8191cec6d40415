#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class KDTabDati;
class KorAction;
class KorDataUnit;
class StoriaUndo;

// One open document: owns its data units and keeps the modified state that the
// units report into.
class KorCartella : public QObject
{
    Q_OBJECT

public:
    // The hidden settings table.
    static constexpr int IdTabellaSyskey = 50;
    // Views of further row lists of a source table: "Memorized text" and "Archive".
    static constexpr int IdTabellaTestiMemorizzati = 1001;
    static constexpr int IdTabellaArchivio = 1002;

    KorCartella();
    ~KorCartella() override;

    KorCartella(const KorCartella &) = delete;
    KorCartella &operator=(const KorCartella &) = delete;

    // Takes ownership; null is ignored (false). Neither id nor presence is checked.
    bool AggiungiDataUnit(KorDataUnit *unit);
    // Takes the unit out; differita hands it to KorDataUnit::Elimina, else deletes it now.
    bool RimuoviDataUnit(KorDataUnit *unit, bool differita);
    KorDataUnit *TrovaDataUnitId(int id) const;
    // The unit with that id when it is a table, else null.
    KDTabDati *GetDataUnit(int id) const;
    int GetNumeroDataUnit() const { return m_dataUnits.size(); }

    bool IsModificata() const { return m_modificata; }
    // False also clears the modified flag of every unit.
    void SetModificata(bool modificata);
    // Seconds since program start of the last change; 0 while unmodified.
    int GetOraModifica() const { return m_oraModifica; }

    // Null until the application object is set.
    KorAction *GetApplicazione() const { return m_applicazione.get(); }
    // Takes ownership; a previous application object is deleted.
    void SetApplicazione(KorAction *applicazione);

    // The document's undo history, made on first use.
    StoriaUndo *GetStoriaUndo();

    // Base data to and from the settings table. The document keeps no base data
    // of its own yet, so both have nothing to move.
    void ScriviDatiBase();
    void LeggiDatiBase();
    // Writes the rows edited in the derived views 1001 and 1002 back into the
    // source list each was made from (source table in attributo23, list id in
    // attributoNonSalvato); a view whose source is gone stays as it is.
    void GetTabelleModificate();
    // Refreshes the derived views from their source lists: all of them with
    // idSorgente 0, else those made from that table and list.
    void AggiornaTabelleDerivate(int idSorgente, int lista);

signals:
    void CartellaDeleted();
    void CartellaModified(bool isModified);
    // Empty id: undo or redo put back the settings rows and the base data were read again.
    void PreferitiChanged(QString id);

private:
    QList<KorDataUnit *> m_dataUnits;
    int m_oraModifica = 0;
    bool m_modificata = false;
    std::unique_ptr<KorAction> m_applicazione;
    std::unique_ptr<StoriaUndo> m_storiaUndo;
};
