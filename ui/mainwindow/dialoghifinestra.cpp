#include "ui/mainwindow/dialoghifinestra.h"

#include "base/convert/convertto_parametri.h"
#include "base/table/korpairmodel.h"
#include "ui/boxes/dlginputbox.h"
#include "ui/boxes/inputdialog.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/export/dlgconvertto.h"
#include "ui/export/dlgdatitab.h"
#include "ui/mainwindow/dlgfileslist.h"
#include "ui/settings/dlgimpostazionibase.h"
#include "ui/settings/dlgkorcartellaimpostazionibase.h"
#include "ui/viewers/dlgtestoallegato.h"
#include "ui/viewers/korimageeditor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include <memory>

namespace {
QWidget *Attiva()
{
    return QApplication::activeWindow();
}

bool Scelta(const QString &titolo,
            const QString &helpId,
            const QList<QPair<QString, QString>> &valori,
            bool mostraTesto,
            QAbstractItemView::SelectionMode modo,
            QStringList &selezionati)
{
    KorPairModel modello;
    for (const auto &valore : valori)
        modello.korAddPair(valore.first, valore.second);
    DlgInputBoxLista dialogo(titolo, Attiva());
    dialogo.SetHelpId(helpId);
    dialogo.SetModello(&modello);
    dialogo.MostraTesto(mostraTesto);
    dialogo.SetModoSelezione(modo);
    for (const QString &chiave : selezionati)
        dialogo.SelezionaValore(chiave);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    selezionati = modo == QAbstractItemView::SingleSelection
                      ? QStringList{dialogo.GetValoreSelezionato()}
                      : dialogo.GetValoriSelezionati();
    selezionati.removeAll(QString());
    return true;
}
} // namespace

bool DialoghiFinestra::questionMsg(const TextMsgBase &item)
{
    return KorMessageBox::questionMsg(item);
}

bool DialoghiFinestra::questionMsgTesto(const TextMsgBase &item, const QString &testoExtra)
{
    return KorMessageBox::questionMsgTesto(item, testoExtra);
}

QMessageBox::StandardButton DialoghiFinestra::questionYesNoCancelMsg(const TextMsgBase &item)
{
    return KorMessageBox::questionYesNoCancelMsg(item);
}

QMessageBox::StandardButton DialoghiFinestra::questionYesNoCancel(const QString &testo)
{
    return KorMessageBox::questionYesNoCancel(testo);
}

void DialoghiFinestra::informationMsg(const TextMsgBase &item)
{
    KorMessageBox::informationMsg(item);
}

int DialoghiFinestra::questionRecover(const QString &domanda,
                                      const QString &testoInformativo,
                                      const QString &helpId)
{
    return KorMessageBox::questionRecover(domanda, testoInformativo, helpId, Attiva());
}

void DialoghiFinestra::critical(const QString &testo)
{
    KorMessageBox::critical(testo);
}

bool DialoghiFinestra::getText(const QString &etichetta, QString &testo)
{
    return InputDialog::getText(etichetta, testo, Attiva());
}

bool DialoghiFinestra::getPassword(QString &password)
{
    return InputDialog::getPassword(password, Attiva());
}

bool DialoghiFinestra::getInt(const QString &etichetta, int &valore, int min, int max)
{
    return InputDialog::getInt(etichetta, valore, min, max, Attiva());
}

bool DialoghiFinestra::getItem(const QString &etichetta,
                               QString &testo,
                               const QStringList &voci,
                               bool modificabile)
{
    return InputDialog::getItem(etichetta, testo, voci, modificabile, Attiva());
}

bool DialoghiFinestra::getDate(const QString &etichetta,
                               QDate &data,
                               const QDate &min,
                               const QDate &max)
{
    return InputDialog::getDate(etichetta, data, min, max, Attiva());
}

bool DialoghiFinestra::getFile(const QString &etichetta,
                               QString &nomeFile,
                               const QString &filtro,
                               const QString &cartella)
{
    return InputDialog::getFile(etichetta, nomeFile, filtro, cartella, Attiva());
}

QMessageBox::StandardButton DialoghiFinestra::question(const QString &testo,
                                                       QMessageBox::StandardButtons pulsanti,
                                                       QMessageBox::StandardButton predefinito)
{
    return KorMessageBox::question(testo, pulsanti, predefinito);
}

bool DialoghiFinestra::questionOkCancel(const QString &testo)
{
    return KorMessageBox::questionOkCancel(testo);
}

