/*
 * Carries a script's dialog calls to ScriptUiCore and turns each outcome into a value for the
 * running engine. The value dialogs share one pattern: a local is filled by reference, a false
 * return becomes the engine's undefined, and a true one sends the local back. What differs between
 * the engines sits behind m_motore, so nothing here has to ask which one runs. The text and QML
 * calls also pass on m_provider, which is null until setFileProvider sets it.
 */
#include "korapp/filtri/scriptapi_ui.h"

#include "base/file/ifileprovider.h"
#include "korapp/filtri/dataconvertioncore.h"

#include <QDateTime>
#include <QVariantMap>

namespace ScriptApi {

namespace {

// "yyyymmdd" of a date, or of a text DataInterna reads; else "".
QString Data(const QVariant &valore)
{
    // The stored type is tested, not whether the value converts: toDateTime would also parse a
    // text by Qt's own rules, and texts must go through DataInterna.
    if (valore.userType() == QMetaType::QDateTime || valore.userType() == QMetaType::QDate)
        return DataConvertionCore::DataDaDateTime(valore.toDateTime());
    if (valore.userType() == QMetaType::QString)
        return DataConvertionCore::DataInterna(valore.toString());
    // An omitted date arrives as an invalid variant and ends here, and so does a number such as
    // 20240131, which is not read as a date.
    return QString();
}

// The text of an option; empty when options is no object or the option is
// undefined or null.
QString Opzione(const QVariant &opzioni, const QString &nome)
{
    // toMap gives an empty map for a variant it cannot convert, and value an invalid variant for
    // an absent key, so one test covers both.
    const QVariant valore = opzioni.toMap().value(nome);
    return valore.isValid() && !valore.isNull() ? valore.toString() : QString();
}

} // namespace

// motore must not be null: the methods and GetMotore dereference it without a test.
Ui::Ui(QObject *parent, const QSharedPointer<const IUiMotore> &motore)
    : QObject(parent)
    , m_motore(motore)
{}

QString Ui::openFileDialog(const QString &caption, const QString &folder, const QString &filter)
{
    return ScriptUiCore::OpenFileDialog(caption, folder, filter);
}

QVariant Ui::getDouble(
    const QString &title, const QString &label, double value, double min, double max, int decimals)
{
    double risultato = 0;
    // The returned flag decides, not the number, because 0 is a valid answer too.
    if (!ScriptUiCore::GetDouble(title, label, value, min, max, decimals, risultato))
        return m_motore->Undefined();
    return risultato;
}

QVariant
Ui::getInt(const QString &title, const QString &label, int value, int min, int max, int steps)
{
    int risultato = 0;
    if (!ScriptUiCore::GetInt(title, label, value, min, max, steps, risultato))
        return m_motore->Undefined();
    return risultato;
}

QVariant Ui::getItem(const QString &title,
                     const QString &label,
                     const QStringList &items,
                     int currentItem,
                     bool editable)
{
    QString risultato;
    if (!ScriptUiCore::GetItem(title, label, items, currentItem, editable, risultato))
        return m_motore->Undefined();
    return risultato;
}

QVariant Ui::getText(const QString &title, const QString &label, const QString &text)
{
    QString risultato;
    // With a true return an empty risultato goes back as an empty text, so a script can tell it
    // from undefined.
    if (!ScriptUiCore::GetText(title, label, text, risultato))
        return m_motore->Undefined();
    return risultato;
}

QVariant Ui::getPeriod(const QString &title,
                       const QVariant &startDate,
                       const QVariant &endDate,
                       const QVariant &selectionStartDate,
                       const QVariant &selectionEndDate,
                       bool selectionChecked)
{
    QString inizio;
    QString fine;
    QString selezione;
    if (!ScriptUiCore::GetPeriod(title,
                                 Data(startDate),
                                 Data(endDate),
                                 Data(selectionStartDate),
                                 Data(selectionEndDate),
                                 selectionChecked,
                                 inizio,
                                 fine,
                                 selezione))
        return m_motore->Undefined();
    return m_motore->Periodo(inizio, fine, selezione);
}

void Ui::showInformation(const QString &title, const QString &information)
{
    ScriptUiCore::ShowInformation(title, information);
}

bool Ui::showQuestion(const QString &title, const QString &question)
{
    return ScriptUiCore::ShowQuestion(title, question);
}

// Overloads instead of default arguments, because the first argument changes its meaning: alone it
// is the text, followed by a second one it is the title.
void Ui::showText(const QString &text)
{
    ScriptUiCore::ShowText(m_provider.data(), QString(), text, QString(), QString());
}

void Ui::showText(const QString &title, const QString &text)
{
    ScriptUiCore::ShowText(m_provider.data(), title, text, QString(), QString());
}

void Ui::showText(const QString &title, const QString &text, const QVariant &options)
{
    // An option left out is passed as an empty text: with {outputFileName: "a.txt"} the codec name
    // is empty.
    ScriptUiCore::ShowText(m_provider.data(),
                           title,
                           text,
                           Opzione(options, QStringLiteral("outputFileName")),
                           Opzione(options, QStringLiteral("codecName")));
}

void Ui::showHelp(const QString &name)
{
    ScriptUiCore::ShowHelp(name);
}

QVariant Ui::createQml(const QString &qmlFilePath)
{
    return createQml(QString(), qmlFilePath);
}

QVariant Ui::createQml(const QString &title, const QString &qmlFilePath)
{
    // The outcome is not tested here, since each engine has its own way to answer a failed load.
    return m_motore->Caricato(
        ScriptUiCore::CreateQml(m_provider.data(), title, qmlFilePath, m_motore->Js()));
}

} // namespace ScriptApi
