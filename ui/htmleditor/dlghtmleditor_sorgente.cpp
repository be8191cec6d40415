// The editor's source view, print preview and script runs.
#include "ui/htmleditor/dlghtmleditor.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/pr2app.h"
#include "base/document/scripthtmlammessi.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/htmlscriptkorvel.h"
#include "korapp/filtri/scriptfilter.h"
#include "report/documentnode.h"
#include "report/htmltoreport.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/docwindow/kordatawindow.h"

#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QWebEnginePage>

namespace {

constexpr int kJavaScript = 6;

// The attribute that makes an element and its contents editable in a web page. On the html tag it
// covers the whole page.
QString Marcatore()
{
    return QStringLiteral("contenteditable=\"true\"");
}

} // namespace

// Gives the opening html tag the editable marker in two steps: its attributes are cut away first,
// then the bare tag is replaced. Text prepared twice still carries the marker once, because the
// first step drops the old one.
QString DlgHtmlEditor::prepareHtmlForEditing(const QString &text)
{
    // Empty text still needs an editable element for the user to type in.
    if (text.isEmpty())
        return QStringLiteral("<html ") + Marcatore() + QStringLiteral("><body></body></html>");
    QString testo = text;
    const int inizio = testo.indexOf(QLatin1String("<html"));
    if (inizio >= 0) {
        // With no closing bracket fine is -1, the test below fails and nothing is cut.
        const int fine = testo.indexOf(QLatin1Char('>'), inizio);
        // 5 is the length of "<html". For <html lang="it"> at position 0, dopoNome is 5 and fine
        // is 15, so 10 characters go and <html> remains for the replacement below.
        const int dopoNome = inizio + 5;
        if (fine >= dopoNome && fine < testo.size())
            testo.remove(dopoNome, fine - dopoNome);
    }
    testo.replace(QLatin1String("<html>"),
                  QStringLiteral("<html ") + Marcatore() + QLatin1Char('>'));
    return testo;
}

// Puts block tags on lines of their own in two passes: the first adds line breaks around tags, the
// second trims the lines and drops the empty ones. <ul><li>a</li></ul> becomes three lines: <ul>,
// <li>a</li> and </ul>. Text of blanks only gives an empty string.
QString DlgHtmlEditor::formatHtmlSource(const QString &text)
{
    if (text.isEmpty())
        return QString();
    static const char *const aperture[] = {"<head", "<p", "<ol", "<ul", "<li", "<table",
                                            "<tbody", "<th", "<td", "<tr", "<h1", "<h2",
                                            "<h3", "<h4", "<div", "<script"};
    static const char *const chiusure[] = {"</body>", "</div>", "</head>",
                                            "</html>", "</ol>",  "</ul>"};
    const QChar a = QLatin1Char('\n');
    QString risultato;
    const QStringList parti = text.trimmed().split(a);
    for (QString parte : parti) {
        parte = parte.trimmed();
        if (parte.isEmpty())
            continue;
        parte.remove(QLatin1Char('\t'));
        // The names have no closing bracket, so tags with attributes match too, and so do longer
        // names: "<th" also breaks before <thead>.
        for (const char *apertura : aperture) {
            const QString tag = QLatin1String(apertura);
            if (parte.contains(tag))
                parte.replace(tag, a + tag);
        }
        for (const char *chiusura : chiusure) {
            const QString tag = QLatin1String(chiusura);
            if (parte.contains(tag))
                parte.replace(tag, a + tag + a);
        }
        parte.remove(QLatin1String("<!--StartFragment-->"));
        parte.remove(QLatin1String("<!--EndFragment-->"));
        risultato += parte;
        risultato += a;
    }
    // The breaks added above can double up, for instance where one closing tag follows another;
    // this pass removes the blank lines they leave.
    QString uscita;
    const QStringList righe = risultato.trimmed().split(a);
    for (const QString &riga : righe) {
        const QString pulita = riga.trimmed();
        if (pulita.isEmpty())
            continue;
        uscita += pulita;
        uscita += a;
    }
    return uscita;
}

