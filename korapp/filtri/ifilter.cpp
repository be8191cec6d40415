/*
 * Holds what filters share: the conversion between text and bytes, the names and descriptions of
 * tasks, and the order of filters by description. The task functions read the one table kTask, so
 * a new task needs a row there to be found by them. Sets of tasks come as bit masks, and their
 * texts are joined in the table's order.
 */
#include "korapp/filtri/ifilter.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTextStream>

namespace {

struct NomeTask
{
    int task;
    const char *nome;
    // The source text, only marked for translation here; GetTaskDescriptions translates it when
    // called, into the language then in use.
    const char *descrizione;
};

// In the order the lists are written: app.command first, then ascending.
const NomeTask kTask[] = {
    {IFilter::TASK_APP_COMMAND, "app.command", QT_TRANSLATE_NOOP("IFilter", "Application command")},
    {IFilter::TASK_IMPORT_ROWS, "import.rows", QT_TRANSLATE_NOOP("IFilter", "Import rows")},
    {IFilter::TASK_IMPORT_ACCOUNTS,
     "import.accounts",
     QT_TRANSLATE_NOOP("IFilter", "Import accounts")},
    {IFilter::TASK_IMPORT_CATEGORIES,
     "import.categories",
     QT_TRANSLATE_NOOP("IFilter", "Import categories")},
    {IFilter::TASK_IMPORT_TRANSACTIONS,
     "import.transactions",
     QT_TRANSLATE_NOOP("IFilter", "Import transactions")},
    {IFilter::TASK_IMPORT_EXCHANGERATES,
     "import.exchangerates",
     QT_TRANSLATE_NOOP("IFilter", "Import exchange rates")},
    {IFilter::TASK_IMPORT_VATCODES,
     "import.vatcodes",
     QT_TRANSLATE_NOOP("IFilter", "Import VAT Codes")},
    {IFilter::TASK_IMPORT_FILE, "import.file", QT_TRANSLATE_NOOP("IFilter", "Import File")},
    {IFilter::TASK_EXPORT_FILE, "export.file", QT_TRANSLATE_NOOP("IFilter", "Export file")},
    {IFilter::TASK_EXPORT_ROWS, "export.rows", QT_TRANSLATE_NOOP("IFilter", "Export rows")},
    {IFilter::TASK_EXPORT_TRANSACTIONS,
     "export.transactions",
     QT_TRANSLATE_NOOP("IFilter", "Export transactions")},
    {IFilter::TASK_REPORT_GENERAL, "report.general", QT_TRANSLATE_NOOP("IFilter", "Report script")},
    {IFilter::TASK_REPORT_CUSTOMER_INVOICE,
     "report.customer.invoice",
     QT_TRANSLATE_NOOP("IFilter", "Report script for customer invoices")},
    {IFilter::TASK_REPORT_CUSTOMER_STATEMENT,
     "report.customer.statement",
     QT_TRANSLATE_NOOP("IFilter", "Report script for customer statements")},
    {IFilter::TASK_REPORT_CUSTOMER_REMINDER,
     "report.customer.reminder",
     QT_TRANSLATE_NOOP("IFilter", "Report script for customer payment reminders")},
};

} // namespace

IFilter::~IFilter() = default;

QByteArray IFilter::Codifica(const QString &testo)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(false);
    stream << testo;
    // The stream keeps text in its own buffer; without the flush, bytes could be returned before
    // the text reaches it.
    stream.flush();
    return bytes;
}

QString IFilter::Decodifica(const QByteArray *bytes)
{
    if (!bytes || bytes->isNull())
        return QString();
    // A byte order mark decides the encoding; without one the bytes are read as UTF-8.
    QTextCodec *codec = QTextCodec::codecForUtfText(*bytes, QTextCodec::codecForName("UTF-8"));
    QTextCodec::ConverterState stato;
    const QString testo = codec->toUnicode(bytes->constData(), bytes->size(), &stato);
    // Bytes found invalid are read again from the start as Latin-1: E8 followed by a space is not
    // valid UTF-8 and becomes è.
    if (stato.invalidChars > 0)
        return QTextCodec::codecForName("latin1")->toUnicode(*bytes);
    return testo;
}

// Wants one exact task value: a mask of several tasks, like an unknown value, gives an empty text.
QString IFilter::GetTaskName(int task)
{
    for (const NomeTask &t : kTask) {
        if (t.task == task)
            return QString::fromLatin1(t.nome);
    }
    return QString();
}

QString IFilter::GetTaskNames(int tasks)
{
    QStringList nomi;
    for (const NomeTask &t : kTask) {
        // Tests bits, so tasks may combine several values: a mask with TASK_IMPORT_ROWS and
        // TASK_APP_COMMAND lists app.command before import.rows, and 0 gives an empty text.
        if (tasks & t.task)
            nomi.append(QString::fromLatin1(t.nome));
    }
    return nomi.join(QStringLiteral(", "));
}

QString IFilter::GetTaskDescriptions(int tasks)
{
    QStringList testi;
    for (const NomeTask &t : kTask) {
        if (tasks & t.task)
            testi.append(QCoreApplication::translate("IFilter", t.descrizione));
    }
    return testi.join(QStringLiteral(", "));
}

bool IFilter::LessByDescription(const IFilter *a, const IFilter *b)
{
    if (!a)
        return true;
    if (!b)
        return false;
    // Follows the rules of the user's locale rather than character codes; equal descriptions give
    // false.
    return QString::localeAwareCompare(a->GetDescrizione(), b->GetDescrizione()) < 0;
}
