// The .ts side of the translation-file application: reading messages and
// file headers, importing and merging a language file, writing one back, and
// the commands that rewrite many rows (with their undo snapshot).
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "korapp/companions/translations/qttsfilescolumns.h"
#include "system/appmsg.h"
#include "system/apptext.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <memory>

namespace {

using T = QtTsFilesColumns;

// Two characters, a backslash and an n, not a line break.
const QString kLineaNuova = QStringLiteral("\\n");

// Keeps a text with several lines on one line in the table; DaTabella turns it back before writing
// a file. The parameter is a copy, so the caller's text is unchanged.
QString ATabella(QString testo)
{
    return testo.replace(QLatin1Char('\n'), kLineaNuova);
}

QString DaTabella(QString testo)
{
    return testo.replace(kLineaNuova, QLatin1String("\n"));
}

QString Serializza(const QDomNode &nodo, int rientro)
{
    QString testo;
    QTextStream flusso(&testo);
    nodo.save(flusso, rientro);
    return testo;
}

// The element's text replaced by one text node.
void ImpostaTesto(QDomDocument &documento, QDomElement elemento, const QString &testo)
{
    // The element is passed by value, but a QDomElement is a handle to a shared node, so the
    // document itself changes. All children go, nested elements included, and an empty text leaves
    // the element empty.
    while (!elemento.firstChild().isNull())
        elemento.removeChild(elemento.firstChild());
    if (!testo.isEmpty())
        elemento.appendChild(documento.createTextNode(testo));
}

void Messaggio(const QString &testo, KorCartella *cartella)
{
    // Without a message manager the text is dropped, so callers need no test of their own.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTesto(testo, cartella);
}

void MostraMessaggi(KorCartella *cartella)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->SetMsgDisplay(true);
        messaggi->ClearList(cartella, false);
    }
}

const QString kNonSincronizzato = QStringLiteral("Can't import: Import file not sicronized.");

} // namespace

// Fills the record from the element. Missing children need no test: a null QDomElement gives empty
// texts and attributes. Context and sequence are left alone, which lets ImportLanguageFile set
// them before the call.
bool QtTsFiles::ReadMessage(const QDomElement &messaggio, TsMessage &msg)
{
    if (messaggio.isNull())
        return false;
    const QDomElement sorgente = messaggio.firstChildElement(QStringLiteral("source"));
    const QDomElement traduzione = messaggio.firstChildElement(QStringLiteral("translation"));
    // Just the first location of a message is kept in the table; the others live on in the stored
    // element.
    const QDomElement posizione = messaggio.firstChildElement(QStringLiteral("location"));
    // The whole element is kept as text. It serves as the reference for finding changed
    // translations and as the base from which WriteContext builds the file again, so parts without
    // a column of their own are not lost.
    msg.messageXml = Serializza(messaggio, 4);
    msg.numerus = messaggio.attribute(QStringLiteral("numerus"));
    msg.fileName = posizione.attribute(QStringLiteral("filename"));
    msg.line = posizione.attribute(QStringLiteral("line"));
    msg.source = ATabella(sorgente.text());
    if (msg.numerus == QLatin1String("yes")) {
        // The table has room for two plural forms. Further ones remain in the stored element
        // alone.
        const QDomElement prima = traduzione.firstChildElement(QStringLiteral("numerusform"));
        msg.translation = ATabella(prima.text());
        msg.translation2 = ATabella(prima.nextSiblingElement(QStringLiteral("numerusform")).text());
    } else {
        msg.translation = ATabella(traduzione.text());
        // Cleared so that a record used before does not carry over a second form.
        msg.translation2.clear();
    }
    msg.type = traduzione.attribute(QStringLiteral("type"));
    msg.comment = messaggio.firstChildElement(QStringLiteral("comment")).text();
    msg.extraComment = messaggio.firstChildElement(QStringLiteral("extracomment")).text();
    msg.oldComment = messaggio.firstChildElement(QStringLiteral("oldcomment")).text();
    msg.translatorComment = messaggio.firstChildElement(QStringLiteral("translatorcomment")).text();
    return true;
}

// "MainWindow" and "Open" give "MainWindow&_%_$Open". The key does not include the comment, so
// messages that differ in that alone share it; the import therefore keeps several rows per key and
// tells them apart by further rules.
QString QtTsFiles::MessageKey(const TsMessage &msg)
{
    if (msg.context.isEmpty() || msg.source.isEmpty())
        return QString();
    return msg.context + QStringLiteral("&_%_$") + msg.source;
}

