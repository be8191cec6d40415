#pragma once

#include <QMenu>

// The developer test menu: its slots are the tools; those without effect
// have no entry.
class TestMenu : public QMenu
{
    Q_OBJECT

public:
    explicit TestMenu(QWidget *parent = nullptr);
    TestMenu(const QString &title, QWidget *parent = nullptr);

    QAction *GetActionEseguiSelfTest() const { return m_eseguiSelfTest; }
    QAction *GetActionConfrontaRisultati() const { return m_confrontaRisultati; }

protected slots:
    void testConta() {}
    void testCompare() {}
    void testCreateAc2Files() {}
    // Every message of the translation files in the data-analysis dialog.
    void testAnalizzaTraduzioni();
    void testAnalizzaTraduzioniAffiancate() {}
    void testAnalizzaErroriTraduzioni() {}
    void testEsportaMessaggiErrore() {}
    // The message ids of the translation files that no source names, in the text viewer.
    void testTrovaMessaggiErroreNonUsati();
    void testTrovaMessaggiNonUsati();
    void testCartellaCorrente() {}
    void testCfgEsempiKorvel() {}
    void testEsempiInternet() {}
    void testConvertiEsempi() {}
    void testConvertiEsempiInternet() {}
    void testCreaAnteprimaHtml() {}
    // The script-apply dialog, then the chosen app on each .ac2 file directly
    // in the folder; each document is released unsaved. Its messages and the
    // app's errors stay in the message list, each after the file's name.
    void testApplicaScript();
    void testSpareOne() {}
    void testSpareTwo() {}
    // Copies of an icon in the sizes 16 to 1024 beside it.
    void toolCreaIconePerDimensione();
    void toolResetPortalData() {}
    // Transactions of the active double-entry document with an amount and
    // neither an amount in currency nor a currency: the basic currency when
    // one account is held in another currency, else the amount. One undo
    // step; a message when the Totals balances change.
    void toolRiempiImportiMonetaMancanti();

    // The run dialog, then the run under progress; its summary and
    // differences in the text viewer.
    void testEseguiSelfTest();
    // The compare dialog, then the differences of the two runs.
    void testConfrontaRisultati();

private:
    void CreaVoci();
    static void MostraMessaggiNonUsati(bool tutti);

    QString m_cartellaEsempi;
    QAction *m_eseguiSelfTest = nullptr;
    QAction *m_confrontaRisultati = nullptr;
};
