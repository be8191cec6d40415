#pragma once

#include "base/reportstyle/layoutnote.h"

#include <QObject>
#include <QString>

class IFileProvider;

namespace Report {

class CssStyleSheet;
class DocumentNode;

// The contract every report output offers, so the exporter, the progress bridge and the dialogs
// drive any output alike. An output lives for one export; its notes live as long as it does.
class IReportOut : public QObject
{
    Q_OBJECT

public:
    explicit IReportOut(QObject *parent = nullptr);
    ~IReportOut() override;

    // The first error's text; empty when there is none.
    virtual QString GetErrorString() const = 0;
    virtual LayoutNotes GetNotes() const = 0;
    virtual bool HasError() const = 0;
    // The file provider may be null. True on success.
    virtual bool
    Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider) = 0;

public slots:
    // Asks a running write to stop; without one it has no effect on what was written.
    virtual void CancelTask() = 0;

signals:
    // Permille, 0 to 1000.
    void LayoutProgressChanged(int pos);
};

} // namespace Report
