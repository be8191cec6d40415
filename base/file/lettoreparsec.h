#pragma once

#include "base/file/intestazioneparsec.h"

#include <QString>

class QIODevice;
class TipoFileParsec;

// The tree reader of a format version, fed one record at a time. It sees the
// handler, so the record's type, level, fields and the format version.
class IRicevitoreParsec
{
public:
    enum Risposta { Continua, Fine, Rifiuta };

    virtual ~IRicevitoreParsec() = default;

    // Fine: the tree is complete; the file may hold further bytes, they are not read.
    virtual Risposta RecordLetto(const TipoFileParsec &file) = 0;
};

// Reads a document file in its fixed order: header, choice of the tree reader
// by format version, then records until the receiver has its whole tree. Any
// damage is reported as a failure, never as a short tree.
class LettoreParsec
{
public:
    enum class Albero { Nessuno, Versione500, Versione400, Versione300 };

    enum class Esito {
        Ok,
        IntestazioneNonValida, // no valid header: a version-2.02 or foreign file
        VersioneNonSupportata,
        VersionePiuRecente,
        RecordNonValido,
        Rifiutato,
    };

    // Progress (file position) is reported every this many records.
    static constexpr int kIntervalloProgresso = 15;

    // The reader for the header's format version. Format 500 with a sub-version
    // adds message 70 and reads on; a version above 500 (unsigned) adds message 71.
    // The messages go to the program's message list when there is one.
    static Albero ScegliAlbero(const IntestazioneParsec &intestazione);

    // The device must be open for reading; it is not closed.
    Esito Leggi(QIODevice *device, IRicevitoreParsec &ricevitore);
    Esito Leggi(TipoFileParsec &file, IRicevitoreParsec &ricevitore);

    const IntestazioneParsec &GetIntestazione() const { return m_intestazione; }
    Albero GetAlbero() const { return m_albero; }
    int GetRecordLetti() const { return m_recordLetti; }
    // AppMsg id of the failure, -1 after success.
    int GetIdMessaggio() const { return m_idMessaggio; }
    // "Invalid file format" or "Newer file version (…)"; empty after success.
    QString GetTestoErrore() const { return m_testoErrore; }

private:
    Esito Fallisci(Esito esito, int idMessaggio);

    IntestazioneParsec m_intestazione;
    Albero m_albero = Albero::Nessuno;
    int m_recordLetti = 0;
    int m_idMessaggio = -1;
    QString m_testoErrore;
};
