/*
 * Holds a date range with an on/off flag and does the period arithmetic of the reports: stepping
 * through numbered periods, rounding to whole ones, naming them and testing dates against them.
 * Dates are texts compared with the plain string order, and an empty text means an open side. The
 * getters hide the dates while the flag is off, whereas the fields keep them, so code must choose
 * deliberately between the two. A document's own period comes from its transactions and base
 * dates; while a TieniPeriodoDocumento lives, that result is kept in a list shared by all threads
 * under one mutex.
 */
#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/kordataunit.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "system/cdate.h"
#include "system/contcampo.h"
#include "system/cperiod.h"
#include "system/lavoroparallelo.h"
#include "system/xmlserialiser.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>
#include <vector>

namespace {

const QString kFrequenza = QStringLiteral("intFrequency");
const QString kIdPeriodo = QStringLiteral("csPeriodID");
const QString kDataFine = QStringLiteral("csPeriodo_DataFine");
const QString kDataInizio = QStringLiteral("csPeriodo_DataInizio");
const QString kCampoPerSort = QStringLiteral("ncdCampoPerSort");
const QString kSpecificato = QStringLiteral("periodoSpecificato");

const QString kArgInizio = QStringLiteral("period_begin");
const QString kArgFine = QStringLiteral("period_end");
const QString kArgTutto = QStringLiteral("period_all");

// The period of frequenza that begins at cursore: its dates, and the cursor
// moved to the day after it.
QString PeriodoDaCursore(const QString &cursore, int frequenza, QString &inizio, QString &fine)
{
    // Month periods follow the calendar, so a cursor inside one gives a shortened first period:
    // from 15 February with frequenza 3 the period runs to 31 March and the cursor moves to 1
    // April.
    if (frequenza > 0) {
        inizio = CDate::GetPrimaDataPeriodo(cursore, frequenza);
        // Without this cut the first period would begin before the date the series starts from.
        if (inizio < cursore)
            inizio = cursore;
        fine = CDate::GetUltimaDataPeriodo(cursore, frequenza);
        // A month period ends on the last day of a month, so the first day of the next month is
        // the day after it.
        return CDate::GetPrimoGiornoMeseSuccessivo(fine);
    }
    // Day periods start at the cursor itself, with 0 counted as one day. For -7 from 1 January: 1
    // to 7 January, cursor on 8 January.
    const int giorni = frequenza == 0 ? 1 : -frequenza;
    inizio = cursore;
    fine = CDate::AggiungiGiorni(cursore, giorni - 1);
    return CDate::AggiungiGiorni(cursore, giorni);
}

// Pads to two digits, 3 to "03", which the fixed positions of the period abbreviations rely on.
QString DueCifre(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// The year shared by both dates, 0 when they differ or a date is not a date.
int AnnoComune(const QString &inizio, const QString &fine)
{
    // The test for 0 comes first because two unusable dates would otherwise agree on year 0.
    const int anno = CDate::GetAnno(inizio);
    return anno != 0 && anno == CDate::GetAnno(fine) ? anno : 0;
}

} // namespace

DatiSelezionaPeriodo::~DatiSelezionaPeriodo() = default;

// Compares what the period selects. The period number, the frequency and the base class's fields
// are left out, so a numbered period equals the same dates set by hand if flag and sort column
// agree.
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
    ncdCampoPerSort = CampoDataMovimenti;
    intFrequency = 0;
}

// An argument that is present but empty leaves its date as it is, yet still counts as present for
// the flag below.
void DatiSelezionaPeriodo::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    const bool conInizio = argomenti.contains(kArgInizio);
    const bool conFine = argomenti.contains(kArgFine);
    if (conInizio && !argomenti.value(kArgInizio).isEmpty())
        csPeriodo_DataInizio = CDate::FromIsoDate(argomenti.value(kArgInizio));
    if (conFine && !argomenti.value(kArgFine).isEmpty())
        csPeriodo_DataFine = CDate::FromIsoDate(argomenti.value(kArgFine));
    // "period_all" matters only when neither bound is given. It switches the flag off and leaves
    // the dates in their fields.
    if (conInizio || conFine)
        AggiornaSpecificato();
    else if (argomenti.contains(kArgTutto))
        periodoSpecificato = false;
}

