/*
 * Makes a language module for a test in three steps: it writes a .ts file, has lrelease compile it
 * in the same folder, and loads the result into the LanguageDll singleton. A failure on the way
 * gives null. The module stays loaded after the call, until LanguageDll is released.
 */
#include "tests/base/services/modulolinguaprova.h"

#include "base/services/languagedll.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace linguaprova {

LangModule *
CaricaModuloLingua(const QString &cartella, const QString &locale, const QString &contesti)
{
    const QString ts = QDir(cartella).filePath(QStringLiteral("kor8000%1.ts").arg(locale));
    const QString qm = QDir(cartella).filePath(QStringLiteral("kor8000%1.qm").arg(locale));
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    // The locale and the extra contexts go in unescaped, so contesti must be well-formed context
    // elements with their special characters already escaped.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
        << "<context><name>LangModuleInfo</name><message><source>en_US</source><comment>"
        << "Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO "
           "639 language code, and country is an uppercase, two-letter ISO 3166 country code"
        << "</comment><translation>" << locale << "</translation></message></context>\n"
        << contesti << "</TS>\n";
    // Flushes the stream, so that lrelease finds the whole text on disk.
    file.close();
    const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    if (lrelease.isEmpty())
        return nullptr;
    QProcess processo;
    processo.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return nullptr;
    LanguageDll *dll = LanguageDll::Instance();
    if (!dll->CaricaLangModule(qm))
        return nullptr;
    // Looked up by locale: an exact match wins over another module of the same language loaded
    // earlier.
    return dll->TrovaLangModule(QLocale(locale));
}

} // namespace linguaprova
