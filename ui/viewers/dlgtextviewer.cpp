/*
 * Shows a text in a browser widget and sends the same QTextDocument to the printer, a file or the
 * clipboard. The constructors go through initDialog, which adds the action buttons and then
 * restores the window's last place. HTML, ODF and text exports share SalvaConFormato, while PDF
 * goes through a QPrinter and has its own error checks. done() stores the window state in the
 * program settings, where the next viewer finds it. Write failures end as a message in the message
 * list.
 */
#include "ui/viewers/dlgtextviewer.h"

#include "base/portal/internetportal.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "ui/viewers/dlghelppageviewer.h"
#include "ui_dlgtextviewer.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocumentWriter>
#include <QTextStream>

DlgTextViewer::DlgTextViewer(QWidget *parent)
    : DlgBase(parent)
    , m_ui(std::make_unique<Ui::DlgTextViewer>())
{
    m_ui->setupUi(this);
    initDialog();
}

DlgTextViewer::DlgTextViewer(const QString &titolo, const QString &testo, QWidget *parent)
    : DlgTextViewer(parent)
{
    // The text goes in first because setText may take a window title from the document; the title
    // passed by the caller is set after it and so wins.
    setText(testo);
    setWindowTitle(titolo);
}

DlgTextViewer::~DlgTextViewer() = default;

void DlgTextViewer::initDialog()
{
    QTextBrowser *testo = m_ui->textEdit;
    connect(testo, &QTextBrowser::anchorClicked, this, &DlgTextViewer::CmAnchorClicked);
    testo->setWordWrapMode(QTextOption::WordWrap);
    // With both kinds of link opening off, a click does not replace the shown text. The browser
    // still emits anchorClicked, and CmAnchorClicked passes the link to openPortalUrl.
    testo->setOpenLinks(false);
    testo->setOpenExternalLinks(false);

    QDialogButtonBox *pulsanti = m_ui->buttonBox;
    QPushButton *stampa =
        pulsanti->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    connect(stampa, &QPushButton::clicked, this, &DlgTextViewer::CmPrint);
    QPushButton *salva =
        pulsanti->addButton(QStringLiteral("&Save as..."), QDialogButtonBox::ActionRole);
    connect(salva, &QPushButton::clicked, this, &DlgTextViewer::CmSavePdf);
    auto *menu = new QMenu(tr("&Save as..."), salva);
    menu->addAction(QStringLiteral("Create P&df..."), this, &DlgTextViewer::CmSavePdf);
    // One pattern serves the three exports below: arg() puts the format's name into it.
    const QString esporta = AppText(AppText::ARCHIVIA_TO).GetText();
    menu->addAction(esporta.arg(QStringLiteral("&Html")) + QStringLiteral("..."),
                    this,
                    &DlgTextViewer::CmSaveHtml);
    menu->addAction(esporta.arg(QStringLiteral("&Odf")) + QStringLiteral("..."),
                    this,
                    &DlgTextViewer::CmSaveOdf);
    menu->addAction(esporta.arg(QStringLiteral("&Txt")) + QStringLiteral("..."),
                    this,
                    &DlgTextViewer::CmSaveTxt);
    salva->setMenu(menu);
    QPushButton *copia = pulsanti->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    connect(copia, &QPushButton::clicked, this, &DlgTextViewer::CmCopyToClipboard);
    // In a dialog an auto-default button becomes the default one when it gets the focus. Turning
    // this off keeps Enter from printing, saving or copying by accident, and leaves Close as the
    // default.
    for (QPushButton *p : {stampa, salva, copia})
        p->setAutoDefault(false);
    QPushButton *chiudi = pulsanti->button(QDialogButtonBox::Close);
    chiudi->setDefault(true);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pulsanti, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    // Comes last, so that a stored size replaces the one that setupUi gave the window.
    LeggiStatoFinestra();
}

QTextDocument *DlgTextViewer::document() const
{
    return m_ui->textEdit->document();
}

void DlgTextViewer::setText(const QString &testo)
{
    // QTextEdit guesses from the content whether this is HTML or plain text. Only rich text can
    // bring a title; for plain text the window title stays as it was.
    m_ui->textEdit->setText(testo);
    const QString titolo = document()->metaInformation(QTextDocument::DocumentTitle);
    if (!titolo.isEmpty())
        setWindowTitle(titolo);
}

