#include "korapp/xbrl/xbrlschema.h"

#include "base/services/tipofile.h"
#include "korapp/xbrl/xbrlxml.h"

#include <QXmlStreamReader>

using XbrlXml::Avanza;
using XbrlXml::Messaggio;

namespace {

const char *const kItemTypes[] = {
    "xbrli:decimalItemType",
    "xbrli:floatItemType",
    "xbrli:doubleItemType",
    "xbrli:integerItemType",
    "xbrli:nonPositiveIntegerItemType",
    "xbrli:negativeIntegerItemType",
    "xbrli:longItemType",
    "xbrli:intItemType",
    "xbrli:shortItemType",
    "xbrli:byteItemType",
    "xbrli:nonNegativeIntegerItemType",
    "xbrli:unsignedLongItemType",
    "xbrli:unsignedIntItemType",
    "xbrli:unsignedShortItemType",
    "xbrli:unsignedByteItemType",
    "xbrli:positiveIntegerItemType",
    "xbrli:monetaryItemType",
    "xbrli:sharesItemType",
    "xbrli:pureItemType",
    "xbrli:fractionItemType",
    "xbrli:stringItemType",
    "xbrli:booleanItemType",
    "xbrli:hexBinaryItemType",
    "xbrli:base64BinaryItemType",
    "xbrli:anyURIItemType",
    "xbrli:QNameItemType",
    "xbrli:durationItemType",
    "xbrli:dateTimeItemType",
    "xbrli:timeItemType",
    "xbrli:dateItemType",
    "xbrli:gYearMonthItemType",
    "xbrli:gYearItemType",
    "xbrli:gMonthDayItemType",
    "xbrli:gDayItemType",
    "xbrli:gMonthItemType",
    "xbrli:normalizedStringItemType",
    "xbrli:tokenItemType",
    "xbrli:languageItemType",
    "xbrli:NameItemType",
    "xbrli:NCNameItemType",
    "num:perShareItemType",
    "num:percentItemType",
    "num:areaItemType",
    "num:volumeItemType",
    "num:energyItemType",
    "num:massItemType",
    "nonnum:domainItemType",
    "nonnum:textBlockItemType",
    "us-types:perUnitItemType",
    "us-types:durationStringItemType",
    "us-types:dateStringItemType",
    "us-types:nineDigitItemType",
    "us-types:interestRateItemType",
    "us-types:investmentOnLoanForShortSalesItemType",
    "us-types:investmentPledgedItemType",
    "us-types:restrictedInvestmentItemType",
    "us-types:MalpracticeInsurance-OccurrenceOrClaims-madeItemType",
    "us-types:yesNoItemType",
    "us-types:threeDigitItemType",
    "us-types:zoneStatusItemType",
    "us-types:fundedStatusItemType",
    "us-types:surchargeItemType",
    "us-types:boeItemType",
    "us-types:fundingImprovementAndRehabilitationPlanItemType",
};
static_assert(sizeof(kItemTypes) / sizeof(kItemTypes[0]) == XbrlItemType_NotSupported,
              "64 item types");

const char *const kSubstitutionGroups[] = {
    "xbrli:item", "xbrli:tuple", "xbrldt:dimensionItem", "xbrldt:hypercubeItem"};

QString NonSpecificato()
{
    return QStringLiteral("NOT SPECIFIED");
}

QString NonSupportato()
{
    return QStringLiteral("NOT SUPPORTED");
}

} // namespace

XbrlBalance XbrlBalanceFromText(const QString &testo)
{
    if (testo == QLatin1String("debit"))
        return XbrlBalance_Debit;
    if (testo == QLatin1String("credit"))
        return XbrlBalance_Credit;
    return XbrlBalance_NotSpecified;
}

QString XbrlBalanceToText(XbrlBalance valore)
{
    switch (valore) {
    case XbrlBalance_Debit:
        return QStringLiteral("debit");
    case XbrlBalance_Credit:
        return QStringLiteral("credit");
    default:
        return NonSpecificato();
    }
}

XbrlPeriodType XbrlPeriodTypeFromText(const QString &testo)
{
    if (testo == QLatin1String("instant"))
        return XbrlPeriodType_Instant;
    if (testo == QLatin1String("duration"))
        return XbrlPeriodType_Duration;
    return XbrlPeriodType_NotSpecified;
}