// The period number and the frequency are not part of the numbered store; these lines leave both
// alone.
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

// A null node leaves the object unchanged. The base class reads from the element found here, not
// from the node passed in.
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

// Writes the fields rather than the getters, so dates survive storage even while the period is
// switched off.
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
    // The base part goes into the same element, where LeggiXml hands it back to the base class.
    AggiungiElementoBase(elemento);
    return elemento;
}

// Empty while the period is switched off, even if the field holds a date.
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

// Unlike the getters above, this one does not depend on periodoSpecificato.
QString DatiSelezionaPeriodo::GetCodiceFrequenza() const
{
    return CDate::GetCodicePeriodo(intFrequency);
}

// Looks at the fields only: true with two dates even when the period is switched off.
bool DatiSelezionaPeriodo::IsPeriodoCompleto() const
{
    return !csPeriodo_DataInizio.isEmpty() && !csPeriodo_DataFine.isEmpty();
}

// Switches the period on even with two empty dates, which then leaves both sides open. The number
// and frequency are reset because they would describe an earlier numbered period.
void DatiSelezionaPeriodo::ImpostaPeriodo(const QString &inizio, const QString &fine)
{
    csPeriodo_DataInizio = inizio;
    csPeriodo_DataFine = fine;
    periodoSpecificato = true;
    csPeriodID.clear();
    intFrequency = 0;
}

// Copies flag and dates only; sort column, period number and frequency stay those of this object.
void DatiSelezionaPeriodo::CopiaPeriodo(const DatiSelezionaPeriodo &altro)
{
    periodoSpecificato = altro.periodoSpecificato;
    csPeriodo_DataInizio = altro.csPeriodo_DataInizio;
    csPeriodo_DataFine = altro.csPeriodo_DataFine;
}

void DatiSelezionaPeriodo::AggiornaSpecificato()
{
    periodoSpecificato = !csPeriodo_DataInizio.isEmpty() || !csPeriodo_DataFine.isEmpty();
}

// Both end dates belong to the period. While it is switched off, every date is inside.
bool DatiSelezionaPeriodo::IsNelPeriodo(const QString &data) const
{
    return !IsPrimaDelPeriodo(data) && !IsDopoDelPeriodo(data);
}

bool DatiSelezionaPeriodo::IsPrimaDelPeriodo(const QString &data) const
{
    // An empty date sorts before any other, so a row without a date falls before a period that has
    // a start and is never after one.
    return periodoSpecificato && !csPeriodo_DataInizio.isEmpty() && data < csPeriodo_DataInizio;
}

bool DatiSelezionaPeriodo::IsDopoDelPeriodo(const QString &data) const
{
    return periodoSpecificato && !csPeriodo_DataFine.isEmpty() && csPeriodo_DataFine < data;
}

