#pragma once

#include <QList>
#include <QString>

class KorCartella;

// Autosave names, the timer pass over the open documents and the recovery
// offered at start. The document manager owns the timer (IntervalloTimerMs)
// and forwards to these. GUI thread only.
class AutosaveMgr
{
public:
    AutosaveMgr() = delete;

    static constexpr int IntervalloTimerMs = 60000;
    // Minutes used when "SaveInterval" is 0 or negative.
    static constexpr int IntervalloDefault = 10;

    // One timer pass at adesso (seconds since program start): every modified
    // document changed since its last save or autosave, whose interval has
    // passed, writes its autosave copy. A nested pass returns at once.
    // Always false.
    static bool SalvaAutomatico(const QList<KorCartella *> &documenti, int adesso);
    static bool SalvaAutomatico(const QList<KorCartella *> &documenti);

    // The next free autosave name beside path: path + ".autosave", then
    // ".autosave2", and one above the highest number present.
    static QString GetNomeFileAutosave(const QString &path);
    // The newest autosave copy of a listed document, when it is newer than
    // the document file; else empty.
    static QString TrovaAutosave(const QString &path);
    // Offers every listed autosave copy back through the program's dialogs.
    static void RecuperaAutosave();

    // The rename used by the recovery; null restores QFile::rename. Lets a
    // test make a rename fail.
    using Rinomina = bool (*)(const QString &da, const QString &a);
    static void SetRinomina(Rinomina rinomina);

    // Highest autosave number beside path (0 for the un-numbered one), -1 for
    // none; the name is matched literally. primo receives the file of the
    // highest number, the first listed among equals.
    static int NumeroMassimo(const QString &path, QString *primo = nullptr);
};
