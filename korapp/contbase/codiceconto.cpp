/*
 * Classifies account codes by their leading characters and adds or strips the brackets and
 * prefixes around them. It works on the text alone, without looking up any account, and keeps no
 * state.
 */
#include "korapp/contbase/codiceconto.h"

namespace {

const QChar kDuePunti = QLatin1Char(':');
const QChar kParentesiAperta = QLatin1Char('[');
const QChar kParentesiChiusa = QLatin1Char(']');
const QChar kMeno = QLatin1Char('-');

QString SenzaParentesi(const QString &codice)
{
    QString risultato = codice;
    risultato.remove(kParentesiAperta);
    risultato.remove(kParentesiChiusa);
    return risultato;
}

} // namespace

// The first character decides, so brackets must be off beforehand: "[.A]" counts as a plain
// account.
int GetTipoContoDaCodice(const QString &codice)
{
    if (codice.isEmpty())
        return CODICE_VUOTO;
    switch (codice.at(0).unicode()) {
    case '.':
        return CODICE_CENTRO_COSTO1;
    case ',':
        return CODICE_CENTRO_COSTO2;
    case ';':
        return CODICE_CENTRO_COSTO3;
    case ':':
        // True for colons alone: "::" has level 2 and size 2, while ":A" has level 1 and goes on.
        if (GetLivelloSegmento(codice) == codice.size())
            return CODICE_SEGMENTO_NON_ASSEGNATO;
        if (codice.contains(QLatin1String("{}")))
            return CODICE_SEGMENTO_VUOTO;
        return CODICE_SEGMENTO;
    default:
        return CODICE_CONTO;
    }
}

int GetLivelloSegmento(const QString &codice)
{
    int livello = 0;
    while (livello < codice.size() && codice.at(livello) == kDuePunti)
        ++livello;
    return livello;
}

QString TogliPrefissoCodice(const QString &codice, bool negativo)
{
    const QString senza = SenzaParentesi(codice);
    int inizio = 0;
    // A leading minus goes too, and negativo puts one back: "-.A" becomes "-A". Colons stay, so a
    // segment keeps its level.
    while (inizio < senza.size() && QStringLiteral(".,;-").contains(senza.at(inizio)))
        ++inizio;
    QString risultato = senza.mid(inizio);
    if (!risultato.isEmpty() && negativo)
        risultato.prepend(kMeno);
    return risultato;
}

QString GetCodiceValido(const QString &codice)
{
    return codice.startsWith(kParentesiAperta) ? QString() : codice;
}

// Strips the ends only: "[[A]]" gives "A", but "[A]B" gives "A]B".
QString TogliParentesi(const QString &codice)
{
    if (!codice.startsWith(kParentesiAperta))
        return codice;
    int inizio = 0;
    while (inizio < codice.size() && codice.at(inizio) == kParentesiAperta)
        ++inizio;
    int fine = codice.size();
    while (fine > inizio && codice.at(fine - 1) == kParentesiChiusa)
        --fine;
    return codice.mid(inizio, fine - inizio);
}

// Each side is checked separately, so "[A" becomes "[A]" and a second call changes nothing.
QString AggiungiParentesi(const QString &codice)
{
    if (codice.isEmpty())
        return codice;
    QString risultato = codice;
    if (!risultato.startsWith(kParentesiAperta))
        risultato.prepend(kParentesiAperta);
    if (!risultato.endsWith(kParentesiChiusa))
        risultato.append(kParentesiChiusa);
    return risultato;
}

QString GetCodiceTutti()
{
    return QStringLiteral("[*]");
}

QString TogliParentesiTutti(const QString &codice)
{
    // Without this case "[*]" would come back as "*", which ContieneCaratteriJolly takes for a
    // wildcard.
    if (codice == GetCodiceTutti())
        return QString();
    return TogliParentesi(codice);
}

bool ContieneCaratteriJolly(const QString &codice, bool menoConta)
{
    for (const QChar c : codice) {
        if (c == QLatin1Char('*') || c == QLatin1Char('|') || c == QLatin1Char('?'))
            return true;
        if (menoConta && c == kMeno)
            return true;
    }
    // A single & is ordinary text: "A&B" gives false, "A&&B" true.
    return codice.contains(QLatin1String("&&"));
}

// Unlike TogliParentesiTutti, it also removes inner brackets: "[A]B" gives "AB".
QString TogliParentesiOvunque(const QString &codice)
{
    if (codice == GetCodiceTutti())
        return QString();
    return SenzaParentesi(codice);
}

bool IsCodiceCentroCosto(const QString &codice)
{
    const int tipo = GetTipoContoDaCodice(codice);
    return tipo == CODICE_CENTRO_COSTO1 || tipo == CODICE_CENTRO_COSTO2
           || tipo == CODICE_CENTRO_COSTO3;
}
