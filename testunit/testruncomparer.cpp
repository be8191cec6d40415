/*
 * Pairs the result files of two folders by relative path and collects differences, errors and
 * double keys in three loggers. Compare lists the files of both sides, reads each pair into one
 * temporary logger, reference as base and run as compare value, and copies the findings into the
 * members. The count and the two writers work on what the last Compare left there, so Compare has
 * to run first. Files and keys of classes that were not run are left out on the reference side
 * when classes are given.
 */
#include "testunit/testruncomparer.h"

#include "testunit/testloggervisitors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// Every result file below the folder, by its path relative to it; false
// when the folder cannot be read.
bool FileRisultato(const QString &cartella, QStringList &file)
{
    // The folder is checked beforehand because QDirIterator reports no error: an unreadable folder
    // would look the same as an empty one.
    const QFileInfo info(cartella);
    if (!info.isDir() || !info.isReadable() || !QDir(cartella).isReadable())
        return false;
    const QDir radice(cartella);
    QDirIterator it(cartella, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relativo = radice.relativeFilePath(it.next());
        if (TestRunComparer::IsResultFile(relativo))
            file.append(relativo);
    }
    return true;
}

// Reads one file into the base side or the compare side of the logger; calling it once for each
// side on the same logger brings both values of a key together.
bool Leggi(const QString &percorso, TestMemLogger &log, bool base)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    // Without this, QTextStream in Qt 5 would decode with the codec of the system's locale, and
    // accented letters could differ from one machine to another.
    in.setCodec("UTF-8");
    return base ? log.ReadBase(in) : log.ReadCompare(in);
}

// The reference's results of the classes only.
bool LeggiRiferimento(const QString &percorso, TestMemLogger &log, const QStringList &classi)
{
    if (classi.isEmpty())
        return Leggi(percorso, log, true);
    // The whole file goes into a temporary logger first, and only the entries whose first key
    // belongs to one of the classes are copied on. The keys of other classes thus never reach the
    // comparison, where they would look like results the run has lost.
    TestMemLogger tutto;
    if (!Leggi(percorso, tutto, true))
        return false;
    for (auto primo = tutto.GetEntries().cbegin(); primo != tutto.GetEntries().cend(); ++primo) {
        if (!TestRunComparer::InClasses(classi, primo.key()))
            continue;
        for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
            for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo)
                log.SetValue(terzo.value(), primo.key(), secondo.key(), terzo.key());
    }
    return true;
}

// A filter that accepts each entry, so that the count made with it covers all the differences.
class TuttiIComprese : public IFiltroTestResults
{
public:
    bool Accept(const TestLogEntry &, const QString &, const QString &, const QString &) const override
    {
        return true;
    }
};

} // namespace

TestRunComparer::TestRunComparer(const Opzioni &opzioni)
    : m_opzioni(opzioni)
{}

bool TestRunComparer::IsResultFile(const QString &relativePath)
{
    // Names are excluded at any depth, since only the last part of the path is looked at. This
    // keeps an earlier comparison's output, if it lies in one of the folders, from being compared
    // as a result.
    static const QSet<QString> kEsclusi = {QStringLiteral("test_files.txt"),
                                           QStringLiteral("test_times.txt"),
                                           QStringLiteral("test_differences.txt"),
                                           QStringLiteral("test_names.txt")};
    const QString nome = QFileInfo(relativePath).fileName();
    return !kEsclusi.contains(nome) && !nome.endsWith(QLatin1String(".datalog.txt"));
}

bool TestRunComparer::InClasses(const QStringList &classes, const QString &keyOrPath)
{
    if (classes.isEmpty())
        return true;
    // The slash after the class name stops a class from matching a longer one:
    // "UNITTEST/TestJournal" takes "UNITTEST/TestJournal/x" but not
    // "UNITTEST/TestJournalConfronto/x". Equality is tested first, so at() is reached only when
    // the key is longer than the class and the index is in range.
    for (const QString &classe : classes)
        if (keyOrPath == classe
            || (keyOrPath.startsWith(classe) && keyOrPath.at(classe.size()) == QLatin1Char('/')))
            return true;
    return false;
}

