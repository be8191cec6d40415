/*
 * Keeps the ordered list of report columns, each identified by column id and group together, and
 * provides the catalogue of predefined columns. The order of the static tables matters:
 * ColonneDisponibili joins them into one sequence, and AggiornaColonna consults that sequence to
 * place a new column. ColonneDisponibili and ColonneIniziali only build and return new lists; a
 * caller has to put the result into listaColonne.
 */
#include "korapp/contbase/report/listacolonnereport.h"

namespace {

const QString kBilancio = QStringLiteral("BALANCE");
const QString kEconomico = QStringLiteral("PL");
const QString kNote = QStringLiteral("NOTES");
// Must stay equal to the id in the tables; AggiornaColonna compares with it to send the account
// column to the front.
const QString kContoVirtuale = QStringLiteral("VIRTUAL_ACCOUNT");

// The group is not part of an entry but supplied when its table is added; the flag is the
// visibility the predefined column starts with.
struct VoceCatalogo
{
    const char *id;
    bool visibile;
};

const VoceCatalogo kInizioBilancio[] = {
    {"VIRTUAL_ACCOUNT", true},
    {"VIRTUAL_ACCOUNTGROUP", false},
    {"VIRTUAL_DESCRIPTION", true},
};

// Being a table of its own lets ColonneDisponibili leave the currency columns out, or place them
// between the description and the amounts.
const VoceCatalogo kValutaBilancio[] = {
    {"VIRTUAL_CURRENCY", true},
    {"ACTUAL_FOREIGNCURRENCY", true},
};

const VoceCatalogo kImportiBilancio[] = {
    {"ACTUAL", true},
    {"ACTUAL_ROWPERCENTAGE", true},
    {"ACTUAL_OPENING", true},
    {"ACTUAL_OPENING_ROWPERCENTAGE", false},
    {"ACTUAL_PREVPERIOD", true},
    {"ACTUAL_PREVPERIOD_ROWPERCENTAGE", true},
    {"ACTUAL_DIFF_PREVPERIOD", false},
    {"ACTUAL_DIFFPERC_PREVPERIOD", false},
    {"ACTUAL_PREVYEAR", true},
    {"ACTUAL_PREVYEAR_ROWPERCENTAGE", true},
    {"ACTUAL_DIFF_PREVYEAR", false},
    {"ACTUAL_DIFFPERC_PREVYEAR", false},
    {"ACTUAL_PREV2YEARS", true},
    {"ACTUAL_PREV2YEARS_ROWPERCENTAGE", true},
    {"ACTUAL_PREVYEAR_DIFF_PREV2YEARS", false},
    {"ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS", false},
    {"BUDGET", true},
    {"BUDGET_DIFF_ACTUAL", false},
    {"BUDGET_DIFFPERC_ACTUAL", false},
    {"BUDGET_PREVPERIOD", true},
    {"BUDGET_DIFF_PREVPERIOD", false},
    {"BUDGET_DIFFPERC_PREVPERIOD", false},
    {"BUDGET_PREVYEAR", true},
    {"BUDGET_DIFF_PREVYEAR", false},
    {"BUDGET_DIFFPERC_PREVYEAR", false},
};

// Unlike in the balance table, the budget columns here follow the actual ones of the same period,
// so BUDGET comes right after ACTUAL_ROWPERCENTAGE instead of after the older years.
const VoceCatalogo kVociEconomico[] = {
    {"VIRTUAL_ACCOUNT", true},
    {"VIRTUAL_ACCOUNTGROUP", false},
    {"VIRTUAL_DESCRIPTION", true},
    {"ACTUAL", true},
    {"ACTUAL_ROWPERCENTAGE", true},
    {"BUDGET", true},
    {"BUDGET_DIFF_ACTUAL", false},
    {"BUDGET_DIFFPERC_ACTUAL", false},
    {"ACTUAL_PREVPERIOD", true},
    {"ACTUAL_PREVPERIOD_ROWPERCENTAGE", true},
    {"ACTUAL_DIFF_PREVPERIOD", false},
    {"ACTUAL_DIFFPERC_PREVPERIOD", false},
    {"BUDGET_PREVPERIOD", true},
    {"BUDGET_DIFF_PREVPERIOD", false},
    {"BUDGET_DIFFPERC_PREVPERIOD", false},
    {"ACTUAL_PREVYEAR", true},
    {"ACTUAL_PREVYEAR_ROWPERCENTAGE", true},
    {"ACTUAL_DIFF_PREVYEAR", false},
    {"ACTUAL_DIFFPERC_PREVYEAR", false},
    {"BUDGET_PREVYEAR", true},
    {"BUDGET_DIFF_PREVYEAR", false},
    {"BUDGET_DIFFPERC_PREVYEAR", false},
    {"ACTUAL_PREV2YEARS", true},
    {"ACTUAL_PREV2YEARS_ROWPERCENTAGE", true},
    {"ACTUAL_PREVYEAR_DIFF_PREV2YEARS", false},
    {"ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS", false},
    {"ACTUAL_YTD", true},
};

template<size_t N>
void Aggiungi(QList<ColonnaReport> &lista,
              const VoceCatalogo (&voci)[N],
              const QString &gruppo,
              const LangModule *lingua)
{
    for (const VoceCatalogo &voce : voci) {
        lista.append(ColonnaReport::CreaColonnaPredefinita(
            QLatin1String(voce.id), gruppo, lingua, voce.visibile));
    }
}

void AggiungiVisibile(QList<ColonnaReport> &lista,
                      const char *id,
                      const QString &gruppo,
                      const LangModule *lingua)
{
    lista.append(ColonnaReport::CreaColonnaPredefinita(QLatin1String(id), gruppo, lingua, true));
}

// Both parts are needed, since ids repeat across groups: VIRTUAL_DESCRIPTION exists under BALANCE,
// PL and NOTES.
bool Stessa(const ColonnaReport &colonna, const QString &id, const QString &gruppo)
{
    return colonna.idColonna == id && colonna.grColonna == gruppo;
}

} // namespace

