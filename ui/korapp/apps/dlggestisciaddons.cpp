/*
 * Lists the installed apps or the system modules with a check box each, judges whether the
 * selected app can run on the open document, and runs or tests it. ListaFiltriRiempi fills the
 * list from the dialog's own catalogue and stores path, kind, address and description in each row;
 * the other methods read them back from the current row. AggiornaControls follows every change of
 * selection and lets ValutaApp decide on the buttons and the message. Ticks change the catalogue
 * in memory, and OK saves it.
 */
#include "ui/korapp/apps/dlggestisciaddons.h"

#include "base/convert/testlogcomparer.h"
#include "base/document/korcartella.h"
#include "base/services/korhelp.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/runscripttest.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/appmsg.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/boxes/korshell.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korapp/apps/idialoghiaddons.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextStream>

namespace {

// For an app this role holds the script path, for a module the key of its group. The kind is 0 for
// an app and 1 for a module. Address and description are set on app rows only, to be handed back
// to ReloadApp.
constexpr int kRuoloPercorso = Qt::UserRole;
constexpr int kRuoloTipo = Qt::UserRole + 1;
constexpr int kRuoloUri = Qt::UserRole + 2;
constexpr int kRuoloDescrizione = Qt::UserRole + 3;

QString Aiuto(const QString &helpId)
{
    // The help id becomes the link target, which msgLabel passes to VisualizzaHelp when the link
    // is clicked.
    return QStringLiteral(" (<a href='") + helpId.toHtmlEscaped() + QStringLiteral("'>")
           + DlgGestisciAddons::tr("Help") + QStringLiteral("</a>)");
}

QString Messaggio(const TextMsgBase &msg)
{
    // The message text is escaped but the link is not, so the result is markup and must not be
    // escaped again.
    return msg.GetText().toHtmlEscaped() + Aiuto(msg.GetHelpId());
}

QString Normale(const QString &testo)
{
    // The text goes in as markup: callers must have escaped it already, as Messaggio does.
    return QStringLiteral("<span style='font-weight: normal;'>") + testo
           + QStringLiteral("</span>");
}

// The ";"-separated parts, trimmed, empty ones skipped.
QStringList Parti(const QString &testo)
{
    QStringList parti;
    for (const QString &parte : testo.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // SkipEmptyParts does not drop a part made of blanks: "a; ;b" splits into "a", " " and
        // "b", and only the trimming here removes the middle one.
        const QString pulita = parte.trimmed();
        if (!pulita.isEmpty())
            parti.append(pulita);
    }
    return parti;
}

// A header text as a tool tip: plain, also when it looks like markup.
QString SuggerimentoTesto(const QString &testo)
{
    return Qt::mightBeRichText(testo) ? Qt::convertFromPlainText(testo, Qt::WhiteSpaceNormal)
                                      : testo;
}

} // namespace

DlgGestisciAddons::DlgGestisciAddons(KorDataWindow *finestra, QWidget *parent)
    : DlgBase(parent)
    , m_finestra(finestra)
{
    setupUi(this);
    // Owned by the dialog and deleted in the destructor. It is separate from any other catalogue
    // object, so ticks have no effect elsewhere before they are saved.
    m_catalogo = new SystemAddonsLibrary;
    m_maschera = kMaschera;
    m_modelloTipi = new QStandardItemModel(appTypeComboBox);
    auto *apps = new QStandardItem(tr("Apps"));
    // ListaFiltriRiempi reads this number back to choose between apps (0) and modules (1), so the
    // choice does not depend on the translated text.
    apps->setData(0, Qt::UserRole);
    auto *moduli = new QStandardItem(tr("System modules"));
    moduli->setData(1, Qt::UserRole);
    m_modelloTipi->appendRow(apps);
    m_modelloTipi->appendRow(moduli);
    appTypeComboBox->setModel(m_modelloTipi);
    appTypeComboBox->setCurrentIndex(0);
    // Filled before the signals are connected, so the first filling starts none of the slots.
    ListaFiltriRiempi();
    AggiornaControls();

    // A catalogue that cannot be saved keeps the dialog open.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (LeggiDatiDialog())
            accept();
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(appTypeComboBox,
            qOverload<int>(&QComboBox::currentIndexChanged),
            this,
            &DlgGestisciAddons::ListaFiltriRiempi);
    connect(debugFilterButton, &QPushButton::clicked, this, &DlgGestisciAddons::DebugFiltro);
    connect(docPropertiesButton,
            &QPushButton::clicked,
            this,
            &DlgGestisciAddons::AggiungiProprietaAllaCartella);
    connect(executeFilterButton, &QPushButton::clicked, this, &DlgGestisciAddons::EseguiFiltro);
    connect(executeTestButton, &QPushButton::clicked, this, &DlgGestisciAddons::EseguiTest);
    connect(filtersListWidget,
            &QListWidget::currentRowChanged,
            this,
            &DlgGestisciAddons::AggiornaControls);
    connect(filtersListWidget,
            &QListWidget::itemChanged,
            this,
            &DlgGestisciAddons::FiltroCheckBoxChanged);
    connect(filtersListWidget,
            &QListWidget::itemDoubleClicked,
            this,
            &DlgGestisciAddons::FiltroDoubleClicked);
    connect(manageAppsButton, &QPushButton::clicked, this, &DlgGestisciAddons::GestisciFiltri);
    connect(msgLabel, &QLabel::linkActivated, this, &DlgGestisciAddons::VisualizzaHelp);
}

