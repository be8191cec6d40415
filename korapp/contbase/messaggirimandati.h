#pragma once

#include <functional>
#include <vector>

class KDTabDati;
class KorCartella;
class MsgMgr;

// The messages of a row found by a thread that does not give them to the
// message manager, kept for the thread that does to give in their order.
// A message is kept as the call that gives it, its text made only then.
class MessaggiRimandati
{
public:
    using Dai = std::function<void(MsgMgr &)>;

    void Svuota() { m_voci.clear(); }
    void Aggiungi(Dai dai) { m_voci.push_back(std::move(dai)); }
    // Clears the row's earlier messages, as a check of the row does first,
    // and gives these.
    void DaiPerRiga(KorCartella *cartella, KDTabDati *tabella, int riga) const;

    // The messages this thread keeps instead of giving, or null.
    static MessaggiRimandati *Attivi();

    // While it lives, this thread's row messages go into `messaggi`.
    class Rimanda
    {
    public:
        explicit Rimanda(MessaggiRimandati &messaggi);
        ~Rimanda();
        Rimanda(const Rimanda &) = delete;
        Rimanda &operator=(const Rimanda &) = delete;

    private:
        MessaggiRimandati *m_prima;
    };

private:
    std::vector<Dai> m_voci;
};
