#include "korapp/filtri/scriptapi_report.h"

namespace ScriptApi {

ReportElement::ReportElement(const ScriptReportElementoCore &core, const Valori &valori)
    : m_core(core)
    , m_valori(valori)
{}

QVariant ReportElement::Avvolgi(const ScriptReportElementoCore &core, const Valori &valori)
{
    if (!valori)
        return QVariant();
    if (core.IsNull() || !valori->Motore())
        return valori->Nessuno();
    return valori->Oggetto(new ReportElement(core, valori));
}

void ReportElement::addClass(const QString &strClass)
{
    m_core.AddClass(strClass);
}

QVariant ReportElement::addSection(const QString &classes)
{
    return Avvolgi(m_core.AddSection(classes), m_valori);
}

QVariant ReportElement::addParagraph(const QString &text, const QString &classes)
{
    return Avvolgi(m_core.AddParagraph(text, classes), m_valori);
}

QVariant ReportElement::addText(const QString &text, const QString &classes)
{
    return Avvolgi(m_core.AddText(text, classes), m_valori);
}

QVariant ReportElement::addTable(const QString &classes)
{
    return Avvolgi(m_core.AddTable(classes), m_valori);
}

QVariant ReportElement::addColumn(const QString &classes)
{
    return Avvolgi(m_core.AddColumn(classes), m_valori);
}

QVariant ReportElement::addRow(const QString &classes)
{
    return Avvolgi(m_core.AddRow(classes), m_valori);
}

QVariant ReportElement::addCell(int span)
{
    return Avvolgi(m_core.AddCell(span), m_valori);
}

QVariant ReportElement::addCell(const QString &text, const QString &classes, int span)
{
    return Avvolgi(m_core.AddCell(text, classes, span), m_valori);
}

QVariant ReportElement::addLineBreak()
{
    return Avvolgi(m_core.AddLineBreak(), m_valori);
}

QVariant ReportElement::addPageBreak()
{
    return Avvolgi(m_core.AddPageBreak(), m_valori);
}

QVariant ReportElement::addImage(const QString &imagepath, const QString &classes)
{
    return Avvolgi(m_core.AddImage(imagepath, QString(), QString(), classes), m_valori);
}

QVariant ReportElement::addImage(const QString &imagepath,
                                 const QString &width,
                                 const QString &height,
                                 const QString &classes)
{
    return Avvolgi(m_core.AddImage(imagepath, width, height, classes), m_valori);
}

QVariant ReportElement::addFieldPageNr(const QString &classes)
{
    return Avvolgi(m_core.AddFieldPageNr(classes), m_valori);
}

QVariant ReportElement::getWatermark()
{
    return Avvolgi(m_core.GetWatermark(), m_valori);
}

QVariant ReportElement::getHeader()
{
    return Avvolgi(m_core.GetHeader(), m_valori);
}

QVariant ReportElement::getFooter()
{
    return Avvolgi(m_core.GetFooter(), m_valori);
}

QVariant ReportElement::getCaption()
{
    return Avvolgi(m_core.GetCaption(), m_valori);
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

ReportStyleSheet::ReportStyleSheet(const ScriptReportFoglioCore &core, const Valori &valori)
    : m_core(core)
    , m_valori(valori)
{}

QVariant ReportStyleSheet::addStyle(const QString &selector)
{
    return m_valori->Oggetto(new ReportStyle(m_core.AddStyle(selector)));
}

QVariant ReportStyleSheet::addStyle(const QString &selector, const QString &attributes)
{
    return m_valori->Oggetto(new ReportStyle(m_core.AddStyle(selector, attributes)));
}

void ReportStyleSheet::parse(const QString &text)
{
    m_core.Parse(text);
}

ReportEngine::ReportEngine(QObject *parent, const Valori &valori, FileMancante fileMancante)
    : QObject(parent)
    , m_valori(valori)
    , m_fileMancante(fileMancante)
{}

QVariant ReportEngine::newReport(const QString &title)
{
    return ReportElement::Avvolgi(ScriptReportCore::NewReport(title), m_valori);
}

QVariant ReportEngine::newStyleSheet()
{
    return m_valori->Oggetto(new ReportStyleSheet(ScriptReportCore::NewStyleSheet(), m_valori));
}

QVariant ReportEngine::newStyleSheet(const QString &file)
{
    ScriptReportFoglioCore foglio;
    QString errore;
    if (!m_core.NewStyleSheet(file, foglio, errore))
        return m_fileMancante(file, errore);
    return m_valori->Oggetto(new ReportStyleSheet(foglio, m_valori));
}

void ReportEngine::preview(const QVariant &document, const QVariant &stylesheet)
{
    auto *documento = qobject_cast<ReportElement *>(qvariant_cast<QObject *>(document));
    auto *foglio = qobject_cast<ReportStyleSheet *>(qvariant_cast<QObject *>(stylesheet));
    if (!documento || !foglio)
        return;
    m_core.Preview(documento->GetCore(), foglio->GetCore());
}

void ReportEngine::setScriptPath(const QString &path)
{
    m_core.SetScriptPath(path);
}

} // namespace ScriptApi
