#pragma once

#include "korapp/resocontoivach/resocontoivach.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget> // iparametrieditor.h needs the complete class

class ContBase;

// The report creators of the Swiss VAT return on an accounting: the
// parameters, their dialog through IDialoghiConta and the report build.
class ResocontoIvaChCreator : public IReportCreator
{
    Q_OBJECT

public:
    ResocontoIvaChCreator(ContBase *conta, bool flatRate);
    ~ResocontoIvaChCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override;
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    int GetTipoReport() override { return 2; }
    QString GetNomeFile() override;

    virtual QString GetIdPreferiti() const = 0;
    virtual QString GetDescrizionePreferiti() const = 0;
    void ImpostaLingua(const QString &lingua) { m_resoconto.ImpostaLingua(lingua); }

    ResocontoIvaCh &Resoconto() { return m_resoconto; }

protected:
    ResocontoIvaCh m_resoconto;
};

// The return by the effective method ("RESOCONTOIVACH2011").
class ResocontoIvaCh2011 : public ResocontoIvaChCreator
{
    Q_OBJECT

public:
    explicit ResocontoIvaCh2011(ContBase *conta)
        : ResocontoIvaChCreator(conta, false)
    {}
    QString GetIdPreferiti() const override { return QStringLiteral("RESOCONTOIVACH2011"); }
    QString GetDescrizionePreferiti() const override
    {
        return tr("Swiss VAT report - effective method");
    }
};

// The return by the flat-rate method ("RESOCONTOIVACHASALDO2011").
class ResocontoIvaChASaldo2011 : public ResocontoIvaChCreator
{
    Q_OBJECT

public:
    explicit ResocontoIvaChASaldo2011(ContBase *conta)
        : ResocontoIvaChCreator(conta, true)
    {}
    QString GetIdPreferiti() const override { return QStringLiteral("RESOCONTOIVACHASALDO2011"); }
    QString GetDescrizionePreferiti() const override
    {
        return tr("Swiss VAT report - flat rate method");
    }
};
