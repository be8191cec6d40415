/*
 * Shows the columns of one group as table rows and turns the rows back into list entries. Between
 * a load and a save the rows are the store: the item of column 0 carries the data in its roles,
 * the colours item carries text colour and background, and GetColonna joins both with the matching
 * list entry. Loading goes list, m_colonne, rows; saving goes rows in screen order, m_colonne,
 * list. A move saves and reloads at once, while edits, check marks and removals stay in the table
 * until the next save, which comes with a move, with the Add button or on acceptance.
 */
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonnelista.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/csscolor.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampacolonneprop.h"
#include "ui_dlgdoppiabasestampacolonnelista.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// Item data of table column 0, from Qt::UserRole on.
enum Ruolo : int {
    // Id and ncd are written once, by AggiungiRiga; MostraIntestazioni rewrites the other roles
    // after each edit of the properties. GetColonna reads them back, so a new role needs both a
    // writer and a reader.
    RuoloId = Qt::UserRole,
    RuoloNcd,
    RuoloIntestazione1,
    RuoloIntestazione2,
    RuoloIntestazione3,
    RuoloTestoPeriodo,
    RuoloSoloTotale,
};

enum Colonna : int { ColNome = 0, ColIntestazioni = 1, ColColori = 2 };

// Text that names no colour, the empty string included, gives an invalid QColor, which the callers
// test with isValid().
QColor ColoreValido(const QString &testo)
{
    return QColor::isValidColor(testo) ? QColor(testo) : QColor();
}

// A background brush without colour of its own, the model's default included.
bool IsTrasparente(const QBrush &sfondo)
{
    // Both tests are needed: a default QBrush has the style NoBrush but an opaque black colour,
    // while QBrush(Qt::transparent) has a solid style and alpha 0.
    return sfondo.style() == Qt::NoBrush || sfondo.color().alpha() == 0;
}

} // namespace

DlgDoppiabaseStampaColonneLista::DlgDoppiabaseStampaColonneLista(ContBase *conta,
                                                                 ListaColonneReport *lista,
                                                                 const QString &gruppo,
                                                                 QWidget *parent)
    : DlgBase(parent)
    , ui(std::make_unique<Ui::DlgDoppiabaseStampaColonneLista>())
    , m_conta(conta)
    , m_lista(lista)
    , m_gruppo(gruppo)
{
    ui->setupUi(this);
    m_modello = new QStandardItemModel(ui->tableViewColumns);
    m_modello->setColumnCount(3);
    // The view gets its selection model here, and AggiornaDatiDialog uses that one, so the model
    // is set before the first fill.
    ui->tableViewColumns->setModel(m_modello);
    ui->tableViewColumns->verticalHeader()->setSectionsMovable(true);
    AggiornaDatiDialog();
    // Widths are fitted to the contents just once; after a move they are saved and restored around
    // the reload, so that widths set by the user stay.
    ui->tableViewColumns->resizeColumnsToContents();
    RendiCorrente(0);

    connect(ui->pushButtonAddColumn,
            &QPushButton::clicked,
            this,
            &DlgDoppiabaseStampaColonneLista::ModificaListaColonne);
    connect(ui->pushButtonRemoveColumn,
            &QPushButton::clicked,
            this,
            &DlgDoppiabaseStampaColonneLista::EliminaColonna);
    connect(ui->pushButtonEditColumn,
            &QPushButton::clicked,
            this,
            &DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna);
    connect(ui->pushButtonDown,
            &QPushButton::clicked,
            this,
            &DlgDoppiabaseStampaColonneLista::SpostaGiu);
    connect(
        ui->pushButtonUp, &QPushButton::clicked, this, &DlgDoppiabaseStampaColonneLista::SpostaSu);
    connect(ui->tableViewColumns,
            &QTableView::doubleClicked,
            this,
            &DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna);
    connect(ui->tableViewColumns->verticalHeader(),
            &QHeaderView::sectionMoved,
            this,
            &DlgDoppiabaseStampaColonneLista::CmSectionMoved);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->buttonBox,
            &QDialogButtonBox::helpRequested,
            this,
            &DlgDoppiabaseStampaColonneLista::helpRequested);
    // The save hangs on the accepted signal, so Cancel skips it; what a move or the Add button has
    // already written to m_lista is not taken back. The bool result is ignored here.
    connect(this, &QDialog::accepted, this, &DlgDoppiabaseStampaColonneLista::LeggiDatiDialog);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
