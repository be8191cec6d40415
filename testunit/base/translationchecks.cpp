/*
 * Walks the Qt Linguist translation files of a source checkout and passes their messages to a
 * visitor, which gathers errors, fills a table model or looks up message identifiers.
 * GetTranslationSourceRoot finds the checkout, GetTranslationFiles lists the files in it, and
 * VisitTranslationFiles parses them and calls Visit message by message. Visitors add to their own
 * members during the walk, so results are read afterwards, and a second walk with the same visitor
 * adds to the first. TranslationErrorMessagesVisitor also reads source lines of the checkout; its
 * filters must be set before the walk. The self-test runs the check visitor and fails on the
 * entries flagged as errors.
 */
#include "testunit/base/translationchecks.h"

#include "base/portal/korvelportal.h"
#include "base/services/impostazionibase.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "system/cstringconversione.h"
#include "system/cstringtesto.h"
#include "testunit/selftestcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <QtTest/QTest>

#include <cstdio>

namespace {

// Serves both as the mark by which a source root is recognised and as the folder whose files are
// listed.
const QString kCartellaTraduzioni = QStringLiteral("resources/translations");

// A missing child is a null element whose text is empty, so callers cannot tell an absent child
// from an empty one.
QString Testo(const QDomElement &padre, const char *nome)
{
    return padre.firstChildElement(QLatin1String(nome)).text();
}

// An empty root stays an empty string: joining it with the relative path would point below the
// current directory instead.
QString CartellaTraduzioni()
{
    const QString radice = GetTranslationSourceRoot();
    return radice.isEmpty() ? QString() : QDir(radice).filePath(kCartellaTraduzioni);
}

} // namespace

QString GetTranslationSourceRoot()
{
    QSettings settings;
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    const QString impostata = settings.value(QStringLiteral("SourceRoot")).toString();
    // A configured folder without translations gives an empty result; the upward search is not
    // tried as a fallback.
    if (!impostata.isEmpty())
        return QDir(impostata).exists(kCartellaTraduzioni) ? QDir(impostata).absolutePath()
                                                           : QString();
    // With the program in /work/app/build/bin and the translations in
    // /work/app/resources/translations, bin and build are tried first and /work/app is returned.
    QDir cartella(QCoreApplication::applicationDirPath());
    while (!cartella.exists(kCartellaTraduzioni)) {
        // cdUp fails at the top of the file system, which ends the search.
        if (!cartella.cdUp())
            return QString();
    }
    return cartella.absolutePath();
}

// Without a source root the list is empty and a walk visits nothing.
QStringList GetTranslationFiles()
{
    const QString cartella = CartellaTraduzioni();
    if (cartella.isEmpty())
        return {};
    QStringList file;
    const QDir dir(cartella);
    // Unsorted leaves the order to the file system, and the file columns of the side-by-side table
    // follow that order.
    for (const QString &nome :
         dir.entryList({QStringLiteral("kor8000*.ts")}, QDir::Files, QDir::Unsorted))
        file << dir.filePath(nome);
    return file;
}

// A file that cannot be opened or parsed, or has no root element, is skipped and the walk goes on
// with the next.
void VisitTranslationFiles(TranslationVisitor &visitor)
{
    for (const QString &percorso : GetTranslationFiles()) {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument documento;
        if (!documento.setContent(&file))
            continue;
        const QDomElement radice = documento.documentElement();
        if (radice.isNull())
            continue;
        // The bare name is what visitors use as column key and as the origin of the language code.
        const QString nomeFile = QFileInfo(percorso).fileName();
        for (QDomElement contesto = radice.firstChildElement(QStringLiteral("context"));
             !contesto.isNull();
             contesto = contesto.nextSiblingElement(QStringLiteral("context"))) {
            const QString nome = Testo(contesto, "name");
            // Asking for siblings by tag name steps over the other children of the context, such
            // as its name.
            for (QDomElement messaggio = contesto.firstChildElement(QStringLiteral("message"));
                 !messaggio.isNull();
                 messaggio = messaggio.nextSiblingElement(QStringLiteral("message")))
                visitor.Visit(messaggio, nome, nomeFile);
        }
    }
}

