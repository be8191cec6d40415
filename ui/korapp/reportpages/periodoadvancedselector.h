#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

// Keeps two date fields and a month and a year choice consistent: a month,
// quarter, semester or year picked fills the dates; dates that cover one of
// them show it. Owns no widgets.
class PeriodoAdvancedSelector : public QObject
{
    Q_OBJECT

public:
    PeriodoAdvancedSelector(QLineEdit *startEdit,
                            QLineEdit *endEdit,
                            QComboBox *monthCombo,
                            QComboBox *yearCombo,
                            QObject *parent = nullptr);

    // Shows the period (yyyymmdd texts) and offers the years from minDate to
    // maxDate (empty: start, end). Emits nothing.
    void ImpostaDate(QString start, QString end, QString minDate, QString maxDate);
    // The field's date as yyyymmdd; empty for an empty field.
    QString GetDataInizio() const;
    QString GetDataFine() const;
    // The text of the first field that holds something other than a date;
    // empty when both fields read (or are empty).
    QString TestoNonLeggibile() const;
    // False, after telling "Invalid date: <text>" through the answerer, while
    // a field holds something other than a date.
    bool DateLeggibili() const;
    void SetDataInizio(const QString &data);
    void SetDataFine(const QString &data);

    void CaricaMesi();
    void CaricaAnni(const QString &minDate, const QString &maxDate);
    void SelezionaMeseAnno(const QString &start, const QString &end);

signals:
    void periodoChanged();

protected slots:
    void MonthChanged(int index);
    void YearChanged(int index);
    void EndDateChanged();
    void StartDateChanged();

private:
    int updating = 0;
    QLineEdit *startEdit = nullptr;
    QLineEdit *endEdit = nullptr;
    QComboBox *monthCombo = nullptr;
    QComboBox *yearCombo = nullptr;
};
