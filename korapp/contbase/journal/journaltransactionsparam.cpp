/*
 * Keeps the options of a journal of transactions, stores them as XML and decides whether a journal
 * already built covers a new request. Two tables of member pointers drive this: kFlagSalvati
 * serves both LeggiXml and ScriviXml, so a flag listed there is read and written under the same
 * name, and kParti serves the comparison in RichiedeNuovoCalcolo. The static functions return
 * ready-made sets of options, which start from the constructor's defaults and switch on what they
 * need.
 */
#include "korapp/contbase/journal/journaltransactionsparam.h"

#include "system/xmlserialiser.h"

namespace {

// Pairs an XML element name with the member it fills. The name is part of the stored form: after
// renaming one, XML written before no longer sets that member.
struct Flag
{
    const char *nome;
    bool JournalTransactionsParam::*campo;
};

// The stored flags in the order they are written.
const Flag kFlagSalvati[] = {
    {"addAccountInfo", &JournalTransactionsParam::addAccountInfo},
    {"addBudget", &JournalTransactionsParam::addBudget},
    {"addOpeningAmounts", &JournalTransactionsParam::addOpeningAmounts},
    {"addSeparateLineForCostCenters", &JournalTransactionsParam::addSeparateLineForCostCenters},
    {"addSegmenti", &JournalTransactionsParam::addSegmenti},
    {"addTransactions", &JournalTransactionsParam::addTransactions},
    {"includiAnnoPrecedente", &JournalTransactionsParam::includiAnnoPrecedente},
};

// A cached journal with one of these serves a request without it.
constexpr bool JournalTransactionsParam::*kParti[] = {
    &JournalTransactionsParam::addOpeningAmounts,
    &JournalTransactionsParam::addTransactions,
    &JournalTransactionsParam::addVatInfo,
    &JournalTransactionsParam::addSegmenti,
    &JournalTransactionsParam::addSeparateLineForCostCenters,
    &JournalTransactionsParam::addBudget,
    &JournalTransactionsParam::addAccountInfo,
    &JournalTransactionsParam::addClosingEntries,
    &JournalTransactionsParam::addTransactionCurrency,
};

const QString kMaxAnni = QStringLiteral("maxNrAnniPrecedenti");
const QString kPeriodoBudget = QStringLiteral("periodoBudget");

} // namespace

JournalTransactionsParam::JournalTransactionsParam()
{
    ParametriDlgXML::Inizializza();
    periodoBudget.Inizializza();
}

JournalTransactionsParam::~JournalTransactionsParam() = default;

// Repeats the initialisers of the class declaration, so a default changed in one place has to
// change in the other as well.
void JournalTransactionsParam::ValoriPredefiniti()
{
    periodoBudget.Inizializza();
    addOpeningAmounts = false;
    addTransactions = false;
    addVatInfo = false;
    addSegmenti = false;
    addSeparateLineForCostCenters = false;
    addBudget = false;
    addBudgetOpeningAmounts = true;
    addAccountInfo = false;
    addClosingEntries = false;
    addTransactionCurrency = true;
    filtroRigheBudget.clear();
    includiAnnoPrecedente = false;
    maxNrAnniPrecedenti = 1;
}

void JournalTransactionsParam::Inizializza()
{
    ParametriDlgXML::Inizializza();
    ValoriPredefiniti();
}

void JournalTransactionsParam::LeggiXml(const QDomNode &node)
{
    // A null node leaves all members as they are, the base class's included.
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);
    for (const Flag &flag : kFlagSalvati)
        XmlSerialiser::XmlToBool(elemento, QLatin1String(flag.nome), this->*flag.campo);
    XmlSerialiser::XmlToi(elemento, kMaxAnni, maxNrAnniPrecedenti);
    const QDomElement periodo = elemento.firstChildElement(kPeriodoBudget);
    if (!periodo.isNull())
        periodoBudget.LeggiXml(periodo);
}

QDomElement JournalTransactionsParam::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    for (const Flag &flag : kFlagSalvati)
        XmlSerialiser::BoolToXml(QLatin1String(flag.nome), this->*flag.campo, elemento);
    XmlSerialiser::liToXml(kMaxAnni, maxNrAnniPrecedenti, elemento);
    QDomElement periodo = doc.createElement(kPeriodoBudget);
    elemento.appendChild(periodo);
    const QDomElement datiPeriodo = periodoBudget.ScriviXml();
    // The period builds its element in a document of its own, so a deep copy is imported into doc
    // before it is attached under the periodoBudget element.
    if (!datiPeriodo.isNull())
        periodo.appendChild(doc.importNode(datiPeriodo, true));
    AggiungiElementoBase(elemento);
    return elemento;
}

bool JournalTransactionsParam::RichiedeNuovoCalcolo(const JournalTransactionsParam &richiesta) const
{
    // One-way test: a part the cached journal has and the request lacks is no reason to rebuild,
    // only the reverse is.
    for (bool JournalTransactionsParam::*parte : kParti) {
        if (richiesta.*parte && !(this->*parte))
            return true;
    }
    // These two must match exactly, since neither value of them covers the other.
    if (addBudgetOpeningAmounts != richiesta.addBudgetOpeningAmounts
        || filtroRigheBudget != richiesta.filtroRigheBudget)
        return true;
    if (!includiAnnoPrecedente && richiesta.includiAnnoPrecedente)
        return true;
    // A journal with 3 previous years serves a request for 1, but one with 1 does not serve a
    // request for 3.
    if (includiAnnoPrecedente && maxNrAnniPrecedenti < richiesta.maxNrAnniPrecedenti)
        return true;
    // Only the end dates count: a budget calculated up to 31 December does not serve a request up
    // to 31 March of the next year, while a different start date alone forces nothing.
    return periodoBudget.GetDataFine() < richiesta.periodoBudget.GetDataFine();
}

JournalTransactionsParam JournalTransactionsParam::ParametriCompleti()
{
    // A journal built with these options also serves a request made by ParametriConCentriCosto,
    // but not one by ParametriSerie, which wants the previous year.
    JournalTransactionsParam p;
    p.addOpeningAmounts = true;
    p.addTransactions = true;
    p.addSegmenti = true;
    p.addSeparateLineForCostCenters = true;
    p.addBudget = true;
    p.addBudgetOpeningAmounts = true;
    p.addAccountInfo = true;
    p.addTransactionCurrency = true;
    p.addVatInfo = false;
    p.addClosingEntries = false;
    p.includiAnnoPrecedente = false;
    p.maxNrAnniPrecedenti = 0;
    return p;
}

JournalTransactionsParam JournalTransactionsParam::ParametriConCentriCosto()
{
    JournalTransactionsParam p;
    p.addAccountInfo = true;
    p.addOpeningAmounts = true;
    p.addTransactions = true;
    p.addSeparateLineForCostCenters = true;
    return p;
}

JournalTransactionsParam
JournalTransactionsParam::ParametriSerie(const DatiSelezionaPeriodo &periodoBudget)
{
    // maxNrAnniPrecedenti keeps its default of 1, so one previous year is asked for.
    JournalTransactionsParam p;
    p.addOpeningAmounts = true;
    p.addTransactions = true;
    p.addSegmenti = true;
    p.addSeparateLineForCostCenters = true;
    p.addBudget = true;
    p.addAccountInfo = true;
    p.includiAnnoPrecedente = true;
    p.periodoBudget = periodoBudget;
    return p;
}
