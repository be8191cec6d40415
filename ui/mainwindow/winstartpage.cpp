/*
 * Fills a page with two switchable file lists and two HTML panes, and keeps them in step with the
 * program settings and the portal client. The constructor builds bars and menus first, then fills
 * lists and panes from what is already stored, and sets the texts last. Later changes arrive by
 * signal: a changed file list refills both list widgets, and a finished download redraws its pane
 * and, on success, records today's date. That date decides whether the next page starts its
 * download timer. Settings, log and portal client may each be null, and the page then skips the
 * work that needs them.
 */
#include "ui/mainwindow/winstartpage.h"

#include "base/portal/internetportal.h"
#include "base/portal/korvelportal.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/rss2file.h"
#include "base/services/rss2plaintext.h"
#include "base/services/toolmgr.h"
#include "system/cdate.h"
#include "ui_winstartpage.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSettings>
#include <QStyleOption>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Applies to the HTML made by HtmlCanale, whose descriptions carry the class descr and get a wider
// gap below them.
const QString kStileBrowser = QStringLiteral(
    "p { font-size: large; margin: 0px 0px 5px 0px;} p.descr {margin: 0px 0px 1em 0px;}");

// Null when there is no application object; the page then runs without writing a log.
QSettings *LogProgramma()
{
    Pr2App *app = ToolMgr::GetPr2App();
    return app ? app->GetRunningProcessLog() : nullptr;
}

QToolBar *NuovaBarra(QWidget *genitore, bool attiva)
{
    auto *barra = new QToolBar(genitore);
    // Dynamic properties that a style sheet can select on; winStartActive is set just for the bar
    // with the two list buttons.
    barra->setProperty("winStart", true);
    if (attiva)
        barra->setProperty("winStartActive", true);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->setFloatable(false);
    barra->setMovable(false);
    return barra;
}

// The width of the text in the bold variant of the button's font, plus 5.
void LarghezzaGrassetto(QToolBar *barra, QAction *azione)
{
    // Null when the action is not on this bar.
    QWidget *pulsante = barra->widgetForAction(azione);
    if (!pulsante)
        return;
    QFont grassetto = pulsante->font();
    grassetto.setBold(true);
    QString testo = azione->text();
    // The ampersand marks the shortcut letter and is not drawn, so it must not count towards the
    // width.
    testo.remove(QLatin1Char('&'));
    pulsante->setMinimumWidth(QFontMetrics(grassetto).horizontalAdvance(testo) + 5);
}

// Works on the current item, not on the selection; null when the list is empty or has no current
// item.
QListWidgetItem *VoceCorrente(QListWidget *lista)
{
    return lista ? lista->currentItem() : nullptr;
}

} // namespace

WinStartPage::WinStartPage(QWidget *parent)
    : WinStartPage(KorvelPortal::Instance(), LogProgramma(), parent)
{}

