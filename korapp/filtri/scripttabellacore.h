#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class TipoColonna;

// What the table objects of both script engines do on one row list of one
// table, without an engine: names, cells, searches, messages and the text
// writers. The table is held by a weak pointer: once it is gone every member
// answers as for no table.
class ScriptTabellaCore
{
public:
    ScriptTabellaCore(KDTabDati *tabella, int idLista);
    ~ScriptTabellaCore();
    ScriptTabellaCore(const ScriptTabellaCore &) = delete;
    ScriptTabellaCore &operator=(const ScriptTabellaCore &) = delete;

    KDTabDati *GetTabDati() const { return m_tabella.data(); }
    int GetIdLista() const { return m_idLista; }
    void SetTabDati(KDTabDati *tabella) { m_tabella = tabella; }
    // The object's list, or null without table or list.
    const RigaList *Righe() const;

    QString Nome() const;
    // XML names of the field list, hidden columns included.
    QStringList Colonne() const;
    QString NomeLista() const;
    // Every list of the table, or only lists 1 to 3 (the JavaScript form).
    QStringList NomiListe(bool soloPrimeTre) const;
    int Conta() const;

    // A cell of the object's list by its column's XML name, with the Mime
    // case when asked; false for no table, column, list or row.
    bool Valore(int riga, const QString &colonna, bool mime, QString &testo) const;
    // The index of the first row whose stored value equals the text (dates
    // and times given in ISO form); -1 for none.
    int TrovaPerValore(const QString &colonna, const QString &valore) const;
    // The existing list of that name; 0 for none.
    int IdListaEsistente(const QString &nomeLista) const;
    // The indexes, ascending, for which the callback answers true; none
    // without table or list. The row count is taken once.
    QVector<int> Seleziona(const std::function<bool(int)> &scelto) const;
    // Shows the selected rows in the document's extraction table.
    void Estrai(const QVector<int> &scelte, const QString &intestazione) const;
    void Messaggio(const QString &msg, int riga, const QString &colonna, const QString &id) const;
    // Replaces a row of the list; false, changing nothing, out of range.
    bool SetRiga(int indice, const TipoRiga &riga);

    // A script's value() keeps a copy of the columns it reads; the engine's
    // object gives the function that drops that copy. It is dropped at once
    // on each change the table signals, on each write through the object and
    // on each rise of the documents' change count (on this thread), so the
    // script reads its copy without asking whether it still holds.
    void SetSvuotaCopia(std::function<void()> svuota) { m_svuotaCopia = std::move(svuota); }
    // The script now keeps a copy: it is dropped at the next change.
    void CopiaInUso();
    // Drops the script's copy now, if it keeps one.
    void SvuotaCopia();
    // Calls the function on each change the table signals.
    void SeguiCambi(QObject *contesto, const std::function<void()> &cambio) const;
    // A column's values as a script's copy takes them: joined by
    // SeparatoreValori into one text, which the engine splits far faster than
    // it takes the values one at a time, or one by one when a value holds
    // the separator. A whole column of few distinct values comes coded:
    // InizioCodici, a unit a row (its value's place among them plus
    // PrimoCodice), InizioCodici, then the distinct values joined as above.
    struct ColonnaLetta
    {
        bool trovata = false;
        bool unita = true;
        QString testo;
        QStringList valori;
    };
    // The named columns (the Mime case as given), in one pass over the rows
    // from `da` on, at most `quante` of them (all for a negative count); the
    // script's copy is then in use, also for a missing column: a column of
    // that name added later drops it.
    QVector<ColonnaLetta>
    LeggiColonne(const QStringList &nomi, bool mime, int da = 0, int quante = -1);
    // The source of the script function that makes a table object's value():
    // given the native value(), a function (names, first row, rows: -1 for
    // all) giving the values of the named columns (an array for each, null
    // for a missing one; the copy is then in use) and a state object with
    // the calls a column takes before it is fetched ("soglia"), it returns a
    // value(row, column) that counts the calls on each column, then fetches
    // it with every other column counted and answers an integer row in range
    // from the copy until it is dropped. Before that, reads of a column that
    // go on row after row take the rows ahead in blocks, each twice the last
    // up to 1,024 rows. Anything else (other arguments, a missing column, a
    // row out of range, a read away from the last) goes to the native
    // value(), with its answers and errors. It gives the state a function
    // "svuota" that drops the copy, the blocks and the counts. For the
    // JavaScript engine (qtScript false) an undefined argument goes as one
    // not given.
    // A column's values may come as one text, joined by this character (the
    // function splits them at "\x01").
    static QString FabbricaValore(bool qtScript);
    static constexpr ushort SeparatoreValori = 1;
    static constexpr ushort InizioCodici = 2;
    static constexpr ushort PrimoCodice = 3;
    // The calls on a column before it is fetched, for a table of that many
    // rows: a script reading a few cells of a large table reads them one by
    // one.
    static int SogliaValori(int righe) { return righe / 32; }
    // The state of a script's value() over a table of that many rows: its
    // threshold.
    template<class Valore, class Motore>
    static Valore StatoValori(Motore *engine, int righe)
    {
        Valore stato = engine->newObject();
        stato.setProperty(QStringLiteral("soglia"), SogliaValori(righe));
        return stato;
    }
    // Drops what a state's value() keeps: no column, no call counted.
    template<class Valore>
    static void SvuotaStatoValori(const Valore &stato)
    {
        Valore svuota = stato.property(QStringLiteral("svuota"));
        svuota.call();
    }

