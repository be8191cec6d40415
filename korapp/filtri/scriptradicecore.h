#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the root objects of both script engines share: the texts already
// evaluated through the root (by MD5 of their UTF-16 code units), the folders
// of the includes in progress and the version comparison.
class ScriptRadiceCore
{
public:
    // True the first time a text is seen; the text is remembered.
    bool SegnaNuovo(const QString &testo);

    // The path an include names: relative names (no ":") resolve against the
    // folder of the include in progress.
    QString PercorsoInclude(const QString &jsFile) const;
    // While an include with a folder in its name runs, its folder is the base
    // of the includes it makes; false when nothing was pushed.
    bool EntraInclude(const QString &jsFile, const QString &percorso);
    void EsciInclude();

    // 1, -1 or 0 over up to four "."-separated numbers.
    static int CompareVersion(const QString &v1, const QString &v2);

private:
    QSet<QString> m_md5Valutati;
    QStringList m_cartelleInclude;
};
