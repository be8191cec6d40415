/*
 * Builds a JavaScript text from the tables of an XBRL document, then writes the resource files
 * that bundle the saved script with its form files. GenerateScript joins the pieces in a fixed
 * order: BuildConceptMap must run first because elements are looked up in its map, and WriteHeader
 * fills the roles that the taxonomy and sum functions read later. Table text placed in string
 * literals goes through Quote, while text written as bare script is checked first. Problems become
 * messages and the work goes on with the rest. GeneratePackage is a separate step that takes the
 * script's path and adds to the same message list.
 */
#include "korapp/xbrl/xbrltojavascript.h"

#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrltemplate.h"
#include "korapp/xbrl/xbrltext.h"
#include "korapp/xbrl/xbrltoac2.h"
#include "platform/comandoshell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace {

using C = ContXbrlProsp;

// Accounts one mapping row may list; a chart holds far fewer numbers in a range.
constexpr qint64 kMassimoContiPerRiga = 100000;

QString Line(int n, const QString &text)
{
    return XbrlToJavascript::Indent(n) + text + QLatin1Char('\n');
}

// A value on a comment line of the header: no line break may end the comment.
QString SuUnaRiga(const QString &text)
{
    QString t = text;
    // These four characters are the line terminators of JavaScript; one of them left in the value
    // would turn the rest of it into script code. A CR LF pair becomes two blanks.
    for (QChar c : {QChar(u'\n'), QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        t.replace(c, QLatin1Char(' '));
    return t;
}

// "sum_" + role must be an identifier of the generated script.
bool IsRoleIdentifier(const QString &role)
{
    // A leading digit is accepted because the name is used only after "sum_": role 210000 gives
    // sum_210000. A dash, blank or dot is refused, as it would break the function name.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]*$"));
    return re.match(role).hasMatch();
}

// The canonical form of an existing path, else its cleaned absolute form.
QString PercorsoReale(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath resolves links and ".." but returns an empty string for a path that does
    // not exist, hence the second form.
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

// Tells whether a path lies below a folder, comparing both in their resolved form, so that a link
// or ".." leading elsewhere is judged by its real target.
bool IsDentro(const QString &path, const QString &cartella)
{
    // Without a folder nothing counts as inside; otherwise the empty text would resolve to some
    // directory and the test would lose its meaning.
    if (cartella.isEmpty())
        return false;
    // The closing slash makes the prefix end at a folder boundary: with base /a/doc/ the file
    // /a/docs/x.js does not match, while with /a/doc it would.
    QString base = PercorsoReale(cartella);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return PercorsoReale(path).startsWith(base);
}

} // namespace

XbrlToJavascript::XbrlToJavascript(ContXbrlProsp *application_)
    : application(application_)
{}

// Gives a single-quoted JavaScript literal, quotes included, so callers must not add their own.
// Property names and values of the generated objects are both written with it.
QString XbrlToJavascript::Quote(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    for (const QChar c : text) {
        // The text is walked by UTF-16 units; the two halves of a surrogate pair fall into the
        // default case one after the other and so stay together.
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029 || u == '<')
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('\'');
    return out;
}

// Guards values that are written into the script without quotes. It accepts 1, -1, 2. and .5, and
// refuses an empty text, 1,5 and 1e3.
bool XbrlToJavascript::IsDecimal(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re.match(text).hasMatch();
}

QString XbrlToJavascript::XmlEscape(const QString &text)
{
    QString t = text.toHtmlEscaped();
    // The resource file puts its alias attributes in single quotes, so the apostrophe needs
    // escaping as well. It is replaced after toHtmlEscaped, which would otherwise turn the
    // ampersand of the new entity into another one.
    t.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return t;
}

QStringList XbrlToJavascript::GetParamValues(const QString &key1,
                                             const QString &key2,
                                             const QString &key3) const
{
    return XbrlTabelle::ParamValues(application, key1, key2, key3);
}

// The key may be a concept's id or its prefixed name, as BuildConceptMap stores both. The output
// is reset before the search, so after a false return it holds an empty concept and not the one
// from an earlier call.
bool XbrlToJavascript::FindConcept(const QString &key, XbrlConcept &concept) const
{
    concept = XbrlConcept();
    const auto it = conceptMap.constFind(key);
    if (it == conceptMap.constEnd())
        return false;
    concept = it.value();
    return true;
}

// Takes the label of a role from the calculation row whose group equals it. An empty text comes
// back when the table is missing or empty, or when no such row is found.
QString XbrlToJavascript::GetGroupDescription(const QString &group) const
{
    KDTabDati *calcolo = application ? application->GetCalculationTable() : nullptr;
    if (group.isEmpty() || !calcolo || calcolo->GetNumeroRighe() == 0)
        return QString();
    int riga = -1;
    if (!calcolo->TrovaRiga(C::CD_GROUP, group, riga) || riga < 0)
        return QString();
    const TipoRiga &r = calcolo->GetRighe().At(riga);
    // The found row is compared with the wanted group once more, so the description of a row with
    // a different group text is not used.
    return r.CampoDatiGetRef(C::CD_GROUP) == group ? r.CampoDatiGetString(C::CD_DES) : QString();
}

// Returns the text of a file to be pasted into the script. Each failure gives an empty text, so
// the script is still produced without that part; apart from a missing document folder object,
// each one also leaves a message.
QString XbrlToJavascript::LoadExternalFile(const QString &name)
{
    KorCartella *cartella = application ? application->GetCartella() : nullptr;
    if (!cartella)
        return QString();
    if (name.isEmpty()) {
        AddMessage(QStringLiteral("Error loading external file : value is empty"));
        return QString();
    }
    // The document resolves the name first; only when that yields nothing is the name joined to
    // the document's folder.
    QString path = cartella->GetPercorsoAssoluto(name);
    if (path.isEmpty())
        path = TipoFile::AggiungiPath(name, cartella->GetCartellaFile());
    // Read into the script only from the document's folder, as the form files are.
    if (QFileInfo::exists(path) && !IsDentro(path, cartella->GetCartellaFile())) {
        // Only an existing file gets this message. A path that does not exist passes the test
        // above and ends in the "not found" message when opening fails.
        AddMessage(QStringLiteral("Error loading external file: ") + path
                   + QStringLiteral(" is outside the folder of the document"));
        return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AddMessage(QStringLiteral("Error loading external file: ") + path
                   + QStringLiteral(" not found"));
        return QString();
    }
    const QByteArray dati = file.readAll();
    file.close();
    return QString::fromUtf8(dati);
}

// Starts from a clean state on each call, so the same object can generate repeatedly. The result
// is true even when parts were left out; callers learn of problems from the messages.
bool XbrlToJavascript::GenerateScript(QString &out)
{
    messages.clear();
    roles.clear();
    conceptMap.clear();
    // Must precede the Write methods: WriteRoleElements, WriteAccounts and WriteLevelSum resolve
    // their elements through this map, and with an empty map they would find none.
    BuildConceptMap();
    out.clear();
    out += WriteLicenseFiles();
    // Besides producing text, this call loads the calculation roles. Moving it after WriteTaxonomy
    // or WriteSumFunctions would leave those two without roles.
    out += WriteHeader();
    out += WriteScriptFiles();
    out += WriteNamespaceFunctions();
    out += WriteTaxonomy();
    out += WriteAccounts();
    out += WriteSumFunctions();
    return true;
}

// Indexes each concept row by id and by prefixed name, and prepares its labels once, so that the
// later lookups need not read the concepts table again.
void XbrlToJavascript::BuildConceptMap()
{
    const KDTabDati *concetti = application ? application->GetConceptsTable() : nullptr;
    if (!concetti)
        return;
    // Labels are limited to the languages listed in the parameters; with no LABEL_LANG row, no
    // label is written at all.
    const QStringList lingueScelte = GetParamValues(QStringLiteral("LABEL_LANG"), {}, {});
    const QMap<QString, int> lingue = XbrlTabelle::LanguageColumns(application);
    const RigaList &righe = concetti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        XbrlConcept c = XbrlTabelle::ConceptFromRow(righe.At(i));
        QString etichette;
        for (auto it = lingue.constBegin(); it != lingue.constEnd(); ++it) {
            if (!lingueScelte.contains(it.key()))
                continue;
            // Adds one property per language, for example 'en':'Assets', followed by a comma and a
            // blank. The comma after the last one is allowed in a JavaScript object literal.
            etichette +=
                Quote(it.key()) + QLatin1Char(':')
                + Quote(XbrlTabelle::SenzaApostrofi(righe.At(i).CampoDatiGetRef(it.value())))
                + QStringLiteral(", ");
        }
        // Within this class the classification field, which ConceptFromRow leaves empty, carries
        // the finished label properties. WriteRoleElements puts them between braces without
        // quoting them again, so they must already be valid script here.
        c.classification = etichette;
        // Both keys receive a copy that already has the labels. When a key occurs again in a later
        // row, the later concept replaces the earlier one.
        conceptMap.insert(c.id, c);
        conceptMap.insert(c.prefixedName, c);
    }
}

QString XbrlToJavascript::WriteLicenseFiles()
{
    QString testo;
    // The files follow one another in table order with nothing added between them.
    for (const QString &v : GetParamValues(QStringLiteral("SCRIPT_LICENSE"), {}, {}))
        testo += LoadExternalFile(v);
    return testo;
}

QString XbrlToJavascript::WriteScriptFiles()
{
    QString testo;
    for (const QString &v : GetParamValues(QStringLiteral("SCRIPT_FILE"), {}, {}))
        testo += LoadExternalFile(v);
    return testo;
}

// Writes the "// @name = value" lines at the head of the script and, as a side effect, reloads the
// calculation roles used by later steps.
QString XbrlToJavascript::WriteHeader()
{
    static const QList<QPair<const char *, const char *>> righe{
        {"ID", "// @id = "},
        {"DOCTYPE", "// @doctype = "},
        {"DOCPROPERTIES", "// @docproperties = "},
        {"PUBLISHER", "// @publisher = "},
        {"PUBDATE", "// @pubdate = "},
        {"DESCRIPTION", "// @description = "},
        {"TASK", "// @task = "},
        {"EXPORTFILENAME", "// @exportfilename = "},
        {"EXPORTFILETYPE", "// @exportfiletype = "},
        {"INPUTDATASOURCE", "// @inputdatasource = "},
        {"INPUTENCODING", "// @encoding = "},
        {"TIMEOUT", "// @timeout = "},
    };
    QStringList valori;
    for (const auto &r : righe) {
        const QStringList v =
            GetParamValues(QStringLiteral("SCRIPT_PROPERTIES"), QString::fromLatin1(r.first), {});
        // An entry is appended even when the parameter is missing, so that valori and righe keep
        // the same indexes. Of several values only the first is used.
        valori.append(v.isEmpty() ? QString() : v.first());
    }
    roles.clear();
    // Inserting into a set makes a role listed twice count once; otherwise its functions would be
    // written twice.
    for (const QString &r : GetParamValues(QStringLiteral("CALCULATION_ROLE"), {}, {}))
        roles.insert(r);
    QString testo;
    for (int i = 0; i < righe.size(); ++i) {
        if (!valori.at(i).isEmpty())
            testo += Line(0, QString::fromLatin1(righe.at(i).second) + SuUnaRiga(valori.at(i)));
    }
    testo += QLatin1Char('\n');
    return testo;
}

// Collects namespaces, schema paths and fact variables in one pass over the script parameters and
// one over the info rows, then hands them to the three writers. The maps also fix the output order
// by key.
QString XbrlToJavascript::WriteNamespaceFunctions()
{
    QMap<QString, QString> namespaces;
    QMap<QString, QPair<QString, QString>> variabili;
    const QString xmlns = QStringLiteral("xmlns:");
    if (const KDTabDati *parametri = application ? application->GetScriptParamTable() : nullptr) {
        const RigaList &righe = parametri->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            const QString &k1 = r.CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY1);
            const QString &k2 = r.CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY2);
            const QString &valore = r.CampoDatiGetRef(C::CD_SCRIPTPARAM_VALUE);
            if (k2.isEmpty())
                continue;
            // The prefix is stored with "xmlns:" in front whether or not the table has it, so abc
            // and xmlns:abc end up as one entry.
            if (k1 == QLatin1String("INSTANCE_NAMESPACE"))
                namespaces.insert(k2.startsWith(xmlns) ? k2 : xmlns + k2, valore);
            else if (k1.startsWith(QLatin1String("VARIABLE_")))
                variabili.insert(k1, qMakePair(k2, valore));
        }
    }
    // The three facts about a taxonomy sit on separate info rows and are joined by the number in
    // the third key: the PATH, PREFIX and TARGETNAMESPACE rows with number 2 describe one
    // taxonomy. A text that is not a number counts as 0.
    QMap<int, QString> paths;
    QMap<int, QString> prefissi;
    QMap<int, QString> targets;
    if (const KDTabDati *info = application ? application->GetInfoTable() : nullptr) {
        const RigaList &righe = info->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            if (r.CampoDatiGetRef(C::CD_INFO_KEY1) != QLatin1String("TAXONOMY"))
                continue;
            const QString &k2 = r.CampoDatiGetRef(C::CD_INFO_KEY2);
            const int n = r.CampoDatiGetRef(C::CD_INFO_KEY3).toInt();
            const QString &valore = r.CampoDatiGetRef(C::CD_INFO_VALUE);
            if (k2 == QLatin1String("PATH"))
                paths.insert(n, valore);
            else if (k2 == QLatin1String("PREFIX"))
                prefissi.insert(n, valore);
            else if (k2 == QLatin1String("TARGETNAMESPACE"))
                targets.insert(n, valore);
        }
    }
    // A taxonomy without a prefix gets no namespace entry, yet its path still goes to
    // WriteSchemaRefs.
    for (auto it = paths.constBegin(); it != paths.constEnd(); ++it) {
        const QString prefisso = prefissi.value(it.key());
        if (prefisso.isEmpty())
            continue;
        // These entries come after those of the parameters, so for an equal prefix the taxonomy's
        // namespace replaces the one given there.
        namespaces.insert(prefisso.startsWith(xmlns) ? prefisso : xmlns + prefisso,
                          targets.value(it.key()));
    }
    return WriteSchemaRefs(paths) + WriteNamespaces(namespaces) + WriteFactVariables(variabili);
}

