#pragma once

#include "base/document/idialoghitabelle.h"
#include "base/services/idialoghi.h"

// The program's real message and input boxes, parented to the active window.
class DialoghiFinestra : public IDialoghi
{
public:
    bool questionMsg(const TextMsgBase &item) override;
    bool questionMsgTesto(const TextMsgBase &item, const QString &testoExtra) override;
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override;
    QMessageBox::StandardButton questionYesNoCancel(const QString &testo) override;
    void informationMsg(const TextMsgBase &item) override;
    int questionRecover(const QString &domanda,
                        const QString &testoInformativo,
                        const QString &helpId) override;
    void critical(const QString &testo) override;
    bool getText(const QString &etichetta, QString &testo) override;
    bool getPassword(QString &password) override;
    bool getInt(const QString &etichetta, int &valore, int min, int max) override;
    bool getItem(const QString &etichetta,
                 QString &testo,
                 const QStringList &voci,
                 bool modificabile) override;
    bool
    getDate(const QString &etichetta, QDate &data, const QDate &min, const QDate &max) override;
    bool getFile(const QString &etichetta,
                 QString &nomeFile,
                 const QString &filtro,
                 const QString &cartella) override;
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons pulsanti,
                                         QMessageBox::StandardButton predefinito) override;
    bool questionOkCancel(const QString &testo) override;
    void information(const QString &testo) override;
    void informationMsgTesto(const TextMsgBase &item, const QString &testoExtra) override;
    int questionReplace(const QString &testo) override;
    QString
    getSaveFileName(const QString &titolo, const QString &percorso, const QString &filtro) override;
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override;
    QString getExistingDirectory(const QString &titolo, const QString &cartella) override;
    QColor getColor(const QColor &iniziale) override;
};

// The HTML editor on the web engine lives in a library of its own, so that
// only the program and its own tests load the engine; the program installs it.
class IEditoreHtml
{
public:
    virtual ~IEditoreHtml() = default;
    virtual bool Modifica(KorCartella *cartella, int tipo, QString &testo, QWidget *genitore) = 0;
    virtual void
    Visualizza(KorCartella *cartella, int tipo, const QString &testo, QWidget *genitore) = 0;
};

// The dialogs of the table operations that stand so far: the list choice, the
// HTML and text editor and the image editor. The others cancel until their
// dialogs exist.
class DialoghiTabelleFinestra : public DialoghiTabelleNulli
{
public:
    // DlgInputBoxLista with the title as its label; the entries given in
    // selezionati are preselected.
    bool SceltaLista(const QString &titolo,
                     const QString &helpId,
                     const QList<QPair<QString, QString>> &valori,
                     bool mostraTesto,
                     QStringList &selezionati) override;
    bool SceltaListaMultipla(const QString &titolo,
                             const QString &helpId,
                             const QList<QPair<QString, QString>> &valori,
                             bool mostraTesto,
                             QStringList &selezionati) override;
    // The installed HTML editor (not owned; null for none). Without one the
    // plain text editor DlgTestoAllegato edits and shows the texts.
    static void SetEditoreHtml(IEditoreHtml *editore);
    static IEditoreHtml *GetEditoreHtml();
    // Called once, at the first edit or view with no editor installed, to
    // install one then (it may give null: the plain text editor stays).
    static void SetCaricaEditoreHtml(IEditoreHtml *(*carica)());

    bool DlgHtmlEditorModifica(KorCartella *cartella,
                               int tipo,
                               QString &testo,
                               QWidget *genitore) override;
    void DlgHtmlEditorVisualizza(KorCartella *cartella,
                                 int tipo,
                                 const QString &testo,
                                 QWidget *genitore) override;
    bool KorImageEditorModifica(QPixmap &immagine, QByteArray &formato, QWidget *genitore) override;

    // The system's print dialog, without page ranges and current page.
    bool Stampante(QPrinter &stampante, bool conSelezione, QWidget *genitore) override;

    // The export dialog of the record's format; the PDF one always shows the
    // include page. Other formats: false.
    bool OpzioniEsporta(KorCartella *cartella,
                        ConvertTo_Parametri &parametri,
                        bool mostraInclude,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        QWidget *genitore) override;
    // The rows export and import dialogs; the record changes only when accepted.
    bool DatiTabExport(DefStrutDatiExport &parametri,
                       const QString &cartellaBase,
                       QWidget *genitore) override;
    bool DatiTabImport(DefStrutDatiExport &parametri,
                       const QString &cartellaBase,
                       QWidget *genitore) override;

    // DlgImpostazioniBase; on the developer page when asked.
    bool ImpostazioniProgramma(ImpostazioniBase &impostazioni,
                               bool paginaSviluppatori,
                               QWidget *genitore) override;

    // The one DlgFindAndReplace, shown modeless on the record.
    bool FindAndReplace(const StruFindReplace &ricerca, QWidget *genitore) override;

    // DlgKorCartellaImpostazioniBase on the copy, opened at the page.
    bool ProprietaFile(KorCartella *cartella,
                       ParametriCartella &parametri,
                       int tabIndex,
                       QWidget *genitore) override;

    // The real DlgSaveAndDisplay.
    bool DlgSaveAndDisplay(QString &nomeFile,
                           bool &visualizza,
                           const QString &filtro,
                           const QString &cartella,
                           QWidget *genitore) override;

    // DlgFilesList; the applied list comes back also on Cancel.
    bool FilesList(QStringList &applicati, QString &selezionato, QWidget *genitore) override;
    bool SceltaCartella(const QString &titolo, QString &cartella, QWidget *genitore) override;

    // Table structure: DlgStileRiga, a non-empty title replacing its own.
    bool StileRiga(int &stile, const QString &titolo, QWidget *genitore) override;

    // Table structure: DlgDefTabStampa.
    bool DefTabStampa(DefStruTabStampa &definizione,
                      bool &stampaBiancoNero,
                      const QString &nomeVista,
                      QWidget *genitore) override;

    // Table structure: DlgListaCampi; on OK the edited view goes into vista.
    bool ListaCampi(KDTabDati *tabDati,
                    Vista &vista,
                    int rigaIniziale,
                    const QString &titolo,
                    bool nascondiModifica,
                    QWidget *genitore) override;

    // Table structure: DlgListaTabelle; on OK its pending records.
    bool ListaTabelle(KorAction *applicazione,
                      int idTabella,
                      int nrVista,
                      QWidget *genitore,
                      QMap<int, StruTabelleModificate> &modificate) override;

    // Table structure: DlgEstrai and DlgOrdinaRighe, with the composition
    // page when preferiti is given.
    bool EstraiRighe(KorCartella *cartella,
                     EstraiRighe_Parametri &parametri,
                     bool selezione,
                     IPreferiti *preferiti,
                     QString &nomePreferito,
                     QWidget *genitore) override;
    bool OrdinaRighe(KorCartella *cartella,
                     EstraiRighe_Parametri &parametri,
                     bool selezione,
                     IPreferiti *preferiti,
                     QString &nomePreferito,
                     QWidget *genitore) override;
};
