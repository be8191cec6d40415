#pragma once

#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/richiami_report.h"
#include "ui/dialog/iparametrieditor.h"

#include <QWidget> // iparametrieditor.h needs the complete class

class ContBase;

// The customers' payment reminder letters in the report machinery: the
// letters' settings dialog on a composition, the report built in C++ and,
// when the settings ask for it, the reminder transactions of the letters.
// Those are booked once per accepted dialog, at the first build; a rebuild
// of the preview books nothing and shows the letters of that build.
class Richiami_Creator : public IReportCreator
{
    Q_OBJECT

public:
    explicit Richiami_Creator(ContBase *applicazione);
    ~Richiami_Creator() override;

    static QString IdPreferiti() { return QStringLiteral("131115_richiami"); }

    // The document's customers' record copied; no dialog.
    bool ModificaParametri(QWidget *parent) override;
    // DlgRichiami on the composition; on OK seven fields of the customers'
    // settings go back into the document and the composition is stored.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_richiami; }
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    using IReportCreator::CreaReport;
    int GetTipoReport() override { return 2; }
    // The document's file name with its extension, without folder.
    QString GetNomeFile() override;
    QString GetCodiceReport() const { return QStringLiteral("RICHIAMI_CLIENTI"); }
    QString GetNomeReport() const { return QStringLiteral("Richiami clienti"); }

    Richiami_Parametri &Richiami() { return m_richiami; }
    ClientiFornitori_Parametri &Clienti() { return m_clienti; }

private:
    ContBase *m_applicazione;
    Richiami_Parametri m_richiami;
    Clienti_Parametri m_clienti;
    QString m_id;
    Richiami_Report m_report;
    bool m_daRegistrare = false;
};
