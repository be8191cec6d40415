#pragma once

#include "base/services/koraction.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class InfoMessages;
class KDTabDati;
class SmartListModel;
struct FormatoTesto;
struct PosizioneCella;
struct StruEseguiMacro;
class ListaOperazioniUndo;
class QDomDocument;
class QDomElement;
class TipoRiga;

// What a row of the Texts table stores for one message in one language
// block; the numbers are the offsets from the block start.
struct TsMessage
{
    QString context;           // 0
    QString sequence;          // 2
    QString messageXml;        // 3
    QString numerus;           // 5
    QString fileName;          // 6
    QString line;              // 7
    QString comment;           // 8
    QString oldComment;        // 10
    QString extraComment;      // 11
    QString translatorComment; // 12
    QString source;            // 13
    QString type;              // 14
    QString translation;       // 16
    QString translation2;      // 17
    QString changedFrom1;      // 21
    QString changedFrom2;      // 22
    QString checkMessage;      // 23

    void Leggi(const TipoRiga &riga, int blocco);
    // An empty text removes the field.
    void Scrivi(TipoRiga &riga, int blocco) const;
    bool IsObsoleto() const
    {
        return type == QLatin1String("obsolete") || type == QLatin1String("vanished");
    }
};

// The translation-file application: the Qt translation source files of one
// program, one block of columns per language in the Texts table (100), with
// the Languages (102), Changes (103) and Parameters (104) tables.
class QtTsFiles : public KorAction
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_TESTI = 100;
    static constexpr int ID_TAB_LINGUE = 102;
    static constexpr int ID_TAB_MODIFICHE = 103;
    static constexpr int ID_TAB_PARAMETRI = 104;
    static constexpr int PRIMO_BLOCCO = 1100;
    static constexpr int PASSO_BLOCCO = 50;
    // Block starts stay below this: at most 58 languages.
    static constexpr int LIMITE_BLOCCHI = 4000;
    static constexpr int MASSIMO_LINGUE = (LIMITE_BLOCCHI - PRIMO_BLOCCO) / PASSO_BLOCCO;

    explicit QtTsFiles(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~QtTsFiles() override;

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;
    // The row check of a Texts row; true for every table.
    bool RicalcolaRiga(const PosizioneCella &posizione) override;
    // Every Texts row checked.
    void Ricalcola() override;
    void CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato) override;
    void AggiornaRigaModificata(const FormatoTesto &richiesta,
                                const QString &testo,
                                int posizioneCursore,
                                int modo,
                                SmartListModel *modello) override;
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    // Search next: the next "unfinished" row of a type column, else the next
    // row with a value in the column.
    bool EseguiMacro(StruEseguiMacro &macro) override;
    bool EseguiMacroEnabled(StruEseguiMacro &macro) override;
    void CampoModificato(const PosizioneCella &, QString &) override {}

    // Language code -> block start, in code order, from the Texts columns.
    QMap<QString, int> LanguageMap() const;
    QStringList Languages() const { return LanguageMap().keys(); }
    // The language's block start, the block made when the language is new;
    // -1 with a message when no block is left for a new language.
    int LanguageBlock(const QString &codice);

    // The text a glossary keeps of a message text.
    static QString GlossaryText(const QString &testo);
    // Asks for a file and writes the glossary there.
    void ExportGlossary();
    // The glossary into the file, replaced only when the whole file was
    // written; false with the message "Error: saving to disk not possible".
    bool ScriviGlossario(const QString &percorso);

    // The distinct non-empty texts of a block's context column, in row order.
    QStringList Contexts(int ncdContesto) const;
    // Before an import replaces translations: the count of translations that
    // differ from their stored message (one language, or all for an empty
    // code); with any, the user is asked. True to go on.
    bool ConfirmLoseChanges(const QString &codice);
    // With undo on, a step "Import" holding the Texts and Languages rows and
    // their views; pushed onto the history when asked, else kept by the
    // application until the next snapshot. Null with undo off.
    ListaOperazioniUndo *SaveUndoSnapshot(bool aggiungi);

    // .ts files. A message element into the record (context and sequence
    // are the caller's); false only for a null element.
    static bool ReadMessage(const QDomElement &messaggio, TsMessage &msg);
    // Context, "&_%_$", source; empty when either is empty.
    static QString MessageKey(const TsMessage &msg);
    // The file parsed into the document and its Languages row; false with
    // "Invalid file format" when it is not a translation file. Without a
    // language attribute the language is the file name's suffix (app_pt_PT.ts),
    // which the messages say.
    bool ReadFileHeader(const QString &percorso, QDomDocument &documento, TipoRiga &riga);
    // Elements nested deeper than in any translation file (TS, context,
    // message, translation, numerusform, byte) with room to spare.
    static constexpr int PROFONDITA_MASSIMA = 16;
    // False, with the line of the first element too deep in riga, when the
    // XML nests deeper than PROFONDITA_MASSIMA; a parse error is left to the
    // DOM reading.
    static bool ProfonditaAmmessa(const QByteArray &xml, int *riga = nullptr);
    // The language a file name's suffix names ("sv" of qt_sv.ts, "pt_PT" of
    // qt_pt_PT.ts); empty when it names none.
    static QString LanguageFromFileName(const QString &percorso);
    // Replaces the Languages row of the same file name or appends it; its
    // index, -1 without a file name.
    int SetLanguageRow(const TipoRiga &riga);
    // The first block loses only type and translations, any other all fields.
    static void ResetLanguageBlock(TipoRiga &riga, int blocco);
    // The messages merged into the Texts rows at the language's block; false
    // when a message found no row (the merged rows stay, not marked changed).
    bool ImportLanguageFile(const QDomDocument &documento, const TipoRiga &rigaLingua);
    void WriteContext(QDomDocument &documento, QDomElement &ts, const QString &nome, int blocco);
    // The language's file, replaced only when written whole; false without
    // its block or Languages row, a name, or when it cannot be written.
    bool WriteLanguageFile(const QString &codice, bool chiediNome);

    // Checks and editing aids. The block start of a Texts column, -1 outside the blocks.
    static int BloccoDiColonna(int ncd);
    // The message as its stored element reads.
    static TsMessage StoredVersion(const QString &messageXml);
    // "doNotTranslateContext" or "doNotTranslateText" by the first Parameters
    // row that marks the message; empty when none does.
    QString DoNotTranslateRule(const QString &contesto, const QString &sorgente) const;
    // The changed-from texts and the check message of every language block.
    void CheckRow(int indice);
    void CheckRow(int indice, const QMap<QString, int> &lingue);
    // Lower case, without "&" and "...", cut at blanks and punctuation;
    // words of three characters or more.
    static QStringList SplitWords(const QString &testo);
    void BuildWordDictionary(int blocco);
    // The translations offered for a row's translation at the block.
    void Suggestions(int indice, int blocco, const QString &digitato, SmartListModel *modello);

    // Window commands.
    void CreateNewLanguage();
    void DeleteObsolete();
    void ExportTs();
    void ImportFile();
    void ImportAllFiles();

    // The window's slots.
    virtual bool CreaNuovaLingua();
    virtual bool EliminaObsoleti();
    virtual bool EsportaGlossario();
    virtual bool EsportaTs();
    virtual bool ImportaFile();
    virtual bool ImportaTuttiFiles();

private:
    KDTabDati *Tabella(int id) const;
    void AggiornaViste(const QString &codice, int blocco);

    QPointer<KDTabDati> m_testi;
    QPointer<KDTabDati> m_lingue;
    QPointer<KDTabDati> m_modifiche;
    QPointer<KDTabDati> m_parametri;
    std::unique_ptr<ListaOperazioniUndo> m_istantanea;
    // Word -> translation, for the suggestions of one block (0: none).
    QMultiMap<QString, QString> m_dizionario;
    int m_bloccoDizionario = 0;
    // While Ricalcola runs: the language map it read.
    QMap<QString, int> m_lingueRicalcolo;
    bool m_inRicalcolo = false;
    // The last file header read: the message of a language taken from the file name.
    QString m_avvisoLingua;
};
