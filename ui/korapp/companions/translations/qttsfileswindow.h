#pragma once

#include "ui/docwindow/kordatawindow.h"

class QAction;
class QMenu;
class QtTsFiles;

// The window of the translation-files application: a "Ts" menu whose
// commands hand over to the application. The window manager gives such
// documents a plain document window; only a caller that asks builds this one.
class QtTsFilesWindow : public KorDataWindow
{
    Q_OBJECT

public:
    QtTsFilesWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    QtTsFiles *GetQtTsFiles() const;

public slots:
    void AggiornaActions() override;
    void Check();
    void CreateNewLanguage();
    void ExportGlossary();
    void DeleteObsolete();
    void ExportTs();
    void ImportFile();
    void ImportAllFiles();

    void CreaMenu() override;
    bool OpenHelp() override;

protected:
    void CreaActions() override;
    void CreaMenuFinestra() override;

private:
    QMenu *m_menuTs = nullptr;
    QAction *m_azioneRicalcolo = nullptr;
    QAction *m_azioneElimina = nullptr;
    QAction *m_azioneImporta = nullptr;
    QAction *m_azioneReimporta = nullptr;
    QAction *m_azioneEsporta = nullptr;
    QAction *m_azioneGlossario = nullptr;
    QAction *m_azioneNuovaLingua = nullptr;
};