// The stream reader keeps no call per level, so it can measure a document that the DOM reader
// could not take. The root counts as level 1: 16 nested elements pass and the 17th is refused. A
// parse error ends the loop with true, and riga is written just when the result is false.
bool QtTsFiles::ProfonditaAmmessa(const QByteArray &xml, int *riga)
{
    QXmlStreamReader lettore(xml);
    int profondita = 0;
    while (!lettore.atEnd()) {
        const QXmlStreamReader::TokenType tipo = lettore.readNext();
        if (tipo == QXmlStreamReader::StartElement) {
            if (++profondita > PROFONDITA_MASSIMA) {
                if (riga)
                    *riga = int(lettore.lineNumber());
                return false;
            }
        } else if (tipo == QXmlStreamReader::EndElement) {
            --profondita;
        }
    }
    return true;
}

QString QtTsFiles::LanguageFromFileName(const QString &percorso)
{
    // Language, optional script and optional territory, as Qt names its files.
    static const QRegularExpression suffisso(QStringLiteral(
        "_([a-z]{2,3}(?:_[A-Z][a-z]{3})?(?:_(?:[A-Z]{2}|[0-9]{3}))?)$"));
    // The pattern is tied to the end of the name: "qt_help_de.ts" gives "de", because "help" has
    // too many letters and does not end the name, and "app_zh_Hant_TW.ts" gives "zh_Hant_TW".
    const QRegularExpressionMatch trovato =
        suffisso.match(QFileInfo(percorso).completeBaseName());
    if (!trovato.hasMatch())
        return QString();
    const QString codice = trovato.captured(1);
    // QLocale falls back to the C locale for a name it does not know, so a suffix that merely
    // looks like a code is refused here.
    return QLocale(codice).language() == QLocale::C ? QString() : codice;
}

bool QtTsFiles::ReadFileHeader(const QString &percorso, QDomDocument &documento, TipoRiga &riga)
{
    // Emptied first, so that ImportFile cannot repeat the notice of a file read earlier.
    m_avvisoLingua.clear();
    // Reports the file, with the reason when there is one, and returns false so that the checks
    // below can report and leave in one statement.
    const auto nonValido = [this, &percorso](const QString &motivo) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->SetMsgDisplay(true);
            messaggi->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_FILENONVALIDO),
                                            motivo.isEmpty() ? percorso
                                                             : percorso + QStringLiteral(": ")
                                                                   + motivo,
                                            GetCartella());
        }
        return false;
    };
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return nonValido(QString());
    const QByteArray dati = file.readAll();
    file.close();
    // The DOM reader recurses once per level: a deep file would overflow the stack.
    int rigaProfonda = 0;
    // Must come before setContent, which is where the recursion happens.
    if (!ProfonditaAmmessa(dati, &rigaProfonda))
        return nonValido(tr("line %1: elements nested deeper than %2 levels")
                             .arg(rigaProfonda)
                             .arg(PROFONDITA_MASSIMA));
    const bool letto = documento.setContent(dati, true);
    // After a failed parse the root may be null; its attributes then read as empty and the test
    // below refuses the file.
    const QDomElement radice = documento.documentElement();
    QString lingua = radice.attribute(QStringLiteral("language"));
    const bool linguaDalNome = lingua.isEmpty();
    if (linguaDalNome)
        lingua = LanguageFromFileName(percorso);
    // The root name is compared without regard to case. A version is required because
    // WriteLanguageFile writes it back from the Languages row.
    if (!letto || radice.tagName().toLower() != QLatin1String("ts") || lingua.isEmpty()
        || radice.attribute(QStringLiteral("version")).isEmpty())
        return nonValido(letto && radice.tagName().toLower() == QLatin1String("ts")
                                 && lingua.isEmpty()
                             ? tr("no language attribute, and the file name names no language")
                             : QString());
    if (linguaDalNome) {
        m_avvisoLingua = tr("%1: the file names no language; the language %2 is taken from the "
                            "file name")
                             .arg(percorso, lingua);
        Messaggio(m_avvisoLingua, GetCartella());
    }
    const QFileInfo info(percorso);
    riga.CampoDatiSetString(T::CD_FILES_LANGUAGE, lingua);
    // Relative to the document's folder; an unsaved document has none yet.
    const KorCartella *cartella = GetCartella();
    const bool relativo = cartella && !cartella->GetNomeFile().isEmpty();
    // This path is also the key by which SetLanguageRow recognises the file, so the same file has
    // to give the same text on each import, or a second row would be added.
    riga.CampoDatiSetString(T::CD_FILES_FILE,
                            relativo ? cartella->GetPercorsoRelativo(percorso) : percorso);
    riga.CampoDatiSetString(T::CD_FILES_VERSION, radice.attribute(QStringLiteral("version")));
    // The format has a fixed width with the year first, so the texts sort in order of time.
    if (info.exists())
        riga.CampoDatiSetString(T::CD_FILES_DATE,
                                info.lastModified().toString(QStringLiteral("yyyyMMddhhmmss")));
    return true;
}

