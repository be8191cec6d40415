#pragma once

#include "base/services/cmdexecute_param.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class IFinestraPrincipale;
class QColor;
class QLockFile;
class QSettings;

// The application object: one per process, created by main after the Qt
// application and before any window. It gives the program its identity,
// creates and releases the program-wide objects, holds the command line and
// runs the program. Its static services (folders by kind, icons of the
// built-in resources under ":/korvel/resources/", portal addresses) need no
// instance.
class Pr2App : public QObject
{
public:
    // Builds the main window for the run step; null when none can be shown.
    using FabbricaFinestra = std::function<IFinestraPrincipale *()>;

    Pr2App();
    ~Pr2App() override;

    // The arguments after the program path, when there are any. Returns true.
    bool LeggiArgomenti(int argc, char *argv[]);
    // Network crash guard, command-line commands, then the main window and the
    // event loop. The commands' result when they ask to exit or when no main
    // window can be made after them, else the loop's; 1 when the main window
    // is needed for no command but cannot be made.
    int Esegui();
    // The running-process store "runningprocess.log" in the log folder, made
    // (with the folder) on first call.
    QSettings *GetRunningProcessLog();
    CmdExecute_param &GetComandi() { return m_comandi; }

    static void SetFabbricaFinestra(const FabbricaFinestra &fabbrica);

    // Creates each program-wide object of ToolMgr that does not exist yet, in
    // a fixed order, clears the remembered printer, reads the program settings
    // and counts one more start. The constructor calls it.
    static void CreaOggettiProgramma();
    // Records the stop, then deletes those objects in their fixed order. The
    // destructor calls it.
    static void RilasciaOggettiProgramma();

    // Keys of the running-process store.
    static const char *const CHIAVE_CHECKUPDATE;
    static const char *const CHIAVE_DOWNLOADNEWS;
    static const char *const CHIAVE_WEBSERVER;
    static const char *const CHIAVE_NETWORKDISABLED;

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
    // 0 a filled ellipse, 2 a filled triangle, 3 "+", 4 "-" on a transparent
    // image; 1 and any other value a plain filled square.
    static QPixmap GetPixmapSimbolo(int simbolo, const QColor &colore, int larghezza, int altezza);
    // The smallest of 16, 24, 32 and 64 pixels that is at least 7.5 mm wide on
    // the primary screen (or at the given logical dots per inch); else 32.
    static QSize GetDimensioneIcone();
    static QSize GetDimensioneIcone(qreal dpiLogici);

    // 0 the maker's web site (the "PortalSite" setting), 1 the portal base, 2
    // this program generation's redirect page; empty for other kinds.
    static QString GetUrlPortale(int tipo);
    static QString GetIndirizzoSupporto();
    // The system-information document in the language folder; empty when
    // that folder does not exist.
    static QString GetFileSysInfo();
    // Lock file of the per-user or of the machine-wide running-instance mark.
    static QString GetFileMutex(bool globale);

    // Folder of the program's read-only data (Examples, Doc, Lang, ...): the
    // executable's folder, or <prefix>/share/korvel when the executable is
    // installed in <prefix>/bin.
    static QString GetCartellaRisorse();

private:
    void EseguiControlloRete();
    void CaricaLingue();

    CmdExecute_param m_comandi;
    // Marks of a running program, held while this object lives; a mark another
    // instance holds is simply not taken.
    std::unique_ptr<QLockFile> m_mutexUtente;
    std::unique_ptr<QLockFile> m_mutexGlobale;
    QSettings *m_runningLog = nullptr; // child of this object
};
