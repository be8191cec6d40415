#pragma once

#include "base/table/parametridlgxml.h"
#include "tests/support/guidamodale.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/dlgtreetabbase.h"
#include "ui/dialog/tabwidgetbase.h"

#include "base/document/korcartella.h"

#include <QLineEdit>
#include <QStringList>

namespace dlgtest {

// The program's real boxes, with the file choosers answered by the test.
class DialoghiProva : public DialoghiFinestra
{
public:
    QString
    getSaveFileName(const QString &titolo, const QString &percorso, const QString &filtro) override;
    QString
    getOpenFileName(const QString &titolo, const QString &cartella, const QString &filtro) override;

    QString rispostaSalva;   // the path chosen for saving; empty cancels
    QString rispostaApri;    // the file chosen for opening; empty cancels
    QString propostoSalva;   // what the save chooser was started at
    QString titoloSalva;
    QString filtroSalva;
    int domandeFile = 0;
};

// Installs DialoghiProva and the real list dialogs while it lives.
class Risponditori
{
public:
    Risponditori();
    ~Risponditori();
    Risponditori(const Risponditori &) = delete;
    Risponditori &operator=(const Risponditori &) = delete;

    DialoghiProva dialoghi;
    DialoghiTabelleFinestra tabelle;

private:
    IDialoghi *m_prima = nullptr;
    IDialoghiTabelle *m_primaTabelle = nullptr;
};

// Drives the modal widgets with deferred steps: a step may open further boxes.
class GuidaDifferita : public korvel::GuidaModale
{
public:
    explicit GuidaDifferita(const QList<Passo> &passi)
        : GuidaModale(passi)
    {
        SetDifferiti(true);
    }
};

// The child of the widget with that object name, or null.
template<typename T>
T *Figlio(QWidget *w, const char *nome)
{
    return w->findChild<T *>(QLatin1String(nome));
}

// Clicks a check box on its indicator (its middle may lie past the label).
void Spunta(QWidget *box);

// Types the text over the field's as a user does, then leaves the field with
// Tab; what the field shows then.
QString DigitaEEsci(QLineEdit *campo, const QString &testo);

// Reads the text of the message box into testo, then presses the button.
korvel::GuidaModale::Passo LeggiEPremi(QString *testo, const QString &pulsante);

// A page with one line edit; invalid while its text is "bad", with the
// error the test gives it (none: an empty list).
class PaginaProva : public TabWidgetBase
{
    Q_OBJECT

public:
    PaginaProva(const QString &titolo, QString *valore, QWidget *parent = nullptr);

    bool ValuesValid() override;
    ListaErroriTab ValuesErrors() override;

    QLineEdit *edit = nullptr;
    ListaErroriTab errori;
    int letture = 0;
    int riempimenti = 0;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    QString *m_valore;
};

// Three pages over three texts, and the composition page when given a store.
class DlgProva : public DlgTabBase
{
    Q_OBJECT

public:
    explicit DlgProva(QWidget *parent = nullptr);
    QString TitoloDialog() override { return QStringLiteral("Test dialog"); }

    QString valori[3];
    PaginaProva *pagine[3] = {};
};

// Two pages in a group and one alone, as a tree.
class DlgAlberoProva : public DlgTreeTabBase
{
    Q_OBJECT

public:
    explicit DlgAlberoProva(QWidget *parent = nullptr);
    QString TitoloDialog() override { return QStringLiteral("Tree dialog"); }

    QString valori[3];
    PaginaProva *pagine[3] = {};
};

// A document window as the composition actions and menus see it: its
// document and the composition commands, which it records.
class FinestraProva : public QWidget
{
    Q_OBJECT

public:
    explicit FinestraProva(KorCartella *cartella)
        : m_cartella(cartella)
    {}

    Q_INVOKABLE KorCartella *GetCartella() const { return m_cartella; }

    QStringList chiamate; // "id|name|flags", flags "-" for the two-argument form

public slots:
    bool PreferitiVisualizza(const QString &id, const QString &nome, int flags)
    {
        chiamate << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(flags);
        return true;
    }
    bool PreferitiVisualizza(const QString &id, const QString &nome)
    {
        chiamate << id + QLatin1Char('|') + nome + QStringLiteral("|-");
        return true;
    }
    void PreferitiAggiorna(const QString &id, const QString &nome)
    {
        chiamate << QStringLiteral("update|") + id + QLatin1Char('|') + nome;
    }

signals:
    void cartellaModified();

private:
    KorCartella *m_cartella;
};

} // namespace dlgtest
