#pragma once

#include "korapp/filtri/scriptreportcore.h"

#include <QObject>
#include <QScriptValue>
#include <QString>

class QScriptEngine;

namespace ScriptObjects {

// Korvel.Report: makes report documents and style sheets and shows them in
// the print preview. The documents and sheets are shared with the preview and
// freed when their last holder goes.
class ReportEngine : public QObject
{
    Q_OBJECT

public:
    ReportEngine(QScriptEngine *engine, QObject *parent);

    ScriptReportCore &GetCore() { return m_core; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider)
    {
        m_core.SetFileProvider(provider);
    }

public slots:
    QScriptValue newReport(const QString &title);
    QScriptValue newStyleSheet();
    // The sheet, or the "File not found" text when the file provider gives
    // no device for the file.
    QScriptValue newStyleSheet(const QString &file);
    // Nothing unless document is a report document and stylesheet a sheet.
    void preview(const QScriptValue &document, const QScriptValue &stylesheet);
    void setScriptPath(const QString &path);

private:
    QScriptEngine *m_engine;
    ScriptReportCore m_core;
};

// One node of a report. Every call that gives a node makes a new wrapper;
// calls that do not fit the node give 0, the empty text or do nothing.
class ReportElement : public QObject
{
    Q_OBJECT

public:
    ReportElement(const ScriptReportElementoCore &core, QScriptEngine *engine);

    // The wrapper of a node, the number 0 for none.
    static QScriptValue Avvolgi(const ScriptReportElementoCore &core, QScriptEngine *engine);
    const ScriptReportElementoCore &GetCore() const { return m_core; }

public slots:
    void addClass(const QString &strClass);
    QScriptValue addSection(const QString &classes = QString());
    QScriptValue addParagraph(const QString &text = QString(), const QString &classes = QString());
    QScriptValue addText(const QString &text, const QString &classes = QString());
    QScriptValue addTable(const QString &classes = QString());
    QScriptValue addColumn(const QString &classes = QString());
    QScriptValue addRow(const QString &classes = QString());
    QScriptValue addCell(int span = 1);
    QScriptValue addCell(const QString &text, const QString &classes = QString(), int span = 1);
    QScriptValue addLineBreak();
    QScriptValue addPageBreak();
    QScriptValue addImage(const QString &imagepath, const QString &classes = QString());
    QScriptValue addImage(const QString &imagepath,
                          const QString &width,
                          const QString &height,
                          const QString &classes = QString());
    QScriptValue addFieldPageNr(const QString &classes = QString());
    QScriptValue getWatermark();
    QScriptValue getHeader();
    QScriptValue getFooter();
    QScriptValue getCaption();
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
    void excludeFromTest(bool exclude = true);

private:
    ScriptReportElementoCore m_core;
    QScriptEngine *m_engine;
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
    ReportStyleSheet(const ScriptReportFoglioCore &core, QScriptEngine *engine);

    const ScriptReportFoglioCore &GetCore() const { return m_core; }

public slots:
    QScriptValue addStyle(const QString &selector);
    QScriptValue addStyle(const QString &selector, const QString &attributes);
    void parse(const QString &text);

private:
    ScriptReportFoglioCore m_core;
    QScriptEngine *m_engine;
};

} // namespace ScriptObjects
