#include "report/ireportout.h"

namespace Report {

IReportOut::IReportOut(QObject *parent)
    : QObject(parent)
{}

IReportOut::~IReportOut() = default;

} // namespace Report
