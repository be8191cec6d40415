#pragma once

#include "ui/dlgbase.h"
#include "ui/tabwidgetbase.h"

#include <functional>

class KorPairModel;
class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TabPreferito;

// The "Composition:" header of a page dialog: shown above the pages while the
// command has two compositions or more.
class IntestazionePreferito
{
public:
    IntestazionePreferito(QWidget *dialogo, const QString &etichetta);
    // The header's layout while it is out of the dialog's layout.
    ~IntestazionePreferito();
    IntestazionePreferito(const IntestazionePreferito &) = delete;
    IntestazionePreferito &operator=(const IntestazionePreferito &) = delete;

    // Refills the names, shows or hides the header and selects the composition.
    void Aggiorna(QVBoxLayout *principale, TabPreferito *preferito, const QString &nome);

    QHBoxLayout *layout = nullptr;
    QLabel *label = nullptr;
    QComboBox *combo = nullptr;
    KorPairModel *modello = nullptr;
    bool inLayout = false;
};

// What the two page containers share: the check of one page, the mended
// save of the composition on Apply and on a combo switch.
namespace dlgtab {

// True when the page passes; else makes it current with the container's
// signals blocked and shows its first error ("Undefined error" without one).
bool ValidaPagina(QWidget *pagina, const std::function<void()> &rendiCorrente);
// The page's read-only state: every page but the composition page disabled.
void ImpostaSoloLettura(const QList<QWidget *> &pagine, TabPreferito *preferito);
QString HelpId(const QWidget *dialogo, const QWidget *pagina);
// Every page shows the dialog's data, or hands its values back.
void AggiornaPagine(const QList<QWidget *> &pagine);
void LeggiPagine(const QList<QWidget *> &pagine);
// Stores the current composition and writes the store.
void SalvaPreferito(TabPreferito *preferito);
// The picture of the dialog, named after the open page.
void CatturaPagina(QWidget *dialogo, QWidget *pagina);

} // namespace dlgtab

// A page dialog showing its pages as tabs, optionally with the composition page.
class DlgTabBase : public DlgBase, public IDlgTab
{
    Q_OBJECT

public:
    explicit DlgTabBase(QWidget *parent = nullptr);
    ~DlgTabBase() override;

    void IniziaGruppo(const QString &) override {}
    void TerminaGruppo() override {}
    void AggiungiTabConTitolo(QWidget *pagina, const QString &titolo) override;
    void AggiungiTab(QWidget *pagina) override;
    void AggiungiTabPreferito(IPreferiti *preferiti,
                              const QString &nome,
                              ParametriDlgXML *parametri) override;
    int IndiceTabCorrente() const override;
    QString NomePreferito() const override;
    void ImpostaTabCorrente(int indice) override;
    void MostraTab(QWidget *pagina) override;

    void InserisciTab(int indice, QWidget *pagina);
    void AggiornaComboBoxPreferiti();
    void AggiornaSoloLettura();
    // Hides the composition page's options.
    void NascondiOpzioniPreferito();

    QTabWidget *GetTabWidget() const { return m_tab; }
    QDialogButtonBox *GetButtonBox() const { return m_buttons; }
    TabPreferito *GetTabPreferito() const { return m_preferito; }
    // Null without the composition page.
    QPushButton *GetApplyButton() const { return m_applica; }
    QComboBox *GetComboPreferiti() const;

signals:
    void applicaClicked();

public slots:
    void accept() override;
    void helpRequested() override;

protected slots:
    virtual void leggiDatiDialog();
    void createDocImage() override;

protected:
    virtual void DopoLeggiDatiDialog() {}
    virtual void PrimaDiAggiornaDatiDialog() {}
    void showEvent(QShowEvent *event) override;

private slots:
    void buttonClicked(QAbstractButton *pulsante);
    void currentTabChanged(int indice);
    void currentFavoritoChanged(int riga);
    void aggiornaDatiDialog();

private:
    QList<QWidget *> Pagine() const;
    bool ValidaIndice(int indice);
    // The mend: false, with the page's error, while the typed name fails the check.
    bool NomePreferitoValido();

    QTabWidget *m_tab = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QVBoxLayout *m_layout = nullptr;
    IntestazionePreferito *m_intestazione = nullptr;
    TabPreferito *m_preferito = nullptr;
    QPushButton *m_applica = nullptr;
    int m_precedente = 0;
    bool m_aggiunta = false;
};
