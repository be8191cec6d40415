#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgAbout;
}

// The About box: a frameless box with the logo, the product name, version
// and build, the web site and the notices of the libraries the program
// uses. A press anywhere on its own surface closes it.
class DlgAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DlgAbout(QWidget *parent = nullptr);
    ~DlgAbout() override;

    Ui::DlgAbout *GetUi() const { return m_ui.get(); }

    // The HTML paragraph naming each library this build links, with its version.
    static QString TestoLibrerie();
    static QString TestoProdotto();
    static QString TestoCrediti();
    static QString TestoNoteLegali();

protected slots:
    void Patents();
    void Credits();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<Ui::DlgAbout> m_ui;
};
