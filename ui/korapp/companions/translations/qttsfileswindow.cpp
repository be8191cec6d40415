/*
 * Gives a translation-files document its window, with a single menu whose actions start operations
 * of the QtTsFiles application. The slots hold no logic: Check goes through the shared
 * recalculation helper and the others through Esegui, which looks the application up at each call.
 * The window itself keeps just the actions and the menu, and these must be created in the order
 * the constructor uses.
 */
#include "ui/korapp/companions/translations/qttsfileswindow.h"

#include "base/services/programshortcuts.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "korapp/invoices/invoices.h"
#include "ui/docwindow/finestreapp.h"

#include <QAction>
#include <QMenu>

namespace {

// Calls the application's operation when the document's application is a
// translation-files one.
void Esegui(const QtTsFilesWindow *finestra, bool (QtTsFiles::*operazione)())
{
    // The lookup may give null, and then the command does nothing. The operation's bool result is
    // dropped, so the window does not react to a failure.
    if (QtTsFiles *app = finestra->GetQtTsFiles())
        (app->*operazione)();
}

} // namespace

QtTsFilesWindow::QtTsFilesWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    // The order matters: CreaMenuFinestra adds the actions made here to the menu, and CreaMenu
    // then writes their texts. The class is named in the calls because virtual dispatch in a
    // constructor does not reach a subclass anyway.
    QtTsFilesWindow::CreaActions();
    QtTsFilesWindow::CreaMenuFinestra();
    QtTsFilesWindow::CreaMenu();
}

QtTsFiles *QtTsFilesWindow::GetQtTsFiles() const
{
    return finestreapp::Applicazione<QtTsFiles>(this);
}

void QtTsFilesWindow::AggiornaActions()
{
    // The recalculation is the one action updated here; the others stay enabled and rely on the
    // null check in Esegui.
    finestreapp::AbilitaSenzaAttesa(m_azioneRicalcolo);
}

void QtTsFilesWindow::Check()
{
    finestreapp::RicalcolaConAttesa(this, GetQtTsFiles());
}

void QtTsFilesWindow::CreateNewLanguage()
{
    Esegui(this, &QtTsFiles::CreaNuovaLingua);
}

void QtTsFilesWindow::ExportGlossary()
{
    Esegui(this, &QtTsFiles::EsportaGlossario);
}

void QtTsFilesWindow::DeleteObsolete()
{
    Esegui(this, &QtTsFiles::EliminaObsoleti);
}

void QtTsFilesWindow::ExportTs()
{
    Esegui(this, &QtTsFiles::EsportaTs);
}

void QtTsFilesWindow::ImportFile()
{
    Esegui(this, &QtTsFiles::ImportaFile);
}

void QtTsFilesWindow::ImportAllFiles()
{
    Esegui(this, &QtTsFiles::ImportaTuttiFiles);
}

void QtTsFilesWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    // The menu is created after all the actions, so this one test also covers the action pointers
    // used below.
    if (!m_menuTs)
        return;
    m_menuTs->setTitle(QStringLiteral("Ts"));
    // The actions are created without text and named here, so calling CreaMenu again just sets the
    // same texts and adds no entries.
    m_azioneRicalcolo->setText(QStringLiteral("&Recheck all"));
    m_azioneElimina->setText(QStringLiteral("&Delete obsolete and vanished"));
    m_azioneImporta->setText(QStringLiteral("&Import from TS file ..."));
    m_azioneReimporta->setText(QStringLiteral("Re-Import &all files"));
    m_azioneEsporta->setText(QStringLiteral("&ExportTs to TS file..."));
    m_azioneGlossario->setText(QStringLiteral("Export to &Glossary CSV..."));
    m_azioneNuovaLingua->setText(QStringLiteral("Create &new language..."));
}

bool QtTsFilesWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("externalreport::%1"));
}

void QtTsFilesWindow::CreaActions()
{
    m_azioneRicalcolo = finestreapp::AzioneRicalcolo(this, ShortcutRecheckAll);
    connect(m_azioneRicalcolo, &QAction::triggered, this, &QtTsFilesWindow::Check);
    m_azioneElimina = new QAction(this);
    connect(m_azioneElimina, &QAction::triggered, this, &QtTsFilesWindow::DeleteObsolete);
    m_azioneEsporta = new QAction(this);
    connect(m_azioneEsporta, &QAction::triggered, this, &QtTsFilesWindow::ExportTs);
    m_azioneNuovaLingua = new QAction(this);
    connect(m_azioneNuovaLingua, &QAction::triggered, this, &QtTsFilesWindow::CreateNewLanguage);
    m_azioneImporta = new QAction(this);
    connect(m_azioneImporta, &QAction::triggered, this, &QtTsFilesWindow::ImportFile);
    m_azioneReimporta = new QAction(this);
    connect(m_azioneReimporta, &QAction::triggered, this, &QtTsFilesWindow::ImportAllFiles);
    m_azioneGlossario = new QAction(this);
    connect(m_azioneGlossario, &QAction::triggered, this, &QtTsFilesWindow::ExportGlossary);
}

void QtTsFilesWindow::CreaMenuFinestra()
{
    // Emptied first, so that the menu built here is the only entry of the list.
    m_listaMenu.clear();
    m_menuTs = new QMenu(this);
    m_menuTs->addAction(m_azioneRicalcolo);
    m_menuTs->addAction(m_azioneNuovaLingua);
    m_menuTs->addAction(m_azioneElimina);
    m_menuTs->addAction(m_azioneEsporta);
    m_menuTs->addAction(m_azioneReimporta);
    m_menuTs->addAction(m_azioneImporta);
    m_menuTs->addSeparator();
    m_menuTs->addAction(m_azioneGlossario);
    m_listaMenu.append(m_menuTs);
}