// Sets the numero-th period of the series that starts at data. With numero below 1 no period is
// computed: the dates stay as they were, switched on, without number or frequency.
void DatiSelezionaPeriodo::SetDateDaPeriodoNumero(const QString &data, int frequenza, int numero)
{
    intFrequency = 0;
    csPeriodID.clear();
    periodoSpecificato = true;
    // For -7 and numero 3 from 1 January the jump is 14 days, giving 15 to 21 January. The first
    // day period goes through the loop below, which takes a single step for it.
    if (frequenza <= 0 && numero > 1) {
        // Day periods are not aligned: the n-th starts (n - 1) periods after
        // the date, reached at once instead of walked.
        const qint64 giorni = frequenza == 0 ? 1 : -qint64(frequenza);
        // Computed in 64 bits because the product of two ints can exceed an int; the limit below
        // is checked before narrowing.
        const qint64 salto = (qint64(numero) - 1) * giorni;
        // Beyond any date of the calendar (about 11,000 years).
        constexpr qint64 kGiorniMassimi = 4000000;
        csPeriodID = QString::number(numero);
        intFrequency = frequenza;
        csPeriodo_DataInizio =
            salto <= kGiorniMassimi ? CDate::AggiungiGiorni(data, int(salto)) : QString();
        // A start outside the calendar switches the period off and empties both dates, while
        // number and frequency still tell which period was asked for.
        if (csPeriodo_DataInizio.isEmpty()) {
            csPeriodo_DataFine.clear();
            periodoSpecificato = false;
            return;
        }
        csPeriodo_DataFine = CDate::AggiungiGiorni(csPeriodo_DataInizio, int(giorni - 1));
        return;
    }
    QString cursore = data;
    // Month periods are walked because each start follows from the previous end. From 15 February
    // with frequenza 3, numero 2 gives 15 February to 31 March, then 1 April to 30 June.
    for (int i = 1; i <= numero; ++i) {
        csPeriodID = QString::number(i);
        intFrequency = frequenza;
        cursore = PeriodoDaCursore(cursore, frequenza, csPeriodo_DataInizio, csPeriodo_DataFine);
        // Past the calendar every further period is empty too: no period is
        // left, and the walk stops there.
        if (cursore.isEmpty() && i < numero) {
            csPeriodID = QString::number(numero);
            csPeriodo_DataInizio.clear();
            csPeriodo_DataFine.clear();
            periodoSpecificato = false;
            break;
        }
    }
}

// The numbered period within base, cut at its end: if base ends on 15 May, a quarter from 1 April
// ends on 15 May too. A base that is switched off passes an empty start and cuts nothing.
void DatiSelezionaPeriodo::ImpostaPeriodoNumero(const DatiSelezionaPeriodo &base,
                                                int frequenza,
                                                int numero)
{
    SetDateDaPeriodoNumero(base.GetDataInizio(), frequenza, numero);
    // Read after this object has already changed, so base must be a different object or the cut
    // has no effect.
    const QString fineBase = base.GetDataFine();
    if (!fineBase.isEmpty() && fineBase < csPeriodo_DataFine)
        csPeriodo_DataFine = fineBase;
}

// Fills a period that is switched off from altro. The result tells whether there is a period to
// work with; a false result can still leave the copied dates and the flag set.
bool DatiSelezionaPeriodo::ImpostaDaPeriodo(const DatiSelezionaPeriodo &altro, bool anniInteri)
{
    if (!periodoSpecificato && !altro.periodoSpecificato)
        return false;
    if (!periodoSpecificato) {
        csPeriodo_DataInizio = altro.csPeriodo_DataInizio;
        csPeriodo_DataFine = altro.csPeriodo_DataFine;
        periodoSpecificato = true;
        // With one side of the copied period open, whole years are not applied.
        if (csPeriodo_DataInizio.isEmpty() || csPeriodo_DataFine.isEmpty())
            return false;
    }
    // From here on altro's years also replace dates this object already had: 15 March 2023 to 30
    // June 2024 in altro gives 1 January 2023 to 31 December 2024.
    if (!anniInteri)
        return true;
    // A side without a year in altro keeps its date rather than opening up.
    const int annoInizio = CDate::GetAnno(altro.GetDataInizio());
    const int annoFine = CDate::GetAnno(altro.GetDataFine());
    if (annoInizio != 0)
        csPeriodo_DataInizio = CDate::ComponiData(annoInizio, 1, 1);
    if (annoFine != 0)
        csPeriodo_DataFine = CDate::ComponiData(annoFine, 12, 31);
    return true;
}

// Extends the end to that of the period containing it, within maxPeriodi periods. From 15 February
// to 10 May with frequenza 3 the result is 15 February to 30 June; with maxPeriodi 1 it stops at
// 31 March. The dates are taken from the fields, whatever the flag says.
DatiSelezionaPeriodo DatiSelezionaPeriodo::ArrotondaAPeriodi(int frequenza, int maxPeriodi) const
{
    DatiSelezionaPeriodo risultato(*this);
    risultato.periodoSpecificato = true;
    if (maxPeriodi < 1)
        return risultato;
    // Steps through the series once: the i-th step gives the i-th period.
    QString cursore = csPeriodo_DataInizio;
    QString inizio;
    QString fine;
    for (int i = 1; i <= maxPeriodi; ++i) {
        cursore = PeriodoDaCursore(cursore, frequenza, inizio, fine);
        if (i == 1)
            risultato.csPeriodo_DataInizio = inizio;
        // An open end is never later than a computed one, so it stops after the first period. An
        // empty cursor means there is no further period to step to.
        if (!(fine < csPeriodo_DataFine) || cursore.isEmpty())
            break;
    }
    risultato.csPeriodo_DataFine = fine;
    return risultato;
}

