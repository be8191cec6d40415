/*
 * Serves a list of key, value and flags entries to Qt views and searches it by key or value. Row
 * changes are wrapped in the begin and end calls Qt requires, with the list changed between them,
 * because rowCount reads the list directly. The fill methods add their rows through korAddPair, so
 * views follow them row by row. Key-only mode hides the value column but keeps the values stored.
 * The two sorts both reorder the list itself, but sort announces a layout change and
 * korSortAlphaNumeric a data change.
 */
#include "base/table/korpairmodel.h"

#include "base/table/listacontcampo.h"
#include "system/chiavisorttesto.h"
#include "system/contcampo.h"

#include <QItemSelection>

#include <algorithm>
#include <numeric>
#include <vector>

KorPairModel::KorPairModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

KorPairModel::~KorPairModel() = default;

int KorPairModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: items have no children.
    return parent.isValid() ? 0 : pairs.size();
}

int KorPairModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return keyOnly ? 1 : 2;
}

QVariant KorPairModel::data(const QModelIndex &index, int role) const
{
    // The column is not checked here: column 0 gives the key and another column the value.
    if (!index.isValid() || index.row() >= pairs.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const KorPair &pair = pairs.at(index.row());
    return index.column() == 0 ? pair.key : pair.value;
}

void KorPairModel::sort(int column, Qt::SortOrder order)
{
    // Views and persistent indexes follow the new order.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows are noted before the list is reordered, because they are needed later to look up
    // where each entry went.
    const QModelIndexList prima = persistentIndexList();
    QList<int> righePrima;
    for (const QModelIndex &indice : prima)
        righePrima.append(indice.row());

    // Row numbers are sorted instead of the entries, so that the old-to-new mapping for the
    // persistent indexes can be built from the result.
    QVector<int> ordine(pairs.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    auto testo = [this, column](int riga) -> const QString & {
        return column == 0 ? pairs.at(riga).key : pairs.at(riga).value;
    };
    // Ascending compares lower-cased texts, descending the texts as stored. Rows "b", "A", "a"
    // become "A", "a", "b" ascending and "b", "a", "A" descending.
    if (order == Qt::AscendingOrder) {
        std::stable_sort(ordine.begin(), ordine.end(), [&testo](int a, int b) {
            return testo(a).toLower() < testo(b).toLower();
        });
    } else {
        // Swapping the operands, rather than reversing an ascending result, keeps equal texts in
        // their earlier order.
        std::stable_sort(
            ordine.begin(), ordine.end(), [&testo](int a, int b) { return testo(b) < testo(a); });
    }
    QList<KorPair> ordinate;
    ordinate.reserve(pairs.size());
    QVector<int> nuovaRiga(pairs.size());
    for (int i = 0; i < ordine.size(); ++i) {
        ordinate.append(pairs.at(ordine.at(i)));
        // This is the inverse of ordine: with ordine 2, 0, 1 the old row 2 moves to 0, row 0 to 1
        // and row 1 to 2.
        nuovaRiga[ordine.at(i)] = i;
    }
    pairs = ordinate;

    QModelIndexList dopo;
    for (int i = 0; i < prima.size(); ++i)
        dopo.append(index(nuovaRiga.at(righePrima.at(i)), prima.at(i).column()));
    // Must come before layoutChanged, after which views use their persistent indexes again.
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void KorPairModel::korAssign(const KorPairModel &other)
{
    if (&other == this)
        return;
    // For a model already shown in a view, korSetPairs is the counterpart that announces a reset.
    pairs = other.pairs;
    keyOnly = other.keyOnly;
}

// The shorter overload and korAddKey end up here, so an override of this method sees their rows
// too; korInsertPair does not pass through it.
void KorPairModel::korAddPair(const QString &key, const QString &value, int flags)
{
    const int riga = pairs.size();
    beginInsertRows(QModelIndex(), riga, riga);
    pairs.append(KorPair{key, value, flags});
    endInsertRows();
}

void KorPairModel::korAddPair(const QString &key, const QString &value)
{
    korAddPair(key, value, 0);
}

void KorPairModel::korAddKey(const QString &key)
{
    korAddPair(key, key);
}

void KorPairModel::korInsertPair(int row, const QString &key, const QString &value)
{
    // A row equal to the size is accepted and appends: with 3 entries, 0 to 3 are valid here but
    // only 0 to 2 in korRemoveRow.
    if (row < 0 || row > pairs.size())
        return;
    beginInsertRows(QModelIndex(), row, row);
    pairs.insert(row, KorPair{key, value, 0});
    endInsertRows();
}

void KorPairModel::korRemoveRow(int row)
{
    if (row < 0 || row >= pairs.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    pairs.removeAt(row);
    endRemoveRows();
}

void KorPairModel::korSetPairs(const KorPairModel &other)
{
    if (&other == this)
        return;
    // A reset makes views drop their selection and current item, as old rows have no counterpart
    // in the new list.
    beginResetModel();
    pairs = other.pairs;
    endResetModel();
}

void KorPairModel::korSetValue(int row, const QString &value)
{
    if (row < 0 || row >= pairs.size())
        return;
    pairs[row].value = value;
    // In key-only mode column 1 does not exist and its index would be invalid, so the signal names
    // column 0.
    const QModelIndex cella = index(row, keyOnly ? 0 : 1);
    emit dataChanged(cella, cella, {Qt::DisplayRole, Qt::EditRole});
}

void KorPairModel::korClear()
{
    beginResetModel();
    pairs.clear();
    endResetModel();
}

// In the two partial modes an empty cercato matches a non-empty text. An unknown mode matches
// nothing.
bool KorPairModel::Corrisponde(const QString &testo, const QString &cercato, int mode)
{
    switch (mode) {
    case FindEqual:
        return testo == cercato;
    case FindStartsWith:
        return testo.startsWith(cercato, Qt::CaseInsensitive);
    case FindContains:
        return testo.contains(cercato, Qt::CaseInsensitive);
    default:
        return false;
    }
}

int KorPairModel::korFindRowFromKey(const QString &text, int mode) const
{
    for (int i = 0; i < pairs.size(); ++i) {
        if (Corrisponde(pairs.at(i).key, text, mode))
            return i;
    }
    return -1;
}

int KorPairModel::korFindRowFromValue(const QString &text, int mode) const
{
    for (int i = 0; i < pairs.size(); ++i) {
        if (Corrisponde(pairs.at(i).value, text, mode))
            return i;
    }
    return -1;
}

// The result is the column of the match, not its row, and keys win over values.
int KorPairModel::korFindText(const QString &text) const
{
    if (korFindRowFromKey(text) >= 0)
        return 0;
    if (korFindRowFromValue(text) >= 0)
        return 1;
    return -1;
}

QString KorPairModel::korGetKey(int row) const
{
    return row >= 0 && row < pairs.size() ? pairs.at(row).key : QString();
}

QString KorPairModel::korGetValue(int row) const
{
    return row >= 0 && row < pairs.size() ? pairs.at(row).value : QString();
}

void KorPairModel::korGetPair(int row, QString &key, QString &value) const
{
    key = korGetKey(row);
    value = korGetValue(row);
}

bool KorPairModel::korHasFlags(int row, int mask) const
{
    // One shared bit is enough: flags 4 with mask 6 gives true, and a mask of 0 gives false.
    return row >= 0 && row < pairs.size() && (pairs.at(row).flags & mask) != 0;
}

QStringList KorPairModel::korGetKeys() const
{
    QStringList keys;
    keys.reserve(pairs.size());
    for (const KorPair &pair : pairs)
        keys.append(pair.key);
    return keys;
}

void KorPairModel::korSetKeyOnly(bool only)
{
    if (only == keyOnly)
        return;
    // keyOnly flips between the begin and end calls because columnCount depends on it. The values
    // stay in the list and reappear when the column returns.
    if (only) {
        beginRemoveColumns(QModelIndex(), 1, 1);
        keyOnly = true;
        endRemoveColumns();
    } else {
        beginInsertColumns(QModelIndex(), 1, 1);
        keyOnly = false;
        endInsertColumns();
    }
}

void KorPairModel::korFillListaCc(const ListaContCampo &lista, QItemSelection *selezione)
{
    // Only the model is cleared; selezione keeps the ranges it already holds and new ones are
    // appended.
    korClear();
    for (int i = 0; i < lista.Count(); ++i) {
        const ContCampo &campi = lista.At(i);
        korAddPair(campi.GetValore(1), campi.GetValore(3));
        if (selezione && campi.HasAnyValore(6, 6, 6)) {
            // In key-only mode the range ends at the key column.
            const int riga = pairs.size() - 1;
            // The index is valid only because the row was added just above.
            selezione->append(QItemSelectionRange(index(riga, 0), index(riga, columnCount() - 1)));
        }
    }
}

void KorPairModel::korFillContCampo(const ContCampo &campi)
{
    // Rows are appended without clearing the model first. Gaps get a row as well: a last column of
    // 3 gives the keys "1", "2" and "3".
    const int ultima = campi.GetUltimaColonna();
    for (int ncd = 1; ncd <= ultima; ++ncd)
        korAddPair(QString::number(ncd), campi.GetValore(ncd));
}

void KorPairModel::korSortAlphaNumeric()
{
    if (pairs.isEmpty())
        return;
    // Keys collated once each; equal keys keep their order.
    ChiaviSortTesto chiavi(true);
    chiavi.Reserve(pairs.size());
    for (const KorPair &pair : qAsConst(pairs))
        chiavi.Aggiungi(pair.key);
    std::vector<int> ordine(size_t(pairs.size()));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&chiavi](int a, int b) {
        return chiavi.Confronta(a, b) < 0;
    });
    QList<KorPair> ordinate;
    ordinate.reserve(pairs.size());
    for (const int i : ordine)
        ordinate.append(pairs.at(i));
    pairs = ordinate;
    emit dataChanged(index(0, 0), index(pairs.size() - 1, columnCount() - 1));
}
