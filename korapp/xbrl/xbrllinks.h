#pragma once

#include "base/table/infomessaggio.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One loc element of a linkbase: a pointer to a concept declaration.
struct Locator
{
    QString href;
    QString file;     // href before "#"
    QString fragment; // href after "#": the id of the concept declaration
    QString label;
    QString role; // role of the enclosing extended link

    // Sets href and splits it into file and fragment.
    void SetHref(const QString &testo);
    bool operator==(const Locator &altro) const;
    bool operator!=(const Locator &altro) const { return !(*this == altro); }
};

struct CalculationArc
{
    QString from;
    QString to;
    Locator fromLocator;
    QList<Locator> toLocators;
    QString role;
    QString order;
    QString weight;
    bool operator==(const CalculationArc &a) const;
};

struct DefinitionArc
{
    static QString DimensionPrefix() { return QStringLiteral("http://xbrl.org/int/dim/arcrole/"); }

    QString from;
    QString to;
    Locator fromLocator;
    QList<Locator> toLocators;
    QString role;
    QString order;
    QString closed;
    QString usable;
    QString contextElement;
    QString arcrole;

    // The arcrole without the dimension prefix ("all", "dimension-domain"), or
    // the arcrole itself for any other family.
    QString GetArcroleName() const;
    bool IsDimensionArcrole() const { return arcrole.startsWith(DimensionPrefix()); }
    bool operator==(const DefinitionArc &a) const;
};

struct LabelArc
{
    QString from;
    QString to;
    Locator fromLocator;
    QString role;
    bool operator==(const LabelArc &a) const;
};

struct PresentationArc
{
    QString from;
    QString to;
    Locator fromLocator;
    QList<Locator> toLocators;
    QString role;
    QString order;
    QString preferredLabel;
    bool operator==(const PresentationArc &a) const;
};

struct ReferenceArc
{
    QString from;
    QString to;
    Locator fromLocator;
    QList<Locator> toLocators;
    QString role;
    bool operator==(const ReferenceArc &a) const;
};

// The 22 standard label roles; an unknown role URI counts as Label.
enum XbrlLabelRole : int {
    XbrlLabelRole_Label = 0,
    XbrlLabelRole_TerseLabel,
    XbrlLabelRole_VerboseLabel,
    XbrlLabelRole_PositiveLabel,
    XbrlLabelRole_PositiveTerseLabel,
    XbrlLabelRole_PositiveVerboseLabel,
    XbrlLabelRole_NegativeLabel,
    XbrlLabelRole_NegativeTerseLabel,
    XbrlLabelRole_NegativeVerboseLabel,
    XbrlLabelRole_ZeroLabel,
    XbrlLabelRole_ZeroTerseLabel,
    XbrlLabelRole_ZeroVerboseLabel,
    XbrlLabelRole_TotalLabel,
    XbrlLabelRole_PeriodStartLabel,
    XbrlLabelRole_PeriodEndLabel,
    XbrlLabelRole_Documentation,
    XbrlLabelRole_DefinitionGuidance,
    XbrlLabelRole_DisclosureGuidance,
    XbrlLabelRole_PresentationGuidance,
    XbrlLabelRole_MeasurementGuidance,
    XbrlLabelRole_CommentaryGuidance,
    XbrlLabelRole_ExampleGuidance,
};
XbrlLabelRole XbrlLabelRoleFromText(const QString &uri);

// One label element of a label link.
struct LabelResource
{
    QString id;
    QString label; // the xlink label arcs point to
    QString text;
    XbrlLabelRole role = XbrlLabelRole_Label;
    QString lang;
    bool operator==(const LabelResource &a) const;
};

// The readers of the five linkbase kinds. Each reads its whole file in the
// constructor and is not changed afterwards; every problem is a message.

// The part the calculation, definition, presentation and reference readers
// share: the locators and the arcs of one kind, each arc resolved to its
// locators by (label, role).
template<typename Arc>
class XbrlArcLink
{
public:
    QString GetPath() const { return path; }
    QList<Locator> GetLocators() const { return locators; }
    QList<Arc> GetArcs() const { return arcs; }
    // The arcs of that link role, all for an empty role.
    QList<Arc> GetArcs(const QString &role) const;
    QList<InfoMessaggio> GetMessages() const { return messages; }
    Locator FindLocator(const QString &label, const QString &role) const;

protected:
    // Takes an arc attribute other than from and to: (arc, name, value).
    using ImpostaAttributo = void (*)(Arc &, const QStringRef &, const QString &);

    // classe names the reader in the messages; link and arc are the element
    // names of the extended link and of its arcs. The roleRef URIs are read
    // only when conRoleRef.
    XbrlArcLink(const QString &path,
                const QString &classe,
                const QString &link,
                const QString &arc,
                bool conRoleRef,
                ImpostaAttributo imposta);

    QStringList GetRoleURIs() const { return roleURIs; }

private:
    QString path;
    QStringList roleURIs;
    QByteArray contents;
    QList<Locator> locators;
    QList<Arc> arcs;
    QList<InfoMessaggio> messages;
};

class CalculationLink : public XbrlArcLink<CalculationArc>
{
public:
    explicit CalculationLink(const QString &path = QString());
    using XbrlArcLink::GetRoleURIs;
};

class DefinitionLink : public XbrlArcLink<DefinitionArc>
{
public:
    explicit DefinitionLink(const QString &path = QString());
    using XbrlArcLink::GetRoleURIs;
};

class LabelLink
{
public:
    explicit LabelLink(const QString &path = QString());

    QString GetPath() const { return path; }
    QStringList GetRoleURIs() const { return roleURIs; }
    QList<Locator> GetLocators() const { return locators; }
    QList<LabelArc> GetLabelArcs() const { return arcs; }
    QList<LabelResource> GetLabels() const { return labels; }
    QList<InfoMessaggio> GetMessages() const { return messages; }

private:
    void ReadChildLocators();
    void ReadChildLabelArcs();
    void ReadChildLabels();
    void ResolveLocators();

    QString path;
    QStringList roleURIs;
    QByteArray contents;
    QList<Locator> locators;
    QList<LabelArc> arcs;
    QList<LabelResource> labels;
    QList<InfoMessaggio> messages;
};

class PresentationLink : public XbrlArcLink<PresentationArc>
{
public:
    explicit PresentationLink(const QString &path = QString());
    using XbrlArcLink::GetRoleURIs;
};

class ReferenceLink : public XbrlArcLink<ReferenceArc>
{
public:
    explicit ReferenceLink(const QString &path = QString());
};
