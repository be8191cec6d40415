// The export entry point of the generated XBRL app: the instance document of
// the accounting period, built by createInstance (createinstance.js) from the
// generated tables init_taxonomy, init_accounts and the sum_ functions.
function exec(inData) {
    var document = Korvel.document;
    if (!document || !document.isValid)
        return "@Error: no accounting document";
    var currency = document.info("AccountingDataBase", "BasicCurrency");
    return createInstance(document,
                          document.startPeriod(),
                          document.endPeriod(),
                          currency ? String(currency) : "CHF");
}
