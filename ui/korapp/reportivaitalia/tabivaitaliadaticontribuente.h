#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class DatiContribuente;
class KorPairModel;

namespace Ui {
class TabIvaitaliaDatiAnagraficiContribuente;
class TabIvaitaliaDatiAnagraficiSoggettoTenuto;
class TabIvaitaliaDatiIvaContribuente;
} // namespace Ui

// "Dati anagrafici": codes, kind, names, birth data, domicile and contacts.
// Person fields are enabled for kind 1, the company for kind 2.
class TabIvaItaliaDatiAnagraficiContribuente : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaDatiAnagraficiContribuente(ContBase *conta,
                                           DatiContribuente *dati,
                                           QWidget *parent);
    ~TabIvaItaliaDatiAnagraficiContribuente() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListe();
    void EvIndexChanged_DisableControls();

private:
    std::unique_ptr<Ui::TabIvaitaliaDatiAnagraficiContribuente> ui;
    ContBase *conta;
    DatiContribuente *dati;
    ListaContCampo listaTipi;
    ListaContCampo listaSesso;
    KorPairModel *modelloTipi = nullptr;
    KorPairModel *modelloSesso = nullptr;
};

// "Dati anagrafici 2": the soggetto tenuto; no dialog shows it.
class TabIvaItaliaDatiAnagraficiSoggettoTenuto : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaDatiAnagraficiSoggettoTenuto(ContBase *conta,
                                             DatiContribuente *dati,
                                             QWidget *parent);
    ~TabIvaItaliaDatiAnagraficiSoggettoTenuto() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListe();
    void EvIndexChanged_DisableControls();

private:
    std::unique_ptr<Ui::TabIvaitaliaDatiAnagraficiSoggettoTenuto> ui;
    ContBase *conta;
    DatiContribuente *dati;
    ListaContCampo listaTipi;
    ListaContCampo listaSesso;
    KorPairModel *modelloTipi = nullptr;
    KorPairModel *modelloSesso = nullptr;
};

// "Dati IVA": settlement periodicity, pro-rata, interest and the accounts
// of the receipts register (profit-and-loss accounts, in the base currency
// of a multi-currency file).
class TabIvaItaliaDatiIvaContribuente : public TabWidgetBase
{
    Q_OBJECT

public:
    TabIvaItaliaDatiIvaContribuente(ContBase *conta, DatiContribuente *dati, QWidget *parent);
    ~TabIvaItaliaDatiIvaContribuente() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void CreaListaConti();
    void CreaListaTipoVersamento();

private:
    std::unique_ptr<Ui::TabIvaitaliaDatiIvaContribuente> ui;
    ContBase *conta;
    DatiContribuente *dati;
    ListaContCampo listaConti;
    ListaContCampo listaTipoVersamento;
    KorPairModel *modelloTipoVersamento = nullptr;
    QList<KorPairModel *> modelliConti;
};
