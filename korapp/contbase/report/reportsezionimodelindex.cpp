/*
 * Shows the tree of report items to a Qt view as a two-column model whose indexes carry the item
 * pointers themselves. Items with id -1 have no row, so ContaRighe, ItemInRiga and RigaIn
 * translate between child positions and visible rows, and all three must apply the same rule. The
 * row counts are cached in m_conteggi, which holds only as long as the tree does not change and is
 * cleared by the reset slots. The setters write into an item's parameters and then announce the
 * rows whose look may depend on the change.
 */
#include "korapp/contbase/report/reportsezionimodelindex.h"

#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/parametrireport.h"

#include <QColor>
#include <QFont>

namespace {

// A check box of the tree: the option's code is written only when the answer
// without it (inherited or the default) differs, so the flags stay clean.
void ImpostaOpzione(ParametriReport *parametri,
                    void (ParametriReport::*imposta)(const TriStateBool &),
                    TriStateBool (ParametriReport::*leggi)() const,
                    bool valore)
{
    (parametri->*imposta)(TriStateBool());
    // The option has just been cleared, so this reads the answer that holds without it. If that
    // answer is already true and true is asked for, nothing is written; if false is asked for, an
    // explicit false is stored.
    if ((parametri->*leggi)().GetValore() != valore)
        (parametri->*imposta)(TriStateBool(valore));
}

// Item kinds: titles 1, sections 2, group rows 3, other rows 4.
bool IsTitoloOSezione(const IReportItem *item)
{
    const int tipo = item->GetTipoItem();
    return tipo == 1 || tipo == 2;
}

// An undefined option counts as false.
bool Vero(const TriStateBool &valore)
{
    return !valore.IsIndefinito() && valore.GetValore();
}

} // namespace

ReportSezioniModelIndex::ReportSezioniModelIndex(ParametriReport *parametriRadice,
                                                 IReportItem *radice,
                                                 QObject *parent)
    : QAbstractItemModel(parent)
    , m_parametriRadice(parametriRadice)
    , m_radice(radice)
{
    // A change of the root's parameters is answered with a full reset, without a search for the
    // rows it touches.
    if (m_parametriRadice)
        connect(m_parametriRadice,
                &ParametriReport::DataChanged,
                this,
                &ReportSezioniModelIndex::notifyItemChangeAll);
    if (m_radice) {
        // The two signals must come as a pair: after beginResetModel, views wait for endResetModel
        // before they read the model again.
        connect(m_radice,
                &IReportItem::beginResetItem,
                this,
                &ReportSezioniModelIndex::notifyBeginResetModel);
        connect(m_radice,
                &IReportItem::endResetItem,
                this,
                &ReportSezioniModelIndex::notifyEndResetModel);
    }
}

ReportSezioniModelIndex::~ReportSezioniModelIndex() = default;

// The item must not be null. Id -1 is what ReportSezioni gives to the sections it makes up for
// rows right after a title.
bool ReportSezioniModelIndex::IsTrasparente(const IReportItem *item)
{
    return item->GetId() == -1;
}

const IReportItem *ReportSezioniModelIndex::ContenitoreVisibile(const IReportItem *item) const
{
    const IReportItem *padre = item->GetPadre();
    // Several transparent items may be nested, hence a loop and not a single step up.
    while (padre && padre != m_radice && IsTrasparente(padre))
        padre = padre->GetPadre();
    return padre ? padre : m_radice;
}

// Counts the visible rows directly below an item, with a transparent child replaced by its own
// rows. A title, a transparent section with three rows and another title make 1 + 3 + 1 = 5. A
// null item counts 0, which is how a model without a root stays empty.
int ReportSezioniModelIndex::ContaRighe(const IReportItem *item) const
{
    if (!item)
        return 0;
    const auto trovato = m_conteggi.constFind(item);
    if (trovato != m_conteggi.constEnd())
        return trovato.value();
    int righe = 0;
    const int figli = item->GetNumeroFigli();
    for (int i = 0; i < figli; ++i) {
        const IReportItem *figlio = item->GetFiglio(i);
        if (!figlio)
            continue;
        righe += IsTrasparente(figlio) ? ContaRighe(figlio) : 1;
    }
    // Transparent children are cached too by the recursion, so ItemInRiga and RigaIn can ask for
    // their counts cheaply.
    m_conteggi.insert(item, righe);
    return righe;
}

