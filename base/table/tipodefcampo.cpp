/*
 * Converts cell text to the stored form of one column type and back, and checks stored values
 * against the column's rules. Text enters through TestoInValore when typed, or through
 * TestoInternoInValore and TestoImportInValore when read from files. Valida then rounds it, cuts
 * it to length, applies the bounds and empties zero, midnight and false. The ValoreInTesto methods
 * go the other way and expect a value already in stored form. Conversions and checks branch on
 * tipo, and their default branches differ: some give an empty text, others pass the text through,
 * so a new type needs a look at each switch.
 */
#include "base/table/tipodefcampo.h"

#include "base/table/campomimetype.h"
#include "base/table/espressionenumerica.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/langmodule.h"
#include "system/stradeprecedenti.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Has to stay equal to the first argument of the QT_TRANSLATE_NOOP marks in this file; otherwise
// QCoreApplication::translate finds no entry and gives back the source text.
const char *const kContesto = "TipoDefCampo";

struct NomeTipo
{
    int tipo;
    const char *nome;
};

// The names are only marked for translation here and translated at each GetNomeTipo call, so a
// change of language takes effect without rebuilding the table.
const NomeTipo kNomiTipo[] = {
    {TipoDefCampo::TESTO, QT_TRANSLATE_NOOP("TipoDefCampo", "Text")},
    {TipoDefCampo::NUMERO, QT_TRANSLATE_NOOP("TipoDefCampo", "Number")},
    {TipoDefCampo::IMPORTO, QT_TRANSLATE_NOOP("TipoDefCampo", "Amount")},
    {TipoDefCampo::DATA, QT_TRANSLATE_NOOP("TipoDefCampo", "Date")},
    {TipoDefCampo::ORA, QT_TRANSLATE_NOOP("TipoDefCampo", "Time")},
    {TipoDefCampo::VEROFALSO, QT_TRANSLATE_NOOP("TipoDefCampo", "True/False")},
    {TipoDefCampo::HTML, QT_TRANSLATE_NOOP("TipoDefCampo", "Html")},
    {TipoDefCampo::MIME, QT_TRANSLATE_NOOP("TipoDefCampo", "Mime")},
};

QString Traduci(const char *testo, const LangModule *lang)
{
    // A given module decides the language; without one the translators installed in the
    // application do.
    if (lang)
        return lang->Translate(kContesto, testo);
    return QCoreApplication::translate(kContesto, testo);
}

// Characters that make a typed number text a formula; "-" alone does not,
// since it begins every negative number.
bool IsFormula(const QString &testo)
{
    // One such character anywhere is enough: "+5" goes to the evaluator, while "-5" and "5-3" both
    // give false and are told apart in NumeroInValore.
    for (const QChar c : testo) {
        switch (c.unicode()) {
        case '=':
        case '+':
        case '*':
        case '/':
        case '(':
        case ')':
        case 0x00D7:
        case 0x00F7:
            return true;
        default:
            break;
        }
    }
    return false;
}

QDateTime LeggiDataOraIso(const QString &testo)
{
    return QDateTime::fromString(testo, Qt::ISODate);
}

// Length limit of a rounded number text: 28 characters, one less with
// decimals, one more for the sign.
int LimiteNumero(const CArrotonda &regola, bool negativo)
{
    return (regola.GetDecimals() > 0 ? 27 : 28) + (negativo ? 1 : 0);
}

