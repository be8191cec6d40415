/*
 * Turns a month or year choice into a pair of dates, and a pair of typed dates back into a choice.
 * The two line edits hold the state as local date text; the getters convert it to yyyymmdd, whose
 * text order is also date order. A slot that acts on a user's change writes the dates, has
 * SelezionaMeseAnno derive both combos from them again, then emits periodoChanged. While updating
 * is not 0 a change is under way: the date slots and the two loading methods then return at once.
 */
#include "ui/korapp/reportpages/periodoadvancedselector.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// Roles that hold the first and last month of a row, 1 to 12; 0 in both marks a row that is no
// period.
constexpr int kPrimoMese = Qt::UserRole + 1;
constexpr int kUltimoMese = Qt::UserRole + 2;

// A row that is not selectable cannot be picked by the user, but code can still make it current,
// as SelezionaMeseAnno does with the blank row 0.
QStandardItem *Voce(const QString &testo, int primo, int ultimo, bool selezionabile = true)
{
    auto *item = new QStandardItem(testo);
    item->setData(primo, kPrimoMese);
    item->setData(ultimo, kUltimoMese);
    if (!selezionabile)
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return item;
}

// Gives 0 for text that is no valid date; CaricaAnni then falls back on another year.
int Anno(const QString &data)
{
    const QDate d = CStringNumero::ConvSNumToQDate(data);
    return d.isValid() ? d.year() : 0;
}

} // namespace

PeriodoAdvancedSelector::PeriodoAdvancedSelector(QLineEdit *startEdit,
                                                 QLineEdit *endEdit,
                                                 QComboBox *monthCombo,
                                                 QComboBox *yearCombo,
                                                 QObject *parent)
    : QObject(parent)
    , startEdit(startEdit)
    , endEdit(endEdit)
    , monthCombo(monthCombo)
    , yearCombo(yearCombo)
{
    CaricaMesi();
    CaricaAnni(QString(), QString());
    // activated comes only from a user's choice, and editingFinished is not sent by setText, so
    // the writes made by these slots do not call them again.
    connect(monthCombo,
            QOverload<int>::of(&QComboBox::activated),
            this,
            &PeriodoAdvancedSelector::MonthChanged);
    connect(yearCombo,
            QOverload<int>::of(&QComboBox::activated),
            this,
            &PeriodoAdvancedSelector::YearChanged);
    connect(endEdit, &QLineEdit::editingFinished, this, &PeriodoAdvancedSelector::EndDateChanged);
    connect(
        startEdit, &QLineEdit::editingFinished, this, &PeriodoAdvancedSelector::StartDateChanged);
}

void PeriodoAdvancedSelector::ImpostaDate(QString start,
                                          QString end,
                                          QString minDate,
                                          QString maxDate)
{
    if (minDate.isEmpty())
        minDate = start;
    if (maxDate.isEmpty())
        maxDate = end;
    SetDataInizio(start);
    SetDataFine(end);
    // CaricaAnni replaces the year model and with it the current row, so the selection has to
    // follow. It reads the dates back from the fields, to match what they show.
    CaricaAnni(minDate, maxDate);
    SelezionaMeseAnno(GetDataInizio(), GetDataFine());
}

QString PeriodoAdvancedSelector::GetDataInizio() const
{
    const QString testo = startEdit->text();
    return testo.isEmpty() ? QString() : CStringNumero::ConvLocalDateToSNum(testo, QString());
}

QString PeriodoAdvancedSelector::GetDataFine() const
{
    const QString testo = endEdit->text();
    return testo.isEmpty() ? QString() : CStringNumero::ConvLocalDateToSNum(testo, QString());
}

QString PeriodoAdvancedSelector::TestoNonLeggibile() const
{
    for (const QLineEdit *campo : {startEdit, endEdit}) {
        QString data;
        if (!CDate::TestaDataLocale(campo->text(), data))
            return campo->text();
    }
    return QString();
}