// Widens to 1 January and 31 December of the years at each end. With either side open the copy is
// returned unchanged, and the flag is carried over as it is.
DatiSelezionaPeriodo DatiSelezionaPeriodo::GetPeriodoAnniInteri() const
{
    DatiSelezionaPeriodo copia(*this);
    if (!csPeriodo_DataInizio.isEmpty() && !csPeriodo_DataFine.isEmpty()) {
        copia.csPeriodo_DataInizio = CDate::ComponiData(CDate::GetAnno(csPeriodo_DataInizio), 1, 1);
        copia.csPeriodo_DataFine = CDate::ComponiData(CDate::GetAnno(csPeriodo_DataFine), 12, 31);
    }
    return copia;
}

QString DatiSelezionaPeriodo::GetTestoPeriodo() const
{
    if (!periodoSpecificato)
        return QString();
    return GetTestoIntervalloDate(GetDataInizio(), GetDataFine());
}

// Names the period only when its dates exactly fill a year, month, quarter or half-year of one
// calendar year. Otherwise the result is empty and the caller has to describe it by its dates.
QString DatiSelezionaPeriodo::DescrizionePeriodo(bool abbreviato, const LangModule *lang) const
{
    const QString inizio = GetDataInizio();
    const QString fine = GetDataFine();
    const int anno = AnnoComune(inizio, fine);
    if (anno == 0)
        return QString();
    if (CDate::GetAnnoCompleto(inizio, fine) != 0)
        return QString::number(anno);
    QString nome;
    // Each test returns 0 when the dates do not fit, which passes on to the next. 1 April to 30
    // June 2024 fails as a month, is quarter 2 and gives that quarter's name followed by 2024.
    if (const int mese = CDate::GetMeseCompleto(inizio, fine))
        nome = abbreviato ? CDate::GetMonthShortName(mese, lang) : CDate::GetMonthName(mese, lang);
    else if (const int trimestre = CDate::GetTrimestreCompleto(inizio, fine))
        nome = abbreviato ? CDate::GetQuarterShortName(trimestre, lang)
                          : CDate::GetQuarterName(trimestre, lang);
    else if (const int semestre = CDate::GetSemestreCompleto(inizio, fine))
        nome = abbreviato ? CDate::GetSemesterShortName(semestre, lang)
                          : CDate::GetSemesterName(semestre, lang);
    else
        return QString();
    return nome + QLatin1Char(' ') + QString::number(anno);
}

// Day, week, month, quarter, half-year and year have names of their own; other lengths are given
// as a count, so -14 becomes 14 days and 18 becomes 18 months.
QString DatiSelezionaPeriodo::DescrizioneFrequenza(const LangModule *lang) const
{
    const int f = intFrequency;
    if (f == -7)
        return CDate::GetWeekText(lang);
    if (f == -1)
        return CDate::GetDayName(0, lang);
    if (f < 0)
        return CPeriod::GetDaysText(-f, lang);
    switch (f) {
    case 0:
        return QString();
    case 1:
        return CDate::GetMonthName(0, lang);
    case 3:
        return CDate::GetQuarterName(0, lang);
    case 6:
        return CDate::GetSemesterName(0, lang);
    case 12:
        return CDate::GetYearText(lang);
    default:
        break;
    }
    // 0 and 12 have been dealt with above, so the count is at least 2: 24 gives 2 years.
    if (f % 12 == 0)
        return CPeriod::GetYearsText(f / 12, lang);
    return CPeriod::GetMonthsText(f, lang);
}

