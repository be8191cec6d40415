// @id = korvel.test.script.xml
// @api = 1.0
// @description = XML object on a camt.054 notification
// @includejs = korvel.test.script.checks.js

// The input is korvel.test.script.xml.camt054.xml: one notification for
// CH9300762011623852957 with entries 1 (credit 1250.40, QR reference ...9017),
// 2 (credit 99.60, debtor "Müller & Söhne AG") and 3 (debit 15.00, a fee).
function exec(inData) {
    var X = Korvel.Xml;
    var doc = X.parse(inData);
    verifica("parsed", typeof doc, "object");
    if (!doc)
        return esito();
    var radice = doc.firstChildElement();
    verifica("root", radice.nodeName, "Document");
    var ntfctn = radice.firstChildElement("BkToCstmrDbtCdtNtfctn").firstChildElement("Ntfctn");
    verifica("message id", radice.firstChildElement("BkToCstmrDbtCdtNtfctn").firstChildElement("GrpHdr")
                               .firstChildElement("MsgId").text, "KVL-NTF-20150315-1");
    verifica("iban", ntfctn.firstChildElement("Acct").firstChildElement("Id").firstChildElement("IBAN").text,
             "CH9300762011623852957");
    var voci = ntfctn.elementsByTagName("Ntry");
    verifica("entries", voci.length, 3);
    // 1250.40 + 99.60 - 15.00.
    var saldo = "0";
    var crediti = 0;
    for (var i = 0; i < voci.length; i++) {
        var importo = voci[i].firstChildElement("Amt");
        verifica("currency " + i, importo.attribute("Ccy"), "CHF");
        var credito = voci[i].firstChildElement("CdtDbtInd").text === "CRDT";
        if (credito)
            crediti++;
        saldo = credito ? Korvel.SDecimal.add(saldo, importo.text) : Korvel.SDecimal.subtract(saldo, importo.text);
    }
    verifica("credits", crediti, 2);
    verifica("net amount", Korvel.SDecimal.round(saldo, {"decimals": 2}), "1335.00");
    var riferimenti = ntfctn.elementsByTagName("Ref");
    verifica("references", riferimenti.length, 2);
    verifica("first reference", riferimenti[0].text, "210000000003139471430009017");
    verifica("debtor with entity", voci[1].elementsByTagName("Nm")[0].text, "M\u00fcller & S\u00f6hne AG");
    verifica("value date", voci[1].firstChildElement("ValDt").firstChildElement("Dt").text, "2015-03-16");
    verifica("fee text", voci[2].firstChildElement("AddtlNtryInf").text, "Spese tenuta conto");
    verifica("no details for the fee", voci[2].hasChildElements("NtryDtls"), false);
    verifica("missing element", typeof voci[2].firstChildElement("NtryDtls"), "undefined");
    return esito();
}
