#pragma once

#include "base/table/korpairmodel.h"

#include <QFont>

class QWidget;

// The completion list of the cell editor: a pair model with a font (zoomed by
// the program's "Zoom" setting) that reports sizes fitting its widest key and value.
class SmartListModel : public KorPairModel
{
    Q_OBJECT

public:
    // Font and margins come from the widget, or from the application without one.
    explicit SmartListModel(QWidget *widget = nullptr);
    ~SmartListModel() override;

    QFont getFont() const { return font; }
    // The zoom is applied to the given font; the widths are measured again.
    void setFont(const QFont &nuovo);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant
    headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void korAddPair(const QString &key, const QString &value, int flags) override;
    void korAddPair(const QString &key, const QString &value) override;
    void korSetPairs(const KorPairModel &other) override;
    void korClear() override;

    // Pixel widths for the list's owner, with room around the text.
    int keyColumnWidth() const { return keyWidth + 10; }
    int valueColumnWidth() const { return valueWidth + 10; }
    int rowHeight() const;
    int getKeyWidth() const { return keyWidth; }
    int getValueWidth() const { return valueWidth; }

private:
    void ApplicaZoom();
    void MisuraTutte();
    void Misura(const QString &key, const QString &value);

    int keyWidth = 0;
    int valueWidth = 0;
    QFont font;
    int horizontalMargin = 0;
    int verticalMargin = 0;
};
