#pragma once

#include "ui/dialog/dlgbase.h"
#include "ui/dialog/tabwidgetbase.h"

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
QString HelpId(const QWidget *dialogo, const QWidget *pagina);
// Every page shows the dialog's data, or hands its values back.
void AggiornaPagine(const QList<QWidget *> &pagine);
void LeggiPagine(const QList<QWidget *> &pagine);
// The picture of the dialog, named after the open page.
void CatturaPagina(QWidget *dialogo, QWidget *pagina);

// The composition page of a page container, its "Composition:" header and
// its Apply button, and what both containers do with them.
class Composizione
{
public:
    // What the container lends: its pages in order, the check of the page
    // at an index (current when it fails), and its slots.
    struct Contenitore
    {
        std::function<QList<QWidget *>()> pagine;
        std::function<bool(int)> valida;
        std::function<void()> aggiornaDati;
        std::function<void()> leggiDati;
        std::function<void(int)> sceltaComposizione;
    };

    Composizione(QWidget *dialogo,
                 QVBoxLayout *layout,
                 QDialogButtonBox *pulsanti,
                 Contenitore contenitore);
    ~Composizione();
    Composizione(const Composizione &) = delete;
    Composizione &operator=(const Composizione &) = delete;

    // The header (once), the page over the store and Apply; null when the
    // dialog has its page already. The container adds the page it returns.
    TabPreferito *Crea(IPreferiti *preferiti,
                       const QString &nome,
                       ParametriDlgXML *parametri,
                       const QString &etichetta);

    TabPreferito *Pagina() const { return m_preferito; }
    QPushButton *Applica() const { return m_applica; }
    QComboBox *Combo() const;
    QString Nome() const;

    void AggiornaIntestazione();
    // Every page but the composition page disabled while it is read only.
    void AggiornaSoloLettura();
    // The mend: false, with the page's error, while the typed name fails the check.
    bool NomeValido();
    // Refills the pages from the record, then the header and the read-only state.
    void Riempi();
    // OK: every page checked, the pages read, the composition stored with
    // the current page index; false while a page fails.
    bool Accetta(int indiceCorrente);
    // True when the button was Apply and the composition was stored.
    bool Applicato(QAbstractButton *pulsante);
    void Scelta(int riga);
    // The combo's current row shows the page's name as typed.
    void MostraNomeDigitato();

private:
    void Salva();

    QWidget *m_dialogo;
    QVBoxLayout *m_layout;
    QDialogButtonBox *m_pulsanti;
    Contenitore m_contenitore;
    IntestazionePreferito *m_intestazione = nullptr;
    TabPreferito *m_preferito = nullptr;
    QPushButton *m_applica = nullptr;
};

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
    TabPreferito *GetTabPreferito() const { return m_composizione.Pagina(); }
    // Null without the composition page.
    QPushButton *GetApplyButton() const { return m_composizione.Applica(); }
    QComboBox *GetComboPreferiti() const { return m_composizione.Combo(); }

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

    QTabWidget *m_tab = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QVBoxLayout *m_layout = nullptr;
    dlgtab::Composizione m_composizione;
    int m_precedente = 0;
    bool m_aggiunta = false;
};
