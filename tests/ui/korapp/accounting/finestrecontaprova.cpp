/*
 * Gives tests a scratch folder and a visible MDI area with its own window manager, so a document
 * can be saved, read back and opened in a window. PreparaArea must run before SalvaEApri, which
 * needs gestore, and ChiudiArea ends the cycle. In between, the global services point at members
 * of this object.
 */
#include "tests/ui/korapp/accounting/finestrecontaprova.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"
#include "tests/support/testenvironment.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTest>

FinestreContaProva::CartellaFile::~CartellaFile()
{
    QDir(percorso).removeRecursively();
}

FinestreContaProva::FinestreContaProva(const QString &nomeCartella)
{
    // Beside the run's temporary folder, not in it: files read from the
    // temporary folder open without a name. Both lie in the process's own
    // scratch folder.
    m_file.percorso = QFileInfo(TestEnvironment::TempFolder()).dir().filePath(nomeCartella);
}

void FinestreContaProva::PreparaArea(IDialoghi *dialoghi)
{
    // Clears what an earlier run left under the same name.
    QDir(m_file.percorso).removeRecursively();
    QDir().mkpath(m_file.percorso);
    ToolMgr::SetDialoghi(dialoghi);
    ToolMgr::SetWaitTool(&attesa);
    WaitTool::SetInstance(&attesa);
    KDWindowMangager::AzzeraRegistro();
    RegistraFinestreApplicazioni();
    area.resize(1200, 800);
    area.show();
    // ASSERT_TRUE leaves only this function, so on failure gestore is not built.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    gestore = std::make_unique<KDWindowMangager>(&area);
    ToolMgr::SetWindowManager(gestore.get());
}

void FinestreContaProva::ChiudiArea()
{
    // subWindowList returns a copy, so deleting while looping is fine; the windows go while
    // gestore still exists.
    for (QMdiSubWindow *s : area.subWindowList())
        delete s;
    // Unregistered before the reset, so ToolMgr is not left with a dangling pointer.
    ToolMgr::SetWindowManager(nullptr);
    gestore.reset();
    KDWindowMangager::AzzeraRegistro();
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetWaitTool(nullptr);
    ToolMgr::SetDialoghi(&amb.dialoghi);
}

QString FinestreContaProva::Percorso(const QString &nome) const
{
    return QDir(m_file.percorso).filePath(nome);
}

KorDataWindow *FinestreContaProva::SalvaEApri(KorCartella *documento, const QString &nome, bool rilascia)
{
    if (!documento || !documento->SalvaFile(Percorso(nome), false, false)) {
        ADD_FAILURE() << "not saved: " << amb.Messaggi().join('\n').toStdString();
        return nullptr;
    }
    if (rilascia)
        amb.mgr.RilasciaCartella(documento, false);
    cartella = amb.mgr.LeggiDaFile(Percorso(nome), QString(), false, true, false, false, false);
    if (!cartella) {
        ADD_FAILURE() << "not read: " << amb.Messaggi().join('\n').toStdString();
        return nullptr;
    }
    cartella->SetModificata(false);
    // Null without a recorded failure if the window is not a KorDataWindow.
    return qobject_cast<KorDataWindow *>(gestore->showKorWindow(cartella));
}
