/*
 * Turns a row index and free text into a name GoogleTest accepts, keeping ASCII letters and digits
 * up to a fixed count.
 */
#include "tests/support/casename.h"

namespace korvel {

std::string NomeCaso(std::size_t indice, const QString &testo)
{
    constexpr int lunghezzaMassima = 48;
    std::string nome = std::to_string(indice);
    bool separato = false;
    int aggiunti = 0;
    for (const QChar c : testo) {
        if (aggiunti >= lunghezzaMassima)
            break;
        const ushort u = c.unicode();
        const bool valido = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (valido) {
            // A run of rejected characters becomes one underscore, added just before the next kept
            // character, so none trails.
            if (!separato)
                nome += '_';
            separato = true;
            nome += static_cast<char>(u);
            ++aggiunti;
        } else {
            separato = false;
        }
    }
    return nome;
}

} // namespace korvel
