/*
 * Keeps a list of allowed documents in the settings and checks a document against it. Each path
 * goes through Normalizza both when stored and when looked up, so the exact text comparison works.
 * As the path is the key, a moved or renamed document has to be allowed again.
 */
#include "base/document/scripthtmlammessi.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// Links and "." / ".." resolved, so two spellings of one file count as one.
QString Normalizza(const QString &nomeFile)
{
    if (nomeFile.isEmpty())
        return QString();
    const QFileInfo info(nomeFile);
    // The canonical path is empty for a file that does not exist; the absolute path then stands
    // in.
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? info.absoluteFilePath() : canonico;
}

} // namespace

QString ScriptHtmlAmmessi::Chiave()
{
    // Outside the general group, which the settings rewrite whole.
    return ImpostazioniBase::GetChiaveGruppo(0) + QStringLiteral("HtmlScriptsAllowedFiles");
}

bool ScriptHtmlAmmessi::IsAmmesso(const KorCartella *cartella)
{
    QSettings store;
    return IsAmmesso(store, cartella);
}

bool ScriptHtmlAmmessi::IsAmmesso(QSettings &store, const KorCartella *cartella)
{
    return cartella && IsAmmesso(store, cartella->GetNomeFile());
}

bool ScriptHtmlAmmessi::IsAmmesso(QSettings &store, const QString &nomeFile)
{
    const QString nome = Normalizza(nomeFile);
    return !nome.isEmpty() && store.value(Chiave()).toStringList().contains(nome);
}

void ScriptHtmlAmmessi::Ammetti(const QString &nomeFile, bool ammesso)
{
    QSettings store;
    Ammetti(store, nomeFile, ammesso);
}

void ScriptHtmlAmmessi::Ammetti(QSettings &store, const QString &nomeFile, bool ammesso)
{
    const QString nome = Normalizza(nomeFile);
    if (nome.isEmpty())
        return;
    QStringList nomi = store.value(Chiave()).toStringList();
    // Removing first keeps the list free of duplicates when a document is allowed twice, and also
    // serves the withdrawal.
    nomi.removeAll(nome);
    if (ammesso)
        nomi.append(nome);
    // An empty list leaves no key behind.
    if (nomi.isEmpty())
        store.remove(Chiave());
    else
        store.setValue(Chiave(), nomi);
}
