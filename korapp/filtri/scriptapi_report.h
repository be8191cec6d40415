#pragma once

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptreportcore.h"

#include <QObject>
#include <QScriptable>
#include <QString>
#include <QVariant>

class QJSEngine;

// What a script holds of a node where its engine carries it as a plain value.
Q_DECLARE_METATYPE(ScriptReportElementoCore)

namespace ScriptApi {

// One node of a report, the same object for both engines. Every call that
// gives a node makes a new wrapper; calls that do not fit the node give the
// engine's no-object value, the empty text or do nothing.
//
// An engine that carries nodes as plain values (QtScript) has one shared
// element instead, the prototype of those values: its calls work on the node
// they are made on, their this.
class ReportElement : public QObject, protected QScriptable
{
    Q_OBJECT

public:
    ReportElement(const ScriptReportElementoCore &core, const Valori &valori);
    // The shared element of an engine that carries nodes as values.
    explicit ReportElement(const Valori &valori);

    // The wrapper of a node, the engine's no-object value for none.
    static QVariant Avvolgi(const ScriptReportElementoCore &core, const Valori &valori);
    // The node a script handed over, an element or a carried node; null for
    // anything else.
    static ScriptReportElementoCore NodoDi(const QVariant &valore);

public slots:
    void addClass(const QString &strClass);
    QVariant addSection(const QString &classes = QString());
    QVariant addParagraph(const QString &text = QString(), const QString &classes = QString());
    QVariant addText(const QString &text, const QString &classes = QString());
    QVariant addTable(const QString &classes = QString());
    QVariant addColumn(const QString &classes = QString());
    QVariant addRow(const QString &classes = QString());
    QVariant addCell(int span = 1);
    QVariant addCell(const QString &text, const QString &classes = QString(), int span = 1);
    QVariant addLineBreak();
    QVariant addPageBreak();
    QVariant addImage(const QString &imagepath, const QString &classes = QString());
    QVariant addImage(const QString &imagepath,
                      const QString &width,
                      const QString &height,
                      const QString &classes = QString());
    QVariant addFieldPageNr(const QString &classes = QString());
    QVariant getWatermark();
    QVariant getHeader();
    QVariant getFooter();
    QVariant getCaption();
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
    // The node of the current call.
    ScriptReportElementoCore Nodo() const;

    ScriptReportElementoCore m_core;
    Valori m_valori;
    bool m_condiviso = false;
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
    ReportStyleSheet(const ScriptReportFoglioCore &core, const Valori &valori);

    const ScriptReportFoglioCore &GetCore() const { return m_core; }

public slots:
    QVariant addStyle(const QString &selector);
    QVariant addStyle(const QString &selector, const QString &attributes);
    void parse(const QString &text);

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