int QtTsFiles::SetLanguageRow(const TipoRiga &riga)
{
    KDTabDati *lingue = Tabella(ID_TAB_LINGUE);
    const QString nome = riga.CampoDatiGetString(T::CD_FILES_FILE);
    if (!lingue || nome.isEmpty())
        return -1;
    // Works on a copy of the list and hands it back whole, then resets the views, because a row
    // may have been replaced or added.
    RigaList righe = lingue->GetRighe();
    int indice = -1;
    for (int i = 0; i < righe.Count(); ++i) {
        // The file name decides, not the language: a file read again replaces its own row even
        // when its language attribute has changed.
        if (righe.At(i).CampoDatiGetString(T::CD_FILES_FILE) == nome) {
            TipoRiga nuova = riga;
            // The replaced row keeps its id, so it stays the same row for whatever refers to it by
            // id.
            nuova.id = righe.At(i).id;
            righe.SetRiga(i, nuova);
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        righe.AppendRiga(riga, true);
        indice = righe.Count() - 1;
    }
    lingue->SetRighe(righe);
    lingue->SetModificato(true);
    lingue->NotifyViewBeginResetTable();
    lingue->NotifyViewEndResetTable(true);
    return indice;
}

void QtTsFiles::ResetLanguageBlock(TipoRiga &riga, int blocco)
{
    // The first block also holds the context and source from which ImportLanguageFile builds its
    // keys. Clearing them would leave no row to match, so here just the type and the two
    // translations go.
    if (blocco == PRIMO_BLOCCO) {
        for (int offset : {14, 16, 17})
            riga.CampoDatiRemove(blocco + offset);
        return;
    }
    // An empty record removes all its fields, since Scrivi removes a field whose text is empty.
    TsMessage().Scrivi(riga, blocco);
}

// Reads the file's messages, records the file in the Languages table, finds the language's block
// and then either takes the messages as the whole Texts table or matches them to the existing rows
// by context and source. It can return false after changing tables, so callers take a snapshot
// first and restore it.
bool QtTsFiles::ImportLanguageFile(const QDomDocument &documento, const TipoRiga &rigaLingua)
{
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return false;
    // Counted before anything changes; this number later decides between filling the table and
    // merging.
    const int righeTesti = testi->GetRighe().Count();
    WaitToolGuard attesa(QStringLiteral("Import file"),
                         righeTesti > 1 ? 20000 : 5 * qMax(righeTesti, 1));
    WaitTool *progresso = attesa.GetWaitTool();
    const auto passo = [progresso] {
        if (progresso)
            progresso->Step();
    };

    // The next suggestion builds the word dictionary again.
    m_bloccoDizionario = 0;
    // The file's messages, as rows at the first block.
    QList<TsMessage> importati;
    // The messages are kept in two forms: as rows for an empty table, which takes them over
    // directly, and as records for the matching.
    RigaList listaImportata;
    int sequenza = 0;
    const QDomElement radice = documento.documentElement();
    for (QDomElement contesto = radice.firstChildElement(QStringLiteral("context"));
         !contesto.isNull();
         contesto = contesto.nextSiblingElement(QStringLiteral("context"))) {
        const QString nome = contesto.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement messaggio = contesto.firstChildElement(QStringLiteral("message"));
             !messaggio.isNull();
             messaggio = messaggio.nextSiblingElement(QStringLiteral("message"))) {
            TsMessage msg;
            msg.context = nome;
            // Runs from 1 through the whole file without starting again at each context.
            msg.sequence = QString::number(++sequenza);
            ReadMessage(messaggio, msg);
            TipoRiga riga;
            msg.Scrivi(riga, PRIMO_BLOCCO);
            listaImportata.AppendRiga(riga, true);
            importati << msg;
            passo();
        }
    }

    // Done before the block is sought, so the Languages row is already there when LanguageBlock
    // finds no block and the import ends with false.
    SetLanguageRow(rigaLingua);
    const QString lingua = rigaLingua.CampoDatiGetString(T::CD_FILES_LANGUAGE);
    const int blocco = LanguageBlock(lingua);
    if (blocco < 0)
        return false;

    const auto aggiorna = [testi] {
        testi->SetModificato(true);
        testi->NotifyViewBeginResetTable();
        testi->NotifyViewEndResetTable(true);
    };
    // With at most one row there is nothing to merge with, and the file's rows become the table.
    // ImportAllFiles relies on this: it empties Texts, so the first file provides the rows that
    // later ones are matched against.
    if (righeTesti <= 1) {
        testi->SetRighe(listaImportata);
        aggiorna();
        return true;
    }

    RigaList righe = testi->GetRighe();
    QMultiHash<QString, int> chiavi;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga riga = righe.At(i);
        // Old values go first, so a row that no longer has a message in the file does not keep its
        // previous translation.
        ResetLanguageBlock(riga, blocco);
        righe.SetRiga(i, riga);
        TsMessage base;
        base.Leggi(riga, PRIMO_BLOCCO);
        const QString chiave = MessageKey(base);
        // Rows without context or source have no key and cannot be matched. Several rows may stand
        // under one key.
        if (!chiave.isEmpty())
            chiavi.insert(chiave, i);
    }
    const auto letto = [&righe, blocco](int indice) {
        TsMessage msg;
        msg.Leggi(righe.At(indice), blocco);
        return msg;
    };
    QVector<bool> abbinato(importati.size(), false);
    // Writes message m into the row and takes the row out of the candidates, so a row receives at
    // most one message and a message goes to one row.
    const auto abbina = [&](int m, const QString &chiave, int indice) {
        TipoRiga riga = righe.At(indice);
        importati.at(m).Scrivi(riga, blocco);
        righe.SetRiga(indice, riga);
        chiavi.remove(chiave, indice);
        abbinato[m] = true;
    };

    // Four passes over the current messages, each with a looser rule.
    for (int regola = 1; regola <= 4; ++regola) {
        for (int m = 0; m < importati.size(); ++m) {
            const TsMessage &msg = importati.at(m);
            passo();
            // Obsolete messages wait for the loop further down, so they cannot take a row that a
            // current message needs.
            if (abbinato.at(m) || msg.IsObsoleto())
                continue;
            const QString chiave = MessageKey(msg);
            const QList<int> candidati = chiavi.values(chiave);
            if (chiave.isEmpty() || candidati.isEmpty())
                continue;
            // A sole candidate is taken at once, whatever the rule. This also settles messages
            // whose rivals were matched in an earlier pass: with two rows under a key, once one is
            // taken the other becomes the sole candidate.
            if (candidati.size() == 1) {
                abbina(m, chiave, candidati.first());
                continue;
            }
            for (int indice : candidati) {
                const TsMessage riga = letto(indice);
                if (riga.IsObsoleto())
                    continue;
                // Rule 1 asks for the same file and line, rule 2 for the same comment when there
                // is one, rule 3 for the same file, and rule 4 accepts what is left. The strict
                // rules run over all messages first, so a loose match cannot take a row that fits
                // another message better.
                const bool regolaRispettata =
                    regola == 4
                    || (regola == 1 && riga.fileName == msg.fileName && riga.line == msg.line)
                    || (regola == 2 && !msg.comment.isEmpty() && riga.comment == msg.comment)
                    || (regola == 3 && riga.fileName == msg.fileName);
                if (regolaRispettata) {
                    abbina(m, chiave, indice);
                    break;
                }
            }
        }
    }
    // Obsolete and vanished messages: preferably a row obsolete in the block.
    for (int m = 0; m < importati.size(); ++m) {
        const TsMessage &msg = importati.at(m);
        passo();
        if (abbinato.at(m) || !msg.IsObsoleto())
            continue;
        const QString chiave = MessageKey(msg);
        const QList<int> candidati = chiavi.values(chiave);
        if (chiave.isEmpty() || candidati.isEmpty())
            continue;
        // QMultiHash gives the latest inserted value first and the rows were inserted from the top
        // down, so the last candidate is the uppermost row still free.
        int scelto = candidati.last();
        for (int indice : candidati) {
            if (letto(indice).IsObsoleto())
                scelto = indice;
        }
        abbina(m, chiave, scelto);
    }

    // An obsolete message without a row is just counted and reported as a total. A current one
    // without a row is reported by itself and makes the import fail.
    int obsoleti = 0;
    int mancanti = 0;
    for (int m = 0; m < importati.size(); ++m) {
        if (abbinato.at(m))
            continue;
        const TsMessage &msg = importati.at(m);
        if (msg.IsObsoleto()) {
            ++obsoleti;
            continue;
        }
        ++mancanti;
        const QString testo =
            QStringLiteral("No text matching for Language: %1 Type:'%2' Context:'%3' Source: '%4'")
                .arg(lingua, msg.type, msg.context, msg.source);
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTestoCartella(testo.left(120), testi);
    }
    if (obsoleti >= 1)
        Messaggio(QStringLiteral("Total count for obsolete not matching %1 : language: %2")
                      .arg(obsoleti)
                      .arg(lingua),
                  GetCartella());
    // Stored before the failure test, so the rows merged so far are in the table even when false
    // is returned. The caller then undoes the step or marks the table as changed.
    testi->SetRighe(righe);
    if (mancanti > 0)
        return false;
    aggiorna();
    return true;
}

