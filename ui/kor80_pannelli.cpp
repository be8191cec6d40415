// The panes, the progress widget and the start page of the main window: the
// parts that depend on the pane classes.
#include "ui/kor80.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>

#include "system/cprogrversion.h"

// Stand-ins until the pane classes exist: the slots stay, named, and empty.
QWidget *kor80::CreaPannelloMessaggi()
{
    // The object name is what findChild() or a style sheet can use to pick out this otherwise bare
    // widget.
    auto *pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("messagePane"));
    return pannello;
}

QWidget *kor80::CreaPannelloRicerca()
{
    auto *pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("findPane"));
    return pannello;
}

QWidget *kor80::CreaPannelloDebug()
{
    auto *pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("debugPane"));
    return pannello;
}

void kor80::FiltraPannello(QWidget *, KorCartella *) {}

int kor80::ContaPannelloMessaggi() const
{
    return 0;
}

int kor80::AvvisiPannelloDebug() const
{
    return 0;
}

bool kor80::AiutoPannelloMessaggi()
{
    return false;
}

QWidget *kor80::CreaWidgetProgresso()
{
    auto *barra = new QProgressBar(this);
    barra->setObjectName(QStringLiteral("progressWidget"));
    // In thousandths: a value of 250 shows as 25 percent.
    barra->setRange(0, 1000);
    return barra;
}

void kor80::ImpostaProgresso(const QString &testo, int progresso)
{
    // Does nothing when the progress widget is null or is not a progress bar.
    if (auto *barra = qobject_cast<QProgressBar *>(m_progress.data())) {
        // QProgressBar replaces %p, %v and %m in this text with the percentage, the value and the
        // maximum.
        barra->setFormat(testo);
        // QProgressBar ignores a value outside 0 to 1000, so 1001 leaves the bar where it was.
        barra->setValue(progresso);
    }
}

QWidget *kor80::CreaPaginaIniziale()
{
    // Made without a parent, so the caller has to place it in a window or delete it.
    auto *pagina = new QLabel(CProgrVersion::GetProgramLongNameVersion());
    pagina->setAlignment(Qt::AlignCenter);
    pagina->setWindowTitle(tr("Start page"));
    return pagina;
}

QAction *kor80::AzionePaginaIniziale(QWidget *pagina)
{
    // The page is the action's parent, so the action goes away with it.
    auto *azione = new QAction(tr("Start page"), pagina);
    connect(azione, &QAction::triggered, this, [this] {
        // Checked at each trigger, because the start page may have been closed since the action
        // was made.
        if (m_startPage)
            m_ui.mdiArea->setActiveSubWindow(m_startPage);
    });
    return azione;
}
