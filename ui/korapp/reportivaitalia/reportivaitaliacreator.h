#pragma once

#include "korapp/reportivaitalia/clientifornitoriitalia.h"
#include "korapp/reportivaitalia/registriivaitalia.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "ui/dialog/iparametrieditor.h"

#include <QSharedPointer>
#include <QWidget> // iparametrieditor.h needs the complete class

class ContDoppia;
class DatiContribuente;
class KorDataWindow;

// The report creators of the Italian VAT reports: one parameter record, its
// options dialog through IDialoghiConta and the build of the report object.
class ReportIvaItaliaCreator : public IReportCreator
{
    Q_OBJECT

public:
    ReportIvaItaliaCreator(ContDoppia *applicazione, const QString &identificatore);
    ~ReportIvaItaliaCreator() override;

    bool ModificaParametri(QWidget *) override { return false; }
    // Loads the composition, runs the dialog on a copy of the record and, on
    // OK, takes the copy over and stores it under the same name.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &parametri; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    int GetTipoReport() override { return 1; }
    QString GetNomeFile() override;

    virtual QString GetIdPreferiti() const = 0;
    virtual QString GetDescrizionePreferiti() const = 0;
    const QString &GetIdentificatore() const { return identificatore; }
    ReportIvaItalia_Parametri &Parametri() { return parametri; }

protected:
    virtual ReportIvaItalia &Report() = 0;
    // The creator's dialog on the copy; paginaCorrente the page left on OK.
    virtual bool
    ApriDialogo(ReportIvaItalia_Parametri &copia, int &paginaCorrente, QWidget *parent) = 0;

    ContDoppia *applicazione;
    ReportIvaItalia_Parametri parametri;
    QString identificatore;
};

class ClientiFornitoriItalia_Dettaglio_Creator : public ReportIvaItaliaCreator
{
    Q_OBJECT

public:
    ClientiFornitoriItalia_Dettaglio_Creator(ContDoppia *applicazione,
                                             const QSharedPointer<DatiContribuente> &dati);
    static QString IdPreferiti()
    {
        return QStringLiteral("REPORTIVAITALIA_DETTAGLIOCLIENTIFORNITORI");
    }
    QString GetIdPreferiti() const override { return IdPreferiti(); }
    QString GetDescrizionePreferiti() const override
    {
        return QStringLiteral("ReportIvaItalia - Dettaglio clienti fornitori");
    }

protected:
    ReportIvaItalia &Report() override { return report; }
    bool
    ApriDialogo(ReportIvaItalia_Parametri &copia, int &paginaCorrente, QWidget *parent) override;

private:
    ClientiFornitoriItalia_Dettaglio report;
};

class ClientiFornitoriItalia_Totali_Creator : public ReportIvaItaliaCreator
{
    Q_OBJECT

public:
    ClientiFornitoriItalia_Totali_Creator(ContDoppia *applicazione,
                                          const QSharedPointer<DatiContribuente> &dati);
    static QString IdPreferiti()
    {
        return QStringLiteral("REPORTIVAITALIA_TOTALICLIENTIFORNITORI");
    }
    QString GetIdPreferiti() const override { return IdPreferiti(); }
    QString GetDescrizionePreferiti() const override
    {
        return QStringLiteral("ReportIvaItalia - Totali clienti fornitori");
    }

protected:
    ReportIvaItalia &Report() override { return report; }
    bool
    ApriDialogo(ReportIvaItalia_Parametri &copia, int &paginaCorrente, QWidget *parent) override;

private:
    ClientiFornitoriItalia_Totali report;
};

class RegistriIvaItalia_Creator : public ReportIvaItaliaCreator
{
    Q_OBJECT

public:
    RegistriIvaItalia_Creator(ContDoppia *applicazione,
                              const QSharedPointer<DatiContribuente> &dati);
    static QString IdPreferiti() { return QStringLiteral("REPORTIVAITALIA_REGISTRIIVA"); }
    QString GetIdPreferiti() const override { return IdPreferiti(); }
    QString GetDescrizionePreferiti() const override
    {
        return QStringLiteral("ReportIvaItalia - Registri Iva");
    }

protected:
    ReportIvaItalia &Report() override { return report; }
    bool
    ApriDialogo(ReportIvaItalia_Parametri &copia, int &paginaCorrente, QWidget *parent) override;

private:
    RegistriIvaItalia report;
};

// The commands of the Italy apps menu, reached through the window's
// compositions: a menu asks KorDataWindow::PreferitiGetEditor for a creator
// by its composition id and KorDataWindow::PreferitiVisualizza runs it.
namespace reportivaitalia {

// The taxpayer data loaded from the document's composition "__default__".
QSharedPointer<DatiContribuente> CaricaDatiContribuente(ContDoppia *doppia);
// A new creator for one of the three composition ids, else null.
ReportIvaItaliaCreator *CreaCreatore(ContDoppia *doppia, const QString &idPreferiti);
// The report of the id: its dialog on "__default__" and, when accepted, the
// print preview. False when cancelled or not a double-entry file.
bool MostraReport(ContDoppia *doppia, const QString &idPreferiti, QWidget *parent);
// "Dati contribuente" on the document's "__default__", stored on OK.
bool ModificaDatiContribuente(ContDoppia *doppia, QWidget *parent);
// The ids the two functions above answer: the three reports' and the
// taxpayer data's.
bool IsIdReport(const QString &idPreferiti);

} // namespace reportivaitalia