QStringList QtTsFiles::Contexts(int ncdContesto) const
{
    QStringList contesti;
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return contesti;
    // The set answers whether a context was seen, the list keeps the order; WriteLanguageFile
    // writes the contexts in that order.
    QSet<QString> visti;
    const RigaList &righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString contesto = righe.At(i).CampoDatiGetString(ncdContesto);
        if (!contesto.isEmpty() && !visti.contains(contesto)) {
            visti.insert(contesto);
            contesti << contesto;
        }
    }
    return contesti;
}

// Adds one context with its messages to the document. Each message starts from its stored element
// and just the edited parts are replaced, so details the table does not show are kept. The Texts
// table must exist; the caller takes the names from Contexts, which gives none without it.
void QtTsFiles::WriteContext(QDomDocument &documento,
                             QDomElement &ts,
                             const QString &nome,
                             int blocco)
{
    QDomElement contesto = documento.createElement(QStringLiteral("context"));
    QDomElement elementoNome = documento.createElement(QStringLiteral("name"));
    elementoNome.appendChild(documento.createTextNode(nome));
    contesto.appendChild(elementoNome);
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    const RigaList &righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        TsMessage msg;
        msg.Leggi(righe.At(i), blocco);
        // Rows are picked by the context in this language's block, so a row the language has no
        // message for is left out.
        if (msg.context != nome)
            continue;
        QDomDocument salvato;
        // The parse below would recurse once per level; a message refused here is reported, as it
        // will be absent from the file.
        if (!ProfonditaAmmessa(msg.messageXml.toUtf8())) {
            Messaggio(tr("Context '%1', source '%2': the stored message is nested deeper than %3 "
                         "levels and was not written")
                          .arg(nome, msg.source)
                          .arg(PROFONDITA_MASSIMA),
                      GetCartella());
            continue;
        }
        salvato.setContent(msg.messageXml);
        TsMessage versioneFile;
        // What the stored element says, for the comparison that decides whether the translation
        // must be rebuilt.
        ReadMessage(salvato.documentElement(), versioneFile);
        QDomElement messaggio = documento.importNode(salvato.documentElement(), true).toElement();
        // A row without a stored message gives a null element and writes nothing.
        if (messaggio.isNull())
            continue;
        if (msg.numerus.isEmpty()) {
            // An unchanged translation leaves the element exactly as stored, including any child
            // elements inside it.
            if (msg.translation != versioneFile.translation) {
                // The old element is replaced as a whole. Its new version goes to the end of the
                // message, where the order of the children may differ from the file that was read.
                messaggio.removeChild(messaggio.firstChildElement(QStringLiteral("translation")));
                QDomElement traduzione = documento.createElement(QStringLiteral("translation"));
                if (!msg.type.isEmpty())
                    traduzione.setAttribute(QStringLiteral("type"), msg.type);
                // The two characters that stand for a line break in the table become a real one
                // again.
                ImpostaTesto(documento, traduzione, DaTabella(msg.translation));
                messaggio.appendChild(traduzione);
            }
        } else if (msg.numerus == QLatin1String("yes")) {
            Messaggio(
                QStringLiteral("Numerusform found (program has not been tested for this case)"),
                GetCartella());
            // For plurals the stored element is kept and edited in place, because it may hold more
            // forms than the two the table knows.
            QDomElement traduzione = messaggio.firstChildElement(QStringLiteral("translation"));
            if (traduzione.isNull()) {
                traduzione = documento.createElement(QStringLiteral("translation"));
                messaggio.appendChild(traduzione);
            }
            if (msg.type.isEmpty())
                traduzione.removeAttribute(QStringLiteral("type"));
            else
                traduzione.setAttribute(QStringLiteral("type"), msg.type);
            // A form missing from the stored element is made when the table
            // holds its text.
            QDomElement forma = traduzione.firstChildElement(QStringLiteral("numerusform"));
            // With one stored form and the table texts "a" and "b", the first round puts "a" into
            // the stored form and moves to its missing sibling; the second finds none, adds a form
            // and fills it with "b". A third stored form is not reached and keeps its text.
            for (const QString &testo : {msg.translation, msg.translation2}) {
                if (forma.isNull() && !testo.isEmpty()) {
                    forma = documento.createElement(QStringLiteral("numerusform"));
                    traduzione.appendChild(forma);
                }
                if (!forma.isNull())
                    ImpostaTesto(documento, forma, DaTabella(testo));
                forma = forma.isNull() ? forma
                                       : forma.nextSiblingElement(QStringLiteral("numerusform"));
            }
        }
        contesto.appendChild(messaggio);
    }
    ts.appendChild(contesto);
}

