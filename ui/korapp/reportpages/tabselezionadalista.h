#pragma once

#include "base/table/listacontcampo.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QString>

#include <memory>

class KorPairModel;

namespace Ui {
class TabSelezionaDaLista;
}

// The "Sort column" page: one entry of a list of key and text pairs. The
// page keeps the chosen key; a key that is in no entry is kept until the
// user picks one.
class TabSelezionaDaLista : public TabWidgetBase
{
    Q_OBJECT

public:
    TabSelezionaDaLista(const ListaContCampo &lista, const QString &selezionato, QWidget *parent);
    ~TabSelezionaDaLista() override;

    QString GetValoreSelezionato() const { return valoreSelezionato; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void MettiTestiInListBox();

private:
    std::unique_ptr<Ui::TabSelezionaDaLista> ui;
    ListaContCampo listaValori;
    QString valoreSelezionato;
    KorPairModel *modello = nullptr;
};
