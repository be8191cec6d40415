/*
 * Builds the list of items that an accounting document can export and keeps the options that go
 * with them. Inizializza sets the defaults and adds items according to the tables and the
 * application of the document. LeggiParametriComando and LeggiXml then look up items in that list
 * to change their flags, so the list has to be built first. The table kLettere links the letters
 * of the command argument to item ids, and ScriviXml stores the options under the names that
 * LeggiXml searches.
 */
#include "korapp/contbase/convertto_parametri_contabase.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/cmdexecute_param.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilanciotext.h"
#include "system/xmlserialiser.h"

#include <QCoreApplication>

namespace {

// Element names of the stored settings. LeggiXml searches by name, so a renamed element would not
// be found in settings stored before.
const QString kContiPeriodiNrMesi = QStringLiteral("contiPeriodiNrMesi");
const QString kPeriodiAnnoCompleto = QStringLiteral("periodiAnnoCompleto");
const QString kIvaPeriodiNrMesi = QStringLiteral("ivaPeriodiNrMesi");
const QString kPeriodo = QStringLiteral("periodo");
const QString kParametriIva = QStringLiteral("parametriIva");
const QString kItemList = QStringLiteral("exportItemList");
const QString kItem = QStringLiteral("exportItem");

// These are the defaults of a fresh set and also the replacements for unusable numbers in
// LeggiParametriComando.
constexpr int kMaxNrPeriodi = 36;
constexpr int kMesiPeriodo = 3;

using P = ConvertTo_Parametri_ContaBase;

// The letters of "export_include" with their items and default.
const struct
{
    // 'M' is not in the table because it switches an option and not an item; LeggiParametriComando
    // reads it on its own.
    char lettera;
    // A letter governs one or two items; 0 marks an unused second place.
    int items[2];
    // False for the two balance reports, true for the other letters.
    bool predefinito;
} kLettere[] = {
    {'D', {ContBase::ID_TAB_CONTI, 0}, true},
    {'E', {ContBase::ID_TAB_CATEGORIE, 0}, true},
    {'F', {ContBase::ID_TAB_TOTALI, 0}, true},
    {'G', {ContBase::ID_TAB_CAMBI, 0}, true},
    {'H', {ContBase::ID_TAB_CODICIIVA, ContBase::ID_TAB_RIASSUNTOIVA}, true},
    {'I', {P::ID_ITEM_CONTI_PERIODI, P::ID_ITEM_CATEGORIE_PERIODI}, true},
    {'L', {P::ID_ITEM_IVA_PERIODI, 0}, true},
    {'N', {P::ID_ITEM_SCHEDE_CONTO, 0}, true},
    {'O', {P::ID_ITEM_BILANCIO1, 0}, false},
    {'P', {P::ID_ITEM_BILANCIO2, 0}, false},
    // The transactions are exported as the journal.
    {'C', {P::ID_ITEM_GIORNALE, 0}, true},
};

// Must be called with a real item id: 0 would match the unused places of the table.
bool HaLettera(int id)
{
    for (const auto &l : kLettere) {
        if (l.items[0] == id || l.items[1] == id)
            return true;
    }
    return false;
}

// The second part of a text of parts separated by ';', else the first.
QString Descrizione(const TextDef &testo, const KorCartella *cartella)
{
    // "A;B;C" gives "B", while "A" and "A;;C" both give "A". Without a document the text is asked
    // for with a null language module.
    const QStringList parti =
        testo.GetText(cartella ? cartella->GetLangModule() : nullptr).split(QLatin1Char(';'));
    if (parti.size() > 1 && !parti.at(1).isEmpty())
        return parti.at(1);
    return parti.value(0);
}

// Null for a missing document as well as for one whose application is not a ContBase, so callers
// need a single test.
ContBase *Applicazione(KorCartella *cartella)
{
    return cartella ? qobject_cast<ContBase *>(cartella->GetApplicazione()) : nullptr;
}

} // namespace

ConvertTo_Parametri_ContaBase::ConvertTo_Parametri_ContaBase(int formato,
                                                             KorCartella *cartella_,
                                                             KDTabDati *tabella)
    : ConvertTo_Parametri(formato, cartella_, tabella)
{}

