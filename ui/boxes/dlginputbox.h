#pragma once

#include "system/carrotonda.h"
#include "ui/dialog/dlgbase.h"

#include <QAbstractItemView>
#include <QModelIndex>
#include <QStringList>

class ListaContCampo;
class QAbstractItemModel;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListView;

// "Select value": one or several entries of a list of key/value pairs, with
// an optional message and text field.
class DlgInputBoxLista : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgInputBoxLista(const QString &etichetta, QWidget *parent = nullptr);
    DlgInputBoxLista(const QString &titolo,
                     const QString &etichetta,
                     const QString &helpId,
                     QWidget *parent = nullptr);

    // A model of the dialog's own, key from field 1 and text from field 3.
    void SetListaValori(const ListaContCampo &lista);
    // The caller's model (not owned); the list shows its column 1.
    void SetModello(QAbstractItemModel *modello);
    void SelezionaValore(const QString &chiave);
    void SelezionaRiga(int riga);
    void SetModoSelezione(QAbstractItemView::SelectionMode modo);
    void MostraTesto(bool mostra);
    void MostraLista(bool mostra);
    void SetTesto(const QString &testo);
    QString GetTesto() const;
    void SetHelpId(const QString &helpId) { m_helpId = helpId; }
    // The key of the current entry; empty without one.
    QString GetValoreSelezionato() const;
    // The keys of the selected rows, in the selection model's order.
    QStringList GetValoriSelezionati() const;

    QListView *GetListView() const { return m_valuesListView; }
    QLineEdit *GetLineEdit() const { return m_valueLineEdit; }
    QLabel *GetMessageLabel() const { return m_messageLabel; }

public slots:
    void helpRequested() override;

protected slots:
    void ListaValoriCurrentChanged(const QModelIndex &corrente);
    void ListaValoriDoubleClick(const QModelIndex &corrente);

private:
    void Costruisci(const QString &etichetta);
    void Collega();
    // The list as wide as its longest text, as far as the screen allows.
    void AdattaLarghezza();
    QString ChiaveRiga(int riga) const;

    QString m_helpId;
    QAbstractItemModel *m_modello = nullptr;
    QLabel *m_messageLabel = nullptr;
    QListView *m_valuesListView = nullptr;
    QLineEdit *m_valueLineEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

// "Select value": one value typed in, as free text, a local date (checked) or
// a number formatted by a rounding rule.
class DlgInputBox : public DlgBase
{
    Q_OBJECT

public:
    DlgInputBox(const QString &messaggio, const QString &valore, QWidget *parent = nullptr);

    // yyyymmdd; the box shows it as local text and reads it back as yyyymmdd.
    void SetData(const QString &data);
    void SetNumero(double valore, const CArrotonda &arrotonda);
    // After Accepted: the text, or yyyymmdd in date mode.
    QString GetValore() const { return m_valore; }

    QLineEdit *GetLineEdit() const { return m_valueLineEdit; }

public slots:
    // Refuses an invalid date: the box then stays open.
    void accept() override;

protected slots:
    virtual bool LeggiDatiDialog();

private:
    QString m_valore;
    QString m_valoreIniziale;
    QString m_messaggio;
    bool m_numero = false;
    CArrotonda m_arrotonda{0, CArrotonda::ARROT_HALF_UP};
    bool m_data = false;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_rangeLabel = nullptr;
    QLineEdit *m_valueLineEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
