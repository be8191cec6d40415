#pragma once

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

// Developer checks of the translation files kor8000*.ts of a source checkout.
// The source root is the folder that holds "resources/translations": the
// setting "SourceRoot" of the program settings' group "Test" when set, else
// the first such folder walking up from the program's folder.

// The source root found, or empty.
QString GetTranslationSourceRoot();
QStringList GetTranslationFiles();

class TranslationVisitor
{
public:
    // The message, its context's name and the translation file's name without folder.
    virtual void Visit(QDomElement message, const QString &context, const QString &file) = 0;
};

void VisitTranslationFiles(TranslationVisitor &visitor);

struct TranslationError
{
    bool error = false;
    int type = 0;
    QString source;
    QString translation;
    QString context;
    QString file;
    int line = -1;
    int column = -1;

    static QString GetTypeText(int type);
};

// Empty finished translations and malformed field-name texts.
class TranslationCheckVisitor : public TranslationVisitor
{
public:
    TranslationCheckVisitor() = default;
    TranslationCheckVisitor(const TranslationCheckVisitor &) = delete;
    TranslationCheckVisitor &operator=(const TranslationCheckVisitor &) = delete;
    ~TranslationCheckVisitor();
    void Visit(QDomElement message, const QString &context, const QString &file) override;

    QList<TranslationError *> errors; // owned

private:
    void Aggiungi(bool errore,
                  int tipo,
                  const QDomElement &elemento,
                  const QString &source,
                  const QString &translation,
                  const QString &context,
                  const QString &file);
};

// Every message in a table.
class TranslationDataVisitor : public TranslationVisitor
{
public:
    TranslationDataVisitor();
    void Visit(QDomElement message, const QString &context, const QString &file) override;
    QStandardItemModel model;
};

// The translations of every file side by side, a row per context and source.
class TranslationSideBySideVisitor : public TranslationVisitor
{
public:
    TranslationSideBySideVisitor();
    void Visit(QDomElement message, const QString &context, const QString &file) override;
    QStandardItemModel model;
    QHash<QString, int> fileColumns;
    QHash<QString, QHash<QString, int>> contextRows;
};

// The message identifiers of the text tables, per language.
class TranslationErrorMessagesVisitor : public TranslationVisitor
{
public:
    TranslationErrorMessagesVisitor();
    void Visit(QDomElement message, const QString &context, const QString &file) override;

    QSet<QString> GetMessageIds() const;
    QString ExportText() const;
    QString ExportHtml(const QString &languageFilter) const;
    static QString GetLanguage(const QString &fileName);
    QString FindMessageId(const QString &locationFile, int line, const QString &translationFile);

    QStandardItemModel model;
    QString sourceLanguage;
    QStringList languages;
    bool allMessages = false;
    QHash<QString, QStringList> sourceLines;
};

// The keys that no *.cpp or *.c file below the source root names.
QSet<QString> FindUnusedMessageIds(const QSet<QString> &keys);
QSet<QString> FindMessageIdsInFile(const QString &path);

// The self-test of the translations.
class TestTranslations : public QObject
{
    Q_OBJECT
signals:
    void addResult(QString value, QString key2, QString key3);
private slots:
    void testTranslations();
};

void RegisterTestTranslations();
