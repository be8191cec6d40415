#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class KorPairModel;
class ReportIvaItalia_Parametri;

namespace Ui {
class TabIvaitaliaOpzioniregistri;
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
