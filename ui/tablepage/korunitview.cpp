/*
 * Holds a borrowed data unit pointer, cleared on release and never deleted here.
 */
#include "ui/tablepage/korunitview.h"

KorUnitView::KorUnitView(KorDataUnit *dataUnit, QWidget *parent)
    : QFrame(parent)
    , m_dataUnit(dataUnit)
{}

KorUnitView::~KorUnitView()
{
    m_dataUnit = nullptr;
}

void KorUnitView::RilasciaDataUnit()
{
    m_dataUnit = nullptr;
}