// Writes the function that returns the schema addresses, rebasing local paths onto the first
// TAXONOMY_URL value.
QString XbrlToJavascript::WriteSchemaRefs(const QMap<int, QString> &paths)
{
    const QStringList url = GetParamValues(QStringLiteral("TAXONOMY_URL"), {}, {});
    // The base gets a closing slash so that it can be joined to the remainder of a path. Without a
    // parameter it stays empty and the remainder is written as a relative path.
    QString base = url.isEmpty() ? QString() : url.first();
    if (!url.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QString testo = Line(0, QStringLiteral("function init_schemarefs()"))
                    + Line(0, QStringLiteral("{")) + Line(1, QStringLiteral("var schemaRefs = ["));
    for (const QString &path : paths) {
        QString riferimento = path;
        if (!path.startsWith(QLatin1String("http://"))) {
            const QString cartella = XbrlTemplate::GetBaseDir(path);
            if (cartella.size() < path.size())
                riferimento = base + path.mid(cartella.size());
        }
        testo += Line(2, Quote(riferimento) + QLatin1Char(','));
    }
    testo += Line(1, QStringLiteral("];")) + Line(1, QStringLiteral("return schemaRefs;"))
             + Line(0, QStringLiteral("};"));
    return testo;
}

QString XbrlToJavascript::WriteNamespaces(const QMap<QString, QString> &namespaces)
{
    QString testo = Line(0, QStringLiteral("function init_namespaces()"))
                    + Line(0, QStringLiteral("{")) + Line(1, QStringLiteral("var ns = ["));
    // The map's key is the prefix and its value the namespace. Each entry ends with a comma, the
    // last included, which JavaScript array literals permit.
    for (auto it = namespaces.constBegin(); it != namespaces.constEnd(); ++it) {
        testo += Line(2, QStringLiteral("{"));
        testo += Line(3, QStringLiteral("'namespace' : ") + Quote(it.value()) + QLatin1Char(','));
        testo += Line(3, QStringLiteral("'prefix' : ") + Quote(it.key()) + QLatin1Char(','));
        testo += Line(2, QStringLiteral("},"));
    }
    testo += Line(1, QStringLiteral("];")) + Line(1, QStringLiteral("return ns;"))
             + Line(0, QStringLiteral("}"));
    return testo;
}

QString
XbrlToJavascript::WriteFactVariables(const QMap<QString, QPair<QString, QString>> &variables)
{
    QString testo = Line(0, QStringLiteral("function init_factvariables()"))
                    + Line(0, QStringLiteral("{"))
                    + Line(1, QStringLiteral("var factvariables = ["));
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        testo += Line(2, QStringLiteral("{"));
        testo += Line(3, QStringLiteral("'name' : ") + Quote(it.key()) + QLatin1Char(','));
        // The pair was filled from the second key and the value of the parameter row, in that
        // order; swapping them here or there would exchange role and element id.
        testo += Line(3, QStringLiteral("'role' : ") + Quote(it->first) + QLatin1Char(','));
        testo += Line(3, QStringLiteral("'elementid' : ") + Quote(it->second) + QLatin1Char(','));
        testo += Line(2, QStringLiteral("},"));
    }
    testo += Line(1, QStringLiteral("];")) + Line(1, QStringLiteral("return factvariables;"))
             + Line(0, QStringLiteral("}"));
    return testo;
}

