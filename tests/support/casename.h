#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>

namespace korvel {

// A test-name part for row `indice` of a case table: the row number, then the
// row's key text reduced to letters, digits and underscores, so a failing
// case names its row ("3_Report_PDF").
std::string NomeCaso(std::size_t indice, const QString &testo);

template<typename M>
std::string NomeCasoDa(std::size_t indice, const M &valore)
{
    if constexpr (std::is_arithmetic_v<M>)
        return NomeCaso(indice, QString::number(valore));
    else if constexpr (std::is_convertible_v<M, const char *>)
        return NomeCaso(indice, QString::fromUtf8(static_cast<const char *>(valore)));
    else if constexpr (std::is_same_v<M, std::string>)
        return NomeCaso(indice, QString::fromStdString(valore));
    else
        return NomeCaso(indice, QString(valore));
}

// Name generator for INSTANTIATE_TEST_SUITE_P naming each case by one member.
template<typename T, typename M>
auto NomiCasi(M T::*membro)
{
    return [membro](const ::testing::TestParamInfo<T> &info) {
        return NomeCasoDa(info.index, info.param.*membro);
    };
}

} // namespace korvel

namespace korvel {

// Name generator for tables of printable values: the row number, then the
// value as GoogleTest prints it.
struct NomiValori
{
    template<typename T>
    std::string operator()(const ::testing::TestParamInfo<T> &info) const
    {
        return NomeCaso(info.index, QString::fromStdString(::testing::PrintToString(info.param)));
    }
};

} // namespace korvel
