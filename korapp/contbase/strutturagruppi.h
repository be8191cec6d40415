#pragma once

#include "base/services/msgmgr.h"

#include <QList>
#include <QString>

#include <map>
#include <set>

class RigaList;
class TextDef;

// The group chains of a table whose rows define groups (key field) and belong
// to a parent group (parent field). Chains that run in a circle are cut at the
// row where they close and reported; walks never go on past a cut row.
class StrutturaGruppi
{
public:
    StrutturaGruppi() = default;
    StrutturaGruppi(const StrutturaGruppi &) = default;
    StrutturaGruppi &operator=(const StrutturaGruppi &) = default;
    virtual ~StrutturaGruppi();

    // True when no circular chain was found.
    virtual bool Costruisci(const RigaList &righe, int ncdChiave, int ncdPadre);
    virtual bool HasErrori() const;
    virtual QList<MsgItem> GetErrori() const;

    // A group defined by several rows keeps the last of them. False for row -1.
    bool AggiungiRiga(int riga, const QString &gruppo, const QString &padre, void *elemento);

    // -1 for an empty id or one that no row defines.
    int GetRigaGruppo(const QString &gruppo) const;
    // The row defining the row's parent group; -1 without parent, for a cut row,
    // or when no row defines the parent.
    int GetRigaPadre(int riga) const;
    void *GetElemento(int riga) const;
    // The first group, in id order, that the row defines; empty when none.
    QString GetGruppoDiRiga(int riga) const;
    bool IsRigaGruppo(int riga) const;
    // Rows, ascending, whose parent is the group the row defines.
    QList<int> GetRigheFiglie(int riga) const;
    bool HasFigli(int riga) const;
    // More child rows after the row than before it.
    bool HasFigliSotto(int riga) const;

protected:
    // The rows whose parent is the group the row defines; null when none.
    const std::set<int> *Figlie(int riga) const;
    void VerificaCatene();
    void VerificaCatena(int riga);
    static MsgItem CreaMsg(const QString &testo,
                           const QString &helpId,
                           const QString &testoExtra,
                           int riga,
                           int colonna,
                           int tipo);
    // The same for a message text with its help id.
    static MsgItem
    CreaMsg(const TextDef &testo, const QString &testoExtra, int riga, int colonna, int tipo);

    int m_ncdChiave = 0;
    int m_ncdPadre = 0;
    std::map<QString, int> m_righeGruppi; // group id -> defining row
    std::map<int, QString> m_padri;       // row -> parent group id
    std::map<int, void *> m_elementi;     // row -> attached object, not owned
    // Kept with the two maps above: the groups each row defines, in id
    // order, and the rows each parent id holds, ascending.
    std::map<int, std::set<QString>> m_gruppiDiRiga;
    std::map<QString, std::set<int>> m_figlie;
    QList<MsgItem> m_errori;
    QList<int> m_righeEscluse; // rows where a circular chain was cut
};