// True when the text is already what the number check stores: plain digits
// with exactly the rule's decimals, not zero, without bounds to compare. Up
// to 15 integer digits and 5 decimals: exact in the arithmetic, and written
// back in plain notation, digit for digit.
bool NumeroGiaNormale(const CArrotonda &arrotondamento,
                      const QString &valoreMin,
                      const QString &valoreMax,
                      const QString &valore)
{
    const int decimali = arrotondamento.GetDecimals();
    if (decimali < 0 || decimali > 5 || !valoreMin.isEmpty() || !valoreMax.isEmpty())
        return false;
    const QChar *c = valore.constData();
    const QChar *const fine = c + valore.size();
    if (c < fine && *c == QLatin1Char('-'))
        ++c;
    // Set after the sign, so that the minus counts neither as a digit nor towards the limit of 15.
    const QChar *const inizio = c;
    bool nonZero = false;
    while (c < fine && c->unicode() >= '0' && c->unicode() <= '9') {
        nonZero |= c->unicode() != '0';
        ++c;
    }
    // With two decimals "12.50" has 2 integer digits, then the point, then exactly 2 digits, and
    // passes. "12.5" and "012.50" fail and take the full path, which rewrites them.
    const int intere = int(c - inizio);
    // One leading zero only before the point.
    if (intere == 0 || intere > 15 || (intere > 1 && inizio->unicode() == '0'))
        return false;
    if (decimali > 0) {
        if (c == fine || *c != QLatin1Char('.'))
            return false;
        ++c;
        if (fine - c != decimali)
            return false;
        for (; c < fine; ++c) {
            if (c->unicode() < '0' || c->unicode() > '9')
                return false;
            nonZero |= c->unicode() != '0';
        }
    }
    // Leftover characters refuse the shortcut, and so does a zero such as "-0.00", because
    // ValidaNumero has to turn it into the empty text.
    return c == fine && nonZero;
}

} // namespace

// The length limit is derived from the type only here; assigning tipo later leaves lunghezzaMax at
// its old value.
TipoDefCampo::TipoDefCampo(int tipoCampo)
    : tipo(tipoCampo)
    , lunghezzaMax(LunghezzaMaxDefault(tipoCampo))
{}

int TipoDefCampo::LunghezzaMaxDefault(int tipoCampo)
{
    // Among the checks in this file only ValidaTesto applies this limit; the length of a number is
    // bounded by LimiteNumero instead.
    switch (tipoCampo) {
    case TESTO:
        return 1024;
    case NUMERO:
    case IMPORTO:
    case DATA:
        return 256;
    case VEROFALSO:
        return 5;
    default:
        return 0;
    }
}

QString TipoDefCampo::NumeroInValore(const QString &testo) const
{
    const QString pulito = testo.trimmed();
    if (pulito.isEmpty())
        return QString();
    if (!IsFormula(pulito) && EspressioneNumerica::IsNumeroLocale(pulito))
        return CStringNumero::ConvLocalToSNum(pulito);
    // "5-3" has no formula character but is a formula all the same.
    CDecimal risultato;
    if (EspressioneNumerica::Calcola(pulito, risultato))
        return EspressioneNumerica::TestoInterno(risultato);
    return pulito;
}

QString TipoDefCampo::TestoInValore(const QString &testo, const LangModule *lang) const
{
    if (testo.isEmpty())
        return QString();
    switch (tipo) {
    case TESTO:
        return CStringTesto::RemoveControlChars(testo);
    case NUMERO:
    case IMPORTO:
        return NumeroInValore(testo);
    case DATA:
        return CStringNumero::ConvLocalDateToSNum(testo, QString());
    case ORA:
        return CStringNumero::ConvTimeToSNum(testo);
    case VEROFALSO: {
        // A leading zero means false, so "0" and "0.5" both give the empty text. The word for No
        // is compared in the language of lang, which must be the one the text was written in:
        // "Nein" read where the word is "No" would count as true.
        const QString pulito = testo.trimmed();
        if (pulito.isEmpty() || pulito.startsWith(QLatin1Char('0'))
            || pulito.compare(TestoSiNo(false, lang), Qt::CaseInsensitive) == 0)
            return QString();
        return QStringLiteral("1");
    }
    case DATAORA: {
        // Reading and writing again gives one spelling for each moment: milliseconds appear only
        // when they are not zero, so a time ending in ".000" is stored without them. Unreadable
        // text gives the empty value.
        const QDateTime letto = LeggiDataOraIso(testo.trimmed());
        if (!letto.isValid())
            return QString();
        return letto.toString(letto.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate);
    }
    case HTML:
        return testo;
    default:
        return QString();
    }
}