// Takes no ownership of the portal client or the log: both are held in QPointer, so the later null
// checks also cover an object deleted while the page lives.
WinStartPage::WinStartPage(KorvelPortal *portale, QSettings *logProcesso, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::WinStartPage>())
    , m_portale(portale)
    , m_log(logProcesso)
{
    ui->setupUi(this);
    m_azioneFinestra = new QAction(this);
    m_azioneFinestra->setCheckable(true);
    // The parent is looked up at each trigger because the page is put into its document area after
    // construction. Without a sub-window around it, the page just shows itself and takes the
    // focus.
    connect(m_azioneFinestra, &QAction::triggered, this, [this] {
        if (auto *sotto = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            sotto->show();
            if (QMdiArea *area = sotto->mdiArea())
                area->setActiveSubWindow(sotto);
        }
        show();
        setFocus();
    });
    // Both must run before MostraLista and ImpostaTesti, which use the actions and labels made
    // here without checking them.
    CreaBarre();
    CreaMenu();
    for (QListWidget *lista : {ui->favoriteFilesList, ui->recentFilesList}) {
        // A low page shortens the file list, which scrolls, not the links below it.
        lista->setMinimumHeight(2 * lista->fontMetrics().height());
        lista->viewport()->setCursor(Qt::PointingHandCursor);
        // Activation serves the keyboard, the press serves the mouse; both end in FileClicked.
        connect(lista, &QListWidget::itemActivated, this, &WinStartPage::FileClicked);
        connect(lista, &QListWidget::itemPressed, this, &WinStartPage::FilePressed);
    }
    for (QTextBrowser *browser : {ui->highligthsTextBrowser, ui->newsTextBrowser}) {
        // Must precede the first setHtml: a text document applies its default style sheet to HTML
        // set afterwards, not to text it already holds.
        browser->document()->setDefaultStyleSheet(kStileBrowser);
        connect(browser, &QTextBrowser::anchorClicked, this, &WinStartPage::OpenLink);
    }
    connect(ui->openFileLabel, &QLabel::linkActivated, this, [this] { emit openFile(); });
    connect(ui->createNewLabel, &QLabel::linkActivated, this, [this] { emit createNew(); });
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        // Queued, so the lists are refilled from the event loop and not inside the call that
        // emitted the signal. RiempiLista deletes the items, and a click handler could still be
        // using one of them.
        connect(impostazioni,
                &ImpostazioniBase::ListaUltimiFilesChanged,
                this,
                &WinStartPage::AggiornaFavoriti,
                Qt::QueuedConnection);
        connect(impostazioni,
                &ImpostazioniBase::ListaUltimiFilesChanged,
                this,
                &WinStartPage::AggiornaRecentFiles,
                Qt::QueuedConnection);
    }
    if (m_portale) {
        // Slots run in the order they are connected, so the pane is redrawn first and the date
        // recorded after.
        connect(m_portale, &KorvelPortal::newsUpdated, this, &WinStartPage::AggiornaNews);
        connect(m_portale, &KorvelPortal::newsUpdated, this, &WinStartPage::NewsArrivate);
        connect(
            m_portale, &KorvelPortal::highlightsUpdated, this, &WinStartPage::AggiornaHighlight);
        connect(
            m_portale, &KorvelPortal::highlightsUpdated, this, &WinStartPage::HighlightsArrivate);
    }

    // Shows what can be read right now, before any download of this session.
    AggiornaFavoriti();
    AggiornaRecentFiles();
    AggiornaNews();
    AggiornaHighlight();

    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString flag = impostazioni ? impostazioni->StartPageSettings : QString();
    // Element 0 of the flags holds the list last chosen: "1" is the favorites, while "0", an empty
    // string or missing settings give the recent files.
    MostraLista(ElementoImpostazioni(flag, 0) == QLatin1String("1"));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timerAggiornamenti"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(RitardoAggiornamentiMs);
    connect(m_timer, &QTimer::timeout, this, &WinStartPage::AvviaAggiornamenti);
    // The timer object exists even when it is not started, so GetTimerAggiornamenti returns an
    // inactive timer, not null. Without settings the last date is unknown and the download is
    // scheduled.
    if (!impostazioni || impostazioni->DateLastChannelsUpdate != CDate::Oggi())
        m_timer->start();

    ImpostaTesti();
}

// Defined here because the unique_ptr needs the complete Ui::WinStartPage to delete it, and the
// header only declares that type.
WinStartPage::~WinStartPage() = default;

void WinStartPage::CreaBarre()
{
    m_barraFile = NuovaBarra(ui->frame, true);
    // Actions and labels are created without text; ImpostaTesti supplies it, so that a language
    // change goes through the same code.
    m_azioneRecenti = m_barraFile->addAction(QString());
    m_azioneRecenti->setCheckable(true);
    m_barraFile->addSeparator();
    m_azionePreferiti = m_barraFile->addAction(QString());
    m_azionePreferiti->setCheckable(true);
    for (QAction *azione : {m_azioneRecenti, m_azionePreferiti}) {
        if (QWidget *pulsante = m_barraFile->widgetForAction(azione))
            pulsante->setCursor(Qt::PointingHandCursor);
    }
    // Connected to triggered, which setChecked does not emit, so MostraLista can change the check
    // marks without calling these slots again.
    connect(m_azionePreferiti, &QAction::triggered, this, &WinStartPage::ShowFavoriti);
    connect(m_azioneRecenti, &QAction::triggered, this, &WinStartPage::ShowRecentFiles);
    ui->horizontalLayout_1->insertWidget(0, m_barraFile);

    m_barraHighlights = NuovaBarra(ui->frame_2, false);
    m_etichettaHighlights = new QLabel(m_barraHighlights);
    m_barraHighlights->addWidget(m_etichettaHighlights);
    ui->horizontalLayout_2->insertWidget(0, m_barraHighlights);

    m_barraNews = NuovaBarra(ui->frame_3, false);
    m_etichettaNews = new QLabel(m_barraNews);
    m_barraNews->addWidget(m_etichettaNews);
    ui->horizontalLayout_3->insertWidget(0, m_barraNews);
}

