#pragma once

#include <QString>

#include <functional>

// The messages of the values an import stores rounded, one rule for every
// import: the first kMassimo are told one by one, then one message says how
// many more there were.
class AvvisiArrotondati
{
public:
    static constexpr int kMassimo = 20;

    // dici adds one message where the import tells its messages.
    explicit AvvisiArrotondati(std::function<void(const QString &)> dici);
    // Tells the count, as Chiudi.
    ~AvvisiArrotondati();
    AvvisiArrotondati(const AvvisiArrotondati &) = delete;
    AvvisiArrotondati &operator=(const AvvisiArrotondati &) = delete;

    // One more rounded value; its message is made only while messages are told.
    void Aggiungi(const std::function<QString()> &messaggio);
    // Tells how many values went past the limit, if any; once.
    void Chiudi();

private:
    std::function<void(const QString &)> m_dici;
    int m_contati = 0;
    bool m_chiuso = false;
};
