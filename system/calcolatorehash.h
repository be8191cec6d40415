#pragma once

#include <QString>

#include <memory>

class QCryptographicHash;

// Hashes data fed piece by piece with one of the methods of HashCalcola.
// The flag is the user's choice of what to feed (rows: the complete mode).
class CalcolatoreHash
{
public:
    CalcolatoreHash(bool completo, int metodo);
    ~CalcolatoreHash();

    CalcolatoreHash(const CalcolatoreHash &) = delete;
    CalcolatoreHash &operator=(const CalcolatoreHash &) = delete;

    bool IsCompleto() const { return m_completo; }
    int GetMetodo() const { return m_metodo; }

    void AggiungiDati(const char *dati, int lunghezza);
    // UTF-16 code units, little-endian, 2 bytes a character.
    void AggiungiTesto(const QString &testo);
    // URL-safe Base64 ("-", "_") without trailing "=".
    QString GetRisultato() const;

private:
    int m_metodo;
    bool m_completo;
    std::unique_ptr<QCryptographicHash> m_hash;
};