// Walks the children while inizio holds the row at which the current child starts. Null comes back
// for a row past the end.
IReportItem *ReportSezioniModelIndex::ItemInRiga(const IReportItem *item, int riga) const
{
    if (!item || riga < 0)
        return nullptr;
    int inizio = 0;
    const int figli = item->GetNumeroFigli();
    for (int i = 0; i < figli; ++i) {
        IReportItem *figlio = item->GetFiglio(i);
        if (!figlio)
            continue;
        if (!IsTrasparente(figlio)) {
            if (riga == inizio)
                return figlio;
            ++inizio;
            continue;
        }
        // A transparent child without visible rows takes no row, whatever it holds.
        const int righe = ContaRighe(figlio);
        // The row lies inside this transparent child and is made relative to it. With one plain
        // child before a transparent one of three rows, row 2 gives inizio 1, and the search goes
        // on inside for row 1.
        if (riga < inizio + righe)
            return ItemInRiga(figlio, riga - inizio);
        inizio += righe;
    }
    return nullptr;
}

// The inverse of ItemInRiga: for the same container, the row found here must lead back to the same
// item there, or views would follow wrong parents.
int ReportSezioniModelIndex::RigaIn(const IReportItem *contenitore,
                                    const IReportItem *cercato) const
{
    int inizio = 0;
    const int figli = contenitore->GetNumeroFigli();
    for (int i = 0; i < figli; ++i) {
        const IReportItem *figlio = contenitore->GetFiglio(i);
        if (!figlio)
            continue;
        if (figlio == cercato)
            return inizio;
        if (!IsTrasparente(figlio)) {
            ++inizio;
            continue;
        }
        // An answer of 0 or more is relative to the transparent child, so the rows before that
        // child are added. On -1 its whole count is skipped instead.
        const int dentro = RigaIn(figlio, cercato);
        if (dentro >= 0)
            return inizio + dentro;
        inizio += ContaRighe(figlio);
    }
    return -1;
}

QModelIndex ReportSezioniModelIndex::IndiceDi(const IReportItem *item, int colonna) const
{
    // The root and the transparent items have no row. Their index is the invalid one, which Qt
    // takes as the top level.
    if (!item || item == m_radice || IsTrasparente(item))
        return QModelIndex();
    const int riga = RigaIn(ContenitoreVisibile(item), item);
    if (riga < 0)
        return QModelIndex();
    // GetItem hands this pointer back as a modifiable item, which the setters need.
    return createIndex(riga, colonna, const_cast<IReportItem *>(item));
}

QModelIndex ReportSezioniModelIndex::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= NumeroColonne)
        return QModelIndex();
    // The internal pointer of another model's index would be cast to an item, so such an index
    // must stop here.
    if (parent.isValid() && parent.model() != this)
        return QModelIndex();
    // Only column 0 has rows below it.
    if (row >= rowCount(parent))
        return QModelIndex();
    const IReportItem *padre = parent.isValid() ? GetItem(parent) : m_radice;
    IReportItem *item = ItemInRiga(padre, row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QModelIndex ReportSezioniModelIndex::parent(const QModelIndex &index) const
{
    const IReportItem *item = GetItem(index);
    if (!item)
        return QModelIndex();
    // Column 0 follows the Qt convention that children hang from the first column; index and
    // rowCount rely on the same rule.
    return IndiceDi(ContenitoreVisibile(item), 0);
}

int ReportSezioniModelIndex::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    // An invalid parent means the top level, so the root is used here; GetItem would give null for
    // it.
    return ContaRighe(parent.isValid() ? GetItem(parent) : m_radice);
}