void DlgTextViewer::showText(const QString &testo)
{
    // The viewer lives on the stack, which is enough because exec() returns only after the window
    // is closed.
    DlgTextViewer viewer(QApplication::activeWindow());
    viewer.setText(testo);
    viewer.exec();
}

void DlgTextViewer::showText(const QString &titolo, const QString &testo)
{
    DlgTextViewer viewer(QApplication::activeWindow());
    viewer.setText(testo);
    // Set after the text, so that it overrides a title found in the document.
    viewer.setWindowTitle(titolo);
    viewer.exec();
}

// The width follows the first block alone, so longer blocks further down wrap. The height is the
// line count times the line spacing, plus scroll bar, margins, spacing and buttons: 10 lines at a
// spacing of 16 give 160 pixels before those additions. The text must already be set, since both
// measures come from the document.
void DlgTextViewer::fitToText()
{
    QTextBrowser *testo = m_ui->textEdit;
    const QTextBlock primo = document()->firstBlock();
    const QFontMetrics metriche(primo.charFormat().font());
    QLayout *layout = this->layout();
    const QMargins margini = layout->contentsMargins();
    const int larghezza = metriche.horizontalAdvance(primo.text())
                          + testo->verticalScrollBar()->sizeHint().width() + margini.left()
                          + margini.right() + layout->spacing();
    const int altezza = metriche.lineSpacing() * document()->lineCount()
                        + testo->horizontalScrollBar()->sizeHint().height() + margini.top()
                        + margini.bottom() + 3 * layout->spacing()
                        + m_ui->buttonBox->sizeHint().height();
    resize(larghezza, altezza);
}

QString DlgTextViewer::defaultFilePath() const
{
    // Any folder in the output name is dropped: with the folder /home/a, the name out/report.pdf
    // gives /home/a/report.pdf.
    return QDir(m_cartella).absoluteFilePath(QFileInfo(m_nomeFile).fileName());
}

QTextCodec *DlgTextViewer::textCodecForExport() const
{
    QTextCodec *codec = nullptr;
    if (!m_codec.isEmpty())
        codec = QTextCodec::codecForName(m_codec.toLatin1());
    // codecForName returns null for a name it does not know, so an unknown codec name ends at
    // UTF-8 just as an empty one does.
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return codec ? codec : QTextCodec::codecForLocale();
}

QString DlgTextViewer::ChiediFile(int tipo) const
{
    return ToolMgr::GetDialoghi()->getSaveFileName(AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                                                   defaultFilePath(),
                                                   AppCommonFileExt(tipo).GetFiltro());
}

void DlgTextViewer::ErroreScrittura(const QString &nome) const
{
    // Where there is no message manager, the failure is not reported.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_FILENONSCRIVE), nome);
}

void DlgTextViewer::SalvaConFormato(int tipo, const QByteArray &formato, QTextCodec *codec)
{
    const QString nome = ChiediFile(tipo);
    if (nome.isEmpty())
        return;
    // The format is given explicitly, so the suffix the user types does not change what is
    // written. A null codec leaves the writer's own default in place.
    QTextDocumentWriter scrittore(nome, formato);
    if (codec)
        scrittore.setCodec(codec);
    // write() also opens the file, so a path that cannot be created is reported here too.
    if (!scrittore.write(document()))
        ErroreScrittura(nome);
}

void DlgTextViewer::CmSaveHtml()
{
    SalvaConFormato(AppCommonFileExt::HTML, "html", nullptr);
}

void DlgTextViewer::CmSaveOdf()
{
    SalvaConFormato(AppCommonFileExt::ODF, "odf", nullptr);
}

void DlgTextViewer::CmSaveTxt()
{
    SalvaConFormato(AppCommonFileExt::TESTO, "plaintext", textCodecForExport());
}

