/*
 * Reads XBRL linkbase files into arcs, locators and labels. A link object does its whole work in
 * its constructor: it loads the file, then parses the same bytes once per kind of element, and
 * finally joins arcs to locators. XbrlArcLink does this for four kinds of link, which differ in
 * their element names and in a function that stores the extra arc attributes; LabelLink has its
 * own steps because it also reads the label texts. Failures do not stop the reading but are added
 * to messages, so a caller has to look there to tell an empty file from a bad one.
 */
#include "korapp/xbrl/xbrllinks.h"

#include "korapp/xbrl/xbrlxml.h"

#include <QFile>
#include <QHash>
#include <QMap>

using XbrlXml::Avanza;
using XbrlXml::Messaggio;
using XbrlXml::PrimoAttributo;

// Keeps the full text and splits it at '#': "a.xsd#x_Assets" gives file "a.xsd" and fragment
// "x_Assets". Empty parts are kept, so "#x" gives an empty file and fragment "x". A third part is
// ignored: "a#b#c" has fragment "b". Without '#' both parts are cleared, so nothing remains of an
// earlier href, and the text is found in href alone.
void Locator::SetHref(const QString &testo)
{
    href = testo;
    const QStringList parti = testo.split(QLatin1Char('#'), Qt::KeepEmptyParts);
    if (parti.size() >= 2) {
        file = parti.at(0);
        fragment = parti.at(1);
    } else {
        file.clear();
        fragment.clear();
    }
}

bool Locator::operator==(const Locator &a) const
{
    return href == a.href && file == a.file && fragment == a.fragment && label == a.label
           && role == a.role;
}

// Order and weight are compared as the texts read from the file, so "1" and "1.0" make two arcs
// different. The resolved locators count too: an arc before and after resolving may not be equal.
bool CalculationArc::operator==(const CalculationArc &a) const
{
    return from == a.from && to == a.to && fromLocator == a.fromLocator
           && toLocators == a.toLocators && role == a.role && order == a.order
           && weight == a.weight;
}

bool DefinitionArc::operator==(const DefinitionArc &a) const
{
    return from == a.from && to == a.to && fromLocator == a.fromLocator
           && toLocators == a.toLocators && role == a.role && order == a.order && closed == a.closed
           && usable == a.usable && contextElement == a.contextElement && arcrole == a.arcrole;
}

// Cuts the common prefix from the arcrole, leaving the short name. A text that does not start with
// the prefix, or that is nothing but the prefix, comes back whole, so a non-empty arcrole does not
// give an empty name.
QString DefinitionArc::GetArcroleName() const
{
    const QString prefisso = DimensionPrefix();
    if (arcrole.startsWith(prefisso) && arcrole.size() > prefisso.size())
        return arcrole.mid(prefisso.size());
    return arcrole;
}

// Only the from side is compared as a locator, the one side that ResolveLocators fills for label
// arcs.
bool LabelArc::operator==(const LabelArc &a) const
{
    return from == a.from && to == a.to && fromLocator == a.fromLocator && role == a.role;
}

bool PresentationArc::operator==(const PresentationArc &a) const
{
    return from == a.from && to == a.to && fromLocator == a.fromLocator
           && toLocators == a.toLocators && role == a.role && order == a.order
           && preferredLabel == a.preferredLabel;
}

bool ReferenceArc::operator==(const ReferenceArc &a) const
{
    return from == a.from && to == a.to && fromLocator == a.fromLocator
           && toLocators == a.toLocators && role == a.role;
}

bool LabelResource::operator==(const LabelResource &a) const
{
    return id == a.id && label == a.label && text == a.text && role == a.role && lang == a.lang;
}

