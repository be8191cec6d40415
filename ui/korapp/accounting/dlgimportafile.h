/*
 * Declares the dialog in which the user picks an import type and its source, with the outcome held
 * in plain public fields that other code can read or set directly. Each selectable type is a Voce
 * that carries its own file filter and flags for the file, encoding and clipboard controls, so the
 * visible controls can follow the selected entry. The dialog keeps its settings in a list of its
 * own, apart from the document's rows.
 */
#pragma once

#include "base/table/rigalist.h"
#include "ui/dialog/dlgbase.h"
#include "ui/korapp/accounting/importatoriconta.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class ContBase;
class KorPairModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class QWidget;

// "Import to accounting": what to import, from which format or app, the
// file or the clipboard and the encoding. Remembers the choices in the
// document's settings table; only OK writes them.
class DlgImportaFile : public DlgBase
{
    Q_OBJECT

public:
    DlgImportaFile(ContBase *conta, QWidget *parent = nullptr);
    ~DlgImportaFile() override;

    // These fields have no setters, so assigning one after construction does not refresh the
    // controls by itself.
    int tipoBase = 32;
    int tipoRisultato = 0;
    QString nomeFile; // relative to the document's folder
    bool utf8 = false;
    bool usaClipboard = false;
    QString fileScript;

protected slots:
    virtual void AggiornaDatiDialog();
    void CmOk();
    void CmGestisciFiltri();
    void CmButtonSfoglia();
    void CmSelChangeTipo(const QModelIndex &index);
    void CmUseClipboard(int state);
    void EvListaTipoImportazioneChanged(int currentIndex);
    void helpRequested() override;
    bool LeggiDatiDialog();
    void RiempiLista_Scripts();
    void RiempiLista_TipoCambi();
    void RiempiLista_TipoCat();
    void RiempiLista_TipoCodIva();
    void RiempiLista_TipoConti();
    void RiempiLista_TipoFile();
    void RiempiLista_TipoImportazione();
    void RiempiLista_TipoMov();

private:
    struct Voce
    {
        QString chiave;
        QString testo;
        QString ordine;
        QString filtro;
        // The three flags start as false: an entry has to ask for each of these controls
        // explicitly.
        bool mostraFile = false;
        bool mostraUtf8 = false;
        bool mostraClipboard = false;
        QString fileScript;
        QString helpId;
    };

    void
    Aggiungi(int codice, const QString &testo, int ordine, const QString &filtro, bool testuale);
    // Do not keep the returned pointer across a refill of the types: an element of m_voci may not
    // survive the list growing or being cleared.
    const Voce *VoceCorrente() const;
    QString Chiave2(const Voce &voce) const;
    // Gives a pointer, whereas m_righe is held by value, so edits to m_righe stay in the dialog
    // until they are copied back.
    RigaList *RigheDocumento() const;

    ContBase *m_conta = nullptr;
    QString m_idDialogo = QStringLiteral("DLG_IMPORTACONTA");
    QString filtroFile;
    QString chiaveRisultato;
    KorPairModel *m_modello = nullptr;
    QList<Voce> m_voci;
    QStandardItemModel *m_modelloTipi = nullptr;
    RigaList m_righe; // working copy of the settings rows

    QLabel *importTypeLabel = nullptr;
    QComboBox *importTypeComboBox = nullptr;
    QListView *tipoListView = nullptr;
    QGroupBox *fileNameGroupBox = nullptr;
    QLineEdit *fileNameLineEdit = nullptr;
    QPushButton *fileNameBrowseButton = nullptr;
    QCheckBox *useClipboardCheckBox = nullptr;
    QCheckBox *Utf8CheckBox = nullptr;
    QPushButton *manageFiltersButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