ConvertTo_Parametri_ContaBase::~ConvertTo_Parametri_ContaBase() = default;

// The name selects the group of stored balance preferences. It is empty for a null application and
// for an accounting type not tested here, and AggiungiItemsBilancio then adds no item.
QString ConvertTo_Parametri_ContaBase::NomePreferitiBilancio(const ContBase *applicazione)
{
    if (!applicazione)
        return QString();
    if (applicazione->IsContDoppia())
        return QStringLiteral("ReportEnhancedGruppiJC");
    if (applicazione->IsContCassa() || applicazione->IsEntrateUscite()
        || applicazione->IsLibroCassa())
        return QStringLiteral("ReportEnhancedSemplice");
    return QString();
}

void ConvertTo_Parametri_ContaBase::Inizializza()
{
    // The base class goes first, so that it cannot overwrite the values assigned below.
    ConvertTo_Parametri::Inizializza();
    maxNrPeriodi = kMaxNrPeriodi;
    contiPeriodiNrMesi = kMesiPeriodo;
    ivaPeriodiNrMesi = kMesiPeriodo;
    periodiAnnoCompleto = true;
    numerazionePagineProgressiva = true;
    periodo.Inizializza();
    parametriIva.Inizializza();

    // Has to follow parametriIva.Inizializza(), whose defaults are adjusted here: Excel and JCSV
    // switch off both options, XML only includiPerc, and the other formats keep what was set.
    switch (tipoEsportazione) {
    case FORMATO_EXCEL:
    case FORMATO_JCSV:
        parametriIva.includiMov = false;
        parametriIva.includiPerc = false;
        break;
    case FORMATO_XML:
        parametriIva.includiPerc = false;
        break;
    default:
        break;
    }

    // Emptying the list first keeps a repeated call from adding the items twice. Without a
    // document the list stays empty and only the options have their defaults.
    SvuotaItems();
    if (!cartella)
        return;
    ContBase *applicazione = Applicazione(cartella);
    // Balance items are added for PDF only and come before the tables. A null application is
    // allowed here, since it leads to an empty preference name.
    if (tipoEsportazione == FORMATO_PDF)
        AggiungiItemsBilancio(applicazione);

    const auto tabella = [this](int id) {
        return cartella->GetDataUnit(id);
    };
    // A table that the document lacks gets no item.
    const auto aggiungiTabella = [this, &tabella](int id) {
        if (KDTabDati *t = tabella(id))
            AggiungiItemTabella(t, true);
    };
    KDTabDati *movimenti = tabella(ContBase::ID_TAB_MOVIMENTI);
    KDTabDati *riassuntoIva = tabella(ContBase::ID_TAB_RIASSUNTOIVA);
    KDTabDati *conti = tabella(ContBase::ID_TAB_CONTI);
    KDTabDati *categorie = tabella(ContBase::ID_TAB_CATEGORIE);

    aggiungiTabella(ContBase::ID_TAB_CONTI);
    aggiungiTabella(ContBase::ID_TAB_CATEGORIE);
    if (movimenti)
        AggiungiItemViste(ID_ITEM_GIORNALE,
                          ContaText(ContaText::CAPTION_GIORNALE).GetText(cartella->GetLangModule()),
                          movimenti->GetListaViste(),
                          true);
    aggiungiTabella(ContBase::ID_TAB_TOTALI);
    aggiungiTabella(ContBase::ID_TAB_CODICIIVA);
    aggiungiTabella(ContBase::ID_TAB_CAMBI);
    aggiungiTabella(ContBase::ID_TAB_BUDGET);
    // One table serves two items with the same views: the summary starts switched on, the summary
    // by period switched off.
    if (riassuntoIva) {
        AggiungiItemViste(ContBase::ID_TAB_RIASSUNTOIVA,
                          Descrizione(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), cartella),
                          riassuntoIva->GetListaViste(),
                          true);
        AggiungiItemViste(ID_ITEM_IVA_PERIODI,
                          Descrizione(ContaText(ContaText::IVACODPERIODO_NOMETAB), cartella),
                          riassuntoIva->GetListaViste(),
                          false);
    }
    if (conti)
        AggiungiItemViste(ID_ITEM_CONTI_PERIODI,
                          Descrizione(ContaText(ContaText::CONTIPERIODO_NOMETAB), cartella),
                          conti->GetListaViste(),
                          false);
    if (categorie)
        AggiungiItemViste(ID_ITEM_CATEGORIE_PERIODI,
                          Descrizione(ContaText(ContaText::CATEGORIEPERIODO_NOMETAB), cartella),
                          categorie->GetListaViste(),
                          false);
    // The account cards need both their table and a ContBase application; the title mentions
    // categories when the document has that table.
    if (tabella(ContBase::ID_TAB_SCHEDACONTO) && applicazione) {
        const TextDef testo(categorie ? ContaText(ContaText::SCHEDECONTOECATEGORIA_NOMETAB)
                                      : ContaText(ContaText::SCHEDECONTO_NOMETAB));
        // The cards start switched off for Excel, ODS and JCSV, and switched on for the other
        // formats.
        const bool print = tipoEsportazione != FORMATO_EXCEL && tipoEsportazione != FORMATO_ODS
                           && tipoEsportazione != FORMATO_JCSV;
        AggiungiItemOggetto(ID_ITEM_SCHEDE_CONTO,
                            Descrizione(testo, cartella),
                            IPreferiti(cartella, QStringLiteral("SchedaConto"), QString()),
                            print);
    }
    // Further tables are recognised by their id alone, with both ends of the range included.
    for (KDTabDati *t : cartella->GetListaDataUnit(false, false)) {
        if (t->GetId() >= ID_TABELLE_ALTRE_MIN && t->GetId() <= ID_TABELLE_ALTRE_MAX)
            AggiungiItemTabella(t, true);
    }
}

