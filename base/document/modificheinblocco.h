#pragma once

#include <memory>

class KorAction;

// Brackets a run of row recalculations (a bulk insert, a replace over many
// rows) so that the application can gather the work they share, such as
// postings into the same account rows, and finish it once when the block
// closes. Without an application or a registered factory nothing changes.
class ModificheInBlocco
{
public:
    // The application's side of one block; its destructor finishes the work.
    class Gestore
    {
    public:
        virtual ~Gestore() = default;
    };
    // Null when the application gathers nothing (or a block is already open).
    using Fabbrica = std::unique_ptr<Gestore> (*)(KorAction *applicazione);

    static void SetFabbrica(Fabbrica fabbrica);
    static Fabbrica GetFabbrica();

    explicit ModificheInBlocco(KorAction *applicazione);
    ~ModificheInBlocco();
    ModificheInBlocco(const ModificheInBlocco &) = delete;
    ModificheInBlocco &operator=(const ModificheInBlocco &) = delete;

    // Finishes the block before the end of its scope.
    void Chiudi() { m_gestore.reset(); }

private:
    std::unique_ptr<Gestore> m_gestore;
};
