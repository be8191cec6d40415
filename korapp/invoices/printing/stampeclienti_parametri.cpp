#include "korapp/invoices/printing/stampeclienti_parametri.h"

#include "system/xmlserialiser.h"

#include <QRegularExpression>

namespace {

constexpr int kMaxNumeriIntervallo = 100000;

void Testo(const QDomNode &e, const char *nome, QString &valore)
{
    XmlSerialiser::XmlToString(e, QLatin1String(nome), valore);
}
void Flag(const QDomNode &e, const char *nome, bool &valore)
{
    XmlSerialiser::XmlToBool(e, QLatin1String(nome), valore);
}

// The ends of a range, split on its "-" or its "}-{".
bool Estremi(const QString &voce, QString &da, QString &a)
{
    if (voce.contains(QLatin1Char('{'))) {
        const int i = voce.indexOf(QLatin1String("}-{"));
        if (i < 0)
            return false;
        da = voce.left(i).trimmed();
        a = voce.mid(i + 3).trimmed();
        if (da.startsWith(QLatin1Char('{')))
            da.remove(0, 1);
        if (a.endsWith(QLatin1Char('}')))
            a.chop(1);
    } else {
        const int i = voce.indexOf(QLatin1Char('-'));
        if (i < 0)
            return false;
        da = voce.left(i).trimmed();
        a = voce.mid(i + 1).trimmed();
    }
    return true;
}

// The text before the trailing digits and those digits.
void Dividi(const QString &numero, QString &prefisso, QString &cifre)
{
    int i = numero.size();
    while (i > 0 && numero.at(i - 1).isDigit())
        --i;
    prefisso = numero.left(i);
    cifre = numero.mid(i);
}

void Espandi(const QString &da, const QString &a, QStringList &numeri)
{
    QString prefissoDa, cifreDa, prefissoA, cifreA;
    Dividi(da, prefissoDa, cifreDa);
    Dividi(a, prefissoA, cifreA);
    bool okDa = false, okA = false;
    const qlonglong inizio = cifreDa.toLongLong(&okDa);
    const qlonglong fine = cifreA.toLongLong(&okA);
    if (!okDa || !okA || prefissoDa != prefissoA || fine < inizio
        || fine - inizio > kMaxNumeriIntervallo) {
        numeri << da;
        if (a != da)
            numeri << a;
        return;
    }
    // Leading zeros of the start keep the width.
    const int larghezza = cifreDa.startsWith(QLatin1Char('0')) ? cifreDa.size() : 0;
    for (qlonglong n = inizio; n <= fine; ++n)
        numeri << prefissoDa + QStringLiteral("%1").arg(n, larghezza, 10, QLatin1Char('0'));
}

} // namespace

StampeClienti_Parametri::StampeClienti_Parametri()
{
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

void StampeClienti_Parametri::AggiungiElementoStampeClienti(QDomElement &record) const
{
    const QDomElement base = StampeClienti_Parametri::ScriviXml();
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

QStringList StampaFatture_Parametri::ListaNumeriFatture() const
{
    QStringList numeri;
    for (const QString &parte : csNumeriFatture.split(QLatin1Char(','))) {
        const QString voce = parte.trimmed();
        if (voce.isEmpty())
            continue;
        QString da, a;
        if (voce.contains(QLatin1Char('{')) || voce.contains(QLatin1Char('-'))) {
            if (Estremi(voce, da, a) && !da.isEmpty() && !a.isEmpty())
                Espandi(da, a, numeri);
            else if (!da.isEmpty() || !a.isEmpty())
                numeri << (da.isEmpty() ? a : da);
            continue;
        }
        numeri << voce;
    }
    return numeri;
}