ListaColonneReport::~ListaColonneReport() = default;

// Leaves the list empty; the starting columns of ColonneIniziali are not filled in here.
void ListaColonneReport::Inizializza()
{
    ParametriDlgXML::Inizializza();
    listaColonne.clear();
}

void ListaColonneReport::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode radice = TrovaElementoRecord(node, NomeElemento());
    // Reading replaces the list and does not merge: a node without the list element leaves it
    // empty, whereas a null node has already returned with the old columns intact.
    listaColonne.clear();
    const QDomElement lista = radice.firstChildElement(NomeElementoLista());
    // Element siblings only: comments and stray text between the columns are
    // not columns.
    for (QDomElement elemento = lista.firstChildElement(ColonnaReport::NomeElemento());
         !elemento.isNull();
         elemento = elemento.nextSiblingElement()) {
        ColonnaReport colonna;
        colonna.LeggiXml(elemento);
        listaColonne.append(colonna);
    }
}

QDomElement ListaColonneReport::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    QDomElement lista = doc.createElement(NomeElementoLista());
    elemento.appendChild(lista);
    // List order becomes XML order, so the arrangement of the columns survives storing.
    for (const ColonnaReport &colonna : listaColonne)
        lista.appendChild(doc.importNode(colonna.ScriviXml(), true));
    AggiungiElementoBase(elemento);
    return elemento;
}

int ListaColonneReport::IndiceColonna(const QString &id, const QString &gruppo) const
{
    for (int i = 0; i < listaColonne.size(); ++i) {
        if (Stessa(listaColonne.at(i), id, gruppo))
            return i;
    }
    return -1;
}

bool ListaColonneReport::EsisteColonna(const QString &id, const QString &gruppo) const
{
    return IndiceColonna(id, gruppo) >= 0;
}

// Looks past the first match, so a visible duplicate counts even when a hidden one precedes it.
// LeggiXml does not filter duplicates, so a list can hold them.
bool ListaColonneReport::IsColonnaVisibile(const QString &id, const QString &gruppo) const
{
    for (const ColonnaReport &colonna : listaColonne) {
        if (Stessa(colonna, id, gruppo) && colonna.visibile)
            return true;
    }
    return false;
}

