#pragma once

#include "base/services/msgmgr.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class IPreferiti;
class KDTabDati;
class QMarginsF;
class QSizeF;
namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report
class ParametriDlgXML;
class QWidget;

// Owns a command's parameter record and resets it, loads and saves it as a
// composition and edits it in the command's settings dialog.
class IParametriEditor : public QObject
{
    Q_OBJECT

public:
    IParametriEditor();
    ~IParametriEditor() override;

    // The record reset, named "Composition".
    virtual void InizializzaParametri();
    // Stores the record under the name, in the store's memory only.
    virtual bool SalvaParametri(IPreferiti &preferiti, const QString &nome);
    // The settings dialog without composition page; true when accepted.
    virtual bool ModificaParametri(QWidget *parent);
    // The settings dialog with the composition page on the composition nome;
    // true when accepted, with the composition shown last in nome.
    virtual bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent);
    // Loads the composition into the record; false (name unchanged) when the
    // store has none of that name.
    virtual bool CaricaParametri(IPreferiti &preferiti, const QString &nome);
    // The record's description.
    virtual void ImpostaNomeParametri(const QString &nome);
    // Null in the base.
    virtual ParametriDlgXML *GetParametri();

    const QString &GetNome() const { return m_nome; }

signals:
    // The user applied changes to the composition.
    void ModificheApplicate();

protected:
    QString m_nome;
};

// An editor that also builds a report.
class IReportCreator : public IParametriEditor
{
    Q_OBJECT

public:
    // Fills the empty document and sheet with the report for the layout size
    // and the printer's minimum margins, both in points.
    virtual bool CreaReport(Report::DocumentNode *documento,
                            Report::CssStyleSheet *stili,
                            const QSizeF &dimensione,
                            const QMarginsF &margini);
    virtual bool CreaReport() { return false; }
    // Copies of two lists the creator keeps; a creator whose report refers to
    // rows (the layout messages name entries of the extra list by index)
    // overrides them. Empty by default.
    virtual QList<MsgItem> GetLista() { return {}; }
    virtual QList<MsgItem> GetListaExtra() { return {}; }
    virtual int GetTipoReport() { return 0; }
    // The source document's file name; empty without one.
    virtual QString GetNomeFile() { return QString(); }
    // The preview printed or exported the report last built.
    virtual void ReportEmesso() {}

signals:
    void sourceDataDeleted();
};

// An editor that computes a result table of the document.
class ITabDatiCreator : public IParametriEditor
{
    Q_OBJECT

public:
    // Null on failure; the table belongs to the document.
    virtual KDTabDati *CreaTabDati() = 0;
    virtual QString NomeTabDati() { return QString(); }
};

// Turns an editor's applied changes into the receiver's
// PreferitiAggiorna(id, name) with the composition last selected.
class ModificheApplicateConnector : public QObject
{
    Q_OBJECT

public:
    // The receiver needs the slot PreferitiAggiorna(const QString &, const QString &).
    ModificheApplicateConnector(IPreferiti *preferiti,
                                IParametriEditor *editor,
                                QObject *destinatario);

signals:
    void AggiornaPreferito(const QString &id, const QString &nome);

public slots:
    void OnModificheApplicate();

private:
    IPreferiti *m_preferiti = nullptr;
};

class IAsyncReportCreator : public QObject
{
    Q_OBJECT

public slots:
    virtual void CreateDocumentAsync() = 0;
};

// Re-creates a report made by an extension: runs the extension again on the
// document window that was active when it was made, unless that window has
// been closed meanwhile.
class AsyncScriptReportCreator : public IAsyncReportCreator
{
    Q_OBJECT

public:
    // Runs the extension named by the text (its script path, or its id) on the
    // window; false when there is no such extension. Installed by the
    // extension layer.
    using Esecutore = std::function<bool(const QString &idApp, QWidget *finestra)>;
    static void SetEsecutore(const Esecutore &esecutore);

    explicit AsyncScriptReportCreator(const QString &idApp);

    QWidget *GetFinestra() const { return m_finestra; }

public slots:
    void CreateDocumentAsync() override;

private:
    QString m_idApp;
    QPointer<QWidget> m_finestra;
};
