#pragma once

#include "report/ireportout.h"

#include <QDateTime>
#include <QSizeF>

class QIODevice;

namespace Report {

// The PDF operations of a paged output: one or more documents collected into one PDF file.
class IReportPdfOut : public IReportOut
{
    Q_OBJECT

public:
    explicit IReportPdfOut(QObject *parent = nullptr);
    ~IReportPdfOut() override;

    virtual bool WriteToDevice(QIODevice *device) = 0;
    virtual bool WriteToFile(const QString &fileName) = 0;
    virtual void SetEmbedExternalFonts(bool embed) = 0;
    virtual void SetUseFontFiles(bool use) = 0;
    virtual void SetFontsFolder(const QString &folder) = 0;
    virtual void SetPageSize(const QSizeF &size) = 0;
    virtual void SetPageNumberPrefix(const QString &prefix) = 0;
    virtual void SetStartPageNumber(int number) = 0;
    virtual void SetAuthor(const QString &author) = 0;
    virtual void SetCreationDate(const QDateTime &dateTime) = 0;
    virtual void SetCreator(const QString &creator) = 0;
    virtual void SetTitle(const QString &title) = 0;
    virtual void SetSubject(const QString &subject) = 0;
    virtual void SetKeywords(const QString &keywords) = 0;
    virtual void SetPermissions(bool allowEditAll, bool allowEdit) = 0;
    virtual void SetContinuePageNumbers(bool continueNumbers) = 0;
    virtual void SetDocumentAnchors(bool anchors) = 0;
    virtual void SetOutline(bool outline) = 0;
    virtual void BeginOutlineGroup(const QString &title) = 0;
    virtual void EndOutlineGroup() = 0;
};

// A new PDF output, owned by the caller.
IReportPdfOut *CreateReportPdfOut();

} // namespace Report