// Hangs the commands on the two list widgets as their actions. Removing or adding a single file is
// handled by slots of the page, while editing the favorites and clearing the recent files are only
// signalled to the outside. The page owns all these actions, separators included, since addActions
// does not take ownership.
void WinStartPage::CreaMenu()
{
    m_rimuoviPreferito = new QAction(this);
    connect(m_rimuoviPreferito, &QAction::triggered, this, &WinStartPage::RemoveFavoriteFile);
    auto *separatore1 = new QAction(this);
    separatore1->setSeparator(true);
    m_modificaPreferiti = new QAction(this);
    connect(m_modificaPreferiti, &QAction::triggered, this, [this] { emit editFavoriti(); });
    ui->favoriteFilesList->addActions({m_rimuoviPreferito, separatore1, m_modificaPreferiti});

    m_aggiungiPreferito = new QAction(this);
    connect(m_aggiungiPreferito, &QAction::triggered, this, &WinStartPage::AddRecentToFavoriti);
    m_rimuoviRecente = new QAction(this);
    connect(m_rimuoviRecente, &QAction::triggered, this, &WinStartPage::RemoveRecentFile);
    auto *separatore2 = new QAction(this);
    separatore2->setSeparator(true);
    m_rimuoviTutti = new QAction(this);
    connect(m_rimuoviTutti, &QAction::triggered, this, [this] { emit clearRecentFiles(); });
    ui->recentFilesList->addActions(
        {m_aggiungiPreferito, m_rimuoviRecente, separatore2, m_rimuoviTutti});
}

// Runs at the end of the constructor and again on each language change, so it must stay
// repeatable.
void WinStartPage::ImpostaTesti()
{
    // Comes first because the window action copies the window title, which belongs to the
    // translated form texts.
    ui->retranslateUi(this);
    m_azioneFinestra->setText(windowTitle());
    m_rimuoviPreferito->setText(tr("Remove"));
    m_modificaPreferiti->setText(tr("Edit list..."));
    m_aggiungiPreferito->setText(tr("Add to favorites"));
    m_rimuoviRecente->setText(tr("Remove"));
    m_rimuoviTutti->setText(tr("Remove all"));
    m_etichettaHighlights->setText(tr("Highlights"));
    m_etichettaNews->setText(tr("News"));
    m_azionePreferiti->setText(tr("Favorites"));
    m_azioneRecenti->setText(tr("Recent files"));
    // Measured after setText, as the width depends on the translated text. A bold text 60 pixels
    // wide gives a minimum of 65, so the button need not grow when its font turns bold.
    LarghezzaGrassetto(m_barraFile, m_azionePreferiti);
    LarghezzaGrassetto(m_barraFile, m_azioneRecenti);
    // The href is there to make the label emit linkActivated; its value is ignored by the
    // connected lambda. The translation is escaped because it is placed inside HTML.
    ui->openFileLabel->setText(
        QStringLiteral(
            "<a href=\"openfile\" style=\"font-size: large; text-decoration:none\">%1</a>")
            .arg(tr("Open file...").toHtmlEscaped()));
    ui->createNewLabel->setText(
        QStringLiteral(
            "<a href=\"createnew\" style=\"font-size: large; text-decoration:none\">%1</a>")
            .arg(tr("Create new...").toHtmlEscaped()));
}

void WinStartPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Such an event can arrive before the form and the action exist, hence the two checks. A
    // language change also requests news and highlights at once, whatever date is recorded.
    if (event->type() == QEvent::LanguageChange && ui && m_azioneFinestra) {
        ImpostaTesti();
        AvviaAggiornamenti();
    }
}

void WinStartPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QMargins margini = layout() ? layout()->contentsMargins() : QMargins();
    // Example: a height of 400 with margins of 9 above and below leaves 382. If the two frames
    // need 250 and 150, that is 400 in total, so frame_2 is hidden until the page is at least 418
    // high.
    const int spazio = height() - margini.top() - margini.bottom();
    const int serve =
        ui->frame->minimumSizeHint().height() + ui->frame_2->minimumSizeHint().height();
    ui->frame_2->setVisible(spazio >= serve);
}

void WinStartPage::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw the background and border of a style sheet by itself;
    // drawing PE_Widget through the style makes them appear.
    QStyleOption opzione;
    opzione.initFrom(this);
    QPainter pittore(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opzione, &pittore, this);
}

