/*
 * Puts a sortable, filterable layer over the table model, working on source rows and leaving the
 * table as it is. A sort first turns the cells of the column into typed keys, which lessThan()
 * compares by source row, and then runs the filter again so that the append row goes or returns.
 * Outside a sort the key store is empty and lessThan() builds the two keys it needs on the spot.
 * CreaChiave() and Minore() must treat a field type alike: the first fills the key member that the
 * second reads.
 */
#include "base/model/korsortfilterproxymodel.h"

#include "base/table/kdtabdati.h"
#include "base/model/kortablemodel.h"
#include "base/table/tipodefcampo.h"
#include "system/cstringnumero.h"

#include <QDate>
#include <QRegExp>
#include <QTime>

#include <limits>

namespace {

// Field type the table model does not define; it sorts like Text.
constexpr int kTipoTestoAlternativo = 100;

// Accepts only ASCII 0 to 9, so a sign, a blank or a separator makes the text ordinary. Empty text
// passes and gives an empty digit string.
bool SoloCifre(const QString &testo)
{
    for (const QChar c : testo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Digit strings compare by value: without leading zeros, the longer is larger.
int ConfrontaCifre(const QString &a, const QString &b)
{
    // "9" against "10" is decided by length, 1 against 2, so no conversion can overflow however
    // long the digits are.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString SenzaZeriIniziali(const QString &cifre)
{
    // "007" becomes "7" and "000" becomes the empty string, so zeros of any length and the empty
    // text compare as equal.
    int i = 0;
    while (i < cifre.size() && cifre.at(i) == QLatin1Char('0'))
        ++i;
    return cifre.mid(i);
}

} // namespace

KorSortfilterProxyModel::KorSortfilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

KorSortfilterProxyModel::~KorSortfilterProxyModel() = default;

void KorSortfilterProxyModel::SetSourceTableModel(KorTableModel *modello)
{
    // Set before setSourceModel(), because the filter and the comparison read the table through
    // this pointer.
    m_modello = modello;
    setSourceModel(modello);
    setFilterKeyColumn(-1);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic sorting off, an edited cell does not make its row jump to another place.
    setDynamicSortFilter(false);
}

bool KorSortfilterProxyModel::IsSortedOrFiltered() const
{
    return !filterRegExp().isEmpty() || sortColumn() >= 0;
}

void KorSortfilterProxyModel::SetFilterText(const QString &testo)
{
    if (testo.isEmpty()) {
        setFilterRegExp(QRegExp());
        invalidateFilter();
    } else {
        setFilterKeyColumn(-1);
        // The new expression replaces the old one with its case setting, so the setting is passed
        // again here. The match is not anchored: "12" also finds "A123".
        setFilterRegExp(QRegExp(testo, Qt::CaseInsensitive, QRegExp::Wildcard));
    }
    emit sortAndFilterChanged();
}

void KorSortfilterProxyModel::ResetFilter()
{
    setFilterRegExp(QRegExp());
    invalidateFilter();
    emit sortAndFilterChanged();
}

int KorSortfilterProxyModel::GetSourceRow(int rigaProxy) const
{
    // A proxy row out of range gives an invalid index and so -1.
    return mapToSource(index(rigaProxy, 0)).row();
}

QVariant
KorSortfilterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    QVariant valore = QSortFilterProxyModel::headerData(section, orientation, role);
    // Proxy and source column numbers agree because filterAcceptsColumn() lets all columns
    // through. The test for section >= 0 matters when nothing is sorted and sortColumn() is -1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == sortColumn()
        && section >= 0) {
        const QChar freccia = sortOrder() == Qt::AscendingOrder ? QChar(0x25B2) : QChar(0x25BC);
        return valore.toString() + QLatin1Char(' ') + freccia;
    }
    return valore;
}

void KorSortfilterProxyModel::sort(int column, Qt::SortOrder order)
{
    // Each cell's key is read once, not once per comparison.
    m_chiavi.clear();
    m_tipoChiavi = -1;
    // Column -1, which ends the sort, gets no keys.
    if (m_modello && column >= 0 && column < m_modello->columnCount()) {
        const int tipo = m_modello->GetColonna(column).GetTipoCampo();
        const int n = NumeroRigheTabella();
        m_chiavi.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            m_chiavi.push_back(CreaChiave(r, column, tipo));
        m_tipoChiavi = tipo;
    }
    QSortFilterProxyModel::sort(column, order);
    // Sorting with a sort column set drops the append row, sorting with none brings it back.
    invalidateFilter();
    // The keys must outlive invalidateFilter(), since rows it lets back in are placed through
    // lessThan(). Afterwards they must go: a later edit or row insertion would leave them out of
    // step with the table.
    m_chiavi.clear();
    m_chiavi.shrink_to_fit();
    m_tipoChiavi = -1;
    emit sortAndFilterChanged();
}

bool KorSortfilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterRegExp().isEmpty() && sortColumn() < 0)
        return true;
    if (sourceRow >= NumeroRigheTabella())
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool KorSortfilterProxyModel::filterAcceptsColumn(int, const QModelIndex &) const
{
    return true;
}

