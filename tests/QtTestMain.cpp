// Test main for the layers that draw: a headless Qt application with the system font loaded.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/QtMessages.h"
#include "platform/SystemFont.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    platform::InstallQtMessageFilter();
    QApplication app(argc, argv);
    QApplication::setStyle("Windows");  // the program's own widget style
    if (const base::Status loaded = platform::SystemFont::Load(); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
