#pragma once

#include "ui/docwindow/kordatawindow.h"

class QAction;
class QMenu;

// The window of an XBRL prospectus document: its tables as pages and the
// "&Xbrl" menu, which loads a taxonomy, writes the export script with its
// resource package and converts the calculation tables into an accounting file.
class XbrlProspBaseWindow : public KorDataWindow
{
    Q_OBJECT

public:
    XbrlProspBaseWindow(KorCartella *cartella,
                        QWidget *parent = nullptr,
                        Qt::WindowFlags flags = {});
    ~XbrlProspBaseWindow() override;

    QMenu *GetMenuXbrl() const { return m_menuXbrl; }

public slots:
    void GenerateAc2File();
    void GenerateJavaScriptCode();
    void LoadTaxonomy();
    void CreaMenu() override;
    bool OpenHelp() override;

protected:
    void CreaActions() override;
    void CreaMenuXbrl();

private:
    QMenu *m_menuXbrl = nullptr;
    QAction *m_azioneConverti = nullptr;
    QAction *m_azioneGenera = nullptr;
    QAction *m_azioneCarica = nullptr;
};
