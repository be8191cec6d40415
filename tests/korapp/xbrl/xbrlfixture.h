/*
 * Builds the input and the expected output for XBRL tests: a small taxonomy on disk, rows put
 * straight into the tables of ContXbrlProsp, and helpers that run an external program.
 * ServiTassonomia registers the imported schema with the test server, then has ScriviTassonomia
 * write the entry schema and its linkbases from pieces made by Linkbase and Loc. AggiungiPassivi
 * adds liabilities to the tables through Aggiungi, and ContiAttesi holds the account rows expected
 * for both together. A change to an element, label, arc order or balance in the taxonomy therefore
 * has to be matched in ContiAttesi.
 */
#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "tests/korapp/xbrl/xbrltestsupport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace xbrltest {

// Wraps the body in a linkbase root that declares the link, xlink and xbrldt prefixes. The
// fragments passed in use these prefixes without declaring them, so they are well formed only
// inside this root.
inline QByteArray Linkbase(const QByteArray &corpo)
{
    return "<?xml version=\"1.0\"?>\n<link:linkbase "
           "xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
           " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
           " xmlns:xbrldt=\"http://xbrl.org/2005/xbrldt\">\n"
           + corpo + "</link:linkbase>\n";
}

// Makes a locator, the step between an arc and a schema element: arcs name the label, and the href
// names the element by its id. Loc("t_Cash", "Cash") points to entry.xsd#t_Cash and is reached by
// arcs with xlink:from or xlink:to "Cash". The id has to match an xs:element id in the entry
// schema.
inline QByteArray Loc(const char *id, const char *label)
{
    return QByteArray(" <link:loc xlink:type=\"locator\" xlink:href=\"entry.xsd#") + id
           + "\" xlink:label=\"" + label + "\"/>\n";
}

