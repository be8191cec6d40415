#pragma once

#include "ui/dialog/dlgbase.h"

#include <QByteArray>
#include <QPixmap>
#include <QPointer>

#include <memory>

class QAction;
class QDialogButtonBox;
class QFileSystemWatcher;
class QLabel;
class QScrollArea;
class QTemporaryFile;
class QToolBar;
class QVBoxLayout;

// Shows the picture of a cell, replaces it with a picture file, zooms it and
// hands it to an image program of the desktop; each save of that program
// comes back at once. The file given to the program is private to the user
// and is removed with the editor.
class KorImageEditor : public DlgBase
{
    Q_OBJECT

public:
    static constexpr double kZoomIn = 1.25;
    static constexpr double kZoomOut = 0.8;

    explicit KorImageEditor(QWidget *parent = nullptr);
    ~KorImageEditor() override;

    // Shown at zoom 1.0.
    void setImage(const QPixmap &picture, const QByteArray &format);
    void setImage(const QPixmap &picture);
    void setImageFormat(const QByteArray &format) { m_imageFormat = format; }
    QPixmap image() const { return m_image; }
    QByteArray imageFormat() const { return m_imageFormat; }
    double scaleFactor() const { return m_scaleFactor; }

    QAction *openAction() const { return m_open; }
    QAction *editAction() const { return m_edit; }
    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QLabel *imageLabel() const { return m_label; }
    // The file handed to the image program; empty before the first edit.
    QString editedFile() const;

public slots:
    void fileEdited(const QString &path);
    bool openFromFile();

protected slots:
    // Opens the image in the program of appId, the system's one when empty.
    void edit(const QString &appId = QString());
    void restoreWindowSettings();
    void saveWindowSettings();
    void wheelEvent(QWheelEvent *event) override;
    void zoomIn();
    void zoomOut();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Zoom(double fattore);
    void MostraImmagine(const QPixmap &picture);

    QPixmap m_image;
    QByteArray m_imageFormat;
    QAction *m_open = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_label = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    double m_scaleFactor = 1.0;
    QFileSystemWatcher *m_watcher = nullptr;
    std::unique_ptr<QTemporaryFile> m_file;
};