int ReportSezioniModelIndex::columnCount(const QModelIndex &) const
{
    return NumeroColonne;
}

bool ReportSezioniModelIndex::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

// Tells whether something on the way from the item up to the root, the item itself included, keeps
// it out of the print. The result sets the grey text and is worked out again at every request, so
// a changed option shows as soon as the rows are repainted.
bool ReportSezioniModelIndex::EsclusoDaAntenato(const IReportItem *item) const
{
    // A title or section hidden by its own XS is not printed with its whole
    // subtree, though no parent excludes it.
    for (const IReportItem *corrente = item; corrente; corrente = corrente->GetPadre()) {
        const ParametriReport *parametri = corrente->GetParametri();
        if (parametri && IsTitoloOSezione(corrente) && Vero(parametri->GetOpzioneXS()))
            return true;
        const IReportItem *padre = corrente->GetPadre();
        if (padre && padre->IsFiglioEscluso(corrente))
            return true;
        // Tested at the end of the pass, so that the options of the root still count before the
        // walk stops.
        if (corrente == m_radice)
            break;
    }
    return false;
}

QVariant ReportSezioniModelIndex::data(const QModelIndex &index, int role) const
{
    const IReportItem *item = GetItem(index);
    if (!item)
        return QVariant();
    const ParametriReport *parametri = item->GetParametri();
    const int tipo = item->GetTipoItem();

    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ColonnaDescrizione) {
            // The marker goes in front of the text: marker "*" and text "Costs" show as "* Costs".
            // Without a marker there is no leading space.
            QString testo = parametri ? parametri->GetSezione() : QString();
            if (!testo.isEmpty())
                testo += QLatin1Char(' ');
            return testo + item->GetTestoDati();
        }
        if (index.column() == ColonnaOpzioni) {
            QString testo;
            if (parametri) {
                // The text for XL replaces that for XC when both are set, while the page break is
                // added after either: "[exclude row] [new page]".
                if (Vero(parametri->GetOpzioneXC()))
                    testo = tr("[exclude childs]");
                if (Vero(parametri->GetOpzioneXL()))
                    testo = tr("[exclude row]");
                if (Vero(parametri->GetOpzionePB())) {
                    if (!testo.isEmpty())
                        testo += QLatin1Char(' ');
                    testo += tr("[new page]");
                }
            }
            return testo;
        }
        return QVariant();
    case Qt::FontRole:
        // Titles, sections and group rows are bold; other rows keep the view's font.
        if (tipo >= 1 && tipo <= 3) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (EsclusoDaAntenato(item))
            return QColor(Qt::lightGray);
        return QVariant();
    case Qt::CheckStateRole:
        // The box shows the opposite of XS: checked means printed. An item without parameters
        // shows as checked.
        if (index.column() == ColonnaDescrizione && IsTitoloOSezione(item)) {
            const bool nascosto = parametri && Vero(parametri->GetOpzioneXS());
            return static_cast<int>(nascosto ? Qt::Unchecked : Qt::Checked);
        }
        return QVariant();
    default:
        return QVariant();
    }
}

bool ReportSezioniModelIndex::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !GetItem(index))
        return false;
    if (index.column() == ColonnaOpzioni)
        return true;
    if (index.column() != ColonnaDescrizione)
        return false;
    if (ParametriReport *parametri = Parametri(index)) {
        // Any state other than unchecked counts as printed, a partial check included.
        const bool stampa = value.toInt() != Qt::Unchecked;
        ImpostaOpzione(
            parametri, &ParametriReport::SetOpzioneXS, &ParametriReport::GetOpzioneXS, !stampa);
    }
    // Hiding an item greys everything below it, so the whole subtree is announced.
    notifyItemChangeChildrens(index);
    return true;
}

QVariant ReportSezioniModelIndex::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (section == ColonnaDescrizione)
        return tr("Description");
    if (section == ColonnaOpzioni)
        return tr("Options");
    return QVariant();
}