    QString ToLatex(const QStringList &colonne) const;
    QString ToHtml(const QStringList &colonne, bool formatta) const;
    QString ToTsv(const QStringList &colonne) const;
    QString ToJson(const QStringList &colonne, bool conVuoti) const;

    // The name of a row list: its stored name, else "Base", "Templates",
    // "Archive" or "_<id>".
    static QString NomeLista(const KDTabDati *tabella, int idLista);
    // The id of a list name; 0 for none.
    static int IdLista(const KDTabDati *tabella, const QString &nome);
    // The columns a writer selects: all of the field list for an empty list,
    // else those named, in order, once each.
    static QVector<TipoColonna> ColonneScelte(const KDTabDati *tabella, const QStringList &nomi);
    // The text of a cell as scripts see it: dates "yyyy-mm-dd", times
    // "hh:mm:ss[.zzz]", with the Mime case a text attachment's text. False,
    // with an empty text, for no table, list or row.
    static bool
    TestoCella(const KDTabDati *tabella, int idLista, int riga, int ncd, bool mime, QString &testo);
    // The same, the column by its XML name.
    static bool TestoCella(const KDTabDati *tabella,
                           int idLista,
                           int riga,
                           const QString &colonna,
                           bool mime,
                           QString &testo);
    // The JSON object of one row over the columns; empty values only when asked.
    static QJsonObject RigaJson(const KDTabDati *tabella,
                                int idLista,
                                int riga,
                                const QVector<TipoColonna> &colonne,
                                bool conVuoti);
    // Posts a script message on a cell of the table (row -1 and column 0
    // without table or for a negative row).
    static void MessaggioCella(KDTabDati *tabella,
                               int riga,
                               const QString &colonna,
                               const QString &msg,
                               const QString &idMsg);

    // How the extraction table is shown in its document window; set by the
    // program's windows, none without them.
    static void SetMostraTabella(std::function<void(KDTabDati *)> mostra);

private:
    // The field list's column of that XML name, as the table finds it, or
    // null. Scripts read a few columns row after row: the last names found
    // are kept with their positions and checked against the field list on
    // each use, so a renamed or moved column is looked up again.
    const TipoColonna *ColonnaXml(const QString &nome) const;

    struct ColonnaTrovata
    {
        QString nome;
        int posizione = -1;
    };
    static constexpr int kColonneRicordate = 8;

    // Drops the copies in use on this thread.
    static void SvuotaCopieInUso();

    QPointer<KDTabDati> m_tabella;
    int m_idLista;
    std::function<void()> m_svuotaCopia;
    bool m_copiaInUso = false;
    mutable ColonnaTrovata m_trovate[kColonneRicordate];
    mutable int m_prossimaTrovata = 0;
    static std::function<void(KDTabDati *)> s_mostraTabella;
};

// One index of one row list, without an engine. It keeps the index when rows
// move.
class ScriptRigaCore
{
public:
    ScriptRigaCore(KDTabDati *tabella, int idLista, int indice);

    KDTabDati *GetTabDati() const { return m_tabella.data(); }
    int GetIndice() const { return m_indice; }
    bool IsVuota() const;
    int UniqueId() const;
    bool Valore(const QString &colonna, bool mime, QString &testo) const;
    // Empty for a missing or empty row.
    QString ToJson(const QStringList &colonne) const;
    void Messaggio(const QString &msg, const QString &colonna, const QString &id) const;

private:
    QPointer<KDTabDati> m_tabella;
    int m_idLista;
    int m_indice;
};
