#pragma once

#include <QList>
#include <QString>

#include <memory>

class ContBase;
class KorCartella;
class QByteArray;
class QWidget;

// The importers the accounting window's import command hands its file to.
// The installed set (tests install a recording one), else the accounting's
// own importers. Each returns whether rows were imported.
class IImportatoriConta
{
public:
    // The sources of CD_ImportaMovimenti.
    enum Movimenti {
        DaDoppia = 1,              // double-entry transactions of another file
        DaEntrateUscite = 2,       // income and expense transactions of another file
        EntrateUsciteInDoppia = 3, // income and expense transactions into double entry
        TxtColHeader = 4,          // text with column headers
        TxtEstratto = 5,           // income/expense transactions text
        MT940 = 6,
        Camt = 7, // ISO 20022
    };
    // The tables of ImportaContaBase::ImportaInTabella.
    enum Tabella { Conti = 1, Categorie = 2 };

    virtual ~IImportatoriConta();

    virtual bool CD_RiprendiCassa(ContBase *conta, const QString &file);
    virtual bool CD_ImportaMovimenti(
        ContBase *conta, int sorgente, const QString &file, bool utf8, bool appunti);
    // testo: a text file with column headers, else an accounting file.
    virtual bool ImportaInTabella(
        ContBase *conta, int tabella, const QString &file, bool testo, bool utf8, bool appunti);
    virtual bool
    ImportaCodIva(ContBase *conta, const QString &file, bool testo, bool utf8, bool appunti);
    virtual bool
    ImportaCambi(ContBase *conta, const QString &file, bool testo, bool utf8, bool appunti);
    virtual bool ContaImportaTuttoConverti(ContBase *conta, const QString &file);

    static IImportatoriConta *Get();                 // never null
    static void Set(IImportatoriConta *importatori); // not owned; null: the accounting's own
};

// What an import app sees of one run.
struct ContestoFiltroImporta
{
    KorCartella *cartella = nullptr;
    KorCartella *documentoInput = nullptr; // input of a document app
    QString testoInput;
    int modo = -1;
    QString testo2;
    QString testoOutput;
};

// An import app (script filter) of the catalogue.
class IFiltroImporta
{
public:
    enum FormatoInput { InputTesto = 0, InputAc2 = 1 };
    enum FormatoOutput { OutputTabella = 0, OutputMovimentiSemplici = 3 };

    virtual ~IFiltroImporta();
    virtual int GetInputFormat() const = 0;
    virtual int GetOutputFormat() const = 0;
    // The input bytes in the app's input encoding.
    virtual QString Decodifica(const QByteArray &dati) const;
    virtual bool Esegui(ContestoFiltroImporta &contesto) = 0;
    virtual QString GetErrorMsg() const = 0;
};

// An import app of the filter catalogue as the import dialog lists it.
struct FiltroImportaInfo
{
    QString id;
    QString descrizione;
    QString nomeFile;     // the app's script file
    QString filtroInput;  // file-dialog filter of its input
    QString formatoInput; // "ac2" for an accounting file as input
    int task = 0;         // import bits: 8, 16, 32, 64, 128
    bool abilitato = true;
};

// The catalogue of import apps. None is installed until the extension
// system provides one: the import dialog then lists no app entries and
// disables "Manage apps...".
class ICatalogoFiltriImporta
{
public:
    virtual ~ICatalogoFiltriImporta();
    virtual QList<FiltroImportaInfo> Filtri() = 0;
    // The extension manager for the import type; seleziona is the script
    // file to preselect.
    virtual void
    GestisciFiltri(int tipo, ContBase *conta, const QString &seleziona, QWidget *genitore) = 0;

    // The app whose script file is fileScript; null when there is none.
    virtual std::unique_ptr<IFiltroImporta> TrovaFiltro(const QString &fileScript) = 0;

    static ICatalogoFiltriImporta *Get(); // null when none is installed
    static void Set(ICatalogoFiltriImporta *catalogo);
};
