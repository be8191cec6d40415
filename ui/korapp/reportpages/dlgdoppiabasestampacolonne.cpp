/*
 * Shows the printable columns of one report group as a checkable tree and applies the user's ticks
 * to the caller's list. The constructor loads the tree through CaricaColonne, which adds heading
 * nodes and has them filled from table fields or from the predefined columns. Each column item
 * carries its id and field number in item roles, and these, not the shown text, are what saving
 * relies on. When the dialog is accepted, LeggiDatiDialog visits the headings and SalvaColonne
 * compares each tick with the list. The group code in m_gruppo takes part in every lookup,
 * addition and removal.
 */
#include "ui/korapp/reportpages/dlgdoppiabasestampacolonne.h"

#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "system/langmodule.h"
#include "ui_dlgdoppiabasestampacolonne.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or the lookups would miss the extracted
// texts.
constexpr char kContesto[] = "DlgDoppiabaseStampaColonne";
const QString kBilancio = QStringLiteral("BALANCE");
const QString kEconomico = QStringLiteral("PL");
const QString kNote = QStringLiteral("NOTES");

// The amounts themselves; their percentages and differences stay plain.
bool IsImporto(const QString &id)
{
    static const char *const kImporti[] = {"ACTUAL",
                                           "ACTUAL_FOREIGNCURRENCY",
                                           "ACTUAL_OPENING",
                                           "ACTUAL_PREVPERIOD",
                                           "ACTUAL_PREVYEAR",
                                           "ACTUAL_PREV2YEARS",
                                           "ACTUAL_YTD",
                                           "BUDGET",
                                           "BUDGET_PREVPERIOD",
                                           "BUDGET_PREVYEAR"};
    // The whole id is compared, so BUDGET matches, but a longer id that merely begins with BUDGET
    // does not unless it is listed too.
    for (const char *importo : kImporti) {
        if (id == QLatin1String(importo))
            return true;
    }
    return false;
}

QString NomeXml(int idTesto)
{
    // The name is built without a language module; CaricaColonneTabella compares it with the XML
    // names of the table fields.
    return ColumnTexts(ContaText(idTesto), nullptr).nomeXML;
}

} // namespace

DlgDoppiabaseStampaColonne::DlgDoppiabaseStampaColonne(ContBase *conta,
                                                       ListaColonneReport &lista,
                                                       const QString &gruppo,
                                                       QWidget *parent)
    : DlgBase(parent)
    , ui(std::make_unique<Ui::DlgDoppiabaseStampaColonne>())
    , m_conta(conta)
    , m_lista(lista)
    , m_gruppo(gruppo)
{
    ui->setupUi(this);
    m_modello = new QStandardItemModel(this);
    // The view gets the model before loading, because the loading methods expand nodes in the view
    // by their model index.
    ui->columnsTreeView->setModel(m_modello);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiabaseStampaColonne::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiabaseStampaColonne::reject);
    connect(ui->buttonBox,
            &QDialogButtonBox::helpRequested,
            this,
            &DlgDoppiabaseStampaColonne::helpRequested);
    // Saving hangs on the accepted signal, so a rejected dialog never reaches the list.
    connect(this, &QDialog::accepted, this, &DlgDoppiabaseStampaColonne::LeggiDatiDialog);
    AggiornaDatiDialog();
}

// The Ui class is complete only in this file, which the unique_ptr needs to destroy it.
DlgDoppiabaseStampaColonne::~DlgDoppiabaseStampaColonne() = default;

void DlgDoppiabaseStampaColonne::AggiornaDatiDialog()
{
    CaricaColonne();
    // The index is invalid when the tree is empty, for instance without an accounting file, and
    // then nothing is selected.
    const QModelIndex primo = m_modello->index(0, 0);
    if (primo.isValid())
        ui->columnsTreeView->setCurrentIndex(primo);
}

// Returns null without an accounting file or its document; GetTranslation then uses the
// application's translation.
const LangModule *DlgDoppiabaseStampaColonne::Lingua() const
{
    KorCartella *cartella = m_conta ? m_conta->GetCartella() : nullptr;
    return cartella ? cartella->GetLangModule() : nullptr;
}

// Prefers the language of the document, which may differ from that of the user interface.
QString DlgDoppiabaseStampaColonne::GetTranslation(const char *text,
                                                   const LangModule *langModule) const
{
    if (langModule)
        return langModule->Translate(kContesto, text);
    return GetTranslation(text);
}

