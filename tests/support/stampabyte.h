#pragma once

#include <cstddef>
#include <iosfwd>

// GoogleTest's byte dump of a value without a printer,
// testing::internal::PrintBytesInObjectTo, as the linker names it. The test
// programs link with --wrap for it (tests/support/CMakeLists.txt).
#define KORVEL_STAMPA_BYTE_WRAP __wrap__ZN7testing8internal20PrintBytesInObjectToEPKhmPSo
#define KORVEL_STAMPA_BYTE_REAL __real__ZN7testing8internal20PrintBytesInObjectToEPKhmPSo

extern "C" void KORVEL_STAMPA_BYTE_WRAP(const unsigned char *byte, std::size_t quanti,
                                        std::ostream *os);
// GoogleTest's own, for the comparison test.
extern "C" void KORVEL_STAMPA_BYTE_REAL(const unsigned char *byte, std::size_t quanti,
                                        std::ostream *os);
