// @id = suite.xml
// @includejs = comune.js
function exec(inData) {
    var X = Korvel.Xml;
    riga("no root", typeof X.parse("<?xml version='1.0'?>"));
    riga("unclosed", typeof X.parse("<a><b></a>"));
    riga("empty", typeof X.parse(""));
    var doc = X.parse("<a x:id='7' xmlns:x='urn:x' k='v'>"
                      + "<b>1<c>2</c></b>t<!-- c --><d>only text</d><b>3<![CDATA[<4>]]></b>"
                      + "<e/><b><b>5</b></b></a>");
    riga("document name", doc.nodeName);
    riga("document text", "[" + doc.text + "]");
    riga("document attribute", "[" + doc.attribute("k", "dflt") + "]");
    riga("document hasAttribute", doc.hasAttribute("k"));
    riga("document parent", typeof doc.parent);
    var a = doc.firstChildElement();
    riga("root", a.nodeName + " parent " + a.parent.nodeName);
    var bs = a.elementsByTagName("b");
    var nomi = [];
    for (var i = 0; i < bs.length; i++)
        nomi.push(bs[i].text);
    riga("elementsByTagName b", bs.length + " " + nomi.join("|"));
    riga("from document", doc.elementsByTagName("b").length + " " + doc.elementsByTagName("zz").length);
    riga("attribute", a.attribute("k") + " " + a.attribute("zz", "dflt") + " [" + a.attribute("zz") + "]");
    riga("hasAttribute", a.hasAttribute("k") + " " + a.hasAttribute("zz"));
    riga("prefixed", a.attribute("x:id") + " " + a.attributeNS("urn:x", "id", "dflt") + " "
                     + a.hasAttributeNS("urn:x", "id"));
    var d = a.firstChildElement("d");
    riga("text only", typeof d.firstChildElement() + " " + d.hasChildElements());
    riga("nested text", a.text + " / " + a.value);
    var b = a.firstChildElement("b");
    riga("next b", b.nextSiblingElement("b").text + " next any " + b.nextSiblingElement().nodeName);
    riga("last", a.lastChildElement().nodeName + " " + a.lastChildElement("e").nodeName
                 + " prev " + a.lastChildElement().previousSiblingElement("d").nodeName);
    riga("none", typeof a.firstChildElement("zz") + " " + typeof b.previousSiblingElement()
                 + " " + a.hasChildElements("e") + " " + a.hasChildElements("zz"));
    riga("two objects one node", a.firstChildElement("b").text === b.text);
    var bomba = "<!DOCTYPE a [<!ENTITY x0 'ha'>"
                + "<!ENTITY x1 '&x0;&x0;&x0;&x0;&x0;&x0;&x0;&x0;&x0;&x0;'>"
                + "<!ENTITY x2 '&x1;&x1;&x1;&x1;&x1;&x1;&x1;&x1;&x1;&x1;'>"
                + "<!ENTITY x3 '&x2;&x2;&x2;&x2;&x2;&x2;&x2;&x2;&x2;&x2;'>]><a>&x3;</a>";
    riga("entities", typeof X.parse(bomba));
    riga("undeclared entity", typeof X.parse("<a>&x;</a>"));
    riga("predefined entities", X.parse("<a>&lt;&amp;&#65;</a>").firstChildElement().text);
    var profondo = "";
    for (var j = 0; j < 256; j++)
        profondo = "<n>" + profondo + "</n>";
    riga("depth 256", typeof X.parse(profondo));
    riga("depth 257", typeof X.parse("<n>" + profondo + "</n>"));
    return righe.join("\n");
}
