/*
 * Turns an XBRL calculation table into rows of a double-entry accounts table. Convert clears the
 * state of the previous run, indexes the concepts, then appends a balance sheet part and an income
 * statement part, each through ConvertRole. The roles and the net income concept come from the
 * script parameter table, the label column from the info table. Group codes are replaced by
 * concept names as each role is finished, and a last pass over the rows relies on those names to
 * place net income and the liabilities section. Problems are collected in messages.
 */
#include "korapp/xbrl/xbrltoac2.h"

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/xbrl/contxbrlprosp.h"

namespace {

using C = ContXbrlProsp;

// Fields of the double-entry Accounts table.
constexpr int kSection = 4;
constexpr int kGroup = 1010;
constexpr int kAccount = 1011;
constexpr int kDescription = 1012;
constexpr int kBClass = 1013;
constexpr int kGr = 1014;
constexpr int kStileGrassetto = 1024;
// Table id that Convert requires of its target.
constexpr int kTabellaConti = 100;

// Instant concepts are balances at a date and give classes 1 (debit) and 2 (credit); duration
// concepts are flows over a period and give 3 and 4. An instant credit concept thus yields "2".
// Any other combination yields an empty string, and ConvertRole then leaves the class unset.
QString BClass(const XbrlConcept &c)
{
    if (c.periodType == XbrlPeriodType_Instant && c.balance == XbrlBalance_Debit)
        return QStringLiteral("1");
    if (c.periodType == XbrlPeriodType_Instant && c.balance == XbrlBalance_Credit)
        return QStringLiteral("2");
    if (c.periodType == XbrlPeriodType_Duration && c.balance == XbrlBalance_Debit)
        return QStringLiteral("3");
    if (c.periodType == XbrlPeriodType_Duration && c.balance == XbrlBalance_Credit)
        return QStringLiteral("4");
    return QString();
}

TipoRiga Riga(const QString &sezione, const QString &descrizione)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kSection, sezione);
    riga.CampoDatiSetString(kDescription, descrizione);
    return riga;
}

} // namespace

namespace XbrlTabelle {

// Collects values in row order. key1 must match exactly, while an empty key2 or key3 matches every
// row. Empty values are collected too, so callers test the first entry as well as the list.
QStringList
ParamValues(const ContXbrlProsp *app, const QString &key1, const QString &key2, const QString &key3)
{
    QStringList valori;
    const KDTabDati *tabella = app ? app->GetScriptParamTable() : nullptr;
    if (!tabella)
        return valori;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (r.CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY1) != key1)
            continue;
        if (!key2.isEmpty() && r.CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY2) != key2)
            continue;
        if (!key3.isEmpty() && r.CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY3) != key3)
            continue;
        valori.append(r.CampoDatiGetRef(C::CD_SCRIPTPARAM_VALUE));
    }
    return valori;
}

// Maps a language to its label column: a row with keys TAXONOMY and LANGCOL2 and value "en" gives
// "en" -> CD_CONCEPTS_LABEL_LANG2. If a language occurs twice, the later row wins.
QMap<QString, int> LanguageColumns(const ContXbrlProsp *app)
{
    QMap<QString, int> lingue;
    const KDTabDati *tabella = app ? app->GetInfoTable() : nullptr;
    if (!tabella)
        return lingue;
    static const QMap<QString, int> colonne{
        {QStringLiteral("LANGCOL1"), C::CD_CONCEPTS_LABEL_LANG1},
        {QStringLiteral("LANGCOL2"), C::CD_CONCEPTS_LABEL_LANG2},
        {QStringLiteral("LANGCOL3"), C::CD_CONCEPTS_LABEL_LANG3},
        {QStringLiteral("LANGCOL4"), C::CD_CONCEPTS_LABEL_LANG4},
    };
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const QString &valore = r.CampoDatiGetRef(C::CD_INFO_VALUE);
        if (valore.isEmpty() || r.CampoDatiGetRef(C::CD_INFO_KEY1) != QLatin1String("TAXONOMY"))
            continue;
        const auto it = colonne.constFind(r.CampoDatiGetRef(C::CD_INFO_KEY2));
        if (it != colonne.constEnd())
            lingue.insert(valore, it.value());
    }
    return lingue;
}

