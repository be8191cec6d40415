#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Turns file and custom URLs delivered by the system into signals. One
// instance at most; nothing in the program creates or connects it yet.
class qtUrlHandler : public QObject
{
    Q_OBJECT
public:
    // The instance, created with that parent on the first call.
    static qtUrlHandler *Instance(QObject *parent = nullptr);
    // Deletes the instance when it exists.
    static void Rilascia();

    ~qtUrlHandler() override;

signals:
    void openFile(const QString &fileName);
    void openCustom(const QUrl &url);

public slots:
    // Emits openFile with the URL's local file, also when it does not exist.
    void files(const QUrl &url);
    void custom(const QUrl &url);

private:
    explicit qtUrlHandler(QObject *parent);
};
