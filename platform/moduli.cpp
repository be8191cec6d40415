/*
 * Builds the candidate paths of a module, takes the named function from the first one that loads,
 * and keeps the outcome in the Modulo object.
 */
#include "platform/moduli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace korvel {

namespace {
QString g_cartellaModuli;
} // namespace

QStringList PercorsiModulo(const QString &nome)
{
    // Needs the QCoreApplication to exist already, since the folder comes from it.
    const QDir cartella(QCoreApplication::applicationDirPath());
    QStringList percorsi;
    if (!g_cartellaModuli.isEmpty())
        percorsi.append(QDir(g_cartellaModuli).filePath(nome));
    percorsi << cartella.filePath(nome)
             << cartella.filePath(QStringLiteral("../lib/korvel/") + nome);
    return percorsi;
}

void SetCartellaModuli(const QString &cartella)
{
    // Affects only later searches: a Modulo that has already searched keeps its result.
    g_cartellaModuli = cartella;
}

QFunctionPointer FunzioneModulo(const QStringList &percorsi, const char *simbolo, const char *cosa)
{
    for (const QString &percorso : percorsi) {
        if (!QFileInfo::exists(percorso))
            continue;
        // The library stays loaded when this object goes out of scope, so the returned pointer
        // remains valid.
        QLibrary modulo(percorso);
        // Every symbol at once: one the program lacks fails here, not in use.
        modulo.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (const QFunctionPointer funzione = modulo.resolve(simbolo))
            return funzione;
        qWarning("%s could not be loaded: %s", cosa, qUtf8Printable(modulo.errorString()));
    }
    return nullptr;
}

QFunctionPointer Modulo::Funzione()
{
    if (!m_cercata) {
        // Set before the outcome is known, so a failure is remembered too and its warnings are not
        // repeated.
        m_cercata = true;
        m_funzione = FunzioneModulo(PercorsiModulo(QString::fromLatin1(m_nome)), m_simbolo, m_cosa);
    }
    return m_funzione;
}

} // namespace korvel