DlgDoppiabaseStampaColonneLista::~DlgDoppiabaseStampaColonneLista() = default;

void DlgDoppiabaseStampaColonneLista::AggiornaDatiDialog()
{
    {
        // Keeps the selection model silent while its rows are thrown away and built again.
        const QSignalBlocker blocco(ui->tableViewColumns->selectionModel());
        CaricaListaColonne();
    }
    // Set on a fill only. The slots test the current index themselves and do nothing when there is
    // none.
    const bool righe = m_modello->rowCount() > 0;
    ui->pushButtonEditColumn->setEnabled(righe);
    ui->pushButtonUp->setEnabled(righe);
    ui->pushButtonDown->setEnabled(righe);
}

bool DlgDoppiabaseStampaColonneLista::LeggiDatiDialog()
{
    SalvaListaColonne();
    return true;
}

void DlgDoppiabaseStampaColonneLista::CaricaListaColonne()
{
    // clear() drops the columns and their titles along with the rows; setting the three labels
    // creates the columns again.
    m_modello->clear();
    m_modello->setHorizontalHeaderLabels({tr("Column"), tr("Headers"), tr("Colors")});
    m_colonne.clear();
    // The list holds the columns of several groups; those of m_gruppo keep their relative order
    // and become rows 0, 1, 2 and so on.
    for (const ColonnaReport &colonna : m_lista->listaColonne) {
        if (colonna.grColonna == m_gruppo)
            m_colonne.append(colonna);
    }
    for (const ColonnaReport &colonna : qAsConst(m_colonne))
        AggiungiRiga(colonna);
}

void DlgDoppiabaseStampaColonneLista::AggiungiRiga(const ColonnaReport &colonna)
{
    QString nome = colonna.nomeColonna;
    // The mark is for display alone: with gr2Colonna "BUDGET" the name "Sales" shows as "[B]
    // Sales". GetColonna does not read the name from the row, so the mark never reaches the list.
    if (colonna.gr2Colonna == QLatin1String("ACTUAL"))
        nome.prepend(tr("[A] "));
    else if (colonna.gr2Colonna == QLatin1String("BUDGET"))
        nome.prepend(tr("[B] "));
    auto *voce = new QStandardItem(nome);
    voce->setToolTip(nome);
    // ItemIsEditable is left out of the three items, so no cell is edited in place; only the check
    // mark changes directly in the table.
    voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    voce->setCheckState(colonna.visibile ? Qt::Checked : Qt::Unchecked);
    voce->setData(colonna.idColonna, RuoloId);
    voce->setData(colonna.ncd, RuoloNcd);
    auto *intestazioni = new QStandardItem;
    intestazioni->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    auto *colori = new QStandardItem;
    colori->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The model takes ownership of the items. They must be in it before the two calls below, which
    // find them by row number.
    m_modello->appendRow({voce, intestazioni, colori});
    const int riga = m_modello->rowCount() - 1;
    MostraIntestazioni(riga, colonna);
    MostraColori(riga, colonna);
    // The stored text as it is, so that OK gives it back unchanged.
    colori->setText(colonna.coloreTesto);
}

// The three headers are stored apart in the roles because the joined text of the second column
// cannot be split again: empty ones are left out of it and a header may itself contain a comma.
void DlgDoppiabaseStampaColonneLista::MostraIntestazioni(int riga, const ColonnaReport &colonna)
{
    QStandardItem *voce = m_modello->item(riga, ColNome);
    voce->setCheckState(colonna.visibile ? Qt::Checked : Qt::Unchecked);
    voce->setData(colonna.intestazione1, RuoloIntestazione1);
    voce->setData(colonna.intestazione2, RuoloIntestazione2);
    voce->setData(colonna.intestazione3, RuoloIntestazione3);
    voce->setData(colonna.visualizzaTestoPeriodo, RuoloTestoPeriodo);
    voce->setData(colonna.stampaSoloTotale, RuoloSoloTotale);
    m_modello->item(riga, ColIntestazioni)->setText(GetIntestazioneUnica(colonna));
}

