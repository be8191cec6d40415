#pragma once

#include "system/textdef.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class IPreferiti;
class ParametriDlgXML;

// Why a page is not valid: the message and a detail (usually the offending value).
using ErroreTab = QPair<TextDef, QString>;
using ListaErroriTab = QList<ErroreTab>;

// An option page: fills its controls from its parameter record and reads
// them back; it may refuse its values with a list of errors.
class TabWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit TabWidgetBase(QWidget *parent = nullptr);

    virtual bool IsModificato();
    virtual bool ValuesValid();
    // The first pair is the one shown.
    virtual ListaErroriTab ValuesErrors();

public slots:
    virtual void AggiornaDatiDialog() = 0;
    virtual bool LeggiDatiDialog() = 0;

signals:
    // Asks the dialog to accept, as OK would.
    void chiudiDialog();
};

// How concrete dialogs add their pages to a page container.
class IDlgTab
{
public:
    virtual ~IDlgTab();
    virtual void IniziaGruppo(const QString &titolo) = 0;
    virtual void TerminaGruppo() = 0;
    virtual void AggiungiTabConTitolo(QWidget *pagina, const QString &titolo) = 0;
    virtual void AggiungiTab(QWidget *pagina) = 0;
    // The composition page over the store, the composition and the record the pages edit.
    virtual void AggiungiTabPreferito(IPreferiti *preferiti,
                                      const QString &nome,
                                      ParametriDlgXML *parametri) = 0;
    // -1 while the composition page is current.
    virtual int IndiceTabCorrente() const = 0;
    virtual QString TitoloDialog() = 0;
    virtual QString NomePreferito() const = 0;
    // -1 makes the composition page current.
    virtual void ImpostaTabCorrente(int indice) = 0;
    virtual void MostraTab(QWidget *pagina) = 0;
};