void DialoghiFinestra::information(const QString &testo)
{
    KorMessageBox::information(testo);
}

void DialoghiFinestra::informationMsgTesto(const TextMsgBase &item, const QString &testoExtra)
{
    KorMessageBox::informationMsgTesto(item, testoExtra);
}

int DialoghiFinestra::questionReplace(const QString &testo)
{
    return KorMessageBox::questionReplace(testo, Attiva());
}

QString DialoghiFinestra::getSaveFileName(const QString &titolo,
                                          const QString &percorso,
                                          const QString &filtro)
{
    return QFileDialog::getSaveFileName(Attiva(), titolo, percorso, filtro);
}

QString DialoghiFinestra::getOpenFileName(const QString &titolo,
                                          const QString &cartella,
                                          const QString &filtro)
{
    return QFileDialog::getOpenFileName(Attiva(), titolo, cartella, filtro);
}

QString DialoghiFinestra::getExistingDirectory(const QString &titolo, const QString &cartella)
{
    return QFileDialog::getExistingDirectory(Attiva(), titolo, cartella, QFileDialog::ShowDirsOnly);
}

QColor DialoghiFinestra::getColor(const QColor &iniziale)
{
    return QColorDialog::getColor(iniziale, Attiva(), QString(), QColorDialog::DontUseNativeDialog);
}

bool DialoghiTabelleFinestra::SceltaLista(const QString &titolo,
                                          const QString &helpId,
                                          const QList<QPair<QString, QString>> &valori,
                                          bool mostraTesto,
                                          QStringList &selezionati)
{
    return Scelta(
        titolo, helpId, valori, mostraTesto, QAbstractItemView::SingleSelection, selezionati);
}

bool DialoghiTabelleFinestra::SceltaListaMultipla(const QString &titolo,
                                                  const QString &helpId,
                                                  const QList<QPair<QString, QString>> &valori,
                                                  bool mostraTesto,
                                                  QStringList &selezionati)
{
    return Scelta(
        titolo, helpId, valori, mostraTesto, QAbstractItemView::ExtendedSelection, selezionati);
}

namespace {
IEditoreHtml *g_editoreHtml = nullptr;
IEditoreHtml *(*g_caricaEditoreHtml)() = nullptr;

// The installed editor, loaded first if it is loaded on first use.
IEditoreHtml *EditoreHtml()
{
    if (g_editoreHtml == nullptr && g_caricaEditoreHtml != nullptr) {
        IEditoreHtml *(*carica)() = g_caricaEditoreHtml;
        g_caricaEditoreHtml = nullptr;
        g_editoreHtml = carica();
    }
    return g_editoreHtml;
}
} // namespace

void DialoghiTabelleFinestra::SetEditoreHtml(IEditoreHtml *editore)
{
    g_editoreHtml = editore;
}

IEditoreHtml *DialoghiTabelleFinestra::GetEditoreHtml()
{
    return g_editoreHtml;
}

void DialoghiTabelleFinestra::SetCaricaEditoreHtml(IEditoreHtml *(*carica)())
{
    g_caricaEditoreHtml = carica;
}

bool DialoghiTabelleFinestra::DlgHtmlEditorModifica(KorCartella *cartella,
                                                    int tipo,
                                                    QString &testo,
                                                    QWidget *genitore)
{
    if (IEditoreHtml *editore = EditoreHtml())
        return editore->Modifica(cartella, tipo, testo, genitore);
    DlgTestoAllegato dialogo(cartella, genitore);
    dialogo.setContent(testo, tipo);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    testo = dialogo.content();
    return true;
}

void DialoghiTabelleFinestra::DlgHtmlEditorVisualizza(KorCartella *cartella,
                                                      int tipo,
                                                      const QString &testo,
                                                      QWidget *genitore)
{
    if (IEditoreHtml *editore = EditoreHtml()) {
        editore->Visualizza(cartella, tipo, testo, genitore);
        return;
    }
    DlgTestoAllegato dialogo(cartella, genitore);
    dialogo.viewContent(testo, tipo);
}

bool DialoghiTabelleFinestra::KorImageEditorModifica(QPixmap &immagine,
                                                     QByteArray &formato,
                                                     QWidget *genitore)
{
    KorImageEditor editor(genitore);
    if (!immagine.isNull())
        editor.setImage(immagine, formato);
    else if (!editor.openFromFile())
        return false;
    if (editor.exec() != QDialog::Accepted)
        return false;
    immagine = editor.image();
    formato = editor.imageFormat();
    return true;
}

