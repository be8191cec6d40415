/*
 * Maintains the day type of the time-sheet rows and the colour marks that follow from it, and
 * supplies the completion lists for the two type columns. AggiornaTipiGiorno first has the marks
 * registered, then walks down the rows, filling in weekday defaults and choosing a mark by type
 * and by whether the row is today. The ids kept in m_marche link the two steps.
 */
#include "base/document/korcartella.h"
#include "base/model/smartlistmodel.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/marksdefinition.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "system/cdate.h"
#include "system/clock.h"

#include <Qt>

namespace {

using C = FlexColumns;

// These names serve both as the names of the registered marks and as keys of m_marche, so
// registration and lookup must use the same constants.
const QString kFestivo = QStringLiteral("ColorFestive");
const QString kOggiFestivo = QStringLiteral("ColorTodayFestive");
const QString kNonLavorativo = QStringLiteral("ColorNoWork");
const QString kOggiNonLavorativo = QStringLiteral("ColorTodayNoWork");
const QString kOggi = QStringLiteral("ColorToday");

} // namespace

// Rebuilds m_marche from scratch with the ids that addMark returns. Without a document the map
// stays empty, and lookups then give 0, the value used for no mark.
void FTimesheet::RegistraMarche()
{
    m_marche.clear();
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    // A default-constructed QColor is invalid and stands for a colour the mark does not set.
    const QColor nessuno;
    const struct
    {
        const QString &nome;
        QColor testo;
        QColor sfondo;
    } marche[] = {
        {kFestivo, QColor(Qt::red), nessuno},
        {kOggiFestivo, QColor(Qt::red), QColor(Qt::yellow)},
        {kNonLavorativo, QColor(Qt::blue), nessuno},
        {kOggiNonLavorativo, QColor(Qt::blue), QColor(Qt::yellow)},
        {kOggi, nessuno, QColor(Qt::yellow)},
    };
    MarksDefinition definizioni = cartella->GetMarksDefinition();
    for (const auto &marca : marche)
        m_marche.insert(marca.nome,
                        definizioni.addMark(MarksDetails(marca.testo, marca.sfondo, marca.nome)));
    cartella->SetMarksDefinition(definizioni);
}

// Parentheses distinguish a filled-in default from a typed entry: defaults are replaced on each
// run, typed types stay. The defaults change on the way down, so the result depends on the order
// of the rows.
void FTimesheet::AggiornaTipiGiorno()
{
    if (!m_tabella)
        return;
    RegistraMarche();
    const QDate oggi = CClock::Today();
    QString predefiniti[8];
    for (int k = 1; k <= 7; ++k) {
        if (m_giorniNonLavorativi.contains(k))
            predefiniti[k] = QLatin1Char('(') + Codice(GIORNO_FESTIVO) + QLatin1Char(')');
    }
    const QString &settimana = Codice(GIORNO_SETTIMANA);
    const QString &festivo = Codice(GIORNO_FESTIVO);

    RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString &testoData = riga.CampoDatiGetRef(C::CD_DATE);
        const QDate data = testoData.isEmpty() ? QDate() : CDate::ToQDate(testoData);
        if (data.isValid()) {
            const QString tipo = riga.CampoDatiGetRef(C::CD_TIME_DAYTYPE);
            QString &predefinito = predefiniti[data.dayOfWeek()];
            // A type beginning with the week code changes the default of that weekday for the rows
            // below and stays as typed in its own row. The code followed by X on a Saturday gives
            // later Saturdays "(X)"; the code alone removes their default.
            if (tipo.startsWith(settimana)) {
                const QString resto = tipo.mid(settimana.size());
                predefinito =
                    resto.isEmpty() ? QString() : QLatin1Char('(') + resto + QLatin1Char(')');
            } else if (tipo.isEmpty() || tipo.startsWith(QLatin1Char('('))) {
                riga.CampoDatiSetString(C::CD_TIME_DAYTYPE, predefinito);
            }
        }
        // Read after the default has been written, so the mark matches the type the row has now.
        // The week code or the parentheses are stripped so that typed, weekly and default entries
        // are compared alike.
        const QString &b = riga.CampoDatiGetRef(C::CD_TIME_DAYTYPE);
        QString e = b;
        if (b.startsWith(settimana))
            e = b.mid(settimana.size());
        else if (b.startsWith(QLatin1Char('(')) && b.endsWith(QLatin1Char(')')))
            e = b.mid(1, b.size() - 2);
        const bool diOggi = data.isValid() && data == oggi;
        int marca = 0;
        // The exact match must come first, since the prefix test would accept it too. The bare
        // code gets the festive mark, the code with more text after it the non-working mark.
        if (e == festivo)
            marca = m_marche.value(diOggi ? kOggiFestivo : kFestivo);
        else if (e.startsWith(festivo))
            marca = m_marche.value(diOggi ? kOggiNonLavorativo : kNonLavorativo);
        else if (diOggi)
            marca = m_marche.value(kOggi);
        // Also resets rows whose type or date no longer calls for a mark, such as yesterday's, and
        // leaves rows already carrying the right id alone.
        if (riga.GetMarkId() != marca)
            riga.SetMarkId(marca);
    }
}

// The columns named here are those for which AggiornaRigaModificata has entries; a new completion
// column needs a change in both.
void FTimesheet::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    if (posizione.idTabella != ID_TAB_TIMESHEET)
        return;
    if (posizione.campo == C::CD_TIME_DAYTYPE || posizione.campo == C::CD_TIME_DUEDAY_TYPE)
        formato.completamento = true;
}

// Offers each code together with its explanation. For other columns it returns before touching the
// model, so the model's present content stays.
void FTimesheet::AggiornaRigaModificata(
    const FormatoTesto &richiesta, const QString &, int, int, SmartListModel *modello)
{
    if (!modello || richiesta.idTabella != ID_TAB_TIMESHEET)
        return;
    QList<QPair<QString, QString>> voci;
    if (richiesta.campo == C::CD_TIME_DAYTYPE) {
        voci = {{Codice(GIORNO_SETTIMANA) + Codice(GIORNO_FESTIVO),
                 QStringLiteral("Week day not a working day")},
                {Codice(GIORNO_SETTIMANA), QStringLiteral("Set week day to value after the W ")},
                {Codice(GIORNO_FESTIVO), QStringLiteral("Not a working day")}};
    } else if (richiesta.campo == C::CD_TIME_DUEDAY_TYPE) {
        voci = {{Codice(DOVUTO_GS), QStringLiteral("Set for all")},
                {Codice(DOVUTO_GR), QStringLiteral("Reset for all")},
                {Codice(DOVUTO_WS), QStringLiteral("Week day set")},
                {Codice(DOVUTO_WR), QStringLiteral("Week day reset")},
                {Codice(DOVUTO_WRA), QStringLiteral("Week days reset all")},
                {Codice(DOVUTO_DS), QStringLiteral("Day set")}};
    } else {
        return;
    }
    modello->korClear();
    modello->korSetKeyOnly(false);
    for (const auto &voce : voci)
        modello->korAddPair(voce.first, voce.second);
}
