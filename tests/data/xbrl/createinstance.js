// Writes an XBRL 2.1 instance: one instant and one duration context, the
// currency as unit, a fact for every concept of the calculation roles.
// Amounts are kept in cents, so sums stay exact.

// The script's global object, where the generated sum_ functions live.
var xbrlGlobal = this;

function xbrlEscape(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;")
        .replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// "-1234.5" -> -123450
function xbrlCents(text) {
    var s = String(text === undefined || text === null || text === "" ? "0" : text);
    var negative = s.charAt(0) === "-";
    if (negative)
        s = s.substr(1);
    var parts = s.split(".");
    var cents = Number(parts[0]) * 100 + Number(((parts[1] || "") + "00").substr(0, 2));
    return negative ? -cents : cents;
}

function xbrlAmount(cents) {
    var a = Math.abs(cents);
    var text = Math.floor(a / 100) + "." + ("0" + (a % 100)).slice(-2);
    return cents < 0 ? "-" + text : text;
}

// The context a concept's value belongs to.
function xbrlContext(concept, contexts) {
    return concept.periodtype === "instant" ? contexts.instant : contexts.duration;
}

function createInstance(document, start, end, currency) {
    var taxonomy = init_taxonomy();
    var accounts = init_accounts();
    var contexts = {instant: "I" + end.replace(/-/g, ""),
                    duration: "D" + start.replace(/-/g, "") + "_" + end.replace(/-/g, "")};
    var role, id;

    // Every concept of every role starts at zero in both contexts.
    for (role in taxonomy) {
        for (id in taxonomy[role]) {
            if (id === "label")
                continue;
            taxonomy[role][id][contexts.instant] = 0;
            taxonomy[role][id][contexts.duration] = 0;
        }
    }

    // The leaves: a debit concept takes the account's balance, a credit one
    // its opposite; an account mapped to both takes the side of its balance.
    for (var i = 0; i < accounts.length; i++) {
        var account = accounts[i];
        var balance = document.currentBalance(account.accountid, start, end);
        var debit = account["debit"];
        var credit = account["credit"];
        for (role in taxonomy) {
            var concept = taxonomy[role][debit || credit];
            var periodtype = concept ? concept.periodtype : "instant";
            var cents = xbrlCents(periodtype === "instant" ? balance.balance : balance.total);
            var target = debit;
            var value = cents;
            if (debit && credit) {
                if (cents < 0) {
                    target = credit;
                    value = -cents;
                }
            } else if (credit) {
                target = credit;
                value = -cents;
            }
            concept = taxonomy[role][target];
            if (concept)
                concept[xbrlContext(concept, contexts)] += value;
        }
    }

    // The parents, role by role.
    for (role in taxonomy) {
        var sum = xbrlGlobal["sum_" + role];
        if (typeof sum === "function") {
            sum(contexts.instant, taxonomy);
            sum(contexts.duration, taxonomy);
        }
    }

    var namespaces = init_namespaces();
    var schemaRefs = init_schemarefs();
    var xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\""
         + " xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
         + " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
         + " xmlns:iso4217=\"http://www.xbrl.org/2003/iso4217\"";
    var fixed = {"xmlns:iso4217": 1, "xmlns:xbrli": 1, "xmlns:link": 1, "xmlns:xlink": 1};
    for (var n = 0; n < namespaces.length; n++) {
        if (!fixed[namespaces[n].prefix])
            xml += " " + namespaces[n].prefix + "=\"" + xbrlEscape(namespaces[n].namespace) + "\"";
    }
    xml += ">\n";
    // The entry point: the schemas it imports are found through it.
    if (schemaRefs.length > 0)
        xml += "  <link:schemaRef xlink:type=\"simple\" xlink:href=\""
             + xbrlEscape(schemaRefs[0]) + "\"/>\n";
    var entity = "<xbrli:entity><xbrli:identifier scheme=\"http://example.com/entity\">"
               + "korvel</xbrli:identifier></xbrli:entity>";
    xml += "  <xbrli:context id=\"" + contexts.instant + "\">" + entity
         + "<xbrli:period><xbrli:instant>" + end + "</xbrli:instant></xbrli:period>"
         + "</xbrli:context>\n";
    xml += "  <xbrli:context id=\"" + contexts.duration + "\">" + entity
         + "<xbrli:period><xbrli:startDate>" + start + "</xbrli:startDate><xbrli:endDate>"
         + end + "</xbrli:endDate></xbrli:period></xbrli:context>\n";
    xml += "  <xbrli:unit id=\"" + xbrlEscape(currency) + "\"><xbrli:measure>iso4217:"
         + xbrlEscape(currency) + "</xbrli:measure></xbrli:unit>\n";

    // One fact per concept, in the first role that holds it.
    var written = {};
    for (role in taxonomy) {
        for (id in taxonomy[role]) {
            var c = taxonomy[role][id];
            if (id === "label" || written[id] || !c.qname)
                continue;
            written[id] = true;
            var context = xbrlContext(c, contexts);
            xml += "  <" + c.qname + " contextRef=\"" + context + "\" unitRef=\""
                 + xbrlEscape(currency) + "\" decimals=\"2\">" + xbrlAmount(c[context])
                 + "</" + c.qname + ">\n";
        }
    }
    xml += "</xbrli:xbrl>\n";
    return xml;
}
