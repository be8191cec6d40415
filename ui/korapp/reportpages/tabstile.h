#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QColor>
#include <QString>

#include <memory>

class DatiStileReport;
class IStyleBuilder;
class KorPairModel;
struct ParamStyle;

namespace Ui {
class TabStile;
}

// The "Style" page: the report style among the builders of the record, the
// editable properties of that style (colours, borders, font, alignment) and
// whether the line formatting of the rows is ignored. A property changed with
// Change or Default is written into its builder at once.
class TabStile : public TabWidgetBase
{
    Q_OBJECT

public:
    // nomeFile: the document's file name, the base of the external style file.
    TabStile(DatiStileReport *dati, const QString &nomeFile, QWidget *parent);
    ~TabStile() override;

    // The three fixed value lists, in the order offered.
    const ListaContCampo &ListaAllineamento() const { return listaAllineamento; }
    const ListaContCampo &ListaBordi() const { return listaBordi; }
    const ListaContCampo &ListaFont() const { return listaFont; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaDatiStile();
    void CmButton_CambiaProprieta();
    void CmButton_RipristinaProprieta();
    void CmButton_Sfoglia();
    void CreaListaParametri();
    void CreaListaProprieta();
    void CreaListaStili();
    void EvSelChange_ListaProprieta();
    void ReloadDopoCambioProprieta();
    void EvSelChange_ListaStili();
    void ReloadDopoCambioStile();
    void VisualizzaDialogAllineamento();
    void VisualizzaDialogBorder();
    void VisualizzaDialogFont();
    void VisualizzaDialogColori();

private:
    void VisualizzaDialogLista(const ListaContCampo &lista);
    void ColoraCampione(const QString &testo);

    std::unique_ptr<Ui::TabStile> ui;
    DatiStileReport *datiStile;
    QString nomeFileDocumento;
    ListaContCampo listaStili;
    ListaContCampo listaProprieta;
    ListaContCampo listaAllineamento;
    ListaContCampo listaBordi;
    ListaContCampo listaFont;
    KorPairModel *modelloStili = nullptr;
    KorPairModel *modelloProprieta = nullptr;
    IStyleBuilder *builderCorrente = nullptr;
    ParamStyle *parametroCorrente = nullptr;
    int idParametroCorrente = 0;
    QColor coloreCorrente = QColor(Qt::transparent);
};
