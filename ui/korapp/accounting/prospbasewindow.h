#pragma once

#include "ui/docwindow/kordatawindow.h"

class ContProsp1;
class QAction;
class QMenu;

// The window of an accounting report file: the menu "Report" with
// "&Recheck all" in place of the window's own menu, and the help topics
// "externalreport::<table>".
class ProspBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    ProspBaseWindow(KorCartella *cartella, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~ProspBaseWindow() override;

    ContProsp1 *GetProspetto() const;
    QMenu *GetMenuProspetto() const { return m_menuProspetto; }
    QAction *GetAzioneRicontrolla() const { return m_azioneRicontrolla; }

    void CreaMenu() override;
    bool OpenHelp() override;
    void RicontrollaContabilita() override;

public slots:
    void AggiornaActions() override;

protected:
    void CreaActions() override;
    void CreaMenuFinestra() override;

private:
    QMenu *m_menuProspetto = nullptr;
    QAction *m_azioneRicontrolla = nullptr;
};