void DlgDoppiabaseStampaColonneLista::MostraColori(int riga, const ColonnaReport &colonna)
{
    QStandardItem *colori = m_modello->item(riga, ColColori);
    const QColor testo = ColoreValido(colonna.coloreTesto);
    // Text that is no colour is blanked. AggiungiRiga puts the stored text back after a load, but
    // after an edit of the properties the blank stays and is what GetColonna returns.
    colori->setText(testo.isValid() ? colonna.coloreTesto : QString());
    // The transparent pen hides a stored text that names no colour, while the item still holds it
    // for the save.
    colori->setForeground(testo.isValid() ? QBrush(testo) : QBrush(Qt::transparent));
    const QColor sfondo = ColoreValido(colonna.coloreSfondo);
    colori->setBackground(sfondo.isValid() ? QBrush(sfondo) : QBrush(Qt::transparent));
}

// The index is a model row, not a position on screen. A missing row or one without id gives a
// default column, which the callers recognise by its empty idColonna.
ColonnaReport DlgDoppiabaseStampaColonneLista::GetColonna(int index)
{
    const QStandardItem *voce = m_modello->item(index, ColNome);
    if (!voce)
        return ColonnaReport();
    const QString id = voce->data(RuoloId).toString();
    if (id.isEmpty())
        return ColonnaReport();
    const bool visibile = voce->checkState() == Qt::Checked;

    // The working list's column keeps what the row does not show (series,
    // period increment and header, style classes, segment headers).
    ColonnaReport colonna;
    // The id alone is not enough, since the list mixes groups. If an id occurs twice in the group,
    // both rows take their hidden fields from the first entry.
    const auto presente = std::find_if(
        m_lista->listaColonne.cbegin(), m_lista->listaColonne.cend(), [&](const ColonnaReport &c) {
            return c.idColonna == id && c.grColonna == m_gruppo;
        });
    if (presente != m_lista->listaColonne.cend()) {
        colonna = *presente;
    } else {
        // A row whose id the list does not hold for this group starts from the predefined column;
        // the language module stays null without an accounting file or its folder.
        const LangModule *lingua =
            m_conta && m_conta->GetCartella() ? m_conta->GetCartella()->GetLangModule() : nullptr;
        colonna = ColonnaReport::CreaColonnaPredefinita(id, m_gruppo, lingua, visibile);
    }
    // From here on the row wins over the list entry, so edits not yet saved are part of the
    // result.
    colonna.visibile = visibile;
    colonna.ncd = voce->data(RuoloNcd).toInt();
    colonna.intestazione1 = voce->data(RuoloIntestazione1).toString();
    colonna.intestazione2 = voce->data(RuoloIntestazione2).toString();
    colonna.intestazione3 = voce->data(RuoloIntestazione3).toString();
    colonna.visualizzaTestoPeriodo = voce->data(RuoloTestoPeriodo).toBool();
    colonna.stampaSoloTotale = voce->data(RuoloSoloTotale).toBool();
    const QStandardItem *colori = m_modello->item(index, ColColori);
    colonna.coloreTesto = colori ? colori->text() : QString();
    // The background is rebuilt from the brush and not from the stored text: it comes back in the
    // form CssColor writes, and as an empty string when the cell has no visible background.
    colonna.coloreSfondo.clear();
    if (colori && !IsTrasparente(colori->background()))
        colonna.coloreSfondo = Report::CssColor(colori->background().color()).ToString();
    return colonna;
}