bool QtTsFiles::WriteLanguageFile(const QString &codice, bool chiediNome)
{
    const QMap<QString, int> mappa = LanguageMap();
    const KDTabDati *lingue = Tabella(ID_TAB_LINGUE);
    if (!mappa.contains(codice) || !lingue)
        return false;
    const int blocco = mappa.value(codice);
    QString percorso;
    QString versione;
    bool trovata = false;
    const RigaList &righe = lingue->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        // The first row with this code provides the path and the version; later rows of the same
        // language are not looked at.
        if (righe.At(i).CampoDatiGetString(T::CD_FILES_LANGUAGE) == codice) {
            percorso = QDir::cleanPath(GetCartella()->GetPercorsoAssoluto(
                righe.At(i).CampoDatiGetString(T::CD_FILES_FILE)));
            versione = righe.At(i).CampoDatiGetString(T::CD_FILES_VERSION);
            trovata = true;
            break;
        }
    }
    if (!trovata)
        return false;
    if (chiediNome)
        percorso = ToolMgr::GetDialoghi()->getSaveFileName(
            AppText(AppText::CAPTION_SALVA_FILE).GetText(), percorso, QString());
    // Covers a file dialog closed without a name; nothing has been written by then.
    if (percorso.isEmpty())
        return false;

    QDomDocument documento(
        QDomImplementation().createDocumentType(QStringLiteral("TS"), QString(), QString()));
    // The declared encoding has to agree with the codec set on the stream below.
    documento.appendChild(documento.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement ts = documento.createElement(QStringLiteral("TS"));
    ts.setAttribute(QStringLiteral("language"), codice);
    ts.setAttribute(QStringLiteral("version"), versione);
    documento.appendChild(ts);
    // The names come from this language's block, not the first one, so a context without any
    // message in the language is not written.
    for (const QString &contesto : Contexts(blocco))
        WriteContext(documento, ts, contesto, blocco);

    // The old file stays until the new one is complete.
    QSaveFile file(percorso);
    bool scritto = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (scritto) {
        QTextStream flusso(&file);
        flusso.setCodec("UTF-8");
        documento.save(flusso, 1);
        flusso.flush();
        // Flushed first, so that the buffered text reaches the file and a write error shows in the
        // status. Commit then puts the new file in place of the old one; if either fails, the old
        // one is still there.
        scritto = flusso.status() == QTextStream::Ok && file.commit();
    }
    if (!scritto) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTestoExtra(
                AppMsg(AppMsg::ERR_FILENONSCRIVE), percorso, GetCartella());
        return false;
    }
    return true;
}

