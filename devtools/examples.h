#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ContBase;
class ContCassa;
class ContDoppia;
class KorCartella;
class KDTabDati;

// Developer checks of the example documents shipped with the program: their
// catalogues (*.cfg), foreign files, the accounting settings of each example,
// their conversion into fresh documents and their HTML previews. Findings go
// to the program's message list; progress and cancel to the wait tool.
class Examples : public QObject
{
public:
    explicit Examples(KorCartella *cartella, bool ridotto = false);

    static bool ControllaCfg(const QString &cartella);
    static bool ControllaFileEstranei(const QString &cartella);
    static bool ControllaEsempi(const QString &cartella, bool ridotto);
    static bool ConvertiEsempi(const QString &percorso, bool ridotto);
    static bool CreaAnteprimeHtml(const QString &percorso);
    static bool ControllaCartella(KorCartella *cartella, bool ridotto);
    static bool CreaAnteprimaHtml(const QString &percorso, bool chiedi);
    static bool ConvertiFile(const QString &percorso, bool ridotto);

    static bool IsCodicePaeseValido(const QString &codice);
    // The example files (*.ac2, *.xkp) below the folder.
    static QStringList FileEsempi(const QString &cartella);
    // The catalogue rows of every *.cfg below the folder: trimmed fields,
    // comments skipped, field 5 prefixed with the catalogue's folder.
    static QList<QStringList> LeggiCatalogo(const QString &cartella);

    void Controlla();
    // The VAT codes against the reference beside the examples folder
    // (ExamplesReferences/<example folder>.vattable.ac2), when there is one.
    void ControllaTabellaIva();
    void Converti();
    // The monthly and quarterly compositions of the accounting report, in the
    // creation language; rimuoviVecchi first drops every saved composition.
    void AggiungiPreferiti(bool rimuoviVecchi);
    QString TabellaHtml(const KDTabDati *tabella, const QList<int> &colonne) const;

private:
    // Compositions of every command id: the first selected, the imported
    // defaults dropped, the rows of an id left empty removed.
    void PulisciPreferiti();
    void Messaggio(const QString &testo) const;
    // A finding of the conversion, kept after the converted document closes.
    void MessaggioConversione(const QString &testo) const;

    KorCartella *m_cartella = nullptr;
    ContBase *m_conta = nullptr;
    ContDoppia *m_doppia = nullptr;
    ContCassa *m_cassa = nullptr;
    bool m_ridotto = false;
    QString m_percorso; // the file being converted
};
