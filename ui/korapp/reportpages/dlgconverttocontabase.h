#pragma once

#include "ui/dialog/dlgtabbase.h"

class ContBase;
class ConvertTo_Parametri_ContaBase;
class TabConvertToIncludeContaBase;
class TabOpzioniIva;
class TabSelezionaPeriodo;

// What the accounting file export dialogs share: the format page, the
// include page, the period page, the format's further page and, for a
// document with VAT, the VAT options; on acceptance the export period is
// copied into the VAT options, so that the exported VAT summary covers it.
class DlgConvertToContaBaseComune : public DlgTabBase
{
    Q_OBJECT

public:
    QString TitoloDialog() override { return titolo; }

    QWidget *PaginaFormato() const { return paginaFormato; }
    TabConvertToIncludeContaBase *PaginaInclude() const { return paginaInclude; }
    TabSelezionaPeriodo *PaginaPeriodo() const { return paginaPeriodo; }
    // Null without VAT.
    TabOpzioniIva *PaginaIva() const { return paginaIva; }

protected:
    DlgConvertToContaBaseComune(ContBase *conta,
                                ConvertTo_Parametri_ContaBase *parametri,
                                const QString &titolo,
                                QWidget *parent);
    // Adds the pages; the format page's "selection only" box is hidden.
    void Componi(QWidget *formato, bool conViste, QWidget *ulteriore = nullptr);
    void DopoLeggiDatiDialog() override;

    ContBase *conta;
    ConvertTo_Parametri_ContaBase *parametri;

private:
    QString titolo;
    QWidget *paginaFormato = nullptr;
    TabConvertToIncludeContaBase *paginaInclude = nullptr;
    TabSelezionaPeriodo *paginaPeriodo = nullptr;
    TabOpzioniIva *paginaIva = nullptr;
};

class DlgConvertToExcelContaBase : public DlgConvertToContaBaseComune
{
    Q_OBJECT

public:
    DlgConvertToExcelContaBase(ContBase *conta,
                               ConvertTo_Parametri_ContaBase *parametri,
                               QWidget *parent = nullptr);
};

class DlgConvertToHtmlContaBase : public DlgConvertToContaBaseComune
{
    Q_OBJECT

public:
    DlgConvertToHtmlContaBase(ContBase *conta,
                              ConvertTo_Parametri_ContaBase *parametri,
                              QWidget *parent = nullptr);
};

class DlgConvertToPdfContaBase : public DlgConvertToContaBaseComune
{
    Q_OBJECT

public:
    DlgConvertToPdfContaBase(ContBase *conta,
                             ConvertTo_Parametri_ContaBase *parametri,
                             QWidget *parent = nullptr);
};

class DlgConvertToXmlContaBase : public DlgConvertToContaBaseComune
{
    Q_OBJECT

public:
    DlgConvertToXmlContaBase(ContBase *conta,
                             ConvertTo_Parametri_ContaBase *parametri,
                             QWidget *parent = nullptr);
};

class DlgConvertToJCsvContaBase : public DlgConvertToContaBaseComune
{
    Q_OBJECT

public:
    DlgConvertToJCsvContaBase(ContBase *conta,
                              ConvertTo_Parametri_ContaBase *parametri,
                              QWidget *parent = nullptr);
};