// The set has no dependable order. Sorting gives the taxonomy and the sum functions the same
// sequence on each run, so equal input produces equal text.
QStringList XbrlToJavascript::SortedRoles() const
{
    QStringList elenco(roles.cbegin(), roles.cend());
    std::sort(elenco.begin(), elenco.end());
    return elenco;
}

// Writes an object keyed by role, which the generated sum functions read as taxonomy[role].
// Without roles the whole init_taxonomy function is omitted.
QString XbrlToJavascript::WriteTaxonomy()
{
    if (roles.isEmpty())
        return QString();
    QString testo = Line(0, QStringLiteral("function init_taxonomy()"))
                    + Line(0, QStringLiteral("{")) + Line(1, QStringLiteral("var taxonomy = {"));
    for (const QString &r : SortedRoles()) {
        testo += Line(1, Quote(r) + QStringLiteral(": {"));
        testo += Line(
            1, QStringLiteral("'label': ") + Quote(GetGroupDescription(r)) + QStringLiteral(" ,"));
        testo += Indent(1) + WriteRoleElements(r);
        testo += Line(1, QStringLiteral("},"));
    }
    testo += Line(1, QStringLiteral("};")) + Line(1, QStringLiteral("return taxonomy;"))
             + Line(0, QStringLiteral("}"));
    return testo;
}