QString XbrlPeriodTypeToText(XbrlPeriodType valore)
{
    switch (valore) {
    case XbrlPeriodType_Instant:
        return QStringLiteral("instant");
    case XbrlPeriodType_Duration:
        return QStringLiteral("duration");
    default:
        return NonSpecificato();
    }
}

XbrlSubstitutionGroup XbrlSubstitutionGroupFromText(const QString &testo)
{
    for (int i = 0; i < 4; ++i) {
        if (testo == QLatin1String(kSubstitutionGroups[i]))
            return static_cast<XbrlSubstitutionGroup>(i);
    }
    return XbrlSubstitutionGroup_NotSupported;
}

QString XbrlSubstitutionGroupToText(XbrlSubstitutionGroup valore)
{
    if (valore >= 0 && valore < 4)
        return QLatin1String(kSubstitutionGroups[valore]);
    return NonSupportato();
}

XbrlItemType XbrlItemTypeFromText(const QString &testo)
{
    for (int i = 0; i < XbrlItemType_NotSupported; ++i) {
        if (testo == QLatin1String(kItemTypes[i]))
            return i;
    }
    return XbrlItemType_NotSupported;
}

QString XbrlItemTypeToText(XbrlItemType valore)
{
    if (valore >= 0 && valore < XbrlItemType_NotSupported)
        return QLatin1String(kItemTypes[valore]);
    return NonSupportato();
}

QString XbrlItemTypeShortName(XbrlItemType valore)
{
    QString testo = XbrlItemTypeToText(valore);
    const int duePunti = testo.indexOf(QLatin1Char(':'));
    if (duePunti > 0 && duePunti < testo.size() - 1)
        testo = testo.mid(duePunti + 1);
    const int fine = testo.indexOf(QLatin1String("ItemType"), 1);
    if (fine > 0)
        testo = testo.left(fine);
    if (!testo.isEmpty())
        testo[0] = testo.at(0).toUpper();
    return testo;
}

void XbrlConcept::Read(const QXmlStreamReader &reader, const QString &prefix)
{
    *this = XbrlConcept();
    const QXmlStreamAttributes attributi = reader.attributes();
    for (const QXmlStreamAttribute &a : attributi) {
        const QStringRef nome = a.name();
        const QString valore = a.value().toString();
        if (nome == QLatin1String("abstract")) {
            abstract = valore == QLatin1String("true");
        } else if (nome == QLatin1String("nillable")) {
            nillable = valore == QLatin1String("true");
        } else if (nome == QLatin1String("balance")) {
            if (valore == QLatin1String("debit"))
                balance = XbrlBalance_Debit;
            else if (valore == QLatin1String("credit"))
                balance = XbrlBalance_Credit;
        } else if (nome == QLatin1String("periodType")) {
            if (valore == QLatin1String("duration"))
                periodType = XbrlPeriodType_Duration;
            else if (valore == QLatin1String("instant"))
                periodType = XbrlPeriodType_Instant;
        } else if (nome == QLatin1String("id")) {
            id = valore;
        } else if (nome == QLatin1String("name")) {
            name = valore;
            if (!prefix.isEmpty())
                prefixedName = prefix + QLatin1Char(':') + valore;
        } else if (nome == QLatin1String("substitutionGroup")) {
            substitutionGroup = XbrlSubstitutionGroupFromText(valore);
        } else if (nome == QLatin1String("type")) {
            itemType = XbrlItemTypeFromText(valore);
        }
    }
    if (substitutionGroup == XbrlSubstitutionGroup_DimensionItem)
        classification = QStringLiteral("Axis");
    else if (substitutionGroup == XbrlSubstitutionGroup_HypercubeItem)
        classification = QStringLiteral("Table");
    else if (name.endsWith(QLatin1String("Domain")))
        classification = QStringLiteral("Domain");
    else if (name.endsWith(QLatin1String("Member")))
        classification = QStringLiteral("Member");
    else if (name.endsWith(QLatin1String("LineItems")))
        classification = QStringLiteral("LineItems");
    else
        classification = XbrlItemTypeShortName(itemType);
}

