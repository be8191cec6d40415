#pragma once

#include "base/services/impostazionibase.h"
#include "base/services/waittool.h"
#include "tests/support/guidamodale.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/mainwindow/kor80.h"

#include <QDir>
#include <QKeySequence>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class KDTabDati;
class KorCartella;
class KorDataWindow;
class QAction;
class QMenu;
class TabDatiView;
class TipoFileApp;

namespace companiontest {

// The file choosers of the window tests; questions answered as told, and
// counted.
class DialoghiCompanion : public dlgtest::DialoghiProva
{
public:
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        domande << testo;
        return risposta;
    }
    QMessageBox::StandardButton risposta = QMessageBox::No;
    QStringList domande;
};

// The main window with the companion applications registered, the
// program's new-file dialogs installed and a folder for saved files.
class ProgrammaCompanion
{
public:
    ProgrammaCompanion();
    ~ProgrammaCompanion();

    // File > New, the new-file dialog clicked to the group "Utilities", the
    // file type of that name and the blank file, the outline accepted. The
    // window of the new document, or null.
    KorDataWindow *NuovoDaMenu(const QString &tipo);
    // File > Open, the file chooser answering the path. The new window, or null.
    KorDataWindow *ApriDaMenu(const QString &percorso);
    // The command of the File menu with that standard shortcut.
    QAction *AzioneFile(QKeySequence::StandardKey tasto) const;
    // The window's action with that text.
    static QAction *AzioneFinestra(KorDataWindow *finestra, const QString &testo);
    // The view tab of that number clicked on the page.
    static bool ClicVista(TabDatiView *pagina, int nrVista);
    // The page of the table, its tab clicked.
    static TabDatiView *Pagina(KorDataWindow *finestra, int idTabella);
    // The text typed into the cell and confirmed with Return.
    static void Digita(TabDatiView *pagina, int riga, int ncd, const QString &testo);
    static QString Cella(TabDatiView *pagina, int riga, int ncd);
    static QAction *Azione(QMenu *menu, const QString &testo);
    QString Percorso(const QString &nome) const;
    QStringList Messaggi() const;

    korvel::StrumentiProgramma<DialoghiCompanion> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    korvel::GuidaModale guida;
    std::unique_ptr<kor80> principale;
    // Outside the temporary folder, whose files open as untitled copies.
    QTemporaryDir cartella{QDir::currentPath() + QStringLiteral("/companion-XXXXXX")};
};

} // namespace companiontest
