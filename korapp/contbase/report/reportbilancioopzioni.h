#pragma once

#include <QString>

class ContCampo;
class KorCartella;

// Options of the enhanced balance sheet, as far as the accounting reads them:
// the four headings above the amount columns, in the numbered store.
class ReportBilancioOpzioni
{
public:
    explicit ReportBilancioOpzioni(KorCartella *cartella = nullptr);

    void Inizializza();
    // Numbered store with base b: the headings in b+14 to b+17. A text is
    // stored unchanged; an empty text removes the field.
    void LeggiDaContCampo(const ContCampo &campi, int base);
    void ScriviInContCampo(ContCampo &campi, int base) const;
    KorCartella *GetCartella() const { return m_cartella; }

    QString csInt_CurrentBil;
    QString csInt_PrecBil;
    QString csInt_CurrentCE;
    QString csInt_PrecCE;

private:
    KorCartella *m_cartella;
};