// Carries the text from the view being left to the one being opened, so the two agree after each
// switch. Text that isn't HTML has only the source view and needs no transfer.
void DlgHtmlEditor::tabWidgetCurrentChanged(int index)
{
    if (!isHtml())
        return;
    // The text kept at OK no longer counts once the user changes view.
    m_testoAccettatoValido = false;
    if (index == m_tabWidget->indexOf(m_tabPlainTextEdit)) {
        m_plainTextEdit->clear();
        const QString html = toHtmlSync();
        const QString selezione = m_pagina->selectedText();
        const QString formattato = formatHtmlSource(html);
        m_plainTextEdit->appendPlainText(formattato);
        QTextCursor cursore = m_plainTextEdit->textCursor();
        // The selection is rendered text, without tags. One that spans tags or reformatted lines
        // may not be found in the source, and the cursor then goes to the start. Otherwise the
        // first match is selected, even if the same words occur earlier than the user's selection.
        const int trovato = selezione.isEmpty() ? -1 : formattato.indexOf(selezione);
        if (trovato >= 0) {
            cursore.setPosition(trovato);
            cursore.setPosition(trovato + selezione.size(), QTextCursor::KeepAnchor);
        } else {
            cursore.movePosition(QTextCursor::Start);
        }
        m_plainTextEdit->setTextCursor(cursore);
    } else if (index == m_tabWidget->indexOf(m_tabWebView)) {
        caricaPagina(prepareHtmlForEditing(m_plainTextEdit->toPlainText()));
    }
    aggiornaAzioniPagina();
}

void DlgHtmlEditor::cmdFilePrintPreview()
{
    showPrintPreview(getText());
}

void DlgHtmlEditor::showPrintPreview(const QString &text)
{
    auto documento = std::make_shared<Report::DocumentNode>();
    auto stili = std::make_shared<Report::CssStyleSheet>();
    {
        // The block ends the converter's life before the modal preview opens; only the document
        // and the styles are needed from then on.
        Report::HtmlToReport convertitore(m_cartella);
        convertitore.AddDefaultStyles(stili.get());
        if (isHtml()) {
            HtmlScriptKorvel::AbilitaSeAmmesso(convertitore, m_cartella);
            convertitore.Convert(text, documento.get(), stili.get());
        } else {
            convertitore.ConvertPlainText(text, documento.get(), stili.get());
        }
    }
    // The preview deletes itself when closed.
    auto *anteprima = new DlgPrintPreview2(
        this,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    anteprima->setReport(documento, stili);
    // Blocks until the preview is closed. As it then deletes itself, the pointer must not be used
    // after this call.
    anteprima->exec();
}

void DlgHtmlEditor::cmdFileExecuteJavascript()
{
    runScript(false);
}

void DlgHtmlEditor::cmdFileDebugJavascript()
{
    runScript(true);
}

// Writes the editor's text to a temporary file and runs it from there, so the text must already be
// loaded. Empty text, a file error or no suitable window ends the call without a message.
void DlgHtmlEditor::runScript(bool debug)
{
    const QString testo = getText();
    if (testo.isEmpty())
        return;
    // Kept open, readable by the user only, until the run ends: nobody can put
    // another script under its name meanwhile.
    QTemporaryFile file(QDir(Pr2App::GetPath(Pr2App::PATH_TEMP)).filePath(
        QStringLiteral("kortempXXXXXX.js")));
    // The file gets its real name only when opened, with the X's replaced, so fileName() is read
    // after this.
    if (!file.open())
        return;
    const QByteArray dati = testo.toUtf8();
    // The script is passed on by file name, so buffered data has to reach the file first. A short
    // write stops here rather than running half a script.
    if (file.write(dati) != dati.size() || !file.flush())
        return;

    auto *gestore = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    KorDataWindow *finestra =
        gestore && m_cartella
            ? qobject_cast<KorDataWindow *>(gestore->showKorWindow(m_cartella.data()))
            : nullptr;
    // Reached with null when there is no document, or when the window manager or the window is of
    // another type.
    if (!finestra)
        return;
    // Declared after the file, so it is destroyed before the file is closed and removed.
    ScriptFilter filtro(file.fileName());
    filtro.SetDebug(debug);
    // The runner shows a failed run's error itself.
    FilterTools::EseguiTask(&filtro, finestra);
}

void DlgHtmlEditor::viewOrRun(const QString &text, int contentType)
{
    if (contentType != kJavaScript) {
        // Set before the preview, which chooses its conversion by isHtml(). Menus, tabs and page
        // are left alone, since the text is passed directly.
        m_tipo = contentType;
        showPrintPreview(text);
        return;
    }
    // Has to come first: runScript() takes its text from the editor, and exec() below shows what
    // was loaded here.
    setText(text, kJavaScript);
    if (ScriptHtmlAmmessi::IsAmmesso(m_cartella)) {
        runScript(false);
        return;
    }
    // No is the default button, so pressing Enter opens the editor instead of running the script.
    // Cancel does neither.
    const QMessageBox::StandardButton risposta = ToolMgr::GetDialoghi()->question(
        tr("The scripts of this document are not allowed to run. Run this script now?\n\n"
           "Choose No to open it in the editor."),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::No);
    // Yes covers this run only; nothing is stored here, so the next call asks again.
    if (risposta == QMessageBox::Yes)
        runScript(false);
    else if (risposta == QMessageBox::No)
        exec();
}