DlgGestisciAddons::~DlgGestisciAddons()
{
    delete m_catalogo;
}

KorCartella *DlgGestisciAddons::Cartella() const
{
    return m_finestra ? m_finestra->GetCartella() : nullptr;
}

void DlgGestisciAddons::AggiornaDatiDialog()
{
    ListaFiltriRiempi();
    AggiornaControls();
}

void DlgGestisciAddons::ListaFiltriRiempi()
{
    if (!m_catalogo)
        return;
    // Filling ticks the rows: that is no user change.
    const QSignalBlocker blocco(filtersListWidget);
    filtersListWidget->clear();
    const int tipo = appTypeComboBox->currentData(Qt::UserRole).toInt();
    if (tipo == 0) {
        for (IFilter *app : m_catalogo->ListByTask(m_maschera)) {
            auto *riga = new QListWidgetItem(app->GetDescrizione());
            riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            riga->setCheckState(m_catalogo->IsEnabled(app->GetFileName()) ? Qt::Checked
                                                                          : Qt::Unchecked);
            riga->setData(kRuoloPercorso, app->GetFileName());
            riga->setData(kRuoloTipo, 0);
            // Only a script app has an address; for another kind of filter the role holds an empty
            // string.
            auto *script = dynamic_cast<ScriptFilter *>(app);
            riga->setData(kRuoloUri, script ? script->GetExtraText() : QString());
            riga->setData(kRuoloDescrizione, app->GetDescrizione());
            QStringList righe{QStringLiteral("Id: %1").arg(app->GetId()),
                              QStringLiteral("Path: %1").arg(app->GetFileName())};
            righe << (app->HasAttributo(QStringLiteral("doctype"))
                          ? QStringLiteral("Doctype: %1")
                                .arg(app->GetAttributo(QStringLiteral("doctype")))
                          : QStringLiteral("Doctype: missing!"));
            if (app->HasAttributo(QStringLiteral("docproperties")))
                righe << QStringLiteral("Docproperties: %1")
                             .arg(app->GetAttributo(QStringLiteral("docproperties")));
            righe << app->GetInfoList();
            riga->setToolTip(SuggerimentoTesto(righe.join(QLatin1Char('\n'))));
            filtersListWidget->addItem(riga);
            // Apps are sorted by their visible text; modules below keep the order in which the
            // catalogue returns them.
            filtersListWidget->sortItems(Qt::AscendingOrder);
        }
    } else {
        const auto gruppi = m_catalogo->GetGroups();
        for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it) {
            auto *riga = new QListWidgetItem(it.value().description);
            riga->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            riga->setCheckState(it.value().enabled ? Qt::Checked : Qt::Unchecked);
            riga->setData(kRuoloPercorso, it.key());
            riga->setData(kRuoloTipo, 1);
            filtersListWidget->addItem(riga);
        }
    }
    // In an empty list no row becomes current, and AggiornaControls then leaves the buttons
    // disabled.
    filtersListWidget->setCurrentRow(0);
    // The blocked signal would have refreshed the details.
    AggiornaControls();
}

