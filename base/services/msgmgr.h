#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class KorCartella;
class KorDataUnit;
class TextDef;

// What the message list needs to know about documents and tables. They live in
// a higher layer and may be closed while their messages stay listed, so the
// list never dereferences its pointers itself; the document manager answers.
class MsgContesto
{
public:
    virtual ~MsgContesto() = default;

    virtual bool IsCartellaAperta(const KorCartella *cartella) const = 0;
    // True while the table belongs to an open document.
    virtual bool IsDataUnitAperta(const KorDataUnit *dataUnit) const = 0;
    virtual KorCartella *GetCartella(const KorDataUnit *dataUnit) const = 0;
    virtual QString GetNomeFileProposto(const KorCartella *cartella) const = 0;
    virtual QString GetIntestazione(const KorDataUnit *dataUnit) const = 0;
    virtual QString GetNome(const KorDataUnit *dataUnit) const = 0;
    // Empty when the table has no column with that id.
    virtual QString GetNomeCampo(const KorDataUnit *dataUnit, int colonna) const = 0;

    // The program-wide answerer, or null; not owned.
    static const MsgContesto *Corrente();
    static void SetCorrente(const MsgContesto *contesto);
};

// One message. The document and table are not owned and are only compared,
// or looked up through MsgContesto.
class MsgItem
{
public:
    KorCartella *cartella = nullptr;
    KorDataUnit *dataUnit = nullptr;
    int riga = 0;    // 0-based row of the table's main row list, -1 for none
    int colonna = 0; // column id, 0 for none
    QString testoExtra;
    QString testo;
    QString helpId;
    int tipo = 1;

    // The text shown in the message pane: "[location] ", the extra text in
    // double quotes, then the message.
    QString GetTestoCompleto(bool conNomeFile, bool dueRighe) const;
};

// The program-wide message list. Messages may be added from any thread; only
// those added in the GUI thread beep or open a dialog.
class MsgMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxMessaggi = 30000;
    static constexpr int kIntervalloBeepMs = 500;

    // Shows a message modally; returns true when the user asks not to be warned again.
    using FunzioneDialogo = std::function<bool(const MsgItem &)>;

    MsgMgr();
    ~MsgMgr() override;

    void AggiungiMsg(const MsgItem &msg);
    // Into the list and the message pane only: no box, whatever the display.
    void AggiungiMsgSoloPannello(const MsgItem &msg);
    void AggiungiMsgTesto(const QString &testo, KorCartella *cartella = nullptr);
    // A message posted by a script, under its id "app id::message id".
    void AggiungiMsgScript(KorCartella *cartella,
                           KorDataUnit *dataUnit,
                           int riga,
                           int colonna,
                           const QString &testoExtra,
                           const QString &testo,
                           const QString &idMsg);
    void AggiungiMsgTestoCartella(const QString &testo,
                                  KorDataUnit *dataUnit,
                                  int riga = -1,
                                  int colonna = 0);
    void AggiungiMsgTestoId(const QString &testo,
                            const QString &testoExtra,
                            KorCartella *cartella = nullptr);
    void AggiungiMsgTestoRiga(const QString &testo,
                              const QString &testoExtra,
                              KorDataUnit *dataUnit,
                              int riga = -1,
                              int colonna = 0);
    void AggiungiMsgHelpId(const QString &helpId,
                           const QString &testo,
                           const QString &testoExtra,
                           KorCartella *cartella = nullptr);
    void AggiungiMsgHelpIdRiga(const QString &helpId,
                               const QString &testo,
                               const QString &testoExtra,
                               KorDataUnit *dataUnit,
                               int riga = -1,
                               int colonna = 0);

    void AggiungiMsgCartella(const TextDef &text, KorCartella *cartella = nullptr);
    void
    AggiungiMsgRecord(const TextDef &text, KorDataUnit *dataUnit, int riga = -1, int colonna = 0);
    void AggiungiMsgTestoExtra(const TextDef &text,
                               const QString &testoExtra,
                               KorCartella *cartella = nullptr);
    void AggiungiMsgRiga(const TextDef &text,
                         const QString &testoExtra,
                         KorDataUnit *dataUnit,
                         int riga = -1,
                         int colonna = 0);
    // A message of the kind for a cell of the document's table; naming the
    // document lets ClearList of its row find it again.
    void AggiungiMsgCella(const TextDef &text,
                          const QString &testoExtra,
                          KorCartella *cartella,
                          KorDataUnit *dataUnit,
                          int riga,
                          int colonna,
                          int tipo);

    void AggiungiMsgCartellaTipo2(const TextDef &text, KorCartella *cartella = nullptr);
    void
    AggiungiMsgTipo2(const TextDef &text, KorDataUnit *dataUnit, int riga = -1, int colonna = 0);
    void AggiungiMsgTestoExtraTipo2(const TextDef &text,
                                    const QString &testoExtra,
                                    KorCartella *cartella = nullptr);
    void AggiungiMsgRigaTipo2(const TextDef &text,
                              const QString &testoExtra,
                              KorDataUnit *dataUnit,
                              int riga = -1,
                              int colonna = 0);

    void AggiungiMsgCartellaTipo3(const TextDef &text, KorCartella *cartella = nullptr);
    void
    AggiungiMsgTipo3(const TextDef &text, KorDataUnit *dataUnit, int riga = -1, int colonna = 0);
    void AggiungiMsgTestoExtraTipo3(const TextDef &text,
                                    const QString &testoExtra,
                                    KorCartella *cartella = nullptr);
    void AggiungiMsgRigaTipo3(const TextDef &text,
                              const QString &testoExtra,
                              KorDataUnit *dataUnit,
                              int riga = -1,
                              int colonna = 0);

    void AggiungiMsgDebug(const char *testoDebug, int riga = -1, int colonna = 0);
    void AggiungiMsgDebug(const QString &testoDebug, int riga = -1, int colonna = 0);

    // Ids of every message (null document) or of one document's, oldest first.
    QList<qulonglong> GetListaMessaggi(const KorCartella *cartella = nullptr) const;
    // The empty message (row 0, column 0, kind 1) when no message has that id.
    MsgItem GetMessaggio(qulonglong msgId) const;
    // One line per message, each ended by "\r\n".
    QString GetTestoMessaggi() const;
    int Count() const;

    bool IsMsgDisplay() const { return m_displayOn; }
    bool IsSuonoOn() const { return m_suonoOn; }
    bool IsLogContinuo() const { return m_logContinuo; }
    bool IsTestMode() const { return m_testMode; }

    // Sets continuous log and no dialogs together (command-line runs).
    void SetLogContinuo(bool b);
    void SetTestMode(bool b);
    // Callers never skip their questions: both always answer false.
    bool SaltaDialoghi() const { return false; }
    bool IsSenzaDialoghi() const { return false; }

    // While a gathering is open, the messages that would show a box each are
    // kept back; when the outermost one ends, one box shows the only one kept
    // or says how many there are, the list staying in the message pane.
    void IniziaRaccolta();
    void FineRaccolta();

    // Hooks of the user interface layer; without them nothing is shown.
    void SetFunzioneDialogo(FunzioneDialogo dialogo);
    void SetFunzioneHelp(std::function<void(const QString &helpId)> help);
    // Replaces the beep (QApplication::beep by default).
    void SetFunzioneBeep(std::function<void()> beep);