bool PeriodoAdvancedSelector::DateLeggibili() const
{
    const QString illeggibile = TestoNonLeggibile();
    if (illeggibile.isEmpty())
        return true;
    ToolMgr::GetDialoghi()->information(AppMsg(AppMsg::ERR_DATAINESATTA).GetText()
                                        + QStringLiteral(": ") + illeggibile);
    return false;
}

void PeriodoAdvancedSelector::SetDataInizio(const QString &data)
{
    // Counted rather than set, since the setters also run inside StartDateChanged and
    // EndDateChanged: there it goes from 1 to 2 and back to 1, and the guard holds.
    ++updating;
    startEdit->setText(data.isEmpty() ? QString()
                                      : CStringNumero::ConvSNumToDateEx(data, QString()));
    --updating;
}

void PeriodoAdvancedSelector::SetDataFine(const QString &data)
{
    ++updating;
    endEdit->setText(data.isEmpty() ? QString() : CStringNumero::ConvSNumToDateEx(data, QString()));
    --updating;
}

void PeriodoAdvancedSelector::CaricaMesi()
{
    if (updating != 0)
        return;
    updating = 1;
    auto *modello = new QStandardItemModel(monthCombo);
    const QString separatore = QStringLiteral("----");
    modello->appendRow(Voce(QString(), 0, 0, false));
    for (int mese = 1; mese <= 12; ++mese)
        modello->appendRow(Voce(CDate::GetMonthName(mese), mese, mese));
    modello->appendRow(Voce(separatore, 0, 0, false));
    // Quarter 2 gives 2 * 3 - 2 = 4 and 2 * 3 = 6, April to June.
    for (int trimestre = 1; trimestre <= 4; ++trimestre)
        modello->appendRow(
            Voce(CDate::GetQuarterName(trimestre), trimestre * 3 - 2, trimestre * 3));
    modello->appendRow(Voce(separatore, 0, 0, false));
    modello->appendRow(Voce(CDate::GetSemesterName(1), 1, 6));
    modello->appendRow(Voce(CDate::GetSemesterName(2), 7, 12));
    modello->appendRow(Voce(separatore, 0, 0, false));
    modello->appendRow(Voce(CDate::GetYearText(), 1, 12));
    monthCombo->setModel(modello);
    updating = 0;
}

void PeriodoAdvancedSelector::CaricaAnni(const QString &minDate, const QString &maxDate)
{
    if (updating != 0)
        return;
    updating = 1;
    const int corrente = QDate::currentDate().year();
    const int primo = minDate.isEmpty() ? corrente : Anno(minDate);
    int ultimo = maxDate.isEmpty() ? corrente : Anno(maxDate);
    if (ultimo <= 0)
        ultimo = corrente;
    auto *modello = new QStandardItemModel(yearCombo);
    modello->appendRow(Voce(QString(), 0, 0, false));
    // From 20220101 to 20241231 the rows are blank, 2022, 2023 and 2024. The loop body runs before
    // its test, so one year is offered even when the first is past the last.
    int anno = primo > 0 ? primo : ultimo;
    do {
        modello->appendRow(new QStandardItem(QString::number(anno)));
        ++anno;
    } while (anno <= ultimo);
    yearCombo->setModel(modello);
    updating = 0;
}

void PeriodoAdvancedSelector::SelezionaMeseAnno(const QString &start, const QString &end)
{
    ++updating;
    monthCombo->setCurrentIndex(0);
    yearCombo->setCurrentIndex(0);
    const int anno = CDate::GetAnno(start);
    if (!start.isEmpty() && !end.isEmpty() && anno == CDate::GetAnno(end)) {
        const int primo = CDate::GetMese(start);
        const int ultimo = CDate::GetMese(end);
        // Only whole months can match a row: 20240401 to 20240630 has months 4 and 6 and shows the
        // second quarter, while 20240415 to 20240630 leaves the month blank and selects just the
        // year.
        if (CDate::GetGiorno(start) == 1
            && CDate::GetGiorno(end) == CDate::GetUltimoGiornoMese(anno, ultimo)) {
            for (int i = 0; i < monthCombo->count(); ++i) {
                if (monthCombo->itemData(i, kPrimoMese).toInt() == primo
                    && monthCombo->itemData(i, kUltimoMese).toInt() == ultimo) {
                    monthCombo->setCurrentIndex(i);
                    break;
                }
            }
        }
        // findText gives -1 for a year not in the list, which falls back to the blank row.
        const int riga =
            yearCombo->findText(QString::number(anno), Qt::MatchExactly | Qt::MatchCaseSensitive);
        yearCombo->setCurrentIndex(riga > 0 ? riga : 0);
    }
    --updating;
}