// Joins the headers that say something: "Balance", an empty one and "2024" give "Balance, 2024",
// and with stampaSoloTotale "Balance, 2024, <total>". The separator is added only after existing
// text, so no comma leads or trails.
QString DlgDoppiabaseStampaColonneLista::GetIntestazioneUnica(const ColonnaReport &colonna)
{
    QString testo;
    const auto aggiungi = [&testo](const QString &parte) {
        if (!testo.isEmpty())
            testo += QStringLiteral(", ");
        testo += parte;
    };
    for (const QString *intestazione :
         {&colonna.intestazione1, &colonna.intestazione2, &colonna.intestazione3}) {
        if (!intestazione->isEmpty() && *intestazione != ColonnaReport::IntestazioneNessuna())
            aggiungi(*intestazione);
    }
    if (colonna.stampaSoloTotale)
        aggiungi(tr("<total>"));
    return testo;
}

void DlgDoppiabaseStampaColonneLista::SalvaListaColonne()
{
    // Maps screen position to model row, and QMap iterates by ascending key. With rows A, B, C and
    // C dragged to the top, the map is {0:2, 1:0, 2:1} and the saved order C, A, B.
    QMap<int, int> ordine;
    const QHeaderView *righe = ui->tableViewColumns->verticalHeader();
    for (int i = 0; i < m_modello->rowCount(); ++i)
        ordine.insert(righe->visualIndex(i), i);
    SalvaListaColonne(ordine);
}

void DlgDoppiabaseStampaColonneLista::SalvaListaColonne(const QMap<int, int> &listaOrdinamento)
{
    m_colonne.clear();
    // The range-for runs over the map's values, that is the model rows in their wanted order. A
    // row not in the map drops out of the list.
    for (const int riga : listaOrdinamento) {
        ColonnaReport colonna = GetColonna(riga);
        if (!colonna.idColonna.isEmpty())
            m_colonne.append(colonna);
    }
    QList<ColonnaReport> nuova;
    // The other groups keep their own order and come first, the edited group follows as one block:
    // X1, G1, X2, G2 becomes X1, X2, G1, G2 when G is edited.
    for (const ColonnaReport &colonna : qAsConst(m_lista->listaColonne)) {
        if (colonna.grColonna != m_gruppo)
            nuova.append(colonna);
    }
    nuova += m_colonne;
    // Replaced only now, because GetColonna still looks up the old entries while the rows are
    // read.
    m_lista->listaColonne = nuova;
}

void DlgDoppiabaseStampaColonneLista::Riordina(const QMap<int, int> &listaOrdinamento)
{
    QHeaderView *larghezze = ui->tableViewColumns->horizontalHeader();
    // Taken before the reload, whose clear() removes the header sections and their widths with
    // them.
    const QByteArray stato = larghezze->saveState();
    // Saving must come before the rebuild: the reload reads the list alone and would lose check
    // marks and edits that are only in the rows.
    SalvaListaColonne(listaOrdinamento);
    AggiornaDatiDialog();
    larghezze->restoreState(stato);
}

void DlgDoppiabaseStampaColonneLista::RendiCorrente(int riga)
{
    // An empty table or a row out of range gives an invalid index, and the current cell stays as
    // it is.
    const QModelIndex indice = m_modello->index(riga, ColNome);
    if (!indice.isValid())
        return;
    ui->tableViewColumns->setCurrentIndex(indice);
    ui->tableViewColumns->scrollTo(indice);
}

// The header emits sectionMoved once its visual indexes are updated, so the save already sees the
// new order. The reload then numbers the rows in that order, which is why newVisualIndex can serve
// as a row at the end.
void DlgDoppiabaseStampaColonneLista::CmSectionMoved(int, int, int newVisualIndex)
{
    QHeaderView *larghezze = ui->tableViewColumns->horizontalHeader();
    const QByteArray stato = larghezze->saveState();
    SalvaListaColonne();
    AggiornaDatiDialog();
    larghezze->restoreState(stato);
    RendiCorrente(newVisualIndex);
}

