#pragma once

#include "base/document/tipofileapp.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <memory>

class KorCartella;
class KorDataUnit;
class ListaContCampo;
class ParametriNuovaCartella;
class QTimer;

// The one program-wide manager of open documents. It owns every registered
// document and deletes it when its last user releases it (or at exit).
//
// The list and the documents' use counts are guarded by one recursive lock, so
// the HTTP worker threads may find and release documents beside the GUI
// thread. Reading and creating documents stays GUI-thread work.
class MsgContesto;

class KorCartMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalloAutosaveMs = 60000; // autosave timer tick

    // Settings dialog of a new document; edits the parameters, false when not
    // accepted; nascondiDecimali hides the decimals (the readers of older
    // files keep theirs). Installed by the dialog layer; without one the
    // dialog counts as not accepted.
    using DialogoNuovaCartella =
        std::function<bool(ParametriNuovaCartella &, bool nascondiDecimali)>;
    using DialogoNuovaCartellaSemplice = std::function<bool(ParametriNuovaCartella &)>;

    // What the user picks for a new file: a template file (empty for a blank
    // document), a file-type code and a locale.
    struct SceltaNuovaCartella
    {
        QString modello;
        TipoFileApp tipo;
        QLocale locale;
    };
    // The new-file dialog over the template catalogue; false when not accepted.
    // Without one installed the dialog counts as not accepted.
    using DialogoCreaNuovaCartella =
        std::function<bool(const ListaContCampo &catalogo, SceltaNuovaCartella &scelta)>;

    explicit KorCartMgr(QObject *parent = nullptr);
    // Closes every listed document whatever its use count; each file name
    // (except the system-information document's) enters the recent files.
    ~KorCartMgr() override;

    KorCartMgr(const KorCartMgr &) = delete;
    KorCartMgr &operator=(const KorCartMgr &) = delete;

    // A new document with its application and use count 1, not registered;
    // null (message ERR_APPNONSUPPORTATA) when no application takes the code.
    // The system-information code needs consentiSistema.
    KorCartella *CreaCartella(const ParametriNuovaCartella &parametri,
                              bool consentiSistema = false);
    // A new empty document with its settings table and application tables,
    // unmodified and registered; null when the dialog is not accepted or
    // CreaCartella fails.
    KorCartella *CreaNuovaCartellaDialogo(const ParametriNuovaCartella &parametri,
                                          bool dialogo,
                                          bool consentiSistema = false);
    static void SetDialogoNuovaCartella(const DialogoNuovaCartella &dialogo);
    // A dialog without the flag; null or {} removes the dialog.
    static void SetDialogoNuovaCartella(const DialogoNuovaCartellaSemplice &dialogo);
    static void SetDialogoNuovaCartella(std::nullptr_t) { SetDialogoNuovaCartella(DialogoNuovaCartella()); }
    static void SetDialogoCreaNuovaCartella(const DialogoCreaNuovaCartella &dialogo);
    // Shows the installed new-document settings dialog on the parameters;
    // false when it is not accepted (or none is installed). Used by the
    // readers of older files that convert into a new document.
    static bool MostraDialogoNuovaCartella(ParametriNuovaCartella &parametri);
    // Whether a new-document settings dialog is installed.
    static bool HasDialogoNuovaCartella();

    // Opens a document file, or hands out the open document of that file; in
    // both cases with one more use. With controllaPassword an already open
    // document passes the same password check as a fresh one.
    KorCartella *LeggiDaFile(const QString &nomeFile,
                             const QString &password,
                             bool avvisoSolaLettura,
                             bool interattivo,
                             bool consentiSistema,
                             bool aggiornaListaFile,
                             bool controllaPassword);
    KorCartella *
    LeggiDaFile(const QString &nomeFile, const QString &password, bool avvisoSolaLettura)
    {
        return LeggiDaFile(nomeFile, password, avvisoSolaLettura, true, false, true, true);
    }
    // Why the last LeggiDaFile that gave no document refused the file; empty
    // when there was no file name or the user cancelled (a password, a dialog).
    QString GetMotivoRifiuto() const { return m_motivoRifiuto; }
    // True while a document file is being read (process-wide).
    static bool IsLetturaInCorso();

    // The open document of that file (absolute paths, case-insensitive), with
    // one more use; parziale also matches a name holding a document's base name.
    KorCartella *TrovaCartella(const QString &nomeFile, bool parziale = false);
    // One use less; the last use closes the document (deletes a closed one).
    // Null is ignored. A last use given back in another thread closes it later
    // in the manager's thread, unless someone took a use again meanwhile.
    void RilasciaCartella(KorCartella *cartella, bool aggiornaListaFile = true);
    // Takes a listed document out and closes it; false (nothing done) for one
    // that is not listed. A document without users is deleted; one still in
    // use is marked closed (KorCartella::CartellaChiusa tells its holders) and
    // deleted when its last user releases it.
    bool ChiudiCartella(KorCartella *cartella, bool aggiornaListaFile = true);
    // Closed documents whose users have not all let go yet.
    int GetNumeroCartelleChiuse() const;
    // Registers at the end; false when already listed.
    bool AggiungiCartella(KorCartella *cartella);
    // 0 is the most recently registered; null outside 0 .. count - 1. No use taken.
    KorCartella *GetCartella(int indice) const;
    int GetNumeroCartelle() const;
    bool EsisteCartella(const KorCartella *cartella) const;
    bool EsisteDataUnit(const KorDataUnit *dataUnit) const;
    // The open document holding the table, or null.
    KorCartella *GetCartellaDi(const KorDataUnit *dataUnit) const;
    bool EsisteCartellaModificata() const;
    // First listed document of that special kind; no use taken.
    KorCartella *TrovaCartellaSpeciale(int tipoSpeciale) const;

    // Guards the list and the use counts; take it around AddRef/Release done
    // outside the manager from other threads.
    QRecursiveMutex &GetMutex() const { return m_mutex; }

    // Autosave: the path to write next for a document file, and the usable
    // autosave file of a document file (empty when there is none).
    QString GetNomeFileAutosave(const QString &nomeFile) const;
    QString TrovaAutosave(const QString &nomeFile) const;

public slots:
    // The user's new-file road: the template catalogue, then a template file
    // or a blank document of the chosen type; the result is untitled.
    KorCartella *CreaNuovaKorCartella();
    // Sets every document's undo depth to the program setting "MaxUndo".
    void UpdateImpostazioniBaseChange();
    bool SalvaAutomatico();
    void RecuperaAutosave();

private:
    // Converts a file that is not a document of the program; null when no
    // converter takes it.
    KorCartella *ConvertiFileEsterno(const QString &nomeFile);
    // Reader of the files without a valid header (version 2.02). interrotto:
    // the file is one, but the user stopped the open (password, dialog) or no
    // application takes its type; the open ends there.
    KorCartella *LeggiVersione2(const QString &nomeFile, bool *interrotto = nullptr);
    void AggiornaListaFile(const QString &nomeFile);

    // The message list's answerer while this manager holds documents: each
    // message of a table then names its document.
    void AggiornaContestoMessaggi();

    mutable QRecursiveMutex m_mutex;
    QString m_motivoRifiuto;
    QList<KorCartella *> m_cartelle; // registration order; owned
    QList<KorCartella *> m_chiuse;   // closed, still in use; owned
    QTimer *m_timerAutosave = nullptr;
    std::unique_ptr<MsgContesto> m_contestoMsg;
};
