#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class IPreferiti;
class KorPairModel;
class ParametriDlgXML;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VerificaNomePreferito;

// The "Composition" page: names, describes and sets the options of the
// composition the dialog's pages edit; creates, duplicates, deletes, marks as
// default and imports compositions. Works on the store in memory; the dialog
// writes it into the document.
class TabPreferito : public TabWidgetBase
{
    Q_OBJECT

public:
    TabPreferito(IPreferiti *preferiti,
                 const QString &nome,
                 ParametriDlgXML *parametri,
                 QWidget *parent = nullptr);
    ~TabPreferito() override;

    bool IsModificato() override;
    bool ValuesValid() override;
    ListaErroriTab ValuesErrors() override;

    // Loads the composition into the record (defaults when it does not exist).
    bool SelezionaPreferito(const QString &nome);
    // Stores the record under the composition's name, renaming it first when
    // a valid new name was typed.
    void SalvaPreferitoCorrente();
    // Writes the store into the document as one undo step when it changed.
    void ScriviPreferiti();
    void RiempiModelloPreferiti(KorPairModel &modello) const;
    QString NomeCorrente() const;
    QString NomeMostrato() const;
    QString NomeSistema() const;
    bool IsSoloLettura() const;
    int IndiceSelezionato() const;
    void ImpostaIndiceSelezionato(int indice);
    void NascondiOpzioni();

    // The stored name of the composition being edited.
    const QString &GetNomePreferito() const { return m_nomePreferito; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

signals:
    void favoritoReimpostato();
    void leggiDatiDialogRequest();

protected slots:
    void AggiornaEnabledWidgets();
    void EliminaFavorito();
    void ImportaPreferiti();
    void ImpostaComeDefault();
    void NuovoFavorito();
    void CopiaFavorito();
    bool VerificaNome(const QString &nome);

private:
    void ImpostaNome(const QString &nome);
    void RicreaVerifica();
    // The check of a name with its message.
    bool Verifica(const QString &nome, TextDef *messaggio) const;
    void Occupato();

    IPreferiti *m_preferiti = nullptr;
    ParametriDlgXML *m_parametri = nullptr;
    QString m_nomePreferito;
    QString m_nomeMostrato;
    std::unique_ptr<VerificaNomePreferito> m_verifica;
    bool m_occupato = false;

    QLabel *m_nameErrorLabel = nullptr;
    QLineEdit *m_nameLineEdit = nullptr;
    QLineEdit *m_descriptionLineEdit = nullptr;
    QPushButton *m_setAsDefaultButton = nullptr;
    QGroupBox *m_optionsGroupBox = nullptr;
    QCheckBox *m_openDialogCheckBox = nullptr;
    QCheckBox *m_showInMenuCheckBox = nullptr;
    QCheckBox *m_addToFavoritesCheckBox = nullptr;
    QCheckBox *m_readOnlyCheckBox = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_duplicateButton = nullptr;
    QPushButton *m_importButton = nullptr;
};
