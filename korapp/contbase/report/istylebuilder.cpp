#include "korapp/contbase/report/istylebuilder.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"

IStyleBuilder::IStyleBuilder() = default;

IStyleBuilder::~IStyleBuilder() = default;

QString IStyleBuilder::parameterValue(int id) const
{
    const auto it = m_parametri.find(id);
    return it == m_parametri.end() ? QString() : it->second->value;
}

bool IStyleBuilder::setParameterValue(int id, const QString &value)
{
    const auto it = m_parametri.find(id);
    if (it == m_parametri.end())
        return false;
    it->second->value = value;
    return true;
}

void IStyleBuilder::hideEmptyRows(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral(".empty"), QStringLiteral("display: none"));
}

void IStyleBuilder::hidePageHeader(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("phead"), QStringLiteral("display: none"));
}

void IStyleBuilder::hidePageFooter(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("pfoot"), QStringLiteral("display: none"));
}

void IStyleBuilder::hideColumn(Report::CssStyleSheet *sheet, const QString &colonna)
{
    if (!colonna.isEmpty())
        AggiungiRegola(sheet, QStringLiteral("col.") + colonna, QStringLiteral("display: none"));
}

void IStyleBuilder::hideTableHeaders(Report::CssStyleSheet *sheet)
{
    for (const char *selettore : {".theader1", ".theader2", ".theader3"})
        AggiungiRegola(sheet, QLatin1String(selettore), QStringLiteral("display: none"));
}

void IStyleBuilder::addPageRule(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("@page"), QStringLiteral("size: landscape"));
}

void IStyleBuilder::addPageRuleAlt(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("@page"), QStringLiteral("size: portrait"));
}

void IStyleBuilder::setZoom(Report::CssStyleSheet *sheet, int percento)
{
    if (sheet != nullptr && percento >= 1 && percento <= 999)
        sheet->SetScale(percento / 100.0); // 10 % stays at the sheet's lower bound
}

void IStyleBuilder::DichiaraParametro(int id, const QString &nome, const QString &valore, int tipo)
{
    auto parametro = std::make_unique<ParamStyle>();
    parametro->name = nome;
    parametro->value = valore;
    parametro->defaultValue = valore;
    parametro->type = tipo;
    m_parametri[id] = std::move(parametro);
}

void IStyleBuilder::AggiungiRegola(Report::CssStyleSheet *sheet,
                                   const QString &selettore,
                                   const QString &dichiarazioni)
{
    if (sheet == nullptr)
        return;
    Report::CssStyle *regola = sheet->AddStyle(selettore);
    if (regola != nullptr && !dichiarazioni.isEmpty())
        regola->SetAttributes(dichiarazioni);
}
