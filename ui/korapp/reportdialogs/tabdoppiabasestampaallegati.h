#pragma once

#include "base/table/campomimetype.h"
#include "ui/dialog/tabwidgetbase.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ContBase;
class QStandardItem;
class QStandardItemModel;
class TipoRiga;

namespace Ui {
class TabDoppiabaseStampaAllegati;
}

// The "Attachments" page of the balance print dialogs: the HTML and text
// documents of the table "Documents", ticked and ordered for printing with
// the report. The ticked keys, in list order, are the record's selected
// attachments. New, edited and removed documents reach the table when the
// page is read, as one undo step.
class TabDoppiabaseStampaAllegati : public TabWidgetBase
{
    Q_OBJECT

public:
    // The accounting and the selected list belong to the caller and outlive the page.
    TabDoppiabaseStampaAllegati(ContBase *conta,
                                QStringList *mapAllegati,
                                QWidget *parent = nullptr);
    ~TabDoppiabaseStampaAllegati() override;

signals:
    void listaAllegatiChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    virtual void AggiornaControls();
    void CmDocumentoAggiungi();
    void CmDocumentoElimina();
    void CmDocumentoModifica();
    bool TabDocumentEliminaRiga(QString rowId,
                                CampoMimeType::ContentType contentType,
                                TipoRiga &rigaEliminata);
    int
    TabDocumentEsisteRiga(QString rowId, CampoMimeType::ContentType contentType, TipoRiga &riga);
    QPair<QString, QString> GetNuovaChiave();
    void ListaAllegatiChanged();

private:
    QStandardItem *NuovaVoce(const QString &chiave,
                             const QString &descrizione,
                             const QString &testo,
                             int tipo,
                             bool spuntata) const;

    std::unique_ptr<Ui::TabDoppiabaseStampaAllegati> ui;
    ContBase *conta;
    QStringList *mapAllegati;
    QStandardItemModel *modello = nullptr;
    QMap<QString, int> eliminati; // key -> content type, removed since the page was built
};
