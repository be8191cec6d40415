import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12

// A small dialog: OK answers "accepted" and closes the window.
Rectangle {
    id: radice
    width: 260
    height: 110
    color: "white"

    property string args
    property string retValue

    Label {
        objectName: "domanda"
        text: "Accept the test dialog"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Button {
        objectName: "ok"
        text: "OK"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        onClicked: {
            radice.retValue = "accepted";
            Window.window.close();
        }
    }
}
