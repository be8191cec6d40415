#pragma once

#include "base/document/idialoghitabelle.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/waittool.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/ui/preview/anteprimatestsupport.h"
#include "ui/mainwindow/kor80.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class KDTabDati;
class KorCartella;
class KorDataWindow;
class QAction;
class QMenu;
class TipoFileApp;

namespace appstest {

using anteprimatest::SalvaFile;

// Answers Yes to the questions; records them and the critical boxes.
class RisposteSi : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancel(const QString &testo) override
    {
        domande << testo;
        return QMessageBox::Yes;
    }
    void critical(const QString &testo) override { critiche << testo; }

    QStringList domande;
    QStringList critiche;
};

// The offscreen main window over temporary app catalogues: messages unshown,
// no update check or news, the program's settings and wait tool installed.
class FinestraApps : public ::testing::Test
{
protected:
    void SetUp() override;
    // Closes the window and puts back what SetUp installed.
    void TearDown() override;

    // A new main window answered by risposte; creata runs after the window is
    // made and before its menus are built.
    void Avvia(IDialoghi *risposte, const std::function<void()> &creata = nullptr);

    QString CartellaUtente() const;
    QString Catalogo() const;
    static void Scrivi(const QString &percorso, const QByteArray &testo);
    // An app in the user folder, enabled in the user catalogue.
    QString App(const QString &nome, const QByteArray &testo);
    // A new file of the type, prepared, saved as percorso and opened in the
    // main window on its Transactions.
    KorDataWindow *ApriNuovo(const TipoFileApp &tipo,
                             const QString &percorso,
                             const std::function<void(KorCartella *)> &prepara = nullptr);

    QMenu *MenuAppsBarra() const;
    // The visible entries of the "&Apps" menu as the user opens it.
    QStringList Voci() const;
    // The visible entry of the "&Apps" menu with the text.
    QAction *Voce(const QString &testo) const;
    // Triggers the entry of the "&Apps" menu with the text.
    void Esegui(const QString &voce);
    // Ctrl+Z on the table's page of the window.
    void Annulla(KorDataWindow *kdw, int idTabella);

    // The descriptions of the rows.
    static QStringList Descrizioni(const KDTabDati *tabella);

    journaltest::AmbienteFile amb;
    QTemporaryDir cataloghi;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QStringList abilitate;
    std::unique_ptr<kor80> finestra;
};

} // namespace appstest
