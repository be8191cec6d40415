#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The application object. For now it holds the program-wide static services:
// program folders by kind and the icons of the built-in resources
// (":/korvel/resources/").
class Pr2App
{
public:
    // Folder kinds of GetPath.
    enum {
        PATH_PROGRAMMA = 0,
        PATH_PROGRAMMA_DIR = 1,
        PATH_ESEMPI = 2,
        PATH_DOC = 3,
        PATH_APPS = 4,
        PATH_APPS_COMUNI = 5,
        PATH_APPS_UTENTE = 6,
        PATH_FILTRI = 7,
        PATH_FILTRI_COMUNI = 8,
        PATH_FILTRI_UTENTE = 9,
        PATH_FONTS = 10,
        PATH_WWW = 11,
        PATH_WWW_UTENTE = 12,
        PATH_LINGUE = 13,
        PATH_PORTALE = 15,
        PATH_DATI_UTENTE = 16,
        PATH_CONFIG_UTENTE = 17,
        PATH_LOG = 18,
        PATH_DATI_COMUNI = 19,
        PATH_CONFIG_COMUNE = 20,
        PATH_TEMP = 21,
        PATH_APPLICAZIONI = 23,
        PATH_FATTURE = 24
    };

    // A folder with "/" separators and a final "/", except kind 1; "/" for an
    // unknown kind. Kinds 15 and 16 create their folder when it is missing.
    static QString GetPath(int tipo);

    // Every size (16 to 512 pixels) of the named icon found in the resources;
    // an empty icon when there is none.
    static QIcon GetIcon(const QString &nome);
    static QIcon GetIconaProgramma();
    static QIcon GetIconaRisorsa(const QString &nome);
    static QPixmap GetPixmapRisorsa(const QString &nome);

    // Folder of the program's read-only data (Examples, Doc, Lang, ...): the
    // executable's folder, or <prefix>/share/korvel when the executable is
    // installed in <prefix>/bin.
    static QString GetCartellaRisorse();
};