QString TipoDefCampo::TestoInternoInValore(const QString &testo) const
{
    if (testo.isEmpty())
        return QString();
    switch (tipo) {
    case TESTO:
        return CStringTesto::RemoveControlChars(testo);
    case NUMERO:
    case IMPORTO:
        return CStringNumero::CleanSNum(testo);
    case DATA:
        return CStringNumero::ConvToSNumDate(testo);
    case ORA:
        return CStringNumero::ConvToSNumTime(testo);
    case VEROFALSO:
        return QStringLiteral("1");
    // Date-time, Html, Mime and unknown ids pass unchanged; parsing them, or refusing the id, is
    // left to Valida.
    default:
        return testo;
    }
}

QString TipoDefCampo::TestoImportInValore(const QString &testo) const
{
    if (tipo == ORA)
        return CStringNumero::ConvTimeToSNum(testo);
    return TestoInternoInValore(testo);
}

QString TipoDefCampo::ValoreInTesto(const QString &valore, const LangModule *lang) const
{
    if (valore.isEmpty())
        return QString();
    switch (tipo) {
    case TESTO:
        return valore;
    case NUMERO:
    case IMPORTO:
        return CStringNumero::AnsiNumberToLocalNumber(
            CStringNumero::ImportoTogliDecimaliZero(valore, 2));
    case DATA:
        return CStringNumero::ConvSNumToDateEx(valore, QString());
    case ORA: {
        // The stored time is hhmmsszzz, and the shortest format that loses nothing is chosen:
        // "083000000" uses hh:mm, "083015000" adds the seconds and "083015250" the milliseconds
        // too. Milliseconds are tested first because they need the longest format even when the
        // seconds are zero.
        QString formato = QStringLiteral("hh:mm");
        if (CStringNumero::ConvToi(valore.mid(6, 3)) != 0)
            formato = QStringLiteral("hh:mm:ss.zzz");
        else if (CStringNumero::ConvToi(valore.mid(4, 2)) != 0)
            formato = QStringLiteral("hh:mm:ss");
        return CStringNumero::ConvSNumToTime(valore, formato);
    }
    // False is stored as the empty text, which has already returned above, so what arrives here is
    // true.
    case VEROFALSO:
        return TestoSiNo(true, lang);
    case DATAORA:
    case HTML:
        return valore;
    default:
        return QString();
    }
}

QString TipoDefCampo::ValoreInTestoFormato(const QString &valore,
                                           const QString &formato,
                                           const LangModule *lang) const
{
    if (valore.isEmpty())
        return QString();
    switch (tipo) {
    case TESTO:
        return valore;
    // Number and Amount part ways here, each with its own conversion, while ValoreInTesto shows
    // them alike.
    case NUMERO:
        return CStringNumero::ConvSNumToLocalFormatNoGroup(valore, formato, arrotondamento);
    case IMPORTO:
        return CStringNumero::ConvSNumToLocalFormat(valore, formato, arrotondamento);
    case DATA:
        return CStringNumero::FormatDate(valore, formato, lang);
    case ORA:
        return CStringNumero::ConvSNumToTime(valore, formato);
    case VEROFALSO:
        return TestoSiNo(true, lang);
    case DATAORA:
        return valore;
    case HTML:
    case MIME: {
        CampoMimeType mime;
        // The cell holds JSON, so the column format has no part in it; a value that does not parse
        // shows as empty.
        if (!mime.FromJson(valore))
            return QString();
        return mime.GetContentTypeTesto(QString());
    }
    default:
        return QString();
    }
}

QString TipoDefCampo::ValoreInTestoXml(const QString &valore) const
{
    if (valore.isEmpty())
        return QString();
    switch (tipo) {
    case DATA:
        return CStringNumero::ConvSNumToDateXml(valore);
    case ORA:
        return CStringNumero::ConvSNumToTimeXml(valore);
    default:
        return valore;
    }
}

