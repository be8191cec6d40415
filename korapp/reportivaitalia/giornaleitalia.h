#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>

class ContBase;
class DatiContribuente;
class DatiSelezionaPeriodo;
class JournalTransactions;
class KDTabDati;
class RigaList;

// Builds the Italian VAT journal, document table 160: one row per VAT
// posting of the accounting journal, with 32 columns (25000..25031) telling
// the customer or supplier, the register and its progressive number, how the
// taxable amount splits, the variation-note mark and the receipts column.
// Every build recreates the table whole.
class GiornaleItalia
{
public:
    static constexpr int ID_TAB = 160;
    static constexpr int NrVistaCompleta = 2;

    GiornaleItalia(ContBase *applicazione,
                   const QSharedPointer<DatiContribuente> &datiContribuente);
    ~GiornaleItalia();
    GiornaleItalia(const GiornaleItalia &) = delete;
    GiornaleItalia &operator=(const GiornaleItalia &) = delete;

    // False without an application, a journal or journal columns; table 160,
    // when the document has one, is then left without rows.
    bool Calcola();
    // Rows dated in the period and, unless registro is empty, of that register.
    int ContaRighe(const DatiSelezionaPeriodo &periodo, const QString &registro) const;

    KDTabDati *GetTabella() const { return tabella; }
    QSharedPointer<JournalTransactions> GetJournal() const { return journal; }

private:
    bool CreaTabella();
    bool CopiaRigheIva(const RigaList &righeJournal);
    bool CreaColonne();
    bool CalcolaRighe();
    void ImpostaContoClienteFornitore(int riga);
    bool IsClienteFornitore(const QString &conto);
    bool CreaVista();
    // Table 160 of the document, when there is one, without rows.
    void SvuotaTabella();

    ContBase *applicazione;
    QSharedPointer<DatiContribuente> datiContribuente;
    QSharedPointer<JournalTransactions> journal;
    KDTabDati *tabella = nullptr;
    // Answers of IsClienteFornitore within one build.
    QHash<QString, bool> clientiFornitori;
};