void DlgDoppiabaseStampaColonneLista::SpostaGiu()
{
    const QItemSelectionModel *selezione = ui->tableViewColumns->selectionModel();
    const QModelIndex corrente = ui->tableViewColumns->currentIndex();
    if (!selezione->hasSelection() || !corrente.isValid())
        return;
    int riga = corrente.row();
    if (riga + 1 < m_modello->rowCount()) {
        const QHeaderView *righe = ui->tableViewColumns->verticalHeader();
        QMap<int, int> ordine;
        // Swaps the positions of the row and the next one. Moving row 1 of four down gives {0:0,
        // 1:2, 2:1, 3:3}, saved as rows 0, 2, 1, 3; the moved column is then row 2, hence the
        // increment. The last row is just made current again.
        for (int i = 0; i < m_modello->rowCount(); ++i) {
            int posizione = righe->visualIndex(i);
            if (i == riga)
                posizione = righe->visualIndex(riga + 1);
            else if (i == riga + 1)
                posizione = righe->visualIndex(riga);
            ordine.insert(posizione, i);
        }
        Riordina(ordine);
        ++riga;
    }
    RendiCorrente(riga);
}

void DlgDoppiabaseStampaColonneLista::SpostaSu()
{
    const QItemSelectionModel *selezione = ui->tableViewColumns->selectionModel();
    const QModelIndex corrente = ui->tableViewColumns->currentIndex();
    if (!selezione->hasSelection() || !corrente.isValid())
        return;
    int riga = corrente.row();
    if (riga > 0) {
        const QHeaderView *righe = ui->tableViewColumns->verticalHeader();
        QMap<int, int> ordine;
        // Mirror of SpostaGiu: row 2 takes position 1 and row 1 takes position 2, and the moved
        // column is found one row higher after the reload. Row 0 has nothing above it and stays.
        for (int i = 0; i < m_modello->rowCount(); ++i) {
            int posizione = righe->visualIndex(i);
            if (i == riga - 1)
                posizione = righe->visualIndex(riga);
            else if (i == riga)
                posizione = righe->visualIndex(riga - 1);
            ordine.insert(posizione, i);
        }
        Riordina(ordine);
        --riga;
    }
    RendiCorrente(riga);
}

// Takes the column out of the table and of m_colonne; m_lista keeps it until the next save, which
// writes just the rows still present.
void DlgDoppiabaseStampaColonneLista::EliminaColonna()
{
    const QModelIndex corrente = ui->tableViewColumns->currentIndex();
    if (!corrente.isValid())
        return;
    // The id is read while the row still exists; it is the key for finding the entry in m_colonne.
    const QString id = GetColonna(corrente.row()).idColonna;
    if (id.isEmpty())
        return;
    for (int i = 0; i < m_colonne.size(); ++i) {
        if (m_colonne.at(i).idColonna == id && m_colonne.at(i).grColonna == m_gruppo) {
            m_colonne.removeAt(i);
            break;
        }
    }
    m_modello->removeRow(corrente.row());
}

void DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna()
{
    const QModelIndex corrente = ui->tableViewColumns->currentIndex();
    if (!corrente.isValid())
        return;
    // The dialog edits this local copy, so a cancelled edit leaves the row untouched. A double
    // click has already made its cell current, and one in the colours column opens the colours
    // page.
    ColonnaReport colonna = GetColonna(corrente.row());
    if (colonna.idColonna.isEmpty())
        return;
    DlgDoppiabaseStampaColonneProp proprieta(&colonna, corrente.column() == ColColori, this);
    if (proprieta.exec() != QDialog::Accepted)
        return;
    // Only what these two methods store in the row survives the edit. GetColonna takes other
    // fields from the list entry again, so a new editable property must also be stored here.
    MostraColori(corrente.row(), colonna);
    MostraIntestazioni(corrente.row(), colonna);
}

void DlgDoppiabaseStampaColonneLista::ModificaListaColonne()
{
    // The rows are saved first because the dialog opened next gets the list, not the table. If it
    // returns false, the table stays as it is; otherwise the rows are rebuilt from the list.
    SalvaListaColonne();
    if (!IDialoghiConta::Get()->StampaColonne(m_conta, *m_lista, m_gruppo, this))
        return;
    AggiornaDatiDialog();
    RendiCorrente(0);
}

void DlgDoppiabaseStampaColonneLista::InserisciColonna(int index)
{
    m_colonne.append(GetColonna(index));
}