void DlgGestisciAddons::AggiornaControls()
{
    // Back to the neutral state first: every path below only adds to it, so a module, an empty
    // list or an invalid app leaves nothing of the previous selection behind.
    msgLabel->clear();
    detailsGroupBox->setTitle(QString());
    doctypeValueLabel->hide();
    docpropertiesValueLabel->hide();
    docPropertiesButton->hide();
    executeFilterButton->setEnabled(false);
    debugFilterButton->setEnabled(false);
    executeTestButton->setEnabled(false);

    if (QListWidgetItem *riga = filtersListWidget->currentItem()) {
        if (riga->data(kRuoloTipo).toInt() >= 1) {
            detailsGroupBox->setTitle(riga->text());
            msgLabel->setText(Normale(Messaggio(AppMsg(AppMsg::ADDONS_INTERNAL_MODULE))));
        } else {
            const QString percorso = riga->data(kRuoloPercorso).toString();
            if (!percorso.isEmpty() && m_catalogo) {
                // Reloaded before it is judged. ValutaApp gets just the path and looks the app up
                // again, so its verdict is about the reloaded app.
                m_catalogo->ReloadApp(percorso,
                                      riga->data(kRuoloDescrizione).toString(),
                                      riga->data(kRuoloUri).toString());
                const bool eseguibile = ValutaApp(percorso);
                executeFilterButton->setEnabled(eseguibile);
                debugFilterButton->setEnabled(eseguibile);
                executeTestButton->setEnabled(eseguibile);
            }
        }
    }
    // An empty label is hidden before the size is adjusted, so that it takes up no room.
    msgLabel->setVisible(!msgLabel->text().isEmpty());
    adjustSize();
}

// Compares the app's required properties with those of the document and returns the missing ones,
// each followed by "; ". If the app asks for "a;b;c" and the document has "b", the result is "a;
// c; ". Without a document all of them are missing. The comparison is case-sensitive.
QString DlgGestisciAddons::ProprietaMancanti(const IFilter *app) const
{
    KorCartella *cartella = Cartella();
    const QStringList presenti =
        cartella ? Parti(cartella->GetParametri().ProprietaAddons) : QStringList();
    QString mancanti;
    for (const QString &parte : Parti(app->GetAttributo(QStringLiteral("docproperties"))))
        if (!presenti.contains(parte))
            mancanti += parte + QStringLiteral("; ");
    return mancanti;
}

// Returns whether the app can run and, on the way, fills the title, the labels and the message. It
// relies on AggiornaControls having cleared them, since it shows only what applies.
bool DlgGestisciAddons::ValutaApp(const QString &percorso)
{
    IFilter *app = m_catalogo ? m_catalogo->TrovaFiltro(percorso) : nullptr;
    if (!app)
        return false;
    if (!app->IsValid()) {
        msgLabel->setText(Normale(Messaggio(app->GetError())));
        return false;
    }
    KorCartella *cartella = Cartella();
    // False unless a case below grants it: an app without a declared document type stays blocked.
    bool eseguibile = false;
    QString stato;
    QList<TipoFileApp> tipi;
    switch (app->VerificaDocType(tipi)) {
    case IFilter::DOCTYPE_UNDEFINED:
        stato = Messaggio(AppMsg(AppMsg::ADDONS_DOCTYPE_MISSING));
        break;
    case IFilter::DOCTYPE_NO_DOCUMENT:
        eseguibile = true;
        break;
    case IFilter::DOCTYPE_LIST:
        if (!cartella) {
            stato = Messaggio(AppMsg(AppMsg::ADDONS_NOACTIVE_DOCUMENT));
        } else if (tipi.isEmpty()) {
            // A list without entries sets no limit on the type, but a document must still be open.
            eseguibile = true;
        } else {
            const int gruppo = cartella->GetParametri().tipoFileGruppo;
            const int numero = cartella->GetParametri().tipoFileNumero;
            // One matching entry is enough, and a group or number of 0 or less matches any. For a
            // document of group 100 and number 110 the entries 100/110, 0/110 and 100/0 match,
            // while 100/120 does not.
            for (const TipoFileApp &tipo : qAsConst(tipi))
                if ((tipo.gruppo == gruppo && tipo.numero == numero)
                    || (tipo.gruppo <= 0 && tipo.numero == numero)
                    || (tipo.numero <= 0 && tipo.gruppo == gruppo))
                    eseguibile = true;
            if (!eseguibile)
                stato = Messaggio(AppMsg(AppMsg::ADDONS_DOCTYPE_DIFFERENT));
        }
        break;
    }

    QString mancanti;
    QString proprieta;
    if (!app->GetAttributo(QStringLiteral("docproperties")).isEmpty()) {
        mancanti = ProprietaMancanti(app);
        if (!mancanti.isEmpty()) {
            AppMsg msg(AppMsg::ADDONS_PROPERTIES_REQUIRED);
            msg.Arg(mancanti);
            proprieta = Messaggio(msg);
            // Missing properties block the app even when the document type fits.
            eseguibile = false;
        }
    }

    detailsGroupBox->setTitle(app->GetId());
    if (app->HasAttributo(QStringLiteral("doctype"))) {
        doctypeValueLabel->setText(tr("Document type") + QStringLiteral(": ")
                                   + app->GetAttributo(QStringLiteral("doctype")));
        doctypeValueLabel->show();
    }
    if (app->HasAttributo(QStringLiteral("docproperties"))) {
        docpropertiesValueLabel->setText(tr("Document properties") + QStringLiteral(": ")
                                         + app->GetAttributo(QStringLiteral("docproperties")));
        docpropertiesValueLabel->show();
        // The button needs something to add and a window whose document can receive it.
        docPropertiesButton->setVisible(!mancanti.isEmpty() && m_finestra);
    }
    // Both reasons can apply at once; the one about the document type comes first, on its own
    // line.
    QString testo = stato.isEmpty() ? QString() : stato + QStringLiteral("<br>");
    testo += proprieta;
    if (!testo.isEmpty())
        msgLabel->setText(Normale(testo));
    return eseguibile;
}

