// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The link window's controls where its design puts them, built as a form
// made in Qt Designer is (SetupUi), with the help each gives a reader who
// asks, where it does not depend on the controller; and Ctrl+K. The
// controls are the window's children; the window makes them react.
class LinkForm
{
public:
    // Gives the window its font, title and design size, then builds the
    // controls; error stands in the "Error" box.
    void SetupUi(QWidget *window, const QString &error);

    // The "Error" box's help, before what it says of the controller.
    static QString ErrorHelp();

    QLineEdit *TbxMessageLength = nullptr;
    QLineEdit *TbxMessage = nullptr;
    QPushButton *ButtConnectByLan = nullptr;
    QPushButton *ButtConnectByInternet = nullptr;
    QPushButton *ButtIpConnect = nullptr;
    QPushButton *ButtDisconnect = nullptr;
    QLineEdit *TbxClientState = nullptr;
    QLineEdit *TbxError = nullptr;
    QLabel *LblController = nullptr;
    QCheckBox *CbxSendAutomatically = nullptr;
    QPushButton *ButtController = nullptr;
    QAction *ActController = nullptr;

private:
    static QLineEdit *AddTextBox(
        QWidget *window, int left, int top, int width, const QString &text, const QString &name);
    static QPushButton *AddButton(QWidget *window, int left, int width, const QString &text);
};
