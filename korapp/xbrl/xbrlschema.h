#pragma once

#include "base/table/infomessaggio.h"
#include "korapp/xbrl/xbrllinks.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

enum XbrlBalance : int {
    XbrlBalance_Debit = 0,
    XbrlBalance_Credit = 1,
    XbrlBalance_NotSpecified = 2
};
enum XbrlPeriodType : int {
    XbrlPeriodType_Instant = 0,
    XbrlPeriodType_Duration = 1,
    XbrlPeriodType_NotSpecified = 2
};
enum XbrlSubstitutionGroup : int {
    XbrlSubstitutionGroup_Item = 0,
    XbrlSubstitutionGroup_Tuple = 1,
    XbrlSubstitutionGroup_DimensionItem = 2,
    XbrlSubstitutionGroup_HypercubeItem = 3,
    XbrlSubstitutionGroup_NotSupported = 4
};
// Index into the fixed table of 64 qualified item type names; 64 is any other.
using XbrlItemType = int;
constexpr XbrlItemType XbrlItemType_Monetary = 16;
constexpr XbrlItemType XbrlItemType_NotSupported = 64;

XbrlBalance XbrlBalanceFromText(const QString &testo);
QString XbrlBalanceToText(XbrlBalance valore);
XbrlPeriodType XbrlPeriodTypeFromText(const QString &testo);
QString XbrlPeriodTypeToText(XbrlPeriodType valore);
XbrlSubstitutionGroup XbrlSubstitutionGroupFromText(const QString &testo);
QString XbrlSubstitutionGroupToText(XbrlSubstitutionGroup valore);
XbrlItemType XbrlItemTypeFromText(const QString &testo);
QString XbrlItemTypeToText(XbrlItemType valore);
// "xbrli:monetaryItemType" gives "Monetary".
QString XbrlItemTypeShortName(XbrlItemType valore);

// One element declaration of a schema.
struct XbrlConcept
{
    bool abstract = false;
    XbrlBalance balance = XbrlBalance_NotSpecified;
    QString id;
    QString name;
    QString prefixedName;
    bool nillable = false;
    XbrlPeriodType periodType = XbrlPeriodType_NotSpecified;
    XbrlSubstitutionGroup substitutionGroup = XbrlSubstitutionGroup_Item;
    XbrlItemType itemType = XbrlItemType_Monetary;
    QString classification;

    // Reads the attributes of the element at the reader's position.
    void Read(const QXmlStreamReader &reader, const QString &prefix);
};

struct RoleType
{
    QString id;
    QString definition;
    QString roleURI;
    QStringList usedOn;

    // Reads the roleType element at the reader's position up to its end.
    void Read(QXmlStreamReader &reader);
};

// The linkbases named by one appinfo element.
struct XbrlLinkbases
{
    QString baseDir;
    QList<CalculationLink> calculationLinks;
    QList<DefinitionLink> definitionLinks;
    QList<LabelLink> labelLinks;
    QList<PresentationLink> presentationLinks;
    QList<ReferenceLink> referenceLinks;

    void ReadLinkbaseRef(const QXmlStreamReader &reader);
};

// One schema document of a taxonomy, read completely in the constructor.
class XbrlSchema : public QObject
{
    Q_OBJECT

public:
    static QString XsdNamespace() { return QStringLiteral("http://www.w3.org/2001/XMLSchema"); }
    static QString LinkbaseNamespace()
    {
        return QStringLiteral("http://www.xbrl.org/2003/linkbase");
    }
    // Base directory of a path: an http URL up to its last "/" (excluded),
    // otherwise the folder with a trailing "/".
    static QString BaseDir(const QString &path);

    XbrlSchema(const QString &path, const QByteArray &contents);

    QString GetSchemaPath() const { return path; }
    QString GetTargetNamespace() const { return targetNamespace; }
    QString GetPrefix(const QString &namespaceUri) const;
    QList<XbrlConcept> GetElements() const { return concepts; }
    QMap<QString, RoleType> GetRoleTypes() const;
    QList<CalculationArc> GetCalculationArcs(const QString &roleUri) const;
    QList<DefinitionArc> GetDefinitionArcs(const QString &roleUri) const;
    QList<PresentationArc> GetPresentationArcs(const QString &roleUri) const;
    QList<LabelResource> GetLabels() const;
    QList<LabelArc> GetLabelArcs() const;
    QList<ReferenceArc> GetReferenceArcs() const;
    QList<InfoMessaggio> GetMessages() const;
    QByteArray GetContents() const { return contents; }
    QList<XbrlLinkbases> GetLinkbases() const { return linkbases; }

private:
    void ReadElements();
    void LookForAnnotations();
    void ReadAnnotations(QXmlStreamReader &reader);
    void ReadAppInfo(QXmlStreamReader &reader);

    QList<XbrlConcept> concepts;
    QList<XbrlLinkbases> linkbases;
    QList<RoleType> roleTypes;
    QString path;
    QByteArray contents;
    QString targetNamespace;
    QList<QPair<QString, QString>> namespaceDeclarations;
    QList<InfoMessaggio> messages;
    bool erroreAnnotazioni = false; // the annotation passes report one error
};
