#include "tests/support/stampabyte.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Stampa(void (*stampa)(const unsigned char *, std::size_t, std::ostream *),
                   const std::vector<unsigned char> &byte, std::size_t quanti)
{
    std::ostringstream os;
    stampa(byte.data(), quanti, &os);
    return os.str();
}

// Every length around the chunk and the threshold, odd and even, over bytes
// that use every hexadecimal digit in both places.
TEST(StampaByte, SameTextAsTheLibraryDump)
{
    std::vector<unsigned char> byte(300);
    for (std::size_t i = 0; i < byte.size(); ++i)
        byte[i] = static_cast<unsigned char>(i * 37 + 11);
    for (std::size_t quanti = 0; quanti < byte.size(); ++quanti)
        EXPECT_EQ(Stampa(KORVEL_STAMPA_BYTE_WRAP, byte, quanti),
                  Stampa(KORVEL_STAMPA_BYTE_REAL, byte, quanti))
            << quanti << " bytes";
}

} // namespace
