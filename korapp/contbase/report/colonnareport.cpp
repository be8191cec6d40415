/*
 * Builds report columns from a fixed catalogue of kinds and converts columns to and from XML.
 * CreaColonnaPredefinita sets general defaults, then overrides them from the catalogue row found
 * by TrovaTipo, with labels passed through Traduci; text columns bypass the catalogue. The result
 * holds only a position inside a series, so idSerie must be set before CompletaColonneReport can
 * turn that position into a field number. LeggiXml and ScriviXml use the same key constants, which
 * keeps the two directions in step.
 */
#include "korapp/contbase/report/colonnareport.h"

#include "system/langmodule.h"
#include "system/xmlserialiser.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP marks of the catalogue. With a different
// context the lookup finds no translation and the source text is shown.
const char *const kContesto = "ColonnaReport";

// Groups are compared with these texts exactly, including case. A group that matches neither is
// handled like "NOTES": no "instant" or "duration" class, and the position from posizioneAltri.
const QString kBilancio = QStringLiteral("BALANCE");
const QString kEconomico = QStringLiteral("PL");

// Key names, in the order they are written.
const QString kIdColonna = QStringLiteral("idColonna");
const QString kGrColonna = QStringLiteral("grColonna");
const QString kGr2Colonna = QStringLiteral("gr2Colonna");
const QString kIdSerie = QStringLiteral("idSerie");
const QString kNcd = QStringLiteral("ncd");
const QString kNcdIncrPeriodo = QStringLiteral("ncdIncrPeriodo");
const QString kVisibile = QStringLiteral("visibile");
const QString kVisualizzaTestoPeriodo = QStringLiteral("visualizzaTestoPeriodo");
const QString kStampaSoloTotale = QStringLiteral("stampaSoloTotale");
const QString kNomeColonna = QStringLiteral("nomeColonna");
const QString kIntestazione1 = QStringLiteral("intestazione1");
const QString kIntestazione2 = QStringLiteral("intestazione2");
const QString kIntestazione3 = QStringLiteral("intestazione3");
const QString kIntestazionePeriodo = QStringLiteral("intestazionePeriodo");
const QString kColoreSfondo = QStringLiteral("coloreSfondo");
const QString kColoreTesto = QStringLiteral("coloreTesto");
const QString kListaClassi = QStringLiteral("listaClassi");
const QString kClasse = QStringLiteral("classe");

// One kind of predefined column. A null riga1 leaves line 1 out ("<none>");
// conPeriodo false also leaves line 3 out and hides the period text.
struct TipoColonnaPredefinita
{
    // The key TrovaTipo searches for. It has to be unique, since the first matching row wins, and
    // it also ends up as a style class of the column.
    const char *id;
    // Source text of the column name, translated only when a column is created, so the language
    // can differ from one call to the next.
    const char *nome;
    const char *gr2;
    const char *riga1;
    bool conPeriodo;
    // Rows with fewer than three classes leave the remaining entries null, and the loop in
    // CreaColonnaPredefinita skips those. A kind with a fourth class needs a larger array.
    const char *classi[3];
    // Position used in the "BALANCE" group. It is later added to the series' ncdBase, so it has to
    // agree with the layout of the value columns in the table. A value of -1 means that the kind
    // has no value position, as with the virtual columns.
    int posizioneBilancio;
    // Position used in every other group. The same kind can differ between the two: "ACTUAL" is 3
    // in "BALANCE" but 4 in "PL", and "ACTUAL_DIFF_PREVPERIOD" is 0 and 2.
    int posizioneAltri;
};

