#pragma once

#include <QByteArray>
#include <QString>

// Text of bytes in the 32 characters "A".."Z", "2".."7". Bits are taken least
// significant first, five a character, with one last character for a remainder
// and no padding; this is not the bit order of RFC 4648.
class Base32
{
public:
    Base32() = default;
    // A null pointer or a length of 0 gives the empty text.
    Base32(const char *dati, int lunghezza);
    // A typed text: upper-cased, "1" read as "I" and "0" as "O", characters
    // outside the alphabet dropped.
    explicit Base32(const QString &testo);

    QString toString() const { return m_testo; }
    // Bytes of the text, the inverse of the encoding; trailing bits that do not
    // fill a byte are dropped. Empty when the text holds a character outside the
    // alphabet.
    QByteArray toByteArray() const;

    // The text when every character belongs to the alphabet, else "".
    static QString Valida(const QString &testo);
    // 0..31, or -1 for a character outside the alphabet.
    static int ValoreDiCarattere(QChar c);
    // The character of 0..31; a blank for any other value.
    static QChar CarattereDiValore(int valore);

    QString append(const QString &testo);
    QString appendValida(const QString &testo);
    QString append(QChar c);
    // Appends `c` until the text is `lunghezza` characters long.
    QString padTo(QChar c, int lunghezza);
    QString mid(int posizione, int lunghezza = -1) const;
    bool isEmpty() const { return m_testo.isEmpty(); }

private:
    QString m_testo;
};