void ConvertTo_Parametri_ContaBase::AggiungiItemsBilancio(ContBase *applicazione)
{
    const QString nomePreferiti = NomePreferitiBilancio(applicazione);
    if (nomePreferiti.isEmpty())
        return;
    // A name that is not empty proves that the application is not null, so it is used without
    // another test.
    const QString descrizione =
        ReportBilancioText(applicazione->IsContDoppia() ? ReportBilancioText::REP_DIALOG_CAPTION2
                                                        : ReportBilancioText::REP_DIALOG_CAPTION)
            .GetTextProgramma();
    const IPreferiti preferiti(cartella, nomePreferiti, descrizione);
    AggiungiItemOggetto(ID_ITEM_BILANCIO1, descrizione, preferiti, false);
    // The second balance needs a second stored preference: with one preference only the first item
    // is added, with two or more both are.
    if (preferiti.NumeroDiPreferiti() > 1)
        AggiungiItemOggetto(ID_ITEM_BILANCIO2, descrizione, preferiti, false);
}

// Expects the item list to be filled. Numbers whose key is missing from the arguments keep their
// present value.
void ConvertTo_Parametri_ContaBase::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    ConvertTo_Parametri::LeggiParametriComando(argomenti);
    const QString include = argomenti.value(QStringLiteral("export_include"));
    // Items without a letter (budget, further tables) keep the flag they
    // have: the default of a fresh set, or the one of the stored set.
    QList<QPair<int, bool>> senzaLettera;
    for (int i = 0; i < GetNumeroItem(); ++i) {
        const Item *item = GetItem(i);
        if (!HaLettera(item->GetId()))
            senzaLettera.append({item->GetId(), item->IsPrint()});
    }
    // Must come after the flags without a letter have been collected, because it clears them too.
    // The next loop puts those back, and the one after it decides the items that have a letter.
    SetPrintTutti(false);
    for (const auto &voce : qAsConst(senzaLettera)) {
        if (Item *item = TrovaItem(voce.first))
            item->SetPrint(voce.second);
    }
    // One letter can decide two items: 'H' sets both the VAT codes and the VAT summary.
    for (const auto &l : kLettere) {
        for (const int id : l.items) {
            if (id != 0)
                LeggiFlagItem(id, include, QLatin1Char(l.lettera), l.predefinito);
        }
    }
    LeggiFlagOpzione(include, QLatin1Char('M'), periodiAnnoCompleto);

    // A text that is not a number becomes 0 through toInt and is then replaced below: "abc" gives
    // 3 for a month count and 36 for export_include_mm.
    const auto intero = [&argomenti](const char *chiave, int &valore) {
        const auto it = argomenti.constFind(QLatin1String(chiave));
        if (it != argomenti.constEnd())
            valore = it.value().trimmed().toInt();
    };
    intero("export_include_ma", contiPeriodiNrMesi);
    intero("export_include_mv", ivaPeriodiNrMesi);
    intero("export_include_mm", maxNrPeriodi);
    // The month counts are replaced only when they are 0, the highest number of periods whenever
    // it is below 1.
    if (contiPeriodiNrMesi == 0)
        contiPeriodiNrMesi = kMesiPeriodo;
    if (ivaPeriodiNrMesi == 0)
        ivaPeriodiNrMesi = kMesiPeriodo;
    if (maxNrPeriodi < 1)
        maxNrPeriodi = kMaxNrPeriodi;

    periodo.LeggiParametriComando(argomenti);
    parametriIva.LeggiParametriComando(argomenti);
}