// Builds year, letter and two-digit number, as in 2024M03, 2024Q02, 2024S01 or 2024Y01, and is
// empty for dates that fill none of these. With a four-digit year this is the seven-character form
// the two functions below take apart.
QString DatiSelezionaPeriodo::AbbrevPeriodo_Get() const
{
    const QString inizio = GetDataInizio();
    const QString fine = GetDataFine();
    const int anno = AnnoComune(inizio, fine);
    if (anno == 0)
        return QString();
    const QString testoAnno = QString::number(anno);
    if (CDate::GetAnnoCompleto(inizio, fine) != 0)
        return testoAnno + QStringLiteral("Y01");
    if (const int mese = CDate::GetMeseCompleto(inizio, fine))
        return testoAnno + QLatin1Char('M') + DueCifre(mese);
    if (const int trimestre = CDate::GetTrimestreCompleto(inizio, fine))
        return testoAnno + QLatin1Char('Q') + DueCifre(trimestre);
    if (const int semestre = CDate::GetSemestreCompleto(inizio, fine))
        return testoAnno + QLatin1Char('S') + DueCifre(semestre);
    return QString();
}

// Lowers the first four characters by one and keeps the rest: 2024M03 gives 2023M03. Only the
// length is checked.
QString DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear(const QString &abbreviazione)
{
    if (abbreviazione.length() != 7)
        return QString();
    return QString::number(abbreviazione.leftRef(4).toInt() - 1) + abbreviazione.mid(4);
}

QString DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod(const QString &abbreviazione)
{
    if (abbreviazione.length() != 7)
        return QString();
    int anno = abbreviazione.leftRef(4).toInt();
    const QChar lettera = abbreviazione.at(4);
    int numero = abbreviazione.midRef(5, 2).toInt();
    // From number 2 on the year stays: 2024M03 gives 2024M02. Number 1 wraps to the last period of
    // the year before, so 2024Q01 gives 2023Q04.
    if (numero >= 2) {
        --numero;
    } else {
        --anno;
        switch (lettera.unicode()) {
        case 'M':
            numero = 12;
            break;
        case 'Q':
            numero = 4;
            break;
        case 'S':
            numero = 2;
            break;
        case 'Y':
            numero = 1;
            break;
        // The letter is examined only when wrapping, as only there is the number of periods in a
        // year needed.
        default:
            return QString();
        }
    }
    return QString::number(anno) + lettera + DueCifre(numero);
}

// All five properties are set on every call. While the period is switched off the dates, number
// and text are passed empty, but the frequency code is still passed.
void DatiSelezionaPeriodo::ScriviInCampi(KorDataUnit *dataUnit) const
{
    if (!dataUnit)
        return;
    dataUnit->SetProprieta(ProprietaDataInizio, GetDataInizio());
    dataUnit->SetProprieta(ProprietaDataFine, GetDataFine());
    dataUnit->SetProprieta(ProprietaCodiceFrequenza, GetCodiceFrequenza());
    dataUnit->SetProprieta(ProprietaIdPeriodo, GetIdPeriodo());
    dataUnit->SetProprieta(ProprietaTestoPeriodo, GetTestoPeriodo());
}

