#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace korvel {

// Drives the modal widgets a test opens, as a user would: each step runs on
// the next modal widget that shows, once the one of the step before has been
// hidden. A modal widget that shows when no step is left is rejected and
// counted, so a test never hangs on a box it did not expect, also one that a
// step opens while it runs. With deferred
// steps each step runs from a single-shot timer of its own on the active
// modal widget, so a step may open further modal boxes that later steps answer.
class GuidaModale : public QObject
{
public:
    using Passo = std::function<void(QWidget *)>;

    GuidaModale();
    explicit GuidaModale(const QList<Passo> &passi);
    ~GuidaModale() override;

    void Aggiungi(const Passo &passo) { m_passi.append(passo); }
    void SetDifferiti(bool differiti) { m_differiti = differiti; }
    // The same step for the next n modal widgets.
    void Ripeti(int n, const Passo &passo);
    int Eseguiti() const { return m_eseguiti; }
    int Inattesi() const { return m_inattesi; }
    int Rimasti() const { return m_passi.size(); }

    // Steps made of common gestures.
    static Passo Premi(const QString &testoPulsante);
    static Passo Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    static Passo Accetta();
    static Passo Rifiuta();
    // Picks the file in a file dialog and presses Return in its name field.
    static Passo ScegliFile(const QString &file);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Controlla();

    QTimer m_timer;
    QList<Passo> m_passi;
    QPointer<QWidget> m_ultimo;
    int m_eseguiti = 0;
    int m_inattesi = 0;
    bool m_differiti = false;
    bool m_inAttesa = false; // a deferred step is queued and has not run yet
};

// The push button of a widget whose text, without its '&' marks, is the given one.
QAbstractButton *PulsanteConTesto(QWidget *contenitore, const QString &testo);

} // namespace korvel
