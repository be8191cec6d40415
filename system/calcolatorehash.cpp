/*
 * Feeds pieces into one running hash and returns it as text. Pieces are joined without separators,
 * so "ab" then "c" gives the same result as "abc". The completo flag is just kept for callers and
 * does not change the hash.
 */
#include "system/calcolatorehash.h"

#include "system/hashcalcola.h"

#include <QByteArray>
#include <QCryptographicHash>

CalcolatoreHash::CalcolatoreHash(bool completo, int metodo)
    : m_metodo(metodo)
    , m_completo(completo)
    , m_hash(std::make_unique<QCryptographicHash>(HashCalcola::Algoritmo(metodo)))
{}

CalcolatoreHash::~CalcolatoreHash() = default;

void CalcolatoreHash::AggiungiDati(const char *dati, int lunghezza)
{
    if (dati && lunghezza > 0)
        m_hash->addData(dati, lunghezza);
}

void CalcolatoreHash::AggiungiTesto(const QString &testo)
{
    m_hash->addData(HashCalcola::BytesUtf16(testo));
}

QString CalcolatoreHash::GetRisultato() const
{
    return QString::fromLatin1(
        m_hash->result().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
