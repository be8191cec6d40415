#pragma once

#include "ui/dialog/dlgbase.h"

#include <memory>

class QTextCodec;
class QTextDocument;
class QUrl;

namespace Ui {
class DlgTextViewer;
}

// Shows a read-only plain or rich text, and prints, saves (PDF, HTML,
// OpenDocument, text) and copies it. The window state is kept in the
// program settings as "TextViewerWindow".
class DlgTextViewer : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgTextViewer(QWidget *parent = nullptr);
    DlgTextViewer(const QString &titolo, const QString &testo, QWidget *parent = nullptr);
    ~DlgTextViewer() override;

    // A title of the text's own becomes the window title.
    void setText(const QString &testo);
    void setDefaultFolder(const QString &cartella) { m_cartella = cartella; }
    // Only the file-name part is used.
    void setOutputFileName(const QString &nome) { m_nomeFile = nome; }
    void setCodecName(const QString &codec) { m_codec = codec; }
    // Resizes the window to its text.
    void fitToText();

    static void showText(const QString &testo);
    static void showText(const QString &titolo, const QString &testo);

    Ui::DlgTextViewer *GetUi() const { return m_ui.get(); }
    QTextDocument *document() const;
    // The default folder joined with the output file's name.
    QString defaultFilePath() const;
    // The named codec, else UTF-8, else the locale's.
    QTextCodec *textCodecForExport() const;

public slots:
    void done(int risultato) override;

protected slots:
    void CmCopyToClipboard();
    void CmPrint();
    void CmSaveHtml();
    void CmSaveOdf();
    void CmSavePdf();
    void CmSaveTxt();
    void CmAnchorClicked(const QUrl &link);

private:
    void initDialog();
    void LeggiStatoFinestra();
    void SalvaStatoFinestra();
    // The save chooser for the file kind; empty when cancelled.
    QString ChiediFile(int tipo) const;
    void SalvaConFormato(int tipo, const QByteArray &formato, QTextCodec *codec);
    void ErroreScrittura(const QString &nome) const;

    std::unique_ptr<Ui::DlgTextViewer> m_ui;
    QString m_cartella;
    QString m_codec;
    QString m_nomeFile;
};