public slots:
    void ClearList(bool forceLogContinuo = false);
    void ClearList(KorCartella *bc, bool forceLogContinuo = false);
    void ClearList(KorCartella *bc, KorDataUnit *bdu, bool forceLogContinuo = false);
    void ClearListDebugMsg(KorCartella *bc, KorDataUnit *bdu, bool forceLogContinuo = false);
    void ClearList(KorCartella *bc, KorDataUnit *bdu, int nrRiga, bool forceLogContinuo = false);
    // index is a position in the list, not a message id.
    void GetHelpOnMessage(int index);
    void SetMsgDisplay(bool b = true);
    void SetSuonoOn(bool b = true);
    void ShowDebugWindow(bool show = true);

signals:
    void MessageAdded(qulonglong msgId);
    void MessagesCleared();
    void MessageDeleted(qulonglong msgId);
    void MsgDisplayChanged(bool displayOn);
    void ShowDebugWindowChanged(bool show);
    void SuonoOnChanged(bool suonoOn);
    void TestModeChanged(bool testModeOn);

private:
    // A row's messages, so a row check clears its own without a scan of the list.
    struct ChiaveRiga
    {
        const KorCartella *cartella;
        const KorDataUnit *dataUnit;
        int riga;
        bool operator==(const ChiaveRiga &altra) const
        {
            return cartella == altra.cartella && dataUnit == altra.dataUnit && riga == altra.riga;
        }
    };
    struct HashChiaveRiga
    {
        std::size_t operator()(const ChiaveRiga &c) const noexcept;
    };

    void AggiungiDaTesto(const TextDef &text,
                         const QString &testoExtra,
                         KorCartella *cartella,
                         KorDataUnit *dataUnit,
                         int riga,
                         int colonna,
                         int tipo);
    MsgItem Crea(const QString &helpId,
                 const QString &testo,
                 const QString &testoExtra,
                 KorCartella *cartella,
                 KorDataUnit *dataUnit,
                 int riga,
                 int colonna,
                 int tipo) const;
    void Aggiungi(const MsgItem &msg, bool conDialogo);
    void Avvisa(const MsgItem &msg, bool conDialogo);
    void MostraDialogo(const MsgItem &msg);
    // Removes the messages that match, unless a continuous log keeps them.
    QList<qulonglong> Rimuovi(bool forceLogContinuo,
                              const std::function<bool(qulonglong, const MsgItem &)> &match);
    // Takes one message out of the list and the row index; the lock is held.
    void Togli(std::map<qulonglong, MsgItem>::iterator it);

    mutable QMutex m_mutex; // guards m_messaggi, m_perRiga and m_ultimoId
    std::map<qulonglong, MsgItem> m_messaggi; // ids grow with the list order
    std::unordered_map<ChiaveRiga, std::vector<qulonglong>, HashChiaveRiga> m_perRiga;
    qulonglong m_ultimoId = 0;
    bool m_suonoOn = true;
    QElapsedTimer m_timer;
    bool m_displayOn = true;
    bool m_logContinuo = false;
    bool m_testMode = false;
    bool m_senzaDialoghi = false;
    FunzioneDialogo m_dialogo;
    int m_raccolte = 0;
    QList<MsgItem> m_raccolti; // kept back from their box by a gathering
    std::function<void(const QString &)> m_help;
    std::function<void()> m_beep;
};

// A gathering of the message boxes of one operation (MsgMgr::IniziaRaccolta)
// for the program's message list, when there is one.
class MsgMgrRaccolta
{
public:
    MsgMgrRaccolta();
    ~MsgMgrRaccolta();

    MsgMgrRaccolta(const MsgMgrRaccolta &) = delete;
    MsgMgrRaccolta &operator=(const MsgMgrRaccolta &) = delete;

private:
    MsgMgr *m_msgMgr;
};