namespace {

// Rows one range of DateEstreme reads at least: each row's date is a read
// from memory of its own, so that even a few ranges are worth a thread.
constexpr int kRighePerParteDate = 8192;
// Rows read ahead of the one compared.
constexpr int kAvantiDate = 8;

// MinTestoCampo (with empty texts) and MaxTestoCampo of a column in one pass,
// in ranges of rows side by side.
void DateEstreme(const KDTabDati *tabella, int ncd, QString &minimo, QString &massimo)
{
    // Both outputs stay as the caller set them.
    if (tabella == nullptr)
        return;
    // Starting value for the minimum, chosen to sort after the dates; it is turned back into an
    // empty text at the end.
    static const QString nessuno = QStringLiteral("999999999");
    const RigaList &righe = tabella->GetRighe();
    struct Estremi
    {
        // Pointers into the rows avoid copying a text per row. They hold only while the table is
        // left unchanged, which must be so until the results are assigned.
        const QString *piccolo = &nessuno;
        const QString *grande = nullptr;
    };
    // One slot per possible range, so each range writes its own without a lock.
    std::vector<Estremi> parti(static_cast<size_t>(LavoroParallelo::ThreadMassimi()));
    const int numero =
        LavoroParallelo::PerIntervalli(righe.Count(), kRighePerParteDate, [&](int parte, int inizio, int fine) {
            Estremi &estremi = parti[size_t(parte)];
            const QString *piccolo = &nessuno;
            // The maximum starts from the caller's value, so massimo is an input as well and can
            // only grow.
            const QString *grande = &massimo;
            for (int i = inizio; i < fine; ++i) {
                // The row, its field block and the block's column slots are
                // a miss each, one after the other: each is asked for a
                // step ahead of the next.
                if (i + 3 * kAvantiDate < fine)
                    __builtin_prefetch(&righe.At(i + 3 * kAvantiDate));
                if (i + 2 * kAvantiDate < fine)
                    righe.At(i + 2 * kAvantiDate).campiDati.Precarica();
                if (i + kAvantiDate < fine)
                    righe.At(i + kAvantiDate).campiDati.PrecaricaPosti();
                const TipoRiga &riga = righe.At(i);
                const QString &valore = riga.CampoDatiGetRef(ncd);
                // Rows read from a file share the text of a repeated date:
                // the same text needs no comparison.
                if (valore.constData() != grande->constData() && valore > *grande)
                    grande = &valore;
                // Only an empty row is skipped. A row with data but no date goes on to the
                // comparison and makes the minimum empty; the maximum is not affected by empty
                // texts.
                if (valore.isEmpty() && IsRigaSenzaDati(riga))
                    continue;
                if (valore.constData() != piccolo->constData() && valore < *piccolo)
                    piccolo = &valore;
            }
            // Stored once at the end of the range, so the threads do not keep writing to
            // neighbouring slots while they read.
            estremi.piccolo = piccolo;
            estremi.grande = grande;
        });
    const QString *piccolo = &nessuno;
    const QString *grande = &massimo;
    // Only the slots of ranges that ran are read; the others still have a null maximum.
    for (int parte = 0; parte < numero; ++parte) {
        const Estremi &estremi = parti[size_t(parte)];
        if (*estremi.grande > *grande)
            grande = estremi.grande;
        if (*estremi.piccolo < *piccolo)
            piccolo = estremi.piccolo;
    }
    // An empty minimum can mean that no row counted or that a row with data has no date.
    minimo = *piccolo == nessuno ? QString() : *piccolo;
    massimo = *grande;
}

// The documents whose period is held, with the periods read while held.
struct PeriodoTenuto
{
    const ContBase *documento = nullptr;
    // Number of living holders of this document; the entry goes when it drops to 0.
    int volte = 0;
    std::optional<DatiSelezionaPeriodo> periodi[2]; // without, with soloConDate
};

// Guards the list below. Being local statics, both are created at first use, and C++ makes that
// creation thread-safe.
QMutex &MutexTenuti()
{
    static QMutex mutex;
    return mutex;
}

std::vector<PeriodoTenuto> &Tenuti()
{
    static std::vector<PeriodoTenuto> tenuti;
    return tenuti;
}

// Call with the mutex held, and drop the pointer before releasing it: adding or erasing an entry
// can move the others.
PeriodoTenuto *TrovaTenuto(const ContBase *documento)
{
    for (PeriodoTenuto &tenuto : Tenuti())
        if (tenuto.documento == documento)
            return &tenuto;
    return nullptr;
}

// Takes the range of the transaction dates and widens it to the document's base dates.
// Transactions from 10 January 2024 to 5 February 2025 with base dates 1 January to 31 December
// 2024 give 1 January 2024 to 5 February 2025. The document must not be null; a missing folder or
// journal leaves the base dates alone to decide.
DatiSelezionaPeriodo LeggiPeriodoDocumento(ContBase *documento, bool soloConDate)
{
    DatiSelezionaPeriodo periodo;
    periodo.periodoSpecificato = true;
    const QString &inizioConta = documento->datiBaseConta.dataInizio;
    const QString &fineConta = documento->datiBaseConta.dataFine;
    const KorCartella *cartella = documento->GetCartella();
    const KDTabDati *movimenti =
        cartella != nullptr ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    // A row with data but no date counts as the earliest, empty date.
    QString inizio;
    QString fine;
    DateEstreme(movimenti, DatiSelezionaPeriodo::CampoDataMovimenti, inizio, fine);
    // Remembered now, because the end may be filled from the base dates below and would no longer
    // show whether any transaction had a date.
    const bool conData = !fine.isEmpty();
    if (fine < inizio)
        fine = inizio;
    if (inizio.isEmpty())
        inizio = inizioConta;
    if (fine.isEmpty())
        fine = fineConta;
    // The check for empty is needed because an empty text sorts before every date and would wipe
    // out the start. The end below needs none, since nothing is less than an empty text.
    if (!inizioConta.isEmpty() && inizioConta < inizio)
        inizio = inizioConta;
    if (fine < fineConta)
        fine = fineConta;
    // With a start but no end known, the period becomes that single day.
    if (fine < inizio)
        fine = inizio;
    // With soloConDate a journal without any dated row gives an empty start, while the end keeps
    // the value found above.
    if (movimenti != nullptr && soloConDate && !conData)
        inizio.clear();
    periodo.csPeriodo_DataInizio = inizio;
    periodo.csPeriodo_DataFine = fine;
    return periodo;
}

} // namespace