// Does not set classification, since that depends on the chosen language; BuildConceptMap adds it.
XbrlConcept ConceptFromRow(const TipoRiga &riga)
{
    XbrlConcept c;
    c.id = riga.CampoDatiGetRef(C::CD_CONCEPTS_ID);
    c.name = riga.CampoDatiGetRef(C::CD_CONCEPTS_NAME);
    c.prefixedName = riga.CampoDatiGetRef(C::CD_CONCEPTS_PREFIXEDNAME);
    // Any non-empty text sets these two flags; the text itself is not interpreted.
    c.abstract = !riga.CampoDatiGetRef(C::CD_CONCEPTS_ABSTRACT).isEmpty();
    c.nillable = !riga.CampoDatiGetRef(C::CD_CONCEPTS_NILLABLE).isEmpty();
    c.substitutionGroup =
        XbrlSubstitutionGroupFromText(riga.CampoDatiGetRef(C::CD_CONCEPTS_SUBSTITUTIONGROUP));
    c.itemType = XbrlItemTypeFromText(riga.CampoDatiGetRef(C::CD_CONCEPTS_TYPE));
    c.periodType = XbrlPeriodTypeFromText(riga.CampoDatiGetRef(C::CD_CONCEPTS_PERIODTYPE));
    c.balance = XbrlBalanceFromText(riga.CampoDatiGetRef(C::CD_CONCEPTS_BALANCE));
    return c;
}

QString SenzaApostrofi(const QString &testo)
{
    QString t = testo;
    t.remove(QLatin1Char('\''));
    return t;
}

} // namespace XbrlTabelle

XbrlToAc2::XbrlToAc2(ContXbrlProsp *application_)
    : application(application_)
{}

// Only table 100 is accepted as target and only ID_CALCULATION is converted; other table ids
// return false with no rows added.
bool XbrlToAc2::Convert(int tableId, KDTabDati *accounts)
{
    if (!application || !accounts || accounts->GetId() != kTabellaConti)
        return false;
    messages.clear();
    conceptMap.clear();
    // Must come before the conversion, which resolves codes through conceptMap.
    BuildConceptMap();
    if (tableId == C::ID_CALCULATION)
        return ConvertCalculation(accounts);
    return false;
}

// Resets the output first, so after a miss the caller holds a default concept and not leftovers
// from an earlier lookup.
bool XbrlToAc2::FindConcept(const QString &key, XbrlConcept &concept) const
{
    concept = XbrlConcept();
    const auto it = conceptMap.constFind(key);
    if (it == conceptMap.constEnd())
        return false;
    concept = it.value();
    return true;
}

// An unknown key comes back unchanged, so a result is empty only for an empty key or a concept
// without a name.
QString XbrlToAc2::GetConceptName(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    const auto it = conceptMap.constFind(key);
    return it != conceptMap.constEnd() ? it->name : key;
}

QStringList
XbrlToAc2::GetParamValues(const QString &key1, const QString &key2, const QString &key3) const
{
    return XbrlTabelle::ParamValues(application, key1, key2, key3);
}

// With role "R1", code "R1_Assets" is reduced to "Assets" and looked up; if no concept has that
// key, the full "R1_Assets" is returned.
QString XbrlToAc2::GroupToName(const QString &code, const QString &role) const
{
    if (code.isEmpty())
        return code;
    QString resto = code;
    resto.remove(role + QLatin1Char('_'), Qt::CaseSensitive);
    const auto it = conceptMap.constFind(resto);
    return it != conceptMap.constEnd() ? it->name : code;
}

void XbrlToAc2::BuildConceptMap()
{
    const KDTabDati *concetti = application->GetConceptsTable();
    if (!concetti)
        return;
    const QMap<QString, int> lingue = XbrlTabelle::LanguageColumns(application);
    // 0 stands for no column found for the language; classification is then left unfilled.
    const int colonna = lingue.value(language, 0);
    const RigaList &righe = concetti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        XbrlConcept c = XbrlTabelle::ConceptFromRow(righe.At(i));
        if (colonna > 0)
            c.classification = XbrlTabelle::SenzaApostrofi(righe.At(i).CampoDatiGetRef(colonna));
        // Stored under both keys so that either the id or the prefixed name finds the concept. A
        // later row with the same key replaces the earlier one.
        conceptMap.insert(c.id, c);
        conceptMap.insert(c.prefixedName, c);
    }
}

