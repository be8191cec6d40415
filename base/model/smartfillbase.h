#pragma once

#include "base/table/indicevalori.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

class KDTabDati;
class KorCartella;
class KorPairModel;
class RigaList;
struct PosizioneCella;

// Proposals while a cell is typed in: the values of a column that begin with
// the typed text (or whose search fields contain it), completed dates, and
// the next codes of the number series of a column ("B8" -> "B9", "009" -> "010").
//
// An object is one configurable search over a row list: construct it, set the
// public settings and call TrovaRighe. The keys it has let through are
// remembered, so a second search on the same object never repeats one.
// The static operations work on texts in the internal forms.
class SmartFillBase
{
    Q_DECLARE_TR_FUNCTIONS(SmartFillBase)

public:
    // Flags of a proposal that comes from a template row.
    static constexpr int FlagModello = 1;
    // Rows above the edited one looked at for a reference date.
    static constexpr int RigheDataRiferimento = 20;

    // One field both searched and shown as description; 0 means none.
    SmartFillBase(const RigaList *righe, const QString &testo, int ncdChiave, int ncdDescrizione);
    SmartFillBase(const RigaList *righe,
                  const QString &testo,
                  int ncdChiave,
                  const QList<int> &ncdDescrizioni);

    // Fills the model (replacing its pairs) with the proposals; sorted by key
    // when bOrdina. The model's key-only mode is left as it was.
    void TrovaRighe(KorPairModel *risultato);

    // Settings, with their defaults.
    const RigaList *righe;
    QString csTesto;
    int nrColonnaChiave;
    QList<int> colonneCerca;       // searched for the text when no key begins with it
    QList<int> colonneDescrizione; // joined with "; " into the proposal's value
    int nrFlag = 0;                // flags of every proposal
    int nrLimite = 0;              // proposals per result list; 0 = no limit
    bool bOrdina = true;
    bool bIndietro = false;      // rows from the last one
    int nrToken = -1;            // >= 0: only that ':'-separated token of the key
    bool bSplit = false;         // a key "a;b" proposes "a" and "b"
    int nrRigaEsclusa = -1;      // the edited row, never proposed
    QString csCaratteriEsclusi;  // keys beginning with one of these are ignored
    QString csPrefisso;          // class characters (first one counts): ".CC1", "::S21"
    int nrLivelloPrefisso = 1;   // exact repetitions of the class character
    QString csPrefissoRisultato; // put before every proposed key
    int nrColonnaDisabilita = 0; // rows with text here are ignored
    QSet<QString> chiaviEscluse; // never proposed (compared as read from the row)
    bool bMostraTutte = false;   // list every key once one begins with the text

    // Series of codes.
    // Text part and trailing number; number -1 when there is no trailing digit.
    static std::pair<QString, long> ScomponiValoreAlphaNum(const QString &valore);
    static QString GetNextValoreAlphaNum(const QString &valore);
    // The next free code of the series of the prefix's text part in that column.
    static QString GetNextValoreAlphaNum(const RigaList &righe, int ncd, const QString &prefisso);
    // Per text part the value with the highest number, in ascending order of text parts.
    static QStringList GetValoriMassimiPerPrefisso(const RigaList &righe, int ncd);
    static QStringList GetValoriMassimiPerPrefisso(const KDTabDati &tabella, int ncd);

    // Proposals for a document cell.
    static void SuggerisciNumeriProgressivi(KorCartella *cartella,
                                            const PosizioneCella &posizione,
                                            bool conArchivio,
                                            const QString &testo,
                                            KorPairModel *risultato);
    static void SuggerisciNumeriDocumento(KorCartella *cartella,
                                          const PosizioneCella &posizione,
                                          const QList<int> &ncdDescrizioni,
                                          bool conArchivio,
                                          const QString &testo,
                                          KorPairModel *risultato);
    static QStringList GetProssimiNumeri(KDTabDati *tabella,
                                         const QString &testoCorrente,
                                         const PosizioneCella &posizione,
                                         int numero,
                                         bool conArchivio);
    // Writes the next code into the cell as an undoable row change; false
    // without the table or when nothing was written.
    static bool InserisciNumeroProgressivo(KorCartella *cartella,
                                           const PosizioneCella &posizione,
                                           const QString &testoCorrente,
                                           bool conArchivio = true);
    static void SuggerisciDate(KorCartella *cartella,
                               const PosizioneCella &posizione,
                               const QString &testo,
                               KorPairModel *risultato);
    // riferimento: yyyymmdd; proposals in display form.
    static void
    CompletaData(const QString &riferimento, const QString &testo, KorPairModel *risultato);
    // Two-letter country code -> English name and native names.
    static void SuggerisciPaesi(KorPairModel *risultato);
    // By the column's type (text or date); false when no proposal applies.
    static bool SmartFillCella(KorCartella *cartella,
                               const PosizioneCella &posizione,
                               const QString &testo,
                               KorPairModel *risultato);

private:
    struct Proposta
    {
        QString chiave;
        QString valore;
        int flags;
    };

    static QString TestoNumeroProgressivo();
    static QString TestoRiprendiEsempi();

    // Removes the class characters when the candidate qualifies; false otherwise.
    bool Qualifica(QString &candidato) const;
    bool Trovata(int indiceRiga, const QString &cerca) const;
    QString Descrizione(int indiceRiga, const QString &chiave) const;

    IndiceValori m_chiaviViste;
};