void DlgTextViewer::CmSavePdf()
{
    const QString nome = ChiediFile(AppCommonFileExt::PDF);
    if (nome.isEmpty())
        return;
    // The printer does not say when its file cannot be made: try it first.
    {
        // Opening for writing creates the file or cuts an existing one to zero bytes, and the size
        // check after printing relies on that: an older PDF of the same name cannot pass for the
        // new result. The block closes the file before the printer opens it.
        QFile prova(nome);
        if (!prova.open(QIODevice::WriteOnly)) {
            ErroreScrittura(nome);
            return;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setCreator(CProgrVersion::GetProgramName() + QLatin1Char(' ')
                       + CProgrVersion::GetProgramVersionNum().GetVersionString());
    // The document's own title names the PDF; without one the window title is used.
    QString titolo = document()->metaInformation(QTextDocument::DocumentTitle);
    if (titolo.isEmpty())
        titolo = windowTitle();
    printer.setDocName(titolo);
    printer.setOutputFileName(nome);
    document()->print(&printer);
    // print() returns nothing, so a file that is still empty is the sign that it failed.
    if (QFileInfo(nome).size() == 0)
        ErroreScrittura(nome);
}

void DlgTextViewer::CmPrint()
{
    StampaTestoDocumento(document(), this);
}

void DlgTextViewer::CmCopyToClipboard()
{
    // Writes the document into memory in the given format. The codec must stay UTF-8 because the
    // bytes are read back with fromUtf8; another one would garble accented letters.
    auto scrivi = [this](const QByteArray &formato) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QTextDocumentWriter scrittore(&buffer, formato);
        scrittore.setCodec(QTextCodec::codecForName("UTF-8"));
        scrittore.write(document());
        return QString::fromUtf8(buffer.data());
    };
    auto *dati = new QMimeData;
    // Both forms go on the clipboard together, so the program that pastes can take the rich or the
    // plain one.
    dati->setHtml(scrivi("html"));
    dati->setText(scrivi("plaintext"));
    QClipboard *appunti = QApplication::clipboard();
    appunti->clear();
    // The clipboard takes ownership of the data, so it must not be deleted here.
    appunti->setMimeData(dati);
}

void DlgTextViewer::CmAnchorClicked(const QUrl &link)
{
    openPortalUrl(link);
}

// accept() and reject() both end here, so the state is saved whichever button closes the window.
// It is read before the base call, which hides the window.
void DlgTextViewer::done(int risultato)
{
    SalvaStatoFinestra();
    DlgBase::done(risultato);
}

void DlgTextViewer::SalvaStatoFinestra()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        return;
    QString stato;
    QTextStream flusso(&stato);
    // A maximized window stores its normal rectangle, not the one that fills the screen. The
    // fields are the maximized flag, x, y, width and height: a normal window at 100, 50 of 640 by
    // 480 gives "0 100 50 640 480 ". LeggiStatoFinestra reads them in this order, so both must
    // change together.
    const QRect r = isMaximized() ? normalGeometry() : QRect(pos(), size());
    flusso << (isMaximized() ? 1 : 0) << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' '
           << r.height() << ' ';
    flusso.flush();
    impostazioni->TextViewerWindow = stato;
}

void DlgTextViewer::LeggiStatoFinestra()
{
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni || impostazioni->TextViewerWindow.isEmpty())
        return;
    QString stato = impostazioni->TextViewerWindow;
    QTextStream flusso(&stato);
    int massimizzata = 0;
    int x = 0;
    int y = 0;
    int larghezza = 0;
    int altezza = -1;
    flusso >> massimizzata >> x >> y >> larghezza >> altezza;
    // A maximized state is applied by itself; the stored rectangle is not used in this case.
    if (massimizzata == 1) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // Joins the geometry of the screens into one rectangle for the test below.
    QRect desktop;
    for (QScreen *schermo : QGuiApplication::screens())
        desktop |= schermo->geometry();
    // A value without its height (-1) gives no window of a usable size.
    const QRect salvato(x, y, larghezza, altezza);
    // A window last seen on a screen that has since been unplugged would open out of reach. With a
    // single screen 1920 wide, a stored x of 3000 fails the test and the window keeps its default
    // place and size.
    if (salvato.isValid() && salvato.intersects(desktop)) {
        resize(larghezza, altezza);
        move(x, y);
    }
}