// Shared by the run and debug buttons. A path that the catalogue does not know, such as one that
// is not an app, ends here without a message.
void DlgGestisciAddons::Esegui(bool debug)
{
    QListWidgetItem *riga = filtersListWidget->currentItem();
    if (!riga || !m_catalogo)
        return;
    const QString percorso = riga->data(kRuoloPercorso).toString();
    if (percorso.isEmpty() || !m_catalogo->TrovaFiltro(percorso))
        return;
    // Runs the reloaded app, not the one found above. A filter that is not a script gives null in
    // the cast and is not run.
    auto *app = dynamic_cast<ScriptFilter *>(m_catalogo->ReloadApp(
        percorso, riga->data(kRuoloDescrizione).toString(), riga->data(kRuoloUri).toString()));
    if (!app)
        return;
    if (debug)
        app->SetDebug(true);
    FilterTools::EseguiTask(app, m_finestra.data());
    // The app object stays in the catalogue after the run, so debug mode must be switched off
    // again for a later normal run.
    if (debug)
        app->SetDebug(false);
}

void DlgGestisciAddons::EseguiFiltro()
{
    Esegui(false);
}

void DlgGestisciAddons::DebugFiltro()
{
    Esegui(true);
}

void DlgGestisciAddons::FiltroDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    EseguiFiltro();
}

// Runs the test script beside the app, compares its log with the expected text and writes two
// files next to it. For "foo.js" the test is "foo.test.js" and the expected text
// "foo.test.expected.txt". The results go to "foo.test.", a time stamp and ".txt", the differences
// to the same name ending in ".diff.txt".
void DlgGestisciAddons::EseguiTest()
{
    QListWidgetItem *riga = filtersListWidget->currentItem();
    if (!riga)
        return;
    QString test = riga->data(kRuoloPercorso).toString();
    test.replace(QStringLiteral(".js"), QStringLiteral(".test.js"));

    QString log;
    QTextStream flusso(&log);
    const bool riuscito = RunScriptTest(test, &flusso);
    // The stream buffers its output: log is complete only after the flush.
    flusso.flush();
    if (!riuscito) {
        KorMessageBox::critical(log, this);
        return;
    }

    const QFileInfo infoTest(test);
    const QString cartella = infoTest.absolutePath();
    // completeBaseName cuts only the last suffix, so "foo.test.js" gives "foo.test".
    const QString atteso =
        cartella + QLatin1Char('/') + infoTest.completeBaseName() + QStringLiteral(".expected.txt");
    if (!QFileInfo::exists(atteso)) {
        KorMessageBox::critical(QStringLiteral("Test failed, File not found: %1").arg(atteso),
                                this);
        return;
    }
    // Only read: a read-only expected file is a good one.
    QFile fileAtteso(atteso);
    if (!fileAtteso.open(QIODevice::ReadOnly | QIODevice::Text)) {
        KorMessageBox::critical(QStringLiteral("Test failed, Error reading file '%1'").arg(atteso),
                                this);
        return;
    }
    QTextStream lettura(&fileAtteso);
    lettura.setCodec(QTextCodec::codecForLocale());
    const QString testoAtteso = lettura.readAll();
    fileAtteso.close();

    TestLogComparer confronto;
    confronto.Compare(testoAtteso, log);
    // The verdict comes before the files are written, so the user sees it even if writing fails.
    KorMessageBox::information(confronto.HasDifferences()
                                   ? QStringLiteral("Test failed, differences found")
                                   : QStringLiteral("Test completed sucessfully"),
                               this);

    const QString risultato =
        cartella + QLatin1Char('/') + infoTest.completeBaseName() + QLatin1Char('.')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
        + QStringLiteral(".txt");
    // Writes a new file and never replaces one. On failure it tells the user and returns false,
    // which ends the test. NewOnly also makes the opening fail if the file appears after the
    // check.
    const auto scrivi = [this](const QString &percorso,
                               const QString &testo,
                               const char *esiste,
                               const char *fallito) {
        if (QFileInfo::exists(percorso)) {
            KorMessageBox::critical(QString::fromLatin1(esiste).arg(percorso), this);
            return false;
        }
        QFile file(percorso);
        if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly | QIODevice::Text)) {
            KorMessageBox::critical(QString::fromLatin1(fallito).arg(percorso), this);
            return false;
        }
        QTextStream out(&file);
        out.setCodec("UTF-8");
        out << testo;
        out.flush();
        file.close();
        return true;
    };
    if (!scrivi(risultato,
                log,
                "File already exists: %1, can't write test results",
                "Unable to read file '%1', can't write test results"))
        return;

    QString sommario;
    QTextStream flussoSommario(&sommario);
    confronto.WriteSummary(&flussoSommario);
    flussoSommario.flush();
    QString differenze = risultato;
    differenze.replace(QStringLiteral(".txt"), QStringLiteral(".diff.txt"));
    // The summary is written after a passed test too; only the folder view below depends on
    // differences.
    if (!scrivi(differenze,
                sommario,
                "File already exists: %1, can't write test differences.",
                "Unable to read file '%1', can't write test differences."))
        return;
    if (confronto.HasDifferences())
        KorShell::showInExplorer(differenze);
}

