// The file and composition commands of the document window.
#include "ui/kordatawindow.h"

#include "base/document/korcartella.h"
#include "ui/iparametrieditor.h"
#include "ui/tabdatiview.h"

#include <QIODevice>
#include <QRegExp>

// The five format methods below all end here and differ only in the number they pass: 3 for Excel,
// 1 for Html, 9 for JCsv, 2 for Xml and 5 for Pdf. While this body runs, each of them returns
// false.
bool KorDataWindow::EsportaFile(const QString &, int, int)
{
    return false;
}

bool KorDataWindow::EsportaFileExcel(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 3, flag);
}

bool KorDataWindow::EsportaFileHtml(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 1, flag);
}

bool KorDataWindow::EsportaFileJCsv(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 9, flag);
}

bool KorDataWindow::EsportaFileXml(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 2, flag);
}

bool KorDataWindow::EsportaFilePdf(const QString &nomePreferito, int flag)
{
    return EsportaFile(nomePreferito, 5, flag);
}

// Returns null for every id, so a caller must check the result before using it.
IParametriEditor *KorDataWindow::PreferitiGetEditor(const QString &)
{
    return nullptr;
}

// Routes a composition id to its command. The five "Archivia" ids must match exactly, whereas the
// last three tests look only at the beginning: "EstraiRighe2" reaches EstraiRigheVisualizza, but
// "ArchiviaExcel2" matches nothing and returns false. Comparison is case-sensitive.
bool KorDataWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    if (id == QLatin1String("ArchiviaExcel"))
        return EsportaFileExcel(nome, flag);
    if (id == QLatin1String("ArchiviaHtml"))
        return EsportaFileHtml(nome, flag);
    if (id == QLatin1String("ArchiviaPdf"))
        return EsportaFilePdf(nome, flag);
    if (id == QLatin1String("ArchiviaXml"))
        return EsportaFileXml(nome, flag);
    if (id == QLatin1String("ArchiviaJCsv"))
        return EsportaFileJCsv(nome, flag);
    if (id.startsWith(QLatin1String("EstraiRighe")))
        return EstraiRigheVisualizza(id, nome, flag);
    if (id.startsWith(QLatin1String("OrdinaRighe")))
        return OrdinaRigheVisualizza(id, nome, flag);
    // Only the name is passed on; the id and the flag play no part for this prefix.
    if (id.startsWith(QLatin1String("Apps")))
        return EseguiApps(nome);
    return false;
}

bool KorDataWindow::PreferitiVisualizza(const QString &id, const QString &nome)
{
    // The document and its application are checked here and in PreferitiVisualizzaDaTabView, not
    // in the overload with three arguments, so a direct call to that one skips the check.
    if (!m_cartella || !GetApplicazione())
        return false;
    return PreferitiVisualizza(id, nome, 3);
}

bool KorDataWindow::PreferitiVisualizzaDaTabView(const QString &id, const QString &nome)
{
    if (!m_cartella || !GetApplicazione())
        return false;
    // Differs from the two-argument PreferitiVisualizza only in the flag, 2 instead of 3, which
    // reaches the export, extract and sort commands.
    return PreferitiVisualizza(id, nome, 2);
}

// Receives the full id, so whatever follows the "EstraiRighe" prefix is still available to tell
// variants apart; OrdinaRigheVisualizza gets its id in the same way.
bool KorDataWindow::EstraiRigheVisualizza(const QString &, const QString &, int)
{
    return false;
}

bool KorDataWindow::OrdinaRigheVisualizza(const QString &, const QString &, int)
{
    return false;
}

void KorDataWindow::SchedaVisualizza(int, int, int, QString) {}

bool KorDataWindow::SalvaFile()
{
    return true;
}

bool KorDataWindow::SalvaFileConNome()
{
    return true;
}

void KorDataWindow::UnisciFile() {}

// The result is null, so callers cannot count on a document.
KorCartella *KorDataWindow::ConvertiFile()
{
    return nullptr;
}

void KorDataWindow::InviaFilePerMail() {}

void KorDataWindow::ProprietaFileModifica(int) {}

void KorDataWindow::ApriCartella() {}

void KorDataWindow::FileInfoVisualizza() {}

void KorDataWindow::AggiungiFunzionalita() {}

bool KorDataWindow::EseguiApps(const QString &)
{
    // Extensions do not run yet.
    return false;
}

// A free function rather than a member of the window. It returns false without touching the
// device.
bool EstraiFileDaArchivio(QIODevice *, const QString &, const QRegExp &)
{
    return false;
}
