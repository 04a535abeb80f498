#include "app/UserNotice.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "platform/Application.h"
#include "platform/MessageBox.h"

void TellUser(const std::string& message, bool scripted) {
    if (scripted) {
        std::cerr << "tallyra: " << message << std::endl;
        return;
    }
    // In the program's window once it is up; before, a window of its own.
    if (platform::Application::Instance().ActiveWindow() != nullptr) {
        platform::MessageBox(nullptr, message, "Tallyra");
        return;
    }
    QMessageBox::warning(nullptr, "Tallyra", QString::fromStdString(message));
}
