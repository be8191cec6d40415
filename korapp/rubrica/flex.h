#pragma once

#include "base/services/koraction.h"
#include "base/table/rigalist.h"

#include <QList>
#include <QString>

class KDTabDati;
class KorCartella;
class ParametriNuovaCartella;
class StruStampaEtichette;
class QWidget;

// The companion table applications. The document windows of these
// applications choose their class by the application's class. Until the
// applications are complete, their commands do nothing and answer false.
class Flex : public KorAction
{
    Q_OBJECT

public:
    explicit Flex(KorCartella *cartella, const ParametriNuovaCartella *parametri = nullptr);
    ~Flex() override;

    // Indexes of the main-list rows whose "ArchivedDate" is not empty, or
    // whose due date and return date are both not empty.
    static QList<int> RigheDaArchiviare(const KDTabDati *tabella);

    // Moves the rows to archive of each table into the archive list.
    virtual bool ArchiviaTabelle(const QList<KDTabDati *> &tabelle);
    // Sorts the table by the contact's name.
    virtual bool OrdinaContatti(KDTabDati *tabella);
};

class FTimesheet : public Flex
{
    Q_OBJECT

public:
    using Flex::Flex;
    // One row per day of the year, with period totals.
    virtual bool CreaSerieTemporale();
};

class FBiblio : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_PRESTITI = 105;
    static constexpr int ID_TAB_NON_RESTITUITI = 1000;
    using Flex::Flex;
    // The temporary table 1000 of the loans overdue.
    virtual bool CreaTabellaNonRestituiti();
    // Copies of the open loans (a due date and no return date) of the loans
    // table, filtered by item and borrower id when given (case-insensitive);
    // each copy's origin is its position in the table.
    virtual RigaList PrestitiAperti(const QString &idOggetto, const QString &idContatto);
};

class FContacts : public Flex
{
    Q_OBJECT

public:
    using Flex::Flex;
    virtual bool GoogleInvia(QWidget *genitore);
    // The default address label: eight template lines of address-table
    // placeholders, no numbered fields, line feeds not preserved.
    void ImpostaEtichettaPredefinita(StruStampaEtichette &parametri) const;
    virtual bool GoogleScarica(QWidget *genitore);
};

class FCsvEditor : public Flex
{
    Q_OBJECT

public:
    using Flex::Flex;
    virtual bool Importa();
    virtual bool Esporta();
};

class FInventory : public Flex
{
    Q_OBJECT

public:
    using Flex::Flex;
    virtual bool Importa();
    virtual bool Esporta();
};

class FFileListing : public Flex
{
    Q_OBJECT

public:
    using Flex::Flex;
    // The hash of every row of the file table.
    virtual bool CalcolaHash();
    // Asks for a folder and reads it into the file table.
    virtual bool LeggiCartella();
};

class FAssets : public Flex
{
    Q_OBJECT

public:
    static constexpr int ID_TAB_MOVIMENTI = 103;
    static constexpr int ID_TAB_GIORNALE = 111;
    using Flex::Flex;
    // Builds the journal table 111.
    virtual bool CreaGiornale();
    // The amortisation rows up to the date (yyyymmdd).
    virtual bool CreaRigheAmmortamento(const QString &data);
    // Asks for a period and previews the report of the asset items.
    virtual bool ReportBeni();
};
