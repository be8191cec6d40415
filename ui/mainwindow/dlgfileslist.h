#pragma once

#include "ui/dialog/dlgbase.h"

#include <QStringListModel>
#include <QUrl>

#include <functional>

class QDialogButtonBox;
class QListView;
class QPushButton;

// File paths shown by their names; a missing file in red. Dropped file URLs
// are added once each.
class QFileListModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit QFileListModel(const QStringList &files, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    bool dropMimeData(const QMimeData *data,
                      Qt::DropAction action,
                      int row,
                      int column,
                      const QModelIndex &parent) override;
};

// "Favorites": the favourite files, added, removed, ordered and opened.
class DlgFilesList : public DlgBase
{
    Q_OBJECT

public:
    static constexpr int MassimoFile = 16;

    DlgFilesList(const QStringList &files, QWidget *parent = nullptr);

    // What Apply, Open or a double click last applied.
    QStringList ListaApplicata() const { return m_applicata; }
    // The first selected entry's path; empty when none is selected.
    QString FileSelezionato() const;
    QFileListModel *Modello() const { return m_modello; }

    // The folder opener of "Open file location"; tests replace it.
    using ApriCartella = std::function<void(const QUrl &)>;
    static void SetApriCartella(const ApriCartella &apri);
    // The open-files chooser of Add (folder, filter); tests replace it.
    using ScegliFile = std::function<QStringList(const QString &cartella, const QString &filtro)>;
    static void SetScegliFile(const ScegliFile &scegli);

    // The child widgets, for tests.
    QListView *FilesListView() const { return filesListView; }
    QPushButton *AddFileButton() const { return addFileButton; }
    QPushButton *RemoveFileButton() const { return removeFileButton; }
    QPushButton *MoveUpButton() const { return moveUpButton; }
    QPushButton *MoveDownButton() const { return moveDownButton; }
    QPushButton *OpenFolderButton() const { return openFolderButton; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

public slots:
    void accept() override;

protected slots:
    void AggiornaDatiDialog();
    void AggiornaStatoBottoni();
    void CmAdd();
    bool CmApplyChanges();
    void CmMoveDown();
    void CmMoveUp();
    void CmOpenFolder();
    void CmRemove();
    void CmDataChanged();

private:
    void Scambia(int riga, int altra);

    QStringList m_applicata;
    QFileListModel *m_modello;

    QListView *filesListView = nullptr;
    QPushButton *addFileButton = nullptr;
    QPushButton *removeFileButton = nullptr;
    QPushButton *moveUpButton = nullptr;
    QPushButton *moveDownButton = nullptr;
    QPushButton *openFolderButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
