#include "report/documentdocview.h"

#include "report/documentnode.h"
#include "report/nodecounter.h"
#include "report/virtualnode.h"

namespace Report {

std::unique_ptr<DocView> CreateDocumentDocView(DocumentNode *document, CssStyleSheet *sheet)
{
    PageAreaNodes areas;
    if (document) {
        areas.header = document->GetHeader();
        areas.footer = document->GetFooter();
        areas.watermark = document->GetWatermark();
    }
    auto view = std::make_unique<DocView>(document, sheet, areas);
    view->SetNodeCounter([](INode *node) {
        NodeCounter counter;
        if (node)
            node->Accept(&counter);
        return counter.GetCount();
    });
    if (document)
        view->SetStartNumber(document->GetStartNumbering());
    return view;
}

} // namespace Report
