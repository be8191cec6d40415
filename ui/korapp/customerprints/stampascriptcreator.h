#pragma once

#include "base/services/msgmgr.h"
#include "ui/dialog/iparametrieditor.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ContBase;
class JsonInvoice;
class ParametriDlgXML;
class StampaClientiDati;
class StampeClienti_Parametri;

// The frame of the customer print jobs whose layout is a JavaScript app: the
// job's data builder gives one JSON document per statement, invoice or
// reminder, and the app's "printDocument"(json, report, stylesheet) fills the
// report with it, in one engine for the whole job: the app is read and its
// root object installed once (JsScripts::ChiamateScript), each document's
// call runs under the whole of the app's time limit.
//
// How a creator uses it:
// - derive, own the record and the data builder (a StampaClientiDati) by
//   value and give them to the frame through Parametri() and Dati();
// - pass the job's app task (IFilter::TASK_REPORT_CUSTOMER_*) to the
//   constructor: only an app the catalogue lists as installed for that task,
//   whose "// @task" header names it, is run (ScriptAmmesso); any other
//   scriptFile gives a message naming it and the report stays empty;
// - override the hooks as the job needs: CalcolaDocumento (the JSON invoice
//   is calculated before the script gets it), DocumentoStampato (after each
//   document the script took), FineDocumenti (after the loop, stopped or not)
//   and ReportEmesso (the preview printed or exported the report);
// - CreaReport prepares the builder, runs the app over its documents and
//   hands the builder's messages to the message manager at the end.
class StampaScriptCreator : public IReportCreator
{
    Q_OBJECT

public:
    // conta must not be null; task is the job's app task bit.
    StampaScriptCreator(ContBase *conta, int task);
    ~StampaScriptCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    ParametriDlgXML *GetParametri() override;
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    using IReportCreator::CreaReport;
    int GetTipoReport() override { return 2; }
    // The document's file name with its extension, without folder.
    QString GetNomeFile() override;

    QString GetIdParametri();
    QString GetTitoloParametri();
    QString GetScriptFile();
    ContBase *GetContBase() const { return m_conta; }
    int GetTask() const { return m_task; }

    // True when the catalogue of installed apps lists scriptFile for the task
    // and its "// @task" header names exactly that task; else false with the
    // message for the user in errore.
    static bool ScriptAmmesso(const QString &scriptFile, int task, QString *errore = nullptr);
    // Why the chosen layout app cannot print (none chosen, not installed, not
    // of the job's task) and how to install one; empty when it can.
    QString LayoutMancante();

protected:
    virtual StampeClienti_Parametri &Parametri() = 0;
    virtual StampaClientiDati &Dati() = 0;
    // True to calculate the JSON invoice before the script gets it.
    virtual bool CalcolaDocumento() const { return false; }
    // The script took the document (no error, no negative result).
    virtual void DocumentoStampato(const JsonInvoice &documento) { Q_UNUSED(documento) }
    // After the documents, whether the loop completed or stopped.
    virtual void FineDocumenti() {}

private:
    // Runs the app's file over the documents; false when the job stopped.
    bool EseguiScript(const QString &scriptFile,
                      const QJsonArray &documenti,
                      Report::DocumentNode *documento,
                      Report::CssStyleSheet *stili);

    ContBase *m_conta;
    int m_task;
};
