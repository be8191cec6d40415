#pragma once

#include "base/document/parametrinuovacartella.h"
#include "base/table/listacontcampo.h"
#include "ui/dialog/dlgbase.h"

class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// "Outline to create new file": language, decimals, rounding and the options
// the file type offers, on a copy of the new-document parameters.
class DlgKorCartellaImpostazioniNuova : public DlgBase
{
    Q_OBJECT

public:
    DlgKorCartellaImpostazioniNuova(const ParametriNuovaCartella *parametri,
                                    QWidget *parent = nullptr);

    // The edited copy; the caller copies it back after OK.
    const ParametriNuovaCartella &Parametri() const { return m_parametri; }
    // Hides (true) both decimals rows, as the readers of older files ask.
    void NascondiDecimali(bool nascondi);

    // Installs this dialog as the document manager's new-document dialog.
    static void Installa();

    // The child widgets, for tests.
    QSpinBox *DecimalsAmountsSpinBox() const { return decimalsAmountsSpinBox; }
    QSpinBox *DecimalsForeignCurrencySpinBox() const { return decimalsForeignCurrencySpinBox; }
    QComboBox *RoundingTypeComboBox() const { return roundingTypeComboBox; }
    QCheckBox *AddressFieldsCheckBox() const { return addressFieldsCheckBox; }
    QCheckBox *CreaTabBudgetCheckBox() const { return creaTabBudgetCheckBox; }
    QCheckBox *UtenteModificaIvaImportoBaseIsCheckBox() const
    {
        return utenteModificaIvaImportoBaseIsCheckBox;
    }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

protected slots:
    bool LeggiDatiDialog();
    void AggiornaDatiDialog();

private:
    bool ConValuta() const;
    bool ConIndirizzi() const;

    ParametriNuovaCartella m_parametri;
    ListaContCampo m_lingue;
    ListaContCampo m_arrotondamenti;
    KorPairModel *m_modelloLingue;
    KorPairModel *m_modelloArrotondamenti;
    QLabel *m_etichettaDecimali = nullptr;
    QLabel *m_etichettaDecimaliValuta = nullptr;

    QComboBox *languageComboBox = nullptr;
    QSpinBox *decimalsAmountsSpinBox = nullptr;
    QSpinBox *decimalsForeignCurrencySpinBox = nullptr;
    QComboBox *roundingTypeComboBox = nullptr;
    QCheckBox *addressFieldsCheckBox = nullptr;
    QCheckBox *creaTabBudgetCheckBox = nullptr;
    QCheckBox *utenteModificaIvaImportoBaseIsCheckBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
