#pragma once

#include "base/services/idialoghiscript.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QWindow;

// The answerer of the script self-tests. While it lives it stands in for the
// installed one and answers every box at once: OK with the value offered, or
// Cancel when told, writing down what was asked ("getDouble Title", ...).
// Forms and QML views are built by the answerer it replaced; a QML view is
// accepted once it shows, by a click on its item named "ok" (closed when it
// has none).
class DialoghiScriptProva : public QObject, public IDialoghiScript
{
public:
    DialoghiScriptProva();
    ~DialoghiScriptProva() override;

    DialoghiScriptProva(const DialoghiScriptProva &) = delete;
    DialoghiScriptProva &operator=(const DialoghiScriptProva &) = delete;

    void SetAnnulla(bool annulla) { m_annulla = annulla; }
    const QStringList &Richieste() const { return m_richieste; }
    int VisteCreate() const { return m_visteCreate; }
    int VisteAccettate() const { return m_visteAccettate; }

    bool GetDouble(const QString &titolo,
                   const QString &etichetta,
                   double valore,
                   double minimo,
                   double massimo,
                   int decimali,
                   double &risultato) override;
    bool GetInt(const QString &titolo,
                const QString &etichetta,
                int valore,
                int minimo,
                int massimo,
                int passo,
                int &risultato) override;
    bool GetItem(const QString &titolo,
                 const QString &etichetta,
                 const QStringList &voci,
                 int corrente,
                 bool modificabile,
                 QString &risultato) override;
    bool GetText(const QString &titolo,
                 const QString &etichetta,
                 const QString &testo,
                 QString &risultato) override;
    bool GetPeriod(const ScriptPeriodoRichiesta &richiesta, ScriptPeriodoScelto &scelta) override;
    void ShowInformation(const QString &titolo, const QString &testo) override;
    bool ShowQuestion(const QString &titolo, const QString &domanda) override;
    void ShowText(const ScriptTestoVista &vista) override;
    void ShowHelp(const QString &nome) override;
    QString
    OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro) override;
    bool CreaForm(QIODevice *device, QWidget *&form) override;
    QObject *
    CreaVistaQml(const QString &titolo, const QString &percorso, bool js, QString &errore) override;

    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // False, with the request written down, when the box is cancelled.
    bool Chiedi(const char *tipo, const QString &titolo);
    void Accetta(QWindow *vista);

    IDialoghiScript *m_prima;
    bool m_annulla = false;
    QStringList m_richieste;
    QSet<QObject *> m_inAccettazione;
    int m_visteCreate = 0;
    int m_visteAccettate = 0;
};

// Keeps a self-test function from waiting on a person: a window that opens
// while the guard lives and is still open 10 s later fails the running test
// function, by name, and is closed so that the function goes on.
class GuardiaDialoghi : public QObject
{
public:
    static constexpr int kLimiteMs = 10000;

    explicit GuardiaDialoghi(int limiteMs = kLimiteMs);

    // The windows closed by the guard, by title.
    const QStringList &Chiuse() const { return m_chiuse; }

private:
    void Controlla();

    int m_limiteMs;
    QTimer m_timer;
    QSet<QWindow *> m_giaAperte;
    QHash<QWindow *, QElapsedTimer> m_aperte;
    QStringList m_chiuse;
};
