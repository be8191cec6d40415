#pragma once

#include "base/reportstyle/inode.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "report/basenode.h"
#include "report/nodeattributes.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QString>
#include <QStringList>

#include <memory>

// Accounts tables, items and report columns for the tests of the data providers.
namespace reportdatitest {

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kApertura = 1024; // an Amount column of the accounts table
constexpr int kDivisa = 1050;
// Value columns of series 1 and 2 (balance, row percentage).
constexpr int kSaldo1 = 25003;
constexpr int kPerc1 = 25006;
constexpr int kSaldo2 = 25013;

// Local numbers with "'" groups and a decimal comma, so that the local form shows.
class LocaleProva
{
public:
    LocaleProva()
    {
        scope.SetFixed();
        scope.Settings().SetDecimalPoint(QLatin1Char(','));
    }

private:
    InternationalSettingsScope scope;
};

// The empty accounts table of a double-entry document in memory (CHF, two
// decimals, English).
struct TabellaProva
{
    TabellaProva()
        : conti(doc.Tabella(ContBase::ID_TAB_CONTI))
    {
        conti->GetRigaList(RigaList::IdListaBase).ClearRighe();
    }

    // Appends a row and answers its index.
    int Riga(const journaltest::Campi &campi)
    {
        return doc.Aggiungi(ContBase::ID_TAB_CONTI, campi);
    }

    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    KDTabDati *conti;
};

// A row item on the provider with its own flags and section text.
inline std::unique_ptr<ReportItemRiga>
Item(IReportDati *dati, int id, const char *flags = "", const char *sezione = "")
{
    return std::make_unique<ReportItemRiga>(
        dati,
        id,
        new ParametriReport(QString::fromUtf8(flags), QString::fromUtf8(sezione)),
        nullptr);
}

inline ColonnaReport
Colonna(const char *id, const char *gr2, int ncd = -1, int idSerie = -1, bool visibile = true)
{
    ColonnaReport colonna;
    colonna.idColonna = QString::fromLatin1(id);
    colonna.gr2Colonna = QString::fromLatin1(gr2);
    colonna.ncd = ncd;
    colonna.idSerie = idSerie;
    colonna.visibile = visibile;
    colonna.intestazione1 = ColonnaReport::IntestazioneNessuna();
    colonna.intestazione2 = ColonnaReport::IntestazioneNessuna();
    colonna.intestazione3 = ColonnaReport::IntestazioneNessuna();
    colonna.listaClassi = QStringList{QStringLiteral("c-") + colonna.idColonna.toLower()};
    return colonna;
}

inline QString Attributo(const Report::INode *nodo, const QString &nome)
{
    const QString *valore = nodo ? nodo->GetAttribute(nome) : nullptr;
    return valore ? *valore : QString();
}

inline QString SezioneTest(const Report::INode *nodo)
{
    return Attributo(nodo, Report::NodeAttributes::TestSection());
}

inline QString Classi(Report::INode *nodo)
{
    return nodo ? nodo->GetClasses().join(QLatin1Char(' ')) : QString();
}

// One line per child: "test node|text|classes", and "/span" for a span above 1.
inline QStringList Celle(Report::INode *riga)
{
    QStringList celle;
    if (!riga)
        return celle;
    for (Report::INode *cella : riga->GetChildren()) {
        QString testo = Attributo(cella, Report::NodeAttributes::TestNode()) + QLatin1Char('|')
                        + cella->GetText() + QLatin1Char('|') + Classi(cella);
        if (cella->GetColumnSpan() > 1)
            testo += QStringLiteral("/") + QString::number(cella->GetColumnSpan());
        celle.append(testo);
    }
    return celle;
}

// The cells of the row element the provider makes, without a parent, for row
// id; its classes go to *classi when given.
inline QStringList CelleRiga(IReportDati &dati,
                             int id,
                             const char *flags = "",
                             bool invertiSegno = false,
                             QString *classi = nullptr)
{
    auto item = Item(&dati, id, flags);
    std::unique_ptr<Report::BaseNode> riga(
        dati.CreaElementoRiga(nullptr, item.get(), invertiSegno));
    if (classi)
        *classi = Classi(riga.get());
    return Celle(riga.get());
}

} // namespace reportdatitest
