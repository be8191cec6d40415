/*
 * Accepts every value and reports itself empty, since added values are not kept.
 */
#include "korapp/contbase/accountingfilter.h"

void AccountingFilter::addValue(const QString &, int, bool) {}

bool AccountingFilter::matches(const QString &, int, bool) const
{
    return true;
}

bool AccountingFilter::isEmpty(int) const
{
    return true;
}