void PeriodoAdvancedSelector::MonthChanged(int index)
{
    const int primo = monthCombo->itemData(index, kPrimoMese).toInt();
    const int ultimo = monthCombo->itemData(index, kUltimoMese).toInt();
    if (primo == 0)
        return;
    // The blank row reads as 0; the last year listed is used then, or the current year when there
    // is no row besides the blank one.
    int anno = yearCombo->currentText().toInt();
    if (anno == 0)
        anno = yearCombo->count() > 1 ? yearCombo->itemText(yearCombo->count() - 1).toInt()
                                      : QDate::currentDate().year();
    // February with 2024 gives 20240201 to 20240229.
    SetDataInizio(CDate::ComponiData(anno, primo, 1));
    SetDataFine(CDate::ComponiData(anno, ultimo, CDate::GetUltimoGiornoMese(anno, ultimo)));
    SelezionaMeseAnno(GetDataInizio(), GetDataFine());
    emit periodoChanged();
}

void PeriodoAdvancedSelector::YearChanged(int index)
{
    const int anno = yearCombo->itemText(index).toInt();
    if (anno <= 0)
        return;
    QString inizio = GetDataInizio();
    QString fine = GetDataFine();
    // A blank month means the dates matched no listed period, so the whole year replaces them:
    // 20230115 to 20230310 with 2024 picked becomes 20240101 to 20241231.
    if (monthCombo->currentIndex() == 0) {
        inizio = CDate::ComponiData(anno, 1, 1);
        fine = CDate::ComponiData(anno, 12, 31);
    } else {
        if (!inizio.isEmpty())
            inizio = CDate::ComponiData(anno, CDate::GetMese(inizio), CDate::GetGiorno(inizio));
        // 29 February into a common year becomes 28 February.
        if (!fine.isEmpty())
            fine = CDate::ComponiData(anno,
                                      CDate::GetMese(fine),
                                      qMin(CDate::GetGiorno(fine),
                                           CDate::GetUltimoGiornoMese(anno, CDate::GetMese(fine))));
    }
    SetDataInizio(inizio);
    SetDataFine(fine);
    SelezionaMeseAnno(GetDataInizio(), GetDataFine());
    emit periodoChanged();
}

void PeriodoAdvancedSelector::StartDateChanged()
{
    if (updating != 0)
        return;
    updating = 1;
    const QString inizio = GetDataInizio();
    // A text that is not a date stays as typed, to be told on OK.
    QString letta;
    if (!inizio.isEmpty() && CDate::TestaDataLocale(startEdit->text(), letta)) {
        // An empty text sorts before a date, so a start of 20240510 with no end sets the end to
        // 20240510 too.
        if (GetDataFine() < inizio)
            SetDataFine(inizio);
        SetDataInizio(inizio);
    }
    SelezionaMeseAnno(GetDataInizio(), GetDataFine());
    updating = 0;
    emit periodoChanged();
}

void PeriodoAdvancedSelector::EndDateChanged()
{
    if (updating != 0)
        return;
    updating = 1;
    const QString fine = GetDataFine();
    QString letta;
    if (!fine.isEmpty() && CDate::TestaDataLocale(endEdit->text(), letta)) {
        // An end before the start pulls the start back to it. An empty start does not sort after
        // the end and stays empty.
        if (fine < GetDataInizio())
            SetDataInizio(fine);
        SetDataFine(fine);
    }
    SelezionaMeseAnno(GetDataInizio(), GetDataFine());
    updating = 0;
    // Sent also when the field was empty or unreadable and nothing was rewritten.
    emit periodoChanged();
}
