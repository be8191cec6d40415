#pragma once

#include "system/contcampo.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Test-only writer of 2.02 document files: 6-byte record headers (type,
// level, payload length in bytes; signed 16-bit little-endian) and byte-form
// payloads, scrambled with the 8-bit mask between records 900 and 901.
class ScrittoreVer2
{
public:
    // The byte form of a map: 0x01, key code, Latin-1 text per entry. Keys
    // other than 0 to 127 and 512 to 638 cannot be written and are left out.
    static QByteArray CodificaByte(const ContCampo &campi);

    void Record(int tipo, int livello, const ContCampo &campi = ContCampo());
    // A record header with any length and the payload bytes as given.
    void RecordGrezzo(int tipo, int livello, int lunghezza, const QByteArray &payload);
    void Scrambling(bool acceso, int livello = 0);
    const QByteArray &Dati() const { return m_dati; }

private:
    QByteArray m_dati;
    bool m_scrambling = false;
};

// A small old document described by its tables, written as a 2.02 tree.
struct ColonnaVer2
{
    int ncd; // as stored: 128 and above are read with 384 added
    QString nome;
};

struct RigaVer2
{
    ContCampo campi;
    int protezione = 0;
    int stile = 0;
};

struct TabellaVer2
{
    int id = 0;
    QVector<ColonnaVer2> colonne;
    QVector<RigaVer2> righeBase;   // the second row list of the file
    QVector<RigaVer2> righeLista2; // the first row list of the file
    int numeroListe = 2;
};

struct DocumentoVer2
{
    int gruppo = 100;
    int numero = 100;
    ContCampo proprieta;
    QString controlloPassword; // plain old check value, empty for none
    int decimali = 2;
    QString intestazione1;
    QString intestazione2;
    QVector<TabellaVer2> tabelle;
    bool scrambling = false;
};

QByteArray ScriviDocumentoVer2(const DocumentoVer2 &documento);

// The fixtures of the conversions.
DocumentoVer2 DocumentoPartitaDoppia();     // double entry with VAT (100.100)
DocumentoVer2 DocumentoMultiValuta();       // double entry, several currencies (105.100)
DocumentoVer2 DocumentoEntrateUscite();     // income and expense (110.100)
DocumentoVer2 DocumentoLibroCassa();        // cash book (130.100)
DocumentoVer2 DocumentoLibroCassaDichIva(); // cash book with "DICHIVA" (130.110)