// Writes the elements of one role as properties keyed by concept id. The sum functions address
// them by that same id and read their 'balance', so both must stay in the output.
QString XbrlToJavascript::WriteRoleElements(const QString &role)
{
    const KDTabDati *calcolo = application ? application->GetCalculationTable() : nullptr;
    if (!calcolo || calcolo->GetNumeroRighe() == 0)
        return QString();
    QString testo;
    const RigaList &righe = calcolo->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // The role is searched as a part of the group text, with case respected: role R1 takes
        // group R1 as well as R1.2. GetGroupDescription, by contrast, wants an equal group.
        if (!r.CampoDatiGetRef(C::CD_GROUP).contains(role, Qt::CaseSensitive))
            continue;
        XbrlConcept c;
        // The description column is used as the concept key. Rows that name no known concept, such
        // as a plain heading, are passed over without a message.
        if (!FindConcept(r.CampoDatiGetRef(C::CD_DES), c) || c.id.isEmpty())
            continue;
        testo += Line(1, Quote(c.id) + QStringLiteral(": {"));
        if (!c.name.isEmpty())
            testo += Line(2, QStringLiteral("'name': ") + Quote(c.name) + QStringLiteral(", "));
        if (!c.prefixedName.isEmpty())
            testo +=
                Line(2, QStringLiteral("'qname': ") + Quote(c.prefixedName) + QStringLiteral(", "));
        testo += Line(2, QStringLiteral("'label': {") + c.classification + QStringLiteral("}, "));
        testo += Line(2,
                      QStringLiteral("'balance': ") + Quote(XbrlBalanceToText(c.balance))
                          + QStringLiteral(", "));
        testo += Line(2,
                      QStringLiteral("'periodtype': ") + Quote(XbrlPeriodTypeToText(c.periodType))
                          + QStringLiteral(", "));
        // The weight is written as a bare number, hence the check. An empty one is left out
        // silently, a malformed one is left out with a message.
        const QString &peso = r.CampoDatiGetRef(C::CD_CALCULATION_WEIGHT);
        if (!peso.isEmpty()) {
            if (IsDecimal(peso))
                testo += Line(2, QStringLiteral("'weight': ") + peso + QStringLiteral(", "));
            else
                AddMessage(QStringLiteral("Weight is not a number: ") + peso + QStringLiteral(" (")
                           + c.id + QLatin1Char(')'));
        }
        // Unlike the weight, the level property is present in each element: an empty or malformed
        // value becomes 0, and only the malformed one is reported.
        const QString &livello = r.CampoDatiGetRef(C::CD_CALCULATION_LEVEL);
        if (!livello.isEmpty() && IsDecimal(livello)) {
            testo += Line(2, QStringLiteral("'level': ") + livello + QStringLiteral(", "));
        } else {
            if (!livello.isEmpty())
                AddMessage(QStringLiteral("Level is not a number: ") + livello
                           + QStringLiteral(" (") + c.id + QLatin1Char(')'));
            testo += Line(2, QStringLiteral("'level': 0, "));
        }
        // Any text in the column counts as true; its content is not looked at.
        testo += Line(2,
                      r.CampoDatiGetRef(C::CD_CALCULATION_GROUP_HASCHILDREN).isEmpty()
                          ? QStringLiteral("'hasChildren': false, ")
                          : QStringLiteral("'hasChildren': true, "));
        testo += Line(2, QStringLiteral("},"));
    }
    return testo;
}