// The codes are those passed to Aggiungi by TranslationCheckVisitor::Visit; any other value,
// including the default 0, gives an empty text.
QString TranslationError::GetTypeText(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("Traduzione non terminata");
    case 2:
        return QStringLiteral("Traduzione vuota marcata come terminata");
    case 3:
        return QStringLiteral("TipoNomeCampo con caratteri non validi");
    case 4:
        return QStringLiteral("Traduzione TipoNomeCampo con caratteri non validi");
    case 5:
        return QStringLiteral("Traduzione TipoNomeCampo con numero campi differente");
    default:
        return QString();
    }
}

// The list owns its entries; copying the visitor is disabled, so two visitors never delete the
// same entry.
TranslationCheckVisitor::~TranslationCheckVisitor()
{
    qDeleteAll(errors);
}

// An entry with errore false is a notice that the self-test passes over. The position is taken
// from elemento, so the caller chooses whether the entry points at the message, its source or its
// translation.
void TranslationCheckVisitor::Aggiungi(bool errore,
                                       int tipo,
                                       const QDomElement &elemento,
                                       const QString &source,
                                       const QString &translation,
                                       const QString &context,
                                       const QString &file)
{
    auto *voce = new TranslationError;
    voce->error = errore;
    voce->type = tipo;
    voce->source = source;
    voce->translation = translation;
    voce->context = context;
    voce->file = file;
    voce->line = elemento.lineNumber();
    voce->column = elemento.columnNumber();
    errors.append(voce);
}

// The checks run from the general to the special: missing, dropped, unfinished, empty, then the
// semicolon lists. Each early return keeps a message from checks that make no sense for its state,
// while a finished message can collect several entries.
void TranslationCheckVisitor::Visit(QDomElement message,
                                    const QString &context,
                                    const QString &file)
{
    const QDomElement source = message.firstChildElement(QStringLiteral("source"));
    if (source.isNull())
        return;
    const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    const QString s = source.text();
    // With no translation element to point at, the notice takes the position of the message
    // itself.
    if (translation.isNull()) {
        Aggiungi(false, 1, message, s, QString(), context, file);
        return;
    }
    const QString t = translation.text();
    const QString tipo = translation.attribute(QStringLiteral("type"));
    // These types mark texts that are no longer in the program's sources, so their translations
    // are not checked.
    if (tipo == QLatin1String("obsolete") || tipo == QLatin1String("vanished"))
        return;
    // An unfinished translation that already has text is a draft and gives no entry; only an empty
    // one is noted, and not as an error.
    if (tipo == QLatin1String("unfinished")) {
        if (t.isEmpty())
            Aggiungi(false, 1, translation, s, t, context, file);
        return;
    }
    // From here on the translation counts as finished. An empty one is accepted at this step when
    // the developer's comment or the translator's comment says so, in any letter case.
    if (t.isEmpty()) {
        const bool scusata = Testo(message, "extracomment")
                                 .contains(QLatin1String("DO NOT TRANSLATE"), Qt::CaseInsensitive)
                             || Testo(message, "translatorcomment")
                                    .contains(QLatin1String("EMPTY"), Qt::CaseInsensitive);
        if (!scusata)
            Aggiungi(true, 2, translation, s, t, context, file);
    }
    // Only semicolon lists are checked further. A source starting with "<" is taken as markup,
    // where a semicolon can belong to a style or an entity rather than separate fields.
    if (!s.contains(QLatin1Char(';')) || s.startsWith(QLatin1Char('<')))
        return;
    const QStringList partiS = s.split(QLatin1Char(';'));
    const QStringList partiT = t.split(QLatin1Char(';'));
    // A first part that GetValidIdName would change is not a valid name as it stands.
    if (partiS.first() != CStringTesto::GetValidIdName(partiS.first()))
        Aggiungi(true, 3, source, s, t, context, file);
    if (t.isEmpty()) {
        Aggiungi(true, 2, translation, s, t, context, file);
        return;
    }
    if (partiT.first() != CStringTesto::GetValidIdName(partiT.first()))
        Aggiungi(true, 4, translation, s, t, context, file);
    // A different number of parts is not always an error. A translation with a single part or with
    // a comma is reported at once; otherwise the words decide. For the source "Id;Name;Town", the
    // translation "Id;Name Ort" passes, while "Id;Feld Feld" is reported.
    if (partiT.size() != partiS.size()) {
        bool segnala = true;
        if (partiT.size() >= 2 && !t.contains(QLatin1Char(','))) {
            // Words repeated inside a part show a missing ";".
            segnala = false;
            for (const QString &parte : partiT) {
                const QStringList parole = parte.split(QLatin1Char(' '));
                // The set drops duplicates, so a smaller set means a repeated word: "Feld Feld"
                // gives 2 words but a set of 1.
                if (QSet<QString>(parole.begin(), parole.end()).size() != parole.size())
                    segnala = true;
            }
        }
        if (segnala)
            Aggiungi(true, 5, translation, s, t, context, file);
    }
}

