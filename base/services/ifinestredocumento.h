#pragma once

#include <QtPlugin>

class KorCartella;
class QWidget;

// What the dialogs below the document windows need of such a window: they
// find the one that holds a page by casting to this.
class IFinestraDocumento
{
public:
    virtual ~IFinestraDocumento() = default;

    virtual KorCartella *GetCartella() const = 0;
};

// What the dialogs below the window manager need of it.
class IGestoreFinestre
{
public:
    virtual ~IGestoreFinestre() = default;

    // The active document window, or null.
    virtual QWidget *FinestraCorrente() const = 0;
    // The first window of the document in creation order, or null.
    virtual QWidget *FinestraDocumento(const KorCartella *cartella) const = 0;
};

Q_DECLARE_INTERFACE(IFinestraDocumento, "korvel.IFinestraDocumento")
Q_DECLARE_INTERFACE(IGestoreFinestre, "korvel.IGestoreFinestre")
