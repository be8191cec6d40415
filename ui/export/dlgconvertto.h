#pragma once

#include "ui/dialog/dlgtabbase.h"

class ConvertTo_Parametri;
class KorCartella;
class TabConvertToExcelBase;
class TabConvertToHtmlBase;
class TabConvertToHtmlOptions;
class TabConvertToIncludeBase;
class TabConvertToJCsvBase;
class TabConvertToPdfBase;
class TabConvertToXmlBase;

// What the export dialogs share: the record edited in place by every page,
// and the include page that can be left out. Pages keep their order when the
// include page comes and goes.
class DlgConvertTo : public DlgTabBase
{
    Q_OBJECT

public:
    QString TitoloDialog() override { return m_titolo; }
    // Rebuilds the tabs when the flag changes; the include page only while shown.
    void SetMostraInclude(bool mostra);
    bool IsMostraInclude() const { return m_mostraInclude; }
    TabConvertToIncludeBase *GetTabInclude() const { return m_include; }

protected:
    DlgConvertTo(ConvertTo_Parametri *parametri, const QString &titolo, QWidget *parent);
    // The pages in tab order, the include page after the first and the others after it.
    void Componi(QWidget *primaPagina, bool conViste, QWidget *ultimaPagina = nullptr);

    ConvertTo_Parametri *m_parametri;

private:
    void AggiungiPagine();

    QString m_titolo;
    QWidget *m_prima = nullptr;
    QWidget *m_ultima = nullptr;
    TabConvertToIncludeBase *m_include = nullptr;
    bool m_mostraInclude = true;
};

class DlgConvertToExcelBase : public DlgConvertTo
{
    Q_OBJECT

public:
    DlgConvertToExcelBase(KorCartella *cartella,
                          ConvertTo_Parametri *parametri,
                          QWidget *parent = nullptr);
    TabConvertToExcelBase *GetTabBase() const { return m_base; }

private:
    TabConvertToExcelBase *m_base;
};

class DlgConvertToHtmlBase : public DlgConvertTo
{
    Q_OBJECT

public:
    DlgConvertToHtmlBase(KorCartella *cartella,
                         ConvertTo_Parametri *parametri,
                         QWidget *parent = nullptr);
    TabConvertToHtmlBase *GetTabBase() const { return m_base; }
    TabConvertToHtmlOptions *GetTabOptions() const { return m_opzioni; }

private:
    TabConvertToHtmlBase *m_base;
    TabConvertToHtmlOptions *m_opzioni;
};

// Always with the include page.
class DlgConvertToPdfBase : public DlgConvertTo
{
    Q_OBJECT

public:
    DlgConvertToPdfBase(KorCartella *cartella,
                        ConvertTo_Parametri *parametri,
                        QWidget *parent = nullptr);
    TabConvertToPdfBase *GetTabBase() const { return m_base; }

private:
    using DlgConvertTo::SetMostraInclude;
    TabConvertToPdfBase *m_base;
};

class DlgConvertToXmlBase : public DlgConvertTo
{
    Q_OBJECT

public:
    // The pointer between the record and the parent is not used.
    DlgConvertToXmlBase(KorCartella *cartella,
                        ConvertTo_Parametri *parametri,
                        void *nonUsato,
                        QWidget *parent = nullptr);
    TabConvertToXmlBase *GetTabBase() const { return m_base; }

private:
    TabConvertToXmlBase *m_base;
};

class DlgConvertToJCsvBase : public DlgConvertTo
{
    Q_OBJECT

public:
    DlgConvertToJCsvBase(KorCartella *cartella,
                         ConvertTo_Parametri *parametri,
                         QWidget *parent = nullptr);
    TabConvertToJCsvBase *GetTabBase() const { return m_base; }

private:
    TabConvertToJCsvBase *m_base;
};
