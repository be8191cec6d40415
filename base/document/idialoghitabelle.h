#pragma once

#include "base/table/listaviste.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class ConvertTo_Parametri;
class DefStrutDatiExport;
class DefStruTabStampa;
class EstraiRighe_Parametri;
class IPreferiti;
class ImpostazioniBase;
class KDTabDati;
class KorAction;
class KorCartella;
class ParametriCartella;
class StruFindReplace;
class Vista;
class QByteArray;
class QPixmap;
class QPrinter;
class QWidget;

// What the tables dialog collected for one table the user changed. An empty
// text or an unset visible leaves the table's value; an empty view set leaves
// its views.
struct StruTabelleModificate
{
    QString intestazione;
    QString nome;
    QString nomeXml;
    std::optional<bool> visibile;
    ListaViste viste;
};

// The list dialog and the tables dialog that the document's table operations
// ask through. The window layer installs the real dialogs; until then, and in
// tests that install none, the null answerer cancels every dialog.
class IDialoghiTabelle
{
public:
    virtual ~IDialoghiTabelle();

    // The list-choice box: pairs of id text and shown text; true when accepted,
    // with the chosen id texts in selezionati.
    virtual bool SceltaLista(const QString &titolo,
                             const QString &helpId,
                             const QList<QPair<QString, QString>> &valori,
                             bool mostraTesto,
                             QStringList &selezionati) = 0;
    // The same box letting the user pick several entries; the null answer
    // and an answerer without it give SceltaLista's.
    virtual bool SceltaListaMultipla(const QString &titolo,
                                     const QString &helpId,
                                     const QList<QPair<QString, QString>> &valori,
                                     bool mostraTesto,
                                     QStringList &selezionati);
    // The tables dialog for the application, the table and the view; true when
    // accepted, with one record per changed table keyed by table id.
    virtual bool ListaTabelle(KorAction *applicazione,
                              int idTabella,
                              int nrVista,
                              QWidget *genitore,
                              QMap<int, StruTabelleModificate> &modificate) = 0;
    // The HTML and text editor on testo, of content type tipo (1 HTML, the
    // others plain text); true when accepted, with the edited text in testo.
    // Without an installed editor: false.
    virtual bool
    DlgHtmlEditorModifica(KorCartella *cartella, int tipo, QString &testo, QWidget *genitore);
    // The editor's view of a text of content type tipo: a preview, or for
    // JavaScript (6) its run. Without an installed editor: nothing.
    virtual void DlgHtmlEditorVisualizza(KorCartella *cartella,
                                         int tipo,
                                         const QString &testo,
                                         QWidget *genitore);
    // The image editor on the picture of the given format ("JPG", "PNG"); a
    // null picture starts with the choice of a picture file. True when
    // accepted, with the edited picture and its format. Without an installed
    // editor: false.
    virtual bool KorImageEditorModifica(QPixmap &immagine, QByteArray &formato, QWidget *genitore);


    // Dialogs of the table page, the document window and the table structure.
    // Without an installed dialog each one answers Cancel (false) and leaves
    // its record unchanged. A non-null preferiti adds the composition page over
    // that store, showing nomePreferito and returning the name the user left.

    // The row style picker; true with the chosen code in stile.
    virtual bool StileRiga(int &stile, const QString &titolo, QWidget *genitore);
    // The page setup of a view's print definition, with the program-wide
    // black-and-white choice; nomeVista goes into the title.
    virtual bool DefTabStampa(DefStruTabStampa &definizione,
                              bool &stampaBiancoNero,
                              const QString &nomeVista,
                              QWidget *genitore);
    // The columns setup on a copy of a view of the table, the list starting at
    // rigaIniziale; nascondiModifica hides Add and Delete.
    virtual bool ListaCampi(KDTabDati *tabDati,
                            Vista &vista,
                            int rigaIniziale,
                            const QString &titolo,
                            bool nascondiModifica,
                            QWidget *genitore);
    // "Extract and sort rows" and "Sort rows" on the record; selezione enables
    // "Selected rows only".
    virtual bool EstraiRighe(KorCartella *cartella,
                             EstraiRighe_Parametri &parametri,
                             bool selezione,
                             IPreferiti *preferiti,
                             QString &nomePreferito,
                             QWidget *genitore);
    virtual bool OrdinaRighe(KorCartella *cartella,
                             EstraiRighe_Parametri &parametri,
                             bool selezione,
                             IPreferiti *preferiti,
                             QString &nomePreferito,
                             QWidget *genitore);
    // The options dialog of the record's export format (1 HTML, 2 XML,
    // 3 Excel, 5 PDF, 9 JCsv); mostraInclude adds the include page.
    virtual bool OpzioniEsporta(KorCartella *cartella,
                                ConvertTo_Parametri &parametri,
                                bool mostraInclude,
                                IPreferiti *preferiti,
                                QString &nomePreferito,
                                QWidget *genitore);
    // The rows export ("Export rows to txt", also for LaTeX) and rows import
    // dialogs; a file name inside cartellaBase is shown relative to it.
    virtual bool
    DatiTabExport(DefStrutDatiExport &parametri, const QString &cartellaBase, QWidget *genitore);
    virtual bool
    DatiTabImport(DefStrutDatiExport &parametri, const QString &cartellaBase, QWidget *genitore);
    // Shows the program's single, modeless find and replace window on the
    // search record (replace mode in the record); the window then works on the
    // table page of the active document window. False when none is installed.
    virtual bool FindAndReplace(const StruFindReplace &ricerca, QWidget *genitore);
    // The print dialog on the printer; conSelezione offers the selection as
    // the range and presets it. True when accepted; the printer's range then
    // tells whether only the selection prints.
    virtual bool Stampante(QPrinter &stampante, bool conSelezione, QWidget *genitore);

    // "Program options" on the program settings, opened on the developer page
    // when asked; true when accepted. Some choices take effect at once even
    // when the dialog is cancelled.
    virtual bool
    ImpostazioniProgramma(ImpostazioniBase &impostazioni, bool paginaSviluppatori, QWidget *genitore);
    // The favourite files on the list; true when accepted, with the file to
    // open in selezionato. The list takes what was applied, also on Cancel.
    virtual bool FilesList(QStringList &applicati, QString &selezionato, QWidget *genitore);
    // A directory chosen from cartella on; true with it in cartella.
    virtual bool SceltaCartella(const QString &titolo, QString &cartella, QWidget *genitore);

    // The file properties of the document on a copy of its base data, opened
    // at page tabIndex; true when accepted, with the edited copy in parametri.
    virtual bool
    ProprietaFile(KorCartella *cartella, ParametriCartella &parametri, int tabIndex, QWidget *genitore);

    // The save-and-display question for a file about to be written: the name
    // edited relative to cartella. True when accepted, with the chosen file in
    // nomeFile and in visualizza whether to open it once written.
    virtual bool DlgSaveAndDisplay(QString &nomeFile,
                                   bool &visualizza,
                                   const QString &filtro,
                                   const QString &cartella,
                                   QWidget *genitore);

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiTabelle *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiTabelle *dialoghi);
};

// Cancels every dialog.
class DialoghiTabelleNulli : public IDialoghiTabelle
{
public:
    bool SceltaLista(const QString &,
                     const QString &,
                     const QList<QPair<QString, QString>> &,
                     bool,
                     QStringList &) override
    {
        return false;
    }
    bool ListaTabelle(KorAction *, int, int, QWidget *, QMap<int, StruTabelleModificate> &) override
    {
        return false;
    }
};