bool QtTsFiles::ConfirmLoseChanges(const QString &codice)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->ClearList(GetCartella(), false);
    QMap<QString, int> mappa = LanguageMap();
    // Reduces the map to the one language about to be imported. A code without a block leaves it
    // empty, so a new language has nothing to lose and the answer is true without a question.
    if (!codice.isEmpty()) {
        const int blocco = mappa.value(codice, -1);
        mappa.clear();
        if (blocco >= 0)
            mappa.insert(codice, blocco);
    }
    const KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return true;
    const RigaList &righe = testi->GetRighe();
    int modifiche = 0;
    {
        // The inner scope ends the progress display before the question below is asked.
        WaitToolGuard attesa(righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            for (int blocco : mappa) {
                TsMessage msg;
                msg.Leggi(righe.At(i), blocco);
                // Counted per language: a row edited in two languages adds 2 to the number shown.
                if (msg.translation != StoredVersion(msg.messageXml).translation)
                    ++modifiche;
            }
            if (WaitTool *progresso = attesa.GetWaitTool())
                progresso->Step();
        }
    }
    if (modifiche < 1)
        return true;
    return ToolMgr::GetDialoghi()->question(
               QStringLiteral("You will loose all %1 changes. Continue?").arg(modifiche),
               QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok)
           == QMessageBox::Ok;
}

