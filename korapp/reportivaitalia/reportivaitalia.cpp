/*
 * Supplies what the Italian VAT reports share: the style choice, the page header and footer, and
 * the amount cell of their tables. The settings in parametri steer it, from the final-print style
 * and the first page number to the years shown in the header and the optional print date. The
 * header and footer methods build nodes with new and hand them to the document, while the style
 * method fills the style sheet passed in. The two creation methods only return false here, so a
 * report with content has to override them.
 */
#include "korapp/reportivaitalia/reportivaitalia.h"

#include "base/table/marginipagina.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitalia_stile.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"

#include <memory>

// applicazione and parametri are kept as plain pointers and not deleted here, so both must outlive
// the report. datiContribuente is shared with giornale.
ReportIvaItalia::ReportIvaItalia(ContDoppia *applicazione,
                                 const QSharedPointer<DatiContribuente> &datiContribuente,
                                 ReportIvaItalia_Parametri *parametri)
    : applicazione(applicazione)
    , datiContribuente(datiContribuente)
    , giornale(applicazione, datiContribuente)
    , parametri(parametri)
{}

ReportIvaItalia::~ReportIvaItalia() = default;

void ReportIvaItalia::ImpostaStile(Report::CssStyleSheet *stili, ContCampo margini)
{
    std::unique_ptr<ReportIvaItalia_Stile> stile;
    if (parametri && parametri->stampaDefinitiva)
        stile = std::make_unique<ReportIvaItalia_StampaDefinitiva_Stile>();
    else
        stile = std::make_unique<ReportIvaItalia_Stile>();
    MarginiPagina marginiPagina;
    marginiPagina.Svuota();
    // Assigns only the ContCampo part of marginiPagina; whatever else the object holds stays as
    // Svuota() left it.
    static_cast<ContCampo &>(marginiPagina) = margini;
    stile->buildPageStyle(stili, marginiPagina);
    stile->buildStyleSheet(stili);
}

void ReportIvaItalia::AggiungiIntestazionePagina(Report::DocumentNode *documento)
{
    if (!documento || !datiContribuente || !parametri)
        return;
    documento->SetStartNumbering(parametri->inizioNumerazionePagine);
    const QString yyyy = QStringLiteral("yyyy");
    QString anni = CStringNumero::ConvSNumToDate(parametri->periodo.csPeriodo_DataInizio, yyyy);
    const QString annoFine =
        CStringNumero::ConvSNumToDate(parametri->periodo.csPeriodo_DataFine, yyyy);
    // The years are compared as text: a period within 2023 gives "2023", one from July 2023 to
    // June 2024 gives "2023-2024".
    if (annoFine != anni)
        anni += QLatin1Char('-') + annoFine;
    auto *numerazione = new Report::ParagraphNode();
    numerazione->AddText(QStringLiteral("pag. ") + anni + QStringLiteral(" / "));
    // The page number is a field, not text, because it differs on each page; the paragraph reads
    // like "pag. 2023 / 5".
    numerazione->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
    numerazione->SetTestNode(QStringLiteral("page_header_numerazionepagine"));
    documento->AddToHeader(numerazione);

    auto *intestazione = new Report::ParagraphNode();
    intestazione->AddClasses(QStringLiteral("customerHeader"));
    for (const QString &riga : datiContribuente->GetIntestazione()) {
        intestazione->AddText(riga);
        intestazione->AddLineBreak();
    }
    intestazione->SetTestNode(QStringLiteral("page_header_daticontribuente"));
    documento->AddToHeader(intestazione);
}

void ReportIvaItalia::AggiungiDataOra(Report::DocumentNode *documento)
{
    if (!documento || !parametri || !parametri->visualizzaDataOra)
        return;
    const QString testo =
        QStringLiteral("Data: ") + CStringNumero::ConvSNumToDateLongYear(CDate::Oggi())
        + QStringLiteral(" Ora: ")
        + CStringNumero::ConvSNumToTime(CTime::CurrentTime(), QStringLiteral("hh:mm"));
    documento->AddToFooter(new Report::ParagraphNode(testo, QStringLiteral("printdate")));
}

bool ReportIvaItalia::Crea(Report::DocumentNode *, Report::CssStyleSheet *, const QMarginsF &)
{
    return false;
}

bool ReportIvaItalia::CreaConMarginiDefault(Report::DocumentNode *, Report::CssStyleSheet *)
{
    return false;
}

Report::TableCellNode *ReportIvaItalia::AggiungiCellaImporto(Report::TableRowNode *riga,
                                                             const QString &importo)
{
    auto *cella = new Report::TableCellNode(1);
    cella->AddClasses(QStringLiteral("amount"));
    // The branch depends on the text being empty, not on the value: "0" is converted like other
    // amounts and gets neither "negative" nor "zero".
    if (!importo.isEmpty()) {
        cella->SetText(CStringNumero::ConvSNumToLocal(importo));
        if (CStringNumero::ImportoGetSign(importo) < 0)
            cella->AddClasses(QStringLiteral("negative"));
    } else {
        QString zero;
        // Without an application there is no base currency rounding to ask for, so two decimals
        // are used.
        GetTestoZero(zero,
                     applicazione ? applicazione->datiBaseConta.arrotondaDivisaBase
                                  : CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        cella->SetText(zero);
        cella->AddClasses(QStringLiteral("zero"));
    }
    // With a null riga the cell is still built and returned, but the caller has to place it.
    if (riga)
        riga->AddChild(cella);
    return cella;
}

void ReportIvaItalia::GetTestoZero(QString &testo, const CArrotonda &arrotonda)
{
    testo = CStringNumero::ConvSNumToLocal(
        CStringNumero::ArrotondaSNum(QStringLiteral("0"), arrotonda, true));
}
