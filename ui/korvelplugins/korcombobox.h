#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

class KorPairModel;

// A combo box choosing one of a list of (key, text) pairs: it shows the texts
// and gives the key of the chosen entry. Over a pair model (keys in column 0,
// texts in column 1) it works in pair mode; without one, over ordinary items
// whose key is their user data.
class KorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KorComboBox(QWidget *parent = nullptr);

    // Not owned; shows its column 1.
    void setPairModel(KorPairModel *model);
    KorPairModel *pairModel() const { return m_pairModel; }
    // Creates an owned pair model on first use.
    void addPair(const QString &key, const QString &text);

    // Pair mode only: selects the row of the key (or text); an unknown one
    // leaves the selection.
    void setCurrentKey(const QString &key);
    void setCurrentValue(const QString &text);
    QString currentKey() const;
    QString currentValue() const;
    void currentPair(QString &key, QString &text) const;

    // Data mode: the data of the first item whose text begins with the edit
    // text (case-insensitive), else of the current item; invalid without one.
    QVariant currentKeyData() const;
    // Selects the first item whose data equals the value, then selects the
    // edit text of an editable box.
    void setCurrentKeyData(const QVariant &value);

private:
    KorPairModel *m_pairModel = nullptr;
};
