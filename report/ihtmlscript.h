#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class FileProviderKorvel;
class KorCartella;

namespace Report {

// Evaluates the scripts of one HTML conversion. The report engine knows no script system:
// the script side implements this and hands a factory to HtmlToReport.
class IHtmlScript
{
public:
    virtual ~IHtmlScript();

    // The result converted to text; a failed or interrupted evaluation gives the text of its
    // error or interruption.
    virtual QString Evaluate(const QString &script) = 0;
};

// Creates the evaluator of one conversion for the document (may be null), sharing the
// conversion's file provider.
using HtmlScriptFactory = std::function<std::unique_ptr<IHtmlScript>(
    KorCartella *document, const QSharedPointer<FileProviderKorvel> &provider)>;

} // namespace Report
