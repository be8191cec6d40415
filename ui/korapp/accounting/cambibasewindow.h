#pragma once

#include "ui/docwindow/kordatawindow.h"

class QAction;
class QMenu;
class StoricoCambi;

// The window of an exchange rate history file: the menu "Exchange&1" with a
// new series of rates for a date and the two sorts, and the help topics
// "exchangerates::<table>".
class CambiBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    CambiBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CambiBaseWindow() override;

    StoricoCambi *GetStoricoCambi() const;
    QMenu *GetMenuCambi() const { return m_menuCambi; }

    void CreaMenu() override;

public slots:
    bool OpenHelp() override;
    void CreanNuovaSerieCambi();
    void OrdinaPerData();
    void OrdinaPerDivisa();

protected:
    void CreaActions() override;

private:
    QMenu *m_menuCambi = nullptr;
    QAction *m_azioneNuovaSerie = nullptr;
    QAction *m_azioneOrdinaData = nullptr;
    QAction *m_azioneOrdinaDivisa = nullptr;
};
