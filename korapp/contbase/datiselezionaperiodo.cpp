/*
 * Holds the period chosen for a report and converts it to and from command arguments, positional
 * fields and XML. The flag periodoSpecificato rules the rest: while it is off the dates may stay
 * stored, but the getters return empty texts and every date counts as inside the period. Reading
 * takes the flag as stored, while command arguments derive it from the dates. The base class
 * handles its own share in each format, so the overrides call it as well.
 */
#include "korapp/contbase/datiselezionaperiodo.h"

#include "system/cdate.h"
#include "system/contcampo.h"
#include "system/xmlserialiser.h"

namespace {

// Element names of the XML form, shared by LeggiXml and ScriviXml. Changing one makes values saved
// under the old name unreadable.
const QString kFrequenza = QStringLiteral("intFrequency");
const QString kIdPeriodo = QStringLiteral("csPeriodID");
const QString kDataFine = QStringLiteral("csPeriodo_DataFine");
const QString kDataInizio = QStringLiteral("csPeriodo_DataInizio");
const QString kCampoPerSort = QStringLiteral("ncdCampoPerSort");
const QString kSpecificato = QStringLiteral("periodoSpecificato");

const QString kArgInizio = QStringLiteral("period_begin");
const QString kArgFine = QStringLiteral("period_end");
const QString kArgTutto = QStringLiteral("period_all");

} // namespace

DatiSelezionaPeriodo::~DatiSelezionaPeriodo() = default;

// The period id and the frequency are left out: two records with the same flag, dates and sort
// column are equal however the period was picked.
bool DatiSelezionaPeriodo::operator==(const DatiSelezionaPeriodo &altro) const
{
    return periodoSpecificato == altro.periodoSpecificato
           && ncdCampoPerSort == altro.ncdCampoPerSort
           && csPeriodo_DataInizio == altro.csPeriodo_DataInizio
           && csPeriodo_DataFine == altro.csPeriodo_DataFine;
}

void DatiSelezionaPeriodo::Inizializza()
{
    ParametriDlgXML::Inizializza();
    periodoSpecificato = false;
    csPeriodo_DataInizio.clear();
    csPeriodo_DataFine.clear();
    csPeriodID.clear();
    // The sort column restarts at the transaction date column, not at 0.
    ncdCampoPerSort = CampoDataMovimenti;
    intFrequency = 0;
}

// An argument that is present but empty keeps the date already held, yet still causes the flag to
// be worked out again.
void DatiSelezionaPeriodo::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    const bool conInizio = argomenti.contains(kArgInizio);
    const bool conFine = argomenti.contains(kArgFine);
    if (conInizio && !argomenti.value(kArgInizio).isEmpty())
        csPeriodo_DataInizio = CDate::FromIsoDate(argomenti.value(kArgInizio));
    if (conFine && !argomenti.value(kArgFine).isEmpty())
        csPeriodo_DataFine = CDate::FromIsoDate(argomenti.value(kArgFine));
    // A begin or end outranks period_all, which is looked at only when both are absent. It turns
    // the flag off and leaves the dates in place.
    if (conInizio || conFine)
        AggiornaSpecificato();
    else if (argomenti.contains(kArgTutto))
        periodoSpecificato = false;
}

// Offsets count from base, so reader and writer must be given the same one. The period id and the
// frequency are not part of this form and keep their present values.
void DatiSelezionaPeriodo::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    csPeriodo_DataInizio = campi.GetValore(base + OffsetDataInizio);
    csPeriodo_DataFine = campi.GetValore(base + OffsetDataFine);
    periodoSpecificato = campi.GetInt(base + OffsetSpecificato) != 0;
    ncdCampoPerSort = campi.GetInt(base + OffsetCampoPerSort);
}

void DatiSelezionaPeriodo::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgXML::ScriviInContCampo(campi, base);
    // An empty text, false and 0 remove the field.
    campi.SetValore(base + OffsetDataInizio, csPeriodo_DataInizio);
    campi.SetValore(base + OffsetDataFine, csPeriodo_DataFine);
    campi.SetBool(base + OffsetSpecificato, periodoSpecificato);
    campi.SetInt(base + OffsetCampoPerSort, ncdCampoPerSort);
}

