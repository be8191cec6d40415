#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/parametridlgxml.h"
#include "korapp/companions/flex/flex.h"

#include <QPointer>

// What the file listing reads: the base directory and the listing's options.
class FFileListing_Parametri : public ParametriDlgXML
{
public:
    static QString NomeElemento() { return QStringLiteral("FFileListing_Parametri"); }

    void LeggiXml(const QDomNode &node) override;
    QDomElement ScriviXml() const override;

    QString baseDirectory;
    QString parentDirectory; // set by each listing
    bool percorsiRelativi = false;
    bool hashInLettura = false;
    bool passoExtra = false; // only one more progress step
};

// A document listing a directory tree in the table 200: one row per entry
// below the base directory, with directory totals and, on request, the
// SHA-256 of each file. Symbolic links are listed as entries of their own
// and never followed.
class FFileListing : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_FILE = 200;
    static constexpr int OrdineTabella = 1000;
    // The row's kind in FileType.
    static constexpr int TIPO_FILE = 1;
    static constexpr int TIPO_CARTELLA = 2;
    static constexpr int TIPO_BUNDLE = 3;

    explicit FFileListing(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~FFileListing() override;

    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    bool CollegaTabelle() override;
    void AggiornaApplicazione(bool) override {}
    void RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione) override;
    void Ricalcola() override;
    void LeggiImpostazioni() override;
    void ScriviImpostazioni() override;

    FFileListing_Parametri &Parametri() { return m_parametri; }
    KDTabDati *GetTabella() const { return m_tabella; }

    // Asks for the base directory and lists it; false on cancel.
    virtual bool LeggiCartella();
    bool ReadFileInfo() { return LeggiCartella(); }
    // Hashes every file row.
    virtual bool CalcolaHash();
    bool CalculateHash() { return CalcolaHash(); }

    void ReadDirectory(FFileListing_Parametri &parametri);
    void ListDirectory(FFileListing_Parametri &parametri);
    void ReadEntryInfo(const FFileListing_Parametri &parametri,
                       KDTabDati *tabella,
                       const QList<int> &righe);
    void
    HashFiles(const FFileListing_Parametri &parametri, KDTabDati *tabella, const QList<int> &righe);
    void SumDirectories(const FFileListing_Parametri &parametri, KDTabDati *tabella);

    // The SHA-256 of the whole file, in Base64 without the "=" padding;
    // false when the file cannot be read.
    static bool HashFile(const QString &percorso, QString &hash);

private:
    QString PercorsoCompleto(const FFileListing_Parametri &parametri, const QString &rowId) const;

    QPointer<KDTabDati> m_tabella;
    FFileListing_Parametri m_parametri;
};
