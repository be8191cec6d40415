#pragma once

#include "base/table/listacontcampo.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QMap>

#include <memory>

class ContDoppia;
class KorPairModel;

namespace Ui {
class TabIvaitaliaOpzioniregistri;
class TabIvaitaliaTestiregistri;
} // namespace Ui

// "Opzioni" of the VAT registers: the register, print date, automatic
// protocol numbers, final print and the first page number.
class TabIvaItaliaOpzioniRegistri : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaOpzioniRegistri(ReportIvaItalia_Parametri *parametri, QWidget *parent);
    ~TabIvaItaliaOpzioniRegistri() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaTipiRegistro();

private:
    std::unique_ptr<Ui::TabIvaitaliaOpzioniregistri> ui;
    ReportIvaItalia_Parametri *parametri;
    ListaContCampo listaTipi;
    KorPairModel *modello = nullptr;
};

// "Testi": a free text per register with its include flag, edited in a
// working copy that OK writes back.
class TabIvaItaliaTestiRegistri : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaTestiRegistri(ReportIvaItalia_Parametri *parametri, QWidget *parent);
    ~TabIvaItaliaTestiRegistri() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaTipiRegistro();
    void Ev_ListaTipoRegistroChanged(int currentIndex);

private:
    // The editor into the working copy under the current name.
    void SalvaTestoCorrente();
    // The current name's text and flag into the editor.
    void MostraTestoCorrente();

    std::unique_ptr<Ui::TabIvaitaliaTestiregistri> ui;
    ReportIvaItalia_Parametri *parametri;
    QMap<QString, ReportIvaItalia_Parametri::TestoUtente> testi;
    QString nomeCorrente;
    ListaContCampo listaTipi;
    KorPairModel *modello = nullptr;
};

// "Stampa registri iva": options, period, texts and margins on the record it
// is given.
class DlgIvaItaliaRegistri : public DlgTabBase
{
    Q_OBJECT

public:
    DlgIvaItaliaRegistri(ContDoppia *conta, ReportIvaItalia_Parametri *parametri, QWidget *parent);
    QString TitoloDialog() override;

private:
    ReportIvaItalia_Parametri *parametri;
};
