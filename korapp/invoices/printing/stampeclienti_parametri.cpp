/*
 * Holds the settings of the customer print jobs, resets them, reads and writes them as XML, and
 * translates between a list of invoice numbers and its short written form. Each derived record
 * handles its own fields and leaves the shared ones to StampeClienti_Parametri, whose element is
 * appended inside the derived one. The written form separates entries with commas, joins the ends
 * of a range with a hyphen and puts braces around numbers that contain a hyphen. PrefissoComune
 * serves both directions, so a change to it affects reading and writing alike.
 */
#include "korapp/invoices/printing/stampeclienti_parametri.h"

#include "system/xmlserialiser.h"

#include <QMap>
#include <QSet>

namespace {

// Compared with the difference between last and first, so a range gives at most 100001 numbers:
// "1-100001" is expanded, "1-100002" is not.
constexpr int kMaxNumeriIntervallo = 100000;

void Testo(const QDomNode &e, const char *nome, QString &valore)
{
    XmlSerialiser::XmlToString(e, QLatin1String(nome), valore);
}
void Flag(const QDomNode &e, const char *nome, bool &valore)
{
    XmlSerialiser::XmlToBool(e, QLatin1String(nome), valore);
}

// Stricter than toLongLong, which also accepts a sign. An empty text passes, and Intero reads it
// as 0.
bool SoloCifre(const QString &testo)
{
    for (const QChar c : testo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A text that is not a number reads as 0.
qlonglong Intero(const QString &testo)
{
    // The conversion also fails on an empty text and on a value too large for 64 bits, so these
    // give 0 as well.
    bool ok = false;
    const qlonglong n = testo.toLongLong(&ok);
    return ok ? n : 0;
}

// The braces keep EspandiParte from taking the hyphen for a range: without them the single number
// "5-8" would be read back as 5, 6, 7 and 8.
QString Voce(const QString &numero)
{
    return numero.contains(QLatin1Char('-')) ? QLatin1Char('{') + numero + QLatin1Char('}')
                                             : numero;
}

// Adds the numbers of one entry that contains a hyphen. "5-8" adds four numbers, "{FT-1}-{FT-3}"
// adds FT-1, FT-2 and FT-3, and "{FT-7}" has a single piece and adds FT-7. What cannot be read as
// a range is added unchanged as one number.
void EspandiParte(const QString &parte, QStringList &numeri)
{
    QStringList pezzi;
    if (parte.contains(QLatin1Char('{'))) {
        // Splitting at the whole "}-{" leaves the hyphens inside the numbers alone.
        pezzi = parte.split(QStringLiteral("}-{"));
        for (QString &pezzo : pezzi)
            pezzo.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    } else {
        pezzi = parte.split(QLatin1Char('-'));
    }
    if (pezzi.size() == 1) {
        numeri << pezzi.first();
        return;
    }
    const QString prefisso = StampaFatture_Parametri::PrefissoComune(pezzi);
    const QString primo = pezzi.first().mid(prefisso.size());
    // Only a first number below the last one makes a range, so "8-5" stays one entry.
    if (Intero(primo) >= Intero(pezzi.last().mid(prefisso.size()))) {
        numeri << parte;
        return;
    }
    bool trovato = false;
    qlonglong minimo = 0, massimo = 0;
    // Lowest and highest are taken over all pieces, not just the two ends: "1-5-9" becomes 1 to 9.
    // Pieces with other characters than digits after the prefix are passed over.
    for (const QString &pezzo : pezzi) {
        const QString resto = pezzo.mid(prefisso.size());
        if (!SoloCifre(resto))
            continue;
        const qlonglong n = Intero(resto);
        minimo = trovato ? qMin(minimo, n) : n;
        massimo = trovato ? qMax(massimo, n) : n;
        trovato = true;
    }
    // A range too long to be meant is kept as written.
    if (!trovato || massimo - minimo > kMaxNumeriIntervallo) {
        numeri << parte;
        return;
    }
    // A leading zero in the first number sets the width for all: "08-12" gives 08, 09, 10, 11, 12.
    // A lone "0" is no padding, so "0-5" is not widened.
    const int larghezza = primo.size() > 1 && primo.startsWith(QLatin1Char('0')) ? primo.size() : 0;
    for (qlonglong n = minimo; n <= massimo; ++n)
        numeri << prefisso + QStringLiteral("%1").arg(n, larghezza, 10, QLatin1Char('0'));
}

} // namespace

StampeClienti_Parametri::StampeClienti_Parametri()
{
    // The qualified name fixes which version runs here. Each derived constructor resets its own
    // level in the same way, and its Inizializza starts with the base fields.
    StampeClienti_Parametri::Inizializza();
}

StampeClienti_Parametri::~StampeClienti_Parametri() = default;

void StampeClienti_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    scriptFile.clear();
    filtraSingoloCliente = false;
    csSingoloCliente.clear();
}

void StampeClienti_Parametri::LeggiXml(const QDomNode &node)
{
    // A null node leaves the record's fields as they are; they are not reset.
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    Testo(e, "scriptFile", scriptFile);
    Flag(e, "filtraSingoloCliente", filtraSingoloCliente);
    Testo(e, "csSingoloCliente", csSingoloCliente);
}

QDomElement StampeClienti_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::StringToXml(QStringLiteral("scriptFile"), scriptFile, e);
    XmlSerialiser::BoolToXml(QStringLiteral("filtraSingoloCliente"), filtraSingoloCliente, e);
    XmlSerialiser::StringToXml(QStringLiteral("csSingoloCliente"), csSingoloCliente, e);
    AggiungiElementoBase(e);
    return e;
}