void RoleType::Read(QXmlStreamReader &reader)
{
    id = XbrlXml::PrimoAttributo(reader, QStringLiteral("id"));
    roleURI = XbrlXml::PrimoAttributo(reader, QStringLiteral("roleURI"));
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = Avanza(reader);
        if (reader.hasError())
            break;
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("roleType"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("definition"))
            definition = reader.readElementText();
        else if (reader.name() == QLatin1String("usedOn"))
            usedOn.append(reader.readElementText());
    }
}

void XbrlLinkbases::ReadLinkbaseRef(const QXmlStreamReader &reader)
{
    QMap<QString, QString> attributi;
    const QXmlStreamAttributes lista = reader.attributes();
    for (const QXmlStreamAttribute &a : lista)
        attributi.insert(a.name().toString(), a.value().toString());
    const QString role = attributi.value(QStringLiteral("role"));
    const QString link = baseDir + attributi.value(QStringLiteral("href"));
    const QString base = QStringLiteral("http://www.xbrl.org/2003/role/");
    if (role == base + QLatin1String("calculationLinkbaseRef"))
        calculationLinks.append(CalculationLink(link));
    else if (role == base + QLatin1String("definitionLinkbaseRef"))
        definitionLinks.append(DefinitionLink(link));
    else if (role == base + QLatin1String("labelLinkbaseRef"))
        labelLinks.append(LabelLink(link));
    else if (role == base + QLatin1String("presentationLinkbaseRef"))
        presentationLinks.append(PresentationLink(link));
    else if (role == base + QLatin1String("referenceLinkbaseRef"))
        referenceLinks.append(ReferenceLink(link));
}

QString XbrlSchema::BaseDir(const QString &path)
{
    if (path.isEmpty())
        return QString();
    if (path.startsWith(QLatin1String("http://")))
        return path.left(path.lastIndexOf(QLatin1Char('/')));
    return TipoFile::EstraiPath(path);
}

XbrlSchema::XbrlSchema(const QString &path_, const QByteArray &contents_)
    : path(path_)
    , contents(contents_)
{
    if (contents.isEmpty())
        return;
    ReadElements();
    LookForAnnotations();
}

void XbrlSchema::ReadElements()
{
    targetNamespace.clear();
    namespaceDeclarations.clear();
    {
        QXmlStreamReader reader(contents);
        while (!reader.atEnd()) {
            if (Avanza(reader) != QXmlStreamReader::StartElement)
                continue;
            if (reader.namespaceUri() != XsdNamespace() || reader.name() != QLatin1String("schema"))
                continue;
            const QXmlStreamNamespaceDeclarations dichiarazioni = reader.namespaceDeclarations();
            for (const QXmlStreamNamespaceDeclaration &d : dichiarazioni)
                namespaceDeclarations.append(
                    qMakePair(d.prefix().toString(), d.namespaceUri().toString()));
            targetNamespace = XbrlXml::PrimoAttributo(reader, QStringLiteral("targetNamespace"));
        }
        if (reader.hasError())
            messages.append(
                Messaggio(QStringLiteral("[XbrlSchema::ReadElements] ") + reader.errorString()));
    }

    concepts.clear();
    const QString prefix = GetPrefix(targetNamespace);
    QXmlStreamReader reader(contents);
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != QLatin1String("element"))
            continue;
        XbrlConcept concetto;
        concetto.Read(reader, prefix);
        if (!concetto.id.isEmpty())
            concepts.append(concetto);
    }
    if (reader.hasError())
        messages.append(
            Messaggio(QStringLiteral("[XbrlSchema::ReadElements] ") + reader.errorString()));
}

void XbrlSchema::LookForAnnotations()
{
    erroreAnnotazioni = false;
    QXmlStreamReader reader(contents);
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("annotation")) {
            ReadAnnotations(reader);
            break;
        }
    }
    if (reader.hasError() && !erroreAnnotazioni)
        messages.append(
            Messaggio(QStringLiteral("[XbrlSchema::LookForAnnotations] ") + reader.errorString()));
}

void XbrlSchema::ReadAnnotations(QXmlStreamReader &reader)
{
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("appinfo"))
            ReadAppInfo(reader);
    }
    if (reader.hasError() && !erroreAnnotazioni) {
        erroreAnnotazioni = true;
        messages.append(
            Messaggio(QStringLiteral("[XbrlSchema::ReadAnnotations] ") + reader.errorString()));
    }
}

