#pragma once

#include "ui/dialog/dlgbase.h"

#include <QList>
#include <QPair>
#include <QString>

class KorPairModel;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// "Copy email list": all or only the selected rows' e-mails, and the delimiter.
class DlgCopiaEmail : public DlgBase
{
    Q_OBJECT

public:
    // The caller's separator and selected-rows-only flag, changed on Copy.
    DlgCopiaEmail(QString &separatore, bool &soloSelezionate, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QRadioButton *CopyallRadioButton() const { return copyallRadioButton; }
    QRadioButton *CopyselectedRadioButton() const { return copyselectedRadioButton; }
    QComboBox *DelimiterComboBox() const { return delimiterComboBox; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

protected slots:
    void AggiornaDatiDialog();
    void CaricaListaSeparatori();
    bool LeggiDatiDialog();

private:
    QString &m_separatore;
    bool &m_soloSelezionate;
    QList<QPair<QString, QString>> m_separatori;
    KorPairModel *m_modello = nullptr;

    QGroupBox *copyGroupBox = nullptr;
    QRadioButton *copyallRadioButton = nullptr;
    QRadioButton *copyselectedRadioButton = nullptr;
    QLabel *delimiterLabel = nullptr;
    QComboBox *delimiterComboBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
