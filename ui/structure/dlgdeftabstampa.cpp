/*
 * Builds the page setup and page numbering dialogs of a table. DlgDefTabStampa edits its own copy
 * of a print definition: the constructor creates the widgets, AggiornaDatiDlg fills them from the
 * copy, and LeggiDatiDialog writes them back once the dialog is accepted, after which the caller
 * takes the result from the getters. Most yes/no options travel through m_caselle, a list pairing
 * a check box with a bool member of the definition, so loading and reading run over the same
 * pairs. DlgNumerazionePagina keeps no record, as its widgets hold the values.
 */
#include "ui/structure/dlgdeftabstampa.h"

#include "ui/structure/dlgstrutturacomuni.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The buddy link is what makes the letter marked by & in the text move the focus to the field. The
// caller still has to place the label in a layout.
QLabel *Etichetta(QWidget *genitore, const QString &testo, QWidget *campo)
{
    auto *etichetta = new QLabel(testo, genitore);
    etichetta->setBuddy(campo);
    return etichetta;
}

} // namespace

// The definition comes by reference but is stored as a copy, so the caller's object stays as it is
// whatever the user does. AggiornaDatiDlg must stay at the end, since it goes through m_caselle
// and the widgets created here.
DlgDefTabStampa::DlgDefTabStampa(const DefStruTabStampa &definizione,
                                 bool stampaBiancoNero,
                                 const QString &nome,
                                 QWidget *parent)
    : DlgBase(parent)
    , m_nome(nome)
    , m_definizione(definizione)
    , m_biancoNero(stampaBiancoNero)
{
    setObjectName(QStringLiteral("DlgDefTabStampa"));
    resize(365, 530);
    setWindowModality(Qt::ApplicationModal);
    auto *principale = new QVBoxLayout(this);

    auto *intestazioni = new QFormLayout;
    headerLeftEdit = new QLineEdit(this);
    headerLeftEdit->setObjectName(QStringLiteral("headerLeftEdit"));
    headerRightEdit = new QLineEdit(this);
    headerRightEdit->setObjectName(QStringLiteral("headerRightEdit"));
    intestazioni->addRow(Etichetta(this, tr("&Header left"), headerLeftEdit), headerLeftEdit);
    intestazioni->addRow(Etichetta(this, tr("H&eader right"), headerRightEdit), headerRightEdit);
    principale->addLayout(intestazioni);

    // Placing the box in a layout and binding it to a member are left to the caller.
    const auto casella = [this](QWidget *genitore, const char *oggetto, const QString &testo) {
        auto *box = new QCheckBox(testo, genitore);
        box->setObjectName(QLatin1String(oggetto));
        return box;
    };

    auto *gruppoMargini = new QGroupBox(tr("Margins"), this);
    auto *gm = new QGridLayout(gruppoMargini);
    // Names, labels, margini and the values in AggiornaDatiDlg share one index: 0 left, 1 right, 2
    // top, 3 bottom. Changing the order in one place means changing it in the others.
    const char *nomiMargini[] = {
        "marginLeftSpinBox", "marginRightSpinBox", "marginTopSpinBox", "marginBottonSpinBox"};
    const QString testiMargini[] = {tr("&Left"), tr("&Right"), tr("&Top"), tr("&Bottom")};
    for (int i = 0; i < 4; ++i) {
        auto *spin = new QDoubleSpinBox(gruppoMargini);
        spin->setObjectName(QLatin1String(nomiMargini[i]));
        spin->setSuffix(QStringLiteral(" cm"));
        spin->setDecimals(2);
        spin->setRange(0.0, 99.99);
        spin->setSingleStep(0.1);
        margini[i] = spin;
        // Two margins a row, each taking a label column and a field column: i = 3 (bottom) gives
        // row 1, label in column 2, field in column 3.
        gm->addWidget(Etichetta(gruppoMargini, testiMargini[i], spin), i / 2, (i % 2) * 2);
        gm->addWidget(spin, i / 2, (i % 2) * 2 + 1);
    }
    auto *areaStampabile = casella(
        gruppoMargini, "shrikToPrintableAreaCheckBox", tr("&Shrink page to printable area"));
    gm->addWidget(areaStampabile, 2, 0, 1, 4);
    principale->addWidget(gruppoMargini);

    auto *gruppoInclude = new QGroupBox(tr("Include in printout"), this);
    auto *gi = new QGridLayout(gruppoInclude);
    // One entry per option: object name, label and the bool member it edits. A further option
    // needs just one more entry to be shown, loaded and read. QT_TR_NOOP only marks the text for
    // translation; tr() in the loop below translates it.
    const struct
    {
        const char *oggetto;
        const char *testo;
        bool DefStruTabStampa::*campo;
    } include[] = {
        {"includeFileHeaderCheckBox", QT_TR_NOOP("&File headers"), &DefStruTabStampa::stIntApp},
        {"includeTableHeadersCheckBox", QT_TR_NOOP("&Page headers"), &DefStruTabStampa::stIntTab},
        {"includeAutoTextCheckBox", QT_TR_NOOP("T&able name"), &DefStruTabStampa::stIntTestoTab},
        {"includeColumnHeadersCheckBox",
         QT_TR_NOOP("&Column headers"),
         &DefStruTabStampa::stIntCol},
        {"includePageNumbersCheckBox",
         QT_TR_NOOP("Page &numbers"),
         &DefStruTabStampa::stIntNumPagina},
        {"includePrintTimeCheckBox", QT_TR_NOOP("Print ti&me"), &DefStruTabStampa::stIntOra},
        {"includePrintDateCheckBox", QT_TR_NOOP("Print &date"), &DefStruTabStampa::stIntData},
        {"includeRowNumbersCheckBox", QT_TR_NOOP("Ro&w numbers"), &DefStruTabStampa::stNumRiga},
        {"includeGridCheckBox", QT_TR_NOOP("&Grid"), &DefStruTabStampa::stGriglia},
        {"useLargeFontCheckBox", QT_TR_NOOP("Large f&ont"), &DefStruTabStampa::largeFont},
        {"includePageBreakCheckBox", QT_TR_NOOP("Page brea&k"), &DefStruTabStampa::pageBreak},
    };
    // Shown among the margins, but bound to the definition through the same list as the options
    // below.
    m_caselle.append({areaStampabile, &DefStruTabStampa::stAreaStampabile});
    int n = 0;
    for (const auto &voce : include) {
        QCheckBox *box = casella(gruppoInclude, voce.oggetto, tr(voce.testo));
        // Two boxes a row, filled from left to right: the fifth entry, n = 4, lands in row 2,
        // column 0.
        gi->addWidget(box, n / 2, n % 2);
        m_caselle.append({box, voce.campo});
        ++n;
    }
    principale->addWidget(gruppoInclude);

    auto *gruppoLayout = new QGroupBox(tr("Layout"), this);
    auto *gl = new QGridLayout(gruppoLayout);
    zoomSpinBox = new QSpinBox(gruppoLayout);
    zoomSpinBox->setObjectName(QStringLiteral("zoomSpinBox"));
    zoomSpinBox->setSuffix(QStringLiteral(" %"));
    zoomSpinBox->setMinimumWidth(60);
    gl->addWidget(Etichetta(gruppoLayout, tr("Font si&ze"), zoomSpinBox), 0, 0);
    gl->addWidget(zoomSpinBox, 0, 1);
    shrinkToPageWidthCheckBox =
        casella(gruppoLayout, "shrinkToPageWidthCheckBox", tr("&Shrink to page width"));
    gl->addWidget(shrinkToPageWidthCheckBox, 1, 0, 1, 2);
    QCheckBox *comeSchermo = casella(gruppoLayout, "asOnScreenCheckBox", tr("As on scr&een"));
    gl->addWidget(comeSchermo, 2, 0, 1, 2);
    m_caselle.append({comeSchermo, &DefStruTabStampa::stAsScreen});
    principale->addWidget(gruppoLayout);

    // Kept out of m_caselle because the choice is not a member of the definition; it is loaded
    // from and read into m_biancoNero by hand.
    printInBlackAndWhiteCheckBox =
        casella(this, "printInBlackAndWhiteCheckBox", tr("&Print black and white"));
    principale->addWidget(printInBlackAndWhiteCheckBox);
    QCheckBox *orizzontale = casella(this, "printLandscapeCheckBox", tr("Print lan&dscape"));
    principale->addWidget(orizzontale);
    m_caselle.append({orizzontale, &DefStruTabStampa::stOrizzontale});

    buttonBox = strutturadlg::CreaPulsanti(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    principale->addWidget(buttonBox);
    // Runs on acceptance only, so after Cancel the getters still give the values passed to the
    // constructor.
    connect(this, &QDialog::accepted, this, &DlgDefTabStampa::LeggiDatiDialog);

    const QString titolo = tr("Page Setup");
    setWindowTitle(m_nome.isEmpty() ? titolo
                                    : titolo + QStringLiteral(" [") + m_nome + QStringLiteral("]"));
    // The range has to come before the values: a spin box starts with 0 to 99 and would cut a
    // stored zoom of 150 to 99.
    zoomSpinBox->setRange(20, 400);
    AggiornaDatiDlg();
}

// Margins are stored in hundredths of a centimetre, so 250 shows as 2.50 cm. percZoom carries two
// facts: its size is the percentage and a negative sign means shrink to page width, so -80 ticks
// the box and shows 80 %.
void DlgDefTabStampa::AggiornaDatiDlg()
{
    headerLeftEdit->setText(m_definizione.csIntestTab1);
    headerRightEdit->setText(m_definizione.csIntestTab2);
    const int valori[] = {m_definizione.margineSin,
                          m_definizione.margineDes,
                          m_definizione.margineAlto,
                          m_definizione.margineBasso};
    for (int i = 0; i < 4; ++i)
        margini[i]->setValue(valori[i] / 100.0);
    shrinkToPageWidthCheckBox->setChecked(m_definizione.percZoom < 0);
    zoomSpinBox->setValue(std::abs(m_definizione.percZoom));
    // qAsConst keeps the loop from detaching the shared list.
    for (const Casella &c : qAsConst(m_caselle))
        c.box->setChecked(m_definizione.*c.campo);
    printInBlackAndWhiteCheckBox->setChecked(m_biancoNero);
}

// The way back from the widgets to the working copy. The margins are passed as left, top, right,
// bottom, hence the indexes 0, 2, 1, 3 instead of the array order.
bool DlgDefTabStampa::LeggiDatiDialog()
{
    m_definizione.csIntestTab1 = headerLeftEdit->text();
    m_definizione.csIntestTab2 = headerRightEdit->text();
    // Centimetres to tenths of a millimetre, rounded up.
    m_definizione.SetMargini(margini[0]->value() * 100.0,
                             margini[2]->value() * 100.0,
                             margini[1]->value() * 100.0,
                             margini[3]->value() * 100.0);
    // Size and sign are joined again: 80 % with the box ticked gives -80. The spin box minimum of
    // 20 keeps the value off zero, which could not carry the sign.
    m_definizione.percZoom =
        shrinkToPageWidthCheckBox->isChecked() ? -zoomSpinBox->value() : zoomSpinBox->value();
    for (const Casella &c : qAsConst(m_caselle))
        m_definizione.*c.campo = c.box->isChecked();
    m_biancoNero = printInBlackAndWhiteCheckBox->isChecked();
    return true;
}

// Starts with number 1 and no prefix. Nothing is copied on acceptance: the getters read the
// fields, after Cancel as well, so the caller must check the dialog's result before using them.
DlgNumerazionePagina::DlgNumerazionePagina(QWidget *parent)
    : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgNumerazionePagina"));
    resize(321, 134);
    setWindowTitle(tr("Page numbering"));
    auto *principale = new QVBoxLayout(this);
    auto *modulo = new QFormLayout;
    startPageNumberingSpinBox = new QSpinBox(this);
    startPageNumberingSpinBox->setObjectName(QStringLiteral("startPageNumberingSpinBox"));
    startPageNumberingSpinBox->setRange(0, 999999999);
    startPageNumberingSpinBox->setValue(1);
    prefixPageNumberLineEdit = new QLineEdit(this);
    prefixPageNumberLineEdit->setObjectName(QStringLiteral("prefixPageNumberLineEdit"));
    // sizePolicy() returns a copy, so the changed policy has to be set back on the field.
    QSizePolicy politica = prefixPageNumberLineEdit->sizePolicy();
    politica.setHorizontalStretch(40);
    prefixPageNumberLineEdit->setSizePolicy(politica);
    modulo->addRow(Etichetta(this, tr("&Start with"), startPageNumberingSpinBox),
                   startPageNumberingSpinBox);
    modulo->addRow(Etichetta(this, tr("&Add prefix"), prefixPageNumberLineEdit),
                   prefixPageNumberLineEdit);
    principale->addLayout(modulo);
    principale->addStretch();
    QDialogButtonBox *pulsanti = strutturadlg::CreaPulsanti(this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    principale->addWidget(pulsanti);
}

// A number outside 0 to 999999999 is moved by the spin box to the nearer limit.
void DlgNumerazionePagina::SetNumeroIniziale(int numero)
{
    startPageNumberingSpinBox->setValue(numero);
}

int DlgNumerazionePagina::GetNumeroIniziale() const
{
    return startPageNumberingSpinBox->value();
}

void DlgNumerazionePagina::SetPrefisso(const QString &prefisso)
{
    prefixPageNumberLineEdit->setText(prefisso);
}

QString DlgNumerazionePagina::GetPrefisso() const
{
    return prefixPageNumberLineEdit->text();
}
