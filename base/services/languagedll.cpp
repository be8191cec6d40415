/*
 * Keeps the loaded language modules and switches the application's translators between them.
 * CaricaLangModule adds modules without installing anything; the SetLingua functions pick one and
 * hand it to ImpostaLangModuleProgramma, which does the switch. A default module, held apart from
 * the loaded ones, is the fallback of GetLangModule.
 */
#include "base/services/languagedll.h"

#include "system/langmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {
LanguageDll *g_instance = nullptr;

// Loads exactly the file at path: no ".qm" added, no shortened names tried.
QTranslator *CaricaTraduttore(const QString &path)
{
    auto translator = new QTranslator;
    const QString nessuno = QString::fromLatin1("");
    if (!translator->load(path, QString(), nessuno, nessuno)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

bool StessoLocale(const QLocale &a, const QLocale &b)
{
    return a.language() == b.language() && a.script() == b.script() && a.country() == b.country();
}
} // namespace

LanguageDll *LanguageDll::Instance()
{
    if (g_instance == nullptr)
        g_instance = new LanguageDll;
    return g_instance;
}

// Clearing the pointer lets a later Instance call start afresh; module pointers obtained earlier
// are then dangling.
void LanguageDll::Rilascia()
{
    delete g_instance;
    g_instance = nullptr;
}

LanguageDll::LanguageDll()
    : m_default(new LangModule)
{
    m_programma = m_default;
}

LanguageDll::~LanguageDll()
{
    // Translators are taken out of the application before their module is deleted. The default
    // module is not in this list and is deleted separately.
    while (!m_moduli.isEmpty()) {
        LangModule *module = m_moduli.takeLast();
        if (module->ProgramTranslator() != nullptr)
            QCoreApplication::removeTranslator(module->ProgramTranslator());
        if (module->QtTranslator() != nullptr)
            QCoreApplication::removeTranslator(module->QtTranslator());
        delete module;
    }
    delete m_default;
}

bool LanguageDll::CaricaLangModule(const QString &path)
{
    QTranslator *translator = CaricaTraduttore(path);
    if (translator == nullptr)
        return false;
    auto module = new LangModule(translator, path);
    const QString qtFile = module->QtTranslationFile();
    // The Qt translation is optional: it is looked up in the folder of path, and if it does not
    // load the module is still added.
    if (!qtFile.isEmpty()) {
        const QString qtPath = QFileInfo(path).absoluteDir().filePath(qtFile);
        if (QTranslator *qtTranslator = CaricaTraduttore(qtPath))
            module->SetQtTranslator(qtTranslator);
    }
    m_moduli.append(module);
    return true;
}

// Tries an exact match first, then the language alone, with loaded modules ahead of the default in
// both passes. With de_DE and de_CH loaded in that order, de_CH finds its own module, while de_AT
// gets de_DE. Returns null if no language matches.
LangModule *LanguageDll::TrovaLangModule(const QLocale &requested) const
{
    const QLocale locale = requested.language() == QLocale::C ? QLocale::system() : requested;
    for (LangModule *module : m_moduli) {
        if (StessoLocale(module->Locale(), locale))
            return module;
    }
    if (StessoLocale(m_default->Locale(), locale))
        return m_default;
    for (LangModule *module : m_moduli) {
        if (module->Locale().language() == locale.language())
            return module;
    }
    if (m_default->Locale().language() == locale.language())
        return m_default;
    return nullptr;
}

LangModule *LanguageDll::GetLangModule(const QLocale &locale) const
{
    LangModule *module = TrovaLangModule(locale);
    return module != nullptr ? module : m_default;
}

LangModule *LanguageDll::GetLangModuleLocaleCorrente() const
{
    return GetLangModule(QLocale(QLocale().name()));
}

QList<LangModule *> LanguageDll::GetListaLangModule() const
{
    QList<LangModule *> lista = m_moduli;
    // The default comes last, so with two loaded modules its index is 2, and loading another moves
    // it to 3.
    lista.append(m_default);
    return lista;
}

void LanguageDll::SetLinguaProgramma(const QString &localeName)
{
    ImpostaLangModuleProgramma(GetLangModule(QLocale(localeName)));
}

void LanguageDll::ImpostaLangModuleProgramma(LangModule *module)
{
    // The program module is never null: none means the built-in English one.
    if (module == nullptr)
        module = m_default;
    // Installing the same translators again and then removing them as the
    // previous module's would leave the program untranslated.
    if (module == m_programma)
        return;
    // The new translators go in before the old ones come out, so there is no moment without a
    // translation when switching between two translated modules.
    if (module->QtTranslator() != nullptr)
        QCoreApplication::installTranslator(module->QtTranslator());
    // Installed last, asked first.
    if (module->ProgramTranslator() != nullptr)
        QCoreApplication::installTranslator(module->ProgramTranslator());
    if (m_programma->QtTranslator() != nullptr)
        QCoreApplication::removeTranslator(m_programma->QtTranslator());
    if (m_programma->ProgramTranslator() != nullptr)
        QCoreApplication::removeTranslator(m_programma->ProgramTranslator());
    m_programma = module;
}

// The index refers to the order of GetListaLangModule at this moment; one out of range leaves the
// language unchanged.
void LanguageDll::SetLinguaProgrammaIndice(int index)
{
    const QList<LangModule *> lista = GetListaLangModule();
    if (index >= 0 && index < lista.size())
        ImpostaLangModuleProgramma(lista.at(index));
}

// The name must match exactly; without a match the current language stays.
void LanguageDll::SetLinguaProgrammaFile(const QString &fileName)
{
    for (LangModule *module : GetListaLangModule()) {
        if (module->FileName() == fileName) {
            ImpostaLangModuleProgramma(module);
            return;
        }
    }
}