void XbrlSchema::ReadAppInfo(QXmlStreamReader &reader)
{
    XbrlLinkbases record;
    record.baseDir = BaseDir(path);
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.namespaceUri() != LinkbaseNamespace())
            continue;
        if (reader.name() == QLatin1String("linkbaseRef")) {
            record.ReadLinkbaseRef(reader);
        } else if (reader.name() == QLatin1String("roleType")) {
            RoleType ruolo;
            ruolo.Read(reader);
            roleTypes.append(ruolo);
        }
    }
    if (reader.hasError() && !erroreAnnotazioni) {
        erroreAnnotazioni = true;
        messages.append(
            Messaggio(QStringLiteral("[XbrlSchema::ReadAppInfo] ") + reader.errorString()));
    }
    linkbases.append(record);
}

QString XbrlSchema::GetPrefix(const QString &namespaceUri) const
{
    if (namespaceUri.isEmpty())
        return QString();
    for (const auto &d : namespaceDeclarations) {
        if (d.second == namespaceUri)
            return d.first;
    }
    return QString();
}

QMap<QString, RoleType> XbrlSchema::GetRoleTypes() const
{
    QMap<QString, RoleType> mappa;
    for (const RoleType &r : roleTypes)
        mappa.insert(r.definition, r);
    return mappa;
}

namespace {

template<typename Link, typename Arc>
void RaccogliArcs(const QList<Link> &links, const QString &roleUri, QList<Arc> &arcs)
{
    for (const Link &link : links) {
        if (roleUri.isEmpty() || link.GetRoleURIs().contains(roleUri))
            arcs.append(link.GetArcs(roleUri));
    }
}

} // namespace

QList<CalculationArc> XbrlSchema::GetCalculationArcs(const QString &roleUri) const
{
    QList<CalculationArc> arcs;
    for (const XbrlLinkbases &l : linkbases)
        RaccogliArcs(l.calculationLinks, roleUri, arcs);
    return arcs;
}

QList<DefinitionArc> XbrlSchema::GetDefinitionArcs(const QString &roleUri) const
{
    QList<DefinitionArc> arcs;
    for (const XbrlLinkbases &l : linkbases)
        RaccogliArcs(l.definitionLinks, roleUri, arcs);
    return arcs;
}

QList<PresentationArc> XbrlSchema::GetPresentationArcs(const QString &roleUri) const
{
    QList<PresentationArc> arcs;
    for (const XbrlLinkbases &l : linkbases)
        RaccogliArcs(l.presentationLinks, roleUri, arcs);
    return arcs;
}

QList<LabelResource> XbrlSchema::GetLabels() const
{
    QList<LabelResource> labels;
    for (const XbrlLinkbases &l : linkbases) {
        for (const LabelLink &link : l.labelLinks)
            labels.append(link.GetLabels());
    }
    return labels;
}

QList<LabelArc> XbrlSchema::GetLabelArcs() const
{
    QList<LabelArc> arcs;
    for (const XbrlLinkbases &l : linkbases) {
        for (const LabelLink &link : l.labelLinks)
            arcs.append(link.GetLabelArcs());
    }
    return arcs;
}

QList<ReferenceArc> XbrlSchema::GetReferenceArcs() const
{
    QList<ReferenceArc> arcs;
    for (const XbrlLinkbases &l : linkbases) {
        for (const ReferenceLink &link : l.referenceLinks)
            arcs.append(link.GetArcs());
    }
    return arcs;
}

QList<InfoMessaggio> XbrlSchema::GetMessages() const
{
    QList<InfoMessaggio> tutti = messages;
    for (const XbrlLinkbases &l : linkbases) {
        for (const CalculationLink &link : l.calculationLinks)
            tutti.append(link.GetMessages());
        for (const DefinitionLink &link : l.definitionLinks)
            tutti.append(link.GetMessages());
        for (const LabelLink &link : l.labelLinks)
            tutti.append(link.GetMessages());
        for (const PresentationLink &link : l.presentationLinks)
            tutti.append(link.GetMessages());
        for (const ReferenceLink &link : l.referenceLinks)
            tutti.append(link.GetMessages());
    }
    return tutti;
}