// A null node leaves the record as it was.
void DatiSelezionaPeriodo::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    XmlSerialiser::XmlToi(elemento, kFrequenza, intFrequency);
    XmlSerialiser::XmlToString(elemento, kIdPeriodo, csPeriodID);
    XmlSerialiser::XmlToString(elemento, kDataFine, csPeriodo_DataFine);
    XmlSerialiser::XmlToString(elemento, kDataInizio, csPeriodo_DataInizio);
    XmlSerialiser::XmlToi(elemento, kCampoPerSort, ncdCampoPerSort);
    XmlSerialiser::XmlToBool(elemento, kSpecificato, periodoSpecificato);
    ParametriDlgXML::LeggiXml(elemento);
}

// Unlike the positional form, this one also carries the frequency and the period id.
QDomElement DatiSelezionaPeriodo::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(kFrequenza, intFrequency, elemento);
    XmlSerialiser::StringToXml(kIdPeriodo, csPeriodID, elemento);
    XmlSerialiser::StringToXml(kDataFine, csPeriodo_DataFine, elemento);
    XmlSerialiser::StringToXml(kDataInizio, csPeriodo_DataInizio, elemento);
    XmlSerialiser::liToXml(kCampoPerSort, ncdCampoPerSort, elemento);
    XmlSerialiser::BoolToXml(kSpecificato, periodoSpecificato, elemento);
    AggiungiElementoBase(elemento);
    return elemento;
}

QString DatiSelezionaPeriodo::GetDataInizio() const
{
    return periodoSpecificato ? csPeriodo_DataInizio : QString();
}

QString DatiSelezionaPeriodo::GetDataFine() const
{
    return periodoSpecificato ? csPeriodo_DataFine : QString();
}

QString DatiSelezionaPeriodo::GetIdPeriodo() const
{
    return periodoSpecificato ? csPeriodID : QString();
}

// Looks at the dates alone, so it can be true while the period is switched off.
bool DatiSelezionaPeriodo::IsPeriodoCompleto() const
{
    return !csPeriodo_DataInizio.isEmpty() && !csPeriodo_DataFine.isEmpty();
}

// The dates are now given directly, so the id and frequency of an earlier choice no longer
// describe them and are cleared. The flag goes on even when both dates are empty, which sets no
// limit.
void DatiSelezionaPeriodo::ImpostaPeriodo(const QString &inizio, const QString &fine)
{
    csPeriodo_DataInizio = inizio;
    csPeriodo_DataFine = fine;
    periodoSpecificato = true;
    csPeriodID.clear();
    intFrequency = 0;
}

// Takes over the flag and dates only. The period id, frequency and sort column of this record
// stay.
void DatiSelezionaPeriodo::CopiaPeriodo(const DatiSelezionaPeriodo &altro)
{
    periodoSpecificato = altro.periodoSpecificato;
    csPeriodo_DataInizio = altro.csPeriodo_DataInizio;
    csPeriodo_DataFine = altro.csPeriodo_DataFine;
}

// One date is enough, which allows a period open at one end.
void DatiSelezionaPeriodo::AggiornaSpecificato()
{
    periodoSpecificato = !csPeriodo_DataInizio.isEmpty() || !csPeriodo_DataFine.isEmpty();
}

// Both limits belong to the period: from 20240101 to 20240331, the day 20240331 is inside and
// 20240401 is not.
bool DatiSelezionaPeriodo::IsNelPeriodo(const QString &data) const
{
    return !IsPrimaDelPeriodo(data) && !IsDopoDelPeriodo(data);
}

// Compares texts, which gives date order when both are yyyymmdd. An empty date sorts before any
// start, so it counts as before the period when a start is set.
bool DatiSelezionaPeriodo::IsPrimaDelPeriodo(const QString &data) const
{
    return periodoSpecificato && !csPeriodo_DataInizio.isEmpty() && data < csPeriodo_DataInizio;
}

// An empty end means no upper limit, and an empty date is never after the period.
bool DatiSelezionaPeriodo::IsDopoDelPeriodo(const QString &data) const
{
    return periodoSpecificato && !csPeriodo_DataFine.isEmpty() && csPeriodo_DataFine < data;
}
