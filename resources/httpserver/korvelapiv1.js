// Korvel web API, version 1: the objects a web page uses to read the
// program's open documents. The server puts the block of predefined
// variables (_KORVEL) in front of this text.

function httpGet(theUrl) {
    var xmlHttp = new XMLHttpRequest();
    xmlHttp.open("GET", "/" + _KORVEL['SERVER_API_VERSION'] + "/" + theUrl, false);
    xmlHttp.send(null);
    return xmlHttp.responseText;
}

function KorvelAccountingDocument(fileName) {
    this.fileName = fileName;
}

KorvelAccountingDocument.prototype.previous = function (nrYears) {
    var years = (nrYears !== undefined && nrYears >= 1) ? nrYears : 1;
    return new KorvelAccountingDocument(this.fileName + "_p" + years);
};

KorvelAccountingDocument.prototype.previousYear = KorvelAccountingDocument.prototype.previous;

KorvelAccountingDocument.prototype.accounts = function () {
    return JSON.parse(httpGet("doc/" + this.fileName + "/accounts"));
};

KorvelAccountingDocument.prototype.groups = function () {
    return JSON.parse(httpGet("doc/" + this.fileName + "/groups"));
};

KorvelAccountingDocument.prototype.accountsgroups = function () {
    return JSON.parse(httpGet("doc/" + this.fileName + "/table/Accounts?format=json"));
};

KorvelAccountingDocument.prototype.accreport = function () {
    return JSON.parse(httpGet("doc/" + this.fileName + "/accreport?format=json"));
};

KorvelAccountingDocument.prototype.prior = function (account) {
    this.account = account;
    return httpGet("doc/" + this.fileName + "/table/Accounts/row/Group=" + account + "/column/Prior");
};

KorvelAccountingDocument.prototype.periodDates = function (route, last) {
    var dates = {};
    for (var month = 1; month <= 12; month++)
        dates["M" + month] = httpGet("doc/" + this.fileName + "/" + route + "?period=M" + month);
    dates["All"] = dates["M" + last];
    return dates;
};

KorvelAccountingDocument.prototype.startperiod = function () {
    return this.periodDates("startperiod", 1);
};

KorvelAccountingDocument.prototype.endperiod = function () {
    return this.periodDates("endperiod", 12);
};

KorvelAccountingDocument.prototype.balanceOf = function (route, account, startDate, endDate) {
    this.account = account;
    this.startDate = startDate;
    this.endDate = endDate;
    return JSON.parse(httpGet("doc/" + route + "/" + account + "/?period=" + startDate + "/"
                              + endDate + "&format=json"));
};

KorvelAccountingDocument.prototype.currentBalance = function (account, startDate, endDate) {
    return this.balanceOf(this.fileName + "/balance", account, startDate, endDate);
};

KorvelAccountingDocument.prototype.currentBudget = function (account, startDate, endDate) {
    return this.balanceOf(this.fileName + "/budget", account, startDate, endDate);
};

KorvelAccountingDocument.prototype.previousbalance = function (account, startDate, endDate) {
    return this.balanceOf(this.fileName + "_p1/balance", account, startDate, endDate);
};

KorvelAccountingDocument.prototype.info = function (section, id) {
    this.section = section;
    this.id = id;
    return httpGet("doc/" + this.fileName + "/info/" + section + "/" + id);
};

KorvelAccountingDocument.prototype.accountdescription = function (account) {
    this.account = account;
    return httpGet("doc/" + this.fileName + "/accountdescription/" + account);
};

var Korvel = {};
Korvel.api = _KORVEL['SERVER_API_VERSION'];
Korvel.application = {};
Korvel.application.version = _KORVEL['APPLICATION_VERSION'];
Korvel.docs = JSON.parse(httpGet("docs"));
Korvel.document = _KORVEL['DOCUMENT_FILE_NAME'] ? new KorvelAccountingDocument(_KORVEL['DOCUMENT_FILE_NAME']) : null;