bool KorSortfilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int n = NumeroRigheTabella();
    // The append row has no key, and its row number would index past the end of m_chiavi.
    if (left.row() >= n)
        return false;
    if (!m_chiavi.empty() && right.row() < n) {
        return Minore(m_chiavi[size_t(left.row())], m_chiavi[size_t(right.row())], m_tipoChiavi);
    }
    // Reached without stored keys, for instance when a changed filter lets rows back into a sorted
    // proxy.
    const int tipo = TipoCampoOrdinato();
    return Minore(CreaChiave(left.row(), left.column(), tipo),
                  CreaChiave(right.row(), right.column(), tipo),
                  tipo);
}

int KorSortfilterProxyModel::NumeroRigheTabella() const
{
    if (!m_modello || !m_modello->GetTabDati())
        return 0;
    return m_modello->GetTabDati()->GetRighe().Count();
}

int KorSortfilterProxyModel::TipoCampoOrdinato() const
{
    return m_modello ? m_modello->GetColonna(sortColumn()).GetTipoCampo() : TipoDefCampo::TESTO;
}

KorSortfilterProxyModel::ChiaveSort
KorSortfilterProxyModel::CreaChiave(int rigaSorgente, int colonnaSorgente, int tipoCampo) const
{
    ChiaveSort chiave;
    QString testo;
    if (m_modello)
        m_modello->GetTestoCella(rigaSorgente, colonnaSorgente, testo);
    switch (tipoCampo) {
    case TipoDefCampo::TESTO:
    case kTipoTestoAlternativo:
        // "0042" gets cifre "42" and testo "0042"; the second is needed when the other cell is not
        // all digits.
        chiave.soloCifre = SoloCifre(testo);
        if (chiave.soloCifre)
            chiave.cifre = SenzaZeriIniziali(testo);
        chiave.testo = testo.toLower();
        break;
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        chiave.numero = CStringNumero::ConvToDecimal(testo);
        break;
    case TipoDefCampo::DATA:
        // No date sorts before every date.
        chiave.intero = testo.isEmpty() ? std::numeric_limits<qint64>::min()
                                        : CStringNumero::ConvSNumToQDate(testo).toJulianDay();
        break;
    case TipoDefCampo::ORA: {
        const QTime ora = CStringNumero::ConvSNumToQTime(testo);
        // One o'clock gives 3600000, midnight 0 and no valid time -1, which sorts before midnight.
        chiave.intero = ora.isValid() ? ora.msecsSinceStartOfDay() : -1;
        break;
    }
    case TipoDefCampo::VEROFALSO:
        chiave.intero = testo.isEmpty() ? 0 : 1;
        break;
    default:
        break;
    }
    return chiave;
}

bool KorSortfilterProxyModel::Minore(const ChiaveSort &a, const ChiaveSort &b, int tipoCampo)
{
    switch (tipoCampo) {
    case TipoDefCampo::TESTO:
    case kTipoTestoAlternativo:
        if (a.soloCifre && b.soloCifre)
            return ConfrontaCifre(a.cifre, b.cifre) < 0;
        return a.testo < b.testo;
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        return a.numero < b.numero;
    case TipoDefCampo::DATA:
    case TipoDefCampo::ORA:
    case TipoDefCampo::VEROFALSO:
        return a.intero < b.intero;
    default:
        // Other field types have no order; all rows tie and Qt's stable sort leaves them in source
        // order.
        return false;
    }
}
