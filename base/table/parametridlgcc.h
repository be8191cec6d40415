#pragma once

#include <QMap>
#include <QString>

class ContCampo;
class IDocumentoTabella;
class RigaList;

// Base of every parameter record of a dialog, report, import, export or
// command: a plain value with defaults. It stores itself in a field-value
// container at a field base B chosen by the caller (this class uses B + 1;
// subclasses take their own offsets and pass B + k to embedded records), in a
// key row of a row list and in the document's settings rows.
class ParametriDlgCC
{
public:
    ParametriDlgCC() = default;
    virtual ~ParametriDlgCC();

    ParametriDlgCC(const ParametriDlgCC &) = default;
    ParametriDlgCC &operator=(const ParametriDlgCC &) = default;

    // Field of lastPage relative to the base.
    static constexpr int OffsetLastPage = 1;

    virtual void Inizializza();
    // Values from the arguments of an external command (lower-case key -> value);
    // the base takes none.
    virtual void LeggiParametriComando(const QMap<QString, QString> &argomenti);
    // A missing field reads as 0.
    virtual void LeggiDaContCampo(const ContCampo &campi, int base);
    // A zero lastPage is not stored (the container drops it).
    virtual void ScriviInContCampo(ContCampo &campi, int base) const;

    // The record written with base 0 as the key row of the list; true when a row
    // was added or changed, false for an empty first key or unchanged values.
    bool ScriviInRigaList(RigaList &lista,
                          const QString &chiave1,
                          const QString &chiave2,
                          const QString &chiave3) const;
    // Read with base 0 from the key row; false (record unchanged) when no row
    // has those keys.
    bool LeggiDaRigaList(const RigaList &lista,
                         const QString &chiave1,
                         const QString &chiave2,
                         const QString &chiave3);
    // The same on the document's settings rows under (key1, key2, empty); false
    // without a document or settings table.
    bool LeggiDaDocumento(const IDocumentoTabella *documento,
                          const QString &chiave1,
                          const QString &chiave2);
    bool ScriviInDocumento(IDocumentoTabella *documento,
                           const QString &chiave1,
                           const QString &chiave2) const;

    int lastPage = 0; // dialog page shown last
};
