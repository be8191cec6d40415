#pragma once

#include "korapp/filtri/scriptreportcore.h"

#include <QJSValue>
#include <QObject>
#include <QString>

class QJSEngine;

namespace JsScripts {

// Korvel.Report of the JavaScript engine, the twin of
// ScriptObjects::ReportEngine: makes report documents and style sheets and shows them in
// the print preview. The documents and sheets are shared with the preview and
// freed when their last holder goes.
class JsReportEngine : public QObject
{
    Q_OBJECT

public:
    JsReportEngine(QJSEngine *engine, QObject *parent);

    ScriptReportCore &GetCore() { return m_core; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider)
    {
        m_core.SetFileProvider(provider);
    }

public slots:
    QJSValue newReport(const QString &title);
    QJSValue newStyleSheet();
    // The sheet, or the "File not found" text when the file provider gives
    // no device for the file.
    QJSValue newStyleSheet(const QString &file);
    // Nothing unless document is a report document and stylesheet a sheet.
    void preview(const QJSValue &document, const QJSValue &stylesheet);
    void setScriptPath(const QString &path);

private:
    QJSEngine *m_engine;
    ScriptReportCore m_core;
};

// One node of a report. Every call that gives a node makes a new wrapper;
// calls that do not fit the node give undefined, the empty text or do nothing.
class ReportElement : public QObject
{
    Q_OBJECT

public:
    ReportElement(const ScriptReportElementoCore &core, QJSEngine *engine);

    // The wrapper of a node, undefined for none.
    static QJSValue Avvolgi(const ScriptReportElementoCore &core, QJSEngine *engine);
    const ScriptReportElementoCore &GetCore() const { return m_core; }

public slots:
    void addClass(const QString &strClass);
    QJSValue addSection(const QString &classes = QString());
    QJSValue addParagraph(const QString &text = QString(), const QString &classes = QString());
    QJSValue addText(const QString &text, const QString &classes = QString());
    QJSValue addTable(const QString &classes = QString());
    QJSValue addColumn(const QString &classes = QString());
    QJSValue addRow(const QString &classes = QString());
    QJSValue addCell(int span = 1);
    QJSValue addCell(const QString &text, const QString &classes = QString(), int span = 1);
    QJSValue addLineBreak();
    QJSValue addPageBreak();
    QJSValue addImage(const QString &imagepath, const QString &classes = QString());
    QJSValue addImage(const QString &imagepath,
                      const QString &width,
                      const QString &height,
                      const QString &classes = QString());
    QJSValue addFieldPageNr(const QString &classes = QString());
    QJSValue getWatermark();
    QJSValue getHeader();
    QJSValue getFooter();
    QJSValue getCaption();
    QString getTag();
    QString getTitle();
    void setTitle(const QString &title);
    void setOutline(int level);
    void setBookmark(const QString &bookmark);
    void setLink(const QString &link);
    void setUrlLink(const QString &link);
    void setPageBreakBefore();
    void setSize(const QString &width, const QString &height);
    void setStyleAttribute(const QString &attr_id, const QString &attr_value);
    void setStyleAttributes(const QString &attributes);

private:
    ScriptReportElementoCore m_core;
    QJSEngine *m_engine;
};

// One rule of a style sheet.
class ReportStyle : public QObject
{
    Q_OBJECT

public:
    explicit ReportStyle(const ScriptReportStileCore &core);

public slots:
    void setAttribute(const QString &attr_id, const QString &attr_value);
    void setAttributes(const QString &attributes);

private:
    ScriptReportStileCore m_core;
};

class ReportStyleSheet : public QObject
{
    Q_OBJECT

public:
    ReportStyleSheet(const ScriptReportFoglioCore &core, QJSEngine *engine);

    const ScriptReportFoglioCore &GetCore() const { return m_core; }

public slots:
    QJSValue addStyle(const QString &selector);
    QJSValue addStyle(const QString &selector, const QString &attributes);
    void parse(const QString &text);

private:
    ScriptReportFoglioCore m_core;
    QJSEngine *m_engine;
};

} // namespace JsScripts
