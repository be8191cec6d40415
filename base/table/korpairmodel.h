#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class ContCampo;
class ListaContCampo;
class QItemSelection;

// One entry of a pair model; the flags belong to the filler, the model only tests them.
struct KorPair
{
    QString key;
    QString value;
    int flags = 0;
};

// A two-column (key, value) list model for combo boxes, lists and completers;
// in key-only mode it shows the key column alone.
class KorPairModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Find modes.
    enum { FindEqual = 0, FindStartsWith = 1, FindContains = 2 };

    explicit KorPairModel(QObject *parent = nullptr);
    ~KorPairModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column 0 sorts by key, any other by value; ascending ignores case.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Copies entries and key-only mode without telling views.
    virtual void korAssign(const KorPairModel &other);
    virtual void korAddPair(const QString &key, const QString &value, int flags);
    virtual void korAddPair(const QString &key, const QString &value);
    virtual void korAddKey(const QString &key);
    // A row outside 0..rowCount() is ignored.
    virtual void korInsertPair(int row, const QString &key, const QString &value);
    virtual void korRemoveRow(int row);
    // The shown text of a row; a row outside the list is ignored.
    virtual void korSetValue(int row, const QString &value);
    // Takes the other's entries; the key-only mode stays.
    virtual void korSetPairs(const KorPairModel &other);
    virtual void korClear();

    // Mode FindEqual is case sensitive, the other two are not; -1 when nothing matches.
    int korFindRowFromKey(const QString &text, int mode = FindEqual) const;
    int korFindRowFromValue(const QString &text, int mode = FindEqual) const;
    // 0 when a key equals the text, 1 when only a value does, else -1.
    int korFindText(const QString &text) const;
    // Empty texts for a row outside the list.
    QString korGetKey(int row) const;
    QString korGetValue(int row) const;
    void korGetPair(int row, QString &key, QString &value) const;
    bool korHasFlags(int row, int mask) const;
    QStringList korGetKeys() const;
    bool korIsKeyOnly() const { return keyOnly; }
    void korSetKeyOnly(bool only);

    // Pairs (field 1, field 3) of each record; with a selection, rows whose
    // record holds field 6 are selected.
    void korFillListaCc(const ListaContCampo &lista, QItemSelection *selezione = nullptr);
    // Pairs (field number, text) for fields 1 to the container's last one.
    void korFillContCampo(const ContCampo &campi);
    // By key, digit runs compared by value, case sensitive.
    void korSortAlphaNumeric();

protected:
    const QList<KorPair> &korPairs() const { return pairs; }

private:
    static bool Corrisponde(const QString &testo, const QString &cercato, int mode);

    QList<KorPair> pairs;
    bool keyOnly = false;
};
