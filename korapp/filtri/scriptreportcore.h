#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>

class IFileProvider;

namespace Report {
class CssStyle;
class CssStyleSheet;
class DocumentNode;
class INode;
} // namespace Report

// One node of a report built by a script, with a share of the document it
// belongs to: the nodes stay valid while any element or the preview holds the
// document. A null node is the no-object value of the scripts.
class ScriptReportElementoCore
{
public:
    ScriptReportElementoCore() = default;
    ScriptReportElementoCore(Report::INode *nodo, QSharedPointer<Report::DocumentNode> documento);

    bool IsNull() const { return m_nodo == nullptr; }
    Report::INode *GetNodo() const { return m_nodo; }
    QSharedPointer<Report::DocumentNode> GetDocumento() const { return m_documento; }
    // The document when this node is its root, else null.
    QSharedPointer<Report::DocumentNode> GetRadice() const;

    // Each appends the new node as the last child (of a table: of its body)
    // and gives it back.
    void AddClass(const QString &classi);
    ScriptReportElementoCore AddSection(const QString &classi);
    ScriptReportElementoCore AddParagraph(const QString &testo, const QString &classi);
    ScriptReportElementoCore AddText(const QString &testo, const QString &classi);
    ScriptReportElementoCore AddTable(const QString &classi);
    // Only on a table, into its column list.
    ScriptReportElementoCore AddColumn(const QString &classi);
    ScriptReportElementoCore AddRow(const QString &classi);
    // Without children.
    ScriptReportElementoCore AddCell(int span);
    // Always with one text child, also an empty one.
    ScriptReportElementoCore AddCell(const QString &testo, const QString &classi, int span);
    ScriptReportElementoCore AddLineBreak();
    ScriptReportElementoCore AddPageBreak();
    // An empty width or height leaves that attribute unset.
    ScriptReportElementoCore AddImage(const QString &percorso,
                                      const QString &larghezza,
                                      const QString &altezza,
                                      const QString &classi);
    ScriptReportElementoCore AddFieldPageNr(const QString &classi);

    // Calls that do not fit the node kind give the no-object value, an empty
    // text or do nothing.
    ScriptReportElementoCore GetWatermark();
    ScriptReportElementoCore GetHeader() const;
    ScriptReportElementoCore GetFooter() const;
    ScriptReportElementoCore GetCaption() const;
    QString GetTag() const;
    QString GetTitle() const;
    void SetTitle(const QString &titolo);
    void SetOutline(int livello);
    void SetBookmark(const QString &segnalibro);
    void SetLink(const QString &link);
    void SetUrlLink(const QString &link);
    void SetPageBreakBefore();
    void SetSize(const QString &larghezza, const QString &altezza);
    void SetStyleAttribute(const QString &nome, const QString &valore);
    void SetStyleAttributes(const QString &attributi);
    void ExcludeFromTest(bool escludi);

    // The report as the test log writes it, LaTeX of the body and page
    // areas; false when this node is not a whole document.
    bool TestoLatex(QString &testo) const;

private:
    ScriptReportElementoCore Aggiungi(Report::INode *figlio);
    ScriptReportElementoCore Stesso(Report::INode *nodo) const;

    Report::INode *m_nodo = nullptr;
    QSharedPointer<Report::DocumentNode> m_documento;
};

// One rule of a script's style sheet, with a share of the sheet that owns it.
class ScriptReportStileCore
{
public:
    ScriptReportStileCore() = default;
    ScriptReportStileCore(Report::CssStyle *stile, QSharedPointer<Report::CssStyleSheet> foglio);

    // Both do nothing on a null style.
    void SetAttribute(const QString &nome, const QString &valore);
    void SetAttributes(const QString &attributi);

private:
    Report::CssStyle *m_stile = nullptr;
    QSharedPointer<Report::CssStyleSheet> m_foglio;
};

// A script's style sheet, shared with the preview that shows it.
class ScriptReportFoglioCore
{
public:
    ScriptReportFoglioCore() = default;
    explicit ScriptReportFoglioCore(QSharedPointer<Report::CssStyleSheet> foglio);

    QSharedPointer<Report::CssStyleSheet> GetFoglio() const { return m_foglio; }
    // Each call adds a new rule, also for a selector the sheet has.
    ScriptReportStileCore AddStyle(const QString &selettore);
    ScriptReportStileCore AddStyle(const QString &selettore, const QString &attributi);
    void Parse(const QString &testo);

private:
    QSharedPointer<Report::CssStyleSheet> m_foglio;
};

// Korvel.Report of both engines: makes documents and style sheets and hands
// them to the preview, which the user-interface layer installs.
class ScriptReportCore
{
public:
    // Shows a report in the program's preview; the arguments are shared with
    // it, so they live as long as it shows them.
    using Anteprima = std::function<void(QSharedPointer<Report::DocumentNode> documento,
                                         QSharedPointer<Report::CssStyleSheet> foglio,
                                         const QString &percorsoScript,
                                         QSharedPointer<IFileProvider> provider)>;
    static void SetAnteprima(const Anteprima &anteprima);

    void SetFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    QSharedPointer<IFileProvider> GetFileProvider() const { return m_provider; }
    void SetScriptPath(const QString &percorso) { m_percorsoScript = percorso; }
    QString GetScriptPath() const { return m_percorsoScript; }

    static ScriptReportElementoCore NewReport(const QString &titolo);
    // The "@page" margin and the "watermark" class rules.
    static ScriptReportFoglioCore NewStyleSheet();
    // The default rules, then those of the file the provider gives. False,
    // with the provider's error text, when it gives no device; without a
    // provider the file is ignored.
    bool NewStyleSheet(const QString &file, ScriptReportFoglioCore &foglio, QString &errore) const;
    // Nothing without a document root, a sheet or an installed preview.
    void Preview(const ScriptReportElementoCore &documento,
                 const ScriptReportFoglioCore &foglio) const;

private:
    QSharedPointer<IFileProvider> m_provider;
    QString m_percorsoScript;
};