QString DlgDoppiabaseStampaColonne::GetTranslation(const char *text) const
{
    return QCoreApplication::translate(kContesto, text);
}

QStandardItem *DlgDoppiabaseStampaColonne::NuovoNodo(const QString &testo)
{
    auto *nodo = new QStandardItem(testo);
    // The number -1 marks a heading, and LeggiDatiDialog recognises the nodes to save by it. A
    // heading gets no check box and no field number.
    nodo->setData(-1, RuoloId);
    nodo->setEditable(false);
    return nodo;
}

QStandardItem *DlgDoppiabaseStampaColonne::NuovaColonna(const QString &testo,
                                                        const QString &id,
                                                        int ncd,
                                                        bool spuntata)
{
    auto *colonna = new QStandardItem(testo);
    colonna->setData(id, RuoloId);
    colonna->setData(ncd, RuoloNcd);
    // setFlags replaces the whole set, so leaving out the editable flag makes the text read-only
    // while the box can still be ticked.
    colonna->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    colonna->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
    return colonna;
}

void DlgDoppiabaseStampaColonne::CaricaColonne()
{
    if (!m_conta)
        return;
    // Clearing deletes the existing items, so pointers to them must not be kept across a reload,
    // and ticks not yet saved are lost.
    m_modello->clear();
    const LangModule *lingua = Lingua();
    const bool doppia = m_conta->IsContDoppia();
    const bool cassa = m_conta->IsContCassa();

    KDTabDati *conti = m_conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    // A double-entry file offers the accounts table for every group. A cash file offers it only
    // for BALANCE and offers the categories table, further down, only for PL.
    if (conti && (doppia || (cassa && m_gruppo == kBilancio))) {
        QStandardItem *nodo = NuovoNodo(GetTranslation(
            QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Accounts Table Columns"), lingua));
        // The node must join the model before it is filled: an item outside a model has an invalid
        // index, and the expansion at the end of the filling would have no effect.
        m_modello->appendRow(nodo);
        CaricaColonneTabella(nodo, conti);
    }
    KDTabDati *categorie = m_conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE);
    if (categorie && cassa && m_gruppo == kEconomico) {
        QStandardItem *nodo = NuovoNodo(GetTranslation(
            QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Categories Table Columns"), lingua));
        m_modello->appendRow(nodo);
        CaricaColonneTabella(nodo, categorie);
    }

    const QList<ColonnaReport> predefinite =
        ListaColonneReport::ColonneDisponibili(m_conta->datiBaseConta.conMultiDivisa, lingua);
    // The NOTES group gets no amount nodes, only the table fields where the conditions above allow
    // them.
    if (m_gruppo == kBilancio || m_gruppo == kEconomico) {
        QStandardItem *attuali = NuovoNodo(GetTranslation(
            QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Accounting Amounts [A]"), lingua));
        m_modello->appendRow(attuali);
        CaricaColonneGruppo(attuali, predefinite, QStringLiteral("ACTUAL"));
        QStandardItem *budget = NuovoNodo(GetTranslation(
            QT_TRANSLATE_NOOP("DlgDoppiabaseStampaColonne", "Budget Amounts [B]"), lingua));
        m_modello->appendRow(budget);
        CaricaColonneGruppo(budget, predefinite, QStringLiteral("BUDGET"));
    }
}

void DlgDoppiabaseStampaColonne::CaricaColonneGruppo(QStandardItem *item,
                                                     const QList<ColonnaReport> &listColonnaReport,
                                                     const QString &gruppo)
{
    if (!item)
        return;
    for (const ColonnaReport &colonna : listColonnaReport) {
        // Both groupings must match. When the dialog is open for PL and the BUDGET node is being
        // filled, a BUDGET column of the BALANCE group is skipped.
        if (colonna.grColonna != m_gruppo || colonna.gr2Colonna != gruppo)
            continue;
        QStandardItem *figlio = NuovaColonna(colonna.nomeColonna,
                                             colonna.idColonna,
                                             colonna.ncd,
                                             m_lista.EsisteColonna(colonna.idColonna, m_gruppo));
        if (IsImporto(colonna.idColonna)) {
            // font() returns a copy, so the changed font has to be set back on the item.
            QFont carattere = figlio->font();
            carattere.setWeight(QFont::Bold);
            figlio->setFont(carattere);
        }
        item->appendRow(figlio);
    }
    ui->columnsTreeView->setExpanded(item->index(), true);
}

// Adds one item for each table field that has an XML name. The account, description and currency
// fields are replaced by predefined columns, and the others get an id made from the text column
// prefix and their name.
void DlgDoppiabaseStampaColonne::CaricaColonneTabella(QStandardItem *item, KDTabDati *tabDati)
{
    if (!m_conta || !tabDati || !item)
        return;
    const LangModule *lingua = Lingua();
    const QString conto = NomeXml(ContaText::CD_CONTI_ID_CONTO);
    const QString descrizione = NomeXml(ContaText::CD_CONTI_DES);
    const QString divisa = NomeXml(ContaText::CD_CONTI_SIGLA_DIVISA);
    // A field that stands for a predefined column takes its id and ncd.
    const auto predefinita = [this, lingua, item](const QString &id) {
        const ColonnaReport colonna =
            ColonnaReport::CreaColonnaPredefinita(id, m_gruppo, lingua, true);
        // The id serves as the shown text when the predefined column has no title. The tick
        // depends on whether the list already has that id in this group.
        return NuovaColonna(colonna.nomeColonna.isEmpty() ? id : colonna.nomeColonna,
                            colonna.idColonna,
                            colonna.ncd,
                            m_lista.EsisteColonna(colonna.idColonna, m_gruppo));
    };
    for (const TipoColonna &campo : tabDati->GetListaViste().GetCampi().GetColonne()) {
        const QString nome = campo.GetNomeCampoXML();
        if (nome.isEmpty())
            continue;
        QStandardItem *figlio = nullptr;
        if (nome == conto || nome == descrizione || nome == divisa) {
            // The enclosing condition admits only three names, so whatever is neither account nor
            // description is the currency.
            const char *id = nome == conto         ? "VIRTUAL_ACCOUNT"
                             : nome == descrizione ? "VIRTUAL_DESCRIPTION"
                                                   : "VIRTUAL_CURRENCY";
            figlio = predefinita(QLatin1String(id));
            // The shown text stays the field's name.
            figlio->setText(nome);
            item->appendRow(figlio);
            // The account group is no field matched here; it follows the account item, so it
            // appears only when the table has the account field.
            if (nome == conto)
                item->appendRow(predefinita(QStringLiteral("VIRTUAL_ACCOUNTGROUP")));
            continue;
        }
        // The same id is used for the lookup here and in SalvaColonne, so it must be built the
        // same way each time for a saved column to show as ticked.
        const QString id = ColonnaReport::PrefissoColonnaTesto() + nome;
        figlio =
            NuovaColonna(nome, id, campo.GetNrCampoDati(), m_lista.EsisteColonna(id, m_gruppo));
        item->appendRow(figlio);
    }
    ui->columnsTreeView->setExpanded(item->index(), true);
}

bool DlgDoppiabaseStampaColonne::LeggiDatiDialog()
{
    for (int i = 0; i < m_modello->rowCount(); ++i) {
        QStandardItem *nodo = m_modello->item(i);
        // A textual id such as ACTUAL converts to 0, so only headings match -1.
        if (nodo && nodo->data(RuoloId).toInt() == -1)
            SalvaColonne(nodo);
    }
    return true;
}

// Applies only the differences between the ticks and the list. If the list has ACTUAL but not
// BUDGET, and the user unticks the first and ticks the second, ACTUAL is removed and BUDGET is
// added. Columns in the list that the tree does not show are left alone.
void DlgDoppiabaseStampaColonne::SalvaColonne(QStandardItem *item)
{
    if (!item)
        return;
    const LangModule *lingua = Lingua();
    for (int i = 0; i < item->rowCount(); ++i) {
        const QStandardItem *figlio = item->child(i);
        const QString id = figlio ? figlio->data(RuoloId).toString() : QString();
        // Covers both a missing child and an item without an id.
        if (id.isEmpty())
            continue;
        const bool presente = m_lista.EsisteColonna(id, m_gruppo);
        const bool spuntata = figlio->checkState() == Qt::Checked;
        if (presente && !spuntata) {
            m_lista.RimuoviColonna(id, m_gruppo);
        } else if (!presente && spuntata) {
            ColonnaReport colonna =
                ColonnaReport::CreaColonnaPredefinita(id, m_gruppo, lingua, true);
            // The column is created from its id alone, so the field number stored on the item when
            // the tree was loaded is put back here.
            colonna.ncd = figlio->data(RuoloNcd).toInt();
            m_lista.AggiornaColonna(colonna);
        }
    }
}