// Puts the shared fields into a derived record's element as a child element of their own.
void StampeClienti_Parametri::AggiungiElementoStampeClienti(QDomElement &record) const
{
    // The qualified call writes only this class's fields; a call dispatched to a derived ScriviXml
    // would come back here without end.
    const QDomElement base = StampeClienti_Parametri::ScriviXml();
    // The base element belongs to the document ScriviXml made for it, so a deep copy is imported
    // into the record's own document before it is appended.
    if (!base.isNull() && !record.isNull())
        record.appendChild(record.ownerDocument().importNode(base, true));
}

StampaEstratti_Parametri::StampaEstratti_Parametri()
{
    StampaEstratti_Parametri::Inizializza();
}

StampaEstratti_Parametri::~StampaEstratti_Parametri() = default;

void StampaEstratti_Parametri::Inizializza()
{
    StampeClienti_Parametri::Inizializza();
    csDataEstratto.clear();
    csImportoMinimoSaldo.clear();
    // Takes effect only when includiSoloFattureScadute is set, which it is not by default;
    // SelezionaFatture then wants at least 10 days past due.
    csGiorniFattureScadute = QStringLiteral("10");
    escludiSaldiZero = false;
    escludiSaldiInferiori = false;
    includiAperture = false;
    includiSoloFattureAperte = true;
    includiSoloFattureScadute = false;
}

void StampaEstratti_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    // The base reads from the element found here, not from the node passed in.
    StampeClienti_Parametri::LeggiXml(e);
    Testo(e, "csDataEstratto", csDataEstratto);
    Testo(e, "csImportoMinimoSaldo", csImportoMinimoSaldo);
    Testo(e, "csGiorniFattureScadute", csGiorniFattureScadute);
    Flag(e, "escludiSaldiZero", escludiSaldiZero);
    Flag(e, "escludiSaldiInferiori", escludiSaldiInferiori);
    Flag(e, "includiAperture", includiAperture);
    Flag(e, "includiSoloFattureAperte", includiSoloFattureAperte);
    Flag(e, "includiSoloFattureScadute", includiSoloFattureScadute);
}

QDomElement StampaEstratti_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::StringToXml(QStringLiteral("csDataEstratto"), csDataEstratto, e);
    XmlSerialiser::StringToXml(QStringLiteral("csImportoMinimoSaldo"), csImportoMinimoSaldo, e);
    XmlSerialiser::StringToXml(QStringLiteral("csGiorniFattureScadute"), csGiorniFattureScadute, e);
    XmlSerialiser::BoolToXml(QStringLiteral("escludiSaldiZero"), escludiSaldiZero, e);
    XmlSerialiser::BoolToXml(QStringLiteral("escludiSaldiInferiori"), escludiSaldiInferiori, e);
    XmlSerialiser::BoolToXml(QStringLiteral("includiAperture"), includiAperture, e);
    XmlSerialiser::BoolToXml(
        QStringLiteral("includiSoloFattureAperte"), includiSoloFattureAperte, e);
    XmlSerialiser::BoolToXml(
        QStringLiteral("includiSoloFattureScadute"), includiSoloFattureScadute, e);
    // Appended after the record's own fields, as a nested element.
    AggiungiElementoStampeClienti(e);
    return e;
}

StampaFatture_Parametri::StampaFatture_Parametri()
{
    StampaFatture_Parametri::Inizializza();
}

StampaFatture_Parametri::~StampaFatture_Parametri() = default;

void StampaFatture_Parametri::Inizializza()
{
    StampeClienti_Parametri::Inizializza();
    tipoSelezione = SelezioneNumeri;
    csFromDate.clear();
    csToDate.clear();
    aggiornaColonnaStampato = false;
    csNumeriFatture.clear();
}

void StampaFatture_Parametri::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    StampeClienti_Parametri::LeggiXml(e);
    // The number is not checked here; one that matches no kind of selection makes
    // StampaFatture::NumeriSelezionati select nothing.
    XmlSerialiser::XmlToi(e, QStringLiteral("tipoSelezione"), tipoSelezione);
    Testo(e, "csFromDate", csFromDate);
    Testo(e, "csToDate", csToDate);
    Flag(e, "aggiornaColonnaStampato", aggiornaColonnaStampato);
}

