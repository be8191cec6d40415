#pragma once

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptreportcore.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;

namespace ScriptApi {

// One node of a report, the same object for both engines. Every call that
// gives a node makes a new wrapper; calls that do not fit the node give the
// engine's no-object value, the empty text or do nothing.
class ReportElement : public QObject
{
    Q_OBJECT

public:
    ReportElement(const ScriptReportElementoCore &core, const Valori &valori);

    // The wrapper of a node, the engine's no-object value for none.
    static QVariant Avvolgi(const ScriptReportElementoCore &core, const Valori &valori);
    const ScriptReportElementoCore &GetCore() const { return m_core; }
    // QtScript offers it as excludeFromTest.
    void ExcludeFromTest(bool exclude) { m_core.ExcludeFromTest(exclude); }

public slots:
    // QtScript calls these through native functions on the nodes'
    // prototype: its wrappers of a node leave the slots out.
    QVariant addRow(const QString &classes = QString());
    QVariant addCell(int span = 1);
    QVariant addCell(const QString &text, const QString &classes = QString(), int span = 1);

public:
    Q_INVOKABLE void addClass(const QString &strClass);
    Q_INVOKABLE QVariant addSection(const QString &classes = QString());
    Q_INVOKABLE QVariant addParagraph(const QString &text = QString(), const QString &classes = QString());
    Q_INVOKABLE QVariant addText(const QString &text, const QString &classes = QString());
    Q_INVOKABLE QVariant addTable(const QString &classes = QString());
    Q_INVOKABLE QVariant addColumn(const QString &classes = QString());
    Q_INVOKABLE QVariant addLineBreak();
    Q_INVOKABLE QVariant addPageBreak();
    Q_INVOKABLE QVariant addImage(const QString &imagepath, const QString &classes = QString());
    Q_INVOKABLE QVariant addImage(const QString &imagepath,
                                  const QString &width,
                                  const QString &height,
                                  const QString &classes = QString());
    Q_INVOKABLE QVariant addFieldPageNr(const QString &classes = QString());
    Q_INVOKABLE QVariant getWatermark();
    Q_INVOKABLE QVariant getHeader();
    Q_INVOKABLE QVariant getFooter();
    Q_INVOKABLE QVariant getCaption();
    Q_INVOKABLE QString getTag();
    Q_INVOKABLE QString getTitle();
    Q_INVOKABLE void setTitle(const QString &title);
    Q_INVOKABLE void setOutline(int level);
    Q_INVOKABLE void setBookmark(const QString &bookmark);
    Q_INVOKABLE void setLink(const QString &link);
    Q_INVOKABLE void setUrlLink(const QString &link);
    Q_INVOKABLE void setPageBreakBefore();
    Q_INVOKABLE void setSize(const QString &width, const QString &height);
    Q_INVOKABLE void setStyleAttribute(const QString &attr_id, const QString &attr_value);
    Q_INVOKABLE void setStyleAttributes(const QString &attributes);

private:
    ScriptReportElementoCore m_core;
    Valori m_valori;
};

// One rule of a style sheet.
class ReportStyle : public QObject
{
    Q_OBJECT

public:
    explicit ReportStyle(const ScriptReportStileCore &core);

    Q_INVOKABLE void setAttribute(const QString &attr_id, const QString &attr_value);
    Q_INVOKABLE void setAttributes(const QString &attributes);

private:
    ScriptReportStileCore m_core;
};

class ReportStyleSheet : public QObject
{
    Q_OBJECT

public:
    ReportStyleSheet(const ScriptReportFoglioCore &core, const Valori &valori);

    const ScriptReportFoglioCore &GetCore() const { return m_core; }

    Q_INVOKABLE QVariant addStyle(const QString &selector);
    Q_INVOKABLE QVariant addStyle(const QString &selector, const QString &attributes);
    Q_INVOKABLE void parse(const QString &text);

private:
    ScriptReportFoglioCore m_core;
    Valori m_valori;
};

// Korvel.Report, the same object for both engines: makes report documents
// and style sheets and shows them in the print preview. The documents and
// sheets are shared with the preview and freed when their last holder goes.
class ReportEngine : public QObject
{
    Q_OBJECT

public:
    // The text a style sheet file that cannot be read gives, from the file
    // name and the provider's error.
    using FileMancante = QString (*)(const QString &file, const QString &errore);

    ReportEngine(QObject *parent, const Valori &valori, FileMancante fileMancante);
    // Each engine's own, next to that engine's objects.
    ReportEngine(QScriptEngine *engine, QObject *parent);
    ReportEngine(QJSEngine *engine, QObject *parent);

    ScriptReportCore &GetCore() { return m_core; }
    void setFileProvider(const QSharedPointer<IFileProvider> &provider)
    {
        m_core.SetFileProvider(provider);
    }

public slots:
    QVariant newReport(const QString &title);
    QVariant newStyleSheet();
    // The sheet, or the "File not found" text when the file provider gives
    // no device for the file.
    QVariant newStyleSheet(const QString &file);
    // Nothing unless document is a report document and stylesheet a sheet.
    void preview(const QVariant &document, const QVariant &stylesheet);
    void setScriptPath(const QString &path);

private:
    Valori m_valori;
    FileMancante m_fileMancante;
    ScriptReportCore m_core;
};

} // namespace ScriptApi
