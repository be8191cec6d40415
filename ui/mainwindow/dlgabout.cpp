/*
 * Fills and runs the About box and composes its texts as HTML. The text builders are static and
 * need no open box: the product text and the legal notes both end with the same library list,
 * while the credits stand alone. The constructor places the product text in the form, and the two
 * buttons show the other texts in message boxes above it. Names and addresses are escaped before
 * they enter the markup.
 */
#include "ui/mainwindow/dlgabout.h"

#include "base/httpserver/httpserver.h"
#include "base/services/pr2app.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/korvelplugins/risorseui.h"
#include "ui_dlgabout.h"

#include <QMouseEvent>
#include <QSysInfo>

#include <decNumber.h>
#include <hpdf.h>
#include <png.h>
#include <zlib.h>

#include <unicode/uvernum.h>

namespace {
// The text goes in as markup, so the caller must already have escaped whatever may hold < or &.
QString Paragrafo(const QString &testo)
{
    return QStringLiteral("<p>") + testo + QStringLiteral("</p>");
}

// Uses the dialog's tr so that the sentence is looked up in the DlgAbout translation context,
// although this is a free function.
QString NotaLibreria(const QString &nota)
{
    return DlgAbout::tr("This software uses %1").arg(nota);
}
} // namespace

DlgAbout::DlgAbout(QWidget *parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::DlgAbout>())
{
    RisorseUi::Inizializza();
    m_ui->setupUi(this);
    // Connected to clicked, not accepted, so a button of the box closes the dialog whatever its
    // role.
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::accept);
    connect(m_ui->patentsButton, &QPushButton::clicked, this, &DlgAbout::Patents);
    connect(m_ui->creditsButton, &QPushButton::clicked, this, &DlgAbout::Credits);

    m_ui->imageLabel->setPixmap(Pr2App::GetPixmapRisorsa(QStringLiteral("korvel.png")));
    m_ui->imageLabel->setBackgroundRole(QPalette::Base);
    m_ui->imageLabel->adjustSize();

    m_ui->productLabel->setText(TestoProdotto());
    m_ui->productLabel->setBackgroundRole(QPalette::Window);
}

// Defined here because Ui::DlgAbout is only forward-declared in the header, and unique_ptr needs
// the complete type to delete it.
DlgAbout::~DlgAbout() = default;

QString DlgAbout::TestoProdotto()
{
    QString versione = tr("Version %1").arg(CProgrVersion::GetProgramVersion());
    if (CProgrVersion::IsBeta())
        versione += QLatin1Char(' ') + AppText(AppText::VERSIONEBETA).GetTextProgramma();
    // WordSize is the pointer size of the build, not of the system: a 32-bit build shows "(32
    // bit)" on a 64-bit system too.
    return Paragrafo(CProgrVersion::GetProgramLongNameVersion()
                     + QStringLiteral(" (%1 bit)").arg(QSysInfo::WordSize))
           + Paragrafo(versione + QStringLiteral("<br />")
                       + tr("Serial number %1").arg(CProgrVersion::GetProgramBuild())
                       + QStringLiteral("<br />")
                       + tr("Homepage %1").arg(Pr2App::GetUrlPortale(0).toHtmlEscaped()))
           + Paragrafo(tr("Copyright %1 %2. All rights reserved.")
                           .arg(QStringLiteral("&copy;"),
                                CProgrVersion::GetOrganizationName().toHtmlEscaped()))
           + TestoLibrerie();
}

QString DlgAbout::TestoLibrerie()
{
    // Most versions are asked of the library loaded at run time; the ICU one is a macro fixed when
    // the program is compiled. Passing null to png_get_libpng_ver is allowed, as it ignores its
    // argument.
    const QStringList note = {
        tr("the Qt framework %1 (LGPL version 3)").arg(QString::fromLatin1(qVersion())),
        tr("the Qt Script module %1 (LGPL version 3)").arg(QString::fromLatin1(qVersion())),
        tr("libHaru %1 (zlib/libpng licence)").arg(QString::fromLatin1(HPDF_GetVersion())),
        tr("libdfp with %1 (LGPL version 2.1, ICU licence)")
            .arg(QString::fromLatin1(decNumberVersion())),
        tr("ICU %1 (Unicode licence)").arg(QStringLiteral(U_ICU_VERSION)),
        tr("zlib %1 (zlib licence)").arg(QString::fromLatin1(zlibVersion())),
        tr("libpng %1 (libpng licence)").arg(QString::fromLatin1(png_get_libpng_ver(nullptr))),
        tr("%1 %2 (Boost Software Licence 1.0)")
            .arg(HttpServer::NomeLibreria(), HttpServer::QtWebAppVersion()),
    };
    QStringList righe;
    // Each finished sentence is escaped, translation included, before the line breaks are joined
    // in. Escaping after the join would show the <br /> tags as text.
    for (const QString &nota : note)
        righe << NotaLibreria(nota).toHtmlEscaped();
    return QStringLiteral("<p style=\"font-size:small;\">") + righe.join(QStringLiteral("<br />"))
           + QStringLiteral("</p>");
}

QString DlgAbout::TestoNoteLegali()
{
    const QString organizzazione = CProgrVersion::GetOrganizationName().toHtmlEscaped();
    return Paragrafo(tr("Copyright %1 %2. All rights reserved.")
                         .arg(QStringLiteral("&copy;"), organizzazione))
           + Paragrafo(tr("This program is protected by copyright law. Unauthorised copying or "
                          "distribution of this program, or of any part of it, is prohibited."))
           + Paragrafo(tr("The names of other products mentioned here may be trademarks of "
                          "their respective owners."))
           + TestoLibrerie();
}

QString DlgAbout::TestoCrediti()
{
    return Paragrafo(tr("We would like to thank our employees and contributors, whose efforts "
                        "make this software what it is. ")
                     + tr("These people have helped by writing code and documentation, and by "
                          "testing. ")
                     + tr("They have created and maintained this product and our web sites."))
           + Paragrafo(tr("The %1 development team")
                           .arg(CProgrVersion::GetOrganizationName().toHtmlEscaped()));
}

void DlgAbout::Patents()
{
    KorMessageBox::information(TestoNoteLegali(), QMessageBox::Close, this);
}

void DlgAbout::Credits()
{
    KorMessageBox::information(TestoCrediti(), QMessageBox::Close, this);
}

// Presses that a child widget accepts, such as those on a button, do not arrive here; ones a child
// ignores are passed up by Qt and close the box as well.
void DlgAbout::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    accept();
}