// The fixture taxonomy: an entry schema with balance sheet and income
// statement roles, its five linkbases, and an import served over http.
inline void ScriviTassonomia(const xbrltest::Cartella &cartella, const QString &urlImport)
{
    // Common start of the linkbaseRef roles; each reference appends its own ending, such as
    // calculationLinkbaseRef, which tells the kinds of linkbase apart.
    const QByteArray ruolo = "http://www.xbrl.org/2003/role/";
    // The linkbase references are relative, so the files written below must stay in tax/ next to
    // the schema, under the same names. BS is declared for calculation and presentation, IS for
    // calculation only and DIM for definitions only. The balance and periodType of the elements
    // matter to the expected accounts: Cash is debit and instant and ends in class 1, Expenses is
    // debit and duration and ends in class 3.
    cartella.Scrivi(
        QStringLiteral("tax/entry.xsd"),
        "<?xml version=\"1.0\"?>\n"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
        " xmlns:link=\"http://www.xbrl.org/2003/linkbase\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\""
        " xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:t=\"http://example.com/t\""
        " targetNamespace=\"http://example.com/t\">\n"
        "<xs:annotation><xs:appinfo>\n"
        "<link:roleType id=\"BS\" roleURI=\"http://example.com/role/BS\"><link:definition>Balance "
        "sheet</link:definition>"
        "<link:usedOn>link:calculationLink</link:usedOn><link:usedOn>link:presentationLink</"
        "link:usedOn></link:roleType>\n"
        "<link:roleType id=\"IS\" roleURI=\"http://example.com/role/IS\"><link:definition>Income "
        "statement</link:definition>"
        "<link:usedOn>link:calculationLink</link:usedOn></link:roleType>\n"
        // Declared for calculations but without arcs: no block.
        "<link:roleType id=\"EMPTY\" "
        "roleURI=\"http://example.com/role/EMPTY\"><link:definition>Empty role</link:definition>"
        "<link:usedOn>link:calculationLink</link:usedOn></link:roleType>\n"
        "<link:roleType id=\"DIM\" "
        "roleURI=\"http://example.com/role/DIM\"><link:definition>Dimensions</link:definition>"
        "<link:usedOn>link:definitionLink</link:usedOn></link:roleType>\n"
        "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"entry-cal.xml\" xlink:role=\""
            + ruolo
            + "calculationLinkbaseRef\"/>\n"
              "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"entry-def.xml\" xlink:role=\""
            + ruolo
            + "definitionLinkbaseRef\"/>\n"
              "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"entry-lab.xml\" xlink:role=\""
            + ruolo
            + "labelLinkbaseRef\"/>\n"
              "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"entry-pre.xml\" xlink:role=\""
            + ruolo
            + "presentationLinkbaseRef\"/>\n"
              "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"entry-ref.xml\" xlink:role=\""
            + ruolo
            + "referenceLinkbaseRef\"/>\n"
              "</xs:appinfo></xs:annotation>\n"
              "<xs:import namespace=\"http://example.com/e\" schemaLocation=\""
            + urlImport.toUtf8()
            + "\"/>\n"
              "<xs:element id=\"t_Assets\" name=\"Assets\" type=\"xbrli:monetaryItemType\" "
              "substitutionGroup=\"xbrli:item\" balance=\"debit\" periodType=\"instant\"/>\n"
              "<xs:element id=\"t_Cash\" name=\"Cash\" type=\"xbrli:monetaryItemType\" "
              "substitutionGroup=\"xbrli:item\" balance=\"debit\" periodType=\"instant\" "
              "nillable=\"true\"/>\n"
              "<xs:element id=\"t_Receivables\" name=\"Receivables\" "
              "type=\"xbrli:monetaryItemType\" substitutionGroup=\"xbrli:item\" balance=\"debit\" "
              "periodType=\"instant\"/>\n"
              "<xs:element id=\"t_NetIncome\" name=\"NetIncome\" type=\"xbrli:monetaryItemType\" "
              "substitutionGroup=\"xbrli:item\" balance=\"credit\" periodType=\"duration\"/>\n"
              "<xs:element id=\"t_Revenue\" name=\"Revenue\" type=\"xbrli:monetaryItemType\" "
              "substitutionGroup=\"xbrli:item\" balance=\"credit\" periodType=\"duration\"/>\n"
              "<xs:element id=\"t_Expenses\" name=\"Expenses\" type=\"xbrli:monetaryItemType\" "
              "substitutionGroup=\"xbrli:item\" balance=\"debit\" periodType=\"duration\"/>\n"
              "<xs:element id=\"t_StatementLineItems\" name=\"StatementLineItems\" "
              "abstract=\"true\" substitutionGroup=\"xbrli:item\" type=\"xbrli:stringItemType\"/>\n"
              "<xs:element id=\"t_StatementTable\" name=\"StatementTable\" abstract=\"true\" "
              "substitutionGroup=\"xbrldt:hypercubeItem\" type=\"xbrli:stringItemType\"/>\n"
              "<xs:element id=\"t_SegmentAxis\" name=\"SegmentAxis\" abstract=\"true\" "
              "substitutionGroup=\"xbrldt:dimensionItem\" type=\"xbrli:stringItemType\"/>\n"
              "<xs:element id=\"t_SegmentDomain\" name=\"SegmentDomain\" abstract=\"true\" "
              "type=\"nonnum:domainItemType\"/>\n"
              "</xs:schema>\n");
    // The arc to Receivables (order 2) is written before the arc to Cash (order 1), while
    // ContiAttesi lists Cash first, so rows taken in file order would not match. The IS arcs carry
    // no arcrole, unlike those of BS, and Expenses has weight -1.0 because it is subtracted from
    // Revenue to give NetIncome.
    cartella.Scrivi(
        QStringLiteral("tax/entry-cal.xml"),
        Linkbase("<link:roleRef roleURI=\"http://example.com/role/BS\" xlink:type=\"simple\" "
                 "xlink:href=\"entry.xsd#BS\"/>\n"
                 "<link:roleRef roleURI=\"http://example.com/role/IS\" xlink:type=\"simple\" "
                 "xlink:href=\"entry.xsd#IS\"/>\n"
                 "<link:calculationLink xlink:type=\"extended\" "
                 "xlink:role=\"http://example.com/role/BS\">\n"
                 + Loc("t_Assets", "Assets") + Loc("t_Cash", "Cash")
                 + Loc("t_Receivables", "Receivables")
                 + " <link:calculationArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://www.xbrl.org/2003/arcrole/summation-item\" "
                   "xlink:from=\"Assets\" xlink:to=\"Receivables\" order=\"2\" weight=\"1.0\"/>\n"
                   " <link:calculationArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://www.xbrl.org/2003/arcrole/summation-item\" "
                   "xlink:from=\"Assets\" xlink:to=\"Cash\" order=\"1\" weight=\"1.0\"/>\n"
                   "</link:calculationLink>\n"
                   "<link:calculationLink xlink:type=\"extended\" "
                   "xlink:role=\"http://example.com/role/IS\">\n"
                 + Loc("t_NetIncome", "NetIncome") + Loc("t_Revenue", "Revenue")
                 + Loc("t_Expenses", "Expenses")
                 + " <link:calculationArc xlink:type=\"arc\" xlink:from=\"NetIncome\" "
                   "xlink:to=\"Revenue\" order=\"1\" weight=\"1.0\"/>\n"
                   " <link:calculationArc xlink:type=\"arc\" xlink:from=\"NetIncome\" "
                   "xlink:to=\"Expenses\" order=\"2\" weight=\"-1.0\"/>\n"
                   "</link:calculationLink>\n"));
    // One chain of dimension arcs runs from the line items to the table, the axis and the domain.
    // The last arc has an arcrole outside the dimension ones, general-special, so the file holds
    // both kinds. The closed, contextElement and usable attributes appear only on the arcs that
    // need them, which leaves the others with the attribute missing.
    cartella.Scrivi(
        QStringLiteral("tax/entry-def.xml"),
        Linkbase("<link:roleRef roleURI=\"http://example.com/role/DIM\" xlink:type=\"simple\" "
                 "xlink:href=\"entry.xsd#DIM\"/>\n"
                 "<link:definitionLink xlink:type=\"extended\" "
                 "xlink:role=\"http://example.com/role/DIM\">\n"
                 + Loc("t_StatementLineItems", "Line") + Loc("t_StatementTable", "Table")
                 + Loc("t_SegmentAxis", "Axis") + Loc("t_SegmentDomain", "Domain")
                 + Loc("t_Cash", "Cash")
                 + " <link:definitionArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://xbrl.org/int/dim/arcrole/all\" xlink:from=\"Line\" "
                   "xlink:to=\"Table\" order=\"1\" xbrldt:closed=\"true\" "
                   "xbrldt:contextElement=\"segment\"/>\n"
                   " <link:definitionArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://xbrl.org/int/dim/arcrole/hypercube-dimension\" "
                   "xlink:from=\"Table\" xlink:to=\"Axis\" order=\"1\"/>\n"
                   " <link:definitionArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://xbrl.org/int/dim/arcrole/dimension-domain\" "
                   "xlink:from=\"Axis\" xlink:to=\"Domain\" order=\"1\" xbrldt:usable=\"false\"/>\n"
                   " <link:definitionArc xlink:type=\"arc\" "
                   "xlink:arcrole=\"http://www.xbrl.org/2003/arcrole/general-special\" "
                   "xlink:from=\"Line\" xlink:to=\"Cash\" order=\"2\"/>\n"
                   "</link:definitionLink>\n"));
    // The label linkbase is built in a loop, one locator, one group of labels and one arc for each
    // concept in the table below.
    QByteArray etichette = "<link:labelLink xlink:type=\"extended\" "
                           "xlink:role=\"http://www.xbrl.org/2003/role/link\">\n";
    // One concept with its label texts; testi runs parallel to lingue, so a text's position
    // decides its language.
    struct Etichetta
    {
        const char *id;
        const char *testi[5];
    };
    // Only three concepts have labels. The others, such as Receivables, Revenue and Expenses, have
    // none in any language, and ContiAttesi expects their prefixed names instead, for example
    // t:Receivables.
    const Etichetta elenco[] = {
        {"t_Assets", {"Assets", "Aktiven", "Actifs", "Attivi", "Activas"}},
        {"t_Cash", {"Cash", "Kasse", "Caisse", "Cassa", "Cassa rm"}},
        {"t_NetIncome", {"Net income", "Gewinn", "Bénéfice", "Utile", "Gudogn"}},
    };
    // The order must follow the texts in elenco: index 2 is French here and in each testi array. A
    // language added here also needs a larger testi array, a text in each row and a new loop
    // limit.
    const char *lingue[] = {"en", "de", "fr", "it", "rm"};
    for (const Etichetta &e : elenco) {
        etichette += Loc(e.id, e.id);
        for (int i = 0; i < 5; ++i) {
            // Cash has no French label: its column falls back to the prefixed name.
            if (QByteArray(e.id) == "t_Cash" && i == 2)
                continue;
            // All languages of a concept share one resource label, for example t_Cash_lbl, and
            // differ only in xml:lang. That is why the single arc after the loop links the concept
            // to all of them.
            const QByteArray label = QByteArray(e.id) + "_lbl";
            etichette += " <link:label xlink:type=\"resource\" xlink:label=\"" + label
                         + "\" xlink:role=\"http://www.xbrl.org/2003/role/label\" xml:lang=\""
                         + lingue[i] + "\">" + e.testi[i] + "</link:label>\n";
        }
        // Written once per concept, outside the language loop. Its from is the locator's label,
        // which here equals the element id, and its to is the label shared by the resources.
        etichette +=
            " <link:labelArc xlink:type=\"arc\" "
            "xlink:arcrole=\"http://www.xbrl.org/2003/arcrole/concept-label\" xlink:from=\""
            + QByteArray(e.id) + "\" xlink:to=\"" + e.id + "_lbl\"/>\n";
    }
    etichette += "</link:labelLink>\n";
    cartella.Scrivi(QStringLiteral("tax/entry-lab.xml"), Linkbase(etichette));
    // The orders 10 and 9 separate a numeric sort from a text sort: as numbers Receivables (9)
    // comes before Cash (10), as text "10" comes before "9". They also give the reverse of the
    // calculation order, so the two linkbases cannot be confused unnoticed. Only the arc to Cash
    // has a preferredLabel.
    cartella.Scrivi(
        QStringLiteral("tax/entry-pre.xml"),
        Linkbase(
            "<link:roleRef roleURI=\"http://example.com/role/BS\" xlink:type=\"simple\" "
            "xlink:href=\"entry.xsd#BS\"/>\n"
            "<link:presentationLink xlink:type=\"extended\" "
            "xlink:role=\"http://example.com/role/BS\">\n"
            + Loc("t_Assets", "Assets") + Loc("t_Cash", "Cash")
            + Loc("t_Receivables", "Receivables")
            + " <link:presentationArc xlink:type=\"arc\" xlink:from=\"Assets\" xlink:to=\"Cash\" "
              "order=\"10\" preferredLabel=\"http://www.xbrl.org/2003/role/terseLabel\"/>\n"
              " <link:presentationArc xlink:type=\"arc\" xlink:from=\"Assets\" "
              "xlink:to=\"Receivables\" order=\"9\"/>\n"
              "</link:presentationLink>\n"));
    // The smallest reference linkbase with something to resolve: one locator, one resource without
    // parts and the arc between them.
    cartella.Scrivi(
        QStringLiteral("tax/entry-ref.xml"),
        Linkbase(
            "<link:referenceLink xlink:type=\"extended\" "
            "xlink:role=\"http://www.xbrl.org/2003/role/link\">\n"
            + Loc("t_Cash", "Cash")
            + " <link:reference xlink:type=\"resource\" xlink:label=\"Cash_ref\"/>\n"
              " <link:referenceArc xlink:type=\"arc\" xlink:from=\"Cash\" xlink:to=\"Cash_ref\"/>\n"
              "</link:referenceLink>\n"));
}

