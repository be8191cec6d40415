#pragma once

#include "base/document/tipofileapp.h"
#include "system/textdef.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class FilterContext;

// An app in memory: its script text, the answers of its attribute header,
// the conversion of its input and output texts, its run and the error of the
// last run.
class IFilter
{
public:
    enum Task : int {
        TASK_OTHER = 1,
        TASK_IMPORT_ROWS = 4,
        TASK_IMPORT_ACCOUNTS = 8,
        TASK_IMPORT_CATEGORIES = 16,
        TASK_IMPORT_TRANSACTIONS = 32,
        TASK_IMPORT_EXCHANGERATES = 64,
        TASK_IMPORT_VATCODES = 128,
        TASK_IMPORT_FILE = 256,
        TASK_EXPORT_FILE = 512,
        TASK_EXPORT_ROWS = 1024,
        TASK_EXPORT_TRANSACTIONS = 2048,
        TASK_REPORT_GENERAL = 4096,
        TASK_REPORT_CUSTOMER_INVOICE = 8192,
        TASK_REPORT_CUSTOMER_STATEMENT = 16384,
        TASK_REPORT_CUSTOMER_REMINDER = 32768,
        TASK_APP_COMMAND = 65536,
    };
    enum InputDataSource : int {
        INPUT_SOURCE_NONE = 0,
        INPUT_SOURCE_OPEN_FILE_DIALOG = 1,
        INPUT_SOURCE_FIXED_FILE_PATH = 2,
    };
    enum InputFormat : int {
        INPUT_FORMAT_TEXT = 0,
        INPUT_FORMAT_AC2 = 1,
    };
    enum OutputFormat : int {
        OUTPUT_FORMAT_NONE = 0,
        OUTPUT_FORMAT_TABLE_HEADERS = 2,
        OUTPUT_FORMAT_TRANSACTION_SIMPLE = 3,
    };
    enum DocType : int {
        DOCTYPE_LIST = 0,
        DOCTYPE_NO_DOCUMENT = 1,
        DOCTYPE_UNDEFINED = 2,
    };

    virtual ~IFilter();

    virtual void SetDebug(bool debug) = 0;
    virtual bool Esegui(FilterContext &context) = 0;
    // Text to bytes; the default writes UTF-8 without a byte-order mark.
    virtual QByteArray Codifica(const QString &testo);
    // Bytes to text; the default follows a byte-order mark, else UTF-8, and
    // falls back to Latin-1 when the bytes are not valid in that codec.
    virtual QString Decodifica(const QByteArray *bytes);
    virtual bool HasAttributo(const QString &nome) const = 0;
    virtual QString GetApiVersion() const = 0;
    virtual QString GetErrorMsg() const = 0;
    virtual TextMsgBase GetError() const = 0;
    virtual QString GetId() const = 0;
    virtual QString GetDescrizione() const = 0;
    virtual QStringList GetInfoList() const = 0;
    virtual QString GetExportFileName() const = 0;
    virtual QString GetExportFileType() const = 0;
    virtual QString GetFileName() const = 0;
    virtual int GetInputDataSource() const = 0;
    virtual int GetInputFormat() const = 0;
    virtual QString GetInputFileFilter() const = 0;
    virtual QString GetInputFilePath() const = 0;
    virtual QString GetAttributo(const QString &nome) const = 0;
    virtual QString GetPubDate() const = 0;
    virtual QStringList GetAttributoList(const QString &nome) const = 0;
    virtual QString GetAttributoLingua(const QString &nome) const = 0;
    virtual int GetOutputFormat() const = 0;
    virtual int GetTask() const = 0;
    virtual int VerificaDocType(QList<TipoFileApp> &tipi) const = 0;
    virtual bool IsValid() const = 0;

    // The header text of one task flag; empty for anything else.
    static QString GetTaskName(int task);
    // The names (or translated descriptions) of the flags of a mask,
    // app.command first, then the others in ascending order, joined by ", ".
    static QString GetTaskNames(int tasks);
    static QString GetTaskDescriptions(int tasks);

    // Menu order: a null filter first, then by description in the locale's order.
    static bool LessByDescription(const IFilter *a, const IFilter *b);
};