// Turns each usable mapping row into one line per account number of its range. A faulty row is
// reported and skipped while the others are still written; an empty mapping table gives a message
// and no function.
QString XbrlToJavascript::WriteAccounts()
{
    KDTabDati *mappa = application ? application->GetMappingTable() : nullptr;
    if (!mappa || mappa->GetNumeroRighe() == 0) {
        AddMessage(QStringLiteral("tabMapping is empty or not valid."));
        return QString();
    }
    KorCartella *cartella = application->GetCartella();
    QString testo = Line(0, QStringLiteral("function init_accounts()"))
                    + Line(0, QStringLiteral("{")) + Line(1, QStringLiteral("var accounts = ["));
    const RigaList &righe = mappa->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const QString a = r.CampoDatiGetString(C::CD_MAPPING_ACCOUNT_ID);
        const QString d = r.CampoDatiGetString(C::CD_MAPPING_ACCOUNT_DES);
        QString e = r.CampoDatiGetString(C::CD_MAPPING_ELEMENT_ID);
        QString e2;
        const int separatore = e.indexOf(QLatin1Char(';'));
        if (separatore >= 0) {
            // The cell may hold two elements separated by a semicolon. From A;B;C the code takes A
            // and B and ignores the rest.
            e2 = e.mid(separatore + 1).section(QLatin1Char(';'), 0, 0);
            e = e.left(separatore);
        }
        // The message carries table, row and column, so it points to the cell with the unknown
        // element. The lambda refers to the current i and must not outlive this pass of the loop.
        auto nonTrovato = [&](const QString &id) {
            XbrlMsg msg(XbrlMsg::XBRL_MSG_ELEMENTNOTFOUND);
            msg.Arg(id);
            messages.append(InfoMessaggio(
                msg.GetTextProgramma(), QString(), cartella, mappa, i, C::CD_MAPPING_ELEMENT_ID));
        };
        XbrlConcept c1;
        XbrlConcept c2;
        // A row without an element is not an error: c1 stays an empty concept and the account is
        // written with an empty element id.
        if (!e.isEmpty() && !FindConcept(e, c1)) {
            nonTrovato(e);
            continue;
        }
        if (!e2.isEmpty()) {
            if (!FindConcept(e2, c2)) {
                nonTrovato(e2);
                continue;
            }
            // The balance text serves as the property name of the element in the account's object.
            // Two elements with the same balance would give the same name twice and one would be
            // lost, so a pair has to differ, as one debit and one credit element do.
            if (XbrlBalanceToText(c1.balance) == XbrlBalanceToText(c2.balance)) {
                XbrlMsg msg(XbrlMsg::XBRL_MSG_ELEMENTSAMEBALANCE);
                msg.Arg(XbrlBalanceToText(c1.balance)).Arg(a);
                messages.append(InfoMessaggio(msg.GetTextProgramma(),
                                              QString(),
                                              cartella,
                                              mappa,
                                              i,
                                              C::CD_MAPPING_ELEMENT_ID));
                continue;
            }
        }
        // A value of -1 marks a missing number. A row without a first account is skipped further
        // down, but only after its elements were checked, so an unknown element is reported even
        // there.
        const int primo = a.isEmpty() ? -1 : r.CampoDatiGetInt(C::CD_MAPPING_ACCOUNT_ID);
        const QString &ultimoTesto = r.CampoDatiGetRef(C::CD_MAPPING_ACCOUNT_ID_LAST);
        const int ultimo =
            ultimoTesto.isEmpty() ? -1 : r.CampoDatiGetInt(C::CD_MAPPING_ACCOUNT_ID_LAST);
        // A last number that is missing or below the first leaves only the first account: 1000
        // with no last gives max(1000, -1) = 1000 and one line, while 1000 to 1003 gives four. The
        // 64-bit type keeps the difference and the loop counter from overflowing near the largest
        // int.
        const qint64 fine = std::max(primo, ultimo);
        if (primo < 0)
            continue;
        // A mistyped last number would write a line for every integer up to it.
        if (fine - primo >= kMassimoContiPerRiga) {
            // Both ends count, so 1 to 100000 has a difference of 99999 and still passes, whereas
            // 1 to 100001 is refused. The whole row is then dropped, not shortened.
            messages.append(InfoMessaggio(
                QStringLiteral("Account range too wide: %1 to %2 (%3 accounts, at most %4 in one row)")
                    .arg(a, ultimoTesto)
                    .arg(fine - primo + 1)
                    .arg(kMassimoContiPerRiga),
                QString(),
                cartella,
                mappa,
                i,
                C::CD_MAPPING_ACCOUNT_ID_LAST));
            continue;
        }
        // Each number of the range gets the same description and elements.
        for (qint64 k = primo; k <= fine; ++k) {
            QString riga = Indent(2) + QStringLiteral("{accountid: ") + Quote(QString::number(k))
                           + QStringLiteral(", ") + Indent(2) + QStringLiteral("description: ")
                           + Quote(d) + QStringLiteral(", ") + Indent(2)
                           + Quote(XbrlBalanceToText(c1.balance)) + QStringLiteral(": ")
                           + Quote(c1.id);
            if (!e2.isEmpty())
                riga += QStringLiteral(", ") + Indent(2) + Quote(XbrlBalanceToText(c2.balance))
                        + QStringLiteral(": ") + Quote(c2.id);
            riga += Indent(2) + QStringLiteral("},\n");
            testo += riga;
        }
    }
    testo += Line(1, QStringLiteral("];")) + Line(1, QStringLiteral("return accounts;"))
             + Line(0, QStringLiteral("}"));
    return testo;
}