ListaOperazioniUndo *QtTsFiles::SaveUndoSnapshot(bool aggiungi)
{
    KorCartella *cartella = GetCartella();
    StoriaUndo *storia = cartella ? cartella->GetStoriaUndo() : nullptr;
    if (!storia || !storia->IsAbilitato())
        return nullptr;
    auto passo =
        std::make_unique<ListaOperazioniUndo>(cartella, AppText(AppText::UNDO_RIGHEIMPORTA));
    cartella->RegistraUndoTabella(passo.get(), Tabella(ID_TAB_TESTI), false, false);
    cartella->RegistraUndoTabella(passo.get(), Tabella(ID_TAB_LINGUE), false, false);
    // Taken before the move empties the unique_ptr. The caller gets a plain pointer it does not
    // own: the step belongs to the history or to m_istantanea, and in the second case the next
    // snapshot destroys it.
    ListaOperazioniUndo *risultato = passo.get();
    if (!aggiungi) {
        m_istantanea = std::move(passo);
        return risultato;
    }
    // Null as well when the history does not take the step, so a caller that gets a pointer knows
    // there is a step to undo.
    return storia->AggiungiPasso(std::move(passo)) ? risultato : nullptr;
}

void QtTsFiles::CreateNewLanguage()
{
    QString codice;
    if (!ToolMgr::GetDialoghi()->getText(QStringLiteral("Insert language name"), codice))
        return;
    codice = codice.trimmed();
    if (codice.isEmpty())
        return;
    // An existing code has to be refused here: LanguageBlock would return its block and the loop
    // below would overwrite its translations.
    if (LanguageMap().contains(codice)) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgTestoId(
                QStringLiteral("Language exist already"), codice, GetCartella());
        return;
    }
    // Before LanguageBlock and the rewriting of the rows, so the step holds the state without the
    // new language.
    SaveUndoSnapshot(true);
    const int blocco = LanguageBlock(codice);
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (blocco < 0 || !testi)
        return;
    RigaList righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga riga = righe.At(i);
        TsMessage msg;
        // The first block is the template. Its stored message comes along too, which WriteContext
        // needs: without it the new language's file would have no messages.
        msg.Leggi(riga, PRIMO_BLOCCO);
        msg.translation.clear();
        msg.translation2.clear();
        msg.fileName.clear();
        msg.line.clear();
        // Every message starts as untranslated. Where the stored message had a translation, the
        // emptied text differs from it, so the file gets an empty element with this type.
        msg.type = QStringLiteral("unfinished");
        msg.Scrivi(riga, blocco);
        righe.SetRiga(i, riga);
    }
    testi->SetRighe(righe);
    testi->SetModificato(true);
    testi->NotifyViewBeginResetTable();
    testi->NotifyViewEndResetTable(true);
    // The result is not used: closing the file dialog leaves the new language in the table without
    // a file written.
    WriteLanguageFile(codice, true);
}

void QtTsFiles::DeleteObsolete()
{
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    if (!testi)
        return;
    const QMap<QString, int> mappa = LanguageMap();
    QList<int> indici;
    const RigaList &righe = testi->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        // One live message in any language keeps the row. A block without a stored message does
        // not count, so a row obsolete in one language and absent from the others is removed.
        bool obsoleta = true;
        for (int blocco : mappa) {
            TsMessage msg;
            msg.Leggi(righe.At(i), blocco);
            if (!msg.messageXml.isEmpty() && !msg.IsObsoleto())
                obsoleta = false;
        }
        if (obsoleta)
            indici << i;
    }
    // The indexes are collected first and removed in one call; deleting inside the loop would
    // shift the rows still to be tested.
    if (!indici.isEmpty())
        GetCartella()->EliminaRigheSelezionate(testi, indici, true);
}