int TipoDefCampo::ValidaTesto(QString &valore) const
{
    // The work is done on a copy, so that a refusal by the bounds leaves valore uncut and in its
    // own case.
    QString testo = valore;
    if (lunghezzaMax > 0 && testo.size() > lunghezzaMax)
        testo.truncate(lunghezzaMax);
    // The minimum length refuses nothing: a shorter text is accepted as it is, before the
    // upper-casing and the bounds.
    if (testo.size() < lunghezzaMinima) {
        valore = testo;
        return VALIDO;
    }
    // Upper-casing comes before the bounds because they compare character codes: with a minimum of
    // "B", "abc" becomes "ABC" and is refused, whereas "abc" itself would sort after "B".
    if (maiuscolo)
        testo = testo.toUpper();
    // Bounds compare by character codes, not by the locale's order.
    if (!valoreMin.isEmpty() && QString::compare(testo, valoreMin, Qt::CaseSensitive) < 0)
        return INFERIORE_MIN;
    if (!valoreMax.isEmpty() && QString::compare(valoreMax, testo, Qt::CaseSensitive) < 0)
        return SUPERIORE_MAX;
    valore = testo;
    return VALIDO;
}

int TipoDefCampo::ValidaNumero(QString &valore) const
{
    // The shortcut must accept only texts that the steps below would store unchanged, so a change
    // to the rounding or to the written form has to be matched in NumeroGiaNormale.
    if (!StradePrecedenti::attive
        && NumeroGiaNormale(arrotondamento, valoreMin, valoreMax, valore))
        return VALIDO;
    // Checked first so that typed garbage gives no CDecimal warning.
    if (!CDecimal::IsStringNumberValid(valore))
        return NON_NUMERICO;
    const CDecimal numero(valore);
    if (numero.IsNaN() || numero.IsInfinite())
        return NON_NUMERICO;
    // Zero is stored as no value and leaves before the bounds, so a minimum of 5 does not refuse
    // "0".
    if (numero.IsZero()) {
        valore.clear();
        return VALIDO;
    }
    // The bounds are compared with the number before rounding: with a maximum of 10 and no
    // decimals, "10.4" is refused although it would round to 10. A bound that is not a number is
    // ignored.
    if (!valoreMin.isEmpty() && CDecimal::IsStringNumberValid(valoreMin)
        && numero < CDecimal(valoreMin))
        return INFERIORE_MIN;
    if (!valoreMax.isEmpty() && CDecimal::IsStringNumberValid(valoreMax)
        && CDecimal(valoreMax) < numero)
        return SUPERIORE_MAX;

    // The sign is taken before rounding, since the rounded result may be NaN; it picks which of
    // the two range errors is reported.
    const bool negativo = numero.GetSign() < 0;
    const CDecimal arrotondato = numero.Arrotonda(arrotondamento);
    // A value too large for the rule's decimals does not quantize; it must
    // not turn into an empty cell.
    if (arrotondato.IsNaN() || arrotondato.IsInfinite())
        return negativo ? INFERIORE_MIN : SUPERIORE_MAX;
    // A value may become zero only by rounding: under the default rule of no decimals, half up,
    // "0.4" gives 0 and is stored as the empty text.
    const QString riscritto =
        arrotondato.IsZero() ? QString() : EspressioneNumerica::TestoInterno(arrotondato);
    // With two decimals a positive text may take 27 characters, for instance 24 integer digits,
    // the point and 2 decimals.
    if (riscritto.size() > LimiteNumero(arrotondamento, negativo))
        return negativo ? INFERIORE_MIN : SUPERIORE_MAX;
    valore = riscritto;
    return VALIDO;
}