// Writes the shared helper sum_group, then for each role one function per parent level and a main
// function that calls them in order.
QString XbrlToJavascript::WriteSumFunctions()
{
    QString testo = QStringLiteral("\n");
    testo += Line(0, QStringLiteral("function sum_group(T, contextname, group, subgroup){"));
    // In the generated code a subgroup with the same balance as its group is added, and one with a
    // different balance is subtracted.
    testo += Line(1, QStringLiteral("if (T[group]['balance'] == T[subgroup]['balance'])"));
    testo += Line(2, QStringLiteral("T[group][contextname] += T[subgroup][contextname];"));
    testo += Line(1, QStringLiteral("else"));
    testo += Line(2, QStringLiteral("T[group][contextname] -= T[subgroup][contextname];"));
    testo += Line(0, QStringLiteral("}"));
    const KDTabDati *calcolo = application ? application->GetCalculationTable() : nullptr;
    for (const QString &r : SortedRoles()) {
        // Such a role still appears in init_taxonomy, where it is a quoted key; only its functions
        // are missing, since there it would become part of a name.
        if (!IsRoleIdentifier(r)) {
            AddMessage(QStringLiteral("Calculation role is not a JavaScript identifier, no sum "
                                      "function written: ")
                       + r);
            continue;
        }
        // Finds the deepest level among the role's rows. With 0 or 1 no level function follows and
        // the main function does nothing beyond its lookup.
        int m = 0;
        if (calcolo) {
            const RigaList &righe = calcolo->GetRighe();
            for (int i = 0; i < righe.Count(); ++i) {
                const TipoRiga &riga = righe.At(i);
                if (riga.CampoDatiGetRef(C::CD_GROUP).contains(r, Qt::CaseSensitive)
                    && !riga.CampoDatiGetRef(C::CD_CALCULATION_LEVEL).isEmpty())
                    m = std::max(m, riga.CampoDatiGetInt(C::CD_CALCULATION_LEVEL));
            }
        }
        // Elements of the deepest level have no children to add up, so parents start one level
        // above: for m = 4 the functions for levels 3, 2 and 1 are written.
        for (int n = m - 1; n >= 1; --n) {
            testo += QLatin1Char('\n');
            testo += Line(0,
                          QStringLiteral("function sum_") + r + QStringLiteral("_level")
                              + QString::number(n) + QStringLiteral("(T, contextname)"));
            testo += Line(0, QStringLiteral("{"));
            testo += WriteLevelSum(r, n) + QLatin1Char('\n');
            testo += Line(0, QStringLiteral("}"));
        }
        testo += QLatin1Char('\n');
        testo += Line(
            0, QStringLiteral("function sum_") + r + QStringLiteral("(contextname, taxonomy)"));
        testo += Line(0, QStringLiteral("{"));
        testo +=
            Line(1, QStringLiteral("var object = taxonomy[") + Quote(r) + QStringLiteral("];"));
        testo += Line(2, QStringLiteral("if (object === undefined)"));
        testo += Line(2, QStringLiteral("return;"));
        // The calls run from the deepest parents upwards. A level 3 element must hold its own
        // total before it is added to level 2; in the reverse order the upper totals would miss
        // the amounts below.
        for (int n = m - 1; n >= 1; --n)
            testo += Line(1,
                          QStringLiteral("sum_") + r + QStringLiteral("_level") + QString::number(n)
                              + QStringLiteral("(object, contextname);"));
        testo += Line(0, QStringLiteral("}"));
    }
    return testo;
}

