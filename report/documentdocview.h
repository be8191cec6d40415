#pragma once

#include "base/reportview/docview.h"

#include <QString>

#include <memory>

namespace Report {

class CssStyleSheet;
class DocumentNode;

// The DocView of a report document: its page header, footer and watermark as page areas, the
// node-counting visitor for the progress maximum and the document's first page number.
std::unique_ptr<DocView> CreateDocumentDocView(DocumentNode *document, CssStyleSheet *sheet);

// True when a node of the document, or of its page header, footer or watermark, is the field
// (such as "total-pages").
bool DocumentUsesField(DocumentNode *document, const QString &field);

} // namespace Report