// clang-format off
const TipoColonnaPredefinita kCatalogo[] = {
    {"VIRTUAL_ACCOUNT", QT_TRANSLATE_NOOP("ColonnaReport", "Account"), "COLVIRTUAL",
     nullptr, false, {"accountnr"}, -1, -1},
    {"VIRTUAL_ACCOUNTGROUP", QT_TRANSLATE_NOOP("ColonnaReport", "Account/Group"), "COLVIRTUAL",
     nullptr, false, {"accountnr"}, -1, -1},
    {"VIRTUAL_DESCRIPTION", QT_TRANSLATE_NOOP("ColonnaReport", "Description"), "COLVIRTUAL",
     nullptr, false, {"description"}, -1, -1},
    {"VIRTUAL_CURRENCY", QT_TRANSLATE_NOOP("ColonnaReport", "Currency"), "COLVIRTUAL",
     nullptr, false, {"description"}, -1, -1},
    {"ACTUAL", QT_TRANSLATE_NOOP("ColonnaReport", "Current"), "ACTUAL",
     nullptr, true, {"actual-amount"}, 3, 4},
    {"ACTUAL_ROWPERCENTAGE", QT_TRANSLATE_NOOP("ColonnaReport", "% Current (% of total row)"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%"), false, {"actual-perc"}, 6, 7},
    {"ACTUAL_FOREIGNCURRENCY", QT_TRANSLATE_NOOP("ColonnaReport", "Amount in account currency"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "Acc. CY"), true, {"actual-amount", "foreign"}, 3, 4},
    {"ACTUAL_OPENING", QT_TRANSLATE_NOOP("ColonnaReport", "Opening"), "ACTUAL",
     nullptr, true, {"actual-amount", "opening"}, 0, 0},
    {"ACTUAL_OPENING_ROWPERCENTAGE", QT_TRANSLATE_NOOP("ColonnaReport", "% Opening"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%"), false, {"actual-perc", "opening"}, 5, 5},
    {"ACTUAL_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "Previous (period)"), "ACTUAL",
     nullptr, true, {"actual-amount", "previous"}, 3, 4},
    {"ACTUAL_PREVPERIOD_ROWPERCENTAGE", QT_TRANSLATE_NOOP("ColonnaReport", "% Previous"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%"), false, {"actual-perc", "previous"}, 6, 7},
    {"ACTUAL_DIFF_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "± Current - Previous"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "±"), false, {"actual-amount", "previous", "difference"}, 0, 2},
    {"ACTUAL_DIFFPERC_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "±% Current - Previous"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%±"), false, {"actual-perc", "previous", "difference"}, 1, 3},
    {"ACTUAL_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "Previous Year"), "ACTUAL",
     nullptr, true, {"actual-amount", "previous-year"}, 3, 4},
    {"ACTUAL_PREVYEAR_ROWPERCENTAGE", QT_TRANSLATE_NOOP("ColonnaReport", "% Previous Year"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%"), false, {"actual-perc", "previous-year"}, 6, 7},
    {"ACTUAL_DIFF_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "± Current - Previous Year"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "±"), false, {"actual-amount", "previous-year", "difference"}, 0, 2},
    {"ACTUAL_DIFFPERC_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "±% Current - Previous"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%±"), false, {"actual-perc", "previous-year", "difference"}, 1, 3},
    {"ACTUAL_PREV2YEARS", QT_TRANSLATE_NOOP("ColonnaReport", "-2 Years"), "ACTUAL",
     nullptr, true, {"actual-amount", "previous-2years"}, 3, 4},
    {"ACTUAL_PREV2YEARS_ROWPERCENTAGE", QT_TRANSLATE_NOOP("ColonnaReport", "% -2 Years"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%"), false, {"actual-perc", "previous-2years"}, 6, 7},
    {"ACTUAL_PREVYEAR_DIFF_PREV2YEARS", QT_TRANSLATE_NOOP("ColonnaReport", "± Previous Year - 2 Years"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "±"), false, {"actual-amount", "previous-2years", "difference"}, 0, 2},
    {"ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS", QT_TRANSLATE_NOOP("ColonnaReport", "%± Previous Year - 2 Years"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "%±"), false, {"actual-perc", "previous-2years", "difference"}, 1, 3},
    {"ACTUAL_YTD", QT_TRANSLATE_NOOP("ColonnaReport", "YTD (Year To Date)"), "ACTUAL",
     QT_TRANSLATE_NOOP("ColonnaReport", "YTD"), true, {"actual-amount", "ytd"}, 3, 4},
    {"BUDGET", QT_TRANSLATE_NOOP("ColonnaReport", "Budget (Current Period)"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "Budget"), true, {"budget-amount"}, 3, 4},
    {"BUDGET_DIFF_ACTUAL", QT_TRANSLATE_NOOP("ColonnaReport", "± Current - Budget"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "± Budget"), false, {"budget-amount", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_ACTUAL", QT_TRANSLATE_NOOP("ColonnaReport", "±% Current - Budget"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "±% Budget"), false, {"budget-perc", "difference"}, 1, 3},
    {"BUDGET_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "Budget Previous"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "Budget"), true, {"budget-amount", "previous"}, 3, 4},
    {"BUDGET_DIFF_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "± Previous - Budget Previous"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "± Previous"), false, {"budget-amount", "previous", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_PREVPERIOD", QT_TRANSLATE_NOOP("ColonnaReport", "±% Previous - Budget Previous"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "±% Previous"), false, {"budget-perc", "previous", "difference"}, 1, 3},
    {"BUDGET_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "Previous Year's Budget"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "Budget"), true, {"budget-amount", "previous-year"}, 3, 4},
    {"BUDGET_DIFF_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "± Previous Year - Budget Prev.Year"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "± Budget"), false, {"budget-amount", "previous-year", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_PREVYEAR", QT_TRANSLATE_NOOP("ColonnaReport", "%± Previous Year - Budget Prev.Year"), "BUDGET",
     QT_TRANSLATE_NOOP("ColonnaReport", "% Budget"), false, {"budget-perc", "previous-year", "difference"}, 1, 3},
};
// clang-format on

QString Traduci(const char *testo, const LangModule *lingua)
{
    // A given language module takes precedence, so a report can be labelled in a language other
    // than the application's.
    if (lingua)
        return lingua->Translate(kContesto, testo);
    return QCoreApplication::translate(kContesto, testo);
}

// Exact, case-sensitive search through the catalogue. The returned pointer refers to static data,
// so it stays valid and must not be deleted; null means that the id is unknown.
const TipoColonnaPredefinita *TrovaTipo(const QString &id)
{
    for (const TipoColonnaPredefinita &tipo : kCatalogo) {
        if (id == QLatin1String(tipo.id))
            return &tipo;
    }
    return nullptr;
}

// Text and account-field columns show no period.
void SenzaPeriodo(ColonnaReport &colonna)
{
    colonna.intestazione3 = ColonnaReport::IntestazioneNessuna();
    // Makes CompletaColonneReport clear the period text instead of filling it in.
    colonna.visualizzaTestoPeriodo = false;
}

} // namespace

// The field number follows later: CompletaColonneReport looks up idSerie and adds the series'
// ncdBase to ncdIncrPeriodo.
ColonnaReport::ColonnaReport(int idSerie, int ncdIncrPeriodo, bool visibile)
    : idSerie(idSerie)
    , ncdIncrPeriodo(ncdIncrPeriodo)
    , visibile(visibile)
{}

// With idSerie left at -1, CompletaColonneReport passes over this column, so the given ncd is
// final.
ColonnaReport::ColonnaReport(int ncd, bool visibile)
    : ncd(ncd)
    , visibile(visibile)
{}

ColonnaReport::~ColonnaReport() = default;

// A null node leaves the column untouched. The stored ncd is read back as it was written, and for
// a column with a known series CompletaColonneReport computes it again.
void ColonnaReport::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    // Each key has to stay paired with the same field as in ScriviXml. Renaming a key constant
    // means that columns stored under the old name no longer fill that field.
    XmlSerialiser::XmlToString(elemento, kIdColonna, idColonna);
    XmlSerialiser::XmlToString(elemento, kGrColonna, grColonna);
    XmlSerialiser::XmlToString(elemento, kGr2Colonna, gr2Colonna);
    XmlSerialiser::XmlToi(elemento, kIdSerie, idSerie);
    XmlSerialiser::XmlToi(elemento, kNcd, ncd);
    XmlSerialiser::XmlToi(elemento, kNcdIncrPeriodo, ncdIncrPeriodo);
    XmlSerialiser::XmlToBool(elemento, kVisibile, visibile);
    XmlSerialiser::XmlToBool(elemento, kVisualizzaTestoPeriodo, visualizzaTestoPeriodo);
    XmlSerialiser::XmlToBool(elemento, kStampaSoloTotale, stampaSoloTotale);
    XmlSerialiser::XmlToString(elemento, kNomeColonna, nomeColonna);
    XmlSerialiser::XmlToString(elemento, kIntestazione1, intestazione1);
    XmlSerialiser::XmlToString(elemento, kIntestazione2, intestazione2);
    XmlSerialiser::XmlToString(elemento, kIntestazione3, intestazione3);
    XmlSerialiser::XmlToString(elemento, kIntestazionePeriodo, intestazionePeriodo);
    XmlSerialiser::XmlToString(elemento, kColoreSfondo, coloreSfondo);
    XmlSerialiser::XmlToString(elemento, kColoreTesto, coloreTesto);

    // When the list element is missing, classi is a null element, its first child is null too, and
    // the loop does not run.
    const QDomElement classi = elemento.firstChildElement(kListaClassi);
    // Walks all child elements whatever their tag name, in document order, so the classes keep the
    // order in which they were written.
    for (QDomElement classe = classi.firstChildElement(); !classe.isNull();
         classe = classe.nextSiblingElement()) {
        const QString testo = classe.text();
        // Classes are added without a check for duplicates. Reading "ACTUAL" and "instant" into a
        // column that already holds "ACTUAL" leaves three entries, so a freshly constructed column
        // is the one to read into. Empty entries are dropped.
        if (!testo.isEmpty())
            listaClassi.append(testo);
    }
}

// Writes the fields as they stand, including idSerie and ncd, whether or not the column has been
// completed.
QDomElement ColonnaReport::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::StringToXml(kIdColonna, idColonna, elemento);
    XmlSerialiser::StringToXml(kGrColonna, grColonna, elemento);
    XmlSerialiser::StringToXml(kGr2Colonna, gr2Colonna, elemento);
    XmlSerialiser::liToXml(kIdSerie, idSerie, elemento);
    XmlSerialiser::liToXml(kNcd, ncd, elemento);
    XmlSerialiser::liToXml(kNcdIncrPeriodo, ncdIncrPeriodo, elemento);
    XmlSerialiser::BoolToXml(kVisibile, visibile, elemento);
    XmlSerialiser::BoolToXml(kVisualizzaTestoPeriodo, visualizzaTestoPeriodo, elemento);
    XmlSerialiser::BoolToXml(kStampaSoloTotale, stampaSoloTotale, elemento);
    XmlSerialiser::StringToXml(kNomeColonna, nomeColonna, elemento);
    XmlSerialiser::StringToXml(kIntestazione1, intestazione1, elemento);
    XmlSerialiser::StringToXml(kIntestazione2, intestazione2, elemento);
    XmlSerialiser::StringToXml(kIntestazione3, intestazione3, elemento);
    XmlSerialiser::StringToXml(kIntestazionePeriodo, intestazionePeriodo, elemento);
    XmlSerialiser::StringToXml(kColoreSfondo, coloreSfondo, elemento);
    XmlSerialiser::StringToXml(kColoreTesto, coloreTesto, elemento);
    // The classes go below an element of their own, which keeps them apart from the single-value
    // fields and is where LeggiXml looks for them.
    const QDomElement classi = XmlSerialiser::CreateTextElement(kListaClassi, QString(), elemento);
    for (const QString &classe : listaClassi)
        XmlSerialiser::StringToXml(kClasse, classe, classi);
    return elemento;
}

ColonnaReport ColonnaReport::CreaColonnaPredefinita(const QString &id,
                                                    const QString &gruppo,
                                                    const LangModule *lingua,
                                                    bool visibile)
{
    ColonnaReport colonna;
    colonna.visibile = visibile;
    colonna.idColonna = id;
    colonna.grColonna = gruppo;
    colonna.stampaSoloTotale = false;
    // The id comes first in the class list, then the class of the group, then those of the kind;
    // the order is kept in the XML.
    colonna.listaClassi.append(id);
    colonna.intestazione1 = IntestazioneNomeColonna();
    colonna.intestazione2 = IntestazioneNessuna();
    colonna.intestazione3 = IntestazionePeriodo();
    if (gruppo == kBilancio)
        colonna.listaClassi.append(QStringLiteral("instant"));
    else if (gruppo == kEconomico)
        colonna.listaClassi.append(QStringLiteral("duration"));

    // Tested before the catalogue, because the rest of such an id is a free column name that no
    // catalogue row could list.
    if (id.startsWith(PrefissoColonnaTesto())) {
        const int prefisso = PrefissoColonnaTesto().size();
        // The prefix has 13 characters, so "TEXT_COLUMN::Notes" gives the name "Notes". An id that
        // is only the prefix is used whole, which keeps the name from being empty.
        colonna.nomeColonna = id.size() > prefisso ? id.mid(prefisso) : id;
        colonna.gr2Colonna = QStringLiteral("COLTEXT");
        SenzaPeriodo(colonna);
        // Returns with ncdIncrPeriodo still at -1, as a text column has no position among the
        // value columns. The group class added above is kept.
        return colonna;
    }

    const TipoColonnaPredefinita *tipo = TrovaTipo(id);
    // For an unknown id, nomeColonna and gr2Colonna stay empty and the period text stays enabled.
    if (tipo == nullptr)
        return colonna;
    colonna.nomeColonna = Traduci(tipo->nome, lingua);
    colonna.gr2Colonna = QLatin1String(tipo->gr2);
    colonna.intestazione1 = tipo->riga1 ? Traduci(tipo->riga1, lingua) : IntestazioneNessuna();
    if (!tipo->conPeriodo)
        SenzaPeriodo(colonna);
    for (const char *classe : tipo->classi) {
        if (classe)
            colonna.listaClassi.append(QLatin1String(classe));
    }
    // Only the position is chosen here. With a series whose ncdBase is 2000, "ACTUAL" later
    // becomes field 2003 in "BALANCE" and 2004 in the other groups.
    colonna.ncdIncrPeriodo = gruppo == kBilancio ? tipo->posizioneBilancio : tipo->posizioneAltri;
    return colonna;
}
