#include "report/documentdocview.h"

#include "base/reportview/itablenode.h"
#include "report/documentnode.h"
#include "report/nodecounter.h"
#include "report/virtualnode.h"

namespace Report {

namespace {

bool UsesField(INode *node, const QString &field)
{
    if (!node)
        return false;
    const QString tag = node->TagName();
    if (tag == QLatin1String("field") && node->GetText() == field)
        return true;
    // A table's children are its body rows; caption, header and footer rows are apart. Only the
    // table node ("table") is one: the cast is not tried on each of a long table's cells.
    const auto *table =
        tag == QLatin1String("table") ? dynamic_cast<const ITableNode *>(node) : nullptr;
    if (table) {
        if (UsesField(table->GetCaptionNode(), field) || UsesField(table->GetHeaderNode(), field)
            || UsesField(table->GetFooterNode(), field))
            return true;
    }
    for (INode *child : node->GetChildren()) {
        if (UsesField(child, field))
            return true;
    }
    return false;
}

} // namespace

bool DocumentUsesField(DocumentNode *document, const QString &field)
{
    if (!document)
        return false;
    return UsesField(static_cast<INode *>(document), field)
           || UsesField(document->GetHeader(), field) || UsesField(document->GetFooter(), field)
           || UsesField(document->GetWatermark(), field);
}

std::unique_ptr<DocView> CreateDocumentDocView(DocumentNode *document, CssStyleSheet *sheet)
{
    PageAreaNodes areas;
    if (document) {
        areas.header = document->GetHeader();
        areas.footer = document->GetFooter();
        areas.watermark = document->GetWatermark();
    }
    auto view = std::make_unique<DocView>(document, sheet, areas);
    view->SetNodeCounter(&NodeCounter::Count);
    if (document)
        view->SetStartNumber(document->GetStartNumbering());
    return view;
}

} // namespace Report
