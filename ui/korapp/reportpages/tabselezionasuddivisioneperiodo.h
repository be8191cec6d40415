#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <memory>

class ContBase;
class CreaListaSerie_Parametri;
class KorPairModel;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class TabSelezionaSuddivisionePeriodo;
}

// The "Subdivision" page: no subdivision, columns by period or one column per
// chosen segment of a level. Every change is written into the record at once
// and announced by suddivisioneChanged().
class TabSelezionaSuddivisionePeriodo : public TabWidgetBase
{
    Q_OBJECT

public:
    // Both belong to the caller and outlive the page.
    TabSelezionaSuddivisionePeriodo(ContBase *conta,
                                    CreaListaSerie_Parametri *parametri,
                                    QWidget *parent);
    ~TabSelezionaSuddivisionePeriodo() override;

    // Only "Code" and "Description" as segment headers.
    void CreaListaTipiIntestazioneSegmentoBase();

signals:
    void suddivisioneChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // The whole-year box shows only for a subdivision by period over "All".
    void AbilitaPeriodoAnnoCompleto();

protected slots:
    void CaricaListaSegmenti(int nrLivelloSegmento);
    void CmAnnoCompleto(bool checked);
    void CmConColTotale(bool checked);
    void CmConColTotaleSegmenti(bool checked);
    void CmMaxPeriodi(QString text);
    void CmSegmentiTitoli();
    void CmSingoloSegmento();
    void CmSuddivisione();
    void CmSuddivisione_Nessuna(bool checked);
    void CmSuddivisione_Periodo(bool checked);
    void CmSuddivisione_Segmenti(bool checked);
    void CreaListaSingoloSegmento();
    void CreaListaTipiIntestazioneSegmento();
    void CreaListaTitoliSegmenti();
    void ListaSegmentiChanged(QStandardItem *item);
    void SalvaListaSegmenti();

private:
    void MostraGruppi(bool periodo, bool segmenti);
    void SelezionaIntestazione();
    // The segment rows of both account tables: (id with its colons, description).
    QList<QPair<QString, QString>> RigheSegmento() const;

    std::unique_ptr<Ui::TabSelezionaSuddivisionePeriodo> ui;
    ContBase *conta;
    CreaListaSerie_Parametri *parametri;
    ListaContCampo listaSuddivisioni;
    ListaContCampo listaSingoloSegmento;
    ListaContCampo listaTitoliSegmenti;
    ListaContCampo listaTipiIntestazione;
    KorPairModel *modelloSuddivisioni = nullptr;
    KorPairModel *modelloSingoloSegmento = nullptr;
    KorPairModel *modelloTitoliSegmenti = nullptr;
    KorPairModel *modelloTipiIntestazione = nullptr;
    QStandardItemModel *modelloSegmenti = nullptr;
    const QString idSelezionaTutto = QStringLiteral("_selectAll_");
};
