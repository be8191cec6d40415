#pragma once

#include "system/textdef.h"
#include "system/tipocampoconparti.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class KDTabDati;
class KorCartella;
class ListaOperazioniUndo;
class RigaList;

// One rename of a key value carried through a document: the renamed cell,
// the old and new values, the pair looked for in the referencing cells, the
// first error met and the undo step that collects every change. When the
// record ends, its step (unless empty) goes onto the document's undo history.
class DatiRinomina
{
public:
    // The stored text of the cell is read from the table of the document.
    DatiRinomina(KorCartella *cartella, int idTabella, int riga, int campo);
    ~DatiRinomina();

    DatiRinomina(const DatiRinomina &) = delete;
    DatiRinomina &operator=(const DatiRinomina &) = delete;

    // Sets the new value, and the old and new match values to the whole values.
    void SetNuovoValore(const QString &valore);
    void SetValoriCorrenti(const QString &vecchio, const QString &nuovo);

    // Replaces the old match value in one text; tested on the part at the
    // index (with signed, a leading '-' of the text stays). Sets nuovoTrovato
    // when the part already holds the new match value.
    bool SostituisciValore(QString &testo, int parte, bool segno);
    // Every listed column of every row; stops with false at the first
    // protected row whose cell would change, with the error set.
    bool RinominaInRighe(RigaList &righe, const QList<int> &colonne, int parte, bool segno);
    // Every row list of the table, the match values first normalised as the
    // application normalises a value typed into each column. The changed lists
    // are recorded in the undo step; on an error nothing of the table changes.
    bool RinominaInTabella(KDTabDati *tabella, const QList<int> &colonne, int parte, bool segno);
    // The key cell itself and the reference column of the same table; asks
    // first when the new value already is a key. False when declined.
    bool RinominaChiaveTabella(KDTabDati *tabella, int colonnaRiferimento);
    // True without an error. Otherwise every change collected so far is
    // undone, the error is reported once at its table and row, the undo step
    // is emptied and the answer is false.
    bool ControllaErrore();

    bool HasErrore() const { return conErrore; }
    // Whether the new value exists in the key column of the table; when it
    // does, the user is asked whether to go on. False when declined.
    bool ChiediSeEsiste(KDTabDati *tabella, int colonna);
    // Settings rows of (section, subsection) as they are now, into the undo
    // step as one document operation.
    void RegistraImpostazioni(const QString &sezione, const QStringList &sottosezioni);
    // The same for one key of a subsection.
    void RegistraImpostazione(const QString &sezione,
                              const QString &sottosezione,
                              const QString &chiave);
    // The row of the table into the undo step before it changes.
    void RegistraRiga(KDTabDati *tabella, int riga);

    KorCartella *cartella = nullptr;
    int idTabella = 0;
    int riga = -1;
    int campo = 0;
    bool valoreIntero = false;
    QString testoCella;
    QString vecchioValore;
    QString nuovoValore;
    QString vecchioCorrente;
    QString nuovoCorrente;
    TextDef errore;
    bool conErrore = false;
    KDTabDati *tabellaErrore = nullptr;
    int rigaErrore = -1;
    bool nuovoTrovato = false;
    TipoCampoConParti parti;
    std::unique_ptr<ListaOperazioniUndo> passo;

private:
    struct Coppia
    {
        QString vecchio;
        QString nuovo;
    };
    bool RinominaInRighe(RigaList &righe,
                         const QList<int> &colonne,
                         const QVector<Coppia> *coppie,
                         int parte,
                         bool segno);
};
