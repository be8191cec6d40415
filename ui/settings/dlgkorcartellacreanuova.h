#pragma once

#include "base/document/tipofileapp.h"
#include "base/table/listacontcampo.h"
#include "ui/dialog/dlgbase.h"

#include <QLocale>
#include <QModelIndex>

class KorPairModel;
class QComboBox;
class QDialogButtonBox;
class QListView;
class QPushButton;

// "Create new file": a group, a file type, a country, then an example of that
// type and country or the blank file. It only chooses.
class DlgKorCartellaCreaNuova : public DlgBase
{
    Q_OBJECT

public:
    DlgKorCartellaCreaNuova(const ListaContCampo &catalogo, QWidget *parent = nullptr);

    // The chosen example file; empty for the blank file.
    QString FileEsempio() const { return m_fileEsempio; }
    TipoFileApp TipoFile() const { return m_tipoFile; }
    QString ChiavePaese() const { return m_chiavePaese; }
    // The locale of the chosen country: its first part of 5 letters, else of
    // 2, else the program language's.
    QLocale LocalePaese() const;

    // The system locale name the countries are matched to; empty: the system's.
    static void SetNomeLocaleSistema(const QString &nome);
    // Installs this dialog as the document manager's new-file dialog.
    static void Installa();

    // The child widgets, for tests.
    QListView *GroupsListView() const { return groupsListView; }
    QListView *FileListView() const { return fileListView; }
    QComboBox *LandsComboBox() const { return landsComboBox; }
    QListView *ExamplesListView() const { return examplesListView; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

protected slots:
    void AggiornaListBoxApp();
    void AggiornaListBoxGruppi();
    void AggiornaListBoxEsempi();
    void AggiornaListBoxNazioni();
    void CmDblClickListaEsempi(QModelIndex index);
    void CmSelChangeListaGruppi(QModelIndex index);
    void CmSelChangeListaNazioni(int index);
    void CmSelChangeListaApp(QModelIndex index);
    void CmSelChangeListaEsempi(QModelIndex index);

private:
    static void Seleziona(QListView *vista, int riga);

    int m_gruppo = 0;
    TipoFileApp m_tipoFile;
    QString m_chiavePaese;
    QString m_fileEsempio;
    ListaContCampo m_gruppi;
    ListaContCampo m_applicazioni;
    ListaContCampo m_esempi;
    ListaContCampo m_paesi;
    ListaContCampo m_catalogo;
    KorPairModel *m_modelloGruppi;
    KorPairModel *m_modelloApplicazioni;
    KorPairModel *m_modelloEsempi;
    KorPairModel *m_modelloPaesi;

    QListView *groupsListView = nullptr;
    QListView *fileListView = nullptr;
    QComboBox *landsComboBox = nullptr;
    QListView *examplesListView = nullptr;
    QPushButton *buttonOnlineTemplates = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
