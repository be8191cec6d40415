// GoogleTest prints the value of every parameterised case when it registers
// it, for all the cases of a binary whatever the filter, and a value without a
// printer goes through its byte dump: one formatted print and two stream
// writes per byte. The test programs link with --wrap for that function, so
// the dump comes here: the same text, built at once.
#include "tests/support/stampabyte.h"

#include <algorithm>
#include <ostream>

namespace {

// Writes bytes [inizio, inizio + quanti) at `testo`, two digits each, and
// returns the end: a space before an even offset, a dash before an odd one.
char *ScriviSegmento(char *testo, const unsigned char *byte, std::size_t inizio, std::size_t quanti)
{
    static constexpr char cifre[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i != quanti; ++i) {
        const std::size_t j = inizio + i;
        if (i != 0)
            *testo++ = j % 2 == 0 ? ' ' : '-';
        *testo++ = cifre[byte[j] >> 4];
        *testo++ = cifre[byte[j] & 0xF];
    }
    return testo;
}

} // namespace

extern "C" void KORVEL_STAMPA_BYTE_WRAP(const unsigned char *byte, std::size_t quanti,
                                        std::ostream *os)
{
    // Past the threshold only the first and the last chunk are shown; the
    // second resumes on a two-byte boundary.
    constexpr std::size_t soglia = 132;
    constexpr std::size_t pezzo = 64;
    static constexpr char apertura[] = "-byte object <";
    static constexpr char salto[] = " ... ";
    *os << quanti;
    char buffer[sizeof apertura + 3 * soglia + sizeof salto];
    char *fine = std::copy(apertura, apertura + sizeof apertura - 1, buffer);
    if (quanti < soglia) {
        fine = ScriviSegmento(fine, byte, 0, quanti);
    } else {
        fine = ScriviSegmento(fine, byte, 0, pezzo);
        fine = std::copy(salto, salto + sizeof salto - 1, fine);
        const std::size_t ripresa = (quanti - pezzo + 1) / 2 * 2;
        fine = ScriviSegmento(fine, byte, ripresa, quanti - ripresa);
    }
    *fine++ = '>';
    os->write(buffer, fine - buffer);
}
