#pragma once

#include <QtGlobal>

#include <array>

class QByteArray;
class TipoFileParsec;

// The 100-byte header at the start of a document file: file-type code, format
// version, the writing system's codes and a checksum, all 32-bit little-endian.
struct IntestazioneParsec
{
    static constexpr int kLunghezza = 100;
    // Bytes read back: everything up to and including the checksum.
    static constexpr int kLunghezzaLetta = 80;
    static constexpr int kRiservati = 40;
    static constexpr qint32 kCostanteChecksum = 17;

    // File type 0.0.0, format 500.0, the current system's codes, zeros elsewhere.
    IntestazioneParsec();

    qint32 tipoGruppo = 0;
    qint32 tipoNumero = 0;
    qint32 tipoVersione = 0;
    qint32 versioneFormato = 500;
    qint32 sottoVersioneFormato = 0;
    qint32 versioneSistema = 0; // the writing system's Windows version code, 0 elsewhere
    qint32 linguaSistema = 0;   // QLocale::Language of the writing system
    std::array<qint8, kRiservati> riservati{};
    qint32 riservato68 = 0;
    qint32 riservato72 = 0;
    qint32 checksum = 0;

    // Wrapping sum of the nine integers, the forty bytes as signed values and 17.
    qint32 CalcolaChecksum() const;

    // The 100 bytes with the checksum as stored in the member.
    QByteArray ToByteArray() const;
    // Fills the fields from at least 80 bytes; false on fewer bytes or a checksum mismatch.
    bool FromByteArray(const QByteArray &dati);

    // Computes and stores the checksum, writes the header at offset 0 and leaves
    // the device at offset 100.
    Q_REQUIRED_RESULT bool Scrivi(TipoFileParsec &file);
    // Reads from offset 0 and leaves the device at offset 100. False on a short
    // file or a checksum mismatch; the fields are then unchanged.
    Q_REQUIRED_RESULT bool Leggi(TipoFileParsec &file);
};