void QtTsFiles::ExportTs()
{
    // Clears earlier messages, so that those shown afterwards belong to this export.
    MostraMessaggi(GetCartella());
    QString codice;
    if (!ToolMgr::GetDialoghi()->getItem(
            tr("Choose language to export"), codice, Languages(), false))
        return;
    WriteLanguageFile(codice, true);
}

void QtTsFiles::ImportFile()
{
    const QString percorso =
        ToolMgr::GetDialoghi()->getOpenFileName(QString(), QString(), QString());
    if (percorso.isEmpty())
        return;
    KorCartella *cartella = GetCartella();
    // Taken before the import touches the Texts and Languages rows; undoing it is how a failed
    // import is taken back.
    ListaOperazioniUndo *istantanea = SaveUndoSnapshot(true);
    MostraMessaggi(cartella);
    QDomDocument documento;
    TipoRiga riga;
    if (!ReadFileHeader(percorso, documento, riga))
        return;
    if (!ConfirmLoseChanges(riga.CampoDatiGetString(T::CD_FILES_LANGUAGE)))
        return;
    // Said again: the confirmation starts a new list.
    if (!m_avvisoLingua.isEmpty())
        Messaggio(m_avvisoLingua, cartella);
    // The check and changed-from columns are worked out again just after a complete import, since
    // the merge brings in new translations for the whole block.
    if (ImportLanguageFile(documento, riga)) {
        Ricalcola();
        return;
    }
    // The merged rows are not kept half-done: back to the snapshot, or, with
    // undo off, kept and marked as changed so closing asks to save them.
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // A snapshot that is not null implies a folder with a history, so storia can be used here.
    if (istantanea && storia->IsAbilitato()) {
        // Undoes the latest step, which has to be the one pushed above. Code added in between must
        // not push a step of its own, or that one would be undone and the half-merged rows would
        // stay.
        storia->Annulla();
        ToolMgr::GetDialoghi()->critical(kNonSincronizzato);
    } else if (KDTabDati *testi = Tabella(ID_TAB_TESTI)) {
        testi->SetModificato(true);
    }
}

void QtTsFiles::ImportAllFiles()
{
    KorCartella *cartella = GetCartella();
    KDTabDati *testi = Tabella(ID_TAB_TESTI);
    KDTabDati *lingue = Tabella(ID_TAB_LINGUE);
    if (!testi || !lingue)
        return;
    MostraMessaggi(cartella);
    // The empty code counts changes in all languages. The question comes before the snapshot, so
    // refusing leaves no step in the history.
    if (!ConfirmLoseChanges(QString()))
        return;
    ListaOperazioniUndo *istantanea = SaveUndoSnapshot(true);
    // Emptied so that the first file fills the table and the later ones are merged into its rows.
    // The order of the Languages rows therefore decides which file sets the list of messages; a
    // current message found just in a later file has no row and makes the import fail.
    testi->SetRighe(RigaList());
    testi->NotifyViewBeginResetTable();
    testi->NotifyViewEndResetTable(true);

    bool fallita = false;
    {
        // A copy, because SetLanguageRow changes the Languages table while the loop runs.
        const RigaList file = lingue->GetRighe();
        WaitToolGuard attesa(QStringLiteral("Reload all files"), file.Count());
        for (int i = 0; i < file.Count(); ++i) {
            const QString nome = file.At(i).CampoDatiGetString(T::CD_FILES_FILE);
            if (!nome.isEmpty()) {
                QDomDocument documento;
                TipoRiga riga;
                // The import stands to the left of the "||", so it runs for each file even after
                // one has failed, and the user sees the messages of all of them. A file whose
                // header cannot be read is reported by ReadFileHeader and skipped without setting
                // fallita.
                if (ReadFileHeader(
                        QDir::cleanPath(cartella->GetPercorsoAssoluto(nome)), documento, riga))
                    fallita = !ImportLanguageFile(documento, riga) || fallita;
            }
            if (WaitTool *progresso = attesa.GetWaitTool())
                progresso->Step();
        }
    }
    if (!fallita) {
        // Once, after the last file, instead of a pass over all rows for each language.
        Ricalcola();
        return;
    }
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // Any failed file takes back the whole reload, including the languages that went in without
    // trouble. With undo off the rows stay as they are and the table is marked as changed.
    if (istantanea && storia->IsAbilitato()) {
        storia->Annulla();
        ToolMgr::GetDialoghi()->critical(kNonSincronizzato);
    } else {
        testi->SetModificato(true);
    }
}