// Gives the body of one level function: a sum_group call for each child of each parent on that
// level. The first pass collects the parents, the second finds their children, and the last writes
// the calls grouped by parent.
QString XbrlToJavascript::WriteLevelSum(const QString &role, int level)
{
    const KDTabDati *calcolo = application ? application->GetCalculationTable() : nullptr;
    if (!calcolo)
        return QString();
    const RigaList &righe = calcolo->GetRighe();
    QMap<QString, QString> genitori; // parent id -> its group
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (!r.CampoDatiGetRef(C::CD_GR).contains(role, Qt::CaseSensitive)
            || r.CampoDatiGetRef(C::CD_CALCULATION_LEVEL).isEmpty()
            || r.CampoDatiGetInt(C::CD_CALCULATION_LEVEL) != level)
            continue;
        XbrlConcept c;
        if (!FindConcept(r.CampoDatiGetRef(C::CD_DES), c) || c.id.isEmpty())
            return QStringLiteral("ERROR ELEMENT");
        genitori.insert(c.id, r.CampoDatiGetString(C::CD_GROUP));
    }
    QList<QPair<QString, QString>> coppie; // parent group, child id
    // A child is a row whose CD_GR equals the group of the parent. If parent A has group 1.2 and
    // the rows of B and C carry 1.2 there, the calls are A with B and A with C.
    for (auto it = genitori.constBegin(); it != genitori.constEnd(); ++it) {
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &r = righe.At(i);
            if (r.CampoDatiGetRef(C::CD_GR) != it.value())
                continue;
            XbrlConcept c;
            if (!FindConcept(r.CampoDatiGetRef(C::CD_DES), c) || c.id.isEmpty())
                return QStringLiteral("ERROR SUBELEMENT");
            coppie.append(qMakePair(it.value(), c.id));
        }
    }
    QString testo;
    for (auto it = genitori.constBegin(); it != genitori.constEnd(); ++it) {
        for (const auto &coppia : coppie) {
            if (coppia.first == it.value())
                testo +=
                    Line(1,
                         QStringLiteral("sum_group(T, contextname, ") + Quote(it.key())
                             + QStringLiteral(", ") + Quote(coppia.second) + QStringLiteral(");"));
        }
    }
    // WriteSumFunctions adds a line break after the body, so the last one is removed here to avoid
    // a blank line.
    if (testo.endsWith(QLatin1Char('\n')))
        testo.chop(1);
    return testo;
}

