// Budget functions for the formulas of the Budget table.
// Period codes relative to the date of the budget row: "MC" current month,
// "MP" previous month, "QC" current quarter, "QP" previous quarter,
// "YC" current year, "YP" previous year. Any other start date is passed on
// unchanged, with the end date.
//
// @id = ch.korvel.budgetfunctions
// @description = budgetfunctionsn
// @task = app.command
// @doctype = nodocument
// @inputdatasource = none
// @timeout = -1

function exec() {
    var dates = ['2015-01-01', '2015-12-31', '2015-03-12'];
    var periods = ['MC', 'MP', 'QC', 'QP', 'YC', 'YP'];
    for (var d = 0; d < dates.length; d++) {
        for (var p = 0; p < periods.length; p++)
            budgetGetPeriod(dates[d], periods[p]);
    }
}

// An object with startDate and endDate (script dates) for a period code
// counted from tDate; undefined for an unknown code or no date.
function budgetGetPeriod(tDate, period) {
    if (!tDate)
        return undefined;
    if (typeof tDate === 'string' || tDate instanceof String)
        tDate = Korvel.Converter.toDate(tDate);
    if (!(tDate instanceof Date))
        return undefined;

    var year = tDate.getFullYear();
    var m = tDate.getMonth();
    var start;
    var end;
    if (period === 'MC') {
        start = m;
        end = m;
    } else if (period === 'MP') {
        start = m - 1;
        if (start < 0) {
            year--;
            start = 11;
        }
        end = start;
    } else if (period === 'YC') {
        start = 0;
        end = 11;
    } else if (period === 'YP') {
        year--;
        start = 0;
        end = 11;
    } else if (period === 'QC') {
        start = 3 * Math.floor(m / 3);
        end = start + 2;
    } else if (period === 'QP') {
        start = 3 * Math.floor(m / 3) - 3;
        if (start < 0) {
            year--;
            start = 9;
        }
        end = start + 2;
    } else {
        return undefined;
    }

    var result = {};
    result.startDate = new Date(year, start, 1);
    // Day 0 of the next month is the last day of month end.
    result.endDate = end >= 11 ? new Date(year, 11, 31) : new Date(year, end + 1, 0);
    return result;
}

// The balance map of the account: the period code replaces both dates.
function budgetBalanceMap(account, startDate, endDate, extraParam) {
    var p = budgetGetPeriod(row.value('Date'), startDate);
    if (p)
        return Korvel.document.budgetBalance(account, p.startDate, p.endDate, extraParam);
    return Korvel.document.budgetBalance(account, startDate, endDate, extraParam);
}

function budgetBalance(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).balance;
}

function budgetExchangeDifference(account, exchangeRate) {
    return Korvel.document.budgetExchangeDifference(account, row.value('Date'), exchangeRate);
}

function budgetOpening(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).opening;
}

function budgetTotal(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).total;
}

function budgetCredit(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).credit;
}

function budgetDebit(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).debit;
}

function budgetBalanceCurrency(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).balanceCurrency;
}

function budgetOpeningCurrency(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).openingCurrency;
}

function budgetTotalCurrency(account, startDate, endDate, extraParam) {
    return budgetBalanceMap(account, startDate, endDate, extraParam).totalCurrency;
}

function budgetInterest(account, interest, startDate, endDate, extraParam) {
    var p = budgetGetPeriod(row.value('Date'), startDate);
    if (p)
        return Korvel.document.budgetInterest(account, interest, p.startDate, p.endDate, extraParam);
    return Korvel.document.budgetInterest(account, interest, startDate, endDate, extraParam);
}

// a when positive, else 0.
function debit(a) {
    if (Korvel.SDecimal.sign(a) > 0)
        return a;
    return 0;
}

// The amount of a when negative, else 0.
function credit(a) {
    if (Korvel.SDecimal.sign(a) < 0)
        return Korvel.SDecimal.abs(a);
    return 0;
}
