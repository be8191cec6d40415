#include "korapp/contbase/selection/accountingcalcparam.h"

void AccountingCalcParam::setPeriod(const QString &start, const QString &end)
{
    startDate = start;
    endDate = end;
}
