/*
 * Shows the details of one app and lets the user disable it. The constructor fills the fields
 * through AggiornaDatiDialog, which hides all rows and then shows those that have a value. OK goes
 * through LeggiDatiDialog, which writes the check box into the catalogue and saves it; the dialog
 * closes only if that succeeds.
 */
#include "ui/korapp/apps/dlgdetailsaddon.h"

#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptfilter.h"
#include "ui/korapp/apps/filtertools.h"

DlgDetailsAddon::DlgDetailsAddon(AddonsLibrary *catalogo, IFilter *app, QWidget *parent)
    : DlgBase(parent)
    , m_app(app)
    , m_catalogo(catalogo)
{
    setupUi(this);
    // A catalogue that cannot be saved keeps the dialog open.
    connect(buttonBox, &QDialogButtonBox::accepted, this, [this] {
        if (LeggiDatiDialog())
            accept();
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    AggiornaDatiDialog();
}

void DlgDetailsAddon::AggiornaDatiDialog()
{
    // The position in this table is the index passed to mostra below: 0 is the description, 4 the
    // path, 7 the date. A new row in the middle shifts the later indices.
    const struct
    {
        QLabel *nome;
        QLabel *valore;
    } righe[] = {{descriptionLabel, descriptionValueLabel},
                 {doctypeLabel, doctypeValueLabel},
                 {docpropertiesLabel, docpropertiesValueLabel},
                 {taskLabel, taskValueLabel},
                 {pathLabel, pathValueLabel},
                 {uriLabel, uriValueLabel},
                 {publisherLabel, publisherValueLabel},
                 {dateLabel, dateValueLabel}};
    // Everything is reset first, so without an app the dialog stays empty and its check box
    // disabled.
    addonLabel->clear();
    for (const auto &riga : righe) {
        riga.nome->hide();
        riga.valore->hide();
    }
    disableLabel->setEnabled(false);
    disableCheckBox->setEnabled(false);
    disableCheckBox->setChecked(false);
    if (!m_app)
        return;

    const auto mostra = [&righe](int indice, const QString &testo) {
        righe[indice].valore->setText(testo);
        righe[indice].nome->show();
        righe[indice].valore->show();
    };
    addonLabel->setText(m_app->GetId());
    if (!m_app->GetDescrizione().isEmpty())
        mostra(0, m_app->GetDescrizione());
    const char *attributi[] = {"doctype", "docproperties", "task"};
    // Indices 1 to 3 follow the order of the names: "docproperties" has i = 1 and lands in row 2.
    // These rows appear even when the attribute is present but empty.
    for (int i = 0; i < 3; ++i) {
        const QString nome = QString::fromLatin1(attributi[i]);
        if (m_app->HasAttributo(nome))
            mostra(1 + i, m_app->GetAttributo(nome));
    }
    mostra(4, m_app->GetFileName());
    if (auto *script = dynamic_cast<const ScriptFilter *>(m_app))
        if (!script->GetExtraText().isEmpty())
            mostra(5, script->GetExtraText());
    const QString editore = m_app->GetAttributo(QStringLiteral("publisher"));
    if (!editore.isEmpty())
        mostra(6, editore);
    const QString data = m_app->GetAttributo(QStringLiteral("pubdate"));
    if (!data.isEmpty())
        mostra(7, data);
    disableLabel->setEnabled(true);
    disableCheckBox->setEnabled(true);
    // The box says "disabled" while the catalogue stores "enabled", hence the negation here and in
    // LeggiDatiDialog.
    if (m_catalogo)
        disableCheckBox->setChecked(!m_catalogo->IsEnabled(m_app->GetFileName()));
}

bool DlgDetailsAddon::LeggiDatiDialog()
{
    // With nothing to write the answer is true, so that OK can still close the dialog.
    if (!m_catalogo || !m_app || !disableCheckBox->isEnabled())
        return true;
    m_catalogo->SetEnabled(m_app->GetFileName(), !disableCheckBox->isChecked());
    return FilterTools::SalvaCatalogo(*m_catalogo);
}