int TipoDefCampo::Valida(QString &valore) const
{
    // No value is valid for every type, even for an unknown id.
    if (valore.isEmpty())
        return VALIDO;
    switch (tipo) {
    case TESTO:
        return ValidaTesto(valore);
    case NUMERO:
    case IMPORTO:
        return ValidaNumero(valore);
    case DATA: {
        // TestaData gets a copy, so that the check cannot alter the stored date.
        QString copia = valore;
        return CDate::TestaData(copia) ? VALIDO : DATA_NON_VALIDA;
    }
    case ORA: {
        // Midnight is stored as no value, so "000000000" is emptied.
        if (CStringNumero::ConvToi(valore) == 0) {
            valore.clear();
            return VALIDO;
        }
        const int ore = CStringNumero::ConvToi(valore.mid(0, 2));
        const int minuti = CStringNumero::ConvToi(valore.mid(2, 2));
        const int secondi = CStringNumero::ConvToi(valore.mid(4, 2));
        const int millisecondi = CStringNumero::ConvToi(valore.mid(6, 3));
        if (ore > 24 || minuti > 59 || secondi > 59 || millisecondi > 999)
            return ORA_NON_VALIDA;
        // Hour 24 stands only for the end of the day: "240000000" passes, "240100000" does not.
        if (ore == 24 && (minuti > 0 || secondi > 0 || millisecondi > 0))
            return ORA_NON_VALIDA;
        return VALIDO;
    }
    case VEROFALSO: {
        QString testo = valore.trimmed();
        // Only trailing zeros are dropped, and whatever is left means true: "00" becomes empty,
        // "10" leaves "1" and is stored as "1".
        int fine = testo.size();
        while (fine > 0 && testo.at(fine - 1) == QLatin1Char('0'))
            --fine;
        valore = fine > 0 ? QStringLiteral("1") : QString();
        return VALIDO;
    }
    case DATAORA:
        return LeggiDataOraIso(valore).isValid() ? VALIDO : DATA_NON_VALIDA;
    case HTML:
    case MIME: {
        CampoMimeType mime;
        if (mime.FromJson(valore))
            return VALIDO;
        valore.clear();
        return JSON_NON_VALIDO;
    }
    default:
        return TIPO_SCONOSCIUTO;
    }
}

AppMsg TipoDefCampo::GetTestoErrore(int codice)
{
    // VALIDO and JSON_NON_VALIDO have no case and get the generic message, so test for success
    // before asking for a text. COLONNA_NON_TROVATA and TESTO_TROPPO_LUNGO are not results of
    // Valida.
    switch (codice) {
    case TIPO_SCONOSCIUTO:
        return AppMsg(AppMsg::ERR_SCONOSCIUTOCAMPODATI);
    case COLONNA_NON_TROVATA:
        return AppMsg(AppMsg::ERR_LOCKCOL);
    case INFERIORE_MIN:
        return AppMsg(AppMsg::ERR_INFERIOREMIN);
    case SUPERIORE_MAX:
        return AppMsg(AppMsg::ERR_SUPERIOREMAX);
    case DATA_NON_VALIDA:
        return AppMsg(AppMsg::ERR_DATAINESATTA);
    case NON_NUMERICO:
        return AppMsg(AppMsg::ERR_VALNUMERICO);
    case ORA_NON_VALIDA:
        return AppMsg(AppMsg::ERR_ORAINESATTA);
    case TESTO_TROPPO_LUNGO:
        return AppMsg(AppMsg::ERR_MAXLUNCAMPO);
    default:
        return AppMsg(AppMsg::ERR_SCONOSCIUTO);
    }
}

QString TipoDefCampo::GetNomeTipo(int tipoCampo, const LangModule *lang)
{
    for (const NomeTipo &n : kNomiTipo) {
        if (n.tipo == tipoCampo)
            return Traduci(n.nome, lang);
    }
    return QString();
}

// Serves both directions: it gives the text shown for true, and the word for false that
// TestoInValore recognises.
QString TipoDefCampo::TestoSiNo(bool si, const LangModule *lang)
{
    return si ? Traduci(QT_TRANSLATE_NOOP("TipoDefCampo", "Yes"), lang)
              : Traduci(QT_TRANSLATE_NOOP("TipoDefCampo", "No"), lang);
}

// The test names the three textual types, so an id outside the enum counts as not textual.
bool TipoDefCampo::IsNonTestuale() const
{
    return tipo != TESTO && tipo != HTML && tipo != MIME;
}