// Turns a label role URI into its enum value through the position in the array: the base URI
// followed by "terseLabel" matches index 1 and gives the value 1. Another base, an unknown name or
// different case gives the plain label, so the caller cannot tell an unknown role from the
// standard one.
XbrlLabelRole XbrlLabelRoleFromText(const QString &uri)
{
    // The order must be that of the XbrlLabelRole enum, since the index is cast to it. A name
    // inserted in one place alone would shift the roles after it.
    static const char *const ruoli[] = {
        "label",
        "terseLabel",
        "verboseLabel",
        "positiveLabel",
        "positiveTerseLabel",
        "positiveVerboseLabel",
        "negativeLabel",
        "negativeTerseLabel",
        "negativeVerboseLabel",
        "zeroLabel",
        "zeroTerseLabel",
        "zeroVerboseLabel",
        "totalLabel",
        "periodStartLabel",
        "periodEndLabel",
        "documentation",
        "definitionGuidance",
        "disclosureGuidance",
        "presentationGuidance",
        "measurementGuidance",
        "commentaryGuidance",
        "exampleGuidance",
    };
    const QString base = QStringLiteral("http://www.xbrl.org/2003/role/");
    if (!uri.startsWith(base))
        return XbrlLabelRole_Label;
    const QString nome = uri.mid(base.size());
    for (int i = 0; i < int(sizeof(ruoli) / sizeof(ruoli[0])); ++i) {
        if (nome == QLatin1String(ruoli[i]))
            return static_cast<XbrlLabelRole>(i);
    }
    return XbrlLabelRole_Label;
}

namespace {

// Reads the file; a failure to open becomes a message and leaves it empty.
QByteArray LeggiFile(const QString &path, QList<InfoMessaggio> &messages)
{
    QFile file(path);
    // Text mode turns CR LF line ends into LF, so the bytes can differ from those on disk.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        messages.append(
            Messaggio(QStringLiteral("[") + path + QStringLiteral("] ") + file.errorString()));
        return QByteArray();
    }
    QByteArray dati = file.readAll();
    file.close();
    return dati;
}

// Collects the roleURI of the roleRef elements in document order, duplicates included. A parse
// error ends the loop without a message and keeps what was found; the locator pass over the same
// contents is the one that reports it.
QStringList LeggiRoleRef(const QByteArray &contents)
{
    QStringList uri;
    if (contents.isEmpty())
        return uri;
    QXmlStreamReader reader(contents);
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != QLatin1String("roleRef"))
            continue;
        const QXmlStreamAttributes attributi = reader.attributes();
        for (const QXmlStreamAttribute &a : attributi) {
            if (a.name() == QLatin1String("roleURI"))
                uri.append(a.value().toString());
        }
    }
    return uri;
}

// Visits every element of the contents keeping the role of the enclosing
// extended link; calls visita at each other start element with that role.
template<typename Visita>
void VisitaConRuolo(const QByteArray &contents,
                    const QString &nomeLink,
                    const QString &tag,
                    QList<InfoMessaggio> &messages,
                    Visita visita)
{
    // The names compared are local names, without the namespace prefix, so "link:calculationLink"
    // and "calculationLink" are the same here.
    QXmlStreamReader reader(contents);
    QString ruolo;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = Avanza(reader);
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == nomeLink)
                ruolo = PrimoAttributo(reader, QStringLiteral("role"));
            else
                visita(reader, ruolo);
        } else if (token == QXmlStreamReader::EndElement && reader.name() == nomeLink) {
            // Elements after the link's end must not inherit its role; outside a link visita gets
            // an empty one.
            ruolo.clear();
        }
    }
    // An error ends the loop, and what visita has gathered so far stays with the caller. The tag
    // tells which pass met it: a malformed file can give one message from the locators and another
    // from the arcs.
    if (reader.hasError())
        messages.append(Messaggio(tag + reader.errorString()));
}

// Collects the loc elements in document order, duplicates included. That order matters later,
// because the first locator with a given label and role is the one RisolviLocators uses.
QList<Locator> LeggiLocators(const QByteArray &contents,
                             const QString &nomeLink,
                             const QString &tag,
                             QList<InfoMessaggio> &messages)
{
    QList<Locator> locators;
    VisitaConRuolo(
        contents, nomeLink, tag, messages, [&](QXmlStreamReader &reader, const QString &ruolo) {
            if (reader.name() != QLatin1String("loc"))
                return;
            Locator l;
            QString href;
            const QXmlStreamAttributes attributi = reader.attributes();
            for (const QXmlStreamAttribute &a : attributi) {
                if (a.name() == QLatin1String("href"))
                    href = a.value().toString();
                else if (a.name() == QLatin1String("label"))
                    l.label = a.value().toString();
            }
            // The role is that of the enclosing link, not an attribute of loc. Labels may repeat
            // from one link to another, so label and role together are needed to find a locator.
            l.role = ruolo;
            l.SetHref(href);
            locators.append(l);
        });
    return locators;
}

