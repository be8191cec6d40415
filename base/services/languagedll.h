#pragma once

#include <QList>
#include <QObject>

class LangModule;
class QLocale;
class QString;

// The program-wide registry of language modules: the modules loaded at start,
// in load order, and the built-in English module. The program module is the
// one whose translators are installed in the application; it is never null.
class LanguageDll : public QObject
{
public:
    static LanguageDll *Instance();
    // Deletes the registry and every module; the next Instance() starts afresh.
    static void Rilascia();

    ~LanguageDll() override;

    // Loads the program translation at exactly that path (and the Qt
    // translation the file names, from the same folder); false when the file
    // does not load.
    bool CaricaLangModule(const QString &path);

    LangModule *GetLangModuleProgramma() const { return m_programma; }
    LangModule *GetLangModuleDefault() const { return m_default; }
    // Best fit for the locale (exact, then same language; loaded modules before
    // the built-in one at each step), or null. The C locale stands for the system one.
    LangModule *TrovaLangModule(const QLocale &locale) const;
    LangModule *GetLangModule(const QLocale &locale) const;
    LangModule *GetLangModuleLocaleCorrente() const;
    // The loaded modules, then the built-in one.
    QList<LangModule *> GetListaLangModule() const;

    void SetLinguaProgramma(const QString &localeName);
    void ImpostaLangModuleProgramma(LangModule *module);
    void SetLinguaProgrammaIndice(int index);
    void SetLinguaProgrammaFile(const QString &fileName);

private:
    LanguageDll();

    QList<LangModule *> m_moduli;
    LangModule *m_programma = nullptr;
    LangModule *m_default = nullptr;
};