bool XbrlToJavascript::WriteTextFile(const QString &file, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        AddMessage(QLatin1Char('[') + file + QStringLiteral("] ") + uscita.errorString());
        return false;
    }
    uscita.write(text.toUtf8());
    // An error during the write above also makes commit fail, so this one test covers both.
    if (!uscita.commit()) {
        AddMessage(QLatin1Char('[') + file + QStringLiteral("] ") + uscita.errorString());
        return false;
    }
    return true;
}

// Prepares the folder of the script for the rcc tool: copies the form files there, lists them with
// the script in a qrc file and writes one command file for Windows and one for Unix shells.
// Messages are added to those already present, not cleared, and the result is true even if a file
// could not be written.
bool XbrlToJavascript::GeneratePackage(const QString &scriptPath)
{
    const QStringList uiFiles = GetParamValues(QStringLiteral("UI_FILE"), {}, {});
    QString cartella = TipoFile::EstraiPath(scriptPath);
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    const QString nome = TipoFile::EstraiNomeFile(scriptPath, true);
    const QString qrc = cartella + nome + QStringLiteral(".qrc");
    const QString batch = cartella + QStringLiteral("qrc_compile.bat");
    KorCartella *documento = application ? application->GetCartella() : nullptr;
    const QString cartellaDocumento = documento ? documento->GetCartellaFile() : QString();

    QString testo = Line(0, QStringLiteral("<!DOCTYPE RCC><RCC version='1.0'>"));
    testo += Line(0, QStringLiteral("<qresource>"));
    // The script is always reachable as main.js inside the resource, whatever its file name on
    // disk.
    testo += Line(1,
                  QStringLiteral("<file alias='main.js'>") + XmlEscape(scriptPath)
                      + QStringLiteral("</file>"));
    for (const QString &u : uiFiles) {
        // The default rows hold an empty value: it names no form file.
        if (u.isEmpty() || !documento)
            continue;
        const QString p = documento->GetPercorsoAssoluto(u);
        const QFileInfo info(p);
        // A directory is refused here too, since isFile is true only for files and links to files.
        if (!info.isFile()) {
            AddMessage(QStringLiteral("UI file [") + p + QStringLiteral("] does not exist."));
            continue;
        }
        if (!IsDentro(p, cartellaDocumento)) {
            AddMessage(QStringLiteral("UI file [") + p
                       + QStringLiteral("] is outside the folder of the document."));
            continue;
        }
        // The folder part of the form file is dropped: ui/form.ui lands beside the script as
        // form.ui and gets that alias.
        const QString destinazione = cartella + info.fileName();
        // When the form file already lies beside the script, source and target are the same file
        // and removing the target would destroy the source. In the other case the removal is
        // needed, because QFile::copy does not overwrite.
        if (PercorsoReale(destinazione) != PercorsoReale(p)) {
            QFile::remove(destinazione);
            QFile::copy(p, destinazione);
        }
        testo +=
            Line(1,
                 QStringLiteral("<file alias='") + XmlEscape(info.fileName()) + QStringLiteral("'>")
                     + XmlEscape(destinazione) + QStringLiteral("</file>"));
    }
    testo += Line(0, QStringLiteral("</qresource>"));
    testo += Line(0, QStringLiteral("</RCC>"));
    WriteTextFile(qrc, testo);

    // The output name has no folder, so rcc creates the file in the directory the command is run
    // from, while the qrc is named with its folder.
    const QString rcc = nome + QStringLiteral(".rcc");
    QString righeBatch = Line(0, QStringLiteral("REM batch for compiling qrc files"));
    righeBatch += Line(0,
                       QStringLiteral("rcc -binary \"") + qrc + QStringLiteral("\" -o \"") + rcc
                           + QLatin1Char('"'));
    WriteTextFile(batch, righeBatch);

    const QString shell = cartella + QStringLiteral("qrc_compile.sh");
    QString errore;
    // A failure ends up as a message naming the shell file; the qrc and batch files written before
    // it stay in place.
    if (!ScriviComandoShell(
            shell,
            QStringLiteral("compiles the qrc file"),
            {QStringLiteral("rcc"), QStringLiteral("-binary"), qrc, QStringLiteral("-o"), rcc},
            &errore))
        AddMessage(QLatin1Char('[') + shell + QStringLiteral("] ") + errore);
    return true;
}

// For messages that belong to no table cell, hence the null table and row -1. WriteAccounts builds
// its row messages directly to keep the position.
void XbrlToJavascript::AddMessage(const QString &text)
{
    messages.append(InfoMessaggio(text, QString(), nullptr, nullptr, -1, 0));
}
