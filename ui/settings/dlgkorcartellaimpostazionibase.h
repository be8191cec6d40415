#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabtesti.h"
#include "ui/dialog/tabwidgetbase.h"

class KorPairModel;
class ParametriCartella;
class QComboBox;
class QLineEdit;

// "File properties": the left and right page headers.
class TabKorCartellaBase : public TabWidgetBase
{
    Q_OBJECT

public:
    TabKorCartellaBase(ParametriCartella *parametri, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QLineEdit *HeaderLeftLineEdit() const { return headerLeftLineEdit; }
    QLineEdit *HeaderRightLineEdit() const { return headerRightLineEdit; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ParametriCartella *m_parametri;

    QLineEdit *headerLeftLineEdit = nullptr;
    QLineEdit *headerRightLineEdit = nullptr;
};

// "Other": the document's current language, the language it was created in
// (shown only) and the apps properties.
class TabKorCartellaVaria : public TabWidgetBase
{
    Q_OBJECT

public:
    TabKorCartellaVaria(ParametriCartella *parametri, QWidget *parent = nullptr);

    // The child widgets, for tests.
    QComboBox *CurrentLanguageComboBox() const { return currentLanguageComboBox; }
    QLineEdit *CreationLanguageLineEdit() const { return creationLanguageLineEdit; }
    QLineEdit *AddonsPropertiesLineEdit() const { return addonsPropertiesLineEdit; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ParametriCartella *m_parametri;
    ListaContCampo m_lingue;
    KorPairModel *m_modelloLingue = nullptr;

    QComboBox *currentLanguageComboBox = nullptr;
    QLineEdit *creationLanguageLineEdit = nullptr;
    QLineEdit *addonsPropertiesLineEdit = nullptr;
};

// "Texts": the document's free texts, keys that may be added, renamed and removed.
class TabKorCartellaTesti : public TabTesti
{
    Q_OBJECT

public:
    TabKorCartellaTesti(ContCampo *chiavi, ContCampo *valori, QWidget *parent = nullptr);
};

// "Address": the owner's name and address, 17 texts stored unchanged.
class TabContBaseIndirizzi : public TabWidgetBase
{
    Q_OBJECT

public:
    TabContBaseIndirizzi(ParametriCartella *indirizzo, QWidget *parent = nullptr);

    // The line edits in the record's order.
    QList<QLineEdit *> Campi() const { return m_campi; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    QList<QString *> Valori() const;

    ParametriCartella *m_indirizzo;
    QList<QLineEdit *> m_campi;
};

// "File and accounting properties" over a copy of a document's base data; the
// opener applies the copy when the dialog is accepted. Page order of a plain
// document: File properties, Address, Other, Password, Texts.
class DlgKorCartellaImpostazioniBase : public DlgTabBase
{
    Q_OBJECT

public:
    DlgKorCartellaImpostazioniBase(ParametriCartella *parametri, QWidget *parent = nullptr);

    QString TitoloDialog() override;
    // The page that depends on the dialog class; the opener calls it once,
    // right after construction.
    virtual void AggiungiTabSpecifiche();
    // -2 shows the "Other" page.
    void ImpostaTabCorrente(int indice) override;

    TabKorCartellaVaria *PaginaVaria() const { return m_tabVaria; }

protected:
    TabKorCartellaVaria *m_tabVaria = nullptr;
    ParametriCartella *m_parametri;
};