// While at least one holder lives, a period once read is returned as it was, so changes to the
// document's dates in that time are not seen. Holders of the same document can overlap and share
// one entry.
DatiSelezionaPeriodo::TieniPeriodoDocumento::TieniPeriodoDocumento(const ContBase *documento)
    : m_documento(documento)
{
    if (documento == nullptr)
        return;
    QMutexLocker blocco(&MutexTenuti());
    PeriodoTenuto *tenuto = TrovaTenuto(documento);
    if (tenuto == nullptr) {
        Tenuti().emplace_back();
        tenuto = &Tenuti().back();
        tenuto->documento = documento;
    }
    ++tenuto->volte;
}

DatiSelezionaPeriodo::TieniPeriodoDocumento::~TieniPeriodoDocumento()
{
    if (m_documento == nullptr)
        return;
    QMutexLocker blocco(&MutexTenuti());
    std::vector<PeriodoTenuto> &tenuti = Tenuti();
    for (auto it = tenuti.begin(); it != tenuti.end(); ++it) {
        if (it->documento == m_documento) {
            // The last holder removes the entry together with its stored periods. The erase
            // invalidates the iterator, so the function returns at once.
            if (--it->volte == 0)
                tenuti.erase(it);
            return;
        }
    }
}

// Reads the document's period, or returns the stored one while the document is held. Each value of
// soloConDate has its own slot, as the two can differ in the start date. A null document gives a
// default period, switched off.
DatiSelezionaPeriodo DatiSelezionaPeriodo::CreaDaDocumento(ContBase *documento, bool soloConDate)
{
    if (documento == nullptr)
        return DatiSelezionaPeriodo();
    bool tenuto = false;
    {
        QMutexLocker blocco(&MutexTenuti());
        if (const PeriodoTenuto *trovato = TrovaTenuto(documento)) {
            if (trovato->periodi[soloConDate])
                return *trovato->periodi[soloConDate];
            tenuto = true;
        }
    }
    // Read outside the lock: the reading runs side by side.
    const DatiSelezionaPeriodo periodo = LeggiPeriodoDocumento(documento, soloConDate);
    // Nothing is stored for a document that was not held at the first look.
    if (!tenuto)
        return periodo;
    QMutexLocker blocco(&MutexTenuti());
    // Searched again because the entry may have moved or gone while the lock was released. Two
    // threads may both have read the document; the later one then simply overwrites the slot.
    if (PeriodoTenuto *trovato = TrovaTenuto(documento))
        trovato->periodi[soloConDate] = periodo;
    return periodo;
}