// The labels must keep the same order as the cells built in Visit, since only the position ties
// them together.
TranslationDataVisitor::TranslationDataVisitor()
{
    model.setHorizontalHeaderLabels({QStringLiteral("File"),
                                     QStringLiteral("Context"),
                                     QStringLiteral("Source"),
                                     QStringLiteral("Source comment"),
                                     QStringLiteral("Translation"),
                                     QStringLiteral("Translation comment"),
                                     QStringLiteral("Translation status"),
                                     QStringLiteral("Source File"),
                                     QStringLiteral("Source Line")});
}

void TranslationDataVisitor::Visit(QDomElement message, const QString &context, const QString &file)
{
    const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    const QDomElement location = message.firstChildElement(QStringLiteral("location"));
    QList<QStandardItem *> riga;
    // Absent children and attributes become empty cells, so each row has all nine columns. For a
    // message with several locations only the first is shown.
    for (const QString &testo : {file,
                                 context,
                                 Testo(message, "source"),
                                 Testo(message, "extracomment"),
                                 translation.text(),
                                 Testo(message, "translatorcomment"),
                                 translation.attribute(QStringLiteral("type")),
                                 location.attribute(QStringLiteral("filename")),
                                 location.attribute(QStringLiteral("line"))})
        riga << new QStandardItem(testo);
    // The model takes ownership of the items.
    model.appendRow(riga);
}

// These two columns are fixed; Visit adds one column per file after them, so the first file gets
// index 2.
TranslationSideBySideVisitor::TranslationSideBySideVisitor()
{
    model.setHorizontalHeaderLabels({QStringLiteral("Context"), QStringLiteral("Source")});
}

// Messages from different files meet in one row when context and source text are equal. The two
// hashes remember the positions given out, so neither the model's rows nor its columns may be
// moved or removed between visits.
void TranslationSideBySideVisitor::Visit(QDomElement message,
                                         const QString &context,
                                         const QString &file)
{
    if (context.isEmpty() || file.isEmpty() || message.isNull())
        return;
    const QDomElement source = message.firstChildElement(QStringLiteral("source"));
    if (source.isNull() || source.text().isEmpty())
        return;
    const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    if (translation.attribute(QStringLiteral("type")) == QLatin1String("obsolete"))
        return;
    int colonna = fileColumns.value(file, -1);
    if (colonna < 0) {
        // The current column count is the next free index. Setting a header there widens the
        // model, so the next new file gets the following index.
        colonna = model.columnCount();
        fileColumns.insert(file, colonna);
        model.setHorizontalHeaderItem(colonna, new QStandardItem(file));
    }
    // A reference is needed here: the insert below must reach the stored hash, which operator[]
    // creates for a new context.
    QHash<QString, int> &righe = contextRows[context];
    int riga = righe.value(source.text(), -1);
    if (riga < 0) {
        // The row does not exist yet; the first setItem below enlarges the model to hold it.
        riga = model.rowCount();
        righe.insert(source.text(), riga);
    }
    // Both cells are written again for each further file, with the same values. If one file
    // repeats a context and source, the last translation stays.
    model.setItem(riga, 0, new QStandardItem(context));
    model.setItem(riga, 1, new QStandardItem(source.text()));
    model.setItem(riga, colonna, new QStandardItem(translation.text()));
}

TranslationErrorMessagesVisitor::TranslationErrorMessagesVisitor()
{
    model.setHorizontalHeaderLabels(
        {QStringLiteral("MsgId"), QStringLiteral("Language"), QStringLiteral("Text")});
}