Qt::ItemFlags ReportSezioniModelIndex::flags(const QModelIndex &index) const
{
    const IReportItem *item = GetItem(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags risultato = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The condition must match the one for Qt::CheckStateRole in data, or a box would be shown
    // without being clickable, or the reverse.
    if (index.column() == ColonnaDescrizione && IsTitoloOSezione(item))
        risultato |= Qt::ItemIsUserCheckable;
    return risultato;
}

// The single way from an index to its item. An index that is invalid or belongs to another model
// gives null, not the root, so a caller that means the top level has to handle it first.
IReportItem *ReportSezioniModelIndex::GetItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<IReportItem *>(index.internalPointer());
}

ParametriReport *ReportSezioniModelIndex::Parametri(const QModelIndex &index) const
{
    IReportItem *item = GetItem(index);
    return item ? item->GetParametri() : nullptr;
}

bool ReportSezioniModelIndex::IsIncluso(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const IReportItem *item = GetItem(index);
    return item ? item->IsIncluso() : true;
}

QString ReportSezioniModelIndex::GetDescrizione(const QModelIndex &index) const
{
    const IReportItem *item = GetItem(index);
    return item ? item->GetDescrizione() : QString();
}

bool ReportSezioniModelIndex::GetEscludiFigli(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    return parametri && Vero(parametri->GetOpzioneXC());
}

bool ReportSezioniModelIndex::GetNuovaPagina(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    return parametri && Vero(parametri->GetOpzionePB());
}

QString ReportSezioniModelIndex::GetFlags(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    return parametri ? parametri->GetFlags() : QString();
}

QString ReportSezioniModelIndex::GetGruppoTotale(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return QString();
    // Undefined and empty look the same to the caller; SetGruppoTotale turns an empty text back
    // into undefined.
    const TriStateQString gruppo = parametri->GetPercentuale();
    return gruppo.IsIndefinito() ? QString() : gruppo.GetValore();
}

int ReportSezioniModelIndex::GetEscludiLivello(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return 0;
    const TriStateInt livello = parametri->GetOpzioneXG();
    // 0 stands for no level, in step with SetEscludiLivello, which removes the option for anything
    // below 1.
    return livello.IsIndefinito() ? 0 : livello.GetValore();
}

bool ReportSezioniModelIndex::IsLivelloUno(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return false;
    // A defined level other than 1 also answers false.
    const TriStateInt livello = parametri->GetOpzioneG();
    return !livello.IsIndefinito() && livello.GetValore() == 1;
}

bool ReportSezioniModelIndex::GetGruppoComeConto(const QModelIndex &index) const
{
    const ParametriReport *parametri = Parametri(index);
    return parametri && Vero(parametri->GetOpzioneGA());
}

void ReportSezioniModelIndex::SetStampaRiga(const QModelIndex &index, bool stampa)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    // The option stores the exclusion, so the argument is turned round: stampa false asks for XL
    // true.
    ImpostaOpzione(
        parametri, &ParametriReport::SetOpzioneXL, &ParametriReport::GetOpzioneXL, !stampa);
    notifyItemChangeChildrens(index);
}

void ReportSezioniModelIndex::SetDescrizione(const QModelIndex &index, const QString &testo)
{
    IReportItem *item = GetItem(index);
    if (!item)
        return;
    item->SetDescrizione(testo);
    notifyItemChange(index);
}

void ReportSezioniModelIndex::SetEscludiFigli(const QModelIndex &index, bool escludi)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    ImpostaOpzione(
        parametri, &ParametriReport::SetOpzioneXC, &ParametriReport::GetOpzioneXC, escludi);
    notifyItemChangeChildrens(index);
}

void ReportSezioniModelIndex::SetEscludiSezione(const QModelIndex &index, bool escludi)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    // This is the option behind the check box, so a call here also changes the state that data
    // reports for it.
    ImpostaOpzione(
        parametri, &ParametriReport::SetOpzioneXS, &ParametriReport::GetOpzioneXS, escludi);
    notifyItemChangeChildrens(index);
}

