#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class IFilter;
class KorCartella;
class QJsonObject;
class ScriptFilter;

// A list of apps known by their script path, each with an enabled flag, read
// from and written to the JSON catalogue files. It owns its apps; the lists
// it returns point to them and are valid while it lives.
class AddonsLibrary
{
public:
    AddonsLibrary() = default;
    AddonsLibrary(const AddonsLibrary &) = delete;
    AddonsLibrary &operator=(const AddonsLibrary &) = delete;
    virtual ~AddonsLibrary();

    virtual void SetEnabled(const QString &path, bool enabled);
    virtual bool IsFilterEnabled(const IFilter *filtro) const;
    virtual bool IsEnabled(const QString &path) const;
    virtual void Load() {}
    virtual bool Save() { return false; }
    virtual void ReadJson(const QJsonObject &json);
    // False with the reason in GetErroreSalvataggio.
    bool SaveFile(const QString &path) const;
    // Why the last Save failed: the file and the system's reason.
    QString GetErroreSalvataggio() const { return m_erroreSalvataggio; }
    virtual void WriteJson(QJsonObject &json) const;

    IFilter *TrovaFiltro(const QString &path) const;
    IFilter *AddApp(const QString &path, const QString &description, const QString &uri);
    bool RemoveApp(const QString &path);
    IFilter *ReloadApp(const QString &path, const QString &description, const QString &uri);
    void Clear();
    void LoadFiles(const QStringList &files);
    // Adds, disabled, the ".js" files below the folder that are not listed.
    void ScanFolder(const QString &folder);

    QList<IFilter *> ListForDocument(const KorCartella *cartella) const;
    QList<IFilter *> ListByDocType(const KorCartella *cartella) const;
    // Every app for a mask with the value 2; else the apps whose task bits
    // are all in the mask.
    QList<IFilter *> ListByTask(int mask) const;
    QList<IFilter *> ListEnabledByTask(int mask) const;
    const QList<IFilter *> &GetApps() const { return m_apps; }

    // The scripts with an id inside a package ("x.rcc", "x.xkpa" or one of
    // them followed by "/" and a script at its top level): pairs of the key
    // (package path, "/" and the path inside) and a copy of the app.
    static bool ListPackageScripts(const QString &path,
                                   QString &base,
                                   QList<QPair<QString, ScriptFilter *>> &scripts);

    // The files matching the pattern below the folder, in listing order,
    // then those of each subfolder.
    static QStringList ElencaFile(const QString &folder, const QString &pattern);
    // The folder of a Pr2App::GetPath kind, ending with "/"; one set here
    // replaces the program's (empty text: the program's again).
    static QString Cartella(int tipo);
    static void SetCartella(int tipo, const QString &folder);

protected:
    QList<IFilter *> m_apps;
    mutable QString m_erroreSalvataggio;
    QMap<QString, bool> m_enabled;
};

// The installed apps: the catalogue files of the three Apps folders, the
// scripts of the user's Apps folder and the program's own app groups.
class SystemAddonsLibrary : public AddonsLibrary
{
public:
    struct AppGroup
    {
        QString description;
        bool enabled = false;
    };

    SystemAddonsLibrary();

    void SetEnabled(const QString &path, bool enabled) override;
    bool IsFilterEnabled(const IFilter *filtro) const override;
    // True for a group key; the group's flag is read through Group.
    bool IsEnabled(const QString &path) const override;
    void Load() override;
    bool Save() override;
    void ReadJson(const QJsonObject &json) override;
    void WriteJson(QJsonObject &json) const override;

    // A group, or an app by its path.
    bool HasEntry(const QString &path) const;
    AppGroup &Group(const QString &key);
    bool IsGroupEnabled(const QString &key) const { return m_groups.value(key).enabled; }
    QMap<QString, AppGroup> GetGroups() const { return m_groups; }

    // Fixed group flags, applied over those read (program-wide; an empty map
    // removes them).
    static void SetCatalogo(const QMap<QString, bool> &gruppi);

private:
    QMap<QString, AppGroup> m_groups;
};

// The import and export filters of the three Filters folders.
class FilterAddonsLibrary : public AddonsLibrary
{
public:
    FilterAddonsLibrary();
    void Load() override;
    bool Save() override;
};

// The scripts below one resource folder of the program.
class ResourceAddonsLibrary : public AddonsLibrary
{
public:
    explicit ResourceAddonsLibrary(const QString &folder);
    void Load() override;
    QList<IFilter *> GetList() const { return m_apps; }

private:
    QString m_folder;
};

class AddOnsUpdater;

// Updaters of the user's Apps and Filters folders from the program portal's
// lists; the caller owns them. Null when there is no portal.
AddOnsUpdater *CreateAppsUpdater();
AddOnsUpdater *CreateFiltersUpdater();
