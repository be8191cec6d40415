#pragma once

#include "base/table/strufindreplace.h"
#include "system/posizione.h"
#include "ui/dialog/dlgbase.h"

#include <QMutex>
#include <QPointer>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// The program's one find and replace window: modeless, on top, working on the
// table page of the active document window. The page and the window are
// reached by their slot names (TestoFindNext, TestoReplace, TestoReplaceAll,
// TestoFindAll), so any object offering them can stand in.
class DlgFindAndReplace : public DlgBase
{
    Q_OBJECT

public:
    // Where the dialog finds the current table page and document window;
    // tests point them at their own objects. Empty: the active window's.
    using Ricerca = std::function<QObject *()>;
    static void SetTrovaPagina(const Ricerca &trova);
    static void SetTrovaFinestra(const Ricerca &trova);

    // Shows the one instance on the record (created when missing, with the
    // active window as parent), refilled and raised.
    static DlgFindAndReplace *Apri(const StruFindReplace &ricerca);
    static DlgFindAndReplace *Istanza();
    // Switches the instance's stay-on-top flag.
    static void SetSempreInPrimoPiano(bool attivo);

    const StruFindReplace &GetRicerca() const { return m_ricerca; }
    int Modo() const { return m_modo; }

    // The child widgets, for tests.
    QComboBox *SearchTextComboBox() const { return searchTextComboBox; }
    QComboBox *ReplaceWithComboBox() const { return replaceWithComboBox; }
    QCheckBox *MatchCaseCheckBox() const { return matchCaseCheckBox; }
    QCheckBox *SelectedAreaOnlyCheckBox() const { return selectedAreaOnlyCheckBox; }
    QPushButton *ReplaceButton() const { return replaceButton; }
    QPushButton *ReplaceAllButton() const { return replaceAllButton; }
    QPushButton *FindNextButton() const { return findNextButton; }
    QPushButton *FindPreviousButton() const { return findPreviousButton; }
    QPushButton *FindAllButton() const { return findAllButton; }
    QDialogButtonBox *ButtonBox() const { return buttonBox; }

public slots:
    // Closes the instance; false when it refused (an action runs), true also
    // without an instance.
    static bool CloseDialog();

protected slots:
    void AggiornaDatiDlg();
    QObject *GetTabDatiView();
    QObject *GetKorDataWindow();
    bool LeggiDatiDialog();
    bool FindAllClicked();
    bool FindNextClicked();
    bool FindPreviousClicked();
    void ReplaceClicked();
    void ReplaceAllClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void enterEvent(QEvent *event) override;
    // The main window's close asks this window first; a refusal keeps both open.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DlgFindAndReplace(QWidget *parent);
    void SetModo(bool sostituisci);
    bool Trova(bool indietro);
    void MostraTrovato(QObject *pagina);
    void CopiaInGlobale();
    void TestoNonTrovato();
    void SalvaGeometria();

    StruFindReplace m_ricerca;
    int m_modo = 0; // 0 find, 1 find and replace
    QMutex m_mutex;
    Posizione m_posizione1;
    Posizione m_posizione2;

    static QPointer<DlgFindAndReplace> s_istanza;

    QLabel *searchTextLabel = nullptr;
    QComboBox *searchTextComboBox = nullptr;
    QLabel *replaceWithLlabel = nullptr;
    QComboBox *replaceWithComboBox = nullptr;
    QCheckBox *wholeWordsOnlyCheckBox = nullptr;
    QCheckBox *matchCaseCheckBox = nullptr;
    QCheckBox *selectedAreaOnlyCheckBox = nullptr;
    QPushButton *replaceButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QPushButton *findNextButton = nullptr;
    QPushButton *findPreviousButton = nullptr;
    QPushButton *findAllButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