// Takes out the first match only; with a duplicate in the list, EsisteColonna still answers true
// afterwards.
bool ListaColonneReport::RimuoviColonna(const QString &id, const QString &gruppo)
{
    const int indice = IndiceColonna(id, gruppo);
    if (indice < 0)
        return false;
    listaColonne.removeAt(indice);
    return true;
}

bool ListaColonneReport::AggiornaColonna(const ColonnaReport &colonna)
{
    const int presente = IndiceColonna(colonna.idColonna, colonna.grColonna);
    if (presente >= 0) {
        // For a column already in the list only the visibility is taken over; its position and
        // other fields stay. An equal flag returns false, which tells the caller that nothing
        // changed.
        ColonnaReport &esistente = listaColonne[presente];
        if (esistente.visibile == colonna.visibile)
            return false;
        esistente.visibile = colonna.visibile;
        return true;
    }
    // The account column goes to the front of the whole list whatever its group, which also makes
    // it the first of its group, as in the catalogue.
    if (colonna.idColonna == kContoVirtuale) {
        listaColonne.prepend(colonna);
        return true;
    }

    // The nearest predecessor in the catalogue order that the list holds; the
    // walk may cross into an earlier group.
    const QList<ColonnaReport> catalogo = ColonneDisponibili(true, nullptr);
    int dopo = -1;
    int voce = -1;
    // voce stays -1 for a column outside the catalogue; the backward walk then does not run and
    // the column is appended.
    for (int i = 0; i < catalogo.size(); ++i) {
        if (Stessa(catalogo.at(i), colonna.idColonna, colonna.grColonna)) {
            voce = i;
            break;
        }
    }
    // Example: the list holds BALANCE description and ACTUAL, PL description and ACTUAL, then the
    // NOTES description, at 0 to 4. For BUDGET in PL the walk first tries ACTUAL_ROWPERCENTAGE,
    // which is absent, then finds ACTUAL at 3, so the column is inserted at 4, ahead of NOTES.
    for (int i = voce - 1; i >= 0 && dopo < 0; --i)
        dopo = IndiceColonna(catalogo.at(i).idColonna, catalogo.at(i).grColonna);

    if (dopo >= 0)
        listaColonne.insert(dopo + 1, colonna);
    else
        listaColonne.append(colonna);
    return true;
}

QList<ColonnaReport> ListaColonneReport::ColonneDisponibili(bool conValuta,
                                                            const LangModule *lingua)
{
    QList<ColonnaReport> lista;
    Aggiungi(lista, kInizioBilancio, kBilancio, lingua);
    if (conValuta)
        Aggiungi(lista, kValutaBilancio, kBilancio, lingua);
    Aggiungi(lista, kImportiBilancio, kBilancio, lingua);
    Aggiungi(lista, kVociEconomico, kEconomico, lingua);
    AggiungiVisibile(lista, "VIRTUAL_DESCRIPTION", kNote, lingua);
    return lista;
}

// The entries keep the catalogue order, which AggiornaColonna counts on when it inserts behind a
// predecessor. With both flags false the result has five columns; conBudget adds one to PL only,
// and conValuta adds two to BALANCE.
QList<ColonnaReport>
ListaColonneReport::ColonneIniziali(bool conValuta, bool conBudget, const LangModule *lingua)
{
    QList<ColonnaReport> lista;
    AggiungiVisibile(lista, "VIRTUAL_DESCRIPTION", kBilancio, lingua);
    if (conValuta) {
        AggiungiVisibile(lista, "VIRTUAL_CURRENCY", kBilancio, lingua);
        AggiungiVisibile(lista, "ACTUAL_FOREIGNCURRENCY", kBilancio, lingua);
    }
    AggiungiVisibile(lista, "ACTUAL", kBilancio, lingua);
    AggiungiVisibile(lista, "VIRTUAL_DESCRIPTION", kEconomico, lingua);
    AggiungiVisibile(lista, "ACTUAL", kEconomico, lingua);
    if (conBudget)
        AggiungiVisibile(lista, "BUDGET", kEconomico, lingua);
    AggiungiVisibile(lista, "VIRTUAL_DESCRIPTION", kNote, lingua);
    return lista;
}
