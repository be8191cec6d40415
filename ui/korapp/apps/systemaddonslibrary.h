#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContBase;
class KorCartella;

// The catalogue of the program's own apps groups, by resource path (":/labels",
// ":/vatswitzerland", ...) with their enabled flag, and of the app files the
// user installed, by file name. A library reads the catalogue installed when
// it is made; without one it holds no entry.
class SystemAddonsLibrary
{
public:
    // An installed app file, from the attributes of its header comments
    // ("// @description = ...", "// @doctype = 100.*").
    struct Addon
    {
        QString fileName;
        QString descrizione;
        QStringList tipiDocumento; // "*", "100", "100.*" or "100.110"
    };

    SystemAddonsLibrary();

    bool HasEntry(const QString &percorso) const { return m_voci.contains(percorso); }
    // False for a path or file without entry.
    bool IsEnabled(const QString &percorso) const { return m_voci.value(percorso, false); }

    // The installed apps whose document types include the document's, in
    // installation order; enabled or not.
    QList<Addon> ListForDocument(const KorCartella *cartella) const;
    // The installed app of that file (its canonical path compared); null for none.
    const Addon *TrovaAddon(const QString &fileName) const;

    // The program's catalogue; an empty map removes it.
    static void SetCatalogo(const QMap<QString, bool> &voci);
    // Installs an app file, enabled; false when it cannot be read. Installed
    // again, its attributes are read afresh.
    static bool Installa(const QString &fileName);
    static void SetAbilitato(const QString &fileName, bool abilitato);
    // Removes every installed app.
    static void RimuoviAddons();

    // The runner of the check apps (ContBase::SetFunzioneEstensioneControllo):
    // only an installed, enabled app offered for the document runs; else a
    // message says why. The app's result or error goes to the messages.
    static bool EseguiControllo(ContBase *conta, const QString &percorso);
    static void InstallaEsecutoreControllo();

private:
    QMap<QString, bool> m_voci;
    QList<Addon> m_addons;
};
