/*
 * Edits one text and include flag per register through a single editor. testi is a working copy,
 * and nomeCorrente is the key under which the editor is stored and loaded; changing the combo box
 * saves under the old name, then loads the new one. The record is written only by LeggiDatiDialog,
 * so closing without that call drops the edits.
 */
#include "ui/korapp/reportivaitalia/tabivaitaliatestiregistri.h"

#include "base/table/korpairmodel.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "system/contcampo.h"
#include "ui_tabivaitaliatestiregistri.h"

#include <QSignalBlocker>

namespace {

void Riempi(ListaContCampo &lista, std::initializer_list<const char *> nomi)
{
    lista = ListaContCampo();
    for (const char *nome : nomi) {
        ContCampo voce;
        voce.SetValore(1, QString::fromUtf8(nome));
        voce.SetValore(3, QString::fromUtf8(nome));
        lista.Aggiungi(voce);
    }
}

KorPairModel *NuovoModello(QWidget *pagina, QComboBox *combo, const ListaContCampo &lista)
{
    auto *modello = new KorPairModel(pagina);
    modello->korFillListaCc(lista);
    combo->setModel(modello);
    combo->setModelColumn(1);
    return modello;
}

} // namespace

TabIvaItaliaTestiRegistri::TabIvaItaliaTestiRegistri(ReportIvaItalia_Parametri *parametri,
                                                     QWidget *parent)
    : TabWidgetBase(parent)
    , ui(std::make_unique<Ui::TabIvaitaliaTestiregistri>())
    , parametri(parametri)
    , testi(parametri->testiUtente)
    , nomeCorrente(parametri->testiUtenteSelezione.isEmpty() ? QStringLiteral("Acquisti")
                                                             : parametri->testiUtenteSelezione)
{
    ui->setupUi(this);
    CreaListaTipiRegistro();
    modello = NuovoModello(this, ui->tipoRegistroComboBox, listaTipi);
    // Connected after the model is set: setModel can move the combo box to a row, and the slot
    // would then store the still empty editor over the text of nomeCorrente.
    connect(ui->tipoRegistroComboBox,
            QOverload<int>::of(&QComboBox::currentIndexChanged),
            this,
            &TabIvaItaliaTestiRegistri::Ev_ListaTipoRegistroChanged);
    AggiornaDatiDialog();
}

TabIvaItaliaTestiRegistri::~TabIvaItaliaTestiRegistri() = default;

void TabIvaItaliaTestiRegistri::CreaListaTipiRegistro()
{
    Riempi(listaTipi, {"Acquisti", "Vendite", "Corrispettivi", "Liquidazioni"});
}

void TabIvaItaliaTestiRegistri::MostraTestoCorrente()
{
    // Reset first, so that a register without an entry shows an empty text and an unchecked box.
    ui->testoTextEdit->clear();
    ui->testoGroupBox->setChecked(false);
    const auto trovato = testi.constFind(nomeCorrente);
    if (trovato == testi.constEnd())
        return;
    ui->testoTextEdit->setPlainText(trovato->first);
    ui->testoGroupBox->setChecked(trovato->second == QLatin1String("1"));
}

void TabIvaItaliaTestiRegistri::AggiornaDatiDialog()
{
    // Without the blocker, setCurrentIndex could run the slot, which saves the editor before the
    // text of nomeCorrente has been loaded into it.
    const QSignalBlocker blocco(ui->tipoRegistroComboBox);
    if (nomeCorrente.isEmpty()) {
        ui->tipoRegistroComboBox->setCurrentIndex(0);
    } else if (modello) {
        const int riga = modello->korFindRowFromKey(nomeCorrente);
        if (riga >= 0)
            ui->tipoRegistroComboBox->setCurrentIndex(riga);
    }
    MostraTestoCorrente();
}

void TabIvaItaliaTestiRegistri::SalvaTestoCorrente()
{
    if (nomeCorrente.isEmpty())
        return;
    // operator[] adds a missing entry, so even an empty text is stored; the flag is "1" or an
    // empty string.
    testi[nomeCorrente] = ReportIvaItalia_Parametri::TestoUtente(
        ui->testoTextEdit->toPlainText(),
        ui->testoGroupBox->isChecked() ? QStringLiteral("1") : QString());
}

void TabIvaItaliaTestiRegistri::Ev_ListaTipoRegistroChanged(int currentIndex)
{
    // Saving must come first. Going from "Acquisti" to "Vendite", the editor is stored while
    // nomeCorrente is still "Acquisti"; renaming earlier would put that text under "Vendite".
    SalvaTestoCorrente();
    nomeCorrente = currentIndex >= 0 && modello ? modello->korGetKey(currentIndex) : QString();
    MostraTestoCorrente();
}

bool TabIvaItaliaTestiRegistri::LeggiDatiDialog()
{
    // The latest typing exists only in the editor until this call puts it into testi.
    SalvaTestoCorrente();
    parametri->testiUtente = testi;
    // The constructor reads this name back, so a new page on the same record opens on the same
    // register.
    parametri->testiUtenteSelezione = nomeCorrente;
    return true;
}