bool DialoghiTabelleFinestra::Stampante(QPrinter &stampante, bool conSelezione, QWidget *genitore)
{
    QPrintDialog dialogo(&stampante, genitore ? genitore : Attiva());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, conSelezione);
    if (conSelezione)
        stampante.setPrintRange(QPrinter::Selection);
    return dialogo.exec() == QDialog::Accepted;
}

// Export options

bool DialoghiTabelleFinestra::OpzioniEsporta(KorCartella *cartella,
                                             ConvertTo_Parametri &parametri,
                                             bool mostraInclude,
                                             IPreferiti *preferiti,
                                             QString &nomePreferito,
                                             QWidget *genitore)
{
    std::unique_ptr<DlgConvertTo> dialogo;
    switch (parametri.tipoEsportazione) {
    case ConvertTo_Parametri::FORMATO_HTML:
        dialogo = std::make_unique<DlgConvertToHtmlBase>(cartella, &parametri, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_XML:
        dialogo = std::make_unique<DlgConvertToXmlBase>(cartella, &parametri, nullptr, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_EXCEL:
        dialogo = std::make_unique<DlgConvertToExcelBase>(cartella, &parametri, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_PDF:
        dialogo = std::make_unique<DlgConvertToPdfBase>(cartella, &parametri, genitore);
        break;
    case ConvertTo_Parametri::FORMATO_JCSV:
        dialogo = std::make_unique<DlgConvertToJCsvBase>(cartella, &parametri, genitore);
        break;
    default:
        return false;
    }
    if (parametri.tipoEsportazione != ConvertTo_Parametri::FORMATO_PDF)
        dialogo->SetMostraInclude(mostraInclude);
    if (preferiti)
        dialogo->AggiungiTabPreferito(preferiti, nomePreferito, &parametri);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    parametri.lastPage = dialogo->IndiceTabCorrente();
    if (preferiti)
        nomePreferito = dialogo->NomePreferito();
    return true;
}

// Rows export and import

bool DialoghiTabelleFinestra::DatiTabExport(DefStrutDatiExport &parametri,
                                            const QString &cartellaBase,
                                            QWidget *genitore)
{
    DlgDatiTabExport dialogo(parametri, cartellaBase, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

bool DialoghiTabelleFinestra::DatiTabImport(DefStrutDatiExport &parametri,
                                            const QString &cartellaBase,
                                            QWidget *genitore)
{
    DlgDatiTabImport dialogo(parametri, cartellaBase, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    parametri = dialogo.GetParametri();
    return true;
}

bool DialoghiTabelleFinestra::ImpostazioniProgramma(ImpostazioniBase &impostazioni,
                                                    bool paginaSviluppatori,
                                                    QWidget *genitore)
{
    DlgImpostazioniBase dialogo(&impostazioni, genitore ? genitore : Attiva());
    if (paginaSviluppatori)
        dialogo.TabWidget()->setCurrentWidget(dialogo.PaginaSviluppatori());
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiTabelleFinestra::FindAndReplace(const StruFindReplace &ricerca, QWidget *)
{
    return DlgFindAndReplace::Apri(ricerca) != nullptr;
}

bool DialoghiTabelleFinestra::ProprietaFile(KorCartella *,
                                            ParametriCartella &parametri,
                                            int tabIndex,
                                            QWidget *genitore)
{
    DlgKorCartellaImpostazioniBase dialogo(&parametri, genitore ? genitore : Attiva());
    dialogo.AggiungiTabSpecifiche();
    dialogo.ImpostaTabCorrente(tabIndex);
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiTabelleFinestra::SceltaCartella(const QString &titolo,
                                             QString &cartella,
                                             QWidget *genitore)
{
    const QString scelta = QFileDialog::getExistingDirectory(
        genitore ? genitore : Attiva(), titolo, cartella, QFileDialog::ShowDirsOnly);
    if (scelta.isEmpty())
        return false;
    cartella = scelta;
    return true;
}

bool DialoghiTabelleFinestra::FilesList(QStringList &applicati,
                                        QString &selezionato,
                                        QWidget *genitore)
{
    DlgFilesList dialogo(applicati, genitore ? genitore : Attiva());
    const bool accettato = dialogo.exec() == QDialog::Accepted;
    applicati = dialogo.ListaApplicata();
    selezionato = accettato ? dialogo.FileSelezionato() : QString();
    return accettato;
}
