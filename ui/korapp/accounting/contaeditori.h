#pragma once

#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "ui/dialog/iparametrieditor.h"

class ContBase;
class ContCassa;
class ContDoppia;
class KorCartella;

// The editors of the accounting compositions. Each is made without parent,
// owned by its caller, keeps the accounting (not owned) and owns one record.
// The settings dialogs open through IDialoghiConta.

// The VAT summary ("RiassuntoIva").
class ContaBaseRiassuntoIvaEditor : public IParametriEditor
{
    Q_OBJECT

public:
    explicit ContaBaseRiassuntoIvaEditor(ContBase *conta);

    bool ModificaParametri(QWidget *parent) override;
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    RiassuntoIva_Parametri *GetParametri() override { return &m_parametri; }

private:
    ContBase *m_conta = nullptr;
    RiassuntoIva_Parametri m_parametri;
};

// The account cards ("SchedaConto").
class ContaBaseSchedaContoEditor : public IParametriEditor
{
    Q_OBJECT

public:
    explicit ContaBaseSchedaContoEditor(ContBase *conta);

    bool ModificaParametri(QWidget *parent) override;
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    SchedaConto_Parametri *GetParametri() override { return &m_parametri; }

private:
    ContBase *m_conta = nullptr;
    SchedaConto_Parametri m_parametri;
};

// The single-entry journal ("SingleEntryJournal"): the composition loaded into
// a working record, taken over on OK. No plain dialog; the window builds the
// table.
class SingleEntryJournalEditor : public ITabDatiCreator
{
    Q_OBJECT

public:
    explicit SingleEntryJournalEditor(ContBase *conta);

    bool ModificaParametri(QWidget *) override { return false; }
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    SingleEntryJournal_Param *GetParametri() override { return &m_parametri; }
    KDTabDati *CreaTabDati() override { return nullptr; }

private:
    ContBase *m_conta = nullptr;
    SingleEntryJournal_Param m_parametri;
};

// The whole accounting file exports ("ArchiviaExcel", "ArchiviaHtml",
// "ArchiviaJCsv", "ArchiviaPdf", "ArchiviaXml"): the composition loaded into
// a working record of the format, edited with the composition page and taken
// over on OK. No plain dialog, no Apply.
class ContaBaseCovertToEditorBase : public IParametriEditor
{
    Q_OBJECT

public:
    bool ModificaParametri(QWidget *) override { return false; }
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ConvertTo_Parametri_ContaBase *GetParametri() override { return &m_parametri; }

protected:
    ContaBaseCovertToEditorBase(ContBase *conta, KorCartella *cartella, int formato);

private:
    ContBase *m_conta = nullptr;
    KorCartella *m_cartella = nullptr;
    int m_formato = 0;
    ConvertTo_Parametri_ContaBase m_parametri;
};

class ContaBaseCovertToExcelEditor : public ContaBaseCovertToEditorBase
{
    Q_OBJECT

public:
    ContaBaseCovertToExcelEditor(ContBase *conta, KorCartella *cartella);
};

class ContaBaseCovertToHtmlEditor : public ContaBaseCovertToEditorBase
{
    Q_OBJECT

public:
    ContaBaseCovertToHtmlEditor(ContBase *conta, KorCartella *cartella);
};

class ContaBaseCovertToJCsvEditor : public ContaBaseCovertToEditorBase
{
    Q_OBJECT

public:
    ContaBaseCovertToJCsvEditor(ContBase *conta, KorCartella *cartella);
};

class ContaBaseCovertToPdfEditor : public ContaBaseCovertToEditorBase
{
    Q_OBJECT

public:
    ContaBaseCovertToPdfEditor(ContBase *conta, KorCartella *cartella);
};

class ContaBaseCovertToXmlEditor : public ContaBaseCovertToEditorBase
{
    Q_OBJECT

public:
    ContaBaseCovertToXmlEditor(ContBase *conta, KorCartella *cartella);
};

// The accounting report ("AccountingReport"), computed into the document's
// result tables (151 accounts, 152 categories), which it does not protect.
class ProspettoEditorBase : public ITabDatiCreator
{
    Q_OBJECT

public:
    bool ModificaParametri(QWidget *parent) override;
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ProspettoParam *GetParametri() override { return &m_parametri; }

protected:
    explicit ProspettoEditorBase(ContBase *conta);

    ContBase *m_conta = nullptr;
    ProspettoParam m_parametri;
};

class DoppiaBaseProspettoEditor : public ProspettoEditorBase
{
    Q_OBJECT

public:
    explicit DoppiaBaseProspettoEditor(ContDoppia *conta);
    // Table 151 refilled; null when the computation fails.
    KDTabDati *CreaTabDati() override;
};

class ContCassaProspettoEditor : public ProspettoEditorBase
{
    Q_OBJECT

public:
    explicit ContCassaProspettoEditor(ContCassa *conta);
    // Table 151 for tabIdVisibile 100, 152 for 101 (both refilled), else null.
    KDTabDati *CreaTabDati() override;
};
