#pragma once

#include <QMenu>
#include <QPointer>

#include <memory>

class KorPairModel;
class QSignalMapper;

// The main window's "Fav&orites" menu: the compositions of every command of
// the active document window marked for it; an entry runs its command.
class MenuComposizioniPreferite : public QMenu
{
    Q_OBJECT

public:
    explicit MenuComposizioniPreferite(QWidget *parent = nullptr);
    ~MenuComposizioniPreferite() override;

    // The active document window (see finestrapreferiti); null for none.
    void SetDataWindow(QWidget *finestra);
    bool HasPreferiti();

protected slots:
    void onCartellaChanged();
    void onPreferitoClicked(const QString &chiave);
    void RiempiMenu();

protected:
    // Rows keyed "id::name", sorted by text.
    virtual std::shared_ptr<KorPairModel> CreaModello();

private:
    std::shared_ptr<KorPairModel> Modello();

    QPointer<QWidget> m_finestra;
    QSignalMapper *m_mapper = nullptr;
    std::shared_ptr<KorPairModel> m_modello;
};
