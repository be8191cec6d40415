#pragma once

#include <QMenu>
#include <QString>

class IPreferiti;
class KorAction;
class KorPairModel;
class QSignalMapper;

// The submenu of a command's compositions, filled from the store each time
// it opens; an entry asks for its composition through PreferitoClicked.
class MenuPreferiti : public QMenu
{
    Q_OBJECT

public:
    explicit MenuPreferiti(QWidget *parent = nullptr);

    // A store that is not owned; clears the application.
    void SetPreferiti(IPreferiti *preferiti);
    // The application makes a store of the id when one is needed; clears the store.
    void SetApplicazione(KorAction *applicazione, const QString &id);
    // All compositions, else only those shown in menus (the default).
    void SetTutti(bool tutti) { m_tutti = tutti; }
    // "..." after compositions that open their dialog (the default).
    void SetPuntini(bool puntini) { m_puntini = puntini; }
    void SetVoceDefault(const QString &nome, const QString &testo);
    void ClearVoceDefault() { SetVoceDefault(QString(), QString()); }

    // The rows of the model, plus the default entry when set and not listed.
    int NumeroVoci() const;

    virtual QString IdPreferiti() const;
    virtual void RiempiModello(KorPairModel &modello) const;

signals:
    void PreferitoClicked(const QString &idPreferiti, const QString &nomePreferito);

public slots:
    virtual void Seleziona(const QString &nome);

protected slots:
    virtual void RiempiMenu();

private:
    QSignalMapper *m_mapper = nullptr;
    IPreferiti *m_preferiti = nullptr;
    KorAction *m_applicazione = nullptr;
    QString m_id;
    QString m_testoDefault;
    QString m_nomeDefault;
    bool m_tutti = false;
    bool m_puntini = true;
};
