#include "korapp/filtri/scriptobjects_report.h"

#include "korapp/filtri/scriptmsg.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptEngine>

namespace ScriptObjects {

namespace {

// Wrappers own nothing of the report: the script engine may collect them.
QScriptValue Oggetto(QObject *oggetto, QScriptEngine *engine)
{
    return engine->newQObject(oggetto, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

} // namespace

ReportEngine::ReportEngine(QScriptEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{}

QScriptValue ReportEngine::newReport(const QString &title)
{
    return ReportElement::Avvolgi(ScriptReportCore::NewReport(title), m_engine);
}

QScriptValue ReportEngine::newStyleSheet()
{
    return Oggetto(new ReportStyleSheet(ScriptReportCore::NewStyleSheet(), m_engine), m_engine);
}

QScriptValue ReportEngine::newStyleSheet(const QString &file)
{
    ScriptReportFoglioCore foglio;
    QString errore;
    if (!m_core.NewStyleSheet(file, foglio, errore))
        return QScriptValue(
            ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(errore).GetText());
    return Oggetto(new ReportStyleSheet(foglio, m_engine), m_engine);
}

void ReportEngine::preview(const QScriptValue &document, const QScriptValue &stylesheet)
{
    auto *documento = qobject_cast<ReportElement *>(document.toQObject());
    auto *foglio = qobject_cast<ReportStyleSheet *>(stylesheet.toQObject());
    if (!documento || !foglio)
        return;
    m_core.Preview(documento->GetCore(), foglio->GetCore());
}

void ReportEngine::setScriptPath(const QString &path)
{
    m_core.SetScriptPath(path);
}

ReportElement::ReportElement(const ScriptReportElementoCore &core, QScriptEngine *engine)
    : m_core(core)
    , m_engine(engine)
{}

QScriptValue ReportElement::Avvolgi(const ScriptReportElementoCore &core, QScriptEngine *engine)
{
    if (core.IsNull() || !engine)
        return QScriptValue(0);
    return Oggetto(new ReportElement(core, engine), engine);
}

void ReportElement::addClass(const QString &strClass)
{
    m_core.AddClass(strClass);
}

QScriptValue ReportElement::addSection(const QString &classes)
{
    return Avvolgi(m_core.AddSection(classes), m_engine);
}

QScriptValue ReportElement::addParagraph(const QString &text, const QString &classes)
{
    return Avvolgi(m_core.AddParagraph(text, classes), m_engine);
}

QScriptValue ReportElement::addText(const QString &text, const QString &classes)
{
    return Avvolgi(m_core.AddText(text, classes), m_engine);
}

QScriptValue ReportElement::addTable(const QString &classes)
{
    return Avvolgi(m_core.AddTable(classes), m_engine);
}

QScriptValue ReportElement::addColumn(const QString &classes)
{
    return Avvolgi(m_core.AddColumn(classes), m_engine);
}

QScriptValue ReportElement::addRow(const QString &classes)
{
    return Avvolgi(m_core.AddRow(classes), m_engine);
}

QScriptValue ReportElement::addCell(int span)
{
    return Avvolgi(m_core.AddCell(span), m_engine);
}

QScriptValue ReportElement::addCell(const QString &text, const QString &classes, int span)
{
    return Avvolgi(m_core.AddCell(text, classes, span), m_engine);
}

QScriptValue ReportElement::addLineBreak()
{
    return Avvolgi(m_core.AddLineBreak(), m_engine);
}

QScriptValue ReportElement::addPageBreak()
{
    return Avvolgi(m_core.AddPageBreak(), m_engine);
}

QScriptValue ReportElement::addImage(const QString &imagepath, const QString &classes)
{
    return Avvolgi(m_core.AddImage(imagepath, QString(), QString(), classes), m_engine);
}

QScriptValue ReportElement::addImage(const QString &imagepath,
                                     const QString &width,
                                     const QString &height,
                                     const QString &classes)
{
    return Avvolgi(m_core.AddImage(imagepath, width, height, classes), m_engine);
}

QScriptValue ReportElement::addFieldPageNr(const QString &classes)
{
    return Avvolgi(m_core.AddFieldPageNr(classes), m_engine);
}

QScriptValue ReportElement::getWatermark()
{
    return Avvolgi(m_core.GetWatermark(), m_engine);
}

QScriptValue ReportElement::getHeader()
{
    return Avvolgi(m_core.GetHeader(), m_engine);
}

QScriptValue ReportElement::getFooter()
{
    return Avvolgi(m_core.GetFooter(), m_engine);
}

QScriptValue ReportElement::getCaption()
{
    return Avvolgi(m_core.GetCaption(), m_engine);
}

QString ReportElement::getTag()
{
    return m_core.GetTag();
}

QString ReportElement::getTitle()
{
    return m_core.GetTitle();
}

void ReportElement::setTitle(const QString &title)
{
    m_core.SetTitle(title);
}

void ReportElement::setOutline(int level)
{
    m_core.SetOutline(level);
}

void ReportElement::setBookmark(const QString &bookmark)
{
    m_core.SetBookmark(bookmark);
}

void ReportElement::setLink(const QString &link)
{
    m_core.SetLink(link);
}

void ReportElement::setUrlLink(const QString &link)
{
    m_core.SetUrlLink(link);
}

void ReportElement::setPageBreakBefore()
{
    m_core.SetPageBreakBefore();
}

void ReportElement::setSize(const QString &width, const QString &height)
{
    m_core.SetSize(width, height);
}

void ReportElement::setStyleAttribute(const QString &attr_id, const QString &attr_value)
{
    m_core.SetStyleAttribute(attr_id, attr_value);
}

void ReportElement::setStyleAttributes(const QString &attributes)
{
    m_core.SetStyleAttributes(attributes);
}
void ReportElement::excludeFromTest(bool exclude)
{
    m_core.ExcludeFromTest(exclude);
}

ReportStyle::ReportStyle(const ScriptReportStileCore &core)
    : m_core(core)
{}

void ReportStyle::setAttribute(const QString &attr_id, const QString &attr_value)
{
    m_core.SetAttribute(attr_id, attr_value);
}

void ReportStyle::setAttributes(const QString &attributes)
{
    m_core.SetAttributes(attributes);
}

ReportStyleSheet::ReportStyleSheet(const ScriptReportFoglioCore &core, QScriptEngine *engine)
    : m_core(core)
    , m_engine(engine)
{}

QScriptValue ReportStyleSheet::addStyle(const QString &selector)
{
    return Oggetto(new ReportStyle(m_core.AddStyle(selector)), m_engine);
}

QScriptValue ReportStyleSheet::addStyle(const QString &selector, const QString &attributes)
{
    return Oggetto(new ReportStyle(m_core.AddStyle(selector, attributes)), m_engine);
}

void ReportStyleSheet::parse(const QString &text)
{
    m_core.Parse(text);
}

} // namespace ScriptObjects