// Reads every arc element; imposta takes each attribute (name, value).
template<typename Arc, typename Imposta>
QList<Arc> LeggiArcs(const QByteArray &contents,
                     const QString &nomeLink,
                     const QString &nomeArc,
                     const QString &tag,
                     QList<InfoMessaggio> &messages,
                     Imposta imposta)
{
    // Attributes are matched by local name, so "xlink:from" counts as "from". The two ends are
    // stored here for the different arc types, and imposta receives the other attributes,
    // including those it has no use for. The arcs still have no locators; these come from a later
    // step.
    QList<Arc> arcs;
    VisitaConRuolo(
        contents, nomeLink, tag, messages, [&](QXmlStreamReader &reader, const QString &ruolo) {
            if (reader.name() != nomeArc)
                return;
            Arc arc;
            arc.role = ruolo;
            const QXmlStreamAttributes attributi = reader.attributes();
            for (const QXmlStreamAttribute &a : attributi) {
                const QStringRef nome = a.name();
                const QString valore = a.value().toString();
                if (nome == QLatin1String("from"))
                    arc.from = valore;
                else if (nome == QLatin1String("to"))
                    arc.to = valore;
                else
                    imposta(arc, nome, valore);
            }
            arcs.append(arc);
        });
    return arcs;
}

// Scans in document order and returns a copy of the first match. No match gives a default Locator,
// which a caller has to recognise by its empty texts.
Locator TrovaLocator(const QList<Locator> &locators, const QString &label, const QString &role)
{
    for (const Locator &l : locators) {
        if (l.label == label && l.role == role)
            return l;
    }
    return Locator();
}

// Resolves the from- and to-locators of every arc. The locators are indexed
// by (label, role) so that large linkbases stay linear; the result is the
// one of a scan in document order.
template<typename Arc>
void RisolviLocators(QList<Arc> &arcs,
                     const QList<Locator> &locators,
                     const QString &classe,
                     QList<InfoMessaggio> &messages)
{
    // The index holds positions in document order, so the first entry of a key is the first
    // locator in the file. If locators 2 and 5 share label and role, the key gives [2, 5]: an arc
    // from that label takes 2, and an arc to it takes 2 and reports 5 as already added. As a
    // result toLocators has at most one entry, and is empty when nothing matches.
    QHash<QPair<QString, QString>, QList<int>> indice;
    for (int i = 0; i < locators.size(); ++i)
        indice[qMakePair(locators.at(i).label, locators.at(i).role)].append(i);
    for (Arc &arc : arcs) {
        const QList<int> da = indice.value(qMakePair(arc.from, arc.role));
        // A missing from-locator leaves a default one and adds no message; so does a second match
        // on this side.
        arc.fromLocator = da.isEmpty() ? Locator() : locators.at(da.first());
        // Without this, resolving the same arcs again would add the locators a second time.
        arc.toLocators.clear();
        const QList<int> a = indice.value(qMakePair(arc.to, arc.role));
        for (int k = 0; k < a.size(); ++k) {
            const Locator &l = locators.at(a.at(k));
            if (k == 0) {
                arc.toLocators.append(l);
            } else {
                messages.append(Messaggio(
                    QStringLiteral("[") + classe + QStringLiteral("::ResolveLocators] Locator: ")
                    + l.label + QStringLiteral(" role: ") + l.role + QStringLiteral(" href ")
                    + l.href + QStringLiteral(" already added.")));
            }
        }
    }
}

// An empty role means no filter and returns the whole list, so arcs read outside a link, whose
// role is empty, cannot be asked for alone.
template<typename Arc>
QList<Arc> FiltraRuolo(const QList<Arc> &arcs, const QString &role)
{
    if (role.isEmpty())
        return arcs;
    QList<Arc> risultato;
    for (const Arc &a : arcs) {
        if (a.role == role)
            risultato.append(a);
    }
    return risultato;
}

} // namespace