QDomElement StampaFatture_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(QStringLiteral("tipoSelezione"), tipoSelezione, e);
    XmlSerialiser::StringToXml(QStringLiteral("csFromDate"), csFromDate, e);
    XmlSerialiser::StringToXml(QStringLiteral("csToDate"), csToDate, e);
    XmlSerialiser::BoolToXml(QStringLiteral("aggiornaColonnaStampato"), aggiornaColonnaStampato, e);
    AggiungiElementoStampeClienti(e);
    return e;
}

// Gives the leading text the numbers share, so that only the rest has to be counted: "FT-1" and
// "FT-3" share "FT-". Fewer than two texts have no common prefix.
QString StampaFatture_Parametri::PrefissoComune(const QStringList &testi)
{
    if (testi.size() < 2)
        return QString();
    QString prefisso = testi.first();
    for (const QString &testo : testi) {
        // Empty texts are passed over, or they would say nothing about the others yet take part in
        // the comparison.
        if (testo.isEmpty() || testo == prefisso)
            continue;
        // A text that is itself the start of the prefix does not shorten it, so the result can be
        // longer than that text. This is why SetListaNumeriFatture tests startsWith before
        // cutting.
        const int n = qMin(testo.size(), prefisso.size());
        for (int i = 0; i < n; ++i) {
            if (testo.at(i) != prefisso.at(i)) {
                prefisso.truncate(i);
                break;
            }
        }
        if (prefisso.isEmpty())
            break;
    }
    bool ok = false;
    const qlonglong valore = prefisso.toLongLong(&ok);
    // A prefix that is a plain number is part of the numbers themselves. For "10" and "100" the
    // prefix would be "10" and leave "" and "0" to count; cleared, the range runs from 10 to 100.
    // A prefix such as "00" differs from its number "0" and is kept.
    if (ok && QString::number(valore) == prefisso)
        prefisso.clear();
    return prefisso;
}

QStringList StampaFatture_Parametri::GetListaNumeriFatture() const
{
    QStringList numeri;
    if (csNumeriFatture.isEmpty())
        return numeri;
    // Spaces around an entry are dropped: "1, 5-7" gives 1, 5, 6, 7. Empty entries stay in the
    // list, and CreaJson skips them.
    for (const QString &testo : csNumeriFatture.split(QLatin1Char(','))) {
        const QString parte = testo.trimmed();
        if (parte.contains(QLatin1Char('-')))
            EspandiParte(parte, numeri);
        else
            numeri << parte;
    }
    return numeri;
}

// Replaces the written list. Numbers that form one unbroken run become a range, and the others are
// listed one by one, so the order and the duplicates of the input are not kept.
void StampaFatture_Parametri::SetListaNumeriFatture(const QStringList &numeri)
{
    csNumeriFatture.clear();
    if (numeri.isEmpty())
        return;
    if (numeri.size() == 1) {
        csNumeriFatture = Voce(numeri.first());
        return;
    }
    const QString prefisso = PrefissoComune(numeri);
    // Sorted by numeric value, so the ends of a run are the first and last key, whatever the order
    // of the input.
    QMap<qlonglong, QString> registrati;
    for (const QString &numero : numeri) {
        if (!numero.startsWith(prefisso))
            continue;
        const QString resto = numero.mid(prefisso.size());
        if (SoloCifre(resto))
            registrati.insert(Intero(resto), numero);
    }
    QSet<QString> coperti;
    // Keys are unique, so the run has no gap exactly when its span equals their count: 5, 6, 7
    // gives 7 - 5 + 1 = 3 and becomes "5-7", while 5, 6, 9 gives 5 against 3 and is listed singly.
    if (registrati.size() >= 2
        && registrati.lastKey() - registrati.firstKey() + 1 == registrati.size()) {
        QString da = prefisso + QString::number(registrati.firstKey());
        QString a = prefisso + QString::number(registrati.lastKey());
        // A hyphen in the prefix would be mistaken for the one between the ends, so FT-1 and FT-2
        // are written as "{FT-1}-{FT-2}", the form EspandiParte splits at "}-{".
        if (prefisso.contains(QLatin1Char('-'))) {
            da = QLatin1Char('{') + da + QLatin1Char('}');
            a = QLatin1Char('{') + a + QLatin1Char('}');
        }
        csNumeriFatture = da + QLatin1Char('-') + a;
        for (const QString &numero : registrati)
            coperti.insert(numero);
    } else if (registrati.size() == 1) {
        csNumeriFatture = Voce(registrati.first());
        coperti.insert(registrati.first());
    }
    // Adds what the range or the single number above did not cover, such as texts with letters
    // after the prefix. If neither was written, coperti is empty and the whole list is written
    // here.
    for (const QString &numero : numeri) {
        if (coperti.contains(numero))
            continue;
        if (!csNumeriFatture.isEmpty())
            csNumeriFatture += QLatin1Char(',');
        csNumeriFatture += Voce(numero);
    }
}