// A null node changes nothing, so the values set by Inizializza remain.
void ConvertTo_Parametri_ContaBase::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ConvertTo_Parametri::LeggiXml(elemento);
    XmlSerialiser::XmlToi(elemento, kContiPeriodiNrMesi, contiPeriodiNrMesi);
    XmlSerialiser::XmlToBool(elemento, kPeriodiAnnoCompleto, periodiAnnoCompleto);
    XmlSerialiser::XmlToi(elemento, kIvaPeriodiNrMesi, ivaPeriodiNrMesi);

    const QDomElement lista = elemento.firstChildElement(kItemList);
    for (QDomElement e = lista.firstChildElement(kItem); !e.isNull();
         e = e.nextSiblingElement(kItem)) {
        // Each stored item is read into a temporary and matched by id. Only its flag and selected
        // view are taken over; a stored id that is not in the list is ignored, and a listed item
        // without a stored entry keeps its state.
        Item letto;
        letto.LeggiXml(e);
        if (Item *item = TrovaItem(letto.GetId())) {
            item->SetPrint(letto.IsPrint());
            item->SetVistaSelezionata(letto.GetVistaSelezionata());
        }
    }

    // The element is tested first, so settings without it leave the present period as it is; the
    // VAT options below are treated the same way.
    const QDomElement elementoPeriodo = elemento.firstChildElement(kPeriodo);
    if (!elementoPeriodo.isNull())
        periodo.LeggiXml(elementoPeriodo);
    const QDomElement elementoIva = elemento.firstChildElement(kParametriIva);
    if (!elementoIva.isNull())
        parametriIva.LeggiXml(elementoIva);
}

QDomElement ConvertTo_Parametri_ContaBase::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::liToXml(kContiPeriodiNrMesi, contiPeriodiNrMesi, elemento);
    XmlSerialiser::BoolToXml(kPeriodiAnnoCompleto, periodiAnnoCompleto, elemento);
    XmlSerialiser::liToXml(kIvaPeriodiNrMesi, ivaPeriodiNrMesi, elemento);
    // The record of the period is placed inside an element named "periodo", the one LeggiXml
    // passes to periodo.LeggiXml. The record comes from another document, so importNode makes a
    // deep copy that belongs to doc before it is appended.
    QDomElement elementoPeriodo = doc.createElement(kPeriodo);
    elementoPeriodo.appendChild(doc.importNode(periodo.ScriviXml(), true));
    elemento.appendChild(elementoPeriodo);
    QDomElement elementoIva = doc.createElement(kParametriIva);
    elementoIva.appendChild(doc.importNode(parametriIva.ScriviXml(), true));
    elemento.appendChild(elementoIva);
    // The record of the base class is nested inside this one, as a child next to the options.
    elemento.appendChild(doc.importNode(ConvertTo_Parametri::ScriviXml(), true));
    AggiungiElementoBase(elemento);
    return elemento;
}
