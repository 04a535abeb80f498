#include "app/UserNotice.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

void TellUser(const std::string& message, bool scripted) {
    if (scripted) {
        std::cerr << "tallyra: " << message << std::endl;
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), "Tallyra", QString::fromStdString(message));
}
