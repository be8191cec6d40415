#pragma once

class CD_RiprendiCassa_Parametri;
class ContBase;
class ImportaCambi_Parametri;
class ImportaCodIva_Parametri;
class ImportaConti_Parametri;
class ImportaMov_Parametri;
class KorPairModel;
class Param_ImportaTutto;
class QString;
class QStringList;
class QWidget;

// The accounting dialogs that importers and commands ask through. The window
// layer installs the real dialogs; until then, and in tests that install
// none, the null answerer cancels every dialog.
class IDialoghiConta
{
public:
    virtual ~IDialoghiConta();

    // The options of a transactions import, edited in place; true when
    // accepted. escludiAbilitato enables the exclude-duplicates choice.
    virtual bool ImportaMovimenti(ContBase *destinazione,
                                  ImportaMov_Parametri &parametri,
                                  bool mostraContoDestinazione,
                                  bool conFatture,
                                  bool escludiAbilitato,
                                  QWidget *genitore) = 0;
    // The options of an accounts import; categorie hides the opening balance.
    virtual bool DlgImportaConti(ContBase *destinazione,
                                 ImportaConti_Parametri &parametri,
                                 bool categorie,
                                 QWidget *genitore) = 0;
    // date: the internal dates of the source's rates, sorted, "" for the
    // current rates.
    virtual bool DlgImportaCambi(ContBase *destinazione,
                                 ImportaCambi_Parametri &parametri,
                                 const QStringList &date,
                                 QWidget *genitore) = 0;
    virtual bool DlgImportaCodIva(ContBase *destinazione,
                                  ImportaCodIva_Parametri &parametri,
                                  QWidget *genitore) = 0;
    // The options of a cash-book take-over; conti lists the destination
    // accounts, documenti the proposed document numbers.
    virtual bool DlgDoppiaRiprendiCassa(ContBase *destinazione,
                                        CD_RiprendiCassa_Parametri &parametri,
                                        const KorPairModel &conti,
                                        const KorPairModel &documenti,
                                        QWidget *genitore) = 0;
    // The options of merging another file; the four lists offer the match
    // columns of the source accounts and categories, then of the target's.
    virtual bool DlgImportaTuttoConverti(ContBase *destinazione,
                                         Param_ImportaTutto &parametri,
                                         const QString &sorgente,
                                         const QString &destinazioneFile,
                                         const KorPairModel *colonne[4],
                                         QWidget *genitore) = 0;

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiConta *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiConta *dialoghi);
};

class DialoghiContaNulli : public IDialoghiConta
{
public:
    bool ImportaMovimenti(ContBase *, ImportaMov_Parametri &, bool, bool, bool, QWidget *) override
    {
        return false;
    }
    bool DlgImportaConti(ContBase *, ImportaConti_Parametri &, bool, QWidget *) override
    {
        return false;
    }
    bool DlgImportaCambi(ContBase *, ImportaCambi_Parametri &, const QStringList &, QWidget *) override
    {
        return false;
    }
    bool DlgImportaCodIva(ContBase *, ImportaCodIva_Parametri &, QWidget *) override
    {
        return false;
    }
    bool DlgDoppiaRiprendiCassa(ContBase *,
                                CD_RiprendiCassa_Parametri &,
                                const KorPairModel &,
                                const KorPairModel &,
                                QWidget *) override
    {
        return false;
    }
    bool DlgImportaTuttoConverti(ContBase *,
                                 Param_ImportaTutto &,
                                 const QString &,
                                 const QString &,
                                 const KorPairModel *[4],
                                 QWidget *) override
    {
        return false;
    }
};
