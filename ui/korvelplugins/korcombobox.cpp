#include "ui/korvelplugins/korcombobox.h"

#include "base/table/korpairmodel.h"

#include <QLineEdit>

KorComboBox::KorComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void KorComboBox::setPairModel(KorPairModel *model)
{
    m_pairModel = model;
    setModel(model);
    setModelColumn(1);
}

void KorComboBox::addPair(const QString &key, const QString &text)
{
    if (!m_pairModel)
        setPairModel(new KorPairModel(this));
    m_pairModel->korAddPair(key, text);
}

void KorComboBox::setCurrentKey(const QString &key)
{
    if (!m_pairModel)
        return;
    const int riga = m_pairModel->korFindRowFromKey(key);
    if (riga >= 0)
        setCurrentIndex(riga);
}

void KorComboBox::setCurrentValue(const QString &text)
{
    if (!m_pairModel)
        return;
    const int riga = m_pairModel->korFindRowFromValue(text);
    if (riga >= 0)
        setCurrentIndex(riga);
}

QString KorComboBox::currentKey() const
{
    if (m_pairModel)
        return m_pairModel->korGetKey(currentIndex());
    return currentKeyData().toString();
}

QString KorComboBox::currentValue() const
{
    if (m_pairModel)
        return m_pairModel->korGetValue(currentIndex());
    return currentText();
}

void KorComboBox::currentPair(QString &key, QString &text) const
{
    if (m_pairModel)
        m_pairModel->korGetPair(currentIndex(), key, text);
}

QVariant KorComboBox::currentKeyData() const
{
    const QString testo = isEditable() && lineEdit() ? lineEdit()->text() : QString();
    if (!testo.isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).startsWith(testo, Qt::CaseInsensitive))
                return itemData(i);
        }
    }
    if (currentIndex() < 0)
        return QVariant();
    return itemData(currentIndex());
}

void KorComboBox::setCurrentKeyData(const QVariant &value)
{
    for (int i = 0; i < count(); ++i) {
        if (itemData(i) == value) {
            setCurrentIndex(i);
            break;
        }
    }
    if (isEditable() && lineEdit())
        lineEdit()->selectAll();
}