inline QByteArray SchemaImportato()
{
    return "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
           " xmlns:e=\"http://example.com/e\" targetNamespace=\"http://example.com/e\">\n"
           "<xs:element id=\"e_Extra\" name=\"Extra\" type=\"xbrli:sharesItemType\"/>\n"
           "</xs:schema>\n";
}

// The fixture taxonomy in the folder, its import served by the server.
inline void ServiTassonomia(ServerProva &server, const Cartella &cartella)
{
    // The path registered here and the one passed to Url below must be the same, because the
    // schema on disk will contain that URL. The server has to stay alive for as long as the
    // taxonomy may be loaded.
    server.risposte.insert(QStringLiteral("/ext/extra.xsd"), {200, SchemaImportato(), {}, false});
    ScriviTassonomia(cartella, server.Url(QStringLiteral("/ext/extra.xsd")));
}

} // namespace xbrltest

namespace xbrltest {

using Campi = QList<QPair<int, QString>>;

// Adds one row to the base list of the table. Each pair is a column and its text; columns not
// named are left as a new TipoRiga has them, and if a column is given twice the later text is set
// last.
inline void Aggiungi(KDTabDati *tabella, const Campi &campi)
{
    TipoRiga riga;
    for (const auto &c : campi)
        riga.CampoDatiSetString(c.first, c.second);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

// The script parameter rows of the prospectus: key 1, key 2, value.
inline void ImpostaParametri(ContXbrlProsp *app, const QList<QStringList> &righe)
{
    // The rows are gathered in a list of their own and handed to the table in one call at the end,
    // not appended one by one to what it holds.
    RigaList lista;
    for (const QStringList &r : righe) {
        TipoRiga riga;
        // value() gives an empty string for an index past the end, so a row with only one or two
        // texts is accepted and its remaining columns are set to empty.
        riga.CampoDatiSetString(ContXbrlProsp::CD_SCRIPTPARAM_KEY1, r.value(0));
        riga.CampoDatiSetString(ContXbrlProsp::CD_SCRIPTPARAM_KEY2, r.value(1));
        riga.CampoDatiSetString(ContXbrlProsp::CD_SCRIPTPARAM_VALUE, r.value(2));
        lista.AppendRiga(riga, true);
    }
    app->GetScriptParamTable()->SetRighe(lista);
}

// Runs the program (a minute at most): its standard output, what it wrote to
// standard error in errori, the exit code in uscita (-1 when it crashed or
// did not end). Warnings of the machine on standard error (a missing
// certificate bundle, a locale) do not change what the program gives back.
inline QString Lancia(const QString &programma,
                      const QStringList &argomenti,
                      int *uscita,
                      const QString &cartella = QString(),
                      QString *errori = nullptr,
                      const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment())
{
    // uscita is written without a test and must not be null, while errori may be. The process
    // object is local, so nothing started here is meant to outlive the call: its destructor kills
    // a process that is still running.
    QProcess p;
    // Without a folder the program runs in the working directory of the test itself.
    if (!cartella.isEmpty())
        p.setWorkingDirectory(cartella);
    p.setProcessEnvironment(ambiente);
    p.start(programma, argomenti);
    // The limit is in milliseconds. QProcess also collects both output channels during this wait,
    // so a program that writes a lot does not block on a full pipe, and the reads below find the
    // text already buffered.
    p.waitForFinished(60000);
    *uscita = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // The two channels are kept apart, which is QProcess's default, so warnings never mix with the
    // returned text; without errori they are dropped.
    if (errori)
        *errori = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// node as on a machine without the certificate bundle, where it warns on
// standard error at every start.
inline QString LanciaNode(const QStringList &argomenti, int *uscita, QString *errori)
{
    // Starts from a copy of the system environment, so only this one variable differs for the
    // child and the environment of the test process stays as it was.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("NODE_EXTRA_CA_CERTS"),
                    QStringLiteral("/nonexistent/korvel-test/ca-certificates.crt"));
    // The empty folder keeps the current working directory. Node's warning arrives in errori and
    // not in the returned output, so callers can compare the output exactly.
    return Lancia(QStringLiteral("node"), argomenti, uscita, QString(), errori, ambiente);
}

// Liabilities with two accounts, the second the net income element.
inline void AggiungiPassivi(ContXbrlProsp *app)
{
    using C = ContXbrlProsp;
    // The concept rows supply what the calculation rows only name: label, balance and period type.
    // The calculation rows refer to them by prefixed name, so CD_DES "t:Loans" must equal a
    // CD_CONCEPTS_PREFIXEDNAME here.
    KDTabDati *concetti = app->GetConceptsTable();
    // The apostrophes in the label are deliberate input: the account row in ContiAttesi reads
    // "Owners liabilities", with all three of them gone. Credit and instant lead to class 2 there.
    Aggiungi(concetti,
             {{C::CD_CONCEPTS_ID, "t_Liabilities"},
              {C::CD_CONCEPTS_NAME, "Liabilities"},
              {C::CD_CONCEPTS_PREFIXEDNAME, "t:Liabilities"},
              {C::CD_CONCEPTS_LABEL_LANG2, "Owner's 'liabilities'"},
              {C::CD_CONCEPTS_PERIODTYPE, "instant"},
              {C::CD_CONCEPTS_BALANCE, "credit"}});
    Aggiungi(concetti,
             {{C::CD_CONCEPTS_ID, "t_Loans"},
              {C::CD_CONCEPTS_NAME, "Loans"},
              {C::CD_CONCEPTS_PREFIXEDNAME, "t:Loans"},
              {C::CD_CONCEPTS_LABEL_LANG2, "Loans"},
              {C::CD_CONCEPTS_PERIODTYPE, "instant"},
              {C::CD_CONCEPTS_BALANCE, "credit"}});
    // The tree is kept by keys: CD_GROUP is the row's own key and CD_GR that of its parent. Both
    // Loans and NetIncome name BS_t_Liabilities, the key of the first row, and stand one level
    // below it.
    KDTabDati *calcolo = app->GetCalculationTable();
    // The parent is marked as having children by hand, since the rows are written directly. It has
    // no weight, because nothing above it sums it.
    Aggiungi(calcolo,
             {{C::CD_GROUP, "BS_t_Liabilities"},
              {C::CD_DES, "t:Liabilities"},
              {C::CD_GR, "BS"},
              {C::CD_CALCULATION_LEVEL, "1"},
              {C::CD_CALCULATION_GROUP_HASCHILDREN, "1"}});
    Aggiungi(calcolo,
             {{C::CD_GROUP, "BS_t_Loans"},
              {C::CD_DES, "t:Loans"},
              {C::CD_GR, "BS_t_Liabilities"},
              {C::CD_CALCULATION_LEVEL, "2"},
              {C::CD_CALCULATION_WEIGHT, "1.0"}});
    // No concept row is added for t:NetIncome, as the fixture taxonomy already declares it; this
    // function therefore counts on that taxonomy being in the tables. The element now has two
    // places, below IS in the taxonomy and below Liabilities here.
    Aggiungi(calcolo,
             {{C::CD_GROUP, "BS_t_NetIncome"},
              {C::CD_DES, "t:NetIncome"},
              {C::CD_GR, "BS_t_Liabilities"},
              {C::CD_CALCULATION_LEVEL, "2"},
              {C::CD_CALCULATION_WEIGHT, "1.0"}});
}

// The Accounts rows converted from the fixture with two liabilities added
// (Section|Group|Account|Description|BClass|Gr|style).
inline QStringList ContiAttesi()
{
    // Each string has seven fields parted by "|", so empty fields still count. In these rows the
    // class follows balance and period type: debit and instant give 1 (Cash), credit and instant 2
    // (Loans), debit and duration 3 (Expenses), credit and duration 4 (Revenue). NetIncome, added
    // as an account below Liabilities, is expected in the Group field with class 4 while its
    // neighbour Loans stays an account with class 2. The Gr of a row names the group it belongs
    // to, as Assets does for Cash.
    return {
        "*|||balanceSheet|||0",
        "1||||||0",
        "|BS|||||1024",
        "|Assets||Assets|1|BS|1024",
        "||Cash|Cash|1|Assets|0",
        "||Receivables|t:Receivables|1|Assets|0",
        "2|Liabilities||Owners liabilities|2|BS|1024",
        "||Loans|Loans|2|Liabilities|0",
        "|NetIncome||Net income|4|Liabilities|1024",
        "||||||0",
        "||||||0",
        "*|||incomeStatement|||0",
        "4||||||0",
        "|IS||||NetIncome|1024",
        "|NetIncome||Net income|4|IS|1024",
        "||Revenue|t:Revenue|4|NetIncome|0",
        "||Expenses|t:Expenses|3|NetIncome|0",
    };
}

} // namespace xbrltest
