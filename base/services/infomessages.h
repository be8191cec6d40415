#pragma once

#include <QString>

#include <vector>

class TextDef;

// One row of the information pane. Amounts are in the internal number form.
struct InfoRiga
{
    int tipo = 0; // 0 black, 1 blue, 2 red; also the group the row is shown in
    QString valore;
    QString testo;
    QString helpId;
    QString importo1;
    QString importo2;
    QString valuta;
    QString importo3;
    QString importo4;
};

// The rows of the information pane for the current cell, and the two texts of
// the main window's status bar. Built empty, filled, rendered, dropped.
class InfoMessages
{
public:
    InfoMessages() = default;
    virtual ~InfoMessages() = default;

    void AggiungiBottone(const QString &testo, const QString &importo1 = QString());
    void AggiungiBottone1(const QString &testo, const QString &importo1 = QString());
    void AggiungiBottone2(const QString &testo, const QString &importo1 = QString());
    // A text item gives its translated text and the help id of its error form.
    void AggiungiLink(const TextDef &item, const QString &importo1 = QString());
    void AggiungiLink1(const TextDef &item, const QString &importo1 = QString());
    void AggiungiLink2(const TextDef &item, const QString &importo1 = QString());
    void AggiungiBottoneComando(const QString &valore,
                                const QString &testo,
                                const QString &importo1 = QString(),
                                const QString &importo2 = QString(),
                                const QString &valuta = QString(),
                                const QString &importo3 = QString(),
                                const QString &importo4 = QString());
    void AggiungiValoreTesto1(const QString &valore, const QString &testo);
    void AggiungiValoreTesto2(const QString &valore, const QString &testo);
    void AggiungiLinkTesto1(const QString &valore, const TextDef &item);
    void AggiungiLinkTesto(const QString &valore, const TextDef &item);

    // The pane as an HTML table: red rows first, then blue, then black, each
    // group in the order added. Every text from the rows is escaped.
    QString GetHtml() const;
    // The help id of the first red row that has one, else of the first blue
    // row; black rows never count.
    QString GetHelpIdPrioritario() const;

    const std::vector<InfoRiga> &GetRighe() const { return m_righe; }

    QString GetStatusText() const { return m_statusText; }
    void SetStatusText(const QString &testo) { m_statusText = testo; }
    QString GetLabelText() const { return m_labelText; }
    void SetLabelText(const QString &testo) { m_labelText = testo; }

private:
    InfoRiga &Aggiungi(int tipo);
    InfoRiga &AggiungiItem(int tipo, const TextDef &item);
    QString RigaHtml(const InfoRiga &riga, bool negativiInRosso) const;

    std::vector<InfoRiga> m_righe;
    QString m_statusText; // the status bar's temporary message
    QString m_labelText;  // the permanent label at the right of the status bar
};