// Adds a row only for a finished translation whose first location leads to an identifier in the
// source code. Any type attribute, be it unfinished, obsolete or vanished, excludes the message.
void TranslationErrorMessagesVisitor::Visit(QDomElement message,
                                            const QString &context,
                                            const QString &file)
{
    const QDomElement source = message.firstChildElement(QStringLiteral("source"));
    const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    const QDomElement location = message.firstChildElement(QStringLiteral("location"));
    if (source.isNull() || translation.isNull() || location.isNull()
        || !translation.attribute(QStringLiteral("type")).isEmpty())
        return;
    const QString id = FindMessageId(location.attribute(QStringLiteral("filename")),
                                     location.attribute(QStringLiteral("line")).toInt(),
                                     file);
    if (id.isEmpty())
        return;
    const QString lingua = GetLanguage(file).toLower();
    if (lingua.isEmpty()) {
        qWarning() << "Invalid language in file" << file;
        return;
    }
    // An empty list lets every language through. The entries must be lower case, because lingua
    // is.
    if (!languages.isEmpty() && !languages.contains(lingua))
        return;
    // Context "FileMsg" and identifier "ERR_OPEN" give "filemsg::err_open", the same form that
    // FindMessageIdsInFile returns, so the two sets can be compared.
    const QString chiave = (context + QStringLiteral("::") + id).toLower();
    model.appendRow({new QStandardItem(chiave),
                     new QStandardItem(lingua),
                     new QStandardItem(translation.text())});
    // The source text serves as the English row. Tying it to one chosen language adds it while
    // that language's file is visited, not again for each of the others.
    if (!sourceLanguage.isEmpty() && sourceLanguage == lingua)
        model.appendRow({new QStandardItem(chiave),
                         new QStandardItem(QStringLiteral("en")),
                         new QStandardItem(source.text())});
}

// Takes the letters after the number and keeps two: "kor8000de.ts" gives "de" and "kor8000_enu.ts"
// gives "en". The pattern wants lower-case letters; a name that does not match gives an empty
// string.
QString TranslationErrorMessagesVisitor::GetLanguage(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    // Our own files have no "_" before the language (kor8000de.ts).
    static const QRegularExpression lingua(QStringLiteral("kor\\d+_?([a-z]+).*"));
    const QRegularExpressionMatch trovata = lingua.match(fileName);
    if (!trovata.hasMatch())
        return QString();
    const QString codice = trovata.captured(1);
    // Cutting this code to two letters would give "ch", which is not the code for Chinese that
    // ExportText looks up.
    if (codice == QLatin1String("chs"))
        return QStringLiteral("zh");
    return codice.left(2);
}

// Goes from a message's location back to the source line and returns the first argument of the
// macro found there, or an empty string when the line holds none.
QString TranslationErrorMessagesVisitor::FindMessageId(const QString &locationFile,
                                                       int line,
                                                       const QString &translationFile)
{
    if (locationFile.isEmpty())
        return QString();
    // Each file's lines are kept after the first read, since many messages can point into the same
    // file. A failed read is not kept, so the next message tries again.
    if (!sourceLines.contains(locationFile)) {
        const QString radice = GetTranslationSourceRoot();
        // Locations are relative to the translation folder. With the root /work/app,
        // "../../src/a.cpp" becomes /work/app/src/a.cpp. The ".." parts must be resolved before
        // the prefix test, and the added slash keeps /work/app2 from matching /work/app.
        const QString percorso =
            QDir::cleanPath(QDir(CartellaTraduzioni()).absoluteFilePath(locationFile));
        // Only files of the checkout are read.
        if (radice.isEmpty() || !percorso.startsWith(QDir::cleanPath(radice) + QLatin1Char('/'))) {
            qWarning() << "Unable to open file:" << locationFile;
            return QString();
        }
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning() << "Unable to open file:" << locationFile;
            return QString();
        }
        QStringList righe;
        QTextStream flusso(&file);
        while (!flusso.atEnd())
            righe << flusso.readLine();
        sourceLines.insert(locationFile, righe);
    }
    const QStringList &righe = sourceLines[locationFile];
    // Locations count from 1 and the list from 0. A missing or unreadable line attribute arrives
    // as 0 and ends here, as does a location past the end of the file.
    if (line < 1 || line > righe.size())
        return QString();
    const QString &riga = righe.at(line - 1);
    if (riga.isEmpty()) {
        qWarning() << "Empty row found, did you run lupdate on" << translationFile;
        return QString();
    }
    // Any characters may stand between the macro's name and the bracket, and the capture ends at a
    // space or comma: "  CASE_HELPID(ERR_OPEN, x)" gives "ERR_OPEN". Only spaces may precede the
    // macro.
    static const QRegularExpression helpId(QStringLiteral("^ *CASE_HELPID[^\\(]*\\( *([^ ,]+).*"));
    static const QRegularExpression textId(QStringLiteral("^ *CASE_TEXTID[^\\(]*\\( *([^ ,]+).*"));
    QRegularExpressionMatch trovata = helpId.match(riga);
    if (trovata.hasMatch())
        return trovata.captured(1);
    if (allMessages) {
        trovata = textId.match(riga);
        if (trovata.hasMatch())
            return trovata.captured(1);
    }
    return QString();
}

