#pragma once

#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "base/services/waittool.h"
#include "ui/docwindow/kdwindowmangager.h"

#include <QMdiArea>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class IDialoghi;
class KorCartella;
class KorDataWindow;

// The frame of the application-window tests: a folder for the saved
// documents, the document environment, and an MDI area with
// the window manager and the application windows registered.
class FinestreContaProva : public ::testing::Test
{
protected:
    explicit FinestreContaProva(const QString &nomeCartella);

    // First in SetUp: the folder emptied, the message boxes answered by
    // dialoghi, the wait tool installed, the area shown.
    void PreparaArea(IDialoghi *dialoghi);
    // Last in TearDown: the windows closed, the answerers back to the
    // environment's.
    void ChiudiArea();

    QString Percorso(const QString &nome) const;
    // The document saved under nome, read back afresh and shown in its
    // window (null with a failure when either step fails). A document of the
    // manager is given back after the save when rilascia.
    KorDataWindow *SalvaEApri(KorCartella *documento, const QString &nome, bool rilascia);

    // Removed once the documents are closed, after amb.
    struct CartellaFile
    {
        ~CartellaFile();
        QString percorso;
    } m_file;
    journaltest::AmbienteFile amb;
    WaitTool attesa;
    QMdiArea area;
    std::unique_ptr<KDWindowMangager> gestore;
    KorCartella *cartella = nullptr;
};