template<typename Arc>
XbrlArcLink<Arc>::XbrlArcLink(const QString &path_,
                              const QString &classe,
                              const QString &link,
                              const QString &arc,
                              bool conRoleRef,
                              ImpostaAttributo imposta)
    : path(path_)
{
    // An empty path gives an empty link with no messages, unlike a file that cannot be opened.
    if (path.isEmpty())
        return;
    // The contents stay in the object and are the source of each pass below. If the file could not
    // be opened they are empty, and the passes still run on them.
    contents = LeggiFile(path, messages);
    // When conRoleRef is false, roleURIs stays empty even if the file has roleRef elements.
    if (conRoleRef)
        roleURIs = LeggiRoleRef(contents);
    locators = LeggiLocators(contents,
                             link,
                             QStringLiteral("[") + classe + QStringLiteral("::ReadChildLocators] "),
                             messages);
    // The messages name the reader of the arcs: ReadChildCalculationArcs
    // for "calculationArc".
    const QString lettura = QStringLiteral("ReadChild") + arc.left(1).toUpper() + arc.mid(1)
                            + QStringLiteral("s");
    arcs = LeggiArcs<Arc>(contents,
                          link,
                          arc,
                          QStringLiteral("[") + classe + QStringLiteral("::") + lettura
                              + QStringLiteral("] "),
                          messages,
                          imposta);
    // Comes last because it needs both lists complete: an arc may stand before its locators in the
    // file.
    RisolviLocators(arcs, locators, classe, messages);
}

template<typename Arc>
QList<Arc> XbrlArcLink<Arc>::GetArcs(const QString &role) const
{
    return FiltraRuolo(arcs, role);
}

template<typename Arc>
Locator XbrlArcLink<Arc>::FindLocator(const QString &label, const QString &role) const
{
    return TrovaLocator(locators, label, role);
}

// The template's members are defined in this source file, so other files can link only against the
// instances made here. A new arc type for XbrlArcLink needs its own line, after the definitions
// above.
template class XbrlArcLink<CalculationArc>;
template class XbrlArcLink<DefinitionArc>;
template class XbrlArcLink<PresentationArc>;
template class XbrlArcLink<ReferenceArc>;

// Passes the element names and the setter for order and weight. The names are case-sensitive and
// are also used to build the text of messages.
CalculationLink::CalculationLink(const QString &path)
    : XbrlArcLink(path,
                  QStringLiteral("CalculationLink"),
                  QStringLiteral("calculationLink"),
                  QStringLiteral("calculationArc"),
                  true,
                  [](CalculationArc &arc, const QStringRef &nome, const QString &valore) {
                      if (nome == QLatin1String("order"))
                          arc.order = valore;
                      else if (nome == QLatin1String("weight"))
                          arc.weight = valore;
                  })
{}

// The values of closed and usable are kept as written, not turned into booleans; an absent
// attribute leaves the arc's initial value.
DefinitionLink::DefinitionLink(const QString &path)
    : XbrlArcLink(path,
                  QStringLiteral("DefinitionLink"),
                  QStringLiteral("definitionLink"),
                  QStringLiteral("definitionArc"),
                  true,
                  [](DefinitionArc &arc, const QStringRef &nome, const QString &valore) {
                      if (nome == QLatin1String("order"))
                          arc.order = valore;
                      else if (nome == QLatin1String("closed"))
                          arc.closed = valore;
                      else if (nome == QLatin1String("usable"))
                          arc.usable = valore;
                      else if (nome == QLatin1String("contextElement"))
                          arc.contextElement = valore;
                      else if (nome == QLatin1String("arcrole"))
                          arc.arcrole = valore;
                  })
{}

// The preferred label stays the full role URI found in the file; XbrlLabelRoleFromText is not
// applied to it.
PresentationLink::PresentationLink(const QString &path)
    : XbrlArcLink(path,
                  QStringLiteral("PresentationLink"),
                  QStringLiteral("presentationLink"),
                  QStringLiteral("presentationArc"),
                  true,
                  [](PresentationArc &arc, const QStringRef &nome, const QString &valore) {
                      if (nome == QLatin1String("order"))
                          arc.order = valore;
                      else if (nome == QLatin1String("preferredLabel"))
                          arc.preferredLabel = valore;
                  })
{}

