#pragma once

#include "base/table/listacontcampo.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QMap>

#include <memory>

class KorPairModel;

namespace Ui {
class TabIvaitaliaTestiregistri;
} // namespace Ui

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
