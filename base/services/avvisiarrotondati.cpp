/*
 * Passes the first messages straight to the callback and only counts the rest, so that closing,
 * explicitly or by the destructor, can report the number left out.
 */
#include "base/services/avvisiarrotondati.h"

#include <QCoreApplication>

#include <utility>

AvvisiArrotondati::AvvisiArrotondati(std::function<void(const QString &)> dici)
    : m_dici(std::move(dici))
{}

AvvisiArrotondati::~AvvisiArrotondati()
{
    Chiudi();
}

void AvvisiArrotondati::Aggiungi(const std::function<QString()> &messaggio)
{
    if (m_contati++ < kMassimo)
        m_dici(messaggio());
}

void AvvisiArrotondati::Chiudi()
{
    if (m_chiuso)
        return;
    m_chiuso = true;
    // With 25 values, 20 were told and this message says 5.
    if (m_contati > kMassimo)
        m_dici(QCoreApplication::translate("AvvisiArrotondati",
                                           "%1 more values were rounded to their column's decimals")
                   .arg(m_contati - kMassimo));
}