// The setter ignores its arguments, so a reference arc keeps its ends and role alone. This is also
// the one link here that does not read the role references.
ReferenceLink::ReferenceLink(const QString &path)
    : XbrlArcLink(path,
                  QStringLiteral("ReferenceLink"),
                  QStringLiteral("referenceLink"),
                  QStringLiteral("referenceArc"),
                  false,
                  [](ReferenceArc &, const QStringRef &, const QString &) {})
{}

// --- LabelLink ---

LabelLink::LabelLink(const QString &path_)
    : path(path_)
{
    if (path.isEmpty())
        return;
    // The order is fixed: the read steps work on contents, and ResolveLocators needs both locators
    // and arcs.
    contents = LeggiFile(path, messages);
    roleURIs = LeggiRoleRef(contents);
    ReadChildLocators();
    ReadChildLabelArcs();
    ReadChildLabels();
    ResolveLocators();
}

void LabelLink::ReadChildLocators()
{
    locators.clear();
    if (contents.isEmpty())
        return;
    locators = LeggiLocators(contents,
                             QStringLiteral("labelLink"),
                             QStringLiteral("[LabelLink::ReadChildLocators] "),
                             messages);
}

// The ends and the role are stored by LeggiArcs itself; the empty setter drops the other
// attributes, such as order.
void LabelLink::ReadChildLabelArcs()
{
    arcs = LeggiArcs<LabelArc>(contents,
                               QStringLiteral("labelLink"),
                               QStringLiteral("labelArc"),
                               QStringLiteral("[LabelLink::ReadChildLabelArcs] "),
                               messages,
                               [](LabelArc &, const QStringRef &, const QString &) {});
}

// Reads the label elements with their texts in a pass of its own, which does not track the
// enclosing link. The role stored is thus the label's own, turned into the enum, and a label arc
// has to be joined to its resource through the label text.
void LabelLink::ReadChildLabels()
{
    labels.clear();
    if (contents.isEmpty())
        return;
    QXmlStreamReader reader(contents);
    while (!reader.atEnd()) {
        if (Avanza(reader) != QXmlStreamReader::StartElement)
            continue;
        // The whole name has to match, so labelLink and labelArc are passed over.
        if (reader.name() != QLatin1String("label"))
            continue;
        LabelResource r;
        // Attributes must be taken before readElementText, which moves the reader on to the end of
        // the element.
        const QXmlStreamAttributes attributi = reader.attributes();
        for (const QXmlStreamAttribute &a : attributi) {
            const QStringRef nome = a.name();
            if (nome == QLatin1String("id"))
                r.id = a.value().toString();
            else if (nome == QLatin1String("label"))
                r.label = a.value().toString();
            else if (nome == QLatin1String("role"))
                r.role = XbrlLabelRoleFromText(a.value().toString());
            else if (nome == QLatin1String("lang"))
                r.lang = a.value().toString();
        }
        // This reads plain text: a child element inside the label raises a parser error. The label
        // in hand is then dropped, the ones before it stay, and the message after the loop reports
        // the error.
        r.text = reader.readElementText();
        if (reader.hasError())
            break;
        labels.append(r);
    }
    if (reader.hasError())
        messages.append(
            Messaggio(QStringLiteral("[LabelLink::ReadChildLabels] ") + reader.errorString()));
}

// Joins by label alone, without the role, and gives the arc its from-locator. A later locator
// replaces an earlier one with the same label, so here the last one counts, where RisolviLocators
// takes the first. An arc without a match keeps the locator it had, and no message is added.
void LabelLink::ResolveLocators()
{
    QHash<QString, Locator> perLabel;
    for (const Locator &l : qAsConst(locators))
        perLabel.insert(l.label, l);
    for (LabelArc &arc : arcs) {
        const auto it = perLabel.constFind(arc.from);
        if (it != perLabel.constEnd())
            arc.fromLocator = it.value();
    }
}