QString WinStartPage::ElementoImpostazioni(const QString &impostazioni, int i)
{
    // Runs of blanks count as one separator. In "1 0" element 1 is "0", and element 2, like a
    // negative index, gives an empty string.
    const QStringList parti = impostazioni.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return i >= 0 && i < parti.size() ? parti.at(i) : QString();
}

QString WinStartPage::ImpostaElemento(const QString &impostazioni, int i, const QString &valore)
{
    QStringList parti = impostazioni.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (i < 0)
        return parti.join(QLatin1Char(' '));
    while (parti.size() <= i)
        parti.append(QString());
    parti[i] = valore;
    // Dropping the tail keeps default values out of the string: setting element 0 of "1" to "0"
    // leaves an empty string, which reads back as no flag and so still means the recent files.
    while (!parti.isEmpty() && (parti.last().isEmpty() || parti.last() == QLatin1String("0")))
        parti.removeLast();
    return parti.join(QLatin1Char(' '));
}

// Replaces one flag and keeps the others; does nothing without settings.
void WinStartPage::ScriviElemento(int i, const QString &valore)
{
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->StartPageSettings =
            ImpostaElemento(impostazioni->StartPageSettings, i, valore);
}

// Switches the view without storing the choice, so the constructor can use it to restore a stored
// one. Page 0 of the stack is the favorites, page 1 the recent files.
void WinStartPage::MostraLista(bool preferiti)
{
    ui->stackedWidget->setCurrentIndex(preferiti ? 0 : 1);
    // Makes the two buttons exclusive. It also covers a click on the button already checked: Qt
    // toggles it off, and the last line checks it again.
    for (QAction *azione : m_barraFile->actions())
        azione->setChecked(false);
    (preferiti ? m_azionePreferiti : m_azioneRecenti)->setChecked(true);
}

void WinStartPage::ShowFavoriti()
{
    MostraLista(true);
    ScriviElemento(0, QStringLiteral("1"));
}

void WinStartPage::ShowRecentFiles()
{
    MostraLista(false);
    ScriviElemento(0, QStringLiteral("0"));
}

void WinStartPage::RiempiLista(int tipoLista)
{
    // Any type other than LISTA_PREFERITI fills the recent files.
    QListWidget *lista = tipoLista == ImpostazioniBase::LISTA_PREFERITI ? ui->favoriteFilesList
                                                                        : ui->recentFilesList;
    // Cleared before the checks, so missing settings or a missing file list leave the widget empty
    // and not stale.
    lista->clear();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni || !impostazioni->RecentUsedFileList)
        return;
    const QBrush link = QApplication::palette().link();
    for (const QString &percorso : impostazioni->GetListaFile(tipoLista)) {
        // Passing the list to the constructor already appends the item. The row shows just the
        // file name, so two files of the same name in different folders look alike; the tooltip
        // tells them apart.
        auto *voce = new QListWidgetItem(QFileInfo(percorso).fileName(), lista);
        voce->setToolTip(percorso);
        // The full path kept here is what the open, remove and add commands read back.
        voce->setData(Qt::UserRole, percorso);
        voce->setForeground(link);
    }
}

void WinStartPage::AggiornaFavoriti()
{
    RiempiLista(ImpostazioniBase::LISTA_PREFERITI);
}

void WinStartPage::AggiornaRecentFiles()
{
    RiempiLista(ImpostazioniBase::LISTA_RECENTI);
}

void WinStartPage::FilePressed(QListWidgetItem *item)
{
    // itemPressed is emitted for every mouse button; a right press must not open the file, since
    // it is used to reach the context menu.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        FileClicked(item);
}

void WinStartPage::FileClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString percorso = item->data(Qt::UserRole).toString();
    if (!percorso.isEmpty())
        emit openExistingFile(percorso);
}

// Changes the settings, not the widget: the row stays until RiempiLista runs again, as it does on
// ListaUltimiFilesChanged. Without a current item nothing happens.
void WinStartPage::RemoveFavoriteFile()
{
    QListWidgetItem *voce = VoceCorrente(ui->favoriteFilesList);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (voce && impostazioni)
        impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_PREFERITI,
                                        voce->data(Qt::UserRole).toString());
}

void WinStartPage::RemoveRecentFile()
{
    QListWidgetItem *voce = VoceCorrente(ui->recentFilesList);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (voce && impostazioni)
        impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_RECENTI,
                                        voce->data(Qt::UserRole).toString());
}