void ReportSezioniModelIndex::SetNuovaPagina(const QModelIndex &index, bool nuovaPagina)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    ImpostaOpzione(
        parametri, &ParametriReport::SetOpzionePB, &ParametriReport::GetOpzionePB, nuovaPagina);
    // The page break shows in this row's options text alone, so the rows below need no repaint.
    notifyItemChange(index);
}

void ReportSezioniModelIndex::SetFlags(const QModelIndex &index, const QString &testo)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    parametri->SetParametri(testo);
    // The new text takes the place of the whole set of options, so the repaint covers the parent
    // and everything under it.
    notifyItemChangeSiblings(index);
}

void ReportSezioniModelIndex::SetGruppoTotale(const QModelIndex &index, const QString &testo)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    parametri->SetPercentuale(testo.isEmpty() ? TriStateQString() : TriStateQString(testo));
    notifyItemChange(index);
}

void ReportSezioniModelIndex::SetEscludiLivello(const QModelIndex &index, int livello)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    parametri->SetOpzioneXG(livello < 1 ? TriStateInt() : TriStateInt(livello));
    notifyItemChangeChildrens(index);
}

void ReportSezioniModelIndex::SetLivelloUno(const QModelIndex &index, bool livelloUno)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    // Switching off removes the option whatever level it held, not just level 1.
    parametri->SetOpzioneG(livelloUno ? TriStateInt(1) : TriStateInt());
    notifyItemChange(index);
}

void ReportSezioniModelIndex::SetGruppoComeConto(const QModelIndex &index, bool comeConto)
{
    ParametriReport *parametri = Parametri(index);
    if (!parametri)
        return;
    ImpostaOpzione(
        parametri, &ParametriReport::SetOpzioneGA, &ParametriReport::GetOpzioneGA, comeConto);
    notifyItemChangeSiblings(index);
}

void ReportSezioniModelIndex::notifyBeginResetModel()
{
    beginResetModel();
    m_conteggi.clear();
}

void ReportSezioniModelIndex::notifyEndResetModel()
{
    // Counts asked while the tree was rebuilt may name deleted items.
    m_conteggi.clear();
    endResetModel();
}

void ReportSezioniModelIndex::notifyItemChangeAll()
{
    // A reset makes every index held by a view invalid, and a view usually loses its selection and
    // open branches; the narrower slots avoid that.
    beginResetModel();
    m_conteggi.clear();
    endResetModel();
}

void ReportSezioniModelIndex::notifyItemChange(QModelIndex index)
{
    if (!GetItem(index))
        return;
    // The signal covers the full row, whichever column the index names, because an option may
    // change the text of one column and the colour of both.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(NumeroColonne - 1));
}

void ReportSezioniModelIndex::notifyItemChangeChildrens(QModelIndex index)
{
    if (!GetItem(index))
        return;
    notifyItemChange(index);
    // Column 0 is needed because rowCount answers 0 for the others, and the walk would end at
    // once.
    AnnunciaSottoalbero(index.siblingAtColumn(0));
}

void ReportSezioniModelIndex::AnnunciaSottoalbero(const QModelIndex &padre)
{
    // The grey of an excluded subtree reaches every level below the item.
    const int righe = rowCount(padre);
    // Ends the recursion at a row without children; the last row number below would otherwise be
    // -1.
    if (righe <= 0)
        return;
    // One dataChanged can span only rows with the same parent, so each level needs its own signal.
    // For an item with two children of three plain rows each, that makes three signals.
    emit dataChanged(index(0, 0, padre), index(righe - 1, NumeroColonne - 1, padre));
    for (int riga = 0; riga < righe; ++riga)
        AnnunciaSottoalbero(index(riga, 0, padre));
}

void ReportSezioniModelIndex::notifyItemChangeSiblings(QModelIndex index)
{
    if (!GetItem(index))
        return;
    const QModelIndex padre = index.parent();
    // For a top-level item the parent is invalid, and notifyItemChangeChildrens would return
    // without a signal, hence the reset.
    if (padre.isValid())
        notifyItemChangeChildrens(padre);
    else
        notifyItemChangeAll();
}
