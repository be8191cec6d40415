/*
 * Caches the widest key and value in pixels, so that size requests need not measure the whole
 * list. Adding a pair can only widen these maxima, while replacing the pairs or changing the font
 * computes them afresh. Header sizes and row height are derived from the same zoomed font and the
 * style's margin.
 */
#include "base/model/smartlistmodel.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSize>
#include <QStyle>
#include <QWidget>

#include <algorithm>

SmartListModel::SmartListModel(QWidget *widget)
    : KorPairModel(widget)
    , font(widget ? widget->font() : QApplication::font())
{
    ApplicaZoom();
    const QStyle *stile = widget ? widget->style() : QApplication::style();
    if (stile) {
        const int margine = stile->pixelMetric(QStyle::PM_HeaderMargin, nullptr, widget);
        horizontalMargin = margine;
        verticalMargin = margine;
    }
}

SmartListModel::~SmartListModel() = default;

void SmartListModel::ApplicaZoom()
{
    // Without settings the font keeps its size.
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->ApplicaZoom(font);
}

// Expects an unzoomed font: one taken from getFont() would be zoomed again.
void SmartListModel::setFont(const QFont &nuovo)
{
    font = nuovo;
    ApplicaZoom();
    MisuraTutte();
}

QVariant SmartListModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && role == Qt::FontRole)
        return font;
    return KorPairModel::data(index, role);
}

QVariant SmartListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::SizeHintRole)
        return KorPairModel::headerData(section, orientation, role);
    const QFontMetrics metriche(font);
    int larghezza = 0;
    // Row numbers are sized by the row count, the longest of them: 120 rows reserve room for
    // "120".
    if (orientation == Qt::Vertical)
        larghezza = metriche.horizontalAdvance(QString::number(rowCount()));
    else
        larghezza = section == 0 ? keyWidth : valueWidth;
    // With a key width of 50 and a margin of 4 the width is 58; the height matches rowHeight().
    return QSize(larghezza + 2 * horizontalMargin, metriche.lineSpacing() + verticalMargin);
}

int SmartListModel::rowHeight() const
{
    return QFontMetrics(font).lineSpacing() + verticalMargin;
}

void SmartListModel::Misura(const QString &key, const QString &value)
{
    const QFontMetrics metriche(font);
    keyWidth = std::max(keyWidth, metriche.horizontalAdvance(key));
    valueWidth = std::max(valueWidth, metriche.horizontalAdvance(value));
}

void SmartListModel::MisuraTutte()
{
    // Misura never shrinks a width, so without this reset a smaller font or shorter pairs would
    // keep the old maxima.
    keyWidth = 0;
    valueWidth = 0;
    for (const KorPair &pair : korPairs())
        Misura(pair.key, pair.value);
}

void SmartListModel::korAddPair(const QString &key, const QString &value, int flags)
{
    KorPairModel::korAddPair(key, value, flags);
    Misura(key, value);
}

void SmartListModel::korAddPair(const QString &key, const QString &value)
{
    korAddPair(key, value, 0);
}

void SmartListModel::korSetPairs(const KorPairModel &other)
{
    KorPairModel::korSetPairs(other);
    MisuraTutte();
}

void SmartListModel::korClear()
{
    keyWidth = 0;
    valueWidth = 0;
    KorPairModel::korClear();
}