// The same key appears once per language in the model; the set reduces these to one.
QSet<QString> TranslationErrorMessagesVisitor::GetMessageIds() const
{
    QSet<QString> chiavi;
    for (int r = 0; r < model.rowCount(); ++r)
        chiavi.insert(model.item(r, 0)->text());
    return chiavi;
}

// Writes header lines starting with "#", then one line per key and language, ordered by key and
// within a key by language.
QString TranslationErrorMessagesVisitor::ExportText() const
{
    // The first text is the name written out; the second is added to the sort key, where its digit
    // sets the order of the languages.
    static const QHash<QString, QPair<QString, QString>> lingue{
        {QStringLiteral("de"), {QStringLiteral("German"), QStringLiteral("1German")}},
        {QStringLiteral("en"), {QStringLiteral("English"), QStringLiteral("2English")}},
        {QStringLiteral("fr"), {QStringLiteral("French"), QStringLiteral("3French")}},
        {QStringLiteral("it"), {QStringLiteral("Italian"), QStringLiteral("4Italian")}},
        {QStringLiteral("nl"), {QStringLiteral("Dutch"), QStringLiteral("5Dutch")}},
        {QStringLiteral("zh"), {QStringLiteral("Chinese, Simplified"), QStringLiteral("6Chinese")}},
    };
    const QString fine = QStringLiteral("\r\n");
    QString testo = QStringLiteral("#CreationDate=") + CDate::Oggi() + fine;
    testo += QStringLiteral("#ApplicationName=") + QCoreApplication::applicationName() + fine;
    testo += QStringLiteral("#ApplicationVersion=") + QCoreApplication::applicationVersion() + fine;
    testo += QStringLiteral("#CurrentVersion=")
             + CProgrVersion::GetProgramVersionNum().GetVersionString() + fine;
    // The map does the sorting, and a repeated key and language keeps only its last row.
    QMap<QString, QString> righe;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList celle;
        QString chiave;
        for (int c = 0; c < model.columnCount(); ++c) {
            QStandardItem *voce = model.item(r, c);
            QString cella = voce ? voce->text() : QString();
            // A row must stay on one line, so line breaks and tabs inside a cell become spaces and
            // carriage returns are dropped.
            cella.replace(QLatin1Char('\t'), QLatin1Char(' '));
            cella.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cella.remove(QLatin1Char('\r'));
            for (const QChar virgoletta :
                 {QChar(0x2018), QChar(0x2019), QChar(0x201C), QChar(0x201D), QChar('"')})
                cella.replace(virgoletta, QLatin1Char('\''));
            if (c == 0)
                chiave = cella;
            // For the key "filemsg::err_open", the cell "de" is written as "German" and the sort
            // key becomes "filemsg::err_open1German", ahead of "filemsg::err_open2English".
            const auto lingua = lingue.constFind(cella);
            if (lingua != lingue.constEnd()) {
                cella = lingua->first;
                chiave += lingua->second;
            }
            celle << cella;
        }
        righe.insert(chiave, celle.join(QLatin1Char(' ')));
    }
    for (const QString &riga : righe)
        testo += riga + fine;
    return testo;
}