// A missing role parameter only adds a message and the work goes on. A missing net income
// parameter returns false, but the rows appended by then stay in the table.
bool XbrlToAc2::ConvertCalculation(KDTabDati *accounts)
{
    if (!application->GetCalculationTable())
        return false;
    RigaList &righe = accounts->GetRigaList(RigaList::IdListaBase);
    righe.AppendRiga(Riga(QStringLiteral("*"), QStringLiteral("balanceSheet")), true);
    righe.AppendRiga(Riga(QStringLiteral("1"), QString()), true);
    const QStringList bilancio =
        GetParamValues(QStringLiteral("CALCULATION_ROLE"), QStringLiteral("balanceSheet"), {});
    if (!bilancio.isEmpty() && !bilancio.first().isEmpty())
        ConvertRole(accounts, bilancio.first());
    else
        AddMessage(QStringLiteral("Parameter missing: CALCULATION_ROLE balanceSheet"));
    righe.AppendRiga(TipoRiga(), true);
    righe.AppendRiga(TipoRiga(), true);
    righe.AppendRiga(Riga(QStringLiteral("*"), QStringLiteral("incomeStatement")), true);
    righe.AppendRiga(Riga(QStringLiteral("4"), QString()), true);
    const QStringList conto =
        GetParamValues(QStringLiteral("CALCULATION_ROLE"), QStringLiteral("incomeStatement"), {});
    if (!conto.isEmpty() && !conto.first().isEmpty())
        ConvertRole(accounts, conto.first());
    else
        AddMessage(QStringLiteral("Parameter missing: CALCULATION_ROLE incomeStatement"));

    const QStringList utile = GetParamValues(QStringLiteral("VARIABLE_NETINCOMELOSS"), {}, {});
    const QString n = utile.isEmpty() ? QString() : GetConceptName(utile.first());
    // Set before the early return because rows have already been added at this point.
    accounts->SetModificato(true);
    if (n.isEmpty()) {
        AddMessage(QStringLiteral("Parameter missing: VARIABLE_NETINCOMELOSS"));
        return false;
    }
    const QString r = conto.isEmpty() ? QString() : GetConceptName(conto.first());
    bool passivi = false;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        // The three values are read before any change, so the tests below see the row as
        // ConvertRole left it.
        const QString account = riga.CampoDatiGetString(kAccount);
        const QString group = riga.CampoDatiGetString(kGroup);
        const QString bclass = riga.CampoDatiGetString(kBClass);
        // The net income account becomes a group row, and the income statement's top group is then
        // pointed at it through kGr.
        if (!account.isEmpty() && account == n) {
            riga.CampoDatiSetString(kGroup, n);
            riga.CampoDatiSetString(kAccount, QString());
            riga.stile = kStileGrassetto;
        }
        if (!group.isEmpty() && group == r)
            riga.CampoDatiSetString(kGr, n);
        // Only the first class 2 row opens section 2; the flag keeps later ones from doing so.
        if (!passivi && bclass == QLatin1String("2")) {
            riga.CampoDatiSetString(kSection, QStringLiteral("2"));
            passivi = true;
        }
    }
    return true;
}

// The calculation table must exist; ConvertCalculation checks this before calling.
void XbrlToAc2::ConvertRole(KDTabDati *accounts, const QString &role)
{
    if (!accounts || role.isEmpty())
        return;
    RigaList &righe = accounts->GetRigaList(RigaList::IdListaBase);
    const RigaList &calcolo = application->GetCalculationTable()->GetRighe();
    for (int i = 0; i < calcolo.Count(); ++i) {
        const TipoRiga &sorgente = calcolo.At(i);
        const QString &gruppo = sorgente.CampoDatiGetRef(C::CD_GROUP);
        if (!gruppo.contains(role, Qt::CaseSensitive))
            continue;
        XbrlConcept c;
        // The result is ignored on purpose of the flow: an unknown concept still produces a row,
        // with its group or account code kept.
        FindConcept(sorgente.CampoDatiGetRef(C::CD_DES), c);
        TipoRiga riga;
        riga.CampoDatiSetString(kDescription, c.classification);
        riga.CampoDatiSetString(kGr, sorgente.CampoDatiGetRef(C::CD_GR));
        const QString classe = BClass(c);
        if (!classe.isEmpty())
            riga.CampoDatiSetString(kBClass, classe);
        // A group with children fills kGroup, a leaf fills kAccount, never both.
        if (!sorgente.CampoDatiGetRef(C::CD_CALCULATION_GROUP_HASCHILDREN).isEmpty()) {
            riga.CampoDatiSetString(kGroup, gruppo);
            riga.stile = kStileGrassetto;
        } else {
            riga.CampoDatiSetString(kAccount, gruppo);
            riga.stile = 0;
        }
        righe.AppendRiga(riga, true);
    }
    // Runs over the whole list, so rows of an earlier role pass again; values that resolve to no
    // concept stay as they are.
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        for (int ncd : {kGroup, kAccount, kGr}) {
            const QString valore = riga.CampoDatiGetString(ncd);
            riga.CampoDatiSetString(ncd, GroupToName(valore, role));
        }
    }
}

void XbrlToAc2::AddMessage(const QString &testo)
{
    messages.append(InfoMessaggio(testo, QString(), nullptr, nullptr, -1, 0));
}
