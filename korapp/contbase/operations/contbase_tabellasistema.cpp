/*
 * Builds the identifier of a table row from a prefix and the row's key fields, among others for
 * accounts, VAT codes and exchange rates. GestisciTabellaSistema lets KorAction try first, then
 * chooses the key fields by table id. Each part brings its own leading separator, so an empty
 * field adds nothing, and a row whose key fields are all empty leaves identificativo as it came
 * in.
 */
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "system/impostazioniinternazionali.h"

namespace {

constexpr int kTabReportConti = 151;
constexpr int kTabReportCategorie = 152;

// Column numbers count within one table: 1010 is the group for accounts and VAT codes but the
// currency for exchange rates.
constexpr int kGruppo = 1010;
constexpr int kCodiceIva = 1011;
constexpr int kDivisa = 1010;
constexpr int kDivisaRiferimento = 1018;
constexpr int kGruppoRiassuntoIva = 1135;

// The same separator the table engine puts between the parts.
QString Separatore()
{
    const QChar carattere = ImpostazioniInternazionali::GetCarattereRiempimento();
    return carattere.isNull() ? QStringLiteral("_") : QString(carattere);
}

// Cost centres and segments begin with characters an identifier cannot
// hold: their kind becomes digits.
QString ParteConto(QString conto, const QString &separatore)
{
    // With "_" as separator, ".K1" gives "_1_K1", "::A" gives "_44_A" because each leading colon
    // adds a 4, "1000" gives "_1000", and an empty account gives an empty part.
    QString parte;
    const QChar primo = conto.isEmpty() ? QChar() : conto.at(0);
    if (primo == QLatin1Char('.') || primo == QLatin1Char(',') || primo == QLatin1Char(';')) {
        const char cifra = primo == QLatin1Char('.') ? '1' : primo == QLatin1Char(',') ? '2' : '3';
        parte += separatore + QLatin1Char(cifra);
        conto.remove(0, 1);
    } else if (primo == QLatin1Char(':')) {
        parte += separatore;
        while (conto.startsWith(QLatin1Char(':'))) {
            parte += QLatin1Char('4');
            conto.remove(0, 1);
        }
    }
    if (!conto.isEmpty())
        parte += separatore + conto;
    return parte;
}

QString ParteGruppo(const QString &gruppo, const QString &separatore)
{
    // The fixed word keeps group 10, "_Group_10", apart from account 10, "_10".
    if (gruppo.isEmpty())
        return QString();
    return separatore + QStringLiteral("Group") + separatore + gruppo;
}

} // namespace

bool ContBase::GestisciTabellaSistema(KDTabDati *tabella,
                                      const TipoRiga &riga,
                                      const QString &prefisso,
                                      QString &identificativo)
{
    if (KorAction::GestisciTabellaSistema(tabella, riga, prefisso, identificativo))
        return true;
    if (tabella == nullptr)
        return false;
    const QString separatore = Separatore();
    switch (tabella->GetId()) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
    case kTabReportConti:
    case kTabReportCategorie: {
        const QString &conto = riga.CampoDatiGetRef(CampiConti::Account);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        // The result is true even when nothing is built here: it says that the table is a known
        // one, not that identificativo was changed.
        if (!conto.isEmpty() || !gruppo.isEmpty())
            identificativo =
                prefisso + ParteConto(conto, separatore) + ParteGruppo(gruppo, separatore);
        return true;
    }
    case ID_TAB_CODICIIVA: {
        const QString &codice = riga.CampoDatiGetRef(kCodiceIva);
        const QString &gruppo = riga.CampoDatiGetRef(kGruppo);
        if (codice.isEmpty() && gruppo.isEmpty())
            return true;
        identificativo = prefisso;
        if (!codice.isEmpty())
            identificativo += separatore + codice;
        identificativo += ParteGruppo(gruppo, separatore);
        return true;
    }
    case ID_TAB_CAMBI: {
        const QString &divisa = riga.CampoDatiGetRef(kDivisa);
        const QString &riferimento = riga.CampoDatiGetRef(kDivisaRiferimento);
        if (divisa.isEmpty() && riferimento.isEmpty())
            return true;
        identificativo = prefisso;
        // The reference currency goes first although its column number is higher: reference CHF
        // and currency EUR give the prefix followed by "_CHF_EUR".
        if (!riferimento.isEmpty())
            identificativo += separatore + riferimento;
        if (!divisa.isEmpty())
            identificativo += separatore + divisa;
        return true;
    }
    case ID_TAB_RIASSUNTOIVA: {
        const QString &gruppo = riga.CampoDatiGetRef(kGruppoRiassuntoIva);
        if (!gruppo.isEmpty())
            identificativo = prefisso + separatore + gruppo;
        return true;
    }
    default:
        return false;
    }
}
