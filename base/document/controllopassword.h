#pragma once

#include <QString>

// The stored form of a document password: a salted one-way check value
// "pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>" (PBKDF2-HMAC-SHA256).
// The lower-case prefix tells it apart from the older plain form, which is the
// password itself in upper case and so never starts with lower-case letters.
class ControlloPassword
{
public:
    static constexpr int Iterazioni = 120000;
    // Stored values above this are refused, so a crafted file cannot stall the check.
    static constexpr int IterazioniMassime = 5000000;
    static constexpr int LunghezzaSale = 16;   // bytes
    static constexpr int LunghezzaDigest = 32; // bytes

    // A new check value of the upper-cased password with a fresh random salt;
    // an empty password gives an empty value (no password).
    static QString Crea(const QString &password);
    // True when the entered text, upper-cased, matches the stored value (check
    // value or older plain form). An empty stored value matches only an empty text.
    // Compared in constant time.
    static bool Verifica(const QString &password, const QString &memorizzato);
    static bool IsValoreControllo(const QString &memorizzato);
    // The stored value with an older plain form replaced by its check value.
    static QString Converti(const QString &memorizzato);

    // The same for a password that keeps its case: the check value is made
    // from the text as entered, and an older plain value is compared unchanged.
    static QString CreaEsatta(const QString &password);
    static bool VerificaEsatta(const QString &password, const QString &memorizzato);
    static QString ConvertiEsatta(const QString &memorizzato);

    static QByteArray
    Pbkdf2Sha256(const QByteArray &password, const QByteArray &sale, int iterazioni, int lunghezza);
    static bool UgualiTempoCostante(const QByteArray &a, const QByteArray &b);

private:
    static QString CreaTesto(const QByteArray &password);
    static bool VerificaTesto(const QByteArray &password, const QString &memorizzato);
    static QString Componi(const QByteArray &password, const QByteArray &sale, int iterazioni);
};
