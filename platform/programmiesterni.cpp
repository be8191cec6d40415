/*
 * Resolves file extensions to desktop programs and starts them, following the freedesktop layout
 * of entries and association lists. An extension becomes a MIME type, the type gives desktop entry
 * ids, and each id is looked up in the applications folders to read its entry. The Exec line of
 * that entry goes through argomentiExec twice over: once without a file to learn the executable,
 * and once with the file when the program is started. Nothing is cached between calls, so each one
 * reads the files again.
 */
#include "platform/programmiesterni.h"

#include "platform/desktopshell.h"

#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QTextStream>
#include <QUrl>

namespace {

using Sezioni = QMap<QString, QMap<QString, QString>>;

// The groups and keys of a desktop or mimeapps file; localised keys are left out.
Sezioni LeggiIni(const QString &percorso)
{
    // A file that cannot be opened gives an empty map, the same as a file without groups, so
    // callers can try paths that may not exist.
    Sezioni sezioni;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sezioni;
    QTextStream testo(&file);
    testo.setCodec("UTF-8");
    QString sezione;
    while (!testo.atEnd()) {
        const QString riga = testo.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        if (riga.startsWith(QLatin1Char('[')) && riga.endsWith(QLatin1Char(']'))) {
            sezione = riga.mid(1, riga.size() - 2);
            continue;
        }
        // Only the first equals sign divides the line: "Exec=env A=1 app" gives the key Exec and
        // the value "env A=1 app". A line with no sign, or with nothing before it, is dropped.
        const int uguale = riga.indexOf(QLatin1Char('='));
        if (uguale <= 0)
            continue;
        const QString chiave = riga.left(uguale).trimmed();
        if (chiave.contains(QLatin1Char('[')))
            continue;
        // A key repeated in the same group keeps its last value.
        sezioni[sezione].insert(chiave, riga.mid(uguale + 1).trimmed());
    }
    return sezioni;
}

// An unset variable and an empty one both give the default list, and empty items between colons
// are skipped.
QStringList Cartelle(const char *variabile, const QString &predefinite)
{
    QString valore = qEnvironmentVariable(variabile);
    if (valore.isEmpty())
        valore = predefinite;
    return valore.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The default is relative to the home folder and must start with a slash; the variable's value is
// taken whole.
QString Cartella(const char *variabile, const QString &predefinita)
{
    const QString valore = qEnvironmentVariable(variabile);
    return valore.isEmpty() ? QDir::homePath() + predefinita : valore;
}

// The applications folders, the user's first.
QStringList CartelleApplicazioni()
{
    // The order matters: FileDesktop stops at the first match, so a user's entry replaces a system
    // one with the same id.
    QStringList cartelle{Cartella("XDG_DATA_HOME", QStringLiteral("/.local/share"))};
    cartelle += Cartelle("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString &cartella : cartelle)
        cartella += QStringLiteral("/applications");
    return cartelle;
}

// The mimeapps.list files in the order of their weight.
QStringList FileMimeApps()
{
    QStringList file{Cartella("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
    file += Cartelle("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (QString &cartella : file)
        cartella += QStringLiteral("/mimeapps.list");
    for (const QString &cartella : CartelleApplicazioni())
        file << cartella + QStringLiteral("/mimeapps.list");
    return file;
}

// The lists usually end with a semicolon: "a.desktop; b.desktop;" gives two ids, without blanks or
// empty items.
QStringList Ids(const QString &lista)
{
    QStringList ids = lista.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &id : ids)
        id = id.trimmed();
    ids.removeAll(QString());
    return ids;
}

// Takes the extension with or without its dot and in either case, so ".PNG" and "png" give the
// same type. An empty result means unknown, and openWithPrograms then offers nothing.
QString TipoMime(const QString &estensione)
{
    QString nome = estensione.toLower();
    if (nome.startsWith(QLatin1Char('.')))
        nome.remove(0, 1);
    // The picture types without the shared MIME database, which a machine may lack.
    static const QMap<QString, QString> immagini{
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("gif"), QStringLiteral("image/gif")},
        {QStringLiteral("bmp"), QStringLiteral("image/bmp")},
    };
    // Only the name is matched, so the file "x.png" need not exist.
    const QMimeType tipo =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + nome, QMimeDatabase::MatchExtension);
    // The default type, application/octet-stream, is the database's way of saying it found no
    // match, so the table is asked instead.
    if (tipo.isValid() && !tipo.isDefault())
        return tipo.name();
    return immagini.value(nome);
}

// An absolute path to a .desktop file is used as it stands; other values are searched for as ids,
// folder by folder.
QString FileDesktop(const QString &program)
{
    if (program.endsWith(QLatin1String(".desktop")) && QFileInfo(program).isAbsolute())
        return QFileInfo::exists(program) ? program : QString();
    for (const QString &cartella : CartelleApplicazioni()) {
        const QString percorso = cartella + QLatin1Char('/') + program;
        if (QFileInfo::exists(percorso))
            return percorso;
        // "vendor-app.desktop" may live in "vendor/app.desktop".
        QString sotto = program;
        const int trattino = sotto.indexOf(QLatin1Char('-'));
        // Only the first dash becomes a folder: "kde-foo-bar.desktop" is also tried as
        // "kde/foo-bar.desktop".
        if (trattino > 0) {
            sotto[trattino] = QLatin1Char('/');
            if (QFileInfo::exists(cartella + QLatin1Char('/') + sotto))
                return cartella + QLatin1Char('/') + sotto;
        }
    }
    return QString();
}

QMap<QString, QString> VoceDesktop(const QString &program)
{
    const QString percorso = FileDesktop(program);
    if (percorso.isEmpty())
        return {};
    QMap<QString, QString> voce = LeggiIni(percorso).value(QStringLiteral("Desktop Entry"));
    // Hidden=true counts as a deleted entry. As the search has already stopped here, a user's
    // hidden entry also masks the system's entry of that id.
    if (voce.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return {};
    return voce;
}

} // namespace

// Splits the line in one pass, adding the file's name to the current argument without scanning it
// again, so blanks or quotes in the name cannot split it. For /tmp/a b.png, the line viewer "-t x"
// %f gives three arguments: viewer, -t x and /tmp/a b.png.
QStringList argomentiExec(const QString &exec, const QString &file)
{
    QStringList parti;
    QString parte;
    bool inParte = false;
    bool virgolette = false;
    bool conFile = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (virgolette) {
            // Inside quotes a backslash takes the next character literally, so an escaped quote
            // does not end the argument. Percent signs are plain text there.
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                parte += exec.at(++i);
            } else if (c == QLatin1Char('"')) {
                virgolette = false;
            } else {
                parte += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            virgolette = true;
            inParte = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inParte)
                parti << parte;
            parte.clear();
            inParte = false;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar codice = exec.at(++i);
            inParte = true;
            if (codice == QLatin1Char('%')) {
                parte += codice;
            } else if (QStringLiteral("fFuU").contains(codice)) {
                parte += file;
                conFile = true;
            }
            // Other field codes stand for nothing here.
        } else {
            parte += c;
            inParte = true;
        }
    }
    // The last argument has no blank after it to close it. With an empty file name, a final %f
    // adds nothing.
    if (inParte && !parte.isEmpty())
        parti << parte;
    if (!conFile && !parti.isEmpty())
        parti << file;
    return parti;
}

ExternalProgram externalProgramInfo(const QString &program)
{
    ExternalProgram record;
    const QMap<QString, QString> voce = VoceDesktop(program);
    // The file is left empty because only the first argument, the executable, is used here.
    const QStringList argomenti = argomentiExec(voce.value(QStringLiteral("Exec")), QString());
    if (voce.isEmpty() || argomenti.isEmpty())
        return record;
    QString eseguibile = argomenti.first();
    if (!QFileInfo(eseguibile).isAbsolute())
        eseguibile = DesktopShell::Get()->FindExecutable(eseguibile);
    record.name = voce.value(QStringLiteral("Name"));
    record.id = program;
    record.path = eseguibile;
    const QString icona = voce.value(QStringLiteral("Icon"));
    if (QFileInfo(icona).isAbsolute())
        record.icon = QIcon(icona);
    else if (!icona.isEmpty())
        record.icon = QIcon::fromTheme(icona);
    // The executable's own icon is the last resort, when the entry names none or the theme lacks
    // it.
    if (record.icon.isNull() && !eseguibile.isEmpty())
        record.icon = QFileIconProvider().icon(QFileInfo(eseguibile));
    return record;
}

QList<ExternalProgram> openWithPrograms(const QString &extension)
{
    const QString tipo = TipoMime(extension);
    QStringList ids;
    QStringList tolti;
    if (tipo.isEmpty())
        return {};
    // Ids are gathered in order of weight, and that order decides which program defaultEditProgram
    // picks. Removed ids are collected from all the lists before the filtering below.
    for (const QString &percorso : FileMimeApps()) {
        const Sezioni sezioni = LeggiIni(percorso);
        tolti += Ids(sezioni.value(QStringLiteral("Removed Associations")).value(tipo));
        ids += Ids(sezioni.value(QStringLiteral("Default Applications")).value(tipo));
        ids += Ids(sezioni.value(QStringLiteral("Added Associations")).value(tipo));
    }
    for (const QString &cartella : CartelleApplicazioni()) {
        const Sezioni cache = LeggiIni(cartella + QStringLiteral("/mimeinfo.cache"));
        ids += Ids(cache.value(QStringLiteral("MIME Cache")).value(tipo));
    }
    QList<ExternalProgram> programmi;
    QStringList visti;
    for (const QString &id : qAsConst(ids)) {
        // The first occurrence keeps its place; an id that is both a default and an added
        // association appears once.
        if (visti.contains(id) || tolti.contains(id))
            continue;
        visti << id;
        const ExternalProgram record = externalProgramInfo(id);
        if (record.isValid())
            programmi << record;
    }
    return programmi;
}

bool launchExternalEditor(const QString &file, const QString &programId)
{
    DesktopShell *shell = DesktopShell::Get();
    if (programId.isEmpty())
        return shell->OpenUrl(QUrl::fromLocalFile(file));
    const ExternalProgram record = externalProgramInfo(programId);
    // The Exec line is expanded again, this time with the real file.
    QStringList argomenti =
        argomentiExec(VoceDesktop(programId).value(QStringLiteral("Exec")), file);
    if (record.path.isEmpty() || argomenti.isEmpty())
        return false;
    // The first argument is the program itself, already resolved in record.path, so only the rest
    // is passed on.
    argomenti.removeFirst();
    return shell->StartDetached(record.path, argomenti, QFileInfo(file).absolutePath());
}

ExternalProgram defaultEditProgram(const QString &extension)
{
    const QList<ExternalProgram> programmi = openWithPrograms(extension);
    return programmi.isEmpty() ? ExternalProgram() : programmi.first();
}
