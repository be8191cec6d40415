#include "base/document/controllopassword.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QLatin1String kPrefisso("pbkdf2-sha256");

QByteArray TestoPassword(const QString &password)
{
    return password.toUpper().toUtf8();
}

} // namespace

QByteArray ControlloPassword::Pbkdf2Sha256(const QByteArray &password,
                                           const QByteArray &sale,
                                           int iterazioni,
                                           int lunghezza)
{
    QByteArray risultato;
    if (iterazioni < 1 || lunghezza < 1)
        return risultato;
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    for (quint32 blocco = 1; risultato.size() < lunghezza; ++blocco) {
        const char indice[4] = {
            char(blocco >> 24), char(blocco >> 16), char(blocco >> 8), char(blocco)};
        hmac.reset();
        hmac.addData(sale);
        hmac.addData(indice, 4);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < iterazioni; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            // Through the raw bytes: the loop runs iterazioni times the
            // digest's length.
            char *pt = t.data();
            const char *pu = u.constData();
            for (int k = 0; k < t.size(); ++k)
                pt[k] = char(pt[k] ^ pu[k]);
        }
        risultato.append(t);
    }
    risultato.truncate(lunghezza);
    return risultato;
}

bool ControlloPassword::UgualiTempoCostante(const QByteArray &a, const QByteArray &b)
{
    // The length is not secret; the content is compared without an early exit.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QString
ControlloPassword::Componi(const QByteArray &password, const QByteArray &sale, int iterazioni)
{
    const QByteArray digest = Pbkdf2Sha256(password, sale, iterazioni, LunghezzaDigest);
    return kPrefisso + QLatin1Char('$') + QString::number(iterazioni) + QLatin1Char('$')
           + QString::fromLatin1(sale.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(digest.toBase64());
}

QString ControlloPassword::Crea(const QString &password)
{
    if (password.isEmpty())
        return QString();
    return CreaTesto(TestoPassword(password));
}

QString ControlloPassword::CreaTesto(const QByteArray &password)
{
    quint32 parole[LunghezzaSale / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(parole);
    const QByteArray sale(reinterpret_cast<const char *>(parole), LunghezzaSale);
    return Componi(password, sale, Iterazioni);
}

bool ControlloPassword::IsValoreControllo(const QString &memorizzato)
{
    return memorizzato.startsWith(kPrefisso + QLatin1Char('$'));
}

bool ControlloPassword::Verifica(const QString &password, const QString &memorizzato)
{
    return VerificaTesto(TestoPassword(password), memorizzato);
}

bool ControlloPassword::VerificaTesto(const QByteArray &password, const QString &memorizzato)
{
    if (memorizzato.isEmpty())
        return password.isEmpty();
    if (!IsValoreControllo(memorizzato))
        return UgualiTempoCostante(password, memorizzato.toUtf8());

    const QStringList parti = memorizzato.split(QLatin1Char('$'));
    if (parti.size() != 4)
        return false;
    bool ok = false;
    const int iterazioni = parti.at(1).toInt(&ok);
    if (!ok || iterazioni < 1 || iterazioni > IterazioniMassime)
        return false;
    const QByteArray sale = QByteArray::fromBase64(parti.at(2).toLatin1());
    const QByteArray atteso = QByteArray::fromBase64(parti.at(3).toLatin1());
    if (sale.isEmpty() || atteso.size() < 16 || atteso.size() > 64)
        return false;
    const QByteArray calcolato = Pbkdf2Sha256(password, sale, iterazioni, atteso.size());
    return UgualiTempoCostante(calcolato, atteso);
}

QString ControlloPassword::Converti(const QString &memorizzato)
{
    if (memorizzato.isEmpty() || IsValoreControllo(memorizzato))
        return memorizzato;
    // The plain form is the upper-cased password itself.
    return Crea(memorizzato);
}

QString ControlloPassword::CreaEsatta(const QString &password)
{
    return password.isEmpty() ? QString() : CreaTesto(password.toUtf8());
}

bool ControlloPassword::VerificaEsatta(const QString &password, const QString &memorizzato)
{
    return VerificaTesto(password.toUtf8(), memorizzato);
}

QString ControlloPassword::ConvertiEsatta(const QString &memorizzato)
{
    if (memorizzato.isEmpty() || IsValoreControllo(memorizzato))
        return memorizzato;
    return CreaEsatta(memorizzato);
}
