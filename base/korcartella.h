#pragma once

#include <QList>
#include <QObject>

#include <memory>

class KorAction;
class KorDataUnit;
class StoriaUndo;

// One open document: owns its data units and keeps the modified state that the
// units report into.
class KorCartella : public QObject
{
    Q_OBJECT

public:
    KorCartella();
    ~KorCartella() override;

    KorCartella(const KorCartella &) = delete;
    KorCartella &operator=(const KorCartella &) = delete;

    // Takes ownership; null is ignored (false). Neither id nor presence is checked.
    bool AggiungiDataUnit(KorDataUnit *unit);
    // Takes the unit out; differita hands it to KorDataUnit::Elimina, else deletes it now.
    bool RimuoviDataUnit(KorDataUnit *unit, bool differita);
    KorDataUnit *TrovaDataUnitId(int id) const;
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

signals:
    void CartellaDeleted();
    void CartellaModified(bool isModified);

private:
    QList<KorDataUnit *> m_dataUnits;
    int m_oraModifica = 0;
    bool m_modificata = false;
    std::unique_ptr<KorAction> m_applicazione;
    std::unique_ptr<StoriaUndo> m_storiaUndo;
};