bool TestRunComparer::Compare()
{
    // Results of an earlier call are dropped, so the same object can compare again.
    m_differenze.Clear();
    m_errori.Clear();
    m_doppie.Clear();
    m_errore.clear();
    QString riferimento = m_opzioni.referenceFolder;
    QString corsa = m_opzioni.runFolder;
    if (m_opzioni.onlySubDirectory && !m_opzioni.subDirectory.isEmpty()) {
        riferimento = QDir(riferimento).filePath(m_opzioni.subDirectory);
        corsa = QDir(corsa).filePath(m_opzioni.subDirectory);
    }
    // Names relative to the folders need the folders absolute: a relative QDir
    // gives the iterator's paths back unchanged.
    if (!riferimento.isEmpty())
        riferimento = QDir(riferimento).absolutePath();
    // An empty folder name stays empty and is refused below; QDir would turn it into the current
    // directory.
    if (!corsa.isEmpty())
        corsa = QDir(corsa).absolutePath();
    QStringList fileRiferimento;
    QStringList fileCorsa;
    if (!FileRisultato(riferimento, fileRiferimento)) {
        m_errore = QStringLiteral("Cannot read the reference folder: %1").arg(riferimento);
        return false;
    }
    if (!FileRisultato(corsa, fileCorsa)) {
        m_errore = QStringLiteral("Cannot read the results folder: %1").arg(corsa);
        return false;
    }
    // Reference files of other classes are dropped so that they do not count as missing from the
    // run. Only paths with at least two slashes are judged: for the class "UNITTEST/TestConta",
    // the file "UNITTEST/TestDatev/a.txt" goes, while "a.txt" stays and has its keys filtered when
    // it is read.
    if (!m_opzioni.classes.isEmpty()) {
        // A file in the folder of a class is that class's.
        const QStringList &classi = m_opzioni.classes;
        fileRiferimento.erase(std::remove_if(fileRiferimento.begin(),
                                             fileRiferimento.end(),
                                             [&classi](const QString &relativo) {
                                                 return relativo.count(QLatin1Char('/')) >= 2
                                                        && !InClasses(classi, relativo);
                                             }),
                              fileRiferimento.end());
    }
    // The union of both lists covers files found on one side only; sorting gives a fixed order
    // whatever order the directory iterator used.
    QStringList tutti = fileRiferimento + fileCorsa;
    tutti.removeDuplicates();
    tutti.sort();
    const QSet<QString> inRiferimento(fileRiferimento.cbegin(), fileRiferimento.cend());
    const QSet<QString> inCorsa(fileCorsa.cbegin(), fileCorsa.cend());
    for (const QString &relativo : tutti) {
        TestMemLogger log;
        // A class's own files hold its results whole; the run's own files
        // (the summary) the keys of every class.
        const bool diClasse = relativo.count(QLatin1Char('/')) >= 2;
        // Each side is read only if it has the file, so a file on one side leaves the other side's
        // values unset. A file that is listed but cannot be read ends the whole comparison, and
        // what earlier files added stays in the members.
        if (inRiferimento.contains(relativo)
            && !LeggiRiferimento(QDir(riferimento).filePath(relativo),
                                 log,
                                 diClasse ? QStringList() : m_opzioni.classes)) {
            m_errore = QStringLiteral("Cannot read the reference file: %1").arg(relativo);
            return false;
        }
        if (inCorsa.contains(relativo) && !Leggi(QDir(corsa).filePath(relativo), log, false)) {
            m_errore = QStringLiteral("Cannot read the result file: %1").arg(relativo);
            return false;
        }
        if (!inCorsa.contains(relativo)) {
            // A file the run no longer writes: every result of it is missing,
            // empty values included.
            for (auto primo = log.GetEntries().cbegin(); primo != log.GetEntries().cend(); ++primo) {
                // Entries whose first key begins with "!" are not counted as missing results.
                if (primo.key().startsWith(QLatin1Char('!')))
                    continue;
                for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
                    for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo)
                        m_differenze.SetValue(terzo.value(),
                                              m_opzioni.groupOneSided
                                                  ? QStringLiteral("[only in reference] ") + relativo
                                                  : relativo,
                                              primo.key(), secondo.key());
            }
            // With no run side there is nothing more to compare, and errors and double keys are
            // not collected for this file.
            continue;
        }
        TestMemLogger differenze;
        differenze.CopyDifferences(relativo, log);
        for (auto primo = differenze.GetEntries().cbegin(); primo != differenze.GetEntries().cend(); ++primo)
            for (auto secondo = primo->cbegin(); secondo != primo->cend(); ++secondo)
                for (auto terzo = secondo->cbegin(); terzo != secondo->cend(); ++terzo) {
                    // A null value, unlike an empty one, marks the side that lacks the key. With
                    // groupOneSided, a null base value puts the entry under "[only in run] " plus
                    // the path, and a null compare value under "[only in reference] " plus the
                    // path; a key present on both sides stays under the plain path.
                    const TestLogEntry &voce = terzo.value();
                    QString gruppo = relativo;
                    if (m_opzioni.groupOneSided && voce.baseValue.isNull())
                        gruppo = QStringLiteral("[only in run] ") + relativo;
                    else if (m_opzioni.groupOneSided && voce.compareValue.isNull())
                        gruppo = QStringLiteral("[only in reference] ") + relativo;
                    m_differenze.SetValue(voce, gruppo, secondo.key(), terzo.key());
                }
        m_errori.CopyErrors(relativo, log);
        m_doppie.CopyDoubleKeys(relativo, log);
    }
    return true;
}

int TestRunComparer::GetDifferenceCount() const
{
    const TuttiIComprese tutti;
    return m_differenze.Count(&tutti);
}

bool TestRunComparer::WriteDifferences(const QString &fileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // leaves an existing difference file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    TestLoggerDifferencesWriterVisitor scrittore(&out, QString());
    m_differenze.Accept(scrittore);
    // The text stream has its own buffer, which must reach the file before commit closes it;
    // otherwise the end of the text would be missing.
    out.flush();
    return file.commit();
}

bool TestRunComparer::WriteNames(const QString &fileName) const
{
    // Same steps as WriteDifferences, with a visitor that writes names instead of the differing
    // values; flush has to come before commit here too.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    TestLoggerTestNamesWriterVisitor scrittore(&out, QString());
    m_differenze.Accept(scrittore);
    out.flush();
    return file.commit();
}
