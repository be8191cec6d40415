/*
 * Lets scripts build report documents and style sheets by wrapping the core's handles in QObjects
 * whose slots the engines can call. ReportElement's slots first ask Nodo() which node they work
 * on, then let the core do the work; those that yield a node pass it through Avvolgi, which turns
 * it into what the running engine hands to a script. NodoDi goes the other way, from a script
 * value back to a node, and serves both the shared element and the preview. ReportEngine is the
 * entry point that makes the first document or sheet.
 */
#include "korapp/filtri/scriptapi_report.h"

#include <QScriptContext>

namespace ScriptApi {

ReportElement::ReportElement(const ScriptReportElementoCore &core, const Valori &valori)
    : m_core(core)
    , m_valori(valori)
{}

// Leaves m_core at its null default: a shared element has no node of its own, and m_condiviso
// sends Nodo() to the script's this instead.
ReportElement::ReportElement(const Valori &valori)
    : m_valori(valori)
    , m_condiviso(true)
{}

QVariant ReportElement::Avvolgi(const ScriptReportElementoCore &core, const Valori &valori)
{
    // Without a Valori there is not even a no-object value to ask for, so this test must come
    // before the next one, which dereferences it.
    if (!valori)
        return QVariant();
    if (core.IsNull() || !valori->Motore())
        return valori->Nessuno();
    // An engine that carries nodes as plain values answers with a valid value here and no wrapper
    // is made. An invalid answer means the node needs an object.
    const QVariant dato = valori->Dato(QVariant::fromValue(core));
    if (dato.isValid())
        return dato;
    // The wrapper is created without a QObject parent and gets its own copies of the handle and of
    // valori, so it does not depend on the element it was made from.
    return valori->Oggetto(new ReportElement(core, valori));
}

ScriptReportElementoCore ReportElement::NodoDi(const QVariant &valore)
{
    // A carried node is looked for first, then a wrapper. A number, a text or a foreign object
    // passes both tests without a match, since the casts give null, and ends as the null node.
    if (valore.userType() == qMetaTypeId<ScriptReportElementoCore>())
        return valore.value<ScriptReportElementoCore>();
    if (auto *elemento = qobject_cast<ReportElement *>(qvariant_cast<QObject *>(valore)))
        return elemento->m_core;
    return ScriptReportElementoCore();
}

ScriptReportElementoCore ReportElement::Nodo() const
{
    if (!m_condiviso)
        return m_core;
    // QScriptable has a context only while QtScript is calling the slot. A call made straight from
    // C++ on the shared element therefore gets the null node, with no script error.
    QScriptContext *contesto = context();
    if (!contesto)
        return ScriptReportElementoCore();
    const ScriptReportElementoCore nodo = NodoDi(contesto->thisObject().toVariant());
    // A function taken off its node and called on its own has no node.
    if (nodo.IsNull())
        contesto->throwError(
            QScriptContext::TypeError,
            QStringLiteral("%1: not called on a report node")
                .arg(contesto->callee().property(QStringLiteral("name")).toString()));
    // throwError only records the exception in the engine and C++ runs on, so the calling slot
    // still makes its core call, on a null node. For example, after var f = node.addText, the call
    // f("x") has the global object as this and ends here.
    return nodo;
}

void ReportElement::addClass(const QString &strClass)
{
    Nodo().AddClass(strClass);
}

QVariant ReportElement::addSection(const QString &classes)
{
    return Avvolgi(Nodo().AddSection(classes), m_valori);
}

QVariant ReportElement::addParagraph(const QString &text, const QString &classes)
{
    return Avvolgi(Nodo().AddParagraph(text, classes), m_valori);
}

QVariant ReportElement::addText(const QString &text, const QString &classes)
{
    return Avvolgi(Nodo().AddText(text, classes), m_valori);
}

QVariant ReportElement::addTable(const QString &classes)
{
    return Avvolgi(Nodo().AddTable(classes), m_valori);
}

QVariant ReportElement::addColumn(const QString &classes)
{
    return Avvolgi(Nodo().AddColumn(classes), m_valori);
}

QVariant ReportElement::addRow(const QString &classes)
{
    return Avvolgi(Nodo().AddRow(classes), m_valori);
}

// A call with no arguments lands here with span 1, because the other overload requires a text.
QVariant ReportElement::addCell(int span)
{
    return Avvolgi(Nodo().AddCell(span), m_valori);
}

QVariant ReportElement::addCell(const QString &text, const QString &classes, int span)
{
    return Avvolgi(Nodo().AddCell(text, classes, span), m_valori);
}

QVariant ReportElement::addLineBreak()
{
    return Avvolgi(Nodo().AddLineBreak(), m_valori);
}

QVariant ReportElement::addPageBreak()
{
    return Avvolgi(Nodo().AddPageBreak(), m_valori);
}

// With two texts the second is a class list: addImage("a.png", "logo") sets no size and passes
// null texts for width and height. From three texts on, the other overload applies and the second
// text is the width.
QVariant ReportElement::addImage(const QString &imagepath, const QString &classes)
{
    return Avvolgi(Nodo().AddImage(imagepath, QString(), QString(), classes), m_valori);
}

QVariant ReportElement::addImage(const QString &imagepath,
                                 const QString &width,
                                 const QString &height,
                                 const QString &classes)
{
    return Avvolgi(Nodo().AddImage(imagepath, width, height, classes), m_valori);
}

QVariant ReportElement::addFieldPageNr(const QString &classes)
{
    return Avvolgi(Nodo().AddFieldPageNr(classes), m_valori);
}

QVariant ReportElement::getWatermark()
{
    return Avvolgi(Nodo().GetWatermark(), m_valori);
}

QVariant ReportElement::getHeader()
{
    return Avvolgi(Nodo().GetHeader(), m_valori);
}

QVariant ReportElement::getFooter()
{
    return Avvolgi(Nodo().GetFooter(), m_valori);
}

QVariant ReportElement::getCaption()
{
    return Avvolgi(Nodo().GetCaption(), m_valori);
}

QString ReportElement::getTag()
{
    return Nodo().GetTag();
}

QString ReportElement::getTitle()
{
    return Nodo().GetTitle();
}

void ReportElement::setTitle(const QString &title)
{
    Nodo().SetTitle(title);
}

void ReportElement::setOutline(int level)
{
    Nodo().SetOutline(level);
}

void ReportElement::setBookmark(const QString &bookmark)
{
    Nodo().SetBookmark(bookmark);
}

void ReportElement::setLink(const QString &link)
{
    Nodo().SetLink(link);
}

void ReportElement::setUrlLink(const QString &link)
{
    Nodo().SetUrlLink(link);
}

void ReportElement::setPageBreakBefore()
{
    Nodo().SetPageBreakBefore();
}

void ReportElement::setSize(const QString &width, const QString &height)
{
    Nodo().SetSize(width, height);
}

void ReportElement::setStyleAttribute(const QString &attr_id, const QString &attr_value)
{
    Nodo().SetStyleAttribute(attr_id, attr_value);
}

void ReportElement::setStyleAttributes(const QString &attributes)
{
    Nodo().SetStyleAttributes(attributes);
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
    // Makes a new wrapper per call around the rule the core returns. m_valori is used unchecked
    // here, unlike in Avvolgi, so a sheet must be built with a valid one.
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

// Does not touch m_core, so neither the script path nor the file provider plays a part in making a
// document.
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
    // The core fills foglio on success and errore on failure. On failure the script receives
    // whatever m_fileMancante makes of the two texts instead of a sheet, so that pointer must be
    // set.
    if (!m_core.NewStyleSheet(file, foglio, errore))
        return m_fileMancante(file, errore);
    return m_valori->Oggetto(new ReportStyleSheet(foglio, m_valori));
}

void ReportEngine::preview(const QVariant &document, const QVariant &stylesheet)
{
    const ScriptReportElementoCore documento = ReportElement::NodoDi(document);
    // A sheet is accepted only as its wrapper, while the document may be a wrapper or a carried
    // node. If newStyleSheet(file) failed and its text is passed on as the sheet, the cast gives
    // null and the preview is skipped without a script error.
    auto *foglio = qobject_cast<ReportStyleSheet *>(qvariant_cast<QObject *>(stylesheet));
    if (documento.IsNull() || !foglio)
        return;
    m_core.Preview(documento, foglio->GetCore());
}

void ReportEngine::setScriptPath(const QString &path)
{
    m_core.SetScriptPath(path);
}

} // namespace ScriptApi