// Adds the properties the selected app lacks to the document and marks it as modified.
void DlgGestisciAddons::AggiungiProprietaAllaCartella()
{
    QListWidgetItem *riga = filtersListWidget->currentItem();
    KorCartella *cartella = Cartella();
    if (!riga || !cartella || !m_catalogo)
        return;
    const QString percorso = riga->data(kRuoloPercorso).toString();
    IFilter *app = percorso.isEmpty() ? nullptr : m_catalogo->TrovaFiltro(percorso);
    if (!app)
        return;
    if (!app->GetAttributo(QStringLiteral("docproperties")).isEmpty()) {
        const QString mancanti = ProprietaMancanti(app);
        if (!mancanti.isEmpty()) {
            QString testo = cartella->GetParametri().ProprietaAddons;
            // Keeps the old last entry apart from the first new one: "b" plus "a; c; " becomes
            // "b;a; c; ", which Parti reads as b, a and c.
            if (!testo.isEmpty() && !testo.endsWith(QLatin1Char(';')))
                testo += QLatin1Char(';');
            cartella->GetParametri().ProprietaAddons = testo + mancanti;
            cartella->SetModificata(true);
        }
    }
    // Judges the app again: with the properties now present, their message and the button
    // disappear.
    AggiornaControls();
}

// Called when a row's tick changes. The key may be a script path or a module group; SetEnabled
// takes both.
void DlgGestisciAddons::FiltroCheckBoxChanged(QListWidgetItem *item)
{
    if (!item || !m_catalogo)
        return;
    m_catalogo->SetEnabled(item->data(kRuoloPercorso).toString(),
                           item->checkState() == Qt::Checked);
}

void DlgGestisciAddons::GestisciFiltri()
{
    QListWidgetItem *riga = filtersListWidget->currentItem();
    // Empty when no row is selected; otherwise it tells the other dialog which entry is meant.
    const QString percorso = riga ? riga->data(kRuoloPercorso).toString() : QString();
    IDialoghiAddons::Get()->GestisciFiltri(kMaschera, Cartella(), percorso, this);
    // The other dialog may have changed the installed apps, so the catalogue is loaded again
    // before the list is rebuilt from it.
    if (m_catalogo)
        m_catalogo->Load();
    AggiornaDatiDialog();
}

bool DlgGestisciAddons::LeggiDatiDialog()
{
    return !m_catalogo || FilterTools::SalvaCatalogo(*m_catalogo);
}

void DlgGestisciAddons::VisualizzaHelp(const QString &msgId)
{
    // The id is the link target written by Aiuto; a message without a help id gives an empty one,
    // and no topic is opened.
    if (!msgId.isEmpty())
        ApriHelpTopic(msgId);
}