// The filter is compared with the start of the language code, ignoring case; an empty filter keeps
// all rows.
QString TranslationErrorMessagesVisitor::ExportHtml(const QString &languageFilter) const
{
    QString html = QStringLiteral("<html><body>");
    for (int r = 0; r < model.rowCount(); ++r) {
        if (!model.item(r, 1)->text().startsWith(languageFilter, Qt::CaseInsensitive))
            continue;
        const QString chiave = model.item(r, 0)->text();
        // The address is percent-encoded as a URL and later escaped as HTML, because it stands
        // inside a quoted attribute where an "&" or a quote needs its own form.
        const QString indirizzo =
            KorvelPortal::topicUrl(chiave, QString()).toString(QUrl::FullyEncoded);
        // Keys and texts come from the translation files: escaped.
        html += QStringLiteral("<tr><td>") + CStringConversione::StringToHTMLText(chiave)
                + QStringLiteral("</td><td><a href=\"") + indirizzo.toHtmlEscaped()
                + QStringLiteral("\">")
                + CStringConversione::StringToHTMLText(model.item(r, 2)->text())
                + QStringLiteral("</a></td></tr>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

// Finds names whose part before "::" ends in Msg or Text, so "FileMsg::ERR_OPEN" is returned as
// "filemsg::err_open". A file that cannot be opened gives an empty set.
QSet<QString> FindMessageIdsInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Unable to open file:" << path;
        return {};
    }
    // Keys are compared in lower case: a name in any letter case counts.
    static const QRegularExpression chiave(
        QStringLiteral("[a-zA-Z0-9_-]+(Msg|Text)::[a-zA-Z0-9_-]+"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> chiavi;
    QTextStream flusso(&file);
    while (!flusso.atEnd()) {
        const QString riga = flusso.readLine();
        // Every key of the line, not only the first.
        QRegularExpressionMatchIterator trovate = chiave.globalMatch(riga);
        while (trovate.hasNext())
            chiavi.insert(trovate.next().captured(0).toLower());
    }
    return chiavi;
}

// Subtracts the keys named in the sources from the given ones, which must be lower case as
// GetMessageIds returns them. Without a source root nothing can be searched and all keys come back
// as unused.
QSet<QString> FindUnusedMessageIds(const QSet<QString> &keys)
{
    const QString radice = GetTranslationSourceRoot();
    if (radice.isEmpty())
        return keys;
    QSet<QString> usate;
    QDirIterator giro(radice,
                      {QStringLiteral("*.cpp"), QStringLiteral("*.c")},
                      QDir::Files,
                      QDirIterator::Subdirectories);
    while (giro.hasNext())
        usate.unite(FindMessageIdsInFile(giro.next()));
    QSet<QString> inutilizzate = keys;
    // subtract changes the set it is called on, hence the copy of the constant argument.
    return inutilizzate.subtract(usate);
}

void TestTranslations::testTranslations()
{
    TranslationCheckVisitor visitor;
    VisitTranslationFiles(visitor);
    bool transErrorsFound = false;
    // All errors are printed before the verdict, so one run shows the full list; notices are
    // passed over.
    for (const TranslationError *voce : visitor.errors) {
        if (!voce->error)
            continue;
        transErrorsFound = true;
        const QString testo =
            TranslationError::GetTypeText(voce->type) + QStringLiteral(", File: '") + voce->file
            + QStringLiteral("', Context: '") + voce->context + QStringLiteral("', ")
            + QStringLiteral("Source text: '") + voce->source + QStringLiteral("', Translation: '")
            + voce->translation + QStringLiteral("'");
        QTest::qWarn(qUtf8Printable(testo), __FILE__, __LINE__);
        // The entry holds only the bare file name, so the folder is put back to print a full path
        // with its line.
        const QString percorso = QDir(CartellaTraduzioni()).filePath(voce->file);
        std::fprintf(stderr, "   Loc: [%s(%d)]\n", percorso.toLatin1().constData(), voce->line);
    }
    // QVERIFY leaves the function on failure, so it has to come after the loop.
    QVERIFY(!transErrorsFound);
}

// The catalogue receives a factory, so no test object exists until that function is called.
void RegisterTestTranslations()
{
    SelfTestCatalogue::Register(QStringLiteral("TestTranslations"), QStringLiteral("UNITTEST"), [] {
        return new TestTranslations;
    });
}
