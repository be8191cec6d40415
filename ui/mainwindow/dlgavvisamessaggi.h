#pragma once

#include "base/services/msgmgr.h"
#include "ui/dialog/dlgbase.h"

#include <memory>

namespace Ui {
class DlgAvvisaMessaggi;
}

// The notice of one new message, with Help when the message has a help page
// and "Don't warn", with which the user stops these notices.
class DlgAvvisaMessaggi : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgAvvisaMessaggi(const MsgItem &msg, QWidget *parent = nullptr);
    ~DlgAvvisaMessaggi() override;

    bool IsNonAvvisare() const;
    Ui::DlgAvvisaMessaggi *GetUi() const { return m_ui.get(); }

    // The message list's notice (MsgMgr::SetFunzioneDialogo): shows the
    // message over the active window; true when the user asked not to be warned.
    static bool Avvisa(const MsgItem &msg);

public slots:
    void helpRequested() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    MsgItem m_msg;
    std::unique_ptr<Ui::DlgAvvisaMessaggi> m_ui;
};