// Reads the path from the recent files but writes it to the favorites.
void WinStartPage::AddRecentToFavoriti()
{
    QListWidgetItem *voce = VoceCorrente(ui->recentFilesList);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (voce && impostazioni)
        impostazioni->AggiungiFileLista(ImpostazioniBase::LISTA_PREFERITI,
                                        voce->data(Qt::UserRole).toString());
}

void WinStartPage::AboutToActivate()
{
    m_azioneFinestra->setChecked(true);
}

// Reached from the timer and from a language change.
void WinStartPage::AvviaAggiornamenti()
{
    // If a language change comes before the timeout, stopping the timer prevents a second download
    // shortly after.
    if (m_timer)
        m_timer->stop();
    // The mark is written to storage before the download starts and removed after a success. If
    // the program ends in between, the mark is still in the log.
    if (m_log) {
        m_log->setValue(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS), true);
        m_log->sync();
    }
    if (m_portale) {
        m_portale->updateNews();
        m_portale->updateHighlights();
    }
}

void WinStartPage::NewsArrivate()
{
    // A failed download leaves date and mark untouched, so a page created later the same day tries
    // again. One success, of news or highlights, is enough to record the day.
    if (m_portale && m_portale->newsSucceeded())
        AggiornaDataUltimoAggiornamento();
}

void WinStartPage::HighlightsArrivate()
{
    if (m_portale && m_portale->highlightsSucceeded())
        AggiornaDataUltimoAggiornamento();
}

void WinStartPage::AggiornaDataUltimoAggiornamento()
{
    if (m_log) {
        m_log->remove(QLatin1String(Pr2App::CHIAVE_DOWNLOADNEWS));
        m_log->sync();
    }
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->DateLastChannelsUpdate = CDate::Oggi();
}

QString WinStartPage::HtmlCanale(const Rss2File &canale, int massimo, bool conDescrizione)
{
    QString html;
    if (!canale.isValid())
        return html;
    int numero = 0;
    for (const Rss2Item &voce : canale.channel().items()) {
        // The counter is compared before it is raised: with a maximum of 8, items 0 to 7 are
        // written and the ninth ends the loop. A maximum of 0 gives an empty string.
        if (numero++ >= massimo)
            break;
        const QString link = voce.link();
        // A title is plain text: it is escaped before the blanks are collapsed,
        // so that "<" shows instead of starting a tag.
        const QString titolo = Rss2PlainText(voce.title().toHtmlEscaped(), link);
        // Link and title go in through a single arg call. With chained calls, a "%20" inside the
        // link would be taken for a place marker and corrupt the result.
        html += QStringLiteral("<p class=\"title\"><a title=\"%1\" href=\"%1\" "
                               "style=\"text-decoration:none\">%2</a></p>")
                    .arg(link.toHtmlEscaped(), titolo);
        if (!conDescrizione)
            continue;
        html += QStringLiteral("<p class=\"descr\">");
        const QDate data = voce.pubDate();
        // The date is left out, together with its dash, when it is invalid or the time of
        // publication is 0.
        if (data.isValid() && voce.pubTime() != 0)
            html += QLocale::system().toString(data, QLocale::ShortFormat).toHtmlEscaped()
                    + QStringLiteral(" - ");
        html += Rss2PlainText(voce.description(), link);
        html += QStringLiteral("</p>");
    }
    return html;
}

void WinStartPage::AggiornaNews()
{
    if (m_portale) {
        const Rss2File canale = m_portale->readNews();
        // An invalid channel leaves the text already shown in place instead of blanking the pane.
        if (canale.isValid())
            ui->newsTextBrowser->setHtml(HtmlCanale(canale, MaxNews, true));
    }
    // Brings the view back to the top.
    ui->newsTextBrowser->moveCursor(QTextCursor::Start);
}

void WinStartPage::AggiornaHighlight()
{
    if (m_portale) {
        const Rss2File canale = m_portale->readHighlights();
        // Same rule as for the news, but with titles only and up to MaxHighlights items.
        if (canale.isValid())
            ui->highligthsTextBrowser->setHtml(HtmlCanale(canale, MaxHighlights, false));
    }
    ui->highligthsTextBrowser->moveCursor(QTextCursor::Start);
}

void WinStartPage::OpenLink(QUrl link)
{
    openPortalUrl(link);
}
